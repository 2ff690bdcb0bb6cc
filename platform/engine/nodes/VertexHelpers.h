#pragma once
#include <vector>

#include "base/Color.h"
#include "engine/render/TrianglesCommand.h"
#include "engine/render/VertexTypes.h"

namespace engine {

class Node;

/// Texture coordinates of a point of the picture a sprite quad shows: (0, 0) is its bottom-left and (1, 1) its
/// top-right corner, interpolated between the quad's corners, so turned and flipped regions map as shown.
Tex2F texCoordAt(const V3F_C4B_T2F_Quad& quad, float fx, float fy);

/// The colour with its red, green and blue scaled by its alpha when `premultiply` is set.
Color4B premultiplied(const Color4B& color, bool premultiply);

/// The vertex colour of a node's picture: its displayed colour and opacity, premultiplied when the node's
/// opacity modifies its colour.
Color4B vertexColorOf(const Node& node);

/// The geometry of the vertices and indices (which must outlive the command that draws them).
TrianglesCommand::Triangles trianglesOf(const std::vector<V3F_C4B_T2F>& vertices,
                                        const std::vector<unsigned short>& indices);

}  // namespace engine
