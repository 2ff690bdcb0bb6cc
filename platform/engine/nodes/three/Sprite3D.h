#pragma once
#include <string>
#include <vector>

#include "base/Mat4.h"
#include "engine/Node.h"
#include "engine/nodes/three/ModelData.h"
#include "engine/render/RenderCommand.h"

namespace engine {

class Mesh;
class Texture2D;

/// A 3D model node of a glTF 2.0 file (text or binary): its meshes, each placed by a node of the model's tree
/// and posed by the skin it has, drawn with depth over what the scene drew before. Model space is the node's
/// own space (y up, z towards the viewer), so the node's position, scale and rotation place the model like
/// any other node; under the director's projection depths beyond 1024 points either way are clipped. The
/// node's colour and opacity tint every mesh. A loader in a subclass may fill it with
/// meshes of its own through `addMesh` instead.
class Sprite3D : public Node {
public:
    /// An autoreleased model of the file, or null (logged) when it cannot be loaded.
    static Sprite3D* create(const std::string& modelPath);
    /// As above, then the picture on every mesh in place of the model's own.
    static Sprite3D* create(const std::string& modelPath, const std::string& texturePath);
    ~Sprite3D() override;

    /// Reads the model (see `readGltfModel`): meshes named after their node (else their mesh), shown, with
    /// their boxes at rest, base colours and pictures; the node tree and skins. The content size becomes the
    /// x-y size of the box. False (logged, naming the file) when the file cannot be read as a model.
    virtual bool initWithFile(const std::string& modelPath);

    ssize_t getMeshCount() const { return static_cast<ssize_t>(meshes_.size()); }
    /// The mesh, or null for an index out of range.
    Mesh* getMeshByIndex(int index) const;
    /// The box of the visible meshes in model space (empty when none is visible).
    AABB getAABB() const;
    /// The picture on every mesh; a file that cannot be loaded changes nothing.
    void setTexture(const std::string& texturePath);
    void setTexture(Texture2D* texture);

    /// The model nodes (joints among them), by the file's node index.
    int getNodeCount() const { return static_cast<int>(nodes_.size()); }
    /// The index of the first model node of the name, or -1.
    int getNodeIndex(const std::string& name) const;
    /// Sets one part of a model node's transform (a node given as a matrix takes its rest parts from then on:
    /// none, one and no scale); an index out of range changes nothing.
    void setNodeTranslation(int node, const Vec3& translation);
    void setNodeRotation(int node, const Quaternion& rotation);
    void setNodeScale(int node, const Vec3& scale);
    /// The model node's transform into model space as posed now; the identity for an index out of range.
    Mat4 getNodeToModelTransform(int node) const;

    /// Queues one custom command per visible mesh with geometry, at the node's global z.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Sprite3D() = default;
    /// Adds a mesh (held); the content size becomes the x-y size of the visible meshes' box.
    void addMesh(Mesh* mesh);

private:
    /// Every node's transform into model space, parents first.
    std::vector<Mat4> poseNodes() const;
    /// The matrices that pose a mesh of the node and skin (-1 for none): the skin's joints (joint to model
    /// space after the inverse bind matrix), or the node's one transform.
    std::vector<Mat4> jointPalette(int node, int skin, const std::vector<Mat4>& pose) const;
    void drawMesh(size_t index);
    ModelNode* node(int index);
    /// Holds the mesh; the content size is left as it was.
    void holdMesh(Mesh* mesh);
    /// The content size becomes the x-y size of the visible meshes' box.
    void fitContentSize();

    std::vector<Mesh*> meshes_;
    std::vector<ModelNode> nodes_;
    std::vector<int> nodeOrder_;
    std::vector<ModelSkin> skins_;
    /// The pose of the frame being drawn, and the commands that draw the meshes with it.
    std::vector<Mat4> framePose_;
    std::vector<CustomCommand> commands_;
};

}  // namespace engine
