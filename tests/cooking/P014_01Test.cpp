// The bagel dough step on its stand-ins: the switches filling the bowls in any order with the hint arrow, the
// pours onto the board, the knife's cut and its failed drops, the fold's hand-over to the oven step, the pets
// and the photo hooks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BagelArt.h"
#include "BagelPlay.h"
#include "PlaceholderArt.h"
#include "app/PLoader.h"
#include "base/Random.h"
#include "cooking/bagel/P014_01.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "support/CookingPageHarness.h"
#include "support/LayoutWriter.h"
#include "ui/TipArrowSprite.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::bagel;
using namespace bagelplay;

/// From a switch's release until its bowl is full (0.5 s, then the 0.2 s fades).
constexpr double kBowlFull = 0.7 + 2 * kFrame;
// Where a hint arrow stands from the node it points at. A switch at (200, 300) in world space has
// its arrow at (260, 260).
const Vec2 kArrowOffset(60, -40);

// Fills one integer into a node name, so "off%03d" with 3 gives "off003". The buffer holds 31
// characters and a terminator; a longer name would be cut and no longer match its node.
std::string numbered(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

class P014_01Test : public BagelPlay {
protected:
    // The pictures and layouts are written before a test enters the page, which is built from
    // them. GAME_BAGEL_2 is added so that built() can count the page the fold hands over to.
    P014_01Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "bagel"});
        pages.add<GAME_BAGEL_2>();
    }

    // Keeps the entered page in bagel, which the tests read afterwards, so a test calls this
    // before it touches the page's own getters.
    P014_01* open() {
        bagel = enterPage<P014_01>(GAME_BAGEL);
        return bagel;
    }

    // The cast gives null for a node that is missing or is no sprite. shows() uses the result
    // directly, so it has to be given the name of a sprite.
    GXSprite* sprite(const std::string& name) const { return dynamic_cast<GXSprite*>(node(name)); }
    GXSkeletonAnimation* skeleton(const std::string& name) const {
        return dynamic_cast<GXSkeletonAnimation*>(node(name));
    }
    // The search starts at the bowl because child names repeat: "c001" exists in all four bowls,
    // and a lookup by name alone could not tell them apart.
    engine::Node* bowlChild(int n, const std::string& child) const { return node(numbered("b%03d", n))->getChildByName(child); }
    // A node's position is relative to its parent, so the parent does the conversion and the node
    // must have one. The arrow over the switches is compared in this common space.
    static Vec2 worldOf(const engine::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    bool shows(const std::string& name, const char* picture) const {
        return sprite(name)->getSpriteFileName() == picture;
    }

    /// From the entry through the four fills and the pours until the knife takes touches.
    void toKnife() {
        open();
        doughToKnife();
    }

    P014_01* bagel = nullptr;
};

TEST_F(P014_01Test, IsBuiltFromItsEntryAndParksItsNodesOffScreen) {
    const PLoader* entry = PLoader::getLoader(GAME_BAGEL);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(bagel->getGameNumber(), GAME_BAGEL);
    const engine::Rect& visible = bagel->getVisibleRect();
    // The parking places are measured from the visible rectangle and not from fixed coordinates,
    // so the checks hold whatever the screen's width and height.
    EXPECT_FLOAT_EQ(node("machine")->getPositionX(), visible.getMinX() - 500);
    EXPECT_FLOAT_EQ(node("board")->getPositionY(), visible.getMinY() - 500);
    EXPECT_FLOAT_EQ(node("knife")->getPositionX(), visible.getMaxX() + 300);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FLOAT_EQ(node(numbered("b%03d", n))->getPositionX(), visible.getMinX() - 300) << n;
        EXPECT_EQ(node(numbered("b%03d", n))->getLocalZOrder(), node("board")->getLocalZOrder() + 10);
        EXPECT_EQ(bowlChild(n, "c001")->getOpacity(), 0);
        EXPECT_FALSE(base(numbered("off%03d", n))->isEnabled()) << n;
        // Tags count from zero while names count from one: off003 carries tag 2.
        EXPECT_EQ(node(numbered("off%03d", n))->getTag(), n - 1);
        EXPECT_FALSE(node(numbered("miantuan_fang%03d", n))->isVisible());
        EXPECT_FALSE(node(numbered("spinebowl%03d", n))->isVisible());
    }
    for (const char* hidden : {"sisi001", "sisi002", "sisi003", "cut_miantuan", "cut_maintuan_end", "spineend"})
        EXPECT_FALSE(node(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(base("knife")->isEnabled());
    EXPECT_FALSE(base("spineend")->isEnabled());
    EXPECT_EQ(skeleton("pet_005")->getPlayingAnimationName(0), "aniIdle");
}

TEST_F(P014_01Test, ALayoutWithoutANodeBuildsNoPage) {
    // The layout written here holds nothing but a root panel, so the page fails on a node it looks
    // up. The creator then has to return null and log the reason, not hand out a half-built page.
    app.writeAsset(art::kDoughLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_BAGEL)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P014_01: layout \"game/json/p014_bagel.json\" has no node"));
}

TEST_F(P014_01Test, TheOpeningBringsTheMachineThenTheBowlsAndTheSwitchesWithTheFirstArrow) {
    open();
    run(2.0 + 2 * kFrame);
    EXPECT_EQ(node("machine")->getPosition(), base("machine")->getSavedPosition());
    // Made 2 s after the entry, when the machine is in the last frame of its move in.
    ASSERT_NE(bagel->getHintArrow(), nullptr);
    // The machine comes in from the left and still has a frame to go when the arrow takes its
    // place, so x may differ by up to 5. The height does not change in that move and is compared
    // exactly.
    EXPECT_NEAR(bagel->getHintArrow()->getPositionX(), worldOf(node("off001")).x + kArrowOffset.x, 5.0f);
    EXPECT_FLOAT_EQ(bagel->getHintArrow()->getPositionY(), worldOf(node("off001")).y + kArrowOffset.y);
    // The arrow appears before the switch it points at can be pressed; the switches open later,
    // once the bowls are in place.
    EXPECT_FALSE(base("off001")->isEnabled());
    run(kSwitchesReady - 2.0);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(node(numbered("b%03d", n))->getPosition(), base(numbered("b%03d", n))->getSavedPosition());
        EXPECT_TRUE(base(numbered("off%03d", n))->isEnabled());
    }
    ASSERT_EQ(soundStarts("Common:083").size(), 1u);
    // Time advances in whole frames, so a start may fall slightly beside its nominal second; two
    // frames are allowed for that.
    EXPECT_NEAR(soundStarts("Common:083")[0], 2.3, 2 * kFrame);
    run(0.5);
    ASSERT_EQ(soundStarts("P014:012").size(), 1u);
    EXPECT_NEAR(soundStarts("P014:012")[0], 3.5, 2 * kFrame);
}

TEST_F(P014_01Test, SwitchesOutOfOrderFillTheirOwnBowlsOneAtATimeAndThePoursStillRunInOrder) {
    open();
    run(kSwitchesReady);
    // The order of the presses and the switch the arrow points at once each bowl is full (0: none).
    struct Press {
        int n;
        int arrowAt;
    };
    // The arrow goes to the lowest switch still unused. After 4 and after 2 that is 1; after 1 it
    // is 3, because 2 is already done; after 3 none is left.
    constexpr Press kPresses[] = {{4, 1}, {2, 1}, {1, 3}, {3, 0}};
    int fills = 0;
    for (const Press& p : kPresses) {
        SCOPED_TRACE(p.n);
        const std::string name = numbered("off%03d", p.n);
        tapNamed(name);
        EXPECT_TRUE(bagel->isSwitchBusy());
        EXPECT_TRUE(shows(name, "game/03_minigames/p014/on.png"));
        EXPECT_FALSE(base(name)->isEnabled());
        // Another switch is refused while this bowl fills.
        const int other = p.n == 3 ? 1 : 3;
        // The refused touch is tried only on a switch that is still enabled, since a disabled one
        // would prove nothing. It must stay enabled afterwards, so that the refusal does not use
        // it up and it can fill its bowl later.
        if (base(numbered("off%03d", other))->isEnabled()) {
            tapNamed(numbered("off%03d", other));
            EXPECT_TRUE(base(numbered("off%03d", other))->isEnabled());
        }
        // A new arrow is made for each hint, so comparing pointers shows whether it was replaced.
        // This works even after the second press, when the new arrow points at switch 1 again.
        TipArrowSprite* before = bagel->getHintArrow();
        run(kBowlFull);
        EXPECT_EQ(bowlChild(p.n, "c001")->getOpacity(), 255);
        EXPECT_FALSE(bowlChild(p.n, numbered("t%03d", p.n))->isVisible());
        if (p.arrowAt) {
            ASSERT_NE(bagel->getHintArrow(), before);
            EXPECT_EQ(bagel->getHintArrow()->getPosition(), worldOf(node(numbered("off%03d", p.arrowAt))) + kArrowOffset);
            EXPECT_NE(bagel->getHintArrow()->getNumberOfRunningActions(), 0) << "its motion waits 4 s";
        } else {
            EXPECT_EQ(bagel->getHintArrow(), before);
            EXPECT_EQ(bagel->getHintArrow()->getNumberOfRunningActions(), 0);
            EXPECT_FALSE(bagel->getHintArrow()->isVisible());
        }
        // kSwitchFree is counted from the release and kBowlFull of it has already passed, so the
        // difference is what remains.
        run(kSwitchFree - kBowlFull);
        EXPECT_FALSE(bagel->isSwitchBusy());
        EXPECT_TRUE(shows(name, "game/03_minigames/p014/off.png"));
        // The switch is free before its bowl is counted. The count therefore still has the old
        // value here and rises within the next half second.
        EXPECT_EQ(bagel->getFillCount(), fills) << "counted 1 s after the fill";
        run(0.5);
        EXPECT_EQ(bagel->getFillCount(), ++fills);
        // The board must stay parked through the first three fills. After the fourth it may
        // already be on its way, so that round is left out.
        if (fills < 4) {
            EXPECT_NE(node("board")->getPosition(), base("board")->getSavedPosition());
        }
    }
    EXPECT_EQ(soundStarts("Common:076").size(), 4u) << "refused touches make no sound";
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(bowlChild(n, "c001")->getOpacity(), 255);

    ASSERT_TRUE(runUntil([&] { return node("board")->getPosition() == base("board")->getSavedPosition(); }, 2.0));
    // The bowls pour 001 .. 004, each started by the completion of the one before on track 1.
    std::vector<int> order;
    // The condition runs again and again while the page advances, and it collects the pour order
    // as a side effect. A pouring bowl stays visible for many frames, so the search in order keeps
    // it from being entered twice.
    ASSERT_TRUE(runUntil(
        [&] {
            for (int n = 1; n <= 4; ++n)
                if (node(numbered("spinebowl%03d", n))->isVisible() &&
                    std::find(order.begin(), order.end(), n) == order.end()) {
                    // The index counts finished pours: bowl 3 is seen while it is 2, and 4 means
                    // that the last bowl is done.
                    EXPECT_EQ(bagel->getPourIndex(), n - 1);
                    EXPECT_EQ(skeleton(numbered("spinebowl%03d", n))->getPlayingAnimationName(1), "aniPour");
                    order.push_back(n);
                }
            return bagel->getPourIndex() == 4;
        },
        20.0));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(soundStarts("P014:002").size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(node(numbered("miantuan_fang%03d", n))->isVisible());
        EXPECT_FALSE(node(numbered("spinebowl%03d", n))->isVisible());
    }
    // The knife takes touches only after its move in, so at that moment it must stand exactly on
    // its saved position.
    EXPECT_TRUE(runUntil([&] { return base("knife")->isEnabled(); }, 5.0));
    EXPECT_EQ(node("knife")->getPosition(), base("knife")->getSavedPosition());
}

TEST_F(P014_01Test, FailedKnifeDropsReturnTheKnifeAndKeepOneBobRunning) {
    toKnife();
    // A fatal assertion inside a helper returns from that helper alone. Without this check the
    // test would go on with a page that never reached the knife.
    if (HasFatalFailure()) return;
    for (int drop = 0; drop < 3; ++drop) {
        // 250 above the knife's own centre is clear of the dough, so the drop fails and the knife
        // has to go back.
        dragNamed("knife", centreOf(node("knife")) + Vec2(0, 250));
        EXPECT_FALSE(bagel->isKnifeOverDough());
        EXPECT_TRUE(bagel->isKnifeTouchBusy());
        // A touch while it returns is refused.
        tapNamed("knife");
        // The way back takes 0.5 s. The two extra frames let the closing callback run before the
        // lock is read.
        run(0.5 + 2 * kFrame);
        EXPECT_FALSE(bagel->isKnifeTouchBusy());
        EXPECT_FLOAT_EQ(node("knife")->getRotation(), base("knife")->getSavedRotation());
    }
    // Three drops have each ended the bob and begun it again. An old one left running would show
    // here as a second action.
    EXPECT_EQ(node("knife")->getNumberOfRunningActions(), 1) << "one bob, not one per drop";
    // A whole bob leaves the knife where it stood, never further than one rise away.
    const Vec2 rest = base("knife")->getSavedPosition();
    // Records the greatest rise above the resting place over five seconds, frame by frame. Bobs
    // that piled up, or one that started from a shifted place, would carry the knife past 10.
    float highest = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        run(kFrame);
        highest = std::max(highest, node("knife")->getPositionY() - rest.y);
    }
    EXPECT_NEAR(highest, 10.0f, 0.5f);
    EXPECT_EQ(litStars(), 0);
}

TEST_F(P014_01Test, TheKnifeCutsWhenItTouchesTheLastDoughPieceAndTheFoldOpensTheOvenStep) {
    toKnife();
    if (HasFatalFailure()) return;
    // Each drag step tests the knife where it stood before the step: the step after the one onto the dough
    // finds it over the dough and ends the drag there, before the finger is lifted.
    press("knife");
    const Vec2 target = doughFour();
    // moveBy takes a distance and not a destination, so the finger's present place is subtracted
    // from the target.
    moveBy(target.x - finger().x, target.y - finger().y);
    EXPECT_FALSE(bagel->isKnifeOverDough());
    // This small step exists to make the page test again: the knife is now where the last step
    // left it, over the dough.
    moveBy(5, 0);
    EXPECT_TRUE(bagel->isKnifeOverDough());
    EXPECT_FALSE(base("knife")->isEnabled()) << "the cut has begun";
    // The finger lifts after the cut has taken the knife over. The turn to -135 degrees checked
    // below shows that this release does not count as a failed drop and send the knife back.
    release();
    run(1.0 + kFrame);
    ASSERT_EQ(soundStarts("P014:003").size(), 1u);
    EXPECT_FLOAT_EQ(node("knife")->getRotation(), -135.0f);
    // The star belongs to the end of the cut and not to its sound: it is still dark after 1 s and
    // lit 0.7 s later, together with the change from whole dough to strips.
    EXPECT_EQ(litStars(), 0);
    run(0.7);
    EXPECT_EQ(litStars(), 1);
    EXPECT_TRUE(node("cut_miantuan")->isVisible());
    EXPECT_TRUE(node("spineend")->isVisible());
    EXPECT_FALSE(node("miantuan_fang004")->isVisible());

    ASSERT_TRUE(runUntil([&] { return base("spineend")->isEnabled(); }, 5.0));
    EXPECT_EQ(node("spineend")->getPosition(), node("board")->getPosition());
    EXPECT_EQ(bagel->getHintArrow()->getPosition(), node("spineend")->getPosition() + kArrowOffset);
    // A child taps where the finger points, and the strips lying there take it.
    app.tap(bagel->getHintArrow()->getPosition());
    run(kFrame);
    EXPECT_FALSE(base("spineend")->isEnabled());
    tapNamed("spineend");
    EXPECT_EQ(soundStarts("P014:005").size(), 1u) << "the second tap is refused";
    ASSERT_TRUE(runUntil([&] { return bagel->isFolded(); }, art::kFoldSeconds + 0.5));
    EXPECT_EQ(soundStarts("P014:013").size(), 1u);
    EXPECT_EQ(soundStarts("Common:091").size(), 1u);
    // Brackets the wait after the fold: the oven step must not exist after 2.4 s and must have
    // been built once within the following 2 s.
    run(2.4);
    EXPECT_EQ(built(GAME_BAGEL_2), 0);
    EXPECT_TRUE(runUntil([&] { return built(GAME_BAGEL_2) == 1; }, 2.0));
}

TEST_F(P014_01Test, PetsFidgetEverySixSecondsAndTheTimerWaitsForTheFidgetToEnd) {
    open();
    // Stops two frames short of the sixth second, when nothing may play on track 1 yet. The three
    // frames after it end one frame past the mark, when both pets must have started.
    run(6.0 - 2 * kFrame);
    EXPECT_EQ(skeleton("pet_005")->getPlayingAnimationName(1), "");
    run(3 * kFrame);
    for (const char* pet : {"pet_005", "pet_009"}) EXPECT_EQ(skeleton(pet)->getPlayingAnimationName(1), "aniClick");
    EXPECT_TRUE(bagel->isPetIdlePaused());
    // Nearly the whole fidget passes and the timer still reads zero. The 0.2 s that follow cross
    // its end, after which the timer counts again.
    run(art::kPetClickSeconds - 0.1);
    EXPECT_FLOAT_EQ(bagel->getPetIdleTime(), 0.0f) << "paused until the fidget ends";
    run(0.2);
    EXPECT_FALSE(bagel->isPetIdlePaused());
    EXPECT_GT(bagel->getPetIdleTime(), 0.0f);
    EXPECT_EQ(skeleton("pet_005")->getPlayingAnimationName(0), "aniIdle");
}

TEST_F(P014_01Test, AFidgetingPetTakesATapAndReactsByTheRandomDraw) {
    struct Case {
        int draw;
        const char* animation;
        float seconds;
    };
    // Draw 1 plays aniClick and draw 0 plays aniWalk, so both branches of the page's choice are
    // covered.
    constexpr Case kCases[] = {{1, "aniClick", art::kPetClickSeconds}, {0, "aniWalk", art::kPetWalkSeconds}};
    open();
    run(6.0 + 2 * kFrame);
    ASSERT_TRUE(bagel->isPetIdlePaused());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.animation);
        // A fidget does not count as a touch, so the first round passes at once. The second has to
        // wait until the reaction from the first has ended.
        ASSERT_TRUE(runUntil([&] { return !bagel->isPetTouchBusy(); }, 3.0));
        // Looks for a seed whose first draw is the wanted value, then seeds with it again because
        // the trial has used that draw up. The page's next random_int(0, 1) repeats it, provided
        // that nothing else draws in between.
        for (uint32_t seed = 1;; ++seed) {
            engine::RandomHelper::seed(seed);
            if (engine::RandomHelper::random_int(0, 1) != c.draw) continue;
            engine::RandomHelper::seed(seed);
            break;
        }
        tapNamed("pet_009");
        EXPECT_TRUE(bagel->isPetTouchBusy());
        EXPECT_EQ(skeleton("pet_009")->getPlayingAnimationName(1), c.animation);
        // The other pet is refused while this one reacts.
        const std::string otherBefore = skeleton("pet_005")->getPlayingAnimationName(1);
        // The other pet may still be in its fidget, so its track is compared with what it played
        // before the tap and not with a fixed name.
        tapNamed("pet_005");
        EXPECT_EQ(skeleton("pet_005")->getPlayingAnimationName(1), otherBefore);
    }
    ASSERT_TRUE(runUntil([&] { return !bagel->isPetTouchBusy(); }, art::kPetWalkSeconds + 0.2));
    EXPECT_EQ(skeleton("pet_009")->getPlayingAnimationName(0), "aniIdle");
    EXPECT_FALSE(bagel->isPetIdlePaused());
}

TEST_F(P014_01Test, APhotoHidesTheHintArrowAndItsViewClosingShowsItOnlyWhileItRuns) {
    open();
    run(kSwitchesReady);
    ASSERT_NE(bagel->getHintArrow(), nullptr);
    // The arrow exists before it can be seen, because its motion starts after a delay. Hiding it
    // proves something only once it is visible.
    ASSERT_TRUE(runUntil([this] { return bagel->getHintArrow()->isVisible(); }, 3.0));
    bagel->onSnapshotBefore();
    EXPECT_FALSE(bagel->getHintArrow()->isVisible());
    // The end of the photo leaves the arrow hidden; it comes back when the photo's view closes.
    bagel->onSnapshotAfter();
    EXPECT_FALSE(bagel->getHintArrow()->isVisible());
    bagel->onSnapshotClosed();
    EXPECT_TRUE(bagel->getHintArrow()->isVisible());
    tapNamed("off001");
    EXPECT_FALSE(bagel->getHintArrow()->isVisible()) << "stopped by the press";
    // Goes through the photo again with an arrow that has already been stopped. Closing the view
    // must not bring back a hint whose switch has been pressed.
    bagel->onSnapshotBefore();
    bagel->onSnapshotClosed();
    EXPECT_FALSE(bagel->getHintArrow()->isVisible());
}

}  // namespace
