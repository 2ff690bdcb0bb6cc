/*
 * Builds autoreleased one-shot actions and carries out their effect in update, whose progress
 * argument goes unused. Show and hide act on a node held weakly since creation, while the z-order,
 * enabled and user-tag actions work on whatever target_ the running action has. The sound action
 * needs no node and goes straight to GXUtils by id.
 */
#include "framework/GXActionInstant.h"

#include "base/Ref.h"
#include "engine/Node.h"
#include "framework/GXUtils.h"
#include "framework/GXBase.h"

namespace {

// Asks the weak reference at the moment of the call, so a node destroyed between creation and run
// is skipped.
void setVisible(const GXWeakNode& node, bool visible) {
    if (engine::Node* alive = node.get()) alive->setVisible(visible);
}

}  // namespace

GXActionShow* GXActionShow::create(engine::Node* node) {
    return engine::autoreleaseIfInitialised(new GXActionShow(node), true);
}

void GXActionShow::update(float) { setVisible(node_, true); }

GXActionHide* GXActionHide::create(engine::Node* node) {
    return engine::autoreleaseIfInitialised(new GXActionHide(node), true);
}

void GXActionHide::update(float) { setVisible(node_, false); }

GXActionSetZOrder* GXActionSetZOrder::create(int z) {
    return engine::autoreleaseIfInitialised(new GXActionSetZOrder(z), true);
}

void GXActionSetZOrder::update(float) {
    if (target_) target_->setLocalZOrder(zOrder_);
}

GXActionSetEnabled* GXActionSetEnabled::create(bool enabled, bool recursive) {
    return engine::autoreleaseIfInitialised(new GXActionSetEnabled(enabled, recursive), true);
}

void GXActionSetEnabled::update(float) {
    // The conversion gives null for a plain node as well as for a null target, so one test covers
    // both.
    if (GXBase* base = GXBase::convertToGXBase(target_)) base->setEnabled(enabled_, recursive_);
}

GXActionSetUserTag* GXActionSetUserTag::create(float tag) {
    return engine::autoreleaseIfInitialised(new GXActionSetUserTag(tag), true);
}

void GXActionSetUserTag::update(float) {
    if (GXBase* base = GXBase::convertToGXBase(target_)) base->setUserTag(tag_);
}

GXActionStopEffect* GXActionStopEffect::create(unsigned int audioId) {
    return engine::autoreleaseIfInitialised(new GXActionStopEffect(audioId), true);
}

void GXActionStopEffect::update(float) { GXUtils::stopEffect(static_cast<int>(audioId_)); }
