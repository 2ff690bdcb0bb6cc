#pragma once
// Scripted play of the bagel dish's five steps on their stand-ins, shared by each step's own tests and by the
// dish cooked from an order: the four switches filling their bowls and the knife onto the dough, the ring into
// the oven and the switch, a card chosen, a stroke painted across the shape, and the bagel creamed and
// decorated. Each play works on the page the harness entered or followed, from its entry, and ends when its
// step is done (the page change may still be on its way).

#include <string>

#include "BagelArt.h"
#include "base/Geometry.h"
#include "support/CookingPageHarness.h"

class GXBase;
class GXSprite;

namespace bagelplay {

constexpr double kFrame = 1.0 / 60.0;

/// The dough step: from the entry until the switches take touches (the opening's second, the machine in in 1 s,
/// one more second); from a switch's release until the next switch works ("off.png" back 0.5 s after the bowl
/// is full).
constexpr double kSwitchesReady = 3.0 + 2 * kFrame;
constexpr double kSwitchFree = 1.2 + 2 * kFrame;

/// The shape step: from the entry until the four cards have landed (1 s, then 0.6 s and a frame or two each).
constexpr double kCardsIn = 1.0 + 4 * (0.6 + 2 * kFrame) + 2 * kFrame;

/// The painting step: from the entry until the tool has flown in (1 s, 0.5 s delay, 0.5 s flight).
constexpr double kToolIn = 2.0 + 4 * kFrame;

/// The finishing step: drag steps over the bagel's middle that fill both creams.
constexpr int kCreamingSteps = 52;

class BagelPlay : public testsupport::CookingPageTest {
protected:
    // ---- the dough (14) ----

    /// Switch n pressed and its bowl filled, until the next switch works.
    void fill(int n);
    /// From the entry through the four fills and the pours until the knife takes touches.
    void doughToKnife();
    /// The centre of the last dough piece, the one the knife cuts.
    engine::Vec2 doughFour() const;
    /// The knife dragged onto the last dough piece (the step after the one onto it finds it there) and let go.
    void cutDough();
    /// The whole step: the four bowls, the knife's cut and the tap on the folding dough.
    void playDough();

    // ---- the oven (42) ----

    engine::Vec2 glowCentre() const;
    /// The ring dragged onto the glow, until the dish takes taps.
    void placeRing();
    /// From the entry through the ring and the dish's tap until the door has closed and the switch takes touches.
    void ovenToSwitch();
    /// The whole step: the ring in, the door closed and the switch turned on.
    void playOven();

    // ---- the shape (43) ----

    GXBase* card(int n) const;
    /// The card (1..4) that shows the shape of the number; 0 for no shape's.
    static int cardShowing(int shape);
    /// The whole step: the card of the number tapped once all have landed.
    void playShape(int card);

    // ---- painting (44) ----

    /// The world point of the brush tip.
    engine::Vec2 tip() const;
    /// The tool picked up and moved so that the tip crosses the shape's centre horizontally, then let go.
    void strokeAcrossTheCentre();
    /// The whole step: one stroke across the shape and the next button.
    void playPainting();

    // ---- finishing (45) ----

    /// The shelf's item of the number (1..6).
    GXSprite* item(int n) const;
    engine::Node* tool() const { return node("cream_tool"); }
    /// From the entry until the cream tool has flown in.
    void finishToCreaming();
    /// The tool picked up and moved to the world point, then `steps` drag steps of one point to and fro there
    /// (a drag step tests where the tool stood before it, so the move there counts for nothing).
    void strokes(const engine::Vec2& to, int steps);
    void wiggle(int steps);
    /// Both creams filled over the bagel's middle, the tool let go, until the shelf's items take touches.
    void creamToShelf();
    /// A tap on the shelf's item: a decoration placed at a random opaque point of the dish.
    void tapItem(int n);
    /// The whole step up to the stars dialog: the creams, the decoration tapped on, the next button that hands
    /// the dish over and, once it is back, the one that opens the dialog.
    void playFinishing(int decoration);
};

}  // namespace bagelplay
