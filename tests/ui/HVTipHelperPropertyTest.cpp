/*
 * Runs the tips of HVTipHelper on a stepped clock and compares scale, opacity, position,
 * visibility and running actions with fixed timelines. The framework sprites come from one helper
 * that saves their resting properties, and those saved values are the reference for the bounce and
 * for stopPropertyTip. Steps add up within a test and are placed just before or just after a
 * change is due, so altering one step shifts the moment of the checks after it.
 */
#include "TipHelperFixture.h"
#include "engine/actions/Actions.h"
#include "framework/GXSprite.h"
#include "ui/HVActionHelper.h"

namespace {

using engine::Vec2;
using tiptest::TipHelperTest;

class PropertyTipTest : public TipHelperTest {
protected:
    /// A framework node at rest at (300, 300), scale 2, rotation 10, opacity 200.
    GXSprite* restingSprite() {
        GXSprite* sprite = GXSprite::create(HVTipHelper::kFingerPicture, true);
        sprite->setPosition(300, 300);
        sprite->setScale(2.0f);
        sprite->setRotation(10.0f);
        sprite->setOpacity(200);
        // Saved only after the setters have run, so the saved set is the resting pose and not the
        // defaults of a new sprite.
        sprite->saveCurrentProperties();
        parent->addChild(sprite);
        return sprite;
    }
};

TEST_F(PropertyTipTest, BounceTipPulsesAroundTheSavedScaleAndSoundsEverySecondPass) {
    for (const bool withSound : {false, true}) {
        SCOPED_TRACE(withSound);
        GXSprite* sprite = restingSprite();
        // The count is taken anew in each round and compared as a difference, so sounds from the
        // round before do not matter.
        const size_t before = plays("sound/Common_001.mp3");
        HVTipHelper::playBounceTip(sprite, 3, withSound);
        // One pass: six pulses of 0.15 s and a wait of 1.5 s.
        const auto scales = range(2.3, [&] { return sprite->getScale(); });
        EXPECT_NEAR(scales.second, 2.2f, 0.01f);
        EXPECT_NEAR(scales.first, 2.0f, 0.01f);
        EXPECT_EQ(plays("sound/Common_001.mp3"), before);
        // The first pass ends at 6 x 0.15 + 1.5 = 2.4 s. 2.3 + 0.2 = 2.5 s lies just inside the
        // second pass, where the sound is due.
        app.step(0.2);
        EXPECT_EQ(plays("sound/Common_001.mp3"), before + (withSound ? 1 : 0));
        // This reaches 7.5 s, past the end of three passes at 7.2 s: the third pass added no sound
        // and the action is gone.
        app.step(5.0);
        EXPECT_EQ(plays("sound/Common_001.mp3"), before + (withSound ? 1 : 0));
        EXPECT_EQ(sprite->getActionByTag(HVTipHelper::kTagBounceTip), nullptr);
    }
}

TEST_F(PropertyTipTest, RepeatFadeTipWaitsThenFadesBetweenItsBounds) {
    engine::Node* node = engine::Node::create();
    node->setVisible(false);
    parent->addChild(node);
    HVTipHelper::playRepeatFadeTip(node, 1.0f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 0);
    app.step(0.9);
    EXPECT_EQ(node->getOpacity(), 0);
    const auto opacities = range(4.0, [&] { return static_cast<float>(node->getOpacity()); });
    EXPECT_EQ(opacities.second, 255.0f);
    // At 4.9 s the node is in its repeated fades, whose lower bound lies above the 0 it started
    // from.
    EXPECT_EQ(node->getOpacity() >= 20, true);
    EXPECT_NE(node->getActionByTag(HVTipHelper::kTagRepeatFadeTip), nullptr);
}

TEST_F(PropertyTipTest, StopPropertyTipPutsAFrameworkNodeBack) {
    for (const bool animated : {false, true}) {
        SCOPED_TRACE(animated);
        GXSprite* sprite = restingSprite();
        HVTipHelper::playRepeatFadeTip(sprite, 0.0f);
        HVTipHelper::playBounceTip(sprite, 5, false);
        // Position and rotation are changed by hand, so the restore has to cover more than the
        // scale and opacity the two tips drive.
        sprite->setPosition(10, 10);
        sprite->setRotation(90.0f);
        app.step(0.3);
        HVTipHelper::stopPropertyTip(sprite, animated);
        if (animated) {
            // An animated stop has not moved the sprite yet when the call returns and needs up to
            // 0.25 s; the other kind must be done at once.
            EXPECT_EQ(sprite->getPosition(), Vec2(10, 10));
            app.step(0.25);
        }
        EXPECT_EQ(sprite->getPosition(), Vec2(300, 300));
        EXPECT_FLOAT_EQ(sprite->getScale(), 2.0f);
        EXPECT_FLOAT_EQ(sprite->getRotation(), 10.0f);
        EXPECT_EQ(sprite->getOpacity(), 200);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    }
    // A plain node keeps what it runs.
    engine::Node* plain = engine::Node::create();
    parent->addChild(plain);
    HVTipHelper::playBounceTip(plain, 5, false);
    HVTipHelper::stopPropertyTip(plain, false);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 1);
}

TEST_F(PropertyTipTest, MoveInTipSlidesInUntouchableThenFloats) {
    GXSprite* sprite = restingSprite();
    // Set after the save at scale 2, so the check for 1 at the end tells the two apart.
    sprite->setScale(1.0f);
    HVTipHelper::playMoveinScaleSupenTip(sprite, kDirectionLeft, 0.5f);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_FALSE(sprite->isEnabled());
    EXPECT_LT(sprite->getPositionX(), 0.0f);
    EXPECT_EQ(sprite->getPositionY(), 300.0f);
    // 0.55 s is 0.05 s into the slide. The next steps reach 1.05 s, past the slide's end at 1.0 s,
    // and 1.65 s, past the settling that ends at 1.6 s.
    app.step(0.55);
    EXPECT_TRUE(sprite->isVisible());
    // The slide of 0.5 s, then four settling scales of 0.15 s.
    app.step(0.5);
    EXPECT_NEAR(sprite->getPositionX(), 300.0f, 0.5f);
    EXPECT_FALSE(sprite->isEnabled());
    app.step(0.6);
    EXPECT_TRUE(sprite->isEnabled());
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
    app.step(0.35);
    EXPECT_NE(sprite->getActionByTag(HVActionHelper::kTagSuspend), nullptr);

    // Plain nodes are left alone.
    engine::Node* plain = engine::Node::create();
    plain->setPosition(5, 5);
    HVTipHelper::playMoveinScaleSupenTip(plain, kDirectionLeft, 0.0f);
    HVTipHelper::playMoveinScaleSupenTip(nullptr, kDirectionLeft, 0.0f);
    EXPECT_EQ(plain->getPosition(), Vec2(5, 5));
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0);
}

TEST_F(PropertyTipTest, RingsContractOnTheSpriteAndOneCopyUntilStopped) {
    GXSprite* ring = restingSprite();
    ring->setScale(1.0f);
    ring->setOpacity(255);
    HVTipHelper::playCircleTip(ring, 0.5f);
    // Starting twice must leave one copy beside the ring and one child on it, which the two child
    // counts below check.
    HVTipHelper::playCircleTip(ring, 0.5f);
    auto* copy = dynamic_cast<GXSprite*>(ring->getUserRef());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParent(), parent);
    EXPECT_EQ(copy->getLocalZOrder(), ring->getLocalZOrder() + 1);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(ring->getChildrenCount(), 1u);
    for (GXSprite* sprite : {ring, copy}) {
        EXPECT_FALSE(sprite->isVisible());
        EXPECT_FLOAT_EQ(sprite->getSavedScale(), 1.3f);
    }
    EXPECT_EQ(ring->getUserTag(), 0.0f);

    // The first ring, on the sprite, after the interval: it flashes to 0.7 of 255 and shrinks.
    app.step(0.5);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->getUserTag(), 1.0f);
    EXPECT_FALSE(copy->isVisible());
    const auto opacities = range(0.45, [&] { return static_cast<float>(ring->getOpacity()); });
    EXPECT_NEAR(opacities.second, 178.0f, 1.0f);
    EXPECT_LT(ring->getScale(), 1.3f);
    app.step(0.1);
    EXPECT_TRUE(copy->isVisible());

    // Stopping takes the copy out of its parent; the extra reference keeps it readable for the
    // check that follows.
    copy->retain();
    HVTipHelper::stopCircleTip(ring);
    EXPECT_EQ(copy->getParent(), nullptr);
    copy->release();
    EXPECT_EQ(ring->getUserRef(), nullptr);
    EXPECT_EQ(ring->getChildByName(HVTipHelper::kCircleActionNodeName), nullptr);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(ring->getOpacity(), 255);
    EXPECT_EQ(ring->getNumberOfRunningActions(), 0);
}

}  // namespace
