#pragma once
#include <string>

#include "base/Geometry.h"
#include "base/Mat4.h"
#include "engine/nodes/three/Sprite3D.h"
#include "framework/GXBase.h"

namespace engine {
class Action;
class Camera;
class Touch;
}  // namespace engine

class DrawNode3D;

/// The framework's 3D model node: the engine's 3D sprite joined with GXBase, so a model can be clicked and
/// dragged like a 2D node. A touch hits when the ray from the touch through the camera (its own, else the
/// running scene's default one) meets the touch box (the visible meshes' box, or a custom one) placed by the
/// node's world transform. Debug drawing shows that box as a green cube each frame.
class GXSprite3D : public engine::Sprite3D, public GXBase {
public:
    /// An autoreleased node of the model with the camera (may be null) for touch tests, its content size the
    /// size of its box; null when the model cannot be loaded.
    static GXSprite3D* create(const std::string& modelFile, engine::Camera* camera);
    /// As above, then the picture of the texture file on the model, remembered.
    static GXSprite3D* create(const std::string& modelFile, const std::string& textureFile, engine::Camera* camera);
    /// Drops the camera.
    ~GXSprite3D() override;

    /// The engine's one-argument model loading stays reachable beside the camera form.
    using engine::Sprite3D::initWithFile;
    /// Sets the camera, then loads the model with the engine's (virtual) loading; on success remembers the
    /// model file. The engine's result.
    virtual bool initWithFile(const std::string& modelFile, engine::Camera* camera);
    /// The camera of the touch test, or null.
    virtual engine::Camera* getCamera3d() const { return camera3d_; }
    /// Holds the new camera and drops the old one.
    virtual void setCamera3d(engine::Camera* camera);
    /// playAnimation of the model's own animation.
    virtual engine::Action* playAnimation(float fromTime, float duration, int repeatCount, bool stopOthers);
    /// Runs the named 3D animation of the file (the model file when empty) from the time for the duration,
    /// repeated the count, or for ever below 1; stopOthers stops every action of the node first. The action
    /// run, or null when the animation cannot be made (nothing runs then).
    virtual engine::Action* playAnimation(const std::string& animationFile, const std::string& animationName,
                                          float fromTime, float duration, int repeatCount, bool stopOthers);
    /// The ray test against the touch box; false without any camera or with an empty box.
    bool containsTouchLocation(engine::Touch* touch) override;

    /// A model has no pictures of its own to load, unload or switch: these do nothing.
    void loadSpriteTexture(bool async) override;
    void unloadSpriteTexture() override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& file, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;
    /// The size of the node's bounding box.
    engine::Size getContentScaleSize() override;
    /// The bounding box through the parent's node-to-world transform.
    engine::Rect getContentRectInWorld() override;
    /// The world rectangle through the node's world-to-node transform.
    engine::Rect getContentRectInNode() override;
    /// A new node of the same model (and texture) without a camera, with this node's properties, opacity,
    /// colour and framework children; null when the model cannot be loaded.
    GXBase* clone(bool copyAll, bool cloneOthers) override;

    const std::string& getModelFileName() const { return modelFileName_; }
    const std::string& getModelTextureFileName() const { return modelTextureFileName_; }

    /// Replaces the computed touch box by this one (model space).
    void setCustomizeTouchAABB(const engine::AABB& box);
    /// Back to the computed box.
    void cancelCustomizeTouchAABB() { customTouchAABBSet_ = false; }
    /// The custom box, else the box of the visible meshes (each recomputed), in model space.
    engine::AABB getTouchAABB();

    /// On: a child draw node and a per-frame update that draws the touch box; off: the draw node goes.
    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const { return debugDrawEnabled_; }

    /// GXBase's enter (touch listeners), then the engine's.
    void onEnter() override;
    /// GXBase's exit, then the engine's.
    void onExit() override;
    /// The engine's update, then the debug cube in green.
    void update(float dt) override;

protected:
    GXSprite3D() = default;

private:
    std::string modelFileName_;
    std::string modelTextureFileName_;
    bool debugDrawEnabled_ = false;
    /// Held, so that removing the node's children cannot leave it dangling.
    DrawNode3D* debugDrawNode_ = nullptr;
    engine::AABB touchAABB_;
    engine::AABB customTouchAABB_;
    bool customTouchAABBSet_ = false;
    engine::Camera* camera3d_ = nullptr;
};
