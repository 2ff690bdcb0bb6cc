/*
 * Checks which listeners a touch, key or custom event reaches, and in what order. Most tests let
 * the listeners append their name and what they heard to one shared list, so a single comparison
 * shows both who was called and when. The fixture puts an empty scene on stage first, the tests
 * hang nodes with listeners on it, and the test application or the dispatcher then sends the
 * events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

class EventDispatch : public ::testing::Test {
protected:
    // Listeners bound to a node hear events only while that node is on stage, so the scene has to
    // run before a test adds its nodes.
    void SetUp() override {
        scene = Scene::create();
        app.runScene(scene);
    }

    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    /// A one-by-one listener that records every phase under its name and claims as told.
    EventListenerTouchOneByOne* listen(const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // Name and claim are captured by copy because the callbacks run long after this call has
        // returned.
        l->onTouchBegan = [this, name, claim](Touch* t, Event*) {
            calls.push_back(name + ".began" + std::to_string(t->getId()));
            // The answer decides the rest of the touch: a listener that returns false gets no
            // moved, ended or cancelled call for it.
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + ".ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { calls.push_back(name + ".cancelled"); };
        return l;
    }

    Node* nodeWithListener(Node* parent, int z, const std::string& name, bool claim, bool swallow) {
        Node* node = Node::create();
        parent->addChild(node, z);
        // The node is already in the tree here, so under a running parent its listener is live at
        // once.
        dispatcher()->addEventListenerWithSceneGraphPriority(listen(name, claim, swallow), node);
        return node;
    }

    testsupport::TestApp app;
    Scene* scene = nullptr;
    std::vector<std::string> calls;
};

}  // namespace

// Nobody claims the touch, so it passes through the whole line. Drawing goes behind (-1), parent,
// front, frontLater, with raised on top, since its global order of 10 outweighs its local -5.
// Touches run through that backwards. Negative fixed priorities come before the nodes and positive
// ones after them, each in rising order: -9999 first, then 1 and 10 at the end.
TEST_F(EventDispatch, OrderFollowsDrawOrderFrontMostFirstBetweenNegativeAndPositiveFixedPriorities) {
    Node* parent = nodeWithListener(scene, 0, "parent", false, false);
    nodeWithListener(parent, -1, "behind", false, false);
    nodeWithListener(parent, 1, "front", false, false);
    nodeWithListener(parent, 1, "frontLater", false, false);
    Node* raised = nodeWithListener(scene, -5, "raised", false, false);
    raised->setGlobalZOrder(10);
    dispatcher()->addEventListenerWithFixedPriority(listen("fixed+10", false, false), 10);
    dispatcher()->addEventListenerWithFixedPriority(listen("fixed-9999", false, false), -9999);
    dispatcher()->addEventListenerWithFixedPriority(listen("fixed+1", false, false), 1);
    app.touchBegan(0, Vec2(10, 10));
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed-9999.began0", "raised.began0", "frontLater.began0",
                                               "front.began0", "parent.began0", "behind.began0", "fixed+1.began0",
                                               "fixed+10.began0"}));
}

TEST_F(EventDispatch, SwallowingClaimerHidesTheTouchSharingClaimersBothHearIt) {
    nodeWithListener(scene, 0, "back", true, false);
    Node* middle = nodeWithListener(scene, 1, "shared", true, false);
    // This listener would swallow but does not claim, so the touch goes on to the nodes behind it.
    // It also misses the moved and ended phases, which reach only the two claimers.
    nodeWithListener(scene, 2, "front", false, true);
    app.touchBegan(0, Vec2(5, 5));
    app.touchMoved(0, Vec2(6, 6));
    app.touchEnded(0, Vec2(6, 6));
    EXPECT_EQ(calls, (std::vector<std::string>{"front.began0", "shared.began0", "back.began0", "shared.moved",
                                               "back.moved", "shared.ended", "back.ended"}));

    calls.clear();
    // Added to the node that already carries "shared". The front node still hears the touch first
    // and declines it, then the swallower takes it, so neither "shared" nor "back" is called.
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("swallower", true, true), middle);
    app.touchBegan(0, Vec2(5, 5));
    app.touchEnded(0, Vec2(5, 5));
    EXPECT_EQ(calls, (std::vector<std::string>{"front.began0", "swallower.began0", "swallower.ended"}))
        << "the later listener of a node comes first, and swallowing stops the rest";
}

TEST_F(EventDispatch, SystemCancelReachesClaimersAndFingersGetReusedDistinctIds) {
    nodeWithListener(scene, 0, "layer", true, false);
    // The platform's finger numbers 7 and 9 become touch ids 0 and 1, the lowest free ones.
    app.touchBegan(7, Vec2(1, 1));
    app.touchBegan(9, Vec2(2, 2));
    EXPECT_EQ(app.view()->getAllTouches().size(), 2u);
    // Both touches are cancelled, which also frees their ids, so finger 3 below starts at 0 again.
    app.view()->cancelAllTouches();
    app.touchBegan(3, Vec2(1, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"layer.began0", "layer.began1", "layer.cancelled", "layer.cancelled",
                                               "layer.began0"}));
}

TEST_F(EventDispatch, OffStageNodesHearNothingAndListenersMayChangeDuringDispatch) {
    Node* offStage = Node::create();
    // The node never gets a parent, so this reference keeps it alive until the release at the end
    // of the test.
    offStage->retain();
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("off", true, false), offStage);
    Node* paused = nodeWithListener(scene, 0, "paused", true, false);
    paused->pause();
    EventListenerTouchOneByOne* victim = listen("victim", true, false);
    auto* remover = EventListenerTouchOneByOne::create();
    // Changes the listeners in the middle of a dispatch. The victim is next in line, at -1 after
    // -2, but is no longer called once removed, and the listener added here does not hear the
    // touch that is under way.
    remover->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("remover");
        dispatcher()->removeEventListener(victim);
        dispatcher()->addEventListenerWithFixedPriority(listen("added", true, false), 5);
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(remover, -2);
    dispatcher()->addEventListenerWithFixedPriority(victim, -1);
    app.touchBegan(0, Vec2(1, 1));
    EXPECT_EQ(calls, std::vector<std::string>{"remover"});
    app.touchEnded(0, Vec2(1, 1));
    app.touchBegan(0, Vec2(1, 1));
    // The second touch adds another "added" listener, yet the name appears once: only the one from
    // the first touch was registered when this dispatch began. The listeners of the off-stage and
    // the paused node stay silent throughout.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "remover", "added.began0"}));
    offStage->release();
}

// Two fingers go down in one call. The swallower claims the one at x = 200 because it lies beyond
// 100, so the all-at-once listener is called once, with a list holding just the touch at x = 10.
TEST_F(EventDispatch, AllAtOnceListenersGetTouchesNoSwallowerTook) {
    std::vector<size_t> seen;
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) { seen.push_back(touches.size()); };
    dispatcher()->addEventListenerWithSceneGraphPriority(all, scene);
    auto* swallower = EventListenerTouchOneByOne::create();
    swallower->setSwallowTouches(true);
    swallower->onTouchBegan = [](Touch* t, Event*) { return t->getLocation().x > 100; };
    dispatcher()->addEventListenerWithFixedPriority(swallower, -1);
    // The view takes positions in frame coordinates, so the world points have to be converted
    // first.
    const Vec2 a = app.worldToFrame(Vec2(10, 10)), b = app.worldToFrame(Vec2(200, 10));
    const intptr_t ids[] = {1, 2};
    const float xs[] = {a.x, b.x}, ys[] = {a.y, b.y};
    app.view()->handleTouchesBegin(2, ids, xs, ys);
    EXPECT_EQ(seen, std::vector<size_t>{1});
}

TEST_F(EventDispatch, TouchLocationsAndDeltasAreInWorldPoints) {
    Vec2 began, delta, start;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        began = t->getLocation();
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) {
        delta = t->getDelta();
        start = t->getStartLocation();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    // The delta is the new location minus the previous one: 110 - 100 = 10 and 190 - 200 = -10.
    // The start location stays at the point where the touch began.
    app.touchBegan(0, Vec2(100, 200));
    app.touchMoved(0, Vec2(110, 190));
    EXPECT_NEAR(began.x, 100, 1e-3);
    EXPECT_NEAR(began.y, 200, 1e-3);
    EXPECT_NEAR(delta.x, 10, 1e-3);
    EXPECT_NEAR(delta.y, -10, 1e-3);
    EXPECT_NEAR(start.y, 200, 1e-3);
}

TEST_F(EventDispatch, KeysReachEveryRunningKeyboardListenerTopMostFirst) {
    Node* bottom = Node::create();
    Node* top = Node::create();
    scene->addChild(bottom, 1);
    scene->addChild(top, 2);
    Node* offStage = Node::create();
    offStage->retain();
    for (auto [node, name] : {std::pair<Node*, std::string>{bottom, "bottom"}, {top, "top"}, {offStage, "off"}}) {
        auto* keys = EventListenerKeyboard::create();
        // The init-capture gives each callback its own copy of the name, because the loop's
        // variable is gone by the time a key arrives. A structured binding also cannot be captured
        // plainly before C++20.
        keys->onKeyReleased = [this, name = name](EventKeyboard::KeyCode code, Event*) {
            calls.push_back(name + std::to_string(static_cast<int>(code)));
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(keys, node);
    }
    // Keys are not claimed like touches: both listeners on stage hear each release, the one with
    // the higher z order first.
    app.keyReleased(6);
    app.keyReleased(18);
    EXPECT_EQ(calls, (std::vector<std::string>{"top6", "bottom6", "top18", "bottom18"}));
    offStage->release();
}

TEST_F(EventDispatch, CustomEventsAreSynchronousInRegistrationOrderWithUserData) {
    int payload = 42;
    // Declared before the call so that the callback can name its own listener. It is captured by
    // reference, as the pointer is filled in only when addCustomEventListener returns.
    EventListenerCustom* first = nullptr;
    first = dispatcher()->addCustomEventListener("star_change_notify", [&](EventCustom* e) {
        calls.push_back("first" + std::to_string(*static_cast<int*>(e->getUserData())));
        // A listener may remove itself while it runs. The one added next waits for the following
        // dispatch, where it comes after "second".
        dispatcher()->removeEventListener(first);
        dispatcher()->addCustomEventListener("star_change_notify", [&](EventCustom*) { calls.push_back("added"); });
    });
    dispatcher()->addCustomEventListener("star_change_notify", [&](EventCustom*) { calls.push_back("second"); });
    dispatcher()->addCustomEventListener("other", [&](EventCustom*) { calls.push_back("other"); });
    // Dispatch runs the callbacks before it returns, so passing the address of a local variable is
    // enough.
    dispatcher()->dispatchCustomEvent("star_change_notify", &payload);
    EXPECT_EQ(calls, (std::vector<std::string>{"first42", "second"}));
    dispatcher()->dispatchCustomEvent("star_change_notify", &payload);
    EXPECT_EQ(calls, (std::vector<std::string>{"first42", "second", "second", "added"}));
}
