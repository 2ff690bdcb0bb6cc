/*
 * Gives engine nodes a second base class that holds touch callbacks, touch flags, hit areas and a
 * retained user object. Setting a callback derives the matching flag, and a flag turned on asks
 * for listener registration at once if the node is running; otherwise entering the scene does so.
 * Leaving the scene undoes the registration when it is automatic. The node behind the base is
 * found by a cast and cached, and the destructor detaches whatever could still call back.
 */
#include "framework/GXBase.h"

#include "base/Ref.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

// Shared by all framework nodes; -1 means that no touch is recorded as moving.
int GXBase::globalMovingTouchId = -1;

GXBase::GXBase() = default;

GXBase::~GXBase() {
    // The derived node is gone: from here on this base has no node, as during construction.
    node_ = nullptr;
    followNode(nullptr);
    // Nothing may call into a destroyed node: a pending touch replay targets this base, and a listener with a
    // fixed priority is not tied to the node's own removal.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    removeListeners();
    // The id outlives this object, so it would otherwise go on naming a touch whose node is gone.
    if (touchId_ == globalMovingTouchId) globalMovingTouchId = -1;
    if (userRef_) userRef_->release();
}

engine::Node* GXBase::nodeInstance() const {
    // A side cast from this base to the node base of the same object. During construction it gives
    // null, which is not kept as an answer: the next call tries again.
    if (!node_) node_ = dynamic_cast<engine::Node*>(const_cast<GXBase*>(this));
    return node_;
}

GXBase* GXBase::convertToGXBase(engine::Node* node) { return dynamic_cast<GXBase*>(node); }

void GXBase::forEachFrameworkChild(const std::function<void(GXBase*)>& fn) const {
    engine::Node* node = nodeInstance();
    if (!node) return;
    // A callee may change the children; walk a copy.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children)
        if (GXBase* base = convertToGXBase(child)) fn(base);
}

// ---- event hooks ----

bool GXBase::doEventTouchAble(engine::Node* node, GXTouchEvent* event) {
    // Without a callback the touch is allowed; the filter for moves below has the same default.
    return onTouchAble_ ? onTouchAble_(node, event) : true;
}

void GXBase::doEventClick(engine::Node* node, GXTouchEvent* event) {
    if (onClick_) onClick_(node, event);
}

void GXBase::doEventDblClick(engine::Node* node, GXTouchEvent* event) {
    if (onDoubleClick_) onDoubleClick_(node, event);
}

bool GXBase::doEventWillMoveTo(engine::Node* node, GXTouchEvent* event) {
    return onWillMoveTo_ ? onWillMoveTo_(node, event) : true;
}

void GXBase::doEventMoving(engine::Node* node, GXTouchEvent* event) {
    if (onMoving_) onMoving_(node, event);
}

void GXBase::doEventMoveEnded(engine::Node* node, GXTouchEvent* event) {
    if (onMoveEnded_) onMoveEnded_(node, event);
}

void GXBase::doEventSelected(engine::Node* node, bool selected) {
    if (onSelected_) onSelected_(node, selected);
}

void GXBase::doEventTouchEnded(engine::Node* node, GXTouchEvent* event) {
    if (onTouchEnded_) onTouchEnded_(node, event);
}

void GXBase::doEventTouchCancelled(engine::Node* node, GXTouchEvent* event) {
    if (onTouchCancelled_) onTouchCancelled_(node, event);
}

// ---- life cycle ----

void GXBase::doOnEnter() { autoAddTouchEventListener(); }

void GXBase::doOnExit() {
    // With automatic registration off, both the touch state and the listener are left as they are
    // on exit.
    if (!autoRegister_) return;
    resetTouchState();
    removeTouchEventListener();
}

// ---- touchability ----

void GXBase::setOnClick(const GXTouchCallback& callback) {
    onClick_ = callback;
    // Recomputed from both callbacks, so clearing one keeps the node clickable while the other is
    // set. Clearing the last one turns the flag off, even if setClickAble had turned it on
    // directly.
    setClickAble(onClick_ || onDoubleClick_);
}

void GXBase::setOnDoubleClick(const GXTouchCallback& callback) {
    onDoubleClick_ = callback;
    setClickAble(onClick_ || onDoubleClick_);
}

void GXBase::setOnWillMoveTo(const GXTouchFilter& callback) {
    onWillMoveTo_ = callback;
    // Any one of the three move callbacks is enough to keep the node movable.
    setMoveAble(onMoving_ || onWillMoveTo_ || onMoveEnded_);
}

void GXBase::setOnMoving(const GXTouchCallback& callback) {
    onMoving_ = callback;
    setMoveAble(onMoving_ || onWillMoveTo_ || onMoveEnded_);
}

void GXBase::setOnMoveEnded(const GXTouchCallback& callback) {
    onMoveEnded_ = callback;
    setMoveAble(onMoving_ || onWillMoveTo_ || onMoveEnded_);
}

namespace {

bool isRunning(const engine::Node* node) { return node && node->isRunning(); }

}  // namespace

void GXBase::setClickAble(bool able) {
    clickAble_ = able;
    // A node not yet running needs nothing here, since doOnEnter registers it later. Turning the
    // flag off does not remove a listener.
    if (able && isRunning(nodeInstance())) autoAddTouchEventListener();
}

void GXBase::setMoveAble(bool able) {
    moveAble_ = able;
    if (able && isRunning(nodeInstance())) autoAddTouchEventListener();
}

void GXBase::setZoomAble(bool able, bool anchorAtFingers) {
    zoomAble_ = able;
    anchorAtFingers_ = anchorAtFingers;
    if (!able) return;
    // Zooming makes the node clickable as well, and turning zoom off again does not take that
    // back.
    clickAble_ = true;
    if (isRunning(nodeInstance())) autoAddTouchEventListener();
}

void GXBase::setRotateAble(bool able, bool anchorAtFingers) {
    rotateAble_ = able;
    // The same field serves zooming, so the latest call to either setter decides for both.
    anchorAtFingers_ = anchorAtFingers;
    if (!able) return;
    clickAble_ = true;
    if (isRunning(nodeInstance())) autoAddTouchEventListener();
}

void GXBase::setAutoRegisterTouchEventListener(bool autoRegister, bool recursive) {
    autoRegister_ = autoRegister;
    if (!recursive) return;
    // Framework nodes may sit below plain nodes; reach every descendant.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            // Writes the flag alone: listeners already registered stay, and the new value takes
            // effect at the next enter or exit.
            if (GXBase* base = convertToGXBase(child)) base->autoRegister_ = autoRegister;
            walk(child);
        }
    };
    if (engine::Node* node = nodeInstance()) walk(node);
}

// ---- hit area ----

void GXBase::setCustomizeTouchRect(const engine::Rect& rect, bool inNodeSpace) {
    customTouchRect_ = rect;
    customRectInNodeSpace_ = inNodeSpace;
    // A separate flag marks the rectangle as set, so an empty rectangle still counts as one.
    // Cancelling clears the flag and leaves the stored rectangle.
    customTouchRectSet_ = true;
}

void GXBase::setCustomizeHollowTouchRect(const engine::Rect& rect) {
    hollowTouchRect_ = rect;
    hollowTouchRectSet_ = true;
}

GXBase* GXBase::cancelCustomizeTouchRect() {
    customTouchRectSet_ = false;
    return this;
}

GXBase* GXBase::cancelCustomizeHollowTouchRect() {
    hollowTouchRectSet_ = false;
    return this;
}

// ---- user data ----

void GXBase::setUserRef(engine::Ref* object) {
    // Retaining first keeps an object alive when it is stored again.
    if (object) object->retain();
    if (userRef_) userRef_->release();
    // Null is stored too, which simply drops the old object. The destructor releases the last one.
    userRef_ = object;
}
