/*
 * Checks the level widget, which settles new experience in the store, the bar and the number at
 * once and only then lets icons fly, with the done callback after the last. Each test stores a
 * level and experience, builds the widget over them and adds points or reads the settled result.
 * The closing test builds both the heart and the level widget from layouts with parts left out.
 */
#include <string>
#include <vector>

#include "characters/Heart.h"
#include "characters/HeartLevelFixture.h"
#include "characters/Level.h"
#include "engine/nodes/ProgressTimer.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"

namespace heartleveltest {
namespace {

GameSaveData* save() { return GameSaveData::getInstance(); }

class LevelTest : public WidgetScene {
protected:
    /// A widget at (200, 600) of the scene over the stored level and experience.
    Level* addLevel(int level, int experience) {
        // Both values are stored before the widget is created, since building it reads them and
        // may correct them.
        save()->setRoleLevel(level);
        save()->setExpCnt(experience);
        return addWidget<Level>();
    }
    static engine::ProgressTimer* bar(Level* widget) {
        // The layout's own sprite has the same name, but the cast turns it into null, so a result
        // means that the bar has replaced it.
        return dynamic_cast<engine::ProgressTimer*>(GXUtils::findChildByNameStartWith(widget, "inside"));
    }
};

TEST_F(LevelTest, TheBarReplacesTheLayoutSpriteInItsPlace) {
    Level* widget = addLevel(1, 2);
    ASSERT_NE(widget, nullptr);
    engine::ProgressTimer* progress = bar(widget);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getType(), engine::ProgressTimer::Type::BAR);
    // Midpoint (0.5, 0) with change rate (0, 1) makes the bar fill upwards from its bottom edge at
    // full width.
    EXPECT_EQ(progress->getMidpoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(progress->getBarChangeRate(), engine::Vec2(0.0f, 1.0f));
    EXPECT_EQ(progress->getPosition(), engine::Vec2(10, 20));
    EXPECT_FLOAT_EQ(progress->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(progress->getScaleY(), 3.0f);
    // Level 1 needs 4 points, so the stored 2 fill half of the bar.
    EXPECT_FLOAT_EQ(progress->getPercentage(), 50.0f);
    // The three children are the bar, the number and the caption.
    EXPECT_EQ(progress->getParent()->getChildrenCount(), 3) << "the sprite is gone";
    EXPECT_EQ(labelText(widget, "number_lbl"), "1");
    EXPECT_EQ(labelText(widget, "level_lbl"), kCaption);
}

TEST_F(LevelTest, AddedExperienceRaisesTheLevelByBand) {
    struct Case { int level, experience, points, newLevel, newExperience, need; float percent; };
    // The need grows by band: 4 points at level 2, 8 at level 4, 10 at level 8 and 15 at level 11.
    // From level 1, five points exceed the need of 4, yet level 2 starts at 0 and not at 1.
    const Case cases[] = {
        {1, 3, 1, 2, 0, 4, 0.0f},   {3, 3, 1, 4, 0, 8, 0.0f},      {7, 7, 1, 8, 0, 10, 0.0f},
        {10, 9, 1, 11, 0, 15, 0.0f}, {1, 1, 1, 1, 2, 4, 50.0f},
        // A surplus is dropped, and the top level keeps restarting its bar.
        {1, 0, 5, 2, 0, 4, 0.0f},   {100, 14, 1, 100, 0, 15, 0.0f},
    };
    for (const Case& c : cases) {
        Level* widget = addLevel(c.level, c.experience);
        ASSERT_NE(widget, nullptr);
        widget->addExp(addNodeAt({500, 300}), engine::Vec2::ZERO, c.points, nullptr);
        const std::string what = std::to_string(c.level) + "+" + std::to_string(c.experience) + " and " +
                                 std::to_string(c.points);
        EXPECT_EQ(save()->getRoleLevel(), c.newLevel) << what;
        EXPECT_EQ(save()->getExpCnt(), c.newExperience) << what;
        EXPECT_EQ(widget->getNeedExp(), c.need) << what;
        EXPECT_FLOAT_EQ(bar(widget)->getPercentage(), c.percent) << what;
        EXPECT_EQ(labelText(widget, "number_lbl"), std::to_string(c.newLevel)) << what;
        EXPECT_EQ(widget->getLastLevel(), c.level) << what;
        EXPECT_EQ(widget->getCurLevel(), c.newLevel) << what;
        // At level 100 a full bar restarts without counting as a level-up, since the level stays
        // the same.
        EXPECT_EQ(widget->isLevelUp(), c.newLevel > c.level) << what;
        widget->removeFromParent();
    }
}

TEST_F(LevelTest, EachPointFliesAnIconAndDoneRunsAfterTheLast) {
    Level* widget = addLevel(1, 3);
    int dones = 0;
    // 3 + 2 points reach the need of 4, so the level rises to 2 within this call.
    widget->addExp(addNodeAt({500, 300}), engine::Vec2(0, -10), 2, [&] {
        ++dones;
        EXPECT_EQ(sparkles(widget), 2) << "both icons arrived";
    });
    EXPECT_EQ(labelText(widget, "number_lbl"), "2") << "final before anything flies";
    const std::vector<engine::Node*> icons = flying(widget);
    ASSERT_EQ(icons.size(), 2u);
    // (500, 300) less the widget's (200, 600) is (300, -300), and the offset (0, -10) gives (300,
    // -310).
    expectWaiting(icons, engine::Vec2(300, -310), 0.6f);
    // Both icons need between 1.0 and 1.4 s in all, so the two steps bracket the moment when the
    // callback runs.
    app.step(1.0);
    EXPECT_EQ(dones, 0);
    app.step(0.4);
    EXPECT_EQ(dones, 1);
    EXPECT_TRUE(flying(widget).empty());
    EXPECT_EQ(plays("Common:008"), 0) << "level icons arrive without the heart sound";
}

TEST_F(LevelTest, NoPointsFlyNothingAndNeverCallDone) {
    Level* widget = addLevel(2, 1);
    int dones = 0;
    widget->addExp(addNodeAt({500, 300}), engine::Vec2::ZERO, 0, [&] { ++dones; });
    EXPECT_EQ(save()->getExpCnt(), 1);
    EXPECT_TRUE(flying(widget).empty());
    app.step(2.0);
    EXPECT_EQ(dones, 0);
    EXPECT_FALSE(widget->isLevelUp());
}

TEST_F(LevelTest, BuildingTheWidgetSettlesStoredProgress) {
    struct Case { int level, experience, newLevel, newExperience; float percent; };
    // At level 2 the need is 4, so 9 points raise the level once to 3 and the rest is dropped.
    // Level 150 is held at 100, where 3 of 15 points fill 20 percent.
    const Case cases[] = {
        // Experience that already reaches the need raises the level once.
        {2, 9, 3, 0, 0.0f},
        // Corrupt saved values are clamped and stored back.
        {0, 2, 1, 2, 50.0f}, {150, 3, 100, 3, 20.0f}, {5, -4, 5, 0, 0.0f},
    };
    for (const Case& c : cases) {
        Level* widget = addLevel(c.level, c.experience);
        ASSERT_NE(widget, nullptr);
        const std::string what = std::to_string(c.level) + "+" + std::to_string(c.experience);
        EXPECT_EQ(save()->getRoleLevel(), c.newLevel) << what;
        EXPECT_EQ(save()->getExpCnt(), c.newExperience) << what;
        EXPECT_FLOAT_EQ(bar(widget)->getPercentage(), c.percent) << what;
        EXPECT_EQ(labelText(widget, "number_lbl"), std::to_string(c.newLevel)) << what;
        widget->removeFromParent();
    }
}

using WidgetLayoutTest = WidgetScene;

TEST_F(WidgetLayoutTest, ALayoutWithoutAWidgetsNodesGivesNoSuchWidget) {
    struct Case { WidgetAssets assets; bool heart, level; };
    // A missing node may stop only the widget that uses it; without the layout file neither can be
    // built.
    const Case cases[] = {
        {{{}, false}, false, false},
        {{{"star_bar_layer"}}, false, true},
        {{{"star_lbl"}}, false, true},
        {{{"level_layer"}}, true, false},
        {{{"inside"}}, true, false},
        {{{"number_lbl"}}, true, false},
        {{{"level_lbl"}}, true, false},
    };
    for (const Case& c : cases) {
        // Writes the layout anew for each case, so parts left out earlier are back.
        writeAssets(c.assets);
        // The case without a layout has an empty list, so front() may be called only when there is
        // a layout.
        const std::string what = c.assets.layout ? c.assets.missingNodes.front() : "no layout";
        const size_t linesBefore = app.logLines().size();
        EXPECT_EQ(Heart::create() != nullptr, c.heart) << what;
        EXPECT_EQ(Level::create() != nullptr, c.level) << what;
        // In every case at least one of the two widgets cannot be built, and that must leave a
        // line in the log.
        EXPECT_GT(app.logLines().size(), linesBefore) << what;
    }
}

}  // namespace
}  // namespace heartleveltest
