/*
 * Draws one brush quad either through the engine's queue or at once with direct GL calls. The
 * canvas mode is read at creation, to choose the program, and again at each draw, so a brush can
 * outlive a change of mode. The immediate path sets up program, texture, blending and vertex
 * pointers itself, and the order of those steps matters.
 */
#include "framework/GXPenSprite.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "base/Ref.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXCanvas.h"

namespace {

/// The program that applies the model-view transform itself, for quads drawn in node space.
engine::GLProgram* modelViewProgram() {
    return engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgramCache::SHADER_POSITION_TEXTURE_COLOR);
}

}  // namespace

GXPenSprite* GXPenSprite::create(const std::string& file) {
    auto* brush = new GXPenSprite();
    return finishCreation(brush, brush->initWithFile(file));
}

GXPenSprite* GXPenSprite::createWithTexture(engine::Texture2D* texture) {
    if (!texture) return nullptr;
    auto* brush = new GXPenSprite();
    return finishCreation(brush, brush->initWithTexture(texture));
}

GXPenSprite* GXPenSprite::finishCreation(GXPenSprite* brush, bool initialised) {
    if (!engine::autoreleaseIfInitialised(brush, initialised)) return nullptr;
    if (!GXCanvas::isUseRenderQueueMode()) brush->setGLProgram(modelViewProgram());
    return brush;
}

void GXPenSprite::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (GXCanvas::isUseRenderQueueMode()) {
        engine::Sprite::draw(renderer, transform, flags);
        return;
    }
    drawQuadNow(transform);
}

void GXPenSprite::drawQuadNow(const engine::Mat4& transform) {
    if (!texture_) return;
    // A brush made while stamps were queued holds the world-space program; the immediate quad is in node space.
    if (getGLProgram() != modelViewProgram()) setGLProgram(modelViewProgram());
    // Fetched after the program switch above, so that the transform is applied to the program that
    // draws.
    engine::GLProgramState* state = getGLProgramState();
    if (!state) return;
    updateColor();
    state->apply(transform);
    namespace gl = engine::gl;
    gl::enableVertexAttribs(gl::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    gl::bindTexture2D(texture_->getName());
    gl::blendFunc(blendFunc_.src, blendFunc_.dst);
    gl::bindVAO(0);
    // With no buffer bound, GL takes the pointers below as addresses in client memory; with one
    // bound they would be read as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    constexpr GLsizei stride = sizeof(engine::V3F_C4B_T2F);
    // Relies on the quad's four vertices lying one after another in memory from tl, in strip
    // order.
    const auto* first = reinterpret_cast<const unsigned char*>(&quad_.tl);
    glVertexAttribPointer(gl::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          first + offsetof(engine::V3F_C4B_T2F, vertices));
    // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(gl::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          first + offsetof(engine::V3F_C4B_T2F, colors));
    glVertexAttribPointer(gl::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          first + offsetof(engine::V3F_C4B_T2F, texCoords));
    // Client memory is read during this call, so the same brush can be moved and drawn again
    // straight away.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
