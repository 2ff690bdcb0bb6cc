#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace testsupport {

/// A tiny glTF 2.0 writer for fixtures: one buffer that accessors and pictures are appended to, and the JSON
/// as a document a test may change before writing (to break a file on purpose).
class GltfWriter {
public:
    /// One animation channel: a node's "translation", "rotation" or "scale" keyed at the times.
    struct Channel {
        int node;
        const char* path;
        std::vector<float> times;
        std::vector<float> values;
        const char* interpolation = "LINEAR";
    };

    GltfWriter();

    /// An accessor of floats of the type ("SCALAR", "VEC2", "VEC3", "VEC4", "MAT4"); its index.
    int addFloats(const std::vector<float>& values, const char* type);
    /// An accessor of unsigned shorts (indices, joints) of the type; its index.
    int addShorts(const std::vector<uint16_t>& values, const char* type);
    /// A material of the base colour, showing the PNG when one is given: in the buffer, or as the file `uri`
    /// beside the model (the test writes it) when a uri is given. Its index.
    int addMaterial(const std::vector<float>& baseColor, const std::string& png = "", const std::string& uri = "");
    /// A mesh of one primitive: attributes by name to accessors, indices (-1: none), material (-1: none),
    /// mode (4: triangles). Its index.
    int addMesh(const std::string& name, const std::map<std::string, int>& attributes, int indices = -1,
                int material = -1, int mode = 4);
    /// A node (mesh and skin -1 for none) with a translation; its index. `children` are node indices.
    int addNode(const std::string& name, int mesh = -1, int skin = -1, const std::vector<float>& translation = {},
                const std::vector<int>& children = {});
    /// A skin of the joints with an accessor of inverse bind matrices (-1: none); its index.
    int addSkin(const std::vector<int>& joints, int inverseBindMatrices);
    /// An animation of the name and channels (each with a sampler of its own).
    void addAnimation(const std::string& name, const std::vector<Channel>& channels);

    /// The document as it will be written (the buffer's "uri" is set when writing).
    rapidjson::Document& json() { return json_; }
    rapidjson::Document::AllocatorType& allocator() { return json_.GetAllocator(); }
    /// The buffer's bytes so far.
    const std::string& binary() const { return binary_; }
    /// The text form: the buffer embedded as a data URI, or named `binUri` (the test writes `binary()` there).
    std::string gltf(const std::string& binUri = "");
    /// The binary form: the JSON chunk, then the buffer as the binary chunk.
    std::string glb();

private:
    int append(const void* bytes, size_t size);
    int push(const char* list, rapidjson::Value value);
    std::string text(const std::string& uri);

    rapidjson::Document json_;
    std::string binary_;
};

}  // namespace testsupport
