#include "framework/GXSpriteShaderMosaic.h"

#include "engine/render/GLProgramState.h"

namespace {

constexpr const char* kMosaicName = "mosaic";

// The offset into the block comes from the window position; texture rows run opposite to window rows, so the
// block's corner lies that many texels left and that many rows further down the texture. The samples are the
// centres of the block's texels. GLSL ES 1.00 only promises loops of constant bounds.
const char* const kMosaicSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
uniform vec2 resolution;
uniform float mosaic;
const int kMaxMosaic = 64;
void main() {
    vec2 offset = mod(gl_FragCoord.xy, vec2(mosaic));
    vec2 corner = v_texCoord + vec2(-offset.x, offset.y) / resolution;
    vec4 sum = vec4(0.0);
    float count = 0.0;
    for (int i = 0; i < kMaxMosaic; ++i) {
        if (float(i) >= mosaic) break;
        for (int j = 0; j < kMaxMosaic; ++j) {
            if (float(j) >= mosaic) break;
            sum += texture2D(u_texture0, corner + vec2(float(i) + 0.5, -float(j) - 0.5) / resolution);
            count += 1.0;
        }
    }
    gl_FragColor = sum / count;
}
)";

}  // namespace

engine::GLProgram* GXSpriteShaderMosaic::getShader() { return addShader(kMosaicName, kMosaicSource); }

std::string GXSpriteShaderMosaic::getShaderFrag() const { return kMosaicSource; }

const char* GXSpriteShaderMosaic::getShaderName() const { return kMosaicName; }

void GXSpriteShaderMosaic::setMosaic(float size) {
    if (size > 0) mosaic_ = size;
}

void GXSpriteShaderMosaic::onInitShaderEnded() { mosaic_ = 12.0f; }

void GXSpriteShaderMosaic::onDrawBindParameters(engine::GLProgramState* state) {
    state->setUniformVec2("resolution", texturePixelSize());
    state->setUniformFloat("mosaic", mosaic_);
}
