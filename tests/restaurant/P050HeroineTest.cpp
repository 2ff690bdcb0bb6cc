// The heroine: a tap on her opens the dress-up room within the tolerance and her tap area, the scene tap
// throttle and closed taps keep her page, and her bubble menu opens the decoration picker in place or the
// entry's page at once.

#include "P050DayFixture.h"
#include "app/Loading.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "ui/ScrollDoubleLayer.h"

namespace restauranttest {
namespace {

class P050HeroineTest : public P050DayTest {
protected:
    P050HeroineTest() { writePickerArt(); }

    /// The page without its entry, the strip moved to show the heroine in the middle.
    void openAtHeroine() {
        open();
        page->setX(1363 / 2.0f - kHeroineX);
    }
    /// The world point of the strip point relative to the heroine's feet.
    engine::Vec2 nearHeroine(float dx, float dy) const {
        return page->_sceneJson->convertToWorldSpace(engine::Vec2(kHeroineX + dx, kHeroineY + dy));
    }
    /// A touch from the strip point by the offset, ended a few frames later.
    void touchHeroine(const engine::Vec2& from, const engine::Vec2& by) {
        app.touchBegan(0, from);
        app.stepFrames(2);
        app.touchMoved(0, from + by);
        app.stepFrames(2);
        app.touchEnded(0, from + by);
    }
    /// The page a page change has built; GAME_NONE while none.
    static GameNumber openedPage() {
        for (const auto& [number, record] : loadingtest::g_pages)
            if (record.built > 0) return static_cast<GameNumber>(number);
        return GAME_NONE;
    }
    /// The page without its entry, and the heroine's open bubble once her loop has shown the icon of the
    /// number 15 s later.
    Model* openBubbleWithIcon(int icon) {
        openAtHeroine();
        state->setMirraIconIndex(icon - 1);
        Model* heroine = page->heroineModel.get();
        if (!heroine) return nullptr;
        page->showMirraBubble();
        app.step(14.9);
        EXPECT_FALSE(bubbleOpen(heroine));
        app.step(0.7);
        EXPECT_TRUE(bubbleOpen(heroine));
        return heroine;
    }
    /// A closed bubble rests hidden in its opening pose.
    static bool bubbleOpen(Model* heroine) { return heroine->getIdealBubble()->isVisible() && heroine->isPopIdeaVisible(); }
    void tapBubble(Model* heroine) {
        const engine::Rect box = heroine->getIdealBubble()->getContentRectInWorld();
        const engine::Vec2 centre(box.getMidX(), box.getMidY());
        app.touchBegan(0, centre);
        app.stepFrames(1);
        app.touchEnded(0, centre);
    }
    bool pickerOpen() const {
        GXLayer* panel = page->decoPicker->getPanel();
        return std::fabs(panel->getPositionX() - panel->getSavedPosition().x) < 1.0f;
    }
};

TEST_F(P050HeroineTest, SheStandsAtHerPlaceholderWhichIsGone) {
    open();
    Model* heroine = page->heroineModel.get();
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(heroine->getModelNo(), 0);
    EXPECT_EQ(heroine->getParent(), page->_sceneJson);
    EXPECT_EQ(heroine->getPosition(), engine::Vec2(kHeroineX, kHeroineY));
    EXPECT_FLOAT_EQ(heroine->getScaleX(), 0.4f);
    EXPECT_EQ(page->node("mirra"), nullptr);
    EXPECT_EQ(heroine->clickParticleFile, "love.plist");
}

struct TouchCase {
    const char* name;
    /// Where the touch begins, from her feet in the strip, and how far it moves.
    engine::Vec2 start;
    engine::Vec2 by;
    bool opens;
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class P050HeroineTouchTest : public P050HeroineTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(P050HeroineTouchTest, ATouchIsATapWithinTheToleranceAndHerTapArea) {
    const TouchCase& c = GetParam();
    openAtHeroine();
    ASSERT_NE(page->heroineModel.get(), nullptr);
    touchHeroine(nearHeroine(c.start.x, c.start.y), c.by);
    EXPECT_EQ(page->isCanClick(), !c.opens);
    EXPECT_EQ(page->sparkles("particles/magic.plist"), c.opens ? 1 : 0) << "at her heart spot";
    app.step(0.9);
    EXPECT_EQ(openedPage(), GAME_NONE) << "the page waits a second";
    app.step(2.1);
    EXPECT_EQ(openedPage(), c.opens ? GAME_DRESS_UP_ROOM : GAME_NONE);
}

INSTANTIATE_TEST_SUITE_P(Touches, P050HeroineTouchTest,
                         ::testing::Values(TouchCase{"Moved44RightAndUp", {0, 140}, {44, 44}, true},
                                           TouchCase{"Moved44LeftAndDown", {0, 140}, {-44, -44}, true},
                                           TouchCase{"Moved45Right", {0, 140}, {45, 0}, false},
                                           TouchCase{"Moved45Down", {0, 140}, {0, -45}, false},
                                           TouchCase{"OnHerHeadAboveMirratouch", {0, 250}, {0, 0}, false}),
                         ::testing::PrintToStringParamName());

TEST_F(P050HeroineTest, ATapWithinASecondOfADoorLeadsOnlyThroughTheDoor) {
    openAtHeroine();
    app.tapNode(page->node("album"));
    // Only the scene tap throttle stands in the way.
    page->setCanClick(true);
    app.step(0.5);
    touchHeroine(nearHeroine(0, 140), {});
    app.step(3.0);
    EXPECT_TRUE(pageBuilt(GAME_PHOTO_ALBUM));
    EXPECT_FALSE(pageBuilt(GAME_DRESS_UP_ROOM));
}

TEST_F(P050HeroineTest, ATapWhileTapsAreClosedLeadsNowhere) {
    openAtHeroine();
    page->setCanClick(false);
    touchHeroine(nearHeroine(0, 140), {});
    app.step(3.0);
    EXPECT_EQ(openedPage(), GAME_NONE);
}

TEST_F(P050HeroineTest, TheDecorationIdeaOpensThePickerHereAndHerLoopComesBackAfterFiveSeconds) {
    Model* heroine = openBubbleWithIcon(2);
    ASSERT_NE(heroine, nullptr);
    ASSERT_FALSE(pickerOpen());
    tapBubble(heroine);
    app.step(0.7);
    EXPECT_TRUE(pickerOpen());
    EXPECT_FALSE(page->_decoButton->isVisible());
    EXPECT_TRUE(page->isCanClick()) << "the page stays";
    EXPECT_FLOAT_EQ(heroineLoopDelay(), 5.0f);
    EXPECT_TRUE(heroine->getIdealBubble()->isEnabled()) << "she takes taps again";
    EXPECT_EQ(voiced("P002:001"), 1);
    // Only the first opening of the process speaks.
    page->gotoMirraIcon(1);
    EXPECT_EQ(voiced("P002:001"), 1);
    app.step(3.0);
    EXPECT_EQ(openedPage(), GAME_NONE);
}

TEST_F(P050HeroineTest, ABubbleTapWhileTapsAreClosedOpensNothingAndLeavesTheLoopEnded) {
    Model* heroine = openBubbleWithIcon(1);
    ASSERT_NE(heroine, nullptr);
    page->setCanClick(false);
    tapBubble(heroine);
    app.step(3.0);
    EXPECT_FALSE(bubbleOpen(heroine));
    EXPECT_FLOAT_EQ(heroineLoopDelay(), -1.0f);
    EXPECT_FALSE(pickerOpen());
    EXPECT_EQ(openedPage(), GAME_NONE);
}

class P050BubbleMenuTest : public P050HeroineTest, public ::testing::WithParamInterface<std::pair<int, GameNumber>> {};

TEST_P(P050BubbleMenuTest, AnIdeaOfAnotherPageLeavesAtOnce) {
    const auto [index, target] = GetParam();
    open();
    page->setX(page->x() - 37);
    page->gotoMirraIcon(index);
    EXPECT_TRUE(Loading::s_isLoading) << "no sparkle, no wait";
    EXPECT_FALSE(page->isCanClick());
    EXPECT_EQ(state->getMainScencePos(), page->_sceneJson->getPosition());
    EXPECT_EQ(page->sparkles("particles/magic.plist"), 0);
    app.step(3.0);
    EXPECT_EQ(openedPage(), target);
}

INSTANTIATE_TEST_SUITE_P(Entries, P050BubbleMenuTest,
                         ::testing::Values(std::pair{0, GAME_DRESS_UP_ROOM}, std::pair{2, GAME_FIND_DIFFERENCES},
                                           std::pair{3, GAME_PHOTO_ALBUM}, std::pair{4, GAME_SORT_FOOD},
                                           std::pair{5, GAME_WASH_DISHES}, std::pair{6, GAME_REWARD_ROOM}));

}  // namespace
}  // namespace restauranttest
