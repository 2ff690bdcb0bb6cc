#pragma once
// Where the pet choice page's stand-ins put the list and the pet buttons, for the page's tests.

#include <string>

namespace placeholderart::petchoice {

/// The list "petListView": its bottom-left corner and size; items side by side from its left edge.
constexpr double kListX = 200;
constexpr double kListY = 300;
constexpr double kListWidth = 800;
constexpr double kListHeight = 180;
constexpr double kItemSpacing = 180;
constexpr int kItemCount = 8;
/// The buttons "Pet_1".."Pet_6": centred at y kButtonY, above the list's first six items.
constexpr int kButtonCount = 6;
constexpr double kButtonY = 620;
constexpr int kButtonSide = 140;

/// The picture of list item 0..7 ("pet<item>") and of button 1..6.
std::string itemPicture(int item);
std::string buttonPicture(int button);

}  // namespace placeholderart::petchoice
