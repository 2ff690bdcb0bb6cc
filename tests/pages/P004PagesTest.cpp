// The album's visit: the tutorial once a run, the book opening, page turns through gated tabs, the sticker
// lesson of the first visit, and the stickers of pages not on display.

#include <string>

#include "characters/GameTech.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "pages/DecorationLayer.h"
#include "pages/P004Fixture.h"
#include "skeleton/Skeleton.h"
#include "skeleton/Skin.h"
#include "state/GameSaveData.h"
#include "ui/MaskTeach.h"

namespace {

using engine::Vec2;
using p004test::P004Test;

constexpr const char* kStickerButton = "game/03_minigames/p004/paster.png";
constexpr const char* kCameraButton = "button/camera.png";

// Short access to the shared game state, whose flags the album changes during a visit.
GameSaveData* state() { return GameSaveData::getInstance(); }

struct TutorialCase {
    const char* what;
    bool voice;
};

// PrintToStringParamName makes the test names from this text. GoogleTest allows only letters,
// digits and underscores there, so the words are written without a space.
void PrintTo(const TutorialCase& c, std::ostream* os) { *os << (c.voice ? "WithVoice" : "WithoutVoice"); }

class P004TutorialTest : public P004Test, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(P004TutorialTest, TheTutorialSpeaksOnceARunAndTheBookOpensWhenItIsDone) {
    const TutorialCase& c = GetParam();
    setTutorialVoice(c.voice);
    // After the entry delay: the voice, or without it the opening of the heroine's bubble.
    const float untilOpen = c.voice ? p004test::kTutorialVoiceSeconds : bubbleOpeningSeconds();
    ASSERT_NE(enter(false), nullptr);
    GameTech* overlay = page->getGameTech();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(page->getSceneJson()->getSubNode("Panel_3")->isVisible());
    EXPECT_FALSE(page->getBookLayer()->isVisible());

    // Stops 0.1 s before the tutorial should end, with the voice at 1.5 + 2.0 - 0.1 = 3.4 s. The
    // next step goes 0.1 s past the end, so the opening has to fall within these 0.2 s.
    app.step(1.5 + untilOpen - 0.1);
    EXPECT_EQ(plays("P004:005"), 0) << "the book waits for the tutorial";
    app.step(0.2);
    // The run's flag is set as the tutorial ends, and it is what keeps later visits from showing
    // the tutorial again.
    EXPECT_TRUE(state()->getIsP004ShowGameTech());
    EXPECT_EQ(plays("P004:005"), 1);
    EXPECT_EQ(page->getBookOpenSkeleton()->getAnimationName(), "aniOpen");
    app.step(p004test::art::kOpenSeconds + 0.1);
    EXPECT_TRUE(page->getBookLayer()->isVisible());
    EXPECT_FALSE(page->getBookOpenSkeleton()->isVisible());
    EXPECT_EQ(page->getCurPage(), 0);
    EXPECT_FALSE(overlay->isEnabled()) << "faded out, letting touches through";

    // Later visits of the run go straight to the book.
    ASSERT_NE(enter(true), nullptr);
    EXPECT_EQ(page->getGameTech(), nullptr);
    EXPECT_FALSE(page->getSceneJson()->getSubNode("Panel_3")->isVisible());
    app.step(p004test::kToFirstPage);
    EXPECT_EQ(page->getCurPage(), 0);
}

INSTANTIATE_TEST_SUITE_P(Voices, P004TutorialTest,
                         ::testing::Values(TutorialCase{"voice", true}, TutorialCase{"no voice", false}),
                         ::testing::PrintToStringParamName());

TEST_F(P004Test, TheBookOpensOnPage1AndTheStickerButtonFliesIn) {
    ASSERT_NE(enter(), nullptr);
    // Before the book opens no page is on display, which the album gives as -1. Pages and turning
    // skeletons are off until then.
    EXPECT_EQ(page->getCurPage(), -1);
    EXPECT_FALSE(page->isCanTouch());
    for (int p = 0; p < P004::kPageCount; ++p) {
        EXPECT_FALSE(page->getBookPage(p)->isEnabled());
        EXPECT_FALSE(page->getPageTurnSkeleton(p)->isVisible());
    }
    EXPECT_EQ(page->getBookOpenSkeleton()->getSkeleton()->getSkin()->getName(), "book001");
    app.step(p004test::kToFirstPage);
    EXPECT_TRUE(page->isCanTouch());
    GXSprite* tab = page->getPageTab(0);
    // The tab of the page on display stands 20 to the right of its saved place.
    EXPECT_EQ(tab->getPosition(), tab->getSavedPosition() + Vec2(20, 0));
    EXPECT_TRUE(page->getBookPage(0)->isEnabled());
    EXPECT_EQ(page->getPhotoFrame(0, 0)->getDisplayedOpacity(), 255);
    // Page 2's frame is already built but transparent, so a check for its existence would not tell
    // the pages apart.
    EXPECT_EQ(page->getPhotoFrame(1, 0)->getDisplayedOpacity(), 0);
    // The book has been open for about 0.35 s, too early for the button. After the next 2.2 s it
    // has arrived.
    EXPECT_FALSE(isShownAtRest(hudButton(kStickerButton)));
    app.step(2.2);
    EXPECT_TRUE(isShownAtRest(hudButton(kStickerButton)));
    EXPECT_TRUE(isShownAtRest(hudButton(kCameraButton))) << "no lesson is due";
}

TEST_F(P004Test, TabsTurnPagesOnlyWhenNoTurnIsUnderWay) {
    ASSERT_NE(enterOpen(), nullptr);
    // Drops the sounds of the entry, so the counts below start from the first tap.
    testsupport::clearStartedSounds();

    app.tapNode(page->getPageTab(0));
    app.step(p004test::kTurnTime);
    EXPECT_EQ(page->getCurPage(), 0);
    EXPECT_EQ(plays("P004:004"), 0) << "the tab of the page on display turns nothing";

    app.tapNode(page->getPageTab(1));
    // Two frames bring the album into the turn: touch is off, and the old page is already
    // disabled.
    app.stepFrames(2);
    EXPECT_FALSE(page->isCanTouch());
    EXPECT_FALSE(page->getBookPage(0)->isEnabled());
    GXSkeletonAnimation* turn = page->getPageTurnSkeleton(0);
    EXPECT_TRUE(turn->isVisible());
    EXPECT_EQ(turn->getAnimationName(), "aniIdle");
    // Counted since the clear, so the two starts cover both taps, on tab 0 and on tab 1. The
    // turn's own sound has started once.
    EXPECT_EQ(plays("P004:006"), 2);
    EXPECT_EQ(plays("P004:004"), 1);

    // Tapped while the first turn is still running. The tap must be dropped and not kept for
    // later, so after the full turn time page 1 is still the current one.
    app.tapNode(page->getPageTab(2));
    app.step(p004test::kTurnTime);
    EXPECT_EQ(page->getCurPage(), 1) << "a tab during the turn does nothing";
    EXPECT_TRUE(page->isCanTouch());
    EXPECT_EQ(plays("Common:090"), 1);
    // The marked tab has changed: tab 0 is back at its saved place and tab 1 stands out by 20.
    EXPECT_EQ(page->getPageTab(0)->getPosition(), page->getPageTab(0)->getSavedPosition());
    EXPECT_EQ(page->getPageTab(1)->getPosition(), page->getPageTab(1)->getSavedPosition() + Vec2(20, 0));
    EXPECT_FALSE(page->getBookPage(0)->isEnabled());
    EXPECT_TRUE(page->getBookPage(1)->isEnabled());
    EXPECT_EQ(turn->getOpacity(), 0);

    // A further turn shows that taps count again once the first has ended.
    turnTo(2);
    EXPECT_EQ(page->getCurPage(), 2);
}

TEST_F(P004Test, OnlyTheStickersOfThePageOnDisplayTakeTouches) {
    // One sticker on page 2 at a place that lies on every page's sticker area.
    const Vec2 place = savedStickerPlace(0);
    // File numbers start at 1 and layers at 0, so the file of page 2 fills layer 1.
    writeStickers(2, 1);
    ASSERT_NE(enterOpen(), nullptr);
    DecorationLayer* second = page->getPasterLayer(1);
    ASSERT_EQ(second->getDecorationsCount(nullptr), 1);
    engine::Node* sticker = second->getDecorations(nullptr).front().get();
    EXPECT_EQ(sticker->getDisplayedOpacity(), 0) << "page 2 is not on display";

    app.drag(place, place + Vec2(60, 0));
    app.step(0.5);
    // Compared exactly: the drag passed over the hidden sticker and must not have moved it at all.
    EXPECT_EQ(sticker->getParent()->convertToWorldSpace(sticker->getPosition()), place);

    turnTo(1);
    EXPECT_EQ(sticker->getDisplayedOpacity(), 255);
    // The same drag again, now with page 2 on display. The sticker follows by 60, within 1 for the
    // drag's rounding.
    app.drag(place, place + Vec2(60, 0));
    app.step(1.0);
    EXPECT_NEAR(sticker->getParent()->convertToWorldSpace(sticker->getPosition()).x, place.x + 60, 1.0f);
}

TEST_F(P004Test, TheFirstVisitsLessonHoldsTheCameraBackUntilTheStickerButtonIsTapped) {
    ASSERT_NE(enter(true, true), nullptr);
    app.step(p004test::kToFirstPage);
    MaskTeach* lesson = page->getMaskTeach();
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->getParent(), page);
    // The mask lies one step below the HUD's order. It covers the page and its tabs, while the
    // sticker button, which the lesson waits for, can still be tapped.
    EXPECT_EQ(lesson->getLocalZOrder(), PBase::kHudZOrder - 1);
    app.step(2.2);
    EXPECT_TRUE(page->isCanTouch());
    // In a visit without the lesson the camera button is at rest by this time, so here it is the
    // lesson that holds it back.
    EXPECT_FALSE(isShownAtRest(hudButton(kCameraButton)));

    // The mask takes the tap on a tab.
    app.tapNode(page->getPageTab(1));
    app.step(p004test::kTurnTime);
    EXPECT_EQ(page->getCurPage(), 0);

    // Tapping the sticker button ends the lesson: the flag is cleared, the sticker button gives
    // way to the picker and the camera button comes in.
    openPicker();
    EXPECT_FALSE(state()->isFirstGameP004Tech());
    EXPECT_FALSE(hudButton(kStickerButton)->isVisible());
    EXPECT_TRUE(isShownAtRest(hudButton(kCameraButton)));
    // Gives the mask time to go. The lesson pointer belongs to this album, so it is used before
    // the next enterOpen.
    app.step(1.5);
    EXPECT_FALSE(lesson->isVisible());

    ASSERT_NE(enterOpen(), nullptr);
    EXPECT_EQ(page->getMaskTeach(), nullptr);
}

}  // namespace
