/*
 * Loads a 3D model as a framework node and serves touch tests, animations and debug drawing for
 * it. Both create functions end in the camera form of initWithFile, which stores the camera before
 * loading and the model file name after success; playAnimation and clone read that name later. The
 * touch test and the debug cube both take their box from getTouchAABB, so the cube shows what can
 * be hit. The camera and the debug node are reference counted and released in the destructor.
 */
#include "framework/GXSprite3D.h"

#include "base/Ref.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "engine/actions/Repeat.h"
#include "engine/nodes/three/Animation3D.h"
#include "engine/nodes/three/Mesh.h"
#include "framework/DrawNode3D.h"

namespace {

const engine::Color4F kDebugColor(0, 1, 0, 1);

}  // namespace

GXSprite3D* GXSprite3D::create(const std::string& modelFile, engine::Camera* camera) {
    auto* sprite = new GXSprite3D();
    if (!sprite->initWithFile(modelFile, camera)) {
        // Not autoreleased yet, so it is deleted directly; the destructor then releases the camera
        // that initWithFile has already taken.
        delete sprite;
        return nullptr;
    }
    const engine::AABB box = sprite->getAABB();
    // Depth is left out: a box from (-1, 0, -2) to (1, 3, 2) gives a content size of 2 by 3.
    sprite->setContentSize(box.isEmpty() ? engine::Size::ZERO
                                         : engine::Size(box.max.x - box.min.x, box.max.y - box.min.y));
    sprite->autorelease();
    return sprite;
}

GXSprite3D* GXSprite3D::create(const std::string& modelFile, const std::string& textureFile, engine::Camera* camera) {
    GXSprite3D* sprite = create(modelFile, camera);
    if (!sprite) return nullptr;
    sprite->setTexture(textureFile);
    sprite->modelTextureFileName_ = textureFile;
    return sprite;
}

GXSprite3D::~GXSprite3D() {
    if (camera3d_) camera3d_->release();
    if (debugDrawNode_) debugDrawNode_->release();
}

bool GXSprite3D::initWithFile(const std::string& modelFile, engine::Camera* camera) {
    setCamera3d(camera);
    if (!initWithFile(modelFile)) return false;
    modelFileName_ = modelFile;
    return true;
}

void GXSprite3D::setCamera3d(engine::Camera* camera) { engine::assignRetained(camera3d_, camera); }

engine::Action* GXSprite3D::playAnimation(float fromTime, float duration, int repeatCount, bool stopOthers) {
    return playAnimation("", "", fromTime, duration, repeatCount, stopOthers);
}

engine::Action* GXSprite3D::playAnimation(const std::string& animationFile, const std::string& animationName,
                                          float fromTime, float duration, int repeatCount, bool stopOthers) {
    engine::Animation3D* animation =
        engine::Animation3D::create(animationFile.empty() ? modelFileName_ : animationFile, animationName);
    if (!animation) return nullptr;
    engine::Animate3D* animate = engine::Animate3D::create(animation, fromTime, duration);
    if (!animate) return nullptr;
    // A count of 0 or -1 repeats for ever and 3 plays three times. The cast is reached only from 1
    // upwards, so a negative count cannot wrap to a huge unsigned one.
    engine::Action* action = repeatCount < 1
                                 ? static_cast<engine::Action*>(engine::RepeatForever::create(animate))
                                 : engine::Repeat::create(animate, static_cast<unsigned int>(repeatCount));
    // Done only once the new action exists, so a failed creation leaves the running actions alone.
    if (stopOthers) stopAllActions();
    return runAction(action);
}

bool GXSprite3D::containsTouchLocation(engine::Touch* touch) {
    engine::Camera* camera = camera3d_ ? camera3d_ : engine::Camera::getDefaultCamera();
    if (!camera || !touch) return false;
    const engine::AABB box = getTouchAABB();
    if (box.isEmpty()) return false;

    const engine::Vec2 view = touch->getLocationInView();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The touch point is unprojected at depth 0 and depth 1; the line between the two results is
    // the touch ray in world space.
    const engine::Vec3 nearSource(view.x, view.y, 0.0f);
    const engine::Vec3 farSource(view.x, view.y, 1.0f);
    engine::Vec3 nearPoint;
    engine::Vec3 farPoint;
    camera->unproject(window, &nearSource, &nearPoint);
    camera->unproject(window, &farSource, &farPoint);
    const engine::Vec3 direction = farPoint - nearPoint;
    const float length = direction.length();
    // Coinciding points give no direction, and the normalisation below would divide by zero.
    if (length <= 0.0f) return false;

    // The box is in model space and the ray in world space. An oriented box turns with the node,
    // where an axis-aligned one would have to grow around a rotated model.
    engine::OBB placed(box);
    placed.transform(getNodeToWorldTransform());
    return engine::Ray{nearPoint, direction * (1.0f / length)}.intersects(placed);
}

void GXSprite3D::loadSpriteTexture(bool) {}

void GXSprite3D::unloadSpriteTexture() {}

void GXSprite3D::loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool) {}

void GXSprite3D::loadSpriteTextureRemoveSuffix(const std::string&, bool) {}

engine::Size GXSprite3D::getContentScaleSize() { return getBoundingBox().size; }

engine::Rect GXSprite3D::getContentRectInWorld() {
    const engine::Node* parent = getParent();
    return parent ? engine::RectApplyTransform(getBoundingBox(), parent->getNodeToWorldTransform()) : getBoundingBox();
}

engine::Rect GXSprite3D::getContentRectInNode() {
    return engine::RectApplyTransform(getContentRectInWorld(), getWorldToNodeTransform());
}

GXBase* GXSprite3D::clone(bool copyAll, bool cloneOthers) {
    GXSprite3D* copy = modelTextureFileName_.empty() ? create(modelFileName_, nullptr)
                                                     : create(modelFileName_, modelTextureFileName_, nullptr);
    if (!copy) return nullptr;
    copyProperties(this, copy, copyAll);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    cloneSubNodes(this, copy, copyAll, cloneOthers);
    return copy;
}

void GXSprite3D::setCustomizeTouchAABB(const engine::AABB& box) {
    customTouchAABB_ = box;
    customTouchAABBSet_ = true;
}

engine::AABB GXSprite3D::getTouchAABB() {
    if (customTouchAABBSet_) return customTouchAABB_;
    // Starts from an empty box, so hidden meshes leave no trace of an earlier call. Boxes spanning
    // x 0 to 1 and x 2 to 3 merge to x 0 to 3; with no visible mesh the result stays empty, which
    // touches miss.
    touchAABB_.reset();
    for (int i = 0; i < getMeshCount(); ++i) {
        engine::Mesh* mesh = getMeshByIndex(i);
        if (!mesh->isVisible()) continue;
        mesh->calculateAABB();
        touchAABB_.merge(mesh->getAABB());
    }
    return touchAABB_;
}

void GXSprite3D::setDebugDrawEnabled(bool enabled) {
    if (enabled == debugDrawEnabled_) return;
    debugDrawEnabled_ = enabled;
    if (enabled) {
        if (!debugDrawNode_) {
            debugDrawNode_ = DrawNode3D::create();
            if (!debugDrawNode_) return;
            debugDrawNode_->retain();
            addChild(debugDrawNode_);
        }
        scheduleUpdate();
    } else if (debugDrawNode_) {
        // The reference held here keeps the node alive through its removal, so the release must
        // come after. The update stays scheduled and returns early while drawing is off.
        debugDrawNode_->removeFromParent();
        debugDrawNode_->release();
        debugDrawNode_ = nullptr;
    }
}

void GXSprite3D::onEnter() {
    doOnEnter();
    engine::Sprite3D::onEnter();
}

void GXSprite3D::onExit() {
    doOnExit();
    engine::Sprite3D::onExit();
}

void GXSprite3D::update(float dt) {
    engine::Sprite3D::update(dt);
    if (!debugDrawEnabled_ || !debugDrawNode_) return;
    // Cleared before the empty check, so the last cube vanishes when the box becomes empty.
    debugDrawNode_->clear();
    const engine::AABB box = getTouchAABB();
    if (box.isEmpty()) return;
    engine::Vec3 corners[8];
    box.getCorners(corners);
    // The corners stay in model space: the draw node is a child, so this node's transform places
    // the cube.
    debugDrawNode_->drawCube(corners, kDebugColor);
}
