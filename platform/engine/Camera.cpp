#include "engine/Camera.h"

#include "engine/Director.h"
#include "engine/Scene.h"

namespace engine {

Camera* Camera::create() { return createAutoreleased<Camera>(); }

Camera* Camera::getDefaultCamera() {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? scene->getDefaultCamera() : nullptr;
}

}  // namespace engine
