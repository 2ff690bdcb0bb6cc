/*
 * Checks which setters of GXLayerEx fire its position and scale callbacks, and that replaceAniEx
 * swaps an old GXLayer for a new layer without moving the children on the screen. The replacement
 * tests build a rotated and scaled layer with two children, once under a transformed parent and
 * once without a parent. World positions are taken before the swap, as the old layer is empty
 * afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "state/GXLayerEx.h"
#include "state/GameStateFixture.h"

namespace {

using engine::Node;
using engine::Vec2;

class GXLayerExTest : public statetest::GameStateTest {};

TEST_F(GXLayerExTest, ReportsPositionsAndAllButTheSingleAxisScales) {
    // Each row makes one change and gives the number of reports expected. Setting the position a
    // layer already has still reports, and the two-argument scale reports once, not once per axis.
    struct Case {
        const char* what;
        std::function<void(GXLayerEx*)> set;
        int positions, scales;
    } const cases[] = {
        {"the position it has", [](GXLayerEx* l) { l->setPosition(l->getPosition()); }, 1, 0},
        {"x and y", [](GXLayerEx* l) { l->setPosition(3.0f, 4.0f); }, 1, 0},
        {"uniform scale", [](GXLayerEx* l) { l->setScale(2.0f); }, 0, 1},
        {"x-y scale", [](GXLayerEx* l) { l->setScale(2.0f, 3.0f); }, 0, 1},
        {"z scale", [](GXLayerEx* l) { l->setScaleZ(2.0f); }, 0, 1},
        {"x scale", [](GXLayerEx* l) { l->setScaleX(2.0f); }, 0, 0},
        {"y scale", [](GXLayerEx* l) { l->setScaleY(2.0f); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new layer for each row keeps callbacks and counts apart; the callbacks hold references
        // to counters that end with the row.
        GXLayerEx* layer = GXLayerEx::create();
        ASSERT_NE(layer, nullptr);
        int positions = 0, scales = 0;
        layer->positionChanged = [&positions, layer](GXLayerEx* reported) {
            EXPECT_EQ(reported, layer);
            ++positions;
        };
        layer->scaleChanged = [&scales](GXLayerEx*) { ++scales; };
        c.set(layer);
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(scales, c.scales);
    }
}

/// An old framework layer with two children, placed with its own transform.
GXLayer* oldLayerWithChildren(std::vector<Node*>& children) {
    GXLayer* old = engine::createAutoreleased<GXLayer>();
    old->setPosition(Vec2(50, 20));
    old->setLocalZOrder(3);
    old->setName("board");
    old->setRotation(15.0f);
    old->setScale(1.5f);
    // Both children sit away from the layer's origin, so a lost rotation or scale would move them.
    for (const Vec2& at : {Vec2(10, 30), Vec2(-40, 80)}) {
        Node* child = Node::create();
        child->setPosition(at);
        old->addChild(child);
        children.push_back(child);
    }
    return old;
}

TEST_F(GXLayerExTest, ReplacementKeepsEveryChildInPlaceUnderATransformedParent) {
    engine::Scene* scene = engine::Scene::create();
    app.runScene(scene);
    Node* parent = Node::create();
    parent->setPosition(Vec2(200, 100));
    parent->setScale(2.0f);
    parent->setRotation(30.0f);
    scene->addChild(parent);
    std::vector<Node*> children;
    GXLayer* old = oldLayerWithChildren(children);
    parent->addChild(old, 3);
    std::vector<Vec2> before;
    // Maps the child's own origin to the world, through the old layer and its parent.
    for (Node* child : children) before.push_back(child->convertToWorldSpace(Vec2::ZERO));
    // The swap takes old out of its parent, which drops the parent's reference; this one keeps it
    // valid for the checks that follow.
    old->retain();

    GXLayerEx* layer = GXLayerEx::replaceAniEx(old);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), parent);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(old->getChildrenCount(), 0);
    EXPECT_EQ(layer->getName(), "board");
    EXPECT_EQ(layer->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(layer->getSavedScaleX(), 1.5f);
    // The same nodes are moved over, in the same order, not rebuilt.
    ASSERT_EQ(layer->getChildren(), children);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 after = children[i]->convertToWorldSpace(Vec2::ZERO);
        EXPECT_NEAR(after.x, before[i].x, 1e-3f) << i;
        EXPECT_NEAR(after.y, before[i].y, 1e-3f) << i;
    }
    old->release();
}

TEST_F(GXLayerExTest, ReplacementWithoutAParentIsDetachedAndHoldsTheChildren) {
    std::vector<Node*> children;
    GXLayer* old = oldLayerWithChildren(children);
    GXLayerEx* layer = GXLayerEx::replaceAniEx(old);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(layer->getChildren(), children);
    // The child keeps its local (10, 30). Had the old layer's transform been worked into it, the
    // 1.5 scale alone would have made it (15, 45).
    EXPECT_NEAR(children[0]->getPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(children[0]->getPosition().y, 30.0f, 1e-3f);
    EXPECT_EQ(old->getChildrenCount(), 0);
}

}  // namespace
