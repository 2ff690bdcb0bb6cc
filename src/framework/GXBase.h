#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXWeakNode.h"

namespace engine {
class Action;
class Event;
class EventCustom;
class EventListener;
class EventListenerCustom;
class EventListenerTouchAllAtOnce;
class EventListenerTouchOneByOne;
class Node;
class Ref;
class Touch;
}  // namespace engine

/// Click, double click, moving, move ended, touch ended and touch cancelled: (node, event).
using GXTouchCallback = std::function<void(engine::Node*, GXTouchEvent*)>;
/// Touch-able and will-move-to: (node, event); false vetoes.
using GXTouchFilter = std::function<bool(engine::Node*, GXTouchEvent*)>;
/// Selection changed: (node, selected).
using GXSelectedCallback = std::function<void(engine::Node*, bool)>;

/// The mixin that makes an engine node a framework node: touch model, press effects, saved rest properties,
/// user data, enabling and greying through a subtree. A framework node class derives first from an engine
/// node class and second from GXBase; its enter hook calls doOnEnter before the engine's, its exit hook
/// doOnExit before the engine's, so the node takes touches exactly while it is in the running scene.
class GXBase {
public:
    /// Name of the custom event that ends every framework touch in progress (posted by the Java bridge
    /// when a full-screen advert starts).
    static constexpr const char* _trEndTouchGXBase = "_trEndTouchGXBase";
    /// Distance in world points from the touch start at which a touch stops being a click.
    static constexpr float kClickMoveLimit = 15.0f;
    /// Id of the touch some framework node is tracking, -1 when none (one node per finger).
    static int globalMovingTouchId;
    /// Back to no tracked touch and no end-touch calls so far. The framework's reset for tests calls it.
    static void resetTouchStateForTesting();

    /// The engine node this base belongs to (null only during construction and destruction).
    engine::Node* nodeInstance() const;
    /// The framework base of a node; null for null and for nodes that are no framework node.
    static GXBase* convertToGXBase(engine::Node* node);

    // Answers of nodeGXInstanceType: the framework class a node is (or derives from).
    /// No framework class (or no node).
    static constexpr int kInstanceNone = 0;
    /// GXSprite and the classes built on it (buttons, image views, shader sprites).
    static constexpr int kInstanceSprite = 1;
    /// GXLayer and the classes built on it (pages, dialogs, layout and scroll layers).
    static constexpr int kInstanceLayer = 2;
    /// GXSkeletonAnimation.
    static constexpr int kInstanceSkeletonAnimation = 3;
    /// GXSprite3D.
    static constexpr int kInstanceSprite3D = 4;
    /// The framework class of the node, tested in the order sprite, layer, skeleton, 3D sprite; kInstanceNone
    /// for null and for nodes of no framework class.
    static int nodeGXInstanceType(engine::Node* node);
    /// nodeGXInstanceType of this base's node.
    int getGXInstanceType() const;

    // Event hooks: each runs its callback, called with (nodeInstance, event). Subclasses extend them.
    /// Runs the touch-able callback; true when none is set.
    virtual bool doEventTouchAble(engine::Node* node, GXTouchEvent* event);
    /// Runs the click callback if set.
    virtual void doEventClick(engine::Node* node, GXTouchEvent* event);
    /// Runs the double-click callback if set.
    virtual void doEventDblClick(engine::Node* node, GXTouchEvent* event);
    /// Runs the will-move-to callback, which may edit event->x/y; true when none is set.
    virtual bool doEventWillMoveTo(engine::Node* node, GXTouchEvent* event);
    /// Runs the moving callback if set; event->x/y is the node's new position.
    virtual void doEventMoving(engine::Node* node, GXTouchEvent* event);
    /// Runs the move-ended callback if set.
    virtual void doEventMoveEnded(engine::Node* node, GXTouchEvent* event);
    /// Runs the selected callback if set; only setIsSelected calls it.
    virtual void doEventSelected(engine::Node* node, bool selected);
    /// Runs the touch-ended callback if set; always the last of a touch.
    virtual void doEventTouchEnded(engine::Node* node, GXTouchEvent* event);
    /// Runs the touch-cancelled callback if set.
    virtual void doEventTouchCancelled(engine::Node* node, GXTouchEvent* event);

    // Life-cycle hooks.
    /// Adds the touch listeners the node's flags ask for (auto register on).
    virtual void doOnEnter();
    /// Drops the touch state and removes the listeners (auto register on).
    virtual void doOnExit();

    /// Stops following, releases the user object; removes pending touch replays and any listener still
    /// registered.
    virtual ~GXBase();

    // Plain settings.
    /// Longest gap in milliseconds between two clicks that makes the second a double click (250 by default).
    virtual int64_t getDoubleClickSpeed() const { return doubleClickSpeed_; }
    virtual void setDoubleClickSpeed(int64_t milliseconds) { doubleClickSpeed_ = milliseconds; }
    /// Whether a click shows the press effect.
    virtual bool getClickEffect() const { return clickEffect_; }
    virtual void setClickEffect(bool effect) { clickEffect_ = effect; }
    /// Whether drags may move the node along x.
    virtual bool getHorizontalMove() const { return horizontalMove_; }
    virtual void setHorizontalMove(bool move) { horizontalMove_ = move; }
    /// Whether drags may move the node along y.
    virtual bool getVerticalMove() const { return verticalMove_; }
    virtual void setVerticalMove(bool move) { verticalMove_ = move; }
    /// Whether a drag shows the press effect.
    virtual bool getMoveEffect() const { return moveEffect_; }
    virtual void setMoveEffect(bool effect) { moveEffect_ = effect; }
    /// Drag clamp in parent space; zero width and height means none.
    virtual const engine::Rect& getMoveAbleRect() const { return moveAbleRect_; }
    virtual void setMoveAbleRect(const engine::Rect& rect) { moveAbleRect_ = rect; }
    /// Smallest absolute scale a pinch reaches (0.5 by default).
    virtual float getZoomMinScale() const { return zoomMinScale_; }
    virtual void setZoomMinScale(float scale) { zoomMinScale_ = scale; }
    /// Largest absolute scale a pinch reaches (2 by default).
    virtual float getZoomMaxScale() const { return zoomMaxScale_; }
    virtual void setZoomMaxScale(float scale) { zoomMaxScale_ = scale; }
    /// Whether the press effect lowers the opacity.
    virtual bool getEffectOpacityEnabled() const { return effectOpacityEnabled_; }
    virtual void setEffectOpacityEnabled(bool enabled) { effectOpacityEnabled_ = enabled; }
    /// Opacity while pressed (200 by default).
    virtual uint8_t getEffectOpacity() const { return effectOpacity_; }
    virtual void setEffectOpacity(uint8_t opacity) { effectOpacity_ = opacity; }
    /// Whether the press effect tints.
    virtual bool getEffectColorEnabled() const { return effectColorEnabled_; }
    virtual void setEffectColorEnabled(bool enabled) { effectColorEnabled_ = enabled; }
    /// Tint while pressed (166, 166, 166 by default).
    virtual const engine::Color3B& getEffectColor() const { return effectColor_; }
    virtual void setEffectColor(const engine::Color3B& color) { effectColor_ = color; }
    /// Whether this node refuses other touches while some framework node tracks one.
    virtual bool getTouchOneNodeOnce() const { return touchOneNodeOnce_; }
    virtual void setTouchOneNodeOnce(bool once) { touchOneNodeOnce_ = once; }

    // Touch plumbing.
    /// Adds the listeners the flags ask for, when auto register is on.
    virtual void autoAddTouchEventListener();
    /// Adds the one-by-one listener (with the end-touches listener) and/or the all-at-once listener,
    /// each unless it exists.
    virtual void addTouchEventListener(bool oneByOne, bool allAtOnce);
    /// Removes the end-touches, one-by-one and all-at-once listeners.
    virtual void removeTouchEventListener();
    /// The hit test: custom rectangle (minus the hollow one) or the content rectangle in node space.
    virtual bool containsTouchLocation(engine::Touch* touch);
    /// True when the node claims the touch.
    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    /// Click test, drag step and press look of one move of the tracked touch.
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    /// Event may be null (a touch ended from code).
    virtual void touchEnded(engine::Touch* touch, engine::Event* event);
    /// Runs doEventTouchCancelled, then the whole release (a click still clicks).
    virtual void touchCancelled(engine::Touch* touch, engine::Event* event);
    /// A second finger anywhere on the screen starts the two-finger gesture.
    virtual void touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    /// Zoom and rotation by the second finger against the first.
    virtual void touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    /// Ends the two-finger gesture; a second one cannot start within the same touch.
    virtual void touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    /// Logs and ends the two-finger gesture.
    virtual void touchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    /// Layout-animation tag of the node (set by the layout readers).
    virtual int getAnimationActionTag() const { return animationActionTag_; }
    virtual void setAnimationActionTag(int tag) { animationActionTag_ = tag; }

    // Supplied by each framework node class.
    /// Loads the node's pictures, asynchronously when asked.
    virtual void loadSpriteTexture(bool async) = 0;
    /// Drops the node's pictures.
    virtual void unloadSpriteTexture() = 0;
    /// The content size as scaled on screen.
    virtual engine::Size getContentScaleSize() = 0;
    /// The content rectangle in world space.
    virtual engine::Rect getContentRectInWorld() = 0;
    /// The content rectangle in the node's own space; the default hit area.
    virtual engine::Rect getContentRectInNode() = 0;

    /// Sets the opacity; passes it to framework children (and to plain children, one level) unless the node
    /// cascades opacity itself.
    virtual void setOpacityAndChildren(uint8_t opacity);
    /// Sets the colour; passes it on like setOpacityAndChildren (the opacity-cascade flag is the test).
    virtual void setColorAndChildren(const engine::Color3B& color);

    // Action shortcuts: each starts its actions with the engine's run-action, without a tag; other running
    // actions go on unless stopAll is true. A node of a layer class that does not cascade opacity is not
    // faded itself (it draws nothing of its own); fades then reach its children.
    /// Sets the opacity of the tree to 0 (setOpacityAndChildren), then runActionFadeTo (.., 255, ..).
    virtual void runActionFadeIn(float duration, float delay, bool show, int depth, bool stopAll);
    /// runActionFadeTo (.., -1, ..): from 0 back to the current opacity.
    virtual void runActionFadeInCurrentOpacity(float duration, float delay, bool show, int depth, bool stopAll);
    /// runActionFadeTo (.., -2, ..): from 0 to the saved opacity.
    virtual void runActionFadeInSavedOpacity(float duration, float delay, bool show, int depth, bool stopAll);
    /// After the delay fades the node out in the duration, then hides it when asked; unless the node cascades
    /// opacity, framework children do the same (hidden only while depth > 0) and visible plain children fade
    /// out too (hidden when asked).
    virtual void runActionFadeOut(float duration, float delay, bool hide, int depth, bool stopAll);
    /// After the delay (and a show when asked) fades the node to the opacity: 0..255 as it stands, -1 the
    /// current opacity, -2 the saved one, other negative values their low byte; for a negative value the node
    /// starts from 0. Unless the node cascades opacity, framework children do the same (shown only while
    /// depth > 0) and plain children fade too, without descending (-2 means 255 for them).
    virtual void runActionFadeTo(float duration, int opacity, float delay, bool show, int depth, bool stopAll);
    /// Places the node at its position plus the offset, hidden; after the delay shows it and moves it back in
    /// the duration. Returns the action started.
    virtual engine::Action* runActionMoveIn(float duration, const engine::Vec2& offset, float delay);
    /// After the delay moves the node by the offset in the duration, then hides it and puts it back at its
    /// starting position. Returns the action started.
    virtual engine::Action* runActionMoveOut(float duration, const engine::Vec2& offset, float delay);
    /// A move-to the position in the duration, after the delay when it is above 0. Returns the action started.
    virtual engine::Action* runActionMoveTo(float duration, const engine::Vec2& position, float delay);
    /// Removes the node from its parent, with cleanup, after the delay. Returns the action started.
    virtual engine::Action* runActionDelayRemoveSelf(float delay);
    /// Calls the callback once after the delay; the call dies with the node. Returns the action started.
    virtual engine::Action* runActionDelay(float delay, const std::function<void()>& callback);
    /// Calls the callback after each interval, the number of times. Returns the action started.
    virtual engine::Action* runActionRepeat(float interval, unsigned int times,
                                            const std::function<void()>& callback);
    /// Calls the callback after each interval until the action is stopped. Returns the action started.
    virtual engine::Action* runActionRepeatForever(float interval, const std::function<void()>& callback);

    /// A copy of the node as a new autoreleased framework node, or null.
    virtual GXBase* clone(bool copyAll, bool cloneOthers) = 0;

    /// Stores the flag (a touch in progress goes on); when recursive, all framework children too.
    virtual void setEnabled(bool enabled, bool recursive);
    /// Whether the node takes touches.
    virtual bool isEnabled() const { return enabled_; }
    /// Puts the grey program on the node when it changes (the standard sprite program when ungreyed); when
    /// recursive, also on every framework child and plain sprite child, even when this node was grey already.
    virtual void setGrayEnabled(bool gray, bool recursive);
    /// Whether the node is grey.
    virtual bool isGrayEnabled() const { return grayEnabled_; }

    /// Switches the node's pictures to the variant of the suffix ("|": the file is the whole picture).
    virtual void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& file, bool async) = 0;
    /// Switches the node's pictures back from the variant of the suffix.
    virtual void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) = 0;

    // Cloning and copying.
    /// cloneToNode's z-order that keeps the source node's local z-order.
    static constexpr int kSourceZOrder = -99999;
    /// Copies the user string (when not empty), the engine node's scale, rotation skews, anchor, position,
    /// visibility and name, the custom touch rect, the selected picture variant and selection, relative move,
    /// enabled, invisible touch and user tag; with copyAll also the callbacks (not touch cancelled), touch and
    /// drag settings, press effects, zoom and rotation. Null on either side does nothing.
    static void copyProperties(GXBase* from, GXBase* to, bool copyAll);
    /// Adds to `to` a clone of every framework child of `from`, in order, with the child's z-order and tag;
    /// with cloneOthers also copies of plain sprites, gradient layers and colour layers (without their
    /// children). Other kinds are skipped. Null on either side does nothing.
    static void cloneSubNodes(engine::Node* from, engine::Node* to, bool copyAll, bool cloneOthers);
    /// A clone added to the parent so that it covers this node on screen (position, rotation and scale
    /// converted into the parent's space), with the z-order (kSourceZOrder: this node's); null when the parent
    /// is null or the clone fails.
    GXBase* cloneToNode(engine::Node* parent, int zOrder, bool copyAll, bool cloneOthers);

    // Following.
    /// Keeps this node, each frame while both run, at the node's place (plus the offset, in this node's parent's
    /// space), and with the flags at its on-screen scale and rotation. The node is not retained: following stops
    /// by itself when the node is destroyed. Null stops following.
    void followNode(engine::Node* node, const engine::Vec2& offset = engine::Vec2::ZERO, bool followScale = false,
                    bool followRotation = false);
    /// The followed node; null when none or it was destroyed.
    engine::Node* getFollowingNode() const { return followedNode_.get(); }

    // Conversions between the spaces of this node and others. A null node stands for the world itself (origin,
    // scale 1, no rotation).
    /// The position in world space; the position itself without a parent.
    engine::Vec2 getPositionWorld() const;
    /// Places the node at the world point; does nothing without a parent.
    void setPositionWorld(const engine::Vec2& world);
    /// The world position in the node's space.
    engine::Vec2 getPositionInNode(const engine::Node* node) const;
    /// The node's position converted into this node's parent's space.
    engine::Vec2 getPositionFromNode(const engine::Node* node) const;
    /// Moves onto the node's world position; does nothing when the node has no parent.
    void setPositionFromNode(const engine::Node* node);
    /// Per axis, the scale that makes this node as large on screen as the node.
    engine::Vec2 getScaleFromNode(const engine::Node* node) const;
    /// Per axis, this node's world scale over the node's.
    engine::Vec2 getScaleInNode(const engine::Node* node) const;
    /// The rotation in degrees that turns this node on screen as far as the node.
    float getRotationFromNode(const engine::Node* node) const;
    /// The same per rotation skew (x, y).
    engine::Vec2 getRotationFromNodeXY(const engine::Node* node) const;
    /// This node's world rotation less the node's, in degrees.
    float getRotationInNode(const engine::Node* node) const;
    /// The same per rotation skew (x, y).
    engine::Vec2 getRotationInNodeXY(const engine::Node* node) const;

    // Touchability.
    /// Stores the callback; the node is click able while a click or double-click callback is set.
    void setOnClick(const GXTouchCallback& callback);
    /// The stored click callback, empty when none is set.
    const GXTouchCallback& getOnClick() const { return onClick_; }
    /// Stores the callback; see setOnClick.
    void setOnDoubleClick(const GXTouchCallback& callback);
    /// Stores the callback; the node is move able while a moving, will-move-to or move-ended callback is set.
    void setOnWillMoveTo(const GXTouchFilter& callback);
    /// Stores the callback; see setOnWillMoveTo.
    void setOnMoving(const GXTouchCallback& callback);
    /// Stores the callback; see setOnWillMoveTo.
    void setOnMoveEnded(const GXTouchCallback& callback);
    /// Store only: touch-able, touch-ended, cancelled and selected callbacks do not make a node touchable.
    void setOnTouchAble(const GXTouchFilter& callback) { onTouchAble_ = callback; }
    /// Store only.
    void setOnTouchEnded(const GXTouchCallback& callback) { onTouchEnded_ = callback; }
    /// Store only.
    void setOnTouchCancelled(const GXTouchCallback& callback) { onTouchCancelled_ = callback; }
    /// Store only.
    void setOnSelected(const GXSelectedCallback& callback) { onSelected_ = callback; }
    /// Whether the node reacts to clicks.
    bool isClickAble() const { return clickAble_; }
    /// Stores the flag; true on a running node adds the listeners. False never removes them.
    void setClickAble(bool able);
    /// Whether the node can be dragged.
    bool isMoveAble() const { return moveAble_; }
    /// Stores the flag; true on a running node adds the listeners. False never removes them.
    void setMoveAble(bool able);
    /// Whether two fingers zoom the node.
    bool isZoomAble() const { return zoomAble_; }
    /// Two-finger zoom (also makes the node click able); anchorAtFingers is shared with rotation.
    void setZoomAble(bool able, bool anchorAtFingers = false);
    /// Whether two fingers turn the node.
    bool isRotateAble() const { return rotateAble_; }
    /// Two-finger rotation (also makes the node click able); anchorAtFingers is shared with zoom.
    void setRotateAble(bool able, bool anchorAtFingers = false);
    /// Whether the one-by-one listener swallows its touches (true by default).
    bool isTouchSwallowsTouches() const { return swallowTouches_; }
    /// Whether the one-by-one listener hides claimed touches from later listeners.
    void setTouchSwallowsTouches(bool swallow);
    /// Fixed listener priority; 0 is scene-graph order.
    int getTouchPriority() const { return touchPriority_; }
    /// Fixed listener priority (0: scene-graph order). Ignored once a scene-graph listener exists.
    void setTouchPriority(int priority);
    /// With auto off, enter and exit leave the listeners alone; recursive reaches all framework descendants.
    void setAutoRegisterTouchEventListener(bool autoRegister, bool recursive);
    /// Drags add the finger's step to the current position (true) or follow the finger's offset from the
    /// start position (false).
    void setRelativeMove(bool relative) { relativeMove_ = relative; }
    /// Whether the node takes touches while it or an ancestor is invisible.
    void setInvisibleTouchAble(bool able) { invisibleTouchAble_ = able; }
    /// Whether the current touch still counts as a click.
    bool isClick() const { return isClick_; }
    /// Overwrites whether the current touch counts as a click.
    void setIsClick(bool click) { isClick_ = click; }

    // Hit area.
    /// Hit area in node space (inNodeSpace) or world space instead of the content rectangle.
    void setCustomizeTouchRect(const engine::Rect& rect, bool inNodeSpace);
    /// The custom hit area, in the space given with it.
    const engine::Rect& getCustomizeTouchRect() const { return customTouchRect_; }
    /// Cut out of the custom hit area (same space); no effect without one.
    void setCustomizeHollowTouchRect(const engine::Rect& rect);
    /// The hollow cut out of the custom hit area.
    const engine::Rect& getCustomizeHollowTouchRect() const { return hollowTouchRect_; }
    /// Back to the content rectangle as hit area; returns this base.
    GXBase* cancelCustomizeTouchRect();
    /// Drops the hollow; returns this base.
    GXBase* cancelCustomizeHollowTouchRect();

    // Ending a touch from code.
    /// Ends the node's touch as if the finger were lifted, at the next scheduler tick; the real lift is
    /// then ignored.
    void endThisTouch(engine::Touch* touch);
    /// Drops the node's touch at once, without any callback; the real lift is ignored.
    void cancelThisTouch(engine::Touch* touch);

    // User data.
    /// The float tag (-1 by default).
    void setUserTag(float tag) { userTag_ = tag; }
    float getUserTag() const { return userTag_; }
    /// The user string (layout files put their user data here).
    void setUserString(const std::string& text) { userString_ = text; }
    const std::string& getUserString() const { return userString_; }
    /// Retains the object (may be null) before releasing the one held.
    void setUserRef(engine::Ref* object);
    /// The retained user object, or null.
    engine::Ref* getUserRef() const { return userRef_; }

    // Saved rest properties. Restores with a duration > 0 seconds animate; otherwise they set at once.
    /// Saves position, rotation, scale, z-order, global z-order, visibility, enabled (this node) and opacity.
    void saveCurrentProperties();
    /// Saves the position.
    void saveCurrentPosition();
    /// Moves back to the saved position (a move-to action when duration > 0).
    void restoreSavedPosition(float duration);
    /// Sets enabledDuring (recursive as given), waits the delay, moves to the saved position in the duration,
    /// sets enabledAfter, then calls the callback (may be empty), all in one sequence.
    void restoreSavedPosition(float duration, bool enabledDuring, bool enabledAfter, bool recursive, float delay,
                              const std::function<void()>& callback);
    /// The saved position.
    const engine::Vec2& getSavedPosition() const { return savedPosition_; }
    void setSavedPosition(const engine::Vec2& position) { savedPosition_ = position; }
    /// Saves the x and y scale.
    void saveCurrentScale();
    /// Scales back to the saved scales (a scale-to action when duration > 0).
    void restoreSavedScale(float duration);
    /// The saved x scale.
    float getSavedScale() const { return savedScaleX_; }
    /// The saved x scale.
    float getSavedScaleX() const { return savedScaleX_; }
    /// The saved y scale.
    float getSavedScaleY() const { return savedScaleY_; }
    /// Overwrites the saved x scale.
    void setSavedScaleX(float scale) { savedScaleX_ = scale; }
    /// Overwrites the saved y scale.
    void setSavedScaleY(float scale) { savedScaleY_ = scale; }
    /// Saves the local z-order.
    void saveCurrentZOrder();
    /// Sets the local z-order back.
    void restoreSavedZOrder();
    /// The saved local z-order.
    int getSavedZOrder() const { return savedZOrder_; }
    void setSavedZOrder(int z) { savedZOrder_ = z; }
    /// Saves the global z-order truncated toward zero.
    void saveCurrentGlobalZOrder();
    /// Sets the global z-order back (as a float).
    void restoreSavedGlobalZOrder();
    /// The saved global z-order.
    int getSavedGlobalZOrder() const { return savedGlobalZOrder_; }
    void setSavedGlobalZOrder(int z) { savedGlobalZOrder_ = z; }
    /// Saves the rotation.
    void saveCurrentRotation();
    /// Turns back to the saved rotation (a rotate-to action when duration > 0).
    void restoreSavedRotation(float duration);
    /// The saved rotation in degrees.
    float getSavedRotation() const { return savedRotation_; }
    void setSavedRotation(float degrees) { savedRotation_ = degrees; }
    /// Saves the visibility.
    void saveCurrentVisible();
    /// Sets the visibility back.
    void restoreSavedVisible();
    /// The saved visibility.
    bool getSavedVisible() const { return savedVisible_; }
    void setSavedVisible(bool visible) { savedVisible_ = visible; }
    /// Saves the enabled flag; when recursive, down the whole framework tree.
    void saveCurrentEnabled(bool recursive);
    /// setEnabled (saved flag, false); when recursive, down the whole framework tree.
    void restoreSavedEnabled(bool recursive);
    /// The saved enabled flag.
    bool getSavedEnabled() const { return savedEnabled_; }
    /// Sets the saved flag; when recursive, also that of the direct framework children (one level).
    void setSavedEnabled(bool enabled, bool recursive);
    /// Saves the opacity.
    void saveCurrentOpacity();
    /// Fades back to the saved opacity (a fade-to action when duration > 0).
    void restoreSavedOpacity(float duration);
    /// The saved opacity.
    uint8_t getSavedOpacity() const { return savedOpacity_; }
    void setSavedOpacity(uint8_t opacity) { savedOpacity_ = opacity; }

    // Press effects and selection.
    /// Shows (on) or removes the press effect: picture variant, then tint, then opacity.
    void setEffect(bool on);
    /// Whether the node is selected (its press look then stays after a touch).
    bool isSelected() const { return selected_; }
    /// Stores the selection, shows its effect, then runs doEventSelected.
    void setIsSelected(bool selected);
    /// Picture variant shown while pressed or selected (null clears it); a null file keeps the old one.
    void setSelectedSpriteSuffix(const char* suffix, const char* file, bool async);
    /// The pressed picture is this whole file.
    void setSelectedFileName(const char* file);
    /// Picture variant of the disabled state (null clears it); a null file keeps the old one.
    void setDisabledSpriteSuffix(const char* suffix, const char* file);
    /// The disabled picture is this whole file.
    void setDisabledFileName(const char* file);
    /// File shown again when the whole-file variant is removed.
    void setNormalFileName(const std::string& file) { normalFile_ = file; }
    /// No visible reaction to presses; returns this base for chaining.
    GXBase* noClickMoveEffect();
    /// Grey tint and opacity 180 on presses; returns this base for chaining.
    GXBase* defaultClickMoveEffect();

    /// Suffix of the file that stands for a whole picture file instead of a name suffix.
    static constexpr const char* kWholeFileSuffix = "|";

protected:
    GXBase();
    GXBase(const GXBase&) = delete;
    GXBase& operator=(const GXBase&) = delete;

    /// The event record of a touch, updating the largest drift.
    GXTouchEvent newTouchEvent(engine::Touch* touch);
    /// The touch location in the parent's space (the previous one when the node has no parent).
    engine::Vec2 touchInParent(engine::Touch* touch) const;
    /// Whether presses show the press effect (click or move effect, or a selected variant).
    bool hasPressLook() const;
    /// Forgets the tracked touch (exit and cancelThisTouch).
    void resetTouchState();
    /// Forgets the tracked touch at its end, releasing the one-node-per-finger lock.
    void releaseTrackedTouch();
    /// Runs the function on every direct child that is a framework node.
    void forEachFrameworkChild(const std::function<void(GXBase*)>& fn) const;

    int64_t lastClickTime_ = 0;
    double previousFingerDistance_ = 0.0;
    double previousFingerAngle_ = 0.0;
    bool clickAble_ = false;
    bool moveAble_ = false;
    bool zoomAble_ = false;
    bool rotateAble_ = false;
    bool anchorAtFingers_ = false;
    bool swallowTouches_ = true;
    int touchPriority_ = 0;
    bool endedByCode_ = false;
    engine::Vec2 startNodePosition_;
    engine::Vec2 startTouchParent_;
    engine::Vec2 startTouchWorld_;
    engine::Vec2 previousTouchParent_;
    engine::Vec2 previousTouchWorld_;
    engine::Vec2 directionOriginWorld_;
    engine::Vec2 largestDrift_;
    bool relativeMove_ = true;
    int64_t touchStartTime_ = 0;
    bool horizontalDirection_ = false;
    bool verticalDirection_ = false;
    bool firstMovePending_ = false;
    int touchId_ = -1;
    int firstFingerId_ = -1;
    int secondFingerId_ = -1;
    bool tracking_ = false;
    bool twoFingerGesture_ = false;
    bool secondFingerSeen_ = false;
    bool isClick_ = false;
    bool selected_ = false;
    bool customTouchRectSet_ = false;
    bool customRectInNodeSpace_ = false;
    engine::Rect customTouchRect_;
    bool hollowTouchRectSet_ = false;
    engine::Rect hollowTouchRect_;
    bool enabled_ = true;
    bool invisibleTouchAble_ = false;
    bool grayEnabled_ = false;
    /// Copied, so a caller's temporary text cannot dangle.
    std::optional<std::string> selectedSuffix_;
    std::string selectedFile_;
    bool selectedAsync_ = false;
    std::string normalFile_;
    /// Copied, so a caller's temporary text cannot dangle.
    std::optional<std::string> disabledSuffix_;
    std::string disabledFile_;
    float userTag_ = -1.0f;
    std::string userString_;
    engine::Ref* userRef_ = nullptr;
    engine::Vec2 savedPosition_;
    float savedScaleX_ = 1.0f;
    float savedScaleY_ = 1.0f;
    int savedZOrder_ = 0;
    int savedGlobalZOrder_ = 0;
    float savedRotation_ = 0.0f;
    bool savedEnabled_ = true;
    bool savedVisible_ = true;
    uint8_t savedOpacity_ = 255;
    GXWeakNode followedNode_;
    engine::Vec2 followOffset_;
    bool followScale_ = false;
    bool followRotation_ = false;
    engine::EventListenerTouchOneByOne* oneByOneListener_ = nullptr;
    engine::EventListenerTouchAllAtOnce* allAtOnceListener_ = nullptr;
    engine::EventListenerCustom* endTouchesListener_ = nullptr;
    bool autoRegister_ = true;
    GXTouchCallback onClick_;
    GXTouchCallback onDoubleClick_;
    GXTouchCallback onMoveEnded_;
    GXTouchCallback onMoving_;
    GXTouchFilter onTouchAble_;
    GXSelectedCallback onSelected_;
    GXTouchCallback onTouchEnded_;
    GXTouchFilter onWillMoveTo_;
    GXTouchCallback onTouchCancelled_;
    int64_t doubleClickSpeed_ = 250;
    bool clickEffect_ = true;
    bool horizontalMove_ = true;
    bool verticalMove_ = true;
    bool moveEffect_ = true;
    engine::Rect moveAbleRect_;
    float zoomMinScale_ = 0.5f;
    float zoomMaxScale_ = 2.0f;
    bool effectOpacityEnabled_ = true;
    uint8_t effectOpacity_ = 200;
    bool effectColorEnabled_ = true;
    engine::Color3B effectColor_{166, 166, 166};
    bool touchOneNodeOnce_ = true;
    int animationActionTag_ = 0;

private:
    /// Registers a touch listener by the priority rule: fixed when a priority is set, else on the node.
    void registerListener(engine::EventListener* listener);
    void removeListeners();
    /// The end-touches event: ends this node's touch in progress with the view's first current touch.
    void onEndTouchesEvent(engine::EventCustom* event);
    /// Zoom step of a two-finger move of distance d against the previous distance.
    void applyPinch(double distance);
    /// Rotation step of a two-finger move with the finger line (dx, dy) in world points.
    void applyTwist(float dx, float dy);
    /// Moves the anchor point to the fingers' midpoint, keeping the node's place on screen.
    void anchorAtMidpoint(const engine::Vec2& secondWorld);
    /// Drag step of touchMoved; false when the will-move-to veto (or an ended touch) drops the step.
    bool dragTo(engine::Touch* touch, const engine::Vec2& parentPoint, const engine::Vec2& worldPoint);
    void updateDragDirection(const engine::Vec2& worldPoint);
    /// One frame of following; stops following once the followed node is gone.
    void updateFollowing();

    /// Number of endThisTouch calls so far; the replay keys count from 1.
    static int s_endTouchCount;
    /// The node of nodeInstance, found once it is fully built (a cross cast costs a walk of the class graph);
    /// forgotten when destruction reaches this base.
    mutable engine::Node* node_ = nullptr;
};
