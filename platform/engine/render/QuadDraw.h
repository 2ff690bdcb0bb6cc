#pragma once
#include "engine/render/VertexTypes.h"

namespace engine {

/// Draws the quad at once as a triangle strip (top left, bottom left, top right, bottom right) from client
/// memory with the program and texture in use: position, colour and texture coordinates on the attribute
/// slots 0, 1 and 2, enabled through the state cache. For custom render commands; counted in the renderer's
/// statistics as one batch of four vertices.
void drawQuad(const V3F_C4B_T2F_Quad& quad);

}  // namespace engine
