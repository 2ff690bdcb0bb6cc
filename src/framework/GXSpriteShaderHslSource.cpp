/*
 * Holds the GLSL text that converts colours between RGB and HSL, to be pasted into a fragment
 * source ahead of its main function.
 */
#include "framework/GXSpriteShaderHslSource.h"

namespace gxshader {

// The header's extern declaration gives this constant external linkage; without the include it
// would be private to this source. Greys return early because delta is 0 and would be a divisor.
// Pure green (0, 1, 0) becomes (1/3, 1, 0.5) and converts back to (0, 1, 0).
const char* const kHslFunctions = R"(
vec3 rgbToHsl(vec3 c) {
    float maxC = max(max(c.r, c.g), c.b);
    float minC = min(min(c.r, c.g), c.b);
    float delta = maxC - minC;
    float l = (maxC + minC) / 2.0;
    if (delta == 0.0) return vec3(0.0, 0.0, l);
    float s = l < 0.5 ? delta / (maxC + minC) : delta / (2.0 - maxC - minC);
    vec3 d = ((vec3(maxC) - c) / 6.0 + delta / 2.0) / delta;
    float h;
    if (c.r == maxC) h = d.b - d.g;
    else if (c.g == maxC) h = 1.0 / 3.0 + d.r - d.b;
    else h = 2.0 / 3.0 + d.g - d.r;
    if (h < 0.0) h += 1.0;
    if (h > 1.0) h -= 1.0;
    return vec3(h, s, l);
}

float hueToRgb(float f1, float f2, float h) {
    if (h < 0.0) h += 1.0;
    if (h > 1.0) h -= 1.0;
    if (6.0 * h < 1.0) return f1 + (f2 - f1) * 6.0 * h;
    if (2.0 * h < 1.0) return f2;
    if (3.0 * h < 2.0) return f1 + (f2 - f1) * (2.0 / 3.0 - h) * 6.0;
    return f1;
}

vec3 hslToRgb(vec3 hsl) {
    if (hsl.y == 0.0) return vec3(hsl.z);
    float f2 = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.y * hsl.z;
    float f1 = 2.0 * hsl.z - f2;
    return vec3(hueToRgb(f1, f2, hsl.x + 1.0 / 3.0), hueToRgb(f1, f2, hsl.x), hueToRgb(f1, f2, hsl.x - 1.0 / 3.0));
}
)";

}  // namespace gxshader
