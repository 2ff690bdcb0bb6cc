// The slush blender step on its stand-ins: the fruits of the handed-over order on the dish, the dish and then
// the tray dragged onto the blender, the switch's swipe rule, the blender's chain to the zoom and the tap
// game, the delayed hints and the photo hooks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "SlushArt.h"
#include "SlushPlay.h"
#include "app/PLoader.h"
#include "audio/TRAudioControllerT.h"
#include "app/Common.h"
#include "cooking/slush/P016_02.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/LayoutWriter.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::slush;

using namespace slushplay;

class P016_02Test : public SlushPlay {
protected:
    P016_02Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "slush"});
        pages.add<GAME_FRUIT_SLUSH_3>();
        // Has to be set before the page is opened, as the page takes its fruits from the game
        // state. 321 reads from the units up: fruits 1, 2 and 3.
        state()->setOrderOfFruit(321);
    }

    P016_02* open() {
        blender = enterPage<P016_02>(GAME_FRUIT_SLUSH_2);
        return blender;
    }
    bool fingerShown() const {
        // The drag finger hangs under the layout's scene, not under the page itself, and is null
        // until it has been made.
        const auto* finger =
            dynamic_cast<GXSprite*>(blender->getSceneJson()->getChildByName(HVTipHelper::kDragFingerName));
        return finger && finger->isVisible() && finger->getOpacity() > 0;
    }
    // Gives null for a node that is no particle system; the callers use the result without a
    // check, so a wrong name stops the test there.
    engine::ParticleSystemQuad* particle(const std::string& name) const {
        return dynamic_cast<engine::ParticleSystemQuad*>(node(name));
    }

    P016_02* blender = nullptr;
};

TEST_F(P016_02Test, IsBuiltFromItsEntryWithTheFruitsOfTheOrderAndTheItemsAway) {
    const PLoader* entry = PLoader::getLoader(GAME_FRUIT_SLUSH_2);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(blender->getGameNumber(), GAME_FRUIT_SLUSH_2);
    // The digits are taken from the units: 1 is the first fruit, 2 the second, 3 the third.
    EXPECT_EQ(blender->getFruits(), (cooking::FruitOrder{1, 2, 3}));
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "fruit00" + std::to_string(i);
        // The node number is the place and the picture number is the fruit. They agree here just
        // because the order is 1, 2, 3.
        EXPECT_EQ(dynamic_cast<GXSprite*>(node(name))->getSpriteFileName(),
                  std::string(art::kFruitPictureFolder) + "00" + std::to_string(i) + ".png");
    }
    // Tray and cup wait off their layout positions by different amounts: half a screen width for
    // the tray, a full one for the cup.
    EXPECT_FLOAT_EQ(node("Panel_ice")->getPositionX(), static_cast<float>(art::kTray.x) + 1363.0f / 2);
    EXPECT_FLOAT_EQ(node("beizi")->getPositionX(), static_cast<float>(art::kCup.x) + 1363.0f);
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("arrow"))->getOpacity(), 0);
    // "particle_ice" and "Particle_ice" are two nodes that differ in one capital: the first runs
    // when the tray pours, the second while the blender works.
    for (const char* name : {"particle_ice", "particlezoomup", "Particle_ice"})
        EXPECT_FALSE(particle(name)->isActive()) << name;
    run(0.1);
    EXPECT_EQ(litStars(), 1) << "the first step's star, lit at once";
}

TEST_F(P016_02Test, AnOrderOfNoFruitBuildsThePageAndLogsEachMissingPicture) {
    // Opened without the choice step: no fruit digit, so no picture is looked for.
    state()->setOrderOfFruit(0);
    // The order of 0 replaces the constructor's 321 and must be in place before this call.
    ASSERT_NE(open(), nullptr);
    const std::string line = "P016_02: fruit 0 of the order 0 is none of 1..6; the layout's picture stays";
    const std::vector<std::string> lines = app.logLines();
    // Each of the three zero digits logs the same line, so the count is compared; merely finding
    // the line would pass with one. The match is on part of a line, which allows for text around
    // it.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&line](const std::string& logged) { return logged.find(line) != std::string::npos; }),
              3);
}

TEST_F(P016_02Test, ALayoutWithoutANodeBuildsNoPage) {
    app.writeAsset(art::kBlenderLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_FRUIT_SLUSH_2)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P016_02: layout \"game/json/p016_shabing002.json\" has no node \"Panel_ice\""));
}

TEST_F(P016_02Test, DishThenTrayThenSwitchEachOnceThenTheBlenderRunsToTheZoomAndTheTapGame) {
    open();
    run(1.0);
    // Neither the tray nor the switch before their phases.
    swipe(0, -40);
    EXPECT_FALSE(blender->isLeverPulled());
    // The arrival time counts from the opening, so the second already run is taken off.
    run(kBlenderDishArrived - 1.0);
    // Arrived (and floating).
    EXPECT_FLOAT_EQ(node("dish")->getPositionX(), base("dish")->getSavedPosition().x);
    // The dish is already floating at this point, which is why the check above pins its x and
    // leaves its y alone.
    EXPECT_NE(node("dish")->getActionByTag(HVActionHelper::kTagSuspend), nullptr);
    EXPECT_EQ(soundStarts("Common:007").size(), 1u);

    dragToDrop("dish");
    // Locked by the drop itself, before the pouring starts, so the dish cannot be dragged a second
    // time meanwhile.
    EXPECT_FALSE(base("dish")->isEnabled());
    run(0.5 + 0.1 + 0.5 + 2 * kFrame);
    EXPECT_EQ(soundStarts("Common:090").size(), 1u);
    EXPECT_EQ(soundStarts("P016:003").size(), 1u);
    for (const char* fruit : {"fruit001", "fruit002", "fruit003"}) EXPECT_FALSE(node(fruit)->isVisible()) << fruit;
    EXPECT_FALSE(node("front")->isVisible());
    // kTrayArrived counts from the dish's drop; subtracting the wait above makes both waits add up
    // to it.
    run(kTrayArrived - (0.5 + 0.1 + 0.5 + 2 * kFrame));
    EXPECT_FLOAT_EQ(node("Panel_ice")->getPositionX(), base("Panel_ice")->getSavedPosition().x);
    // Sound counts run from the opening of the page: one arrival for the dish, a second for the
    // tray.
    EXPECT_EQ(soundStarts("Common:007").size(), 2u);
    // The dish has gone and cannot pour again.
    const Vec2 dishAway = node("dish")->getPosition();
    // Right of the 1363-point screen. The position is kept to show later that pouring the tray
    // does not bring the dish back.
    EXPECT_GT(dishAway.x, 1363.0f);

    dragToDrop("Panel_ice");
    run(0.5 + 1.5 + 2 * kFrame);
    EXPECT_EQ(soundStarts("P016:002").size(), 1u);
    EXPECT_TRUE(particle("particle_ice")->isActive());
    // Same reckoning as for the tray, now from the tray's own drop: 2 s and two frames are already
    // spent.
    run(kSwitchReady - (0.5 + 1.5 + 2 * kFrame));
    EXPECT_FALSE(particle("particle_ice")->isVisible());
    EXPECT_FALSE(base("Panel_ice")->isEnabled());
    // The dish stays away; the cup has come in and the arrow points at the switch.
    EXPECT_EQ(node("dish")->getPosition(), dishAway);
    run(0.6);
    EXPECT_EQ(node("beizi")->getPosition(), base("beizi")->getSavedPosition());
    EXPECT_TRUE(node("arrow")->isVisible());

    swipe(0, -40);
    ASSERT_TRUE(blender->isLeverPulled());
    // Starting point for the gush and work times below; it must be read before any further frame
    // runs.
    const double pulledAt = now();
    // One stroke is all the blender takes; switch and arrow go out together.
    EXPECT_FALSE(base("switch")->isEnabled());
    EXPECT_FALSE(node("arrow")->isVisible());
    EXPECT_EQ(soundStarts("P016:005").size(), 1u);
    EXPECT_EQ(soundStarts("P016:004").size(), 1u);
    // P016:004 keeps sounding through gush and work, and has to have stopped once P016:007 starts.
    EXPECT_TRUE(Common::sound.isPlaying("P016:004"));
    // The machine's gush (1 s), then its work on track 2 with the two working sounds 0.9 s apart.
    ASSERT_TRUE(runUntil([this] { return soundStarts("P016:006").size() == 2; }, 3.0));
    const std::vector<double> working = soundStarts("P016:006");
    EXPECT_NEAR(working[0] - pulledAt, art::kMachineGushSeconds, 3 * kFrame);
    EXPECT_NEAR(working[1] - working[0], 0.9, 2 * kFrame);
    EXPECT_TRUE(particle("Particle_ice")->isActive());
    ASSERT_TRUE(runUntil([this] { return !soundStarts("P016:007").empty(); }, 3.0));
    // Gush and work follow each other without a gap, so the closing sound comes after the sum of
    // both lengths.
    EXPECT_NEAR(soundStarts("P016:007")[0] - pulledAt, art::kMachineGushSeconds + art::kMachineWorkSeconds, 3 * kFrame);
    EXPECT_FALSE(Common::sound.isPlaying("P016:004"));
    EXPECT_EQ(litStars(), 1) << "the step lights no star";
    // The zoom of 0.5 s, then the burst and 2 s later the page change.
    run(0.5 + 2 * kFrame);
    EXPECT_TRUE(particle("particlezoomup")->isActive());
    EXPECT_FLOAT_EQ(blender->getSceneJson()->getScaleX(), 1.5f);
    // Derived from the recorded sound and not from the present time, which is already some frames
    // past the end of the zoom.
    const double zoomedAt = soundStarts("P016:007")[0] + 0.5;
    ASSERT_TRUE(runUntil([] { return built(GAME_FRUIT_SLUSH_3) > 0; }, 5.0));
    const std::vector<testsupport::Recorded> changes = recorded("pageChange");
    const auto called = std::find_if(changes.begin(), changes.end(), [](const auto& r) { return r.value == 1; });
    ASSERT_NE(called, changes.end());
    EXPECT_NEAR(called->at - zoomedAt, 2.0, 3 * kFrame);
}

/// One stroke on the switch and whether it runs the blender.
struct SwipeCase {
    // The stroke in points with y pointing up, so a negative dy is a downward stroke.
    const char* name;
    float dx, dy;
    bool accepted;
};
// Lets GoogleTest name the stroke in a failure instead of dumping the struct's bytes.
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class P016_02SwipeTest : public P016_02Test, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(P016_02SwipeTest, OnlyADownwardStrokeSteeperThanFortyFiveDegreesCounts) {
    const SwipeCase& c = GetParam();
    open();
    run(kBlenderDishArrived);
    // The switch takes no stroke before dish and tray have poured, so the page is first brought
    // through both phases.
    toSwitch();
    run(1.0);
    const Vec2 rest = node("switch")->getPosition();
    swipe(c.dx, c.dy);
    EXPECT_EQ(blender->isLeverPulled(), c.accepted);
    EXPECT_EQ(node("switch")->getPosition(), rest) << "the switch never moves";
    // A refused stroke brings the arrow back when the finger lifts.
    EXPECT_EQ(node("arrow")->isVisible(), !c.accepted);
    // Visible alone is not enough: after a refused stroke the arrow must be running an action
    // again, and after an accepted one it must be at rest.
    EXPECT_EQ(node("arrow")->getNumberOfRunningActions() > 0, !c.accepted);
    EXPECT_EQ(soundStarts("P016:005").size(), c.accepted ? 1u : 0u);
}

// The rule is strict: dy must be negative and larger in size than dx. (30, -31) passes since 31 >
// 30, while (30, -30) lies exactly on the limit and is refused. Left and right are treated alike.
INSTANTIATE_TEST_SUITE_P(Strokes, P016_02SwipeTest,
                         ::testing::Values(SwipeCase{"StraightDown", 0, -40, true},
                                           SwipeCase{"SteepDownLeft", -20, -40, true},
                                           SwipeCase{"SteepDownRight", 30, -31, true},
                                           SwipeCase{"ExactlyFortyFive", 30, -30, false},
                                           SwipeCase{"Shallow", -40, -20, false},
                                           SwipeCase{"StraightUp", 0, 40, false},
                                           SwipeCase{"Sideways", 40, 0, false}),
                         [](const ::testing::TestParamInfo<SwipeCase>& param) { return std::string(param.param.name); });

TEST_F(P016_02Test, TouchingTheItemCancelsTheDelayedHints) {
    open();
    run(kBlenderDishArrived + 1.0);
    // The delayed hint is an action on the page, found by its tag; 1 s after the arrival it is
    // still waiting.
    EXPECT_NE(blender->getActionByTag(P016_02::kTagHintAfterArrival), nullptr);
    press("dish");
    EXPECT_EQ(blender->getActionByTag(P016_02::kTagHintAfterArrival), nullptr);
    moveBy(0, 150);
    release();
    // 150 points at 1000 a second take 0.15 s, so the dish is back well within this wait.
    run(0.3);
    EXPECT_FLOAT_EQ(node("dish")->getPositionX(), base("dish")->getSavedPosition().x) << "back at 1000 points a second";
    EXPECT_FALSE(blender->isTouching());
    EXPECT_NE(blender->getActionByTag(P016_02::kTagHintAfterMiss), nullptr);
    // Ends before the 5 s of the hint after a miss, so the next press finds it pending and can
    // cancel it.
    run(4.0);
    press("dish");
    EXPECT_EQ(blender->getActionByTag(P016_02::kTagHintAfterMiss), nullptr);
    // Neither cancelled hint comes; a tap is a release on the spot, re-arming the hint for 5 s.
    release();
    // About 4.3 s of the earlier hint had passed, so had it survived the press, it would show some
    // 0.7 s into this wait. The new one is due at 5 s, between 4.9 and 5.1.
    run(4.9);
    EXPECT_FALSE(fingerShown());
    run(0.2);
    EXPECT_TRUE(fingerShown());
}

TEST_F(P016_02Test, APhotoHidesTheHintAndBringsItBackUntilTheTrayHasPoured) {
    open();
    run(kBlenderDishArrived + 1.6);
    ASSERT_TRUE(fingerShown());
    blender->onSnapshotBefore();
    EXPECT_FALSE(fingerShown());
    blender->onSnapshotClosed();
    run(0.1);
    EXPECT_TRUE(fingerShown());

    // From here on both items have poured, and the closed photo below must find no hint to bring
    // back.
    toSwitch();
    EXPECT_FALSE(blender->isHintShown());
    blender->onSnapshotBefore();
    blender->onSnapshotClosed();
    run(1.0);
    EXPECT_FALSE(fingerShown());
}

}  // namespace
