/*
 * Writes plain one-colour pictures for the side pickers and builds the layout panels that show
 * them. The two halves meet only in the picture paths, so a path changed in one must change in the
 * other.
 */
#include "support/PickerFixtures.h"

#include "config/ScrollCategoryConfig.h"
#include "support/ImageFixtures.h"
#include "ui/ScrollBaseLayer.h"

namespace testsupport {

namespace {

void picture(const TestApp& app, const std::string& file, int width, int height) {
    app.writeAsset(file, encodePng(Pixels::filled(width, height, 90, 160, 220, 255)));
}

}  // namespace

void writePickerPictures(const TestApp& app) {
    picture(app, "pics/itemsbg.png", 160, 500);
    picture(app, "pics/itemsbga.png", 100, 100);
    picture(app, "pics/itemsbga_l.png", 100, 100);
    picture(app, "pics/catebg.png", 100, 500);
    picture(app, "pics/catebga.png", 80, 80);
    picture(app, "pics/catebga_l.png", 80, 80);
    picture(app, "pics/shrink.png", 40, 40);
    picture(app, "pics/arrow.png", 40, 40);
    // These names come from the classes that use the pictures, so a change there carries over to
    // the files written.
    for (const char* file : {ScrollBaseLayer::kCloseButtonPicture, ScrollBaseLayer::kArrowOpenPicture,
                             ScrollBaseLayer::kArrowCollapsedPicture, ScrollCategoryConfig::kCancelIcon})
        picture(app, file, 60, 60);
}

LayoutObject pickerPanel(bool right, int kind, const std::function<bool(const std::string&)>& wanted) {
    const std::string side = right ? "right" : "left";
    const std::string suffix = "_" + std::to_string(kind);
    // No filter means keep everything; it is tested first because calling an empty std::function
    // throws.
    const auto keep = [&wanted](const std::string& name) { return !wanted || wanted(name); };
    LayoutObject layer = panel(side + "_uilayer" + suffix);
    // The right panel hangs from its right edge and covers x 1063 to 1363, the left one 0 to 300;
    // both span y 84 to 684.
    layer.size(kPickerPanelWidth, kPickerPanelHeight).anchor(right ? 1.0 : 0.0, 0.5).position(right ? 1363 : 0, 384);
    // In kind 2 the 160 wide background moves to x 120 to 280, clear of the category background at
    // 10 to 110.
    if (keep(side + "_items_bg" + suffix))
        layer.child(sprite(side + "_items_bg" + suffix, "pics/itemsbg.png").position(kind == 2 ? 200 : 150, 300).anchor(0.5, 0.5));
    layer.child(sprite(side + "_shrink" + suffix, "pics/shrink.png").position(150, 570).anchor(0.5, 0.5));
    if (right)
        layer.child(sprite("right_shrink_3", "pics/arrow.png").position(40, 560).anchor(0.5, 0.5).scaleXY("Scale", 1.5, 1.5));
    if (kind == 2) layer.child(sprite(side + "_cate_bg", "pics/catebg.png").position(60, 300).anchor(0.5, 0.5));
    return layer;
}

}  // namespace testsupport
