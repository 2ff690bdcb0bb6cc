/*
 * Draws one quad straight from the caller's memory and reports it to the renderer. Bindings are
 * cleared first, then the attributes are pointed into the quad, then the draw reads them, so the
 * quad need only live until the call returns.
 */
#include "engine/render/QuadDraw.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/Director.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/Renderer.h"

namespace engine {

void drawQuad(const V3F_C4B_T2F_Quad& quad) {
    // The pointers below address client memory, so no buffer or vertex array may stay bound.
    gl::bindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl::enableVertexAttribs(gl::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    // All four vertices are read from here with one stride, so they must lie in memory in strip
    // order starting at `tl`.
    const auto* first = reinterpret_cast<const unsigned char*>(&quad.tl);
    constexpr GLsizei stride = sizeof(V3F_C4B_T2F);
    glVertexAttribPointer(gl::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          first + offsetof(V3F_C4B_T2F, vertices));
    // GL_TRUE scales the colour bytes to 0..1, so 255 arrives as 1.0.
    glVertexAttribPointer(gl::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          first + offsetof(V3F_C4B_T2F, colors));
    glVertexAttribPointer(gl::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          first + offsetof(V3F_C4B_T2F, texCoords));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    Renderer* renderer = Director::getInstance()->getRenderer();
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(4);
}

}  // namespace engine
