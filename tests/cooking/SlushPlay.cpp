/*
 * Plays the four slush pages through touches, for tests that need a page at a certain stage or
 * finished. Each play method casts the current page to the type it expects, waits until its nodes
 * take touches, acts, and asserts the result before going on. The smaller helpers hold one gesture
 * or stage each and build on one another, so their order matters: the tray comes before the ice,
 * and the candy before the decorations. Times and the page come from the shared fixture.
 */
#include "SlushPlay.h"

#include <gtest/gtest.h>

#include "cooking/common/DecorationShelf.h"
#include "cooking/common/NumberedName.h"
#include "cooking/slush/P016_01.h"
#include "cooking/slush/P016_02.h"
#include "cooking/slush/P016_03.h"
#include "cooking/slush/P016_04.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtilsNumberText.h"
#include "state/GameSaveData.h"

namespace slushplay {

using engine::Vec2;

namespace {

/// Taps on flying items at the most: the bar fills in 29 hits after the tutorial.
constexpr int kMostTaps = 200;

}  // namespace

// Fruit 5 is the node "005".
std::string fruitName(int fruit) { return gxtext::padded(fruit, 3); }

// Place 2 is the node "fruit002".
std::string placeName(int place) { return "fruit" + gxtext::padded(place, 3); }

GXBase* SlushPlay::base(const std::string& name) const { return GXBase::convertToGXBase(node(name)); }

// ---- the fruit choice ----

void SlushPlay::dropOn(int fruit, int place) {
    press(fruitName(fruit));
    const Vec2 to = centreOf(node(placeName(place)));
    // Dividing what is left by the steps left gives eight equal moves, and the last one, divided
    // by 1, lands on the centre even if rounding crept in.
    for (int step = 8; step > 0; --step) moveBy((to.x - finger().x) / step, (to.y - finger().y) / step);
    moveBy(1, 0);
    release();
}

void SlushPlay::playChoice(const int (&fruits)[3]) {
    // The first fruit stands for all three: once it takes touches, the dish is taken as ready.
    ASSERT_TRUE(runUntil([this, &fruits] { return base(fruitName(fruits[0]))->isEnabled(); }, kChoiceDishArrived + 1.0))
        << "the fruits do not take touches";
    auto* choice = dynamic_cast<P016_01*>(page);
    ASSERT_NE(choice, nullptr);
    for (int place = 1; place <= 3; ++place) {
        // Places count from 1 and the array from 0. Each fruit must have landed before the next
        // one is pressed.
        dropOn(fruits[place - 1], place);
        run(kFruitLanded);
        ASSERT_TRUE(choice->isOnDish(fruits[place - 1])) << fruits[place - 1];
    }
}

// ---- the blender ----

void SlushPlay::dragToDrop(const std::string& item, const Vec2& offset) {
    press(item);
    const Vec2 to = centreOf(node("Panel_drop")) + offset;
    for (int step = 8; step > 0; --step) moveBy((to.x - finger().x) / step, (to.y - finger().y) / step);
    moveBy(1, 0);
    release();
}

void SlushPlay::toTray() {
    dragToDrop("dish");
    run(kTrayArrived);
}

void SlushPlay::toSwitch() {
    toTray();
    // The ice is dragged after the dish has reached the tray, to the same drop panel.
    dragToDrop("Panel_ice");
    run(kSwitchReady);
}

void SlushPlay::swipe(float dx, float dy) {
    press("switch");
    moveBy(dx, dy);
    release();
}

void SlushPlay::playBlender() {
    auto* blender = dynamic_cast<P016_02*>(page);
    ASSERT_NE(blender, nullptr);
    run(kBlenderDishArrived);
    toSwitch();
    ASSERT_TRUE(runUntil([this] { return base("switch")->isEnabled(); }, 2.0)) << "the switch does not take touches";
    // Straight down by 40 points in a single move, which is enough to pull the lever.
    swipe(0, -40);
    ASSERT_TRUE(blender->isLeverPulled());
}

// ---- the tap game ----

void SlushPlay::tapTutorialFruit() {
    run(kTutorialReady);
    engine::Node* fruit = page->getChildByTag(P016_03::kTutorialFruit);
    ASSERT_NE(fruit, nullptr);
    app.tapNode(fruit);
    run(kFrame);
}

// Returns the first item that can be tapped, looking through fruits, then ices, then the ice
// pluses. One that is hidden, fully faded or outside the view is passed over. The page must be the
// tap game, as the cast is not checked.
GXSprite* SlushPlay::itemInView() const {
    auto* game = dynamic_cast<P016_03*>(page);
    const engine::Rect& view = game->getVisibleRect();
    for (const std::vector<GXSprite*>* items : {&game->getFruits(), &game->getIces(), &game->getIcePluses()})
        for (GXSprite* item : *items)
            if (item->isVisible() && item->getOpacity() > 0 && view.containsPoint(item->getPositionWorld())) return item;
    return nullptr;
}

void SlushPlay::playTapGame() {
    auto* game = dynamic_cast<P016_03*>(page);
    ASSERT_NE(game, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapTutorialFruit());
    ASSERT_EQ(game->getHitCount(), 1) << "the tutorial fruit was not hit";
    // A tap may miss, so hits and taps are counted apart. The limit on taps turns a bar that does
    // not fill into a failed check after the loop instead of an endless one.
    for (int taps = 0; taps < kMostTaps && game->getHitCount() < game->getTargetHits(); ++taps) {
        GXSprite* target = nullptr;
        // The condition stores the item as it finds it, so the tap goes to the very item that
        // ended the wait.
        ASSERT_TRUE(runUntil([this, &target] { return (target = itemInView()) != nullptr; }, 3.0)) << "nothing flies";
        app.tapNode(target);
        run(kFrame);
    }
    ASSERT_EQ(game->getHitCount(), game->getTargetHits());
}

// ---- the finishing ----

cooking::DecorationShelf& SlushPlay::deco() const { return *dynamic_cast<P016_04*>(page)->shelf(); }

// n counts from 1, as the picture names do, and must not exceed the number of items.
GXSprite* SlushPlay::item(int n) const { return deco().items()[static_cast<size_t>(n - 1)]; }

// Marks items 1 to 7 of both shelves as owned. The key repeats the number, padded and plain: item
// 3 of the decorations is "P054__shelfdeco__003__3".
void SlushPlay::ownEveryItem() {
    for (const char* shelf : {"shelfbottle", "shelfdeco"})
        for (int n = 1; n <= 7; ++n)
            state()->setItemGetted("P054__" + std::string(shelf) + "__" + cooking::numbered("%03d__", n) + std::to_string(n));
}

void SlushPlay::dragTo(engine::Node* target, const Vec2& to) {
    press(target);
    // Measured once after the press, then covered in ten equal moves. The frame after the release
    // lets the page act on the drop.
    const Vec2 by = to - finger();
    for (int step = 0; step < 10; ++step) moveBy(by.x / 10, by.y / 10);
    release();
    run(kFrame);
}

void SlushPlay::waitForBottles() {
    auto* finish = dynamic_cast<P016_04*>(page);
    ASSERT_NE(finish, nullptr);
    ASSERT_TRUE(runUntil([finish] { return finish->bottle(1)->isEnabled(); }, 6.0));
    run(kFrame);
}

// The pour is asserted right after the drop, so bottle n must be one that opens no dialog. The
// wait then lasts until the decorations take touches.
void SlushPlay::pourCandy(int n) {
    auto* finish = dynamic_cast<P016_04*>(page);
    dragTo(finish->bottle(n), centreOf(node("down")));
    ASSERT_TRUE(finish->isCandyPoured());
    ASSERT_TRUE(runUntil([this] { return item(1)->isEnabled(); }, 5.0));
    run(kFrame);
}

void SlushPlay::playFinishing(int bottle, const std::vector<int>& decorations) {
    auto* finish = dynamic_cast<P016_04*>(page);
    ASSERT_NE(finish, nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForBottles());
    ASSERT_NO_FATAL_FAILURE(pourCandy(bottle));
    for (int n : decorations) {
        app.tapNode(item(n));
        run(2 * kFrame);
    }
    // One placed decoration for each tap; a locked item that waits for payment would make the
    // count fall short.
    ASSERT_EQ(deco().placed().size(), decorations.size()) << "a decoration was not placed";
    // The first Next leads to the photo stage and the second one on from it, so the stage is
    // checked in between.
    tapHudButton(finish->getNextButton());
    ASSERT_TRUE(finish->isPhotoStage());
    tapHudButton(finish->getNextButton());
}

}  // namespace slushplay
