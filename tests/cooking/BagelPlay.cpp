/*
 * Plays the five bagel steps by pressing, dragging and releasing layout nodes and by running the
 * game's time between the touches. A play starts at its step's entry, waits a fixed time or until
 * a node takes touches, and ends with the touch that finishes the step. Moves are relative, so a
 * target is given as its distance from the finger or the brush tip. A failed ASSERT leaves only
 * the function it stands in, which is why callers wrap such helpers in ASSERT_NO_FATAL_FAILURE.
 */
#include "BagelPlay.h"

#include <gtest/gtest.h>

#include <iterator>

#include "cooking/common/NumberedName.h"
#include "framework/GXSprite.h"

namespace bagelplay {

using cooking::numbered;
using engine::Vec2;
namespace art = placeholderart::bagel;

namespace {

/// A placed decoration lets the shelf take touches again after 0.5 s.
constexpr double kItemFreeAgain = 0.5 + 2 * kFrame;

Vec2 at(art::Place place) { return Vec2(static_cast<float>(place.x), static_cast<float>(place.y)); }

}  // namespace

// ---- the dough ----

void BagelPlay::fill(int n) {
    tapNamed(numbered("off%03d", n));
    run(kSwitchFree);
}

void BagelPlay::doughToKnife() {
    run(kSwitchesReady);
    for (int n = 1; n <= 4; ++n) fill(n);
    ASSERT_TRUE(runUntil([this] { return base("knife")->isEnabled(); }, 25.0)) << "the knife did not come";
}

Vec2 BagelPlay::doughFour() const { return centreOf(node("miantuan_fang004")); }

void BagelPlay::cutDough() {
    press("knife");
    const Vec2 target = doughFour();
    moveBy(target.x - finger().x, target.y - finger().y);
    // Without this short extra move the knife would be let go before a drag step found it on the
    // dough.
    moveBy(5, 0);
    release();
}

void BagelPlay::playDough() {
    ASSERT_NO_FATAL_FAILURE(doughToKnife());
    cutDough();
    ASSERT_TRUE(runUntil([this] { return base("spineend")->isEnabled(); }, 5.0)) << "the dough did not take its tap";
    tapNamed("spineend");
}

// ---- the oven ----

Vec2 BagelPlay::glowCentre() const { return centreOf(node("oven002_B")); }

void BagelPlay::placeRing() {
    dragNamed("sisi003", glowCentre());
    run(0.5 + 2 * kFrame);
}

void BagelPlay::ovenToSwitch() {
    placeRing();
    tapNamed("dish");
    run(0.5 + 2 * kFrame);
}

void BagelPlay::playOven() {
    ovenToSwitch();
    tapNamed("oven_off");
}

// ---- the shape ----

GXBase* BagelPlay::card(int n) const { return GXBase::convertToGXBase(node(numbered("card%03d", n))); }

int BagelPlay::cardShowing(int shape) {
    const std::string wanted = numbered("%03d", shape);
    for (size_t card = 0; card < std::size(art::kCardShapes); ++card)
        if (wanted == art::kCardShapes[card]) return static_cast<int>(card) + 1;
    return 0;
}

void BagelPlay::playShape(int n) {
    run(kCardsIn);
    tapNamed(numbered("card%03d", n));
}

// ---- painting ----

Vec2 BagelPlay::tip() const {
    engine::Node* brush = node("nodePos");
    // The brush position is relative to its parent, so the parent has to convert it.
    return brush->getParent()->convertToWorldSpace(brush->getPosition());
}

void BagelPlay::strokeAcrossTheCentre() {
    press("pen");
    // Puts the tip 40 points left of the centre; the eight moves of 10 then end 40 points right of
    // it, crossing the centre at the fourth. The tip is read after the press, so any shift of the
    // tool on pick-up is included.
    const Vec2 offset = at(art::kPaintShape) - tip() - Vec2(40, 0);
    moveBy(offset.x, offset.y);
    for (int i = 0; i < 8; ++i) moveBy(10, 0);
    release();
}

void BagelPlay::playPainting() {
    run(kToolIn);
    strokeAcrossTheCentre();
    ASSERT_NO_FATAL_FAILURE(tapNextButton());
}

// ---- finishing ----

GXSprite* BagelPlay::item(int n) const {
    return dynamic_cast<GXSprite*>(node("shelf")->getChildByName(numbered("%03d", n)));
}

void BagelPlay::finishToCreaming() {
    GXBase* rest = GXBase::convertToGXBase(tool());
    // The tool counts as flown in once it stands exactly on its saved position.
    ASSERT_TRUE(runUntil([&] { return tool()->getPosition() == rest->getSavedPosition(); }, 5.0)) << "no cream tool";
}

// The finger stays down at the end, so the caller can add more wiggle steps before releasing.
void BagelPlay::strokes(const Vec2& to, int steps) {
    press(tool());
    moveBy(to.x - finger().x, to.y - finger().y);
    wiggle(steps);
}

void BagelPlay::wiggle(int steps) {
    // Even steps go right and odd ones left, so the tool stays within a point of its place and an
    // even count ends where it began.
    for (int i = 0; i < steps; ++i) moveBy(i % 2 ? -1.0f : 1.0f, 0);
}

void BagelPlay::creamToShelf() {
    strokes(at(art::kBagel), kCreamingSteps);
    release();
    ASSERT_TRUE(runUntil([this] { return item(1)->isEnabled(); }, 6.0)) << "the shelf did not come";
}

void BagelPlay::tapItem(int n) {
    press(item(n));
    release();
}

void BagelPlay::playFinishing(int decoration) {
    ASSERT_NO_FATAL_FAILURE(finishToCreaming());
    ASSERT_NO_FATAL_FAILURE(creamToShelf());
    tapItem(decoration);
    run(kItemFreeAgain);
    ASSERT_NO_FATAL_FAILURE(tapNextButton());
    ASSERT_NO_FATAL_FAILURE(tapNextButton());
    ASSERT_TRUE(runUntil([] { return starsDialogShown(); }, 2.0)) << "the stars dialog did not open";
}

}  // namespace bagelplay
