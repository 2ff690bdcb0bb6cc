/*
 * Shows a captured picture in a framed viewer that is built once, hidden and disabled, and then
 * reused. Each show swaps the photo, then places the frame, the close button, the photo and the
 * row in that order, because the later steps read the boxes the earlier ones have set. The
 * controls then appear at once or after a flash, through one method that switches visibility and
 * enabling together. Taps and the back key both end in the owner's click callback.
 */
#include "app/trkit/TRSnapshotLayer.h"

#include "android/log.h"
#include "app/trkit/TRToolbar.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXButton.h"
#include "framework/GXUtils.h"

namespace {

constexpr const char* kLogTag = "TRSnapshotLayer";
/// The flash picture is small; this scale makes it cover any window.
constexpr float kFlashScale = 1000.0f;

engine::Director* director() { return engine::Director::getInstance(); }

bool isPortrait() {
    const engine::Size window = director()->getWinSize();
    return window.height > window.width;
}

// The content size leaves the node's scale out, so the width on the layer needs the factor.
float scaledWidth(const GXButton* button) { return button->getContentSize().width * button->getScaleX(); }

}  // namespace

TRSnapshotLayer* TRSnapshotLayer::create(const GXTouchCallback& onClick) {
    auto* layer = new TRSnapshotLayer();
    if (!layer->init(onClick)) {
        delete layer;
        return nullptr;
    }
    // The autorelease pool now holds the first reference, so the caller has to add the layer to a
    // parent or retain it before the pool is drained.
    layer->autorelease();
    return layer;
}

bool TRSnapshotLayer::init(const GXTouchCallback& onClick) {
    if (!GXLayer::init()) return false;
    photo_ = nullptr;
    closeButton_ = nullptr;
    firstEnter_ = true;
    clickCallback_ = onClick;

    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    const engine::Size window = director()->getWinSize();
    setCustomizeTouchRect(engine::Rect(0.0f, 0.0f, window.width, window.height), false);
    setVisible(false);
    setEnabled(false, true);

    // Every scale of the layout divides by the frame's size.
    background_ = engine::Sprite::create(kBackgroundFile);
    const engine::Size frame = background_ ? background_->getContentSize() : engine::Size();
    if (frame.width <= 0.0f || frame.height <= 0.0f) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "init: no frame picture \"%s\"", kBackgroundFile);
        return false;
    }
    addChild(background_, kBackgroundZOrder);
    const engine::Size visible = director()->getVisibleSize();
    scaleToWidth_ = visible.width / frame.width;
    scaleToHeight_ = visible.height / frame.height;

    // Hides with notify, so the owner hears of the back key as if the close button had been
    // tapped. Being a child, this toolbar ignores keys while the viewer is hidden.
    TRToolbar* backKey = TRToolbar::createBackKey([this] { hide(true); });
    if (backKey) addChild(backKey);
    return true;
}

GXButton* TRSnapshotLayer::addButton(const std::string& file, int tag, float scale, float x, float y,
                                     const char* joiner, const char* suffix, int touchPriority) {
    // A button whose picture is missing is made all the same, without a size: it could never be tapped.
    GXButton* button = GXButton::create(file);
    if (!button || button->getContentSize().width <= 0.0f || button->getContentSize().height <= 0.0f) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "addButton: no picture \"%s\"", file.c_str());
        return nullptr;
    }
    button->setGlobalZOrder(getGlobalZOrder());
    button->setTag(tag);
    button->setScale(scale);
    button->setSelectedSpriteSuffix(joiner, suffix, false);
    button->setTouchPriority(touchPriority);
    button->setTouchSwallowsTouches(true);
    button->setOnClick([this](engine::Node* node, GXTouchEvent* event) { onButtonClick(node, event); });
    if (joiner && suffix) button->noClickMoveEffect();
    button->setEnabled(false, true);

    // The close button stays out of the row: it takes no share of the row's gaps, and its
    // visibility follows the viewer and not a saved value.
    if (tag == TOOLBAR_BUTTON_CLOSE)
        closeButton_ = button;
    else
        buttons_.push_back(button);
    // A position given here lasts until the next successful show, which places the close button
    // and the row anew.
    if (x != 0.0f || y != 0.0f) button->setPosition(x, y);
    addChild(button, kButtonZOrder);
    return button;
}

void TRSnapshotLayer::onEnter() {
    GXLayer::onEnter();
    // Saved once, because hiding the viewer also hides the row; saving again at a later entry
    // would record those buttons as hidden at rest and keep them out of every later show.
    if (!firstEnter_) return;
    firstEnter_ = false;
    for (GXButton* button : buttons_) button->saveCurrentVisible();
}

void TRSnapshotLayer::snapShow(engine::Node* node, const engine::Rect& rect, bool flash, bool fullResolution) {
    show(GXUtils::captureScreen(node, rect, fullResolution), flash);
}

void TRSnapshotLayer::snapShow(engine::Node* node, bool flash, bool fullResolution) {
    snapShow(node, engine::Rect(0.0f, 0.0f, 0.0f, 0.0f), flash, fullResolution);
}

void TRSnapshotLayer::snapShow(const std::string& file, bool flash) {
    show(GXUtils::captureScreenFromFile(file), flash);
}

void TRSnapshotLayer::show(engine::Texture2D* texture, bool flash) {
    engine::Sprite* photo = engine::Sprite::createWithTexture(texture);
    const engine::Size pixels = texture ? texture->getContentSizeInPixels() : engine::Size();
    // Tested before the old photo is removed, so a failed capture leaves the viewer as it was. The
    // sizes must be above 0 because the layout divides by them.
    if (!photo || pixels.width <= 0.0f || pixels.height <= 0.0f) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "show: no picture to show");
        return;
    }
    if (photo_) photo_->removeFromParent();
    photo_ = photo;
    addChild(photo_, kPhotoZOrder);

    const bool portrait = isPortrait();
    layOutBackground(pixels, portrait);
    // Read after the frame has been scaled and centred, since the next steps measure from its
    // edges. Fitting comes last because it scales the layer as a whole and so keeps the children's
    // proportions.
    const engine::Rect frame = background_->getBoundingBox();
    layOutCloseButton(frame, portrait);
    layOutPhoto(pixels, frame, portrait);
    layOutButtons(frame, photo_->getBoundingBox());
    fitIntoVisibleArea(frame);

    setVisible(true);
    if (flash)
        playCameraEffect();
    else
        setControlVisibleEnabled(true);
}

void TRSnapshotLayer::layOutBackground(const engine::Size& texturePixels, bool portrait) {
    const engine::Size frame = background_->getContentSize();
    const float aspect = texturePixels.height / texturePixels.width;
    if (portrait) {
        background_->setScaleX(scaleToWidth_);
        // Gives the frame the photo's aspect, less 15 in height. With a frame picture of 300 by
        // 400, a width scale of 2 and a photo of 600 by 900, the aspect is 1.5, the height 600 *
        // 1.5 - 15 = 885 and the y scale 885 / 400 = 2.2125.
        background_->setScaleY((frame.width * scaleToWidth_ * aspect - 15.0f) / frame.height);
    } else {
        background_->setScaleX((frame.height * scaleToHeight_ / aspect - 20.0f) / frame.width);
        background_->setScaleY(scaleToHeight_);
    }
    const engine::Size window = director()->getWinSize();
    background_->setPosition(window.width / 2.0f, window.height / 2.0f);
}

void TRSnapshotLayer::layOutCloseButton(const engine::Rect& frame, bool portrait) {
    if (!closeButton_) return;
    if (portrait) {
        closeButton_->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        closeButton_->setPosition(frame.getMaxX() - 5.0f, frame.getMaxY());
    } else {
        closeButton_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The offsets grow with the frame's scale, so the button's centre stays over the same
        // point of the frame picture; at an x scale of 2 it sits 132 left of the right edge.
        closeButton_->setPosition(frame.getMaxX() - 66.0f * background_->getScaleX(),
                                  frame.getMaxY() - 42.0f * background_->getScaleY());
    }
}

void TRSnapshotLayer::layOutPhoto(const engine::Size& texturePixels, const engine::Rect& frame, bool portrait) {
    const engine::Size visible = director()->getVisibleSize();
    const float scale = portrait ? visible.width / texturePixels.width * 0.8f
                                 : visible.height / texturePixels.height * 0.775f;
    photo_->setScale(scale);
    const engine::Size photoSize = photo_->getContentSize() * scale;
    photo_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // The photo hangs by its top centre, so this is its upper edge. In portrait the space above it
    // is half the width left over: a frame 600 wide at x scale 2 and a photo 480 wide give (600 -
    // 32 - 480) / 2 = 44. In landscape 40 percent of the spare height goes above the photo.
    const float top = portrait
                          ? frame.getMaxY() - (frame.size.width - 16.0f * background_->getScaleX() - photoSize.width) / 2.0f
                          : frame.getMaxY() - (frame.size.height - photoSize.height) * 0.4f;
    photo_->setPosition(director()->getWinSize().width / 2.0f, top);
}

void TRSnapshotLayer::layOutButtons(const engine::Rect& frame, const engine::Rect& photo) {
    if (buttons_.empty()) return;
    const float bottom = frame.getMinY() + 34.0f * background_->getScaleY();
    // Halfway between the photo's lower edge and the bottom line: for a photo edge at 200 and a
    // line at 88 the row's y is 144.
    const float y = photo.getMinY() - (photo.getMinY() - bottom) / 2.0f;
    if (buttons_.size() == 1) {
        GXButton* button = buttons_.front();
        button->setPosition(photo.getMaxX() - scaledWidth(button) / 2.0f - 20.0f, y);
        return;
    }
    float total = 0.0f;
    for (const GXButton* button : buttons_) total += scaledWidth(button);
    // One more gap than buttons, so both ends get one too. Three buttons of 100 on a photo 480
    // wide leave gaps of (480 - 300) / 4 = 45, and their centres lie 95, 240 and 385 from the
    // photo's left edge.
    const float gap = (photo.size.width - total) / static_cast<float>(buttons_.size() + 1);
    float left = frame.getMinX() + (frame.size.width - photo.size.width) / 2.0f;
    for (GXButton* button : buttons_) {
        const float width = scaledWidth(button);
        button->setPosition(left + gap + width / 2.0f, y);
        left += gap + width;
    }
}

void TRSnapshotLayer::fitIntoVisibleArea(const engine::Rect& frame) {
    const engine::Size visible = director()->getVisibleSize();
    if (frame.size.width > visible.width)
        setScale(visible.width / frame.size.width);
    else if (frame.size.height > visible.height)
        setScale(visible.height / frame.size.height);
}

void TRSnapshotLayer::playCameraEffect() {
    if (!flash_) {
        flash_ = engine::Sprite::create(kFlashFile);
        if (!flash_) {
            // Without the flash picture the photo simply comes at once.
            __android_log_print(ANDROID_LOG_ERROR, kLogTag, "no flash picture \"%s\"", kFlashFile);
            setControlVisibleEnabled(true);
            return;
        }
        flash_->setScale(kFlashScale);
        addChild(flash_, kFlashZOrder);
    }
    const engine::Size window = director()->getWinSize();
    // The layer may have been scaled to fit, so the window's centre has to be turned into the
    // layer's own coordinates.
    flash_->setPosition(convertToNodeSpace(engine::Vec2(window.width / 2.0f, window.height / 2.0f)));
    setControlVisibleEnabled(false);
    // Ends an earlier flash that is still running; its final call would otherwise bring the
    // controls out in the middle of this one. The opacity is reset below because a finished fade
    // leaves the sprite transparent.
    flash_->stopAllActions();
    flash_->setVisible(true);
    flash_->setOpacity(255);
    flash_->runAction(engine::Sequence::create(engine::FadeOut::create(kFlashFadeDuration), engine::Hide::create(),
                                               engine::DelayTime::create(kFlashPauseDuration),
                                               engine::CallFunc::create([this] { onCameraEffectEnded(); })));
}

void TRSnapshotLayer::onCameraEffectEnded() { setControlVisibleEnabled(true); }

void TRSnapshotLayer::setControlVisibleEnabled(bool on) {
    setEnabled(on, true);
    if (closeButton_) {
        closeButton_->setEnabled(on, false);
        closeButton_->setVisible(on);
    }
    for (GXButton* button : buttons_) {
        button->setEnabled(on, false);
        // A row button that was hidden at the first entry stays hidden even when the controls come
        // on.
        button->setVisible(on && button->getSavedVisible());
    }
    background_->setVisible(on);
    if (photo_) photo_->setVisible(on);
}

void TRSnapshotLayer::hide(bool notify) {
    setVisible(false);
    setControlVisibleEnabled(false);
    // The null event tells the owner that no touch caused this report. Without a close button
    // there is nothing to report, and the viewer just hides.
    if (notify && closeButton_ && clickCallback_) clickCallback_(closeButton_, nullptr);
}

void TRSnapshotLayer::onButtonClick(engine::Node* node, GXTouchEvent* event) {
    // Hides without notify, because the next line reports the tap itself; with notify the owner
    // would hear of it twice.
    if (node && node->getTag() == TOOLBAR_BUTTON_CLOSE) hide(false);
    if (clickCallback_) clickCallback_(node, event);
}
