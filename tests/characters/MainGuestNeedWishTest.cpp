// Choosing the guest's wish: the option group of the page, the item keys of priced options, the four-step
// rotation with its fallbacks, and the pages and groups that give no wish.

#include <set>
#include <vector>

#include "characters/MainGuestNeedFixture.h"
#include "config/ConfigDataTemplate.h"
#include "config/ConfigText.h"
#include "config/MessageTemplate.h"
#include "config/guesticon.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"

using guestneedtest::GuestNeedScene;

namespace {

// The folder of every row made by fillTable, so option 7 is expected as "game/wish/007.png".
constexpr const char* kFolder = "game/wish";
/// Enough draws that a choice left to the shuffle shows each of two options (all but surely).
constexpr int kDraws = 40;

// One row to be: the number goes into the picture's file name, a lock type of "0" makes the option
// free to use, and "3" makes it priced, with the lock key leading to the item that must be owned.
struct Option {
    int number;
    const char* lockType;
    const char* lockKey;
};

class MainGuestNeedWishTest : public GuestNeedScene {
protected:
    // The overlay picks and shows an ice cream wish as soon as it is made, so the pictures of all
    // five options must be written first. A fatal failure here makes gtest skip the test body.
    void SetUp() override {
        GuestNeedScene::SetUp();
        for (int option = 1; option <= 5; ++option)
            modeltest::writePicture(app, picture("game/03_minigames/p010/basicicon", option), modeltest::kRed);
        overlay = addOverlay(8, GAME_ICE_CREAM);
        ASSERT_NE(overlay, nullptr);
    }
    static GameSaveData* state() { return GameSaveData::getInstance(); }
    /// The guest-need table holds only these options, as groups 1 and 2 of the page, in folder kFolder.
    static void fillTable(GameNumber page, const std::vector<Option>& options) {
        using Table = ConfigDataTemplate<guesticon>;
        Table::Release();
        ASSERT_TRUE(Table::needsBuild());
        // Both groups get the same options, because some pages read only the first and others only
        // the second. For page 10 the second option of group 1 has the key "P010_001:002". The key
        // counts rows, whereas the option number is a separate column.
        for (int group = 1; group <= 2; ++group)
            for (size_t i = 0; i < options.size(); ++i)
                Table::add(guesticon{"P" + config::threeDigits(page) + "_" + config::threeDigits(group) + ":" +
                                         config::threeDigits(static_cast<int>(i) + 1),
                                     config::threeDigits(options[i].number), kFolder, std::to_string(options.size()),
                                     options[i].lockType, options[i].lockKey});
    }
    static std::string picture(const std::string& folder, int number) {
        return folder + "/" + config::threeDigits(number) + ".png";
    }
    // getNeedIcon with a page moves the step on, so the step has to be set again before each draw.
    std::string wishAtStep(GameNumber page, int step) {
        state()->setNeedIconIndex(step);
        return overlay->getNeedIcon(page);
    }
    /// The wishes of many draws at the step.
    std::set<std::string> wishesAtStep(GameNumber page, int step) {
        // If two options are equally likely, the chance that 40 draws miss one of them is 2 /
        // 2^40, about two in a million million.
        std::set<std::string> wishes;
        for (int i = 0; i < kDraws; ++i) wishes.insert(wishAtStep(page, step));
        return wishes;
    }

    MainGuestNeed* overlay = nullptr;
};

TEST_F(MainGuestNeedWishTest, TheOverlayStoresItsWishAndShowsItUnderItsTitle) {
    EXPECT_EQ(layoutOf(overlay)->getSubLabel("title003")->getString(),
              ConfigDataTemplate<MessageTemplate>::find("main_guestneed:title003")->text);
    // Without a page the call only returns the stored wish and takes no step, so the index checked
    // below is still 1.
    const std::string wish = overlay->getNeedIcon();
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(wish.rfind("game/03_minigames/p010/basicicon/", 0), 0u) << wish;
    EXPECT_EQ(state()->getNeedIconName(), wish);
    EXPECT_EQ(layoutOf(overlay)->getSubSprite("icon")->getSpriteFileName(), wish);
    EXPECT_EQ(state()->getNeedIconIndex(), 1) << "the first dish of a game took step 0";
}

// Runs on the configured table, without fillTable. Page 13 reads both groups, which is why its set
// mixes decoicon and dishicon pictures.
TEST_F(MainGuestNeedWishTest, EachPageReadsItsGroupsAndTheOptionNumbersOfTheTable) {
    // Page 15 has only its second group, page 10 only its first; the pictures carry the option numbers.
    const struct {
        GameNumber page;
        std::set<std::string> pictures;
    } cases[] = {
        {GAME_BROWNIE,
         {picture("game/03_minigames/p015/mujuicon", 2), picture("game/03_minigames/p015/mujuicon", 3),
          picture("game/03_minigames/p015/mujuicon", 4), picture("game/03_minigames/p015/mujuicon", 5),
          picture("game/03_minigames/p015/mujuicon", 6)}},
        {GAME_ICE_CREAM,
         {picture("game/03_minigames/p010/basicicon", 1), picture("game/03_minigames/p010/basicicon", 2),
          picture("game/03_minigames/p010/basicicon", 3), picture("game/03_minigames/p010/basicicon", 4),
          picture("game/03_minigames/p010/basicicon", 5)}},
        {GAME_MACARONI,
         {picture("game/03_minigames/p013/decoicon", 1), picture("game/03_minigames/p013/decoicon", 2),
          picture("game/03_minigames/p013/decoicon", 3), picture("game/03_minigames/p013/decoicon", 4),
          picture("game/03_minigames/p013/decoicon", 5), picture("game/03_minigames/p013/decoicon", 6),
          picture("game/03_minigames/p013/decoicon", 7), picture("game/03_minigames/p013/decoicon", 8),
          picture("game/03_minigames/p013/dishicon", 3), picture("game/03_minigames/p013/dishicon", 6)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Checks one direction only: each drawn picture must be in the set. Forty draws need not
        // show all ten pictures of page 13, so a picture that never turns up is no failure.
        for (const std::string& wish : wishesAtStep(c.page, 1)) EXPECT_EQ(c.pictures.count(wish), 1u) << wish;
    }
}

// For ice cream both options share the lock key, and the item key adds the option number twice,
// padded and plain: "P029__shelf" with option 7 becomes "P029__shelf__007__7". For tea the lock
// key is already the item key.
TEST_F(MainGuestNeedWishTest, APricedOptionIsUsableOnceItsItemKeyIsOwned) {
    // Both options priced; owning the first one's key leaves it the only usable one, which step 0 takes.
    const struct {
        GameNumber page;
        std::vector<Option> options;
        const char* ownedKey;
    } cases[] = {
        {GAME_ICE_CREAM, {{7, "3", "P029__shelf"}, {8, "3", "P029__shelf"}}, "P029__shelf__007__7"},
        {GAME_TEA, {{3, "3", "p012_deco_3"}, {5, "3", "p012_deco_5"}}, "p012_deco_3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownedKey);
        fillTable(c.page, c.options);
        EXPECT_EQ(wishesAtStep(c.page, 0).size(), 2u) << "no usable option: the first of the shuffled list";
        state()->setItemGetted(c.ownedKey);
        // Step 0 prefers usable options, and only the first one is owned now, so every draw must
        // give the same picture.
        EXPECT_EQ(wishesAtStep(c.page, 0), std::set<std::string>{picture(kFolder, c.options[0].number)});
    }
}

// Step 0 asks for a usable option, step 2 for a priced one, steps 1 and 3 take any. In the mixed
// list option 1 is free and option 2 priced, so steps 0 and 2 each leave one choice. The last two
// cases have no option of the kind asked for, and the choice falls back to the whole list.
TEST_F(MainGuestNeedWishTest, TheStepsTakeUsableAnyPricedAnyInTurnsWithTheirFallbacks) {
    const std::vector<Option> mixed = {{1, "0", ""}, {2, "3", "P028__pop"}};
    const std::vector<Option> usable = {{1, "0", ""}, {2, "0", ""}};
    const std::vector<Option> priced = {{1, "3", "P028__pop"}, {2, "3", "P028__pop"}};
    const std::set<std::string> first = {picture(kFolder, 1)};
    const std::set<std::string> second = {picture(kFolder, 2)};
    const std::set<std::string> both = {picture(kFolder, 1), picture(kFolder, 2)};
    const struct {
        const std::vector<Option>* options;
        int step;
        std::set<std::string> wishes;
    } cases[] = {
        {&mixed, 0, first}, {&mixed, 1, both},  {&mixed, 2, second}, {&mixed, 3, both},
        {&usable, 2, both}, {&priced, 0, both},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << ", options " << c.options->front().lockType
                                        << c.options->back().lockType);
        fillTable(GAME_ICE_CREAM, *c.options);
        EXPECT_EQ(wishesAtStep(GAME_ICE_CREAM, c.step), c.wishes);
        // The rotation wraps around: after step 3 the index is 0 again.
        EXPECT_EQ(state()->getNeedIconIndex(), (c.step + 1) % 4);
        EXPECT_EQ(c.wishes.count(overlay->getNeedIcon()), 1u) << "the last wish is the stored one";
    }
}

TEST_F(MainGuestNeedWishTest, APageOfNoDishOrAGroupWithoutOptionsGivesNoWish) {
    const struct {
        GameNumber page;
        bool emptyTable;
        const char* log;
    } cases[] = {
        {GAME_RECIPE_BOOK, false, "page 8 is no dish's first page"},
        {static_cast<GameNumber>(17), false, "page 17 is no dish's first page"},
        {GAME_ICE_CREAM, true, "option group \"P010_001\" has no options"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        // The table then holds tea rows only, so the ice cream page is accepted but its group
        // "P010_001" is empty.
        if (c.emptyTable) fillTable(GAME_TEA, {{1, "0", ""}});
        EXPECT_EQ(wishAtStep(c.page, 2), "");
        // A failed choice also clears the stored wish, so the one chosen in SetUp does not linger.
        EXPECT_EQ(overlay->getNeedIcon(), "");
        EXPECT_EQ(state()->getNeedIconIndex(), 2) << "no step taken";
        EXPECT_TRUE(app.logContains(c.log));
    }
    // A missing wish does not stop the overlay from being made, unlike a missing layout node.
    MainGuestNeed* noWish = addOverlay(8, static_cast<GameNumber>(17));
    ASSERT_NE(noWish, nullptr);
    EXPECT_EQ(state()->getNeedIconName(), "");
}

}  // namespace
