#include "framework/GXSpriteShaderGray.h"

#include "engine/render/BuiltinShaders.h"
#include "framework/GXSpriteShader.h"

engine::GLProgram* GXSpriteShaderGray::getShader() {
    // The engine's grey stage computes exactly this program's colour.
    return GXSpriteShader::addShader("gray", engine::shader::GRAY_SCALE_FRAG);
}

bool GXSpriteShaderGray::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) {
    if (!GXSprite::initWithTexture(texture, rect, rotated)) return false;
    onInit();
    return true;
}

void GXSpriteShaderGray::onInit() {
    // The engine's initialisation has just put its own program back, whatever the flag says.
    grayEnabled_ = false;
    setGrayEnabled(true, true);
}
