#include <cmath>

#include "framework/GXTouchFixture.h"

namespace gxtest {
namespace {

using engine::Vec2;

constexpr float kWindowWidth = testsupport::TestApp::kDesignWidth;

class GXTwoFingerTest : public GXTouchTest {
protected:
    /// A 200 x 200 click-able node at (400, 300), not yet in the scene.
    static TestGXNode* newNode() {
        TestGXNode* node = TestGXNode::create(engine::Size(200, 200), Vec2(400, 300));
        node->recordCallbacks(true, false);
        node->logLook = false;
        return node;
    }

    /// Adds the node, holds it with finger 0 at (450, 350) and puts finger 1 down at `second`.
    void holdWithTwoFingers(TestGXNode* node, const Vec2& second) {
        scene_->addChild(node);
        app().touchBegan(0, Vec2(450, 350));
        app().touchBegan(1, second);
    }

    void liftBoth(const Vec2& second) {
        app().touchEnded(1, second);
        app().touchEnded(0, Vec2(450, 350));
    }
};

TEST_F(GXTwoFingerTest, PinchScalesByTheChangeOfFingerDistance) {
    TestGXNode* node = newNode();
    node->setZoomAble(true, false);
    holdWithTwoFingers(node, Vec2(460, 350));

    app().touchMoved(1, Vec2(470, 350));  // the first move only measures
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    app().touchMoved(1, Vec2(470 + kWindowWidth / 4, 350));  // factor 1 + 2 * 0.25
    EXPECT_NEAR(node->getScale(), 1.5f, 1e-4f);
    app().touchMoved(1, Vec2(470 + kWindowWidth / 2, 350));  // 1.5 again, limited to 2
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.0f);

    liftBoth(Vec2(470 + kWindowWidth / 2, 350));
    // A second finger makes the touch no click.
    EXPECT_EQ(node->log, (Strings{"touchAble", "touchEnded"}));
}

TEST_F(GXTwoFingerTest, PinchClampsEachAxisAndKeepsItsSign) {
    TestGXNode* node = newNode();
    node->setZoomAble(true, false);
    node->setScale(0.8f, -0.6f);
    node->setCustomizeTouchRect(engine::Rect(400, 300, 200, 200), false);  // the mirrored node lies below
    holdWithTwoFingers(node, Vec2(800, 350));
    app().touchMoved(1, Vec2(790, 350));
    app().touchMoved(1, Vec2(790 - kWindowWidth / 4, 350));  // factor 0.5
    EXPECT_NEAR(node->getScaleX(), 0.5f, 1e-4f);
    EXPECT_NEAR(node->getScaleY(), -0.5f, 1e-4f);
    liftBoth(Vec2(790 - kWindowWidth / 4, 350));
}

TEST_F(GXTwoFingerTest, AFastPinchNeverMirrorsTheNode) {
    TestGXNode* node = newNode();
    node->setZoomAble(true, false);
    holdWithTwoFingers(node, Vec2(1300, 350));
    app().touchMoved(1, Vec2(1290, 350));
    app().touchMoved(1, Vec2(452, 350));  // factor 1 + 2 * (2 - 840) / width is below 0
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    liftBoth(Vec2(452, 350));
}

TEST_F(GXTwoFingerTest, RotationTurnsFromTheThirdMove) {
    TestGXNode* node = newNode();
    node->setRotateAble(true, false);
    holdWithTwoFingers(node, Vec2(550, 350));

    app().touchMoved(1, Vec2(551, 350));  // measures the distance
    app().touchMoved(1, Vec2(450, 450));  // straight up: 90 degrees, recorded
    EXPECT_FLOAT_EQ(node->getRotation(), 0.0f);
    app().touchMoved(1, Vec2(350, 350));  // straight left: 180, a quarter turn counter-clockwise
    EXPECT_FLOAT_EQ(node->getRotation(), 270.0f);
    app().touchMoved(1, Vec2(450, 250));  // straight down: 270
    EXPECT_FLOAT_EQ(node->getRotation(), 180.0f);

    // Both fingers at one point: no angle, and nothing poisons the rotation.
    app().touchMoved(1, Vec2(450, 350));
    EXPECT_FLOAT_EQ(node->getRotation(), 180.0f);
    app().touchMoved(1, Vec2(550, 350));
    EXPECT_FLOAT_EQ(node->getRotation(), 180.0f);
    EXPECT_FALSE(std::isnan(node->getRotation()));
    liftBoth(Vec2(550, 350));
}

TEST_F(GXTwoFingerTest, AnchorMovesToTheFingersWithoutMovingTheNode) {
    TestGXNode* node = newNode();
    node->setZoomAble(true, true);
    holdWithTwoFingers(node, Vec2(550, 350));
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0.5f, 0.25f));
    EXPECT_EQ(node->getPosition(), Vec2(500, 350));
    EXPECT_EQ(node->getBoundingBox().origin, Vec2(400, 300));
    liftBoth(Vec2(550, 350));
}

TEST_F(GXTwoFingerTest, ASecondFingerNeedsATrackingNodeAndComesOncePerTouch) {
    TestGXNode* node = newNode();
    node->setZoomAble(true, false);
    scene_->addChild(node);
    // No first finger on the node: the lone finger elsewhere starts nothing.
    app().touchBegan(1, Vec2(900, 350));
    app().touchMoved(1, Vec2(910, 350));
    app().touchMoved(1, Vec2(1000, 350));
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    app().touchEnded(1, Vec2(1000, 350));

    app().touchBegan(0, Vec2(450, 350));
    app().touchBegan(1, Vec2(460, 350));
    app().touchEnded(1, Vec2(460, 350));
    // The gesture ended; a further finger within the same touch does not start another.
    app().touchBegan(1, Vec2(470, 350));
    app().touchMoved(1, Vec2(480, 350));
    app().touchMoved(1, Vec2(480 + kWindowWidth / 4, 350));
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    liftBoth(Vec2(480 + kWindowWidth / 4, 350));
}

}  // namespace
}  // namespace gxtest
