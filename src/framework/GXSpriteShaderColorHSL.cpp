/*
 * Tints a sprite with one colour by a fragment stage that takes the hue from the colour and
 * multiplies saturation and lightness. The setters store plain members, which are sent to the
 * program at each draw through uniform locations looked up at each initialisation.
 */
#include "framework/GXSpriteShaderColorHSL.h"

#include "engine/render/GLProgramState.h"
#include "framework/GXSpriteShaderHslSource.h"

namespace {

constexpr const char* kSaturationScale = "s_scale";
constexpr const char* kLuminosityScale = "l_scale";
constexpr const char* kMaskColor = "c_mask";

const char* const kDeclarations = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform float s_scale;
uniform float l_scale;
uniform vec3 c_mask;
)";

// Texel lightness 0.8 with mask lightness 0.5 gives 0.4 at scale 1 and 0.8 at scale 2. A grey
// texel or a grey mask colour has saturation 0, so the result stays grey at any saturation scale.
const char* const kMain = R"(
void main() {
    vec4 t = texture2D(u_texture0, v_texCoord);
    vec3 th = rgbToHsl(t.rgb);
    vec3 kh = rgbToHsl(c_mask);
    gl_FragColor = v_fragmentColor * vec4(hslToRgb(vec3(kh.x, kh.y * th.y * s_scale, th.z * kh.z * l_scale)), t.a);
}
)";

}  // namespace

std::string GXSpriteShaderColorHSL::getShaderFrag() const {
    // GLSL needs a function declared before its use, so the HSL functions go ahead of main.
    return std::string(kDeclarations) + gxshader::kHslFunctions + kMain;
}

const char* GXSpriteShaderColorHSL::getShaderName() const { return "colorhsl"; }

void GXSpriteShaderColorHSL::setMaskColor(const engine::Color3B& color) {
    maskColor_ = engine::Vec3(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f);
}

void GXSpriteShaderColorHSL::onInitShaderEnded() {
    saturationScaleLocation_ = effectUniformLocation(kSaturationScale);
    luminosityScaleLocation_ = effectUniformLocation(kLuminosityScale);
    maskColorLocation_ = effectUniformLocation(kMaskColor);
}

void GXSpriteShaderColorHSL::onDrawBindParameters(engine::GLProgramState* state) {
    state->setUniformFloat(saturationScaleLocation_, saturationScale_);
    state->setUniformFloat(luminosityScaleLocation_, luminosityScale_);
    state->setUniformVec3(maskColorLocation_, maskColor_);
}
