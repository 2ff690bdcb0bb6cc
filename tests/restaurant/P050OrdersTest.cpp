// Seated guests: rebuilt after a finished dish, the order pop-up, cooking for a desk and sending a guest
// away, up to the day's end.
#include <cstdio>
#include <string>

#include "P050GuestFixture.h"
#include "PlaceholderArt.h"
#include "app/PBase.h"
#include "app/PLoader.h"
#include "characters/Leave.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "skeleton/Animation.h"
#include "skeleton/TrackEntry.h"

namespace restauranttest {
namespace {

// Seat touches sit 60 points apart from kChairsX, starting one step in: desk 3 gives kChairsX +
// 240.
float chairX(int desk) { return kChairsX + (desk + 1) * 60.0f; }

class P050OrdersTest : public P050GuestTest {
protected:
    /// Opens the pop-up from the guest's bubble and waits until it has shown.
    void openPopUp(Model* guest) {
        // The ASSERT after the wait leaves only this helper when it fails, so the calling test
        // goes on with no pop-up.
        tapBubble(guest);
        app.step(1.1);
        ASSERT_NE(popUpNode("cook"), nullptr);
    }
    /// The pop-up's send-away, answered in the guest-leaves dialog.
    void sendAway(const char* answer) {
        // The answer names read backwards: "cancel" keeps the guest at the desk, "cancel_0"
        // confirms and sends it away.
        app.tapNode(popUpNode("out"));
        app.step(1.0);
        tapDialogButton(pageDialog<Leave>(), answer);
        app.step(1.0);
    }
};

TEST_F(P050OrdersTest, AfterAFinishedDishTheServedGuestWaitsWithItsHandAndTheEatenGuestKeepsItsHeart) {
    seatInState(0, kPerson, 2);
    seatInState(4, 12, 1, BUBBLE_ATE, 3);
    // Together these two values mean a return from a finished dish for desk 3. They are set before
    // the first open() and not again for the second guest.
    state->setIsCompleteMiniGame(true);
    state->setSaveSelGameDeskIndex(3);
    // One pass per kind of guest, because a person and a pet get different hands: a second Model
    // for the person, another kind of node for the pet.
    for (int servedGuest : {4, kPet}) {
        seatInState(3, servedGuest, 5);
        open();
        // Both hands are placed relative to the desks: a person's 99999 above them, a pet's just 1
        // above.
        const int desksZ = page->node("desks")->getLocalZOrder();
        Model* served = page->deskGuests[3];
        Model* other = page->deskGuests[0];
        ASSERT_NE(served, nullptr);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(served->getModelNo(), servedGuest);
        EXPECT_EQ(served->getRoleBubbleType(), BUBBLE_ORDERED);
        EXPECT_EQ(served->getFoodIndex(), 5);
        EXPECT_EQ(bubbleIcon(other), "game/02_main/guesticon/010.png");
        EXPECT_TRUE(bubbleOpensWithin(other, 1.0));
        EXPECT_FALSE(bubbleOpensWithin(served, 3.0)) << "the served guest's bubble stays closed";
        // The desk stays taken, since the dish is ready but has not been served yet.
        EXPECT_FALSE(state->getDeskInfoByIndex(3).getIsCanUse());

        GXBase* hand = served->getModelHand();
        ASSERT_NE(hand, nullptr);
        // The hand comes back as a GXBase, so its visibility, parent and position are read through
        // its engine::Node side.
        auto* handNode = dynamic_cast<engine::Node*>(hand);
        EXPECT_FALSE(handNode->isVisible());
        EXPECT_EQ(handNode->getParent(), page->_sceneJson);
        if (auto* twin = dynamic_cast<Model*>(hand)) {
            EXPECT_LT(servedGuest, P050::kFirstPet);
            EXPECT_EQ(twin->getModelNo(), servedGuest);
            EXPECT_EQ(twin->getLocalZOrder(), desksZ + 99999);
            // The twin's arm is held still in its final pose: time scale 0 stops the animation,
            // and the track time already equals the full duration.
            const engine::TrackEntry* reach = twin->getSkeleton()->getCurrent(0);
            ASSERT_NE(reach, nullptr);
            EXPECT_EQ(reach->getAnimation().getName(), "aniEat03hand");
            EXPECT_FLOAT_EQ(reach->getTimeScale(), 0.0f);
            EXPECT_FLOAT_EQ(reach->getTrackTime(), reach->getAnimation().getDuration());
        } else {
            EXPECT_GE(servedGuest, P050::kFirstPet);
            EXPECT_FLOAT_EQ(handNode->getPositionX(), served->getPositionX());
            EXPECT_FLOAT_EQ(handNode->getPositionY(), 365.0f);
            EXPECT_EQ(handNode->getLocalZOrder(), desksZ + 1);
        }

        // The heart count of 3 given to seatInState() must survive the page being built, and the
        // heart itself must be in the scene.
        Model* eaten = page->deskGuests[4];
        ASSERT_NE(eaten, nullptr);
        EXPECT_EQ(eaten->getRoleBubbleType(), BUBBLE_ATE);
        EXPECT_EQ(eaten->getHeartCnt(), 3);
        EXPECT_NE(guestHeart(), nullptr);
        // A bubble tap waits while the dish is still to be served.
        tapBubble(other);
        EXPECT_EQ(page->guestPopDialog.get(), nullptr);
    }
}

TEST_F(P050OrdersTest, CookingAtTheFourthDeskStoresTheHandOverAndOpensTheDish) {
    // The order's food number, the same one the Chips row of the dish table below uses.
    const int chips = 3;
    seatInState(3, 4, chips);
    open();
    Model* guest = page->deskGuests[3];
    ASSERT_NE(guest, nullptr);
    openPopUp(guest);
    EXPECT_FALSE(page->_decoButton->isVisible());
    EXPECT_EQ(dynamic_cast<GXSprite*>(popUpNode("tips"))->getSpriteFileName(), "game/02_main/popicon/011.png");
    // The back key does not close the pop-up (on this page it belongs to the popup menu).
    EXPECT_EQ(page->guestPopDialog.get()->getBackKeyHandler(), nullptr);

    app.tapNode(popUpNode("cook"));
    // No time has passed since the tap, so this and the next three checks show that taps close and
    // the hand-over is stored before the page starts to change.
    EXPECT_FALSE(page->isCanClick());
    EXPECT_EQ(state->getSaveSelGameDeskIndex(), 3);
    EXPECT_EQ(state->getMainScencePos(), page->_sceneJson->getPosition());
    // The second position is the strip offset that puts the guest's chair in the middle of the
    // 1363 wide screen: 681.5 - (kChairsX + 240) for desk 3. A page built after the finished dish
    // starts from it, while the first position is simply where the strip stands now.
    EXPECT_EQ(state->getMainScencePos2(), engine::Vec2(1363 / 2.0f - chairX(3), page->_sceneJson->getPositionY()));
    app.step(3.0);
    EXPECT_TRUE(pageBuilt(GAME_CHIPS));
}

/// A dish whose first step the game has: the order's food number, the page and its stand-ins' entry.
struct CookCase {
    const char* name;
    int food;
    GameNumber firstStep;
    const char* art;
};
// GoogleTest finds this overload through the argument's namespace and uses it in failure messages.
// The test names come from the lambda in the instantiation.
void PrintTo(const CookCase& c, std::ostream* os) { *os << c.name; }

class P050CookTest : public P050OrdersTest, public ::testing::WithParamInterface<CookCase> {};

// Runs once per row of the table below and follows an order from the pop-up to the real page,
// where the other tests are content with a recorded build.
TEST_P(P050CookTest, CookingTheOrderOpensTheDishsFirstStepFromItsOwnEntry) {
    const CookCase& c = GetParam();
    // The art has to be on disk before the cook tap, because the real page loads it while it is
    // being built.
    placeholderart::writePages(app.assetsPath(), {c.art});
    leaveToGame(c.firstStep);
    seatInState(3, 4, c.food);
    open();
    ASSERT_NE(page->deskGuests[3], nullptr);
    openPopUp(page->deskGuests[3]);
    app.tapNode(popUpNode("cook"));
    EXPECT_FALSE(app.logContains("is not part of the game"));
    bool opened = false;
    // Polls for at most 360 frames and stops at the first one that shows the page, so quick dishes
    // do not wait for slow ones.
    for (int frame = 0; frame < 6 * 60 && !opened; ++frame) {
        // A dish whose entry preloads its layout waits for the preloader's workers.
        app.runBackgroundWork();
        app.stepFrames(1);
        // The running scene can be null, in which case this frame is skipped and the next one
        // looks again.
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
            for (engine::Node* child : scene->getChildren()) {
                // Children that are not pages cast to null and are passed over. The "opened ||"
                // keeps an earlier hit when later children do not match.
                const auto* built = dynamic_cast<PBase*>(child);
                opened = opened || (built && built->getGameNumber() == c.firstStep);
            }
    }
    EXPECT_TRUE(opened);
    EXPECT_FALSE(pageBuilt(c.firstStep)) << "no stand-in stood in for it";
}

// The lambda turns the row's name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dishes, P050CookTest,
                         ::testing::Values(CookCase{"Toast", 1, GAME_TOAST, "toast"},
                                           CookCase{"IceCream", 2, GAME_ICE_CREAM, "icecream"},
                                           CookCase{"Chips", 3, GAME_CHIPS, "chips"},
                                           CookCase{"Tea", 4, GAME_TEA, "tea"},
                                           CookCase{"Macaroni", 5, GAME_MACARONI, "macaroni"},
                                           CookCase{"Bagel", 6, GAME_BAGEL, "bagel"},
                                           CookCase{"Brownie", 7, GAME_BROWNIE, "brownie"},
                                           CookCase{"FruitSlush", 8, GAME_FRUIT_SLUSH, "slush"}),
                         [](const ::testing::TestParamInfo<CookCase>& param) { return std::string(param.param.name); });

TEST_F(P050OrdersTest, CookingADishTheGameLacksKeepsTheRestaurantOpen) {
    // With no loader entry the page cannot be opened, which has to be arranged before the cook tap
    // looks for it.
    PLoader::s_loaderMap->erase(GAME_CHIPS);
    seatInState(3, 4, 3);
    open();
    openPopUp(page->deskGuests[3]);
    app.tapNode(popUpNode("cook"));
    // Taps must be open right after the refused order, unlike the successful one, which closes
    // them at the same moment. Otherwise the player would be stuck behind the pop-up.
    EXPECT_TRUE(page->isCanClick());
    EXPECT_TRUE(app.logContains("page 11 is not part of the game"));
    app.step(1.1);
    app.tapNode(popUpNode("close"));
    app.step(1.0);
    EXPECT_EQ(popUpNode("cook"), nullptr) << "the pop-up still closes";
}

TEST_F(P050OrdersTest, SendingAGuestAwayAsksFirstThenFreesTheDeskAndTakesTheGuestOut) {
    seatInState(1, kPet, 2);
    open();
    Model* guest = page->deskGuests[1];
    ASSERT_NE(guest, nullptr);
    // Opened from the seat.
    app.tapNode(page->seatTouches[1]);
    app.step(1.1);
    ASSERT_NE(popUpNode("out"), nullptr);

    // The refusal is tried first, while the guest is still seated. The same pop-up then serves for
    // the second answer.
    sendAway("cancel");
    EXPECT_NE(popUpNode("cook"), nullptr) << "no keeps the pop-up";
    EXPECT_EQ(page->deskGuests[1], guest);
    EXPECT_EQ(state->getEatingGuestList()[1].GuestNo, kPet);

    // Written out instead of calling sendAway(), whose closing one-second wait would hide that the
    // desk is freed at once while the guest is still fading.
    app.tapNode(popUpNode("out"));
    app.step(1.0);
    tapDialogButton(pageDialog<Leave>(), "cancel_0");
    // The page's guest pointer, the stored guest number and the desk's free flag must change
    // together. A leftover in one of them would leave the desk half occupied.
    EXPECT_EQ(page->deskGuests[1], nullptr);
    EXPECT_EQ(state->getEatingGuestList()[1].GuestNo, 0);
    EXPECT_TRUE(state->getDeskInfoByIndex(1).getIsCanUse());
    app.step(0.3);
    EXPECT_EQ(guestsInScene(kPet), 0) << "the faded guest is gone, taps and all";
    app.step(1.0);
    EXPECT_EQ(popUpNode("cook"), nullptr);
    // One guest sent away is far from the five that end a day.
    EXPECT_FALSE(pageBuilt(GAME_CLOSING_TIME));
}

TEST_F(P050OrdersTest, OnlyTwoSentAwayGuestsCountAndTheFifthFinishedGuestEndsTheDay) {
    // The send-away in the loop adds one more guest to these. With 2 served and 2 sent away the
    // third departure does not count, so the total stays 4. With 3 served and 1 sent away it is
    // the second departure and makes 5.
    const struct {
        int served;
        int sentAway;
        bool endsDay;
    } cases[] = {{2, 2, false}, {3, 1, true}};
    for (const auto& c : cases) {
        // Both cases share one state, so the list left by the first must not leak into the second.
        state->clearCompleteGuestList();
        for (int i = 0; i < c.served; ++i) state->addCompleteGuestToList(COMPLETE_GUEST_SERVED);
        for (int i = 0; i < c.sentAway; ++i) state->addCompleteGuestToList(COMPLETE_GUEST_LEAVE);
        seatInState(0, kPerson, 1);
        open();
        openPopUp(page->deskGuests[0]);
        sendAway("cancel_0");
        app.step(2.0);
        EXPECT_EQ(pageBuilt(GAME_CLOSING_TIME), c.endsDay) << c.served << " served";
        // False for different reasons: the first case stays at four guests, while in the second
        // the day has ended and the count no longer stands at five.
        EXPECT_FALSE(state->isComplete5Guest());
    }
}

TEST_F(P050OrdersTest, WithoutItsLayoutThePopUpIsSkippedAndTheGuestKeepsOrdering) {
    // Removed before the page opens and the bubble is tapped, so the pop-up's layout cannot be
    // loaded when it is wanted.
    std::remove((app.assetsPath() + P050::kGuestPopLayoutFile).c_str());
    seatInState(5, kPerson, 6);
    state->setIsFirstGame(false);
    open();
    Model* guest = page->deskGuests[5];
    ASSERT_NE(guest, nullptr);
    tapBubble(guest);
    EXPECT_EQ(page->guestPopDialog.get(), nullptr);
    EXPECT_TRUE(app.logContains("main_guestpop02.json"));
    // The bubble has to come back after the skipped pop-up. If it stayed closed, the guest could
    // not be asked for its order again.
    EXPECT_TRUE(bubbleOpensWithin(guest, 1.0));
    app.step(1.0);
    // The button and the taps end up as if no pop-up had been asked for, where an open pop-up
    // hides the button.
    EXPECT_TRUE(page->_decoButton->isVisible());
    EXPECT_TRUE(page->isCanClick());
}

}  // namespace
}  // namespace restauranttest
