// The whole tea dish on its stand-ins through the real registry entries: the flower runner (12), fruit slicing
// (35), brewing (36) and serving (37), each played up to its own page change, ending in the stars dialog with
// the dish handed over for the restaurant.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "TeaArt.h"
#include "TeaPlay.h"
#include "app/Loading.h"
#include "art/PlaceholderRun.h"
#include "cooking/common/NumberedName.h"
#include "cooking/tea/P012_01.h"
#include "cooking/tea/P012_02.h"
#include "cooking/tea/P012_03.h"
#include "cooking/tea/P012_04.h"
#include "framework/GXBase.h"
#include "framework/GXButton.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"

namespace {

using teaplay::kFrame;
namespace art = placeholderart::tea;

/// The teacup the guest wishes for, chosen in the picker (within the list's view): the third star.
constexpr int kWishedTeacup = 3;
/// Cuts are 3 points of the bar, so 34 fill it; the bomb may take some back.
constexpr int kMostSwipes = 60;

class TeaDishRunTest : public teaplay::TeaPlay {
protected:
    TeaDishRunTest() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "pickers", "tea"});
        ownEveryItem();
    }

    /// Waits for the change the finished step started until it is over, and follows the page of the number as
    /// its class; null (a test failure) when the change or the page does not come.
    template <typename Page>
    Page* arriveAt(GameNumber number) {
        EXPECT_TRUE(runUntil([] { return Loading::s_isLoading; }, 8.0)) << "no change to " << number;
        // The preload's image decodes run as the desktop's workers would, frame by frame.
        EXPECT_TRUE(runUntil([this] {
            app.runBackgroundWork();
            return !Loading::s_isLoading;
        }, 30.0)) << "the change to " << number;
        run(kFrame);
        auto* followed = dynamic_cast<Page*>(follow(number));
        EXPECT_NE(followed, nullptr) << number;
        return followed;
    }

    /// Flowers moved onto the heroine whenever the bar is below full, until the end panel reaches her.
    void runFlowers(P012_01* runner) {
        ASSERT_TRUE(runUntil([runner] { return runner->isRunning(); }, 3.0));
        engine::Node* picked = flower(1, 1);
        ASSERT_TRUE(runUntil([this, runner, picked] {
            if (runner->getProgress() < 100) putOnHeroine(picked);
            return runner->isRunEnded();
        }, 40.0)) << "the run did not reach the end panel";
    }

    /// Each fruit cut by a swipe of its own as soon as it is thrown, until the bar is full.
    void sliceFruits(P012_02* slicing) {
        for (int swipe = 0; swipe < kMostSwipes && !slicing->isStepDone(); ++swipe) {
            ASSERT_TRUE(runUntil([this] { return wholeFruit() != nullptr; }, 2.0)) << "no throw";
            fingerDown();
            cutWith(wholeFruit());
            release();
        }
        ASSERT_TRUE(slicing->isStepDone());
    }

    /// The five flowers into the teapot, the kettle poured, the water to its mark and the stove switched on.
    void brew(P012_03* brewing) {
        const float plateAt = static_cast<float>(art::kPlate.x);
        ASSERT_TRUE(runUntil([this, plateAt] { return node("plate")->getPositionX() == plateAt; }, 3.0));
        run(kFrame);
        for (int number = 1; number <= 5; ++number) ASSERT_NO_FATAL_FAILURE(dropFlower(number));
        ASSERT_TRUE(runUntil([brewing] { return brewing->getHintStage() == 1; }, 3.0)) << "the kettle did not come";
        dragNamed("kattle", kettleOverOpening());
        ASSERT_TRUE(runUntil([brewing] { return brewing->isWaterFull(); }, 6.0)) << "the kettle did not pour";
        ASSERT_TRUE(runUntil([brewing] { return brewing->getStoveSwitch() != nullptr; }, 4.0));
        tapNamed("off");
    }

    /// A tap on the serving page's next button once it shows, has come in and takes touches, and the pulse of
    /// its last click (during which a click is refused) is over.
    void tapNext(P012_04* serving) {
        GXButton* next = serving->getNextButton();
        ASSERT_NE(next, nullptr);
        ASSERT_TRUE(runUntil([next] {
            return next->isVisible() && next->isEnabled() && next->getUserString() == PBase::kMarkVisible &&
                   next->getPosition() == next->getSavedPosition() && !next->getActionByTag(GXButton::kTagClickPulse);
        }, 4.0)) << "the next button did not come in";
        app.tapNode(next);
        run(kFrame);
    }
};

TEST_F(TeaDishRunTest, TheDishRunsFromTheFlowersToTheStarsDialogAndIsHandedOver) {
    state()->setNeedIconName(cooking::numbered("game/03_minigames/p012/teacupicon/%03d.png", kWishedTeacup));

    auto* runner = enterPage<P012_01>(GAME_TEA);
    ASSERT_NE(runner, nullptr);
    ASSERT_NO_FATAL_FAILURE(runFlowers(runner));

    auto* slicing = arriveAt<P012_02>(GAME_TEA_2);
    ASSERT_NE(slicing, nullptr);
    EXPECT_EQ(litStars(), 1);
    ASSERT_NO_FATAL_FAILURE(sliceFruits(slicing));

    auto* brewing = arriveAt<P012_03>(GAME_TEA_3);
    ASSERT_NE(brewing, nullptr);
    ASSERT_NO_FATAL_FAILURE(brew(brewing));

    auto* serving = arriveAt<P012_04>(GAME_TEA_4);
    ASSERT_NE(serving, nullptr);
    EXPECT_EQ(litStars(), 2);
    ASSERT_TRUE(runUntil([this] { return GXBase::convertToGXBase(teapot())->isEnabled(); }, 8.0));
    ASSERT_NO_FATAL_FAILURE(dragTeapotOntoCup());
    ASSERT_TRUE(serving->isPouring());
    ASSERT_TRUE(runUntil([serving] { return serving->isPickerShown(); }, 8.0)) << "the tea did not fill the cup";
    run(teaplay::kPickerIn);
    ASSERT_NO_FATAL_FAILURE(tapItem("p012_teapot", 3));
    ASSERT_NO_FATAL_FAILURE(tapItem("p012_teacup", kWishedTeacup));
    ASSERT_NO_FATAL_FAILURE(tapItem("p012_deco", 2));
    ASSERT_EQ(serving->getPlacedCount(), 1);
    EXPECT_TRUE(serving->isRightTeacup());
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("cup")->getChildByName("teacup_a"))->getSpriteFileName(),
              cooking::numbered("game/03_minigames/p012/teacup/%03d_a.png", kWishedTeacup));

    ASSERT_NO_FATAL_FAILURE(tapNext(serving));
    EXPECT_TRUE(serving->isPhotoStage());
    EXPECT_TRUE(photoShown());
    ASSERT_EQ(state()->getMiniGameFood(), serving->getDishLayer());
    EXPECT_EQ(serving->getDishLayer()->getChildrenCount(), 2u) << "the saucer and the cup";
    ASSERT_NO_FATAL_FAILURE(tapNext(serving));
    run(0.5);
    EXPECT_TRUE(starsDialogShown());
    EXPECT_EQ(serving->getStars(), 3);
    EXPECT_EQ(litStars(), 3);
    EXPECT_EQ(recorded("pageChange").size(), 7u) << "three changes, on and off, after the first 0";
    EXPECT_EQ(arttest::errorLines(app.logLines()), std::vector<std::string>{});
}

}  // namespace
