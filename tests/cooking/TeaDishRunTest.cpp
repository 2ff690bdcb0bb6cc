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

/// The teacup the guest wishes for, chosen in the picker (within the list's view): the third star.
constexpr int kWishedTeacup = 3;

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
