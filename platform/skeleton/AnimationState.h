#pragma once
// Plays animations on numbered tracks: queues, mixing, time scale and listeners.
//
// `update` advances time and delivers the events it caused (and those of set, add and clear
// calls made since) to the listeners; `apply` then poses a skeleton. Later tracks are applied
// over earlier ones.

#include "skeleton/TrackEntry.h"

#include <string>
#include <vector>

namespace engine {

class AnimationStateData;
class Skeleton;

class AnimationState {
public:
    /// The data (and its skeleton data) outlives the state.
    explicit AnimationState(const AnimationStateData& data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const AnimationStateData& getData() const { return data_; }
    /// Multiplies every delta; 1 by default.
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    /// Listener for every entry's events, called after the entry's own; replaces an earlier one.
    void setListener(AnimationStateListener listener) { listener_ = std::move(listener); }

    /// Plays the animation on the track at once, ending or fading out what ran there and
    /// dropping what was queued. Null (with a log line) for an unknown name or a bad track.
    TrackEntry* setAnimation(int trackIndex, const std::string& animationName, bool loop);
    TrackEntry* setAnimation(int trackIndex, const Animation& animation, bool loop);
    /// Queues the animation after the track's last entry, starting `delay` seconds into that
    /// entry. A delay of 0 or less starts it at that entry's end (its duration, or the end of its
    /// current loop when it loops and plays now) less the mix duration between the two. Null for
    /// an unknown name or a bad track.
    TrackEntry* addAnimation(int trackIndex, const std::string& animationName, bool loop, float delay);
    TrackEntry* addAnimation(int trackIndex, const Animation& animation, bool loop, float delay);
    /// Ends what plays on the track and drops what is queued; no completion is reported.
    void clearTrack(int trackIndex);
    void clearTracks();

    /// The entry playing on the track, or null.
    TrackEntry* getCurrent(int trackIndex) const;
    /// One more than the highest track used since the last `clearTracks`.
    int getTrackCount() const { return static_cast<int>(tracks_.size()); }

    /// Advances every track by `delta` seconds times the time scales, starts queued entries and
    /// delivers the pending events.
    void update(float delta);
    /// Poses the skeleton's bones and slots from the tracks (world transforms are not updated).
    void apply(Skeleton& skeleton) const;

private:
    struct Track {
        TrackEntry* current = nullptr;
        TrackEntry* waiting = nullptr;  // first entry queued on an empty track
        float waited = 0;
    };
    struct PendingEvent {
        TrackEntry* entry;
        AnimationEventType type;
        const SkeletonEvent* event;
        int loopCount;
    };

    Track* trackFor(int trackIndex);
    const Animation* lookUp(const std::string& name) const;
    void replaceCurrent(Track& track, TrackEntry* entry);
    void updateTrack(Track& track, float delta);
    void advance(TrackEntry& entry, float delta);
    void endEntry(TrackEntry* entry);
    void disposeQueue(TrackEntry* first);
    void queue(TrackEntry* entry, AnimationEventType type, const SkeletonEvent* event = nullptr);
    void deliver();

    const AnimationStateData& data_;
    float timeScale_ = 1;
    std::vector<Track> tracks_;
    std::vector<PendingEvent> pending_;
    bool delivering_ = false;
    AnimationStateListener listener_;
};

}  // namespace engine
