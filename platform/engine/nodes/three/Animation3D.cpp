/*
 * Loads one keyframe clip from a glTF file and plays it on a model's nodes. Starting an Animate3D
 * binds each channel to a node index, and its updates then sample the channels at a time and write
 * the results to those nodes. The node list runs parallel to the clip's channels, so it must come
 * from bindTo of the same animation.
 */
#include "engine/nodes/three/Animation3D.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/nodes/three/GltfReader.h"
#include "engine/nodes/three/Sprite3D.h"

namespace engine {
namespace {

/// The keys around the time and how far the time lies between them (0 at `before`, 1 at `after`).
struct KeySpan {
    size_t before = 0;
    size_t after = 0;
    float t = 0.0f;
};

// Times must ascend. With keys at 0, 1 and 3, time 2 gives keys 1 and 2 with t 0.5; a time exactly
// on a key makes that key the earlier one. Outside the range both ends are the same key, which
// holds the pose.
KeySpan spanAt(const std::vector<float>& times, float time) {
    const auto next = std::upper_bound(times.begin(), times.end(), time);
    if (next == times.begin()) return {};
    if (next == times.end()) return {times.size() - 1, times.size() - 1, 0.0f};
    const auto after = static_cast<size_t>(next - times.begin());
    const float length = times[after] - times[after - 1];
    return {after - 1, after, length > 0.0f ? (time - times[after - 1]) / length : 0.0f};
}

Vec3 vec3At(const std::vector<float>& values, size_t key) {
    return Vec3(values[key * 3], values[key * 3 + 1], values[key * 3 + 2]);
}

Quaternion quaternionAt(const std::vector<float>& values, size_t key) {
    return Quaternion{values[key * 4], values[key * 4 + 1], values[key * 4 + 2], values[key * 4 + 3]};
}

}  // namespace

Animation3D* Animation3D::create(const std::string& file, const std::string& animationName) {
    ModelData model;
    if (!readGltfModel(file, ModelParts::ANIMATIONS, &model)) return nullptr;
    // Of several clips with the same name the first one wins.
    const auto found = std::find_if(model.animations.begin(), model.animations.end(), [&](const AnimationClip& clip) {
        return animationName.empty() || clip.name == animationName;
    });
    if (found == model.animations.end()) {
        log("3D animation: %s has no animation \"%s\"", file.c_str(), animationName.c_str());
        return nullptr;
    }
    if (found->cubicReadAsLinear)
        log("3D animation: %s: \"%s\" is a cubic spline, played as linear", file.c_str(), found->name.c_str());
    // The clip is moved out of the local model, so found must not be read after this.
    auto* animation = new Animation3D(std::move(*found));
    animation->autorelease();
    return animation;
}

std::vector<int> Animation3D::bindTo(const Sprite3D& model) const {
    std::vector<int> nodes;
    // For a nameless node, an index at or beyond the model's node count becomes -1, which pose
    // skips.
    for (const AnimationChannel& channel : clip_.channels)
        nodes.push_back(!channel.nodeName.empty()          ? model.getNodeIndex(channel.nodeName)
                        : channel.node < model.getNodeCount() ? channel.node
                                                              : -1);
    return nodes;
}

void Animation3D::pose(Sprite3D* model, const std::vector<int>& nodes, float time) const {
    for (size_t c = 0; c < clip_.channels.size() && c < nodes.size(); ++c) {
        const AnimationChannel& channel = clip_.channels[c];
        if (nodes[c] < 0) continue;
        KeySpan span = spanAt(channel.times, time);
        // A stepped channel holds the earlier key until the next key's time.
        if (channel.step) span.t = 0.0f;
        if (channel.part == AnimatedPart::ROTATION) {
            model->setNodeRotation(nodes[c], Quaternion::slerp(quaternionAt(channel.values, span.before),
                                                               quaternionAt(channel.values, span.after), span.t));
            continue;
        }
        const Vec3 from = vec3At(channel.values, span.before);
        const Vec3 value = from + (vec3At(channel.values, span.after) - from) * span.t;
        if (channel.part == AnimatedPart::TRANSLATION)
            model->setNodeTranslation(nodes[c], value);
        else
            model->setNodeScale(nodes[c], value);
    }
}

Animate3D* Animate3D::create(Animation3D* animation, float fromTime, float duration) {
    if (!animation) return nullptr;
    auto* animate = new Animate3D();
    if (!animate->initWithDuration(duration)) {
        // animation_ is still null here, so the destructor releases no animation.
        animate->release();
        return nullptr;
    }
    animation->retain();
    animate->animation_ = animation;
    animate->fromTime_ = fromTime;
    animate->autorelease();
    return animate;
}

Animate3D::~Animate3D() {
    if (animation_) animation_->release();
}

void Animate3D::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    model_ = dynamic_cast<Sprite3D*>(target);
    nodes_ = model_ ? animation_->bindTo(*model_) : std::vector<int>();
}

void Animate3D::update(float t) {
    // t is the share of the action done: from 2 for 3 seconds, 0.5 samples the clip at 3.5.
    if (model_) animation_->pose(model_, nodes_, fromTime_ + t * duration_);
}

// create retains the animation again for the copy, which binds its own nodes when it starts.
Animate3D* Animate3D::clone() const { return create(animation_, fromTime_, duration_); }

}  // namespace engine
