// The sort-food game on its stand-ins: the deal, the shelf foods (good ones shake, spoiled ones go into the
// box or come back), the tray's copies onto their twins' places, the stars and the hand-over to the restaurant,
// and the hint after a photo.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PageProbes.h"
#include "PlaceholderArt.h"
#include "SortFoodArt.h"
#include "app/LoadingFixture.h"
#include "app/PLoader.h"
#include "characters/GameTech.h"
#include "characters/Model.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "java/TestJavaHost.h"
#include "pages/P005.h"
#include "pages/SortFood.h"
#include "state/GameSaveData.h"
#include "support/TestApp.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"

namespace p005test {
namespace {

using engine::Vec2;
namespace art = placeholderart::sortfood;

/// A held food sits this far from the finger.
const Vec2 kFingerOffset(-50, 50);
/// From the entry until the box has risen: the introduction's 4.5 s and the rise.
constexpr double kToBoxUp = 4.5 + 0.3;
/// From the sixth spoiled food in the box until the tray has risen.
constexpr double kToTrayUp = 1.5 + 0.2 + 1.5 + 0.2 + 0.1;
const Vec2 kBoxCentre(art::kBoxX + art::kBoxWidth / 2, art::kBoxY + art::kBoxHeight / 2);
/// A point on no box and no drop target.
const Vec2 kNowhere(1150, 700);


class P005Test : public ::testing::Test {
protected:
    P005Test() {
        engine::setJavaHost(&host);
        host.setNetworkAvailable(false);
        GXUtils::start();
        pages.add<GAME_RESTAURANT>();
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "sortfood"});
    }
    ~P005Test() override { engine::setJavaHost(nullptr); }

    /// A new page from the registry (which holds no preload for it), not yet in a scene.
    P005* build() {
        const PLoader* loader = PLoader::getLoader(GAME_SORT_FOOD);
        EXPECT_NE(loader, nullptr);
        if (!loader) return nullptr;
        EXPECT_EQ(loader->getAsyncLoadSceneSelector(), nullptr);
        return dynamic_cast<P005*>(loader->getCreateSceneSelector()(nullptr));
    }
    /// The page in a running scene, its box risen.
    P005* enterPlaying() {
        page = build();
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        app.runInNewScene(page);
        app.step(kToBoxUp);
        return page;
    }

    /// Picks the food up and lets it go with its centre at the world point.
    void dropAt(SortFood* food, const Vec2& target) {
        app.drag(food->convertToWorldSpace(Vec2::ZERO), target - kFingerOffset, 3);
    }
    /// The world centre of drop target's group g of the row.
    static Vec2 targetCentre(int row, int group) {
        return Vec2(art::kRowX + art::kTargetX0 + 300 * group + art::kTargetWidth / 2,
                    art::kRowYs[row] + art::kTargetY + art::kTargetHeight / 2);
    }
    static Vec2 placeCentre(int row, int place) {
        return Vec2(art::kRowX + art::kPlaceX0 + art::kPlaceSpacing * place, art::kRowYs[row] + art::kPlaceY);
    }
    /// Every spoiled food into the box, then the tray's rise.
    void boxAll() {
        for (SortFood* food : std::vector<SortFood*>(page->getSpoiledFoods())) dropAt(food, kBoxCentre);
        app.step(kToTrayUp);
    }
    SortFood* aGoodShelfFood() const {
        for (SortFood* food : page->getShelfFoods())
            if (!food->getIsBad()) return food;
        return nullptr;
    }
    /// Clones following a food: the layout's children at z 999999 that are no particle.
    int clones() const {
        int count = 0;
        for (engine::Node* child : page->getSceneJson()->getChildren())
            if (child->getLocalZOrder() == 999999 && dynamic_cast<GXLayer*>(child)) ++count;
        return count;
    }
    int litStars() const { return page->getStarProgressBar()->getLitCount(); }
    static int started(const std::string& key) { return pagetest::startedOf(key); }
    engine::Node* finger() const { return page->getChildByName(HVTipHelper::kDragFingerName); }

    loadingtest::FakeRegistry pages;
    testsupport::TestApp app;
    engine::TestJavaHost host;
    P005* page = nullptr;
};

TEST_F(P005Test, EveryDealHasOneToThreeSpoiledARowSixInAllAndDifferentKindsAcrossRowsAndGroups) {
    for (int run = 0; run < 12; ++run) {
        SCOPED_TRACE("deal " + std::to_string(run));
        page = build();
        ASSERT_NE(page, nullptr);
        const std::vector<SortFood*>& foods = page->getShelfFoods();
        ASSERT_EQ(foods.size(), 27u);
        std::set<int> rowFruits;
        int spoiled = 0;
        for (int row = 0; row < P005::kRows; ++row) {
            int inRow = 0;
            std::set<int> groupKinds;
            for (int place = 0; place < P005::kPlaces; ++place) {
                const SortFood* food = foods[row * P005::kPlaces + place];
                EXPECT_EQ(food->getFruitKindIndex(), foods[row * P005::kPlaces]->getFruitKindIndex());
                EXPECT_EQ(food->getFoodKindIndex(), foods[row * P005::kPlaces + place / 3 * 3]->getFoodKindIndex());
                EXPECT_EQ(food->getPosition(), page->getFoodSpot(row, place)->getPosition());
                EXPECT_FALSE(page->getFoodSpot(row, place)->isVisible());
                groupKinds.insert(food->getFoodKindIndex());
                inRow += food->getIsBad() ? 1 : 0;
            }
            EXPECT_GE(inRow, 1);
            EXPECT_LE(inRow, 3);
            EXPECT_EQ(groupKinds.size(), 3u);
            rowFruits.insert(foods[row * P005::kPlaces]->getFruitKindIndex());
            spoiled += inRow;
        }
        EXPECT_EQ(spoiled, 6);
        EXPECT_EQ(rowFruits.size(), 3u);

        // Each spoiled food has a good twin in a tray slot of its own, tagged with its place.
        ASSERT_EQ(page->getGoodFoods().size(), 6u);
        std::set<std::pair<float, float>> slots;
        for (const SortFood* copy : page->getGoodFoods()) {
            const SortFood* twin = foods[copy->getTag() / 10 * P005::kPlaces + copy->getTag() % 10];
            EXPECT_TRUE(twin->getIsBad());
            EXPECT_FALSE(copy->getIsBad());
            EXPECT_EQ(copy->getFruitKindIndex(), twin->getFruitKindIndex());
            EXPECT_EQ(copy->getFoodKindIndex(), twin->getFoodKindIndex());
            EXPECT_EQ(copy->getParent(), page->getGoodFoodTray());
            slots.insert({copy->getPositionX(), copy->getPositionY()});
        }
        EXPECT_EQ(slots.size(), 6u);
        app.stepFrames(1);
    }
}

TEST_F(P005Test, TheBoxRisesAfterTheIntroductionAndAGoodShelfFoodOnlyShakesAndSaddensThePet) {
    page = build();
    ASSERT_NE(page, nullptr);
    app.runInNewScene(page);
    ASSERT_NE(page->getTutorialOverlay(), nullptr);
    EXPECT_LT(page->getFoodBox()->getPositionY(), 0.0f);
    EXPECT_EQ(page->getPet()->getOpacity(), 0);
    app.step(4.4);
    EXPECT_EQ(page->getSpoiledHint(), nullptr);
    app.step(0.4);
    EXPECT_EQ(page->getFoodBox()->getPosition(), Vec2(art::kBoxX, art::kBoxY));
    EXPECT_EQ(page->getPet()->getOpacity(), 255);
    EXPECT_NE(page->getSpoiledHint(), nullptr);

    SortFood* good = aGoodShelfFood();
    ASSERT_NE(good, nullptr);
    const Vec2 place = good->getPosition();
    dropAt(good, kBoxCentre);
    EXPECT_EQ(good->getPosition(), place);
    EXPECT_TRUE(good->isVisible());
    EXPECT_EQ(clones(), 0);
    EXPECT_TRUE(Interaction::isTip(good));
    EXPECT_FALSE(good->isEnabled());
    EXPECT_EQ(page->getPet()->getSkeleton()->getAnimationName(0), "aniSad");
    app.step(3.0);
    EXPECT_FALSE(Interaction::isTip(good));
    EXPECT_TRUE(good->isEnabled());
    EXPECT_EQ(good->getPosition(), place);
    EXPECT_EQ(page->getBoxedCount(), 0);
}

TEST_F(P005Test, ASpoiledFoodMissingTheBoxReturnsInATenthAndOneDroppedOnItJumpsIn) {
    ASSERT_NE(enterPlaying(), nullptr);
    SortFood* food = page->getSpoiledFoods().front();
    engine::Node* shelf = food->getParent();
    const Vec2 place = food->getSavedPosition();

    dropAt(food, kNowhere);
    EXPECT_FALSE(food->isVisible()) << "its clone stands in while it flies back";
    EXPECT_EQ(clones(), 1);
    app.step(0.15);
    EXPECT_EQ(food->getPosition(), place);
    EXPECT_TRUE(food->isVisible());
    EXPECT_TRUE(food->isEnabled());
    EXPECT_EQ(food->getLocalZOrder(), food->getSavedZOrder());
    EXPECT_EQ(clones(), 0);
    EXPECT_EQ(food->getParent(), shelf);

    dropAt(food, kBoxCentre);
    EXPECT_EQ(page->getBoxedCount(), 1);
    EXPECT_TRUE(food->getIsDragOut());
    EXPECT_EQ(clones(), 0);
    app.step(0.6);
    EXPECT_EQ(food->getParent(), page->getFoodBox());
    EXPECT_FALSE(food->isVisible());
    EXPECT_EQ(food->getPosition(), page->getFoodBox()->getChildByName("node_end")->getPosition());
    EXPECT_EQ(started("P005:002"), 1);
    EXPECT_EQ(litStars(), 0);
}

TEST_F(P005Test, StarsLightAtTheSixthBoxedTheFirstAndTheSixthPutBackAndTheDialogHandsThreeHeartsToTheRestaurant) {
    ASSERT_NE(enterPlaying(), nullptr);
    for (SortFood* food : std::vector<SortFood*>(page->getSpoiledFoods())) {
        EXPECT_EQ(litStars(), 0);
        dropAt(food, kBoxCentre);
    }
    EXPECT_EQ(page->getBoxedCount(), 6);
    EXPECT_EQ(litStars(), 1);
    EXPECT_EQ(page->getSpoiledHint(), nullptr);
    app.step(kToTrayUp);
    EXPECT_LT(page->getFoodBox()->getPositionY(), 0.0f);
    EXPECT_EQ(page->getGoodFoodTray()->getPosition(), Vec2(art::kTrayX, art::kTrayY));
    EXPECT_NE(page->getGoodHint(), nullptr);

    std::vector<SortFood*> copies = page->getGoodFoods();
    for (size_t i = 0; i < copies.size(); ++i) {
        SortFood* copy = copies[i];
        const int row = copy->getTag() / 10;
        const int place = copy->getTag() % 10;
        const int group = place / 3;
        if (i == 0) {
            // Another group's target sends it back to the tray.
            dropAt(copy, targetCentre(row, (group + 1) % 3));
            app.step(0.15);
            EXPECT_EQ(copy->getParent(), page->getGoodFoodTray());
            EXPECT_EQ(copy->getPosition(), copy->getSavedPosition());
            EXPECT_EQ(page->getReturnedCount(), 0);
        }
        // Any place of the group takes it; it lands on its twin's.
        const int otherPlace = group * 3 + (place % 3 + 1) % 3;
        dropAt(copy, placeCentre(row, otherPlace));
        EXPECT_EQ(page->getReturnedCount(), static_cast<int>(i) + 1);
        EXPECT_EQ(litStars(), i < 5 ? 2 : 3);
        app.step(0.25);
        GXSprite* spot = page->getFoodSpot(row, place);
        EXPECT_EQ(copy->getParent(), spot->getParent());
        EXPECT_EQ(copy->getPosition(), spot->getPosition());
    }
    EXPECT_FALSE(page->getSceneJson()->isEnabled());
    EXPECT_EQ(page->getGoodHint(), nullptr);

    app.step(3.3);
    EXPECT_TRUE(pagetest::showsStarsDialog(page));
    EXPECT_LT(page->getGoodFoodTray()->getPositionY(), 0.0f);
    // Offline the dialog leaves the hearts to the restaurant's entry.
    app.step(2.2);
    GameSaveData* state = GameSaveData::getInstance();
    EXPECT_EQ(state->getSaveGameHeartCnt(), P005::kHearts);
    EXPECT_EQ(state->getSaveGameNumber(), GAME_SORT_FOOD);
    EXPECT_FALSE(state->getSaveGameHeartPaid());
    app.step(4.0);
    EXPECT_EQ(loadingtest::g_pages[GAME_RESTAURANT].built, 1);
}

TEST_F(P005Test, APhotoHidesTheHintOfThePhaseUntilItClosesAndStartsNoneBeforeTheBoxHasRisen) {
    page = build();
    ASSERT_NE(page, nullptr);
    app.runInNewScene(page);
    app.step(1.0);
    page->onSnapshotBefore();
    page->onSnapshotClosed();
    app.step(3.4);
    EXPECT_EQ(finger(), nullptr) << "no hint before the box has risen";

    app.step(kToBoxUp - 4.4 + 2.2);
    ASSERT_NE(finger(), nullptr);
    EXPECT_TRUE(finger()->isVisible());
    page->onSnapshotBefore();
    EXPECT_FALSE(finger()->isVisible());
    page->onSnapshotClosed();
    EXPECT_TRUE(finger()->isVisible()) << "the hint goes on as it was";
}

}  // namespace
}  // namespace p005test
