// Animation control: short forms over the runtime's animation state.

#include "framework/GXSkeletonAnimation.h"

#include "skeleton/Animation.h"
#include "skeleton/EventTimeline.h"
#include "skeleton/SkeletonData.h"

namespace {

// A reversed looping animation starts this many passes from its beginning, so it can run backwards for long.
constexpr float kReversedLoopPasses = 10000.0f;
// The reversed start stays this many seconds short of the end, so the last pose is inside the animation.
constexpr float kReversedStartMargin = 0.01f;

}  // namespace

engine::TrackEntry* GXSkeletonAnimation::playAnimation(const std::string& name, bool loop, int track) {
    // Only the sign changes, so -2 becomes 2. A paused node (0) stays paused and needs
    // resumeAllAnimation before the new animation moves.
    if (getTimeScale() < 0) setTimeScale(-getTimeScale());
    return setAnimation(track, name, loop);
}

engine::TrackEntry* GXSkeletonAnimation::addAnimation(const std::string& name, bool loop, int track, float delay) {
    // The runtime's overload takes the track before the name; the qualified call selects it.
    return engine::SkeletonAnimation::addAnimation(track, name, loop, delay);
}

void GXSkeletonAnimation::stopAnimation(int track) { clearTrack(track); }

void GXSkeletonAnimation::stopAllAnimation() { clearTracks(); }

engine::TrackEntry* GXSkeletonAnimation::playAnimationReverse(const std::string& name, bool loop) {
    engine::TrackEntry* entry = playAnimation(name, loop, 0);
    // An unknown name leaves before the scale is set to -1, but playAnimation has by then already
    // turned a reversed node forwards.
    if (!entry) return nullptr;
    // For a 2 second animation the update below advances 1.99 seconds, or about 19999.99 when
    // looping.
    const float duration = entry->getAnimation().getDuration();
    // At scale 1 the update below moves by just the seconds it is given; a leftover scale of 0.5
    // would cover half the way.
    setTimeScale(1);
    // Only the pose is advanced: bound nodes and slot fades take the next frame's real time.
    engine::SkeletonAnimation::update((loop ? duration * kReversedLoopPasses : duration) - kReversedStartMargin);
    // Set only after the advance, which has to run forwards. The scale belongs to the node, so it
    // is not limited to track 0, and the scale used before is not kept.
    setTimeScale(-1);
    return entry;
}

const engine::Animation* GXSkeletonAnimation::getAnimation(const std::string& name) const {
    const engine::SkeletonData* data = getSkeletonData();
    return data ? data->findAnimation(name) : nullptr;
}

const engine::EventData* GXSkeletonAnimation::getEvent(const std::string& name) const {
    const engine::SkeletonData* data = getSkeletonData();
    return data ? data->findEvent(name) : nullptr;
}

float GXSkeletonAnimation::getAnimationEventTime(const std::string& animationName, const std::string& eventName,
                                                 const char* stringValue, int timelineIndex) const {
    const engine::Animation* animation = getAnimation(animationName);
    if (!animation) return -1.0f;
    const auto& timelines = animation->getTimelines();
    // The search covers the half-open range from first to end: the whole list by default, or 3 to
    // 4 for index 3. The index counts timelines of every type, so one that points at a timeline
    // without events ends in -1.
    size_t first = 0;
    size_t end = timelines.size();
    if (timelineIndex != -1) {
        if (timelineIndex < 0 || static_cast<size_t>(timelineIndex) >= timelines.size()) return -1.0f;
        first = static_cast<size_t>(timelineIndex);
        end = first + 1;
    }
    // The first match in list order wins, so a key in an earlier timeline is returned even if a
    // later timeline holds one with a smaller time.
    for (size_t i = first; i < end; ++i) {
        if (timelines[i]->getType() != engine::TimelineType::Event) continue;
        for (const engine::SkeletonEvent& key : static_cast<const engine::EventTimeline&>(*timelines[i]).getEvents()) {
            if (!key.data || key.data->name != eventName) continue;
            // Null accepts any string, while "" accepts only keys whose string is empty.
            if (stringValue && key.stringValue != stringValue) continue;
            return key.time;
        }
    }
    return -1.0f;
}

std::string GXSkeletonAnimation::getPlayingAnimationName(int track) const {
    const engine::TrackEntry* entry = getCurrent(track);
    return entry ? entry->getAnimation().getName() : std::string();
}

std::string GXSkeletonAnimation::getAnimationName(int track) const {
    // Looked up with find because the subscript would insert an empty name, which a const method
    // cannot do.
    const auto found = trackAnimationNames_.find(track);
    return found == trackAnimationNames_.end() ? std::string() : found->second;
}

bool GXSkeletonAnimation::setAnimationMix(const std::string& from, const std::string& to, float duration) {
    return setMix(from, to, duration);
}

void GXSkeletonAnimation::setAnimationMix(const std::vector<std::string>& names, float duration) {
    // Both orders are set because a mix has a direction: three different names make six calls.
    // Results are ignored, so an unknown name does not stop the remaining pairs.
    for (const std::string& from : names)
        for (const std::string& to : names)
            if (from != to) setMix(from, to, duration);
}

bool GXSkeletonAnimation::isSkeletonAniCompleted(int track) const {
    const engine::TrackEntry* entry = getCurrent(track);
    return !entry || entry->getTrackTime() >= entry->getAnimation().getDuration();
}

bool GXSkeletonAnimation::isAnimationLoop(int track) const {
    const engine::AnimationState* state = getState();
    // The track is compared with the track count before getCurrent is asked for it.
    if (!state || track >= state->getTrackCount()) return false;
    const engine::TrackEntry* entry = getCurrent(track);
    return entry && entry->getLoop();
}

// The scale in use is not remembered. A node running backwards at -1 resumes forwards unless -1 is
// passed to resumeAllAnimation.
void GXSkeletonAnimation::pauseAllAnimation() { setTimeScale(0); }

void GXSkeletonAnimation::resumeAllAnimation(float timeScale) { setTimeScale(timeScale); }

void GXSkeletonAnimation::pauseAnimation(engine::TrackEntry* entry) {
    // This is the entry's own scale, separate from the node's, so other tracks keep running and
    // resumeAllAnimation does not undo it.
    if (entry) entry->setTimeScale(0);
}

void GXSkeletonAnimation::resumeAnimation(engine::TrackEntry* entry, float timeScale) {
    if (entry) entry->setTimeScale(timeScale);
}

void GXSkeletonAnimation::seekAnimation(engine::TrackEntry* entry, float seconds) {
    if (entry) entry->setTrackTime(seconds);
}
