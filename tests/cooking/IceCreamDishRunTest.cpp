// The whole ice-cream dish on its stand-ins, every step a real page reached through the loading screen:
// a flavour, the pink dip, three toppings, the pour, one decoration, the photo and the stars.

#include <gtest/gtest.h>

#include <cstdlib>

#include "IceCreamPlay.h"
#include "cooking/icecream/P010.h"
#include "cooking/icecream/P010_03.h"
#include "cooking/icecream/P010_04.h"
#include "framework/GXButton.h"
#include "framework/GXLayer.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"

namespace {

class IceCreamDishRunTest : public icecreamplay::IceCreamPlay {
protected:
    IceCreamDishRunTest() { std::srand(17); }

    /// A tap on the page's next button once it shows.
    void tapNext(GXButton* button) {
        ASSERT_TRUE(runUntil([button] { return shown(button) && button->isEnabled(); }, 4.0));
        app.tapNode(button);
        run(1.0 / 60.0);
    }
};

TEST_F(IceCreamDishRunTest, FromTheFlavourToTheStarsThroughEveryStep) {
    ASSERT_NE(enterPage<P010>(GAME_ICE_CREAM), nullptr);
    chooseFlavour(4);
    arriveAt(GAME_ICE_CREAM_2);
    dipCone(2);
    arriveAt(GAME_ICE_CREAM_3);
    EXPECT_EQ(litStars(), 1);
    for (int row : {2, 5, 1}) pickTopping(row);
    arriveAt(GAME_ICE_CREAM_4);
    EXPECT_EQ(state()->getTypeOfIcecream(), 4);
    EXPECT_EQ(state()->getSelectOfcoco(), 2);
    EXPECT_EQ(state()->getSelectOfThing(), 251);
    auto* serving = dynamic_cast<P010_04*>(page);
    ASSERT_NE(serving, nullptr);
    EXPECT_EQ(litStars(), 2);
    EXPECT_EQ(dynamic_cast<GXSprite*>(node("icecream"))->getSpriteFileName(),
              placeholderart::icecream::iceCreamPicture(2, 4));

    pourTray();
    ASSERT_TRUE(runUntil([serving] { return serving->shelf()->items()[0]->isEnabled(); }, 8.0));
    app.tapNode(serving->shelf()->items()[0]);
    run(1.0);
    ASSERT_EQ(serving->shelf()->placed().size(), 1u);
    tapNext(serving->getNextButton());
    EXPECT_EQ(state()->getMiniGameFood(), serving->dishLayer());
    EXPECT_EQ(serving->dishLayer()->getChildrenCount(), 6u) << "plate, ice cream, three toppings, one decoration";
    tapNext(serving->getNextButton());
    ASSERT_TRUE(starsDialogShown());
    EXPECT_EQ(starsInDialog(), 2) << "nothing the guest wished for";
}

}  // namespace
