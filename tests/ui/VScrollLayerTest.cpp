/*
 * Checks how a VScrollLayer rearranges its items when one is removed, inserted or laid out again.
 * Items stand 60 points apart from y = 400 down, so item i belongs at 400 - 60 * i, and most
 * checks compare node positions with that rule. Animated changes are stepped in frames of a
 * sixtieth of a second and inspected before, during and after the glide, when the callback is due.
 * Tests take node pointers before changing the list, because an index may mean another item
 * afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSprite.h"
#include "support/TestApp.h"
#include "ui/VScrollLayer.h"

namespace {

// Together with the spacing this gives the step of 60 from one item to the next; the literal
// limits in the glide checks rely on it.
constexpr float kItemHeight = 50.0f;
constexpr float kSpacing = 10.0f;
/// Top edge of the scroll rectangle, where the first item starts.
constexpr float kTop = 400.0f;

class VScrollLayerTest : public ::testing::Test {
protected:
    VScrollLayerTest() {
        scene = engine::Scene::create();
        app.runScene(scene);
    }

    // The sprite has no picture, so the size passed here is what gives the item its height.
    static GXScrollItem* newItem() { return GXScrollItem::create(GXSprite::create(), 100.0f, kItemHeight); }

    /// A list of `count` items 50 high, 10 apart, from y = 400 down.
    VScrollLayer* list(int count) {
        std::vector<GXScrollItem*> items;
        for (int i = 0; i < count; ++i) items.push_back(newItem());
        VScrollLayer* layer = VScrollLayer::create();
        layer->initWithItems(items, engine::Rect(0.0f, 0.0f, 200.0f, kTop), nullptr, false, 255,
                             engine::Color3B::WHITE, false, false, true, kSpacing, 0.0f);
        scene->addChild(layer);
        return layer;
    }

    // Looks the item up in the current list on each call, so the same index can give a different
    // node after a removal or an insertion.
    static engine::Node* nodeAt(VScrollLayer* layer, int index) {
        return layer->getItems()[static_cast<size_t>(index)]->getContentNode();
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
    int callbacks = 0;
};

TEST_F(VScrollLayerTest, RemovingTheSecondOfFiveFadesItAndGlidesTheRestUp) {
    VScrollLayer* layer = list(5);
    GXScrollItem* second = layer->getItems()[1];
    engine::Node* removed = second->getContentNode();
    engine::Node* third = nodeAt(layer, 2);
    // The first flag asks for the animation, the second for the item to leave the list; the
    // callback counts completed removals.
    layer->removeItem(second, true, true, [this](GXScrollLayer*) { ++callbacks; });

    EXPECT_FALSE(GXBase::convertToGXBase(removed)->isEnabled());
    app.stepFrames(9);  // 0.15 s
    EXPECT_EQ(removed->getOpacity(), 0);
    // The third item moves from 400 - 120 = 280 to the free place at 340. At 0.15 s it must be
    // strictly between the two, while the removed node has already faded out.
    EXPECT_LT(third->getPositionY(), kTop - 60.0f) << "still gliding";
    EXPECT_GT(third->getPositionY(), kTop - 120.0f);
    app.stepFrames(8);  // 0.283 s
    EXPECT_FALSE(removed->isVisible());
    EXPECT_EQ(callbacks, 0);
    app.stepFrames(2);  // 0.317 s
    EXPECT_EQ(callbacks, 1);

    ASSERT_EQ(layer->getItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        engine::Node* node = nodeAt(layer, i);
        // Tags are renumbered to the new indexes, so the former third item now carries 1.
        EXPECT_EQ(node->getTag(), i);
        EXPECT_FLOAT_EQ(node->getPositionY(), kTop - static_cast<float>(i) * (kItemHeight + kSpacing));
        EXPECT_TRUE(GXBase::convertToGXBase(node)->isEnabled());
    }
    EXPECT_EQ(third->getTag(), 1);
}

TEST_F(VScrollLayerTest, RemovingWithoutRemoveKeepsTheSlotUntilTheNextLayout) {
    VScrollLayer* layer = list(3);
    engine::Node* hidden = nodeAt(layer, 1);
    engine::Node* last = nodeAt(layer, 2);
    layer->removeItem(layer->getItems()[1], true, false, nullptr);
    app.step(0.4);
    EXPECT_EQ(layer->getItemCount(), 3);
    EXPECT_FALSE(hidden->isVisible());
    // The last item still stands at 400 - 2 * 60 = 280, because the hidden item keeps its slot and
    // nothing moves up.
    EXPECT_FLOAT_EQ(last->getPositionY(), kTop - 2.0f * (kItemHeight + kSpacing));

    // A layout without animation shows every item still listed, so hiding without removing lasts
    // only until the next one.
    layer->refreshCoordinate(false, -1);
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_EQ(hidden->getOpacity(), 255);
    EXPECT_TRUE(GXBase::convertToGXBase(hidden)->isEnabled());
}

TEST_F(VScrollLayerTest, InsertClampsTheIndexAndNeverListsAnItemTwice) {
    struct Case {
        int index;
        int position;
    };
    // With three items a negative index becomes 0 and a large one becomes 3, the place after the
    // last. The new item then stands at 400, 220 or 340.
    for (const Case c : {Case{-5, 0}, Case{99, 3}, Case{1, 1}}) {
        SCOPED_TRACE(c.index);
        VScrollLayer* layer = list(3);
        GXScrollItem* item = newItem();
        engine::Node* node = item->getContentNode();
        // A start at 100 tells a fade from the item's own opacity apart from one that begins at
        // zero.
        node->setOpacity(100);
        callbacks = 0;
        layer->insertItem(c.index, item, [this](GXScrollLayer*) { ++callbacks; });
        ASSERT_EQ(layer->getItemCount(), 4);
        EXPECT_EQ(layer->getItems()[static_cast<size_t>(c.position)], item);
        EXPECT_EQ(node->getParent(), layer);
        EXPECT_EQ(node->getTag(), c.position);
        const float place = kTop - static_cast<float>(c.position) * (kItemHeight + kSpacing);
        EXPECT_FLOAT_EQ(node->getPositionY(), place) << "the new item shows at its place at once";

        app.stepFrames(9);
        EXPECT_GT(node->getOpacity(), 100);
        EXPECT_LT(node->getOpacity(), 255) << "it fades in from its own opacity";
        app.stepFrames(10);
        EXPECT_EQ(node->getOpacity(), 255);
        EXPECT_EQ(callbacks, 1);

        // Inserting the same item again must leave the count at four, even though another index is
        // given.
        layer->insertItem(0, item, nullptr);
        EXPECT_EQ(layer->getItemCount(), 4);
        layer->removeFromParent();
    }
}

TEST_F(VScrollLayerTest, RemovalReleasesOnlyAListedItem) {
    VScrollLayer* layer = list(2);
    GXScrollItem* stranger = newItem();
    // The test's own reference keeps the item alive while frames are stepped, as no list holds it.
    // It is given back at the end.
    stranger->retain();
    // Read just before the call and compared right after it, with no frame between, so only
    // removeItem itself could change the count.
    const unsigned int references = stranger->getReferenceCount();
    layer->removeItem(stranger, false, true, nullptr);
    EXPECT_EQ(stranger->getReferenceCount(), references);
    EXPECT_EQ(layer->getItemCount(), 2);
    app.step(0.4);
    stranger->release();
}

TEST_F(VScrollLayerTest, AGlideFinishingAfterTheListShrankEnablesOnlyListedItems) {
    VScrollLayer* layer = list(3);
    // Starts a glide of all three items; the removal that follows through the base class happens
    // before any frame is stepped.
    layer->refreshCoordinate(true, -1);
    // The last record leaves the list (and is freed) while its node still glides.
    static_cast<GXScrollLayer*>(layer)->removeItem(2, 0.0f, false, nullptr);
    // Lets the glide finish with only two items left, so its completion has to work from the
    // current list and not from the three it started with.
    app.step(0.4);
    ASSERT_EQ(layer->getItemCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(GXBase::convertToGXBase(nodeAt(layer, i))->isEnabled());
}

}  // namespace
