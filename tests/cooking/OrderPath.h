#pragma once
// A dish cooked from a guest's order on the stand-ins, through the real pages: the restaurant with the guest
// seated and ordering the dish, its seat tapped and COOK in the order pop-up, the loading screen to the dish's
// first page, the guest's wish overlay and its COOK; then the dish's own play (the harness's class) to the
// stars dialog; then the way back, the dish served on the desk, eaten and hidden, and the guest's heart
// collected by a tap on its seat.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "RestaurantArt.h"
#include "app/Loading.h"
#include "art/PlaceholderRun.h"
#include "characters/MainGuestNeed.h"
#include "characters/Model.h"
#include "engine/Director.h"
#include "engine/WeakNode.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "ui/TRModalDialogEx.h"

namespace orderpath {

/// The desk and the guest of every order: a person, who eats with a hand.
constexpr int kDesk = 3;
constexpr int kGuest = 4;
/// The tap throttle of the restaurant's scene (its seats and pop-up buttons).
constexpr double kSceneTapPause = 1.1;
constexpr double kFrame = 1.0 / 60.0;

/// The node of the name below the node (itself included), depth first; null when none.
inline engine::Node* findNamed(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

/// The first node of the class below the node, depth first.
template <typename T>
T* findBelow(engine::Node* node) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
        if (T* found = findBelow<T>(child)) return found;
    }
    return nullptr;
}

/// The visible layout of the file below the node, or null.
inline GXLayerJson* layoutBelow(engine::Node* node, const std::string& file) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        auto* layout = dynamic_cast<GXLayerJson*>(child);
        if (layout && layout->getJsonFileName() == file && layout->isVisible()) return layout;
        if (GXLayerJson* found = layoutBelow(child, file)) return found;
    }
    return nullptr;
}

/// The dish's play `Play` (a cooking-page harness with its steps) with the restaurant on either side of it.
template <typename Play>
class OrderPathRun : public Play {
protected:
    /// The stand-ins of the restaurant, the shell and the characters beside the dish's entries.
    explicit OrderPathRun(const std::vector<std::string>& dishEntries) {
        std::vector<std::string> entries = {"sounds", "characters", "shell", "pickers", "restaurant"};
        entries.insert(entries.end(), dishEntries.begin(), dishEntries.end());
        placeholderart::writePages(this->app.assetsPath(), entries);
    }

    static GameSaveData* save() { return GameSaveData::getInstance(); }

    /// The restaurant on an ordinary day, the guest seated at the desk with the dish ordered and the strip
    /// centred on its chair; its seat tapped, the pop-up's COOK, the change to the dish's first page, the
    /// wish overlay up and its COOK tapped: the dish's play starts from here.
    void orderAndCook(GameNumber dish) {
        save()->setDailybonusDate(GXUtils::getSystemYMD());
        save()->setIsFirstGame(false);
        save()->setEatingGuest(kDesk, kGuest, dish - P050::kDishOfFood, BUBBLE_ORDERED);
        const float chairX = static_cast<float>(placeholderart::kFirstChairX + kDesk * placeholderart::kChairSpacing);
        save()->setMainScencePos(engine::Vec2(engine::Director::getInstance()->getWinSize().width / 2 - chairX, 0.0f));
        ASSERT_NE(this->enter(GAME_RESTAURANT), nullptr);
        this->run(1.0);
        ASSERT_NO_FATAL_FAILURE(tapSeat());
        GXLayerJson* pop = nullptr;
        ASSERT_TRUE(this->runUntil([&pop] { return (pop = layoutBelow(runningScene(), P050::kGuestPopLayoutFile)); }, 3.0))
            << "the order pop-up did not open";
        this->run(0.5);
        this->advanceClock(kSceneTapPause);
        ASSERT_NE(pop->getSubNode("cook"), nullptr);
        this->app.tapNode(pop->getSubNode("cook"));
        ASSERT_NO_FATAL_FAILURE(arrive(dish));

        // The guest slides up with the wish in its bubble.
        MainGuestNeed* overlay = findBelow<MainGuestNeed>(this->page);
        ASSERT_NE(overlay, nullptr) << "no wish overlay on the dish's first page";
        TRModalDialogEx* bubble = findBelow<TRModalDialogEx>(overlay);
        ASSERT_NE(bubble, nullptr);
        ASSERT_TRUE(this->runUntil([overlay, bubble] { return overlay->isVisible() && bubble->isShowing(); }, 4.0))
            << "the wish bubble did not open";
        wish = save()->getNeedIconName();
        EXPECT_FALSE(wish.empty());
        auto* icon = dynamic_cast<GXSprite*>(findNamed(overlay, "icon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getSpriteFileName(), wish);
        this->run(0.5);
        engine::Node* cook = findNamed(overlay, "cook");
        ASSERT_NE(cook, nullptr);
        this->app.tapNode(cook);
        this->run(kFrame);
        EXPECT_FALSE(overlay->isVisible());
    }

    /// The number (1-based) of the option the guest wishes for when its picture lies in the folder
    /// ("game/03_minigames/p009/patternicon"); 0 when the wish is of another folder.
    int wishedOption(const std::string& folder) const {
        if (wish.compare(0, folder.size() + 1, folder + "/") != 0) return 0;
        return std::atoi(wish.c_str() + folder.size() + 1);
    }

    /// From the stars dialog: the way back, the dish on the guest's desk, the guest eating (`eating` its first
    /// animation) and the dish hidden when it has eaten, the heart over the guest collected by a tap on its
    /// seat, the hearts paid and the desk free; with a clean log.
    void serveAndPay(const std::string& eating) {
        ASSERT_TRUE(this->starsDialogShown());
        const int stars = this->litStars();
        engine::WeakNode<engine::Node> dish(save()->getMiniGameFood());
        ASSERT_NE(dish.get(), nullptr) << "no dish was handed over";
        const int heartsBefore = save()->getGameHeartCnt();
        ASSERT_NO_FATAL_FAILURE(arrive(GAME_RESTAURANT));
        Model* guest = seatedGuest();
        ASSERT_NE(guest, nullptr);

        // The page serves once its entry is over.
        ASSERT_TRUE(this->runUntil([&dish] { return !dish.get() || dish.get()->getParent(); }, 3.0));
        ASSERT_NE(dish.get(), nullptr) << "the dish did not reach the restaurant";
        EXPECT_TRUE(dish.get()->isVisible());
        EXPECT_EQ(dish.get()->getParent(), this->node(GXUtils::stringAddInt("foodplace", kDesk + 1, 3))->getParent())
            << "the dish stands with the desk's dish place";
        ASSERT_TRUE(this->runUntil([guest, &eating] { return guest->getSkeleton()->getAnimationName(0) == eating; }, 3.0))
            << "the guest did not start eating";
        this->run(1.0);
        EXPECT_TRUE(dish.get() && dish.get()->isVisible()) << "the dish is there while the guest eats";
        ASSERT_TRUE(this->runUntil([guest] { return guest->getRoleBubbleType() == BUBBLE_ATE; }, 12.0))
            << "the guest did not finish eating";
        EXPECT_FALSE(dish.get() && dish.get()->isVisible()) << "the eaten dish stays on the desk";
        // The eating effect, then the heart over the guest.
        ASSERT_TRUE(this->runUntil([this] { return heartOverGuest() != nullptr; }, 6.0)) << "no heart to collect";
        this->run(0.5);
        EXPECT_FALSE(dish.get() && dish.get()->isVisible()) << "the eaten dish came back";

        this->advanceClock(kSceneTapPause);
        ASSERT_NO_FATAL_FAILURE(tapSeat());
        ASSERT_TRUE(this->runUntil([] { return save()->getGuestNoByDeskIndex(kDesk) == 0; }, 4.0))
            << "the guest did not pay and leave";
        this->run(2.0);
        EXPECT_EQ(save()->getGameHeartCnt(), heartsBefore + stars);
        EXPECT_EQ(arttest::errorLines(this->app.logLines()), std::vector<std::string>{});
    }

    /// Waits for a page change to begin and end (the background work done each frame, as the desktop's workers
    /// would), and follows the page of the number.
    void arrive(GameNumber number) {
        ASSERT_TRUE(this->runUntil([] { return Loading::s_isLoading; }, 8.0)) << "no change to " << number;
        ASSERT_TRUE(this->runUntil([this] {
            this->app.runBackgroundWork();
            return !Loading::s_isLoading;
        }, 30.0)) << "the change to " << number;
        this->run(kFrame);
        ASSERT_NE(this->follow(number), nullptr);
    }

    /// What the guest wishes for: the picture of the need icon.
    std::string wish;

private:
    static engine::Node* runningScene() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene && scene->isTransition()) scene = scene->getTransitionTarget();
        return scene;
    }

    void tapSeat() {
        engine::Node* seat = this->node(GXUtils::stringAddInt("seat", kDesk + 1, 3) + "touch");
        ASSERT_NE(seat, nullptr);
        this->app.tapNode(seat);
        this->run(kFrame);
    }

    /// The visible guest at the desk (not its hidden hand).
    Model* seatedGuest() const {
        for (engine::Node* child : this->page->getSceneJson()->getChildren())
            if (auto* model = dynamic_cast<Model*>(child);
                model && model->getDeskIndex() == kDesk && model->getModelHand() && model->getModelNo() == kGuest)
                return model;
        return nullptr;
    }

    GXSprite* heartOverGuest() const {
        for (engine::Node* child : this->page->getSceneJson()->getChildren())
            if (auto* heart = dynamic_cast<GXSprite*>(child);
                heart && heart->isVisible() && heart->getSpriteFileName() == "game/02_main/heart.png")
                return heart;
        return nullptr;
    }
};

}  // namespace orderpath
