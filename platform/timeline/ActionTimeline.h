#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "timeline/AnimationInfo.h"

namespace engine::timeline {

class Frame;
class Timeline;

/// The scene editor's animation as an engine action: tracks of keyframes over a length in frames, played
/// on the tracks' nodes by frame number, with named ranges.
///
/// Time: one frame lasts 1 / (speed x 60) s; each action step moves the timeline on by dt x speed. Every
/// frame passed is entered once, in order, also when one step passes several; only a step that passes more
/// than a whole looping play skips: it calls the last-frame callback once and plays on from the start frame
/// to where the time then stands (the remainder of the passes). A play starts by showing its
/// start frame at once; at its end frame a play that does not loop stops there (not playing, its time at
/// the end) and calls the last-frame callback, after which the action is done and the action manager
/// removes it; a looping play calls the callback and goes on from its start frame. A pause shows one frame
/// and is done at once; so is a timeline that never played.
///
/// Starting the action on a node binds no track: whoever runs it gives the tracks their nodes (after the
/// plain start, from an override of `startWithTarget`, or beforehand). The tracks keep their nodes.
class ActionTimeline : public Action {
public:
    /// The length of one frame at speed 1, in seconds.
    static constexpr float kFrameInterval = 1.0f / 60.0f;

    /// An autoreleased empty timeline: length 0, speed 1, not playing.
    static ActionTimeline* create();
    ~ActionTimeline() override;

    /// The length in frames (the last frame's number); negative counts as 0.
    int getDuration() const { return duration_; }
    void setDuration(int frames);
    /// How fast time runs (1 is 60 frames a second); negative and not finite count as 0.
    float getTimeSpeed() const { return timeSpeed_; }
    void setTimeSpeed(float speed);
    /// The length of one frame at speed 1, in seconds.
    float getFrameInterval() const { return kFrameInterval; }

    /// The tracks, in the order they were added.
    const std::vector<Timeline*>& getTimelines() const { return timelines_; }
    /// The tracks for one editor action tag, in the order they were added.
    std::vector<Timeline*> getTimelinesByActionTag(int actionTag) const;
    /// Retains the track and makes it part of this timeline; null or a track already here is ignored.
    void addTimeline(Timeline* timeline);
    /// Releases the track when it is one of this timeline's.
    void removeTimeline(Timeline* timeline);

    /// The named ranges, in the order they were first added.
    const std::vector<AnimationInfo>& getAnimationInfos() const { return animationInfos_; }
    /// Adds a range; one of the same name is replaced in place.
    void addAnimationInfo(const AnimationInfo& info);
    bool hasAnimationInfo(const std::string& name) const;
    /// The range of that name, or null; valid until the ranges change.
    const AnimationInfo* getAnimationInfo(const std::string& name) const;

    /// Plays from `startIndex` to `endIndex`, over and over with `loop`. Indices are cut to 0..duration
    /// (with a log line), and an end before the start becomes the start.
    void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    /// Plays from `startIndex` to the last frame.
    void gotoFrameAndPlay(int startIndex, bool loop);
    /// Stops playing and shows the frame (cut to 0..duration); frames that set something off stay quiet.
    void gotoFrameAndPause(int frameIndex);
    /// Plays the named range; a name without a range changes nothing.
    void play(const std::string& animationName, bool loop);

    bool isPlaying() const { return playing_; }
    /// Whether the current play loops.
    bool isLoop() const { return loop_; }
    /// The frame shown last.
    int getCurrentFrame() const { return currentFrame_; }
    /// The ends of the current play (after a pause, both the paused frame).
    int getStartFrame() const { return startFrame_; }
    int getEndFrame() const { return endFrame_; }
    /// Where the timeline stands, in seconds at speed 1 from frame 0 (frame x frame interval): at the end
    /// frame exactly once a play that does not loop has ended.
    double getElapsedTime() const { return time_; }

    /// Called when a play reaches its end frame (for a looping play, at the end of every pass); may play
    /// again, pause, or stop the action.
    void setLastFrameCallFunc(const std::function<void()>& callback) { lastFrameCallback_ = callback; }
    /// Called with each event frame a play reaches.
    void setFrameEventCallFunc(const std::function<void(Frame*)>& callback) { frameEventCallback_ = callback; }
    /// Hands an event frame to the frame-event callback; event frames call it.
    void emitFrameEvent(Frame* frame);

    /// Done when not playing and standing at the end frame of the current play.
    bool isDone() const override;
    void step(float dt) override;
    /// Leaves the target; a step under way ends (a callback may stop the timeline).
    void stop() override;
    /// An autoreleased timeline with the same length, speed, ranges and copies of the tracks; it has no
    /// target, tag, callbacks or bound nodes and does not play.
    ActionTimeline* clone() const override;
    /// A timeline has no reverse: null.
    ActionTimeline* reverse() const override { return nullptr; }

protected:
    ActionTimeline() = default;

private:
    /// The frame the time falls on; a hair of tolerance keeps sums of frame times on their frame.
    static int frameAt(double time);
    /// The time of a frame, as `isDone` compares it; in double, exact enough for any frame number.
    static double timeOf(int frame) { return frame * static_cast<double>(kFrameInterval); }
    /// Cuts an index to 0..duration, logging when it was outside.
    int clampFrame(int index) const;
    /// Starts a play or pause at `frame`: a new play generation, the ends, the time, and the frame shown.
    void begin(int startFrame, int endFrame, bool loop, bool playing);
    /// Runs `move` on every track, in order; false when something a track set off played, paused or stopped
    /// the timeline since `generation`, which ends the move.
    bool moveTracks(const std::function<void(Timeline*)>& move, unsigned int generation);
    /// Moves from the current frame to where the time stands, through the end of each pass.
    void advance();
    /// Puts the time of a looping play past whole passes at its remainder in the play, calls the last-frame
    /// callback and shows the start frame; false when the callback or a frame played, paused or stopped.
    bool jumpToRemainder();
    /// The smallest keyframe index of any track after `frame`; INT_MAX when there is none.
    int nextKeyframeAfter(int frame) const;
    /// Enters every frame after the current one up to `last`, in order. Between keyframes a frame only eases,
    /// which the next one eases again, so only `last` and each keyframe and the frame before it are shown:
    /// the work is bounded by the keyframes, whatever the step. False when disturbed since `generation`.
    bool enterFramesUpTo(int last, unsigned int generation);
    /// Runs the last-frame callback (a copy, as it may replace itself).
    void callLastFrame();

    int duration_ = 0;
    float timeSpeed_ = 1.0f;
    std::vector<Timeline*> timelines_;
    std::vector<AnimationInfo> animationInfos_;

    bool playing_ = false;
    bool loop_ = false;
    int startFrame_ = 0;
    int endFrame_ = 0;
    int currentFrame_ = 0;
    double time_ = 0.0;
    /// Counts plays, pauses and stops, so that stepping notices one a callback made.
    unsigned int generation_ = 0;

    std::function<void()> lastFrameCallback_;
    std::function<void(Frame*)> frameEventCallback_;
};

}  // namespace engine::timeline
