#pragma once
#include <string>
#include <vector>

#include "base/Mat4.h"
#include "base/Ref.h"

namespace engine {

class Texture2D;

/// One part of a 3D model: its vertex positions (model space), the box around them, whether it is shown and
/// its texture.
class Mesh : public Ref {
public:
    /// A shown mesh of the positions, its box computed.
    static Mesh* create(const std::string& name, const std::vector<Vec3>& positions);
    ~Mesh() override;

    const std::string& getName() const { return name_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// Recomputes the box from the positions (empty without positions).
    void calculateAABB();
    /// The box in model space, as last computed.
    const AABB& getAABB() const { return aabb_; }
    /// Held; null removes it.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }

private:
    Mesh() = default;

    std::string name_;
    std::vector<Vec3> positions_;
    AABB aabb_;
    bool visible_ = true;
    Texture2D* texture_ = nullptr;
};

}  // namespace engine
