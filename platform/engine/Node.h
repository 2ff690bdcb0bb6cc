#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Mat4.h"
#include "base/Ref.h"
#include "engine/Scheduler.h"

namespace engine {

class Action;
class ActionManager;
class GLProgram;
class GLProgramState;
class PhysicsBody;
class Scheduler;
class EventDispatcher;
class Renderer;
class Scene;
class Touch;
class WeakNodeLink;
template <typename T>
class WeakNode;

/// Visit flags passed from parent to child.
enum : uint32_t {
    FLAGS_TRANSFORM_DIRTY = 1 << 0,
    FLAGS_CONTENT_SIZE_DIRTY = 1 << 1,
    FLAGS_DIRTY_MASK = FLAGS_TRANSFORM_DIRTY | FLAGS_CONTENT_SIZE_DIRTY,
};

/// A node of the scene tree.
///
/// Coordinates: the position is in the parent's space (y up, origin bottom-left) and places the anchor
/// point, unless ignoreAnchorPointForPosition is set, which places the node's own (0, 0). Rotation
/// (clockwise degrees), scale and skew act about the anchor point.
///
/// Lifecycle, in this order; every override calls its base:
///  1. onEnter: the node joins a running scene. Passes to the children, then resumes the node's actions,
///     timers and listeners. A node added to a running parent gets onEnter and, unless a scene transition
///     is still running, onEnterTransitionDidFinish at once.
///  2. onEnterTransitionDidFinish: the scene transition that brought the node in has ended.
///  3. onExitTransitionDidStart: a transition taking the node's scene away begins.
///  4. onExit: the node leaves the running scene. Pauses its actions, timers and listeners, then passes to
///     the children.
///  5. cleanup: stops every action and timer of the subtree; done on removal with cleanup.
/// A physics body of the node joins its scene's physics world on entry and leaves it on exit and cleanup.
///
/// Ownership: a node retains its children and releases them on removal. A node kept across a removal must
/// be retained first. User data is not owned; the user object is retained.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    /// An autoreleased empty node.
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // Position and geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    virtual const Vec2& getPosition() const { return position_; }
    void getPosition(float* x, float* y) const;
    virtual void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    virtual void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    /// Position in the parent's space as a fraction of the parent's content size.
    void setNormalizedPosition(const Vec2& normalized);
    virtual void setAnchorPoint(const Vec2& anchor);
    virtual const Vec2& getAnchorPoint() const { return anchorPoint_; }
    const Vec2& getAnchorPointInPoints() const { return anchorPointInPoints_; }
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return contentSize_; }
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    virtual void setScaleZ(float scaleZ) { scaleZ_ = scaleZ; }
    /// The x scale; meaningful when x and y scales are equal.
    virtual float getScale() const { return scaleX_; }
    virtual float getScaleX() const { return scaleX_; }
    virtual float getScaleY() const { return scaleY_; }
    virtual float getScaleZ() const { return scaleZ_; }
    /// Rotation in clockwise degrees (sets both rotation skews).
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return rotationSkewX_; }
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    virtual float getRotationSkewX() const { return rotationSkewX_; }
    virtual float getRotationSkewY() const { return rotationSkewY_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    virtual float getSkewX() const { return skewX_; }
    virtual float getSkewY() const { return skewY_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    virtual bool isVisible() const { return visible_; }

    // Order, tag, name.
    /// Local z-order among siblings; takes effect through the parent at its next sort.
    virtual void setLocalZOrder(int z);
    virtual int getLocalZOrder() const { return localZOrder_; }
    void setZOrder(int z) { setLocalZOrder(z); }
    int getZOrder() const { return getLocalZOrder(); }
    virtual void setGlobalZOrder(float z) { globalZOrder_ = z; }
    virtual float getGlobalZOrder() const { return globalZOrder_; }
    virtual void setTag(int tag) { tag_ = tag; }
    virtual int getTag() const { return tag_; }
    virtual void setName(const std::string& name) { name_ = name; }
    virtual const std::string& getName() const { return name_; }
    /// Arrival number among siblings of equal z (later arrivals draw above).
    unsigned int getOrderOfArrival() const { return orderOfArrival_; }

    // Children.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    /// First direct child with the tag, or null.
    virtual Node* getChildByTag(int tag) const;
    /// First direct child with the name, or null.
    virtual Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByName(const std::string& name) const { return static_cast<T>(getChildByName(name)); }
    virtual std::vector<Node*>& getChildren() { return children_; }
    virtual const std::vector<Node*>& getChildren() const { return children_; }
    virtual ssize_t getChildrenCount() const { return static_cast<ssize_t>(children_.size()); }
    virtual Node* getParent() { return parent_; }
    virtual const Node* getParent() const { return parent_; }
    virtual void setParent(Node* parent) { parent_ = parent; }
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    /// Gives the child a new z and a new arrival number; the order shows after the next sort.
    virtual void reorderChild(Node* child, int localZOrder);
    /// Sorts the children by local z, then arrival, if anything changed.
    virtual void sortAllChildren();
    /// The scene this node is in, or null.
    virtual Scene* getScene() const;

    // User slots.
    /// Unowned pointer slot.
    virtual void setUserData(void* data) { userData_ = data; }
    virtual void* getUserData() { return userData_; }
    virtual const void* getUserData() const { return userData_; }
    /// Retained object slot; the previous object is released.
    virtual void setUserObject(Ref* object) { assignRetained(userObject_, object); }
    virtual Ref* getUserObject() { return userObject_; }
    virtual const Ref* getUserObject() const { return userObject_; }
    /// Integer action tag of the scene editor, kept apart from the user-data pointer.
    void setEditorActionTag(int tag) { editorActionTag_ = tag; }
    int getEditorActionTag() const { return editorActionTag_; }

    // Colour and opacity.
    virtual void setOpacity(uint8_t opacity);
    virtual uint8_t getOpacity() const { return realOpacity_; }
    virtual uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual bool isCascadeOpacityEnabled() const { return cascadeOpacityEnabled_; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return realColor_; }
    virtual const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual bool isCascadeColorEnabled() const { return cascadeColorEnabled_; }
    virtual void setCascadeColorEnabled(bool enabled);
    virtual void setOpacityModifyRGB(bool value) { opacityModifyRGB_ = value; }
    virtual bool isOpacityModifyRGB() const { return opacityModifyRGB_; }

    // Lifecycle (see the class comment for the order).
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    /// Whether the node is in a running scene.
    virtual bool isRunning() const { return running_; }

    // Drawing.
    /// Queues the subtree: negative-z children, this node, the other children.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    /// Visits with the identity as parent transform.
    void visit();
    /// Queues this node's own drawing with its model-view transform.
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    /// Whether the node's transform changed since it was last visited.
    bool isTransformUpdated() const { return transformUpdated_; }
    /// Draws with the program through its one shared program state; null leaves nothing to draw with.
    virtual void setGLProgram(GLProgram* program);
    /// The program of the program state, or null.
    virtual GLProgram* getGLProgram() const;
    /// Draws with the state (retained); null draws nothing.
    virtual void setGLProgramState(GLProgramState* state);
    virtual GLProgramState* getGLProgramState() const { return programState_; }
    virtual void setCameraMask(unsigned short mask, bool applyChildren = true);
    unsigned short getCameraMask() const { return cameraMask_; }
    /// Every camera mask is seen by the one default camera.
    bool isVisitableByVisitingCamera() const { return true; }

    // Transforms.
    virtual const Mat4& getNodeToParentTransform() const;
    virtual AffineTransform getNodeToParentAffineTransform() const;
    virtual Mat4 getNodeToWorldTransform() const;
    virtual AffineTransform getNodeToWorldAffineTransform() const;
    virtual Mat4 getWorldToNodeTransform() const;
    virtual Mat4 getParentToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// Like the plain forms, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    /// An extra transform in the node's own space, applied before its position, rotation, scale and skew and
    /// leaving them untouched; null removes it.
    virtual void setAdditionalTransform(const AffineTransform* transform);
    /// (0, 0, width, height) through the node-to-parent transform, as an axis-aligned box.
    virtual Rect getBoundingBox() const;

    // Actions.
    virtual Action* runAction(Action* action);
    virtual void stopAllActions();
    virtual void stopAction(Action* action);
    virtual void stopActionByTag(int tag);
    virtual void stopAllActionsByTag(int tag);
    virtual Action* getActionByTag(int tag);
    /// Number of actions running on this node.
    virtual ssize_t getNumberOfRunningActions() const;

    // Timers.
    /// Calls the callback every interval seconds, repeat more times after the first, starting after delay.
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    /// Member-function form: the selector itself is the key.
    template <typename T>
    void schedule(void (T::*selector)(float), float interval = 0.0f, unsigned int repeat = kRepeatForever,
                  float delay = 0.0f) {
        T* self = static_cast<T*>(this);
        schedule([self, selector](float dt) { (self->*selector)(dt); }, interval, repeat, delay, selectorKey(selector));
    }
    template <typename T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0.0f, 0, delay);
    }
    template <typename T>
    void unschedule(void (T::*selector)(float)) {
        unschedule(selectorKey(selector));
    }
    bool isScheduled(const std::string& key) const;
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    /// Calls update(dt) every frame at the given priority (lower first).
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    /// Per-frame update; does nothing by default.
    virtual void update(float dt);
    /// Pauses or resumes the node's actions, timers and listeners.
    virtual void pause();
    virtual void resume();

    // Physics.
    /// Gives the node the body (retained), destroying the body it had; null removes it. While the node is in
    /// a running scene with a physics world the body is in that world (at once when set there), the world
    /// moves the node each frame, and setting the node's position or rotation moves the body. A body that
    /// another node carries is refused with a log line.
    void setPhysicsBody(PhysicsBody* body);
    /// The node's body, or null.
    PhysicsBody* getPhysicsBody() const { return physicsBody_; }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

protected:
    /// A timer key unique to a member function.
    template <typename T>
    static std::string selectorKey(void (T::*selector)(float)) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&selector);
        std::string key = "selector:";
        static const char digits[] = "0123456789abcdef";
        for (size_t i = 0; i < sizeof selector; ++i) {
            key += digits[bytes[i] >> 4];
            key += digits[bytes[i] & 15];
        }
        return key;
    }

    /// The frame of a visit, for the length of the middle: computes the child flags and makes this node's
    /// model-view current; on leaving, brings back the previous model-view and marks the transform as seen.
    class VisitScope {
    public:
        VisitScope(Node& node, const Mat4& parentTransform, uint32_t parentFlags);
        ~VisitScope();
        VisitScope(const VisitScope&) = delete;
        VisitScope& operator=(const VisitScope&) = delete;
        /// The flags the children are visited with.
        uint32_t flags() const { return flags_; }

    private:
        Node& node_;
        const uint32_t flags_;
    };

    /// The middle of a visit, inside a VisitScope: sorts the children, visits those of negative z, draws this
    /// node, visits `aboveSelf` (a drawn node that is no child; may be null), then the other children.
    void visitChildrenAndDraw(Renderer* renderer, uint32_t flags, Node* aboveSelf = nullptr);
    /// Recomputes the model-view transform when this node or a parent changed; returns the child flags.
    uint32_t processParentFlags(const Mat4& parentTransform, uint32_t parentFlags);
    /// Marks the transform for recomputation (position, scale, rotation, skew, anchor, size).
    void markTransformDirty();
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    /// Hooks for subclasses that keep additional drawn nodes (protected children and the like).
    virtual void onChildrenChanged() {}

    Vec2 position_;
    Vec2 anchorPoint_;
    Vec2 anchorPointInPoints_;
    Size contentSize_;
    bool contentSizeDirty_ = true;
    float scaleX_ = 1.0f, scaleY_ = 1.0f, scaleZ_ = 1.0f;
    float rotationSkewX_ = 0.0f, rotationSkewY_ = 0.0f;
    float skewX_ = 0.0f, skewY_ = 0.0f;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;
    int localZOrder_ = 0;
    float globalZOrder_ = 0.0f;
    unsigned int orderOfArrival_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;
    int editorActionTag_ = 0;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool reorderChildDirty_ = false;

    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;

    uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_ = Color3B::WHITE, displayedColor_ = Color3B::WHITE;
    bool cascadeOpacityEnabled_ = false, cascadeColorEnabled_ = false;
    bool opacityModifyRGB_ = false;

    bool running_ = false;
    bool transitionFinished_ = false;
    unsigned short cameraMask_ = 1;
    GLProgramState* programState_ = nullptr;
    PhysicsBody* physicsBody_ = nullptr;

    mutable Mat4 transform_;
    mutable bool transformDirty_ = true;
    AffineTransform additionalTransform_;
    bool hasAdditionalTransform_ = false;
    Mat4 modelViewTransform_;
    bool transformUpdated_ = true;

    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;

private:
    template <typename T>
    friend class WeakNode;
    /// The record this node shares with its weak handles, made on first use.
    WeakNodeLink* weakLink();

    WeakNodeLink* weakLink_ = nullptr;
};

}  // namespace engine
