#include "engine/nodes/three/Mesh.h"

#include "engine/textures/Texture2D.h"

namespace engine {

Mesh* Mesh::create(const std::string& name, const std::vector<Vec3>& positions) {
    auto* mesh = new Mesh();
    mesh->name_ = name;
    mesh->positions_ = positions;
    mesh->calculateAABB();
    mesh->autorelease();
    return mesh;
}

Mesh::~Mesh() {
    if (texture_) texture_->release();
}

void Mesh::calculateAABB() {
    aabb_.reset();
    for (const Vec3& p : positions_) aabb_.merge(AABB{p, p});
}

void Mesh::setTexture(Texture2D* texture) { assignRetained(texture_, texture); }

}  // namespace engine
