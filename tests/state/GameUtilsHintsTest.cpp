/*
 * Checks the timed hint, panel and item moves of GameUtils, and its random draws, by stepping a
 * test app through simulated time. The scene tests start an action on a sprite, step to moments
 * just before or after a turning point, and read position, opacity and running actions there.
 * Steps add up within a test, so changing one shifts the moments of the checks after it. The
 * random tests seed std::rand themselves and compare ranges, frequencies and the order of the
 * draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/Common.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "state/GameUtils.h"
#include "state/GameUtilsSceneFixture.h"
#include "support/SoundFixtures.h"

namespace {

using statetest::GameUtilsSceneTest;
using testsupport::TestApp;

constexpr float kFrame = TestApp::kFrameTime;
// The points share y, lie 200 apart and have kTo on the right. passStarts needs kFrom.x below
// kTo.x, and the round hint's expected times rest on the distance of 200.
const engine::Vec2 kFrom(100.0f, 100.0f);
const engine::Vec2 kTo(300.0f, 100.0f);

class FingerTipTest : public GameUtilsSceneTest {
protected:
    // The base SetUp has to run first, because the sprite is made through the base fixture. The
    // finger starts on kTo, so the jump to kFrom at the start of a hint can be seen.
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        finger = spriteAt(kTo);
    }

    // True only while the passes themselves run. A start that is still waiting out its delay has
    // its own tag, kFingerTipStartTag, and does not count here.
    bool hinting() const { return finger->getActionByTag(GameUtils::kFingerTipTag) != nullptr; }

    /// Steps frame by frame for the seconds; the times at which the finger jumped back towards `from`,
    /// which is where every pass starts.
    std::vector<double> passStarts(double seconds) {
        std::vector<double> starts;
        float lastX = finger->getPositionX();
        // Rounding to the nearest frame keeps a quotient that falls just below a whole number from
        // losing the last frame.
        for (int frame = 1; frame <= static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
            app.stepFrames(1);
            // Within a pass x only grows or rests, so a drop marks the jump back to the start. The
            // time is that of the frame's end: a hint started at 0 is recorded at one kFrame.
            if (finger->getPositionX() < lastX) starts.push_back(frame * kFrame);
            lastX = finger->getPositionX();
        }
        return starts;
    }

    // The size check returns from this helper before the loop could index past the shorter list.
    // The tolerance of one and a half frames covers a start being seen only after the frame that
    // made it.
    static void expectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1.5 * kFrame) << i;
    }

    GXSprite* finger = nullptr;
};

TEST_F(FingerTipTest, PassesRepeatTheCountOrThreeAndLoopWithAPause) {
    // A pass lasts 1 s, and a count of 0 or less means three passes. Looping adds a pause of 0.5 s
    // after each round, so three passes restart at 3 + 0.5 = 3.5 s and a single pass restarts
    // every 1.5 s.
    struct Case {
        int repeat;
        bool loop;
        std::vector<double> starts;  // within 6.9 s
    };
    const Case cases[] = {
        {0, false, {0, 1, 2}},
        {-4, false, {0, 1, 2}},
        {2, false, {0, 1}},
        {0, true, {0, 1, 2, 3.5, 4.5, 5.5}},
        {1, true, {0, 1.5, 3, 4.5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "repeat " << c.repeat << " loop " << c.loop);
        // The first pass is noticed only as a drop in x, so the finger must stand to the right of
        // kFrom before each case.
        finger->setPosition(kTo);
        GameUtils::playFingerTip(finger, kFrom, kTo, 0.0f, 0.5f, c.loop, c.repeat, 0.0f);
        EXPECT_TRUE(finger->isVisible());
        EXPECT_EQ(finger->getOpacity(), 0);
        // The window closes just before 7 s, when the looping three-pass case would begin its
        // third round.
        expectTimes(passStarts(6.9), c.starts);
        EXPECT_EQ(hinting(), c.loop);
        if (!c.loop) {
            EXPECT_EQ(finger->getOpacity(), 0);
            EXPECT_EQ(finger->getPosition(), kTo);
        }
        GameUtils::stopFingerTip(finger);
        EXPECT_FALSE(hinting());
    }
}

TEST_F(FingerTipTest, OnePassFadesInMovesAndFadesOut) {
    GameUtils::playFingerTip(finger, kFrom, kTo, 0.0f, 0.0f, false, 1, 0.0f);
    // The running times of the checks are 0.15, 0.5, 0.85 and 1.05 s. At 0.15 s the finger is
    // fully opaque but has not left kFrom, so the fade in comes before the move.
    app.step(0.15);
    EXPECT_EQ(finger->getPosition(), kFrom);
    EXPECT_EQ(finger->getOpacity(), 255);
    app.step(0.35);
    // Half of the one-second pass is also half of the way: (100 + 300) / 2 = 200.
    EXPECT_NEAR(finger->getPositionX(), 200.0f, 1.0f);
    app.step(0.35);
    EXPECT_EQ(finger->getPosition(), kTo);
    EXPECT_EQ(finger->getOpacity(), 255);
    app.step(0.2);
    EXPECT_EQ(finger->getOpacity(), 0);
    EXPECT_FALSE(hinting());
}

TEST_F(FingerTipTest, ADelayedStartStoppedEarlyNeverShowsTheFinger) {
    finger->setVisible(false);
    GameUtils::playFingerTip(finger, kFrom, kTo, 1.0f, 0.0f, true, 0, 0.0f);
    EXPECT_NE(finger->getActionByTag(GameUtils::kFingerTipStartTag), nullptr);
    EXPECT_FALSE(hinting());
    // Stops at 0.5 s, halfway through the delay of 1 s. The frames that follow would reveal a
    // start that had survived the stop.
    app.step(0.5);
    GameUtils::stopFingerTip(finger);
    for (int frame = 0; frame < 120; ++frame) {
        app.stepFrames(1);
        ASSERT_EQ(finger->getOpacity(), 0) << frame;
    }
    // Still on kTo: the jump to the start point belongs to the delayed part, not to the call
    // itself.
    EXPECT_EQ(finger->getPosition(), kTo);
    EXPECT_EQ(finger->getNumberOfRunningActions(), 0);

    // Started again it plays after its own delay, from the start point.
    GameUtils::playFingerTip(finger, kFrom, kTo, 0.5f, 0.0f, false, 1, 0.0f);
    // At 0.45 s the delay of 0.5 s still holds the finger on kTo. At 0.55 s the pass has begun but
    // is still fading in, so the finger is exactly on kFrom.
    app.step(0.45);
    EXPECT_EQ(finger->getPosition(), kTo);
    app.step(0.1);
    EXPECT_TRUE(hinting());
    EXPECT_EQ(finger->getPosition(), kFrom);
    EXPECT_EQ(finger->getActionByTag(GameUtils::kFingerTipStartTag), nullptr);
}

TEST_F(FingerTipTest, ANewHintReplacesTheRunningOneFromTheStartPoint) {
    GameUtils::playFingerTip(finger, kFrom, kTo, 0.0f, 0.0f, true, 0, 0.0f);
    app.step(0.5);
    ASSERT_GT(finger->getPositionX(), kFrom.x);
    const engine::Vec2 otherFrom(0.0f, 0.0f);
    // The second hint is of the other kind, so the replacement has to work across both play
    // functions. Opacity drops to 0 within the call, while the jump to the new start shows after a
    // frame.
    GameUtils::playFingerTipRound(finger, otherFrom, kTo, 0.0f, 0.0f, true, 0, 400.0f);
    EXPECT_EQ(finger->getOpacity(), 0);
    app.stepFrames(1);
    EXPECT_EQ(finger->getPosition(), otherFrom);
    // One action means that the old looping hint is gone; otherwise both would set the position in
    // every frame.
    EXPECT_EQ(finger->getNumberOfRunningActions(), 1);
}

TEST_F(FingerTipTest, StopMakesTransparentOnlyAfterAHintAndKeepsOtherActions) {
    // This unrelated action lasts longer than the steps of the test, so it must still be counted
    // after both stops.
    finger->runAction(engine::DelayTime::create(10.0f));
    finger->setOpacity(200);
    // With no hint running, the stop leaves the opacity of 200 alone. After a real hint it sets 0
    // but keeps the sprite visible.
    GameUtils::stopFingerTip(finger);
    EXPECT_EQ(finger->getOpacity(), 200);
    EXPECT_EQ(finger->getNumberOfRunningActions(), 1);

    GameUtils::playFingerTip(finger, kFrom, kTo, 0.0f, 0.0f, true, 0, 0.0f);
    app.step(0.4);
    ASSERT_EQ(finger->getOpacity(), 255);
    GameUtils::stopFingerTip(finger);
    EXPECT_EQ(finger->getOpacity(), 0);
    EXPECT_TRUE(finger->isVisible());
    EXPECT_EQ(finger->getNumberOfRunningActions(), 1);

    GameUtils::stopFingerTip(nullptr);
}

TEST_F(FingerTipTest, RoundHintGoesOutAndBackAtTheSpeed) {
    // 200 points at 400 a second: 0.1 s fade in, 0.5 s out, 0.5 s back, 0.1 s fade out.
    GameUtils::playFingerTipRound(finger, kFrom, kTo, 0.0f, 0.0f, false, 1, 400.0f);
    app.step(0.1);
    EXPECT_EQ(finger->getPosition(), kFrom);
    app.step(0.25);
    // At 0.35 s the way out is half over: 100 + 0.75 * 200 = 250. The margin of 3 allows for whole
    // frames.
    EXPECT_NEAR(finger->getPositionX(), 250.0f, 3.0f);  // eased out: three quarters at half time
    app.step(0.25);
    EXPECT_NEAR(finger->getPositionX(), kTo.x, 0.1f);
    app.step(0.5);
    EXPECT_NEAR(finger->getPositionX(), kFrom.x, 0.1f);
    // At 1.1 s the finger is back, but the fade out of 0.1 s is still running, so the hint still
    // counts.
    EXPECT_TRUE(hinting());
    app.step(0.1 + kFrame);
    EXPECT_FALSE(hinting());
    EXPECT_EQ(finger->getOpacity(), 0);
}

TEST_F(FingerTipTest, RoundHintWithoutAPositiveSpeedMovesAtOnce) {
    // NaN compares false with every number, so it is a case of its own beside zero and the
    // negative speed. With no travel time only the two fades remain, and the hint is over after
    // 0.2 s plus a frame.
    for (const float speed : {0.0f, -50.0f, NAN}) {
        SCOPED_TRACE(speed);
        GameUtils::playFingerTipRound(finger, kFrom, kTo, 0.0f, 0.0f, false, 1, speed);
        app.step(0.1);
        EXPECT_EQ(finger->getPosition(), kFrom);
        app.step(0.1 + kFrame);
        EXPECT_FALSE(hinting());
        EXPECT_EQ(finger->getPosition(), kFrom);
    }
}

class PanelMoveTest : public GameUtilsSceneTest {
protected:
    /// A callback that records the node's x when it runs.
    engine::CallFunc* recordX(engine::Node* node) {
        // The callback keeps a raw pointer, so the node must live until the action has run. The
        // recorded x shows where the node was at that moment, and thus whether the move was over.
        return engine::CallFunc::create([this, node]() { calls.push_back(node->getPositionX()); });
    }
    // Holds one x per callback in calling order, so comparing it checks number, order and timing
    // at once. Tests clear it before each case.
    std::vector<float> calls;
};

TEST_F(PanelMoveTest, PanelsSlideWithTheirEasingAndCallBackLast) {
    const std::string key = "Common:002";
    app.writeAsset("sound/Common_002.mp3", testsupport::wavBytes(0.2));
    struct Case {
        const char* name;
        bool in;
        float earlyX;  // the sign tells the direction at 0.1 s of the move
        float lateX;   // at 0.4 s of the move
    };
    // The move in eases out with an overshoot, so it goes right at once. The move out first backs
    // away to the left, hence the expected sign of -1.
    for (const Case c : {Case{"in", true, 1, 1}, Case{"out", false, -1, 1}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        Common::sound.resetForTesting();
        GXSprite* panel = spriteAt(engine::Vec2::ZERO);
        const engine::Vec2 target(100.0f, 0.0f);
        if (c.in) GameUtils::moveInSlaverLayer(panel, target, 0.2f, 0.5f, recordX(panel), key);
        else GameUtils::moveOutSlaverLayer(panel, target, 0.2f, 0.5f, recordX(panel));
        // The delay is 0.2 s and the move 0.5 s. The checks fall at 0.15 s (waiting), 0.3 s (0.1 s
        // into the move), 0.6 s (0.4 s into it) and just after 0.7 s (finished).
        app.step(0.15);
        EXPECT_EQ(panel->getPositionX(), 0.0f);
        EXPECT_TRUE(Common::sound.conParams.empty());
        app.step(0.15);
        // The sound starts with the move and not with the call: its key was absent during the
        // delay.
        EXPECT_EQ(Common::sound.conParams.count(key), c.in ? 1u : 0u);
        EXPECT_GT(panel->getPositionX() * c.earlyX, 0.0f);
        app.step(0.3);
        // Back-out overshoots the target before it settles; back-in has long passed its backing away.
        EXPECT_GT(panel->getPositionX(), c.in ? target.x : 0.0f);
        EXPECT_TRUE(calls.empty());
        app.step(0.1 + kFrame);
        EXPECT_EQ(panel->getPosition(), target);
        EXPECT_EQ(calls, std::vector<float>{target.x});
        EXPECT_EQ(panel->getNumberOfRunningActions(), 0);
    }
    GameUtils::moveInSlaverLayer(nullptr, engine::Vec2::ZERO, 0.0f, 0.1f, nullptr, key);
    GameUtils::moveOutSlaverLayer(nullptr, engine::Vec2::ZERO, 0.0f, 0.1f, nullptr);
}

TEST_F(PanelMoveTest, BoardSlidesOutAndBackInOneAndAHalfSeconds) {
    const engine::Vec2 shown(0.0f, 0.0f);
    const engine::Vec2 hidden(-300.0f, 0.0f);
    // Both callbacks may be null; the board then moves in the same way and nothing is recorded.
    for (const bool withCallbacks : {false, true}) {
        SCOPED_TRACE(withCallbacks);
        calls.clear();
        Common::sound.resetForTesting();
        GXSprite* board = spriteAt(shown);
        GameUtils::changeBoardKind(board, shown, hidden, withCallbacks ? recordX(board) : nullptr,
                                   withCallbacks ? recordX(board) : nullptr);
        app.stepFrames(1);
        EXPECT_TRUE(Common::sound.tickScheduled);  // the sound step ran first
        app.step(0.1);
        EXPECT_GT(board->getPositionX(), shown.x);  // backing away before it leaves
        app.step(0.4);
        EXPECT_EQ(board->getPosition(), hidden);
        // The board rests at the hidden place from about 0.5 s to 1 s; this check comes near the
        // end of that rest.
        app.step(0.45);
        EXPECT_EQ(board->getPosition(), hidden);
        app.step(0.4);
        EXPECT_GT(board->getPositionX(), shown.x);  // overshooting on the way back
        // Only the callback at the hidden place has run by now; the second one waits until the
        // board is back.
        EXPECT_EQ(calls.size(), withCallbacks ? 1u : 0u);
        app.step(0.15);
        EXPECT_EQ(board->getPosition(), shown);
        EXPECT_EQ(board->getNumberOfRunningActions(), 0);
        EXPECT_EQ(calls, withCallbacks ? (std::vector<float>{hidden.x, shown.x}) : std::vector<float>{});
    }
    GameUtils::changeBoardKind(nullptr, shown, hidden, nullptr, nullptr);
}

TEST_F(GameUtilsSceneTest, SelectedItemMovesOutAndTheOthersGoBack) {
    struct Case {
        int index;
        int pushed;  // -1: none
    };
    // An index of -1 or one past the last item, here 3, pushes none, and every item returns to its
    // saved place.
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{-1, -1}, Case{3, -1}}) {
        SCOPED_TRACE(c.index);
        std::vector<GXSprite*> items;
        for (int i = 0; i < 3; ++i) {
            GXSprite* item = spriteAt(engine::Vec2(100.0f * i, 50.0f));
            item->saveCurrentPosition();
            // Moves each item off its saved place so that the target is seen to be counted from
            // there. Item 2 is saved at (200, 50), stands at (207, 59) and must end at (250, 50)
            // when selected.
            item->setPosition(item->getPosition() + engine::Vec2(7.0f, 9.0f));
            item->runAction(engine::DelayTime::create(10.0f));
            items.push_back(item);
        }
        GameUtils::moveOutSelectItem(c.index, items);
        app.step(0.3 + kFrame);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const engine::Vec2 offset = i == c.pushed ? engine::Vec2(50.0f, 0.0f) : engine::Vec2::ZERO;
            EXPECT_EQ(items[i]->getPosition(), items[i]->getSavedPosition() + offset);
            // The ten-second delay given to each item is gone too, so the call stops what was
            // running before it moves the items.
            EXPECT_EQ(items[i]->getNumberOfRunningActions(), 0);
        }
        // Marking another item brings the marked one back.
        GameUtils::moveOutSelectItem(1, items);
        app.step(0.3 + kFrame);
        for (int i = 0; i < 3; ++i) {
            const engine::Vec2 offset = i == 1 ? engine::Vec2(50.0f, 0.0f) : engine::Vec2::ZERO;
            EXPECT_EQ(items[i]->getPosition(), items[i]->getSavedPosition() + offset) << i;
        }
    }
}

TEST(GameUtilsRandom, SignedDrawsStayInRangeAndCoverIt) {
    TestApp app;
    std::srand(7);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(GameUtils::randomInt(1), 0);

    std::multiset<int> ints;
    for (int i = 0; i < 3000; ++i) ints.insert(GameUtils::randomInt(3));
    // The counts of the five allowed values add up to the full size only if no draw fell outside
    // -2 to 2.
    EXPECT_EQ(ints.count(-2) + ints.count(-1) + ints.count(0) + ints.count(1) + ints.count(2), ints.size());
    // Sign and size are drawn apart, so each of these values has a chance of 1/2 * 1/3, about 500
    // of 3000. Zero comes up with either sign, about 1000 times. The limits leave room below both.
    for (const int value : {-2, -1, 1, 2}) EXPECT_GT(ints.count(value), 400u) << value;
    EXPECT_GT(ints.count(0), 800u);  // twice as often as the others

    std::set<bool> negativeX;
    std::set<bool> negativeY;
    for (int i = 0; i < 500; ++i) {
        // The sizes run from 10 to 19, as the upper bound is excluded, and each axis gets a sign
        // of its own.
        const engine::Vec2 p = GameUtils::randomPostion(10, 20);
        ASSERT_GE(std::fabs(p.x), 10.0f);
        ASSERT_LE(std::fabs(p.x), 19.0f);
        ASSERT_GE(std::fabs(p.y), 10.0f);
        ASSERT_LE(std::fabs(p.y), 19.0f);
        negativeX.insert(p.x < 0);
        negativeY.insert(p.y < 0);
    }
    EXPECT_EQ(negativeX.size(), 2u);
    EXPECT_EQ(negativeY.size(), 2u);
}

TEST(GameUtilsRandom, DrawsComeInTheirFixedOrder) {
    TestApp app;
    for (const unsigned int seed : {1u, 42u, 2026u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        int draws[6];
        for (int& draw : draws) draw = std::rand();
        // Seeding again replays the same six values, now for the functions under test.
        std::srand(seed);
        const engine::Vec2 p = GameUtils::randomPostion(10, 20);
        // The draws are used as size of x, size of y, sign of x, sign of y. A size draw of 37 and
        // a sign draw of 5 give 10 + 7 = 17 with a plus, as 5 is odd.
        EXPECT_EQ(p.x, (draws[2] % 2 == 1 ? 1 : -1) * (10 + draws[0] % 10));
        EXPECT_EQ(p.y, (draws[3] % 2 == 1 ? 1 : -1) * (10 + draws[1] % 10));
        // Continues without a new seed, so it also proves that the position took exactly four
        // draws. Here the sign is drawn before the size, the other way round.
        const int m = GameUtils::randomInt(1000);
        EXPECT_EQ(m, (draws[4] % 2 == 1 ? 1 : -1) * (draws[5] % 1000));
    }
}

}  // namespace
