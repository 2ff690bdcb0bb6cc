/*
 * Plays the macaroni dish's five steps with simulated touches on the page the harness holds,
 * waiting between touches for a fixed time or until a node reaches a wanted state. The play
 * methods chain smaller helpers, and a helper counts on the state the one before it left, such as
 * a finger still down on the shovel. A failed ASSERT returns only from the helper it stands in, so
 * callers wrap such helpers in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "MacaroniPlay.h"

#include <gtest/gtest.h>

#include "SlicingPlay.h"
#include "cooking/common/NumberedName.h"
#include "cooking/macaroni/P013_03.h"
#include "cooking/macaroni/P013_04.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"

namespace macaroniplay {

using engine::Vec2;

namespace {

/// Strokes a person may take to cut the onion into more than 20 pieces.
constexpr int kMostOnionStrokes = 60;
/// A tapped dish or decoration takes touches again after 0.5 s.
constexpr double kItemFreeAgain = 0.5 + 2 * kFrame;

}  // namespace

// ---- boiling ----

void MacaroniPlay::dropBoxOnPot() { dragNamed("macaroni", centreOf(node("bigguo"))); }

// Both waits are fixed times, 3.5 s plus 2 frames and 5.5 s plus 4 frames, about 9.1 s together,
// so the constants must keep up with the page's timings.
void MacaroniPlay::boilingToShovel() {
    run(kBoxReady);
    dropBoxOnPot();
    run(kShovelReady);
}

void MacaroniPlay::takeShovelTo(const Vec2& world) {
    press("shovel");
    // moveBy takes an offset, not a target: with the finger at (300, 200) and the world point
    // (500, 260) it moves by (200, 60).
    moveBy(world.x - finger().x, world.y - finger().y);
}

void MacaroniPlay::stir(int strokes) {
    // Right on even strokes and left on odd ones, so the shovel stays near its centre; an even
    // number ends where it began, while the 55 strokes of frying end 50 points to the right.
    for (int i = 0; i < strokes; ++i) moveBy(i % 2 == 0 ? kStroke : -kStroke, 0);
}

void MacaroniPlay::playBoiling() {
    boilingToShovel();
    takeShovelTo(kWater);
    // 5 counts * 12 strokes = 60 strokes of 50 points, 3000 points of path or 600 for each count,
    // all before the release.
    stir(kStirCounts * kStrokesPerBoilingCount);
    release();
}

// ---- the sauce ----

void MacaroniPlay::dropOnBowl(const std::string& name) { dragNamed(name, centreOf(node("bigbowl"))); }

void MacaroniPlay::pourWhole(const std::string& name) {
    const float outX = page->getVisibleRect().getMaxX() + 300;
    dropOnBowl(name);
    run(0.1);
    // The comparison is exact, so outX has to be the very x at which the page parks the
    // ingredient, 300 points past the right edge.
    ASSERT_TRUE(runUntil([&] { return node(name)->getPositionX() == outX; }, 8.0)) << name;
}

void MacaroniPlay::sauceToWhisk() {
    run(kIngredientsReady);
    ASSERT_NO_FATAL_FAILURE(pourWhole("cream"));
    ASSERT_NO_FATAL_FAILURE(pourWhole("cheese"));
    run(0.5 + 1.0 + 2 * kFrame);
}

void MacaroniPlay::playSauce() {
    ASSERT_NO_FATAL_FAILURE(sauceToWhisk());
    tapNamed("spinetool");
}

// ---- the onion ----

void MacaroniPlay::onionToCutting() {
    run(kOnionArrives + kSettle);
    auto* onion = dynamic_cast<P013_03*>(page);
    ASSERT_NE(onion, nullptr);
    ASSERT_NE(onion->getWorld(), nullptr);
}

int MacaroniPlay::pieces() const {
    return static_cast<int>(dynamic_cast<P013_03*>(page)->getPiecesLayer()->getChildrenCount());
}

// The seed picks the stroke sequence. At most 60 strokes are made, so a caller that needs the cut
// finished checks pieces() afterwards.
int MacaroniPlay::cutOnion(unsigned seed) {
    slicingplay::PersonAtTheBoard person(app, [this](double seconds) { run(seconds); }, seed);
    return person.sliceUntilDone(dynamic_cast<P013_03*>(page)->getWorld(), [this] { return pieces(); },
                                 kMostOnionStrokes);
}

// ---- frying ----

void MacaroniPlay::fryingToSideDishes() {
    run(kBottleReady);
    dragNamed("TRSpine_2", centreOf(node("food")));
    ASSERT_TRUE(runUntil([this] { return base("peicaiLayer01")->isEnabled(); }, 16.0)) << "no side dishes";
}

void MacaroniPlay::putIn(int n) { dragNamed("peicaiLayer0" + std::to_string(n), kPanFood); }

void MacaroniPlay::putInSideDishes() {
    for (int n = 1; n <= 3; ++n) {
        putIn(n);
        run(0.2);
    }
    auto* frying = dynamic_cast<P013_04*>(page);
    ASSERT_NE(frying, nullptr);
    ASSERT_TRUE(runUntil([frying] { return frying->getHintStage() == 2; }, 5.0)) << "the bowl did not come";
}

void MacaroniPlay::pourBowl() {
    dragNamed("bowl", kPanFood);
    // The target is the shovel's own saved position, so the wait follows the layout rather than a
    // fixed point.
    const Vec2 rest = base("shovel")->getSavedPosition();
    ASSERT_TRUE(runUntil([this, rest] { return node("shovel")->getPosition() == rest; }, 12.0)) << "no shovel";
    run(2 * kFrame);
}

void MacaroniPlay::playFrying() {
    ASSERT_NO_FATAL_FAILURE(fryingToSideDishes());
    ASSERT_NO_FATAL_FAILURE(putInSideDishes());
    ASSERT_NO_FATAL_FAILURE(pourBowl());
    takeShovelTo(kPanFood);
    stir(kStirCounts * kStrokesPerFryingCount);
    release();
}

// ---- plating ----

GXSprite* MacaroniPlay::item(const char* shelf, int n) const {
    // Children are named by three digits, so n = 1 looks up "001"; the result is null when no
    // sprite of that name is on the shelf.
    return dynamic_cast<GXSprite*>(node(shelf)->getChildByName(cooking::numbered("%03d", n)));
}

void MacaroniPlay::tapItem(const char* shelf, int n) {
    press(item(shelf, n));
    release();
}

void MacaroniPlay::platingToDishes() {
    ASSERT_TRUE(runUntil([this] { return item("dishshelf", 1)->isEnabled(); }, 3.0)) << "the dish shelf did not come";
}

void MacaroniPlay::playPlating(int dish, int decoration) {
    ASSERT_NO_FATAL_FAILURE(platingToDishes());
    tapItem("dishshelf", dish);
    run(kItemFreeAgain);
    ASSERT_NO_FATAL_FAILURE(tapNextButton());
    ASSERT_TRUE(runUntil([this] { return item("decoshelf", 1)->isEnabled(); }, 3.0)) << "the decorations did not come";
    tapItem("decoshelf", decoration);
    run(kItemFreeAgain);
    ASSERT_NO_FATAL_FAILURE(tapNextButton());
    // The tap before this one hands the dish over; this one opens the stars dialog awaited below.
    ASSERT_NO_FATAL_FAILURE(tapNextButton());
    ASSERT_TRUE(runUntil([] { return starsDialogShown(); }, 2.0)) << "the stars dialog did not open";
}

}  // namespace macaroniplay
