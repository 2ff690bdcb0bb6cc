#include "engine/nodes/three/Sprite3D.h"

#include "base/Log.h"
#include "engine/nodes/three/Mesh.h"
#include "engine/textures/TextureCache.h"

namespace engine {

Sprite3D* Sprite3D::create(const std::string& modelPath) {
    auto* sprite = new Sprite3D();
    return autoreleaseIfInitialised(sprite, sprite->initWithFile(modelPath));
}

Sprite3D* Sprite3D::create(const std::string& modelPath, const std::string& texturePath) {
    Sprite3D* sprite = create(modelPath);
    if (sprite) sprite->setTexture(texturePath);
    return sprite;
}

Sprite3D::~Sprite3D() {
    for (Mesh* mesh : meshes_) mesh->release();
}

bool Sprite3D::initWithFile(const std::string& modelPath) {
    log("3D model: %s not loaded (no model format is supported)", modelPath.c_str());
    return false;
}

Mesh* Sprite3D::getMeshByIndex(int index) const {
    return index >= 0 && static_cast<size_t>(index) < meshes_.size() ? meshes_[static_cast<size_t>(index)] : nullptr;
}

AABB Sprite3D::getAABB() const {
    AABB box;
    box.reset();
    for (const Mesh* mesh : meshes_)
        if (mesh->isVisible()) box.merge(mesh->getAABB());
    return box;
}

void Sprite3D::setTexture(const std::string& texturePath) {
    if (Texture2D* texture = TextureCache::getInstance()->addImage(texturePath)) setTexture(texture);
}

void Sprite3D::setTexture(Texture2D* texture) {
    for (Mesh* mesh : meshes_) mesh->setTexture(texture);
}

void Sprite3D::addMesh(Mesh* mesh) {
    if (!mesh) return;
    mesh->retain();
    meshes_.push_back(mesh);
    const AABB box = getAABB();
    setContentSize(box.isEmpty() ? Size::ZERO : Size(box.max.x - box.min.x, box.max.y - box.min.y));
}

}  // namespace engine
