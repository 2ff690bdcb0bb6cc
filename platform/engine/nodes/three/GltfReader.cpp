/*
 * Turns a glTF file into the engine's ModelData, or logs why it was refused. parse() checks the
 * size and the JSON, admits the neighbouring files and only then lets tinygltf build its model,
 * which calls back into the hooks here with a shared ReadContext. The later steps read that model
 * in a fixed order: nodes, then skins, then meshes, which rely on the node order and skins already
 * stored, and last the animations. Vertices, indices and keyframes are totalled over the whole
 * file, pictures draw on one budget, and the first failure ends the reading.
 */
#include "engine/nodes/three/GltfReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/three/GltfAccessors.h"
#include "engine/nodes/three/GltfBounds.h"
#include "engine/nodes/three/GltfFiles.h"
#include "engine/nodes/three/TinyGltf.h"
#include "engine/render/ShaderNames.h"
#include "engine/textures/ImageCodecs.h"

namespace engine {
namespace {

/// Joints a skin may have: the model program's joint palette.
constexpr auto kMaxJoints = static_cast<size_t>(shader::MAX_MODEL_JOINTS);

/// Pictures decoded for one model: each decode may take a picture's whole size, kept or not.
constexpr int kMaxPictures = 16;

/// What the reader's hooks need while tinygltf reads one file.
struct ReadContext {
    std::string path;
    bool withPictures = true;
    // One budget for all pictures together: decodeWithinBounds() lowers it by the pixels of each
    // picture it returns.
    int64_t pixelsLeft = codec::MAX_IMAGE_PIXELS;
    int picturesLeft = kMaxPictures;
    std::vector<ImageHandle>* images = nullptr;
    /// The files beside the model it may read, set once its JSON has named them.
    std::unique_ptr<GltfFiles> files;
};

// ---- tinygltf's hooks: only the buffer files admitted, pictures through the engine's decoders ----

bool fileExists(const std::string& path, void* user) {
    const GltfFiles* files = static_cast<ReadContext*>(user)->files.get();
    return files && files->isBuffer(path);
}

// The path goes back unchanged, since it has to stay equal to the key that admit() stored.
std::string expandPath(const std::string& path, void*) { return path; }

// The cached bytes are copied, not moved out, because two buffers may name one file and the second
// would find it empty.
bool readFile(std::vector<unsigned char>* out, std::string* error, const std::string& path, void* user) {
    GltfFiles* files = static_cast<ReadContext*>(user)->files.get();
    const std::vector<unsigned char>* bytes = files ? files->bufferAt(path) : nullptr;
    if (!bytes) {
        *error = "not a file of the model";
        return false;
    }
    *out = *bytes;
    return true;
}

bool refuseWrite(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
    *error = "models are only read";
    return false;
}

/// The picture of the bytes, or null (logged, naming `source`) when it does not decode or the model's bounds
/// leave it out: its header's size past the pixels left, or the model's pictures all decoded.
ImageHandle decodeWithinBounds(const unsigned char* bytes, size_t size, const std::string& source,
                               ReadContext* context) {
    int64_t width = 0, height = 0;
    const auto pixelsPast = [&](int64_t pixels) {
        if (pixels <= context->pixelsLeft) return false;
        log("3D model: %s left out: its pictures hold more pixels than one picture may", source.c_str());
        return true;
    };
    // The header is looked at first, so that an oversized picture is turned away before its pixels
    // are decoded and without using up an attempt. When the header cannot be read the decoder
    // decides, and the size is tested on the result.
    if (codec::readImageSize(bytes, size, &width, &height) && pixelsPast(width * height)) return nullptr;
    // Counts attempts, so a picture that fails to decode uses one up too. The sixteenth attempt
    // finds 1 and goes on, the seventeenth finds 0 and is left out.
    if (context->picturesLeft-- <= 0) {
        log("3D model: %s left out: a model decodes at most %d pictures", source.c_str(), kMaxPictures);
        return nullptr;
    }
    ImageHandle picture(new Image());
    if (!picture->initWithImageData(bytes, size, source)) return nullptr;  // logged
    // With 1,000,000 pixels left, an 800 by 600 picture takes 480,000 and leaves 520,000; a 1000
    // by 600 one would then be left out.
    const int64_t pixels = int64_t{picture->getWidth()} * picture->getHeight();
    if (pixelsPast(pixels)) return nullptr;
    context->pixelsLeft -= pixels;
    return picture;
}

// Stores the picture at the index its image has in the file, since meshes refer to it by that
// number. Slots skipped on the way are null, and the list may end before the last image when the
// last ones gave no picture.
void keepPicture(ReadContext* context, size_t index, ImageHandle picture) {
    std::vector<ImageHandle>& images = *context->images;
    if (images.size() <= index) images.resize(index + 1);
    images[index] = std::move(picture);
}

/// tinygltf's image hook: the pictures within the file (in a buffer view or a data URI).
bool decodePicture(tinygltf::Image*, const int index, std::string*, std::string*, int, int,
                   const unsigned char* bytes, int size, void* user) {
    auto* context = static_cast<ReadContext*>(user);
    // Every way out of this hook returns true, so that a picture left out does not make tinygltf
    // fail the whole model.
    if (!context->withPictures || index < 0 || !bytes || size <= 0) return true;
    const std::string source = context->path + " image " + std::to_string(index);
    ImageHandle picture = decodeWithinBounds(bytes, static_cast<size_t>(size), source, context);
    if (picture) keepPicture(context, static_cast<size_t>(index), std::move(picture));
    return true;
}

/// The pictures in files beside the model (which tinygltf leaves to the engine): each file decoded once, its
/// picture shared by every image that names it. A missing file or one that does not decode leaves its images
/// out (logged once).
void readPictureFiles(const tinygltf::Model& model, ReadContext* context) {
    // These are plain pointers; the handles in the image list keep the pictures alive meanwhile.
    std::map<std::string, Image*> byFile;  // null for a file that gave no picture
    for (size_t i = 0; i < model.images.size(); ++i) {
        const std::string& uri = model.images[i].uri;
        if (uri.empty()) continue;
        const std::string key = context->files->pictureKey(uri);
        // An admitted file is looked up by its real path, so that different spellings meet in one
        // entry. A missing one has no key and goes by its URI, which keeps its log to one line.
        const auto known = byFile.find(key.empty() ? uri : key);
        if (known != byFile.end()) {
            // The new handle takes over a reference, as it does for a fresh Image, so one is added
            // first; otherwise two handles would release the same one.
            if (known->second) known->second->retain();
            keepPicture(context, i, ImageHandle(known->second));
            continue;
        }
        const std::string source = context->path + " image " + std::to_string(i);
        const std::vector<unsigned char>* bytes = context->files->pictureOf(uri);
        ImageHandle picture;
        if (!bytes) log("3D model: %s left out: no file \"%s\" beside the model", source.c_str(), uri.c_str());
        else picture = decodeWithinBounds(bytes->data(), bytes->size(), source, context);
        byFile[key.empty() ? uri : key] = picture.get();
        keepPicture(context, i, std::move(picture));
    }
}

// ---- from tinygltf's model to the engine's ----

template <typename T>
bool inRange(int index, const std::vector<T>& list) {
    // The sign is tested before the cast, as -1 turned into size_t would be a huge number. An
    // absent index, -1, fails here too, so callers that allow absence test for it first.
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

Vec3 vec3Of(const std::vector<double>& v, const Vec3& fallback) {
    return v.size() == 3 ? Vec3(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]))
                         : fallback;
}

// Copies the nodes, links each child to its parent and works out nodeOrder, which readMeshes()
// walks. All nodes are filled before any link is made, because a child may stand before or after
// its parent in the file.
bool readNodes(const tinygltf::Model& model, ModelData* out, std::string* error) {
    out->nodes.resize(model.nodes.size());
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const tinygltf::Node& from = model.nodes[i];
        ModelNode& node = out->nodes[i];
        node.name = from.name;
        node.translation = vec3Of(from.translation, Vec3());
        node.scale = vec3Of(from.scale, Vec3(1, 1, 1));
        // glTF stores x, y, z, w. Normalising makes up for a length that rounding has left
        // slightly off one.
        if (from.rotation.size() == 4)
            node.rotation = Quaternion{static_cast<float>(from.rotation[0]), static_cast<float>(from.rotation[1]),
                                       static_cast<float>(from.rotation[2]), static_cast<float>(from.rotation[3])}
                                .normalized();
        node.hasMatrix = from.matrix.size() == 16;
        for (size_t k = 0; node.hasMatrix && k < 16; ++k) node.matrix.m[k] = static_cast<float>(from.matrix[k]);
    }
    for (size_t i = 0; i < model.nodes.size(); ++i)
        for (int child : model.nodes[i].children) {
            // The parent test also catches a child listed twice by the same node, and it ensures
            // that the walk below adds no node twice.
            if (!inRange(child, model.nodes) || static_cast<size_t>(child) == i ||
                out->nodes[static_cast<size_t>(child)].parent != -1) {
                *error = "node " + std::to_string(i) + " has a child out of range or of another node";
                return false;
            }
            out->nodes[static_cast<size_t>(child)].parent = static_cast<int>(i);
        }
    // Parents before children, from the roots down; a node never reached sits on a cycle.
    for (size_t i = 0; i < out->nodes.size(); ++i)
        if (out->nodes[i].parent == -1) out->nodeOrder.push_back(static_cast<int>(i));
    // nodeOrder is list and queue at once and grows while it is walked. With node 1 holding 0 and
    // node 0 holding 2, it starts as {1} and becomes {1, 0, 2}.
    for (size_t next = 0; next < out->nodeOrder.size(); ++next)
        for (int child : model.nodes[static_cast<size_t>(out->nodeOrder[next])].children)
            out->nodeOrder.push_back(child);
    // If nodes 1 and 2 are each other's child and node 0 stands alone, the order holds one node
    // out of three.
    if (out->nodeOrder.size() != out->nodes.size()) {
        *error = "the node tree has a cycle";
        return false;
    }
    return true;
}

// Adds one skin for each skin of the file, in the same order, so that a node's skin number can
// index out->skins in readMeshes().
bool readSkins(const tinygltf::Model& model, const GltfAccessors& accessors, ModelData* out, std::string* error) {
    for (size_t i = 0; i < model.skins.size(); ++i) {
        const tinygltf::Skin& from = model.skins[i];
        const std::string name = "skin " + std::to_string(i);
        if (from.joints.size() > kMaxJoints) {
            *error = name + " has more than " + std::to_string(kMaxJoints) + " joints";
            return false;
        }
        ModelSkin skin;
        for (int joint : from.joints) {
            if (!inRange(joint, model.nodes)) {
                *error = name + " has a joint out of range";
                return false;
            }
            skin.joints.push_back(joint);
        }
        skin.inverseBindMatrices.resize(skin.joints.size());
        if (from.inverseBindMatrices >= 0) {
            std::vector<float> matrices;
            if (!accessors.readFloats(from.inverseBindMatrices, 16, false, &matrices, error)) return false;
            // Each matrix takes 16 floats, so 20 joints need at least 320; matrices beyond the
            // joints are ignored.
            if (matrices.size() < skin.joints.size() * 16) {
                *error = name + " has fewer inverse bind matrices than joints";
                return false;
            }
            for (size_t j = 0; j < skin.joints.size(); ++j)
                std::copy_n(matrices.begin() + static_cast<std::ptrdiff_t>(j * 16), 16, skin.inverseBindMatrices[j].m);
        }
        out->skins.push_back(std::move(skin));
    }
    return true;
}

/// The base colour and picture of a primitive's material, and the texture-coordinate set the picture uses.
bool readMaterial(const tinygltf::Model& model, int material, ModelMesh* mesh, int* texCoordSet, std::string* error) {
    *texCoordSet = 0;
    if (material == -1) return true;
    if (!inRange(material, model.materials)) {
        *error = "material " + std::to_string(material) + " out of range";
        return false;
    }
    const tinygltf::PbrMetallicRoughness& pbr = model.materials[static_cast<size_t>(material)].pbrMetallicRoughness;
    if (pbr.baseColorFactor.size() == 4)
        mesh->color = Color4F(static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                              static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3]));
    const int texture = pbr.baseColorTexture.index;
    if (texture == -1) return true;
    if (!inRange(texture, model.textures) ||
        !inRange(model.textures[static_cast<size_t>(texture)].source, model.images)) {
        *error = "material " + std::to_string(material) + " has a texture or picture out of range";
        return false;
    }
    // This is the image's number, not the picture: whoever uses it must expect an empty slot, or a
    // number past the list's end, where the picture was left out.
    mesh->image = model.textures[static_cast<size_t>(texture)].source;
    *texCoordSet = pbr.baseColorTexture.texCoord;
    return true;
}

/// The accessor of a primitive's attribute, or -1.
int attributeOf(const tinygltf::Primitive& primitive, const std::string& name) {
    const auto it = primitive.attributes.find(name);
    return it == primitive.attributes.end() ? -1 : it->second;
}

/// Reads one attribute of `count` elements into the vertices with `apply`; a missing attribute is skipped.
template <typename Apply>
bool readAttribute(const GltfAccessors& accessors, int accessor, int components, size_t count, Apply apply,
                   std::string* error) {
    if (accessor == -1) return true;
    std::vector<float> values;
    if (!accessors.readFloats(accessor, components, true, &values, error)) return false;
    // The callbacks index the vertices without a check of their own, so the counts must agree: 100
    // positions call for exactly 200 values of a two-part attribute.
    if (values.size() != count * static_cast<size_t>(components)) {
        *error = "accessor " + std::to_string(accessor) + " has another count than the positions";
        return false;
    }
    for (size_t i = 0; i < count; ++i) apply(i, &values[i * static_cast<size_t>(components)]);
    return true;
}

// Runs on over all nodes, since a mesh is copied for each node that places it: 600,000 vertices
// under two nodes make 1,200,000, which exceeds the limit.
struct MeshTotals {
    size_t vertices = 0;
    size_t indices = 0;
};

// Fills one mesh from one primitive. The caller has already set mesh->skin and passes the matching
// skin, or null with -1. Positions are read before the other attributes and the indices because
// their count is what those are checked against.
bool readPrimitive(const tinygltf::Model& model, const GltfAccessors& accessors, const tinygltf::Primitive& primitive,
                   const ModelSkin* skin, ModelMesh* mesh, MeshTotals* totals, std::string* error) {
    // The seven glTF modes, from 0 for points to 6 for a triangle fan, have the numbers of the
    // OpenGL constants, so the value is stored as it is.
    if (primitive.mode < 0 || primitive.mode > 6) {
        *error = "a primitive has an unknown mode";
        return false;
    }
    mesh->mode = static_cast<unsigned int>(primitive.mode);
    int texCoordSet = 0;
    if (!readMaterial(model, primitive.material, mesh, &texCoordSet, error)) return false;

    std::vector<float> positions;
    if (!accessors.readFloats(attributeOf(primitive, "POSITION"), 3, false, &positions, error)) return false;
    const size_t count = positions.size() / 3;
    totals->vertices += count;
    if (totals->vertices > GltfBounds::MAX_VERTICES) {
        *error = "more than " + std::to_string(GltfBounds::MAX_VERTICES) + " vertices";
        return false;
    }
    // The starting values stand for what the file leaves out: texture coordinates of zero and full
    // weight on the first joint.
    mesh->vertices.assign(count, ModelVertex{{0, 0, 0}, {0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}});
    for (size_t i = 0; i < count; ++i) std::copy_n(&positions[i * 3], 3, mesh->vertices[i].position);
    const int texCoords = attributeOf(primitive, "TEXCOORD_" + std::to_string(texCoordSet));
    if (!readAttribute(accessors, texCoords, 2, count,
                       [&](size_t i, const float* uv) { std::copy_n(uv, 2, mesh->vertices[i].texCoord); }, error))
        return false;

    const int joints = attributeOf(primitive, "JOINTS_0");
    const int weights = attributeOf(primitive, "WEIGHTS_0");
    // Without joints of its own the primitive is placed by its node like any other.
    if (!skin || joints == -1 || weights == -1) mesh->skin = -1;
    // The skin is not null in here, because the test above clears mesh->skin whenever it is.
    if (mesh->skin != -1) {
        std::vector<uint32_t> jointValues;
        if (!accessors.readUints(joints, 4, &jointValues, error)) return false;
        if (jointValues.size() != count * 4) {
            *error = "accessor " + std::to_string(joints) + " has another count than the positions";
            return false;
        }
        for (size_t i = 0; i < jointValues.size(); ++i) {
            // The values number the skin's own joint list, not the model's nodes. The bound also
            // keeps them within the palette, as readSkins() allows no more than kMaxJoints.
            if (jointValues[i] >= skin->joints.size()) {
                *error = "a vertex names a joint past its skin's joints";
                return false;
            }
            mesh->vertices[i / 4].joints[i % 4] = static_cast<float>(jointValues[i]);
        }
        const auto setWeights = [&](size_t i, const float* w) {
            // Weights of 2, 1, 1, 0 sum to 4 and become 0.5, 0.25, 0.25, 0. A sum of zero or NaN
            // fails the comparison and yields 1, 0, 0, 0.
            const float sum = w[0] + w[1] + w[2] + w[3];
            float* to = mesh->vertices[i].weights;
            // Weights that do not add up to a whole are scaled to one; none at all follow the first joint.
            for (int k = 0; k < 4; ++k) to[k] = sum > 0.0f ? w[k] / sum : (k == 0 ? 1.0f : 0.0f);
        };
        if (!readAttribute(accessors, weights, 4, count, setWeights, error)) return false;
    }

    if (primitive.indices != -1) {
        if (!accessors.readUints(primitive.indices, 1, &mesh->indices, error)) return false;
        totals->indices += mesh->indices.size();
        if (totals->indices > GltfBounds::MAX_INDICES) {
            *error = "more than " + std::to_string(GltfBounds::MAX_INDICES) + " indices";
            return false;
        }
        // With 24 vertices the highest index allowed is 23; a larger one would make a draw fetch
        // past the vertices.
        for (uint32_t index : mesh->indices)
            if (index >= count) {
                *error = "an index past the vertex count";
                return false;
            }
    }
    return true;
}

bool readMeshes(const tinygltf::Model& model, const GltfAccessors& accessors, ModelData* out, std::string* error) {
    MeshTotals totals;
    for (int nodeIndex : out->nodeOrder) {
        const tinygltf::Node& node = model.nodes[static_cast<size_t>(nodeIndex)];
        if (node.mesh == -1) continue;
        if (!inRange(node.mesh, model.meshes) || (node.skin != -1 && !inRange(node.skin, model.skins))) {
            *error = "node " + std::to_string(nodeIndex) + " has a mesh or skin out of range";
            return false;
        }
        const tinygltf::Mesh& from = model.meshes[static_cast<size_t>(node.mesh)];
        for (const tinygltf::Primitive& primitive : from.primitives) {
            ModelMesh mesh;
            mesh.name = !node.name.empty() ? node.name : from.name;
            mesh.node = nodeIndex;
            mesh.skin = node.skin;
            // The range test above is made against the file's skins; it holds for out->skins
            // because readSkins() adds one for each.
            const ModelSkin* skin = node.skin == -1 ? nullptr : &out->skins[static_cast<size_t>(node.skin)];
            if (!readPrimitive(model, accessors, primitive, skin, &mesh, &totals, error)) return false;
            if (!mesh.vertices.empty()) out->meshes.push_back(std::move(mesh));
        }
    }
    return true;
}

bool readChannel(const tinygltf::Model& model, const GltfAccessors& accessors, const tinygltf::Animation& animation,
                 const tinygltf::AnimationChannel& from, AnimationClip* clip, size_t* keyframes, std::string* error) {
    static const struct {
        const char* name;
        AnimatedPart part;
        int components;
    } kParts[] = {{"translation", AnimatedPart::TRANSLATION, 3},
                  {"rotation", AnimatedPart::ROTATION, 4},
                  {"scale", AnimatedPart::SCALE, 3}};
    const auto part = std::find_if(std::begin(kParts), std::end(kParts),
                                   [&](const auto& p) { return from.target_path == p.name; });
    if (part == std::end(kParts)) return true;  // morph weights: nothing to move here
    if (!inRange(from.sampler, animation.samplers) || !inRange(from.target_node, model.nodes)) {
        *error = "animation \"" + animation.name + "\" has a sampler or node out of range";
        return false;
    }
    const tinygltf::AnimationSampler& sampler = animation.samplers[static_cast<size_t>(from.sampler)];
    // Counted before the keys are read, so that no file makes the reader copy more than the bound.
    if (inRange(sampler.input, model.accessors)) *keyframes += model.accessors[static_cast<size_t>(sampler.input)].count;
    // A sampler shared by three channels counts three times, since each channel gets its own copy
    // of the times: 1,000 keys add 3,000.
    if (*keyframes > GltfBounds::MAX_KEYFRAMES) {
        *error = "more than " + std::to_string(GltfBounds::MAX_KEYFRAMES) + " keys in all animations";
        return false;
    }
    AnimationChannel channel;
    channel.node = from.target_node;
    channel.nodeName = model.nodes[static_cast<size_t>(from.target_node)].name;
    channel.part = part->part;
    channel.step = sampler.interpolation == "STEP";
    const bool cubic = sampler.interpolation == "CUBICSPLINE";
    // An absent interpolation means LINEAR, glTF's default, and is let through as such.
    if (!channel.step && !cubic && sampler.interpolation != "LINEAR" && !sampler.interpolation.empty()) {
        *error = "animation \"" + animation.name + "\" has an unknown interpolation";
        return false;
    }
    std::vector<float> values;
    if (!accessors.readFloats(sampler.input, 1, false, &channel.times, error) ||
        !accessors.readFloats(sampler.output, part->components, part->part == AnimatedPart::ROTATION, &values,
                              error))
        return false;
    const size_t keys = channel.times.size();
    // A cubic rotation has 4 * 3 = 12 numbers a key, so 10 keys need 120 values; a linear one
    // needs 40.
    const size_t perKey = static_cast<size_t>(part->components) * (cubic ? 3 : 1);
    if (values.size() != keys * perKey) {
        *error = "animation \"" + animation.name + "\" has values unlike its times";
        return false;
    }
    // Equal neighbouring times are allowed, a step back is not. The order makes the last time the
    // latest, which the duration below relies on.
    for (size_t k = 0; k < keys; ++k)
        if (!std::isfinite(channel.times[k]) || (k > 0 && channel.times[k] < channel.times[k - 1])) {
            *error = "animation \"" + animation.name + "\" has key times out of order";
            return false;
        }
    // Calling back() on an empty list is undefined, so a channel without keys leaves here and is
    // not added.
    if (keys == 0) return true;
    if (cubic) {
        // Each key holds in-tangent, value, out-tangent: the values alone make a linear curve through the keys.
        const auto components = static_cast<size_t>(part->components);
        channel.values.reserve(keys * components);
        for (size_t k = 0; k < keys; ++k) {
            // For a rotation, key 1 starts at 12: its in-tangent takes 12 to 15 and the value
            // copied here 16 to 19.
            const auto first = values.begin() + static_cast<std::ptrdiff_t>(k * perKey + components);
            channel.values.insert(channel.values.end(), first, first + part->components);
        }
    } else {
        channel.values = std::move(values);
    }
    clip->duration = std::max(clip->duration, channel.times.back());
    clip->channels.push_back(std::move(channel));
    return true;
}

bool readAnimations(const tinygltf::Model& model, const GltfAccessors& accessors, ModelData* out,
                    std::string* error) {
    // Declared outside the loop, so the count runs on from one animation to the next.
    size_t keyframes = 0;
    for (const tinygltf::Animation& animation : model.animations) {
        AnimationClip clip;
        clip.name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels)
            if (!readChannel(model, accessors, animation, channel, &clip, &keyframes, error)) return false;
        clip.cubicReadAsLinear = std::any_of(animation.samplers.begin(), animation.samplers.end(),
                                             [](const auto& s) { return s.interpolation == "CUBICSPLINE"; });
        // A clip is added even when it has no channels, so the clips keep the file's numbering.
        out->animations.push_back(std::move(clip));
    }
    return true;
}

/// The first line of tinygltf's message.
std::string firstLine(const std::string& text) {
    // Without a line break find() gives npos and the whole text is taken. A message that is empty
    // or starts with a break becomes "not glTF".
    const std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? "not glTF" : line;
}

bool parse(const std::string& path, ReadContext* context, tinygltf::Model* model, std::string* error) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    const long size = fullPath.empty() ? -1 : files->getFileSize(fullPath);
    if (size < 0 || static_cast<unsigned long>(size) > GltfBounds::MAX_FILE_BYTES) {
        *error = size < 0 ? "no such file" : "larger than 64 MB";
        return false;
    }
    // These bytes must stay alive until tinygltf has finished, since json points into them.
    const Data data = files->getDataFromFile(fullPath);
    const char* json = nullptr;
    size_t jsonSize = 0;
    bool binary = false;
    GltfFileNames names;
    if (data.isNull() || !locateGltfJson(data.getBytes(), data.getSize(), &json, &jsonSize, &binary, error) ||
        !checkGltfJsonBounds(json, jsonSize, &names, error))
        return false;
    const std::string folder = fullPath.substr(0, fullPath.find_last_of('/') + 1);
    // The folder has to be the one handed to tinygltf below, because the keys of the admitted
    // buffers are built from it.
    context->files = std::make_unique<GltfFiles>(path, folder);
    if (!context->files->admit(names, context->withPictures, error)) return false;

    tinygltf::TinyGLTF reader;
    reader.SetFsCallbacks({fileExists, expandPath, readFile, refuseWrite, context});
    reader.SetImageLoader(decodePicture, context);
    std::string warnings;
    // A binary file goes in whole, as tinygltf reads its header and chunks itself; for text, json
    // already covers the whole file. The 64 MB limit keeps the length within an unsigned int.
    const auto length = static_cast<unsigned int>(binary ? data.getSize() : jsonSize);
    const bool read = binary ? reader.LoadBinaryFromMemory(model, error, &warnings, data.getBytes(), length, folder)
                             : reader.LoadASCIIFromString(model, error, &warnings, json, length, folder);
    if (!read) {
        *error = firstLine(*error);
        return false;
    }
    // Any required extension refuses the model, and the message names the first.
    if (!model->extensionsRequired.empty()) {
        *error = "needs the extension " + model->extensionsRequired.front();
        return false;
    }
    // Comes after the last refusal in this function, so no neighbouring picture is decoded for a
    // model turned away here.
    if (context->withPictures) readPictureFiles(*model, context);
    return true;
}

}  // namespace

// Reads the model into out and logs the reason when that fails. Unless parts is ALL, skins, meshes
// and pictures are left out. After a failure out may already hold some of the model, as nothing is
// cleared.
bool readGltfModel(const std::string& path, ModelParts parts, ModelData* out) {
    tinygltf::Model model;
    std::string error;
    // Keeps a reference to the model, which is still empty here; the accessors are used only after
    // parse() has filled it.
    const GltfAccessors accessors(model);
    ReadContext context;
    context.path = path;
    context.withPictures = parts == ModelParts::ALL;
    context.images = &out->images;
    // The chain fixes the order and stops at the first step that fails, so error holds that step's
    // reason.
    const bool read = parse(path, &context, &model, &error) && readNodes(model, out, &error) &&
                      (parts != ModelParts::ALL ||
                       (readSkins(model, accessors, out, &error) && readMeshes(model, accessors, out, &error))) &&
                      readAnimations(model, accessors, out, &error);
    if (!read) log("3D model: %s not loaded: %s", path.c_str(), error.c_str());
    return read;
}

}  // namespace engine
