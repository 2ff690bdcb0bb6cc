// The stand-ins of a guest's order: a picture for each wish of the guest-need table and for each food a guest's
// hand carries, the wish overlay of every dish's first page for a person and for a pet, and in every
// character's skeleton the animations its code plays while ordering, eating and being served.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "PlaceholderRun.h"
#include "characters/EatingAssets.h"
#include "characters/MainGuestNeed.h"
#include "characters/ModelName.h"
#include "config/ConfigDataTemplate.h"
#include "config/ConfigText.h"
#include "config/ModelConfig.h"
#include "config/guesticon.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXUtilsNumberText.h"
#include "skeleton/Animation.h"
#include "support/TestApp.h"

namespace {

/// What the characters' code plays by name on every character: idle, walk, the moods and the order's talk.
constexpr const char* kNamedAnimations[] = {"aniIdle", "aniWalk", "aniSad", "aniSmile", "aniSalute", "aniTalk"};
/// The reaction to a served dish: a person's and a pet's.
constexpr const char* kPersonServedReaction = "aniShock";
constexpr const char* kPetServedReaction = "aniClick";
/// Seconds below which an eating animation could not be seen.
constexpr float kShortestEating = 0.5f;

class OrderPathArt : public ::testing::Test {
protected:
    bool exists(const std::string& file) const { return std::filesystem::exists(app.assetsPath() + file); }

    testsupport::TestApp app;
};

TEST_F(OrderPathArt, EveryWishAndFoodInAHandHasItsPictureAndEveryDishsFirstPageShowsTheWish) {
    // The characters and the dishes, whose first pages show the wishes: nothing else that could stand in.
    placeholderart::writePages(app.assetsPath(), {"characters", "shell", "toast", "icecream", "chips", "tea",
                                                  "macaroni", "bagel", "brownie", "slush"});
    guesticon::InitData();
    std::vector<std::string> missing;
    for (const auto& entry : ConfigDataTemplate<guesticon>::getMapData()) {
        const guesticon& row = *entry.second;
        const std::string file = row.iconFolder + "/" + config::threeDigits(std::atoi(row.optionNo.c_str())) + ".png";
        if (!exists(file)) missing.push_back(row.rowKey + " " + file);
    }
    for (const eating::BittenFood& food : eating::kBittenFoods) {
        char file[96];
        std::snprintf(file, sizeof file, eating::kFoodPictureFormat, food.name);
        if (!exists(file)) missing.push_back(file);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});

    for (int character : {MODEL_FGUEST_A, MODEL_TANSY, MODEL_KAOLA})
        for (int dish = GAME_TOAST; dish <= GAME_FRUIT_SLUSH; ++dish)
            EXPECT_NE(MainGuestNeed::create(character, static_cast<GameNumber>(dish)), nullptr)
                << "character " << character << ", dish " << dish;
    EXPECT_EQ(arttest::errorLines(app.logLines()), std::vector<std::string>{});
}

TEST_F(OrderPathArt, EveryCharacterHasTheAnimationsItsCodePlays) {
    placeholderart::writePages(app.assetsPath(), {"characters"});
    std::set<std::string> eatings(std::begin(eating::kPersonAnimations), std::end(eating::kPersonAnimations));
    eatings.insert(std::begin(eating::kPetAnimations), std::end(eating::kPetAnimations));
    ModelConfig::InitData();
    std::vector<std::string> missing;
    for (const auto& entry : ConfigDataTemplate<ModelConfig>::getMapData()) {
        const ModelConfig& row = *entry.second;
        std::set<std::string> wanted(std::begin(kNamedAnimations), std::end(kNamedAnimations));
        for (const std::string* list : {&row.autoAnimations, &row.clickAnimations, &row.idleAnimation, &row.firstAnimation}) {
            std::vector<std::string> names;
            gxtext::splitAt(*list, '#', names);
            for (const std::string& name : names)
                if (!name.empty()) wanted.insert(name);
        }
        // The guests of the waiting line only walk and wait; those at the desks eat.
        const bool walker = row.modelName.size() > 2 && row.modelName.compare(row.modelName.size() - 2, 2, "_w") == 0;
        if (row.isPet) {
            wanted.insert(std::begin(eating::kPetAnimations), std::end(eating::kPetAnimations));
            wanted.insert(kPetServedReaction);
        } else if (!walker && row.modelName != "mirra") {
            wanted.insert(std::begin(eating::kPersonAnimations), std::end(eating::kPersonAnimations));
            wanted.insert(kPersonServedReaction);
        }
        GXSkeletonAnimation* skeleton = GXSkeletonAnimation::createWithFile(row.skeletonFile);
        if (!skeleton) {
            missing.push_back(row.modelName + ": no skeleton " + row.skeletonFile);
            continue;
        }
        for (const std::string& name : wanted) {
            const engine::Animation* animation = skeleton->getAnimation(name);
            if (!animation) missing.push_back(row.modelName + ": " + name);
            // A served guest eats for seconds: an eating of no length shows and hides the dish in one frame.
            else if (eatings.count(name) && animation->getDuration() < kShortestEating)
                missing.push_back(row.modelName + ": " + name + " lasts " + std::to_string(animation->getDuration()) + " s");
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
