#pragma once
#include <string>
#include <vector>

#include "base/Mat4.h"
#include "engine/Node.h"

namespace engine {

class Mesh;
class Texture2D;

/// A 3D model node. No model format is shipped or read, so creating one from a file always fails and its
/// callers take the path they already have for a model that cannot be loaded; a loader in a subclass fills it
/// with meshes through `addMesh`. The node draws nothing of its own.
class Sprite3D : public Node {
public:
    /// Null (logged): the model cannot be loaded.
    static Sprite3D* create(const std::string& modelPath);
    /// Null (logged) as above; on success the texture would be set on every mesh.
    static Sprite3D* create(const std::string& modelPath, const std::string& texturePath);
    ~Sprite3D() override;

    /// False (logged): no model format is read.
    virtual bool initWithFile(const std::string& modelPath);

    ssize_t getMeshCount() const { return static_cast<ssize_t>(meshes_.size()); }
    /// The mesh, or null for an index out of range.
    Mesh* getMeshByIndex(int index) const;
    /// The box of the visible meshes in model space (empty when none is visible).
    AABB getAABB() const;
    /// The picture on every mesh; a file that cannot be loaded changes nothing.
    void setTexture(const std::string& texturePath);
    void setTexture(Texture2D* texture);

protected:
    Sprite3D() = default;
    /// Adds a mesh (held); the content size becomes the x-y size of the visible meshes' box.
    void addMesh(Mesh* mesh);

private:
    std::vector<Mesh*> meshes_;
};

}  // namespace engine
