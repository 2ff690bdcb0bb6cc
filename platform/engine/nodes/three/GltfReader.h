#pragma once
#include <string>

#include "engine/nodes/three/ModelData.h"

namespace engine {

/// What a read takes from a model file.
enum class ModelParts {
    /// Nodes, meshes with their pictures, skins and animations.
    ALL,
    /// Nodes and animations only; no picture is decoded.
    ANIMATIONS,
};

/// Reads a glTF 2.0 model, text (.gltf) or binary (.glb) told apart by its content, through FileUtils
/// (relative names through the search paths). The buffers and pictures it names in files come only from below
/// the model's own folder (see `GltfFiles`), each file read once; a refused name fails the model with a line
/// naming the model and the name. Pictures are decoded by the engine's decoders under its picture-size rule;
/// a model decodes at most 16 pictures, which together hold at most as many pixels as one picture may (a
/// picture whose header says it would pass that is left out before it is decoded); a picture file named by
/// several images is decoded once and shared. A picture that cannot be decoded is logged and left out. Every
/// node's meshes are read (the file's scenes are not told apart); normals are not read, as the model program
/// is unlit.
/// False with the log line "3D model: <path> not loaded: <reason>" for a file that is missing, not glTF,
/// inconsistent (an index or accessor out of range, a buffer cut short, an index past its vertices, a cycle in
/// the node tree), naming a file it may not read, or beyond `GltfBounds`; `out` is then unspecified.
bool readGltfModel(const std::string& path, ModelParts parts, ModelData* out);

}  // namespace engine
