/*
 * Implements the scene tree: ownership of children, their order, the enter and exit hooks,
 * inherited colour and opacity, transforms and drawing. A parent holds one reference to each
 * child, and a child points back without owning. Setters mostly just mark state dirty; matrices
 * are rebuilt when asked for and children are sorted during the next visit, which walks the tree
 * and passes dirty flags down. Actions, timers and listeners live in managers shared through the
 * director, keyed by the node, so entering and leaving the running tree resumes and pauses them.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"
#include "engine/WeakNode.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/GLProgramState.h"

namespace engine {
namespace {

// Shared by all nodes and raised on each insert or reorder, so that siblings with equal z have a
// definite order.
unsigned int nextOrderOfArrival = 1;

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node()
    : scheduler_(Director::getInstance()->getScheduler()),
      actionManager_(Director::getInstance()->getActionManager()),
      eventDispatcher_(Director::getInstance()->getEventDispatcher()) {
    // Held for the node's whole life, as the destructor still calls all three before it releases
    // them.
    scheduler_->retain();
    actionManager_->retain();
    eventDispatcher_->retain();
}

Node::~Node() {
    // Nothing may call a dead node: its weak handles read null, its listeners, timers and actions go first.
    if (weakLink_) weakLink_->clear();
    eventDispatcher_->removeEventListenersForTarget(this);
    scheduler_->unscheduleAllForTarget(this);
    actionManager_->removeAllActionsFromTarget(this);
    // Takes the body out of its world and clears its pointer to this node before releasing it.
    setPhysicsBody(nullptr);
    for (Node* child : children_) {
        // A child may live on through other references, so its parent pointer must not be left
        // dangling.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    if (userObject_) userObject_->release();
    if (programState_) programState_->release();
    eventDispatcher_->release();
    actionManager_->release();
    scheduler_->release();
}

bool Node::init() { return true; }

WeakNodeLink* Node::weakLink() {
    // Made on first request, so nodes that are never watched carry no link; later calls share the
    // same one.
    if (!weakLink_) weakLink_ = new WeakNodeLink(this);
    return weakLink_;
}

// The two flags are cleared at different times. `transformDirty_` falls as soon as anyone asks for
// the matrix, `transformUpdated_` only at the end of a visit. A query between frames thus
// refreshes the matrix without hiding the change from the next visit, which must still update the
// children.
void Node::markTransformDirty() {
    transformDirty_ = true;
    transformUpdated_ = true;
}

void Node::setPosition(const Vec2& position) {
    if (position_ == position) return;
    position_ = position;
    markTransformDirty();
    // The body keeps a placement of its own and has to be told when the node is moved.
    if (physicsBody_) physicsBody_->followNode();
}

void Node::getPosition(float* x, float* y) const {
    const Vec2& p = getPosition();
    *x = p.x;
    *y = p.y;
}

void Node::setNormalizedPosition(const Vec2& normalized) {
    // The fraction is turned into points once, from the parent's present size, and is not stored:
    // a later resize or change of parent does not move the node. Without a parent the result is
    // (0, 0).
    const Size parentSize = parent_ ? parent_->getContentSize() : Size();
    setPosition(Vec2(normalized.x * parentSize.width, normalized.y * parentSize.height));
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == anchorPoint_) return;
    anchorPoint_ = anchor;
    // Kept in points because the transform needs it that way: a 200x100 node with anchor (0.5,
    // 0.5) gets (100, 50). `setContentSize` must refresh it as well.
    anchorPointInPoints_ = Vec2(contentSize_.width * anchor.x, contentSize_.height * anchor.y);
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    anchorPointInPoints_ = Vec2(size.width * anchorPoint_.x, size.height * anchorPoint_.y);
    // Reported to the subtree as a separate flag by the next visit, then cleared.
    contentSizeDirty_ = true;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == ignoreAnchorPointForPosition_) return;
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotationSkewX_ = rotationSkewY_ = degrees;
    markTransformDirty();
    if (physicsBody_) physicsBody_->followNode();
}

void Node::setRotationSkewX(float degrees) {
    rotationSkewX_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
    rotationSkewY_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    localZOrder_ = z;
    // Only marks the parent; the sort waits for its next visit. The order of arrival stays, so
    // among equal z the node keeps its place by age, unlike with `reorderChild`.
    if (parent_) parent_->reorderChildDirty_ = true;
}

// ---- children ----

void Node::addChild(Node* child) { addChild(child, child->localZOrder_, child->name_); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child->name_); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child->parent_ || child == this) return;
    // Before the child enters, so its entry (and whatever it starts) finds it by tag.
    child->tag_ = tag;
    addChild(child, localZOrder, child->name_);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    // A node that already has a parent is refused silently; remove it from there first.
    if (!child || child->parent_ || child == this) return;
    insertChild(child, localZOrder);
    child->name_ = name;
    // A running parent lets the child enter at once. If the parent's own transition is still under
    // way, the second hook is left to the parent, which passes it on when it finishes.
    if (running_) {
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
    // The child's displayed values were computed without this parent, so they are brought up to
    // date here.
    if (cascadeColorEnabled_) child->updateDisplayedColor(displayedColor_);
    if (cascadeOpacityEnabled_) child->updateDisplayedOpacity(displayedOpacity_);
    onChildrenChanged();
}

void Node::insertChild(Node* child, int z) {
    // This is the parent's reference, given back in `detachChild` or in the destructor.
    child->retain();
    children_.push_back(child);
    child->localZOrder_ = z;
    child->orderOfArrival_ = nextOrderOfArrival++;
    child->parent_ = this;
    // The child's place in the world depends on its new parent, so its matrix must be rebuilt even
    // if its own values did not change.
    child->markTransformDirty();
    reorderChildDirty_ = true;
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only and returns the first match in the current list order, which
    // sorting may change.
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->getName() == name) return child;
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    // A node that is not a direct child, null included, is ignored.
    if (it == children_.end()) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The child stays alive until the end of this call even if an exit hook drops other references.
    child->retain();
    // The exit hooks and the cleanup run while the child is still attached, so they can reach its
    // parent and scene. Without cleanup the child keeps its actions and timers, paused by
    // `onExit`, and can be added again later.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // Exit hooks may have changed the child list; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    // If a hook has already removed the child, the list's reference was released there and must
    // not be released twice.
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
    onChildrenChanged();
    child->release();
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    // A fresh arrival number puts the child last among those of equal z: with A, B and C all at 0,
    // reordering A to 0 gives B, C, A.
    child->orderOfArrival_ = nextOrderOfArrival++;
    child->localZOrder_ = localZOrder;
    reorderChildDirty_ = true;
}

void Node::sortAllChildren() {
    // The flag makes this free for parents whose order did not change.
    if (!reorderChildDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderChildDirty_ = false;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    // The topmost ancestor counts only if it is a scene; a detached subtree gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// ---- colour ----

void Node::setOpacity(uint8_t opacity) {
    // The real opacity is what was set; the displayed one also carries the parent's share and is
    // recomputed from the real value, so repeated updates do not accumulate.
    realOpacity_ = opacity;
    const uint8_t parentOpacity =
        (parent_ && parent_->isCascadeOpacityEnabled()) ? parent_->getDisplayedOpacity() : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Integer arithmetic rounding down: 128 under a parent at 128 gives 16384 / 255 = 64, and 255
    // leaves the value unchanged.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    if (cascadeOpacityEnabled_)
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacityEnabled_ == enabled) return;
    cascadeOpacityEnabled_ = enabled;
    if (enabled) {
        setOpacity(realOpacity_);
    } else {
        displayedOpacity_ = realOpacity_;
        // 255 is the neutral factor, so the children return to their own opacity.
        for (Node* child : children_) child->updateDisplayedOpacity(255);
    }
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    const Color3B parentColor =
        (parent_ && parent_->isCascadeColorEnabled()) ? parent_->getDisplayedColor() : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is multiplied like the opacity: 200 under 128 gives 100. White is neutral.
    displayedColor_ = Color3B(static_cast<uint8_t>(realColor_.r * parentColor.r / 255),
                              static_cast<uint8_t>(realColor_.g * parentColor.g / 255),
                              static_cast<uint8_t>(realColor_.b * parentColor.b / 255));
    if (cascadeColorEnabled_)
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColorEnabled_ == enabled) return;
    cascadeColorEnabled_ = enabled;
    if (enabled) {
        setColor(realColor_);
    } else {
        displayedColor_ = realColor_;
        for (Node* child : children_) child->updateDisplayedColor(Color3B::WHITE);
    }
}

// ---- lifecycle ----

namespace {

// Children may be added or removed by their own hooks; walk a retained copy.
template <typename Fn>
void forEachChildSafely(const std::vector<Node*>& children, Fn fn) {
    // Works on the list as it was at the start: a child removed by a hook stays alive and is still
    // called, and one added by a hook is not visited here.
    const std::vector<Node*> copy = children;
    for (Node* child : copy) child->retain();
    for (Node* child : copy) fn(child);
    for (Node* child : copy) child->release();
}

}  // namespace

void Node::onEnter() {
    transitionFinished_ = false;
    // Set before the children enter, so a child added by one of their hooks is entered by
    // `addChild` although the walk below does not include it.
    running_ = true;
    if (physicsBody_) physicsBody_->enterWorldOfNode();
    forEachChildSafely(children_, [](Node* child) { child->onEnter(); });
    // Comes last, so this node's timers, actions and listeners are resumed only after its children
    // have entered.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk, so children added by these hooks get the call from `addChild`.
    transitionFinished_ = true;
    forEachChildSafely(children_, [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChildSafely(children_, [](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared first, so actions and timers started by the exit hooks of children on this node are
    // added paused, and nodes added to it do not enter.
    running_ = false;
    if (physicsBody_) physicsBody_->leaveWorld();
    pause();
    forEachChildSafely(children_, [](Node* child) { child->onExit(); });
}

void Node::cleanup() {
    // Drops actions, timers and the per-frame update for the whole subtree. Event listeners are
    // not removed here but in the destructor.
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    if (physicsBody_) physicsBody_->leaveWorld();
    forEachChildSafely(children_, [](Node* child) { child->cleanup(); });
}

void Node::pause() {
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
    eventDispatcher_->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
    eventDispatcher_->resumeEventListenersForTarget(this);
}

// ---- drawing ----

uint32_t Node::processParentFlags(const Mat4& parentTransform, uint32_t parentFlags) {
    // Starting from the parent's flags makes a moved ancestor dirty the whole subtree: the cached
    // model-view matrix includes the parent's, so it has to be rebuilt even if this node did not
    // change.
    uint32_t flags = parentFlags;
    if (transformDirty_ || transformUpdated_) flags |= FLAGS_TRANSFORM_DIRTY;
    if (contentSizeDirty_) flags |= FLAGS_CONTENT_SIZE_DIRTY;
    if (flags & FLAGS_DIRTY_MASK) modelViewTransform_ = parentTransform * getNodeToParentTransform();
    contentSizeDirty_ = false;
    return flags;
}

Node::VisitScope::VisitScope(Node& node, const Mat4& parentTransform, uint32_t parentFlags)
    : node_(node), flags_(node.processParentFlags(parentTransform, parentFlags)) {
    // The initialiser list has already run `processParentFlags`, so the matrix loaded here is
    // current.
    Director* director = Director::getInstance();
    director->pushMatrix(MATRIX_STACK_MODELVIEW);
    director->loadMatrix(MATRIX_STACK_MODELVIEW, node_.modelViewTransform_);
}

Node::VisitScope::~VisitScope() {
    // Undoes the constructor's push at the end of the scope, so every visit leaves the stack as it
    // found it, early returns included.
    Director::getInstance()->popMatrix(MATRIX_STACK_MODELVIEW);
    node_.transformUpdated_ = false;
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // Skips the whole subtree and leaves this node's own dirty flags set for the visit after it is
    // shown.
    if (!visible_) return;
    const VisitScope scope(*this, parentTransform, parentFlags);
    visitChildrenAndDraw(renderer, scope.flags());
}

void Node::visitChildrenAndDraw(Renderer* renderer, uint32_t flags, Node* aboveSelf) {
    // The split below relies on sorted children: negative z first.
    sortAllChildren();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(renderer, modelViewTransform_, flags);
    draw(renderer, modelViewTransform_, flags);
    // An extra node may be drawn directly over this one yet under its children of z 0 and up. With
    // children at -1, 0 and 2 the order is -1, this node, the extra one, 0, 2.
    if (aboveSelf) aboveSelf->visit(renderer, modelViewTransform_, flags);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, modelViewTransform_, flags);
}

void Node::visit() {
    Director* director = Director::getInstance();
    // Treats the node as a root: identity as the parent transform, with the dirty flag forcing the
    // matrices of the visited subtree to be rebuilt.
    visit(director->getRenderer(), Mat4::IDENTITY, FLAGS_TRANSFORM_DIRTY);
}

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

void Node::setGLProgram(GLProgram* program) { setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program)); }

GLProgram* Node::getGLProgram() const { return programState_ ? programState_->getGLProgram() : nullptr; }

void Node::setGLProgramState(GLProgramState* state) { assignRetained(programState_, state); }

void Node::setCameraMask(unsigned short mask, bool applyChildren) {
    cameraMask_ = mask;
    if (applyChildren)
        for (Node* child : children_) child->setCameraMask(mask, true);
}

// ---- transforms ----

const Mat4& Node::getNodeToParentTransform() const {
    // The matrix is cached and rebuilt at most once after a change, even through a const node.
    if (!transformDirty_) return transform_;
    transform_ = Mat4::fromAffine(getNodeToParentAffineTransform());
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getNodeToParentAffineTransform() const {
    // Rotation is clockwise; the two rotation skews turn the x and y axes apart.
    const float radiansX = -degreesToRadians(rotationSkewX_);
    // The y skew turns the node's x axis (a, b) and the x skew its y axis (c, d); equal values
    // make a plain rotation. At 90 degrees and scale 1 the x axis becomes (0, -1), pointing down,
    // which is clockwise with y up.
    const float radiansY = -degreesToRadians(rotationSkewY_);
    const float cx = std::cos(radiansX), sx = std::sin(radiansX);
    const float cy = std::cos(radiansY), sy = std::sin(radiansY);
    AffineTransform t;
    t.a = cy * scaleX_;
    t.b = sy * scaleX_;
    t.c = -sx * scaleY_;
    t.d = cx * scaleY_;
    if (skewX_ != 0.0f || skewY_ != 0.0f) {
        const float tanX = std::tan(degreesToRadians(skewX_));
        const float tanY = std::tan(degreesToRadians(skewY_));
        // Each new element mixes two old ones, so the old values are copied before any is
        // overwritten. The skew acts on node points first, then scale and rotation.
        const AffineTransform r = t;
        t.a = r.a + r.c * tanY;
        t.b = r.b + r.d * tanY;
        t.c = r.a * tanX + r.c;
        t.d = r.b * tanX + r.d;
    }
    // The position normally says where the anchor point lands. For a 200x100 node at (10, 20) with
    // a centred anchor, unrotated and unscaled, the bottom-left corner lands at (-90, -30); when
    // the anchor is ignored, the origin moves to (110, 70) and the corner lands at (10, 20).
    Vec2 origin = position_;
    if (ignoreAnchorPointForPosition_) origin += anchorPointInPoints_;
    // Rotation, scale and skew act about the anchor point.
    const Vec2& ap = anchorPointInPoints_;
    t.tx = origin.x - (t.a * ap.x + t.c * ap.y);
    t.ty = origin.y - (t.b * ap.x + t.d * ap.y);
    return hasAdditionalTransform_ ? AffineTransformConcat(additionalTransform_, t) : t;
}

void Node::setAdditionalTransform(const AffineTransform* transform) {
    // The transform is copied, so the caller's object need not outlive the call; null switches it
    // off.
    hasAdditionalTransform_ = transform != nullptr;
    if (transform) additionalTransform_ = *transform;
    markTransformDirty();
}

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getNodeToWorldAffineTransform() const { return getNodeToWorldTransform().toAffine(); }

Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

Mat4 Node::getParentToNodeTransform() const { return getNodeToParentTransform().getInversed(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    // The whole chain is multiplied and inverted on each call; when converting many points, fetch
    // the matrix once.
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measured from the anchor point instead of the bottom-left corner: the centre of a 200x100
    // node with a centred anchor is (0, 0) here and (100, 50) in plain node space.
    return convertToNodeSpace(worldPoint) - anchorPointInPoints_;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + anchorPointInPoints_);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    // In the parent's coordinates and from this node's own content size; children that reach
    // outside do not enlarge it.
    return RectApplyAffineTransform(Rect(0, 0, contentSize_.width, contentSize_.height),
                                    getNodeToParentAffineTransform());
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Added paused when the node is not running, so an action given before the node enters the
    // scene waits for `onEnter` to resume it.
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actionManager_->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager_->removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager_->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actionManager_->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) { return actionManager_->getActionByTag(tag, this); }
ssize_t Node::getNumberOfRunningActions() const {
    return actionManager_->getNumberOfRunningActionsInTarget(this);
}

// ---- timers ----

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    // Timers follow the same rule as actions: paused until the node runs.
    scheduler_->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.0f, kRepeatForever, 0.0f, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // Zero repeats: the callback is meant for a single call after the delay.
    schedule(callback, 0.0f, 0, delay, key);
}

bool Node::isScheduled(const std::string& key) const { return scheduler_->isScheduled(key, this); }

void Node::unschedule(const std::string& key) { scheduler_->unschedule(key, this); }

void Node::unscheduleAllCallbacks() { scheduler_->unscheduleAllTimersForTarget(this); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a plain pointer to the node, so the entry must be gone before the node
    // dies; the destructor unschedules everything for this target.
    scheduler_->scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler_->unscheduleUpdate(this); }

void Node::update(float) {}

// ---- physics ----

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == physicsBody_) return;
    // A body serves one node at a time. The check comes before the old body is let go, so a
    // refused call leaves the node as it was.
    if (body && body->node_) {
        log("Node: the physics body already belongs to another node");
        return;
    }
    if (physicsBody_) {
        // The old body leaves its world while it still knows its node, and is released last
        // because that may destroy it.
        physicsBody_->leaveWorld();
        physicsBody_->node_ = nullptr;
        physicsBody_->release();
    }
    physicsBody_ = body;
    if (!body) return;
    body->retain();
    // The link is set before entering, since `enterWorldOfNode` takes no argument and has to find
    // the node through the body.
    body->node_ = this;
    body->enterWorldOfNode();
}

}  // namespace engine
