/*
 * Keeps mix times in a map keyed by the addresses of both animations, so names are looked up only
 * when a mix is set by name.
 */
#include "skeleton/AnimationStateData.h"

#include "skeleton/SkeletonData.h"

namespace engine {

bool AnimationStateData::setMix(const std::string& from, const std::string& to, float seconds) {
    const Animation* fromAnimation = data_.findAnimation(from);
    const Animation* toAnimation = data_.findAnimation(to);
    if (!fromAnimation || !toAnimation) return false;
    setMix(*fromAnimation, *toAnimation, seconds);
    return true;
}

void AnimationStateData::setMix(const Animation& from, const Animation& to, float seconds) {
    // Setting the same pair again replaces its time.
    mixes_[{&from, &to}] = seconds;
}

float AnimationStateData::getMix(const Animation& from, const Animation& to) const {
    const auto found = mixes_.find({&from, &to});
    // A stored 0 counts as the pair's own mix and overrides the default.
    return found == mixes_.end() ? defaultMix_ : found->second;
}

}  // namespace engine
