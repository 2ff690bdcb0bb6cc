// The bagel shape step on its stand-ins: the cards dropping in one by one, the shakes, the first accepted touch
// choosing the shape with its hand-over fields, the locked card's dialog, its decline and its payment.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BagelArt.h"
#include "BagelPlay.h"
#include "PlaceholderArt.h"
#include "app/PLoader.h"
#include "app/trkit/TRModalDialog.h"
#include "cooking/bagel/P014_03.h"
#include "engine/Director.h"
#include "framework/GXLayer.h"
#include "state/GameSaveData.h"
#include "support/CookingPageHarness.h"
#include "support/LayoutWriter.h"

namespace {

namespace art = placeholderart::bagel;
using namespace bagelplay;

// Builds node names and sound ids alike: "card%03d" with 2 gives "card002", and "P014:006%d" with
// 2 gives "P014:0062".
std::string numbered(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

class P014_03Test : public BagelPlay {
protected:
    // GAME_BAGEL_4 is added so that built() can count the page that follows the choice.
    P014_03Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "bagel"});
        pages.add<GAME_BAGEL_4>();
    }

    /// Opens the page with the guest wishing for the shape of card `wished` (0: no wish).
    P014_03* open(int wished = 0) {
        // Cards count from one and kCardShapes from zero, so card 3 takes entry 2. The wish is
        // stored before the page is entered, and 0 leaves the saved state as it is.
        if (wished)
            state()->setNeedIconName(std::string("game/03_minigames/p014/diyshapeicon/") + art::kCardShapes[wished - 1] +
                                     ".png");
        shape = enterPage<P014_03>(GAME_BAGEL_3);
        return shape;
    }
    // The layer is what drops in and shakes; the touches go to the card node of the same number.
    engine::Node* layer(int n) const { return node(numbered("shape%03d", n)); }
    // Searches the direct children of the running scene, so a page must be open. A dialog that is
    // present but not showing does not count.
    static bool lockDialogShown() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* dialog = dynamic_cast<TRModalDialog*>(child))
                if (dialog->isShowing()) return true;
        return false;
    }

    P014_03* shape = nullptr;
};

TEST_F(P014_03Test, IsBuiltFromItsEntryWithTheCardsAboveTheScreenAndDisabled) {
    const PLoader* entry = PLoader::getLoader(GAME_BAGEL_3);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(shape->getGameNumber(), GAME_BAGEL_3);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FLOAT_EQ(layer(n)->getPositionY(), shape->getVisibleRect().getMaxY() + 800) << n;
        EXPECT_FALSE(card(n)->isEnabled()) << n;
        EXPECT_EQ(node(numbered("card%03d", n))->getTag(), n - 1);
    }
    EXPECT_EQ(litStars(), 2);
}

TEST_F(P014_03Test, ALayoutWithoutANodeBuildsNoPage) {
    app.writeAsset(art::kShapeLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_BAGEL_3)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P014_03: layout \"game/json/p014_bagel002.json\" has no node \"shape001\""));
}

TEST_F(P014_03Test, CardsDropInOneByOneRefusingTapsUntilAllHaveLandedThenOneShakes) {
    open();
    // The first drop starts at 1.0 s and lasts 0.6 s. Just after it card 1 has landed and card 2
    // is still on its way, and even the landed card refuses a tap.
    run(1.0 + 0.6 + 2 * kFrame);
    EXPECT_EQ(layer(1)->getPosition(), GXBase::convertToGXBase(layer(1))->getSavedPosition());
    EXPECT_NE(layer(2)->getPosition(), GXBase::convertToGXBase(layer(2))->getSavedPosition());
    tapNamed("card001");
    EXPECT_FALSE(shape->isChoiceMade());
    // 1.6 s and two frames have already run, so this brings the total to kCardsIn.
    run(kCardsIn - (1.6 + 2 * kFrame));
    EXPECT_EQ(shape->getMoveInIndex(), 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(layer(n)->getPosition(), GXBase::convertToGXBase(layer(n))->getSavedPosition()) << n;
        EXPECT_TRUE(card(n)->isEnabled()) << n;
        ASSERT_EQ(soundStarts(numbered("P014:006%d", n)).size(), 1u) << n;
        // Card 3 is due at 1.0 + 2 * 0.6 + 0.4 = 2.6 s. Each drop waits for the one before, so
        // frame rounding adds up and the tolerance grows with the card: 12 frames for card 3.
        EXPECT_NEAR(soundStarts(numbered("P014:006%d", n))[0], 1.0 + (n - 1) * 0.6 + 0.4, 4 * n * kFrame);
    }
    EXPECT_EQ(soundStarts("Common:007").size(), 4u);
    engine::Node* shaking = nullptr;
    // The cards have landed, so a layer that still has a running action is the shaking one. The
    // loop also fails if it finds a second.
    for (int n = 1; n <= 4; ++n)
        if (layer(n)->getNumberOfRunningActions() > 0) {
            EXPECT_EQ(shaking, nullptr) << "one card at a time";
            shaking = layer(n);
        }
    ASSERT_NE(shaking, nullptr);
    // 10 degrees, then -10, each in 0.5 s.
    ASSERT_TRUE(runUntil([&] { return shaking->getRotation() >= 9.99f; }, 0.6));
    // The swing from 10 to -10 degrees takes half a second, so the layer must now be at its other
    // end.
    run(0.5);
    EXPECT_NEAR(shaking->getRotation(), -10.0f, 0.5f);
}

/// A choice: the card the guest wishes for (0: no wish), the card tapped and the index value handed over.
struct Choice {
    const char* name;
    int wished;
    int chosen;
    // 2 when the tapped card is the wished one, otherwise 1, which also covers having no wish.
    int index;
};
// Lets googletest print a failing case by its name and not as raw bytes. It is found through the
// namespace of Choice, so it has to stay beside the struct.
void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

class P014_03ChoiceTest : public P014_03Test, public ::testing::WithParamInterface<Choice> {};

TEST_P(P014_03ChoiceTest, TheFirstAcceptedTouchChoosesAndHandsTheShapeOver) {
    const Choice& c = GetParam();
    open(c.wished);
    run(kCardsIn);
    const int other = c.chosen == 1 ? 3 : 1;
    // The first finger stays down while a second one, with touch id 1, taps another card. The
    // choice must already be locked by then, or two shapes would be handed over.
    press(numbered("card%03d", c.chosen));
    app.tapNode(node(numbered("card%03d", other)), 1);
    release();
    EXPECT_TRUE(shape->isChoiceMade());
    EXPECT_TRUE(shape->isShakingStopped());
    EXPECT_EQ(state()->getP014_03Index(), c.index);
    // The stored shape counts from zero: card 3 is kept as 2, here and in the recipe list.
    EXPECT_EQ(state()->getP014_03Bound(), std::vector<int>{c.chosen - 1});
    EXPECT_EQ(state()->getIndexBranchRecipeList(GAME_BAGEL), std::vector<int>{c.chosen - 1});
    EXPECT_EQ(shape->getRecordedVariant(), c.chosen - 1);
    EXPECT_EQ(soundStarts("P014:007").size(), 1u) << "the other card's touch was refused";
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(card(n)->isEnabled()) << n;
    run(0.5 + 2 * kFrame);
    EXPECT_FALSE(layer(other)->isVisible());
    EXPECT_TRUE(layer(c.chosen)->isVisible());
    EXPECT_EQ(soundStarts("Common:091").size(), 1u);
    // Brackets the hand-over: no next page after 2.4 s, and exactly one within the second that
    // follows.
    run(2.4);
    EXPECT_EQ(built(GAME_BAGEL_4), 0);
    EXPECT_TRUE(runUntil([&] { return built(GAME_BAGEL_4) == 1; }, 1.0));
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cards, P014_03ChoiceTest,
                         ::testing::Values(Choice{"TheWish", 3, 3, 2}, Choice{"NotTheWish", 3, 1, 1},
                                           Choice{"NoWish", 0, 3, 1}),
                         [](const ::testing::TestParamInfo<Choice>& param) { return std::string(param.param.name); });

TEST_F(P014_03Test, ALockedCardOpensItsDialogADeclineWaitsAndAPaymentChoosesQuietly) {
    open();
    run(kCardsIn);
    tapNamed(numbered("card%03d", art::kLockedCard));
    EXPECT_TRUE(lockDialogShown());
    EXPECT_FALSE(shape->isChoiceMade());
    // The dialog's answer is passed straight to the page. A decline stores no shape and leaves the
    // card enabled, so it can be tapped again.
    shape->enableItemClicked(UNLOCK_DECLINED, "", -1);
    EXPECT_TRUE(card(art::kLockedCard)->isEnabled());
    EXPECT_TRUE(state()->getP014_03Bound().empty());

    // The payment names the card counted from one, while the stored shape is one less. With no
    // wish set the index is 1.
    shape->enableItemClicked(UNLOCK_PAID_WITH_HEARTS, "", art::kLockedCard);
    EXPECT_EQ(state()->getP014_03Bound(), std::vector<int>{art::kLockedCard - 1});
    EXPECT_EQ(state()->getP014_03Index(), 1);
    EXPECT_TRUE(soundStarts("P014:007").empty());
    EXPECT_FALSE(shape->isShakingStopped()) << "the shakes go on";
    EXPECT_FALSE(card(art::kLockedCard)->isEnabled());
    // A paid choice also leads on to the next page, without another tap on the card.
    EXPECT_TRUE(runUntil([&] { return built(GAME_BAGEL_4) == 1; }, 3.5));
}

}  // namespace
