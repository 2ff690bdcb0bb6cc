// The easy find-the-difference game: pictures in turn, the differences in play, the clock, hints and stars.

#include "P003EasyFixture.h"

#include <ostream>

#include "engine/nodes/ProgressTimer.h"
#include "framework/GXSprite.h"
#include "ui/Interaction.h"
#include "ui/KMClippingNode.h"

namespace p003test {
namespace {

// Plays the easy find-the-difference game with taps, direct clock ticks and stepped time, and
// checks its score, clock, hints and ending. Most tests begin with `start`, which enters a page
// with a given number of hearts and runs the clock, and then pick targets from `active` and
// `inactive`. Time is often passed straight to `startTime` and recharge steps to `recharge`, so
// that results are exact and do not hang on frame timing. A find counts 2, one for each copy of
// the picture, so five finds make 10.
TEST_F(P003EasyTest, PicturesTurnThroughAllFiveWithFiveDifferencesInPlayEach) {
    // The sixth entry is the first file again: after five games the turn starts over.
    const char* files[] = {"game/json/p003_different001.json", "game/json/p003_different002.json",
                           "game/json/p003_different003.json", "game/json/p003_different004.json",
                           "game/json/p003_different005.json", "game/json/p003_different001.json"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        game = P003Easy::create();
        ASSERT_NE(game, nullptr);
        engine::Node* holder = game;  // keeps it alive for the checks
        holder->retain();
        EXPECT_EQ(game->getPictureLayout()->getJsonFileName(), files[i]);
        // The index wraps with the pictures, so game 5 is checked against count 0. The pictures
        // hold differing numbers of differences, but five are in play each time.
        EXPECT_EQ(game->getDifferenceCount(), kCounts[i % P003Easy::kPictureCount]);
        EXPECT_EQ(active().size(), 5u);
        // Only the pictures are cut to the mask; the touch areas and circles stand outside the clipping.
        GXLayerJson* layout = game->getPictureLayout();
        EXPECT_NE(dynamic_cast<KMClippingNode*>(layout->getSubNode("bglayer")->getParent()), nullptr);
        EXPECT_EQ(layout->getSubNode("touchlayer")->getParent(), layout);
        EXPECT_EQ(layout->getSubNode("circlelayer")->getParent(), layout);
        for (int k = 0; k < game->getDifferenceCount(); ++k) {
            const bool inPlay = game->getTouchArea(k)->isEnabled();
            // The flag picks the second copy's area, which must be enabled or disabled together
            // with the first.
            EXPECT_EQ(game->getTouchArea(k, true)->isEnabled(), inPlay);
            EXPECT_FALSE(game->getCircle(k)->isVisible());
            // The pictures of a difference out of play are hidden on both copies, so they look alike.
            engine::Node* bg = game->getPictureLayout()->getSubNode("bglayer");
            for (int copy = 0; copy < 2; ++copy) EXPECT_EQ(bg->getChildByName(pictureName(k, copy))->isVisible(), inPlay);
        }
        holder->release();
    }
}

TEST_F(P003EasyTest, AMissingNameFailsTheGame) {
    // Replaces the first picture's layout before the game is created, since creation is what reads
    // it. This one has the clock but not its hand, so `create` must give null and name what is
    // absent.
    app.writeAsset("game/json/p003_different001.json",
                   testsupport::layoutFile(panel("root").child(sprite("clock", "p003/clock.png"))));
    EXPECT_EQ(P003Easy::create(), nullptr);
    EXPECT_TRUE(app.logContains("P003Easy: the picture layout has no \"zhen\""));
}

// Uses `enter` and not `start`, so the first taps meet a game whose clock has not been started:
// neither a hit nor a miss may count.
TEST_F(P003EasyTest, TapsBeforeTheStartAreIgnoredAndThenFindOrMiss) {
    ASSERT_NE(enter(), nullptr);
    const std::vector<int> inPlay = active();
    tapArea(inPlay[0]);
    tapArea(inactive()[0]);
    EXPECT_EQ(game->getElapsed(), 0.0f);
    EXPECT_EQ(game->getFoundDiffrentCnt(), 0);

    game->doClock();
    app.step(2.1);
    const int outOfPlay = inactive()[0];
    tapArea(outOfPlay);
    // A miss costs 5 s. The find after it gives 10 s back, so the clock goes 5 - 10 = -5, and the
    // repeated tap brings it to -5 + 5 = 0.
    EXPECT_FLOAT_EQ(game->getElapsed(), 5.0f);
    EXPECT_TRUE(sounded("P003:003"));

    tapArea(inPlay[0], 1);  // the second copy finds it too
    EXPECT_FLOAT_EQ(game->getElapsed(), -5.0f);
    EXPECT_EQ(game->getFoundDiffrentCnt(), 2);
    EXPECT_TRUE(game->getCircle(inPlay[0])->isVisible());
    EXPECT_TRUE(game->getCircle(inPlay[0], true)->isVisible());
    // One of five differences is 20 percent of the bar.
    EXPECT_FLOAT_EQ(game->getFoundBar()->getPercentage(), 20.0f);
    EXPECT_EQ(page->getStarProgressBar()->getLitCount(), 1);

    tapArea(inPlay[0]);  // found already: a miss
    EXPECT_FLOAT_EQ(game->getElapsed(), 0.0f);
    EXPECT_EQ(game->getFoundDiffrentCnt(), 2);
}

// Ticks are given by hand with no `app.step` until the game is over, so the sums stay exact.
TEST_F(P003EasyTest, TheClockClampsBonusTimeEndsAtTheTickAfterSixtyAndStopsWhenPaused) {
    ASSERT_NE(start(), nullptr);
    engine::Node* hand = game->getClockHand();
    game->startTime(3.0f);
    // One turn of the hand is 60 s: 3 / 60 x 360 = 18 degrees.
    EXPECT_FLOAT_EQ(hand->getRotation(), 18.0f);
    tapArea(active()[0]);
    // A find may take the clock below zero, 3 - 10 = -7, but the next tick does not keep the rest:
    // -7 + 1 is still negative and becomes 0.
    EXPECT_FLOAT_EQ(game->getElapsed(), -7.0f);
    game->startTime(1.0f);
    EXPECT_EQ(game->getElapsed(), 0.0f);
    EXPECT_EQ(hand->getRotation(), 0.0f);

    game->pauseGame();
    game->startTime(30.0f);
    EXPECT_EQ(game->getElapsed(), 0.0f);
    tapArea(inactive()[0]);  // taps still count while paused
    EXPECT_FLOAT_EQ(game->getElapsed(), 5.0f);
    game->resumeGame();

    // 5 + 45 = 50 s, late enough for the warning sound and the clock's tip.
    game->startTime(45.0f);
    EXPECT_TRUE(sounded("Common:026"));
    EXPECT_TRUE(Interaction::isTip(game->getClock()));
    tapArea(inactive()[0]);
    tapArea(inactive()[0]);
    // Two misses reach 60 exactly, yet only a tick ends the game. The one below does, and the hand
    // stops at a full turn although 61 s would be 366 degrees.
    EXPECT_FLOAT_EQ(game->getElapsed(), 60.0f);
    EXPECT_FALSE(game->isOver());
    game->startTime(1.0f);
    EXPECT_TRUE(game->isOver());
    EXPECT_FLOAT_EQ(hand->getRotation(), 360.0f);
    EXPECT_FALSE(Interaction::isTip(game->getClock()));
    const float atEnd = game->getElapsed();
    app.step(1.5);
    EXPECT_EQ(game->getElapsed(), atEnd);  // no more ticks
    tapArea(active()[0]);
    EXPECT_EQ(game->getFoundDiffrentCnt(), 2);
}

struct StarsCase {
    int found;
    int stars;
};

// Lets the test framework print a failing case as "3 found" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const StarsCase& c) { return out << c.found << " found"; }

class P003EasyStarsTest : public P003EasyTest, public ::testing::WithParamInterface<StarsCase> {};

// Follows the ending in order: the closing voice, the stars dialog, the hearts paid, then the
// restaurant page. The steps add up, so the checks fall at about 2.6, 4.9, 7.4 and 10.4 s after
// the end.
TEST_P(P003EasyStarsTest, TheFindsGiveTheStarsThatTheRestaurantPays) {
    ASSERT_NE(start(), nullptr);
    const std::vector<int> inPlay = active();
    for (int i = 0; i < GetParam().found; ++i) tapArea(inPlay[i]);
    // The fifth find ends the game by itself; with fewer, the clock has to. Four finds give back
    // at most 4 x 10 = 40 s, so 100 s still fills the minute.
    if (GetParam().found < 5) game->startTime(100.0f);
    EXPECT_TRUE(game->isOver());
    EXPECT_EQ(game->getStars(), GetParam().stars);
    EXPECT_EQ(page->getStarProgressBar()->getLitCount(), GetParam().stars);
    app.step(2.6);
    const bool win = GetParam().found == 5;
    EXPECT_TRUE(sounded(win ? "P003:009" : "P003:008"));
    app.step(2.3);
    EXPECT_EQ(starsDialogShown(), GetParam().stars > 0);
    app.step(2.5);
    // The game was entered with no hearts, so the saved count equals the stars won.
    EXPECT_EQ(GameSaveData::getInstance()->getSaveGameHeartCnt(), GetParam().stars);
    app.step(3.0);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 1);
}

// One star holds from 1 to 3 finds, the fourth gives two and the fifth three. With 0 finds there
// is no dialog, yet the restaurant still opens.
INSTANTIATE_TEST_SUITE_P(Finds, P003EasyStarsTest,
                         ::testing::Values(StarsCase{0, 0}, StarsCase{1, 1}, StarsCase{3, 1}, StarsCase{4, 2},
                                           StarsCase{5, 3}));

TEST_F(P003EasyTest, AHintCostsThreeHeartsFindsOneAndIsReadyAgainAtTheLastRechargeStepWhilePaused) {
    ASSERT_NE(start(3), nullptr);
    // The start voice is over when the first hint is asked for.
    game->pauseGame();
    // Paused so that waiting for the voice to end does not use up game time.
    app.step(2.0);
    game->resumeGame();
    app.tapNode(game->getHintPanel());
    EXPECT_TRUE(game->isPaused());
    EXPECT_TRUE(sounded("P003:002"));
    answer("sure");
    EXPECT_FALSE(game->isPaused());
    EXPECT_EQ(GameSaveData::getInstance()->getGameHeartCnt(), 0);
    EXPECT_EQ(game->getHintUses(), 1);
    // The hint found one difference, which counts 2 like a tapped one.
    EXPECT_EQ(game->getFoundDiffrentCnt(), 2);
    EXPECT_FALSE(game->isHintReady());
    EXPECT_TRUE(game->getHintSprite()->isGrayEnabled());

    // A step every 0.1 s: about 1 / 140 of the bar each.
    game->pauseGame();
    const float before = game->getRechargeBar()->getPercentage();
    app.step(1.0);
    // Ten steps in 1 s fill 10 x 100 / 140, about 7.14 percent. One step of tolerance covers a
    // step falling just before or after either reading.
    EXPECT_NEAR(game->getRechargeBar()->getPercentage() - before, 10 * 100.0f / 140, 100.0f / 140);
    EXPECT_FALSE(game->isHintReady());

    // A second hint from an empty bar, its steps counted: ready exactly at the 140th.
    game->stopAllActions();
    game->yesClick();
    recharge(139);
    EXPECT_FALSE(game->isHintReady());
    EXPECT_FALSE(sounded("P003:011"));
    game->rechargeHintStep();
    EXPECT_TRUE(game->isHintReady());
    EXPECT_TRUE(sounded("P003:011"));
    EXPECT_FALSE(game->getHintSprite()->isGrayEnabled());
    EXPECT_NEAR(game->getRechargeBar()->getPercentage(), 100.0f, 0.01f);
}

// Nine hearts pay for exactly three hints at 3 each.
TEST_F(P003EasyTest, TheThirdHintRemovesTheButton) {
    ASSERT_NE(start(9), nullptr);
    for (int use = 1; use <= 3; ++use) {
        SCOPED_TRACE(use);
        buyHint();
        app.step(0.6);
        EXPECT_EQ(game->getHintUses(), use);
        EXPECT_EQ(game->getFoundDiffrentCnt(), 2 * use);
        EXPECT_EQ(game->getHintPanel()->isVisible(), use < 3);
        // Refills the bar at once, as the next hint can be bought only when the last one has
        // recharged.
        recharge(P003Easy::kRechargeSteps);
    }
    EXPECT_FALSE(game->getHintPanel()->isEnabled());
    EXPECT_TRUE(sounded("P003:010"));
    EXPECT_EQ(GameSaveData::getInstance()->getGameHeartCnt(), 0);
}

// Four finds leave a single target, so the wand must fly to the difference that is then found by
// hand. Its arrival after the game is over may not count a second time or change the clock.
TEST_F(P003EasyTest, AFindDuringTheWandsFlightCountsOnce) {
    ASSERT_NE(start(3), nullptr);
    const std::vector<int> inPlay = active();
    for (int i = 0; i < 4; ++i) tapArea(inPlay[i]);
    buyHint();
    // The wand's only target, found before it arrives.
    game->clickLayer(game->getTouchArea(inPlay[4]));
    EXPECT_TRUE(game->isOver());
    const float elapsed = game->getElapsed();
    app.step(0.5);
    EXPECT_TRUE(sounded("P003:006"));
    EXPECT_EQ(game->getElapsed(), elapsed);
    EXPECT_EQ(game->getStars(), 3);
    EXPECT_EQ(game->getFoundDiffrentCnt(), 10);
}

// Two hearts are one short of the price. Whichever button closes the dialog, the clock runs on and
// neither a hint nor a heart is used.
TEST_F(P003EasyTest, WithTwoHeartsTheNoHeartsDialogOpensAndAnyAnswerRunsTheClockAgain) {
    for (const char* button : {"cancel", "sure"}) {
        SCOPED_TRACE(button);
        ASSERT_NE(start(2), nullptr);
        app.tapNode(game->getHintPanel());
        EXPECT_TRUE(game->isPaused());
        // A tick while the dialog is open must be ignored, as the game is paused.
        game->startTime(5.0f);
        EXPECT_EQ(game->getElapsed(), 0.0f);
        answer(button);
        EXPECT_FALSE(game->isPaused());
        EXPECT_EQ(game->getHintUses(), 0);
        EXPECT_EQ(GameSaveData::getInstance()->getGameHeartCnt(), 2);
    }
}

}  // namespace
}  // namespace p003test
