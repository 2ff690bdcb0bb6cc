/*
 * Wraps a content node in a window-wide touch barrier and takes it through show and close. Two
 * flags gate the cycle: show runs only while the dialog is invisible, close only while the content
 * is enabled. Init therefore leaves the dialog hidden and the content disabled, show reverses
 * both, and close disables the content at once while the hide follows later. The shown flag is
 * separate and is set when the show animation ends. The back key and, on request, outside taps
 * share one path that presses a content button or closes.
 */
#include "app/trkit/TRModalDialog.h"

#include "android/log.h"
#include "app/trkit/TRToolbar.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Touch.h"
#include "framework/GXUtils.h"

namespace {

constexpr const char* kLogTag = "TRModalDialog";

engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }

}  // namespace

TRModalDialog* TRModalDialog::create(GXBase* content, bool autoRemove) {
    // Deleted here when init fails. After autorelease the caller must add the dialog to a parent,
    // or it is freed with the pool.
    auto* dialog = new TRModalDialog();
    if (!dialog->init(content, autoRemove)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool TRModalDialog::init(GXBase* content, bool autoRemove) {
    // Layouts come here null when their file is missing; a dialog around nothing could never close.
    if (!content) {
        __android_log_print(ANDROID_LOG_DEBUG, kLogTag, "init: no content");
        return false;
    }
    if (!GXLayer::init()) return false;
    maskOpacity_ = 150;
    maskDuration_ = 0.5f;
    backKeyHandler_ = nullptr;
    autoRemove_ = autoRemove;
    onDialogClose_ = nullptr;
    onDialogShown_ = nullptr;

    setVisible(false);
    shown_ = false;

    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    const engine::Size window = windowSize();
    setCustomizeTouchRect(engine::Rect(0.0f, 0.0f, window.width, window.height), false);

    mask_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    mask_->setOpacity(0);
    addChild(mask_, kMaskZOrder);

    content_ = content;
    // Taken before any animation touches the content. The show and close animations scale relative
    // to this saved rest scale, so the content should have its final size when it is wrapped.
    content_->saveCurrentScale();
    content_->saveCurrentPosition();
    content_->saveCurrentRotation();
    content_->setClickAble(true);
    content_->noClickMoveEffect();
    content_->setTouchSwallowsTouches(true);
    // The enabled state is stored before the content is switched off, so that show can bring it
    // back. In the reverse order the stored state would be disabled, and close would ignore every
    // call.
    content_->saveCurrentEnabled(true);
    content_->setEnabled(false, true);
    addChild(content_->nodeInstance(), kContentZOrder);

    setKeyEscapeClose(true);
    return true;
}

void TRModalDialog::show(TRModalDialogAnimationType type) { show(static_cast<int>(type)); }

void TRModalDialog::show(int type) {
    // After a close the dialog stays visible until its delayed hide, so a show in that time is
    // dropped.
    if (isVisible()) return;
    animationType_ = type;
    shown_ = false;
    // The content stays hidden until the animation's first step reveals it, which avoids a flash
    // at full size. Its input returns now, so the dialog can be closed while still animating.
    content_->nodeInstance()->setVisible(false);
    content_->restoreSavedEnabled(true);
    setVisible(true);

    // Mapped through the dialog's transform, so the mask covers the window wherever the dialog stands.
    const engine::Size window = windowSize();
    // With a 1000 x 600 window and an unscaled dialog at (100, 50), the cover starts at (-100,
    // -50) and measures 1000 x 600. At dialog scale 0.5 the size becomes 2000 x 1200.
    const engine::Rect cover =
        engine::RectApplyTransform(engine::Rect(0.0f, 0.0f, window.width, window.height), getWorldToNodeTransform());
    mask_->setContentSize(cover.size);
    mask_->setPosition(cover.origin);

    doShowMaskLayer();
    doShowAnimation(type);
}

void TRModalDialog::close(int type) {
    if (!content_ || !content_->isEnabled()) return;
    // The closed callback may take the dialog from its parent.
    retain();
    // Disabled before the callback runs, so a nested close from there returns at the guard above.
    // Old actions are stopped before the hide and removal are queued, since both run on the dialog
    // and would otherwise be cancelled too.
    content_->setEnabled(false, true);
    stopAllActions();
    doHideMaskLayer();
    doEventClosed();
    doCloseHide();
    doCloseAnimation(type == -1 ? animationType_ : type);
    release();
}

void TRModalDialog::onDialogShown() {
    shown_ = true;
    if (onDialogShown_) onDialogShown_(this);
}

void TRModalDialog::doEventClosed() {
    if (onDialogClose_) onDialogClose_(this);
}

engine::Node* TRModalDialog::getContentNode() const { return content_ ? content_->nodeInstance() : nullptr; }

bool TRModalDialog::touchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isVisible() || !isEnabled()) return false;
    // Declines touches on the content, leaving them to the content's own handling.
    if (content_ && content_->containsTouchLocation(touch)) return false;
    return GXLayer::touchBegan(touch, event);
}

void TRModalDialog::invokeOrClose() {
    engine::Node* contentNode = getContentNode();
    engine::Node* button = GXUtils::findChildByTag(contentNode, TOOLBAR_BUTTON_BACK);
    // A node with the back tag that is not a framework node counts as missing, so the close button
    // is tried next.
    if (!GXBase::convertToGXBase(button)) button = GXUtils::findChildByTag(contentNode, TOOLBAR_BUTTON_CLOSE);
    const GXBase* base = GXBase::convertToGXBase(button);
    if (!base || !base->getOnClick()) {
        close(-1);
        return;
    }
    if (!base->isEnabled() || !GXUtils::isVisibleInParent(button)) return;
    // A copy: the button's handler may replace its own callback.
    const GXTouchCallback press = base->getOnClick();
    // There is no touch behind this press, so button handlers reached this way receive a null
    // event.
    press(button, nullptr);
}

void TRModalDialog::setOnClickOutside(const GXTouchCallback& callback) {
    setOnClick(callback);
    // An empty callback must not let outside touches through to the page.
    setClickAble(true);
}

void TRModalDialog::setClickOutsideClose(bool close) {
    if (close) setOnClickOutside([this](engine::Node*, GXTouchEvent*) { invokeOrClose(); });
    else setOnClickOutside(nullptr);
}

void TRModalDialog::setKeyEscapeClose(bool escape) {
    if (escape) {
        // A repeated call keeps the existing handler, so one key press is not answered twice. If
        // creation fails the pointer stays null and a later call tries again.
        if (backKeyHandler_) return;
        backKeyHandler_ = TRToolbar::createBackKey([this] { invokeOrClose(); });
        if (backKeyHandler_) addChild(backKeyHandler_, kBackKeyZOrder);
        return;
    }
    if (!backKeyHandler_) return;
    backKeyHandler_->removeFromParent();
    // Cleared because the removal may have freed the handler, and because a null pointer lets a
    // later call add a new one.
    backKeyHandler_ = nullptr;
}
