// Placing stickers: limits per category, literal and random places, the node-form mask and its tolerance,
// and what a placement that cannot succeed gives.

#include "engine/Director.h"
#include "engine/textures/Image.h"
#include "framework/GXSprite.h"
#include "pages/DecorationLayerFixture.h"
#include "support/ImageFixtures.h"
#include "ui/HVActionHelper.h"

namespace {

using decotest::kArea;
using decotest::kSkeleton;
using decotest::kStar;
using engine::Vec2;

const Vec2 kRandom(-1000, -1000);

class DecorationLayerPlacingTest : public decotest::DecorationLayerTest {
protected:
    /// An 800 x 600 mask picture centred at (600, 400), opaque only in its bottom-left 400 x 300 (layer
    /// space x 0..400, y 0..300, y from the bottom), with a node-form layer over it.
    DecorationLayer* addMaskLayer(bool anyOpaque = true) {
        testsupport::Pixels mask = testsupport::Pixels::filled(800, 600, 0, 0, 0, 0);
        if (anyOpaque) mask.fill(0, 300, 400, 300, 255, 255, 255, 255);
        app.writeAsset("stickers/mask.png", testsupport::encodePng(mask));
        GXSprite* area = GXSprite::create("stickers/mask.png", true);
        area->setPosition(600, 400);
        scene->addChild(area, 3);
        DecorationLayer* layer = DecorationLayer::create(area, false, false);
        // The capture puts the area node back as it was.
        EXPECT_EQ(area->getPosition(), Vec2(600, 400));
        EXPECT_EQ(area->getAnchorPoint(), Vec2(0.5f, 0.5f));
        return layer;
    }
    /// The world point of a point of the mask layer's space.
    static Vec2 maskWorld(float x, float y) { return Vec2(200 + x, 100 + y); }
};

TEST_F(DecorationLayerPlacingTest, LimitsPerCategoryAndADeleteFreesAPlaceAtOnce) {
    DecorationLayer* layer = addLayer();
    EXPECT_EQ(layer->getMaxDecosCount(nullptr), 100);
    EXPECT_EQ(layer->getMaxDecosCount("other"), 0);
    EXPECT_EQ(layer->addDecoration(kStar, Vec2(400, 300), true, "other"), nullptr);
    EXPECT_EQ(layer->getDecorationsCount(nullptr), 0);

    for (int i = 0; i < 100; ++i) ASSERT_NE(layer->addDecoration(kStar, Vec2(400, 300), true, nullptr), nullptr);
    EXPECT_EQ(layer->addDecoration(kStar, Vec2(400, 300), true, "common_category"), nullptr);

    layer->setMaxDecorations(2, "other");
    ASSERT_NE(layer->addDecoration(kStar, Vec2(400, 300), true, "other"), nullptr);
    ASSERT_NE(layer->addDecoration(kSkeleton, Vec2(400, 300), true, "other"), nullptr);
    EXPECT_EQ(layer->addDecoration(kStar, Vec2(400, 300), true, "other"), nullptr);
    layer->deleteDecoration("other", 0, true);
    EXPECT_EQ(layer->getDecorationsCount("other"), 1);
    EXPECT_EQ(layer->getDecorationsCount(nullptr), 102);  // the deleted one is still flying off
    EXPECT_NE(layer->addDecoration(kStar, Vec2(400, 300), true, "other"), nullptr);
}

TEST_F(DecorationLayerPlacingTest, PlacesLiterallyUnlessBothCoordinatesAskForRandom) {
    DecorationLayer* layer = addLayer();
    engine::Node* literal = layer->addDecoration(kStar, Vec2(-1000, 5), true, nullptr);
    ASSERT_NE(literal, nullptr);
    EXPECT_EQ(literal->getPosition(), layer->convertToNodeSpace(Vec2(-1000, 5)));
    EXPECT_EQ(literal->getParent(), layer->getDecoContainer());
    EXPECT_EQ(literal->getLocalZOrder(), DecorationLayer::kStickerZOrder);
    EXPECT_NE(literal->getActionByTag(HVActionHelper::kTagClockSwing), nullptr);

    for (int i = 0; i < 20; ++i) {
        engine::Node* random = layer->addDecoration(kStar, kRandom, true, nullptr);
        ASSERT_NE(random, nullptr);
        const Vec2 world = layer->convertToWorldSpace(random->getPosition());
        EXPECT_TRUE(kArea.containsPoint(world)) << world.x << ", " << world.y;
    }

    // A caller's test replaces the area: only the right half of the screen.
    layer->checkDecoPosition = [](const Vec2& world, const std::string& file) {
        return file == kStar && world.x > 1000;
    };
    engine::Node* checked = layer->addDecoration(kStar, kRandom, true, nullptr);
    ASSERT_NE(checked, nullptr);
    EXPECT_GT(layer->convertToWorldSpace(checked->getPosition()).x, 1000);
}

TEST_F(DecorationLayerPlacingTest, AStickerThatCannotLoadIsNeitherListedNorAdded) {
    DecorationLayer* layer = addLayer();
    layer->setAutoSaveToFile(true);
    for (const char* file : {"stickers/gone.png", "skeleton/none"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(layer->addDecoration(file, Vec2(400, 300), true, nullptr), nullptr);
        EXPECT_EQ(layer->getDecorationsCount(nullptr), 0);
        EXPECT_EQ(layer->getDecorationsCount("common_category"), 0);
    }
    EXPECT_TRUE(savedEntries("common_category.plist").empty());
}

TEST_F(DecorationLayerPlacingTest, NodeFormMaskReadsBackWithYFromTheBottomAndA20PointTolerance) {
    DecorationLayer* layer = addMaskLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getEnableAreaImage(), nullptr);
    EXPECT_EQ(layer->getParent(), scene);
    EXPECT_EQ(layer->getLocalZOrder(), 4);
    EXPECT_EQ(layer->convertToWorldSpace(Vec2::ZERO), maskWorld(0, 0));

    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {10, 10, true},     // opaque
        {10, 350, false},   // the transparent top: 50 above the opaque part
        {410, 10, true},    // 11 right of the last opaque column
        {425, 10, false},   // 26 right
        {10, 318, true},    // 18 above
        {10, 324, false},   // 24 above
        {415, 315, false},  // 16 off on both axes: the tolerance runs along the axes only
        {-15, 10, true},    // left of the picture, within the tolerance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(layer->isAddDecorationEnable(maskWorld(c.x, c.y)), c.inside);
    }

    // A random place is an opaque pixel itself, without the tolerance.
    for (int i = 0; i < 10; ++i) {
        engine::Node* sticker = layer->addDecoration(kStar, kRandom, true, nullptr);
        ASSERT_NE(sticker, nullptr);
        EXPECT_LT(sticker->getPosition().x, 400);
        EXPECT_LE(sticker->getPosition().y, 300);
    }
}

TEST_F(DecorationLayerPlacingTest, ARandomPlaceThatCanNeverBeFoundGivesNull) {
    struct Case {
        const char* name;
        std::function<DecorationLayer*()> make;
    };
    const Case cases[] = {
        {"area off screen",
         [this] {
             DecorationLayer* layer = addLayer();
             layer->setPosition(5000, 5000);
             return layer;
         }},
        {"mask without an opaque pixel", [this] { return addMaskLayer(false); }},
        {"refusing check",
         [this] {
             DecorationLayer* layer = addLayer();
             layer->checkDecoPosition = [](const Vec2&, const std::string&) { return false; };
             return layer;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecorationLayer* layer = c.make();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->addDecoration(kStar, kRandom, true, nullptr), nullptr);
        EXPECT_EQ(layer->getDecorationsCount(nullptr), 0);
        EXPECT_TRUE(app.logContains("no place for \"stickers/star.png\" found in 200 tries"));
    }
}

TEST_F(DecorationLayerPlacingTest, NodeFormNeedsAnAreaWithAParent) {
    GXSprite* orphan = GXSprite::create(kStar, true);
    EXPECT_EQ(DecorationLayer::create(orphan, true, true), nullptr);
    EXPECT_EQ(DecorationLayer::create(nullptr, true, true), nullptr);
}

}  // namespace
