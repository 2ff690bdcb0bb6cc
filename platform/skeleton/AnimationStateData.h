#pragma once
// Mix durations between pairs of animations of one skeleton data.

#include <map>
#include <string>
#include <utility>

namespace engine {

class Animation;
class SkeletonData;

class AnimationStateData {
public:
    /// The data outlives this object.
    explicit AnimationStateData(const SkeletonData& data) : data_(data) {}

    const SkeletonData& getSkeletonData() const { return data_; }
    /// Seconds used for pairs without their own mix; 0 unless set.
    float getDefaultMix() const { return defaultMix_; }
    void setDefaultMix(float seconds) { defaultMix_ = seconds; }

    /// Mix duration in seconds when `to` replaces `from` (ordered pair); false when either name is unknown.
    bool setMix(const std::string& from, const std::string& to, float seconds);
    void setMix(const Animation& from, const Animation& to, float seconds);
    /// The pair's mix, or the default mix.
    float getMix(const Animation& from, const Animation& to) const;

private:
    const SkeletonData& data_;
    float defaultMix_ = 0;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
};

}  // namespace engine
