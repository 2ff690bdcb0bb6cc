#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Random.h"
#include "engine/actions/MoveActions.h"
#include "framework/GXActionList.h"

namespace engine {
class CallFunc;
class Image;
class Label;
class Node;
class RenderTexture;
class SkeletonAnimation;
class Texture2D;
class Touch;
}  // namespace engine
class GXLayerJson;
class GXSkeletonAnimation;
class GXSprite;
class ParticleSystemQuadEx;

/// The standard dialogs of `GameUtils::showDialog`.
enum DialogType {
    /// Pay hearts for an item, its icon shown.
    DIALOG_USE_STAR = 0,
    /// The role level is too low.
    DIALOG_NO_LEVEL = 1,
    /// Not enough hearts; online it offers a heart video.
    DIALOG_NO_STAR = 2,
    /// An item of the daily bonus.
    DIALOG_DAILY_TIPS = 3,
    /// Pay hearts for an item, its large picture shown.
    DIALOG_USE_STAR02 = 4,
};

/// The answer of a standard dialog: (the key it was opened with, "YES" or "NO").
using DialogAnswerCallback = std::function<void(const std::string& key, const std::string& answer)>;

/// The game's static helpers; never instantiated.
class GameUtils {
public:
    GameUtils() = delete;

    /// Shuffles the list in place, every order equally likely. Each call seeds a generator of its own from
    /// one draw of the engine's random source, which the launch seeds from the clock and the tests' reset
    /// with a fixed value, so that a run's orders can be replayed; lists under two elements are left alone
    /// without a draw.
    template <typename T>
    static void MakeRandomVector(std::vector<T>& list) {
        if (list.size() < 2) return;
        std::mt19937 generator(engine::RandomHelper::engine()());
        for (std::size_t i = 1; i < list.size(); ++i) {
            std::uniform_int_distribution<std::size_t> pick(0, i);
            using std::swap;
            swap(list[i], list[pick(generator)]);
        }
    }

    // Integer lists kept under a key of the key-value store as decimal numbers joined by ","
    // ("3,0,-2"); an absent key or an empty text is the empty list. Every change writes the whole
    // list and flushes the store.

    /// The list stored under the key.
    static std::vector<int> getListByKey(const char* key);
    /// Stores the list under the key and flushes the store.
    static void saveListByKey(const char* key, const std::vector<int>& list);
    /// Adds `value` to (`add`) or puts it in place of the element at `index`; an empty list or an index
    /// outside the list leaves the store untouched.
    static void updateListByKey(const char* key, int index, int value, bool add);
    /// Inserts `value` before the element at `index`, or appends it when `index` is negative or past the end.
    static void addDataToListByKey(const char* key, int value, int index);
    /// Removes the element at `index`: the first when `index` is negative, the last when it is past the end;
    /// an empty list leaves the store untouched.
    static void removeDataFromListByKey(const char* key, int index);
    /// Each value in decimal followed by "|" ("3|0|-2|"); "" for the empty list.
    static std::string getStringFromVector(const std::vector<int>& list);

    // Finger hints, panel slides, the board change, the choice mark and signed random numbers. Everything
    // runs as actions on the nodes given; a null callback does nothing. A finger runs at most one hint:
    // the hint action carries kFingerTipTag, its delayed start kFingerTipStartTag.

    /// Tag of a running finger hint.
    static constexpr int kFingerTipTag = 20160601;
    /// Tag of the delayed start of a finger hint.
    static constexpr int kFingerTipStartTag = 20160602;

    /// Shows a drag from `from` to `to` (parent space) `repeat` times (3 when 0 or less): each pass fades in
    /// at `from`, moves to `to` in 0.7 s and fades out; with `loop` the passes go on, `pause` seconds after
    /// every round, until stopped. Starts after `delay` when above 0. `speed` is unused.
    static void playFingerTip(engine::Node* finger, const engine::Vec2& from, const engine::Vec2& to, float delay,
                              float pause, bool loop, int repeat, float speed);
    /// The same with passes that go to `to` and back at `speed` points a second, eased out; a speed of 0 or
    /// less makes both moves instant.
    static void playFingerTipRound(engine::Node* finger, const engine::Vec2& from, const engine::Vec2& to,
                                   float delay, float pause, bool loop, int repeat, float speed);
    /// Ends the finger's hint and its pending start; the finger turns transparent only when a hint ran.
    /// Nothing for null.
    static void stopFingerTip(engine::Node* finger);
    /// After `delay` plays the sound key, slides the node to `target` in `duration` with an overshoot, then
    /// runs the callback. Nothing for null.
    static void moveInSlaverLayer(engine::Node* node, const engine::Vec2& target, float delay, float duration,
                                  engine::CallFunc* callback, const std::string& soundKey);
    /// After `delay` slides the node to `target` in `duration`, backing off first, then runs the callback.
    /// Nothing for null.
    static void moveOutSlaverLayer(engine::Node* node, const engine::Vec2& target, float delay, float duration,
                                   engine::CallFunc* callback);
    /// Slides the board out to `hidden`, runs `onHidden` (the content swap), waits 0.5 s, slides it back to
    /// `shown` and runs `onShown`: 1.5 s in all, a panel sound before each slide. Nothing for null.
    static void changeBoardKind(engine::Node* board, const engine::Vec2& shown, const engine::Vec2& hidden,
                                engine::CallFunc* onHidden, engine::CallFunc* onShown);
    /// Moves every item back to its saved position in 0.3 s and the item at `index` 50 points right of its
    /// own; an index outside the list pushes none out.
    static void moveOutSelectItem(int index, const std::vector<GXSprite*>& items);
    /// True when the framework's random draw of 2 is 1.
    static bool randomBool();
    /// A random sign, then a draw m of n: m or -m (0 comes twice as often as any other value).
    static int randomInt(int n);
    /// x and y each min + a draw of (max - min), then each negated unless a random bool is true, drawn in the
    /// order x, y, x's sign, y's sign.
    static engine::Vec2 randomPostion(int min, int max);

    // Overlaps and distances in world space (a node's world box is GXUtils::calculateAABBInWorld; points on
    // an edge are inside and touching boxes overlap), named points of a world box, the transparent share
    // of a picture, and an endless tool swing and blink on framework nodes (null and other nodes are ignored).

    /// Tag of the tool swing and of its delayed start.
    static constexpr int kToolSwingTag = 20170425;
    /// Tag of the blink and of its delayed start.
    static constexpr int kBlinkTag = 20170426;

    /// Whether the points are at most `radius` apart.
    static bool isOneCollideWithOne(const engine::Vec2& a, const engine::Vec2& b, float radius);
    /// Without `byCentre`, whether the world boxes overlap; with it, whether their centres, each moved by its
    /// offset, are at most 20 apart.
    static bool isOneCollideWithOne(engine::Node* a, engine::Node* b, bool byCentre, const engine::Vec2& offsetA,
                                    const engine::Vec2& offsetB);
    /// Without `asBox`, whether the point lies in the node's world box; with it, whether the box of the half
    /// sizes about the point overlaps the world box.
    static bool isOneCollideWithOne(const engine::Vec2& point, engine::Node* node, bool asBox, float halfWidth,
                                    float halfHeight);
    /// Whether b's world box, its origin moved by (dx, dy) and its size grown by (dw, dh), overlaps a's.
    static bool isOneCollideWithOne(engine::Node* a, engine::Node* b, float dx, float dy, float dw, float dh);
    /// The point test above against the node's world box changed by (dx, dy, dw, dh).
    static bool isOneCollideWithOne(const engine::Vec2& point, engine::Node* node, float dx, float dy, float dw,
                                    float dh, bool asBox, float halfWidth, float halfHeight);
    /// A point of the node's world box: 0 centre, 1 left middle, 2 top middle, 3 right middle, 4 bottom
    /// middle, 5 top left, 6 top right, 7 bottom right, 8 bottom left; any other kind the centre.
    static engine::Vec2 getPositionWorld(engine::Node* node, int kind);
    /// The distance between the centres of the world boxes.
    static float GetDistance(engine::Node* a, engine::Node* b);
    /// Whether the centres of the world boxes are at most `radius` apart.
    static bool isOneCollideWithAnotherOne(engine::Node* a, engine::Node* b, float radius);
    /// The share (0..1) of every 4th pixel of every 4th row whose alpha is 30 or less; 0 for a null or empty
    /// picture.
    static float getImgBlankspace(const engine::Image* image);
    /// Swings the node endlessly 20 degrees either side of its saved rotation, after `delay` when above 0;
    /// a swing already running restarts.
    static void playToolAnimation(engine::Node* node, float delay);
    /// Ends the swing (or its pending start) and turns the node back to its saved rotation.
    static void stopToolAnimation(engine::Node* node);
    /// Stops every action of the node and blinks it endlessly (fade in and out, 0.5 s each) from opacity 0,
    /// after `delay` when above 0.
    static void spriteFadeInOut(engine::Node* node, float delay);
    /// Ends the blink (or its pending start) with a 0.5 s fade to 0; other actions go on.
    static void spriteStopFadeInOut(engine::Node* node);

    // Reparenting, point turns and hit tests. A factor size (fx, fy) shrinks a rectangle about its centre
    // to fx of its width and fy of its height; (1, 1) keeps it. Rectangles hold the points on their edges
    // and touching rectangles intersect. Only the collide rectangle and the circle tests accept a null node.

    /// Moves the node under the new parent at the same place on screen, keeping its actions, local z-order
    /// and name; with a delay other than 0 it moves when the delay is over. The node must have a parent.
    static void layerChange(engine::Node* node, engine::Node* newParent, float delay);
    /// `out` = the point turned counter-clockwise (y up) by `angle` degrees about the centre.
    static void GetRotatePos(const engine::Vec2& point, const engine::Vec2& centre, float angle, engine::Vec2& out);
    /// The framework content rectangle in world space (sprite, layer, skeleton) or else the world bounding
    /// box, its origin converted into `space` when given, shrunk by the factors; zero for a null node.
    static engine::Rect getCollideRectInNode(engine::Node* node, engine::Node* space, const engine::Size& factors);
    /// Shows the collide rectangle in `space` (the node's parent when null) as a translucent colour layer,
    /// tagged with the space's tag + 100000 and made at the first call.
    static void createLayerColor(engine::Node* node, engine::Node* space, const engine::Size& factors);
    /// Whether b's position, taken into a's parent space, is strictly less than `distance` from a's.
    static bool isNodeCloseToOtherNode(engine::Node* a, engine::Node* b, float distance);
    /// The squared distance of `isNodeCloseToOtherNode` when below distance², else -1.
    static float getNodeCloseToOtherNode(engine::Node* a, engine::Node* b, float distance);
    /// Whether the points are at most `distance` apart.
    static bool isPointCloseToPoint(const engine::Vec2& a, const engine::Vec2& b, float distance);
    /// Whether the point is at most `radius` from the centre; false for a negative radius.
    static bool isPointInOtherPointCircle(const engine::Vec2& point, const engine::Vec2& centre, float radius);
    /// Whether the world point, taken into the node's parent space, is at most `radius` from the node's
    /// position; false for a null node or a negative radius.
    static bool isPointInsideCircle(const engine::Vec2& worldPoint, engine::Node* node, float radius);
    /// `isPointInsideCircle` of the touch's location.
    static bool isTouchInsideCircle(engine::Touch* touch, engine::Node* node, float radius);
    /// Whether the node's bounding box holds the point (parent space); the factors play no part.
    static bool isPointInsideNode(const engine::Vec2& point, engine::Node* node, const engine::Size& factors);
    /// Whether the node's bounding box holds the touch; the factors play no part.
    static bool isTouchInsideNode(engine::Touch* touch, engine::Node* node, const engine::Size& factors);
    /// Whether the touch is in the node's bounding box and at most `radius` from the centre of its content
    /// box; the factors play no part.
    static bool isTouchInsideNode(engine::Touch* touch, engine::Node* node, float radius,
                                  const engine::Size& factors);
    /// Whether the touch lies on the node's content box.
    static bool TouchInNode(engine::Node* node, engine::Touch* touch);
    /// Whether a's position lies in b's collide rectangle (in b's parent space, shrunk by the factors).
    static bool isNodeInsideOtherNode(engine::Node* a, engine::Node* b, const engine::Size& factors);
    /// Whether the collide rectangles of a and b, both in b's parent space and each shrunk by its factors,
    /// intersect.
    static bool isNodeIntersectOtherNode(engine::Node* a, engine::Node* b, const engine::Size& factorsA,
                                         const engine::Size& factorsB);
    /// Whether a's collide rectangle in b's parent space, shrunk by the factors, meets b's bounding box.
    static bool isNodeIntersectOtherNode2(engine::Node* a, engine::Node* b, const engine::Size& factorsA);
    /// Always false.
    static bool isCollideForRotateRect(engine::Node* a, engine::Node* b);
    /// Whether the bounding box shown in the slot, in the skeleton's current pose, holds the world point;
    /// false for an unknown slot or one showing no bounding box.
    static bool isTouchInSkeletonBox(engine::SkeletonAnimation* skeleton, const engine::Vec2& worldPoint,
                                     const std::string& slotName);
    /// The same for a point in the skeleton node's own space; false for a null slot name.
    static bool isClickInSkeleton(engine::SkeletonAnimation* skeleton, const engine::Vec2& point,
                                  const char* slotName);
    /// The node alone drawn at scales (`scales.width`, `scales.height`) from its content origin into a new
    /// image of its bounding box's size (top row first), which the caller releases; null when that box is
    /// under one point either way. The node's scale, position and anchor are restored.
    static engine::Image* createImageFromNode(engine::Node* node, const engine::Size& scales);
    /// -1 outside the image (pixels, y from the bottom) or for a null image, 1 when the pixel's alpha is at
    /// most the threshold, else 0.
    static int isTransparentPoint(const engine::Image* image, const engine::Vec2& point, float threshold);
    /// Whether the node's own pixel at the point (its own space, times the scales) has alpha above 50; the
    /// node is drawn visible and then shown or hidden as `visibleAfter` says.
    static bool isOpacityPoint(engine::Node* node, const engine::Vec2& point, const engine::Size& scales,
                               bool visibleAfter);
    /// The run of opaque columns (one per world point) of the texture's middle row over the sprite's world
    /// content rectangle: from its left end (offset 0), else the count negated from its right end (offset =
    /// width - count), else the first run after a transparent gap (offset = gap); 0 when none, the offset
    /// then unchanged when the gap reaches no column.
    static int getCollideWidth(engine::RenderTexture* texture, GXSprite* sprite, float& offset);

    // Lists from texts and files. Path and shape files are outside data: a missing file, key, or a value of
    // another kind under a key reads as empty.

    /// The integers of a "|"-joined text ("3||4|" gives 3, 0, 4); a trailing "|" adds nothing.
    static std::vector<int> getVectorFromString(const std::string& text);
    /// The integers of a ","-joined text, in random order with `shuffle`.
    static std::vector<int> getListByString(const std::string& text, bool shuffle);
    /// The segment from path node 0 to path node 1 of the file as written; zero with fewer than two nodes.
    static engine::ccBezierConfig GetOneBezierConfig(const std::string& file);
    /// The path file's curves as action lists (a place, then a move of `seconds` per further node), with the
    /// path moved so that node 0 lands on the node's position plus its parent's anchor point; `closed`
    /// makes each curve's last move go back to node 0. The node must have a parent.
    static std::vector<GXActionList> readBezierAction(engine::Node* node, const std::string& file, float seconds,
                                                      bool closed);
    /// Appends every polygon of the shape file ("bodies", their "fixtures", their "polygons"), in file order.
    static void getPhysicalVec2WithFile(const std::string& file, std::vector<std::vector<engine::Vec2>>& polygons);
    /// Fills `cells` with one value per cell of a columns x rows grid over the node's bounding box (row 0 at
    /// the bottom): -1 where the cell's centre is transparent (alpha 50 or less), else 0; empty for counts
    /// of 0 or less. The node is drawn visible at full opacity, then shown or hidden as `visibleAfter` says.
    static void initBubble(engine::Node* node, int columns, int rows, std::vector<int>& cells, bool visibleAfter);

    // ---- separator split ----

    /// Appends the pieces of the text cut at every occurrence of the separator, empty pieces kept ("a|" gives
    /// "a" and "", "" one empty piece); an empty separator appends the whole text. The list's size after it.
    static int splitStringToVect(const std::string& text, std::vector<std::string>& pieces,
                                 const std::string& separator);

    // ---- particles, slot pictures and the black tint ----
    // Particles are ParticleSystemQuadEx children that remove themselves once finished; the named ones are
    // found again as the node's first child of the name. A particle file that cannot be read adds nothing.

    /// Cache key and file of the black tint's fragment stage.
    static constexpr const char* kBlackShader = "shader/black.fsh";

    /// A particle of the file (its effect sounded when `withSound`) added to the node at the z-order and the
    /// world position, removing itself when finished; null, nothing added, when the file cannot be read.
    static ParticleSystemQuadEx* playParticleToNode(engine::Node* node, const char* file, const engine::Vec2& world,
                                                    bool withSound, int zOrder);
    /// The same at a position in the node's space.
    static ParticleSystemQuadEx* playParticleToNode2(engine::Node* node, const char* file,
                                                     const engine::Vec2& position, bool withSound, int zOrder);
    /// Restarts the node's named particle when it has stopped emitting, and moves it; creates none.
    static void onPlayParticle(engine::Node* node, const char* file, const engine::Vec2& position,
                               const std::string& name, int zOrder);
    /// Moves the node's named particle; without one, adds "particles/<shortName>.plist" (with sound) by that
    /// name, scaled and turned against the node's parent so that it stands upright.
    static void onPlayParticle2(engine::Node* node, const char* shortName, const engine::Vec2& position,
                                const std::string& name, int zOrder, float scale);
    /// Stops the emission of the node's named particle; those already out live on.
    static void pauseParticle(engine::Node* node, const std::string& name);
    /// Moves the node's named particle.
    static void updateParticlePostion(engine::Node* node, const engine::Vec2& position, const std::string& name);
    /// Removes the node's named particle.
    static void removeParticle(engine::Node* node, const std::string& name);
    /// Shows the image file in the slot in place of its setup attachment; a missing slot or setup attachment
    /// is reported in a message box and changes nothing.
    static void setSlotTexture(GXSkeletonAnimation* skeleton, const char* slotName, const char* imageFile);
    /// The same for a loaded texture.
    static void setSlotTexture(GXSkeletonAnimation* skeleton, const char* slotName, engine::Texture2D* texture);
    /// Sets the opacity and draws the sprite in black ("shader/black.fsh", built once and kept in the engine's
    /// program cache). When that stage is missing or does not build, the sprite keeps its program and a
    /// later call tries again. Returns the sprite.
    static GXSprite* changeSpriteToBlack(GXSprite* sprite, uint8_t opacity);

    // Zooms of a framework node (with a parent) about a framework focus node, and back. A zoom-in keeps the
    // node's former anchor point as a UnionData point in the node's user data and frees the one it stored
    // before; a zoom-out returns to that anchor, or to (0.5, 0.5) when the node holds none of a zoom's. The
    // zoom-outs run under kZoomOutTag and are ignored while one runs. Zooms run 0.5 s unless given a time.

    /// Tag of a running zoom-out.
    static constexpr int kZoomOutTag = 16324;

    /// Moves the anchor onto the focus (in place) and zooms the saved scales by the factors while bringing the
    /// focus to the horizontal middle of the screen and the zoomed top to the top of the visible area; at
    /// most 0.01 s applies at once without the callback, otherwise the callback runs at the end.
    static void nodeZoomIn2(engine::Node* node, engine::Node* focus, engine::CallFunc* callback,
                            const engine::Size& factors, bool easeOut, float duration);
    /// Moves and scales back to the saved position and scales, then restores the former anchor in place,
    /// saves the position and runs the callback.
    static void nodeZoomOut2(engine::Node* node, engine::CallFunc* callback, bool easeOut);
    /// Puts the anchor on the focus, staying in place, and scales the saved scales by the factors; then the
    /// callback.
    static void nodeZoomIn(engine::Node* node, engine::Node* focus, engine::CallFunc* callback,
                           const engine::Size& factors, bool easeOut);
    /// Scales back to the saved scales, then sets the former anchor and the saved position at once; then the
    /// callback.
    static void nodeZoomOut(engine::Node* node, engine::CallFunc* callback, bool easeOut);
    /// Frees every anchor value the zooms stored, clearing it from nodes that still hold it.
    static void resetZoomForTesting();

    // ---- standard dialogs ----
    // Modal dialogs of a layout over the running scene that only report the answer; the caller takes the
    // hearts. They close by their buttons alone and remove themselves once closed.

    /// Z-order of the standard dialogs in the running scene.
    static constexpr int kDialogZOrder = 12000;
    /// Z-order of a lifted heart counter, above the dialogs.
    static constexpr int kLiftedHeartZOrder = 99999;

    /// Opens the dialog of the kind and returns at once; "sure" answers "YES", "cancel" "NO" (an empty
    /// callback only closes). The key names the item shown; a key without item row shows no picture. A
    /// layout with "watchads" lifts the page's heart counter, which "cancel" returns. Kinds outside the
    /// enumeration log and open nothing. The node arguments play no part.
    static void showDialog(DialogType kind, const std::string& key, const DialogAnswerCallback& callback,
                           engine::Node* page, engine::Node* item, bool secondLayout);
    /// Lifts the page's heart counter into the running scene at kLiftedHeartZOrder, keeping its place on
    /// screen and remembering its parent and z-order (a lifted counter stays as it is); false returns a lifted
    /// counter to that parent and z-order and forgets the parent. Nothing without a counter.
    static void setSceneHeartLifted(bool lifted);
    /// "Common:002"; a visible item gets "particles/unlock.plist" at its centre in its parent; the mark, when
    /// given, fades and slides away in 0.3 s, sparks "particles/unlockend.plist" at the item while it is still
    /// visible, and removes itself. Nothing for a null item.
    static void playUnlockPaticles(engine::Node* item, engine::Node* lockMark);
    /// Shifts every direct child of the layout so that its named framework sprite sits beside the framework
    /// node: 250 towards the window's middle across, 100 up or down. Nothing for a null node or an unknown name.
    static void updateMenuPositionInUseStarDialog(engine::Node* node, GXLayerJson* layout, const std::string& spriteName);

    // ---- labels, particles and the count-down ----
    // Message texts come from the message table; a key without a message leaves the label's text as it is.

    /// Adds to the target parent a copy of the source parent's direct child label of the name, in the colour;
    /// nothing when there is no such label.
    static void copyLabel(engine::Node* sourceParent, engine::Node* targetParent, const std::string& name,
                          const engine::Color3B& color);
    /// A new autoreleased label looking like the given one; with `fromTable` its text is the message of
    /// "common:<word>" with a white outline of 8 ("perfect"), 6 ("great"), 5 ("good") or 4, else the label's
    /// own text without outline. Null for a null label.
    static engine::Label* cloneTTFLabel(engine::Label* label, const std::string& word, bool fromTable);
    /// Shows the message of the key. Nothing for a null label.
    static void setLableString(engine::Label* label, const std::string& key);
    /// The same for a label that may be null or a key that may be empty (both change nothing), switching to the
    /// system font "fonts/system.ttf" in Chinese.
    static void setLabelTxt(engine::Label* label, const std::string& key);
    /// A self-removing particle of the file (its effect sounded when `withSound`) in the node's parent at the
    /// node's position plus the offset, at the z-order, scaled by 1 / the parent's x scale; null, nothing
    /// added, without parent or when the file cannot be read.
    static ParticleSystemQuadEx* playParticle(engine::Node* node, const char* file, const engine::Vec2& offset,
                                              int zOrder, bool withSound);
    /// Plays the sound key unless it is sounding.
    static void playSound(const std::string& key);
    /// Counts 3, 2, 1, go in the middle of the visible area over the parent, one picture and sound a second,
    /// calls the callback (may be empty) 5 s after the call and removes its picture. Nothing for a null parent.
    static void playBeginNum(engine::Node* parent, const std::function<void()>& callback);
};
