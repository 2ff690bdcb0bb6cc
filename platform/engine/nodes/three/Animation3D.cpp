#include "engine/nodes/three/Animation3D.h"

#include "base/Log.h"

namespace engine {

Animation3D* Animation3D::create(const std::string& file, const std::string& animationName) {
    log("3D animation: %s %s not loaded (no animation format is supported)", file.c_str(), animationName.c_str());
    return nullptr;
}

Animate3D* Animate3D::create(Animation3D* animation, float fromTime, float duration) {
    (void)animation;
    (void)fromTime;
    (void)duration;
    return nullptr;
}

}  // namespace engine
