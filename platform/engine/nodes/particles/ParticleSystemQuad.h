#pragma once
#include <string>
#include <vector>

#include "engine/nodes/particles/ParticleSystem.h"
#include "engine/render/TrianglesCommand.h"
#include "engine/render/VertexTypes.h"

namespace engine {

/// A particle system that draws each particle as a square of its size, turned by its spin, showing the whole
/// texture in the particle's colour (tinted by the node's displayed colour and opacity), batched like sprites.
/// Subclasses may extend it; `create` and `initWithFile` are the way in.
class ParticleSystemQuad : public ParticleSystem {
public:
    /// The system of the particle property list; null (logged) when it cannot be read, holds no emitter or
    /// has no usable texture.
    static ParticleSystemQuad* create(const std::string& plistFile);
    /// Not initialised; `initWithFile` or another init finishes it.
    ParticleSystemQuad();

    /// Queues the particles' quads; nothing while none is alive.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    std::vector<V3F_C4B_T2F_Quad> quads_;
    std::vector<unsigned short> indices_;
    TrianglesCommand command_;
};

}  // namespace engine
