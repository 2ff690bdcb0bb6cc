/*
 * Checks that a saved node property comes back at once for a duration of zero or less, and through
 * an action for a positive one. One table drives position, scale, rotation and opacity through the
 * same steps: set, save, change, restore, read. A separate test covers the second scale axis,
 * which the table does not read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Scene.h"
#include "engine/actions/DelayTime.h"
#include "framework/GXTestNode.h"
#include "support/TestApp.h"

namespace {

using gxtest::TestGXNode;

// One property under test. The read function returns the value in the units that the set function
// takes, so scale is multiplied by 100 again and all cases can share the numbers 100 and 20.
struct RestoreCase {
    const char* name;
    std::function<void(TestGXNode*, float)> set;
    std::function<void(TestGXNode*, float)> restore;
    std::function<float(TestGXNode*)> read;
};

TEST(GXSavedRestore, RestoresAnimateOnlyForAPositiveDuration) {
    const RestoreCase cases[] = {
        {"position", [](TestGXNode* n, float v) { n->setPosition(v, 2 * v); },
         [](TestGXNode* n, float d) { n->restoreSavedPosition(d); }, [](TestGXNode* n) { return n->getPositionX(); }},
        {"scale", [](TestGXNode* n, float v) { n->setScale(v / 100, v / 50); },
         [](TestGXNode* n, float d) { n->restoreSavedScale(d); }, [](TestGXNode* n) { return n->getScaleX() * 100; }},
        {"rotation", [](TestGXNode* n, float v) { n->setRotation(v); },
         [](TestGXNode* n, float d) { n->restoreSavedRotation(d); }, [](TestGXNode* n) { return n->getRotation(); }},
        {"opacity", [](TestGXNode* n, float v) { n->setOpacity(static_cast<uint8_t>(v)); },
         [](TestGXNode* n, float d) { n->restoreSavedOpacity(d); },
         [](TestGXNode* n) { return static_cast<float>(n->getOpacity()); }},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const float duration : {0.0f, -1.0f, 0.5f}) {
            SCOPED_TRACE(duration);
            // A fresh app, scene and node for each duration keep the actions of one run out of the
            // next run's count.
            testsupport::TestApp app;
            engine::Scene* scene = engine::Scene::create();
            app.runScene(scene);
            TestGXNode* node = TestGXNode::create();
            scene->addChild(node);
            c.set(node, 100.0f);
            node->saveCurrentProperties();
            c.set(node, 20.0f);
            // Another action on the node goes on: the restore neither tags nor stops anything.
            node->runAction(engine::DelayTime::create(5.0f));

            c.restore(node, duration);
            if (duration <= 0.0f) {
                EXPECT_FLOAT_EQ(c.read(node), 100.0f);
                EXPECT_EQ(node->getNumberOfRunningActions(), 1);
                continue;
            }
            EXPECT_FLOAT_EQ(c.read(node), 20.0f);
            // The delay and the restore run side by side. The delay's 5 seconds outlast the 0.55
            // seconds stepped below, so a count of 1 at the end means that only the restore has
            // finished.
            EXPECT_EQ(node->getNumberOfRunningActions(), 2);
            app.step(0.25);
            // Half of the 0.5 seconds gives 20 + (100 - 20) / 2 = 60. The tolerance of 4 allows a
            // timing error of 0.025 seconds.
            EXPECT_NEAR(c.read(node), 60.0f, 4.0f);
            app.step(0.3);
            EXPECT_NEAR(c.read(node), 100.0f, 1e-3f);
            EXPECT_EQ(node->getNumberOfRunningActions(), 1);
        }
    }
}

TEST(GXSavedRestore, ScaleRestoresBothAxes) {
    testsupport::TestApp app;
    TestGXNode* node = TestGXNode::create();
    node->setScale(2.0f, 3.0f);
    node->saveCurrentScale();
    node->setScale(1.0f);
    // A zero duration needs no scene and no frame, so the values can be read straight away.
    node->restoreSavedScale(0.0f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.0f);
    // With different axes the single saved scale is the horizontal one.
    EXPECT_FLOAT_EQ(node->getSavedScale(), 2.0f);
}

}  // namespace
