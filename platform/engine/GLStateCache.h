#pragma once
#include <cstdint>

namespace engine {
namespace gl {

/// Cached GL state shared by everything the engine draws; raw GL calls elsewhere must call
/// `invalidateStateCache` so that the next draw sets the state again.
void useProgram(unsigned int program);
void bindTexture2D(unsigned int texture);
void blendFunc(unsigned int src, unsigned int dst);
void invalidateStateCache();

/// Vertex attribute slots of the built-in programs.
enum VertexAttrib : unsigned int {
    VERTEX_ATTRIB_POSITION = 0,
    VERTEX_ATTRIB_COLOR = 1,
    VERTEX_ATTRIB_TEX_COORD = 2,
};

}  // namespace gl
}  // namespace engine
