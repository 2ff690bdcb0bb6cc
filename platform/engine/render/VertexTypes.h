#pragma once
#include <cstddef>

#include "base/Color.h"
#include "base/Geometry.h"

namespace engine {

/// Texture coordinates; v = 0 is the top row of a decoded picture.
struct Tex2F {
    float u = 0.0f;
    float v = 0.0f;
};

/// One interleaved vertex: position (3 floats, byte 0), colour (4 normalised bytes, byte 12), texture
/// coordinates (2 floats, byte 16); 24 bytes.
struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

/// A sprite's four vertices in the order top left, bottom left, top right, bottom right.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

static_assert(sizeof(V3F_C4B_T2F) == 24, "vertex stride is 24 bytes");
static_assert(offsetof(V3F_C4B_T2F, colors) == 12, "colour at byte 12");
static_assert(offsetof(V3F_C4B_T2F, texCoords) == 16, "texture coordinates at byte 16");
static_assert(sizeof(V3F_C4B_T2F_Quad) == 96, "a quad is four packed vertices");

}  // namespace engine
