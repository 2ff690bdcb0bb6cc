/*
 * Builds and starts common actions on the node: fades, moves, delayed calls and repeats. The fades
 * walk down the tree themselves, stopping at a node that cascades its opacity, and hand a
 * shrinking depth to each framework child. The other methods act on this node alone and return the
 * started action, so the caller can stop it.
 */
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "framework/GXBase.h"

namespace {

/// The opacity a fade code ends at: -1 the current opacity, -2 the saved one, anything else its low byte.
uint8_t fadeTarget(int opacity, uint8_t current, uint8_t saved) {
    if (opacity == -1) return current;
    if (opacity == -2) return saved;
    // 300 ends at 44. Other negative codes come here too: -3 ends at 253.
    return static_cast<uint8_t>(opacity);
}

/// The fade-to of one node, without its children: a negative code starts from 0 after the target was read.
void fadeNodeTo(engine::Node* node, float duration, int opacity, uint8_t saved, float delay, bool show,
                bool stopAll) {
    // Ends everything running on the node, so delayed callbacks, repeats and a pending removal
    // started by the methods below are lost too.
    if (stopAll) node->stopAllActions();
    const uint8_t target = fadeTarget(opacity, node->getOpacity(), saved);
    // If this came before the target was read, code -1 would fade to 0. It takes effect before the
    // delay, so the node is already transparent while it waits.
    if (opacity < 0) node->setOpacity(0);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), show ? engine::Show::create() : nullptr,
                                             engine::FadeTo::create(duration, target)));
}

/// The fade-out of one node, without its children.
void fadeNodeOut(engine::Node* node, float duration, float delay, bool hide, bool stopAll) {
    if (stopAll) node->stopAllActions();
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(duration),
                                             hide ? engine::Hide::create() : nullptr));
}

/// The action after a delay.
engine::Sequence* afterDelay(float delay, engine::FiniteTimeAction* action) {
    return engine::Sequence::create(engine::DelayTime::create(delay), action);
}

/// Runs one of the two functions on every child, framework or plain, over a copy of the children (the
/// functions may change them).
void forEachChild(engine::Node* node, const std::function<void(GXBase*)>& onFramework,
                  const std::function<void(engine::Node*)>& onPlain) {
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        if (GXBase* base = GXBase::convertToGXBase(child)) onFramework(base);
        else onPlain(child);
    }
}

}  // namespace

void GXBase::runActionFadeIn(float duration, float delay, bool show, int depth, bool stopAll) {
    // Needed because 255 is not a negative code: without it the fade would start from the present
    // opacity.
    setOpacityAndChildren(0);
    runActionFadeTo(duration, 255, delay, show, depth, stopAll);
}

void GXBase::runActionFadeInCurrentOpacity(float duration, float delay, bool show, int depth, bool stopAll) {
    // Each faded node goes from 0 back to the opacity it has now, so differences within the tree
    // are kept.
    runActionFadeTo(duration, -1, delay, show, depth, stopAll);
}

void GXBase::runActionFadeInSavedOpacity(float duration, float delay, bool show, int depth, bool stopAll) {
    // Framework nodes go to their own saved opacity, so it must have been saved before; plain
    // children have none and go to 255.
    runActionFadeTo(duration, -2, delay, show, depth, stopAll);
}

void GXBase::runActionFadeTo(float duration, int opacity, float delay, bool show, int depth, bool stopAll) {
    engine::Node* node = nodeInstance();
    const bool cascades = node->isCascadeOpacityEnabled();
    if (getGXInstanceType() == kInstanceLayer && !cascades) {
        // A layer that does not cascade is not faded itself, only its children are, so it just has
        // to be visible in time for them. stopAll does not touch the layer's own actions.
        if (show && !node->isVisible()) node->runAction(afterDelay(delay, engine::Show::create()));
    } else {
        fadeNodeTo(node, duration, opacity, savedOpacity_, delay, show, stopAll);
    }
    // With cascading, this node's fade already reaches the children; fading them too would apply
    // it twice.
    if (cascades) return;
    // Depth limits only how far down hidden nodes are shown; the fade itself reaches the whole framework tree.
    const bool childShow = depth > 0 && show;
    // With depth 1 the direct children are shown and their children only faded; with depth 0 this
    // node alone is shown.
    forEachChild(
        node, [&](GXBase* child) { child->runActionFadeTo(duration, opacity, delay, childShow, depth - 1, stopAll); },
        [&](engine::Node* child) { fadeNodeTo(child, duration, opacity, 255, delay, childShow, stopAll); });
}

void GXBase::runActionFadeOut(float duration, float delay, bool hide, int depth, bool stopAll) {
    engine::Node* node = nodeInstance();
    const bool cascades = node->isCascadeOpacityEnabled();
    if (getGXInstanceType() == kInstanceLayer && !cascades) {
        // Waits for the children's fade: delay 0.5 and duration 1 hide the layer after 1.5
        // seconds.
        if (hide) node->runAction(afterDelay(delay + duration, engine::Hide::create()));
    } else {
        fadeNodeOut(node, duration, delay, hide, stopAll);
    }
    if (cascades) return;
    const bool childHide = depth > 0 && hide;
    forEachChild(
        node, [&](GXBase* child) { child->runActionFadeOut(duration, delay, childHide, depth - 1, stopAll); },
        [&](engine::Node* child) {
            if (child->isVisible()) fadeNodeOut(child, duration, delay, hide, stopAll);
        });
}

engine::Action* GXBase::runActionMoveIn(float duration, const engine::Vec2& offset, float delay) {
    engine::Node* node = nodeInstance();
    // The present position becomes the goal, so a call during another move would end wherever the
    // node happened to be. From (100, 50) with offset (0, 200) it waits hidden at (100, 250), then
    // slides back to (100, 50).
    const engine::Vec2 start = node->getPosition();
    node->setPosition(start + offset);
    node->setVisible(false);
    return node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                                    engine::MoveTo::create(duration, start)));
}

engine::Action* GXBase::runActionMoveOut(float duration, const engine::Vec2& offset, float delay) {
    engine::Node* node = nodeInstance();
    const engine::Vec2 start = node->getPosition();
    // The last move puts the node back in its place once it is hidden, so it stands there when
    // shown again.
    return node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                    engine::MoveTo::create(duration, start + offset),
                                                    engine::Hide::create(), engine::MoveTo::create(0.0f, start)));
}

engine::Action* GXBase::runActionMoveTo(float duration, const engine::Vec2& position, float delay) {
    engine::FiniteTimeAction* move = engine::MoveTo::create(duration, position);
    return nodeInstance()->runAction(delay > 0.0f ? afterDelay(delay, move) : move);
}

engine::Action* GXBase::runActionDelayRemoveSelf(float delay) {
    return nodeInstance()->runAction(afterDelay(delay, engine::RemoveSelf::create(true)));
}

engine::Action* GXBase::runActionDelay(float delay, const std::function<void()>& callback) {
    return nodeInstance()->runAction(afterDelay(delay, engine::CallFunc::create(callback)));
}

engine::Action* GXBase::runActionRepeat(float interval, unsigned int times, const std::function<void()>& callback) {
    // The delay opens each round: interval 0.5 and times 3 call back at about 0.5, 1.0 and 1.5
    // seconds.
    return nodeInstance()->runAction(engine::Repeat::create(afterDelay(interval, engine::CallFunc::create(callback)),
                                                            times));
}

engine::Action* GXBase::runActionRepeatForever(float interval, const std::function<void()>& callback) {
    // Goes on until it is stopped, through the returned action or along with the node's other
    // actions.
    return nodeInstance()->runAction(
        engine::RepeatForever::create(afterDelay(interval, engine::CallFunc::create(callback))));
}
