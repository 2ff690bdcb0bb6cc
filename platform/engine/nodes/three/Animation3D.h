#pragma once
#include <string>

#include "base/Ref.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

/// A skeletal 3D animation of a model file. No animation format is read, so none can be made.
class Animation3D : public Ref {
public:
    /// Always null (logged).
    static Animation3D* create(const std::string& file, const std::string& animationName = "");

private:
    Animation3D() = default;
};

/// Plays part of a 3D animation on a 3D model. As no `Animation3D` exists, none can be made either.
class Animate3D : public ActionInterval {
public:
    /// Null for a null animation (and so always).
    static Animate3D* create(Animation3D* animation, float fromTime, float duration);

private:
    Animate3D() = default;
};

}  // namespace engine
