/*
 * Renders a dark sheet into a texture each frame and erases the spotlight's shape from it. The
 * spotlight sprite stays invisible in the scene: actions animate its scale and updateRender stamps
 * it into the overlay. beginTeach starts the drawing and enables the touch layer when the
 * closing-in ends. A tap there goes through endTouch, which widens the spotlight, to endTeach,
 * which stops the drawing and runs the callback.
 */
#include "ui/MaskTeach.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/textures/RenderTexture.h"
#include "framework/GXSprite.h"
#include "state/GameUtils.h"

using engine::CallFunc;
using engine::Sequence;

namespace {

constexpr float kOpenScale = 8.0f;
constexpr float kClosedAgainScale = 10.0f;
/// Keeps the overlay where the spotlight's picture is opaque: destination times one minus source alpha.
const engine::BlendFunc kEraseBlend{0 /* GL_ZERO */, 0x0303 /* GL_ONE_MINUS_SRC_ALPHA */};

void flushRenderer() { engine::Director::getInstance()->getRenderer()->render(); }

}  // namespace

MaskTeach* MaskTeach::create() { return engine::createAutoreleased<MaskTeach>(); }

bool MaskTeach::init() {
    if (!GXLayer::init()) return false;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    const engine::Size visible = director->getVisibleSize();

    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    setCustomizeTouchRect(engine::Rect(0.0f, 0.0f, window.width, window.height), false);

    touchLayer_ = engine::createAutoreleased<GXLayer>();
    overlay_ = engine::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
    if (!touchLayer_ || !overlay_) return false;
    addChild(touchLayer_);
    touchLayer_->setContentSize(visible);
    overlay_->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    overlay_->setVisible(false);
    touchLayer_->addChild(overlay_);

    // Taps are not accepted until the closing-in has finished; beginTeach enables the layer at
    // that point.
    touchLayer_->setEnabled(false, true);
    touchLayer_->setOnTouchAble([this](engine::Node* node, GXTouchEvent* event) { return onLayerTouchAble(node, event); });
    touchLayer_->setOnWillMoveTo(
        [this](engine::Node* node, GXTouchEvent* event) { return onLayerTouchMoving(node, event); });
    touchLayer_->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { onLayerTouchEnded(node, event); });
    return true;
}

void MaskTeach::setMaskEndPos(const engine::Vec2& worldPoint) {
    if (!hole_) {
        hole_ = GXSprite::create(kHolePicture, true);
        if (!hole_) {
            engine::log("MaskTeach: spotlight picture %s missing", kHolePicture);
            return;
        }
        hole_->setVisible(false);
        hole_->setScale(kOpenScale);
        hole_->setUserTag(kWaiting);
        hole_->setBlendFunc(kEraseBlend);
        touchLayer_->addChild(hole_);
    }
    // The spotlight is a child of the touch layer, so the world point is turned into that layer's
    // space. A later call just moves it; its scale and tag stay as they are.
    hole_->setPosition(touchLayer_->convertToNodeSpace(worldPoint));
}

void MaskTeach::beginTeach(float scale) {
    schedule(&MaskTeach::updateRender);
    if (hole_) hole_->stopAllActions();
    // Fills the texture before the overlay appears, so that its first visible frame already has
    // the darkness and the opening.
    updateRender(0.0f);
    overlay_->setVisible(true);

    GXLayer* touchLayer = touchLayer_;
    CallFunc* takeTap = CallFunc::create([touchLayer] { touchLayer->setEnabled(true, true); });
    if (hole_) {
        hole_->runAction(Sequence::create(engine::EaseSineOut::create(engine::ScaleTo::create(1.0f, scale)), takeTap));
    } else {
        touchLayer_->runAction(Sequence::create(engine::DelayTime::create(1.0f), takeTap));
    }
}

void MaskTeach::updateRender(float /*dt*/) {
    // The sheet is black at alpha 0.8. The spotlight then multiplies it by one minus its own
    // alpha: picture alpha 1 leaves 0, picture alpha 0.5 leaves 0.4.
    overlay_->beginWithClear(0.0f, 0.0f, 0.0f, 0.8f);
    if (hole_) {
        const bool visible = hole_->isVisible();
        const engine::Vec2 position = hole_->getPosition();
        // An invisible node is skipped by visit, so the spotlight is shown just for this pass and
        // put back afterwards.
        hole_->setVisible(true);
        hole_->visit();
        hole_->setVisible(visible);
        hole_->setPosition(position);
    }
    overlay_->end();
    flushRenderer();
    // The texture is blended as premultiplied colour: where its alpha is 0.8 the page keeps 0.2 of
    // its brightness, and where it is 0 the page shows unchanged.
    overlay_->getSprite()->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
}

void MaskTeach::endTouch() {
    // Once the tag is kEnding a repeated call leaves here, or the widening would restart and put
    // off the end.
    if (hole_ && hole_->getUserTag() != kWaiting) return;
    setEnabled(false, true);
    if (!hole_) {
        endTeach();
        return;
    }
    hole_->setUserTag(kEnding);
    // A closing-in still under way would take the tap again once it ends.
    hole_->stopAllActions();
    hole_->runAction(Sequence::create(engine::ScaleTo::create(0.8f, kClosedAgainScale),
                                      CallFunc::create([this] { endTeach(); })));
}

void MaskTeach::endTeach() {
    unschedule(&MaskTeach::updateRender);
    flushRenderer();
    overlay_->setVisible(false);
    if (hole_) hole_->setVisible(false);
    setVisible(false);
    // Taken out first: the callback may remove the mask.
    const std::function<void()> callback = std::move(endCallback_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; a repeated
    // endTeach then finds nothing to call.
    endCallback_ = nullptr;
    if (callback) callback();
}

bool MaskTeach::onLayerTouchAble(engine::Node* /*node*/, GXTouchEvent* /*event*/) { return true; }

bool MaskTeach::onLayerTouchMoving(engine::Node* /*node*/, GXTouchEvent* /*event*/) { return false; }

void MaskTeach::onLayerTouchEnded(engine::Node* /*node*/, GXTouchEvent* event) {
    if (!event || !event->isClick() || !event->touch || !hole_) return;
    if (!GameUtils::isTouchInsideCircle(event->touch, hole_, kTapRadius)) return;
    touchLayer_->setEnabled(false, true);
    endTouch();
}

void MaskTeach::onExit() {
    // The mask may leave the scene in mid-lesson, before endTeach has unscheduled the drawing.
    unschedule(&MaskTeach::updateRender);
    flushRenderer();
    GXLayer::onExit();
}
