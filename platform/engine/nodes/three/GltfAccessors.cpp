/*
 * Reads glTF accessors from a loaded model into flat vectors of floats or unsigned integers. Both
 * readers go through locate, which checks the accessor, its view and its buffer and yields the
 * first element and the stride; they then check the component type and convert through
 * readElements. When a check fails, a message goes into error and the output vector is left
 * untouched.
 */
#include "engine/nodes/three/GltfAccessors.h"

#include <algorithm>
#include <cstring>

#include "engine/nodes/three/TinyGltf.h"

namespace engine {
namespace {

// Other types, such as 2x2 and 3x3 matrices, give 0, which makes locate report a wrong element
// type.
int componentsOf(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR: return 1;
        case TINYGLTF_TYPE_VEC2: return 2;
        case TINYGLTF_TYPE_VEC3: return 3;
        case TINYGLTF_TYPE_VEC4: return 4;
        case TINYGLTF_TYPE_MAT4: return 16;
        default: return 0;
    }
}

// 0 marks an unknown component type, which locate refuses before computing with the size.
size_t bytesOf(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
        default: return 0;
    }
}

template <typename T>
T load(const unsigned char* p) {
    // Copied because p may not be aligned for T, where reading through a cast pointer would be
    // undefined behaviour.
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

/// One component as a float, normalised as glTF defines it for integer types.
float normalizedComponent(int componentType, const unsigned char* p) {
    switch (componentType) {
        // The negative range is one step longer: -128 / 127 is about -1.008 and is held to -1.
        case TINYGLTF_COMPONENT_TYPE_BYTE: return std::max(load<int8_t>(p) / 127.0f, -1.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return load<uint8_t>(p) / 255.0f;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return std::max(load<int16_t>(p) / 32767.0f, -1.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return load<uint16_t>(p) / 65535.0f;
        // Only floats come here, since readFloats refuses unsigned int, whose bits would be
        // misread.
        default: return load<float>(p);
    }
}

uint32_t unsignedComponent(int componentType, const unsigned char* p) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return load<uint8_t>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return load<uint16_t>(p);
        default: return load<uint32_t>(p);
    }
}

/// Every component of every element through `convert` (component type, bytes), element after element.
template <typename T, typename Convert>
void readElements(const tinygltf::Accessor& a, const unsigned char* first, size_t stride, int components,
                  std::vector<T>* out, Convert convert) {
    const size_t componentBytes = bytesOf(a.componentType);
    const auto perElement = static_cast<size_t>(components);
    // Sized once, then filled by index. For two VEC3 of floats at stride 24, the last component
    // lies at byte 24 + 2 * 4 = 32 and lands in slot 5.
    out->resize(a.count * perElement);
    for (size_t i = 0; i < a.count; ++i)
        for (size_t c = 0; c < perElement; ++c)
            (*out)[i * perElement + c] = convert(a.componentType, first + i * stride + c * componentBytes);
}

}  // namespace

// -1 sets a bad index apart from an empty accessor, which counts 0; locate uses this as its range
// check.
long long GltfAccessors::count(int accessor) const {
    if (accessor < 0 || static_cast<size_t>(accessor) >= model_.accessors.size()) return -1;
    return static_cast<long long>(model_.accessors[static_cast<size_t>(accessor)].count);
}

// The pointer returned points into the model's buffer, so it holds only while that buffer does.
// The checks go from accessor to view to buffer, since each index must be proven before it is
// used.
const unsigned char* GltfAccessors::locate(int accessor, int components, size_t* stride, std::string* error) const {
    if (count(accessor) < 0) {
        *error = "accessor " + std::to_string(accessor) + " out of range";
        return nullptr;
    }
    const tinygltf::Accessor& a = model_.accessors[static_cast<size_t>(accessor)];
    const std::string name = "accessor " + std::to_string(accessor);
    if (componentsOf(a.type) != components || bytesOf(a.componentType) == 0) {
        *error = name + " has the wrong element type";
        return nullptr;
    }
    // Sparse accessors keep replacement values elsewhere, and reading the plain view would
    // silently miss them.
    if (a.sparse.isSparse) {
        *error = name + " is sparse";
        return nullptr;
    }
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= model_.bufferViews.size()) {
        *error = name + " has no buffer view in range";
        return nullptr;
    }
    const tinygltf::BufferView& view = model_.bufferViews[static_cast<size_t>(a.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model_.buffers.size()) {
        *error = name + " names a buffer out of range";
        return nullptr;
    }
    const std::vector<unsigned char>& buffer = model_.buffers[static_cast<size_t>(view.buffer)].data;
    const size_t elementBytes = bytesOf(a.componentType) * static_cast<size_t>(components);
    *stride = view.byteStride ? view.byteStride : elementBytes;
    // Every comparison is arranged so that no sum can wrap around.
    const bool viewFits = view.byteLength <= buffer.size() && view.byteOffset <= buffer.size() - view.byteLength;
    // The last element needs only its own bytes, not a full stride: 100 bytes, offset 4, element
    // and stride 12 give (100 - 4 - 12) / 12 = 7, so 8 elements fit. A count of 0 is let through
    // first, as count - 1 would wrap. A stride below the element size is refused, which also keeps
    // the divisor above zero.
    const bool elementsFit = a.count == 0 ||
                             (*stride >= elementBytes && a.byteOffset <= view.byteLength &&
                              elementBytes <= view.byteLength - a.byteOffset &&
                              (a.count - 1) <= (view.byteLength - a.byteOffset - elementBytes) / *stride);
    if (!viewFits || !elementsFit) {
        *error = name + " reaches past its buffer";
        return nullptr;
    }
    return buffer.data() + view.byteOffset + a.byteOffset;
}

bool GltfAccessors::readFloats(int accessor, int components, bool allowNormalized, std::vector<float>* out,
                               std::string* error) const {
    size_t stride = 0;
    const unsigned char* first = locate(accessor, components, &stride, error);
    if (!first) return false;
    const tinygltf::Accessor& a = model_.accessors[static_cast<size_t>(accessor)];
    const bool isFloat = a.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
    // Integers pass only when the caller allows them and the accessor is marked normalised,
    // because the conversion turns them into fractions.
    if (!isFloat && !(allowNormalized && a.normalized && a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)) {
        *error = "accessor " + std::to_string(accessor) + " is not of floats";
        return false;
    }
    readElements(a, first, stride, components, out, normalizedComponent);
    return true;
}

bool GltfAccessors::readUints(int accessor, int components, std::vector<uint32_t>* out, std::string* error) const {
    size_t stride = 0;
    const unsigned char* first = locate(accessor, components, &stride, error);
    if (!first) return false;
    const tinygltf::Accessor& a = model_.accessors[static_cast<size_t>(accessor)];
    // Signed and float components are refused here, as unsignedComponent would read them as
    // four-byte unsigned integers.
    if (a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
        a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
        *error = "accessor " + std::to_string(accessor) + " is not of unsigned integers";
        return false;
    }
    readElements(a, first, stride, components, out, unsignedComponent);
    return true;
}

}  // namespace engine
