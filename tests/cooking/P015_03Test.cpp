// The brownie sifting step on its stand-ins: the slide-ins, a drop off the bowl and its return, the pour chain
// from a drop on the bowl's back, the pour sound stopped with the pour skeleton, and the hand-over to the
// mixing step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrownieArt.h"
#include "BrowniePlay.h"
#include "PlaceholderArt.h"
#include "app/Common.h"
#include "app/PLoader.h"
#include "cooking/brownie/P015_03.h"
#include "framework/GXSprite.h"
#include "support/LayoutWriter.h"
#include "support/SoundLog.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::brownie;

using namespace brownieplay;

/// From the entry until the flour takes touches: 1 s, then three slide-ins of 1 s.
constexpr double kFlourReady = 4.0 + 3 * kFrame;
/// From a drop on the bowl's back: to the pour point and tilted (1 s), the three flour stages (3 s).
constexpr double kStagesDone = 1.0 + 3.0;
/// Then upright and home (1 s), the flour out, the sieve out and the bowl to the middle (1 s each).
constexpr double kEnd = kStagesDone + 1.0 + 3.0;

// Tests enter the sifting page, wait for kFlourReady and then drop the flour either beside the
// bowl, which sends it home, or on the bowl's back, which starts an unstoppable chain of pour,
// stages, exit and page change. Times in the chain are measured from the drop and compared with
// kStagesDone and kEnd. The mixing page is registered so that the hand-over can be counted, and
// sifting is null before open().
class P015_03Test : public BrowniePlay {
protected:
    P015_03Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "brownie"});
        pages.add<GAME_BROWNIE_4>();
    }

    P015_03* open() {
        sifting = enterPage<P015_03>(GAME_BROWNIE_3);
        return sifting;
    }

    P015_03* sifting = nullptr;
};

TEST_F(P015_03Test, IsBuiltFromItsEntryWithItsToolsOffScreenAndTheFlourDisabled) {
    ASSERT_NE(PLoader::getLoader(GAME_BROWNIE_3), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(sifting->getGameNumber(), GAME_BROWNIE_3);
    const engine::Rect& visible = sifting->getVisibleRect();
    // The tools wait beyond three different edges: the bowl below, the sieve to the left, the
    // flour above.
    EXPECT_FLOAT_EQ(node("bowl")->getPositionY(), visible.getMinY() - 500);
    EXPECT_FLOAT_EQ(node("shaizi")->getPositionX(), visible.getMinX() - 500);
    EXPECT_FLOAT_EQ(node("flour")->getPositionY(), visible.getMaxY() + 300);
    EXPECT_FALSE(base("flour")->isEnabled());
    EXPECT_FALSE(node("pour")->isVisible());
    EXPECT_FALSE(node("light")->isVisible());
    EXPECT_EQ(node("flour001")->getOpacity(), 0);
    EXPECT_EQ(node("takepic")->getLocalZOrder(), 9900);
}

TEST_F(P015_03Test, ALayoutWithoutANodeBuildsNoPage) {
    // The bare layout must be in place before the selector is called, since it is read while the
    // page is built.
    app.writeAsset(art::kSiftingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_BROWNIE_3)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P015_03: layout \"game/json/p015_brownie002.json\" has no node"));
}

TEST_F(P015_03Test, TheSlideInsBringTheToolsAndTheStarBarKeepsTheTwoEarlierStars) {
    open();
    run(kFlourReady - 0.5);
    tapNamed("flour");
    // An accepted touch locks the flour, so an unlocked flour shows that the tap never reached it.
    EXPECT_FALSE(sifting->isFlourLocked()) << "disabled while sliding in";
    run(0.5);
    EXPECT_EQ(node("flour")->getPosition(), base("flour")->getSavedPosition());
    EXPECT_TRUE(base("flour")->isEnabled());
    EXPECT_EQ(soundStarts("Common:083").size(), 2u);
    EXPECT_EQ(soundStarts("Common:007").size(), 1u);
    // No earlier step was played in this test, so the two lit stars come with the page itself.
    EXPECT_EQ(litStars(), 2);
}

TEST_F(P015_03Test, ADropOffTheBowlReturnsTheFlourAndUnlocksItHalfASecondLater) {
    open();
    run(kFlourReady);
    // This point lies off the bowl, so the drop fails; the flour locks at once and its shadow
    // stays hidden until it is home.
    dragNamed("flour", Vec2(250, 650));
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    EXPECT_TRUE(sifting->isFlourLocked());
    EXPECT_FALSE(node("shadow")->isVisible());
    // The tap comes 0.3 s into the 0.5 s return and must not add a second pick-up sound. The
    // remaining 0.2 s and two spare frames finish the return.
    run(0.3);
    tapNamed("flour");
    EXPECT_EQ(soundStarts("Common:010").size(), 1u) << "refused while returning";
    run(0.2 + 2 * kFrame);
    EXPECT_EQ(node("flour")->getPosition(), base("flour")->getSavedPosition());
    EXPECT_FALSE(sifting->isFlourLocked());
    EXPECT_TRUE(node("shadow")->isVisible());
    EXPECT_FLOAT_EQ(sifting->getHintDelay(), 5.0f);
    // A failed drop must not start the pour.
    EXPECT_TRUE(soundStarts("P015:006").empty());
}

TEST_F(P015_03Test, ADropOnTheBowlsBackPoursTheFlourAndTheMixingStepOpensAfterTheEnd) {
    open();
    run(kFlourReady);
    siftFlour();
    // Zero point for the end time checked further down.
    const double droppedAt = now();
    run(1.0 + 2 * kFrame);
    EXPECT_FLOAT_EQ(node("flour")->getRotation(), -40.0f);
    ASSERT_EQ(soundStarts("P015:006").size(), 1u);
    EXPECT_TRUE(node("pour")->isVisible());
    EXPECT_TRUE(Common::sound.isPlaying("P015:006"));
    // The one Common:010 belongs to the drag; the flour no longer takes touches once it has been
    // dropped on the bowl.
    tapNamed("flour");
    EXPECT_EQ(soundStarts("Common:010").size(), 1u) << "the flour refuses touches after the drop";
    // Runs for the length of the pour animation. The sound must end with it, even though the flour
    // stages may still be appearing.
    run(art::kPourSeconds + 2 * kFrame);
    EXPECT_FALSE(Common::sound.isPlaying("P015:006")) << "stopped when the pour animation completes";
    // The runs since the drop now add up to 4 s plus four frames: 1 s of tilt and the three 1 s
    // stages, however long the pour animation is.
    run(kStagesDone - 1.0 - art::kPourSeconds);
    for (const char* stage : {"flour001", "flour002", "flour003"}) EXPECT_EQ(node(stage)->getOpacity(), 255) << stage;
    EXPECT_FALSE(node("pour")->isVisible());

    ASSERT_TRUE(runUntil([this] { return !soundStarts("P015:007").empty(); }, kEnd));
    // kEnd is 4 + 1 + 3 = 8 s after the drop.
    EXPECT_NEAR(soundStarts("P015:007")[0] - droppedAt, kEnd, 4 * kFrame);
    EXPECT_GT(node("flour")->getPositionX(), sifting->getVisibleRect().getMaxX());
    EXPECT_LT(node("shaizi")->getPositionX(), sifting->getVisibleRect().getMinX());
    // Both positions are converted to world space, because the bowl and the background piece may
    // have different parents.
    const Vec2 bowlAt = node("bowl")->getParent()->convertToWorldSpace(node("bowl")->getPosition());
    EXPECT_EQ(bowlAt, node("bg001")->getParent()->convertToWorldSpace(node("bg001")->getPosition()));
    EXPECT_TRUE(node("light")->isVisible());
    EXPECT_EQ(litStars(), 2) << "the step lights no star";
    const double endAt = now();
    ASSERT_TRUE(runUntil([] { return built(GAME_BROWNIE_4) > 0; }, 5.0));
    double changeAt = -1;
    for (const testsupport::Recorded& change : recorded("pageChange"))
        if (change.value == 1 && change.at >= endAt) changeAt = change.at;
    EXPECT_NEAR(changeAt - endAt, 3.5, 3 * kFrame);
}

TEST_F(P015_03Test, APourLongerThanTheThreeStagesFallsSilentWhenThePourIsCleared) {
    // The skeleton and the sound have to be replaced before open(). The sound lasts 2 s longer
    // than the animation, so it cannot run out by itself during the test.
    replaceSkeleton(art::kPourSkeleton, art::kLongPourSkeleton);
    testsupport::writeSounds(app, {"P015:006"}, art::kLongPourSeconds + 2.0);
    open();
    run(kFlourReady);
    siftFlour();
    run(1.0 + 2 * kFrame);
    ASSERT_TRUE(Common::sound.isPlaying("P015:006"));
    // This stops two frames before the stages end at 4 s: 1 s + 2 frames + 3 s - 4 frames. The
    // next four frames lead to two frames past it.
    run(3.0 - 4 * kFrame);
    EXPECT_TRUE(Common::sound.isPlaying("P015:006")) << "through the three stages";
    run(4 * kFrame);
    ASSERT_FALSE(node("pour")->isVisible()) << "the pour is cleared";
    // Neither the animation nor the sound has finished, so the silence comes from clearing the
    // pour.
    EXPECT_FALSE(Common::sound.isPlaying("P015:006"));
}

}  // namespace
