/*
 * Blurs a sprite by averaging neighbouring texels with weights that fall linearly along each axis,
 * in one adjustable form and one with radius and sample count fixed in the source. The setters
 * only store values; onDrawBindParameters hands them to the program state, so a change shows at
 * the next draw. Initialisation puts the adjustable values back to their defaults, so they are set
 * after it.
 */
#include "framework/GXSpriteShaderBlur.h"

#include <algorithm>

#include "engine/render/GLProgramState.h"

namespace {

constexpr const char* kBlurName = "blur";
constexpr const char* kBlurQuickName = "blurQuick";

// GLSL ES 1.00 only promises loops of constant bounds: loop to the most taps, stop at the sample count.
// A half axis of n samples gives 2 n - 1 taps on the axis.
const char* const kBlurSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;
uniform float sampleStep;
const int kMaxTaps = 63;
void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = 1; i <= kMaxTaps; ++i) {
        if (float(i) >= 2.0 * sampleNum) break;
        float x = -blurRadius + float(i) * sampleStep;
        for (int j = 1; j <= kMaxTaps; ++j) {
            if (float(j) >= 2.0 * sampleNum) break;
            float y = -blurRadius + float(j) * sampleStep;
            float weight = (blurRadius - abs(x)) * (blurRadius - abs(y));
            sum += texture2D(u_texture0, v_texCoord + vec2(x, y) * resolution) * weight;
            total += weight;
        }
    }
    gl_FragColor = sum / total * v_fragmentColor;
}
)";

// The blur kernel of radius 5 and 3 samples: offsets -10/3 .. 10/3 texels, weights summing to 225.
const char* const kBlurQuickSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform vec2 resolution;
void main() {
    vec4 sum = vec4(0.0);
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            vec2 offset = vec2(float(i), float(j)) * (5.0 / 3.0);
            float weight = (5.0 - abs(offset.x)) * (5.0 - abs(offset.y));
            sum += texture2D(u_texture0, v_texCoord + offset * resolution) * weight;
        }
    }
    gl_FragColor = sum / 225.0 * v_fragmentColor;
}
)";

/// One texel in texture coordinates.
void bindTexelStep(engine::GLProgramState* state, const engine::Vec2& pixels) {
    // A texture without size would mean a division by zero, so the uniform is then left as it was.
    // A 200 x 100 texture gives (0.005, 0.01).
    if (pixels.x > 0 && pixels.y > 0) state->setUniformVec2("resolution", engine::Vec2(1.0f / pixels.x, 1.0f / pixels.y));
}

}  // namespace

engine::GLProgram* GXSpriteShaderBlur::getShader() { return addShader(kBlurName, kBlurSource); }

std::string GXSpriteShaderBlur::getShaderFrag() const { return kBlurSource; }

const char* GXSpriteShaderBlur::getShaderName() const { return kBlurName; }

void GXSpriteShaderBlur::setBlurRadius(float radius) {
    // At radius 0 all weights would be 0 and the shader would divide by their sum.
    if (radius > 0) blurRadius_ = radius;
}

void GXSpriteShaderBlur::setBlurSampleNum(float count) {
    if (count > 1) sampleNum_ = count;
}

void GXSpriteShaderBlur::onInitShaderEnded() {
    blurRadius_ = 5.0f;
    sampleNum_ = 3.0f;
}

void GXSpriteShaderBlur::onDrawBindParameters(engine::GLProgramState* state) {
    bindTexelStep(state, texturePixelSize());
    // 32 samples need 2 x 32 - 1 = 63 taps, the shader's loop limit. The step must use the limited
    // count too: with 40 the loop would end short of the far side and the blur would be lopsided.
    const float samples = std::min(sampleNum_, kMaxSampleNum);
    state->setUniformFloat("blurRadius", blurRadius_);
    state->setUniformFloat("sampleNum", samples);
    // Radius 5 with 3 samples gives a step of 5/3, so taps 1 to 5 lie at -10/3, -5/3, 0, 5/3 and
    // 10/3.
    state->setUniformFloat("sampleStep", blurRadius_ / samples);
}

engine::GLProgram* GXSpriteShaderBlurQuick::getShader() { return addShader(kBlurQuickName, kBlurQuickSource); }

std::string GXSpriteShaderBlurQuick::getShaderFrag() const { return kBlurQuickSource; }

const char* GXSpriteShaderBlurQuick::getShaderName() const { return kBlurQuickName; }

void GXSpriteShaderBlurQuick::onDrawBindParameters(engine::GLProgramState* state) {
    // The weights on one axis are 5/3 + 10/3 + 5 + 10/3 + 5/3 = 15, hence the constant divisor 15
    // x 15 = 225.
    bindTexelStep(state, texturePixelSize());
}
