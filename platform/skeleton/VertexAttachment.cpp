/*
 * Turns bone-space vertices into world positions, through the slot's own bone or as a weighted sum
 * over several bones of the skeleton. The slot's deform is added before the bone transform, and is
 * ignored when its length does not match this attachment.
 */
#include "skeleton/VertexAttachment.h"

#include "skeleton/Bone.h"
#include "skeleton/Skeleton.h"
#include "skeleton/Slot.h"

namespace engine {

int VertexAttachment::getDeformLength() const {
    // Each influence stores x, y and weight, but a deform moves only x and y: 12 floats give a
    // length of 8.
    return static_cast<int>(isWeighted() ? vertices.size() / 3 * 2 : vertices.size());
}

void VertexAttachment::computeWorldVertices(const Slot& slot, float* worldVertices) const {
    const std::vector<float>& deform = slot.deform;
    const bool deformed = static_cast<int>(deform.size()) == getDeformLength();
    const int vertexCount = worldVerticesLength / 2;
    if (!isWeighted()) {
        const Bone& bone = slot.getBone();
        for (int i = 0; i < vertexCount * 2; i += 2) {
            const float vx = vertices[i] + (deformed ? deform[i] : 0.0f);
            const float vy = vertices[i + 1] + (deformed ? deform[i + 1] : 0.0f);
            const Vec2 point = bone.localToWorld(vx, vy);
            worldVertices[i] = point.x;
            worldVertices[i + 1] = point.y;
        }
        return;
    }
    const auto& skeletonBones = slot.getSkeleton().getBones();
    // Influence counts vary per vertex, so positions cannot be computed from i: each influence
    // moves the cursors on by 1 bone index, 3 vertex floats and 2 deform floats.
    size_t boneCursor = 0, weightCursor = 0, deformCursor = 0;
    for (int i = 0; i < vertexCount; ++i) {
        const int influences = bones[boneCursor++];
        float wx = 0, wy = 0;
        for (int j = 0; j < influences; ++j, weightCursor += 3, deformCursor += 2) {
            const Bone& bone = *skeletonBones[bones[boneCursor++]];
            const float vx = vertices[weightCursor] + (deformed ? deform[deformCursor] : 0.0f);
            const float vy = vertices[weightCursor + 1] + (deformed ? deform[deformCursor + 1] : 0.0f);
            const float weight = vertices[weightCursor + 2];
            const Vec2 point = bone.localToWorld(vx, vy);
            // Weights are not normalised here: x 10 at 0.75 and x 20 at 0.25 give 12.5.
            wx += point.x * weight;
            wy += point.y * weight;
        }
        worldVertices[i * 2] = wx;
        worldVertices[i * 2 + 1] = wy;
    }
}

}  // namespace engine
