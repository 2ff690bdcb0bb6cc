/*
 * Draws a sprite and its subtree under a chosen GL blend equation by queuing one command before
 * and one after the normal visit. The setters only store the choice; the commands read it when the
 * renderer runs them, and the second restores addition.
 */
#include "framework/GXSpriteBlendEquation.h"

#include <GLES2/gl2.h>

#include "base/Ref.h"
#include "engine/render/Renderer.h"

GXSpriteBlendEquation* GXSpriteBlendEquation::create(const std::string& file) {
    auto* sprite = new GXSpriteBlendEquation();
    return engine::autoreleaseIfInitialised(sprite, sprite->initWithFile(file, true));
}

GXSpriteBlendEquation* GXSpriteBlendEquation::setBlendGlFuncAdd() {
    equation_ = Equation::ADD;
    return this;
}

GXSpriteBlendEquation* GXSpriteBlendEquation::setBlendGlFuncSubtract() {
    equation_ = Equation::SUBTRACT;
    return this;
}

GXSpriteBlendEquation* GXSpriteBlendEquation::setBlendGlFuncReverseSutract() {
    equation_ = Equation::REVERSE_SUBTRACT;
    return this;
}

void GXSpriteBlendEquation::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform,
                                  uint32_t parentFlags) {
    // The renderer forgets its cached GL state after each custom command, so raw GL calls are safe here.
    beforeVisitCommand_.init(getGlobalZOrder());
    // The callback captures this sprite and runs later, so the sprite must still exist when the
    // renderer executes the queue.
    beforeVisitCommand_.func = [this] { onBeforeVisitScissor(); };
    renderer->addCommand(&beforeVisitCommand_);

    GXSprite::visit(renderer, parentTransform, parentFlags);

    afterVisitCommand_.init(getGlobalZOrder());
    afterVisitCommand_.func = [this] { onAfterVisitScissor(); };
    renderer->addCommand(&afterVisitCommand_);
}

void GXSpriteBlendEquation::onBeforeVisitScissor() {
    // With both factors at one, source 0.8 over destination 0.3 gives 0.5 when subtracting;
    // reversed it gives -0.5, stored as 0 in a normalised colour buffer. Alpha is subtracted too.
    if (equation_ == Equation::SUBTRACT) glBlendEquation(GL_FUNC_SUBTRACT);
    else if (equation_ == Equation::REVERSE_SUBTRACT) glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
}

void GXSpriteBlendEquation::onAfterVisitScissor() {
    if (equation_ != Equation::ADD) glBlendEquation(GL_FUNC_ADD);
}
