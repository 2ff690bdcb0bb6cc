#pragma once
#include "base/Geometry.h"
#include "framework/GXSprite.h"

namespace engine {
class ActionInterval;
}
class UnionData;

/// The motions of the hint arrow.
enum TRAniTypeArrow {
    kArrowShortSlide = 0,
    kArrowPulse = 1,
    kArrowLongSlide = 2,
    kArrowTilt = 3,
    kArrowJump = 4,
};

/// A small arrow picture that shows where to act: it appears, points with one of five motions, disappears
/// and usually repeats after a pause until stopped. Hidden at rest; its rest state is its saved position,
/// scale and rotation. Lifecycle as GXSprite's; entering the scene saves the current properties again.
class TipArrowSprite : public GXSprite {
public:
    /// The picture used when none is named.
    static constexpr const char* kDefaultPicture = "game/general/arrowSmall.png";

    /// A hidden, transparent arrow of the picture (null: the default one) at rest in that pose; null when the
    /// picture cannot be loaded.
    static TipArrowSprite* create(const char* file, const engine::Vec2& position, float rotation, float scale);
    /// A hidden, transparent arrow in place of the sprite, of its picture, properties and local z-order; the
    /// sprite leaves its parent. Null, the sprite left alone, for null or a picture that cannot be loaded. The
    /// caller adds the arrow to a parent.
    static TipArrowSprite* create(GXSprite* sprite);

    /// Moves the arrow and its rest position there.
    void updatePosition(const engine::Vec2& position);
    /// Turns the arrow and its rest rotation (degrees).
    void updateRotation(float rotation);
    /// Scales the arrow and its rest scale uniformly.
    void updateScale(float scale);

    /// Travel of the long slide in points (negative; -50 by default).
    virtual float getmoveDistance() const { return moveDistance_; }
    virtual void setmoveDistance(float distance) { moveDistance_ = distance; }
    /// The travel of the long slide becomes minus the absolute value.
    void resetMoveDistance(float distance);
    /// Degrees added to the rest rotation when the slides turn the arrow to point.
    void correctArrowRotation(float degrees) { rotationCorrection_ = degrees; }

    /// Stops any motion, then starts one cycle of the kind, or for ever with the pause after each; a delay
    /// other than 0 waits first. The tilt time is that of kind 3. Kinds outside 0..4 start nothing.
    void playTipAni(TRAniTypeArrow kind, bool forever, float delay, float pause, float tiltTime);
    /// One cycle at once with a pause of 3.
    void playTipAniNotRapeat(TRAniTypeArrow kind);
    /// For ever after the delay with 3 s pauses.
    void playTipAniDelay(TRAniTypeArrow kind, float delay);
    /// playTipAni with the optional values (bool forever: true, float delay: 0, float pause: 3) and tilt time 1.
    void playTipAniDefault(TRAniTypeArrow kind, const UnionData* forever = nullptr, const UnionData* delay = nullptr,
                           const UnionData* pause = nullptr);
    /// Stops every motion and puts the arrow back at rest, hidden and transparent.
    void stopTipAni();

    /// GXSprite's entry, then the current properties become the rest state.
    void onEnter() override;

private:
    /// Hidden, transparent and at rest in its current pose.
    void hideAtRest();
    /// One cycle of the kind (0..4) from the rest pose.
    engine::ActionInterval* cycleOf(TRAniTypeArrow kind, float tiltTime) const;

    float moveDistance_ = -50.0f;
    float rotationCorrection_ = 0.0f;
};
