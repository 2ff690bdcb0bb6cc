// Guests in front of the restaurant: arrivals one at a time into the three waiting places, and the waiting
// guests rebuilt where they stood.
#include <cmath>
#include <cstdio>
#include <set>

#include "P050GuestFixture.h"
#include "config/ConfigDataTemplate.h"
#include "config/ModelConfig.h"
#include "engine/Action.h"
#include "framework/GXSkeletonAnimation.h"

namespace restauranttest {
namespace {

// Indexed like waitingGuests: 700 for place 0, 550 for place 1 and 400 for place 2.
const float kPlaceX[] = {kFirstWaitPlaceX, kFirstWaitPlaceX - 150, kFirstWaitPlaceX - 300};

using P050ArrivalTest = P050GuestTest;

TEST_F(P050ArrivalTest, GuestsComeOneAtATimeIntoModel003Model002ThenModel001) {
    const int seatedGuest = 5;
    // Seated before the page is built, so this guest must be missing from every later draw.
    seatInState(0, seatedGuest, 2);
    open();
    EXPECT_FLOAT_EQ(arrivalDelay(), -1.0f) << "the build schedules nobody";
    // Starts the chain once. Later rounds rely on the page to schedule the next guest itself when
    // the walk ends.
    page->randomNpc(0);
    std::set<int> arrived;
    for (int slot : {2, 1, 0}) {
        const float delay = arrivalDelay();
        // An absent timer reads -1 and stops the test here, before that value is used as a time
        // step.
        ASSERT_GE(delay, 5.0f) << "slot " << slot;
        EXPECT_LE(delay, 10.0f);
        EXPECT_FLOAT_EQ(delay, std::round(delay));
        // Just past the timer, so the guest exists but has hardly begun to walk.
        app.step(delay + 0.05);
        Model* guest = page->waitingGuests[slot];
        ASSERT_NE(guest, nullptr) << "slot " << slot;
        for (int free = 0; free < slot; ++free) EXPECT_EQ(page->waitingGuests[free], nullptr);
        EXPECT_LT(guest->getPositionX(), -150.0f) << "walks in from the left";
        // The place is taken in the game state on arrival, before the walk is over.
        EXPECT_EQ(state->getWaitingGuestList()[slot].GuestNo, guest->getModelNo());
        // While one walks in, nobody else is scheduled.
        page->randomNpc(0);
        EXPECT_FLOAT_EQ(arrivalDelay(), -1.0f);
        // The flag stays set through the walk, although the timer itself is gone.
        EXPECT_TRUE(page->arrivalPending);

        // Long enough for the walk to end, yet below the shortest delay of 5 s, so the next guest
        // cannot have come in.
        app.step(4.0);
        EXPECT_FLOAT_EQ(guest->getPositionX(), kPlaceX[slot]);
        EXPECT_EQ(guest->getRoleBubbleType(), BUBBLE_WAIT_SEAT);
        EXPECT_EQ(bubbleIcon(guest), "game/02_main/chair/001.png");
        EXPECT_TRUE(bubbleOpensWithin(guest, 1.0));
        EXPECT_NE(guest->getModelNo(), seatedGuest) << "a seated guest is never drawn";
        arrived.insert(guest->getModelNo());
        EXPECT_EQ(guestsInScene(guest->getModelNo()), 1);
    }
    EXPECT_EQ(arrived.size(), 3u);
    // Three waiting: nothing more is scheduled.
    EXPECT_FALSE(page->arrivalPending);
    // With all places taken, even a direct request must leave no timer.
    page->randomNpc(0);
    EXPECT_FLOAT_EQ(arrivalDelay(), -1.0f);
}

TEST_F(P050ArrivalTest, AReturnRebuildsTheWaitingGuestsInPlaceWithoutWalkOrTimer) {
    // Places fill from the last to the first: the person gets place 2, the pet place 1 and the
    // broken guest place 0.
    state->setWaitingGuest(kPerson);
    state->setWaitingGuest(kPet);
    // A guest that cannot be built is left out and its place freed.
    const int broken = 20;
    // Overwrites the good skeleton from the fixture's constructor, so it has to happen before
    // open() builds the guests.
    app.writeAsset(ConfigDataTemplate<ModelConfig>::find("yellow")->skeletonFile + ".json", "{ not json");
    state->setWaitingGuest(broken);
    open();

    Model* person = page->waitingGuests[2];
    Model* pet = page->waitingGuests[1];
    ASSERT_NE(person, nullptr);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(person->getModelNo(), kPerson);
    EXPECT_EQ(pet->getModelNo(), kPet);
    EXPECT_FLOAT_EQ(person->getPositionX(), kPlaceX[2]);
    EXPECT_FLOAT_EQ(pet->getPositionX(), kPlaceX[1]);
    EXPECT_FLOAT_EQ(person->getScaleX(), 0.6f);
    EXPECT_EQ(page->waitingGuests[0], nullptr);
    // A guest number of 0 marks the place as free in the game state.
    EXPECT_EQ(state->getWaitingGuestList()[0].GuestNo, 0);
    EXPECT_FLOAT_EQ(arrivalDelay(), -1.0f);
    EXPECT_FALSE(page->arrivalPending);
    for (Model* guest : {person, pet}) {
        EXPECT_EQ(bubbleIcon(guest), "game/02_main/chair/001.png");
        EXPECT_TRUE(bubbleOpensWithin(guest, 0.5));
    }
    // A guest walking in would have moved or changed its animation within this second.
    app.step(1.0);
    EXPECT_FLOAT_EQ(person->getPositionX(), kPlaceX[2]) << "no walk";
    EXPECT_EQ(person->getSkeleton()->getAnimationName(0), "aniIdle");
    // The free place takes the next guest as usual.
    page->randomNpc(0);
    // Shows that the place freed by the broken guest can be given out again.
    EXPECT_GT(arrivalDelay(), 0.0f);
}

}  // namespace
}  // namespace restauranttest
