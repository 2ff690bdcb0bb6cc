/*
 * Checks the heart counter, whose stored count changes at once while its label catches up as the
 * hearts land. Each test stores a count, builds the counter at (200, 600) over it and changes it
 * directly, by the change event or by a payment from a node, a world point or a list of nodes.
 * Stepping frames then lets the hearts fly, and the store, the label and the done callback are
 * compared.
 */
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "characters/Heart.h"
#include "characters/HeartLevelFixture.h"
#include "engine/Director.h"
#include "state/GameSaveData.h"

namespace heartleveltest {
namespace {

GameSaveData* save() { return GameSaveData::getInstance(); }

class HeartTest : public WidgetScene {
protected:
    /// A counter at (200, 600) of the scene over the stored count.
    Heart* addHeart(int stored) {
        // The count is stored before the counter is built, because building reads it and clamps
        // it. The false leaves the change event unsent.
        save()->setGameHeartCnt(stored, false);
        return addWidget<Heart>();
    }
    std::string label(Heart* heart) const { return labelText(heart, "star_lbl"); }
    /// The label's texts, each change once, over the seconds (the text at the start first).
    std::vector<std::string> labelsOver(Heart* heart, double seconds) {
        std::vector<std::string> texts{label(heart)};
        // Steps at 60 frames a second, so 1.2 s are 72 frames; rounding keeps a product just below
        // a whole number from losing a frame. Two changes within one frame would show up as one.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            app.stepFrames(1);
            if (label(heart) != texts.back()) texts.push_back(label(heart));
        }
        return texts;
    }
};

using Texts = std::vector<std::string>;

TEST_F(HeartTest, EveryChangeIsClampedStoredAndShownWithTwoDigits) {
    struct Case { int stored, delta, expected; const char* shown; };
    // 20 - 30 is held at 0 and 9990 + 20 at 9999. Two digits are a minimum width, so 7 becomes
    // "07" while 123 keeps its three.
    const Case cases[] = {
        {20, -30, 0, "00"}, {7, 0, 7, "07"}, {123, 0, 123, "123"}, {9990, 20, 9999, "9999"},
        // Corrupt saved counts are clamped and stored back when the counter is built.
        {-5, 0, 0, "00"}, {12000, 0, 9999, "9999"},
    };
    for (const Case& c : cases) {
        Heart* heart = addHeart(c.stored);
        ASSERT_NE(heart, nullptr);
        heart->addHeartCnt(c.delta, true);
        EXPECT_EQ(save()->getGameHeartCnt(), c.expected) << c.stored << " + " << c.delta;
        EXPECT_EQ(heart->getHeartCnt(), c.expected) << c.stored << " + " << c.delta;
        EXPECT_EQ(label(heart), c.shown) << c.stored << " + " << c.delta;
        // Takes the counter off the stage, so that it does not hear events meant for the next
        // case.
        heart->removeFromParent();
    }
}

TEST_F(HeartTest, AChangeNotShownLeavesTheLabel) {
    Heart* heart = addHeart(7);
    heart->addHeartCnt(5, false);
    EXPECT_EQ(save()->getGameHeartCnt(), 12);
    EXPECT_EQ(label(heart), "07");
}

TEST_F(HeartTest, APaymentIsStoredAtOnceAndCountedInOneArrivalAtATime) {
    Heart* heart = addHeart(10);
    engine::Node* from = addNodeAt({500, 300});
    int dones = 0;
    Texts labelsAtDone;
    // Captured by reference and filled only after addHeart returns, which works because the
    // callback runs later, while frames are stepped.
    std::vector<engine::Node*> hearts;
    heart->addHeart(from, engine::Vec2(5, 0), 3, [&] {
        ++dones;
        labelsAtDone.push_back(label(heart));
        EXPECT_EQ(plays("Common:008"), 3) << "all three arrived";
        EXPECT_EQ(hearts.back()->getOpacity(), 0) << "the last one started faded out";
    });
    EXPECT_EQ(save()->getGameHeartCnt(), 13);
    EXPECT_EQ(heart->getHeartCnt(), 13);

    // Three hidden hearts at the node's place in the counter's space, plus the offset.
    hearts = flying(heart);
    ASSERT_EQ(hearts.size(), 3u);
    // The node at (500, 300) lies at (300, -300) from the counter at (200, 600), and the offset
    // (5, 0) makes it (305, -300).
    expectWaiting(hearts, engine::Vec2(305, -300), 1.0f);
    // The first one scatters upwards by 50..99 and sideways by up to 99 while fading in.
    app.step(0.3);
    const engine::Vec2 scattered = hearts[0]->getPosition() - engine::Vec2(305, -300);
    EXPECT_LE(std::fabs(scattered.x), 99.0f);
    EXPECT_GE(scattered.y, 50.0f);
    EXPECT_LE(scattered.y, 99.0f);
    EXPECT_EQ(hearts[0]->getOpacity(), 255);
    EXPECT_EQ(label(heart), "10");

    // Each arrival adds one to the label, although the store has held 13 since the call.
    EXPECT_EQ(labelsOver(heart, 1.2), (Texts{"10", "11", "12", "13"}));
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(labelsAtDone, Texts{"13"});
    EXPECT_TRUE(flying(heart).empty());
    // Every sparkle went off where the hearts arrive: the counter layer at (0, 0).
    ASSERT_EQ(sparkles(heart), 3);
    for (engine::Node* child : heart->getChildren()) {
        // The sparkles are picked out by their z-order here, while the count above goes by type.
        if (child->getLocalZOrder() == 999999) {
            EXPECT_EQ(child->getPosition(), engine::Vec2::ZERO);
        }
    }
}

TEST_F(HeartTest, APaymentFromAWorldPointStartsThere) {
    Heart* heart = addHeart(0);
    int dones = 0;
    heart->addHeart(engine::Vec2(400, 100), engine::Vec2(0, 10), 2, [&] { ++dones; });
    // (400, 100) less the counter's (200, 600) is (200, -500), and the offset (0, 10) gives (200,
    // -490).
    for (engine::Node* picture : flying(heart)) EXPECT_EQ(picture->getPosition(), engine::Vec2(200, -490));
    EXPECT_EQ(labelsOver(heart, 1.5), (Texts{"00", "01", "02"}));
    EXPECT_EQ(dones, 1);
}

TEST_F(HeartTest, TheChangeEventShowsTheStoreAndArrivalsCountOnFromTheDisplayedCount) {
    Heart* heart = addHeart(10);
    heart->addHeart(addNodeAt({500, 300}), engine::Vec2::ZERO, 3, nullptr);
    // Stops at the first arrival, or after 120 frames (2 s) if none comes, so two hearts are still
    // in the air when the event is sent.
    for (int frame = 0; frame < 120 && label(heart) == "10"; ++frame) app.stepFrames(1);
    ASSERT_EQ(label(heart), "11");
    save()->setGameHeartCnt(13, true);
    EXPECT_EQ(label(heart), "13");
    // The event sets only the label's text. The arrivals go on from the count they had reached,
    // 11, so the label drops from 13 to 12 before it ends at 13.
    EXPECT_EQ(labelsOver(heart, 1.0), (Texts{"13", "12", "13"}));
}

TEST_F(HeartTest, TheChangeEventIsHeardOnlyWhileTheCounterIsOnStage) {
    Heart* heart = addHeart(4);
    save()->setGameHeartCnt(50, true);
    EXPECT_EQ(label(heart), "50");
    EXPECT_EQ(heart->getHeartCnt(), 4) << "the event changes only the label";

    // Keeps the counter alive off the stage so its label can be read after the second event.
    heart->retain();
    heart->removeFromParent();
    save()->setGameHeartCnt(60, true);
    EXPECT_EQ(label(heart), "50");
    heart->release();
}

TEST_F(HeartTest, NothingToPayStoresNothingFliesNothingAndNeverCallsDone) {
    Heart* heart = addHeart(10);
    engine::Node* from = addNodeAt({500, 300});
    int dones = 0;
    const auto done = [&] { ++dones; };
    // Covers each way of paying nothing: a zero or negative count, an empty list, a list of nulls
    // only, and a real node with a zero count.
    heart->addHeart(from, engine::Vec2::ZERO, 0, done);
    heart->addHeart(engine::Vec2(1, 1), engine::Vec2::ZERO, -2, done);
    heart->addHeart(std::vector<engine::Node*>{}, 3, done);
    heart->addHeart(std::vector<engine::Node*>{nullptr, nullptr}, 3, done);
    heart->addHeart(std::vector<engine::Node*>{from}, 0, done);
    EXPECT_EQ(save()->getGameHeartCnt(), 10);
    EXPECT_TRUE(flying(heart).empty());
    app.step(2.0);
    EXPECT_EQ(dones, 0);
    EXPECT_EQ(label(heart), "10");
}

TEST_F(HeartTest, ListedNodesFlyInAndTheLastBringsTheStoredCount) {
    struct Case { const char* name; int nodes; int nullAt; Texts labels; };
    // Null entries are skipped; a list short of n hearts still ends at the stored count and calls done.
    const Case cases[] = {
        {"five nodes", 5, -1, {"00", "01", "02", "03", "04", "05"}},
        {"four nodes", 4, -1, {"00", "01", "02", "03", "05"}},
        {"a null among five", 5, 1, {"00", "01", "02", "03", "05"}},
    };
    for (const Case& c : cases) {
        Heart* heart = addHeart(0);
        std::vector<engine::Node*> nodes;
        // Nodes stand 40 apart from x = 500, so the first is at (300, -300) in the counter's
        // space.
        for (int i = 0; i < c.nodes; ++i)
            nodes.push_back(i == c.nullAt ? nullptr : addNodeAt({500.0f + 40.0f * i, 300.0f}));
        int dones = 0;
        Texts labelsAtDone;
        heart->addHeart(nodes, 5, [&] {
            ++dones;
            labelsAtDone.push_back(label(heart));
        });
        EXPECT_EQ(save()->getGameHeartCnt(), 5) << c.name;
        // The nodes moved into the counter at their place on the screen, at the reward z-order.
        const std::vector<engine::Node*> carried = flying(heart);
        // A null entry takes one off: five entries with one null leave four flying.
        ASSERT_EQ(carried.size(), static_cast<size_t>(c.nodes - (c.nullAt >= 0 ? 1 : 0))) << c.name;
        EXPECT_EQ(carried.front()->getPosition(), engine::Vec2(300, -300)) << c.name;
        EXPECT_EQ(labelsOver(heart, 1.2), c.labels) << c.name;
        EXPECT_EQ(dones, 1) << c.name;
        EXPECT_EQ(labelsAtDone, Texts{"05"}) << c.name;
        EXPECT_TRUE(flying(heart).empty()) << c.name;
        heart->removeFromParent();
    }
}

TEST_F(HeartTest, AMissingHeartPictureFliesEmptyOnTheSameTimes) {
    // Deleted after SetUp wrote it and before the payment, which is when the picture is needed;
    // the next test's SetUp writes it again.
    std::remove((app.assetsPath() + "game/02_main/heart.png").c_str());
    Heart* heart = addHeart(10);
    int dones = 0;
    heart->addHeart(addNodeAt({500, 300}), engine::Vec2::ZERO, 2, [&] { ++dones; });
    EXPECT_EQ(flying(heart).size(), 2u);
    EXPECT_EQ(labelsOver(heart, 1.2), (Texts{"10", "11", "12"}));
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(plays("Common:008"), 2);
    EXPECT_TRUE(app.logContains("game/02_main/heart.png"));
}

}  // namespace
}  // namespace heartleveltest
