/*
 * Runs the GXBase shortcuts (fades, moves, delays, repeats) on a live scene and checks opacity,
 * visibility, position and running actions as frames pass. A test builds a MixedTree, whose
 * constructor hangs the nodes in the scene and runs it, then starts a shortcut through base() and
 * advances the app with stepFrames. Time is counted in frames, so a change is often checked both
 * on the frame before it is due and on the frame it falls on. The tree mixes framework and plain
 * engine nodes because the shortcuts treat the two kinds differently.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/actions/DelayTime.h"
#include "framework/GXLayer.h"
#include "framework/GXTestNode.h"
#include "support/TestApp.h"

namespace {

using engine::Vec2;
using gxtest::TestGXNode;

/// A running scene with a small mixed tree under a root chosen by the test:
/// root -> framework child (-> framework grandchild, plain grandchild), plain child (-> plain grandchild).
struct MixedTree {
    // Members are initialised in the order they are declared, so the app must stay first: the
    // scene, the root and the other nodes are created after it, and it is destroyed last.
    testsupport::TestApp app;
    engine::Scene* scene = engine::Scene::create();
    engine::Node* root;
    TestGXNode* framework = TestGXNode::create();
    TestGXNode* frameworkChild = TestGXNode::create();
    engine::Node* frameworkPlain = engine::Node::create();
    engine::Node* plain = engine::Node::create();
    engine::Node* plainChild = engine::Node::create();

    /// The root is made once the test app is up.
    explicit MixedTree(const std::function<engine::Node*()>& makeRoot) : root(makeRoot()) {
        framework->addChild(frameworkChild);
        framework->addChild(frameworkPlain);
        plain->addChild(plainChild);
        root->addChild(framework);
        root->addChild(plain);
        scene->addChild(root);
        // Its first frame empties the autorelease pool: the tree must hang in the scene by then.
        app.runScene(scene);
    }
    // The root is held as a plain engine node, since the test decides its class; the shortcuts
    // live on GXBase, so calls on the root go through this conversion.
    GXBase* base() const { return GXBase::convertToGXBase(root); }
};

// Returns a factory rather than a layer, because a layer made in the argument list would exist
// before MixedTree has started its app.
std::function<engine::Node*()> layerCascading(bool cascade) {
    return [cascade] {
        GXLayer* layer = engine::createAutoreleased<GXLayer>();
        layer->setCascadeOpacityEnabled(cascade);
        return layer;
    };
}

// The lambda keeps its own copy of the position, so a temporary such as Vec2(100, 50) may be gone
// by the time the node is made.
std::function<engine::Node*()> frameworkNode(const Vec2& position = Vec2::ZERO) {
    return [position] { return TestGXNode::create(engine::Size(10, 10), position); };
}

// Frames in one second of the test app: a 0.25 s delay is kFrames / 4 = 15 frames and a 0.5 s
// action is kFrames / 2 = 30.
constexpr int kFrames = 60;

}  // namespace

TEST(GXShortcuts, FadeInOfALayerFadesItOrItsTreeByTheCascadeFlag) {
    for (const bool cascade : {true, false}) {
        SCOPED_TRACE(cascade ? "cascading" : "not cascading");
        MixedTree t(layerCascading(cascade));
        // One second with no delay, so the fade is at its start right after the call, half way at
        // frame 30 and finished at frame 60.
        t.base()->runActionFadeIn(1.0f, 0.0f, false, 0, false);

        // Opacity of one node at frames 0, 30 and 60. The middle value 128 is half of 255,
        // rounded.
        struct Expected {
            engine::Node* node;
            int start, middle, end;
        };
        // A cascading layer carries the fade to its children through the engine; otherwise the layer stays at
        // the 0 of the first step and every framework descendant and each direct plain child fades instead.
        const std::vector<Expected> expected =
            cascade ? std::vector<Expected>{{t.root, 0, 128, 255},
                                            {t.framework, 255, 255, 255},
                                            {t.frameworkChild, 255, 255, 255},
                                            {t.frameworkPlain, 255, 255, 255},
                                            {t.plain, 255, 255, 255},
                                            {t.plainChild, 255, 255, 255}}
                    : std::vector<Expected>{{t.root, 0, 0, 0},
                                            {t.framework, 0, 128, 255},
                                            {t.frameworkChild, 0, 128, 255},
                                            {t.frameworkPlain, 0, 128, 255},
                                            {t.plain, 0, 128, 255},
                                            {t.plainChild, 255, 255, 255}};
        for (const int frame : {0, kFrames / 2, kFrames}) {
            SCOPED_TRACE(frame);
            // Frame 0 is checked before any step; the two later passes advance 30 frames each,
            // which brings the total to 30 and then 60.
            if (frame) t.app.stepFrames(kFrames / 2);
            for (size_t i = 0; i < expected.size(); ++i) {
                const Expected& e = expected[i];
                const int want = frame == 0 ? e.start : frame == kFrames ? e.end : e.middle;
                // The tolerance of 2 absorbs the rounding of the interpolated opacity at the
                // half-way frame.
                EXPECT_NEAR(e.node->getOpacity(), want, 2) << "node " << i;
            }
        }
        // The fade does not reach the child of a plain node, so no action was started there; the
        // framework child's own fade has finished and left the node.
        EXPECT_EQ(t.plainChild->getNumberOfRunningActions(), 0);
        EXPECT_EQ(t.framework->getNumberOfRunningActions(), 0);
    }
}

// A negative opacity passed to a fade is a code that each node resolves for itself, so nodes in
// one call may end at different values. The nodes get distinct current and saved opacities to show
// which source was used.
TEST(GXShortcuts, FadeCodesPickTheirTargetPerNode) {
    struct Case {
        const char* name;
        std::function<void(GXBase*)> start;
        // Opacities right after the call and at the end: root, framework child, plain child.
        int startRoot, startFramework, startPlain;
        int endRoot, endFramework, endPlain;
    };
    // Root at 180 (saved 100), framework child at 200 (saved 60), plain child at 90.
    const Case cases[] = {
        {"value", [](GXBase* b) { b->runActionFadeTo(0.5f, 100, 0.0f, false, 0, false); },
         180, 200, 90, 100, 100, 100},
        {"current (-1)", [](GXBase* b) { b->runActionFadeInCurrentOpacity(0.5f, 0.0f, false, 0, false); },
         0, 0, 0, 180, 200, 90},
        {"saved (-2)", [](GXBase* b) { b->runActionFadeInSavedOpacity(0.5f, 0.0f, false, 0, false); },
         0, 0, 0, 100, 60, 255},
        {"low byte (-3)", [](GXBase* b) { b->runActionFadeTo(0.5f, -3, 0.0f, false, 0, false); },
         0, 0, 0, 253, 253, 253},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MixedTree t(frameworkNode());
        t.root->setOpacity(180);
        t.base()->setSavedOpacity(100);
        t.framework->setOpacity(200);
        t.framework->setSavedOpacity(60);
        t.plain->setOpacity(90);
        // The opacities set above must be in place before this call, since the current-opacity
        // fade reads its targets from them before setting the nodes to 0.
        c.start(t.base());
        EXPECT_EQ(t.root->getOpacity(), c.startRoot);
        EXPECT_EQ(t.framework->getOpacity(), c.startFramework);
        EXPECT_EQ(t.plain->getOpacity(), c.startPlain);
        t.app.stepFrames(kFrames / 2);
        EXPECT_EQ(t.root->getOpacity(), c.endRoot);
        EXPECT_EQ(t.framework->getOpacity(), c.endFramework);
        EXPECT_EQ(t.plain->getOpacity(), c.endPlain);
    }
}

// Visibility and opacity spread differently: the depth limits which nodes are shown, while the
// fade also runs on nodes below it that stay hidden.
TEST(GXShortcuts, FadeInShowsHiddenNodesDownToTheDepthOnly) {
    for (const int depth : {0, 1}) {
        SCOPED_TRACE(depth);
        MixedTree t(frameworkNode());
        for (engine::Node* n : std::initializer_list<engine::Node*>{t.root, t.framework, t.frameworkChild, t.frameworkPlain, t.plain})
            n->setVisible(false);
        t.base()->runActionFadeIn(0.5f, 0.25f, true, depth, false);
        // The delay is 15 frames, so after 14 the root must still be hidden; the single step that
        // follows lands exactly on the end of the delay.
        t.app.stepFrames(kFrames / 4 - 1);
        EXPECT_FALSE(t.root->isVisible());
        t.app.stepFrames(1);
        EXPECT_TRUE(t.root->isVisible());
        // Depth 0 shows the root alone. Depth 1 adds its direct children, framework and plain
        // alike, but not the grandchildren.
        EXPECT_EQ(t.framework->isVisible(), depth > 0);
        EXPECT_EQ(t.plain->isVisible(), depth > 0);
        EXPECT_FALSE(t.frameworkChild->isVisible());
        EXPECT_FALSE(t.frameworkPlain->isVisible());
        t.app.stepFrames(kFrames / 2);
        EXPECT_EQ(t.frameworkChild->getOpacity(), 255);
    }
}

// The fade-out waits 0.25 s, fades for 0.5 s and then hides, so the nodes disappear on frame 45.
// The cases vary the depth, the flag that stops other actions and the kind of root.
TEST(GXShortcuts, FadeOutHidesByDepthAndSkipsHiddenPlainChildren) {
    struct Case {
        const char* name;
        bool flatLayer;
        int depth;
        bool stopAll;
    };
    const Case cases[] = {
        {"node, depth 0", false, 0, false},
        {"node, depth 1, stop all", false, 1, true},
        {"layer without cascade, depth 0", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MixedTree t(c.flatLayer ? layerCascading(false) : frameworkNode());
        engine::Node* hiddenPlain = engine::Node::create();
        hiddenPlain->setVisible(false);
        t.root->addChild(hiddenPlain);
        // These ten-second delays outlast the test and do nothing visible. They serve as markers:
        // one that is missing at the end was stopped by the shortcut.
        for (engine::Node* n : std::initializer_list<engine::Node*>{t.framework, t.plain, hiddenPlain}) n->runAction(engine::DelayTime::create(10.0f));

        t.base()->runActionFadeOut(0.5f, 0.25f, true, c.depth, c.stopAll);
        // Frame 15 ends the delay, and the plain child must not have started to fade before it.
        t.app.stepFrames(kFrames / 4);
        EXPECT_EQ(t.plain->getOpacity(), 255);
        // This brings the total to 15 + 29 = 44 frames, one short of the end, so the root must
        // still be visible.
        t.app.stepFrames(kFrames / 2 - 1);
        EXPECT_TRUE(t.root->isVisible());
        t.app.stepFrames(1);

        // A layer that does not cascade draws nothing of its own: it is hidden, not faded.
        EXPECT_EQ(t.root->getOpacity(), c.flatLayer ? 255 : 0);
        EXPECT_FALSE(t.root->isVisible());
        EXPECT_EQ(t.framework->getOpacity(), 0);
        // Depth 1 hides the framework child along with the root; at depth 0 it has faded to 0 but
        // keeps its visible flag.
        EXPECT_EQ(t.framework->isVisible(), c.depth == 0);
        EXPECT_EQ(t.frameworkChild->getOpacity(), 0);
        EXPECT_TRUE(t.frameworkChild->isVisible());
        // A framework node hides its plain children only when it was asked to hide.
        EXPECT_EQ(t.frameworkPlain->getOpacity(), 0);
        EXPECT_EQ(t.frameworkPlain->isVisible(), c.depth == 0);
        // Plain children hide by the call's own flag, whatever the depth.
        EXPECT_EQ(t.plain->getOpacity(), 0);
        EXPECT_FALSE(t.plain->isVisible());
        EXPECT_EQ(t.plainChild->getOpacity(), 255);
        EXPECT_EQ(hiddenPlain->getOpacity(), 255);
        // The child that was hidden beforehand keeps its delay even in the stop-all case, which
        // shows that the call passed it over entirely.
        EXPECT_EQ(hiddenPlain->getNumberOfRunningActions(), 1);
        const int longDelays = c.stopAll ? 0 : 1;
        EXPECT_EQ(t.framework->getNumberOfRunningActions(), longDelays);
        EXPECT_EQ(t.plain->getNumberOfRunningActions(), longDelays);
    }
}

// Both moves take an offset from the node's place, not a target point, and both leave the node at
// the place it had before the call.
TEST(GXShortcuts, MoveInAndMoveOutEndWhereTheyStarted) {
    MixedTree t(frameworkNode(Vec2(100, 50)));
    t.base()->runActionMoveOut(0.5f, Vec2(200, 0), 0.25f);
    t.app.stepFrames(kFrames / 2);
    // After 30 frames the 0.25 s delay is over and half of the 0.5 s move is done: 100 + 200 / 2 =
    // 200.
    EXPECT_NEAR(t.root->getPositionX(), 200.0f, 1.0f);
    EXPECT_TRUE(t.root->isVisible());
    // Frame 45 ends the move; the node is hidden and put back at its starting point, ready to be
    // shown again.
    t.app.stepFrames(kFrames / 4);
    EXPECT_FALSE(t.root->isVisible());
    EXPECT_EQ(t.root->getPosition(), Vec2(100, 50));
    EXPECT_EQ(t.root->getNumberOfRunningActions(), 0);

    // Shown again first, so that the hidden state checked after the next call can come from the
    // move-in alone.
    t.root->setVisible(true);
    t.base()->runActionMoveIn(0.5f, Vec2(0, -100), 0.25f);
    EXPECT_FALSE(t.root->isVisible());
    // The start is the node's place plus the offset, 50 - 100 = -50, and it is taken at the call,
    // before the delay has run.
    EXPECT_EQ(t.root->getPosition(), Vec2(100, -50));
    t.app.stepFrames(kFrames / 4 - 1);
    EXPECT_FALSE(t.root->isVisible());
    EXPECT_EQ(t.root->getPosition(), Vec2(100, -50));
    t.app.stepFrames(1);
    EXPECT_TRUE(t.root->isVisible());
    t.app.stepFrames(kFrames / 2);
    EXPECT_EQ(t.root->getPosition(), Vec2(100, 50));
}

// The node and its framework child are disabled from the delay onwards, not just while the node
// travels, and both are enabled again on the frame the callback runs.
TEST(GXShortcuts, RestoreSavedPositionDisablesDuringTheMoveAndEnablesAfter) {
    MixedTree t(frameworkNode());
    t.base()->saveCurrentPosition();
    t.root->setPosition(200, 0);
    int calls = 0;
    t.base()->restoreSavedPosition(0.5f, false, true, true, 0.25f, [&] { ++calls; });
    t.app.stepFrames(1);
    EXPECT_FALSE(t.base()->isEnabled());
    EXPECT_FALSE(t.framework->isEnabled());
    t.app.stepFrames(kFrames / 2);
    EXPECT_GT(t.root->getPositionX(), 0.0f);
    EXPECT_LT(t.root->getPositionX(), 200.0f);
    // Frames so far: 1 + 30 + 13 = 44. The delay and the move together take 45, so nothing may
    // have been reported yet.
    t.app.stepFrames(kFrames / 4 - 2);
    EXPECT_FALSE(t.base()->isEnabled());
    EXPECT_EQ(calls, 0);
    t.app.stepFrames(1);
    EXPECT_EQ(t.root->getPosition(), Vec2::ZERO);
    EXPECT_TRUE(t.base()->isEnabled());
    EXPECT_TRUE(t.framework->isEnabled());
    EXPECT_EQ(calls, 1);
    // A further second shows that the callback does not fire again.
    t.app.stepFrames(kFrames);
    EXPECT_EQ(calls, 1);
}

TEST(GXShortcuts, TimedShortcutsRunAtTheirIntervals) {
    struct Case {
        const char* name;
        std::function<engine::Action*(GXBase*, std::function<void()>)> start;
        // Calls after 0.2, 0.25, 0.75 and 2 seconds.
        std::vector<int> calls;
    };
    const Case cases[] = {
        {"delay", [](GXBase* b, std::function<void()> f) { return b->runActionDelay(0.25f, f); }, {0, 1, 1, 1}},
        {"repeat", [](GXBase* b, std::function<void()> f) { return b->runActionRepeat(0.25f, 3, f); },
         {0, 1, 3, 3}},
        {"repeat forever",
         [](GXBase* b, std::function<void()> f) { return b->runActionRepeatForever(0.25f, f); }, {0, 1, 3, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MixedTree t(frameworkNode());
        int calls = 0;
        // The counter is captured by reference, so it has to live as long as frames are stepped
        // with this action running.
        engine::Action* action = c.start(t.base(), [&] { ++calls; });
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->getTarget(), t.root);
        int frame = 0;
        // Frame numbers for 0.2, 0.25, 0.75 and 2 seconds. The endless repeat gives 2 / 0.25 = 8
        // calls at frame 120, where the repeat limited to three stays at 3.
        const int checkFrames[] = {12, 15, 45, 120};
        for (size_t i = 0; i < c.calls.size(); ++i) {
            // The check points are totals counted from the start, so the step is the difference
            // from the previous one: 12, 3, 30, then 75 frames.
            t.app.stepFrames(checkFrames[i] - frame);
            frame = checkFrames[i];
            EXPECT_EQ(calls, c.calls[i]) << "frame " << frame;
        }
    }

    MixedTree t(frameworkNode());
    // A weak reference does not keep the node alive and can still be asked after its destruction,
    // when the raw pointer t.root must no longer be used.
    const GXWeakNode root(t.root);
    t.base()->runActionDelayRemoveSelf(0.25f);
    t.base()->runActionMoveTo(0.1f, Vec2(30, 0), 0.1f);
    // The move waits 6 frames and travels for 6, so it has not begun at frame 5 and has arrived at
    // frame 12, three frames before the removal.
    t.app.stepFrames(5);
    EXPECT_EQ(t.root->getPosition(), Vec2::ZERO);
    t.app.stepFrames(7);
    EXPECT_EQ(t.root->getPosition(), Vec2(30, 0));
    EXPECT_EQ(t.root->getParent(), t.scene);
    t.app.stepFrames(3);
    // Nothing else held the node: its removal destroyed it.
    EXPECT_EQ(root.get(), nullptr);
}
