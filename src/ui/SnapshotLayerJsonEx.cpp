/*
 * Builds a photo dialog from a layout file and a texture and shows it at once. snapShow finds a
 * parent, runs init and only then adds and shows the dialog, so a failed init puts nothing on
 * screen. init checks layout and photo before it stores either, and the later methods rely on the
 * pointers it sets. The close button is wired in init, the action buttons only when
 * setOnButtonClick is called.
 */
#include "ui/SnapshotLayerJsonEx.h"

#include <algorithm>
#include <cstdio>

#include "app/Common.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "base/Color.h"
#include "base/Log.h"
#include "config/BuildSettings.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"

namespace {

/// The action buttons by layout name.
struct ActionButton {
    const char* name;
    int tag;
};
constexpr ActionButton kActionButtons[] = {
    {"show", SnapshotLayerJsonEx::kTagShow},
    {"share", SnapshotLayerJsonEx::kTagShare},
    {"gamealbum", SnapshotLayerJsonEx::kTagGameAlbum},
};

constexpr int kStampDesigns = 6;
constexpr uint8_t kPressedOpacity = 128;

}  // namespace

SnapshotLayerJsonEx* SnapshotLayerJsonEx::snapShow(const std::string& layoutFile, engine::Texture2D* texture,
                                                   engine::Node* parent, int zOrder) {
    if (!parent) parent = engine::Director::getInstance()->getRunningScene();
    if (!parent) {
        engine::log("SnapshotLayerJsonEx: no scene to show %s in", layoutFile.c_str());
        return nullptr;
    }
    auto* dialog = new SnapshotLayerJsonEx();
    if (!dialog->init(layoutFile, texture)) {
        // Not autoreleased yet at this point, so a dialog whose init failed is deleted directly.
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    parent->addChild(dialog, zOrder);
    dialog->show(kAnimationKind, true);
    return dialog;
}

SnapshotLayerJsonEx* SnapshotLayerJsonEx::snapShow(const std::string& layoutFile, const std::string& imageFile,
                                                   engine::Node* parent, int zOrder) {
    return snapShow(layoutFile, GXUtils::captureScreenFromFile(imageFile), parent, zOrder);
}

bool SnapshotLayerJsonEx::init(const std::string& layoutFile, engine::Texture2D* texture) {
    GXLayerJson* layout = GXLayerJson::create(layoutFile);
    GXLayer* area = layout ? layout->getSubLayer("pic") : nullptr;
    if (!area) {
        engine::log("SnapshotLayerJsonEx: layout %s missing or without \"pic\"", layoutFile.c_str());
        return false;
    }
    // A failed capture gives no texture; an empty one would scale the photo by 1 / 0.
    GXSprite* picture = GXSprite::createWithTexture(texture, nullptr);
    // A missing picture counts as size 0 by 0, so the test below covers both cases.
    const engine::Size pictureSize = picture ? picture->getContentSize() : engine::Size();
    if (pictureSize.width <= 0.0f || pictureSize.height <= 0.0f) {
        engine::log("SnapshotLayerJsonEx: no photo for %s", layoutFile.c_str());
        return false;
    }

    layout_ = layout;
    // With the anchor counted and in the centre, the position below centres the layout in the
    // window whatever its size.
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    layout->setPosition(engine::Vec2(window.width / 2, window.height / 2));

    area->getProtectedNode()->removeAllChildren();
    if (layout->getSubSprite("savepic")) layout->removeSubNode("savepic", true);

    picture_ = picture;
    // Anchored at its lower-left corner and given no position, the photo starts at the area's
    // origin, and the scales below stretch it from there to the far edges.
    picture->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // Without blending the photo's pixels replace what lies behind them, whatever alpha the
    // capture holds.
    picture->setBlendFunc(engine::BlendFunc::DISABLE);
    picture->setOpacityModifyRGB(true);
    const engine::Size areaSize = area->getContentSize();
    // Each axis is scaled on its own, so a photo of other proportions is distorted, not cropped:
    // 1000 by 500 in an area of 500 by 400 gets 0.5 and 0.8.
    picture->setScaleX(areaSize.width / pictureSize.width);
    picture->setScaleY(areaSize.height / pictureSize.height);
    area->addChild(picture);

    if (GXSprite* closeButton = layout->getSubSprite("close")) {
        closeButton->setTag(TOOLBAR_BUTTON_CLOSE);
        closeButton->setOnClick([this](engine::Node*, GXTouchEvent*) {
            Common::showAds();
            close(kAnimationKind);
        });
    }

    stamp_ = layout->getSubSkeleton("spine_stamp");
    if (stamp_) {
        // Stays hidden with no animation running until showStampAni makes it visible.
        stamp_->setVisible(false);
        stamp_->clearTracks();
    }
    // The base dialog's init only: the photo dialog stays silent.
    return TRModalDialog::init(layout, true);
}

// Walks the layout's nodes by index and wires those whose name is in kActionButtons; other names
// are passed over. The callback is stored before the loop because wireButton reads it from the
// member. Calling again wires the buttons anew with the new callback.
void SnapshotLayerJsonEx::setOnButtonClick(const GXTouchCallback& callback) {
    onButtonClick_ = callback;
    const bool hideShow = GXUtils::getPlatformStoreName() == buildsettings::kHideShowButtonStore;
    for (int index = 0; index < layout_->getSubNodeCount(); ++index) {
        const std::string name = layout_->getSubKeyByIndex(index);
        const auto button = std::find_if(std::begin(kActionButtons), std::end(kActionButtons),
                                         [&name](const ActionButton& entry) { return name == entry.name; });
        if (button == std::end(kActionButtons)) continue;
        engine::Node* node = layout_->getSubNodeByIndex(index);
        // Hiding changes visibility only; the button is still wired below.
        if (node && hideShow && button->tag == kTagShow) node->setVisible(false);
        if (GXBase* base = GXBase::convertToGXBase(node)) wireButton(base, button->tag);
    }
}

// Joins the button's own rectangle with its first child's box, so a child that sticks out can be
// tapped too. Further children do not count.
void SnapshotLayerJsonEx::wireButton(GXBase* button, int tag) const {
    engine::Node* node = button->nodeInstance();
    if (!node->getChildren().empty()) {
        const engine::Size size = node->getContentSize();
        const engine::Rect child = node->getChildren().front()->getBoundingBox();
        // A button of 100 by 40 whose child spans -10 to 120 in x and 5 to 30 in y gets x -10, y
        // 0, width 130 and height 40.
        const float x = std::min(child.getMinX(), 0.0f);
        const float y = std::min(child.getMinY(), 0.0f);
        const float width = std::max(size.width, child.getMaxX()) - x;
        const float height = std::max(size.height, child.getMaxY()) - y;
        button->setCustomizeTouchRect(engine::Rect(x, y, width, height), true);
    }
    button->setEffectOpacity(kPressedOpacity);
    button->setOnClick(onButtonClick_);
    // The tag lets the one shared callback tell the buttons apart.
    node->setTag(tag);
}

void SnapshotLayerJsonEx::setButtonLabelString(const std::string& labelName, const std::string& text) {
    if (engine::Label* label = layout_->getSubLabel(labelName)) label->setString(text);
}

void SnapshotLayerJsonEx::showStampAni() {
    if (!stamp_) return;
    stamp_->setVisible(true);
    char skin[16];
    // Padded to two digits to match the skeleton's skin names: a draw of 3 gives skin04.
    std::snprintf(skin, sizeof skin, "skin%02d", GXUtils::randomInt(kStampDesigns) + 1);
    stamp_->setSkin(skin);
    stamp_->setAnimation(0, "animation", false);
}

engine::Size SnapshotLayerJsonEx::getImageScale() const {
    return engine::Size(picture_->getScaleX(), picture_->getScaleY());
}

engine::Vec2 SnapshotLayerJsonEx::getImagePos() const {
    // The box already includes the photo's own scale, and the anchor makes the world position its
    // lower-left corner, so half the box leads to the middle.
    const engine::Rect box = picture_->getBoundingBox();
    return picture_->getPositionWorld() + engine::Vec2(box.size.width / 2, box.size.height / 2);
}
