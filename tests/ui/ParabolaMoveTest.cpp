/*
 * Checks how the throw action corrects the velocity it is given and how it moves and turns a node.
 * The first test only creates actions and reads the velocity back; the second runs one on a node
 * in a live scene, stepping the frames by hand. Each test sets up its own TestApp first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Random.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/TestApp.h"
#include "ui/ParabolaMove.h"

namespace {

using engine::Vec2;

TEST(ParabolaMove, FixesTheVelocityIntoTheThrowRange) {
    testsupport::TestApp app;
    struct Case {
        Vec2 given;
        Vec2 expected;
    };
    // Slanted throws keep their direction because both components are scaled alike: cutting 2000
    // to 1000 halves 300 to 150, and raising 100 to 500 turns 50 into 250.
    const Case cases[] = {
        {Vec2(0.0f, -700.0f), Vec2(0.0f, 500.0f)},    // a falling straight throw rises instead
        {Vec2(0.0f, 700.0f), Vec2(0.0f, 700.0f)},     // within (500, 1000) stays
        {Vec2(0.05f, 1500.0f), Vec2(0.0f, 1000.0f)},  // capped
        {Vec2(700.0f, 0.0f), Vec2(700.0f, 0.0f)},     // horizontal treated like vertical
        {Vec2(2000.0f, 300.0f), Vec2(1000.0f, 150.0f)},
        {Vec2(100.0f, 50.0f), Vec2(500.0f, 250.0f)},
        {Vec2(700.0f, 200.0f), Vec2(700.0f, 200.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given.x << ", " << c.given.y);
        ParabolaMove* move = ParabolaMove::create(1.0f, c.given);
        ASSERT_NE(move, nullptr);
        EXPECT_NEAR(move->getVelocity().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(move->getVelocity().y, c.expected.y, 1e-3f);
    }
    engine::RandomHelper::seed(7);
    for (int i = 0; i < 20; ++i) {
        // A zero velocity is replaced by a random one, so only the size of each component can be
        // checked, with either sign allowed.
        const Vec2 v = ParabolaMove::create(1.0f, Vec2(0.0f, 0.0f))->getVelocity();
        for (const float component : {v.x, v.y}) {
            EXPECT_GE(std::fabs(component), 300.0f);
            EXPECT_LT(std::fabs(component), 800.0f);
        }
    }
}

TEST(ParabolaMove, EndsBelowTheStraightLineAndSpinsEveryStep) {
    testsupport::TestApp app;
    engine::Scene* scene = engine::Scene::create();
    app.runScene(scene);
    engine::Node* node = engine::Node::create();
    node->setPosition(Vec2(100.0f, 200.0f));
    scene->addChild(node);
    node->runAction(ParabolaMove::create(0.5f, Vec2(700.0f, 600.0f)));
    app.stepFrames(15);
    const float halfway = node->getRotation();
    EXPECT_GT(node->getPosition().y, 200.0f);
    app.step(1.0);
    // The velocity is the distance covered over the whole run, not per second: x moves the full
    // 700 in 0.5 s.
    EXPECT_NEAR(node->getPosition().x, 800.0f, 1e-2f);
    EXPECT_NEAR(node->getPosition().y, 200.0f + 600.0f - 245.0f, 1e-2f);
    // The spin follows the number of updates, not the progress.
    EXPECT_FLOAT_EQ(std::fmod(halfway, 15.0f), 0.0f);
    EXPECT_GT(node->getRotation(), halfway);
    EXPECT_FLOAT_EQ(std::fmod(node->getRotation(), 15.0f), 0.0f);

    ParabolaMove* detached = ParabolaMove::create(1.0f, Vec2(700.0f, 600.0f));
    detached->update(0.5f);  // no target: nothing to move
}

}  // namespace
