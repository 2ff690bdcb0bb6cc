// The brownie nut crushing step on its stand-ins: the slide-ins, the tip popup of the first visit in a run,
// the hammer's hits crushing the nuts, the end test on release, the hand-over to the sifting step, and the
// hammer's place on a wide screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrownieArt.h"
#include "BrowniePlay.h"
#include "PlaceholderArt.h"
#include "app/PLoader.h"
#include "cooking/brownie/P015_02.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "support/LayoutWriter.h"
#include "ui/TRModalDialogEx.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::brownie;

using namespace brownieplay;

/// The hammer's swing.
constexpr double kSwingSeconds = 0.3717;

// Tests enter the nut page either as a first visit, where a tip blocks the bag until it is closed,
// or through openLaterVisit(), which skips the tip. Hits then raise the opacity of two crushed-nut
// pictures in turn, and the release after the tenth ends the step. The app options pass through
// the constructor so that a derived fixture can choose another screen size, and the sifting page
// is registered for the hand-over.
class P015_02Test : public BrowniePlay {
protected:
    P015_02Test() : P015_02Test(testsupport::TestApp::Options()) {}
    explicit P015_02Test(const testsupport::TestApp::Options& options) : BrowniePlay(options) {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "brownie"});
        pages.add<GAME_BROWNIE_3>();
    }

    P015_02* open() {
        nuts = enterPage<P015_02>(GAME_BROWNIE_2);
        return nuts;
    }
    /// Entered on a later visit of the run: the bag is enabled once the slide-ins are over.
    void openLaterVisit() {
        // The value 2 means the tip has been shown. It has to be set before the slide-ins end,
        // because the page then decides between the tip and an enabled bag.
        state()->setP015_02js(2);
        open();
        run(kSlideInsDone);
    }

    P015_02* nuts = nullptr;
};

TEST_F(P015_02Test, IsBuiltFromItsEntryWithItsNodesOffScreenAndTheBagDisabled) {
    ASSERT_NE(PLoader::getLoader(GAME_BROWNIE_2), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(nuts->getGameNumber(), GAME_BROWNIE_2);
    const engine::Rect& visible = nuts->getVisibleRect();
    EXPECT_FLOAT_EQ(node("caiban")->getPositionY(), visible.getMinY() - 500);
    EXPECT_FLOAT_EQ(node("bag")->getPositionX(), visible.getMinX() - 1000);
    EXPECT_FLOAT_EQ(node("nut001")->getPositionX(), visible.getMaxX() + 300);
    EXPECT_EQ(node("nut002")->getOpacity(), 0);
    EXPECT_EQ(node("nut003")->getOpacity(), 0);
    EXPECT_FALSE(node("hammer")->isVisible());
    EXPECT_FALSE(base("bag")->isEnabled());
    // The dialog is created together with the page and only shown later, so it exists here without
    // showing.
    ASSERT_NE(nuts->getTipDialog(), nullptr);
    EXPECT_FALSE(nuts->getTipDialog()->isShowing());
}

TEST_F(P015_02Test, ALayoutWithoutANodeBuildsNoPage) {
    // Replaces the layout written by the fixture before the page is built. With the root panel
    // alone the selector must return null and log the layout's name.
    app.writeAsset(art::kNutLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_BROWNIE_2)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P015_02: layout \"game/json/p015_brownie001.json\" has no node"));
}

TEST_F(P015_02Test, TheFirstVisitShowsTheTipWhichOnlyItsButtonClosesAndThenTheBagTakesHits) {
    open();
    // The first hit falls half a second before the slide-ins end and must not count. The next
    // run(0.5) completes kSlideInsDone exactly.
    run(kSlideInsDone - 0.5);
    hit();
    EXPECT_EQ(nuts->getHitCount(), 0) << "the bag is disabled while the slide-ins run";
    run(0.5);
    EXPECT_EQ(node("bag")->getPosition(), base("bag")->getSavedPosition());
    EXPECT_EQ(soundStarts("Common:083").size(), 1u);
    EXPECT_EQ(soundStarts("Common:007").size(), 2u);
    TRModalDialogEx* tip = nuts->getTipDialog();
    ASSERT_TRUE(tip->isShowing());
    EXPECT_TRUE(node("pop")->isVisible());
    // The visit is recorded when the tip opens, not when it closes.
    EXPECT_EQ(state()->getP015_02js(), 2);
    EXPECT_EQ(soundStarts("P015:004").size(), 1u);
    run(1.0);
    hit();
    EXPECT_EQ(nuts->getHitCount(), 0) << "the bag waits for the tip to close";

    // A weak reference, because closing may destroy the dialog. The check below accepts either a
    // dialog that is gone or one that no longer shows.
    engine::WeakNode<TRModalDialogEx> held(tip);
    press(node("close"));
    release();
    // Checked before any further waiting: the release on the button enables the bag without a
    // delay for the dialog to disappear.
    EXPECT_TRUE(base("bag")->isEnabled());
    run(1.0);
    EXPECT_TRUE(!held.get() || !held.get()->isShowing());
    hit();
    EXPECT_EQ(nuts->getHitCount(), 1);
}

TEST_F(P015_02Test, TheBackKeyDoesNotCloseTheTip) {
    open();
    run(kSlideInsDone + 1.0);
    // Held weakly so that a dialog destroyed by the key would show up as null instead of leaving a
    // dangling pointer.
    engine::WeakNode<TRModalDialogEx> tip(nuts->getTipDialog());
    app.keyReleased(6);
    run(kFrame);
    ASSERT_NE(tip.get(), nullptr);
    EXPECT_TRUE(tip.get()->isShowing());
}

TEST_F(P015_02Test, ALaterVisitOfTheRunEnablesTheBagAtOnceWithoutTheTip) {
    openLaterVisit();
    EXPECT_FALSE(nuts->getTipDialog()->isShowing());
    EXPECT_TRUE(soundStarts("P015:004").empty());
    EXPECT_TRUE(base("bag")->isEnabled());
}

TEST_F(P015_02Test, TheSwingHintLoopsFourSecondsAfterTheSlideInsUntilTheFirstHit) {
    openLaterVisit();
    // Nothing shows at 3.9 s, and by 4.5 s the hint is visible and already turned to a negative
    // angle, so it is swinging and not just displayed.
    run(3.9);
    EXPECT_FALSE(node("off001_f")->isVisible());
    run(0.6);
    EXPECT_TRUE(node("off001_f")->isVisible());
    EXPECT_LT(node("off001_f")->getRotation(), 0.0f);
    hit();
    EXPECT_FALSE(node("off001_f")->isVisible());
    // Two more seconds show that the hit ended the loop and did not merely hide the current swing.
    run(2.0);
    EXPECT_FALSE(node("off001_f")->isVisible());
}

TEST_F(P015_02Test, EachHitSwingsTheHammerAtTheTapAndItEndsAtTheSavedRotation) {
    openLaterVisit();
    const float rest = base("hammer")->getSavedRotation();
    hit();
    EXPECT_TRUE(node("hammerLayer")->isVisible());
    EXPECT_TRUE(node("hammer")->isVisible());
    const Vec2 tap = nuts->getTapPoint();
    EXPECT_EQ(tap, centreOf(node("bag")));
    // The layer's position is local to its parent, while the tap point is in world space, so the
    // two are compared after conversion.
    EXPECT_EQ(node("hammerLayer")->getParent()->convertToWorldSpace(node("hammerLayer")->getPosition()), tap);
    // Three frames before the end of the 0.3717 s swing the hammer is still shown; four frames
    // later, one past the end, it is gone.
    run(kSwingSeconds - 3 * kFrame);
    EXPECT_TRUE(node("hammerLayer")->isVisible()) << "still swinging";
    run(4 * kFrame);
    EXPECT_FALSE(node("hammerLayer")->isVisible());
    // The swing turns the hammer through float steps, so the end angle gets a small tolerance.
    EXPECT_NEAR(node("hammer")->getRotation(), rest, 1e-3);
}

TEST_F(P015_02Test, HitsCrushNut1ThenNut2By51AndTheReleaseAfterTheTenthEndsTheStep) {
    openLaterVisit();
    struct Expected {
        int nut1, nut2;
    };
    // Each hit adds 51, and 5 x 51 = 255 is full opacity. Hits 1 to 5 therefore fill nut002 and
    // hits 6 to 10 fill nut003; after hit 7 the pair reads 255 and 102.
    const Expected afterHit[] = {{51, 0},    {102, 0},   {153, 0},   {204, 0},   {255, 0},
                                 {255, 51}, {255, 102}, {255, 153}, {255, 204}, {255, 255}};
    for (int i = 0; i < 10; ++i) {
        press("bag");
        EXPECT_EQ(node("nut002")->getOpacity(), afterHit[i].nut1) << "hit " << i + 1;
        EXPECT_EQ(node("nut003")->getOpacity(), afterHit[i].nut2) << "hit " << i + 1;
        // On the tenth press both pictures are already full, but the star count must stay at 1
        // until the finger lifts, because the end is tested on release.
        EXPECT_EQ(litStars(), 1) << "never on a touch start";
        release();
        if (i < 9) {
            EXPECT_EQ(litStars(), 1) << "hit " << i + 1 << " is not enough";
        }
    }
    EXPECT_EQ(nuts->getHitCount(), 10);
    // The hits follow each other faster than the sound ends, so some of them start no new one.
    EXPECT_LT(soundStarts("P015:005").size(), 10u) << "not restarted while sounding";
    EXPECT_EQ(litStars(), 2);
    EXPECT_EQ(soundStarts("Common:090").size(), 1u);
    const double endAt = now();
    // A hit after the end must leave the count at 10.
    hit();
    EXPECT_EQ(nuts->getHitCount(), 10) << "the bag refuses touches after the end";
    ASSERT_TRUE(runUntil([] { return built(GAME_BROWNIE_3) > 0; }, 5.0));
    // Stays -1 when no change is found, which makes the 3.5 s check fail.
    double changeAt = -1;
    for (const testsupport::Recorded& change : recorded("pageChange"))
        if (change.value == 1 && change.at >= endAt) changeAt = change.at;
    EXPECT_NEAR(changeAt - endAt, 3.5, 3 * kFrame);
}

testsupport::TestApp::Options wideScreen() {
    testsupport::TestApp::Options options;
    // Wide enough to shift the layout away from the world origin, which the test below relies on.
    options.frameWidth = 1700;
    return options;
}

class P015_02WideTest : public P015_02Test {
protected:
    // wideScreen() is a free function because its result is needed before any part of the fixture
    // is constructed.
    P015_02WideTest() : P015_02Test(wideScreen()) {}
};

TEST_F(P015_02WideTest, TheHammerLandsOnTheTapThoughItsParentIsNotAtTheWorldOrigin) {
    openLaterVisit();
    engine::Node* layer = node("hammerLayer");
    // Without this offset local and world coordinates would agree, and a missing conversion would
    // go unnoticed.
    ASSERT_NE(layer->getParent()->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0)) << "the layout is offset";
    hit();
    const Vec2 tap = nuts->getTapPoint();
    EXPECT_EQ(tap, centreOf(node("bag")));
    const Vec2 landed = layer->getParent()->convertToWorldSpace(layer->getPosition());
    EXPECT_NEAR(landed.x, tap.x, 1e-3);
    EXPECT_NEAR(landed.y, tap.y, 1e-3);
}

}  // namespace
