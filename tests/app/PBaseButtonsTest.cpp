/*
 * Checks the buttons that the page base class lays over its games: where they stand, how they come
 * and go, and what a tap on them does. A button's state is kept as a mark in its user string, and
 * show and hide act only when that mark changes, so the order of calls matters as much as the
 * calls. Most tests enter through enterSettled, which waits out the entry animation and clears the
 * sound and request logs, then step the clock through the animations they start.
 */
#include <string>

#include "PBaseFixture.h"
#include "app/Loading.h"
#include "characters/Heart.h"
#include "engine/nodes/particles/ParticleSystem.h"
#include "framework/GXButton.h"
#include "support/SoundLog.h"

namespace {

using pbasetest::PBaseTest;
using pbasetest::TestPage;
using engine::Vec2;

constexpr float kTopRowY = 768.0f - 60.0f;
constexpr float kRightColumn1 = 1363.0f - 52.0f;
// 1363 - 52 = 1311 for the first column and 1363 - 156 = 1207 for the second, so the columns are
// 104 apart, counted inwards from the right edge.
constexpr float kRightColumn2 = 1363.0f - 156.0f;

// Counts the starts since the log was last cleared, so a test needs the clearing in enterSettled
// to expect exact numbers.
int plays(const std::string& key) { return static_cast<int>(testsupport::startedCount(testsupport::soundFileOf(key))); }

// Gives null when the button holds no reference or one of another type, so tests check the result
// before using it.
engine::ParticleSystem* hintOf(GXButton* next) { return dynamic_cast<engine::ParticleSystem*>(next->getUserRef()); }

class PBaseButtonsTest : public PBaseTest {
protected:
    /// A page of the sort-food game whose entry HUD has arrived.
    TestPage* enterSettled(GameNumber number = GAME_SORT_FOOD) {
        TestPage* page = enter(number);
        // Long enough for the entry animation. The logs are cleared only afterwards, because
        // entering makes sounds and requests of its own.
        app.step(1.2);
        testsupport::clearStartedSounds();
        host.clearRequests();
        return page;
    }
};

// The page is created but not entered, so the items still wait off screen and only their saved
// positions tell where they will go.
TEST_F(PBaseButtonsTest, TheGridPlacesTheHudItemsFromTheVisibleRectanglesCorners) {
    TestPage* page = TestPage::create(GAME_PHOTO_ALBUM);
    ASSERT_NE(page, nullptr);
    struct Case {
        bool left;
        int column;
        int row;
        Vec2 position;
    };
    // Rows are 120 apart and start 60 below the top, so row 3 lies at 768 - 60 - 2 x 120 = 468,
    // the 768 - 300 of the last case.
    for (const Case& c : {Case{true, 1, 1, Vec2(52, kTopRowY)}, Case{false, 1, 1, Vec2(kRightColumn1, kTopRowY)},
                          Case{false, 2, 1, Vec2(kRightColumn2, kTopRowY)}, Case{true, 2, 3, Vec2(156, 768 - 300)}})
        EXPECT_EQ(page->getButtonPosition(c.left, c.column, c.row), c.position);

    EXPECT_EQ(page->_homeButton->getSavedPosition(), Vec2(52, kTopRowY));
    EXPECT_EQ(page->_backButton->getSavedPosition(), Vec2(52, kTopRowY));
    EXPECT_EQ(page->_cameraButton->getSavedPosition(), Vec2(kRightColumn1, kTopRowY));
    // The next button and the camera have the same place, as home and back do on the left. This is
    // why the camera has to step aside when the next button shows.
    EXPECT_EQ(page->_nextButton->getSavedPosition(), Vec2(kRightColumn1, kTopRowY));
    EXPECT_EQ(page->_pasterButton->getSavedPosition(), Vec2(kRightColumn2, kTopRowY));
    EXPECT_EQ(page->_heart->getSavedPosition(), Vec2(156 - 5, kTopRowY - 10));
    // Left column 1, row 2, moved up by 10: 768 - 180 + 10 = 598.
    EXPECT_EQ(page->getLevelWidget()->getSavedPosition(), Vec2(52, 768 - 180 + 10));
    for (GXButton* button : {page->_homeButton, page->_backButton, page->_cameraButton, page->_nextButton}) {
        EXPECT_EQ(button->getUserString(), PBase::kMarkHidden);
        EXPECT_GT(button->getPositionY(), 768.0f) << "waiting above the screen";
        EXPECT_EQ(button->getParent(), page->_topHudLayer);
    }
}

// The camera moves to column 2 before the next button takes its place, and on the way back it
// waits until that button has left. While it moves it is disabled, so a tap cannot hit it halfway.
TEST_F(PBaseButtonsTest, TheCameraStepsAsideWhileTheNextButtonShows) {
    TestPage* page = enterSettled();
    ASSERT_NE(page, nullptr);
    GXButton* camera = page->_cameraButton;
    GXButton* next = page->_nextButton;
    ASSERT_TRUE(isShownAtRest(camera));

    page->showNextButton();
    EXPECT_FALSE(camera->isEnabled());
    app.step(0.15);
    EXPECT_LT(camera->getPositionX(), kRightColumn1);
    EXPECT_GT(camera->getPositionX(), kRightColumn2);
    // 0.35 s after the call the camera has arrived and works again, while the next button may
    // still be on its way in.
    app.step(0.2);
    EXPECT_FLOAT_EQ(camera->getPositionX(), kRightColumn2);
    EXPECT_TRUE(camera->isEnabled());
    app.step(0.3);
    EXPECT_TRUE(isShownAtRest(next));
    EXPECT_EQ(next->getOpacity(), 255);
    ASSERT_NE(hintOf(next), nullptr);
    EXPECT_TRUE(hintOf(next)->isActive()) << "the hint restarts when the next button has come in";

    page->hideNextButton();
    // Inside the camera's delay of 0.2 s: the hint has already stopped, but the camera must not
    // yet slide under the leaving button.
    app.step(0.15);
    EXPECT_FLOAT_EQ(camera->getPositionX(), kRightColumn2) << "the camera waits 0.2 s";
    EXPECT_FALSE(hintOf(next)->isActive());
    app.step(0.4);
    EXPECT_FLOAT_EQ(camera->getPositionX(), kRightColumn1);
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(next->getUserString(), PBase::kMarkHidden);

    // A camera shown while the next button is up goes straight to column 2.
    page->hideCommonButton(camera, 0.0f, false);
    page->showNextButton();
    app.step(0.6);
    page->showCommonButton(camera, 0.0f, kButtonActionFlyIn);
    // No frame has run since the call, so the column is chosen at the start of the fly-in and not
    // corrected by a later move. The saved position changes with it, since that is where the item
    // comes to rest.
    EXPECT_FLOAT_EQ(camera->getPositionX(), kRightColumn2);
    EXPECT_EQ(camera->getSavedPosition(), Vec2(kRightColumn2, kTopRowY));
}

// Repeated calls must be harmless: a show of a shown item and a hide of a hidden one do nothing,
// whatever animation the second call asks for.
TEST_F(PBaseButtonsTest, ShowAndHideActOnlyOnAChangeOfTheMark) {
    TestPage* page = enterSettled();
    ASSERT_NE(page, nullptr);
    GXButton* home = page->_homeButton;
    page->showCommonButton(home, 0.0f, kButtonActionFlyIn);
    EXPECT_EQ(home->getActionByTag(PBase::kTagHudMove), nullptr) << "a shown item is not animated again";
    EXPECT_TRUE(isShownAtRest(home));

    page->hideCommonButton(home, 0.0f, true);
    app.step(0.1);
    // The mark says hidden from the start of the first hide, so this call has no effect although
    // it asks for an immediate one.
    page->hideCommonButton(home, 0.0f, false);
    EXPECT_GT(home->getOpacity(), 0) << "the second hide does not cut the fade short";
    app.step(0.2);
    EXPECT_FALSE(home->isVisible());
    EXPECT_FALSE(home->isEnabled());

    page->showCommonButton(home, 0.0f, kButtonActionFadeIn);
    EXPECT_EQ(home->getPosition(), home->getSavedPosition()) << "a fade-in starts at its place";
    // The fade starts from nothing within the call itself, so the item does not flash up at full
    // opacity for a frame.
    EXPECT_EQ(home->getOpacity(), 0);
    app.step(0.6);
    EXPECT_TRUE(isShownAtRest(home));

    page->hideCommonButton(home, 0.0f, false);
    app.stepFrames(1);
    // Follows one frame after a hide, so nothing left over from it may move, turn or hide the item
    // again.
    page->showCommonButton(home, 0.0f, kButtonActionAtOnce);
    app.stepFrames(2);
    EXPECT_TRUE(isShownAtRest(home));
    EXPECT_FLOAT_EQ(home->getRotation(), 0.0f);
}

TEST_F(PBaseButtonsTest, HomeDisablesThePageAndGoesToTheRestaurantAfterAFifthOfASecond) {
    TestPage* page = enterSettled();
    ASSERT_NE(page, nullptr);
    app.tapNode(page->_homeButton);
    EXPECT_FALSE(page->isEnabled());
    EXPECT_FALSE(page->_cameraButton->isEnabled());
    EXPECT_EQ(plays("Common:button"), 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"gameBack_free,p005_sort"}));
    app.tapNode(page->_cameraButton);
    EXPECT_EQ(page->snapshots, 0) << "no touch reaches the page any more";
    // The two looks at 0.1 s and 0.25 s enclose the delay of 0.2 s.
    app.step(0.1);
    EXPECT_FALSE(Loading::s_isLoading);
    app.step(0.15);
    EXPECT_TRUE(Loading::s_isLoading);
    // Limited to 600 frames, about ten seconds, so a change that does not come ends in a failed
    // check and not in an endless loop.
    for (int frame = 0; frame < 600 && loadingtest::g_pages[GAME_RESTAURANT].built == 0; ++frame) app.stepFrames(1);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 1);
}

// The handlers are called directly, past the buttons' own enabled state, so only their time limits
// can refuse a call. They must also accept a null node and a null event.
TEST_F(PBaseButtonsTest, BackAndCameraTapsAreThrottled) {
    TestPage* page = enterSettled();
    ASSERT_NE(page, nullptr);
    page->onCameraButtonClick(nullptr, nullptr);
    app.step(1.9);
    page->onCameraButtonClick(nullptr, nullptr);
    EXPECT_EQ(page->snapshots, 1) << "within 2000 ms";
    app.step(0.2);
    // Now 2.1 s after the first call but only 0.2 s after the refused one, so a refused call does
    // not start the wait anew.
    page->onCameraButtonClick(nullptr, nullptr);
    EXPECT_EQ(page->snapshots, 2);

    page->leaveOnBack = true;
    page->onBackButtonClick(nullptr, nullptr);
    // Comes in the same frame as the first, as a double tap would, and must not play the sound
    // again.
    page->onBackButtonClick(nullptr, nullptr);
    EXPECT_EQ(plays("Common:button"), 1) << "within 100 ms";
    EXPECT_FALSE(page->_backButton->isEnabled());
    EXPECT_TRUE(Loading::s_isLoading);
}

TEST_F(PBaseButtonsTest, TheAlbumsStickerButtonShowsAndHides) {
    TestPage* page = enterSettled(GAME_PHOTO_ALBUM);
    ASSERT_NE(page, nullptr);
    GXButton* paster = page->_pasterButton;
    ASSERT_NE(paster, nullptr);
    // The entry animation is over, yet the button stays away: it comes only when showPasterButton
    // is called.
    EXPECT_FALSE(paster->isVisible());
    page->showPasterButton();
    EXPECT_FALSE(paster->isEnabled());
    app.step(1.5);
    EXPECT_TRUE(paster->isVisible());
    EXPECT_TRUE(paster->isEnabled());
    // The tap hides and disables the button at once; the checks below follow without another
    // frame.
    app.tapNode(paster);
    EXPECT_FALSE(paster->isVisible());
    EXPECT_FALSE(paster->isEnabled());
}

TEST_F(PBaseButtonsTest, MoveRecipesCarryANodeBetweenTwoPoints) {
    TestPage* page = enterSettled();
    ASSERT_NE(page, nullptr);
    struct Case {
        bool in;
        int sound;
        const char* heard;
    };
    // Sound 0 is heard only when moving in: the second case silences that move with 2, and the
    // third moves out with 0 and stays silent.
    for (const Case& c : {Case{true, 0, "Common:007"}, Case{true, 2, nullptr}, Case{false, 0, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.in) + " sound " + std::to_string(c.sound));
        testsupport::clearStartedSounds();
        engine::Node* node = engine::Node::create();
        node->setVisible(false);
        page->addChild(node);
        int ended = 0;
        const auto done = [&ended] { ++ended; };
        if (c.in) {
            page->moveInItem(node, Vec2(0, 0), Vec2(100, 50), 0.2f, 0.3f, done, c.sound);
        } else {
            page->moveOutItem(node, Vec2(0, 0), Vec2(100, 50), 0.2f, 0.3f, done, c.sound);
        }
        // The node is put at its start point by the call itself, before the delay, and only
        // becomes visible once the delay is over.
        EXPECT_EQ(node->getPosition(), Vec2(0, 0));
        app.step(0.1);
        EXPECT_FALSE(node->isVisible()) << "shown after the delay";
        // 0.6 s in all, past the delay of 0.2 s and the move of 0.3 s. The callback must have run
        // by then, as it refers to a counter of this pass.
        app.step(0.5);
        // This holds for the move out too, so a caller who wants the node gone afterwards has to
        // hide or remove it in the callback.
        EXPECT_TRUE(node->isVisible());
        EXPECT_EQ(node->getPosition(), Vec2(100, 50));
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(plays("Common:007"), c.heard ? 1 : 0);
    }
    // A null node with a null callback must simply be ignored; the test passes if the call
    // returns.
    page->moveInItem(nullptr, Vec2(), Vec2(), 0, 0, nullptr, 0);
}

}  // namespace
