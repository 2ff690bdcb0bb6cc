#pragma once
#include <vector>

#include "pages/P003Game.h"

/// The hard find-the-difference game: the five pictures stand as planes one below the other on a conveyor
/// that moves up through the masked window "quyu" one point a frame and wraps round; three differences of
/// each plane are in play, taps count only inside the box of "mengban", the hint flies to an unfound one in
/// the window's band, and the stars are stricter (all 15 with at most one hint for three); twice the stars
/// go home as hearts. Created hidden by its page; `doClock` starts it. Main thread only.
class P003Hard : public P003Game {
public:
    /// Planes on the conveyor.
    static constexpr int kPlaneCount = kPictureCount;
    /// Differences in play per plane.
    static constexpr int kActivePerPlane = 3;
    /// Where the first plane starts, and the spacing of the planes.
    static constexpr float kFirstPlaneY = 36.0f;
    static constexpr float kPlaneSpacing = 517.0f;
    /// A plane above this y moves to the end of the conveyor.
    static constexpr float kWrapY = 553.0f;

    /// An autoreleased game; null when its layout or one of its names is missing.
    static P003Hard* create();
    /// Builds the planes on the conveyor, the clock, star layer, hint panel, clipping and differences; the easy
    /// game's picture in turn is left alone. False (logged) when the layout or a name is missing.
    bool init() override;
    /// The conveyor step: nothing while paused or over; a plane above y 553 moves 517 below the last one,
    /// then every plane rises by 1. Scheduled every frame once the clock runs; the frame time plays no part.
    void update(float seconds) override;

    /// A random unfound difference whose first touch area lies in the band 36 < y < 436 of "quyu", or null.
    GXLayer* getInsideScreen();
    /// Whether every difference in play is found; logs the doubled count.
    bool isFoundAllDiffrent() const override;
    /// The found bar follows the number found; logs the disabled areas and the first plane's count.
    void updataProcess() override;

    /// Twice the stars: 0, 2, 4 or 6.
    int getHearts() const { return stars_ * 2; }
    /// The plane i (0..4) in layout order, or null.
    GXLayer* getPlane(int i) const;
    /// The planes top to bottom as the conveyor holds them.
    const std::vector<GXLayer*>& getConveyor() const { return conveyor_; }
    /// The number of prepared differences of the plane.
    int getDifferenceCount(int plane) const;
    /// The touch area of difference k of the plane on either copy, or null.
    GXLayer* getTouchArea(int plane, int k, bool secondCopy = false) const { return touchAreaOf(plane, k, secondCopy); }
    /// The circle of difference k of the plane on either copy, or null.
    engine::Node* getCircle(int plane, int k, bool secondCopy = false) const { return circleOf(plane, k, secondCopy); }

protected:
    /// All 15 with fewer than two hints: 3; 8 or more: 2; else 1.
    int starsFor(int found) const override;
    /// `getInsideScreen`.
    GXLayer* hintTarget() override { return getInsideScreen(); }
    /// Only inside the box of "mengban".
    bool countsTapAt(const engine::Vec2& world) const override;
    /// The conveyor starts.
    void onClockRunning() override;

private:
    P003Hard();
    bool initPlane(int i);

    std::vector<GXLayer*> conveyor_;
    GXLayer* planes_[kPlaneCount] = {};
    engine::Node* window_ = nullptr;
    engine::Node* mask_ = nullptr;
};
