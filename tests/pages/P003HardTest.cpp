// The hard find-the-difference game: the conveyor, taps in the window only, hints in the band, stars.

#include "P003HardFixture.h"

#include <ostream>

#include "engine/nodes/ProgressTimer.h"
#include "ui/Interaction.h"
#include "ui/KMClippingNode.h"

namespace p003test {
namespace {

// Planes start 517 apart going down: plane 0 at 36, plane 1 at -481, plane 2 at -998. Out of the
// kCounts[i] differences of a plane three are in play, and which ones is not fixed, so the loop
// takes the first copy's touch area as the measure. The second copy's area and both pictures have
// to agree with it, or a player could see a difference that cannot be tapped.
TEST_F(P003HardTest, PlanesStartSpacedInTheClippedWindowWithThreeDifferencesInPlayEachAndTheEasyPictureUntouched) {
    GameSaveData::getInstance()->setP003EasyGraphIndex(2);
    ASSERT_NE(enterHard(), nullptr);
    EXPECT_EQ(GameSaveData::getInstance()->getP003EasyGraphIndex(), 2);
    EXPECT_NE(dynamic_cast<KMClippingNode*>(hard->getPictureLayout()->getSubNode("quyu")->getParent()), nullptr);
    for (int i = 0; i < P003Hard::kPlaneCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hard->getConveyor()[i], hard->getPlane(i));
        EXPECT_EQ(hard->getPlane(i)->getPosition(), engine::Vec2(0.0f, 36.0f - 517.0f * i));
        EXPECT_EQ(hard->getDifferenceCount(i), kCounts[i]);
        EXPECT_EQ(inPlay(i).size(), 3u);
        engine::Node* pictures = hard->getPlane(i)->getChildByName("bglayer" + planeSuffix(i));
        for (int k = 0; k < kCounts[i]; ++k) {
            const bool shown = hard->getTouchArea(i, k)->isEnabled();
            EXPECT_EQ(hard->getTouchArea(i, k, true)->isEnabled(), shown);
            for (int copy = 0; copy < 2; ++copy) EXPECT_EQ(pictures->getChildByName(pictureName(k, copy))->isVisible(), shown);
        }
    }
}

TEST_F(P003HardTest, APlanePastTheTopWrapsBelowTheLastBeforeAllRiseAndTheConveyorStopsWhilePausedAndForGood) {
    ASSERT_NE(startHard(), nullptr);
    // Running every frame once the clock has arrived.
    const float before = hard->getPlane(0)->getPositionY();
    // The plane has already risen by now, so the next check is relative to this height. Ten frames
    // have to lift it by ten, one unit a frame.
    EXPECT_GT(before, 36.0f);
    app.stepFrames(10);
    EXPECT_FLOAT_EQ(hard->getPlane(0)->getPositionY(), before + 10);

    // With the actions and the per-frame update off, only convey moves the planes and the step
    // counts below are exact.
    hard->stopAllActions();
    hard->unscheduleUpdate();
    // Brings plane 0 to 554 from wherever the entry left it: from 50, for example, 504 steps.
    convey(553 - static_cast<int>(hard->getPlane(0)->getPositionY()) + 1);
    EXPECT_FLOAT_EQ(hard->getPlane(0)->getPositionY(), 554.0f);  // 553 does not wrap yet
    EXPECT_EQ(hard->getConveyor().front(), hard->getPlane(0));
    const float lastY = hard->getPlane(4)->getPositionY();
    convey(1);
    // lastY was read before the step. Plane 0 goes 517 below that height and then rises by 1 with
    // the others, so the gap to plane 4 stays 517.
    EXPECT_FLOAT_EQ(hard->getPlane(0)->getPositionY(), lastY - 517 + 1);
    EXPECT_FLOAT_EQ(hard->getPlane(4)->getPositionY(), lastY + 1);
    EXPECT_EQ(hard->getConveyor().front(), hard->getPlane(1));
    EXPECT_EQ(hard->getConveyor().back(), hard->getPlane(0));

    const std::vector<float> held = planeYs();
    hard->pauseGame();
    convey(5);
    EXPECT_EQ(planeYs(), held);
    hard->resumeGame();
    // A tick of 100 seconds uses up the clock. The game was resumed just before, so what holds the
    // planes now is the end of the game and no longer the pause.
    hard->startTime(100.0f);
    EXPECT_TRUE(hard->isOver());
    convey(5);
    EXPECT_EQ(planeYs(), held);
}

TEST_F(P003HardTest, OnlyTapsInsideTheMaskBoxCount) {
    ASSERT_NE(startHard(), nullptr);
    hard->unscheduleUpdate();
    // A tap outside the box is not even a miss, so it costs no time.
    app.tap({1300.0f, 300.0f});
    EXPECT_EQ(hard->getElapsed(), 0.0f);
    // This point lies in the box but on no difference: a miss, which adds five seconds to the time
    // used.
    app.tap({1160.0f, 150.0f});
    EXPECT_FLOAT_EQ(hard->getElapsed(), 5.0f);
    EXPECT_TRUE(sounded("P003:003"));

    const int k = inPlay(0)[0];
    app.tap(centreOf(hard->getTouchArea(0, k)));
    // A find takes ten seconds off the time used, here 5 - 10 = -5, so the elapsed time can go
    // below zero.
    EXPECT_FLOAT_EQ(hard->getElapsed(), -5.0f);
    // The count rises by 2 for one difference. One find of fifteen is 6.67 percent, and the bar is
    // expected at the whole 6.
    EXPECT_EQ(hard->getFoundDiffrentCnt(), 2);
    EXPECT_FLOAT_EQ(hard->getFoundBar()->getPercentage(), 6.0f);
    EXPECT_TRUE(app.logContains("P003 Found diffrent place is 2"));

    // Carried above the mask, a difference of the second copy is on screen but cannot be found.
    const int other = inPlay(0)[1];
    convey(100);
    const engine::Vec2 above = centreOf(hard->getTouchArea(0, other, true));
    // Both bounds have to hold for the tap to prove anything: above the mask, yet still on the
    // screen.
    ASSERT_GT(above.y, 500.0f);
    ASSERT_LT(above.y, 768.0f);
    app.tap(above);
    EXPECT_TRUE(hard->getTouchArea(0, other)->isEnabled());
    // Still -5, so the tap was neither a find, which would give -15, nor a miss, which would give
    // 0.
    EXPECT_FLOAT_EQ(hard->getElapsed(), -5.0f);
}

TEST_F(P003HardTest, AHintDialogHoldsTheConveyorAndAHintWithNothingInTheBandCostsNothing) {
    ASSERT_NE(startHard(3), nullptr);
    app.tapNode(hard->getHintPanel());
    EXPECT_TRUE(hard->isPaused());
    const std::vector<float> held = planeYs();
    // Long enough for dozens of frames, in which a running conveyor would have moved the planes.
    app.step(0.6);
    EXPECT_EQ(planeYs(), held);
    answer("cancel");
    EXPECT_FALSE(hard->isPaused());

    // The first plane's differences leave the band at 436; the second's are still below 36.
    hard->unscheduleUpdate();
    // Leaves plane 0 at 335, the last height at which getInsideScreen still finds a difference.
    // One unit more and it returns null.
    convey(435 - 100 - static_cast<int>(hard->getPlane(0)->getPositionY()));
    ASSERT_NE(hard->getInsideScreen(), nullptr);
    convey(1);
    ASSERT_EQ(hard->getInsideScreen(), nullptr);
    app.tapNode(hard->getHintPanel());
    EXPECT_FALSE(hard->isPaused());
    EXPECT_TRUE(Interaction::isTip(hard->getHintPanel()));
    EXPECT_TRUE(sounded("P003:014"));
    EXPECT_TRUE(sounded("P003:015"));
    // The same wait as for the dialog above, so that a dialog opening late would be noticed. The
    // three hearts from the start must still be there.
    app.step(0.6);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(GameSaveData::getInstance()->getGameHeartCnt(), 3);
    EXPECT_EQ(hard->getHintUses(), 0);
}

TEST_F(P003HardTest, AHintGoesToADifferenceInTheBandAndATapDuringTheFlightCountsOnce) {
    ASSERT_NE(startHard(6), nullptr);
    hard->unscheduleUpdate();
    const std::vector<int> first = inPlay(0);
    // The finds go straight to clickLayer, so they do not depend on where the plane stands in the
    // window.
    hard->clickLayer(hard->getTouchArea(0, first[0]));
    hard->clickLayer(hard->getTouchArea(0, first[1]));
    // The third is the only one in the band.
    ASSERT_EQ(hard->getInsideScreen(), hard->getTouchArea(0, first[2]));
    buyHint(hard);
    EXPECT_FALSE(hard->isPaused());
    EXPECT_EQ(hard->getHintUses(), 1);
    // A hint costs three hearts: 6 - 3 = 3.
    EXPECT_EQ(GameSaveData::getInstance()->getGameHeartCnt(), 3);
    EXPECT_TRUE(sounded("P003:002"));
    // The difference is found by hand while the hint is still flying to it. The landing must then
    // add neither a second find nor a second time bonus, so the elapsed time is kept here and
    // compared after the flight. Three finds at 2 each make 6.
    hard->clickLayer(hard->getTouchArea(0, first[2]));
    const float elapsed = hard->getElapsed();
    app.step(0.5);
    EXPECT_TRUE(sounded("P003:006"));
    EXPECT_EQ(hard->getElapsed(), elapsed);
    EXPECT_EQ(hard->getFoundDiffrentCnt(), 6);

    // With nothing left in the band the bought hint neither flies nor costs.
    hard->yesClick();
    EXPECT_EQ(hard->getHintUses(), 1);
    EXPECT_EQ(GameSaveData::getInstance()->getGameHeartCnt(), 3);
}

TEST_F(P003HardTest, AFindStopsTheClockWiggleUntilATickWithTenSecondsOrLessLeft) {
    ASSERT_NE(startHard(), nullptr);
    hard->unscheduleUpdate();
    hard->startTime(55.0f);
    ASSERT_TRUE(Interaction::isTip(hard->getClock()));
    // The find brings the time used from 55 down to 45. The tick to 49 leaves the clock still, and
    // the one to 51 starts the wiggle again.
    find(1);
    EXPECT_FALSE(Interaction::isTip(hard->getClock()));
    hard->startTime(4.0f);  // 49 used
    EXPECT_FALSE(Interaction::isTip(hard->getClock()));
    hard->startTime(2.0f);
    EXPECT_TRUE(Interaction::isTip(hard->getClock()));
}

// The hints are part of the finds: 15 found with 2 hints means 13 found by hand.
struct StarsCase {
    int found;
    int hints;
    int stars;
};

// GoogleTest prints the parameter with this operator, so a failing case names its finds and hints.
std::ostream& operator<<(std::ostream& out, const StarsCase& c) {
    return out << c.found << " found with " << c.hints << " hints";
}

class P003HardStarsTest : public P003HardTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(P003HardStarsTest, TheFindsAndHintsGiveTheStarsAndTwiceAsManyHearts) {
    // Nine hearts pay for three hints at three hearts each. The first plane has three differences
    // in play, so a case cannot ask for more hints than that.
    ASSERT_NE(startHard(9), nullptr);
    hard->unscheduleUpdate();
    // Hints go to the first plane, the only one in the band.
    for (int i = 0; i < GetParam().hints; ++i) {
        hard->yesClick();
        // Lets the hint land before the next one is bought.
        app.step(0.3);
    }
    EXPECT_EQ(hard->getFoundDiffrentCnt(), 2 * GetParam().hints);
    find(GetParam().found - GetParam().hints);
    // Fewer than 15 finds do not end the game, so the clock has to. Each find takes ten seconds
    // off, so after 14 finds the time used is about -140, and a tick of 100 would not be enough.
    if (GetParam().found < 15) hard->startTime(1000.0f);
    EXPECT_TRUE(hard->isOver());
    EXPECT_EQ(hard->getStars(), GetParam().stars);
    EXPECT_EQ(hard->getHearts(), 2 * GetParam().stars);
    EXPECT_EQ(page->getStarProgressBar()->getLitCount(), GetParam().stars);
}

// The cases stand on both sides of each step: 1 and 2 hints with everything found, 15 and 14
// finds, 8 and 7, 1 and 0.
INSTANTIATE_TEST_SUITE_P(Finds, P003HardStarsTest,
                         ::testing::Values(StarsCase{15, 0, 3}, StarsCase{15, 1, 3}, StarsCase{15, 2, 2},
                                           StarsCase{15, 3, 2}, StarsCase{14, 0, 2}, StarsCase{8, 0, 2},
                                           StarsCase{7, 0, 1}, StarsCase{1, 0, 1}, StarsCase{0, 0, 0}));

TEST_F(P003HardTest, AWinStoresTwiceTheStarsAsTheHandOverBeforeTheRestaurant) {
    ASSERT_NE(startHard(), nullptr);
    find(15);
    EXPECT_TRUE(hard->isOver());
    EXPECT_TRUE(sounded("Common:078"));
    // The ending is followed by its times since the last find: the voice by 2.6 s, the stars
    // dialog by 4.9 s, the saved hearts by 7.4 s and the restaurant by 10.4 s. Three stars make
    // the six hearts.
    app.step(2.6);
    EXPECT_TRUE(sounded("P003:009"));
    app.step(2.3);
    EXPECT_TRUE(starsDialogShown());
    app.step(2.5);
    EXPECT_EQ(GameSaveData::getInstance()->getSaveGameHeartCnt(), 6);
    app.step(3.0);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 1);
}

}  // namespace
}  // namespace p003test
