#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/GXBase.h"
#include "skeleton/SkeletonAnimation.h"

namespace engine {
class Animation;
class Atlas;
class Attachment;
class AtlasAttachmentLoader;
class Bone;
class Image;
class RegionAttachment;
class SkeletonData;
class Slot;
class Texture2D;
struct EventData;
}  // namespace engine

class GXSkeletonData;

/// The framework's skeleton node: the engine's skeleton node with the touch model of GXBase, built on skeleton
/// data shared through the skeleton-data cache. On top of the runtime: short forms of animation control, the
/// name last started per track, slot pictures replaced by any texture or overwritten in the atlas, nodes that
/// follow bones, slot opacity and fades, bone and slot geometry, and a bounding box and hit area that follow
/// the drawn figure. Main thread only.
///
/// Lifecycle: onEnter runs doOnEnter (touch listeners), then the runtime's enter, which schedules `update`
/// every frame; onExit runs doOnExit, then the runtime's exit.
class GXSkeletonAnimation : public engine::SkeletonAnimation, public GXBase {
public:
    /// The slot pictures' generated atlases name their page by this key while a texture object is shown.
    static constexpr const char* kSlotTextureKey = "_slotTextureKey_";

    // ---- creation; every form returns an autoreleased node, or null ----

    /// The skeleton `name`.json with the atlas `name`.atlas, through the cache; the scale has no effect.
    static GXSkeletonAnimation* createWithFile(const std::string& name, float scale = 1.0f);
    /// The cached data of the skeleton file (parsed with the atlas file when not cached yet); the scale has no
    /// effect (cached skeletons are parsed at scale 1) and the file names are not recorded. Null (the cache
    /// logs why) when either file cannot be read.
    static GXSkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                               float scale = 1.0f);
    /// Parses the skeleton file with the caller's atlas at the scale; the node owns the data, the caller keeps
    /// the atlas alive longer than the node. Null (logged) when the file cannot be read.
    static GXSkeletonAnimation* createWithFile(const std::string& skeletonFile, engine::Atlas* atlas, float scale);
    /// A node on the shared data, holding one reference on it. Null for null data.
    static GXSkeletonAnimation* createWithData(GXSkeletonData* data);
    /// A node on runtime data it does not own; the data must outlive the node. Null for null data.
    static GXSkeletonAnimation* createWithData(const engine::SkeletonData* data);

    /// Not initialised: cascading opacity and colour on, owning its data until built on shared data.
    GXSkeletonAnimation();
    /// Disposes the slot replacements and releases the shared data.
    ~GXSkeletonAnimation() override;

    // ---- animation control ----

    using engine::SkeletonAnimation::addAnimation;
    /// Plays the animation on the track at once, turning a reversed node (negative time scale) forwards again.
    /// Null when the skeleton has no such animation.
    engine::TrackEntry* playAnimation(const std::string& name, bool loop, int track = 0);
    /// Queues the animation on the track after the delay in seconds (see AnimationState::addAnimation); null
    /// when unknown.
    engine::TrackEntry* addAnimation(const std::string& name, bool loop, int track = 0, float delay = 0.0f);
    /// Clears the track.
    void stopAnimation(int track = 0);
    /// Clears every track.
    void stopAllAnimation();
    /// Plays the animation on track 0 backwards from its end (a looping one from 10000 passes in); the next
    /// playAnimation plays forwards again. Null when unknown.
    engine::TrackEntry* playAnimationReverse(const std::string& name, bool loop);
    /// The skeleton data's animation of that name, or null.
    const engine::Animation* getAnimation(const std::string& name) const;
    /// The skeleton data's event of that name, or null.
    const engine::EventData* getEvent(const std::string& name) const;
    /// Seconds of the first key of the event (with that string value unless null) in the animation's event
    /// timelines: all of them for timeline index -1, else the one at the index. -1 when none is found, the
    /// animation is unknown or the index lies outside its timelines.
    float getAnimationEventTime(const std::string& animationName, const std::string& eventName,
                                const char* stringValue = nullptr, int timelineIndex = -1) const;
    /// The name of the animation playing on the track, or "".
    std::string getPlayingAnimationName(int track = 0) const;
    /// The name of the animation last started on the track (kept after the track is cleared), or "".
    std::string getAnimationName(int track = 0) const;
    /// Mix seconds when `to` replaces `from`; false when either is unknown.
    bool setAnimationMix(const std::string& from, const std::string& to, float duration);
    /// The same mix seconds for every ordered pair of different names of the list.
    void setAnimationMix(const std::vector<std::string>& names, float duration);
    /// True for an empty track; else whether the playing entry reached its animation's duration.
    bool isSkeletonAniCompleted(int track = 0) const;
    /// The playing entry's loop flag; false for an empty or unknown track.
    bool isAnimationLoop(int track = 0) const;
    /// Node time scale 0.
    void pauseAllAnimation();
    /// Node time scale set to `timeScale`.
    void resumeAllAnimation(float timeScale = 1.0f);
    /// The entry's time scale 0; nothing for null.
    static void pauseAnimation(engine::TrackEntry* entry);
    /// The entry's time scale set; nothing for null.
    static void resumeAnimation(engine::TrackEntry* entry, float timeScale = 1.0f);
    /// The entry's track time set to `seconds`; nothing for null.
    static void seekAnimation(engine::TrackEntry* entry, float seconds);

    // ---- slot pictures ----

    /// Shows the texture file (the texture registry first, then the texture cache) in the slot in place of its
    /// attachment, with that attachment's place, rotation and size, flipped upside down when asked. The pixel
    /// format name goes into the generated atlas ("RGBA8888"). Nothing changes for an unknown slot, a slot
    /// without a region attachment to take the place from, or a texture that cannot be had.
    void setSlotTexture(const std::string& slotName, const std::string& textureFile, const std::string& pixelFormat,
                        bool flipY = false);
    /// The same for a texture object; the generated atlas holds its own reference on it. Nothing for null.
    void setSlotTexture(const std::string& slotName, engine::Texture2D* texture, bool flipY = false);
    /// Disposes the slot's replacement and leaves the slot without attachment; nothing for an unknown slot.
    void clearSlotTexture(const std::string& slotName);
    /// Writes the image file's pixels over the attachment's region of its atlas page, seen by every node drawn
    /// from that page. The attachment: the named one of the slot (empty: none), else the slot's current, else
    /// its setup attachment. False when the slot, attachment or image is missing, the attachment is no region
    /// or mesh, or the image does not fit (see the image form).
    bool setSlotAttachmentTexture(const std::string& slotName, const std::string& attachmentName,
                                  const std::string& imageFile);
    /// The same with an image, which must be RGBA8 of exactly the region's pixel size; null clears the region
    /// to transparent. Also false for a region stored rotated or a page texture that is not RGBA8888.
    bool setSlotAttachmentTexture(const std::string& slotName, const std::string& attachmentName,
                                  engine::Image* image);

    // ---- slot opacity and fades ----

    /// The slot's alpha becomes opacity / 255; nothing for an unknown slot.
    void setSlotOpacity(const std::string& slotName, uint8_t opacity);
    /// The slot's alpha times 255, truncated; 255 for an unknown slot.
    uint8_t getSlotOpacity(const std::string& slotName) const;
    /// Fades the slot's alpha to opacity / 255 over the seconds, replacing a fade of the slot. Nothing for an
    /// unknown slot, a duration of 0 or less, or the opacity the slot has.
    void slotFadeTo(const std::string& slotName, float duration, uint8_t opacity);
    /// Fades to 255.
    void slotFadeIn(const std::string& slotName, float duration);
    /// Fades to 0.
    void slotFadeOut(const std::string& slotName, float duration);
    /// Drops the slot's fade, leaving its alpha where it is.
    void stopSlotFadeTo(const std::string& slotName);
    /// Drops every fade.
    void clearSlotFadeTo();

    // ---- bone and slot geometry (node space unless named world) ----

    /// The root bone's world position plus the bone's (skeleton units); (0, 0) for an unknown bone.
    engine::Vec2 getBonePosition(const std::string& boneName) const;
    /// getBonePosition in world space; (0, 0) for an unknown bone.
    engine::Vec2 getBoneWorldPosition(const std::string& boneName) const;
    /// getBonePosition of the slot's bone; (0, 0) for an unknown slot.
    engine::Vec2 getSlotPosition(const std::string& slotName) const;
    /// getSlotPosition in world space; (0, 0) for an unknown slot.
    engine::Vec2 getSlotWorldPosition(const std::string& slotName) const;
    /// Where the slot bone's origin lies in the rectangle of the slot's region attachment, as an anchor point;
    /// (0, 0) for an unknown slot or one without a region attachment of non-zero size.
    engine::Vec2 getSlotAnchorPoint(const std::string& slotName) const;
    /// The anchor as getSlotAnchorPoint, the attachment's size, the node's position plus the root bone's and the
    /// slot bone's world positions, and the slot bone's own rotation in degrees. False, outputs untouched, for
    /// an unknown slot or one without a region attachment.
    bool getSlotInfo(const std::string& slotName, engine::Vec2& anchor, engine::Vec2& position, engine::Size& size,
                     float& rotation) const;

    // ---- bound nodes ----

    /// The node follows the bone every frame: its position (plus the offset in skeleton units), and when asked
    /// its on-screen rotation (plus the offset in degrees) and scale (times the factor). False for a null node or
    /// an unknown bone. The node is not retained: once it is destroyed the binding is dropped. A node without parent
    /// is skipped.
    bool bindNodeToBone(engine::Node* node, const std::string& boneName, const engine::Vec2& offset = engine::Vec2::ZERO,
                        bool followRotation = false, float rotationOffset = 0.0f, bool followScale = false,
                        float scaleFactor = 1.0f);
    /// The same on the slot's bone at the place, rotation and scale of a region attachment: the named one of
    /// the slot (empty: none), else the current, else the setup attachment. False for a null node, an unknown
    /// slot or a missing or non-region attachment.
    bool bindNodeToSlotAttachment(engine::Node* node, const std::string& slotName,
                                  const std::string& attachmentName = "", bool followRotation = false,
                                  bool followScale = false, const engine::Vec2& offset = engine::Vec2::ZERO,
                                  float rotationOffset = 0.0f, float scaleFactor = 1.0f);
    /// Removes the first binding of the node.
    void removeBindNode(engine::Node* node);

    // ---- names and touch ----

    /// The skeleton file name recorded for clones made by file; "" until set.
    const std::string& getSkeletonDataFile() const { return skeletonDataFile_; }
    void setSkeletonDataFile(const std::string& file) { skeletonDataFile_ = file; }
    /// The atlas file name recorded beside it; "" until set.
    const std::string& getAtlasFile() const { return atlasFile_; }
    void setAtlasFile(const std::string& file) { atlasFile_ = file; }
    /// Whether the node parsed and owns its data (the file-and-atlas-object form).
    bool isOwnsSkeletonData() const { return ownsSkeletonData_; }
    /// Hit area of that size in node space, placed by the node's anchor point.
    void setTouchAbleSize(const engine::Size& size);

    // ---- GXBase ----

    /// A skeleton has no lazily loaded picture: nothing.
    void loadSpriteTexture(bool async) override;
    /// Nothing.
    void unloadSpriteTexture() override;
    /// The size of getBoundingBox.
    engine::Size getContentScaleSize() override;
    /// getBoundingBox through the parent's node-to-world transform (as it is without a parent).
    engine::Rect getContentRectInWorld() override;
    /// The box around the drawn attachments in node space; it follows a mirrored node.
    engine::Rect getContentRectInNode() override;
    /// A node on the same shared data; for an owning node one read again through the cache from the recorded
    /// files; else one on the same runtime data. File names, properties, opacity, colour and children (as
    /// GXBase clones them) are copied. Null when the new node cannot be made.
    GXBase* clone(bool copyAll, bool cloneOthers) override;
    /// A node on the same skeleton data with the file names copied, with properties, opacity and colour when
    /// asked; no children. It keeps the data alive: a reference on the shared data, or on this node when this
    /// node owns the data.
    virtual GXSkeletonAnimation* cloneWithSkeletonData(bool copyProperties, bool copyAll);
    /// Nothing.
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& file, bool async) override;
    /// Nothing.
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;

    // ---- engine hooks ----

    /// The runtime's listeners first; a start also records the track's animation name.
    void onAnimationStateEvent(int trackIndex, engine::AnimationEventType type, const engine::SkeletonEvent* event,
                               int loopCount) override;
    /// With a rotation, the node-space box through the node-to-parent transform; else the runtime's box.
    engine::Rect getBoundingBox() const override;
    /// The runtime's update, then the bound nodes follow, then (for dt > 0) the slot fades step.
    void update(float dt) override;
    /// doOnEnter, then the runtime's enter.
    void onEnter() override;
    /// doOnExit, then the runtime's exit.
    void onExit() override;

private:
    /// One slot picture shown in place of the slot's own; the loader and attachment live on the atlas.
    struct SlotReplacement {
        engine::Slot* slot;
        std::unique_ptr<engine::Atlas> atlas;
        std::unique_ptr<engine::AtlasAttachmentLoader> loader;
        std::unique_ptr<engine::RegionAttachment> attachment;
    };
    /// Where on its bone a bound node sits: a region attachment's place, rotation and scale, copied when it is
    /// bound (the attachment may be a slot picture disposed later); the identity for the bone itself.
    struct BonePlacement {
        float x = 0.0f;
        float y = 0.0f;
        float rotation = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
    };
    struct BoundNode {
        /// Not kept alive by the binding; reads null once the node is destroyed.
        GXWeakNode node;
        engine::Bone* rootBone;
        engine::Bone* bone;
        engine::Vec2 offset;
        bool followRotation;
        float rotationOffset;
        bool followScale;
        float scaleFactor;
        BonePlacement placement;
    };
    struct SlotFade {
        engine::Slot* slot;
        /// Alpha change per second.
        float speed;
        /// Alpha 0..1.
        float target;
    };

    bool initWithCacheData(GXSkeletonData* data);
    bool initWithSharedData(const engine::SkeletonData* data);
    /// A node on this node's runtime data that keeps the data alive.
    GXSkeletonAnimation* createOnSameData();
    void copyFileNamesFrom(const GXSkeletonAnimation& source);
    /// Opacity and colour after GXBase's property copy.
    void copyLookTo(GXSkeletonAnimation* target);
    /// The box around the drawn attachments in node space.
    engine::Rect boundsInNode() const;
    /// The bone named "root", else the first bone; null only for a skeleton without bones.
    engine::Bone* rootBone() const;
    /// Root bone's plus the bone's world position.
    engine::Vec2 bonePosition(const engine::Bone& bone) const;
    /// The named attachment of the slot, else its current, else its setup attachment; null when none.
    engine::Attachment* findSlotAttachment(const engine::Slot& slot, const std::string& attachmentName) const;
    /// Drops the slot's replacement, taking it off the slot first when it is shown there.
    void disposeSlotReplacement(engine::Slot& slot);
    void updateBoundNodes();
    void updateSlotFades(float dt);
    void removeSlotFade(const engine::Slot* slot);

    std::string skeletonDataFile_;
    std::string atlasFile_;
    bool ownsSkeletonData_ = true;
    GXSkeletonData* cacheData_ = nullptr;
    /// What keeps shared runtime data alive when no cache data does: the owning node this one was cloned from.
    engine::Ref* dataKeeper_ = nullptr;
    std::vector<SlotReplacement> replacedSlots_;
    std::vector<BoundNode> boundNodes_;
    std::vector<SlotFade> slotFades_;
    std::map<int, std::string> trackAnimationNames_;
};
