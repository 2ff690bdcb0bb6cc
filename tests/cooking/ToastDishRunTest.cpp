// The whole toast dish on its stand-ins: the five real steps in turn, each played by touches through to its own
// page change, ending in the stars dialog with the finished dish handed over for the restaurant.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "ToastPlay.h"
#include "art/PlaceholderRun.h"
#include "cooking/toast/P009.h"
#include "cooking/toast/P009_05.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"

namespace {

constexpr int kWishedPattern = 3;
/// The shelf items tapped onto the dish.
const std::vector<int> kDecorations = {1, 4};

class ToastDishRunTest : public toastplay::ToastPlay {
protected:
    ToastDishRunTest() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "toast"});
        std::srand(9);
    }

    /// The pictures of the dish layer's children in z order.
    static std::vector<std::string> dishPictures(GXLayer* dish) {
        std::vector<std::string> pictures;
        dish->sortAllChildren();
        for (engine::Node* child : dish->getChildren())
            if (auto* sprite = dynamic_cast<GXSprite*>(child)) pictures.push_back(sprite->getSpriteFileName());
        return pictures;
    }
};

TEST_F(ToastDishRunTest, TheDishRunsFromTheDoughToTheStarsDialogAndIsHandedOver) {
    state()->setFull3Love(true);
    state()->setNeedIconName("game/03_minigames/p009/pattern/003.png");

    ASSERT_NE(enterPage<P009>(GAME_TOAST), nullptr);
    EXPECT_FALSE(state()->getFull3Love()) << "the dish's first step clears the flag";
    ASSERT_NO_FATAL_FAILURE(playDough());
    EXPECT_EQ(litStars(), 1);

    ASSERT_NE(toNextStep(GAME_TOAST_2), nullptr);
    EXPECT_EQ(litStars(), 1);
    ASSERT_NO_FATAL_FAILURE(playOven());

    ASSERT_NE(toNextStep(GAME_TOAST_3), nullptr);
    ASSERT_NO_FATAL_FAILURE(playCutting());
    EXPECT_EQ(litStars(), 2);

    ASSERT_NE(toNextStep(GAME_TOAST_4), nullptr);
    ASSERT_NO_FATAL_FAILURE(playPattern(kWishedPattern));
    EXPECT_TRUE(state()->getFull3Love()) << "the wished pattern";

    auto* serving = dynamic_cast<P009_05*>(toNextStep(GAME_TOAST_5));
    ASSERT_NE(serving, nullptr);
    EXPECT_EQ(litStars(), 2);
    ASSERT_NO_FATAL_FAILURE(playServing(kDecorations));

    EXPECT_TRUE(starsDialogShown());
    EXPECT_EQ(litStars(), 3);
    ASSERT_EQ(state()->getMiniGameFood(), serving->dishLayer());
    const std::vector<std::string> expected = {
        "game/03_minigames/p009/serve/plate.png", "game/03_minigames/p009/serve/piece.png",
        "game/03_minigames/p009/pattern/003.png", "game/03_minigames/p009/candy/001.png",
        "game/03_minigames/p009/candy/002.png",   "game/03_minigames/p009/candy/003.png",
        "game/03_minigames/p009/deco/001.png",    "game/03_minigames/p009/deco/004.png"};
    EXPECT_EQ(dishPictures(serving->dishLayer()), expected);
    // Each step started the change to the next once; the photo was shown before the stars.
    EXPECT_EQ(recorded("pageChange").size(), 9u) << "four changes, on and off, after the first 0";
    ASSERT_GE(recorded("photo").size(), 2u);
    EXPECT_EQ(recorded("photo")[1].value, 1);
    EXPECT_EQ(arttest::errorLines(app.logLines()), std::vector<std::string>{});
}

}  // namespace
