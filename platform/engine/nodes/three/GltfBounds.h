#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/nodes/three/GltfFiles.h"

namespace engine {

/// Limits on one model file, checked before the reader builds anything from it, so that no input can make
/// it allocate without bound or recurse deeply.
struct GltfBounds {
    /// Bytes of the model file, and of all its buffers together.
    static constexpr size_t MAX_FILE_BYTES = size_t{64} << 20;
    static constexpr uint64_t MAX_BUFFER_BYTES = uint64_t{64} << 20;
    /// Vertices and indices of all meshes as placed by their nodes.
    static constexpr size_t MAX_VERTICES = 1000000;
    static constexpr size_t MAX_INDICES = 3000000;
    /// Keyframes of all channels of all animations together: about 20 MB as read. Counted per animation, a
    /// small file of thousands of animations of many keys each would take gigabytes.
    static constexpr size_t MAX_KEYFRAMES = 1000000;
    /// Animations of one file: a model's clips are named and played by name, a handful a model; each costs its
    /// bookkeeping even when it moves nothing.
    static constexpr size_t MAX_ANIMATIONS = 256;
    /// Nesting of the JSON, its objects and arrays, and all its values.
    static constexpr int MAX_JSON_DEPTH = 64;
    static constexpr size_t MAX_JSON_CONTAINERS = 100000;
    static constexpr size_t MAX_JSON_VALUES = 500000;
};

/// The JSON of a glTF file: the whole text, or the JSON chunk of a binary file (magic "glTF", version 2).
/// False with the reason for a binary file whose header or chunk does not fit the bytes.
bool locateGltfJson(const unsigned char* bytes, size_t size, const char** json, size_t* jsonSize, bool* binary,
                    std::string* reason);

/// Whether the JSON of a model stays within `GltfBounds` (nesting, containers, values, animations, and the byte
/// lengths its buffers declare), with the files its buffers and pictures name. False with the reason otherwise,
/// and for JSON that does not parse.
bool checkGltfJsonBounds(const char* json, size_t size, GltfFileNames* names, std::string* reason);

}  // namespace engine
