// The brownie melting step on its stand-ins: the opening, the kettle's pours into the two pots in either order,
// the hand's delivery, the blinking switch hint, the switches and the hand-over to the nut crushing step.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "BrownieArt.h"
#include "BrowniePlay.h"
#include "PlaceholderArt.h"
#include "app/Common.h"
#include "app/PLoader.h"
#include "cooking/brownie/P015_01.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXSprite.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::brownie;

using namespace brownieplay;

class P015_01Test : public BrowniePlay {
protected:
    P015_01Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "brownie"});
        pages.add<GAME_BROWNIE_2>();
    }

    P015_01* open() {
        melting = enterPage<P015_01>(GAME_BROWNIE);
        return melting;
    }

    // Any n other than 1 gives "002", so callers have to keep n to 1 or 2.
    static std::string pot(int n) { return n == 1 ? "001" : "002"; }
    // A node's position is in its parent's space, so the parent does the conversion. World points
    // let the finger under "takepic" be compared with pots that may hang under another parent. The
    // item must have a parent.
    static Vec2 worldOf(const engine::Node* item) {
        return item->getParent()->convertToWorldSpace(item->getPosition());
    }
    // Looked up afresh on each call. The result is null while no such child exists, so callers
    // test it before use.
    GXSprite* dragFinger() const {
        return dynamic_cast<GXSprite*>(node("takepic")->getChildByName(HVTipHelper::kDragFingerName));
    }

    /// The pot whose layer the finger comes closest to within the seconds (0 when no finger is seen).
    int hintTarget(double seconds) {
        // The largest double marks "no finger seen yet", since a measured distance replaces it
        // through min.
        double closest[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
        for (double t = 0; t < seconds; t += kFrame) {
            // Time advances before each sample. The finger moves, so one sample would not tell its
            // target; the smallest distance to each pot over the whole window does.
            run(kFrame);
            const GXSprite* finger = dragFinger();
            // A hidden finger still has a position, which must not count as a hint.
            if (!finger || !finger->isVisible()) continue;
            for (int n = 1; n <= 2; ++n)
                closest[n - 1] = std::min<double>(closest[n - 1], worldOf(finger).distance(worldOf(node(pot(n)))));
        }
        // Both entries are updated in the same pass, so testing the first one is enough.
        if (closest[0] == std::numeric_limits<double>::max()) return 0;
        return closest[0] < closest[1] ? 1 : 2;
    }
    /// From the entry through both pours, in the order given, until the switches take touches.
    void toSwitches(int first = 1) {
        // This enters the page itself, so a test using it must not call open() first.
        open();
        potsToSwitches(first);
    }

    P015_01* melting = nullptr;
};

TEST_F(P015_01Test, IsBuiltFromItsEntryAndParksItsNodesOffScreen) {
    const PLoader* entry = PLoader::getLoader(GAME_BROWNIE);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(melting->getGameNumber(), GAME_BROWNIE);
    const engine::Rect& visible = melting->getVisibleRect();
    // The kettle waits 300 above the top edge and the pots 500 below the bottom edge, measured
    // from the visible rectangle so the check holds for other screen sizes too.
    EXPECT_FLOAT_EQ(node("kettle")->getPositionY(), visible.getMaxY() + 300);
    EXPECT_FALSE(base("kettle")->isEnabled());
    for (int n = 1; n <= 2; ++n) {
        EXPECT_FLOAT_EQ(node(pot(n))->getPositionY(), visible.getMinY() - 500);
        // The water starts with no width; a finished pour brings it to its saved X scale, which
        // the order test checks.
        EXPECT_FLOAT_EQ(node("water00" + std::to_string(n))->getScaleX(), 0.0f);
        EXPECT_FALSE(node("zhengjia00" + std::to_string(n))->isVisible());
        EXPECT_FALSE(node("dish00" + std::to_string(n))->isVisible());
        EXPECT_FALSE(node("off00" + std::to_string(n) + "_f")->isVisible());
        EXPECT_FALSE(base("off00" + std::to_string(n))->isEnabled());
        // The tag carries the switch's number, 1 or 2.
        EXPECT_EQ(node("off00" + std::to_string(n))->getTag(), n);
    }
    for (const char* stage : {"choco001", "choco003", "butter002"}) EXPECT_EQ(node(stage)->getOpacity(), 0) << stage;
    EXPECT_EQ(node("takepic")->getLocalZOrder(), 9900);
}

TEST_F(P015_01Test, ALayoutWithoutANodeBuildsNoPage) {
    // The fixture has already written a good layout, so this overwrites it with a bare root panel.
    // It has to happen before the page is built. The create selector is then called directly and
    // must give null and a log line, not a half-built page.
    app.writeAsset(art::kMeltingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_BROWNIE)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P015_01: layout \"game/json/p015_brownie.json\" has no node"));
}

TEST_F(P015_01Test, TheOpeningLandsPotsRacksAndKettleAndTheFirstHintWaitsOneAndAHalfSeconds) {
    open();
    // The two extra frames absorb rounding of the 2 s opening to whole frames.
    run(2.0 + 2 * kFrame);
    EXPECT_EQ(node("002")->getPosition(), base("002")->getSavedPosition());
    EXPECT_EQ(soundStarts("Common:083").size(), 2u);
    EXPECT_TRUE(node("zhengjia001")->isVisible());
    // Subtracts what has already run, so the total is kKettleReady.
    run(kKettleReady - 2.0 - 2 * kFrame);
    EXPECT_EQ(node("zhengjia002")->getPosition(), base("zhengjia002")->getSavedPosition());
    const std::vector<double> racks = soundStarts("P006:009");
    ASSERT_EQ(racks.size(), 2u);
    // The racks are expected to sound at 3.1 s and 4.1 s, one second apart. The second gets three
    // frames of tolerance instead of two.
    EXPECT_NEAR(racks[0], 2.5 + 0.6, 2 * kFrame);
    EXPECT_NEAR(racks[1], 3.5 + 0.6, 3 * kFrame);
    EXPECT_EQ(soundStarts("Common:007").size(), 1u) << "the kettle";
    EXPECT_TRUE(base("kettle")->isEnabled());
    // This stops 0.1 s short of the 1.5 s wait. The finger may already exist by then, so a
    // missing, hidden or fully transparent one all count as no hint.
    run(1.4);
    EXPECT_FALSE(dragFinger() && dragFinger()->isVisible() && dragFinger()->getOpacity() > 0);
    EXPECT_EQ(hintTarget(2.0), 1);
    // Later hints wait 5 s, not 1.5 s, which is why the order test watches for 5 + 2 s.
    EXPECT_FLOAT_EQ(melting->getHintDelay(), 5.0f);
}

TEST_F(P015_01Test, ATapOnTheKettleGlidesItBackAndItIsRefusedUntilItHasSettled) {
    open();
    run(kKettleReady);
    // A tap picks the kettle up and releases it away from the pots, so it sounds once and glides
    // home.
    tapNamed("kettle");
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    EXPECT_TRUE(melting->isKettleBusy());
    // The second tap comes 0.25 s into the glide and must not add a sound. After another 0.3 s,
    // 0.55 s in all, the kettle is home and free again.
    run(0.25);
    tapNamed("kettle");
    EXPECT_EQ(soundStarts("Common:010").size(), 1u) << "refused while gliding back";
    run(0.3);
    EXPECT_FALSE(melting->isKettleBusy());
    EXPECT_EQ(node("kettle")->getPosition(), base("kettle")->getSavedPosition());
    // The third tap is accepted, which shows that the refusal was temporary.
    tapNamed("kettle");
    EXPECT_EQ(soundStarts("Common:010").size(), 2u);
}

/// The pots poured in either order: the hint points at pot 1 until its pour has begun, the kettle is refused
/// while it pours and returns, and after the second pour the hand brings chocolate and butter.
class P015_01OrderTest : public P015_01Test, public ::testing::WithParamInterface<int> {};

TEST_P(P015_01OrderTest, BothPotsAreFilledAndTheHandDeliversBothIngredients) {
    // 3 - first gives the other pot: 1 becomes 2 and 2 becomes 1.
    const int first = GetParam(), second = 3 - first;
    open();
    run(kKettleReady);
    dropKettleOn(first);
    EXPECT_TRUE(melting->isPotReached(first));
    EXPECT_FALSE(melting->isPotReached(second));
    // With pot 2 first this stays false, and the hint then goes on pointing at pot 1.
    EXPECT_EQ(melting->isPot1PourBegun(), first == 1);
    run(1.0 + 3 * kFrame);
    EXPECT_FLOAT_EQ(node("kettle")->getRotation(), -35.0f);
    EXPECT_EQ(soundStarts("P015:013").size(), 1u);
    // One tap falls about 1 s after the drop, during the pour, and the next about 2 s later, on
    // the way back. The single Common:010 is the one from the drag itself.
    tapNamed("kettle");
    run(2.0);
    tapNamed("kettle");
    EXPECT_EQ(soundStarts("Common:010").size(), 1u) << "refused while pouring and returning";
    // The waits since the drop add up to kPourDone: (1 s + 3 frames) + 2 s + the rest.
    run(kPourDone - 3.0 - 3 * kFrame);
    EXPECT_TRUE(melting->isPotFilled(first));
    EXPECT_FLOAT_EQ(node("water00" + std::to_string(first))->getScaleX(),
                    base("water00" + std::to_string(first))->getSavedScaleX());
    EXPECT_FALSE(melting->isKettleBusy());
    EXPECT_EQ(hintTarget(5.0 + 2.0), first == 1 ? 2 : 1) << "pot 1 until its pour has begun";

    dropKettleOn(second);
    run(kPourDone);
    EXPECT_TRUE(melting->isPotFilled(second));
    EXPECT_LT(node("kettle")->getPositionY(), melting->getVisibleRect().getMaxY()) << "not gone yet";
    // At this point the chocolate has been delivered but the butter has not, so the switches must
    // still be off.
    run(1.0 + 2.0);
    EXPECT_GT(node("kettle")->getPositionY(), melting->getVisibleRect().getMaxY());
    EXPECT_EQ(node("choco001")->getOpacity(), 255);
    EXPECT_TRUE(node("dish001")->isVisible());
    EXPECT_EQ(node("butter001")->getOpacity(), 0);
    EXPECT_FALSE(base("off001")->isEnabled());
    // The second delivery takes about 2 s more. The switches are enabled only once both
    // ingredients are in and the hand is back at its saved place.
    run(2.0 + 4 * kFrame);
    EXPECT_EQ(node("butter001")->getOpacity(), 255);
    EXPECT_TRUE(node("dish002")->isVisible());
    EXPECT_EQ(soundStarts("P015:001").size(), 2u);
    EXPECT_EQ(node("hand")->getPosition(), base("hand")->getSavedPosition());
    EXPECT_TRUE(base("off001")->isEnabled());
    EXPECT_TRUE(base("off002")->isEnabled());
}

// The name generator replaces the numeric suffixes, so a failure names the pouring order.
INSTANTIATE_TEST_SUITE_P(Orders, P015_01OrderTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return param.param == 1 ? std::string("Pot1First") : std::string("Pot2First");
                         });

TEST_F(P015_01Test, ADragAcrossBothZonesPoursIntoPot1AndTheNextReleaseIntoPot2) {
    open();
    run(kKettleReady);
    press("kettle");
    // The midpoint of the two drop zones lets one drag reach both pots.
    const Vec2 between = (centreOf(node("layerpos")) + centreOf(node("layerposTwo"))) * 0.5f;
    // moveBy takes an offset, so the current finger position is subtracted from the target.
    moveBy(between.x - finger().x, between.y - finger().y);
    // One more small move delivers a further touch move while the kettle is already between the
    // zones.
    moveBy(0, 1);
    release();
    // Both pots are marked as reached, yet the release starts one pour only, and pot 1 comes
    // first.
    EXPECT_TRUE(melting->isPotReached(1));
    EXPECT_TRUE(melting->isPotReached(2));
    run(kPourDone);
    EXPECT_TRUE(melting->isPotFilled(1));
    EXPECT_FALSE(melting->isPotFilled(2));
    // No second drag is needed: pot 2 is still marked as reached, so the release of a plain tap at
    // home starts its pour.
    tapNamed("kettle");
    run(kPourDone);
    EXPECT_TRUE(melting->isPotFilled(2));
}

TEST_F(P015_01Test, TheHighlightsBlinkWithTheHintSoundEveryTwentyTicksUntilBothSwitchesAreOn) {
    toSwitches();
    ASSERT_NE(node("off001_f"), nullptr);
    ASSERT_TRUE(base("off001")->isEnabled());
    double firstShownAt = -1;
    bool seenHidden = false;
    for (int frame = 0; frame < 60; ++frame) {
        run(kFrame);
        if (node("off001_f")->isVisible() && firstShownAt < 0) firstShownAt = now();
        // Hidden frames count only after the first visible one; otherwise the state before the
        // first blink would pass for blinking.
        seenHidden = seenHidden || (firstShownAt >= 0 && !node("off001_f")->isVisible());
    }
    ASSERT_GE(firstShownAt, 0);
    EXPECT_TRUE(seenHidden);
    run(10.0);
    std::vector<double> hints = soundStarts("Common:027");
    // An assert, because the next lines index both entries. Twenty ticks in 10 s make one tick
    // every 0.5 s.
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_NEAR(hints[0], firstShownAt, kFrame) << "on the first tick";
    EXPECT_NEAR(hints[1] - hints[0], 10.0, 3 * kFrame);

    // Switch 2: melts pot 2 only; switch 1 keeps blinking; a second tap on it does nothing.
    tapNamed("off002");
    EXPECT_EQ(soundStarts("P015:014").size(), 1u);
    EXPECT_TRUE(melting->isSwitchOn(2));
    EXPECT_FALSE(node("off002_f")->isVisible());
    EXPECT_EQ(soundStarts("P015:002").size(), 1u);
    // After the 4 s melt the butter's last stage is opaque while choco002 is still at 0, so pot 1
    // was left alone.
    run(4.0 + 2 * kFrame);
    EXPECT_EQ(node("butter003")->getOpacity(), 255);
    EXPECT_EQ(node("choco002")->getOpacity(), 0);
    tapNamed("off002");
    EXPECT_EQ(soundStarts("P015:014").size(), 1u) << "each switch works once";
    EXPECT_EQ(litStars(), 0);

    tapNamed("off001");
    EXPECT_EQ(melting->getSwitchesOn(), 2);
    EXPECT_EQ(soundStarts("P015:002").size(), 1u) << "not restarted while sounding";
    run(4.0);
    EXPECT_EQ(soundStarts("Common:027").size(), 2u);
    EXPECT_FALSE(node("off001_f")->isVisible());
    EXPECT_FALSE(node("off002_f")->isVisible());
}

TEST_F(P015_01Test, TheStarLightsFourSecondsAfterTheSecondSwitchAndTheNutStepOpensTwoAndAHalfLater) {
    toSwitches(2);
    tapNamed("off001");
    tapNamed("off002");
    // The times below are measured from this moment, right after the second tap.
    const double secondSwitch = now();
    run(3.9);
    EXPECT_EQ(litStars(), 0);
    // At 3.9 s no star may be lit; the search then allows 0.3 s more, and the star must fall
    // within three frames of 4.0 s.
    ASSERT_TRUE(runUntil([this] { return litStars() == 1; }, 0.3));
    EXPECT_NEAR(now() - secondSwitch, 4.0, 3 * kFrame);
    EXPECT_FALSE(Common::sound.isPlaying("P015:002"));
    EXPECT_FALSE(dynamic_cast<engine::ParticleSystemQuad*>(node("particle001"))->isActive());
    ASSERT_TRUE(runUntil([] { return built(GAME_BROWNIE_2) > 0; }, 5.0));
    // If no matching change is recorded, -1 stays and the final comparison fails, since it is
    // nowhere near 6.5.
    double changeAt = -1;
    for (const testsupport::Recorded& change : recorded("pageChange"))
        if (change.value == 1 && change.at > secondSwitch) changeAt = change.at;
    // 6.5 s is the 4 s until the star plus the 2.5 s until the next page.
    EXPECT_NEAR(changeAt - secondSwitch, 6.5, 3 * kFrame);
}

}  // namespace
