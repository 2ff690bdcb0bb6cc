/*
 * Drives the seven brownie steps with touches on their layout nodes, from the two pots to the
 * stars dialog. The plays build on tap and dragTo, and between gestures they either run a fixed
 * time from the header or poll with runUntil, which fails the test after a limit. Where a play
 * needs the step's own state, it casts the current page to that step's class and asserts the
 * result, so a wrong page fails at once. Each play expects its page at the start of its game.
 */
#include "BrowniePlay.h"

#include <gtest/gtest.h>

#include "cooking/brownie/P015_02.h"
#include "cooking/brownie/P015_04.h"
#include "cooking/brownie/P015_05.h"
#include "cooking/brownie/P015_06.h"
#include "cooking/brownie/P015_07.h"
#include "cooking/common/NumberedName.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "ui/TRModalDialogEx.h"

namespace brownieplay {

using engine::Vec2;

GXBase* BrowniePlay::base(const std::string& name) const { return GXBase::convertToGXBase(node(name)); }

void BrowniePlay::tap(engine::Node* target) {
    press(target);
    release();
}

void BrowniePlay::dragTo(engine::Node* item, const Vec2& to) {
    press(item);
    // The step is worked out once, after the press: a target 80 points to the right gives eight
    // moves of 10. The page thus sees the drag pass through points between, not one jump.
    const Vec2 step = (to - finger()) * (1.0f / 8);
    for (int i = 0; i < 8; ++i) moveBy(step.x, step.y);
    release();
}

// ---- melting ----

std::string BrowniePlay::zone(int n) { return n == 1 ? "layerpos" : "layerposTwo"; }

void BrowniePlay::dropKettleOn(int n) {
    const Vec2 target = centreOf(node(zone(n)));
    press("kettle");
    moveBy(0, 200);
    // Half the distance first, then whatever is left from the finger's new place: 300 points
    // become 150 and 150. The way down is split in the same manner.
    moveBy((target.x - finger().x) / 2, 0);
    moveBy(target.x - finger().x, 0);
    moveBy(0, (target.y - finger().y) / 2);
    moveBy(0, target.y - finger().y);
    // Gives the page one more drag step with the kettle already on the zone.
    moveBy(0, -1);
    release();
}

void BrowniePlay::potsToSwitches(int first) {
    run(kKettleReady);
    dropKettleOn(first);
    run(kPourDone);
    // 3 - first is the other pot: 1 gives 2 and 2 gives 1.
    dropKettleOn(3 - first);
    // About 3.55 s for the pour and 5.07 s for the switches.
    run(kPourDone + kSwitchesReady);
}

void BrowniePlay::playMelting() {
    potsToSwitches();
    ASSERT_TRUE(base("off001")->isEnabled()) << "the switches do not take touches";
    tapNamed("off001");
    tapNamed("off002");
}

// ---- nut crushing ----

void BrowniePlay::hit() { tapNamed("bag"); }

void BrowniePlay::playNuts() {
    auto* nuts = dynamic_cast<P015_02*>(page);
    ASSERT_NE(nuts, nullptr);
    run(kSlideInsDone);
    // The tip comes up on the first visit only, so the play must work with and without it.
    if (nuts->getTipDialog()->isShowing()) {
        run(1.0);
        tap(node("close"));
    }
    ASSERT_TRUE(base("bag")->isEnabled());
    for (int n = 0; n < kHitsToCrush; ++n) hit();
    // The hits follow each other without a wait; the count shows that none was lost.
    ASSERT_EQ(nuts->getHitCount(), kHitsToCrush);
}

// ---- sifting ----

void BrowniePlay::siftFlour() { dragNamed("flour", centreOf(node("back"))); }

void BrowniePlay::playSifting() {
    ASSERT_TRUE(runUntil([this] { return base("flour")->isEnabled(); }, 5.0)) << "the flour did not come in";
    siftFlour();
    // The pour, the tools out and the bowl in the middle under its light.
    ASSERT_TRUE(runUntil([this] { return node("light")->isVisible(); }, 10.0)) << "the flour was not poured";
}

// ---- mixing ----

engine::Node* BrowniePlay::itemNode(Item item) const {
    if (item == kFlour) return node("flour");
    if (item == kEggs) return eggPlate();
    // kPlate1 has the value 2, so the plates map to 1, 2 and 3: kPlate2 gives "plate002". The node
    // to drag is the child named "plate", not the slot around it.
    return node(cooking::numbered("plate%03d", item - kPlate1 + 1))->getChildByName("plate");
}

engine::Node* BrowniePlay::eggPlate() const { return node("plateJiDan")->getChildByName("plate"); }

void BrowniePlay::dropOnBowl(Item item) { dragTo(itemNode(item), centreOf(node("back"))); }

void BrowniePlay::addItem(Item item) {
    auto* mixing = dynamic_cast<P015_04*>(page);
    ASSERT_NE(mixing, nullptr);
    dropOnBowl(item);
    ASSERT_TRUE(runUntil([mixing] { return !mixing->isBusy(); }, 8.0));
    // The page is no longer busy, but the slot still needs time to leave the shelf before the next
    // item is dragged.
    run(1.2);
}

void BrowniePlay::playMixing() {
    run(kItemsReady);
    // The first item that fails ends the whole play, since the mixer comes only after all five.
    for (Item item : {kFlour, kEggs, kPlate1, kPlate2, kPlate3}) ASSERT_NO_FATAL_FAILURE(addItem(item));
    ASSERT_TRUE(runUntil([this] { return base("spinetool")->isEnabled(); }, 5.0)) << "the mixer did not come";
    tapNamed("spinetool");
}

// ---- the mould ----

void BrowniePlay::ownEveryMould() {
    // The number goes into the key twice, padded and plain: mould 3 is "P049__shelf__003__3".
    for (int n = 1; n <= 6; ++n) state()->setItemGetted(cooking::numbered("P049__shelf__%03d__", n) + std::to_string(n));
}

engine::Node* BrowniePlay::shelfMould(int n) const { return node("shelf")->getChildByName(cooking::numbered("%03d", n)); }

void BrowniePlay::tapMould(int n) { tap(shelfMould(n)); }

void BrowniePlay::pourAndWaitForTheShelf() {
    dragTo(node("bigbowl"), centreOf(node("layerNode")));
    // The first mould stands for the whole shelf here.
    ASSERT_TRUE(runUntil([this] { return GXBase::convertToGXBase(shelfMould(1))->isEnabled(); }, 8.0));
}

void BrowniePlay::playMould(int mould) {
    auto* step = dynamic_cast<P015_05*>(page);
    ASSERT_NE(step, nullptr);
    run(kBowlReady);
    ASSERT_NO_FATAL_FAILURE(pourAndWaitForTheShelf());
    tapMould(mould);
    // The next button is tapped only after the chosen mould has landed.
    ASSERT_TRUE(runUntil([step] { return !step->isShelfBusy(); }, 2.0)) << "mould " << mould << " did not land";
    tapHudButton(step->getNextButton());
}

// ---- baking ----

engine::Node* BrowniePlay::mould(int index) const { return node(cooking::numbered("bigmuju%03d", index + 1)); }

// To be called only on the P015_06 page, as the cast result is used without a check.
engine::Node* BrowniePlay::chosen() const { return mould(dynamic_cast<P015_06*>(page)->getMould()); }

void BrowniePlay::mouldToSwitch() {
    run(kMouldReady);
    tap(chosen());
    run(kDoorShut);
}

void BrowniePlay::playBaking() {
    mouldToSwitch();
    ASSERT_TRUE(base("oven_off")->isEnabled()) << "the switch does not take touches";
    tapNamed("oven_off");
    // The door must be seen shut first; otherwise the wait below could succeed at once on a door
    // that was still open.
    ASSERT_FALSE(node("open")->isVisible());
    ASSERT_TRUE(runUntil([this] { return node("open")->isVisible(); }, 8.0)) << "the oven did not open";
}

// ---- finishing ----

GXSprite* BrowniePlay::item(int n) const {
    return dynamic_cast<GXSprite*>(node("shelf")->getChildByName(cooking::numbered("%03d", n)));
}

void BrowniePlay::tapItem(int n) { tap(item(n)); }

void BrowniePlay::playFinishing(const std::vector<int>& decorations) {
    auto* finishing = dynamic_cast<P015_07*>(page);
    ASSERT_NE(finishing, nullptr);
    ASSERT_TRUE(runUntil([this] { return item(1)->isEnabled(); }, 2.0)) << "the shelf did not come in";
    for (int n : decorations) {
        tapItem(n);
        // Lets the pick-up lock of one decoration run out before the next is tapped. An empty list
        // goes straight to the next button.
        run(kHalfSecond);
    }
    tapHudButton(finishing->getNextButton());
    // Confirms that the first tap was taken, so that the second one counts as the tap that opens
    // the dialog.
    ASSERT_TRUE(finishing->isNextClicked());
    tapHudButton(finishing->getNextButton());
}

}  // namespace brownieplay
