#include <gtest/gtest.h>

#include "engine/Node.h"
#include "framework/GXBase.h"
#include "framework/GXTestNode.h"
#include "support/TestApp.h"

namespace {

using gxtest::TestGXNode;
using Strings = std::vector<std::string>;

class GXBaseTest : public ::testing::Test {
protected:
    testsupport::TestApp app;
};

TEST_F(GXBaseTest, ANewNodeHasTheDocumentedDefaults) {
    TestGXNode* node = TestGXNode::create();
    EXPECT_EQ(node->nodeInstance(), static_cast<engine::Node*>(node));
    EXPECT_EQ(GXBase::convertToGXBase(node), static_cast<GXBase*>(node));
    EXPECT_EQ(GXBase::convertToGXBase(engine::Node::create()), nullptr);
    EXPECT_EQ(GXBase::convertToGXBase(nullptr), nullptr);

    EXPECT_TRUE(node->getEffectOpacityEnabled());
    EXPECT_EQ(node->getEffectOpacity(), 200);
    EXPECT_TRUE(node->getEffectColorEnabled());
    EXPECT_EQ(node->getEffectColor(), engine::Color3B(166, 166, 166));
    EXPECT_EQ(node->getDoubleClickSpeed(), 250);
    EXPECT_FLOAT_EQ(node->getZoomMinScale(), 0.5f);
    EXPECT_FLOAT_EQ(node->getZoomMaxScale(), 2.0f);
    EXPECT_FLOAT_EQ(node->getUserTag(), -1.0f);
    EXPECT_TRUE(node->isTouchSwallowsTouches());
    EXPECT_EQ(node->getTouchPriority(), 0);
    EXPECT_TRUE(node->isEnabled());
    EXPECT_TRUE(node->getHorizontalMove());
    EXPECT_TRUE(node->getVerticalMove());
    EXPECT_TRUE(node->getTouchOneNodeOnce());
    EXPECT_TRUE(node->getClickEffect());
    EXPECT_TRUE(node->getMoveEffect());
    EXPECT_EQ(node->getMoveAbleRect(), engine::Rect::ZERO);
    EXPECT_FALSE(node->isClickAble() || node->isMoveAble() || node->isZoomAble() || node->isRotateAble());
    EXPECT_FALSE(node->isSelected());
    EXPECT_EQ(node->getUserRef(), nullptr);
    EXPECT_TRUE(node->getUserString().empty());
    EXPECT_EQ(node->getAnimationActionTag(), 0);
    EXPECT_EQ(node->getSavedScaleX(), 1.0f);
    EXPECT_EQ(node->getSavedOpacity(), 255);
    EXPECT_TRUE(node->getSavedEnabled());
    EXPECT_TRUE(node->getSavedVisible());
}

TEST_F(GXBaseTest, EffectPresetsDifferInOpacity) {
    TestGXNode* node = TestGXNode::create();
    node->noClickMoveEffect();
    EXPECT_FALSE(node->getClickEffect() || node->getMoveEffect());
    EXPECT_FALSE(node->getEffectOpacityEnabled() || node->getEffectColorEnabled());
    EXPECT_EQ(node->getEffectOpacity(), 255);
    EXPECT_EQ(node->getEffectColor(), engine::Color3B::WHITE);

    EXPECT_EQ(node->defaultClickMoveEffect(), static_cast<GXBase*>(node));
    EXPECT_TRUE(node->getClickEffect() && node->getMoveEffect());
    EXPECT_TRUE(node->getEffectOpacityEnabled() && node->getEffectColorEnabled());
    EXPECT_EQ(node->getEffectOpacity(), 180);
    EXPECT_EQ(node->getEffectColor(), engine::Color3B(166, 166, 166));
}

TEST_F(GXBaseTest, SetEffectShowsVariantThenTintThenOpacityThroughAMixedTree) {
    TestGXNode* node = TestGXNode::create();
    TestGXNode* frameworkChild = TestGXNode::create();
    engine::Node* plainChild = engine::Node::create();
    engine::Node* plainGrandchild = engine::Node::create();
    engine::Node* grandchildOfFramework = engine::Node::create();
    node->addChild(frameworkChild);
    node->addChild(plainChild);
    plainChild->addChild(plainGrandchild);
    frameworkChild->addChild(grandchildOfFramework);
    {
        // The suffix text is copied: the caller's buffer may go away.
        std::string suffix = "_pressed";
        std::string file = "button.png";
        node->setSelectedSpriteSuffix(suffix.c_str(), file.c_str(), false);
        suffix.assign("garbage!");
        file.assign("garbage!");
    }

    node->setEffect(true);
    EXPECT_EQ(node->log, (Strings{"addSuffix:_pressed:button.png", "color:166", "opacity:200"}));
    for (engine::Node* n : {static_cast<engine::Node*>(frameworkChild), plainChild, grandchildOfFramework}) {
        EXPECT_EQ(n->getColor(), engine::Color3B(166, 166, 166));
        EXPECT_EQ(n->getOpacity(), 200);
    }
    // Plain children take the look themselves; it does not travel further below them.
    EXPECT_EQ(plainGrandchild->getOpacity(), 255);
    EXPECT_EQ(plainGrandchild->getColor(), engine::Color3B::WHITE);

    node->log.clear();
    node->setEffect(false);
    EXPECT_EQ(node->log, (Strings{"removeSuffix:_pressed", "color:255", "opacity:255"}));
    EXPECT_EQ(plainChild->getOpacity(), 255);
    EXPECT_EQ(grandchildOfFramework->getColor(), engine::Color3B::WHITE);
}

TEST_F(GXBaseTest, WholeFileVariantAndKeptFile) {
    TestGXNode* node = TestGXNode::create();
    node->setSelectedFileName("down.png");
    node->setEffect(true);
    EXPECT_EQ(node->log.front(), "addSuffix:|:down.png");
    // A null file keeps the file already stored; a null suffix removes the variant.
    node->setSelectedSpriteSuffix("_s", nullptr, true);
    node->log.clear();
    node->setEffect(true);
    EXPECT_EQ(node->log.front(), "addSuffix:_s:down.png");
    node->setSelectedSpriteSuffix(nullptr, nullptr, false);
    node->log.clear();
    node->setEffect(true);
    EXPECT_EQ(node->log, (Strings{"color:166", "opacity:200"}));
}

TEST_F(GXBaseTest, TheWalkStopsWhereTheNodeCascadesOpacity) {
    TestGXNode* node = TestGXNode::create();
    engine::Node* child = engine::Node::create();
    node->addChild(child);
    node->setCascadeOpacityEnabled(true);
    node->setCascadeColorEnabled(false);

    node->setColorAndChildren(engine::Color3B::RED);
    node->setOpacityAndChildren(90);
    EXPECT_EQ(node->getColor(), engine::Color3B::RED);
    EXPECT_EQ(child->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(node->getOpacity(), 90);
    EXPECT_EQ(child->getOpacity(), 255);
}

TEST_F(GXBaseTest, SelectionWithoutAnyLookChangesNothingVisible) {
    TestGXNode* node = TestGXNode::create();
    std::vector<bool> selections;
    node->setOnSelected([&](engine::Node* n, bool selected) {
        EXPECT_EQ(n, static_cast<engine::Node*>(node));
        selections.push_back(selected);
    });
    node->noClickMoveEffect();
    node->setIsSelected(true);
    EXPECT_TRUE(node->isSelected());
    EXPECT_TRUE(node->log.empty());
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(selections, std::vector<bool>{true});

    node->defaultClickMoveEffect();
    node->setIsSelected(false);
    EXPECT_EQ(node->log, (Strings{"color:255", "opacity:255"}));
    EXPECT_EQ(selections, (std::vector<bool>{true, false}));
}

TEST_F(GXBaseTest, SavedPropertiesRoundTrip) {
    TestGXNode* node = TestGXNode::create();
    node->setPosition(12.0f, 34.0f);
    node->setRotation(15.0f);
    node->setScale(2.0f, 3.0f);
    node->setLocalZOrder(4);
    node->setGlobalZOrder(2.7f);
    node->setVisible(false);
    node->setEnabled(false, false);
    node->setOpacity(77);
    node->saveCurrentProperties();

    EXPECT_EQ(node->getSavedPosition(), engine::Vec2(12.0f, 34.0f));
    EXPECT_FLOAT_EQ(node->getSavedRotation(), 15.0f);
    EXPECT_FLOAT_EQ(node->getSavedScale(), 2.0f);
    EXPECT_FLOAT_EQ(node->getSavedScaleY(), 3.0f);
    EXPECT_EQ(node->getSavedZOrder(), 4);
    EXPECT_EQ(node->getSavedGlobalZOrder(), 2);
    EXPECT_FALSE(node->getSavedVisible());
    EXPECT_FALSE(node->getSavedEnabled());
    EXPECT_EQ(node->getSavedOpacity(), 77);

    node->setLocalZOrder(0);
    node->setGlobalZOrder(-1.0f);
    node->setVisible(true);
    node->setEnabled(true, false);
    node->restoreSavedZOrder();
    node->restoreSavedGlobalZOrder();
    node->restoreSavedVisible();
    node->restoreSavedEnabled(false);
    EXPECT_EQ(node->getLocalZOrder(), 4);
    EXPECT_FLOAT_EQ(node->getGlobalZOrder(), 2.0f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_FALSE(node->isEnabled());

    node->setGlobalZOrder(-2.7f);
    node->saveCurrentGlobalZOrder();
    EXPECT_EQ(node->getSavedGlobalZOrder(), -2);
}

TEST_F(GXBaseTest, SavedEnabledReachesOneLevelOrTheWholeTree) {
    TestGXNode* node = TestGXNode::create();
    TestGXNode* child = TestGXNode::create();
    engine::Node* plain = engine::Node::create();
    TestGXNode* grandchild = TestGXNode::create();
    TestGXNode* belowPlain = TestGXNode::create();
    node->addChild(child);
    node->addChild(plain);
    child->addChild(grandchild);
    plain->addChild(belowPlain);

    node->setSavedEnabled(false, true);
    EXPECT_FALSE(node->getSavedEnabled());
    EXPECT_FALSE(child->getSavedEnabled());
    EXPECT_TRUE(grandchild->getSavedEnabled());

    node->setEnabled(false, true);
    EXPECT_FALSE(grandchild->isEnabled());
    EXPECT_TRUE(belowPlain->isEnabled());
    node->saveCurrentEnabled(true);
    EXPECT_FALSE(grandchild->getSavedEnabled());

    node->setEnabled(true, true);
    node->restoreSavedEnabled(true);
    EXPECT_FALSE(node->isEnabled());
    EXPECT_FALSE(child->isEnabled());
    EXPECT_FALSE(grandchild->isEnabled());
}

TEST_F(GXBaseTest, UserDataAndTheRetainedObject) {
    TestGXNode* node = TestGXNode::create();
    node->setUserTag(2.5f);
    node->setUserString("dish:3");
    EXPECT_FLOAT_EQ(node->getUserTag(), 2.5f);
    EXPECT_EQ(node->getUserString(), "dish:3");

    engine::Node* object = new engine::Node();
    node->setUserRef(object);
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    // Storing the held object again must not free it on the way.
    node->setUserRef(object);
    EXPECT_EQ(node->getUserRef(), object);
    EXPECT_EQ(object->getReferenceCount(), 1u);

    engine::Node* other = new engine::Node();
    object->retain();
    node->setUserRef(other);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    other->release();
    EXPECT_EQ(other->getReferenceCount(), 1u);
    node->setUserRef(nullptr);
    EXPECT_EQ(node->getUserRef(), nullptr);
}

}  // namespace
