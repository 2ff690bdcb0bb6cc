#pragma once
// Scripted play of the chips dish's steps on their stand-ins, shared by the step tests and the whole dish's run:
// each script plays its step from the page's entry (or the harness's follow) up to the change it names.

#include <string>

#include "ChipsArt.h"
#include "app/GameNumber.h"
#include "base/Geometry.h"
#include "support/CookingPageHarness.h"

class P011_01;
class P011_02;
class P011_03;

namespace chipsplay {

/// From the peeling step's entry until the potato stands with its peel: the board's delay and move, the roll,
/// the stop, with slack.
constexpr double kPeelingReady = 1.0 + 1.0 + 1.0 + placeholderart::chips::kStopSeconds + 0.2;
/// From the last peel tap until the slicing set-up.
constexpr double kSlicingAfter = 1.5;
/// The physics worlds' scale.
constexpr float kPointsPerMetre = 32.0f;
/// From the frying step's entry until its set-up callback: the 1 s wait and the 4 s of the fly-in, with slack.
constexpr double kFryingSetUpAt = 1.0 + 4.0 + 0.1;

class ChipsDishTest : public testsupport::CookingPageTest {
protected:
    /// The stand-ins of the chips dish with the sounds, characters and shell.
    ChipsDishTest();

    // ---- peeling and slicing (11) ----

    /// From the entry through the four peel taps to the slicing set-up with its world.
    void toSlicing(P011_01* peeling);
    /// One touch with a single move between the world points.
    void swipe(const engine::Vec2& from, const engine::Vec2& to);
    /// A swipe through the middle of the heaviest piece, across its box with a margin, sideways or upwards.
    void cutHeaviestPiece(P011_01* peeling, bool sideways);
    static int pieces(const P011_01* peeling);
    /// Cuts the heaviest piece, alternately sideways and upwards, until the 21st piece ends the step (at most
    /// 200 swipes); the swipes made.
    int sliceToTheEnd(P011_01* peeling);

    // ---- frying (33) ----

    /// From the entry past the set-up callback and the first switch press: frying.
    void toFrying(P011_02* frying);
    /// Frying until the needle has passed the raw mark, then the switch pressed: the result stored.
    void stopPastRaw(P011_02* frying);

    // ---- boxing and serving (34) ----

    /// From the entry until the spatula, moved in, takes touches.
    void toSpatula(P011_03* boxing);
    /// The spatula dragged onto the food, until the box shelf has arrived and its boxes take touches.
    void pourChips(P011_03* boxing);
    /// The box of the number (1..6) on the box shelf tapped, and the box free again.
    void chooseBox(int number);
    engine::Node* boxOnShelf(int number) const;
    /// The decoration shelf's item of the number (1..7) tapped, and the item free again.
    void tapShelfItem(P011_03* boxing, int number);
    /// The first next press and the sauce layer's arrival (stage 1).
    void endBoxChoice(P011_03* boxing);
    /// The bottle dragged onto the food and held there for the move events, then let go.
    void pourSauce(const std::string& bottle, int moveEvents);
    /// A bottle poured full, until the decoration shelf has arrived (stage 2).
    void toGarnish(P011_03* boxing, const std::string& bottle = "tomato_s");
    /// The next button pressed as its click does.
    void pressNext(P011_03* boxing);
};

}  // namespace chipsplay
