/*
 * Keeps one saved copy of position, rotation, scale, both z-orders, visibility, enabled flag and
 * opacity, and puts them back later. Saving overwrites the earlier value; restoring leaves the
 * saved one in place, so it can be repeated. Where a restore takes a duration, a positive one runs
 * an action and anything else sets the value at once, except in the long form of
 * restoreSavedPosition, which runs a sequence in any case.
 */
#include "engine/Node.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "framework/GXActionInstant.h"
#include "framework/GXBase.h"

void GXBase::saveCurrentProperties() {
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    // Saves this node's own flag only; the children's flags need saveCurrentEnabled(true).
    saveCurrentEnabled(false);
    saveCurrentOpacity();
}

void GXBase::saveCurrentPosition() { savedPosition_ = nodeInstance()->getPosition(); }

void GXBase::restoreSavedPosition(float duration) {
    if (duration > 0.0f) nodeInstance()->runAction(engine::MoveTo::create(duration, savedPosition_));
    else nodeInstance()->setPosition(savedPosition_);
}

void GXBase::restoreSavedPosition(float duration, bool enabledDuring, bool enabledAfter, bool recursive, float delay,
                                  const std::function<void()>& callback) {
    // The first flag is set before the delay, not just before the move: with delay 1 and duration
    // 2 it holds for 3 seconds. The callback comes last, when the final flag is already set.
    nodeInstance()->runAction(engine::Sequence::create(
        GXActionSetEnabled::create(enabledDuring, recursive), engine::DelayTime::create(delay),
        engine::MoveTo::create(duration, savedPosition_), GXActionSetEnabled::create(enabledAfter, recursive),
        engine::CallFunc::create(callback)));
}

void GXBase::saveCurrentScale() {
    savedScaleX_ = nodeInstance()->getScaleX();
    savedScaleY_ = nodeInstance()->getScaleY();
}

void GXBase::restoreSavedScale(float duration) {
    engine::Node* node = nodeInstance();
    if (duration > 0.0f) {
        node->runAction(engine::ScaleTo::create(duration, savedScaleX_, savedScaleY_));
        return;
    }
    node->setScaleX(savedScaleX_);
    node->setScaleY(savedScaleY_);
}

void GXBase::saveCurrentZOrder() { savedZOrder_ = nodeInstance()->getLocalZOrder(); }

void GXBase::restoreSavedZOrder() { nodeInstance()->setLocalZOrder(savedZOrder_); }

// The cast drops the fraction: a global order of 2.7 is saved as 2 and restored as 2.0.
void GXBase::saveCurrentGlobalZOrder() { savedGlobalZOrder_ = static_cast<int>(nodeInstance()->getGlobalZOrder()); }

void GXBase::restoreSavedGlobalZOrder() { nodeInstance()->setGlobalZOrder(static_cast<float>(savedGlobalZOrder_)); }

void GXBase::saveCurrentRotation() { savedRotation_ = nodeInstance()->getRotation(); }

void GXBase::restoreSavedRotation(float duration) {
    if (duration > 0.0f) nodeInstance()->runAction(engine::RotateTo::create(duration, savedRotation_));
    else nodeInstance()->setRotation(savedRotation_);
}

void GXBase::saveCurrentVisible() { savedVisible_ = nodeInstance()->isVisible(); }

void GXBase::restoreSavedVisible() { nodeInstance()->setVisible(savedVisible_); }

void GXBase::saveCurrentEnabled(bool recursive) {
    savedEnabled_ = enabled_;
    if (recursive) forEachFrameworkChild([](GXBase* child) { child->saveCurrentEnabled(true); });
}

void GXBase::restoreSavedEnabled(bool recursive) {
    setEnabled(savedEnabled_, false);
    // Each child goes back to its own saved flag, so one saved as disabled is disabled again under
    // a parent restored to enabled.
    if (recursive) forEachFrameworkChild([](GXBase* child) { child->restoreSavedEnabled(true); });
}

void GXBase::setSavedEnabled(bool enabled, bool recursive) {
    savedEnabled_ = enabled;
    // One level only: the children's own children keep their saved flags.
    if (recursive) forEachFrameworkChild([enabled](GXBase* child) { child->setSavedEnabled(enabled, false); });
}

void GXBase::saveCurrentOpacity() { savedOpacity_ = nodeInstance()->getOpacity(); }

void GXBase::restoreSavedOpacity(float duration) {
    // Sets this node's opacity only and does not walk the children as setOpacityAndChildren does.
    if (duration > 0.0f) nodeInstance()->runAction(engine::FadeTo::create(duration, savedOpacity_));
    else nodeInstance()->setOpacity(savedOpacity_);
}
