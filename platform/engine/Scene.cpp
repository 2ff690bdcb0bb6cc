/*
 * Builds the scene root with centre anchor, window size and a default camera child; the physics
 * variant adds a world after that setup.
 */
#include "engine/Scene.h"

#include "engine/Camera.h"
#include "engine/Director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

Scene* Scene::createWithPhysics() {
    return autoreleaseIfInitialised(new Scene(), [](Scene* scene) { return scene->initWithPhysics(); });
}

bool Scene::init() {
    // Position places the scene's own origin, while rotation and scale act about the centre.
    ignoreAnchorPointForPosition_ = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    defaultCamera_ = Camera::create();
    addChild(defaultCamera_);
    return true;
}

bool Scene::initWithPhysics() {
    if (!init()) return false;
    physicsWorld_ = std::make_unique<PhysicsWorld>();
    return true;
}

}  // namespace engine
