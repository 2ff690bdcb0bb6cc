/*
 * Plays the five toast steps with touches on named nodes, partly waiting fixed times and partly
 * polling the page until an item takes touches. Each step has a whole play built from smaller
 * stages that can also be used alone, and `toNextStep` carries the run from a finished step to the
 * next page. Bottles are dragged through `bottleFinger`, which is shared by the hold, move and
 * lift helpers, so these must be called in that order. The other drags go through the harness's
 * press, move and release.
 */
#include "ToastPlay.h"

#include <gtest/gtest.h>

#include "app/Loading.h"
#include "cooking/common/DecorationShelf.h"
#include "cooking/common/NumberedName.h"
#include "cooking/toast/P009_04.h"
#include "cooking/toast/P009_05.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"

namespace toastplay {

namespace art = placeholderart::toast;
using engine::Vec2;

namespace {

/// Up to the change's end: the finished step's own wait, the overlay's fade in and out.
constexpr double kChangeStartsWithin = 12.0;
// Counted from the moment loading is seen to begin, so it adds to the limit above: a change may
// take up to 18 seconds in all.
constexpr double kChangeLastsAtMost = 6.0;

}  // namespace

void ToastPlay::dragBy(engine::Node* target, const Vec2& by) {
    press(target);
    for (int step = 0; step < 10; ++step) moveBy(by.x / 10, by.y / 10);
    release();
    run(kFrame);
}

// Loading must be seen on before waiting for it to go off; otherwise the second wait would pass at
// once, before the change had begun. EXPECT is used because a function returning a value cannot
// use ASSERT, so `follow` is called even after a timeout.
PBase* ToastPlay::toNextStep(GameNumber number) {
    EXPECT_TRUE(runUntil([] { return Loading::s_isLoading; }, kChangeStartsWithin)) << "no change to " << number;
    EXPECT_TRUE(runUntil([] { return !Loading::s_isLoading; }, kChangeLastsAtMost)) << "the change to " << number;
    run(kFrame);
    return follow(number);
}

// ---- the dough step ----

void ToastPlay::dropIngredient(const std::string& name) { dragNamed(name, centreOf(node("caiban_milk"))); }

void ToastPlay::pourIngredients(const std::vector<std::string>& order) {
    for (const std::string& name : order) {
        dropIngredient(name);
        // Lets one pour finish before the next ingredient is dragged; the order itself is the
        // caller's choice.
        run(kPourDone);
    }
}

void ToastPlay::doughToStick() {
    run(kIngredientsReady);
    pourIngredients({kEgg, kFlour, kMilk});
    // The flour on the board becomes clickable some time after the last pour, so this is polled
    // rather than timed.
    ASSERT_TRUE(runUntil([this] { return base("caiban_flour")->isClickAble(); }, 5.0));
    tapNamed("caiban_flour");
    // Kneading, its growth, the stick's entrance and its 1 s wait for touches.
    run(art::kKneadSeconds + 0.5 + 1.1);
}

// The finger stays down while the clock advances, so `seconds` is the length of the hold;
// releasing earlier would shorten it.
void ToastPlay::pressStick(double seconds) {
    press("spine_stick");
    moveBy(0, 10);
    advanceClock(seconds);
    release();
}

void ToastPlay::doughToRolling() {
    ASSERT_NO_FATAL_FAILURE(doughToStick());
    pressStick(art::kFlattenSeconds);
    run(0.5 + 0.6);
}

void ToastPlay::swipeDough(float dx, float dy) {
    press("roll");
    moveBy(dx, dy);
    release();
}

void ToastPlay::playDough() {
    ASSERT_NO_FATAL_FAILURE(doughToRolling());
    // Four upward strokes, each followed by an eighth of the roll-up time and a small margin, so
    // these waits add up to half of `kRollupSeconds` plus 0.2 s.
    for (int swipe = 0; swipe < 4; ++swipe) {
        swipeDough(0, 20);
        run(art::kRollupSeconds / 8 + 0.05);
    }
}

// ---- the oven step ----

void ToastPlay::swipeDish(float dx, float dy) {
    press("dish_f");
    moveBy(dx, dy);
    release();
}

void ToastPlay::ovenToSwitch() {
    run(kDishReady);
    swipeDish(0, 30);
    run(kSwitchReady);
}

void ToastPlay::playOven() {
    ovenToSwitch();
    tapNamed("oven_off");
}

// ---- the cutting step ----

void ToastPlay::cuttingToKnife() {
    ASSERT_TRUE(runUntil([this] { return base("knife")->isMoveAble(); }, 4.0)) << "the knife did not come in";
}

// Moves the held knife so that the centre of `cut`, not the finger, lands at the offset from the
// arrow. With the arrow at (400, 300), `cut` at (400, 150) and an offset of -100, the step is (0,
// 50).
void ToastPlay::knifeEdgeTo(float offset) {
    const Vec2 step = base("arrow")->getPositionWorld() + Vec2(0, offset) - centreOf(node("cut"));
    moveBy(step.x, step.y);
}

// Leaves the finger down, so a caller can look at the page in mid-stroke or go on; whoever calls
// this must release.
void ToastPlay::strokeKnife(const std::vector<float>& offsets) {
    press("knife");
    for (float offset : offsets) knifeEdgeTo(offset);
}

void ToastPlay::playCutting() {
    ASSERT_NO_FATAL_FAILURE(cuttingToKnife());
    // The edge goes from 100 below the arrow, over it, to 100 above, so the stroke crosses the
    // whole mark in one hold.
    strokeKnife({-100, 0, 100});
    release();
}

// ---- the pattern step ----

GXSprite* ToastPlay::patternItem(int pattern) const {
    return dynamic_cast<GXSprite*>(node("pop")->getChildByName(cooking::numbered("%03d", pattern)));
}

// Null until a bottle carries the number as its tag, hence the null check while `patternToBottles`
// waits.
GXSprite* ToastPlay::bottle(int number) const { return dynamic_cast<GXSprite*>(node("bottles")->getChildByTag(number)); }

Vec2 ToastPlay::dropZone(int holder) {
    const art::Place& zone = art::kDropZones[holder];
    return {static_cast<float>(zone.x), static_cast<float>(zone.y)};
}

void ToastPlay::patternToBottles(int pattern) {
    auto* machine = dynamic_cast<P009_04*>(page);
    ASSERT_NE(machine, nullptr);
    run(kBoardReady);
    app.tapNode(patternItem(pattern));
    ASSERT_EQ(machine->rightBottles().size(), 3u) << "the pick was not taken";
    ASSERT_TRUE(runUntil([this, machine] {
        // The bottles carry their numbers once the shelf is dealt.
        const GXSprite* first = bottle(machine->rightBottles().front());
        return first && first->isMoveAble();
    }, kBottlesReady + 0.2));
}

// Sets `bottleFinger`, on which the later moves build, then holds still a little over 0.1 s before
// any move.
void ToastPlay::holdBottle(int number) {
    bottleFinger = centreOf(bottle(number));
    app.touchBegan(0, bottleFinger);
    run(0.1 + 2 * kFrame);
}

void ToastPlay::moveBottleFinger(const Vec2& by) {
    bottleFinger += by;
    app.touchMoved(0, bottleFinger);
    run(kFrame);
}

// The distance is measured from where the bottle is now, so a shift since the finger went down is
// included. A bottle at (210, 130) bound for (500, 300) moves the finger by (290, 170).
void ToastPlay::bottleTo(int number, const Vec2& world) { moveBottleFinger(world - centreOf(bottle(number))); }

void ToastPlay::liftBottleFinger() {
    app.touchEnded(0, bottleFinger);
    run(kFrame);
}

void ToastPlay::placeBottle(int number, const Vec2& world) {
    holdBottle(number);
    bottleTo(number, world);
    liftBottleFinger();
}

void ToastPlay::playPattern(int pattern) {
    ASSERT_NO_FATAL_FAILURE(patternToBottles(pattern));
    auto* machine = dynamic_cast<P009_04*>(page);
    for (int holder = 0; holder < 3; ++holder) {
        ASSERT_FALSE(machine->rightBottles().empty());
        // The list is read anew for each holder, since the page drops a bottle from it once
        // placed; the front is therefore the next one due, and three placements must leave it
        // empty.
        placeBottle(machine->rightBottles().front(), dropZone(holder));
    }
    ASSERT_TRUE(machine->rightBottles().empty()) << "a bottle missed its holder";
}

// ---- the serving step ----

GXSkeletonAnimation* ToastPlay::dispenser(int n) const {
    return dynamic_cast<GXSkeletonAnimation*>(node(cooking::numbered("spine_candy%03d", n)));
}

void ToastPlay::pourPattern() {
    ASSERT_TRUE(runUntil([this] { return base("spine_machine_huhu")->isMoveAble(); }, 3.0));
    run(kFrame);
    engine::Node* bowl = node("spine_machine_huhu");
    dragBy(bowl, centreOf(node("piece")) - centreOf(bowl));
    // The first dispenser being enabled serves as the sign that the pour is over and candies can
    // be dragged.
    ASSERT_TRUE(runUntil([this] { return dispenser(1)->isEnabled(); }, 8.0)) << "the dispensers did not come in";
    run(kFrame);
}

void ToastPlay::dropCandy(int n) {
    auto* serving = dynamic_cast<P009_05*>(page);
    ASSERT_NE(serving, nullptr);
    dragBy(dispenser(n), centreOf(node("piece")) - centreOf(dispenser(n)));
    // Read after the drag and its closing frame, so the wait counts on `pourCount` rising later
    // than that.
    const int before = serving->pourCount();
    ASSERT_TRUE(runUntil([serving, before] { return serving->pourCount() > before; }, 2.0)) << "candy " << n;
    run(art::kCandyPourSeconds + 1.1 + kFrame);
}

void ToastPlay::waitForShelf() {
    auto* serving = dynamic_cast<P009_05*>(page);
    ASSERT_NE(serving, nullptr);
    ASSERT_TRUE(runUntil([serving] { return serving->shelf()->items()[0]->isEnabled(); }, 3.0))
        << "the shelf did not open";
}

void ToastPlay::tapShelfItem(int n) {
    auto* serving = dynamic_cast<P009_05*>(page);
    ASSERT_NE(serving, nullptr);
    // Numbers start at 1 and the list at 0, so item 4 is at index 3; 0 or a number past the
    // shelf's size is not allowed.
    app.tapNode(serving->shelf()->items()[static_cast<size_t>(n - 1)]);
    run(1.0);
}

void ToastPlay::playServing(const std::vector<int>& decorations) {
    ASSERT_NO_FATAL_FAILURE(pourPattern());
    for (int n = 1; n <= P009_05::kDispenserCount; ++n) ASSERT_NO_FATAL_FAILURE(dropCandy(n));
    ASSERT_NO_FATAL_FAILURE(waitForShelf());
    for (int n : decorations) ASSERT_NO_FATAL_FAILURE(tapShelfItem(n));
    // Two taps are needed: the run test expects the photo first and the stars dialog after it.
    ASSERT_NO_FATAL_FAILURE(tapNextButton());
    ASSERT_NO_FATAL_FAILURE(tapNextButton());
}

}  // namespace toastplay
