// The ice-cream dipping step on its stand-ins: the bowls and the cone of the flavour coming in, the flick
// decided per move step, the release that brings the float and the hint back, the dip lighting star 1 once,
// the toppings step at the end of the cone's dip animation, and the photo hooks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IceCreamPlay.h"
#include "app/PLoader.h"
#include "cooking/icecream/P010_02.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSkeletonData.h"
#include "framework/GXSkeletonDataCache.h"
#include "skeleton/Skeleton.h"
#include "skeleton/Skin.h"
#include "state/GameSaveData.h"
#include "support/LayoutWriter.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::icecream;

// One frame at sixty per second. Waits are padded by a few of these and times compared within two,
// so an event landing a frame early or late still passes.
constexpr double kFrame = 1.0 / 60.0;
/// From the entry: the entry sequence after 1.5 s, the cone's move-in after 1.5 s more, 0.5 s long.
constexpr double kConeArrives = 1.5 + 1.5 + 0.5;
/// And the first hint 1.5 s after it.
constexpr double kFirstHint = kConeArrives + 1.5;

class P010_02Test : public icecreamplay::IceCreamPlay {
protected:
    // The toppings page must be registered before the page change, because the last step of the
    // dip test waits until built() counts it.
    P010_02Test() { pages.add<GAME_ICE_CREAM_3>(); }

    // The flavour goes into the saved state before the page is entered, since the page picks its
    // cone from it. The default 2 gives dip2.json.
    P010_02* open(int flavour = 2) {
        state()->setTypeOfIcecream(flavour);
        dipping = enterPage<P010_02>(GAME_ICE_CREAM_2);
        return dipping;
    }
    /// Opened, and the cone has arrived and takes touches.
    void toCone() {
        // Runs to about 3.53 s, two frames past the arrival. A failed assertion in here ends only
        // this helper, not the test that called it.
        open();
        run(kConeArrives + 2 * kFrame);
        ASSERT_TRUE(cone()->isEnabled());
    }
    GXSkeletonAnimation* cone() const { return dipping->getCone(); }
    // Floating is a tagged action on the cone, so its presence tells whether the cone floats,
    // wherever it happens to be at that moment.
    bool floats() const { return cone()->getActionByTag(HVActionHelper::kTagSuspend) != nullptr; }
    // The finger is looked up under the scene node, not under the page. One that has faded to
    // opacity 0 counts as hidden although its visible flag is still set.
    bool fingerShown() const {
        const engine::Node* finger = dipping->getSceneJson()->getChildByName(HVTipHelper::kDragFingerName);
        return finger && finger->isVisible() && finger->getOpacity() > 0;
    }
    // A skeleton without a skin gives an empty name, so a comparison fails cleanly instead of
    // reading through null.
    std::string skin() const {
        const engine::Skin* current = cone()->getSkeleton()->getSkin();
        return current ? current->getName() : "";
    }

    // Null until open() has run. cone() and the helpers built on it read through this pointer, so
    // a test must open the page first.
    P010_02* dipping = nullptr;
};

// The flavour handed in and the cone expected are separate numbers because they differ in one
// case: flavour 0 falls back to cone 1.
struct FlavourCase {
    const char* name;
    int flavour;
    int cone;
};
// GoogleTest finds this by its name and prints the case's name in failure messages instead of the
// raw bytes.
void PrintTo(const FlavourCase& c, std::ostream* os) { *os << c.name; }

class P010_02FlavourTest : public P010_02Test, public ::testing::WithParamInterface<FlavourCase> {};

TEST_P(P010_02FlavourTest, TheConeOfTheFlavourStandsInThePlaceholdersPlace) {
    const FlavourCase& c = GetParam();
    const PLoader* entry = PLoader::getLoader(GAME_ICE_CREAM_2);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(c.flavour), nullptr);
    const GXSkeletonData* data = GXSkeletonDataCache::getInstance()->getSkeletonData(
        "game/skeleton/p010/dip/dip" + std::to_string(c.cone) + ".json");
    ASSERT_NE(data, nullptr);
    // Compares addresses, not contents: the cone has to use the very data held by the cache.
    EXPECT_EQ(&cone()->getSkeleton()->getData(), data->getSkeletonData());
    EXPECT_EQ(cone()->getLocalZOrder(), node("icecream")->getLocalZOrder());
    // The saved position is the rest place from the layout. The current position is no use here,
    // as the cone starts far to the right and slides in later.
    EXPECT_EQ(cone()->getSavedPosition(), Vec2(art::kCone.x, art::kCone.y));
    EXPECT_FALSE(node("icecream")->isVisible());
    // Works both ways: the message must be logged for flavour 0 and must be absent for 4 and 5.
    EXPECT_EQ(app.logContains("P010_02: flavour 0 is none of 1..5"), c.flavour == 0);
}

INSTANTIATE_TEST_SUITE_P(Flavours, P010_02FlavourTest,
                         ::testing::Values(FlavourCase{"Fourth", 4, 4}, FlavourCase{"Fifth", 5, 5},
                                           // Opened without a flavour handed over, as the page list visit does.
                                           FlavourCase{"NoneHandedOver", 0, 1}),
                         [](const ::testing::TestParamInfo<FlavourCase>& param) { return std::string(param.param.name); });

TEST_F(P010_02Test, WithoutABowlOrTheConesSkeletonNoPageIsBuilt) {
    const PLoader::CreateSceneSelector build = PLoader::getLoader(GAME_ICE_CREAM_2)->getCreateSceneSelector();
    // An unclosed brace is not valid JSON, so the skeleton of flavour 2 exists as a file but
    // cannot be parsed.
    app.writeAsset("game/skeleton/p010/dip/dip2.json", "{");
    state()->setTypeOfIcecream(2);
    EXPECT_EQ(build(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P010_02: cone skeleton \"game/skeleton/p010/dip/dip2\" cannot be built"));
    testsupport::LayoutObject root = testsupport::panel("root").size(1363, 768);
    // Every node is supplied except "pink_f", so that name alone can be the one reported. The
    // broken dip2.json is still in place, so the bowl is reported in spite of it.
    for (const char* name : {"icecream", "choco", "choco_f", "pink"})
        root.child(testsupport::LayoutObject("TRSpineObjectData", name).file("JsonFile", "game/skeleton/p010/dip/dip1.json"));
    app.writeAsset(art::kDipLayoutFile, testsupport::layoutFile(root));
    EXPECT_EQ(build(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P010_02: layout \"game/json/p010_icecream002.json\" has no node \"pink_f\""));
}

TEST_F(P010_02Test, TheBowlsFallInWithTheirSoundsAndTheConeSlidesInFromTheRightAndFloats) {
    open();
    for (const char* bowl : {"choco", "choco_f", "pink", "pink_f"})
        EXPECT_GT(node(bowl)->getPositionY(), base(bowl)->getSavedPosition().y + 700) << bowl;
    EXPECT_GT(cone()->getPositionX(), art::kCone.x + 1300);
    EXPECT_FALSE(cone()->isEnabled());
    // The chocolate bowl needs 0.4 s from the start of the sequence at 1.5 s. The pink one starts
    // 0.5 s later, so it is still falling now and has landed after the next run, at about 2.43 s.
    run(1.5 + 0.4 + 2 * kFrame);
    EXPECT_EQ(node("choco")->getPosition(), base("choco")->getSavedPosition());
    EXPECT_EQ(node("choco_f")->getPosition(), base("choco_f")->getSavedPosition());
    EXPECT_NE(node("pink")->getPosition(), base("pink")->getSavedPosition()) << "half a second later";
    run(0.5);
    EXPECT_EQ(node("pink_f")->getPosition(), base("pink_f")->getSavedPosition());
    const std::vector<double> drops = soundStarts("Common:007");
    const std::vector<double> splashes = soundStarts("P006:010");
    ASSERT_GE(drops.size(), 2u);
    ASSERT_EQ(splashes.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // The drops are due at 1.7 s and 2.2 s, and each splash 0.1 s after its drop, at 1.8 s and
        // 2.3 s.
        EXPECT_NEAR(drops[i], 1.5 + 0.2 + 0.5 * static_cast<double>(i), 2 * kFrame);
        EXPECT_NEAR(splashes[i] - drops[i], 0.1, 2 * kFrame);
    }
    // Subtracting now() turns a time since the entry into a wait, so the earlier runs don't add up
    // to an error. This stops three frames before the arrival, and the next run ends two frames
    // after it.
    run(kConeArrives - now() - 3 * kFrame);
    EXPECT_FALSE(cone()->isEnabled()) << "untouchable while it moves";
    run(5 * kFrame);
    EXPECT_TRUE(cone()->isEnabled());
    EXPECT_TRUE(floats());
    run(kFirstHint - now() - 2 * kFrame);
    EXPECT_FALSE(fingerShown());
    EXPECT_TRUE(runUntil([this] { return fingerShown(); }, 6 * kFrame)) << "1.5 s after the arrival";
}

/// The held cone's move steps (y up) and the dip they choose: 0 none, 1 chocolate, 2 pink.
struct FlickCase {
    const char* name;
    std::vector<Vec2> steps;
    int dip;
};
void PrintTo(const FlickCase& c, std::ostream* os) { *os << c.name; }

class P010_02FlickTest : public P010_02Test, public ::testing::WithParamInterface<FlickCase> {};

// A step counts only when y is negative and x is not zero; the sign of x then picks the bowl, left
// for chocolate and right for pink.
TEST_P(P010_02FlickTest, OnlyAStepDownAndToASideDipsTheCone) {
    const FlickCase& c = GetParam();
    toCone();
    flickCone(c.steps);
    EXPECT_EQ(state()->getSelectOfcoco(), c.dip);
    EXPECT_EQ(dipping->isDipped(), c.dip != 0);
    EXPECT_EQ(litStars(), c.dip != 0 ? 1 : 0);
    if (c.dip == 0) {
        // Floating again at its rest place.
        EXPECT_EQ(cone()->getPositionX(), art::kCone.x);
        // The float moves the cone up and down, so y gets a margin of 15 points while x must match
        // exactly.
        EXPECT_NEAR(cone()->getPositionY(), art::kCone.y, 15.0f);
        EXPECT_TRUE(floats());
        return;
    }
    const char* bowl = c.dip == 1 ? "choco" : "pink";
    // The cone takes 0.3 s to reach the bowl. Its skin and the dip animations are checked only
    // after that.
    run(0.3 + 2 * kFrame);
    EXPECT_EQ(cone()->getPosition(), node(std::string(bowl) + "_f")->getPosition());
    EXPECT_EQ(skin(), bowl);
    EXPECT_EQ(cone()->getPlayingAnimationName(), "aniWork");
    for (const std::string& part : {std::string(bowl), std::string(bowl) + "_f"})
        EXPECT_EQ(dynamic_cast<GXSkeletonAnimation*>(node(part))->getPlayingAnimationName(), "aniWork") << part;
}

// One point sideways is enough, as {1, -30} shows. In "UpThenDownRight" the first two steps point
// up and are passed over, so {12, -10} gives 2.
INSTANTIATE_TEST_SUITE_P(
    Steps, P010_02FlickTest,
    ::testing::Values(FlickCase{"DownLeft", {{-12, -10}}, 1}, FlickCase{"DownRight", {{12, -10}}, 2},
                      FlickCase{"SteepDownRight", {{1, -30}}, 2}, FlickCase{"UpLeft", {{-12, 10}}, 0},
                      FlickCase{"Level", {{-12, 0}}, 0}, FlickCase{"StraightDown", {{0, -12}}, 0},
                      // The first step that points down and to a side decides.
                      FlickCase{"UpThenDownRight", {{0, 12}, {-12, 10}, {12, -10}}, 2},
                      FlickCase{"StraightDownThenDownLeft", {{0, -12}, {-12, -10}, {12, -10}}, 1}),
    [](const ::testing::TestParamInfo<FlickCase>& param) { return std::string(param.param.name); });

TEST_F(P010_02Test, AReleaseWithoutADipFloatsTheConeAgainAndTheHintReturnsFiveSecondsLater) {
    toCone();
    press(cone());
    EXPECT_FALSE(floats()) << "a held cone stops floating";
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    moveBy(0, 12);
    release();
    EXPECT_TRUE(floats());
    EXPECT_TRUE(cone()->isEnabled());
    // The first hint was due at 5 s from the entry, which falls inside this wait. Still seeing no
    // finger proves that the press or release cancelled that timer.
    run(4.9);
    EXPECT_FALSE(fingerShown()) << "the first hint waits for the release's timer";
    run(0.2);
    EXPECT_TRUE(fingerShown());
}

TEST_F(P010_02Test, AfterTheDipTheConeIgnoresTouchesAndTheStarLightsOnce) {
    toCone();
    flickCone({{-12, -10}});
    run(0.1);
    // A flick towards the other bowl while the first dip runs. The choice must stay 1, and the
    // single "Common:010" shows that the second press was not taken at all.
    flickCone({{12, -10}});
    EXPECT_EQ(state()->getSelectOfcoco(), 1);
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    run(1.0);
    // The exact count matters: lighting the star a second time would leave a third record.
    ASSERT_EQ(recorded("stars").size(), 2u);
    EXPECT_EQ(recorded("stars")[1].value, 1);
}

TEST_F(P010_02Test, TheToppingsStepOpensExactlyWhenTheConesDipAnimationEnds) {
    toCone();
    // The step is taken as the finger moves, one frame after the press.
    const double flicked = now() + kFrame;
    flickCone({{12, -10}});
    ASSERT_TRUE(runUntil([this] { return recorded("pageChange").back().value == 1; }, 3.0));
    // The change is due after the 0.3 s move to the bowl plus the whole dip animation, counted
    // from the flick and not from the press.
    EXPECT_NEAR(recorded("pageChange").back().at - flicked, 0.3 + art::kDipSeconds, 2 * kFrame);
    const std::vector<double> first = soundStarts("P010:002");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0] - flicked, 0.3 + 0.4, 2 * kFrame);
    EXPECT_TRUE(soundStarts("P010:003").empty()) << "due 2 s into the dip, after the change";
    // The change is only asked for above. The next page is built later, so this waits up to 5 s
    // more.
    ASSERT_TRUE(runUntil([] { return built(GAME_ICE_CREAM_3) > 0; }, 5.0));
}

TEST_F(P010_02Test, APhotoHidesTheShowingHintAndItsCloseStartsItAgainButNotWhileTheConeIsHeld) {
    toCone();
    run(1.5 + 2 * kFrame);
    ASSERT_TRUE(fingerShown());
    dipping->onSnapshotBefore();
    EXPECT_FALSE(fingerShown());
    dipping->onSnapshotClosed();
    // The hint is back within 0.2 s of the close, without the 5 s wait that follows a release.
    run(0.2);
    EXPECT_TRUE(fingerShown());

    press(cone());
    dipping->onSnapshotBefore();
    dipping->onSnapshotClosed();
    // Longer than the 0.2 s that was enough for the hint above, so a hint wrongly started while
    // the cone is held would show by now.
    run(0.5);
    EXPECT_FALSE(fingerShown()) << "the held cone keeps the hint away";
    release();
}

}  // namespace
