/*
 * Slides the panel between its saved resting place and its hidden places, and hides it by itself
 * after an idle time. Showing and hiding both stop the panel's running actions first, so the
 * latest call wins, and input stays off during an animated slide. Once a show is done it arms the
 * idle timer, which runs on the layer and not on the panel, so stopping the panel's actions leaves
 * it alone. The close button's picture doubles as state: a tap on the right side reads the file
 * name to choose between closing, collapsing and expanding.
 */
#include "app/Common.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "framework/GXSprite.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/ScrollBaseLayer.h"
#include "ui/VScrollLayer.h"

namespace {

constexpr const char* kCloseThrottleKey = "scroll_shrink";
constexpr int64_t kCloseThrottleMs = 500;
/// How far a full hide moves the panel, in panel widths.
constexpr float kFullHideFactor = 1.2f;
/// The kind 1 list demonstration starts this long after the slide.
constexpr float kDemoDelay = 0.5f;

/// How far a hide that leaves the tab on screen moves the panel, in panel widths, by kind and side.
float tabHideFactor(int kind, bool right) {
    // Positive factors move right and negative ones left, each out over the picker's own side. A
    // kind 1 panel 400 wide moves 232 to the right or 328 to the left.
    if (kind == 1) return right ? 0.58f : -0.82f;
    return right ? 0.84f : -0.92f;
}

/// The slide sound, when asked and not sounding already.
engine::CallFunc* slideSoundStep(bool playSound) {
    // Whether the sound is already playing is tested when the step runs, after the delay, not when
    // the sequence is built.
    return engine::CallFunc::create([playSound] {
        if (playSound && !Common::sound.isPlaying(ScrollBaseLayer::kSlideSound))
            Common::sound.play(ScrollBaseLayer::kSlideSound);
    });
}

/// The panel's slide after the delay, with the sound, then the last step.
engine::Sequence* slide(float delay, bool playSound, const engine::Vec2& target, const std::function<void()>& last) {
    // The steps run one after another, so the last one runs only when the move has ended. Stopping
    // the panel's actions midway drops it, and the caller that stopped them must set the enabled
    // state itself.
    return engine::Sequence::create(engine::DelayTime::create(delay), slideSoundStep(playSound),
                                    engine::EaseBackInOut::create(
                                        engine::MoveTo::create(ScrollBaseLayer::kSlideTime, target)),
                                    engine::CallFunc::create(last));
}

}  // namespace

// Arrow pictures are used only on the right side and only after updataCloseBtn has found an arrow.
// onCloseButtonTap reads the picture set here to decide what the next tap does.
void ScrollBaseLayer::setCloseButtonPicture(bool opening) {
    if (!_closeButton) return;
    const char* picture = kCloseButtonPicture;
    if (isRightSide() && _isArrowButton) picture = opening ? kArrowOpenPicture : kArrowCollapsedPicture;
    _closeButton->loadSpriteTexture(picture, false, true);
}

// Returns the time after which the panel is ready, or for kind 1 what the list demonstration
// returns. Without animation the delay does not hold back the panel; it only counts in that time.
float ScrollBaseLayer::show(bool animated, float delay, bool playSound) {
    _panel->stopAllActions();
    setCloseButtonPicture(true);
    // The goal is the saved position, not a step from the present one, so a slide broken off
    // halfway still ends at the right place.
    const engine::Vec2 rest = _panel->getSavedPosition();
    float time = delay;
    if (animated) {
        // Input stays off until the last step of the slide, which also starts the idle timer; the
        // timer thus does not count the slide.
        _panel->setEnabled(false, true);
        _panel->runAction(slide(delay, playSound, rest, [this] {
            _panel->setEnabled(true, true);
            dealAutoHide();
        }));
        time = delay + kSlideTime;
    } else {
        _panel->setEnabled(true, true);
        _panel->setPosition(rest);
        dealAutoHide();
    }
    if (_kind == 1) time = HVActionHelper::playScrollBarDemoAction(_itemList, time + kDemoDelay, _category.c_str());
    return time;
}

void ScrollBaseLayer::hide(bool animated, bool fully, float delay, bool playSound) {
    stopDragTip();
    _panel->stopAllActions();
    setCloseButtonPicture(false);
    const bool right = isRightSide();
    const float factor = fully ? (right ? kFullHideFactor : -kFullHideFactor) : tabHideFactor(_kind, right);
    const float width = _panel->getContentSize().width;
    // Measured from the saved position, so hiding twice does not move the panel twice as far. A
    // full hide to the right of a panel 300 wide ends 360 from its resting place.
    const engine::Vec2 target = _panel->getSavedPosition() + engine::Vec2(factor * width, 0.0f);
    // Everything goes off first and the close button alone is turned on again at the end, so a
    // collapsed panel can still be opened by its tab.
    _panel->setEnabled(false, true);
    const auto enableCloseButton = [this] {
        if (_closeButton) _closeButton->setEnabled(true, true);
    };
    if (animated) {
        _panel->runAction(slide(delay, playSound, target, enableCloseButton));
    } else {
        _panel->setPosition(target);
        enableCloseButton();
    }
}

void ScrollBaseLayer::onCloseButtonTap() {
    if (!Common::isCanClickObj() || !HVUtils::canClick(kCloseThrottleKey, kCloseThrottleMs)) return;
    // The callback runs as soon as the slide has been started, not when it has ended.
    const auto closeFully = [this] {
        hide(true, true, 0.0f, true);
        if (_closedCallback) _closedCallback();
    };
    // The left side has no collapsed state by tap: each accepted tap closes fully.
    if (_side == kDirectionLeft) {
        closeFully();
        return;
    }
    if (_side != kDirectionRight) return;
    // Three outcomes by name ending: "close.png" closes fully, "down.png" collapses to the tab,
    // and any other picture expands the panel again.
    const std::string& picture = _closeButton->getSpriteFileName();
    if (GXUtils::endWith(picture, "close.png")) {
        closeFully();
    } else if (GXUtils::endWith(picture, "down.png")) {
        if (_collapsedCallback) _collapsedCallback();
        _closeButton->loadSpriteTexture(kArrowCollapsedPicture, false, true);
        hide(true, false, 0.0f, true);
    } else {
        if (_expandedCallback) _expandedCallback();
        _closeButton->loadSpriteTexture(kArrowOpenPicture, false, true);
        show(true, 0.0f, true);
    }
}

// Takes over the picture, scale and place of the layout's arrow sprite and hides that sprite.
// Without such a sprite the button stays as it is.
void ScrollBaseLayer::updataCloseBtn() {
    if (!_closeButton || !_closeButton->getParent()) return;
    auto* arrow = dynamic_cast<GXSprite*>(_closeButton->getParent()->getChildByName(kArrowSpriteName));
    if (!arrow) return;
    _isArrowButton = true;
    _closeButton->loadSpriteTexture(arrow->getSpriteFileName(), false, true);
    _closeButton->setScaleX(arrow->getScaleX());
    _closeButton->setScaleY(arrow->getScaleY());
    _closeButton->setPosition(arrow->getPosition());
    // Must follow the changes above, so that the saved properties are the arrow's and not the old
    // button's.
    _closeButton->saveCurrentProperties();
    arrow->setVisible(false);
}

void ScrollBaseLayer::setAutoHide(float delay, bool repeat) {
    // The fields are set before dealAutoHide, which reads the flag and the delay at once.
    _autoHideRepeat = repeat;
    _autoHideEnabled = true;
    _autoHideDelay = delay;
    dealAutoHide();
}

void ScrollBaseLayer::dealAutoHide() {
    if (!_autoHideEnabled) return;
    // Dropping the old timer makes each call start the full wait again. With a delay of 5 seconds,
    // a call at second 3 moves the hide to second 8.
    cancelAutoHide();
    engine::Action* timer = engine::Sequence::create(engine::DelayTime::create(_autoHideDelay),
                                                     engine::CallFunc::create([this] { autoHideStep(); }));
    timer->setTag(kAutoHideTag);
    runAction(timer);
}

void ScrollBaseLayer::cancelAutoHide() { stopActionByTag(kAutoHideTag); }

void ScrollBaseLayer::autoHideStep() {
    hide(true, false, 0.0f, true);
    // Without repeat the timer works once, and later calls of dealAutoHide return early. With
    // repeat the next show or touch end arms it again.
    _autoHideEnabled = _autoHideRepeat;
}
