// The macaroni sauce step on its stand-ins: the ingredients coming in, the cream and the cheese poured in either
// order with star 1 after the second, drops off the bowl, the pouring loop's stop, the whisk's mixing with the
// hand-over to the onion step, and the photo hooks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MacaroniArt.h"
#include "MacaroniPlay.h"
#include "PlaceholderArt.h"
#include "app/Common.h"
#include "app/PLoader.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/macaroni/P013_02.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "support/CookingPageHarness.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::macaroni;
using namespace macaroniplay;

/// From a release of the cream over the bowl until its pour begins.
constexpr double kPourBegins = 0.5;

// Plays the sauce page from the entrance of the ingredients to the whisk, with simulated touches
// and a simulated clock, and checks enabled states, positions, sounds and recorded events. The
// stages follow one another: the ingredients refuse touches until kIngredientsReady, the whisk
// comes only after both have been poured, and mixing leads to the next page. Star changes and page
// changes are read from recordings, so a test can check both how often and when they happened.
class P013_02Test : public MacaroniPlay {
protected:
    // GAME_MACARONI_3 is registered because the whisk test runs on until that page is built.
    P013_02Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "macaroni"});
        pages.add<GAME_MACARONI_3>();
    }

    P013_02* open() {
        sauce = enterPage<P013_02>(GAME_MACARONI_2);
        return sauce;
    }
    // Ends at the first moment both ingredients take touches, with the hint's 1.5 s still to run.
    void toChoosing() {
        open();
        run(kIngredientsReady);
    }

    GXSprite* dragFinger() const {
        return dynamic_cast<GXSprite*>(node("takepic")->getChildByName(HVTipHelper::kDragFingerName));
    }
    bool fingerShown() const {
        const GXSprite* finger = dragFinger();
        return finger && finger->isVisible() && finger->getOpacity() > 0;
    }
    /// The star bar's changes to a lit count (its first recording, nothing lit, left out).
    std::vector<testsupport::Recorded> lit() const {
        // Works on its own copy, so filtering out the zeros leaves the recording as it is for
        // later calls.
        std::vector<testsupport::Recorded> stars = recorded("stars");
        stars.erase(std::remove_if(stars.begin(), stars.end(), [](const auto& seen) { return seen.value == 0; }),
                    stars.end());
        return stars;
    }
    /// Both poured, the whisk in and taking touches.
    void toWhisk() {
        open();
        sauceToWhisk();
    }
    // Null until open() has run, which toChoosing() and toWhisk() both do first.
    P013_02* sauce = nullptr;
};

TEST_F(P013_02Test, IsBuiltFromItsEntryAndParksItsNodesOffScreen) {
    const PLoader* entry = PLoader::getLoader(GAME_MACARONI_2);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(sauce->getGameNumber(), GAME_MACARONI_2);
    const float right = sauce->getVisibleRect().getMaxX();
    for (const char* name : {"cheese", "cream", "tool"}) EXPECT_FLOAT_EQ(node(name)->getPositionX(), right + 300) << name;
    // The whisk's skeleton is parked 200 points further out than the other nodes.
    EXPECT_FLOAT_EQ(node("spinetool")->getPositionX(), right + 500);
    for (const char* hidden : {"tool", "tool_tips", "spinebowl", "spinebowl_s", "off001_f"})
        EXPECT_FALSE(node(hidden)->isVisible()) << hidden;
    // These pictures are held back by their opacity and not by the visible flag; after the cream's
    // pour mixcream is expected at 255.
    for (const char* content : {"mixcream", "mixcheese001", "mixcheese002", "mix001"})
        EXPECT_EQ(dynamic_cast<GXSprite*>(node(content))->getOpacity(), 0) << content;
    for (const char* particle : {"Particle_3", "Particle_4", "Particle_5"})
        EXPECT_FALSE(dynamic_cast<engine::ParticleSystemQuad*>(node(particle))->isActive()) << particle;
    EXPECT_EQ(node("takepic")->getLocalZOrder(), 9900);
    // Both ingredients stay disabled until their entrance is over, so a touch cannot catch them on
    // the way in.
    EXPECT_FALSE(base("cheese")->isEnabled());
    EXPECT_FALSE(base("cream")->isEnabled());
}

TEST_F(P013_02Test, ALayoutWithoutANodeBuildsNoPage) {
    app.writeAsset(art::kSauceLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_MACARONI_2)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P013_02: layout \"game/json/p013_macaroni001.json\" has no node"));
}

TEST_F(P013_02Test, TheIngredientsComeInAndTakeTouchesWithTheHintAfterThem) {
    open();
    // Stops three frames early to show that touches are still refused, and the next run covers
    // just those three frames.
    run(kIngredientsReady - 3 * kFrame);
    EXPECT_FALSE(base("cream")->isEnabled());
    run(3 * kFrame);
    EXPECT_EQ(node("cheese")->getPosition(), base("cheese")->getSavedPosition());
    EXPECT_EQ(node("cream")->getPosition(), base("cream")->getSavedPosition());
    EXPECT_TRUE(base("cheese")->isEnabled());
    EXPECT_TRUE(base("cream")->isEnabled());
    EXPECT_EQ(soundStarts("Common:007").size(), 1u) << "only the cheese's move-in sounds";
    run(1.5 + 0.2);
    EXPECT_TRUE(fingerShown());
}

TEST_F(P013_02Test, TheHintFingerDragsAllTheWayOntoTheBowl) {
    toChoosing();
    // Starts watching 0.1 s before the hint is due, so the whole drag falls within the 1.5 s that
    // follow.
    run(1.4);
    ASSERT_NE(dragFinger(), nullptr);
    EXPECT_LT(nearestApproach(dragFinger(), cooking::worldPositionOf(node("bigbowl")), 1.5), 1.0f);
}

/// One pour order: the ingredient dragged first and the one after it.
struct PourOrder {
    const char* name;
    const char* first;
    const char* second;
};
void PrintTo(const PourOrder& c, std::ostream* os) { *os << c.name; }

// Runs the same checks for both orders, since the star depends on how many ingredients were poured
// and not on which came last.
class P013_02PourOrderTest : public P013_02Test, public ::testing::WithParamInterface<PourOrder> {};

TEST_P(P013_02PourOrderTest, StarOneLightsOnceAtTheEndOfTheSecondPour) {
    const PourOrder& order = GetParam();
    toChoosing();
    pourWhole(order.first);
    // The first pour must not light anything, whichever ingredient it was.
    EXPECT_TRUE(lit().empty());
    EXPECT_TRUE(base(order.second)->isEnabled());
    pourWhole(order.second);
    const std::vector<testsupport::Recorded> stars = lit();
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0].value, 1);
    // now() is read right after the second pourWhole() returns, so the star has to fall within two
    // frames of the end of that call.
    EXPECT_NEAR(stars[0].at, now(), 2 * kFrame) << "lit as the second move-out ends";
    EXPECT_FALSE(base("cheese")->isEnabled());
    EXPECT_FALSE(base("cream")->isEnabled());
    run(0.5 + 1.0 + 2 * kFrame);
    EXPECT_EQ(node("spinetool")->getPosition(), base("spinetool")->getSavedPosition());
    EXPECT_TRUE(node("off001_f")->isVisible());
    // Five idle seconds with the whisk waiting, to show that nothing lights the star a second
    // time.
    run(5.0);
    EXPECT_EQ(lit().size(), 1u);
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("mixcream"))->getOpacity(), 255);
}

INSTANTIATE_TEST_SUITE_P(Orders, P013_02PourOrderTest,
                         ::testing::Values(PourOrder{"CreamFirst", "cream", "cheese"},
                                           PourOrder{"CheeseFirst", "cheese", "cream"}),
                         [](const ::testing::TestParamInfo<PourOrder>& param) { return std::string(param.param.name); });

TEST_F(P013_02Test, TheOtherIngredientIsRefusedWhileOneIsHeldOrPouring) {
    toChoosing();
    // Taking one ingredient disables the other at once, before any move, so two can never be held
    // together.
    press("cream");
    EXPECT_FALSE(base("cheese")->isEnabled());
    EXPECT_GT(node("cream")->getLocalZOrder(), node("cheese")->getLocalZOrder());
    // The cream's own shadow child also goes by the name cheeseshadow, so it has to be looked up
    // under the cream and not on the page.
    EXPECT_FALSE(node("cream")->getChildByName("cheeseshadow")->isVisible());
    moveBy(-300, 0);
    release();
    // Covers the 0.5 s return; only after it may the other ingredient be touched again.
    run(0.6);
    EXPECT_TRUE(base("cheese")->isEnabled());
    EXPECT_TRUE(node("cream")->getChildByName("cheeseshadow")->isVisible());

    dropOnBowl("cream");
    run(1.0);
    const Vec2 cheeseAt = node("cheese")->getPosition();
    // Counted before the refused drag, so an unchanged number shows that the cheese did not react
    // to the press.
    const size_t touches = soundStarts("Common:010").size();
    dragNamed("cheese", centreOf(node("bigbowl")));
    run(0.5);
    EXPECT_EQ(node("cheese")->getPosition(), cheeseAt);
    EXPECT_EQ(soundStarts("Common:010").size(), touches);
    EXPECT_EQ(sauce->getPourCount(), 1);
}

/// A release off the bowl: the gesture (a tap, or a drag by the offset), whether the place sound plays.
struct OffBowlCase {
    const char* name;
    const char* ingredient;
    // An offset of (0, 0) stands for a tap: the test then sends no move at all.
    Vec2 offset;
    // True only for the drags; an ingredient that was merely tapped goes back without the sound.
    bool backSound;
};
void PrintTo(const OffBowlCase& c, std::ostream* os) { *os << c.name; }

class P013_02OffBowlTest : public P013_02Test, public ::testing::WithParamInterface<OffBowlCase> {};

TEST_P(P013_02OffBowlTest, ReturnsToItsPlaceAndRestartsTheHint) {
    const OffBowlCase& gesture = GetParam();
    toChoosing();
    run(1.7);
    ASSERT_TRUE(fingerShown());
    press(gesture.ingredient);
    if (gesture.offset != Vec2(0, 0)) moveBy(gesture.offset.x, gesture.offset.y);
    release();
    // Disabled from the release until it is back, so it cannot be grabbed halfway.
    EXPECT_FALSE(base(gesture.ingredient)->isEnabled());
    run(0.5 + 2 * kFrame);
    EXPECT_FALSE(fingerShown()) << "the touch stopped the hint";
    EXPECT_EQ(node(gesture.ingredient)->getPosition(), base(gesture.ingredient)->getSavedPosition());
    EXPECT_TRUE(base("cheese")->isEnabled());
    EXPECT_TRUE(base("cream")->isEnabled());
    EXPECT_EQ(soundStarts("P006:010").size(), gesture.backSound ? 1u : 0u);
    EXPECT_EQ(sauce->getPourCount(), 0);
    // The hint's 1.5 s start again from the return, with 0.2 s to spare for the finger to show.
    run(1.5 + 0.2);
    EXPECT_TRUE(fingerShown());
}

// Each ingredient is both tapped and dragged away, because the two gestures differ in the sound
// but must end in the same state.
INSTANTIATE_TEST_SUITE_P(
    Gestures, P013_02OffBowlTest,
    ::testing::Values(OffBowlCase{"CreamTapped", "cream", {0, 0}, false},
                      OffBowlCase{"CheeseTapped", "cheese", {0, 0}, false},
                      OffBowlCase{"CreamDraggedAway", "cream", {-200, 150}, true},
                      OffBowlCase{"CheeseDraggedAway", "cheese", {0, 150}, true}),
    [](const ::testing::TestParamInfo<OffBowlCase>& param) { return std::string(param.param.name); });

TEST_F(P013_02Test, TheCheeseDroppedOffTheBowlAfterTheCreamBringsNoHint) {
    toChoosing();
    pourWhole("cream");
    press("cheese");
    moveBy(0, 150);
    release();
    // The 0.5 s return and then twice the usual hint delay, so a hint that was merely restarted
    // would be seen by now.
    run(0.5 + 3.0);
    EXPECT_EQ(node("cheese")->getPosition(), base("cheese")->getSavedPosition());
    EXPECT_FALSE(fingerShown());
}

TEST_F(P013_02Test, TheCheesePiecesLandInTheBowlAndThePackLeaves) {
    toChoosing();
    dropOnBowl("cheese");
    const double droppedAt = now();
    // The pieces have to be in place 1.5 s after the drop, and two frames are added for rounding
    // to whole frames.
    run(1.0 + 0.5 + 2 * kFrame);
    for (const char* piece : {"001", "002"}) {
        // The suffix pairs each falling piece with the picture marking its place: cheese001 must
        // end with the position, rotation and z order of mixcheese001.
        const engine::Node* cheesePiece = node("bigbowl")->getChildByName(std::string("cheese") + piece);
        const engine::Node* place = node("bigbowl")->getChildByName(std::string("mixcheese") + piece);
        ASSERT_NE(cheesePiece, nullptr) << piece;
        EXPECT_EQ(cheesePiece->getPosition(), place->getPosition()) << piece;
        EXPECT_FLOAT_EQ(cheesePiece->getRotation(), place->getRotation()) << piece;
        EXPECT_EQ(cheesePiece->getLocalZOrder(), place->getLocalZOrder()) << piece;
    }
    ASSERT_EQ(soundStarts("P013:003").size(), 1u);
    EXPECT_NEAR(soundStarts("P013:003")[0] - droppedAt, 1.4, 2 * kFrame);
    ASSERT_EQ(soundStarts("Common:090").size(), 1u);
    EXPECT_NEAR(soundStarts("Common:090")[0] - droppedAt, 1.5, 2 * kFrame);
    EXPECT_EQ(node("cheese")->getLocalZOrder(), 100);
    // Enough time for the empty pack to reach the spot 300 points past the right edge, where it
    // was parked before its entrance.
    run(1.0 + 0.5 + 1.0);
    EXPECT_FLOAT_EQ(node("cheese")->getPositionX(), sauce->getVisibleRect().getMaxX() + 300);
    EXPECT_TRUE(base("cream")->isEnabled());
}

/// The cream's pour animation and when the pouring loop must have stopped, in seconds after the pour begins.
struct PourSoundCase {
    const char* name;
    bool shortPour;
    // Only used to wait until well after the pour is over.
    float pourSeconds;
    // Counted from the start of the pour, not from the release, which comes kPourBegins earlier.
    float stoppedBy;
};
void PrintTo(const PourSoundCase& c, std::ostream* os) { *os << c.name; }

class P013_02PourSoundTest : public P013_02Test, public ::testing::WithParamInterface<PourSoundCase> {};

TEST_P(P013_02PourSoundTest, ThePouringLoopIsNeverLeftSounding) {
    const PourSoundCase& pour = GetParam();
    // Has to happen before toChoosing() enters the page, so that the page is built with the short
    // animation.
    if (pour.shortPour) replaceSkeleton(art::kCreamSkeleton, art::kShortCreamSkeleton);
    toChoosing();
    dropOnBowl("cream");
    const double releasedAt = now();
    run(kPourBegins + 0.2 + 2 * kFrame);
    const std::vector<double> starts = soundStarts("P011:011");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0] - releasedAt, kPourBegins + 0.2, 2 * kFrame);
    EXPECT_TRUE(Common::sound.isPlaying("P011:011"));
    // The clock is already 0.2 s into the pour, so that part is taken off to arrive at stoppedBy.
    run(pour.stoppedBy - 0.2);
    EXPECT_FALSE(Common::sound.isPlaying("P011:011"));
    // Goes on past the end of the pour, to show that the loop neither comes back nor starts a
    // second time.
    run(pour.pourSeconds + 3.0);
    EXPECT_FALSE(Common::sound.isPlaying("P011:011"));
    EXPECT_EQ(soundStarts("P011:011").size(), 1u);
}

// The long pour must fall silent 1.1 s before its end, while the short one only has to be silent
// once it is over.
INSTANTIATE_TEST_SUITE_P(
    Pours, P013_02PourSoundTest,
    ::testing::Values(PourSoundCase{"Long", false, art::kPourSeconds, art::kPourSeconds - 1.1f + 2 * kFrame},
                      PourSoundCase{"Short", true, art::kShortPourSeconds, art::kShortPourSeconds + 2 * kFrame}),
    [](const ::testing::TestParamInfo<PourSoundCase>& param) { return std::string(param.param.name); });

TEST_F(P013_02Test, TheLongPourKeepsTheLoopUntilOnePointOneSecondsBeforeItsEnd) {
    toChoosing();
    dropOnBowl("cream");
    // Three frames before the expected stop. Together with the long case above, this holds the
    // stop to within a few frames on either side.
    run(kPourBegins + art::kPourSeconds - 1.1 - 3 * kFrame);
    EXPECT_TRUE(Common::sound.isPlaying("P011:011"));
}

TEST_F(P013_02Test, TheWhiskNeverMovesMixesOnceAndTheOnionStepFollows) {
    toWhisk();
    const Vec2 rest = node("spinetool")->getPosition();
    press("spinetool");
    // A drag leaves the whisk where it rests, yet the release still starts the mixing, so the
    // gesture works like a tap.
    moveBy(-200, 100);
    EXPECT_EQ(node("spinetool")->getPosition(), rest);
    release();
    const double mixedAt = now();
    EXPECT_TRUE(sauce->isMixStarted());
    EXPECT_FALSE(node("bigbowl")->isVisible());
    EXPECT_TRUE(node("spinebowl")->isVisible());
    // The z order is compared with that of spinebowl and not with a fixed number, because
    // spinebowl_s has to lie directly beneath it.
    EXPECT_EQ(node("spinebowl_s")->getLocalZOrder(), node("spinebowl")->getLocalZOrder() - 1);
    EXPECT_TRUE(dynamic_cast<engine::ParticleSystemQuad*>(node("Particle_3"))->isActive());
    EXPECT_EQ(dynamic_cast<GXSkeletonAnimation*>(node("spinetool"))->getPlayingAnimationName(0), "aniWork");
    EXPECT_EQ(soundStarts("P013:005").size(), 1u);
    run(0.2);
    EXPECT_FALSE(node("off001_f")->isVisible());
    // A second tap while the mixing runs; the sound count below must stay at 1.
    tapNamed("spinetool");
    EXPECT_EQ(soundStarts("P013:005").size(), 1u) << "mixing starts once";

    ASSERT_TRUE(runUntil([this] { return !soundStarts("Common:091").empty(); }, 4.0));
    EXPECT_NEAR(soundStarts("Common:091")[0] - mixedAt, art::kMixSeconds, 3 * kFrame);
    // The mixing sound has to be stopped when the finishing sound starts, or it would run on into
    // the hand-over.
    EXPECT_FALSE(Common::sound.isPlaying("P013:005"));
    EXPECT_EQ(dynamic_cast<GXSkeletonAnimation*>(node("spinebowl"))->getPlayingAnimationName(0), "aniIdle");
    const double mixEndedAt = now();
    // Waits until the next page exists, so that the page change has been recorded before it is
    // read below.
    ASSERT_TRUE(runUntil([] { return built(GAME_MACARONI_3) > 0; }, 5.0));
    std::vector<testsupport::Recorded> change = recorded("pageChange");
    // Keeps only the entries with value 1, and the size check then requires exactly one of them,
    // so a doubled hand-over fails the test.
    change.erase(std::remove_if(change.begin(), change.end(), [](const auto& seen) { return seen.value != 1; }),
                 change.end());
    ASSERT_EQ(change.size(), 1u);
    EXPECT_NEAR(change[0].at - mixEndedAt, 2.5, 2 * kFrame);
}

TEST_F(P013_02Test, APhotoHidesTheHintFingerAndItsClosingShowsItAgain) {
    toChoosing();
    // 0.2 s past the hint's delay; the assertion after it makes sure there is a finger for the
    // hooks to hide.
    run(1.7);
    ASSERT_TRUE(fingerShown());
    sauce->onSnapshotBefore();
    EXPECT_FALSE(dragFinger()->isVisible());
    sauce->onSnapshotAfter();
    EXPECT_FALSE(dragFinger()->isVisible());
    sauce->onSnapshotClosed();
    EXPECT_TRUE(dragFinger()->isVisible());
}

}  // namespace
