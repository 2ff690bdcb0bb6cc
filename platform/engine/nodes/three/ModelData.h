#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Mat4.h"
#include "engine/nodes/three/Quaternion.h"
#include "engine/textures/Image.h"

namespace engine {

/// Releases a Ref when its handle goes.
struct RefReleaser {
    void operator()(Ref* object) const {
        if (object) object->release();
    }
};
using ImageHandle = std::unique_ptr<Image, RefReleaser>;

/// One node of a model's hierarchy with its rest transform.
struct ModelNode {
    std::string name;
    /// Index of the parent node, -1 for a root.
    int parent = -1;
    Vec3 translation;
    Quaternion rotation;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    /// A node given as a matrix keeps it until an animation sets one of its parts.
    bool hasMatrix = false;
    Mat4 matrix;
};

/// A vertex as the model shader reads it. Unskinned geometry has joint 0 at weight 1, joint 0 then being the
/// mesh's own node transform.
struct ModelVertex {
    float position[3];
    float texCoord[2];
    float joints[4];
    float weights[4];
};

/// One drawable primitive placed by one node.
struct ModelMesh {
    std::string name;
    /// The node that places it.
    int node = -1;
    /// The skin that poses it, or -1.
    int skin = -1;
    /// The GL primitive mode (triangles, strips, fans, lines or points).
    unsigned int mode = 4;
    std::vector<ModelVertex> vertices;
    /// Empty for a primitive drawn in vertex order.
    std::vector<uint32_t> indices;
    /// The base-colour picture (an index into `ModelData::images`), or -1.
    int image = -1;
    Color4F color{1.0f, 1.0f, 1.0f, 1.0f};
};

/// The joints of a skin and the matrices that bring the mesh from its bind pose into each joint's space.
struct ModelSkin {
    std::vector<int> joints;
    std::vector<Mat4> inverseBindMatrices;
};

/// What one animation channel moves.
enum class AnimatedPart { TRANSLATION, ROTATION, SCALE };

/// Keyframes of one part of one node: `times` ascending, `values` 3 (translation, scale) or 4 (rotation) a key.
struct AnimationChannel {
    int node = -1;
    /// The node's name in the file it came from (animations bind to a model's nodes by name).
    std::string nodeName;
    AnimatedPart part = AnimatedPart::TRANSLATION;
    /// Step: a key's value holds until the next key; else linear (spherical for rotations).
    bool step = false;
    std::vector<float> times;
    std::vector<float> values;
};

/// A named animation: its channels, and its length (the last key time of any channel).
struct AnimationClip {
    std::string name;
    float duration = 0.0f;
    std::vector<AnimationChannel> channels;
    /// Some channel was a cubic spline, kept as a linear curve through its keys.
    bool cubicReadAsLinear = false;
};

/// Everything read from a model file, before any GL object is made.
struct ModelData {
    std::vector<ModelNode> nodes;
    /// Node indices, every parent before its children.
    std::vector<int> nodeOrder;
    std::vector<ModelMesh> meshes;
    std::vector<ModelSkin> skins;
    /// Decoded pictures by the file's image index; null where a picture was not asked for.
    std::vector<ImageHandle> images;
    std::vector<AnimationClip> animations;
};

}  // namespace engine
