#pragma once
#include <memory>

#include "engine/Node.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Camera;

/// The root of a page's node tree, sized to the window. Holds its default camera as a child.
class Scene : public Node {
public:
    /// A plain scene.
    static Scene* create();
    /// A scene that carries a physics world (the director steps it once a frame while the scene runs).
    static Scene* createWithPhysics();
    bool init() override;
    bool initWithPhysics();

    /// The physics world, or null for a plain scene.
    PhysicsWorld* getPhysicsWorld() const { return physicsWorld_.get(); }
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
