#pragma once
// The side pickers' part of the shared widget layout and the pictures its panels use, as every test of a
// picker or of a page with one writes them.

#include <functional>
#include <string>

#include "support/LayoutWriter.h"
#include "support/TestApp.h"

namespace testsupport {

/// Panels are 300 x 600 at y 384, anchored at their outer edge's middle.
constexpr double kPickerPanelWidth = 300;
constexpr double kPickerPanelHeight = 600;

/// The panel backgrounds (items 160 x 500 with item cells of 100 x 100, categories 100 x 500 with cells of
/// 80 x 80, each with its selected look), the shrink and arrow pictures (40 x 40) and the close, arrow and
/// cancel buttons (60 x 60).
void writePickerPictures(const TestApp& app);

/// The side's panel of kind 1 or 2 ("left_uilayer_2" ...): the item background, the close button, in kind 2
/// the category background and, on the right, "right_shrink_3". Children `wanted` refuses are left out.
LayoutObject pickerPanel(bool right, int kind, const std::function<bool(const std::string&)>& wanted = {});

}  // namespace testsupport
