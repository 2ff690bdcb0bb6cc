// Character numbers, creation at a placeholder, the shared guest skeleton and the failures of creation.

#include "characters/ModelFixture.h"

#include "engine/files/FileUtils.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSkeletonDataCache.h"

using modeltest::ModelScene;
using modeltest::skinOf;

namespace {

// Number 3 has a walking variant, so its type decides between fguest_c_w and fguest_c, while the
// heroine and the fox have one name for both types. 20 is the last number with a name; 21 and -1
// give an empty one.
TEST(ModelNames, ByNumberAndType) {
    struct Case {
        int number;
        ModelType type;
        const char* name;
    };
    const Case cases[] = {
        {0, MODEL_TYPE_WALK, "mirra"},     {0, MODEL_TYPE_STAND, "mirra"},    {1, MODEL_TYPE_WALK, "fguest_a_w"},
        {3, MODEL_TYPE_WALK, "fguest_c_w"}, {3, MODEL_TYPE_STAND, "fguest_c"}, {7, MODEL_TYPE_WALK, "tansy_w"},
        {8, MODEL_TYPE_WALK, "fox"},       {20, MODEL_TYPE_STAND, "yellow"},  {21, MODEL_TYPE_STAND, ""},
        {-1, MODEL_TYPE_STAND, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Model::getModeNameByNo(static_cast<MODELNAME>(c.number), c.type), c.name) << c.number;
}

// Adds nothing to the scene fixture but a name for the group. The tests write the files a
// character needs first and then create it, either through addModel or directly with
// Model::create, where a null first argument means that there is no placeholder and the character
// has no parent yet.
class ModelCreateTest : public ModelScene {};

TEST_F(ModelCreateTest, NumbersOutsideTheTableGiveNull) {
    EXPECT_EQ(Model::create(nullptr, 21, MODEL_TYPE_STAND, false, false), nullptr);
    EXPECT_EQ(Model::create(nullptr, -1, MODEL_TYPE_WALK, false, false), nullptr);
}

TEST_F(ModelCreateTest, WalkingTypeBuildsTheVariantWhereThereIsOne) {
    modeltest::writeHeroine(app);
    modeltest::writeFox(app);
    modeltest::writeFemaleGuests(app);

    Model* heroine = Model::create(nullptr, 0, MODEL_TYPE_WALK, false, false);
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(skinOf(heroine), "mirra01");

    Model* fox = Model::create(nullptr, 8, MODEL_TYPE_WALK, false, false);
    ASSERT_NE(fox, nullptr);
    EXPECT_TRUE(fox->isAnimal());
    EXPECT_EQ(fox->getContentSize(), engine::Size(330, 390));

    Model* walker = Model::create(nullptr, 3, MODEL_TYPE_WALK, false, false);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(skinOf(walker), "c");
    // Created without a placeholder, so the walker is added to the scene by hand. The frame after
    // it lets the walking animation become the current one.
    scene->addChild(walker);
    app.stepFrames(1);
    EXPECT_EQ(walker->getSkeleton()->getAnimationName(0), "aniWalk");
    // The number stays the one passed in, although the walking type was built from a row with
    // another name.
    EXPECT_EQ(walker->getModelNo(), 3);
    EXPECT_EQ(walker->getSkeleton()->getPosition(), engine::Vec2(90, 0));

    // The restaurant's bookkeeping starts empty, and a character outside it plays no tap sound.
    EXPECT_EQ(walker->getRoleBubbleType(), BUBBLE_DONE);
    EXPECT_EQ(walker->getWaitPosIndex(), -1);
    EXPECT_EQ(walker->getDeskIndex(), -1);
    EXPECT_EQ(walker->getFoodIndex(), 0);
    EXPECT_EQ(walker->getHeartCnt(), 0);
    EXPECT_EQ(walker->getModelHand(), nullptr);
}

TEST_F(ModelCreateTest, TouchRectangleWithoutFourPartsGivesTheDefaultSize) {
    modeltest::writeFox(app);
    // The fox normally measures 330 x 390. With one part missing the whole rectangle is dropped,
    // and even the parts that can be read are not used: the size becomes 300 x 600.
    replaceRow("fox", [](ModelConfig& row) { row.touchRect = "-190,-6,330"; });
    Model* fox = addModel(8);
    ASSERT_NE(fox, nullptr);
    EXPECT_EQ(fox->getContentSize(), engine::Size(300, 600));
}

TEST_F(ModelCreateTest, PlaceholderGivesItsPlaceScaleAndRotationOneZOrderBelow) {
    modeltest::writeHeroine(app);
    // The page is moved and scaled so that mixing up page and world coordinates shows. The
    // placeholder's point in the world is 100 + 1.5 x 200 = 400 and 40 + 1.5 x 120 = 220, far from
    // its own (200, 120).
    engine::Node* page = engine::Node::create();
    page->setPosition(100, 40);
    page->setScale(1.5f);
    scene->addChild(page);
    engine::Node* placeholder = engine::Node::create();
    placeholder->setPosition(200, 120);
    placeholder->setScale(0.6f);
    placeholder->setRotation(10);
    page->addChild(placeholder, 5);

    Model* model = Model::create(placeholder, 0, MODEL_TYPE_STAND, false, false);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getParent(), page);
    EXPECT_EQ(model->getLocalZOrder(), 4);
    // The placeholder is not used up: it stays on the page, one z order above the character.
    EXPECT_EQ(placeholder->getParent(), page);
    const engine::Vec2 placeholderWorld = page->convertToWorldSpace(placeholder->getPosition());
    const engine::Vec2 modelWorld = page->convertToWorldSpace(model->getPosition());
    EXPECT_NEAR(modelWorld.x, placeholderWorld.x, 0.01f);
    EXPECT_NEAR(modelWorld.y, placeholderWorld.y, 0.01f);
    // The placeholder's own scale is copied, not its scale on screen, which would be 0.9. The
    // page's 1.5 already reaches the character through its parent.
    EXPECT_FLOAT_EQ(model->getScaleX(), 0.6f);
    EXPECT_FLOAT_EQ(model->getScaleY(), 0.6f);
    EXPECT_FLOAT_EQ(model->getRotation(), 10.0f);
    // The feet stand on the placeholder's point, and that place is the character's rest place.
    EXPECT_EQ(model->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_FALSE(model->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(model->getSavedPosition(), model->getPosition());
}

// All female guests share one skeleton file, so the cache holds one entry for them. Creating a
// guest normally replaces that entry and its texture page; the last argument of Model::create
// keeps it.
TEST_F(ModelCreateTest, GuestSkeletonIsReadAgainUnlessTheCacheIsKept) {
    app.drawFullFrame();
    modeltest::writeFemaleGuests(app);
    GXSkeletonDataCache* cache = GXSkeletonDataCache::getInstance();
    const std::string file = "game/skeleton/p002/fguest/fguest.json";
    const std::string page = "game/skeleton/p002/fguest/fguest4.png";

    Model* first = addModel(1, engine::Vec2(300, 50));
    ASSERT_NE(first, nullptr);
    GXSkeletonData* firstData = cache->getSkeletonData(file);
    engine::Texture2D* firstPage = engine::TextureCache::getInstance()->getTextureForKey(page);
    ASSERT_NE(firstData, nullptr);
    ASSERT_NE(firstPage, nullptr);

    Model* second = addModel(2, engine::Vec2(800, 50));
    ASSERT_NE(second, nullptr);
    // Comparing addresses works because the first guest is still in the scene and holds its data,
    // so the new data cannot be given the same address.
    EXPECT_NE(cache->getSkeletonData(file), firstData);
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(page), firstPage);
    // The first guest keeps its own data and pages.
    app.stepFrames(2);
    // The point lies on the first guest, who stands at x 300. It would lose its colour if the
    // second read took the page away from her.
    EXPECT_TRUE(modeltest::near(app.pixelAt(engine::Vec2(300, 200)), {0, 0, 255, 255}));

    GXSkeletonData* secondData = cache->getSkeletonData(file);
    // With the last argument true the third guest is built from the entry the second one left, so
    // the address stays the same.
    ASSERT_NE(Model::create(nullptr, 3, MODEL_TYPE_STAND, false, true), nullptr);
    EXPECT_EQ(cache->getSkeletonData(file), secondData);
}

// The file holds hair 2 and no dress. The first heroine is created without asking for it and
// ignores it; the second takes the hair from it and gets dress 1 by default.
TEST_F(ModelCreateTest, SavedDressOnlyWhenAsked) {
    modeltest::writeHeroine(app);
    engine::ValueMap saved;
    saved.set("mirra_hair", engine::Value(2));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(saved, app.writablePath() + "dress_mirra.plist"));

    Model* plain = addModel(0, engine::Vec2(300, 50), false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(skinOf(plain), "mirra01");
    Model* dressed = addModel(0, engine::Vec2(800, 50), true);
    ASSERT_NE(dressed, nullptr);
    EXPECT_EQ(skinOf(dressed), "mirra02");
    EXPECT_EQ(dressed->getCategorySelectedIndex("mirra_hair"), 2);
    EXPECT_EQ(dressed->getCategorySelectedIndex("mirra_dress"), 1) << "she cannot be without a dress";
}

TEST_F(ModelCreateTest, UnreadableDressFileCountsAsNone) {
    modeltest::writeHeroine(app);
    // The text breaks off inside a key, so the file exists but cannot be parsed. Creation must
    // still succeed, with the same hair and dress as without a file.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("<plist><dict><key>", app.writablePath() +
                                                                                          "dress_mirra.plist"));
    Model* model = addModel(0, engine::Vec2(400, 50), true);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(skinOf(model), "mirra01");
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_hair"), 1);
    EXPECT_EQ(model->getCategorySelectedIndex("mirra_dress"), 1);
}

TEST_F(ModelCreateTest, MissingRowOrSkeletonGivesNull) {
    modeltest::writeHeroine(app);
    // No skeleton files for the fox.
    EXPECT_EQ(Model::create(nullptr, 8, MODEL_TYPE_STAND, false, false), nullptr);
    EXPECT_TRUE(app.logContains("skeleton"));
    // A table without the heroine's row.
    replaceRow("fox", [](ModelConfig&) {});
    // The heroine's skeleton files are there, so null can only come from the missing row. The log
    // line tells this failure from the skeleton one above.
    EXPECT_EQ(Model::create(nullptr, 0, MODEL_TYPE_STAND, false, false), nullptr);
    EXPECT_TRUE(app.logContains("no character row \"mirra\""));
}

// A broken bubble costs the character only the bubble. Each of these calls has to cope with the
// null that getIdealBubble returns, and so do the actions they leave behind.
TEST_F(ModelCreateTest, WithoutTheBubbleSkeletonTheBubbleDoesNothing) {
    modeltest::writeHeroine(app);
    // Written after the heroine's files, so that nothing puts a readable bubble skeleton back in
    // its place.
    app.writeAsset(std::string(Model::kBubbleSkeletonFile) + ".json", "{ not json");
    Model* model = addModel(0);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getIdealBubble(), nullptr);
    model->changeBubbleIcon("pic.png", 0.5f, 0.5f);
    model->startPopIdeaBubble(0, true, true);
    model->updateBubbleLock(true);
    model->setIdeaBubbleSpriteIsVisible(true, false);
    model->setBubbleOffsetPos(engine::Vec2(5, 5));
    model->startPopMirraIdeaBubbleLoop(0, false);
    app.step(1.0);
    model->doThinkBubbleClickAction();
    model->endPopIdeaBubble(0.1f);
    model->endPopIdeaBubble();
    EXPECT_FALSE(model->isPopIdeaVisible());
    EXPECT_EQ(model->getIconWorldPos(), engine::Vec2::ZERO);
    // Long enough for the delayed close, and for anything the idea loop may have scheduled, to
    // come due while there is no bubble.
    app.step(11.0);
}

}  // namespace
