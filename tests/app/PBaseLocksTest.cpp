// Items priced in hearts on a shelf: registration by marker, the taps their locks take, payment, decline and
// a payment that no longer fits; the recipes a finished dish unlocks.

#include <string>
#include <vector>

#include "PBaseResultsFixture.h"
#include "app/trkit/TRModalDialog.h"
#include "config/BranchRecipe.h"
#include "config/ConfigDataTemplate.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"

namespace {

using pbaseresultstest::ResultsTest;
using testsupport::LayoutObject;
using pbaseresultstest::Unlock;

// Which of the two opens depends on the balance: the first when the hearts cover the price, the
// second when they do not.
constexpr const char* kUseHearts = "game/json/usestar.json";
constexpr const char* kNoHearts = "game/json/nostar.json";

/// A page on the shelf "shelf": item00 free; item01 priced 3 and owned; item02 priced 5; item03 priced 2,
/// its marker hidden by the page; item02 stands turned by 30 degrees at scale 2.
class LocksTest : public ResultsTest {
protected:
    // The order matters: the layout, the dialogs and the owned item must be in place before
    // enterPage(), because the page reads its layout while it initialises.
    LocksTest() {
        picture("pics/item.png", 60, 60);
        picture("pics/star.png", 30, 30);
        LayoutObject shelf = testsupport::panel("shelf").size(1363, 768);
        // Null leaves an item without a marker, which makes it free.
        const char* prices[] = {nullptr, "3", "5", "2"};
        for (int i = 0; i < 4; ++i) {
            LayoutObject object = testsupport::sprite("item0" + std::to_string(i), "pics/item.png").position(200 + 250 * i, 400);
            // Gives the marker test something to undo: a marker placed inside this item would
            // otherwise turn and grow with it.
            if (i == 2) object.number("RotationSkewX", 30).number("RotationSkewY", 30).scaleXY("Scale", 2, 2);
            shelf.child(object);
            if (!prices[i]) continue;
            // Marker names run one ahead of the items: item02 belongs to star003. The price is the
            // text inside the marker.
            shelf.child(testsupport::sprite("star00" + std::to_string(i + 1), "pics/star.png")
                            .position(230 + 250 * i, 440)
                            .child(testsupport::text("price", prices[i])));
        }
        // Replaces the plain page layout that the base fixture wrote under the same name.
        app.writeAsset(pbasetest::kPageLayout, testsupport::layoutFile(testsupport::panel("root").child(shelf)));
        // One picture of a dialog serves both files, so the file name is what tells them apart.
        const LayoutObject dialog = testsupport::panel("dialog")
                                        .size(600, 400)
                                        .child(testsupport::sprite("cancel", "pics/star.png").position(150, 80))
                                        .child(testsupport::sprite("sure", "pics/star.png").position(450, 80));
        for (const char* file : {kUseHearts, kNoHearts}) app.writeAsset(file, testsupport::layoutFile(dialog));
        host.setNetworkAvailable(false);
        // The key ends in a number one above the item's index, so item01 has 2 and item02 has 3.
        // It is stored before registration, which is when an owned item's marker gets hidden.
        GameSaveData::getInstance()->setItemGetted("P029__shelf__item01__2");
        enterPage(GAME_TOAST_5);
    }

    GXSprite* item(int i) const { return page->getSceneJson()->getSubSprite("item0" + std::to_string(i)); }
    // Still finds the marker after registration has moved it from the shelf into its item.
    engine::Node* marker(int i) const { return page->getSceneJson()->getSubNode("star00" + std::to_string(i + 1)); }
    // The last marker is hidden after its item is registered, which gives a lock that is on the
    // list but takes no taps.
    void registerAll() {
        for (int i = 0; i < 4; ++i) page->initlockItem(i, item(i));
        marker(3)->setVisible(false);
    }
    /// The open standard dialog of the file, or null.
    static TRModalDialog* standardDialog(const char* file) {
        // Dialogs are children of the running scene, not of the page. One that is closed but still
        // attached is passed over by isShowing().
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* dialog = dynamic_cast<TRModalDialog*>(child))
                if (auto* layout = dynamic_cast<GXLayerJson*>(dialog->getContentNode()))
                    if (layout->getJsonFileName() == file && dialog->isShowing()) return dialog;
        return nullptr;
    }
    // Presses a button of the open dialog. A failed assertion ends this helper alone; the calling
    // test goes on.
    void answer(const char* file, const char* button) {
        TRModalDialog* dialog = standardDialog(file);
        ASSERT_NE(dialog, nullptr);
        // Gives the dialog time to finish opening before the tap.
        app.step(1.0);
        app.tapNode(dynamic_cast<GXLayerJson*>(dialog->getContentNode())->getSubNode(button));
        app.stepFrames(2);
    }
};

TEST_F(LocksTest, RegistrationAndTheTapsLocksTake) {
    EXPECT_FALSE(page->KmClickItem(item(2)));  // nothing registered yet
    registerAll();
    // The owned item01 is left off the list, while the free item00 is on it: being registered does
    // not mean being locked.
    EXPECT_EQ(page->_lockItems, (std::vector<engine::Node*>{item(0), item(2), item(3)}));
    EXPECT_FALSE(marker(1)->isVisible());

    // 9 hearts cover each of the prices 3, 5 and 2, so a refused tap below cannot come from a lack
    // of hearts.
    GameSaveData::getInstance()->setGameHeartCnt(9, false);
    const bool taken[] = {false, false, true, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(page->KmClickItem(item(i)), taken[i]) << i;
    EXPECT_NE(standardDialog(kUseHearts), nullptr);
    // A node that was not registered is refused as well.
    EXPECT_FALSE(page->KmClickItem(page->getSceneJson()->getSubNode("shelf")));

    // The marker moved into the item keeps its look on screen.
    engine::Node* star = marker(2);
    // The item is turned by 30 degrees at scale 2, so the marker gets -30 degrees and 1 / 2 = 0.5
    // to look as before. The saved scale has to follow, or a return to it would bring back the old
    // size.
    EXPECT_EQ(star->getParent(), item(2));
    EXPECT_FLOAT_EQ(star->getRotation(), -30.0f);
    EXPECT_FLOAT_EQ(star->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(dynamic_cast<GXBase*>(star)->getSavedScaleY(), 0.5f);
}

TEST_F(LocksTest, PayingAllTheHeartsOwnsTheItemAndFliesAMarkerCopy) {
    registerAll();
    // Exactly the price: 5 hearts are enough for 5, and the balance ends at 0.
    GameSaveData::getInstance()->setGameHeartCnt(5, false);
    ASSERT_TRUE(page->KmClickItem(item(2)));
    EXPECT_EQ(standardDialog(kNoHearts), nullptr);
    // Registration has already moved the marker into the item, so the one extra child counted
    // later is the flying copy; the original stays there, hidden.
    const size_t before = item(2)->getChildrenCount();
    answer(kUseHearts, "sure");
    EXPECT_EQ(hearts(), 0);
    EXPECT_TRUE(GameSaveData::getInstance()->isItemGetted("P029__shelf__item02__3"));
    EXPECT_EQ(page->unlocks, (std::vector<Unlock>{{2, "shelf", 3}}));
    EXPECT_FALSE(marker(2)->isVisible());
    EXPECT_EQ(item(2)->getChildrenCount(), before + 1);
    // The pending key and item are cleared once the purchase is settled.
    EXPECT_EQ(page->_unlockingKey, "");
    EXPECT_EQ(page->_unlockingItem, nullptr);
    // The marker is hidden: the lock takes no more taps.
    EXPECT_FALSE(page->KmClickItem(item(2)));
}

// All three ways of not buying must look alike to the page: one report with an empty name and -1,
// hearts untouched and the item not owned.
TEST_F(LocksTest, DeclinedShortOrNoLongerAffordableEachAnswersOnce) {
    registerAll();
    const struct {
        const char* what;
        int hearts;
        // Set between the tap and the answer. In the last row the dialog opens with 5 hearts, but
        // 2 are left when "sure" is tapped, so the price is compared again and nothing is taken.
        int heartsAtAnswer;
        const char* dialog;
        const char* button;
    } cases[] = {
        {"declined", 5, 5, kUseHearts, "cancel"},
        {"not enough hearts", 4, 4, kNoHearts, "sure"},
        {"hearts spent meanwhile", 5, 2, kUseHearts, "sure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row, so that a list of exactly one entry proves a single report.
        page->unlocks.clear();
        GameSaveData::getInstance()->setGameHeartCnt(c.hearts, false);
        ASSERT_TRUE(page->KmClickItem(item(2)));
        GameSaveData::getInstance()->setGameHeartCnt(c.heartsAtAnswer, false);
        answer(c.dialog, c.button);
        // Leaves time for a late second report to show up.
        app.step(1.0);
        EXPECT_EQ(page->unlocks, (std::vector<Unlock>{{3, "", -1}}));
        EXPECT_EQ(hearts(), c.heartsAtAnswer);
        EXPECT_FALSE(GameSaveData::getInstance()->isItemGetted("P029__shelf__item02__3"));
        EXPECT_EQ(page->_unlockingKey, "");
        EXPECT_EQ(page->_unlockingItem, nullptr);
    }
}

// The result is a position among the rows that have a variant, not a row number: row 2 counts as
// 0, row 3 as 1 and row 4 as 2.
TEST_F(LocksTest, ARecipeIsTheFirstRowWithTheVariantAmongRowsThatHaveOne) {
    // A table of its own: row 1 has no variant, rows 2 and 3 share variant 4, row 4 is variant 2.
    ASSERT_TRUE(ConfigDataTemplate<BranchRecipe>::needsBuild());
    ConfigDataTemplate<BranchRecipe>::add({"P009_001", "", ""});
    ConfigDataTemplate<BranchRecipe>::add({"P009_002", "004", ""});
    ConfigDataTemplate<BranchRecipe>::add({"P009_003", "004", ""});
    ConfigDataTemplate<BranchRecipe>::add({"P009_004", "002", ""});
    int recipe = -7;
    // The fourth argument is one below the variant. 0 asks for variant 1, which no row has, so the
    // output keeps its -7.
    EXPECT_FALSE(page->isUnlockRecipe(GAME_TOAST, 0, 4, 0, recipe));
    EXPECT_EQ(recipe, -7);
    // 3 asks for variant 4, shared by rows 2 and 3; the first of them wins and gives 0. Below, 1
    // asks for variant 2, found in row 4, and gives 2.
    EXPECT_TRUE(page->isUnlockRecipe(GAME_TOAST, 0, 4, 3, recipe));
    EXPECT_EQ(recipe, 0);
    EXPECT_TRUE(page->isUnlockRecipe(GAME_TOAST, 0, 4, 1, recipe));
    EXPECT_EQ(recipe, 2);
    EXPECT_FALSE(page->isUnlockRecipe(GAME_ICE_CREAM, 0, 4, 3, recipe));
    // Recipe 2 is the one just found; once it is recorded as old, the same question is answered
    // with false.
    GameSaveData::getInstance()->addRecipeToOldFile(GAME_TOAST, 2);
    EXPECT_FALSE(page->isUnlockRecipe(GAME_TOAST, 0, 4, 1, recipe));
}

TEST_F(LocksTest, AFinishedDishMarksItsUnseenRecipesNewWithHeartsAndEmptiesItsList) {
    GameSaveData* state = GameSaveData::getInstance();
    state->addRecipeToOldFile(GAME_TOAST, 2);
    int recipe = 0;
    EXPECT_FALSE(page->isUnlockRecipe(GAME_TOAST, 0, 4, 2, recipe));
    // The list becomes 3, 1, 0 and, after the removal, 3, 0. The new recipes keep this order of
    // adding and are not sorted, and the removed 1 earns no heart mark.
    for (const int index : {3, 1, 0}) state->addIndexToBranchRecipeList(GAME_TOAST, index);
    state->delIndexFromBranchRecipeList(GAME_TOAST, 1);
    page->addNewRecipe();
    EXPECT_EQ(state->getNewRecipeFromFile(GAME_TOAST), (std::vector<int>{3, 0}));
    EXPECT_TRUE(state->isGetHeartRecipe(GAME_TOAST, 3));
    EXPECT_FALSE(state->isGetHeartRecipe(GAME_TOAST, 1));
    EXPECT_TRUE(state->getIndexBranchRecipeList(GAME_TOAST).empty());
}

// Uses the plain results fixture, since no shelf is needed. The toast list must survive, which
// shows that addNewRecipe() works for the page's own dish and not for whatever list happens to be
// filled.
TEST_F(ResultsTest, RecipesOfAPageOfNoDishChangeNothing) {
    enterPage(GAME_SORT_FOOD);
    GameSaveData* state = GameSaveData::getInstance();
    state->addIndexToBranchRecipeList(GAME_TOAST, 0);
    page->addNewRecipe();
    EXPECT_EQ(state->getIndexBranchRecipeList(GAME_TOAST), (std::vector<int>{0}));
    EXPECT_FALSE(state->isHaveNewRecipe());
}

}  // namespace
