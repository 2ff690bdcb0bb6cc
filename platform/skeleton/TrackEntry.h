#pragma once
// One animation playing, or queued to play, on a track of an animation state.

#include <functional>

namespace engine {

class Animation;
class TrackEntry;
struct SkeletonEvent;

/// What happened to a track entry. Start is 0; the others follow in this order.
enum class AnimationEventType { Start = 0, Interrupt, End, Complete, Dispose, Event };

/// Called for every event of an entry: `event` is set for `AnimationEventType::Event` only;
/// `loopCount` is the number of passes the entry has completed.
using AnimationStateListener =
    std::function<void(TrackEntry& entry, AnimationEventType type, const SkeletonEvent* event, int loopCount)>;

/// Entries belong to their animation state; one is freed right after its dispose event has been
/// delivered, so a pointer to it is good until then.
class TrackEntry {
public:
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const Animation& getAnimation() const { return animation_; }
    int getTrackIndex() const { return trackIndex_; }
    bool getLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    /// Seconds of the previous entry's track time after which this entry starts; on an empty
    /// track, seconds of waiting.
    float getDelay() const { return delay_; }
    /// Seconds played on the entry's own clock (its time scale applied); grows past the duration,
    /// a looping entry wraps only when posing.
    float getTrackTime() const { return trackTime_; }
    /// Seeks: no event keyed between the old and the new time fires; seeking to 0 or earlier
    /// restarts, so a key at 0 fires again.
    void setTrackTime(float seconds);
    /// Multiplies the state's delta for this entry; 0 pauses it, negative plays it backwards.
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    /// The animation's duration in seconds.
    float getEndTime() const;
    /// Seconds over which this entry fades in over the one it replaces.
    float getMixDuration() const { return mixDuration_; }
    void setMixDuration(float seconds) { mixDuration_ = seconds; }
    /// Seconds of fading in done so far.
    float getMixTime() const { return mixTime_; }
    /// The entry queued after this one, or null.
    TrackEntry* getNext() const { return next_; }
    /// The entry this one is fading in over, or null.
    TrackEntry* getMixingFrom() const { return mixingFrom_; }
    /// Passes completed: rises at the end of each loop; 1 once a one-shot has reached its end.
    int getLoopCount() const { return loopCount_; }
    /// Listener for this entry alone, called before the state's listener; replaces an earlier one.
    void setListener(AnimationStateListener listener) { listener_ = std::move(listener); }

private:
    friend class AnimationState;
    TrackEntry(const Animation& animation, int trackIndex, bool loop)
        : animation_(animation), trackIndex_(trackIndex), loop_(loop) {}

    const Animation& animation_;
    int trackIndex_;
    bool loop_;
    float delay_ = 0;
    float trackTime_ = 0;
    float eventTime_ = -1;  // events are fired after this time; -1 lets a key at 0 fire
    float timeScale_ = 1;
    float mixDuration_ = 0;
    float mixTime_ = 0;
    bool advanced_ = false;
    int loopCount_ = 0;
    TrackEntry* next_ = nullptr;
    TrackEntry* mixingFrom_ = nullptr;
    AnimationStateListener listener_;
};

}  // namespace engine
