// The set-the-table game on its stand-ins: six items once each per visit of one set, a miss flying back at
// 1000 points a second, a hit snapping onto its target also when the target lies in a scaled panel, the end
// with star 3 and three hearts on the way to the restaurant, and the hand of the guest who washed the dishes.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PageProbes.h"
#include "PlaceholderArt.h"
#include "WashDishesArt.h"
#include "app/LoadingFixture.h"
#include "app/PLoader.h"
#include "characters/Model.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "java/TestJavaHost.h"
#include "pages/P006.h"
#include "pages/P006_01.h"
#include "state/GameSaveData.h"
#include "support/TestApp.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace p006_01test {
namespace {

using engine::Vec2;

/// From the entry until the first item can be dragged: the start and the hand's rise.
constexpr double kToFirstItem = 2.0 + 0.5 + 0.05;
/// From a hit until the next item can be dragged: the spin, the hand going down and rising.
constexpr double kToNextItem = 1.0 + 0.5 + 0.5 + 0.05;

Vec2 worldOf(const engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

class P006_01Test : public ::testing::Test {
protected:
    P006_01Test() {
        engine::setJavaHost(&host);
        host.setNetworkAvailable(false);
        GXUtils::start();
        pages.add<GAME_RESTAURANT>();
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "washdishes"});
    }
    ~P006_01Test() override { engine::setJavaHost(nullptr); }

    template <typename Page>
    Page* build(GameNumber game) {
        const PLoader* loader = PLoader::getLoader(game);
        EXPECT_NE(loader, nullptr);
        if (!loader) return nullptr;
        EXPECT_EQ(loader->getAsyncLoadSceneSelector(), nullptr);
        return dynamic_cast<Page*>(loader->getCreateSceneSelector()(nullptr));
    }
    P006_01* enterPlaying() {
        page = build<P006_01>(GAME_SET_THE_TABLE);
        if (!page) return nullptr;
        app.runInNewScene(page);
        app.step(kToFirstItem);
        return page;
    }
    GXSprite* item() const { return page->getCarriedItem(); }
    GXSprite* target() const { return page->getPlaceTargets()[page->getCurrentItem() - 1]; }
    /// Drags the item by its centre to the world point.
    void dropAt(const Vec2& world) { app.drag(worldOf(item()), world, 4); }
    bool fingerShows() const {
        engine::Node* finger = page->getSceneJson()->getChildByName(HVTipHelper::kDragFingerName);
        return finger && finger->isVisible() && finger->getOpacity() > 0;
    }
    std::string animation() const { return page->getHeroine()->getSkeleton()->getAnimationName(0); }

    loadingtest::FakeRegistry pages;
    testsupport::TestApp app;
    engine::TestJavaHost host;
    P006_01* page = nullptr;
};

TEST_F(P006_01Test, SixItemsOfOneSetComeOnceEachAndTheEndPaysThreeHeartsOnTheWayToTheRestaurant) {
    ASSERT_NE(enterPlaying(), nullptr);
    const int set = page->getTableSet();
    ASSERT_GE(set, 1);
    ASSERT_LE(set, 5);
    for (int i = 0; i < P006_01::kItemCount; ++i)
        EXPECT_EQ(page->getPlaceTargets()[i]->getSpriteFileName(), P006_01::shadowOf(i, set));
    EXPECT_EQ(page->getStarProgressBar()->getLitCount(), 2);

    std::set<int> brought;
    for (int turn = 0; turn < P006_01::kItemCount; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        const int number = page->getCurrentItem();
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 6);
        brought.insert(number);
        EXPECT_EQ(item()->getSpriteFileName(), P006_01::pictureOf(number - 1, set));
        ASSERT_TRUE(item()->isEnabled());
        // The towel's target lies in a scaled panel: its box must be compared in the world too.
        dropAt(worldOf(target()) + Vec2(5, -5));
        EXPECT_FALSE(item()->isEnabled());
        EXPECT_TRUE(worldOf(item()).distance(worldOf(target())) < 0.01f) << "snapped onto its target";
        app.step(kToNextItem);
        EXPECT_EQ(page->getPlaceTargets()[number - 1]->getSpriteFileName(), P006_01::pictureOf(number - 1, set));
    }
    EXPECT_EQ(brought.size(), 6u);
    EXPECT_EQ(page->getStarProgressBar()->getLitCount(), 3);
    // The flag as a fresh run has it: the light-skinned guest's cheer.
    EXPECT_EQ(animation(), "aniSmile");

    app.step(3.0);
    EXPECT_TRUE(pagetest::showsStarsDialog(page));
    app.step(2.2);
    GameSaveData* state = GameSaveData::getInstance();
    EXPECT_EQ(state->getSaveGameHeartCnt(), P006_01::kHearts);
    EXPECT_EQ(state->getSaveGameNumber(), GAME_SET_THE_TABLE);
    app.step(4.0);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 1);
}

TEST_F(P006_01Test, AMissFliesBackAtAThousandPointsASecondTheHeroineShakesAndTheHintStaysAway) {
    ASSERT_NE(enterPlaying(), nullptr);
    app.step(1.0);
    const Vec2 start = page->getCarriedItemStart();
    const Vec2 startWorld = worldOf(item());
    // 500 points to the right lies no target.
    dropAt(startWorld + Vec2(500, 0));
    EXPECT_TRUE(item()->isEnabled());
    EXPECT_EQ(animation(), "aniShake");
    app.step(0.4);
    EXPECT_NE(item()->getPosition(), start);
    app.step(0.15);
    EXPECT_EQ(item()->getPosition(), start);
    EXPECT_EQ(page->getPlacedCount(), 1);
    app.step(6.0);
    EXPECT_FALSE(fingerShows());
}

TEST_F(P006_01Test, TheHandIsTheGuestsWhoWashedTheDishes) {
    P006* wash = build<P006>(GAME_WASH_DISHES);
    ASSERT_NE(wash, nullptr);
    app.runInNewScene(wash);
    EXPECT_EQ(wash->getHand()->getSpriteFileName(), P006::kDarkHand);
    app.stepFrames(2);
    // Leaving the wash page inverts the flag, and this page reads it so.
    app.runInNewScene(engine::Node::create());
    app.stepFrames(2);
    EXPECT_FALSE(P006::_isBlackPrincess);
    page = build<P006_01>(GAME_SET_THE_TABLE);
    ASSERT_NE(page, nullptr);
    app.runInNewScene(page);
    EXPECT_EQ(page->getHand()->getSpriteFileName(), P006::kDarkHand);
}

}  // namespace
}  // namespace p006_01test
