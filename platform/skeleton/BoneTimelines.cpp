/*
 * Applies keyed rotation, translation and scale to one bone's local pose. Each `apply` finds the
 * key at or before the time, eases towards the next key, combines the result with the setup pose
 * and blends the bone towards that by `alpha`. Before the first key the bone is left alone; after
 * the last key its value holds.
 */
#include "skeleton/BoneTimelines.h"

#include "skeleton/Bone.h"
#include "skeleton/BoneData.h"
#include "skeleton/Skeleton.h"

#include <cmath>

namespace engine {
namespace {

// The same angle in -180..180 degrees.
float wrapDegrees(float degrees) { return degrees - 360.0f * std::floor(degrees / 360.0f + 0.5f); }

}  // namespace

RotateTimeline::RotateTimeline(int frameCount, int boneIndex)
    : CurveTimeline(TimelineType::Rotate, frameCount, 1), boneIndex_(boneIndex) {}

void RotateTimeline::setFrame(int frame, float time, float angle) { setFrameTimeAndValues(frame, time, &angle); }

void RotateTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    const int frame = findFrame(time);
    if (frame < 0) return;
    float angle = frameValue(frame, 0);
    // From 170 to -170 the raw difference of -340 wraps to 20, so halfway gives 180 and not 0.
    if (frame + 1 < getFrameCount()) angle += wrapDegrees(frameValue(frame + 1, 0) - angle) * getPercent(frame, time);
    Bone& bone = *skeleton.getBones()[boneIndex_];
    const float target = bone.getData().rotation + angle;
    // Full alpha assigns the target exactly; a partial one turns the shorter way from the current
    // angle.
    if (alpha >= 1.0f) bone.rotation = target;
    else bone.rotation += wrapDegrees(target - bone.rotation) * alpha;
}

TranslateTimeline::TranslateTimeline(TimelineType type, int frameCount, int boneIndex)
    : CurveTimeline(type, frameCount, 2), boneIndex_(boneIndex) {}

void TranslateTimeline::setFrame(int frame, float time, float x, float y) {
    const float values[2] = {x, y};
    setFrameTimeAndValues(frame, time, values);
}

// Leaves `x` and `y` unset when it returns false, so callers must check the result first.
bool TranslateTimeline::valueAt(float time, float& x, float& y) const {
    const int frame = findFrame(time);
    if (frame < 0) return false;
    x = frameValue(frame, 0);
    y = frameValue(frame, 1);
    if (frame + 1 < getFrameCount()) {
        const float percent = getPercent(frame, time);
        x += (frameValue(frame + 1, 0) - x) * percent;
        y += (frameValue(frame + 1, 1) - y) * percent;
    }
    return true;
}

void TranslateTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    float x, y;
    if (!valueAt(time, x, y)) return;
    Bone& bone = *skeleton.getBones()[getBoneIndex()];
    const BoneData& setup = bone.getData();
    // With setup 10, key 5, current 11 and alpha 0.5, the target is 15 and the bone moves to 13.
    bone.x += (setup.x + x - bone.x) * alpha;
    bone.y += (setup.y + y - bone.y) * alpha;
}

void ScaleTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    float x, y;
    if (!valueAt(time, x, y)) return;
    Bone& bone = *skeleton.getBones()[getBoneIndex()];
    const BoneData& setup = bone.getData();
    // Keys are factors: a key of 1 means the setup scale, not a scale of 1.
    bone.scaleX += (setup.scaleX * x - bone.scaleX) * alpha;
    bone.scaleY += (setup.scaleY * y - bone.scaleY) * alpha;
}

}  // namespace engine
