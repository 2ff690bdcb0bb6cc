// The ice-cream toppings step on its stand-ins: the rows dropping in with their sounds, the downward flick
// decided per move step, the pour onto the plate, the toppings code, the next button and the page change, the
// pour particle's turn across picks and visits, the hint that never shows a used row, and the photo hooks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "IceCreamPlay.h"
#include "app/PLoader.h"
#include "cooking/icecream/P010_03.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "state/GameSaveData.h"
#include "support/LayoutWriter.h"
#include "support/ParticleFixtures.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::icecream;

constexpr double kFrame = 1.0 / 60.0;
/// From the entry: the rows start 1 s in, the last one 0.5 s later, each lands after 1.05 s.
constexpr double kRowsLanded = 1.0 + 0.5 + 1.05;
/// And the first hint 2 s after that.
constexpr double kFirstHint = kRowsLanded + 2.0;
/// A pick from its flick until its row has left: jump, the three animations, the way back and the row's 1 s.
constexpr double kPickSeconds = 0.15 + art::kJumpSeconds + art::kPourSeconds + art::kShakeSeconds + 0.15 + 1.0;

// Holds the page under test and reads its rows by number, 1 to art::kRowCount. The helpers that
// read the page need open() first.
class P010_03Test : public icecreamplay::IceCreamPlay {
protected:
    P010_03Test() {
        pages.add<GAME_ICE_CREAM_4>();
        // A fixed seed makes rand() give the same sequence in each run, so a choice drawn from it
        // can be repeated when a test fails.
        std::srand(3);
    }

    // May be called again within one test for a second visit; the pointer then moves to the new
    // page and the old one must not be used.
    P010_03* open() {
        toppings = enterPage<P010_03>(GAME_ICE_CREAM_3);
        return toppings;
    }
    /// Opened, and the rows have landed.
    void toRows() {
        ASSERT_NE(open(), nullptr);
        run(kRowsLanded + 2 * kFrame);
    }
    // Null when the node is not a skeleton animation, so a wrong node type doesn't pass as a
    // dispenser.
    GXSkeletonAnimation* dispenser(int row) const {
        return dynamic_cast<GXSkeletonAnimation*>(node(dispenserName(row)));
    }
    // On this page the finger is a direct child of the page itself, and its visible flag alone
    // decides.
    bool fingerShown() const {
        const engine::Node* finger = toppings->getChildByName(HVTipHelper::kDragFingerName);
        return finger && finger->isVisible();
    }
    bool nextShown() const { return shown(toppings->getNextButton()); }
    // Only a last record of value 1 counts as a change being asked for. The empty check comes
    // first because back() on an empty vector is undefined.
    bool pageChangeAsked() const {
        const std::vector<testsupport::Recorded> changes = recorded("pageChange");
        return !changes.empty() && changes.back().value == 1;
    }

    P010_03* toppings = nullptr;
};

TEST_F(P010_03Test, TheRowsDropInOneAfterAnotherWithTheirSoundsAndOpenOnceTheLastHasLanded) {
    const PLoader* entry = PLoader::getLoader(GAME_ICE_CREAM_3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(litStars(), 1) << "the dip's star, lit at once";
    for (int row = 1; row <= art::kRowCount; ++row) {
        EXPECT_GT(node("line00" + std::to_string(row))->getPositionY(), art::kRowY + 700) << row;
        EXPECT_FALSE(dispenser(row)->isEnabled());
        // The tag carries the row number while the row is unused; a finished pick sets it to 0.
        EXPECT_EQ(dispenser(row)->getTag(), row);
        EXPECT_FALSE(node("p00" + std::to_string(row))->isVisible());
    }
    // Three frames before 2.55 s. Row 1 landed half a second earlier, yet it must still be shut
    // because the rows open together.
    run(kRowsLanded - 3 * kFrame);
    EXPECT_FALSE(dispenser(1)->isEnabled()) << "shut until the last row has landed";
    run(5 * kFrame);
    for (int row = 1; row <= art::kRowCount; ++row) {
        EXPECT_FLOAT_EQ(node("line00" + std::to_string(row))->getPositionY(), art::kRowY) << row;
        EXPECT_TRUE(dispenser(row)->isEnabled()) << row;
        const std::vector<double> starts = soundStarts("P010:" + std::to_string(row));
        ASSERT_EQ(starts.size(), 1u) << row;
        // Row 1 sounds at 1.8 s and each further row 0.1 s later, so row 6 sounds at 2.3 s.
        EXPECT_NEAR(starts[0], 1.0 + 0.1 * (row - 1) + 0.8, 2 * kFrame) << row;
    }
    EXPECT_FALSE(fingerShown());
    run(kFirstHint - now() + 2 * kFrame);
    EXPECT_TRUE(fingerShown());
    // Row numbers start at 1, so 0 stands for no hinted row. The next check needs a real row to
    // look up.
    EXPECT_NE(toppings->getHintedRow(), 0);
    EXPECT_TRUE(Interaction::isTip(dispenser(toppings->getHintedRow())));
    ASSERT_EQ(soundStarts("P010:007").size(), 1u);
    EXPECT_NEAR(soundStarts("P010:007")[0], kFirstHint, 2 * kFrame);
}

TEST_F(P010_03Test, AStepOfTenPointsDownOrLessPicksNothingAndTheReleaseOpensTheDispensersWithoutAHint) {
    toRows();
    ASSERT_TRUE(runUntil([this] { return fingerShown(); }, 3.0));
    press(dispenserName(3));
    EXPECT_FALSE(fingerShown()) << "a touch stops the hint";
    EXPECT_FALSE(dispenser(5)->isEnabled()) << "a held dispenser shuts the others";
    // A single step of exactly 10 down is not enough. With the next step the finger is 12 down in
    // all, which shows that steps are judged one by one and not added up.
    moveBy(0, -10);
    moveBy(4, -2);
    moveBy(0, 30);
    release();
    run(0.5);
    EXPECT_EQ(toppings->getToppingsCode(), 0);
    EXPECT_EQ(dispenser(3)->getTag(), 3);
    for (int row = 1; row <= art::kRowCount; ++row) EXPECT_TRUE(dispenser(row)->isEnabled()) << row;
    EXPECT_EQ(litStars(), 1);
    // Longer than the 2 s before the first hint and the 5 s after a pick, so neither wait can be
    // running unnoticed.
    run(8.0);
    EXPECT_FALSE(fingerShown()) << "no hint comes back until a later pick has finished";
}

TEST_F(P010_03Test, APickPoursItsToppingOntoThePlateLightsStarTwoAndItsRowLeaves) {
    toRows();
    // Taken before the flick, because the row's height is compared at the end with where it stood.
    const Vec2 rowAt = node("line004")->getPosition();
    flickDispenser(4);
    EXPECT_EQ(toppings->getToppingsCode(), 4);
    // The dispenser changes parent for the pour and must return to its row afterwards, or it would
    // not leave together with the row.
    EXPECT_EQ(dispenser(4)->getParent(), node("panel_plate")) << "it pours from the plate's panel";
    EXPECT_EQ(litStars(), 2);
    ASSERT_TRUE(runUntil([this] { return node("p004")->isVisible(); }, 2.0));
    EXPECT_LT(node("p004")->getOpacity(), 255) << "it fades in";
    EXPECT_EQ(soundStarts("P010:009").size(), 1u);
    EXPECT_EQ(soundStarts("P010:005").size(), 1u);
    // The pick counts as done only when its row has left, so the checks below see the final state
    // of the topping, the dispenser and the row.
    ASSERT_TRUE(runUntil([this] { return toppings->getPicksDone() == 1; }, kPickSeconds + 0.5));
    EXPECT_EQ(node("p004")->getOpacity(), 255);
    EXPECT_EQ(soundStarts("Common:090").size(), 1u);
    EXPECT_EQ(dispenser(4)->getParent(), node("line004")) << "back in its row";
    // Tag 0 marks the dispenser as used. It also stays disabled while the remaining ones open
    // again.
    EXPECT_EQ(dispenser(4)->getTag(), 0);
    EXPECT_FALSE(dispenser(4)->isEnabled());
    EXPECT_FLOAT_EQ(node("line004")->getPositionY(), rowAt.y + 768.0f) << "the row has left";
    EXPECT_TRUE(dispenser(1)->isEnabled());
}

/// The rows picked in order and the code they make.
struct CodeCase {
    const char* name;
    std::vector<int> picks;
    int code;
};
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class P010_03CodeTest : public P010_03Test, public ::testing::WithParamInterface<CodeCase> {};

// Each pick multiplies the code by ten and adds its row: 2, 5, 1 goes from 0 to 2, then 25, then
// 251. The order of the picks is therefore kept in the code.
TEST_P(P010_03CodeTest, EachPickAppendsItsRowAndTheThirdChangesToTheServingStepOneSecondAfterItsRowLeft) {
    const CodeCase& c = GetParam();
    toRows();
    for (int row : c.picks) {
        pickTopping(row);
        // Waits until the row stands still, so that the next flick finds open dispensers and the
        // last pass ends when the third row has left.
        ASSERT_TRUE(runUntil([this, row] { return node("line00" + std::to_string(row))->getNumberOfRunningActions() == 0; }, 2.0));
    }
    EXPECT_EQ(toppings->getToppingsCode(), c.code);
    const double lastRowLeft = now();
    ASSERT_TRUE(runUntil([this] { return pageChangeAsked(); }, 2.0));
    EXPECT_NEAR(recorded("pageChange").back().at - lastRowLeft, 1.0, 2 * kFrame);
    // The code reaches the saved state for the next page, where it must equal what the page itself
    // counted.
    EXPECT_EQ(state()->getSelectOfThing(), c.code);
    ASSERT_TRUE(runUntil([] { return built(GAME_ICE_CREAM_4) > 0; }, 6.0));
}

INSTANTIATE_TEST_SUITE_P(Picks, P010_03CodeTest,
                         ::testing::Values(CodeCase{"TwoFiveOne", {2, 5, 1}, 251}, CodeCase{"SixOneThree", {6, 1, 3}, 613}),
                         [](const ::testing::TestParamInfo<CodeCase>& param) { return std::string(param.param.name); });

TEST_F(P010_03Test, TheNextButtonShowsAfterTheFirstPickIsInertWhilePouringAndChangesAfterSixTenthsOfASecond) {
    toRows();
    EXPECT_FALSE(nextShown());
    flickDispenser(4);
    run(0.5);
    // The handler is called directly, so this tests its own guard and not merely that the button
    // is hidden.
    toppings->onNextButtonClick(nullptr, nullptr);
    // A tap that was accepted would ask for the change after 0.6 s, so one second is enough to see
    // that this one was dropped.
    run(1.0);
    EXPECT_FALSE(pageChangeAsked()) << "inert while the dispenser pours";
    EXPECT_EQ(state()->getSelectOfThing(), 0);
    ASSERT_TRUE(runUntil([this] { return toppings->getPicksDone() == 1; }, kPickSeconds));
    run(kFrame);
    EXPECT_TRUE(nextShown());
    toppings->onNextButtonClick(nullptr, nullptr);
    const double tapped = now();
    // The code is saved at the tap itself, before the 0.6 s delay; with one pick it is just the
    // row, 4.
    EXPECT_EQ(state()->getSelectOfThing(), 4);
    ASSERT_TRUE(runUntil([this] { return pageChangeAsked(); }, 1.0));
    EXPECT_NEAR(recorded("pageChange").back().at - tapped, 0.6, 2 * kFrame);
    ASSERT_TRUE(runUntil([] { return built(GAME_ICE_CREAM_4) > 0; }, 6.0));
}

TEST_F(P010_03Test, ANextTapInTheSecondAfterTheThirdPickAsksForTheChangeAgainAndTheLoadingScreenRefusesTheSecond) {
    toRows();
    for (int row : {1, 2, 3}) pickTopping(row);
    ASSERT_TRUE(runUntil([this] { return toppings->getPicksDone() == 3; }, 2.0));
    const double left = now();
    ASSERT_TRUE(nextShown()) << "still shown from the first pick";
    // Two changes are now pending: the button's after 0.6 s and the third pick's own after 1 s.
    toppings->onNextButtonClick(nullptr, nullptr);
    ASSERT_TRUE(runUntil([this] { return pageChangeAsked(); }, 1.0));
    EXPECT_NEAR(recorded("pageChange").back().at - left, 0.6, 2 * kFrame) << "the button's change runs first";
    ASSERT_TRUE(runUntil([] { return built(GAME_ICE_CREAM_4) > 0; }, 6.0));
    // Gives the later change time to come due before the page is counted, so a second build would
    // be seen.
    run(2.0);
    EXPECT_EQ(built(GAME_ICE_CREAM_4), 1) << "the third pick's own change, 1 s after its row left, was refused";
    int changes = 0;
    // Adding the values counts the records of 1 and ignores those of 0, so the sum is the number
    // of changes that went through.
    for (const testsupport::Recorded& change : recorded("pageChange")) changes += change.value;
    EXPECT_EQ(changes, 1);
}

TEST_F(P010_03Test, ThePourParticleAlternatesAcrossPicksAndAcrossVisits) {
    // A particle's duration names its file.
    testsupport::writeEmitterDot(app);
    // Durations 4 and 7 differ only so that the test can tell which file a particle was loaded
    // from.
    testsupport::writeEmitter(app, "particles/deco004.plist", [](engine::ValueMap& e) { e["duration"] = engine::Value(4.0); });
    testsupport::writeEmitter(app, "particles/magic.plist", [](engine::ValueMap& e) { e["duration"] = engine::Value(7.0); });
    std::vector<float> durations;
    // Flicks one row, notes the duration of the particle that appears on the page, then waits
    // until the pick is done so that the next one can start.
    auto pourAndNote = [&](int row) {
        const size_t before = durations.size();
        const int picks = toppings->getPicksDone();
        flickDispenser(row);
        ASSERT_TRUE(runUntil(
            [&] {
                for (engine::Node* child : toppings->getChildren())
                    if (auto* particle = dynamic_cast<engine::ParticleSystemQuad*>(child)) {
                        durations.push_back(particle->getDuration());
                        // Taken off at once, so the search during the next pick cannot find this
                        // particle again. Returning straight away also matters, as the removal
                        // changes the list being walked.
                        particle->removeFromParent();
                        return true;
                    }
                return false;
            },
            kPickSeconds));
        ASSERT_EQ(durations.size(), before + 1);
        ASSERT_TRUE(runUntil([this, picks] { return toppings->getPicksDone() > picks; }, kPickSeconds));
    };
    EXPECT_TRUE(P010_03::pourParticleToggle());
    toRows();
    pourAndNote(1);
    pourAndNote(2);
    // A second visit builds a new page, but the toggle belongs to the class and carries on where
    // the last pick left it.
    toRows();
    pourAndNote(3);
    // The toggle starts true and turns at each pick: true gives 4, false gives 7, true gives 4,
    // and it ends false.
    EXPECT_EQ(durations, (std::vector<float>{4, 7, 4}));
    EXPECT_FALSE(P010_03::pourParticleToggle());
}

TEST_F(P010_03Test, TheHintNeverShowsAUsedRowAndAPhotoHidesItUntilItCloses) {
    toRows();
    pickTopping(2);
    pickTopping(5);
    ASSERT_TRUE(runUntil([this] { return toppings->getPicksDone() == 2; }, 2.0));
    run(5.0 + 2 * kFrame);
    ASSERT_TRUE(fingerShown()) << "5 s after the second pick";
    const int hinted = toppings->getHintedRow();
    EXPECT_NE(hinted, 2);
    EXPECT_NE(hinted, 5);
    // Four unused rows are left, so a newly drawn hint could match the old one by luck. Three
    // photos make that unlikely to go unnoticed.
    for (int photo = 0; photo < 3; ++photo) {
        toppings->onSnapshotBefore();
        EXPECT_FALSE(fingerShown());
        toppings->onSnapshotClosed();
        run(2 * kFrame);
        EXPECT_TRUE(fingerShown());
        EXPECT_EQ(toppings->getHintedRow(), hinted) << "the same hint goes on";
    }
    // Closing a photo must not open the used dispensers again.
    EXPECT_FALSE(dispenser(2)->isEnabled());
    EXPECT_FALSE(dispenser(5)->isEnabled());
}

TEST_F(P010_03Test, ALayoutWithoutARowsDispenserBuildsNoPage) {
    testsupport::LayoutObject root = testsupport::panel("root").size(1363, 768);
    testsupport::LayoutObject plate = testsupport::panel("panel_plate");
    for (const char* name : {"plate", "plate_f", "p001", "p002", "p003", "p004", "p005", "p006"})
        plate.child(testsupport::sprite(name));
    root.child(plate);
    // The rows are plain sprites without a dispenser inside. The plate and its toppings are
    // complete, so the build fails at the first row, "line001".
    for (int row = 1; row <= 6; ++row) root.child(testsupport::sprite("line00" + std::to_string(row)));
    app.writeAsset(art::kToppingsLayoutFile, testsupport::layoutFile(root));
    EXPECT_EQ(PLoader::getLoader(GAME_ICE_CREAM_3)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P010_03: layout \"game/json/p010_icecream003.json\" has no row \"line001\" with the "
                                "dispenser \"001\""));
}

}  // namespace
