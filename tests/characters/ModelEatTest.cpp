// The eating sequence: a pet looking down and eating, a person sipping with the cup in its hand, a person
// biting the dish's food picture, and their voices and lengths.

#include "characters/ModelFixture.h"

#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"

using modeltest::ModelScene;

namespace {

// Character numbers, not row names: getModeNameByNo turns them into the names under which the
// ModelConfig rows are found.
constexpr int kPerson = 4;
constexpr int kPet = 9;
// Lengths in seconds that SetUp and writePerson write into the skeletons; the lengths expected
// from playSkeletonAniEat are sums of these.
constexpr float kLookdown = 0.6f, kPetEat = 0.9f;
constexpr float kTea = 1.0f, kTeaHand = 1.1f;
constexpr float kEat01 = 0.5f, kEat02 = 1.0f, kEat03 = 0.4f;
// Bone places inside the skeleton, well away from (0, 0), so a picture following the bone can't be
// mistaken for one left at the origin.
const engine::Vec2 kChabei(40, 300);
const engine::Vec2 kShiwu(-30, 280);

// SetUp writes the skeletons, pictures and sounds before a test makes its characters, because
// Model::create needs the files their rows name. The test then starts playSkeletonAniEat and steps
// the app to moments just before or after each expected change.
class ModelEatTest : public ModelScene {
protected:
    void SetUp() override {
        ModelScene::SetUp();
        writePerson(kPerson, true);
        const std::string pet = Model::getModeNameByNo(MODELNAME(kPet), MODEL_TYPE_STAND);
        const ModelConfig& petRow = *ConfigDataTemplate<ModelConfig>::find(pet);
        modeltest::SkeletonWriter()
            .bone("zui", 0, 200)
            .page("pet.png")
            .region("body", modeltest::kBlue)
            .attachment("body", "body", "body", 0, 150, 200, 300)
            .animation(petRow.idleAnimation, 2.0f)
            .animation("aniLookdown", kLookdown)
            .animation("aniEat", kPetEat)
            .write(app, petRow.skeletonFile);
        // The bite test expects this very path on the sprite the hand receives; dish.png serves as
        // bowl, cup and dish in the other tests.
        modeltest::writePicture(app, "game/01_common/food/cloth005_food.png", modeltest::kRed);
        modeltest::writePicture(app, "pics/dish.png", modeltest::kGreen);
        writeSounds({"Common:029", "Common:036", "Common:100", "Common:033", "Common:045", "Common:046"});
    }

    /// The person's skeleton with every eating animation, and the bones the hand carries food on when asked.
    void writePerson(int number, bool handBones) const {
        const std::string name = Model::getModeNameByNo(MODELNAME(number), MODEL_TYPE_STAND);
        const ModelConfig& row = *ConfigDataTemplate<ModelConfig>::find(name);
        modeltest::SkeletonWriter writer;
        writer.bone("zui", 0, 500);
        // The three bones are left out together when handBones is false, which lets one test play
        // drinks and bites with nowhere to hold them.
        if (handBones)
            writer.bone("chabei", kChabei.x, kChabei.y).bone("shabing", 20, 300).bone("shiwu", kShiwu.x, kShiwu.y);
        writer.page("eater.png")
            .region("body", modeltest::kBlue)
            .attachment("body", "body", "body", 0, 350, 180, 700)
            .animation(row.idleAnimation, 2.0f)
            .animation("aniTea", kTea)
            .animation("aniTeahand", kTeaHand)
            .animation("aniIce", kTea)
            .animation("aniIcehand", kTeaHand)
            .animation("aniEat01", kEat01)
            .animation("aniEat02", kEat02)
            .animation("aniEat03", kEat03)
            .animation("aniEat01hand", kEat01)
            .animation("aniEat02hand", kEat02)
            .animation("aniEat03hand", kEat03)
            .write(app, row.skeletonFile);
    }

    /// A person and its hidden hand twin.
    Model* personWithHand(int number = kPerson) {
        // Eater and hand are made from the same number, so both read one skeleton file, which
        // holds the body animations and their "hand" versions side by side. The hand starts
        // hidden, so a test that finds it visible knows the eating sequence showed it.
        Model* eater = addModel(number, engine::Vec2(400, 50));
        hand = addModel(number, engine::Vec2(400, 50));
        hand->setVisible(false);
        eater->setModelHand(hand);
        return eater;
    }
    std::string playing(Model* model) const { return model->getSkeleton()->getPlayingAnimationName(0); }

    Model* hand = nullptr;
};

TEST_F(ModelEatTest, APetLooksDownEatsTwiceAndOnlyEatsWithAHand) {
    Model* pet = addModel(kPet);
    ASSERT_NE(pet, nullptr);
    const std::string idle = playing(pet);
    // 0.6 + 2 * 0.9 = 2.4 s. The length is reported even without a hand, although nothing is then
    // played.
    EXPECT_FLOAT_EQ(pet->playSkeletonAniEat(2, nullptr, GAME_TOAST), kLookdown + 2 * kPetEat);
    // Three seconds outlast the reported 2.4 s, so idle alone would also fit a finished meal; the
    // zero sound counts below show that no eating took place.
    app.step(3.0);
    EXPECT_EQ(playing(pet), idle);
    EXPECT_EQ(plays("Common:029") + plays("Common:036"), 0);

    GXSprite* bowl = GXSprite::create("pics/dish.png", true);
    bowl->setVisible(false);
    scene->addChild(bowl);
    pet->setModelHand(bowl);
    EXPECT_FLOAT_EQ(pet->playSkeletonAniEat(2, nullptr, GAME_TOAST), kLookdown + 2 * kPetEat);
    app.stepFrames(1);
    EXPECT_EQ(playing(pet), "aniLookdown");
    EXPECT_TRUE(bowl->isVisible());
    // One frame plus 0.65 s is just past the 0.6 s look-down and so inside the first aniEat.
    app.step(kLookdown + 0.05);
    EXPECT_EQ(playing(pet), "aniEat");
    EXPECT_FALSE(bowl->isVisible()) << "the bowl hides once the pet looks down";
    // Another 1.8 s passes the end of the second aniEat at 2.4 s: Common:029 has then sounded once
    // per bite and Common:036 once for the whole meal.
    app.step(2 * kPetEat);
    EXPECT_EQ(plays("Common:029"), 2);
    EXPECT_EQ(plays("Common:036"), 1);
}

TEST_F(ModelEatTest, TeaCarriesOnlyTheCupOnTheHandBoneUntilTheLastSip) {
    Model* eater = personWithHand();
    ASSERT_NE(eater, nullptr);
    GXSprite* food = GXSprite::create("pics/dish.png", true);
    food->setPosition(600, 120);
    food->setScale(2.0f);
    scene->addChild(food);
    GXSprite* cup = GXSprite::create("pics/dish.png", true);
    cup->setName("cup");
    cup->setScale(0.5f);
    // The cup is a child of the food, so its scale on screen is 0.5 * 2.0 = 1.0. It must carry
    // that product itself once it leaves the food, or it would shrink when lifted.
    food->addChild(cup);
    GameSaveData::getInstance()->setSaveGameHeartCnt(2);

    EXPECT_FLOAT_EQ(eater->playSkeletonAniEat(2, food, GAME_TEA), 2 * kTeaHand + 0.2f);
    EXPECT_EQ(cup->getParent(), eater->getParent());
    EXPECT_FLOAT_EQ(cup->getScaleX(), 1.0f) << "its own scale times the food's";
    // One below the hand, so the hand is drawn over the cup it holds.
    EXPECT_EQ(cup->getLocalZOrder(), hand->getLocalZOrder() - 1);
    EXPECT_EQ(food->getPosition(), engine::Vec2(600, 120)) << "the food stays where it is";
    EXPECT_TRUE(food->isVisible());
    EXPECT_FALSE(cup->isVisible());
    EXPECT_TRUE(hand->isVisible());
    app.stepFrames(1);
    EXPECT_EQ(playing(hand), "aniTeahand");

    app.step(0.25);
    EXPECT_TRUE(cup->isVisible()) << "the cup shows 0.2 s after the hand starts";
    const engine::Vec2 bone = hand->getSkeleton()->getBoneWorldPosition("chabei");
    // The cup's position is relative to its parent and the bone's is in world space, so the cup's
    // is converted before they are compared.
    EXPECT_NEAR(cup->getParent()->convertToWorldSpace(cup->getPosition()).x, bone.x, 1.0);
    EXPECT_NEAR(cup->getParent()->convertToWorldSpace(cup->getPosition()).y, bone.y, 1.0);

    // With the frame and the 0.25 s already stepped this reaches about 2.15 s, just before the cup
    // hides at 2.2 s; the next 0.1 s crosses that moment.
    app.step(2 * kTea + 0.2 - 0.3);
    EXPECT_TRUE(cup->isVisible());
    EXPECT_EQ(plays("Common:046"), 0);
    app.step(0.1);
    EXPECT_FALSE(cup->isVisible()) << "hidden at two sips + 0.2 s";
    EXPECT_FALSE(hand->isVisible());
    EXPECT_TRUE(food->isVisible());
    EXPECT_EQ(plays("Common:046"), 1) << "2 hearts: the plain reaction";
    // One sound per sip, so two for the two sips.
    EXPECT_EQ(plays("Common:100"), 2);
}

TEST_F(ModelEatTest, BitesShowTheFoodPictureAndReactByTheDishsStars) {
    // Offline the stars dialog hands its stars over as hearts; online it has paid them and hands over none.
    struct Case {
        int hearts;
        bool paid;
        int stars;
        const char* reaction;
    };
    // The first two cases decide by hearts. The last two have no hearts but are marked paid, so
    // the stars decide: 3 gives Common:045 and 2 gives Common:046, just as the same number of
    // hearts would.
    const Case cases[] = {{3, false, 3, "Common:045"}, {2, false, 2, "Common:046"}, {0, true, 3, "Common:045"},
                          {0, true, 2, "Common:046"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hearts << " hearts, " << c.stars << " stars, paid " << c.paid);
        // Counts run on through the whole test and two cases share each reaction, so only the
        // increase belongs to this case.
        const int before = plays(c.reaction);
        Model* eater = personWithHand();
        GameSaveData* state = GameSaveData::getInstance();
        state->setSaveGameHeartCnt(c.hearts);
        state->setSaveGameHeartPaid(c.paid);
        state->setSaveGameStars(c.stars);
        // 0.5 + 2 * 1.0 + 0.4 = 2.9 s: the opening, two bites and the closing.
        EXPECT_FLOAT_EQ(eater->playSkeletonAniEat(2, nullptr, GAME_BAGEL), kEat01 + 2 * kEat02 + kEat03);
        GXSprite* picture = nullptr;
        // The food picture is looked for among the children of the hand's skeleton, as it is
        // attached there and not to the hand or the scene.
        for (engine::Node* child : hand->getSkeleton()->getChildren())
            if (auto* sprite = dynamic_cast<GXSprite*>(child)) picture = sprite;
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getSpriteFileName(), "game/01_common/food/cloth005_food.png");
        EXPECT_FALSE(picture->isVisible());
        app.stepFrames(1);
        EXPECT_EQ(playing(eater), "aniEat01");
        EXPECT_EQ(playing(hand), "aniEat01hand");
        app.step(kEat01 + 0.05);
        EXPECT_TRUE(picture->isVisible());
        // Now about 2.55 s in: the bites ended at 2.5 s and aniEat03 runs until 2.9 s, so the
        // picture is gone while the closing still plays.
        app.step(2 * kEat02);
        EXPECT_FALSE(picture->isVisible());
        EXPECT_EQ(playing(eater), "aniEat03");
        EXPECT_EQ(plays(c.reaction), before + 1) << "the reaction comes before aniEat03 ends";
        EXPECT_TRUE(hand->isVisible()) << "the hand stays";
        // Runs past the 2.9 s end before the pair is removed, so that nothing of this meal is
        // still pending when the next case starts.
        app.step(kEat03 + 0.5);
        eater->removeFromParent();
        hand->removeFromParent();
    }
    EXPECT_EQ(plays("Common:033"), 8) << "two bites each time";
}

TEST_F(ModelEatTest, AHandWithoutTheBoneLeavesTheDishOnTheDeskAndMakesNoFoodPicture) {
    // A person of its own skeleton, without the hand's bones.
    constexpr int kBoneless = 6;
    writePerson(kBoneless, false);
    Model* eater = personWithHand(kBoneless);
    ASSERT_NE(eater, nullptr);
    GXSprite* slush = GXSprite::create("pics/dish.png", true);
    slush->setPosition(600, 120);
    scene->addChild(slush);

    eater->playSkeletonAniEat(2, slush, GAME_FRUIT_SLUSH);
    app.step(0.25);
    EXPECT_EQ(slush->getPosition(), engine::Vec2(600, 120)) << "not at the missing bone's (0, 0)";
    EXPECT_TRUE(slush->isVisible());
    // The total of 2.25 s is just past two sips and 0.2 s, the same hiding time as for tea.
    app.step(2 * kTea);
    EXPECT_FALSE(slush->isVisible()) << "hidden after the last sip all the same";
    EXPECT_TRUE(app.logContains("no bone shabing"));

    // Counted beforehand because the skeleton may have children of its own; a bite would add one
    // sprite, so an unchanged count means no picture was made.
    const size_t handChildren = hand->getSkeleton()->getChildren().size();
    eater->playSkeletonAniEat(2, nullptr, GAME_BAGEL);
    EXPECT_EQ(hand->getSkeleton()->getChildren().size(), handChildren) << "no food picture at the hand's feet";
}

}  // namespace
