// The macaroni frying step on its stand-ins: the opening, the oil bottle poured over the pan with star 2, the
// physics world made once the oil has spread, the pasta falling in, the side dishes put in with their order
// handed to the plating step and their lock, the bowl's pour, stirring with the shovel and the hand-over.

#include <gtest/gtest.h>

#include <box2d/b2_fixture.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MacaroniArt.h"
#include "MacaroniPlay.h"
#include "PlaceholderArt.h"
#include "app/Common.h"
#include "app/PLoader.h"
#include "cooking/macaroni/P013_04.h"
#include "framework/GXSprite.h"
#include "physics/SimpleBox2d.h"
#include "state/GameSaveData.h"
#include "support/CookingPageHarness.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::macaroni;
using namespace macaroniplay;

// Each helper runs the one before it: toStirring() calls toBowl(), which calls toSideDishes(),
// which calls open(). As open() enters the page anew, a test calls just one of them and goes on
// from there.
class P013_04Test : public MacaroniPlay {
protected:
    P013_04Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "macaroni"});
        // The stirring test waits for built(GAME_MACARONI_5) to rise, so the plating page is added
        // here for the frying page to hand over to.
        pages.add<GAME_MACARONI_5>();
    }

    P013_04* open() {
        fry = enterPage<P013_04>(GAME_MACARONI_4);
        return fry;
    }
    // Reads the list from the game state and not from the page, since that is where the plating
    // step picks it up.
    std::vector<int> bound() const { return state()->getP013_04Bound(); }

    /// From the entry through the oil until the side dishes take touches.
    void toSideDishes() {
        open();
        fryingToSideDishes();
    }
    /// All three in and the bowl in, taking touches.
    void toBowl() {
        // Side dish 3 is locked by default and a drag of it would be refused, so putInSideDishes()
        // could not get all three in without this.
        state()->setItemGetted(kThirdDishKey);
        toSideDishes();
        putInSideDishes();
    }
    /// All three in, the bowl poured and the shovel in.
    void toStirring() {
        toBowl();
        pourBowl();
    }

    // Null until open() has run, directly or through one of the helpers above.
    P013_04* fry = nullptr;
};

TEST_F(P013_04Test, IsBuiltFromItsEntryAndParksItsNodesOffScreen) {
    ASSERT_NE(PLoader::getLoader(GAME_MACARONI_4), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(fry->getGameNumber(), GAME_MACARONI_4);
    // The parking places are offsets from the visible rectangle, not fixed coordinates, so the
    // checks hold for whatever screen size the harness uses.
    const engine::Rect& visible = fry->getVisibleRect();
    EXPECT_FLOAT_EQ(node("guo002")->getPositionY(), visible.getMinY() - 500);
    for (const char* above : {"TRSpine_2", "shovel"}) EXPECT_FLOAT_EQ(node(above)->getPositionY(), visible.getMaxY() + 300) << above;
    for (const char* right : {"bowl", "peicai001", "peicai002", "peicai003"})
        EXPECT_FLOAT_EQ(node(right)->getPositionX(), visible.getMaxX() + 300) << right;
    // The oil starts almost invisible and grows to its saved scale after the pour; the pouring
    // test checks that end value.
    EXPECT_FLOAT_EQ(node("oilput")->getScaleX(), 0.01f);
    EXPECT_FLOAT_EQ(node("061")->getPositionY(), visible.getMaxY() + 300);
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("guo_huhu"))->getOpacity(), 0);
    // The physics world is made only once the oil has spread, so code that runs earlier must cope
    // with a null here.
    EXPECT_EQ(fry->getPhysics(), nullptr);
}

TEST_F(P013_04Test, ALayoutWithoutANodeBuildsNoPage) {
    // Overwrites the layout with a bare root panel, so the first node the page looks up is
    // missing. The creator is then called directly, because the expected result is null and there
    // is no page to enter.
    app.writeAsset(art::kFryingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_MACARONI_4)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P013_04: layout \"game/json/p013_macaroni003.json\" has no node"));
}

TEST_F(P013_04Test, TheBottlePoursFromItsRestAtTheFirstOverlapAndLightsStarTwo) {
    open();
    run(kBottleReady);
    EXPECT_TRUE(base("TRSpine_2")->isEnabled());
    // Saved before the drag, as the bottle must come back to exactly this point before it pours.
    const Vec2 rest = base("TRSpine_2")->getSavedPosition();
    // Into the food layer in one step: the next step finds the overlap and ends the touch there, so the bottle
    // goes back to its rest and pours without a release.
    press("TRSpine_2");
    moveBy(centreOf(node("food")).x - finger().x, centreOf(node("food")).y - finger().y);
    moveBy(0, -10);
    const double endedAt = now();
    EXPECT_FALSE(base("TRSpine_2")->isEnabled());
    // The finger is still down but the touch has already ended, so this move must not drag the
    // bottle away from its way back.
    moveBy(0, -150);
    run(0.5);
    EXPECT_EQ(node("TRSpine_2")->getPosition(), rest) << "pours from its rest";
    release();
    // The return to the rest takes 0.5 s and the pour starts after it, so the later times are
    // counted from here.
    const double pourAt = endedAt + 0.5;
    EXPECT_EQ(litStars(), 1) << "the entry lit star 1";
    ASSERT_TRUE(runUntil([this] { return litStars() == 2; }, 4.0));
    EXPECT_NEAR(now() - pourAt, art::kOilPourSeconds, 3 * kFrame) << "at the pour's end";
    EXPECT_FALSE(Common::sound.isPlaying("P013:007"));
    // The world is due 3.0 s after the pour began. The clock now stands near kOilPourSeconds, so
    // this run stops about four frames short of 3.0, and the six frames below end about two past
    // it.
    run(3.0 - art::kOilPourSeconds - 4 * kFrame);
    EXPECT_EQ(fry->getPhysics(), nullptr) << "the oil is still spreading";
    run(6 * kFrame);
    ASSERT_NE(fry->getPhysics(), nullptr);
    EXPECT_FLOAT_EQ(node("oilput")->getScaleX(), base("oilput")->getSavedScaleX());
    EXPECT_EQ(fry->getPhysics()->getBodyGround()->GetFixtureList()->GetFilterData().categoryBits, 1);
    // 5.87 s in all, by which time every piece of pasta has been dropped in and the body count is
    // final.
    run(1.5 + 4.27 + 0.1);
    EXPECT_EQ(fry->getBodyCount(), art::kFryPastaCount);
    // Box2D categories are bit masks: 17 is 16 + 1, so the pasta also carries the ground's bit 1.
    EXPECT_EQ(fry->getBody(0)->GetFixtureList()->GetFilterData().categoryBits, 17);
}

TEST_F(P013_04Test, ABottleLetGoOffThePanReturnsAndIsTakenAgain) {
    open();
    run(kBottleReady);
    press("TRSpine_2");
    moveBy(0, -100);
    release();
    // Stops partway through the bottle's return, while a touch must still be refused.
    run(0.2);
    // Counted before the tap, so the tap's own sound shows up as exactly one more.
    const size_t touches = soundStarts("Common:010").size();
    tapNamed("TRSpine_2");
    EXPECT_EQ(soundStarts("Common:010").size(), touches + 1) << "the touch sounds but is refused";
    run(0.4);
    EXPECT_EQ(node("TRSpine_2")->getPosition(), base("TRSpine_2")->getSavedPosition());
    // The refused touch must leave nothing behind: a proper drag still pours and lights star 2.
    dragNamed("TRSpine_2", centreOf(node("food")));
    ASSERT_TRUE(runUntil([this] { return litStars() == 2; }, 4.0));
}

/// An order of putting in the side dishes.
struct DishOrder {
    // Also used as the suffix of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    // Side dish numbers from 1 to 3, in the order they are dropped into the pan.
    std::vector<int> order;
};
// GoogleTest finds this by its name and prints the case's name in failure messages instead of raw
// bytes.
void PrintTo(const DishOrder& c, std::ostream* os) { *os << c.name; }

// The base fixture is already a ::testing::Test, so only WithParamInterface is added to get
// GetParam().
class P013_04DishOrderTest : public P013_04Test, public ::testing::WithParamInterface<DishOrder> {};

TEST_P(P013_04DishOrderTest, TheStoredListFollowsThePutInOrderAndTheBowlComesOnceAfterTheThird) {
    state()->setItemGetted(kThirdDishKey);
    toSideDishes();
    std::vector<int> expected;
    for (size_t i = 0; i < GetParam().order.size(); ++i) {
        const int n = GetParam().order[i];
        putIn(n);
        expected.push_back(n);
        EXPECT_EQ(bound(), expected) << "after dish " << n;
        run(kFrame);
        // Each side dish adds 18 bodies to the pasta, so after the second one the count is
        // kFryPastaCount + 36. The frame run above gives the page a step to make them.
        EXPECT_EQ(fry->getBodyCount(), art::kFryPastaCount + 18 * static_cast<int>(i + 1));
        if (i + 1 < GetParam().order.size()) {
            run(1.0);
            // A full second after the first and the second dish the bowl is still parked, so only
            // the third one calls it in.
            EXPECT_FLOAT_EQ(node("bowl")->getPositionX(), fry->getVisibleRect().getMaxX() + 300);
        }
    }
    const double thirdAt = now() - 2 * kFrame;  // the release, before the frame above
    // Taken after the third dish's own sounds, so the only start counted below is the one that
    // goes with the bowl.
    const std::vector<double> before = soundStarts("Common:007");
    ASSERT_TRUE(runUntil([this] { return node("bowl")->getPosition() == base("bowl")->getSavedPosition(); }, 5.0));
    EXPECT_NEAR(now() - thirdAt, 3.0, 3 * kFrame);
    EXPECT_EQ(soundStarts("Common:007").size(), before.size() + 1) << "the bowl's move-in only";
    EXPECT_EQ(fry->getHintStage(), 2);
}

// Neither order is ascending, so a list sorted by dish number, or filled with 1, 2, 3 regardless
// of the drops, would fail.
INSTANTIATE_TEST_SUITE_P(Orders, P013_04DishOrderTest,
                         ::testing::Values(DishOrder{"TwoOneThree", {2, 1, 3}}, DishOrder{"ThreeTwoOne", {3, 2, 1}}),
                         [](const ::testing::TestParamInfo<DishOrder>& param) { return std::string(param.param.name); });

TEST_F(P013_04Test, AnOffOilReleaseReturnsAndALockedSideDishIsRefused) {
    toSideDishes();
    press("peicaiLayer01");
    // A small shift that ends off the oil, so the release must send the dish back and store
    // nothing.
    moveBy(-40, 0);
    release();
    run(0.5 + 2 * kFrame);
    EXPECT_EQ(node("peicaiLayer01")->getPosition(), base("peicaiLayer01")->getSavedPosition());
    EXPECT_TRUE(bound().empty());
    putIn(1);
    EXPECT_EQ(bound(), std::vector<int>{1});
    run(1.0);
    // Dish 3 was not unlocked in this test, so the drag below must neither move it nor add it to
    // the list.
    const Vec2 rest = node("peicaiLayer03")->getPosition();
    putIn(3);
    run(0.6);
    EXPECT_EQ(node("peicaiLayer03")->getPosition(), rest);
    EXPECT_EQ(bound(), std::vector<int>{1}) << "side dish 3 is priced and not bought";
}

/// The bowl's pour animation and when the pouring loop must have stopped, in seconds after the pour begins.
struct BowlPourCase {
    const char* name;
    // Swaps the bowl's skeleton for one with a shorter animation, to check that the sound loop
    // does not outlast it.
    bool shortPour;
    float stoppedBy;
};
void PrintTo(const BowlPourCase& c, std::ostream* os) { *os << c.name; }

class P013_04BowlPourTest : public P013_04Test, public ::testing::WithParamInterface<BowlPourCase> {};

TEST_P(P013_04BowlPourTest, ThePouringLoopIsNeverLeftSounding) {
    const BowlPourCase& pour = GetParam();
    // Must come before toBowl(), which enters the page with whatever skeleton is in place by then.
    if (pour.shortPour) replaceSkeleton(art::kPourBowlSkeleton, art::kShortCreamSkeleton);
    toBowl();
    dragNamed("bowl", kPanFood);
    // The bowl pours 0.5 s after the drop, and the loop is expected 0.4 s into the pour, about 0.9
    // s after the release.
    const double pourAt = now() + 0.5;
    ASSERT_TRUE(runUntil([this] { return !soundStarts("P011:011").empty(); }, 2.0));
    EXPECT_NEAR(soundStarts("P011:011")[0] - pourAt, 0.4, 2 * kFrame);
    EXPECT_TRUE(Common::sound.isPlaying("P011:011"));
    // Runs only the time left until stoppedBy, since part of the pour went by while waiting for
    // the loop to start.
    run(pourAt + pour.stoppedBy - now());
    EXPECT_FALSE(Common::sound.isPlaying("P011:011"));
    run(6.0);
    EXPECT_FALSE(Common::sound.isPlaying("P011:011")) << "not through the stirring";
    EXPECT_EQ(soundStarts("P011:011").size(), 1u);
}

// The long pour must be silent from 1.1 s before its animation ends, the short one by
// kShortPourSeconds; both get three frames of slack.
INSTANTIATE_TEST_SUITE_P(
    Pours, P013_04BowlPourTest,
    ::testing::Values(BowlPourCase{"Long", false, art::kBowlPourSeconds - 1.1f + 3 * kFrame},
                      BowlPourCase{"Short", true, art::kShortPourSeconds + 3 * kFrame}),
    [](const ::testing::TestParamInfo<BowlPourCase>& param) { return std::string(param.param.name); });

TEST_F(P013_04Test, StirringCountsFiveHundredFiftyWithinTwoHundredTwentyAndTheReleaseAfterTheFifthEnds) {
    toStirring();
    EXPECT_FALSE(Common::sound.isPlaying("P011:011")) << "the bowl's pouring loop is over";
    const size_t countSounds = soundStarts("P013:008").size();
    // One point beyond the radius of 220, so the move that follows must add nothing to the path.
    takeShovelTo(kPanFood + Vec2(221, 0));
    moveBy(0, 50);
    EXPECT_FLOAT_EQ(fry->getStirPath(), 0.0f) << "outside the circle";
    takeShovelTo(kPanFood);
    // Eleven steps make a path of 550, so each is 50 long and the count goes up exactly on the
    // limit.
    stir(11);
    EXPECT_EQ(fry->getStirCount(), 1) << "a path of exactly 550";
    EXPECT_EQ(soundStarts("P013:008").size(), countSounds + 1);
    stir(11);
    EXPECT_EQ(fry->getStirCount(), 2);
    EXPECT_EQ(soundStarts("P013:008").size(), countSounds + 1) << "not restarted while it sounds";
    release();
    run(0.6);
    takeShovelTo(kPanFood);
    // The two counts survive the release: 33 steps are 1650, three more counts, which makes the
    // five that finish the stirring.
    stir(33);
    EXPECT_TRUE(fry->isDone());
    run(0.5);
    EXPECT_TRUE(soundStarts("Common:091").empty()) << "nothing ends while the finger is down";
    release();
    const double releasedAt = now();
    EXPECT_FALSE(base("shovel")->isEnabled());
    ASSERT_TRUE(runUntil([] { return built(GAME_MACARONI_5) > 0; }, 5.0));
    std::vector<testsupport::Recorded> change = recorded("pageChange");
    // Other page change records may be present; only those with value 1 are kept, and there must
    // be exactly one.
    change.erase(std::remove_if(change.begin(), change.end(), [](const auto& seen) { return seen.value != 1; }),
                 change.end());
    ASSERT_EQ(change.size(), 1u);
    EXPECT_NEAR(change[0].at - releasedAt, 2.5, 2 * kFrame);
    EXPECT_EQ(bound(), (std::vector<int>{1, 2, 3}));
}

}  // namespace
