// The reward room on its stand-ins: what a visit unlocks by level, the badges, dragging with the clamp and the
// stored places, grey rewards, transparent corners, short or broken stored texts and the tutorial without its
// voice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageProbes.h"
#include "PlaceholderArt.h"
#include "RewardRoomArt.h"
#include "app/PLoader.h"
#include "characters/GameTech.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "pages/P007.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "support/TestApp.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"

namespace p007test {
namespace {

using engine::Vec2;
namespace art = placeholderart::rewardroom;

/// From the entry (no tutorial) until the new rewards are unlocked.
constexpr double kToUnlocked = 1.5 + 1.5 + 0.1;

int started(const std::string& key) { return pagetest::startedOf(key); }

// For places that come out of offsets and conversions through a moved parent, where float rounding
// may leave a tiny difference. The tests without a moved parent compare their places exactly.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// Takes the zero-based index and asks the art's own helpers, so no coordinates are copied into the
// tests.
Vec2 layoutPlace(int i) { return Vec2(static_cast<float>(art::rewardX(i)), static_cast<float>(art::rewardY(i))); }

/// The ten places as the room stores them, with the given ones in place of the layout's.
std::string storedPlaces(const std::vector<std::pair<int, Vec2>>& moved) {
    std::string text;
    for (int i = 0; i < P007::kRewardCount; ++i) {
        Vec2 place = layoutPlace(i);
        // Starts from the layout's place, which a matching entry of `moved` replaces. The loop
        // does not stop at a match, so of two entries for one index the later wins.
        for (const auto& [index, at] : moved)
            if (index == i) place = at;
        // The colon goes before each place but the first, so ten places are joined by nine colons.
        // One place reads like 512.00|300.50.
        text += (i ? ":" : "") + P007::positionText(place);
    }
    return text;
}

class P007Test : public ::testing::Test {
protected:
    P007Test() {
        GXUtils::start();
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "rewardroom"});
    }

    /// The room from the registry in a running scene; with `tutorialShown` the run has had its tutorial.
    P007* enter(int lastLevel, int level, bool tutorialShown = true) {
        // The save data is set before the page is created and run, so the room finds these values
        // at whichever of the two steps it reads them.
        state->setLastLevel(lastLevel);
        state->setRoleLevel(level);
        state->setIsP007ShowGameTech(tutorialShown);
        const PLoader* loader = PLoader::getLoader(GAME_REWARD_ROOM);
        EXPECT_NE(loader, nullptr);
        if (!loader) return nullptr;
        EXPECT_EQ(loader->getAsyncLoadSceneSelector(), &P007::asyncLoadSceneResource);
        // The cast gives null when the registry creates another kind of page. The EXPECT only
        // records that, so null is returned and the caller's ASSERT_NE ends the test.
        page = dynamic_cast<P007*>(loader->getCreateSceneSelector()(nullptr));
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        app.runInNewScene(page);
        return page;
    }
    // Moves time on by 3.1 s after the entry. The rewards refuse touches until the unlocking is
    // over, so tests that drag start from here.
    P007* enterUnlocked(int lastLevel, int level) {
        if (!enter(lastLevel, level)) return nullptr;
        app.step(kToUnlocked);
        return page;
    }
    GXSprite* reward(int i) const { return page->getRewards()[i]; }
    // Null stands both for a missing badge and for a badge without children, so a test that cares
    // about the badge itself has to look it up by name as well.
    static engine::Label* badgeLabel(GXSprite* reward, int i) {
        engine::Node* badge = reward->getChildByName(GXUtils::stringAddInt("lv", i + 1, 3));
        if (!badge || badge->getChildren().empty()) return nullptr;
        return dynamic_cast<engine::Label*>(badge->getChildren().front());
    }
    /// Drags the reward from its centre so that its centre ends at the world point.
    void dragTo(GXSprite* sprite, const Vec2& to) {
        app.drag(sprite->getPositionWorld(), to, 3);
    }
    // True only while the bounce action is still running on the node, so ask right after the
    // touch, before time is stepped on.
    static bool bounces(engine::Node* node) { return node->getActionByTag(HVActionHelper::kTagBounce) != nullptr; }
    // Recognises a dialog by its z-order among the running scene's children. It does not tell
    // which dialog is open.
    static bool dialogOpen() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (child->getLocalZOrder() == GameUtils::kDialogZOrder) return true;
        return false;
    }
    engine::Node* finger() const { return page->getSceneJson()->getChildByName(HVTipHelper::kDragFingerName); }

    testsupport::TestApp app;
    GameSaveData* state = GameSaveData::getInstance();
    P007* page = nullptr;
};

// The coloured rewards are the first ones in order, so a single count describes them: 4 means
// indices 0 to 3 are in colour and 4 to 9 are grey.
struct VisitCase {
    const char* name;
    int lastLevel;
    int level;
    /// Rewards in colour at set-up and after the unlocking.
    int colouredAtSetUp;
    int colouredAfter;
};

// PrintToStringParamName builds the test's name from this text, so each name must be unique in its
// suite and made of characters that are valid in a test name.
void PrintTo(const VisitCase& c, std::ostream* os) { *os << c.name; }

class P007VisitTest : public P007Test, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(P007VisitTest, AVisitUnlocksTheLevelsGainedSinceTheLastOneAndThenHints) {
    const VisitCase& c = GetParam();
    ASSERT_NE(enter(c.lastLevel, c.level), nullptr);
    ASSERT_EQ(page->getRewards().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("reward " + std::to_string(i + 1));
        const bool coloured = i < c.colouredAtSetUp;
        EXPECT_EQ(reward(i)->isGrayEnabled(), !coloured);
        // At set-up even the coloured rewards refuse touches, so nothing can be dragged while the
        // unlocking is still to come.
        EXPECT_FALSE(reward(i)->isEnabled());
        engine::Label* label = badgeLabel(reward(i), i);
        EXPECT_EQ(reward(i)->getChildByName(GXUtils::stringAddInt("lv", i + 1, 3)) != nullptr, !coloured);
        if (!coloured) {
            ASSERT_NE(label, nullptr);
            // The badge shows the number counted from one: the reward at index 4 asks for level 5.
            EXPECT_EQ(label->getString(), PBase::messageText("NeedLevelTxt:NeedLevelTxt") + std::to_string(i + 1));
            EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/SquareAntiquaBold.ttf");
        }
    }

    app.step(kToUnlocked);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("reward " + std::to_string(i + 1));
        EXPECT_EQ(reward(i)->isGrayEnabled(), i >= c.colouredAfter);
        // The grey rewards take touches too from here on, since a touch on one has to open the
        // level dialog.
        EXPECT_TRUE(reward(i)->isEnabled());
    }
    // Both sounds belong to the visit and not to the single reward: going from level 4 to 6
    // colours two rewards, yet each sound starts once.
    const bool unlocked = c.colouredAfter > c.colouredAtSetUp;
    EXPECT_EQ(started("P007:003"), unlocked ? 1 : 0);
    EXPECT_EQ(started("P007:004"), unlocked ? 1 : 0);
    // The level is stored as it is, without the cap of ten rewards: a visit at level 12 stores 12.
    EXPECT_EQ(state->getLastLevel(), c.level);
    // All ten flags end up as 1, also on a first visit at level 1 where nine rewards stay grey, so
    // the flags do not tell which rewards are in colour.
    EXPECT_EQ(state->GotRewards(), "1:1:1:1:1:1:1:1:1:1");

    ASSERT_NE(finger(), nullptr);
    EXPECT_EQ(finger()->getOpacity(), 0) << "the hint waits 3 s";
    // This goes just past the 3 s wait, so the finger may still be fading in and its opacity only
    // has to have left zero.
    app.step(3.15);
    EXPECT_TRUE(finger()->isVisible());
    EXPECT_GT(finger()->getOpacity(), 0);
    EXPECT_EQ(page->getFingerHint(), finger());
}

// The last two cases pin the upper end: level 12 colours ten rewards, and a further visit at 12
// finds nothing left to unlock and starts neither sound.
INSTANTIATE_TEST_SUITE_P(Levels, P007VisitTest,
                         ::testing::Values(VisitCase{"FirstVisitEver", 0, 1, 0, 1},
                                           VisitCase{"NoLevelGained", 3, 3, 3, 3},
                                           VisitCase{"TwoLevelsGained", 4, 6, 4, 6},
                                           VisitCase{"AboveTen", 0, 12, 0, 10},
                                           VisitCase{"AboveTenAgain", 12, 12, 10, 10}),
                         ::testing::PrintToStringParamName());

TEST_F(P007Test, ADropStoresAllTenPlacesAndOneOnAGreyRewardGoesBackStoringNothing) {
    // At level 10 every reward is in colour, so the drop cannot land on a grey one.
    ASSERT_NE(enterUnlocked(0, 10), nullptr);
    dragTo(reward(2), Vec2(512, 300.5));
    EXPECT_EQ(reward(2)->getPosition(), Vec2(512, 300.5));
    EXPECT_EQ(state->getRewardsPos(), storedPlaces({{2, Vec2(512, 300.5)}}));
    // Index 2 is a middle entry, so it has a colon on both sides, and 300.5 shows that two
    // decimals are written.
    EXPECT_NE(state->getRewardsPos().find(":512.00|300.50:"), std::string::npos);
    EXPECT_GT(reward(2)->getLocalZOrder(), 900);

    // A later run finds the reward where it was left.
    app.step(1.0);
    // No time is stepped before the check: the stored place applies at set-up, not at the
    // unlocking.
    ASSERT_NE(enter(10, 10), nullptr);
    EXPECT_EQ(reward(2)->getPosition(), Vec2(512, 300.5));

    // Clears what the first drop stored, so the empty text at the end proves that the refused drop
    // wrote nothing.
    state->setRewardsPos("");
    ASSERT_NE(enterUnlocked(0, 1), nullptr);
    dragTo(reward(0), layoutPlace(1) + Vec2(30, 20));
    // The way back takes longer than this 0.1 s and is over 0.15 s later.
    app.step(0.1);
    EXPECT_NE(reward(0)->getPosition(), layoutPlace(0)) << "on its way back";
    app.step(0.15);
    EXPECT_EQ(reward(0)->getPosition(), layoutPlace(0));
    EXPECT_EQ(state->getRewardsPos(), "");
}

TEST_F(P007Test, AGreyRewardTouchedOpensTheLevelDialogAndNeverMoves) {
    ASSERT_NE(enterUnlocked(0, 1), nullptr);
    EXPECT_FALSE(dialogOpen());
    dragTo(reward(5), Vec2(700, 420));
    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(bounces(reward(5)));
    EXPECT_EQ(reward(5)->getPosition(), layoutPlace(5));
    EXPECT_EQ(started("Common:010"), 0);
    EXPECT_EQ(state->getRewardsPos(), "");
}

TEST_F(P007Test, ATouchOnATransparentCornerIsRefused) {
    ASSERT_NE(enterUnlocked(0, 1), nullptr);
    const float half = art::kRewardSide / 2.0f;
    const float gap = static_cast<float>(art::kCornerGap) / 2;
    // Up and left of the centre, `gap` inside both edges. The point is within the reward's box, so
    // a test of the box alone would accept the touch.
    const Vec2 corner = layoutPlace(0) + Vec2(-half + gap, half - gap);
    app.touchBegan(0, corner);
    app.stepFrames(1);
    EXPECT_FALSE(bounces(reward(0)));
    // The same finger moves on to the right and down, which must not turn the refused touch into a
    // drag.
    for (const Vec2& point : {corner + Vec2(20, 0), corner + Vec2(120, -40)}) {
        app.touchMoved(0, point);
        app.stepFrames(1);
    }
    app.touchEnded(0, corner + Vec2(120, -40));
    app.stepFrames(1);
    EXPECT_EQ(reward(0)->getPosition(), layoutPlace(0));
    EXPECT_EQ(started("Common:010"), 0);

    // The counterpart: a tap on the centre bounces and sounds, so the silence before was due to
    // the corner.
    app.tapNode(reward(0));
    EXPECT_TRUE(bounces(reward(0)));
    EXPECT_EQ(started("Common:010"), 1);
}

TEST_F(P007Test, TheClampKeepsTheRewardInsideTheVisibleAreaUnderAMovedParent) {
    ASSERT_NE(enterUnlocked(0, 10), nullptr);
    GXLayerJson* layout = page->getSceneJson();
    // Moves the rewards' parent, so that a reward's own position and its world position differ. A
    // clamp that mixed up the two would miss the expected edges.
    layout->setPosition(layout->getPosition() + Vec2(100, 50));
    const engine::Rect visible = page->getVisibleRect();
    GXSprite* moved = reward(9);
    const Vec2 start = moved->getPositionWorld();
    app.touchBegan(0, start);
    // The grab's bounce ends at the reward's own size.
    app.step(1.0);
    for (const Vec2& point : {start + Vec2(20, 0), Vec2(10, 10)}) {
        app.touchMoved(0, point);
        app.stepFrames(1);
    }
    const float half = art::kRewardSide / 2.0f;
    // The centre stops half a side from the edges, which keeps the whole picture in view although
    // the finger went on to (10, 10).
    expectNear(moved->getPositionWorld(), Vec2(visible.getMinX() + half, visible.getMinY() + half));
    app.touchMoved(0, Vec2(1360, 765));
    app.stepFrames(1);
    app.touchEnded(0, Vec2(1360, 765));
    app.stepFrames(1);
    expectNear(moved->getPositionWorld(), Vec2(visible.getMaxX() - half, visible.getMaxY() - half));
    // The text holds the position within the parent, not the world position compared above.
    EXPECT_EQ(page->getPositions()[9], P007::positionText(moved->getPosition()));
}

struct StoredCase {
    const char* name;
    const char* positions;
    const char* flags;
    /// Rewards 0..3 at their stored place (true) or the layout's.
    bool storedPlace[4];
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class P007StoredTest : public P007Test, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(P007StoredTest, ShortOrBrokenStoredTextsKeepTheLayoutsPlacesAndStoreTenAgain) {
    const StoredCase& c = GetParam();
    state->setRewardsPos(c.positions);
    state->setRewards(c.flags);
    ASSERT_NE(enterUnlocked(0, 10), nullptr);
    const Vec2 stored(100, 200);
    // Each usable entry in the cases says (100, 200), so one expected value serves them all.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(reward(i)->getPosition(), c.storedPlace[i] ? stored : layoutPlace(i)) << i;
    for (int i = 4; i < 10; ++i) EXPECT_EQ(reward(i)->getPosition(), layoutPlace(i)) << i;
    EXPECT_EQ(state->GotRewards(), "1:1:1:1:1:1:1:1:1:1");

    dragTo(reward(9), Vec2(700, 400));
    std::vector<std::pair<int, Vec2>> moved = {{9, Vec2(700, 400)}};
    for (int i = 0; i < 4; ++i)
        if (c.storedPlace[i]) moved.emplace_back(i, stored);
    // The drop writes ten well-formed places again: the dragged one, the usable stored ones and
    // the layout's for the rest.
    EXPECT_EQ(state->getRewardsPos(), storedPlaces(moved));
}

// Entries are judged one by one. "100|200" without decimals counts, while "abc|5", "1|2|3" and "7"
// are refused, as are nan, inf and the overflowing 1e999. In NotFinite the third entry still
// reaches index 2, so a refused entry does not shift those after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, P007StoredTest,
    ::testing::Values(StoredCase{"Short", "100.00|200.00:100|200", "1:1", {true, true, false, false}},
                      StoredCase{"NotNumbers", "100.00|200.00:abc|5:1|2|3:7", "x", {true, false, false, false}},
                      StoredCase{"NotFinite", "nan|200:100|inf:100.00|200.00:1e999|0", "", {false, false, true, false}},
                      StoredCase{"Empty", "", "0:0:0:0:0:0:0:0:0:0", {false, false, false, false}}),
    ::testing::PrintToStringParamName());

TEST_F(P007Test, TheTutorialWithoutItsVoiceStillLetsTheRewardsUnlock) {
    for (const std::string& file : pagetest::soundFilesOf("P007:001")) GXUtils::deleteFile(app.assetsPath() + file);
    ASSERT_NE(enter(0, 2, false), nullptr);
    ASSERT_NE(page->getTutorialOverlay(), nullptr);
    app.step(1.5 + 0.5);
    EXPECT_TRUE(state->getIsP007ShowGameTech());
    EXPECT_FALSE(page->getTutorialOverlay()->isEnabled());
    // The tutorial is already marked as shown and its overlay lets touches through, but the
    // unlocking comes later, within the next 1.6 s.
    EXPECT_TRUE(reward(1)->isGrayEnabled());
    app.step(1.6);
    EXPECT_FALSE(reward(0)->isGrayEnabled());
    EXPECT_FALSE(reward(1)->isGrayEnabled());
    EXPECT_TRUE(reward(1)->isEnabled());
    EXPECT_EQ(started("P007:004"), 1);
    EXPECT_TRUE(app.logContains("GameTech: voice P007:001 did not start"));
}

}  // namespace
}  // namespace p007test
