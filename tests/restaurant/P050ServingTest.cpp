// Serving a dish handed back by a cooking page: the page blocked through the sequence, the dish placed by
// its game number, the eating after the guest's voice, the stars as the guest's hearts and the heart to
// collect; no guest at the desk, no voice, and a page that goes away while the voice plays.

#include "P050DayFixture.h"
#include "engine/WeakNode.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"

namespace restauranttest {
namespace {

// Puts a finished dish into the saved state, lets the restaurant page arrive and follows the
// serving on the simulated clock. The state must be filled before arrive(), because the page picks
// the dish up as it enters. From there the sequence runs from the guest's voice through the eating
// to the zoomed effect and the heart to collect, with input closed throughout. The remaining tests
// change one condition each: a ready-made dish layer, an empty desk, a missing voice file, or a
// page removed midway.
constexpr int kDesk = 3;
/// Voice, eating (bites: 1 + 2 x 1 + 1 s), then the effect steps (0.7 + 3 + 0.7 s).
constexpr double kBiteEating = 4.0;
// Runs from the end of eating until input opens again.
constexpr double kEffectSteps = 4.4;

class P050ServingTest : public P050DayTest {
protected:
    void SetUp() override { setDay(false, false); }

    // All four switches have to agree; a single one left open would let a tap or a scroll into the
    // sequence.
    bool blocked() const {
        return page->servingDish && !page->canClick && !page->sceneInertiaOn && page->inputBlocker->isEnabled();
    }
    // Null when nobody sits at the desk, so callers assert it before use.
    Model* guest() const { return page->deskGuests[kDesk]; }
};

// One dish with its expected placing: the scales are absolute, shiftX is relative to the chair's
// x, and threeStarDishes is the day's count after this one serving.
struct ServingCase {
    GameNumber dish;
    int stars;
    bool paidOnline;
    float scaleX, scaleY, shiftX;
    int threeStarDishes;
};

// The text becomes part of the test's name, which must be unique within the suite; the suffix
// keeps the two bagel cases apart.
void PrintTo(const ServingCase& c, std::ostream* os) { *os << "Dish" << c.dish << (c.paidOnline ? "PaidOnline" : ""); }

class P050ServingCaseTest : public P050ServingTest, public ::testing::WithParamInterface<ServingCase> {};

TEST_P(P050ServingCaseTest, TheGuestEatsAfterItsVoiceAndTheHeartAppearsAtTheEnd) {
    const ServingCase& c = GetParam();
    // Starts the day's count at 0, so the final value shows what this one dish added.
    state->setCurGameGet3StarsCount(0);
    dishBack(kDesk, kPerson, c.dish, c.stars, c.paidOnline);
    arrive();
    ASSERT_NE(guest(), nullptr);
    EXPECT_TRUE(blocked());
    // The flag is used up on arrival, so a later entry would not serve the same dish again.
    EXPECT_FALSE(state->getIsCompleteMiniGame());
    engine::Node* dish = page->servedDish.get();
    ASSERT_EQ(dish, page->foodPlaces[kDesk]) << "no dish layer handed back: the desk's own sprite";
    EXPECT_TRUE(dish->isVisible());
    // The height depends on the game number: each dish sits that many units above kFoodPosY.
    EXPECT_FLOAT_EQ(dish->getPositionY(), kFoodPosY + c.dish);
    EXPECT_FLOAT_EQ(dish->getScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(dish->getScaleY(), c.scaleY);
    EXPECT_FLOAT_EQ(dish->getPositionX(), page->node("chair004")->getPositionX() + c.shiftX);
    EXPECT_EQ(plays("Common:040"), 1);

    // Eating is bracketed around the voice's end: still idle 0.1 s before it, no longer idle 0.2 s
    // after it.
    app.step(kVoiceSeconds - 0.1);
    EXPECT_EQ(guest()->getSkeleton()->getAnimationName(0), "aniIdle") << "eating waits for the voice";
    app.step(0.3);
    EXPECT_NE(guest()->getSkeleton()->getAnimationName(0), "aniIdle");
    // Brings the clock to 4.4 s after the voice, past the 4 s of eating and into the first effect
    // step.
    app.step(kBiteEating + 0.2);
    EXPECT_EQ(guest()->getRoleBubbleType(), BUBBLE_ATE);
    EXPECT_FALSE(dish->isVisible());
    ASSERT_NE(page->eatEffectLayout.get(), nullptr);
    EXPECT_TRUE(blocked());
    app.step(1.0);
    EXPECT_TRUE(page->eatEffectLayout.get()->isVisible());
    EXPECT_NEAR(page->_sceneJson->getScaleX(), 1.5, 0.01) << "zoomed onto the chair";
    // Hearts already paid by the online dialog must not be given again, so the guest carries 0
    // then and otherwise one per star.
    EXPECT_EQ(guest()->getHeartCnt(), c.paidOnline ? 0 : c.stars) << "hearts paid once";
    EXPECT_EQ(state->getSaveGameHeartCnt(), 0);
    EXPECT_EQ(state->getCurGameGet3StarsCount(), c.threeStarDishes);
    // The heart to collect must not appear before the effects are over.
    EXPECT_EQ(guestHeart(), nullptr);
    app.step(kEffectSteps);
    EXPECT_FALSE(page->servingDish);
    EXPECT_TRUE(page->canClick);
    EXPECT_FALSE(page->inputBlocker->isEnabled());
    EXPECT_EQ(page->eatEffectLayout.get(), nullptr);
    EXPECT_NEAR(page->_sceneJson->getScaleX(), 1.0, 0.01);
    EXPECT_NE(guestHeart(), nullptr);
}

// Tea is the one dish with the extra factor 1.8, giving 2.25 by 1.35, and the bagel the one moved
// by 5. Only three stars raise the day's count.
INSTANTIATE_TEST_SUITE_P(Dishes, P050ServingCaseTest,
                         ::testing::Values(ServingCase{GAME_TEA, 3, false, 1.25f * 1.8f, 0.75f * 1.8f, 0.0f, 1},
                                           ServingCase{GAME_BAGEL, 2, false, 1.25f, 0.75f, 5.0f, 0},
                                           ServingCase{GAME_TOAST, 3, false, 1.25f, 0.75f, 0.0f, 1},
                                           // Online the dialog paid the hearts; the day still counts the stars.
                                           ServingCase{GAME_CHIPS, 3, true, 1.25f, 0.75f, 0.0f, 1},
                                           ServingCase{GAME_BAGEL, 2, true, 1.25f, 0.75f, 5.0f, 0}),
                         ::testing::PrintToStringParamName());


TEST_F(P050ServingTest, TheHandedBackDishLayerIsServedOnTheDeskAndTheEffectsCycle) {
    // The last of three effect layouts, so the stored index has to wrap from 2 to 0 instead of
    // going on to 3.
    state->setMiniGameFinishJsonIndex(2);
    dishBack(kDesk, kPet, GAME_CHIPS, 2);
    seatInState(0, kPerson, 2);
    GXLayer* dish = engine::createAutoreleased<GXLayer>();
    state->saveMiniGameFood(dish);
    arrive();
    // Read before the effect starts, because the chairs are lowered beneath it for its duration.
    const int chairZ = page->node("chair001")->getLocalZOrder();
    EXPECT_EQ(page->servedDish.get(), dish);
    // The page takes the layer over and the state lets go of it, so it cannot be served twice.
    EXPECT_EQ(state->getMiniGameFood(), nullptr);
    EXPECT_EQ(dish->getParent(), page->foodPlaces[kDesk]->getParent());
    // A pet eats 1 + 2 x 1 s.
    app.step(kVoiceSeconds + 3.0 + 0.3);
    EXPECT_EQ(state->getMiniGameFinishJsonIndex(), 0) << "003 shown, 001 next";
    ASSERT_NE(page->deskGuests[0], nullptr);
    EXPECT_FALSE(page->deskGuests[0]->isVisible()) << "the other guests hide under the effect";
    EXPECT_LT(page->node("chair001")->getLocalZOrder(), page->eatEffectLayout.get()->getLocalZOrder());
    app.step(kEffectSteps + 0.2);
    EXPECT_TRUE(page->deskGuests[0]->isVisible());
    EXPECT_EQ(page->node("chair001")->getLocalZOrder(), chairZ) << "its z-order back";
}

TEST_F(P050ServingTest, NobodyAtTheDeskReleasesTheDishAndLeavesThePageUsable) {
    // The state is filled by hand because dishBack() would also seat a guest.
    state->setIsCompleteMiniGame(true);
    state->setSaveSelGameDeskIndex(kDesk);
    state->setSaveGameNumber(GAME_TOAST);
    // Turns null once the layer is destroyed, which makes the release visible without keeping the
    // layer alive.
    engine::WeakNode<GXLayer> dish;
    {
        GXLayer* layer = engine::createAutoreleased<GXLayer>();
        state->saveMiniGameFood(layer);
        dish.reset(layer);
    }
    arrive();
    app.stepFrames(2);
    EXPECT_EQ(dish.get(), nullptr) << "released";
    EXPECT_EQ(state->getMiniGameFood(), nullptr);
    EXPECT_FALSE(page->servingDish);
    EXPECT_TRUE(page->canClick);
    EXPECT_FALSE(page->inputBlocker->isEnabled());
}

// With no voice to wait for, a fixed 3 s takes its place: still idle at 2.9 s, eating at 3.1 s.
TEST_F(P050ServingTest, WithoutAVoiceEatingStartsAfterThreeSeconds) {
    dishBack(kDesk, 5, GAME_TOAST, 2);  // "Common:053" has no file
    arrive();
    app.step(2.9);
    EXPECT_EQ(guest()->getSkeleton()->getAnimationName(0), "aniIdle");
    app.step(0.2);
    EXPECT_EQ(guest()->getSkeleton()->getAnimationName(0), "aniEat01");
}

TEST_F(P050ServingTest, APageThatGoesAwayDuringTheVoiceIsLeftAlone) {
    dishBack(kDesk, kPerson, GAME_TOAST, 2);
    arrive();
    page->removeFromParent();
    // The fixture's pointer is cleared along with the page, since the page may already be
    // destroyed.
    page = nullptr;
    // Runs past the moment the voice ends; reaching the next line is the check, as a callback that
    // still used the page would fail here.
    app.step(kVoiceSeconds + 1.0);
    SUCCEED() << "the voice's end finds no page";
}

}  // namespace
}  // namespace restauranttest
