#pragma once
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Mat4.h"
#include "base/Ref.h"

namespace engine {

class GLProgram;
class Texture2D;
struct ModelMesh;

/// One part of a 3D model: its vertex positions (model space, at rest), the box around them, whether it is
/// shown, its texture and colour, and, when it came from a model file, its geometry in GL buffers with the
/// model node that places it and the skin that poses it.
class Mesh : public Ref {
public:
    /// A shown mesh of the positions, its box computed; it has no geometry to draw.
    static Mesh* create(const std::string& name, const std::vector<Vec3>& positions);
    /// A shown mesh of a model's geometry, uploaded to GL buffers, with `restPositions` (the vertices posed
    /// at rest, in model space) for its box. Null (logged) when the GL cannot draw that many vertices by index.
    /// Main thread.
    static Mesh* create(const ModelMesh& geometry, const std::vector<Vec3>& restPositions);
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
    /// The material's base colour (white unless the model file gives one).
    const Color4F& getColor() const { return color_; }

    /// Whether there is geometry to draw.
    bool hasGeometry() const { return vertexBuffer_ != 0; }
    /// The model node that places the mesh, and the skin that poses it (-1 for none).
    int getNodeIndex() const { return node_; }
    int getSkinIndex() const { return skin_; }
    /// Draws the geometry with the program in use (the model program): binds the buffers, points its
    /// attributes at them, draws, and leaves the joint and weight attributes off again. The vertices drawn.
    size_t drawGeometry(const GLProgram& program) const;

private:
    Mesh() = default;

    std::string name_;
    std::vector<Vec3> positions_;
    AABB aabb_;
    bool visible_ = true;
    Texture2D* texture_ = nullptr;
    Color4F color_{1.0f, 1.0f, 1.0f, 1.0f};
    int node_ = -1;
    int skin_ = -1;
    unsigned int mode_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int indexBuffer_ = 0;
    /// GL_UNSIGNED_SHORT or GL_UNSIGNED_INT; the count is of indices, or of vertices when none.
    unsigned int indexType_ = 0;
    size_t drawCount_ = 0;
};

}  // namespace engine
