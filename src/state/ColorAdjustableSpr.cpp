/*
 * Builds sprites that load their picture through the framework sprite and, only if that succeeds,
 * attach the colour program. Both factories reach the same set-up through the init overrides. Each
 * setter keeps its value in the sprite and pushes it to the program state attached at that moment.
 */
#include "state/ColorAdjustableSpr.h"

#include "base/Ref.h"
#include "engine/render/GLProgramState.h"
#include "state/ShaderFilePrograms.h"

ColorAdjustableSpr* ColorAdjustableSpr::create(const std::string& file, bool premultiplied) {
    auto* sprite = new ColorAdjustableSpr();
    return engine::autoreleaseIfInitialised(sprite, sprite->initWithFile(file, premultiplied));
}

ColorAdjustableSpr* ColorAdjustableSpr::createWithTexture(engine::Texture2D* texture) {
    if (!texture) return nullptr;
    auto* sprite = new ColorAdjustableSpr();
    return engine::autoreleaseIfInitialised(sprite, sprite->initWithTexture(texture));
}

bool ColorAdjustableSpr::initWithTexture(engine::Texture2D* texture) {
    if (!GXSprite::initWithTexture(texture)) return false;
    initGLProgram();
    return true;
}

bool ColorAdjustableSpr::initWithFile(const std::string& file, bool premultiplied) {
    if (!GXSprite::initWithFile(file, premultiplied)) return false;
    initGLProgram();
    return true;
}

void ColorAdjustableSpr::initGLProgram() {
    if (engine::GLProgram* program = programFromShaderFile(kShaderFile, kShaderFile))
        setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgram(program));
    // The zeros follow the attachment because sendUniform writes to whichever state the sprite has
    // then. As that state is shared, a new sprite also resets those already on it: one set to hue
    // 30 draws with 0, though its getHue still returns 30.
    setHue(0.0f);
    setSat(0.0f);
    setL(0.0f);
}

void ColorAdjustableSpr::sendUniform(const char* name, float value) {
    // The standard state of a sprite without the program has no such uniform and ignores the value.
    if (engine::GLProgramState* state = getGLProgramState()) state->setUniformFloat(name, value);
}

void ColorAdjustableSpr::setHue(float value) {
    hue_ = value;
    sendUniform("uH", value);
}

void ColorAdjustableSpr::setSat(float value) {
    sat_ = value;
    sendUniform("uS", value);
}

void ColorAdjustableSpr::setL(float value) {
    l_ = value;
    sendUniform("uL", value);
}
