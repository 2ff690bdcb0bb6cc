/*
 * Walks the slots in draw order, reduces each region or mesh attachment to a common Shape, places
 * its vertices in the world and appends them to a run. A new run starts when the texture changes
 * or the vertices would outgrow 16-bit indices. Runs and the vertex buffer survive between builds
 * to reuse their memory, so used_, not the size of runs_, tells how many are current.
 */
#include "skeleton/SkeletonTriangles.h"

#include "skeleton/Atlas.h"
#include "skeleton/MeshAttachment.h"
#include "skeleton/RegionAttachment.h"
#include "skeleton/Skeleton.h"

namespace engine {
namespace {

constexpr size_t kMaxRunVertices = 65536;
// Corners come bottom-left, top-left, top-right, bottom-right.
const unsigned short kQuadTriangles[6] = {0, 1, 2, 2, 3, 0};

// What one attachment draws, before its vertices are placed in the world.
struct Shape {
    // The pointers borrow from the attachment, so a Shape must not outlive it.
    const AtlasRegion* region = nullptr;
    Color4F color;
    const float* uvs = nullptr;
    size_t vertexCount = 0;
    const unsigned short* triangles = nullptr;
    size_t indexCount = 0;
};

bool shapeOf(const Attachment& attachment, Shape& shape) {
    if (attachment.getType() == AttachmentType::Region) {
        const auto& region = static_cast<const RegionAttachment&>(attachment);
        shape = {region.getRegion(), region.color, region.getUVs(), 4, kQuadTriangles, 6};
        return true;
    }
    if (attachment.getType() == AttachmentType::Mesh) {
        const auto& mesh = static_cast<const MeshAttachment&>(attachment);
        // World vertices are x,y pairs, so a length of 8 means 4 vertices.
        shape = {mesh.getRegion(), mesh.color, mesh.getUVs().data(), static_cast<size_t>(mesh.worldVerticesLength / 2),
                 mesh.triangles.data(), mesh.triangles.size()};
        // A mesh too big for an empty run is refused here because runFor does not check a fresh
        // one; the second test covers the UV reads in build.
        return shape.vertexCount <= kMaxRunVertices && mesh.getUVs().size() >= shape.vertexCount * 2;
    }
    return false;
}

Color4B vertexColor(const Color4F& tint, const Color4F& slot, const Color4F& attachment, bool premultiply) {
    const float alpha = tint.a * slot.a * attachment.a;
    // With an alpha of 0.5, a full red becomes 0.5 when premultiplied and stays 1 otherwise.
    const float factor = premultiply ? alpha : 1.0f;
    return Color4B(Color4F(tint.r * slot.r * attachment.r * factor, tint.g * slot.g * attachment.g * factor,
                           tint.b * slot.b * attachment.b * factor, alpha));
}

}  // namespace

SkeletonTriangles::Run& SkeletonTriangles::runFor(Texture2D* texture, size_t vertexCount) {
    if (used_ > 0) {
        // Only the last run may grow; adding to an earlier one with the same texture would break
        // the draw order.
        Run& last = runs_[used_ - 1];
        if (last.texture == texture && last.vertices.size() + vertexCount <= kMaxRunVertices) return last;
    }
    if (used_ == runs_.size()) runs_.emplace_back();
    Run& run = runs_[used_++];
    run.texture = texture;
    run.vertices.clear();
    run.indices.clear();
    return run;
}

void SkeletonTriangles::build(const Skeleton& skeleton, const Color4F& tint, bool premultiply) {
    used_ = 0;
    for (const Slot* slot : skeleton.getDrawOrder()) {
        const Attachment* attachment = slot->getAttachment();
        Shape shape;
        if (!attachment || !shapeOf(*attachment, shape) || !shape.region || shape.vertexCount == 0) continue;
        Texture2D* texture = shape.region->page->getTexture();
        const Color4B color = vertexColor(tint, slot->color, shape.color, premultiply);
        if (!texture || color.a == 0) continue;

        worldVertices_.resize(shape.vertexCount * 2);
        if (attachment->getType() == AttachmentType::Region)
            static_cast<const RegionAttachment*>(attachment)->computeWorldVertices(slot->getBone(), worldVertices_.data());
        else
            static_cast<const MeshAttachment*>(attachment)->computeWorldVertices(*slot, worldVertices_.data());

        Run& run = runFor(texture, shape.vertexCount);
        // Fits 16 bits: the run has room for at least one more vertex, so its size is at most
        // 65535. A second quad gets base 4 and indices 4, 5, 6, 6, 7, 4.
        const auto base = static_cast<unsigned short>(run.vertices.size());
        for (size_t i = 0; i < shape.vertexCount; ++i) {
            V3F_C4B_T2F vertex;
            vertex.vertices = Vec3(worldVertices_[i * 2], worldVertices_[i * 2 + 1], 0.0f);
            vertex.colors = color;
            vertex.texCoords = {shape.uvs[i * 2], shape.uvs[i * 2 + 1]};
            run.vertices.push_back(vertex);
        }
        for (size_t i = 0; i < shape.indexCount; ++i)
            run.indices.push_back(static_cast<unsigned short>(base + shape.triangles[i]));
    }
}

}  // namespace engine
