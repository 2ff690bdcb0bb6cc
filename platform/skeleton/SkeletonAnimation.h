#pragma once
// The engine's node for a skeleton: it poses the skeleton from an animation state every frame and draws
// the shown attachments as textured triangles.

#include "engine/Node.h"
#include "engine/render/TrianglesCommand.h"
#include "skeleton/AnimationState.h"
#include "skeleton/SkeletonTriangles.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Atlas;
class AtlasAttachmentLoader;
class AnimationStateData;
class Attachment;
class Bone;
class Skeleton;
class SkeletonData;
class Slot;

/// Lifecycle: the node's base order (see `Node`); entering the running scene schedules `update` every
/// frame, leaving it stops that. Nodes are made, updated and destroyed on the main thread.
///
/// Events of the animation state are delivered during `update` (those of set, add and clear calls made
/// since the last update among them): first a track entry's own, through `onTrackEntryEvent`, then the
/// node's, through `onAnimationStateEvent`. The node keeps itself alive until the end of the frame in
/// which it updated, so a listener may remove it from its parent.
class SkeletonAnimation : public Node {
public:
    /// Called with the index of the track whose entry started or ended.
    using TrackListener = std::function<void(int trackIndex)>;
    /// Called with the track index and the passes completed so far.
    using CompleteListener = std::function<void(int trackIndex, int loopCount)>;
    /// Called with the track index and the event key that was passed.
    using EventListener = std::function<void(int trackIndex, const SkeletonEvent& event)>;

    /// Reads the skeleton file at the scale with an atlas the caller keeps alive longer than the node; the
    /// node owns the data. Null (logged) when the file cannot be read.
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonFile, Atlas* atlas, float scale = 1);
    /// Reads the atlas file (page textures through `SkeletonTextureLoader`) and the skeleton file at the
    /// scale; the node owns both. Null (logged) when either cannot be read.
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                 float scale = 1);
    /// A node on shared data, which must outlive the node. Null for null data.
    static SkeletonAnimation* createWithData(const SkeletonData* data);

    /// Not initialised; the creators and the init calls finish it.
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    /// The initialisers the creators call; false when the data cannot be had.
    bool initWithJsonFile(const std::string& skeletonFile, Atlas* atlas, float scale = 1);
    bool initWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1);
    bool initWithData(const SkeletonData* data);

    /// The data, the posed skeleton and the animation state; null before a successful init.
    const SkeletonData* getSkeletonData() const { return data_; }
    Skeleton* getSkeleton() const { return skeleton_.get(); }
    AnimationState* getState() const { return state_.get(); }
    AnimationStateData* getStateData() const { return stateData_.get(); }

    /// Animation control on the state (see `AnimationState`); entries are null for an unknown name.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
    /// The entry playing on the track, or null.
    TrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTrack(int trackIndex = 0);
    void clearTracks();
    /// Mix in seconds when `to` replaces `from`; false when either name is unknown.
    bool setMix(const std::string& from, const std::string& to, float seconds);
    /// Multiplies the seconds every update advances the state by; 1 by default, 0 pauses, negative plays
    /// backwards.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Skins, pose and look-ups on the skeleton (see `Skeleton`).
    /// The skin of that name (empty clears the skin); false, nothing changed, when unknown.
    bool setSkin(const std::string& skinName);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    /// Recomputes the world transforms at once, without waiting for the next update.
    void updateWorldTransform();
    /// Null when absent.
    Bone* findBone(const std::string& boneName) const;
    Slot* findSlot(const std::string& slotName) const;
    /// The slot's attachment of that name from the current skin, else the default skin; null when none.
    Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    /// Shows the named attachment in the slot (empty: nothing); false when the slot or attachment is missing.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);

    /// The node's listeners, for every entry; each replaces the one set before (empty removes it).
    void setStartListener(TrackListener listener) { listeners_.start = std::move(listener); }
    void setEndListener(TrackListener listener) { listeners_.end = std::move(listener); }
    void setCompleteListener(CompleteListener listener) { listeners_.complete = std::move(listener); }
    void setEventListener(EventListener listener) { listeners_.event = std::move(listener); }
    /// Listeners of one entry, called before the node's; forgotten once the entry is disposed. The
    /// entry's own `TrackEntry::setListener` is taken for them. Null entries are ignored.
    void setTrackStartListener(TrackEntry* entry, TrackListener listener);
    void setTrackEndListener(TrackEntry* entry, TrackListener listener);
    void setTrackCompleteListener(TrackEntry* entry, CompleteListener listener);
    void setTrackEventListener(TrackEntry* entry, EventListener listener);

    /// Every state event: calls the node's listener for start, end, complete and event.
    virtual void onAnimationStateEvent(int trackIndex, AnimationEventType type, const SkeletonEvent* event,
                                       int loopCount);
    /// Every event of an entry with listeners set through the node: calls that entry's listener.
    virtual void onTrackEntryEvent(TrackEntry& entry, AnimationEventType type, const SkeletonEvent* event,
                                   int loopCount);

    /// Source and destination factors; premultiplied alpha by default, and vertex colours are then
    /// premultiplied too (any blend with source factor ONE).
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    /// Advances the state by `dt` times the time scale, delivers its events, applies it and updates the
    /// world transforms; `update(0)` poses without advancing.
    void update(float dt) override;
    /// Queues one triangles command for each run of attachments that share a texture.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
    /// The box around the shown region and mesh attachments, scaled by the node's scale and moved by its
    /// position (the parent's space, rotation left out); zero size at the position when nothing is shown.
    Rect getBoundingBox() const override;
    void onEnter() override;
    void onExit() override;

private:
    struct Listeners {
        TrackListener start;
        TrackListener end;
        CompleteListener complete;
        EventListener event;
    };
    // One visit's commands and the triangles they point at; a node visited twice in a frame (a render
    // texture and the screen) must not overwrite geometry still queued.
    struct Drawing {
        SkeletonTriangles triangles;
        std::vector<TrianglesCommand> commands;
    };

    bool initWithOwnedData(std::unique_ptr<SkeletonData> data, const std::string& skeletonFile);
    Listeners* listenersFor(TrackEntry* entry);
    static void dispatch(const Listeners& listeners, int trackIndex, AnimationEventType type,
                         const SkeletonEvent* event, int loopCount);
    Drawing& nextDrawing();

    // Declared so that what depends on the data goes first.
    std::unique_ptr<Atlas> ownedAtlas_;
    std::unique_ptr<AtlasAttachmentLoader> ownedLoader_;
    std::unique_ptr<SkeletonData> ownedData_;
    const SkeletonData* data_ = nullptr;
    std::unique_ptr<AnimationStateData> stateData_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;

    float timeScale_ = 1;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    Listeners listeners_;
    std::unordered_map<const TrackEntry*, Listeners> entryListeners_;

    std::vector<std::unique_ptr<Drawing>> drawings_;
    size_t drawingsUsed_ = 0;
    unsigned int drawingFrame_ = 0;
};

}  // namespace engine
