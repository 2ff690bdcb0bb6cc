/*
 * Plays tracks over a range of frames: step adds scaled time, advance turns it into frames, and
 * moveTracks moves the tracks one after another. Each new play goes through begin, which raises
 * generation_, as stop does. Callbacks set off by a move may start another play, stop this one or
 * drop the timeline, so the moving code compares the generation it began with and gives up once it
 * differs.
 */
#include "timeline/ActionTimeline.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/Log.h"
#include "timeline/Frame.h"
#include "timeline/Timeline.h"

namespace engine::timeline {

ActionTimeline* ActionTimeline::create() {
    return static_cast<ActionTimeline*>((new ActionTimeline())->autorelease());
}

ActionTimeline::~ActionTimeline() {
    for (Timeline* timeline : timelines_) {
        // The track may point to another timeline by now; only a pointer back to this one is
        // cleared.
        if (timeline->getActionTimeline() == this) timeline->setActionTimeline(nullptr);
        timeline->release();
    }
}

void ActionTimeline::setDuration(int frames) { duration_ = std::max(frames, 0); }

// A negative, infinite or NaN speed becomes 0, which holds the time still without ending the play.
void ActionTimeline::setTimeSpeed(float speed) { timeSpeed_ = std::isfinite(speed) ? std::max(speed, 0.0f) : 0.0f; }

std::vector<Timeline*> ActionTimeline::getTimelinesByActionTag(int actionTag) const {
    std::vector<Timeline*> found;
    for (Timeline* timeline : timelines_)
        if (timeline->getActionTag() == actionTag) found.push_back(timeline);
    return found;
}

void ActionTimeline::addTimeline(Timeline* timeline) {
    if (!timeline || std::find(timelines_.begin(), timelines_.end(), timeline) != timelines_.end()) return;
    timeline->retain();
    timeline->setActionTimeline(this);
    timelines_.push_back(timeline);
}

void ActionTimeline::removeTimeline(Timeline* timeline) {
    auto it = std::find(timelines_.begin(), timelines_.end(), timeline);
    if (it == timelines_.end()) return;
    timelines_.erase(it);
    if (timeline->getActionTimeline() == this) timeline->setActionTimeline(nullptr);
    // Released last, because the list's reference may be the one keeping the track alive.
    timeline->release();
}

void ActionTimeline::addAnimationInfo(const AnimationInfo& info) {
    // Names stay unique: an info with a known name overwrites the earlier one in place.
    for (AnimationInfo& existing : animationInfos_)
        if (existing.name == info.name) {
            existing = info;
            return;
        }
    animationInfos_.push_back(info);
}

bool ActionTimeline::hasAnimationInfo(const std::string& name) const { return getAnimationInfo(name) != nullptr; }

const AnimationInfo* ActionTimeline::getAnimationInfo(const std::string& name) const {
    for (const AnimationInfo& info : animationInfos_)
        if (info.name == name) return &info;
    return nullptr;
}

int ActionTimeline::clampFrame(int index) const {
    const int clamped = std::clamp(index, 0, duration_);
    if (clamped != index) log("timeline: frame %d lies outside 0-%d; cut to %d", index, duration_, clamped);
    return clamped;
}

void ActionTimeline::begin(int startFrame, int endFrame, bool loop, bool playing) {
    // Tells a move still in progress that its play has been replaced.
    ++generation_;
    playing_ = playing;
    loop_ = loop;
    startFrame_ = startFrame;
    endFrame_ = endFrame;
    currentFrame_ = startFrame;
    time_ = timeOf(startFrame);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop) {
    const int start = clampFrame(startIndex);
    // An end before the start is raised to it: with a duration of 60, asking for 30 to 10 plays
    // frame 30 alone.
    const int end = std::max(clampFrame(endIndex), start);
    begin(start, end, loop, true);
    moveTracks([start](Timeline* track) { track->showFrame(start, true); }, generation_);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, bool loop) { gotoFrameAndPlay(startIndex, duration_, loop); }

void ActionTimeline::gotoFrameAndPause(int frameIndex) {
    const int frame = clampFrame(frameIndex);
    // Start and end are the same frame and nothing plays, so isDone holds at once.
    begin(frame, frame, false, false);
    moveTracks([frame](Timeline* track) { track->showFrame(frame, false); }, generation_);
}

void ActionTimeline::play(const std::string& animationName, bool loop) {
    const AnimationInfo* info = getAnimationInfo(animationName);
    if (!info) return;
    gotoFrameAndPlay(info->startIndex, info->endIndex, loop);
}

void ActionTimeline::emitFrameEvent(Frame* frame) {
    if (!frameEventCallback_) return;
    // Calling a copy keeps the callable alive even if it replaces or clears the stored callback
    // while running.
    const auto callback = frameEventCallback_;
    callback(frame);
}

void ActionTimeline::callLastFrame() {
    if (!lastFrameCallback_) return;
    const auto callback = lastFrameCallback_;
    callback();
}

bool ActionTimeline::isDone() const { return !playing_ && time_ >= timeOf(endFrame_); }

int ActionTimeline::frameAt(double time) {
    // The small addition makes up for rounding just under a frame boundary: 2.99995 frames count
    // as 3, not 2.
    const double frame = std::floor(time / static_cast<double>(kFrameInterval) + 1e-4);
    // Converting a double outside the int range is undefined, so the value is clamped before the
    // cast.
    return static_cast<int>(std::clamp(frame, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

bool ActionTimeline::moveTracks(const std::function<void(Timeline*)>& move, unsigned int generation) {
    // What a frame sets off may remove tracks or drop the last reference to this timeline; all of them
    // stay alive until the move ends.
    retain();
    // Looping over a copy keeps the iteration valid when a frame adds or removes tracks.
    std::vector<Timeline*> tracks = timelines_;
    for (Timeline* track : tracks) track->retain();
    bool undisturbed = true;
    for (Timeline* track : tracks) {
        move(track);
        if (generation != generation_) {
            undisturbed = false;
            break;
        }
    }
    for (Timeline* track : tracks) track->release();
    // This may free the timeline, so only the local result is read afterwards.
    release();
    return undisturbed;
}

void ActionTimeline::step(float dt) {
    if (!playing_) return;
    const double travel = static_cast<double>(dt) * timeSpeed_;
    // An infinite or NaN step would spoil time_ for good, so it is dropped.
    if (!std::isfinite(travel)) return;
    time_ += travel;
    // Members are read after callbacks return, so the timeline must outlive one that drops its
    // last reference.
    retain();
    // Only a degenerate speed or length passes a whole looping play in one step: its passes are skipped.
    const bool wraps = loop_ && endFrame_ > startFrame_ && travel > timeOf(endFrame_) - timeOf(startFrame_);
    if (!wraps || jumpToRemainder()) advance();
    release();
}

void ActionTimeline::stop() {
    ++generation_;
    Action::stop();
}

bool ActionTimeline::jumpToRemainder() {
    const unsigned int generation = generation_;
    const double start = timeOf(startFrame_);
    // For a range from 1 s to 3 s, time 6.5 becomes 1 + fmod(5.5, 2) = 2.5.
    time_ = start + std::fmod(time_ - start, timeOf(endFrame_) - start);
    // Called once, however many passes are skipped.
    callLastFrame();
    if (generation != generation_) return false;
    currentFrame_ = startFrame_;
    const int first = startFrame_;
    return moveTracks([first](Timeline* track) { track->showFrame(first, true); }, generation);
}

int ActionTimeline::nextKeyframeAfter(int frame) const {
    int next = INT_MAX;
    for (const Timeline* track : timelines_) {
        const std::vector<Frame*>& frames = track->getFrames();
        // The binary search needs each track's frames in ascending order of index.
        const auto after = std::upper_bound(frames.begin(), frames.end(), frame,
                                            [](int index, const Frame* f) { return index < f->getFrameIndex(); });
        if (after != frames.end()) next = std::min(next, (*after)->getFrameIndex());
    }
    return next;
}

bool ActionTimeline::enterFramesUpTo(int last, unsigned int generation) {
    while (currentFrame_ < last) {
        const int keyframe = nextKeyframeAfter(currentFrame_);
        int frame = last;
        // Tracks stop just before a keyframe and then on it, so none is jumped over: from 3 to 12
        // with a key at 10, they step to 9, 10 and 12.
        if (keyframe <= last) frame = keyframe - 1 > currentFrame_ ? keyframe - 1 : keyframe;
        // Set before the tracks move, so that a play started by a frame keeps its own position.
        currentFrame_ = frame;
        if (!moveTracks([frame](Timeline* track) { track->stepToFrame(frame); }, generation)) return false;
    }
    return true;
}

void ActionTimeline::advance() {
    const unsigned int generation = generation_;
    for (;;) {
        // The cap keeps an overshoot from entering frames beyond the range.
        const int reached = time_ >= timeOf(endFrame_) ? endFrame_ : std::min(frameAt(time_), endFrame_);
        if (!enterFramesUpTo(reached, generation)) return;
        if (reached < endFrame_) return;
        if (!loop_) {
            // The state is settled before the callback, so isDone already holds inside it and a
            // play started there is not overwritten.
            playing_ = false;
            time_ = timeOf(endFrame_);
            callLastFrame();
            return;
        }
        callLastFrame();
        if (generation != generation_) return;
        if (endFrame_ == startFrame_) {
            // A one-frame loop has no time to wrap: it stays on its frame.
            time_ = timeOf(endFrame_);
            return;
        }
        // The overshoot carries into the next pass: in a range of 0 to 10, a time of 10.5 frames
        // goes on from 0.5. The loop then repeats to enter the frames that remain.
        time_ -= timeOf(endFrame_) - timeOf(startFrame_);
        currentFrame_ = startFrame_;
        const int start = startFrame_;
        if (!moveTracks([start](Timeline* track) { track->showFrame(start, true); }, generation)) return;
    }
}

ActionTimeline* ActionTimeline::clone() const {
    ActionTimeline* copy = create();
    // Duration, speed, cloned tracks and animation infos carry over; the play position and the
    // callbacks do not.
    copy->setDuration(duration_);
    copy->setTimeSpeed(timeSpeed_);
    for (const Timeline* timeline : timelines_) copy->addTimeline(timeline->clone());
    for (const AnimationInfo& info : animationInfos_) copy->addAnimationInfo(info);
    return copy;
}

}  // namespace engine::timeline
