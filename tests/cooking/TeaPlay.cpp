/*
 * Plays the four tea steps by shifting nodes or sending touches, then letting frames pass until
 * the page itself reports the result. The helpers keep no state of their own: each looks up its
 * nodes or casts `page` to the step's class, so the matching page must be the current one. Small
 * helpers place or drag one item, and `runFlowers`, `sliceFruits` and `brew` chain them into whole
 * steps. A failed ASSERT leaves just the function it stands in, so callers use
 * ASSERT_NO_FATAL_FAILURE where a failed helper must stop them too.
 */
#include "TeaPlay.h"

#include <algorithm>

#include "TeaArt.h"
#include "app/PBase.h"
#include "cooking/common/NumberedName.h"
#include "cooking/tea/P012_01.h"
#include "cooking/tea/P012_02.h"
#include "cooking/tea/P012_03.h"
#include "cooking/tea/P012_04.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "ui/ScrollDoubleLayer.h"
#include "ui/VScrollLayer.h"

namespace teaplay {

using engine::Vec2;
namespace art = placeholderart::tea;

namespace {

/// How far inside the list's view an item's centre must lie to take a tap.
constexpr float kItemMargin = 40.0f;

}  // namespace

// ---- the flower runner ----

engine::Node* TeaPlay::panel(int index) const { return node(index == 2 ? "bg003" : index == 1 ? "bg002" : "bg001"); }

engine::Node* TeaPlay::flower(int panelIndex, int number) const {
    return panel(panelIndex)->getChildByName(cooking::numbered("flower%03d", number));
}

// Both centres are taken into the parent's space before subtracting, so the item's anchor and the
// panel's offset or scale do not matter. With the item's centre at (100, 50) and the heroine's at
// (300, 80) in that space, the position shifts by (200, 30).
void TeaPlay::putOnHeroine(engine::Node* item) const {
    engine::Node* parent = item->getParent();
    const Vec2 shift = parent->convertToNodeSpace(centreOf(node("modelLayer"))) - parent->convertToNodeSpace(centreOf(item));
    item->setPosition(item->getPosition() + shift);
}

void TeaPlay::hit(engine::Node* item) {
    putOnHeroine(item);
    run(kFrame);
}

void TeaPlay::runFlowers(P012_01* runner) {
    ASSERT_TRUE(runUntil([runner] { return runner->isRunning(); }, 3.0));
    engine::Node* picked = flower(1, 1);
    // The predicate does the playing: at each check the same flower is put back on the heroine
    // until progress reaches 100. After that it is left alone and the wait is just for the run's
    // end.
    ASSERT_TRUE(runUntil([this, runner, picked] {
        if (runner->getProgress() < 100) putOnHeroine(picked);
        return runner->isRunEnded();
    }, 40.0)) << "the run did not reach the end panel";
}

// ---- fruit slicing ----

void TeaPlay::putAt(engine::Node* item, const Vec2& world) { item->setPosition(item->getParent()->convertToNodeSpace(world)); }

void TeaPlay::fingerDown() {
    auto* slicing = dynamic_cast<P012_02*>(page);
    ASSERT_NE(slicing, nullptr);
    // Moving the fruits far off first keeps the press from landing on one; their visibility is
    // untouched, so `wholeFruit` still finds the one to cut.
    for (GXSprite* fruit : slicing->getFruits()) putAt(fruit, Vec2(-1000, -1000));
    press(slicing->getSceneJson());
}

// Needs the finger already down. The fruit must be placed before the move, so that it lies at the
// start of the 30-point stroke.
void TeaPlay::cutWith(GXSprite* fruit) {
    putAt(fruit, finger());
    moveBy(30, 0);
}

GXSprite* TeaPlay::wholeFruit() const {
    for (GXSprite* fruit : dynamic_cast<P012_02*>(page)->getFruits())
        if (fruit->isVisible()) return fruit;
    return nullptr;
}

void TeaPlay::sliceFruits(P012_02* slicing) {
    // The swipe limit ends the loop when the bar does not fill. At 3 points a cut, 34 cuts give
    // 102, which leaves 26 of the 60 swipes for points taken back.
    for (int swipe = 0; swipe < kMostSwipes && !slicing->isStepDone(); ++swipe) {
        ASSERT_TRUE(runUntil([this] { return wholeFruit() != nullptr; }, 2.0)) << "no throw";
        fingerDown();
        cutWith(wholeFruit());
        release();
    }
    ASSERT_TRUE(slicing->isStepDone());
}

// ---- brewing ----

std::string TeaPlay::flowerName(int number) { return cooking::numbered("%03d", number); }

Vec2 TeaPlay::opening() const { return centreOf(node("Panel_2")); }

void TeaPlay::dropFlower(int number) {
    auto* brewing = dynamic_cast<P012_03*>(page);
    ASSERT_NE(brewing, nullptr);
    dragNamed(flowerName(number), opening());
    // Waiting until the page is no longer busy lets the next flower be dragged straight after this
    // call.
    ASSERT_TRUE(runUntil([brewing] { return !brewing->isItemBusy(); }, 2.0)) << number;
}

// Adds the offset from `kateleLayer` to the kettle's centre. With the opening at (300, 200), the
// kettle at (500, 400) and the layer at (440, 430), the target is (360, 170); the kettle's move of
// (-140, -230) then brings the layer to (300, 200).
Vec2 TeaPlay::kettleOverOpening() const { return opening() + centreOf(node("kattle")) - centreOf(node("kateleLayer")); }

void TeaPlay::brew(P012_03* brewing) {
    const float plateAt = static_cast<float>(art::kPlate.x);
    // An exact comparison, so the plate's entrance must end precisely on the layout's x; a value
    // merely close to it runs into the time limit.
    ASSERT_TRUE(runUntil([this, plateAt] { return node("plate")->getPositionX() == plateAt; }, 3.0));
    run(kFrame);
    for (int number = 1; number <= 5; ++number) ASSERT_NO_FATAL_FAILURE(dropFlower(number));
    ASSERT_TRUE(runUntil([brewing] { return brewing->getHintStage() == 1; }, 3.0)) << "the kettle did not come";
    dragNamed("kattle", kettleOverOpening());
    ASSERT_TRUE(runUntil([brewing] { return brewing->isWaterFull(); }, 6.0)) << "the kettle did not pour";
    // The switch is null until the page creates it, so the tap on it has to wait for the pointer.
    ASSERT_TRUE(runUntil([brewing] { return brewing->getStoveSwitch() != nullptr; }, 4.0));
    tapNamed("off");
}

// ---- serving ----

void TeaPlay::ownEveryItem() {
    for (const char* kind : {"teapot", "teacup", "deco"})
        for (int n = 1; n <= 12; ++n) state()->setItemGetted(std::string("p012_") + kind + "_" + std::to_string(n));
}

void TeaPlay::dragTeapotOntoCup() {
    auto* serving = dynamic_cast<P012_04*>(page);
    ASSERT_NE(serving, nullptr);
    press(teapot());
    const Vec2 cup = centreOf(node("cup"));
    // Each move covers a quarter of what is left, so a gap of 400 shrinks to 300, then 225. The
    // finger nears the cup without jumping, and the loop stops as soon as pouring starts.
    for (int step = 0; step < 40 && !serving->isPouring(); ++step) moveBy((cup.x - finger().x) / 4, (cup.y - finger().y) / 4);
    release();
}

GXSprite* TeaPlay::categoryIcon(const std::string& category) const {
    for (GXSprite* icon : dynamic_cast<P012_04*>(page)->getPicker()->getCategoryIcons())
        if (icon->getUserString() == category) return icon;
    return nullptr;
}

// The closing check matters because `itemIcon` searches whichever list is open.
void TeaPlay::openCategory(const std::string& category) {
    ScrollDoubleLayer* picker = dynamic_cast<P012_04*>(page)->getPicker();
    if (picker->getCategory() == category) return;
    GXSprite* icon = categoryIcon(category);
    ASSERT_NE(icon, nullptr) << category;
    app.tapNode(icon);
    run(2.8);
    ASSERT_EQ(picker->getCategory(), category);
}

GXSprite* TeaPlay::itemIcon(int number) const {
    for (GXScrollItem* item : dynamic_cast<P012_04*>(page)->getPicker()->getItemList()->getItems()) {
        GXBase* background = item->getContentBase();
        // Items are matched by the number in their background's tag, not by their place in the
        // list, so the list's order is free to differ.
        if (static_cast<int>(background->getUserTag()) == number)
            return dynamic_cast<GXSprite*>(item->getContentNode()->getChildByName(ScrollBaseLayer::kItemIconName));
    }
    return nullptr;
}

// Pulls the list upwards only, for an icon below the view. With a view from 100 to 700, `wanted`
// is 300; an icon at -200 is pulled by the cap of 300 to 100, still under 140, and a second drag
// of 200 brings it to 300.
void TeaPlay::scrollIntoView(const GXSprite* icon) {
    VScrollLayer* list = dynamic_cast<P012_04*>(page)->getPicker()->getItemList();
    const engine::Rect& view = list->getTouchRect();
    const Vec2 bottom = list->getParent()->convertToWorldSpace(Vec2(view.getMidX(), view.getMinY()));
    const Vec2 top = list->getParent()->convertToWorldSpace(Vec2(view.getMidX(), view.getMaxY()));
    // A third of the view above its bottom, with the list's own bounce at its end left to settle.
    const float wanted = bottom.y + (top.y - bottom.y) / 3;
    for (int drag = 0; drag < 4 && centreOf(icon).y < bottom.y + kItemMargin; ++drag) {
        // Drags start at the view's middle, so a cap of half its height keeps the finger from
        // passing the top edge.
        const float by = std::min(wanted - centreOf(icon).y, (top.y - bottom.y) / 2);
        app.touchBegan(0, (bottom + top) / 2);
        for (int step = 1; step <= 10; ++step) {
            app.touchMoved(0, (bottom + top) / 2 + Vec2(0, by * static_cast<float>(step) / 10));
            run(kFrame);
        }
        run(kFrame);
        app.touchEnded(0, (bottom + top) / 2 + Vec2(0, by));
        run(1.0);
    }
    ASSERT_GE(centreOf(icon).y, bottom.y + kItemMargin) << "the item did not come into view";
}

void TeaPlay::tapItem(const std::string& category, int number) {
    ASSERT_NO_FATAL_FAILURE(openCategory(category));
    GXSprite* icon = itemIcon(number);
    ASSERT_NE(icon, nullptr) << category << " " << number;
    ASSERT_NO_FATAL_FAILURE(scrollIntoView(icon));
    app.tapNode(icon);
    run(0.35);  // past the picker's tap throttle
}

void TeaPlay::tapNext(P012_04* serving) {
    ASSERT_NE(serving, nullptr);
    tapHudButton(serving->getNextButton());
}

}  // namespace teaplay
