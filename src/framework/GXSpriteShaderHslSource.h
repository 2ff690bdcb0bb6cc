#pragma once

namespace gxshader {

/// GLSL ES 1.00 functions rgbToHsl (vec3) and hslToRgb (vec3), all components 0..1, for the fragment stages
/// of the shader sprites that work in HSL space.
extern const char* const kHslFunctions;

}  // namespace gxshader
