/*
 * Stateless helpers that turn quads, node colours and vertex lists into the data a triangles
 * command needs.
 */
#include "engine/nodes/VertexHelpers.h"

#include "engine/Node.h"

namespace engine {
namespace {

Tex2F mix(const Tex2F& a, const Tex2F& b, float t) { return {a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t}; }

}  // namespace

Tex2F texCoordAt(const V3F_C4B_T2F_Quad& quad, float fx, float fy) {
    // Blends along the bottom and top edges first, then between them. The fractions are not
    // clamped, so values outside 0 to 1 extrapolate.
    const Tex2F bottom = mix(quad.bl.texCoords, quad.br.texCoords, fx);
    const Tex2F top = mix(quad.tl.texCoords, quad.tr.texCoords, fx);
    return mix(bottom, top, fy);
}

// The division rounds down: red 200 at alpha 128 gives 25600 / 255 = 100.
Color4B premultiplied(const Color4B& color, bool premultiply) {
    if (!premultiply) return color;
    return Color4B(static_cast<uint8_t>(color.r * color.a / 255), static_cast<uint8_t>(color.g * color.a / 255),
                   static_cast<uint8_t>(color.b * color.a / 255), color.a);
}

Color4B vertexColorOf(const Node& node) {
    return premultiplied(Color4B(node.getDisplayedColor(), node.getDisplayedOpacity()), node.isOpacityModifyRGB());
}

TrianglesCommand::Triangles trianglesOf(const std::vector<V3F_C4B_T2F>& vertices,
                                        const std::vector<unsigned short>& indices) {
    // Only pointers are stored, so growing either vector afterwards can leave them dangling.
    TrianglesCommand::Triangles triangles;
    triangles.vertices = vertices.data();
    triangles.indices = indices.data();
    triangles.vertexCount = static_cast<int>(vertices.size());
    triangles.indexCount = static_cast<int>(indices.size());
    return triangles;
}

}  // namespace engine
