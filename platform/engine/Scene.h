#pragma once
#include <memory>

#include "engine/Node.h"

namespace engine {

class Camera;

/// The physics world of a scene made "with physics". The physics page fills it; by itself it does nothing.
class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    /// Advances the world; the director calls it once a frame for the running scene.
    virtual void update(float dt) { (void)dt; }
};

/// The root of a page's node tree, sized to the window. Holds its default camera as a child.
class Scene : public Node {
public:
    /// A plain scene.
    static Scene* create();
    /// A scene that carries a physics world.
    static Scene* createWithPhysics();
    bool init() override;
    bool initWithPhysics();

    /// The physics world, or null for a plain scene.
    PhysicsWorld* getPhysicsWorld() const { return physicsWorld_.get(); }
    /// Replaces the scene's physics world (the physics page installs its own).
    void setPhysicsWorld(std::unique_ptr<PhysicsWorld> world) { physicsWorld_ = std::move(world); }
    Camera* getDefaultCamera() const { return defaultCamera_; }
    /// Whether this scene is a transition between two scenes.
    virtual bool isTransition() const { return false; }
    /// The scene a transition brings in and has already entered; null for other scenes.
    virtual Scene* getTransitionTarget() const { return nullptr; }

protected:
    std::unique_ptr<PhysicsWorld> physicsWorld_;
    Camera* defaultCamera_ = nullptr;
};

}  // namespace engine
