#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/three/ModelData.h"

namespace engine {

class Sprite3D;

/// A named animation of a glTF model file: keyframes of the translation, rotation and scale of model nodes.
/// It poses a model's nodes of the same names (nodes without a name by their index in the file).
class Animation3D : public Ref {
public:
    /// The animation of the name in the file (the file's first when the name is empty); null (logged, naming
    /// the file and the animation) when the file cannot be read as a model or has no such animation.
    static Animation3D* create(const std::string& file, const std::string& animationName = "");

    const std::string& getName() const { return clip_.name; }
    /// Seconds from the start to the last keyframe.
    float getDuration() const { return clip_.duration; }
    /// Poses the model's nodes as the animation has them at the time (seconds from its start; times before the
    /// first key or after the last hold those keys). `nodes` maps each channel to a node of the model (-1: none).
    void pose(Sprite3D* model, const std::vector<int>& nodes, float time) const;
    /// The model's node for each channel, by name (by index for nameless nodes).
    std::vector<int> bindTo(const Sprite3D& model) const;

private:
    explicit Animation3D(AnimationClip clip) : clip_(std::move(clip)) {}

    AnimationClip clip_;
};

/// Plays part of a 3D animation on a 3D model: over the action's duration, the animation runs from the start
/// time for that many seconds. Runs on a `Sprite3D` only (on another node it does nothing); composes with
/// the repeat actions and stops with the node's actions, leaving the last pose.
class Animate3D : public ActionInterval {
public:
    /// An autoreleased animate over the animation (held) from `fromTime` for `duration` seconds; null for a
    /// null animation.
    static Animate3D* create(Animation3D* animation, float fromTime, float duration);
    ~Animate3D() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animate3D* clone() const override;
    /// No reverse: null.
    Animate3D* reverse() const override { return nullptr; }

private:
    Animate3D() = default;

    Animation3D* animation_ = nullptr;
    float fromTime_ = 0.0f;
    Sprite3D* model_ = nullptr;
    std::vector<int> nodes_;
};

}  // namespace engine
