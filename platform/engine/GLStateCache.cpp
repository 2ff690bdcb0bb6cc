/*
 * Skips GL calls that would set the program, texture or blend state already in force. The
 * remembered values are file-wide and hold only while all changes go through these functions.
 */
#include "engine/GLStateCache.h"

#include <GLES2/gl2.h>

namespace engine {
namespace gl {
namespace {

constexpr unsigned int kUnknown = 0xFFFFFFFFu;
unsigned int currentProgram = kUnknown;
unsigned int currentTexture = kUnknown;
unsigned int currentSrc = kUnknown;
unsigned int currentDst = kUnknown;

}  // namespace

void useProgram(unsigned int program) {
    if (program == currentProgram) return;
    currentProgram = program;
    glUseProgram(program);
}

void bindTexture2D(unsigned int texture) {
    if (texture == currentTexture) return;
    currentTexture = texture;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void blendFunc(unsigned int src, unsigned int dst) {
    if (src == currentSrc && dst == currentDst) return;
    currentSrc = src;
    currentDst = dst;
    // Source times one plus destination times zero is a plain overwrite, so blending is switched
    // off instead.
    if (src == GL_ONE && dst == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(src, dst);
    }
}

void invalidateStateCache() {
    currentProgram = currentTexture = currentSrc = currentDst = kUnknown;
}

}  // namespace gl
}  // namespace engine
