// The tea brewing step on its stand-ins: the teapot's and the plate's entrances, flowers dropped into the
// teapot or flying back, the plate leaving after the fifth, the kettle's pour that ends its drag, the water
// rising to its mark, the stove switch's first release and the hand-over to the serving step.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "PlaceholderArt.h"
#include "TeaArt.h"
#include "TeaPlay.h"
#include "app/PLoader.h"
#include "cooking/tea/P012_03.h"
#include "framework/GXBase.h"
#include "support/LayoutWriter.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::tea;
using teaplay::kFrame;
/// From the entry until the plate has arrived: 0.5 s wait, 0.5 s delay, 0.5 s move, with slack.
constexpr double kPlateIn = 1.6;

// Shared set-up for the brewing tests: the helpers build on each other, each bringing the page one
// stage further, and a test calls just the one that ends where its own checks begin.
class P012_03Test : public teaplay::TeaPlay {
protected:
    // The page files are written before a page is opened. The serving step is added here so that
    // the hand-over has a page to build, which the tests count with built().
    P012_03Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "shell", "tea"});
        pages.add<GAME_TEA_4>();
    }

    // The page is kept in tea as well as returned, so a test can check the result for null first
    // and then use the member.
    P012_03* open() {
        tea = enterPage<P012_03>(GAME_TEA_3);
        return tea;
    }
    // The ASSERT macros compile only in functions that return void, so this helper reports failure
    // through gtest and hands nothing back.
    void toFlowers() {
        ASSERT_NE(open(), nullptr);
        run(kPlateIn);
    }

    GXBase* base(const std::string& name) const { return GXBase::convertToGXBase(node(name)); }
    /// All five flowers in, then frames until the kettle has arrived.
    void toKettle() {
        // The hint stage turning 1 is the sign used for the kettle's arrival; the 3.0 is just the
        // longest wait before the test fails.
        toFlowers();
        for (int number = 1; number <= 5; ++number) dropFlower(number);
        ASSERT_TRUE(runUntil([this] { return tea->getHintStage() == 1; }, 3.0));
    }

    // Null until open() has run.
    P012_03* tea = nullptr;
};

TEST_F(P012_03Test, IsBuiltFromItsEntryAndTheTeapotAndThePlateComeIn) {
    const PLoader* entry = PLoader::getLoader(GAME_TEA_3);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    const engine::Rect visible = tea->getVisibleRect();
    // No frame has been run since the entry, so these are starting places: the teapot above the
    // visible area, the plate and the kettle to the right of it.
    EXPECT_GT(node("teapot")->getPositionY(), visible.getMaxY());
    EXPECT_GT(node("plate")->getPositionX(), visible.getMaxX());
    EXPECT_GT(node("kattle")->getPositionX(), visible.getMaxX());
    EXPECT_FALSE(base("kattle")->isEnabled());
    EXPECT_FLOAT_EQ(node("water")->getPositionY(), art::kTeapotBottom.y);
    EXPECT_FLOAT_EQ(node("power007")->getPositionY(), art::kTeapotBottom.y);
    EXPECT_EQ(soundStarts("Common:083").size(), 1u);

    run(0.5);
    EXPECT_FLOAT_EQ(node("teapot")->getPositionY(), art::kTeapot.y);
    // The clock already stands at 0.5 s, so only the remaining 1.1 s are run to reach kPlateIn.
    run(kPlateIn - 0.5);
    EXPECT_FLOAT_EQ(node("plate")->getPositionX(), art::kPlate.x);
    run(1.0);
    EXPECT_EQ(litStars(), 2) << "the stars earned so far, lit at once";
    EXPECT_EQ(built(GAME_TEA_4), 0);
}

TEST_F(P012_03Test, ALayoutWithoutANodeBuildsNoPage) {
    // This replaces the layout that the constructor wrote with a bare root panel, so the nodes the
    // page looks up are missing. It has to happen before the create selector runs.
    app.writeAsset(art::kBrewingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_TEA_3)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P012_03: layout \"game/json/p012_tea003.json\" has no node"));
}

TEST_F(P012_03Test, AFlowerLetGoElsewhereFliesBackAndEveryReleaseLocksTheFlowersForHalfASecond) {
    toFlowers();
    // Read before the drag, because this is the place the flower must return to.
    const Vec2 saved = base("001")->getSavedPosition();
    dragNamed("001", centreOf(node("001")) + Vec2(0, -200));
    const double released = now();
    EXPECT_FALSE(base("002")->isEnabled()) << "all five locked";
    EXPECT_TRUE(tea->isItemBusy());
    run(0.3);
    EXPECT_EQ(node("001")->getPosition(), saved) << "back in 0.3 s";
    // The 0.5 here is only a time limit. The lock's real length is checked on the next line, from
    // the release to the first frame that is no longer busy, within two frames.
    ASSERT_TRUE(runUntil([this] { return !tea->isItemBusy(); }, 0.5));
    EXPECT_NEAR(now() - released, 0.5, 2 * kFrame);
    for (int number = 1; number <= 5; ++number) EXPECT_TRUE(base(flowerName(number))->isEnabled()) << number;
    EXPECT_EQ(tea->getItemsPlaced(), 0);
}

TEST_F(P012_03Test, AFlowerLetGoElsewhereFliesBackWhileAnotherStillSinksThroughTheOpening) {
    toFlowers();
    dragNamed("001", opening());
    // The flowers take touches again as the first one starts to sink.
    ASSERT_TRUE(runUntil([this] { return base("002")->isEnabled(); }, 2.0));
    const Vec2 saved = base("002")->getSavedPosition();
    dragNamed("002", centreOf(node("002")) + Vec2(0, -200));
    // One frame more than the 0.3 s flight, so the last step of the move has been applied.
    run(0.3 + kFrame);
    // A flower that goes in becomes a child of the teapot, so another parent shows that the second
    // flower was not swept along with the first.
    EXPECT_NE(node("002")->getParent(), node("teapot"));
    EXPECT_EQ(node("002")->getPosition(), saved);
}

TEST_F(P012_03Test, DroppedFlowersSinkIntoTheTeapotAndThePlateLeavesOnlyAfterTheFifth) {
    toFlowers();
    // Four flowers only, one short of the number that sends the plate away. Each gets half a
    // second to sink before it is checked as hidden and moved under the teapot.
    for (int number = 1; number <= 4; ++number) {
        dropFlower(number);
        run(0.5);
        EXPECT_FALSE(node(flowerName(number))->isVisible()) << number;
        EXPECT_EQ(node(flowerName(number))->getParent(), node("teapot")) << number;
        EXPECT_EQ(tea->getItemsPlaced(), 0) << "reset while below five";
    }
    // Together with the loop's last half second, the plate has had 1.5 s to leave after the fourth
    // flower and must still be in place.
    run(1.0);
    EXPECT_FLOAT_EQ(node("plate")->getPositionX(), art::kPlate.x) << "the plate waits for the fifth";
    EXPECT_EQ(soundStarts("Common:009").size(), 4u);

    dropFlower(5);
    EXPECT_EQ(tea->getItemsPlaced(), 5);
    ASSERT_TRUE(runUntil([this] { return tea->getHintStage() == 1; }, 3.0)) << "the kettle arrives";
    EXPECT_GT(node("plate")->getPositionX(), tea->getVisibleRect().getMaxX());
    EXPECT_FLOAT_EQ(node("kattle")->getPositionX(), art::kKettle.x);
    EXPECT_TRUE(base("kattle")->isEnabled());
}

TEST_F(P012_03Test, AKettleLetGoElsewhereReturnsAndMayBeTakenAgain) {
    toKettle();
    run(0.5);
    dragNamed("kattle", centreOf(node("kattle")) + Vec2(0, -150));
    // The kettle still counts as grabbed after the release and stays so until it is back, which is
    // why the next line waits for the flag to clear.
    EXPECT_TRUE(tea->isKettleGrabbed());
    ASSERT_TRUE(runUntil([this] { return !tea->isKettleGrabbed(); }, 0.6));
    EXPECT_FALSE(tea->isPouring());
    EXPECT_EQ(soundStarts("P006:010").size(), 1u);
    EXPECT_NEAR(node("kattle")->getPositionX(), art::kKettle.x, 0.01);
}

TEST_F(P012_03Test, TheKettlesDragEndsWhenItPoursTheWaterRisesToItsMarkAndTheSwitchLightsTheStoveOnce) {
    toKettle();
    // The spout meets the opening and the drag ends there, though the finger stays down and goes on.
    const Vec2 over = kettleOverOpening();
    press("kattle");
    // Half of the way still to go, measured after the press because finger() must already be at
    // the kettle. Two such moves end exactly at the meeting point: a gap of 200 is covered as 100
    // and 100.
    const Vec2 step = (over - finger()) * 0.5f;
    moveBy(step.x, step.y);
    moveBy(step.x, step.y);
    run(kFrame);
    const Vec2 whenMet = node("kattle")->getPosition();
    // The finger goes 400 points further down. A kettle still being dragged would follow it, while
    // one under its own movement stays within the 50 points allowed below.
    moveBy(0, -200);
    moveBy(0, -200);
    EXPECT_LT((node("kattle")->getPosition() - whenMet).length(), 50.0f) << "no longer dragged";
    release();
    // Taken before more frames run, to show that the kettle is still on its way to -35 degrees
    // when the drag is over and reaches that angle by the time it pours.
    const float angleAfterDrag = node("kattle")->getRotation();
    EXPECT_FALSE(tea->isPouring());
    ASSERT_TRUE(runUntil([this] { return tea->isPouring(); }, 0.6));
    EXPECT_NE(angleAfterDrag, -35.0f);
    EXPECT_NEAR(node("kattle")->getRotation(), -35.0f, 0.5f);
    EXPECT_EQ(soundStarts("P012:010").size(), 1u);

    const float waterStart = node("water")->getPositionY();
    run(1.0);
    // Sixty frames at 0.5 points each make the 30 points expected after one second.
    EXPECT_NEAR(node("water")->getPositionY(), waterStart + 30.0f, 1.0f) << "0.5 a frame";
    ASSERT_TRUE(runUntil([this] { return tea->isWaterFull(); }, 3.0));
    EXPECT_FALSE(tea->isPouring());
    EXPECT_FLOAT_EQ(node("water")->getPositionY(), art::kWaterFull.y);
    for (int i = 1; i <= 7; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "power%03d", i);
        const double saved = art::kPieceFirstY + i * art::kPieceStepY;
        // A floating piece rises with the water but no higher than its own saved height, so the
        // lower of that height and the water's mark is expected. The names run from power001 to
        // power007.
        EXPECT_NEAR(node(name)->getPositionY(), std::min(saved, art::kWaterFull.y), 0.6) << name;
    }
    run(1.0);
    EXPECT_FLOAT_EQ(node("water")->getPositionY(), art::kWaterFull.y) << "no more rising";

    // The switch is null until the teapot and the fire have come to the brewing place, so its
    // presence marks the end of that move.
    ASSERT_TRUE(runUntil([this] { return tea->getStoveSwitch() != nullptr; }, 4.0));
    EXPECT_FLOAT_EQ(node("teapot")->getPositionX(), art::kBrewingGround.x);
    EXPECT_FLOAT_EQ(node("fire")->getPositionX(), art::kBrewingGround.x);
    EXPECT_GT(node("kattle")->getPositionX(), tea->getVisibleRect().getMaxX());

    tapNamed("off");
    run(kFrame);
    EXPECT_EQ(soundStarts("P012:011").size(), 1u);
    EXPECT_FALSE(base("off")->isEnabled());
    // The second tap must add no sound, so the count stays at the one start from the first
    // release.
    tapNamed("off");
    run(kFrame);
    EXPECT_EQ(soundStarts("P012:011").size(), 1u) << "later touches find it disabled";
    ASSERT_TRUE(runUntil([] { return built(GAME_TEA_4) > 0; }, 4.0));
    // The extra second would reveal a second hand-over; the count must still be one.
    run(1.0);
    EXPECT_EQ(built(GAME_TEA_4), 1);
}

}  // namespace
