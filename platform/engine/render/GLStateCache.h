#pragma once
#include <cstdint>

namespace engine {
namespace gl {

/// Cached GL state shared by everything the engine draws. Raw GL calls elsewhere must be followed by
/// `invalidateStateCache` (the renderer does so after every custom command), so that the next draw sets its
/// state again. All of it is main-thread only.
void useProgram(unsigned int program);
/// Binds the texture to unit 0.
void bindTexture2D(unsigned int texture);
/// Binds the texture to the unit (0 .. MAX_TEXTURE_UNITS - 1); leaves that unit active.
void bindTexture2DN(unsigned int unit, unsigned int texture);
/// Deletes the GL texture and forgets it wherever the cache thinks it is bound.
void deleteTexture(unsigned int texture);
/// Deletes the GL program and forgets it when it was in use.
void deleteProgram(unsigned int program);
/// {ONE, ZERO} switches blending off; anything else switches it on with those factors.
void blendFunc(unsigned int src, unsigned int dst);
/// Enables exactly the vertex attributes whose VERTEX_ATTRIB_FLAG_* bits are set (slots 0..2).
void enableVertexAttribs(uint32_t flags);
/// Binds a vertex array object (extension OES_vertex_array_object); 0 unbinds. Without the extension only
/// 0 is accepted and nothing happens.
void bindVAO(unsigned int vao);
/// Whether vertex array objects are available.
bool supportsVAO();
/// A new vertex array object; 0 without the extension.
unsigned int createVAO();
/// Deletes the vertex array object and forgets it when it was bound; 0 and a missing extension do nothing.
void deleteVAO(unsigned int vao);
void invalidateStateCache();

/// Texture units the cache tracks.
constexpr unsigned int MAX_TEXTURE_UNITS = 16;

/// Vertex attribute slots of the built-in programs.
enum VertexAttrib : unsigned int {
    VERTEX_ATTRIB_POSITION = 0,
    VERTEX_ATTRIB_COLOR = 1,
    VERTEX_ATTRIB_TEX_COORD = 2,
};

/// Bits for `enableVertexAttribs`.
enum VertexAttribFlag : uint32_t {
    VERTEX_ATTRIB_FLAG_NONE = 0,
    VERTEX_ATTRIB_FLAG_POSITION = 1 << VERTEX_ATTRIB_POSITION,
    VERTEX_ATTRIB_FLAG_COLOR = 1 << VERTEX_ATTRIB_COLOR,
    VERTEX_ATTRIB_FLAG_TEX_COORD = 1 << VERTEX_ATTRIB_TEX_COORD,
    VERTEX_ATTRIB_FLAG_POS_COLOR_TEX = VERTEX_ATTRIB_FLAG_POSITION | VERTEX_ATTRIB_FLAG_COLOR | VERTEX_ATTRIB_FLAG_TEX_COORD,
};

}  // namespace gl
}  // namespace engine
