// Item states of the pickers: badges, the unlock celebration, purchases and waiting items.
#include <string>
#include <vector>

#include "app/Common.h"
#include "engine/nodes/labels/Label.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "ScrollBaseLayerFixture.h"

namespace {

using pickertest::ItemPickerTest;
using pickertest::kLocksCategory;
using engine::Vec2;

// Folder put before the short icon numbers in the tables below.
constexpr const char* kIcons = "test/icons/";

// The key under which the save data and item states know an item, with a plain number: key(2) is
// "t_locks_2". The picker's selected keys are padded to three digits instead, as in "t_locks_002".
std::string key(int index) { return std::string(kLocksCategory) + "_" + std::to_string(index); }

// Keeps the order of the children, which the tests rely on when they read the first label as the
// word and the second as the number.
std::vector<engine::Label*> labelsOf(const engine::Node* badge) {
    std::vector<engine::Label*> labels;
    for (engine::Node* child : badge->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
    return labels;
}

// Counts direct children only and does not tell the unlock effect from the unlock-end effect; the
// tests tell them apart by when the count rises.
size_t particlesIn(const engine::Node* picker) {
    size_t count = 0;
    for (engine::Node* child : picker->getChildren())
        if (dynamic_cast<engine::ParticleSystemQuad*>(child)) ++count;
    return count;
}

class ItemStatesTest : public ItemPickerTest {};

// Each case sets the save data, opens a fresh picker and compares state, icon and badge. Nothing
// takes ownership back between cases, so items 2 and 3 are still owned in the last one, which
// looks at item 4 alone.
TEST_F(ItemStatesTest, StatesFollowTheLockTypeOwnershipAndLevel) {
    struct Item {
        int index;
        _eItemState state;
        const char* badge;  // null: none
        // Either a bare number under the test icon folder or, when it contains a slash, a complete
        // path.
        std::string icon;
    };
    struct Case {
        const char* what;
        int roleLevel;
        std::vector<std::string> owned;
        std::vector<Item> items;
    };
    const std::string bonus = "game/03_minigames/p001/icon/bonus_t_locks.png";
    const char* price = ScrollBaseLayer::kPriceBadgePicture;
    const char* level = ScrollBaseLayer::kLevelBadgePicture;
    // The level must be reached, not passed: item 4 opens at exactly 8 without being owned, while
    // at level 7 owning it does not help. An unowned bonus item has no badge but shows the bonus
    // picture in place of its icon.
    const Case cases[] = {
        {"nothing owned, level 1",
         1,
         {},
         {{1, kItemAvailable, nullptr, "001"},
          {2, kItemCostsHearts, price, "002"},
          {3, kItemFromDailyBonus, nullptr, bonus},
          {4, kItemNeedsRoleLevel, level, "004"}}},
        {"owned, level 8",
         pickertest::kNeededLevel,
         {key(2), key(3)},
         {{2, kItemAvailable, nullptr, "002"},
          {3, kItemAvailable, nullptr, "003"},
          {4, kItemAvailable, nullptr, "004"},
          {7, kItemFromDailyBonus, nullptr, bonus}}},
        {"owned level item, level 7", 7, {key(4)}, {{4, kItemNeedsRoleLevel, level, "004"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Level and ownership go in before the picker opens, because badges are made while its
        // items load.
        save()->setRoleLevel(c.roleLevel);
        for (const std::string& owned : c.owned) save()->setItemGetted(owned);
        ScrollBaseLayer* picker = openPicker(kLocksCategory);
        ASSERT_NE(picker, nullptr);
        for (const Item& item : c.items) {
            SCOPED_TRACE(item.index);
            EXPECT_EQ(picker->getItemState(key(item.index)), item.state);
            const std::string icon = item.icon.find('/') == std::string::npos ? kIcons + item.icon + ".png" : item.icon;
            EXPECT_EQ(iconOf(picker, item.index)->getSpriteFileName(), icon);
            GXSprite* badge = badgeOf(picker, item.index);
            // Both must be present or both absent. The assertion stops the test on a mismatch, so
            // the lines below can use the badge and its expected picture.
            ASSERT_EQ(badge != nullptr, item.badge != nullptr);
            if (!badge) continue;
            EXPECT_EQ(badge->getSpriteFileName(), item.badge);
            // Anchored at its lower right corner, so the x positions below place the badge's right
            // edge 12 or 14 inside the item background.
            EXPECT_EQ(badge->getAnchorPoint(), Vec2(1.0f, 0.0f));
            const std::vector<engine::Label*> labels = labelsOf(badge);
            const float width = backgroundOf(picker, item.index)->getContentSize().width;
            if (item.state == kItemCostsHearts) {
                EXPECT_FLOAT_EQ(badge->getPositionX(), width - 12.0f);
                ASSERT_EQ(labels.size(), 1u);
                EXPECT_EQ(labels[0]->getString(), "20");
                EXPECT_FLOAT_EQ(labels[0]->getScale(), 0.5f);
                EXPECT_EQ(labels[0]->getPosition(), Vec2(28.5f, 16.3f));
                EXPECT_EQ(labels[0]->getTextColor(), engine::Color4B(255, 0, 0, 255));
                EXPECT_EQ(labels[0]->getTTFConfig().fontFilePath, "fonts/PoetsenOne-Regular.ttf");
            } else {
                EXPECT_FLOAT_EQ(badge->getPositionX(), width - 14.0f);
                ASSERT_EQ(labels.size(), 2u);
                EXPECT_EQ(labels[0]->getString(), "Level");
                EXPECT_EQ(labels[0]->getTTFConfig().fontFilePath, "fonts/SquareAntiquaBold.ttf");
                EXPECT_FLOAT_EQ(labels[0]->getScale(), 0.44f);
                // This is the level the item needs, not the role's own level.
                EXPECT_EQ(labels[1]->getString(), "8");
                EXPECT_FLOAT_EQ(labels[1]->getTTFConfig().fontSize, 20.0f);
                const float across = Common::isChinese() ? 0.74f : 0.7f;
                EXPECT_FLOAT_EQ(labels[1]->getPositionX(), across * badge->getContentSize().width);
                EXPECT_EQ(labels[1]->getTextColor(), engine::Color4B(255, 0, 0, 255));
            }
        }
        picker->removeFromParent();
    }
}

// A refresh updates the state but adds no badge, so an item that becomes locked again stays
// without one until its category is loaded anew.
TEST_F(ItemStatesTest, BadgesAreMadeOnlyWhileACategoryLoads) {
    save()->setRoleLevel(pickertest::kNeededLevel);
    ScrollBaseLayer* picker = openPicker(kLocksCategory);
    ASSERT_EQ(badgeOf(picker, 4), nullptr);
    save()->setRoleLevel(1);
    app.step(0.6);  // a periodic refresh
    EXPECT_EQ(picker->getItemState(key(4)), kItemNeedsRoleLevel);
    EXPECT_EQ(badgeOf(picker, 4), nullptr);

    picker->loadItemsWithCategory(kLocksCategory);
    ASSERT_NE(badgeOf(picker, 4), nullptr) << "a new load draws the badges again";
    EXPECT_EQ(badgeOf(picker, 4)->getSpriteFileName(), ScrollBaseLayer::kLevelBadgePicture);
}

TEST_F(ItemStatesTest, ItemsUnlockedTogetherSoundOnceAndEachCelebratesOnce) {
    ScrollBaseLayer* picker = openPicker(kLocksCategory);
    ASSERT_TRUE(picker->isIconVisible(backgroundOf(picker, 2)));
    // Four items fit in the window, so item 6 lies outside it. The pair therefore covers one
    // unlocked item in view and one out of view.
    ASSERT_FALSE(picker->isIconVisible(backgroundOf(picker, 6)));
    GXSprite* badge = badgeOf(picker, 2);
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badgeOf(picker, 6), nullptr);
    const float startX = badge->getPositionX();
    testsupport::clearStartedSounds();

    save()->setItemGetted(key(2));
    save()->setItemGetted(key(6));
    // Both items are owned before this single refresh, so it finds two unlocks at once and must
    // still play one sound.
    picker->refreshItems(0.0f);
    EXPECT_EQ(playsOf(ScrollBaseLayer::kUnlockSound), 1u);
    EXPECT_EQ(picker->getItemState(key(2)), kItemAvailable);
    EXPECT_EQ(picker->getItemState(key(6)), kItemAvailable);
    EXPECT_EQ(particlesIn(picker), 1u) << "only the item in view sparkles";

    // The badge leaves its parent when the slide ends. This extra reference keeps it alive for the
    // checks after that and is given back by the release below.
    badge->retain();
    app.step(0.15);
    // Half of the 0.3 s slide covers half of the 25 points, 12.5; the tolerance leaves room for
    // frame steps.
    EXPECT_NEAR(badge->getPositionX(), startX + 12.5f, 1.0f);
    EXPECT_LT(badge->getOpacity(), 255);
    app.step(0.2);
    EXPECT_EQ(badge->getParent(), nullptr) << "gone after sliding 25 right in 0.3 s";
    EXPECT_NEAR(badge->getPositionX(), startX + 25.0f, 1e-3f);
    badge->release();
    EXPECT_EQ(particlesIn(picker), 2u) << "and its unlock-end effect follows";

    app.step(1.5);  // three more refreshes
    EXPECT_EQ(playsOf(ScrollBaseLayer::kUnlockSound), 1u);
    EXPECT_EQ(particlesIn(picker), 2u);
}

TEST_F(ItemStatesTest, AWonBonusItemGetsItsIconBack) {
    ScrollBaseLayer* picker = openPicker(kLocksCategory);
    GXSprite* icon = iconOf(picker, 3);
    // An opacity other than 255 is set first, so the last check proves that the refresh restores
    // it along with the picture.
    icon->setOpacity(90);
    save()->setItemGetted(key(3));
    app.step(0.6);
    EXPECT_EQ(icon->getSpriteFileName(), "test/icons/003.png");
    EXPECT_EQ(icon->getOpacity(), 255);
}

// One purchase attempt: the hearts held, the button pressed and the dialog expected, then the
// hearts and ownership that should result.
struct Purchase {
    int hearts;
    const char* button;
    const char* dialog;
    int heartsAfter;
    bool bought;
};

// The printed text becomes the test's name through PrintToStringParamName, so it must be unique
// and free of slashes and dots. The dialog path is therefore shortened, giving names such as
// "25Hearts_sure_InUseStar".
void PrintTo(const Purchase& p, std::ostream* os) {
    *os << p.hearts << "Hearts_" << p.button << "_In" << (std::string(p.dialog).find("nostar") != std::string::npos ? "NoStar" : "UseStar");
}

class PurchaseTest : public ItemPickerTest, public ::testing::WithParamInterface<Purchase> {};

// Follows a tap on a priced item through its dialog. A purchase that goes through pays, marks the
// item owned and repeats the tap in code, which selects the item; any other outcome leaves
// everything as it was.
TEST_P(PurchaseTest, OnlyAYesThatTheHeartsReachBuysTheItem) {
    const Purchase& c = GetParam();
    ScrollBaseLayer* picker = openPicker(kLocksCategory);
    std::vector<bool> clicks;  // whether each click came with a null event
    // The user's own tap on the locked item is not reported. The repeated one carries no touch
    // event, so a single true is expected after a purchase.
    picker->_itemClickCallback = [&](engine::Node*, GXTouchEvent* event) { clicks.push_back(event == nullptr); };
    // Set before the tap, since the hearts held decide which dialog opens: 5 is short of the price
    // of 20, while 20 itself is enough.
    save()->setGameHeartCnt(c.hearts, false);
    app.tapNode(iconOf(picker, 2));
    app.step(0.6);
    GXLayerJson* layout = openLayout(scene);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getJsonFileName(), c.dialog);
    app.tapNode(layout->getSubSprite(c.button));
    app.step(1.0);

    EXPECT_EQ(save()->getGameHeartCnt(), c.heartsAfter);
    EXPECT_EQ(save()->isItemGetted(key(2)), c.bought);
    EXPECT_EQ(picker->getItemState(key(2)), c.bought ? kItemAvailable : kItemCostsHearts);
    EXPECT_EQ(picker->getSelectedItemKeys(kLocksCategory),
              c.bought ? std::vector<std::string>{"t_locks_002"} : std::vector<std::string>{});
    EXPECT_EQ(clicks, c.bought ? std::vector<bool>{true} : std::vector<bool>{}) << "only the repeated tap reports";
    // The second that has passed also covers the badge's 0.3 s slide, after which it is removed.
    EXPECT_EQ(badgeOf(picker, 2) == nullptr, c.bought);
}

INSTANTIATE_TEST_SUITE_P(
    HeartsAndAnswers, PurchaseTest,
    ::testing::Values(Purchase{25, "sure", "game/json/usestar02.json", 5, true},
                      Purchase{pickertest::kPrice, "sure", "game/json/usestar02.json", 0, true},
                      Purchase{pickertest::kPrice, "cancel", "game/json/usestar02.json", pickertest::kPrice, false},
                      // The not-enough-hearts dialog may answer "YES" too: nothing is paid or owned.
                      Purchase{5, "sure", "game/json/nostar.json", 5, false}),
    ::testing::PrintToStringParamName());

TEST_F(ItemStatesTest, LockedItemsOpenTheirDialogs) {
    // More than the price of 20, so item 2 offers the purchase and not the not-enough-hearts
    // dialog.
    save()->setGameHeartCnt(50, false);
    struct Case {
        int index;
        const char* dialog;
    };
    for (const Case c : {Case{2, "game/json/usestar02.json"}, Case{3, "game/json/dailytips.json"},
                         Case{4, "game/json/nolevel.json"}}) {
        SCOPED_TRACE(c.index);
        ScrollBaseLayer* picker = openPicker(kLocksCategory);
        int clicks = 0;
        picker->_itemClickCallback = [&](engine::Node*, GXTouchEvent*) { ++clicks; };
        app.tapNode(iconOf(picker, c.index));
        ASSERT_EQ(dialogsIn(scene).size(), 1u);
        EXPECT_EQ(openLayout(scene)->getJsonFileName(), c.dialog);
        EXPECT_EQ(clicks, 0);
        EXPECT_TRUE(picker->getSelectedItemKeys(kLocksCategory).empty());
        // dialogsIn returns a list of its own, so removing dialogs from the scene does not disturb
        // this loop.
        for (TRModalDialog* dialog : dialogsIn(scene)) dialog->removeFromParent();
        picker->removeFromParent();
        app.step(0.4);
    }
}

// An item won elsewhere waits until it is in view; only then is it marked owned and tapped in
// code, which also selects it. Items 3 and 7 both wait, but only item 3 starts inside the window.
TEST_F(ItemStatesTest, WaitingItemsInViewAreCollectedAndTapped) {
    save()->setItemWaitGet(key(3), true);
    save()->setItemWaitGet(key(7), true);
    ScrollBaseLayer* picker = openPicker(kLocksCategory);
    std::vector<engine::Node*> tapped;
    picker->_itemClickCallback = [&](engine::Node* node, GXTouchEvent*) { tapped.push_back(node); };
    ASSERT_FALSE(picker->isIconVisible(backgroundOf(picker, 7)));

    picker->refreshWaitGetItems();
    EXPECT_TRUE(save()->isItemGetted(key(3)));
    EXPECT_EQ(picker->getItemState(key(3)), kItemAvailable);
    EXPECT_EQ(picker->getSelectedItemKeys(kLocksCategory), std::vector<std::string>{"t_locks_003"});
    EXPECT_FALSE(tapped.empty());
    EXPECT_EQ(tapped.back(), iconOf(picker, 3));
    EXPECT_FALSE(save()->isItemGetted(key(7))) << "out of view it waits";
    EXPECT_TRUE(save()->isWaitItemGetted(key(7)));

    // Scrolled three items on, it is in view.
    VScrollLayer* list = picker->getItemList();
    // Raising the list by three steps of 101, 303 in all, moves the four-item window from items 1
    // to 4 on to items 4 to 7.
    list->setPositionY(list->getPositionY() + 3 * (pickertest::kItemHeight + 1.0f));
    ASSERT_TRUE(picker->isIconVisible(backgroundOf(picker, 7)));
    picker->refreshWaitGetItems();
    EXPECT_TRUE(save()->isItemGetted(key(7)));
    EXPECT_EQ(tapped.back(), iconOf(picker, 7));
}

}  // namespace
