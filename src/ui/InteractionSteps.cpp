/*
 * Small building blocks shared by the node animations: optional callbacks, tagged and delayed
 * starts, and scaling relative to a framework node's saved scale. A delayed animation is kept
 * alive by a HeldAction that the waiting sequence's callback owns, so stopping that sequence also
 * lets go of the animation.
 */
#include "ui/InteractionSteps.h"

#include <memory>

#include "engine/Node.h"
#include "framework/GXBase.h"

using namespace engine;

namespace interaction {

namespace {

/// The one reference a pending start holds on its animation, given up when the animation runs or when the
/// pending start goes away unfired.
class HeldAction {
public:
    explicit HeldAction(Action* action) : action_(action) { action_->retain(); }
    ~HeldAction() {
        if (action_) action_->release();
    }
    // A copy would release the same single reference a second time.
    HeldAction(const HeldAction&) = delete;
    HeldAction& operator=(const HeldAction&) = delete;

    void runOn(Node* node) {
        if (!action_) return;
        Action* action = action_;
        // Cleared before running, so neither a second call nor the destructor releases the
        // reference again. The local release comes after runAction, so the action stays alive
        // until the node has taken it over.
        action_ = nullptr;
        node->runAction(action);
        action->release();
    }

private:
    Action* action_;
};

}  // namespace

// Lets callers list an optional callback as a sequence step without putting a null in the list.
FiniteTimeAction* orNothing(CallFunc* callback) {
    return callback ? static_cast<FiniteTimeAction*>(callback) : CallFunc::create(nullptr);
}

void runTagged(Node* node, Action* action, int tag) {
    action->setTag(tag);
    node->runAction(action);
}

void runNowOrLater(Node* node, Action* animation, float delay, int pendingTag,
                   const std::function<void()>& beforeStart) {
    // The animation must already carry its own tag, as only the waiting sequence is tagged here.
    // On this path beforeStart does not run.
    if (delay <= 0.0f) {
        node->runAction(animation);
        return;
    }
    // std::function needs a copyable callable, so the copies of the lambda share one holder
    // through the pointer.
    auto held = std::make_shared<HeldAction>(animation);
    runTagged(node,
              Sequence::create(DelayTime::create(delay), CallFunc::create([node, held, beforeStart]() {
                                   if (beforeStart) beforeStart();
                                   held->runOn(node);
                               })),
              pendingTag);
}

bool runsOnFrameworkNode(Node* node, int tag) {
    return GXBase::convertToGXBase(node) && node->getActionByTag(tag);
}

bool stopRestoringScale(Node* node, GXBase* base, int tag) {
    // Checked first so that a node without this action keeps whatever scale it has now.
    if (!node->getActionByTag(tag)) return false;
    node->stopActionByTag(tag);
    node->setScaleX(base->getSavedScaleX());
    node->setScaleY(base->getSavedScaleY());
    return true;
}

ScaleTo* scaleToRest(float duration, const GXBase* base, float factorX, float factorY) {
    return ScaleTo::create(duration, factorX * base->getSavedScaleX(), factorY * base->getSavedScaleY());
}

}  // namespace interaction
