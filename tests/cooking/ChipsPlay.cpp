/*
 * Drives the dish's three steps through touches on the test app and lets simulated time run until
 * the page shows the state that the next action needs. The helpers build on one another: pourChips
 * goes through toSpatula, sliceToTheEnd repeats cutHeaviestPiece, and stopPastRaw presses again
 * the switch that toFrying has pressed, so it must come after it. Visible states are polled with a
 * time limit, the others get a fixed run. A failed ASSERT returns only from the helper it stands
 * in, so a caller that goes on must check for fatal failures itself.
 */
#include "ChipsPlay.h"

#include <box2d/box2d.h>

#include "PlaceholderArt.h"
#include "cooking/chips/P011_01.h"
#include "cooking/chips/P011_02.h"
#include "cooking/chips/P011_03.h"
#include "cooking/common/NumberedName.h"
#include "framework/GXBase.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"

namespace chipsplay {

namespace {

using engine::Vec2;
constexpr int kApproachSteps = 8;
/// A tapped box or shelf item takes touches again after 0.5 s.
constexpr double kFreeAgain = 0.6;

// A missing node, or one that is no GXBase, counts as not enabled, so the polls below can start
// before the node exists.
bool enabled(engine::Node* node) {
    const GXBase* base = GXBase::convertToGXBase(node);
    return base && base->isEnabled();
}

}  // namespace

ChipsDishTest::ChipsDishTest() {
    placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "chips"});
}

// ---- peeling and slicing ----

void ChipsDishTest::toSlicing(P011_01* peeling) {
    ASSERT_NE(peeling, nullptr);
    run(kPeelingReady);
    for (const char* peel : {"001", "002", "003", "004"}) tapNamed(peel);
    run(kSlicingAfter + 0.1);
    ASSERT_NE(peeling->getWorld(), nullptr);
}

void ChipsDishTest::swipe(const Vec2& from, const Vec2& to) {
    app.touchBegan(0, from);
    app.touchMoved(0, to);
    app.touchEnded(0, to);
}

void ChipsDishTest::cutHeaviestPiece(P011_01* peeling, bool sideways) {
    b2Body* heaviest = nullptr;
    for (b2Body* body = peeling->getWorld()->GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody && (!heaviest || body->GetMass() > heaviest->GetMass())) heaviest = body;
    ASSERT_NE(heaviest, nullptr);
    // The box starts from the first fixture and grows over the others, so the body must have at
    // least one.
    b2AABB box = heaviest->GetFixtureList()->GetAABB(0);
    for (b2Fixture* fixture = heaviest->GetFixtureList(); fixture; fixture = fixture->GetNext())
        box.Combine(fixture->GetAABB(0));
    const b2Vec2 centre = heaviest->GetWorldCenter();
    const float margin = 0.3f;
    // The margin puts both ends of the swipe outside the piece: a box from x = 2 to 4 m is crossed
    // from 1.7 to 4.3 m, which is 54.4 to 137.6 points.
    const b2Vec2 from = sideways ? b2Vec2(box.lowerBound.x - margin, centre.y) : b2Vec2(centre.x, box.lowerBound.y - margin);
    const b2Vec2 to = sideways ? b2Vec2(box.upperBound.x + margin, centre.y) : b2Vec2(centre.x, box.upperBound.y + margin);
    swipe(Vec2(from.x, from.y) * kPointsPerMetre, Vec2(to.x, to.y) * kPointsPerMetre);
}

int ChipsDishTest::pieces(const P011_01* peeling) {
    return static_cast<int>(peeling->getPieceContainer()->getChildrenCount());
}

int ChipsDishTest::sliceToTheEnd(P011_01* peeling) {
    int swipes = 0;
    // The count is checked before each swipe, so a container that already holds 21 pieces gives 0
    // swipes.
    for (; pieces(peeling) <= 20 && swipes < 200; ++swipes) {
        cutHeaviestPiece(peeling, swipes % 2 == 0);
        run(0.1);
    }
    return swipes;
}

// ---- frying ----

void ChipsDishTest::toFrying(P011_02* frying) {
    ASSERT_NE(frying, nullptr);
    run(kFryingSetUpAt);
    ASSERT_NE(frying->getPhysics(), nullptr);
    tapNamed("switch");
    ASSERT_TRUE(frying->isFrying());
}

void ChipsDishTest::stopPastRaw(P011_02* frying) {
    ASSERT_TRUE(runUntil([frying] { return frying->isRawPassed(); }, 5.0));
    tapNamed("switch");
    ASSERT_FALSE(frying->getResult().empty());
}

// ---- boxing and serving ----

void ChipsDishTest::toSpatula(P011_03* boxing) {
    ASSERT_NE(boxing, nullptr);
    ASSERT_TRUE(runUntil([this] { return enabled(node("click")); }, 4.0));
}

void ChipsDishTest::pourChips(P011_03* boxing) {
    toSpatula(boxing);
    dragNamed("click", centreOf(node("boxchips")));
    ASSERT_TRUE(runUntil([this] { return enabled(boxOnShelf(1)); }, 6.0));
}

engine::Node* ChipsDishTest::boxOnShelf(int number) const {
    return node("boxshelf")->getChildByName(cooking::numbered("%03d", number));
}

void ChipsDishTest::chooseBox(int number) {
    app.tapNode(boxOnShelf(number));
    run(kFreeAgain);
}

void ChipsDishTest::tapShelfItem(P011_03* boxing, int number) {
    app.tapNode(boxing->shelfItem(number));
    run(kFreeAgain);
}

void ChipsDishTest::endBoxChoice(P011_03* boxing) {
    pressNext(boxing);
    ASSERT_TRUE(runUntil([boxing] { return boxing->stage() == 1; }, 4.0));
}

void ChipsDishTest::pourSauce(const std::string& bottle, int moveEvents) {
    press(bottle);
    // An eighth of the way from finger to food: a gap of (160, 80) gives eight moves of (20, 10).
    const Vec2 step = (centreOf(node("boxchips")) - finger()) / kApproachSteps;
    for (int i = 0; i < kApproachSteps; ++i) moveBy(step.x, step.y);
    // Each event moves the finger by one point, right and then left, so it stays over the food; an
    // odd count ends one point to the right.
    for (int i = 0; i < moveEvents; ++i) moveBy(i % 2 == 0 ? 1.0f : -1.0f, 0.0f);
    release();
}

void ChipsDishTest::toGarnish(P011_03* boxing, const std::string& bottle) {
    pourSauce(bottle, P011_03::kSauceFull);
    ASSERT_TRUE(boxing->isSauceDone());
    ASSERT_TRUE(runUntil([boxing] { return boxing->nextPhase() == 1; }, 4.0));
    // The shelf's move in.
    run(1.1);
}

void ChipsDishTest::pressNext(P011_03* boxing) {
    boxing->onNextButtonClick(nullptr, nullptr);
    run(testsupport::TestApp::kFrameTime);
}

}  // namespace chipsplay
