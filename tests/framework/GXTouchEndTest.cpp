#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"
#include "framework/GXTouchFixture.h"
#include "framework/GXUtils.h"

namespace gxtest {
namespace {

using engine::Vec2;

bool isReplayScheduled(const GXBase* base, int number) {
    return engine::Director::getInstance()->getScheduler()->isScheduled(
        GXUtils::stringAddInt("EndTouchId", number, 1), base);
}

/// The number of the replay key scheduled for the base, or 0.
int scheduledReplay(const GXBase* base) {
    for (int n = 1; n < 100000; ++n)
        if (isReplayScheduled(base, n)) return n;
    return 0;
}

TEST_F(GXTouchTest, EndThisTouchReplaysTheReleaseOnTheNextTick) {
    TestGXNode* node = addNode(false, true);
    node->logLook = false;
    app().touchBegan(0, Vec2(150, 150));
    app().touchMoved(0, Vec2(180, 150));
    engine::Touch* touch = engine::Director::getInstance()->getOpenGLView()->getAllTouches().front();
    node->log.clear();

    node->endThisTouch(touch);
    const int first = scheduledReplay(node);
    ASSERT_NE(first, 0);
    node->endThisTouch(touch);
    EXPECT_TRUE(isReplayScheduled(node, first + 1));
    EXPECT_TRUE(node->log.empty());

    app().stepFrames(1);
    // The second replay finds the touch over already.
    EXPECT_EQ(node->log, (Strings{"moveEnded", "touchEnded"}));
    EXPECT_FALSE(isReplayScheduled(node, first) || isReplayScheduled(node, first + 1));
    EXPECT_TRUE(node->endedByCode());

    app().touchMoved(0, Vec2(220, 150));
    app().touchEnded(0, Vec2(220, 150));
    EXPECT_EQ(node->log, (Strings{"moveEnded", "touchEnded"}));
    EXPECT_EQ(node->getPosition(), Vec2(130, 100));

    // The next touch starts afresh.
    node->log.clear();
    app().drag(Vec2(200, 150), Vec2(210, 150), 1);
    EXPECT_EQ(node->log, (Strings{"touchAble", "willMoveTo", "moving", "moveEnded", "touchEnded"}));
}

TEST_F(GXTouchTest, CancelThisTouchRunsNoCallbackAndTheNextTouchWorks) {
    TestGXNode* node = addNode(true, false);
    app().touchBegan(0, Vec2(150, 150));
    engine::Touch* touch = engine::Director::getInstance()->getOpenGLView()->getAllTouches().front();
    node->log.clear();
    node->cancelThisTouch(touch);
    EXPECT_EQ(node->log, Strings{"opacity:255"});
    EXPECT_EQ(GXBase::globalMovingTouchId, -1);
    app().stepFrames(2);
    app().touchEnded(0, Vec2(150, 150));
    EXPECT_EQ(node->log, Strings{"opacity:255"});

    node->log.clear();
    node->logLook = false;
    app().tap(Vec2(150, 150));
    EXPECT_EQ(node->log, (Strings{"touchAble", "click", "touchEnded"}));
}

TEST_F(GXTouchTest, TheEndTouchesEventEndsTouchesInProgress) {
    TestGXNode* held = addNode(true, false);
    TestGXNode* idle = addNode(true, false, Vec2(400, 100));
    held->logLook = idle->logLook = false;
    app().touchBegan(0, Vec2(150, 150));
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(GXBase::_trEndTouchGXBase);
    EXPECT_TRUE(held->endedByCode());
    EXPECT_FALSE(idle->endedByCode());
    app().stepFrames(1);
    EXPECT_EQ(held->log, (Strings{"touchAble", "click", "touchEnded"}));
    app().touchEnded(0, Vec2(150, 150));
    EXPECT_EQ(held->log.size(), 3u);
    EXPECT_EQ(std::string(GXBase::_trEndTouchGXBase), "_trEndTouchGXBase");
}

TEST_F(GXTouchTest, ADestroyedNodeLeavesNoReplayAndNoHeldFinger) {
    TestGXNode* node = addNode(false, true);
    // With auto register off the exit leaves the touch state alone; destruction must still clean up.
    node->setAutoRegisterTouchEventListener(false, false);
    app().stepFrames(1);  // only the scene holds the node now
    app().touchBegan(0, Vec2(150, 150));
    ASSERT_EQ(GXBase::globalMovingTouchId, 0);
    engine::Touch* touch = engine::Director::getInstance()->getOpenGLView()->getAllTouches().front();
    node->endThisTouch(touch);
    const int replay = scheduledReplay(node);
    ASSERT_NE(replay, 0);
    const GXBase* base = node;

    node->removeFromParent();
    EXPECT_FALSE(isReplayScheduled(base, replay));
    EXPECT_EQ(GXBase::globalMovingTouchId, -1);
    app().stepFrames(2);
    app().touchEnded(0, Vec2(150, 150));
}

TEST_F(GXTouchTest, ANodeRemovedByItsOwnClickStillEndsItsTouch) {
    TestGXNode* node = addNode(true, false);
    bool ended = false;
    node->setOnClick([](engine::Node* n, GXTouchEvent*) { n->removeFromParent(); });
    node->setOnTouchEnded([&ended](engine::Node*, GXTouchEvent*) { ended = true; });
    app().tap(Vec2(150, 150));
    EXPECT_TRUE(ended);
    EXPECT_TRUE(scene_->getChildren().size() == 1u);  // the default camera
}

TEST_F(GXTouchTest, OneNodePerFinger) {
    TestGXNode* first = addNode(true, false);
    TestGXNode* second = addNode(true, false, Vec2(400, 100));
    first->logLook = second->logLook = false;
    app().touchBegan(0, Vec2(150, 150));
    app().touchBegan(1, Vec2(450, 150));
    EXPECT_TRUE(second->log.empty());
    app().touchEnded(1, Vec2(450, 150));
    app().touchEnded(0, Vec2(150, 150));
    app().tap(Vec2(450, 150), 1);
    EXPECT_EQ(second->log, (Strings{"touchAble", "click", "touchEnded"}));

    // A node that switches the rule off takes a second finger.
    app().step(0.5);
    second->log.clear();
    second->setTouchOneNodeOnce(false);
    app().touchBegan(0, Vec2(150, 150));
    app().tap(Vec2(450, 150), 1);
    app().touchEnded(0, Vec2(150, 150));
    EXPECT_EQ(second->log, (Strings{"touchAble", "click", "touchEnded"}));
    EXPECT_EQ(first->log.back(), "touchEnded");
}

TEST_F(GXTouchTest, WhatMakesANodeTouchable) {
    TestGXNode* node = TestGXNode::create(engine::Size(100, 100), Vec2(100, 100));
    bool asked = false;
    node->setOnTouchAble([&asked](engine::Node*, GXTouchEvent*) { return asked = true; });
    node->setOnTouchEnded([](engine::Node*, GXTouchEvent*) {});
    scene_->addChild(node);
    app().tap(Vec2(150, 150));
    EXPECT_FALSE(asked);

    // Switched on after entering, the listener is added at once.
    node->setClickAble(true);
    app().tap(Vec2(150, 150));
    EXPECT_TRUE(asked);

    // Zoom alone makes a node click able too.
    TestGXNode* zoomer = TestGXNode::create(engine::Size(100, 100), Vec2(400, 100));
    zoomer->setZoomAble(true, false);
    EXPECT_TRUE(zoomer->isClickAble());
    EXPECT_FALSE(zoomer->isMoveAble());
}

TEST_F(GXTouchTest, HitAreas) {
    struct Case {
        const char* name;
        std::function<void(TestGXNode*)> setup;
        Vec2 point;
        bool hit;
    };
    const Case cases[] = {
        {"content rectangle", [](TestGXNode*) {}, Vec2(199, 199), true},
        {"outside the content", [](TestGXNode*) {}, Vec2(201, 150), false},
        {"custom rect in node space",
         [](TestGXNode* n) { n->setCustomizeTouchRect(engine::Rect(100, 0, 50, 50), true); }, Vec2(220, 120), true},
        {"custom rect in world space",
         [](TestGXNode* n) { n->setCustomizeTouchRect(engine::Rect(0, 0, 50, 50), false); }, Vec2(20, 20), true},
        {"inside the hollow",
         [](TestGXNode* n) {
             n->setCustomizeTouchRect(engine::Rect(0, 0, 100, 100), true);
             n->setCustomizeHollowTouchRect(engine::Rect(25, 25, 50, 50));
         },
         Vec2(150, 150), false},
        {"around the hollow",
         [](TestGXNode* n) {
             n->setCustomizeTouchRect(engine::Rect(0, 0, 100, 100), true);
             n->setCustomizeHollowTouchRect(engine::Rect(25, 25, 50, 50));
         },
         Vec2(110, 110), true},
        {"hollow without a custom rect",
         [](TestGXNode* n) { n->setCustomizeHollowTouchRect(engine::Rect(0, 0, 100, 100)); }, Vec2(150, 150), true},
        {"custom rect cancelled",
         [](TestGXNode* n) {
             n->setCustomizeTouchRect(engine::Rect(0, 0, 50, 50), false);
             n->cancelCustomizeTouchRect();
         },
         Vec2(20, 20), false},
        {"invisible", [](TestGXNode* n) { n->setVisible(false); }, Vec2(150, 150), false},
        {"invisible but touch able",
         [](TestGXNode* n) {
             n->setVisible(false);
             n->setInvisibleTouchAble(true);
         },
         Vec2(150, 150), true},
        {"disabled", [](TestGXNode* n) { n->setEnabled(false, false); }, Vec2(150, 150), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGXNode* node = addNode(true, false);
        node->logLook = false;
        c.setup(node);
        app().tap(c.point);
        EXPECT_EQ(!node->log.empty(), c.hit);
        node->removeFromParent();
    }
}

TEST_F(GXTouchTest, AnInvisibleAncestorHidesTheNodeFromTouches) {
    engine::Node* parent = engine::Node::create();
    scene_->addChild(parent);
    TestGXNode* node = TestGXNode::create(engine::Size(100, 100), Vec2(100, 100));
    node->recordCallbacks(true, false);
    node->logLook = false;
    parent->addChild(node);
    parent->setVisible(false);
    app().tap(Vec2(150, 150));
    EXPECT_TRUE(node->log.empty());
    parent->setVisible(true);
    app().tap(Vec2(150, 150));
    EXPECT_FALSE(node->log.empty());
}

TEST_F(GXTouchTest, ListenersLiveWhileTheNodeRuns) {
    TestGXNode* node = addNode(true, false);
    node->logLook = false;
    node->retain();
    node->removeFromParent();
    scene_->addChild(node);
    node->release();
    app().tap(Vec2(150, 150));
    EXPECT_EQ(node->log, (Strings{"touchAble", "click", "touchEnded"}));

    // Removed during a touch, the node forgets it and frees the finger.
    node->retain();
    app().touchBegan(0, Vec2(150, 150));
    node->removeFromParent();
    EXPECT_FALSE(node->tracking());
    EXPECT_EQ(GXBase::globalMovingTouchId, -1);
    app().touchEnded(0, Vec2(150, 150));
    node->release();
}

TEST_F(GXTouchTest, FixedPrioritiesAndSwallowing) {
    // Two overlapping nodes: the front one takes the touch in scene-graph order.
    TestGXNode* back = addNode(true, false);
    TestGXNode* front = addNode(true, false);
    back->logLook = front->logLook = false;
    app().tap(Vec2(150, 150));
    EXPECT_TRUE(back->log.empty());
    EXPECT_FALSE(front->log.empty());
    back->removeFromParent();
    front->removeFromParent();

    // A fixed priority below 0 goes before every scene-graph listener; a priority set once the node has a
    // scene-graph listener is ignored.
    TestGXNode* fixed = TestGXNode::create(engine::Size(100, 100), Vec2(100, 100));
    fixed->recordCallbacks(true, false);
    fixed->logLook = false;
    fixed->setTouchPriority(-5);
    TestGXNode* graph = addNode(true, false);
    graph->logLook = false;
    scene_->addChild(fixed);
    graph->setTouchPriority(-10);
    EXPECT_EQ(graph->getTouchPriority(), 0);
    fixed->setTouchPriority(-7);
    EXPECT_EQ(fixed->getTouchPriority(), -7);
    app().tap(Vec2(150, 150));
    EXPECT_FALSE(fixed->log.empty());
    EXPECT_TRUE(graph->log.empty());

    // Without swallowing the touch reaches the next listener too (the one-node rule switched off there).
    fixed->log.clear();
    fixed->setTouchSwallowsTouches(false);
    graph->setTouchOneNodeOnce(false);
    app().tap(Vec2(150, 150));
    EXPECT_FALSE(fixed->log.empty());
    EXPECT_FALSE(graph->log.empty());
}

}  // namespace
}  // namespace gxtest
