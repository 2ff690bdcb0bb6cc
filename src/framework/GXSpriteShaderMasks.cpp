/*
 * Builds the fragment sources of the effects that combine a sprite with its mask texture. Each
 * class supplies only a cache name and the lines computing its result; maskedEffect wraps them
 * with the declarations, the two texture reads and the final multiplication by the vertex colour.
 * The four HSL effects go through hslEffect first, which differs between them only in where each
 * component comes from.
 */
#include "framework/GXSpriteShaderMasks.h"

#include "framework/GXSpriteShaderHslSource.h"

namespace {

/// A fragment stage computing `vec4 result` from t (texel) and m (mask texel), drawn times the vertex colour.
std::string maskedEffect(const std::string& computeResult, bool withHsl) {
    std::string source = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform sampler2D u_mask;
)";
    // Must come before main is appended, since main calls these functions.
    if (withHsl) source += gxshader::kHslFunctions;
    return source + "void main() {\n    vec4 t = texture2D(u_texture0, v_texCoord);\n"
                    "    vec4 m = texture2D(u_mask, v_texCoord);\n" +
           computeResult + "    gl_FragColor = v_fragmentColor * result;\n}\n";
}

/// An HSL effect taking hue, saturation and lightness each from "t" or "m".
std::string hslEffect(const char* hueFrom, const char* saturationFrom, const char* lightnessFrom) {
    // The arguments are pasted in front of "h.x", "h.y" and "h.z", so they must be "t" or "m" to
    // name th or mh. "m", "t", "t" yields vec3(mh.x, th.y, th.z).
    return maskedEffect(std::string("    vec4 result = t;\n"
                                    "    if (t.a > 0.0 && m.a > 0.0) {\n"
                                    "        vec3 th = rgbToHsl(t.rgb);\n"
                                    "        vec3 mh = rgbToHsl(m.rgb);\n"
                                    "        result = vec4(hslToRgb(vec3(") +
                            hueFrom + "h.x, " + saturationFrom + "h.y, " + lightnessFrom + "h.z)), t.a);\n    }\n",
                        true);
}

}  // namespace

std::string GXSpriteShaderHue::getShaderFrag() const { return hslEffect("m", "t", "t"); }
const char* GXSpriteShaderHue::getShaderName() const { return "hue"; }

std::string GXSpriteShaderSaturation::getShaderFrag() const { return hslEffect("t", "m", "t"); }
const char* GXSpriteShaderSaturation::getShaderName() const { return "saturation"; }

std::string GXSpriteShaderLuminosity::getShaderFrag() const { return hslEffect("t", "t", "m"); }
const char* GXSpriteShaderLuminosity::getShaderName() const { return "luminosity"; }

std::string GXSpriteShaderColor::getShaderFrag() const { return hslEffect("m", "m", "t"); }
const char* GXSpriteShaderColor::getShaderName() const { return "color"; }

std::string GXSpriteShaderScreen::getShaderFrag() const { return maskedEffect("    vec4 result = t * m;\n", false); }
const char* GXSpriteShaderScreen::getShaderName() const { return "screen"; }

std::string GXSpriteShaderMultiply::getShaderFrag() const {
    // Two channels of 0.5 give 1 - 0.5 x 0.5 = 0.75. The mask's alpha plays no part.
    return maskedEffect("    vec4 result = vec4(1.0 - (1.0 - t.rgb) * (1.0 - m.rgb), t.a);\n", false);
}
const char* GXSpriteShaderMultiply::getShaderName() const { return "multiply"; }

std::string GXSpriteShaderOverlay::getShaderFrag() const {
    // step picks high from t = 0.5 upwards, where both formulas equal m, so there is no jump. With
    // m = 0.5 the texel is unchanged: 0.25 stays 0.25 and 0.75 stays 0.75.
    return maskedEffect(
        "    vec3 low = 2.0 * t.rgb * m.rgb;\n"
        "    vec3 high = 1.0 - 2.0 * (1.0 - t.rgb) * (1.0 - m.rgb);\n"
        "    vec4 result = vec4(mix(low, high, step(0.5, t.rgb)), t.a);\n",
        false);
}
const char* GXSpriteShaderOverlay::getShaderName() const { return "overlay"; }
