/*
 * Shows the page menu in a launched game and checks its layout, what a tap on an entry starts and
 * how Back closes it. The fixture's constructor runs an empty scene, calls show(), which hangs the
 * dialog on that scene, and picks the dialog out of the scene's children. Tests then go from the
 * dialog to its content node and on to the menu items, which they find and tap by their text. The
 * last test stands outside the fixture, as it needs an app with no running scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Loading.h"
#include "app/TestGameMenu.h"
#include "app/trkit/TRModalDialog.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/nodes/labels/Label.h"
#include "engine/nodes/menus/Menu.h"
#include "engine/nodes/menus/MenuItem.h"
#include "state/GameSaveData.h"
#include "framework/GXUtils.h"
#include "LaunchedGame.h"
#include "LoadingFixture.h"

namespace {

using engine::Vec2;

/// The text of a label or of a menu item's label; "" for other nodes.
std::string textOf(engine::Node* node) {
    // An item is swapped for the label it carries, so the one cast below serves both kinds; a null
    // node ends as "" too.
    if (auto* item = dynamic_cast<engine::MenuItemLabel*>(node)) node = item->getLabel();
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->getString() : "";
}

class TestGameMenuTest : public testing::Test {
protected:
    TestGameMenuTest() : game(testsupport::TestApp::Options{}) {
        GXUtils::start();
        scene = engine::Scene::create();
        app.runScene(scene);
        TestGameMenu::show();
        for (engine::Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<TRModalDialog*>(child)) dialog = found;
        app.step(1.0);
    }

    // Null without a dialog or with content of another type. entries() uses the result unchecked,
    // so the dialog must be there before it is called.
    TestGameMenu* menu() const { return dialog ? dynamic_cast<TestGameMenu*>(dialog->getContentNode()) : nullptr; }
    /// The menu's entries in order.
    std::vector<engine::MenuItem*> entries() const {
        std::vector<engine::MenuItem*> items;
        for (engine::Node* child : menu()->getChildren())
            if (auto* list = dynamic_cast<engine::Menu*>(child))
                for (engine::Node* item : list->getChildren()) items.push_back(dynamic_cast<engine::MenuItem*>(item));
        return items;
    }
    engine::MenuItem* entry(const std::string& text) const {
        for (engine::MenuItem* item : entries())
            if (textOf(item) == text) return item;
        return nullptr;
    }
    void tapEntry(const std::string& text) {
        engine::MenuItem* item = entry(text);
        // A failed ASSERT leaves just this helper: the test that called it goes on, with the
        // failure recorded.
        ASSERT_NE(item, nullptr) << text;
        app.tapNode(item);
    }

    apptest::LaunchedGame game;
    testsupport::TestApp& app = game.app;
    engine::Scene* scene = nullptr;
    TRModalDialog* dialog = nullptr;
};

TEST_F(TestGameMenuTest, OpensInAFadingDialogWithATitleAndFourColumnsOfPagesOverTheBackEntry) {
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(dialog->getAnimationType(), TRModalDialogAnimationTypeFade);
    EXPECT_TRUE(dialog->isShown());

    std::vector<std::string> expected = {"P001Mirradress", "P002SelectPet", "P003Box2d"};
    // Seventeen names, P004 to P020; with the three before and the three after them the list has
    // 23 entries.
    for (int number = 4; number <= 20; ++number) {
        char name[8];
        std::snprintf(name, sizeof name, "P%03d", number);
        expected.push_back(name);
    }
    expected.insert(expected.end(), {"P050Main", "P051ClosingTime", "Back"});
    std::vector<std::string> texts;
    for (engine::MenuItem* item : entries()) texts.push_back(textOf(item));
    EXPECT_EQ(texts, expected);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const Vec2 centre(window.width / 2.0f, window.height / 2.0f);
    // The pages stand in a grid around the window's centre, columns 250 apart from x -375 and rows
    // 60 apart from y 180. P051ClosingTime has index 21, so column 1 and row 5: x = -375 + 250 =
    // -125, y = 180 - 300 = -120. Back lies below the grid, in the middle.
    const struct {
        const char* text;
        Vec2 offset;
    } places[] = {
        {"P001Mirradress", Vec2(-375, 180)}, {"P004", Vec2(375, 180)}, {"P006", Vec2(-125, 120)},
        {"P051ClosingTime", Vec2(-125, -120)}, {"Back", Vec2(0, -220)},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.text);
        ASSERT_NE(entry(place.text), nullptr);
        EXPECT_EQ(entry(place.text)->getPosition(), centre + place.offset);
    }
    engine::Label* title = nullptr;
    for (engine::Node* child : menu()->getChildren())
        if (textOf(child) == "Test Menu") title = dynamic_cast<engine::Label*>(child);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), centre + Vec2(0, 280));
    EXPECT_FLOAT_EQ(title->getSystemFontSize(), 28.0f);
}

TEST_F(TestGameMenuTest, UnregisteredPagesDoNothingAndARegisteredOneOpensFromTheRecipeBook) {
    loadingtest::FakeRegistry pages;
    pages.add<GAME_RESTAURANT>();
    // The registry holds the restaurant alone, so these taps must leave the recipe flag, the
    // loading state and the running scene as they were.
    for (const char* name : {"P017", "P018", "P019", "P020"}) {
        tapEntry(name);
        EXPECT_FALSE(Loading::s_isLoading) << name;
    }
    EXPECT_FALSE(GameSaveData::getInstance()->getIsMiniGameFromRecipe());
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);

    tapEntry("P050Main");
    EXPECT_TRUE(GameSaveData::getInstance()->getIsMiniGameFromRecipe());
    EXPECT_TRUE(Loading::s_isLoading);
    app.step(3.0);
    EXPECT_FALSE(Loading::s_isLoading);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 1);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].destroyed, 0) << "the restaurant's scene runs";
}

TEST_F(TestGameMenuTest, BackClosesTheDialogWithTheAnimationItWasShownWith) {
    ASSERT_NE(dialog, nullptr);
    // The raw pointer cannot tell when the dialog is gone. The dialog must outlive the first 0.5 s
    // of closing and be destroyed by 1.0 s.
    engine::WeakNode<TRModalDialog> held(dialog);
    tapEntry("Back");
    EXPECT_EQ(dialog->getAnimationType(), TRModalDialogAnimationTypeFade);
    app.step(0.5);
    EXPECT_NE(held.get(), nullptr) << "closing";
    app.step(0.5);
    EXPECT_EQ(held.get(), nullptr) << "the dialog removed itself";
    EXPECT_FALSE(Loading::s_isLoading);
}

TEST(TestGameMenuWithoutScene, ShowingWithoutARunningSceneOpensNothing) {
    testsupport::TestApp app;
    TestGameMenu::show();
    EXPECT_TRUE(app.logContains("no running scene"));
}

}  // namespace
