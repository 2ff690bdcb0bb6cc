#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Geometry.h"
#include "state/HVDirection.h"

namespace engine {
class FiniteTimeAction;
class Image;
class Node;
class ParticleSystemQuad;
class RenderTexture;
}  // namespace engine
class GXLayerJson;
class GXSkeletonAnimation;
class GXSprite;

/// The game's second set of static helpers; never instantiated. Main thread only.
class HVUtils {
public:
    HVUtils() = delete;

    /// Bridge action telling the Java side of a picture written for the album (payload: its path).
    static constexpr int ACTION_ALBUM_ADD_IMAGE = 17;
    /// Bridge action ending an album save (empty payload).
    static constexpr int ACTION_ALBUM_SAVE_END = 34;
    /// Tag of the repeating turn of `updateAngleWhenMove`.
    static constexpr int kTurnWhenMoveTag = 9921;

    // ---- particles ----

    /// A self-removing particle of "particles/<name>.plist" (folder and extension added when missing) at the
    /// centre of the node's content, at the z-order; null, nothing added, for null arguments or a file that
    /// does not load.
    static engine::ParticleSystemQuad* playParticle(const char* name, engine::Node* node, int zOrder);
    /// Plays the names in turn, one per call, at z-order 200; each list (the names joined) keeps its own turn.
    /// Null, nothing played, when `count` differs from the names given or no name is given.
    template <typename... Names>
    static engine::ParticleSystemQuad* orderPlayParticle(engine::Node* node, int count, Names... names) {
        return orderPlayParticleList(node, namesOf(count, names...));
    }
    /// Shows or hides the node's direct particle children, restarting or stopping their emission; they no
    /// longer remove themselves.
    static void setIsParticlesInNodeVisible(engine::Node* node, bool visible);

    // ---- nodes ----

    /// Moves the node under the new parent keeping its place, scale and turn on screen and its actions; a
    /// z of -1 keeps its local z-order. Nothing for null arguments.
    static void reorderNodeToOtherParent(engine::Node* node, engine::Node* newParent, int zOrder);
    /// Changes the anchor without moving the node on screen, whatever its scale and rotation.
    static void setNodeNewAnchorPoint(engine::Node* node, const engine::Vec2& anchor);
    /// Shows the node at full opacity just outside the visible area on the side; only the one coordinate
    /// changes.
    static void setNodeOutScreen(engine::Node* node, _eDirection side);
    /// Keeps a dragged framework node within the visible area (above the banner when asked).
    static void setNodeJustMoveAbleInScreen(engine::Node* node, bool avoidBanner, const engine::Vec2& anchor);
    /// Draws the node in grey ("shader/gray.vsh" and "shader/gray.fsh") or with the standard program again;
    /// children are not touched. A grey program that does not build leaves the node as it is.
    static void setNodeGrayEffect(engine::Node* node, bool grey);
    /// Sets the visibility of the layout's nodes of the names; unknown names are skipped, and a count that
    /// differs from the names given changes nothing.
    template <typename... Names>
    static void setIsShowLayerJsonNodes(GXLayerJson* layout, bool visible, int count, Names... names) {
        setLayoutNodesVisible(layout, visible, namesOf(count, names...));
    }
    /// Calls the callback with each direct child as the list stood before the walk.
    static void makeNodeChildrenPerformCallback(engine::Node* node, const std::function<void(engine::Node*)>& callback);
    /// Runs the action on the node after the delay; it stops with the node.
    static void delayExecuteWithNode(engine::Node* node, float seconds, engine::FiniteTimeAction* action);
    /// Shows the image file in the sprite at once, then drops the unused textures. Nothing for null.
    static void replaceSpritePic(GXSprite* sprite, const char* file);
    /// Adds a translucent red layer of the node's content size at z-order 100 (a visual aid).
    static void addTestLayerColorToNode(engine::Node* node);

    // ---- skeletons and movement ----

    /// Plays the animations one after another on track 0, the last looping when `loopLast`; the total
    /// duration in seconds. Null names are skipped; a count that differs from the names given plays nothing.
    template <typename... Names>
    static float playSkeletonAnimationQueue(GXSkeletonAnimation* skeleton, bool loopLast, int count, Names... names) {
        return playAnimationList(skeleton, loopLast, namesOf(count, names...));
    }
    /// Binds up to `count` sprites of random pictures to random bones (the bone list is shuffled in place);
    /// each sprite carries one reference for the caller. Empty when there are no pictures or bones.
    static std::vector<GXSprite*> bindSpriteToSkeleton(GXSkeletonAnimation* skeleton,
                                                      const std::vector<std::string>& pictures,
                                                      std::vector<std::string>& bones, int count,
                                                      const engine::Vec2& offset);
    /// For the seconds, every 0.05 s turns the node to face the way it moved since the key's last step.
    static void updateAngleWhenMove(engine::Node* node, const std::string& key, _eDirection direction, float seconds);

    // ---- scene change and photo ----

    /// Flashes white over the running scene after the delay: `before` at full white (delay + 0.5 s), `after`
    /// once it has faded (delay + 1.5 s), the banner hidden meanwhile. Empty callbacks are skipped.
    static void changeScene(const std::function<void()>& before, const std::function<void()>& after, float delay);
    /// Writes the render texture as "temp_photo.png" into the Java side's temporary folder and tells the
    /// Java side of it; the end of the save is always sent. Nothing is written without an absolute folder.
    static void saveRenderPhotoToAlbum(engine::RenderTexture* texture);
    /// Always true.
    static bool isHdDevice();

    // ---- lists ----

    /// The pieces of the text between runs of separator characters (`GXUtils::split`): a leading separator
    /// gives an empty first piece, a trailing one nothing; an empty text gives no pieces.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    /// first .. last in a random order of a freshly seeded generator; empty when last < first.
    static std::vector<int> getShuffleVector(int first, int last);

    // ---- hit tests ----

    /// Whether segment ab meets segment cd (touching and collinear overlap included).
    static bool isSegmentIntersect(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                                   const engine::Vec2& d);
    /// Whether the content rectangles of the nodes overlap, rotation and scale included.
    static bool isNodeIntersectsAnotherNode(engine::Node* node, engine::Node* other);
    /// Moves a node not touching the target, in 0.2 s, to the nearest middle of the target's sides (within
    /// 1000); touches on a framework node are off during the move.
    static void adjustNodePostion(engine::Node* node, engine::Node* target);
    /// Whether the pixel (y from the bottom) of the RGBA image has alpha at most 4 or lies outside.
    static bool isPointTransparentInImage(const engine::Vec2& point, const engine::Image* image);
    /// Whether the bounding box shown in the slot holds the world point.
    static bool isPointInSkeletonBoundbox(const engine::Vec2& worldPoint, GXSkeletonAnimation* skeleton,
                                          const char* slotName);

    // ---- debounce and voice ----

    /// True, and the key stamped, at the key's first call, when more than the interval has passed since its
    /// last accepted call, or when the clock went back; else false.
    static bool canClick(const char* key, int64_t intervalMs);
    /// Plays the voice unless the last voice still sounds or (minimum interval 0.01 s or more) the voice
    /// debounce refuses; whether it was started.
    static bool playVoice(const std::string& key, float delay, float minimumInterval);

    /// Forgets the turn, position and click tables and the last voice, as a fresh process has them. Tests.
    static void resetForTesting();

private:
    template <typename... Names>
    static std::vector<const char*> namesOf(int count, Names... names) {
        static_assert((std::is_convertible_v<Names, const char*> && ...), "names are texts");
        std::vector<const char*> list{static_cast<const char*>(names)...};
        if (count != static_cast<int>(list.size())) return refuseCount(count, list.size());
        return list;
    }
    /// Logs the mismatch; an empty list.
    static std::vector<const char*> refuseCount(int count, std::size_t given);
    static engine::ParticleSystemQuad* orderPlayParticleList(engine::Node* node, const std::vector<const char*>& names);
    static void setLayoutNodesVisible(GXLayerJson* layout, bool visible, const std::vector<const char*>& names);
    static float playAnimationList(GXSkeletonAnimation* skeleton, bool loopLast, const std::vector<const char*>& names);

    static std::map<std::string, int> s_particleTurns;
    static std::map<std::string, engine::Vec2> s_lastPositions;
    static std::map<std::string, int64_t> s_clickStamps;
    static std::string s_lastVoice;
};
