#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
}

namespace engine {

/// Reads the elements of a model's accessors after checking that every byte they name lies inside the
/// buffers. Each read names what went wrong in `error` and returns false; nothing is read then.
class GltfAccessors {
public:
    explicit GltfAccessors(const tinygltf::Model& model) : model_(model) {}

    /// The number of elements of the accessor, or -1 for an index out of range.
    long long count(int accessor) const;
    /// `components` floats an element: float components as stored, integer ones normalised to 0..1 (or -1..1
    /// when signed) when `allowNormalized` and the accessor says so; anything else is refused.
    bool readFloats(int accessor, int components, bool allowNormalized, std::vector<float>* out,
                    std::string* error) const;
    /// `components` unsigned integers an element (unsigned byte, short or int components).
    bool readUints(int accessor, int components, std::vector<uint32_t>* out, std::string* error) const;

private:
    /// The bytes of element 0 and the stride between elements, after the bounds checks.
    const unsigned char* locate(int accessor, int components, size_t* stride, std::string* error) const;

    const tinygltf::Model& model_;
};

}  // namespace engine
