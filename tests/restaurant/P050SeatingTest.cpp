// Seating a waiting guest: the next desk with a new dish, the walk with the camera, the no-chair notice, and
// the offer and purchase of the third desk.
#include <cmath>
#include <cstdio>
#include <set>

#include "P050GuestFixture.h"
#include "characters/Heart.h"
#include "characters/Nochair.h"
#include "characters/Nochair02.h"
#include "engine/Action.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/HeartPurchased.h"

namespace restauranttest {
namespace {

// Drives the restaurant page by tapping bubbles, desks, panels and dialog buttons, lets simulated
// time pass, and compares the saved state with the models on screen. Each test fills the state
// first and calls open() afterwards. A tap on a waiting guest writes the eating record and puts
// the desk's model in place at once, while the walk, the camera and the order icon follow over
// time, so the checks come in groups split by app.step. When no usable desk is free, the same tap
// opens a dialog instead, and while the third desk is locked that dialog offers to sell it.
constexpr float kWaitPlace003X = kFirstWaitPlaceX - 300;

// The picture number is the dish number plus 8, padded to three digits, so dish 1 gives "009.png".
// The same offset leads from a dish to its cooking page's game number.
std::string orderIcon(int foodNo) {
    char file[64];
    std::snprintf(file, sizeof file, "game/02_main/guesticon/%03d.png", foodNo + 8);
    return file;
}

// Desk indices start at 0 while the first chair stands one step of 60 in, so desk 0 is at kChairsX
// + 60 and desk 2 at kChairsX + 180.
float deskX(int desk) { return kChairsX + (desk + 1) * 60.0f; }

class P050SeatingTest : public P050GuestTest {
protected:
    /// The guests at the desks, in desk order.
    std::vector<Model*> seated() const { return {page->deskGuests.begin(), page->deskGuests.end()}; }
};

TEST_F(P050SeatingTest, ASeatedGuestTakesTheNextDeskWithANewDishAndWalksThereWithTheCamera) {
    // Places fill from index 2 downwards: kPerson ends up in waitingGuests[2] and kPet in
    // waitingGuests[1], the two tapped below.
    for (int guestNo : {kPerson, kPet, 4}) state->setWaitingGuest(guestNo);
    open();
    const float startX = page->x();
    Model* walker = page->waitingGuests[2];
    ASSERT_NE(walker, nullptr);
    tapBubble(walker);

    // The first desk is not fixed by the test, so it is read back from the state and every later
    // expectation is derived from it.
    const int desk = state->getLastSeletedDeskIndex();
    ASSERT_GE(desk, 0);
    EXPECT_NE(desk, 2) << "the third desk is not bought";
    Model* guest = page->deskGuests[desk];
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->getModelNo(), kPerson);
    EXPECT_EQ(guest->getRoleBubbleType(), BUBBLE_ORDERED);
    // The model at the desk exists from the tap on but stays transparent, because a separate
    // walker is what the player sees until it arrives.
    EXPECT_EQ(guest->getSkeleton()->getDisplayedOpacity(), 0);
    EXPECT_FLOAT_EQ(guest->getPositionX(), deskX(desk));
    // Held as a copy, so the first guest's dish can still be compared after the second guest has
    // been seated.
    const EATING_INFO record = state->getEatingGuestList()[desk];
    EXPECT_EQ(record.GuestNo, kPerson);
    EXPECT_EQ(record.Bubble, BUBBLE_ORDERED);
    EXPECT_EQ(page->waitingGuests[2], nullptr);
    EXPECT_EQ(state->getWaitingGuestList()[2].GuestNo, 0);
    // The freed place schedules the next arrival 5..10 s later.
    EXPECT_GE(arrivalDelay(), 5.0f);
    EXPECT_LE(arrivalDelay(), 10.0f);
    // The camera follows without blocking the scene.
    EXPECT_TRUE(page->cameraMoving);
    EXPECT_TRUE(page->isCanClick());
    EXPECT_FALSE(page->inputBlocker->isEnabled());

    // Input stays open: the next guest is seated at the next free desk with another dish.
    tapBubble(page->waitingGuests[1]);
    const int secondDesk = state->getLastSeletedDeskIndex();
    ASSERT_GE(secondDesk, 0);
    // Desks are taken in circular order past the locked desk 2: after desk 1 comes 3, and after
    // desk 5 comes 0.
    EXPECT_EQ(secondDesk, desk == 1 ? 3 : (desk + 1) % 6);
    const int secondFood = state->getEatingGuestList()[secondDesk].FoodNo;
    EXPECT_NE(secondFood, record.FoodNo);
    Model* pet = page->deskGuests[secondDesk];
    ASSERT_NE(pet, nullptr);
    EXPECT_FLOAT_EQ(pet->getPositionX(), deskX(secondDesk) + 10) << "a pet stands at the pet place";

    // The walk starts at the waiting place of index 2 and covers 300 units a second, so its length
    // in seconds is the distance over 300; the extra 0.05 s carries the clock just past the
    // arrival.
    const float dx = deskX(desk) - kWaitPlace003X;
    app.step(std::fabs(dx) / 300.0f + 0.05);
    // The order's picture is put into the bubble on arrival, although the state has known the dish
    // since the tap.
    EXPECT_EQ(bubbleIcon(guest), orderIcon(record.FoodNo));
    EXPECT_EQ(guest->getFoodIndex(), record.FoodNo);
    EXPECT_TRUE(bubbleOpensWithin(guest, 0.5));
    app.step(0.3);
    EXPECT_EQ(guest->getSkeleton()->getDisplayedOpacity(), 255);
    // Walker and seated model share one model number, so a count of 1 proves that the walker was
    // removed after the change-over.
    EXPECT_EQ(guestsInScene(kPerson), 1) << "the walker has gone";
    app.step(2.0);
    EXPECT_EQ(bubbleIcon(pet), orderIcon(secondFood));
    // The second walk took over the camera where the first had brought it.
    EXPECT_LT(page->x(), startX - 500.0f);
}

TEST_F(P050SeatingTest, TheSeatOfAGuestStillWalkingThereOpensItsOwnOrder) {
    state->setWaitingGuest(kPerson);
    open();
    tapBubble(page->waitingGuests[2]);
    const int desk = state->getLastSeletedDeskIndex();
    ASSERT_GE(desk, 0);
    const int food = state->getEatingGuestList()[desk].FoodNo;
    ASSERT_GE(food, 1);
    // A precondition for the test: were the guest already visible, the tap below would only cover
    // the ordinary case of a guest who has arrived.
    ASSERT_EQ(page->deskGuests[desk]->getSkeleton()->getDisplayedOpacity(), 0) << "still on its way";

    app.tapNode(page->seatTouches[desk]);
    ASSERT_NE(popUpNode("tips"), nullptr);
    char picture[64];
    std::snprintf(picture, sizeof picture, "game/02_main/popicon/%03d.png", food + 8);
    // The picture ties the pop-up to this desk's record rather than to some other order.
    EXPECT_EQ(dynamic_cast<GXSprite*>(popUpNode("tips"))->getSpriteFileName(), picture);
    app.step(1.1);
    app.tapNode(popUpNode("cook"));
    app.step(3.0);
    // The cooking page is found by the same offset of 8, so dish 1 must open game number 9.
    EXPECT_TRUE(pageBuilt(static_cast<GameNumber>(food + 8))) << "the guest's dish";
}

TEST_F(P050SeatingTest, EveryDeskTakenShowsTheNoticeAndChangesNothing) {
    // The third desk has to be usable here, otherwise the page would offer it for sale through
    // Nochair02 instead of showing the plain notice.
    HeartPurchased::getInstance()->setUnlockDesk();
    // Guests 10 to 15 with dishes 1 to 6 give every desk its own values, so a swapped record would
    // show up in the comparison.
    for (int desk = 0; desk < 6; ++desk) seatInState(desk, 10 + desk, 1 + desk);
    state->setWaitingGuest(kPerson);
    open();
    // Comparing the model pointers later proves that no guest was replaced or rebuilt, which equal
    // guest numbers alone would not.
    const std::vector<Model*> before = seated();
    const auto records = state->getEatingGuestList();
    Model* guest = page->waitingGuests[2];
    tapBubble(guest);
    app.step(1.0);

    Nochair* notice = pageDialog<Nochair>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(pageDialog<Nochair02>(), nullptr);
    EXPECT_EQ(seated(), before);
    for (int desk = 0; desk < 6; ++desk) EXPECT_EQ(state->getEatingGuestList()[desk].GuestNo, records[desk].GuestNo);
    EXPECT_EQ(page->waitingGuests[2], guest);
    EXPECT_EQ(guest->getRoleBubbleType(), BUBBLE_WAIT_SEAT);
    EXPECT_NE(guest->getSkeleton()->getAnimationName(0), "aniSad") << "a person is not sad";
    // The bubble may be closed at this very moment, so it gets up to one more second to open
    // again.
    EXPECT_TRUE(guest->isPopIdeaVisible() || bubbleOpensWithin(guest, 1.0)) << "it keeps waiting";
    // The decoration button is hidden as long as the notice is open and must return once it is
    // cancelled.
    EXPECT_FALSE(page->_decoButton->isVisible());
    tapDialogButton(notice, "cancel");
    app.step(1.0);
    EXPECT_TRUE(page->_decoButton->isVisible());
}

TEST_F(P050SeatingTest, TheOfferOfTheThirdDeskLiftsTheHeartsAndSellsTheDeskForThirty) {
    // Only desk 2 stays empty, and it is locked, so the tap finds no usable desk but one that can
    // be bought.
    for (int desk : {0, 1, 3, 4, 5}) seatInState(desk, 10 + desk, 1 + desk);
    // One heart below the price of 30, the closest count that must still be refused.
    state->setGameHeartCnt(29, false);
    state->setWaitingGuest(kPet);
    open();
    Model* guest = page->waitingGuests[2];
    Heart* heart = page->_heart;
    ASSERT_NE(heart, nullptr);
    // Remembered before the first dialog, since the counter gets another parent and z-order while
    // the offer is open and must come back to exactly this value.
    const int heartZ = heart->getLocalZOrder();

    // Declined: the counter goes back.
    tapBubble(guest);
    app.step(1.0);
    EXPECT_EQ(guest->getSkeleton()->getAnimationName(0), "aniSad") << "a pet is sad";
    ASSERT_NE(pageDialog<Nochair02>(), nullptr);
    // The counter moves out of the top layer onto the page itself, where its high z-order keeps it
    // above the offer.
    EXPECT_EQ(heart->getParent(), page);
    EXPECT_EQ(heart->getLocalZOrder(), 100009);
    tapDialogButton(pageDialog<Nochair02>(), "no");
    app.step(1.0);
    EXPECT_EQ(heart->getParent(), page->_topHudLayer);
    EXPECT_EQ(heart->getLocalZOrder(), heartZ);
    EXPECT_TRUE(page->_decoButton->isVisible());

    // Accepted with too few hearts: the no-hearts dialog, nothing paid.
    tapBubble(guest);
    app.step(1.0);
    tapDialogButton(pageDialog<Nochair02>(), "yes");
    app.step(1.0);
    // The refusal is looked up on the scene, whereas the offer itself was a dialog of the page.
    ASSERT_NE(sceneDialog(), nullptr);
    tapDialogButton(sceneDialog(), "cancel");
    app.step(1.0);
    EXPECT_EQ(heart->getParent(), page->_topHudLayer);
    EXPECT_EQ(state->getGameHeartCnt(), 29);
    EXPECT_FALSE(HeartPurchased::getInstance()->isUnlockedDesk());

    // Accepted with 45: exactly 30 paid after the camera reached chair 3; the guest must be tapped again.
    state->setGameHeartCnt(45, false);
    tapBubble(guest);
    app.step(1.0);
    tapDialogButton(pageDialog<Nochair02>(), "yes");
    // Unlike a seating walk, the purchase blocks input until the camera has arrived and the hearts
    // are paid.
    EXPECT_TRUE(page->inputBlocker->isEnabled());
    EXPECT_FALSE(page->isCanClick());
    app.step(1.5);
    EXPECT_EQ(state->getGameHeartCnt(), 15);
    EXPECT_TRUE(HeartPurchased::getInstance()->isUnlockedDesk());
    // Half of the width 1363 minus the chair's x is the page position that brings the third chair
    // to the middle of the screen.
    EXPECT_NEAR(page->x(), 1363 / 2.0f - deskX(2), 0.5f);
    EXPECT_FALSE(page->node("panel_lock_001")->isVisible());
    EXPECT_FALSE(dynamic_cast<GXBase*>(page->node("chair003"))->isGrayEnabled());
    EXPECT_TRUE(page->isCanClick());
    const DESK_INFO third = state->getDeskInfoByIndex(2);
    EXPECT_EQ(third.getDeskIndex(), 2);
    EXPECT_TRUE(third.getIsCanUse());
    // Buying the desk does not seat anyone: the guest keeps its waiting place until the next tap,
    // which then takes desk 2 as the only free one.
    EXPECT_EQ(page->waitingGuests[2], guest);
    EXPECT_EQ(page->deskGuests[2], nullptr);
    tapBubble(guest);
    ASSERT_NE(page->deskGuests[2], nullptr);
    EXPECT_EQ(page->deskGuests[2]->getModelNo(), kPet);
}

TEST_F(P050SeatingTest, TheThirdDeskPanelAsksForTheHeartsFirst) {
    state->setGameHeartCnt(10, false);
    open();
    engine::Node* panel = page->node("purchesd_touch_001");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(dynamic_cast<GXBase*>(page->node("chair003"))->isGrayEnabled());
    // With 10 hearts the panel's dialog can only be cancelled here; the panel stays in use, and
    // the later tap on the same node goes through.
    app.tapNode(panel);
    app.step(1.0);
    ASSERT_NE(sceneDialog(), nullptr);
    tapDialogButton(sceneDialog(), "cancel");
    app.step(1.2);
    EXPECT_TRUE(page->_decoButton->isVisible());
    EXPECT_EQ(state->getGameHeartCnt(), 10);

    // Exactly the price is enough, and the count ends at 0.
    state->setGameHeartCnt(30, false);
    app.tapNode(panel);
    app.step(1.0);
    ASSERT_NE(sceneDialog(), nullptr);
    tapDialogButton(sceneDialog(), "sure");
    app.step(1.5);
    EXPECT_EQ(state->getGameHeartCnt(), 0);
    EXPECT_TRUE(HeartPurchased::getInstance()->isUnlockedDesk());
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(P050SeatingTest, AWalkToADeskOnTheLeftTakesItsDistanceOverThreeHundred) {
    state->setWaitingGuest(kPerson);
    // After desk 5 the circular order gives desk 0, moved here left of the waiting places.
    state->setLastSeletedDeskIndex(5);
    open();
    // The node exists only after open() and has to be moved before the tap that starts the walk.
    // Lying 300 to the left, it gives a walk of 300 / 300 = 1 s.
    page->node("modeleat001")->setPositionX(kWaitPlace003X - 300);
    const float startX = page->x();
    tapBubble(page->waitingGuests[2]);
    ASSERT_EQ(state->getLastSeletedDeskIndex(), 0);
    Model* guest = page->deskGuests[0];
    ASSERT_NE(guest, nullptr);
    const std::string icon = orderIcon(state->getEatingGuestList()[0].FoodNo);
    // The checks at 0.9 s and 1.1 s enclose the arrival at 1 s; a duration taken from the signed
    // distance would be negative and end the walk at once.
    app.step(0.9);
    EXPECT_NE(bubbleIcon(guest), icon) << "still walking";
    app.step(0.2);
    EXPECT_EQ(bubbleIcon(guest), icon);
    // The page moves against the walk: the guest goes 300 to the left, so the page's x grows by
    // 300.
    EXPECT_NEAR(page->x(), startX + 300, 0.5f) << "the camera follows to the left";
}

}  // namespace
}  // namespace restauranttest
