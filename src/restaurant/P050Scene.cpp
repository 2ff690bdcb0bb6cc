// The scene strip: its bounds, the drag layer, the input blocker, the drag and the per-frame inertia.
#include <cmath>
#include <cstdio>

#include "base/Log.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXTouchEvent.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"

namespace {

// Moves the wide scene strip by finger and lets it glide afterwards. initSceneControl sets the
// bounds and start position and adds two invisible layers: one that feeds drags to the strip and
// one that blocks input. While a finger is down, the touch handlers move the strip and sceneMove
// only measures its speed; after release sceneMove uses that speed with friction and a spring.
// Hard bounds are never passed, while the strip may overrun a soft bound and is pulled back.
// sceneTouching and cameraMoving decide who moves the strip.
constexpr int kDragLayerZOrder = 800;
constexpr int kInputBlockerZOrder = 9999999;
constexpr float kStopSpeed = 5.0f;
// Share of the speed lost in each frame; it is not scaled by the frame time.
constexpr double kFriction = 0.1;
// Share of the overshoot past a soft bound that is added to the speed in each frame.
constexpr float kSpring = 0.4f;
/// A drag past a soft bound moves 100 / (overshoot + 10) points per event.
constexpr float kDamping = 10.0f;
constexpr int kEmitterCount = 4;

// The caller must add the layer to a parent, since it is autoreleased, and must expect null. The
// flag decides whether touches also reach what lies below: the drag layer lets them through, the
// blocker does not.
GXLayer* newStripLayer(bool swallow) {
    auto* layer = engine::createAutoreleased<GXLayer>();
    if (!layer) return nullptr;
    layer->setContentSize(engine::Size(P050::kStripWidth, P050::kStripHeight));
    layer->setPosition(engine::Vec2::ZERO);
    layer->setTouchSwallowsTouches(swallow);
    layer->noClickMoveEffect();
    return layer;
}

}  // namespace

float P050::sceneX() const { return _sceneJson ? _sceneJson->getPositionX() : 0.0f; }

void P050::initSceneControl() {
    if (!_sceneJson) return;
    const float width = _visibleSize.width;
    const float originX = _visibleOrigin.x;
    sceneMaxX = static_cast<int>(originX + 0);
    // The strip's x falls as the view moves right, so the minimum shows its right end. A view 1000
    // wide at origin 0 on a strip of 3000 gives -2000; the soft bounds lie inside by the width of
    // each back area.
    sceneMinX = static_cast<int>(width - kStripWidth + originX);
    sceneSoftMinX = static_cast<int>(sceneMinX + R_SCREEN_BACK_WIDTH);
    sceneSoftMaxX = static_cast<int>(sceneMaxX - L_SCREEN_BACK_WIDTH);

    _sceneJson->setAnchorPoint(engine::Vec2::ZERO);
    _sceneJson->setIgnoreAnchorPointForPosition(false);
    _sceneJson->setPosition(engine::Vec2(static_cast<float>(sceneSoftMaxX), 0.0f));
    // Saves the left soft bound as the strip's stored properties; the next line then moves it to
    // the right one, where a first game starts.
    _sceneJson->saveCurrentProperties();
    _sceneJson->setPosition(engine::Vec2(static_cast<float>(sceneSoftMinX), 0.0f));

    // Particles already emitted travel with the strip.
    char name[32];
    for (int i = 1; i <= kEmitterCount; ++i) {
        std::snprintf(name, sizeof name, "bgparticle%03d", i);
        if (auto* emitter = _sceneJson->getSubParticle(name)) emitter->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    }
    if (auto* pop = _sceneJson->getSubParticle("Particle_pop")) pop->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);

    if (GXLayer* drag = newStripLayer(false)) {
        drag->setOnTouchAble([this](engine::Node* node, GXTouchEvent* event) { return onSceneTouchAble(node, event); });
        drag->setOnWillMoveTo([this](engine::Node* node, GXTouchEvent* event) { return onSceneWillMoveTo(node, event); });
        drag->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { onSceneTouchEnded(node, event); });
        drag->setOnTouchCancelled([this](engine::Node* node, GXTouchEvent* event) { onSceneTouchCancelled(node, event); });
        _sceneJson->addChild(drag, kDragLayerZOrder);
    }

    GameSaveData* state = GameSaveData::getInstance();
    // After a mini game the strip returns to the chair stored by cookForDesk, otherwise to the
    // position stored on going home.
    if (!state->getIsFirstGame())
        _sceneJson->setPosition(state->getIsCompleteMiniGame() ? state->getMainScencePos2() : state->getMainScencePos());
    lastSceneX = sceneX();

    // Centring either spot puts the strip exactly at a soft bound.
    const float halfVisible = _visibleRect.size.width / 2;
    if (engine::Node* checkout = _sceneJson->getSubNode("move_pos_checkout"))
        checkout->setPositionX(L_SCREEN_BACK_WIDTH + halfVisible);
    if (engine::Node* clean = _sceneJson->getSubNode("move_pos_clean"))
        clean->setPositionX((kStripWidth - R_SCREEN_BACK_WIDTH) - halfVisible);

    inputBlocker = newStripLayer(true);
    if (inputBlocker) {
        inputBlocker->setClickAble(true);
        // Starts disabled, so touches reach the page until a step such as a payment switches the
        // blocker on.
        inputBlocker->setEnabled(false, true);
        _sceneJson->addChild(inputBlocker, kInputBlockerZOrder);
    }
}

bool P050::onSceneTouchAble(engine::Node*, GXTouchEvent*) {
    if (!canClick) return false;
    // The finger takes over from a running camera move. The flag must be cleared here too, because
    // sceneMove does nothing while it is set.
    if (cameraMoving) {
        _sceneJson->stopActionByTag(kCameraActionTag);
        cameraMoving = false;
    }
    sceneTouching = true;
    lastSceneX = sceneX();
    return true;
}

bool P050::onSceneWillMoveTo(engine::Node*, GXTouchEvent* event) {
    const float x = sceneX();
    const float d = event->stepX;
    const float p = x + d;
    // A step that would cross a hard bound is dropped whole, not shortened.
    if (p > sceneMaxX || p < sceneMinX) return false;
    float next = p;
    if (p >= sceneSoftMaxX && d >= 0) {
        // With the soft bound at -100 and the strip on it, a step of 20 overshoots by 20 and moves
        // only 100 / 30, about 3.3 points. A drag back towards the middle keeps its full step.
        next = std::fmin(x + kDamping * kDamping / (p - sceneSoftMaxX + kDamping), static_cast<float>(sceneMaxX));
    } else if (p <= sceneSoftMinX && d <= 0) {
        next = std::fmax(x - kDamping * kDamping / (sceneSoftMinX - p + kDamping), static_cast<float>(sceneMinX));
    }
    _sceneJson->setPositionX(next);
    // Only the scene layout moves, never the drag layer.
    return false;
}

void P050::onSceneTouchEnded(engine::Node*, GXTouchEvent*) { sceneTouching = false; }

void P050::onSceneTouchCancelled(engine::Node*, GXTouchEvent*) { sceneTouching = false; }

void P050::update(float dt) {
    PBase::update(dt);
    if (sceneInertiaOn) sceneMove(dt);
}

void P050::sceneMove(float dt) {
    // A camera move or a dish being served has the strip to itself; inertia would pull against it.
    if (cameraMoving || servingDish || !_sceneJson) return;
    const engine::Vec2 position = _sceneJson->getPosition();
    const float x = position.x;
    if (sceneTouching) {
        // A frame without time gives no velocity.
        if (dt <= 0) return;
        // Two speeds are kept, because the last frame before release is often nearly still.
        prevSceneVelocity = sceneVelocity;
        sceneVelocity = (x - lastSceneX) / dt;
        lastSceneX = x;
        return;
    }
    float friction = 0.0f;
    if (std::fabs(sceneVelocity) >= kStopSpeed) {
        // At 1000 points per second this takes off 100, so the next frame glides at 900, or 15
        // points in a sixtieth of a second.
        friction = static_cast<float>(-kFriction * sceneVelocity);
    } else if (std::fabs(prevSceneVelocity) >= kStopSpeed) {
        // A flick whose last frame was slow glides with the speed of the frame before.
        sceneVelocity = prevSceneVelocity;
        friction = static_cast<float>(-kFriction * sceneVelocity);
    } else {
        sceneVelocity = 0.0f;
    }
    // Cleared after the first free frame, so the older speed can restart a glide only once.
    prevSceneVelocity = 0.0f;
    float spring = 0.0f;
    // An overshoot of 50 adds 20 to the speed in each frame, towards the bound. It acts at zero
    // speed too, so a strip released at rest past a soft bound still returns.
    if (x < static_cast<float>(sceneSoftMinX)) spring = (sceneSoftMinX - x) * kSpring;
    else if (x > static_cast<float>(sceneSoftMaxX)) spring = (sceneSoftMaxX - x) * kSpring;
    sceneVelocity = sceneVelocity + spring + friction;
    float next = x + dt * sceneVelocity;
    if (next > sceneMaxX) {
        next = static_cast<float>(sceneMaxX);
        // Without this reset the old speed would keep pressing against the hard bound and delay
        // the spring's pull back.
        sceneVelocity = 0.0f;
    } else if (next < sceneMinX) {
        next = static_cast<float>(sceneMinX);
        sceneVelocity = 0.0f;
    }
    lastSceneX = x;
    _sceneJson->setPosition(engine::Vec2(next, position.y));
}
