#include "framework/GXSpriteShaderGray.h"

#include "engine/textures/BuiltinShaders.h"
#include "framework/GXSpriteShader.h"

engine::GLProgram* GXSpriteShaderGray::getShader() {
    // The engine's grey stage computes exactly this program's colour.
    return GXSpriteShader::addShader("gray", engine::shader::GRAY_SCALE_FRAG);
}
