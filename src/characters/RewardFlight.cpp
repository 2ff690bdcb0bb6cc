/*
 * Gives a widget its content layer out of a shared layout and sends reward pictures flying into
 * it. `fly` creates each reward invisible at the start point, draws its scatter and wait, and
 * hands those steps to `land`, which puts the stagger before them and the landing, arrival call,
 * fade and removal after them. A caller with a reward already in the widget can use `land`
 * directly. From then on each reward runs its own action sequence, and no state is kept here.
 */
#include "characters/RewardFlight.h"

#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameUtils.h"

namespace rewardflight {

namespace {

constexpr const char* kArrivalParticle = "particles/starEnd001.plist";
constexpr int kArrivalParticleZOrder = 999999;

constexpr float kStagger = 0.1f;
constexpr float kScatterTime = 0.3f;
constexpr float kScatterRise = 50.0f;
constexpr int kScatterReachX = 100;
constexpr int kScatterReachY = 50;
constexpr float kWaitStep = 0.02f;
constexpr int kWaitSteps = 10;
constexpr float kLandingTime = 0.35f;
constexpr float kFadeOutTime = 0.2f;

GXSprite* rewardPicture(const char* file) {
    if (GXSprite* sprite = GXSprite::create(file, true)) return sprite;
    engine::log("RewardFlight: picture \"%s\" missing; an empty sprite flies", file);
    return GXSprite::create();
}

/// Up by 50..99 and sideways by up to 99 either way, drawn side, reach x, reach y.
engine::Vec2 scatterPoint(const engine::Vec2& start) {
    // Three separate statements fix the order of the random draws. With start (200, 300), side -1,
    // reachX 40 and reachY 20 the point is (160, 370).
    const float side = GXUtils::randomInt(2) == 0 ? 1.0f : -1.0f;
    const auto reachX = static_cast<float>(GXUtils::randomInt(kScatterReachX));
    const auto reachY = static_cast<float>(GXUtils::randomInt(kScatterReachY));
    return {start.x + side * reachX, start.y + kScatterRise + reachY};
}

}  // namespace

GXLayer* adoptLayoutLayer(engine::Node* widget, const char* layerName, const char* owner) {
    GXLayerJson* layout = GXLayerJson::create(kWidgetLayout);
    if (!layout) {
        engine::log("%s: layout \"%s\" cannot be built", owner, kWidgetLayout);
        return nullptr;
    }
    GXLayer* layer = layout->getSubLayer(layerName);
    if (!layer) {
        engine::log("%s: layout \"%s\" has no layer \"%s\"", owner, kWidgetLayout, layerName);
        return nullptr;
    }
    // The old parent may hold the last reference, so this extra one keeps the layer alive until
    // the widget has taken it. Cleanup is false so that the layer's actions and schedules survive
    // the move.
    layer->retain();
    layer->removeFromParentAndCleanup(false);
    layer->setPosition(engine::Vec2::ZERO);
    widget->addChild(layer);
    layer->release();
    return layer;
}

engine::Vec2 startFromNode(const engine::Node* widget, const engine::Node* from, const engine::Vec2& offset) {
    if (!from) {
        engine::log("RewardFlight: no start node; the rewards start at the widget");
        return offset;
    }
    // A node's position is in its parent's space, so the parent does the conversion. The offset is
    // added last and therefore counts in the widget's units.
    const engine::Node* parent = from->getParent();
    const engine::Vec2 world = parent ? parent->convertToWorldSpace(from->getPosition()) : from->getPosition();
    return widget->convertToNodeSpace(world) + offset;
}

void fly(engine::Node* widget, const Flight& flight, int count, const Done& done) {
    for (int i = 0; i < count; ++i) {
        GXSprite* reward = rewardPicture(flight.picture);
        reward->setPosition(flight.start);
        reward->setScale(flight.scale);
        reward->setOpacity(0);
        widget->addChild(reward, kFlyingZOrder);

        const engine::Vec2 scatter = scatterPoint(flight.start);
        const float wait = kWaitStep + kWaitStep * static_cast<float>(GXUtils::randomInt(kWaitSteps));
        const Arrival& arrival = flight.arrival;
        // The lambda copies the arrival, since the flight may be gone when it runs. With i = 2 and
        // a wait draw of 4 the reward waits 0.2 s, scatters for 0.3 s, waits 0.10 s and lands in
        // 0.35 s, so it arrives after 0.95 s.
        land(reward, i,
             {engine::Spawn::create(engine::EaseSineOut::create(engine::MoveTo::create(kScatterTime, scatter)),
                                    engine::FadeIn::create(kScatterTime)),
              engine::DelayTime::create(wait)},
             flight.target, [arrival, reward] { arrival(reward); }, i + 1 == count ? done : Done());
    }
}

void land(engine::Node* reward, int index, std::vector<engine::FiniteTimeAction*> steps, const engine::Vec2& target,
          const std::function<void()>& arrival, const Done& done) {
    steps.insert(steps.begin(), engine::DelayTime::create(kStagger * static_cast<float>(index)));
    steps.push_back(engine::MoveTo::create(kLandingTime, target));
    steps.push_back(engine::CallFunc::create(arrival));
    steps.push_back(engine::FadeOut::create(kFadeOutTime));
    // `done` must come before the removal, whose cleanup stops the reward's actions, this sequence
    // included.
    if (done) steps.push_back(engine::CallFunc::create(done));
    steps.push_back(engine::RemoveSelf::create(true));
    reward->runAction(engine::Sequence::create(steps));
}

void playArrivalSparkle(engine::Node* reward) {
    GameUtils::playParticle(reward, kArrivalParticle, engine::Vec2::ZERO, kArrivalParticleZOrder, true);
}

}  // namespace rewardflight
