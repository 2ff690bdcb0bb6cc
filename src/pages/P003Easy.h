#pragma once
#include "pages/P003Game.h"

/// The easy find-the-difference game: one of five pictures in turn, five of its prepared differences in play
/// against the shared clock and hints, and 1 to 3 stars that the restaurant pays as hearts. Created hidden by
/// its page; `doClock` starts it. Main thread only.
class P003Easy : public P003Game {
public:
    /// Differences in play.
    static constexpr int kActiveDifferences = 5;

    /// An autoreleased game of the next picture in turn; null when its layout or one of its names is missing.
    static P003Easy* create();
    /// Advances the picture in turn, then builds the picture, the clock, star layer, hint panel, clipping and
    /// differences; false (logged) when the layout or a name of it is missing.
    bool init() override;

    /// The number of prepared differences of the picture.
    int getDifferenceCount() const;
    /// The touch area of difference k on either copy, or null.
    GXLayer* getTouchArea(int k, bool secondCopy = false) const { return touchAreaOf(0, k, secondCopy); }
    /// The circle of difference k on either copy, or null.
    engine::Node* getCircle(int k, bool secondCopy = false) const { return circleOf(0, k, secondCopy); }

protected:
    /// All five found: 3; four: 2; else 1.
    int starsFor(int found) const override;
    /// The first unfound difference after a reshuffle.
    GXLayer* hintTarget() override;

private:
    P003Easy();
};
