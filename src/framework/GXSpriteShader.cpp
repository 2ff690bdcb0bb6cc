/*
 * Draws a sprite with its own fragment shader and an optional mask texture. Programs are compiled
 * once per name and kept in a shared cache. initWithTexture fetches the program and the mask's
 * location, then calls the two init hooks. Each draw queues a command that binds the mask and the
 * parameters before the sprite's own drawing is queued.
 */
#include "framework/GXSpriteShader.h"

#include <unordered_map>

#include "base/Ref.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/GLProgramState.h"
#include "engine/textures/Texture2D.h"

namespace {

constexpr const char* kMaskUniform = "u_mask";

// Never destroyed, so a program outlives every sprite that uses it; emptied only by the test reset.
std::unordered_map<std::string, engine::GLProgram*>& programs() {
    static auto* const cache = new std::unordered_map<std::string, engine::GLProgram*>();
    return *cache;
}

}  // namespace

engine::GLProgram* GXSpriteShader::addShader(const std::string& name, const char* fragmentSource) {
    // The name alone is the key: a different source under a cached name is ignored. Failed
    // compiles are not cached, so the next call tries again.
    if (engine::GLProgram* cached = getShader(name)) return cached;
    engine::GLProgram* program = compileEffect(fragmentSource);
    if (!program) return nullptr;
    // This reference belongs to the cache and is given back in resetForTesting.
    program->retain();
    programs().emplace(name, program);
    return program;
}

engine::GLProgram* GXSpriteShader::compileEffect(const char* fragmentSource) {
    return engine::GLProgram::createWithByteArrays(engine::shader::POSITION_TEXTURE_COLOR_NO_MVP_VERT, fragmentSource);
}

void GXSpriteShader::resetForTesting() {
    for (auto& entry : programs()) entry.second->release();
    programs().clear();
}

engine::GLProgram* GXSpriteShader::getShader(const std::string& name) {
    const auto it = programs().find(name);
    return it == programs().end() ? nullptr : it->second;
}

GXSpriteShader::~GXSpriteShader() {
    if (maskTexture_) maskTexture_->release();
}

bool GXSpriteShader::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) {
    if (!GXSpriteBlendEquation::initWithTexture(texture, rect, rotated)) return false;
    const std::string source = getShaderFrag();
    // A failed compile does not fail the init: the program stays null, the location becomes -1 and
    // onDraw returns early.
    effectProgram_ = addShader(getShaderName(), source.c_str());
    maskLocation_ = effectUniformLocation(kMaskUniform);
    if (effectProgram_) setGLProgram(effectProgram_);
    // The hooks run once the program is in place, so they can already look up uniform locations.
    onInitShaderEnded();
    onInit();
    return true;
}

void GXSpriteShader::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    drawCommand_.init(getGlobalZOrder(), transform, flags);
    // The transform is read from the command at execution time, because the reference passed to
    // draw may no longer be valid by then.
    drawCommand_.func = [this, flags] { onDraw(drawCommand_.getTransform(), flags); };
    renderer->addCommand(&drawCommand_);
    GXSpriteBlendEquation::draw(renderer, transform, flags);
}

void GXSpriteShader::setMaskTexture(engine::Texture2D* texture) { engine::assignRetained(maskTexture_, texture); }

void GXSpriteShader::onDrawBindParameters(engine::GLProgramState*) {}

void GXSpriteShader::onDraw(const engine::Mat4& transform, uint32_t) {
    engine::GLProgramState* state = getGLProgramState();
    // Another program may have been set on the sprite since init; the stored mask location belongs
    // to the effect program only.
    if (!state || !effectProgram_ || state->getGLProgram() != effectProgram_) return;
    // Bound even when null, so that no other sprite's mask shows through the shared state.
    if (maskLocation_ != -1) state->setUniformTexture(maskLocation_, maskTexture_);
    // Comes after the mask and before apply, so values set here are part of what gets applied.
    onDrawBindParameters(state);
    state->apply(transform);
}

int GXSpriteShader::effectUniformLocation(const char* name) const {
    return effectProgram_ ? effectProgram_->getUniformLocation(name) : -1;
}

engine::Vec2 GXSpriteShader::texturePixelSize() const {
    if (!texture_) return engine::Vec2::ZERO;
    // This is the full size in pixels, not the size of one pixel: a 256 by 128 texture gives (256,
    // 128).
    return engine::Vec2(static_cast<float>(texture_->getPixelsWide()), static_cast<float>(texture_->getPixelsHigh()));
}
