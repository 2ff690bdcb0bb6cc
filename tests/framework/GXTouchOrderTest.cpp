#include <functional>

#include "engine/Touch.h"
#include "framework/GXTouchFixture.h"

namespace gxtest {
namespace {

using engine::Vec2;

struct GestureCase {
    const char* name;
    bool click;
    bool move;
    std::function<void(testsupport::TestApp&, TestGXNode*)> gesture;
    Strings expected;
};

TEST_F(GXTouchTest, EachGestureGivesItsCallbacksInOrder) {
    const GestureCase cases[] = {
        {"tap", true, false, [](testsupport::TestApp& app, TestGXNode*) { app.tap(Vec2(150, 150)); },
         {"touchAble", "opacity:200", "opacity:255", "click", "touchEnded"}},
        {"drag", false, true,
         [](testsupport::TestApp& app, TestGXNode*) { app.drag(Vec2(150, 150), Vec2(250, 150), 2); },
         {"touchAble", "opacity:200", "willMoveTo", "moving", "willMoveTo", "moving", "opacity:255", "moveEnded",
          "touchEnded"}},
        {"small move on a click-able, move-able node", true, true,
         [](testsupport::TestApp& app, TestGXNode*) { app.drag(Vec2(150, 150), Vec2(160, 160), 2); },
         {"touchAble", "opacity:200", "willMoveTo", "moving", "willMoveTo", "moving", "opacity:255", "click",
          "touchEnded"}},
        {"tap turning into a slide", true, false,
         [](testsupport::TestApp& app, TestGXNode*) { app.drag(Vec2(150, 150), Vec2(150, 180), 2); },
         // Every move after the click is lost puts the look back, and so does the release.
         {"touchAble", "opacity:200", "opacity:255", "opacity:255", "opacity:255", "touchEnded"}},
        {"system cancel", true, false,
         [](testsupport::TestApp& app, TestGXNode*) {
             app.touchBegan(0, Vec2(150, 150));
             app.stepFrames(1);
             app.touchCancelled(0, Vec2(150, 150));
             app.stepFrames(1);
         },
         {"touchAble", "opacity:200", "touchCancelled", "opacity:255", "click", "touchEnded"}},
        {"endThisTouch during a drag", false, true,
         [](testsupport::TestApp& app, TestGXNode* node) {
             int calls = 0;
             node->setOnWillMoveTo([node, &calls](engine::Node*, GXTouchEvent* event) {
                 node->log.push_back("willMoveTo");
                 if (++calls == 2) node->endThisTouch(event->touch);
                 return true;
             });
             app.touchBegan(0, Vec2(150, 150));
             app.touchMoved(0, Vec2(170, 150));
             app.touchMoved(0, Vec2(190, 150));
             node->log.push_back("tick");
             app.stepFrames(1);
             app.touchMoved(0, Vec2(210, 150));
             app.touchEnded(0, Vec2(210, 150));
             app.stepFrames(1);
         },
         {"touchAble", "opacity:200", "willMoveTo", "moving", "willMoveTo", "tick", "opacity:255", "moveEnded",
          "touchEnded"}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGXNode* node = addNode(c.click, c.move);
        c.gesture(app(), node);
        EXPECT_EQ(node->log, c.expected);
        EXPECT_FALSE(node->tracking());
        EXPECT_EQ(GXBase::globalMovingTouchId, -1);
        node->removeFromParent();
    }
    EXPECT_TRUE(app().logContains("GXUtils: touchCancelled: touch cancelled"));
}

TEST_F(GXTouchTest, DraggingMovesTheNodeWithTheFinger) {
    TestGXNode* node = addNode(false, true);
    app().drag(Vec2(150, 150), Vec2(250, 120), 4);
    EXPECT_EQ(node->getPosition(), Vec2(200, 70));
}

TEST_F(GXTouchTest, AClickEndsAtFifteenPoints) {
    struct Case {
        Vec2 drift;
        bool clicks;
    };
    const Case cases[] = {{Vec2(14.9f, 14.9f), true}, {Vec2(15, 0), false}, {Vec2(0, -15), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drift.x << "," << c.drift.y);
        TestGXNode* node = addNode(true, false);
        app().touchBegan(0, Vec2(150, 150));
        app().touchMoved(0, Vec2(150, 150) + c.drift);
        const bool lookKept = node->log.back() == "opacity:200";
        app().touchEnded(0, Vec2(150, 150) + c.drift);
        EXPECT_EQ(lookKept, c.clicks);
        EXPECT_EQ(std::count(node->log.begin(), node->log.end(), "click"), c.clicks ? 1 : 0);
        node->removeFromParent();
    }
}

TEST_F(GXTouchTest, QuickTapsGiveClicksOrDoubleClicks) {
    const auto tapsOf = [this](bool withDoubleClick) {
        TestGXNode* node = addNode(true, false);
        if (!withDoubleClick) node->setOnDoubleClick(nullptr);
        node->logLook = false;
        for (int i = 0; i < 3; ++i) {
            app().tap(Vec2(150, 150));
            app().stepFrames(10);  // 12 frames from one release to the next: 200 ms
        }
        Strings callbacks;
        for (const std::string& entry : node->log)
            if (entry == "click" || entry == "doubleClick") callbacks.push_back(entry);
        node->removeFromParent();
        return callbacks;
    };
    EXPECT_EQ(tapsOf(true), (Strings{"click", "doubleClick", "doubleClick"}));
    EXPECT_EQ(tapsOf(false), (Strings{"click", "click", "click"}));
}

TEST_F(GXTouchTest, ASlowSecondTapIsAClickAgain) {
    TestGXNode* node = addNode(true, false);
    node->logLook = false;
    app().tap(Vec2(150, 150));
    app().step(0.3);
    app().tap(Vec2(150, 150));
    EXPECT_EQ(std::count(node->log.begin(), node->log.end(), "click"), 2);
}

TEST_F(GXTouchTest, ANodeDisabledWhileHeldDoesNotClick) {
    TestGXNode* clickNode = addNode(true, false);
    clickNode->logLook = false;
    app().touchBegan(0, Vec2(150, 150));
    clickNode->setEnabled(false, false);
    app().touchEnded(0, Vec2(150, 150));
    EXPECT_EQ(clickNode->log, (Strings{"touchAble", "touchEnded"}));

    TestGXNode* slider = addNode(true, true, Vec2(400, 100));
    slider->logLook = false;
    app().touchBegan(0, Vec2(450, 150));
    slider->setEnabled(false, false);
    app().touchMoved(0, Vec2(480, 150));
    app().touchEnded(0, Vec2(480, 150));
    EXPECT_EQ(slider->log, (Strings{"touchAble", "willMoveTo", "moving", "moveEnded", "touchEnded"}));
    // Disabled, it now takes no touch at all.
    slider->log.clear();
    app().tap(Vec2(500, 150));
    EXPECT_TRUE(slider->log.empty());
}

TEST_F(GXTouchTest, ATouchAbleVetoFreesTheFinger) {
    TestGXNode* holder = addNode(true, false);
    TestGXNode* vetoer = addNode(true, false, Vec2(400, 100));
    vetoer->touchAbleAnswer = false;
    vetoer->setTouchOneNodeOnce(false);
    app().touchBegan(0, Vec2(150, 150));
    EXPECT_EQ(GXBase::globalMovingTouchId, 0);

    app().touchBegan(1, Vec2(450, 150));
    EXPECT_EQ(vetoer->log, Strings{"touchAble"});
    EXPECT_FALSE(vetoer->tracking());
    EXPECT_EQ(GXBase::globalMovingTouchId, -1);
    app().touchEnded(1, Vec2(450, 150));
    app().touchEnded(0, Vec2(150, 150));
    EXPECT_EQ(holder->log.back(), "touchEnded");
}

TEST_F(GXTouchTest, WillMoveToVetoesOrEditsTheStep) {
    TestGXNode* node = addNode(false, true);
    node->willMoveToAnswer = false;
    app().drag(Vec2(150, 150), Vec2(250, 150), 2);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    EXPECT_EQ(std::count(node->log.begin(), node->log.end(), "moving"), 0);

    // The callback sees the clamped proposal; what it writes stands unclamped.
    node->setMoveAbleRect(engine::Rect(0, 0, 130, 100));
    std::vector<Vec2> proposals;
    node->setOnWillMoveTo([&proposals](engine::Node*, GXTouchEvent* event) {
        proposals.push_back(Vec2(event->x, event->y));
        event->x = 500;
        return true;
    });
    app().touchBegan(0, Vec2(150, 150));
    app().touchMoved(0, Vec2(250, 170));
    app().touchEnded(0, Vec2(250, 170));
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(proposals[0], Vec2(130, 100));
    EXPECT_EQ(node->getPosition(), Vec2(500, 100));
}

TEST_F(GXTouchTest, AxisLocksAndAbsoluteDrags) {
    TestGXNode* node = addNode(false, true);
    node->setVerticalMove(false);
    app().drag(Vec2(150, 150), Vec2(180, 190), 1);
    EXPECT_EQ(node->getPosition(), Vec2(130, 100));

    // Both axes off: moving reports the touch in parent space and nothing moves.
    node->setHorizontalMove(false);
    node->log.clear();
    std::vector<Vec2> reported;
    node->setOnMoving(
        [&reported](engine::Node*, GXTouchEvent* event) { reported.push_back(Vec2(event->x, event->y)); });
    app().drag(Vec2(150, 150), Vec2(170, 160), 1);
    EXPECT_EQ(node->getPosition(), Vec2(130, 100));
    EXPECT_EQ(reported, std::vector<Vec2>{Vec2(170, 160)});
    EXPECT_EQ(std::count(node->log.begin(), node->log.end(), "willMoveTo"), 0);

    // Moved by code mid-drag: relative drags go on from there, absolute ones from the start.
    for (const bool relative : {true, false}) {
        node->setHorizontalMove(true);
        node->setVerticalMove(true);
        node->setOnMoving(nullptr);
        node->setRelativeMove(relative);
        node->setPosition(100, 100);
        app().touchBegan(0, Vec2(150, 150));
        app().touchMoved(0, Vec2(160, 150));
        node->setPosition(300, 300);
        app().touchMoved(0, Vec2(170, 150));
        app().touchEnded(0, Vec2(170, 150));
        EXPECT_EQ(node->getPosition(), relative ? Vec2(310, 300) : Vec2(120, 100)) << relative;
    }
}

TEST_F(GXTouchTest, EventRecordsCarryDeltasAndTurns) {
    TestGXNode* node = addNode(false, true);
    std::vector<GXTouchEvent> events;
    node->setOnMoving([&events](engine::Node*, GXTouchEvent* event) { events.push_back(*event); });
    app().touchBegan(0, Vec2(150, 150));
    app().stepFrames(3);
    app().touchMoved(0, Vec2(180, 140));  // right
    app().touchMoved(0, Vec2(210, 130));  // right again
    app().touchMoved(0, Vec2(180, 135));  // turns left: the origin becomes (210, 130)
    app().touchMoved(0, Vec2(170, 136));
    app().touchEnded(0, Vec2(170, 136));
    ASSERT_EQ(events.size(), 4u);
    EXPECT_FLOAT_EQ(events[1].deltaX, 60.0f);
    EXPECT_FLOAT_EQ(events[1].stepX, 30.0f);
    EXPECT_FLOAT_EQ(events[1].offsetX, 60.0f);
    EXPECT_FLOAT_EQ(events[2].maxDeltaX, 60.0f);
    EXPECT_FLOAT_EQ(events[2].maxDeltaY, 20.0f);
    // The turning event still measures from the start; the next one from where the drag turned.
    EXPECT_FLOAT_EQ(events[2].turnDeltaX, 30.0f);
    EXPECT_FLOAT_EQ(events[3].turnDeltaX, -40.0f);
    EXPECT_EQ(events[3].duration, 50);
    EXPECT_EQ(events[3].owner, static_cast<GXBase*>(node));
}

}  // namespace
}  // namespace gxtest
