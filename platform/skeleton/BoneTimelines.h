#pragma once
// Timelines of one bone's local transform. Key values are relative to the setup pose: angles and
// offsets are added to it, scales multiply it.

#include "skeleton/CurveTimeline.h"

namespace engine {

class RotateTimeline : public CurveTimeline {
public:
    RotateTimeline(int frameCount, int boneIndex);
    /// Angle in degrees, counter-clockwise; between keys the shorter way round is taken.
    void setFrame(int frame, float time, float angle);
    int getBoneIndex() const { return boneIndex_; }
    void apply(Skeleton& skeleton, float time, float alpha) const override;

private:
    int boneIndex_;
};

/// A bone timeline of two values per key: translation (added to the setup position) or scale
/// (multiplying the setup scale).
class TranslateTimeline : public CurveTimeline {
public:
    TranslateTimeline(int frameCount, int boneIndex) : TranslateTimeline(TimelineType::Translate, frameCount, boneIndex) {}
    void setFrame(int frame, float time, float x, float y);
    int getBoneIndex() const { return boneIndex_; }
    void apply(Skeleton& skeleton, float time, float alpha) const override;

protected:
    TranslateTimeline(TimelineType type, int frameCount, int boneIndex);
    /// The keyed x,y at `time`; false before the first key.
    bool valueAt(float time, float& x, float& y) const;

private:
    int boneIndex_;
};

class ScaleTimeline : public TranslateTimeline {
public:
    ScaleTimeline(int frameCount, int boneIndex) : TranslateTimeline(TimelineType::Scale, frameCount, boneIndex) {}
    void apply(Skeleton& skeleton, float time, float alpha) const override;
};

}  // namespace engine
