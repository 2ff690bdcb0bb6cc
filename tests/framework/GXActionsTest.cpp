#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/Scene.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "framework/GXActionDelayTimeRandom.h"
#include "framework/GXActionInstant.h"
#include "framework/GXTestNode.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"

namespace {

using engine::Vec2;
using gxtest::TestGXNode;

/// A running scene of one test.
struct ActionScene {
    testsupport::TestApp app;
    engine::Scene* scene = engine::Scene::create();
    ActionScene() { app.runScene(scene); }
};

}  // namespace

TEST(GXActions, SetEnabledAfterAMoveReenablesTheSubtreeExactlyAtTheMoveEnd) {
    ActionScene s;
    TestGXNode* node = TestGXNode::create();
    engine::Node* plain = engine::Node::create();
    TestGXNode* child = TestGXNode::create();
    TestGXNode* grandchild = TestGXNode::create();
    TestGXNode* belowPlain = TestGXNode::create();
    child->addChild(grandchild);
    plain->addChild(belowPlain);
    node->addChild(child);
    node->addChild(plain);
    s.scene->addChild(node);
    for (TestGXNode* n : {node, child, grandchild, belowPlain}) n->setEnabled(false, false);

    node->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, Vec2(100, 0)),
                                             GXActionSetEnabled::create(true, true)));
    s.app.stepFrames(29);
    EXPECT_LT(node->getPositionX(), 100.0f);
    EXPECT_FALSE(node->isEnabled());
    s.app.stepFrames(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
    EXPECT_TRUE(node->isEnabled());
    EXPECT_TRUE(child->isEnabled());
    EXPECT_TRUE(grandchild->isEnabled());
    // The framework walk goes through framework children only.
    EXPECT_FALSE(belowPlain->isEnabled());
}

TEST(GXActions, TargetActionsChangeTheTargetAndSkipPlainNodesWhereTheyNeedAFrameworkBase) {
    struct Case {
        const char* name;
        std::function<engine::FiniteTimeAction*()> make;
        std::function<bool(TestGXNode*)> applied;
    };
    const Case cases[] = {
        {"z-order", [] { return GXActionSetZOrder::create(7); },
         [](TestGXNode* n) { return n->getLocalZOrder() == 7; }},
        {"enabled", [] { return GXActionSetEnabled::create(false, false); },
         [](TestGXNode* n) { return !n->isEnabled(); }},
        {"user tag", [] { return GXActionSetUserTag::create(2.5f); },
         [](TestGXNode* n) { return n->getUserTag() == 2.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActionScene s;
        TestGXNode* node = TestGXNode::create();
        engine::Node* plain = engine::Node::create();
        s.scene->addChild(node);
        s.scene->addChild(plain);
        node->runAction(c.make());
        plain->runAction(c.make());
        EXPECT_FALSE(c.applied(node));
        s.app.stepFrames(1);
        EXPECT_TRUE(c.applied(node));
        EXPECT_EQ(plain->getNumberOfRunningActions(), 0);
    }
}

TEST(GXActions, ShowAndHideActOnTheirOwnNodeAndNothingOnceItIsGone) {
    for (const bool show : {true, false}) {
        SCOPED_TRACE(show ? "show" : "hide");
        ActionScene s;
        auto make = [show](engine::Node* n) -> engine::FiniteTimeAction* {
            if (show) return GXActionShow::create(n);
            return GXActionHide::create(n);
        };
        engine::Node* a = engine::Node::create();
        engine::Node* b = engine::Node::create();
        s.scene->addChild(a);
        s.scene->addChild(b);
        a->setVisible(!show);
        b->setVisible(!show);
        b->runAction(make(a));
        s.app.stepFrames(1);
        EXPECT_EQ(a->isVisible(), show);
        EXPECT_EQ(b->isVisible(), !show);

        // The node of the action is destroyed before the action reaches its place.
        engine::Node* gone = engine::Node::create();
        s.scene->addChild(gone);
        b->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), make(gone)));
        const GXWeakNode watch(gone);
        s.scene->removeChild(gone);
        s.app.stepFrames(2);
        ASSERT_EQ(watch.get(), nullptr);
        s.app.stepFrames(10);
        EXPECT_EQ(b->getNumberOfRunningActions(), 0);
        EXPECT_EQ(b->isVisible(), !show);
    }
}

TEST(GXActions, StopEffectStopsTheSoundOfItsId) {
    ActionScene s;
    engine::AudioEngine::useNullOutput();
    s.app.writeAsset("tone.wav", testsupport::wavBytes(2.0));
    const int kept = engine::AudioEngine::play("tone.wav");
    const int stopped = engine::AudioEngine::play("tone.wav");
    ASSERT_GT(stopped, 0);
    s.scene->runAction(GXActionStopEffect::create(static_cast<unsigned int>(stopped)));
    s.app.stepFrames(1);
    EXPECT_EQ(engine::AudioEngine::getState(stopped), engine::AudioState::UNKNOWN);
    EXPECT_NE(engine::AudioEngine::getState(kept), engine::AudioState::UNKNOWN);
    engine::AudioEngine::uncacheAll();
}

TEST(GXActions, RandomDelayOfEqualBoundsWaitsExactlyThem) {
    ActionScene s;
    int calls = 0;
    s.scene->runAction(engine::Sequence::create(GXActionDelayTimeRandom::create(1.0f, 1.0f),
                                                engine::CallFunc::create([&] { ++calls; })));
    s.app.stepFrames(59);
    EXPECT_EQ(calls, 0);
    s.app.stepFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST(GXActions, RandomDelayDrawsAFreshDurationOnEveryPass) {
    constexpr unsigned int kSeed = 20240607;
    constexpr int kPasses = 4;
    // The draws the delay makes: one at creation, then one at each start.
    std::srand(kSeed);
    std::rand();
    std::vector<double> expected;
    double end = 0.0;
    for (int i = 0; i < kPasses; ++i) {
        end += 0.5 + (std::rand() % 10000) / 10000.0;
        expected.push_back(end);
    }

    ActionScene s;
    std::vector<double> calls;
    int frames = 0;
    std::srand(kSeed);
    s.scene->runAction(engine::RepeatForever::create(
        engine::Sequence::create(GXActionDelayTimeRandom::create(0.5f, 1.5f),
                                 engine::CallFunc::create([&] { calls.push_back(frames / 60.0); }))));
    while (calls.size() < static_cast<size_t>(kPasses) && frames < 60 * 2 * kPasses) {
        ++frames;
        s.app.stepFrames(1);
    }
    ASSERT_EQ(calls.size(), static_cast<size_t>(kPasses));
    for (int i = 0; i < kPasses; ++i) {
        EXPECT_NEAR(calls[i], expected[i], 1.0 / 60.0) << "pass " << i;
        const double wait = calls[i] - (i ? calls[i - 1] : 0.0);
        EXPECT_GE(wait, 0.5 - 1.0 / 60.0);
        EXPECT_LT(wait, 1.5 + 1.0 / 60.0);
    }
    EXPECT_NE(calls[1] - calls[0], calls[2] - calls[1]);
}
