// The cooking steps' idle bob: still for the delay, then up 10 points and down again, 2 s each way with sine
// in-out easing, for ever, under action tag 3.

#include <gtest/gtest.h>

#include "cooking/common/AdleAction.h"
#include "engine/Node.h"
#include "engine/actions/TransformActions.h"
#include "support/TestApp.h"

namespace {

struct BobSample {
    double at;
    float rise;
};

TEST(AdleAction, StandsForTheDelayThenBobsTenPointsUpAndDownEveryFourSeconds) {
    testsupport::TestApp app;
    engine::Node* node = engine::Node::create();
    node->setPosition(100, 200);
    app.runInNewScene(node);
    cooking::addAdleAction(node, 1.0f);
    ASSERT_NE(node->getActionByTag(3), nullptr);
    // Seconds after the start, and the rise above the start then.
    const BobSample samples[] = {{0.5, 0}, {1.0, 0}, {2.0, 5}, {3.0, 10}, {4.0, 5}, {5.0, 0},
                                 {6.0, 5}, {7.0, 10}, {9.0, 0}, {13.0, 0}, {15.0, 10}};
    double elapsed = 0;
    for (const BobSample& sample : samples) {
        app.step(sample.at - elapsed);
        elapsed = sample.at;
        EXPECT_NEAR(node->getPositionY(), 200 + sample.rise, 0.01) << "at " << sample.at << " s";
        EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    }
}

TEST(AdleAction, StopEndsTheBobAndNoOtherActionOfTheNode) {
    testsupport::TestApp app;
    engine::Node* node = engine::Node::create();
    app.runInNewScene(node);
    engine::Action* turn = node->runAction(engine::RotateBy::create(10.0f, 360.0f));
    turn->setTag(7);
    cooking::addAdleAction(node, 0.0f);
    app.step(1.0);
    cooking::stopAdleAction(node);
    const float stoppedAt = node->getPositionY();
    EXPECT_GT(stoppedAt, 0.0f);
    app.step(1.0);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    EXPECT_FLOAT_EQ(node->getPositionY(), stoppedAt);
    EXPECT_NE(node->getActionByTag(7), nullptr);
    // Null nodes are ignored.
    cooking::addAdleAction(nullptr, 1.0f);
    cooking::stopAdleAction(nullptr);
}

}  // namespace
