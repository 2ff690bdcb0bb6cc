/*
 * Takes test pages of various game numbers through creation, entry and leaving in a running game,
 * and checks which HUD items come to rest, which music and requests go out and where the back key
 * ends up. Cases that differ in values sit in tables whose rows share one game, so each loop
 * rewrites the saved state it depends on before making its page. A page pointer is good until
 * leave() replaces the scene that holds the page. Later tests look at creation alone, at a wider
 * window and at a page whose art has been deleted.
 */
#include <cstdio>
#include <string>

#include "PBaseFixture.h"
#include "characters/Heart.h"
#include "characters/Level.h"
#include "characters/MainGuestNeed.h"
#include "framework/GXButton.h"
#include "framework/GXJavaActions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "support/SoundLog.h"
#include "ui/StarProgressBar.h"

namespace {

using pbasetest::PBaseTest;
using pbasetest::TestPage;
using engine::Vec2;

constexpr int kBackKey = 6;

// The album has two rows because its tutorial flag changes one column: the camera button stays
// away while the flag is set.
TEST_F(PBaseTest, EntryByNumberFliesTheHudInAndSetsBackKeyBarBannerAndMusic) {
    struct Case {
        const char* name;
        GameNumber number;
        bool albumTutorial;
        bool hud;
        bool camera;
        bool starBar;
        bool bannerFrame;
        bool bannerAsked;
        // Null means that none of the three tunes checked below may start.
        const char* music;
        // A key press can end in the page's hook, counted here, or in a request to the Java side,
        // counted in platformBacks. Toast expects 1 and 0, welcome 0 and 1; the restaurant's zeros
        // are not checked.
        int backClicks;
        size_t platformBacks;
        int startGames;
    };
    const Case cases[] = {
        {"dress-up room", GAME_DRESS_UP_ROOM, false, true, true, true, true, true, "BGM:007", 1, 0, 0},
        {"pet choice", GAME_PET_CHOICE, false, true, true, true, true, true, nullptr, 1, 0, 0},
        {"album with its tutorial", GAME_PHOTO_ALBUM, true, true, false, true, true, true, "BGM:007", 1, 0, 0},
        {"album after its tutorial", GAME_PHOTO_ALBUM, false, true, true, true, true, true, "BGM:007", 1, 0, 0},
        {"reward room", GAME_REWARD_ROOM, false, true, true, true, true, false, "BGM:007", 1, 0, 0},
        {"toast", GAME_TOAST, false, true, true, true, true, true, "BGM:003", 1, 0, 1},
        {"restaurant", GAME_RESTAURANT, false, false, false, false, true, true, "BGM:005", 0, 0, 0},
        {"welcome", GAME_WELCOME, false, false, false, false, false, false, "BGM:005", 0, 1, 0},
        {"toast step 2", GAME_TOAST_2, false, true, true, true, true, true, "BGM:003", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSaveData::getInstance()->setFirstGameP004Tech(c.albumTutorial);
        // The page change would have stopped the music of the page before.
        GXUtils::stopBackgroundMusic();
        // Both logs are emptied before the entry, so sounded() and requests() below count from
        // this row's page on.
        testsupport::clearStartedSounds();
        host.clearRequests();
        TestPage* page = enter(c.number);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->startGames, c.startGames) << "a dish's first page without a guest starts at once";

        // 0.45 s stops just short of the first arrival; with the 0.7 s added below, the page has
        // run about 1.15 s and the items have settled.
        app.step(0.45);
        EXPECT_FALSE(isShownAtRest(page->_heart)) << "nothing has arrived before 0.5 s";
        app.step(0.7);
        // isShownAtRest() is false for a null item too, so a false column accepts a missing item
        // as well as a hidden one.
        EXPECT_EQ(isShownAtRest(page->_heart), c.hud);
        EXPECT_EQ(isShownAtRest(page->getLevelWidget()), c.hud);
        EXPECT_EQ(isShownAtRest(page->_homeButton), c.hud);
        EXPECT_EQ(isShownAtRest(page->_cameraButton), c.camera);
        EXPECT_FALSE(isShownAtRest(page->_backButton)) << "the back button shares the home button's place";
        // Read without a null check: the button exists because the fixture wrote its picture
        // before the page was made.
        EXPECT_FALSE(page->_nextButton->isVisible());

        EXPECT_EQ(page->getStarProgressBar() != nullptr, c.starBar);
        EXPECT_EQ(page->_adsFrame != nullptr, c.bannerFrame);
        EXPECT_EQ(requests(ACTION_SHOW_ADS) > 0, c.bannerAsked);
        // Trying all three tunes catches a wrong extra one as well as a missing one. The null test
        // must come first, since a std::string cannot be built from a null pointer.
        for (const char* music : {"BGM:003", "BGM:005", "BGM:007"})
            EXPECT_EQ(sounded(music), c.music && std::string(c.music) == music) << music;

        // The restaurant's back key is its popup menu's home entry, which leaves the page (menu tests).
        if (c.number != GAME_RESTAURANT) {
            app.keyReleased(kBackKey);
            app.stepFrames(1);
            EXPECT_EQ(page->backClicks, c.backClicks);
            EXPECT_EQ(requests(ACTION_KEY_BACK), c.platformBacks);
        }

        leave();
        EXPECT_EQ(GameSaveData::getInstance()->getLastGameNumber(), c.number);
        EXPECT_GT(requests(ACTION_HIDE_ADS), 0u) << "leaving hides the banner";
        // The toolbars' back-key time lies behind the next case.
        app.step(1.0);
    }
}

// The final count of 1, not 2, also shows that the release made while the button was disabled was
// dropped and not kept for later.
TEST_F(PBaseTest, TheBackKeyReachesAnOrdinaryPageOnlyWhileItsHomeButtonIsEnabled) {
    TestPage* page = enter(GAME_SORT_FOOD);
    ASSERT_NE(page, nullptr);
    app.step(1.2);
    page->_homeButton->setEnabled(false, true);
    app.keyReleased(kBackKey);
    app.stepFrames(1);
    EXPECT_EQ(page->backClicks, 0);
    // Keeps the second release well apart from the first, as the wait between the rows of the test
    // above does.
    app.step(1.0);
    page->_homeButton->setEnabled(true, true);
    app.keyReleased(kBackKey);
    app.stepFrames(1);
    EXPECT_EQ(page->backClicks, 1);
}

// The recipe book gives character 0, the heroine, even though a guest sits at the desk; otherwise
// the guest at the selected desk decides. With neither, a first page starts the game itself.
TEST_F(PBaseTest, ADishsFirstPageShowsTheGuestNeedBubbleOfItsGuestOrStartsAtOnce) {
    // Has to precede the first create(), because the bubble is built together with the page and
    // not at its entry.
    writeGuestNeedArt();
    constexpr int kDesk = 2;
    struct Case {
        const char* name;
        GameNumber number;
        bool fromRecipeBook;
        // The selected desk. The guest is seated at kDesk in every row, so -1 leaves a guest in
        // place whom no selection points to.
        int desk;
        int guest;
        // The expected result of characterOf(); -1 stands for no bubble, which keeps it apart from
        // the heroine's 0.
        int character;
        int startGames;
        // Whether the recipe list, filled with one index before the page is made, is empty after
        // the entry. The later step has to leave it alone.
        bool variantsCleared;
    };
    const Case cases[] = {
        {"from the recipe book", GAME_TOAST, true, kDesk, pbasetest::kDeskGuest, 0, 0, true},
        {"for the desk's guest", GAME_TOAST, false, kDesk, pbasetest::kDeskGuest, pbasetest::kDeskGuest, 0, true},
        {"an empty desk", GAME_TOAST, false, kDesk, 0, -1, 1, true},
        {"no desk", GAME_TOAST, false, -1, pbasetest::kDeskGuest, -1, 1, true},
        {"a later step", GAME_TOAST_2, false, kDesk, pbasetest::kDeskGuest, -1, 0, false},
    };
    GameSaveData* state = GameSaveData::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The saved state outlives the rows, so every value that the choice depends on is written
        // again, including the list that the row before may have emptied.
        state->setIsMiniGameFromRecipe(c.fromRecipeBook);
        state->setSaveSelGameDeskIndex(c.desk);
        state->setEatingGuest(kDesk, c.guest, 1, BUBBLE_ORDERED);
        state->clearIndexBranchRecipeList(GAME_TOAST);
        state->addIndexToBranchRecipeList(GAME_TOAST, 1);
        // Done by hand instead of with enter(), because the bubble has to be examined between
        // creation and entry, while it is still hidden.
        TestPage* page = TestPage::create(c.number);
        ASSERT_NE(page, nullptr);
        if (c.character >= 0) {
            ASSERT_NE(page->_guestNeed, nullptr);
            EXPECT_FALSE(page->_guestNeed->isVisible()) << "hidden until the entry";
            EXPECT_EQ(page->_guestNeed->getParent(), page);
            EXPECT_EQ(page->_guestNeed->getLocalZOrder(), 999);
        }
        EXPECT_EQ(pbasetest::characterOf(page->_guestNeed), c.character);

        engine::Scene* scene = engine::Scene::create();
        scene->addChild(page);
        show(scene);
        EXPECT_EQ(page->startGames, c.startGames);
        EXPECT_EQ(state->getIndexBranchRecipeList(GAME_TOAST).empty(), c.variantsCleared);
        // The pointer is tested first, since rows without a character may have no bubble at all.
        EXPECT_EQ(page->_guestNeed && page->_guestNeed->isVisible(), c.character >= 0);
        leave();
    }
}

// Two different questions are asked: startGame() sets the saved flag for later cooking steps too,
// such as GAME_TOAST_2, while isMiniGame() depends on the page number's range alone. The pages are
// not put in a scene; startGame() is called directly.
TEST_F(PBaseTest, StartGameMarksAMiniGameOnTheCookingPagesOnly) {
    const std::pair<GameNumber, bool> cases[] = {
        {GAME_TOAST, true},        {GAME_FRUIT_SLUSH, true}, {GAME_TOAST_2, true},       {GAME_FRUIT_SLUSH_4, true},
        {GAME_RECIPE_BOOK, false}, {GAME_RESTAURANT, false}, {GAME_SET_THE_TABLE, false}, {GAME_WELCOME, false},
    };
    for (const auto& [number, marked] : cases) {
        SCOPED_TRACE(number);
        // Cleared for each row, so that a true flag must come from this page and not from the row
        // before.
        GameSaveData::getInstance()->setIsMiniGame(false);
        TestPage* page = TestPage::create(number);
        ASSERT_NE(page, nullptr);
        page->startGame();
        EXPECT_EQ(GameSaveData::getInstance()->getIsMiniGame(), marked);
        EXPECT_EQ(page->isMiniGame(), number >= GAME_TOAST && number <= GAME_FRUIT_SLUSH);
    }
}

// TestPage::init() has already built the layout when create() returns, so the call further down is
// the second one and must change nothing.
TEST_F(PBaseTest, TheLayoutIsBuiltOnceCentredOnTheWindow) {
    TestPage* page = TestPage::create(GAME_SORT_FOOD);
    ASSERT_NE(page, nullptr);
    GXLayerJson* first = page->_sceneJson;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), page);
    EXPECT_EQ(first->getLocalZOrder(), 0);
    EXPECT_EQ(first->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Half the design size, which is (681.5, 384).
    EXPECT_EQ(first->getPosition(), Vec2(1363.0f / 2, 768.0f / 2));
    page->initSceneJson("layouts/other.json");
    EXPECT_EQ(page->_sceneJson, first);
    EXPECT_FALSE(app.logContains("layouts/other.json")) << "the second file is not read";

    // Unlike initSceneJson(), initJson() builds a new layout on each call and leaves it without a
    // parent; adding it somewhere is up to the caller. A file that cannot be read gives null.
    GXLayerJson* extra = page->initJson(pbasetest::kPageLayout);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->getParent(), nullptr);
    EXPECT_EQ(extra->getPosition(), first->getPosition());
    EXPECT_EQ(page->initJson("layouts/missing.json"), nullptr);
}

// The same fixture on a window wider than the design's proportions, which leaves a margin on both
// sides.
class WideScreenPBaseTest : public PBaseTest {
protected:
    // Static because it supplies the base constructor's argument, before this object's own part
    // exists.
    static testsupport::TestApp::Options wide() {
        testsupport::TestApp::Options options;
        options.frameWidth = 2400.0f;
        options.frameHeight = 1080.0f;
        return options;
    }
    WideScreenPBaseTest() : PBaseTest(wide()) {}
};

TEST_F(WideScreenPBaseTest, TheVisibleRectangleIsTheCentredDesignArea) {
    TestPage* page = TestPage::create(GAME_SORT_FOOD);
    ASSERT_NE(page, nullptr);
    // The height is fitted to 768 units, so 2400 pixels become about 1706.67 units. Taking off the
    // design's 1363 leaves 343.67, or 171.83 on each side.
    const float window = 2400.0f * 768.0f / 1080.0f;
    const float margin = (window - 1363.0f) / 2;
    EXPECT_NEAR(margin, 171.83f, 0.01f);
    EXPECT_EQ(page->_visibleSize, engine::Size(1363.0f, 768.0f));
    EXPECT_NEAR(page->_visibleOrigin.x, margin, 0.01f);
    EXPECT_FLOAT_EQ(page->_visibleOrigin.y, 0.0f);
    EXPECT_NEAR(page->getMinX(), -margin, 0.01f);
    EXPECT_NEAR(page->getMaxX(), window, 0.01f) << "the window's right edge";
    // The button is placed from the visible rectangle and not from the window's edge: 171.83 + 52
    // gives about 223.83.
    EXPECT_NEAR(page->getButtonPosition(true, 1, 1).x, margin + 52.0f, 0.01f);
}

// The default window leaves no margin, so the bounds are simply 0 and the design width.
TEST_F(PBaseTest, OnADesignSizedWindowTheBoundsAreTheVisibleRectangle) {
    TestPage* page = TestPage::create(GAME_SORT_FOOD);
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->getMinX(), 0.0f);
    EXPECT_FLOAT_EQ(page->getMaxX(), 1363.0f);
}

// The fixture's constructor has already written the art, so the files are deleted here, before the
// page is made and looks for them.
TEST_F(PBaseTest, WithoutTheArtAPageIsEmptyAndStillWorks) {
    for (const char* file : {StarProgressBar::kLayoutFile, "button/home.png", "button/back.png", "button/camera.png",
                             "button/next.png", "game/03_minigames/p004/paster.png", pbasetest::kPageLayout})
        std::remove((app.assetsPath() + file).c_str());
    TestPage* page = enter(GAME_PHOTO_ALBUM);
    ASSERT_NE(page, nullptr);
    for (GXButton* button : {page->_homeButton, page->_backButton, page->_cameraButton, page->_nextButton,
                             page->_pasterButton})
        EXPECT_EQ(button, nullptr);
    EXPECT_EQ(page->_heart, nullptr);
    EXPECT_EQ(page->_level, nullptr);
    EXPECT_EQ(page->getStarProgressBar(), nullptr);
    EXPECT_EQ(page->_sceneJson, nullptr);
    EXPECT_TRUE(app.logContains("PBase: HUD button button/home.png cannot be made"));
    // These calls have no checks of their own: each one reaches for a button that is null here,
    // and the test passes if they return quietly.
    app.step(1.5);
    page->showNextButton();
    page->hideNextButton();
    page->horizontalMoveCameraButton(true, true, 0.0f);
    page->showPasterButton();
    page->hidePasterButton();
    app.keyReleased(kBackKey);
    app.step(0.5);
    EXPECT_EQ(page->backClicks, 0) << "no home button, no back";
    leave();
}

}  // namespace
