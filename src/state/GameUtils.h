#pragma once
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/Geometry.h"

namespace engine {
class CallFunc;
class Image;
class Node;
class Texture2D;
}  // namespace engine
class GXSkeletonAnimation;
class GXSprite;
class ParticleSystemQuadEx;

/// The game's static helpers; never instantiated.
class GameUtils {
public:
    GameUtils() = delete;

    /// Shuffles the list in place, every order equally likely. Each call seeds a generator of its own from
    /// one read of the system's random device; lists under two elements are left alone without a read.
    template <typename T>
    static void MakeRandomVector(std::vector<T>& list) {
        if (list.size() < 2) return;
        std::random_device device;
        std::mt19937 generator(device());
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
};
