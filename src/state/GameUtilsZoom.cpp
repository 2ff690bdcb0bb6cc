/*
 * Zooms a node in on a focus node and back out, in two pairs: nodeZoomIn2 and nodeZoomOut2 also
 * move the node, while nodeZoomIn and nodeZoomOut scale it about the focus. A zoom-in saves scale
 * and position in the node's GXBase and its anchor in a static list that the user data points
 * into. The zoom-out animates to the saved values and puts the anchor back in its last step. Use
 * the pair that belongs together, as the two save different positions, and zoom out before zooming
 * in again, because each zoom-in saves the current values anew.
 */
#include <memory>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TransformActions.h"
#include "framework/GXBase.h"
#include "framework/GXUtils.h"
#include "framework/GXWeakNode.h"
#include "state/GameUtils.h"
#include "ui/UnionData.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

constexpr float kZoomSeconds = 0.5f;
constexpr float kInstantZoomSeconds = 0.01f;
const Vec2 kCentreAnchor(0.5f, 0.5f);

/// A former anchor a zoom-in stored as a node's user data; the zooms own these values.
struct StoredAnchor {
    // Weak, so that an entry whose node has been destroyed can be recognised and dropped.
    GXWeakNode node;
    // On the heap, so its address, which the node's user data holds, stays the same when the
    // vector moves its entries.
    std::unique_ptr<UnionData> value;
};

std::vector<StoredAnchor>& storedAnchors() {
    static std::vector<StoredAnchor> anchors;
    return anchors;
}

/// Frees the value stored for the node and those of destroyed nodes; a live node still holding its value
/// lets go of it first.
void releaseStoredAnchors(const Node* node, bool all) {
    std::vector<StoredAnchor>& anchors = storedAnchors();
    for (auto it = anchors.begin(); it != anchors.end();) {
        Node* holder = it->node.get();
        // Entries of other live nodes stay, unless all are to go.
        if (holder && holder != node && !all) {
            ++it;
            continue;
        }
        // User data that has since been replaced by something else is left alone.
        if (holder && holder->getUserData() == it->value.get()) holder->setUserData(nullptr);
        it = anchors.erase(it);
    }
}

// Must run before the anchor is changed. It takes over the node's user data, so a zoomed node
// cannot use that for anything else.
void storeAnchor(Node* node) {
    // Dropping the earlier entry first keeps at most one per node.
    releaseStoredAnchors(node, false);
    StoredAnchor stored{GXWeakNode(node), std::unique_ptr<UnionData>(UnionData::create(node->getAnchorPoint()))};
    node->setUserData(stored.value.get());
    storedAnchors().push_back(std::move(stored));
}

/// The anchor a zoom-in stored in the node's user data; user data of any other owner is not read.
Vec2 storedAnchorOf(Node* node) {
    for (const StoredAnchor& stored : storedAnchors()) {
        if (stored.node.get() != node) continue;
        const UnionData* value = stored.value.get();
        // The pointer is compared before the value is read, so foreign user data is never taken
        // for an anchor.
        if (node->getUserData() == value && value->isVec2()) return value->getVec2();
    }
    // Without a stored anchor the zoom-out ends with the node anchored at its centre.
    return kCentreAnchor;
}

/// The focus as a fraction of the node's content box; a side of size 0 keeps its anchor component.
Vec2 focusAnchor(Node* node, const GXBase* focus) {
    // The focus is measured in the node's own space: (50, 30) in a box of 200 x 100 gives (0.25,
    // 0.3). A focus outside the box gives values below 0 or above 1.
    const Vec2 point = focus->getPositionInNode(node);
    const Size& size = node->getContentSize();
    Vec2 anchor = node->getAnchorPoint();
    if (size.width != 0.0f) anchor.x = point.x / size.width;
    if (size.height != 0.0f) anchor.y = point.y / size.height;
    return anchor;
}

engine::ActionInterval* eased(engine::ActionInterval* action, bool easeOut) {
    return easeOut ? engine::EaseQuadraticActionOut::create(action) : action;
}

/// The motion, then the steps that are given.
engine::Sequence* sequenceOf(engine::FiniteTimeAction* motion, engine::FiniteTimeAction* end,
                             engine::CallFunc* callback) {
    std::vector<engine::FiniteTimeAction*> steps{motion};
    // The end step comes before the callback, so the callback already finds anchor and position
    // restored.
    if (end) steps.push_back(end);
    if (callback) steps.push_back(callback);
    return engine::Sequence::create(steps);
}

/// The node's framework base; null for a null node, one without a parent or one of another kind.
GXBase* zoomBase(Node* node) { return node && node->getParent() ? GXBase::convertToGXBase(node) : nullptr; }

void runZoomOut(Node* node, engine::FiniteTimeAction* motion, engine::CallFunc* end, engine::CallFunc* callback) {
    // Also cuts off a zoom-in still under way, whose callback then does not run.
    node->stopAllActions();
    engine::Sequence* sequence = sequenceOf(motion, end, callback);
    // The tag sits on the whole sequence, so the zoom-outs can tell that one is still running.
    sequence->setTag(GameUtils::kZoomOutTag);
    node->runAction(sequence);
}

}  // namespace

void GameUtils::nodeZoomIn2(Node* node, Node* focus, engine::CallFunc* callback, const Size& factors, bool easeOut,
                            float duration) {
    GXBase* base = zoomBase(node);
    const GXBase* focusBase = zoomBase(focus);
    if (!base || !focusBase) return;
    base->saveCurrentProperties();
    // Before the next line, which replaces the anchor that is stored here.
    storeAnchor(node);
    GXUtils::setNodeAnchorPoint(node, focusAnchor(node, focusBase));
    node->stopAllActions();
    // Saved a second time, now for the focus anchor: nodeZoomOut2 moves back to this position
    // while that anchor is still set.
    base->saveCurrentPosition();

    const float scaleX = base->getSavedScaleX() * factors.width;
    const float scaleY = base->getSavedScaleY() * factors.height;
    // The final scale is set only to measure the box it gives, then taken back so that the motion
    // starts from the saved scale.
    node->setScale(scaleX, scaleY);
    const engine::Rect zoomed = node->getBoundingBox();
    node->setScale(base->getSavedScaleX(), base->getSavedScaleY());

    const engine::Director* director = engine::Director::getInstance();
    const engine::Rect visible(director->getVisibleOrigin(), director->getVisibleSize());
    const Size window = director->getWinSize();
    const Vec2 middle = node->getParent()->convertToNodeSpace(Vec2(window.width * 0.5f, window.height * 0.5f));
    // The focus goes to the middle of the window in x, and y shifts so that the zoomed top edge
    // meets the visible one, given a parent whose space matches the screen. With tops at 900 and
    // 640 and the node at y 300, the target is 300 - 260 = 40.
    const Vec2 target(middle.x, node->getPosition().y - (zoomed.getMaxY() - visible.getMaxY()));

    // So short a duration sets the end state directly; the callback belongs to the animated way
    // only.
    if (duration <= kInstantZoomSeconds) {
        node->setScale(scaleX, scaleY);
        node->setPosition(target);
        return;
    }
    engine::ActionInterval* motion = engine::Spawn::create(engine::MoveTo::create(duration, target),
                                                           engine::ScaleTo::create(duration, scaleX, scaleY));
    node->runAction(sequenceOf(eased(motion, easeOut), nullptr, callback));
}

void GameUtils::nodeZoomOut2(Node* node, engine::CallFunc* callback, bool easeOut) {
    GXBase* base = zoomBase(node);
    // A second call during a running zoom-out is ignored together with its callback.
    if (!base || node->getActionByTag(kZoomOutTag)) return;
    engine::ActionInterval* motion =
        engine::Spawn::create(engine::MoveTo::create(kZoomSeconds, base->getSavedPosition()),
                              engine::ScaleTo::create(kZoomSeconds, base->getSavedScaleX(), base->getSavedScaleY()));
    engine::CallFunc* end = engine::CallFunc::create([node, base]() {
        // The old anchor returns only after the motion, since the saved position was taken with
        // the focus anchor. The position is then saved again to match the restored anchor.
        GXUtils::setNodeAnchorPoint(node, storedAnchorOf(node));
        base->saveCurrentPosition();
    });
    runZoomOut(node, eased(motion, easeOut), end, callback);
}

void GameUtils::nodeZoomIn(Node* node, Node* focus, engine::CallFunc* callback, const Size& factors, bool easeOut) {
    GXBase* base = zoomBase(node);
    const GXBase* focusBase = zoomBase(focus);
    if (!base || !focusBase) return;
    base->saveCurrentProperties();
    storeAnchor(node);
    const Vec2 anchor = focusAnchor(node, focusBase);
    // Both points are read before the node changes, because moving it would carry along a focus
    // that lies inside it.
    const Vec2 inParent = focusBase->getPositionInNode(node->getParent());
    // Anchor and position now name the same point, the focus, so the picture stays in place and
    // the scaling spreads from there.
    node->setAnchorPoint(anchor);
    node->setPosition(inParent);
    node->stopAllActions();
    // The factors multiply the saved scale: 1.5 with a factor of 2 ends at 3.
    engine::ActionInterval* scale = engine::ScaleTo::create(kZoomSeconds, base->getSavedScaleX() * factors.width,
                                                            base->getSavedScaleY() * factors.height);
    node->runAction(sequenceOf(eased(scale, easeOut), nullptr, callback));
}

void GameUtils::nodeZoomOut(Node* node, engine::CallFunc* callback, bool easeOut) {
    GXBase* base = zoomBase(node);
    if (!base || node->getActionByTag(kZoomOutTag)) return;
    engine::ActionInterval* scale =
        engine::ScaleTo::create(kZoomSeconds, base->getSavedScaleX(), base->getSavedScaleY());
    engine::CallFunc* end = engine::CallFunc::create([node, base]() {
        // The position restored next was saved with this former anchor, so the two have to return
        // together.
        node->setAnchorPoint(storedAnchorOf(node));
        base->restoreSavedPosition(0.0f);
    });
    runZoomOut(node, eased(scale, easeOut), end, callback);
}

void GameUtils::resetZoomForTesting() { releaseStoredAnchors(nullptr, true); }
