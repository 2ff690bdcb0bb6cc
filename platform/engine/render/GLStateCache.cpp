/*
 * Keeps a copy of selected GL state so that a call which would change nothing is skipped. The
 * setters compare the request with the copy, store the new value and call GL. This works only
 * while the copy matches the context, so deletions mark affected entries as unknown, and raw GL
 * changes call for `invalidateStateCache`. Vertex array calls also depend on an extension, which
 * is looked up once.
 */
#include "engine/render/GLStateCache.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>

namespace engine {
namespace gl {
namespace {

// Marks a value that has to be sent again, as it is meant to differ from any real name or enum.
// Read as attribute bits it would mean all enabled, hence the explicit test in
// `enableVertexAttribs`.
constexpr unsigned int kUnknown = 0xFFFFFFFFu;
constexpr unsigned int kTrackedAttribs = 3;

unsigned int currentProgram = kUnknown;
unsigned int activeUnit = kUnknown;
unsigned int boundTextures[MAX_TEXTURE_UNITS];
unsigned int currentSrc = kUnknown;
unsigned int currentDst = kUnknown;
uint32_t enabledAttribs = kUnknown;
unsigned int currentVAO = kUnknown;
// `boundTextures` starts zero-filled, which would read as texture 0 bound to each unit; this flag
// makes the first use fill it with `kUnknown`.
bool texturesInitialised = false;

void forgetTextures() {
    for (unsigned int& texture : boundTextures) texture = kUnknown;
    activeUnit = kUnknown;
    texturesInitialised = true;
}

// EGL may hand out entry points for extensions the context lacks, so the extension string decides.
PFNGLBINDVERTEXARRAYOESPROC vaoBinder() {
    // Evaluated once, at the first call, so a GL context must be current by then.
    static const PFNGLBINDVERTEXARRAYOESPROC binder = []() -> PFNGLBINDVERTEXARRAYOESPROC {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        if (!extensions || !std::strstr(extensions, "GL_OES_vertex_array_object")) return nullptr;
        return reinterpret_cast<PFNGLBINDVERTEXARRAYOESPROC>(eglGetProcAddress("glBindVertexArrayOES"));
    }();
    return binder;
}

template <typename Proc>
Proc vaoEntryPoint(const char* name) {
    return vaoBinder() ? reinterpret_cast<Proc>(eglGetProcAddress(name)) : nullptr;
}

}  // namespace

void useProgram(unsigned int program) {
    if (program == currentProgram) return;
    currentProgram = program;
    glUseProgram(program);
}

void bindTexture2D(unsigned int texture) { bindTexture2DN(0, texture); }

void bindTexture2DN(unsigned int unit, unsigned int texture) {
    if (!texturesInitialised) forgetTextures();
    if (unit >= MAX_TEXTURE_UNITS) return;
    // The unit is switched before the bound texture is compared, so it becomes active even when
    // the bind is skipped.
    if (activeUnit != unit) {
        activeUnit = unit;
        glActiveTexture(GL_TEXTURE0 + unit);
    }
    if (boundTextures[unit] == texture) return;
    boundTextures[unit] = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
}

void deleteTexture(unsigned int texture) {
    if (!texturesInitialised) forgetTextures();
    // GL may reuse the number for a new texture, and a stale match would skip its bind.
    for (unsigned int& bound : boundTextures)
        if (bound == texture) bound = kUnknown;
    glDeleteTextures(1, &texture);
}

void deleteProgram(unsigned int program) {
    if (program == currentProgram) currentProgram = kUnknown;
    glDeleteProgram(program);
}

void blendFunc(unsigned int src, unsigned int dst) {
    if (src == currentSrc && dst == currentDst) return;
    currentSrc = src;
    currentDst = dst;
    // Source times one plus destination times zero is the source itself, so switching blending off
    // gives the same result.
    if (src == GL_ONE && dst == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(src, dst);
    }
}

void enableVertexAttribs(uint32_t flags) {
    for (unsigned int slot = 0; slot < kTrackedAttribs; ++slot) {
        const uint32_t bit = 1u << slot;
        const bool wanted = (flags & bit) != 0;
        // With position enabled (1) and all three wanted (7), slot 0 is skipped and slots 1 and 2
        // are enabled.
        if (enabledAttribs != kUnknown && ((enabledAttribs & bit) != 0) == wanted) continue;
        if (wanted) {
            glEnableVertexAttribArray(slot);
        } else {
            glDisableVertexAttribArray(slot);
        }
    }
    // The mask keeps the stored value within 0 to 7, so it never equals `kUnknown`, whatever flags
    // come in.
    enabledAttribs = flags & ((1u << kTrackedAttribs) - 1);
}

bool supportsVAO() { return vaoBinder() != nullptr; }

unsigned int createVAO() {
    static const auto generate = vaoEntryPoint<PFNGLGENVERTEXARRAYSOESPROC>("glGenVertexArraysOES");
    unsigned int vao = 0;
    if (generate) generate(1, &vao);
    return vao;
}

void deleteVAO(unsigned int vao) {
    static const auto remove = vaoEntryPoint<PFNGLDELETEVERTEXARRAYSOESPROC>("glDeleteVertexArraysOES");
    if (!vao || !remove) return;
    // Deleting the bound object resets GL's binding to 0, so the cached name no longer holds.
    if (vao == currentVAO) currentVAO = kUnknown;
    remove(1, &vao);
}

void bindVAO(unsigned int vao) {
    if (vao == currentVAO) return;
    if (!vaoBinder()) return;
    currentVAO = vao;
    vaoBinder()(vao);
}

void invalidateStateCache() {
    // Nothing is sent to GL here; each setter sends its state again on its next call.
    currentProgram = currentSrc = currentDst = currentVAO = kUnknown;
    enabledAttribs = kUnknown;
    forgetTextures();
}

}  // namespace gl
}  // namespace engine
