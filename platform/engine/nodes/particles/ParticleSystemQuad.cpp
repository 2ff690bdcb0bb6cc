/*
 * Turns the live particles into textured quads and queues them as one triangles command. Each draw
 * takes the particle centres from currentPositions, builds four corners per particle and hands
 * over pointers into members, which are reused from frame to frame.
 */
#include "engine/nodes/particles/ParticleSystemQuad.h"

#include <cmath>

#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/nodes/VertexHelpers.h"
#include "engine/render/GLProgramState.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace {

uint8_t channel(float value, uint8_t tint) {
    // The particle update lets colours run past 0..1, so they are clamped here. Adding 0.5 rounds:
    // 0.5 at a tint of 255 gives 128.
    const float clamped = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
    return static_cast<uint8_t>(clamped * static_cast<float>(tint) + 0.5f);
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* system = new ParticleSystemQuad();
    return autoreleaseIfInitialised(system, system->initWithFile(plistFile));
}

ParticleSystemQuad::ParticleSystemQuad() {
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP));
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (particles_.empty() || !texture_ || !programState_) return;
    const std::vector<Vec2> positions = currentPositions();
    quads_.resize(particles_.size());
    // Indices only grow and are kept, since a quad's pattern depends on its place alone: with 12
    // indices present, the next quad starts at vertex 8.
    while (indices_.size() < particles_.size() * 6) {
        const auto base = static_cast<unsigned short>(indices_.size() / 6 * 4);
        for (unsigned short index : TrianglesCommand::QUAD_INDICES)
            indices_.push_back(static_cast<unsigned short>(base + index));
    }
    const Color3B& tint = displayedColor_;
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        const Color4B color = premultiplied(
            Color4B(channel(p.color.r, tint.r), channel(p.color.g, tint.g), channel(p.color.b, tint.b),
                    channel(p.color.a, displayedOpacity_)),
            opacityModifyRGB_);
        // Corners around the centre, turned clockwise by the spin.
        const float half = p.size / 2.0f;
        // A spin of 90 on a size of 10 takes the corner (5, 5) to (5, -5).
        const float radians = -degreesToRadians(p.rotation);
        const float c = std::cos(radians), s = std::sin(radians);
        auto corner = [&](float x, float y) {
            return Vec3(positions[i].x + x * c - y * s, positions[i].y + x * s + y * c, 0.0f);
        };
        V3F_C4B_T2F_Quad& quad = quads_[i];
        quad.tl = {corner(-half, half), color, {0, 0}};
        quad.bl = {corner(-half, -half), color, {0, 1}};
        quad.tr = {corner(half, half), color, {1, 0}};
        quad.br = {corner(half, -half), color, {1, 1}};
    }
    TrianglesCommand::Triangles triangles;
    // The quads are passed as one flat vertex array, four a quad. The early return above keeps
    // front() off an empty vector.
    triangles.vertices = &quads_.front().tl;
    triangles.indices = indices_.data();
    triangles.vertexCount = static_cast<int>(quads_.size() * 4);
    // Counted from the quads, as indices_ may still hold more from a fuller frame.
    triangles.indexCount = static_cast<int>(quads_.size() * 6);
    command_.init(globalZOrder_, texture_->getName(), programState_, config_.blend, triangles, transform);
    renderer->addCommand(&command_);
}

}  // namespace engine
