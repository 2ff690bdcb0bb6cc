/*
 * Looks up finger nodes by name under a parent, builds and adds one when the name is free, and
 * starts or stops their actions. The two find functions supply only a maker and leave lookup and
 * adding to findOrAdd. Nothing here removes a finger, so a later call gets the same node back in
 * whatever state it was left.
 */
#include "ui/HVTipHelperFinger.h"

#include "app/Common.h"
#include "base/Log.h"
#include "engine/Node.h"
#include "engine/actions/Actions.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"

namespace tipfinger {

namespace {

constexpr int kPinchZOrder = 100;

/// The finger of the name in the parent, made and added when missing; null when that fails.
template <typename Finger>
Finger* findOrAdd(engine::Node* parent, const std::string& name, int zOrder, const std::function<Finger*()>& make,
                  const std::function<void(Finger*)>& prepare) {
    if (!parent) return nullptr;
    if (engine::Node* child = parent->getChildByName(name)) {
        auto* finger = dynamic_cast<Finger*>(child);
        if (!finger) engine::log("HVTipHelper: child %s of another kind", name.c_str());
        return finger;
    }
    Finger* finger = make();
    if (!finger) return nullptr;
    finger->setName(name);
    // Runs for new fingers only, before they join the parent; callers must set again whatever may
    // have changed on a reused one.
    if (prepare) prepare(finger);
    parent->addChild(finger, zOrder);
    return finger;
}

}  // namespace

GXSprite* findPicture(engine::Node* parent, const std::string& name, int zOrder,
                      const std::function<void(GXSprite*)>& prepare) {
    const std::function<GXSprite*()> make = [] {
        GXSprite* finger = GXSprite::create(HVTipHelper::kFingerPicture, true);
        if (!finger) {
            engine::log("HVTipHelper: finger picture %s missing", HVTipHelper::kFingerPicture);
            return finger;
        }
        finger->setAnchorPoint(engine::Vec2(0.3f, 1.0f));
        return finger;
    };
    return findOrAdd(parent, name, zOrder, make, prepare);
}

GXSkeletonAnimation* findPinch(engine::Node* parent) {
    const std::function<GXSkeletonAnimation*()> make = [] {
        GXSkeletonAnimation* pinch = GXSkeletonAnimation::createWithFile(HVTipHelper::kPinchSkeleton, 1.0f);
        if (!pinch) engine::log("HVTipHelper: pinch skeleton %s missing", HVTipHelper::kPinchSkeleton);
        return pinch;
    };
    // The type is spelled out because the null prepare gives the template nothing to deduce it
    // from.
    return findOrAdd<GXSkeletonAnimation>(parent, HVTipHelper::kPinchFingerName, kPinchZOrder, make, nullptr);
}

engine::Node* stopFinger(engine::Node* parent, const std::string& name) {
    engine::Node* finger = parent ? parent->getChildByName(name) : nullptr;
    // Stopping by tag would miss the untagged wait of startAfterDelay, and the hint would still
    // start later.
    if (finger) finger->stopAllActions();
    return finger;
}

void playSound(const char* key) { Common::sound.play(key); }

void startAfterDelay(engine::Node* node, float delay, int tag, const std::function<engine::Action*()>& make) {
    // Made when it starts, so a wait stopped before holds nothing; the node runs the callback, so it is alive.
    HVUtils::delayExecuteWithNode(node, delay, engine::CallFunc::create([node, tag, make] {
        // The maker must not return null, as the tag is set on its result at once.
        engine::Action* action = make();
        action->setTag(tag);
        node->runAction(action);
    }));
}

}  // namespace tipfinger
