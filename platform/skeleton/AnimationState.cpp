/*
 * Runs each track as one current entry, at most one older entry fading out beneath it, and a
 * linked list of entries queued behind. Setting, adding, clearing and advancing only relink
 * entries and append events to one pending list; listeners are called from `deliver`, at the end
 * of `update`. An entry is deleted once its Dispose event has been delivered, so entries taken off
 * a track stay valid until then. `apply` only reads this state, so it can be repeated without
 * moving time or firing events.
 */
#include "skeleton/AnimationState.h"

#include "base/Log.h"
#include "skeleton/AnimationStateData.h"
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_set>

namespace engine {
namespace {

// Track numbers are small in practice; the cap keeps a stray number from allocating gigabytes.
constexpr int kMaxTracks = 1024;

// Whole passes played: 5 seconds of a 2 second animation give 2. The duration must be above 0. The
// cap is needed because converting a float too large for an int is undefined.
int passesCompleted(float time, float duration) {
    const float passes = std::floor(time / duration);
    return passes >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(passes);
}

}  // namespace

void TrackEntry::setTrackTime(float seconds) {
    trackTime_ = seconds;
    // `eventTime_` is the excluded start of the next event range. After a jump to 1.5, keys up to
    // and including 1.5 stay silent, while a jump to 0 stores -1 so that a key at 0 still fires.
    eventTime_ = seconds > 0 ? seconds : -1.0f;
}

float TrackEntry::getEndTime() const { return animation_.getDuration(); }

AnimationState::AnimationState(const AnimationStateData& data) : data_(data) {}

AnimationState::~AnimationState() {
    // Gathered in a set so that an entry reached by two ways is deleted once. No listener hears of
    // these deletions.
    std::unordered_set<TrackEntry*> entries;
    for (const Track& track : tracks_) {
        for (TrackEntry* entry = track.current; entry; entry = entry->next_) entries.insert(entry);
        for (TrackEntry* entry = track.waiting; entry; entry = entry->next_) entries.insert(entry);
        if (track.current && track.current->mixingFrom_) entries.insert(track.current->mixingFrom_);
    }
    // An entry already unlinked from its track is held only by its undelivered Dispose event.
    for (const PendingEvent& pending : pending_)
        if (pending.type == AnimationEventType::Dispose) entries.insert(pending.entry);
    for (TrackEntry* entry : entries) delete entry;
}

const Animation* AnimationState::lookUp(const std::string& name) const {
    const Animation* animation = data_.getSkeletonData().findAnimation(name);
    if (!animation) log("animation state: no animation \"%s\"", name.c_str());
    return animation;
}

AnimationState::Track* AnimationState::trackFor(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= kMaxTracks) {
        log("animation state: track %d out of range", trackIndex);
        return nullptr;
    }
    // Growing may move the tracks, so the returned pointer holds only until the next growth.
    if (trackIndex >= static_cast<int>(tracks_.size())) tracks_.resize(trackIndex + 1);
    return &tracks_[trackIndex];
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const std::string& animationName, bool loop) {
    const Animation* animation = lookUp(animationName);
    return animation ? setAnimation(trackIndex, *animation, loop) : nullptr;
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const Animation& animation, bool loop) {
    Track* track = trackFor(trackIndex);
    if (!track) return nullptr;
    // The queue hangs behind the current entry or, on a track where nothing plays yet, starts at
    // `waiting`; the two are never both in use.
    disposeQueue(track->current ? track->current->next_ : track->waiting);
    if (track->current) track->current->next_ = nullptr;
    track->waiting = nullptr;
    auto* entry = new TrackEntry(animation, trackIndex, loop);
    // Must be known before `replaceCurrent`, which decides by it whether the old entry fades or
    // ends at once.
    if (track->current) entry->mixDuration_ = data_.getMix(track->current->animation_, animation);
    replaceCurrent(*track, entry);
    return entry;
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const std::string& animationName, bool loop, float delay) {
    const Animation* animation = lookUp(animationName);
    return animation ? addAnimation(trackIndex, *animation, loop, delay) : nullptr;
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const Animation& animation, bool loop, float delay) {
    Track* track = trackFor(trackIndex);
    if (!track) return nullptr;
    TrackEntry* last = track->current ? track->current : track->waiting;
    while (last && last->next_) last = last->next_;
    auto* entry = new TrackEntry(animation, trackIndex, loop);
    if (!last) {
        // With no earlier entry to measure from, a delay is counted in the track's own `waited`
        // time, and no delay means playing now.
        if (delay <= 0) {
            replaceCurrent(*track, entry);
        } else {
            entry->delay_ = delay;
            track->waiting = entry;
            track->waited = 0;
        }
        return entry;
    }
    entry->mixDuration_ = data_.getMix(last->animation_, animation);
    if (delay <= 0) {
        const float duration = last->animation_.getDuration();
        float end = duration;
        // A looping entry that plays now ends with its current pass: at 3 seconds of a 2 second
        // loop the end is 4, and a mix of 0.5 gives a delay of 3.5. At time 0 the rounding gives
        // 0, so the maximum keeps the first full pass. Entries still queued have not run, so their
        // plain duration is used.
        if (last->loop_ && last == track->current && duration > 0)
            end = std::max(duration, std::ceil(last->trackTime_ / duration) * duration);
        delay = std::max(0.0f, end - entry->mixDuration_);
    }
    entry->delay_ = delay;
    last->next_ = entry;
    return entry;
}

void AnimationState::replaceCurrent(Track& track, TrackEntry* entry) {
    TrackEntry* from = track.current;
    if (from) {
        queue(from, AnimationEventType::Interrupt);
        // Only one entry can fade out at a time, so a fade still running is cut short and its
        // older entry ends now.
        if (from->mixingFrom_) {
            endEntry(from->mixingFrom_);
            from->mixingFrom_ = nullptr;
        }
        from->next_ = nullptr;
        // A fading entry gets its End event later, when `updateTrack` finds the mix time used up.
        if (entry->mixDuration_ > 0) entry->mixingFrom_ = from;
        else endEntry(from);
    }
    track.current = entry;
    queue(entry, AnimationEventType::Start);
}

void AnimationState::clearTrack(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return;
    Track& track = tracks_[trackIndex];
    if (TrackEntry* current = track.current) {
        disposeQueue(current->next_);
        if (current->mixingFrom_) endEntry(current->mixingFrom_);
        endEntry(current);
    }
    disposeQueue(track.waiting);
    // The emptied slot stays, so the track count does not shrink; only `clearTracks` resets it.
    track = Track();
}

void AnimationState::clearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) clearTrack(i);
    tracks_.clear();
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[trackIndex].current;
}

void AnimationState::update(float delta) {
    delta *= timeScale_;
    for (Track& track : tracks_) updateTrack(track, delta);
    // Delivered after all tracks have moved, because a listener may add or clear tracks and so
    // change the vector the loop walks.
    deliver();
}

void AnimationState::updateTrack(Track& track, float delta) {
    if (!track.current) {
        if (!track.waiting || delta <= 0) return;
        track.waited += delta;
        if (track.waited < track.waiting->delay_) return;
        TrackEntry* entry = track.waiting;
        // With a delay of 0.5, 0.45 already waited and a step of 0.1, the entry starts 0.05 late
        // and plays that remainder at once. Only this remainder is left for the entries behind it.
        const float late = track.waited - entry->delay_;
        track.waiting = nullptr;
        replaceCurrent(track, entry);
        advance(*entry, late * entry->timeScale_);
        delta = late;
    } else {
        TrackEntry* current = track.current;
        if (TrackEntry* from = current->mixingFrom_) {
            // The fading entry moves before it may be ended, so its last events come ahead of its
            // End event.
            advance(*from, delta * from->timeScale_);
            // Mix time ignores the entry's own time scale, and the absolute value lets a fade
            // finish while time runs backwards.
            current->mixTime_ += std::fabs(delta);
            if (current->mixTime_ >= current->mixDuration_) {
                endEntry(from);
                current->mixingFrom_ = nullptr;
            }
        }
        advance(*current, delta * current->timeScale_);
    }
    // Queued entries start exactly where the previous one reached their delay; the time past
    // that point is played on the new entry.
    while (delta > 0) {
        TrackEntry* current = track.current;
        TrackEntry* next = current->next_;
        if (!next || current->trackTime_ < next->delay_) break;
        // The overshoot is in the entry's track time and is divided back into state time: at 2.2
        // with a delay of 2 and a time scale of 2, 0.1 seconds are left over.
        float late = current->timeScale_ > 0 ? (current->trackTime_ - next->delay_) / current->timeScale_ : 0.0f;
        // An entry queued with a delay long past would otherwise start with more time than this
        // step holds.
        late = std::min(late, delta);
        current->next_ = nullptr;
        replaceCurrent(track, next);
        advance(*next, late * next->timeScale_);
        delta = late;
    }
}

void AnimationState::advance(TrackEntry& entry, float delta) {
    const float before = entry.trackTime_;
    float after = before + delta;
    // Without looping, time stops at 0; a looping entry may go negative, since `Animation::apply`
    // wraps it.
    if (!entry.loop_ && after < 0) after = 0;
    entry.trackTime_ = after;
    // Lets an entry that begins at or beyond its end, such as one with duration 0, still complete
    // once.
    const bool first = !entry.advanced_;
    entry.advanced_ = true;
    if (delta < 0) {
        // Moving the mark back lets the keys passed in reverse fire again once time runs forward.
        entry.eventTime_ = after;  // playing backwards fires nothing
        return;
    }
    // A step of 0 leaves the mark alone, so a key at 0 still waits for the first forward step.
    if (delta > 0) {
        std::vector<const SkeletonEvent*> events;
        entry.animation_.collectEvents(entry.eventTime_, after, entry.loop_, events);
        for (const SkeletonEvent* event : events) queue(&entry, AnimationEventType::Event, event);
        entry.eventTime_ = after;
    }
    const float duration = entry.animation_.getDuration();
    if (entry.loop_) {
        if (duration <= 0 || delta <= 0) return;
        const int passes = passesCompleted(after, duration);
        // One step reports one completion however many ends it passes: from 1.5 to 6.5 in a 2
        // second loop, the count goes straight to 3.
        if (passes > passesCompleted(before, duration)) {
            entry.loopCount_ = passes;
            queue(&entry, AnimationEventType::Complete);
        }
    } else if (after >= duration && (before < duration || first)) {
        entry.loopCount_ = 1;
        queue(&entry, AnimationEventType::Complete);
    }
}

void AnimationState::endEntry(TrackEntry* entry) {
    queue(entry, AnimationEventType::End);
    // Dispose must be the last event queued for an entry, because delivering it deletes the entry.
    queue(entry, AnimationEventType::Dispose);
}

// Entries that never started get Dispose alone, without an End event.
void AnimationState::disposeQueue(TrackEntry* first) {
    while (first) {
        TrackEntry* next = first->next_;
        first->next_ = nullptr;
        queue(first, AnimationEventType::Dispose);
        first = next;
    }
}

void AnimationState::queue(TrackEntry* entry, AnimationEventType type, const SkeletonEvent* event) {
    // The loop count is copied now, since the entry may advance further before delivery.
    pending_.push_back({entry, type, event, entry->loopCount_});
}

void AnimationState::deliver() {
    if (delivering_) return;  // a listener calling update: the outer loop delivers what it adds
    delivering_ = true;
    // Listeners may set, add or clear animations; what they cause is appended and delivered in turn.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Copied because a listener's calls can append to the list and move its elements, which is
        // also why the loop uses an index.
        const PendingEvent pending = pending_[i];
        TrackEntry& entry = *pending.entry;
        if (entry.listener_) entry.listener_(entry, pending.type, pending.event, pending.loopCount);
        if (listener_) listener_(entry, pending.type, pending.event, pending.loopCount);
        // Both listeners have seen the entry by now; pointers to it kept elsewhere are dead from
        // here on.
        if (pending.type == AnimationEventType::Dispose) delete pending.entry;
    }
    pending_.clear();
    delivering_ = false;
}

void AnimationState::apply(Skeleton& skeleton) const {
    for (const Track& track : tracks_) {
        const TrackEntry* entry = track.current;
        if (!entry) continue;
        float alpha = 1;
        if (const TrackEntry* from = entry->mixingFrom_) {
            // The old entry is posed in full and the new one over it by its share of the mix: 0.1
            // of 0.4 seconds gives an alpha of 0.25.
            from->animation_.apply(skeleton, from->trackTime_, from->loop_, 1);
            alpha = entry->mixDuration_ > 0 ? std::min(1.0f, entry->mixTime_ / entry->mixDuration_) : 1.0f;
        }
        entry->animation_.apply(skeleton, entry->trackTime_, entry->loop_, alpha);
    }
}

}  // namespace engine
