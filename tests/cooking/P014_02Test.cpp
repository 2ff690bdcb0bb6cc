// The bagel oven step on its stand-ins: the ring dragged onto the oven's glow or sent back, the jump arrow
// between the placement and the dish tap, the door, the switch and the bake's timeline up to the shape step,
// the pet's two tracks and the photo hooks.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "BagelArt.h"
#include "BagelPlay.h"
#include "PlaceholderArt.h"
#include "app/PLoader.h"
#include "base/Random.h"
#include "cooking/bagel/P014_02.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "support/CookingPageHarness.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"
#include "ui/TipArrowSprite.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::bagel;
using namespace bagelplay;

class P014_02Test : public BagelPlay {
protected:
    // GAME_BAGEL_3 is added so that built() can count the shape step when the bake hands over to
    // it.
    P014_02Test() {
        // The oven switch's pictures are the toast oven's.
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "toast", "bagel"});
        pages.add<GAME_BAGEL_3>();
    }

    P014_02* open() {
        oven = enterPage<P014_02>(GAME_BAGEL_2);
        return oven;
    }

    // The finger is looked up by name at each call because it does not exist at first: the result
    // is null until the page makes it, about a second after the entry. The page must already be
    // open.
    GXSprite* dragFinger() const {
        return dynamic_cast<GXSprite*>(node("takepic")->getChildByName(HVTipHelper::kDragFingerName));
    }
    /// From the entry until the door has closed and the switch takes touches.
    void toSwitch() {
        open();
        ovenToSwitch();
    }
    // Makes the page's next random_int(0, 1) return value by finding a seed that starts with it
    // and seeding again, since the trial used the draw up. The value must be 0 or 1; for any other
    // the loop would not end.
    static void nextDraw(int value) {
        for (uint32_t seed = 1;; ++seed) {
            engine::RandomHelper::seed(seed);
            if (engine::RandomHelper::random_int(0, 1) != value) continue;
            engine::RandomHelper::seed(seed);
            return;
        }
    }

    P014_02* oven = nullptr;
};

TEST_F(P014_02Test, IsBuiltFromItsEntryWithItsNodesHiddenAndStarOneLit) {
    const PLoader* entry = PLoader::getLoader(GAME_BAGEL_2);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(oven->getGameNumber(), GAME_BAGEL_2);
    for (const char* hidden : {"sisi003_place", "close", "stickarrowdown", "oven002_B", "particle"})
        EXPECT_FALSE(node(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(node("open")->isVisible());
    EXPECT_FALSE(base("dish")->isEnabled());
    EXPECT_FALSE(base("oven_off")->isEnabled());
    EXPECT_EQ(node("takepic")->getLocalZOrder(), 9900);
    // The star from the dough step is already lit on entry; the second one comes at the end of the
    // bake.
    EXPECT_EQ(litStars(), 1);
    // The delay is 0 until the first drag hint has appeared and 5 from then on, so the first
    // finger comes early and later ones wait longer.
    EXPECT_EQ(oven->getHintDelay(), 0);
    run(1.0 + 2 * kFrame);
    EXPECT_NE(dragFinger(), nullptr);
    EXPECT_EQ(oven->getHintDelay(), 5);
}

TEST_F(P014_02Test, ALayoutWithoutANodeBuildsNoPage) {
    // With nothing but a root panel in the layout the node lookup fails, and the creator must
    // answer with null and a log line.
    app.writeAsset(art::kOvenLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_BAGEL_2)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P014_02: layout \"game/json/p014_bagel001.json\" has no node"));
}

TEST_F(P014_02Test, ARingDroppedOffTheGlowFliesBackSilentlyOnTheBoardAndWithASoundOffIt) {
    struct Case {
        const char* where;
        Vec2 to;
        size_t lostSounds;
    };
    // Both drops miss the glow. The first lies on the board and stays silent; the second lies
    // outside it and plays one sound. The counts add up over the rounds, so the silent case has to
    // come first.
    const Case kCases[] = {{"on the board", Vec2(120, 100), 0}, {"off the board", Vec2(1000, 700), 1}};
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.where);
        dragNamed("sisi003", c.to);
        EXPECT_FALSE(oven->isRingOverTarget());
        EXPECT_EQ(soundStarts("Common:015").size(), c.lostSounds);
        // A touch while it flies back is refused: no glide towards the finger starts.
        tapNamed("sisi003");
        EXPECT_EQ(node("sisi003")->getActionByTag(1), nullptr);
        EXPECT_TRUE(oven->isRingLocked());
        // The flight back takes 0.5 s, and the lock must last until it has ended. The ring must
        // then stand exactly on its saved place, or repeated misses would let it drift.
        run(0.5 + 2 * kFrame);
        EXPECT_FALSE(oven->isRingLocked());
        EXPECT_EQ(node("sisi003")->getPosition(), base("sisi003")->getSavedPosition());
        EXPECT_FALSE(oven->isRingPlaced());
    }
    // A tap without a move is not over the target either.
    tapNamed("sisi003");
    run(0.5 + 2 * kFrame);
    EXPECT_FALSE(oven->isRingPlaced());
    EXPECT_FALSE(base("dish")->isEnabled());
}

TEST_F(P014_02Test, TheJumpArrowJumpsOnlyBetweenThePlacementAndTheDishTap) {
    open();
    // Two idle seconds without the arrow show that it waits for the ring and not merely for time
    // to pass.
    run(2.0);
    EXPECT_FALSE(node("stickarrowdown")->isVisible());
    dragNamed("sisi003", glowCentre());
    EXPECT_TRUE(oven->isRingPlaced());
    EXPECT_FALSE(base("sisi003")->isEnabled());
    // The dragged ring gives way to the placed one after 0.2 s, while the dish opens for touches
    // only at about 0.5 s. The check between the two waits catches a dish that opens too early.
    run(0.2 + 2 * kFrame);
    ASSERT_EQ(soundStarts("P014:004").size(), 1u);
    EXPECT_FALSE(node("sisi003")->isVisible());
    EXPECT_TRUE(node("sisi003_place")->isVisible());
    EXPECT_FALSE(base("dish")->isEnabled());
    run(0.3);
    EXPECT_TRUE(base("dish")->isEnabled());
    EXPECT_TRUE(oven->isArrowActive());
    // The first jump comes on the 60th frame after the placement's delay.
    EXPECT_TRUE(runUntil([&] { return oven->isArrowJumping(); }, 1.1));
    EXPECT_TRUE(node("stickarrowdown")->isVisible());
    EXPECT_TRUE(runUntil([&] { return !oven->isArrowJumping(); }, 1.0));
    // Each jump must end where it began, or the arrow would wander off a little with every repeat.
    EXPECT_EQ(node("stickarrowdown")->getPosition(), base("stickarrowdown")->getSavedPosition());
    EXPECT_TRUE(runUntil([&] { return oven->isArrowJumping(); }, 1.1));
    // The tap falls in the middle of a jump, the harder case: the arrow has to vanish at once and
    // not finish its move.
    tapNamed("dish");
    EXPECT_FALSE(oven->isArrowActive());
    EXPECT_FALSE(base("dish")->isEnabled());
    // 120 frames are twice the 60-frame wait before a jump, so a counter left running would show
    // the arrow again within this loop.
    for (int frame = 0; frame < 120; ++frame) {
        run(kFrame);
        ASSERT_FALSE(node("stickarrowdown")->isVisible()) << frame;
    }
    EXPECT_EQ(soundStarts("Common:074").size(), 1u);
}

TEST_F(P014_02Test, TheDoorClosesThenTheSwitchBakesOnceAndTheShapeStepFollows) {
    open();
    placeRing();
    // An early tap on the switch must do nothing, not even make its sound; the bake needs the
    // closed door first.
    tapNamed("oven_off");
    EXPECT_TRUE(soundStarts("Common:076").empty()) << "disabled before the door closes";
    tapNamed("dish");
    run(0.5 + 2 * kFrame);
    EXPECT_EQ(node("dish")->getPosition(), node("poLayer")->getPosition());
    ASSERT_EQ(soundStarts("Common:072").size(), 1u);
    EXPECT_TRUE(node("close")->isVisible());
    EXPECT_FALSE(node("open")->isVisible());
    EXPECT_TRUE(base("oven_off")->isEnabled());
    EXPECT_TRUE(node("particle")->isVisible());
    ASSERT_NE(oven->getSwitchHintArrow(), nullptr);
    // The arrow is a child of oven001, so its place is compared in that node's space, without a
    // conversion to world space.
    EXPECT_EQ(oven->getSwitchHintArrow()->getPosition(), node("oven_off")->getPosition() + Vec2(60, -40));
    EXPECT_EQ(oven->getSwitchHintArrow()->getParent(), node("oven001"));

    tapNamed("oven_off");
    // The moment of the press is kept because the sound that ends the bake is measured from it,
    // not from the page's entry.
    const double pressed = now();
    tapNamed("oven_off");
    EXPECT_EQ(soundStarts("Common:076").size(), 1u) << "the switch reacts once";
    EXPECT_FALSE(node("particle")->isVisible());
    EXPECT_TRUE(node("oven002_B")->isVisible());
    EXPECT_EQ(soundStarts("Common:073").size(), 1u);
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("oven_off"))->getSpriteFileName(), "game/03_minigames/p009/oven_on.png");
    // After 4 s the glow is fully opaque, but the door is still shut and the second star dark. The
    // next second crosses the 5 s mark, where the door, the star, the sound and the switch's
    // picture all change.
    run(4.0 + 2 * kFrame);
    EXPECT_EQ(node("oven002_B")->getOpacity(), 255);
    EXPECT_EQ(litStars(), 1);
    EXPECT_TRUE(node("close")->isVisible());
    run(1.0);
    EXPECT_EQ(litStars(), 2);
    EXPECT_FALSE(node("close")->isVisible());
    EXPECT_FALSE(node("oven002_B")->isVisible());
    EXPECT_TRUE(node("open")->isVisible());
    ASSERT_EQ(soundStarts("Common:082").size(), 1u);
    EXPECT_NEAR(soundStarts("Common:082")[0] - pressed, 5.0, 3 * kFrame);
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("oven_off"))->getSpriteFileName(), "game/03_minigames/p009/oven_off.png");
    run(0.2 + kFrame);
    EXPECT_EQ(soundStarts("Common:075").size(), 1u);
    EXPECT_EQ(soundStarts("Common:091").size(), 1u);
    // The shape step must not come within these 2.2 s, yet it must be built once in the second
    // after them.
    run(2.2);
    EXPECT_EQ(built(GAME_BAGEL_3), 0);
    EXPECT_TRUE(runUntil([&] { return built(GAME_BAGEL_3) == 1; }, 1.0));
}

TEST_F(P014_02Test, ThePetFidgetsOnTrackOneAndReactsToATapOnTrackTwo) {
    open();
    auto* pet = dynamic_cast<GXSkeletonAnimation*>(node("pet007"));
    ASSERT_NE(pet, nullptr);
    run(6.0 + 2 * kFrame);
    EXPECT_EQ(pet->getPlayingAnimationName(1), "aniClick");
    EXPECT_TRUE(oven->isPetIdleShown());
    run(art::kPetClickSeconds);
    EXPECT_FALSE(oven->isPetIdleShown());
    EXPECT_EQ(pet->getPlayingAnimationName(0), "aniIdle");

    struct Case {
        int draw;
        const char* animation;
        float seconds;
    };
    // The draws run the other way round from the dough step: here 1 plays aniWalk and 0 plays
    // aniClick.
    constexpr Case kCases[] = {{1, "aniWalk", art::kPetWalkSeconds}, {0, "aniClick", art::kPetClickSeconds}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.animation);
        nextDraw(c.draw);
        tapNamed("pet007");
        EXPECT_TRUE(oven->isPetBusy());
        EXPECT_EQ(pet->getPlayingAnimationName(2), c.animation);
        tapNamed("pet007");
        EXPECT_EQ(pet->getPlayingAnimationName(2), c.animation) << "refused while it reacts";
        run(c.seconds + 2 * kFrame);
        EXPECT_FALSE(oven->isPetBusy());
        EXPECT_EQ(pet->getPlayingAnimationName(0), "aniIdle");
        // A reaction sets the fidget timer back. At most the couple of frames since its end have
        // been counted, well under 0.1 s.
        EXPECT_LT(oven->getPetIdleTime(), 0.1f);
    }
}

TEST_F(P014_02Test, APhotoHidesTheFingerTheJumpArrowAndTheSwitchArrowAndItsViewShowsTheHintsAgain) {
    open();
    run(1.0 + 2 * kFrame);
    ASSERT_NE(dragFinger(), nullptr);
    oven->onSnapshotBefore();
    EXPECT_FALSE(dragFinger()->isVisible());
    oven->onSnapshotAfter();
    EXPECT_FALSE(dragFinger()->isVisible());
    oven->onSnapshotClosed();
    EXPECT_TRUE(dragFinger()->isVisible());

    placeRing();
    tapNamed("dish");
    run(0.5 + 2 * kFrame);
    ASSERT_NE(oven->getSwitchHintArrow(), nullptr);
    // The switch arrow is made when the door closes but becomes visible later, so the photo has to
    // wait for it.
    ASSERT_TRUE(runUntil([this] { return oven->getSwitchHintArrow()->isVisible(); }, 6.0));
    oven->onSnapshotBefore();
    EXPECT_FALSE(oven->getSwitchHintArrow()->isVisible());
    EXPECT_FALSE(node("stickarrowdown")->isVisible());
    oven->onSnapshotClosed();
    // The switch has not been pressed, so its hint is still due and returns when the view closes.
    EXPECT_TRUE(oven->getSwitchHintArrow()->isVisible());
}

}  // namespace
