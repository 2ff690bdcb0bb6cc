/*
 * Tests the node animations of Interaction: change, show, hide, move, idle and tip, with their
 * callbacks, delays and stop calls. Most tests are tables whose rows hold a lambda that starts an
 * animation and the duration, pose or callback count expected of it; a loop gives each row a node,
 * steps frames and compares. The scale saved by the fixture, 2 by 1.5, is the base many expected
 * poses are derived from. Counting callbacks write to local variables by reference, so a node is
 * normally taken out of the scene before its counter goes out of scope.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "app/Common.h"
#include "framework/GXLayer.h"
#include "support/ImageFixtures.h"
#include "ui/InteractionFixture.h"
#include "ui/UnionData.h"

namespace interactiontest {
namespace {

using engine::Node;

TEST_F(InteractionTest, DurationsMatchTheActionsAndEndInTheirPoses) {
    const Vec2 target(400.0f, 100.0f);
    // The start function returns the duration it promises; the tag names the action whose real
    // running time is measured against it. checkEnd runs once that action is gone.
    struct Case {
        const char* what;
        std::function<float(GXSprite*)> start;
        float duration;
        int tag;
        std::function<void(GXSprite*)> checkEnd;
    };
    // Makes a check for a final scale. It also demands a visible, fully opaque node, so a show
    // that stops half faded fails.
    const auto scaledTo = [](float x, float y) {
        return [x, y](GXSprite* n) {
            EXPECT_NEAR(n->getScaleX(), x, 1e-4f);
            EXPECT_NEAR(n->getScaleY(), y, 1e-4f);
            EXPECT_TRUE(n->isVisible());
            EXPECT_EQ(n->getOpacity(), 255);
        };
    };
    // The point is captured by value because callers pass temporaries such as target + Vec2(10,
    // 5), which are gone by the time the check runs.
    const auto at = [](const Vec2& p) {
        return [p](GXSprite* n) {
            EXPECT_NEAR(n->getPositionX(), p.x, 1e-3f);
            EXPECT_NEAR(n->getPositionY(), p.y, 1e-3f);
        };
    };
    // A delay is added to the running time and the time factor multiplies it. A press takes 0.37
    // s, so 0.2 s of delay gives 0.57 s; a spring back takes the same 0.37 s, so factor 2 gives
    // 0.74 s. The final scales are products of the resting scale, 0.9 x 2 = 1.8 for a pressed x,
    // except in the two rows that name a scale of 0.5 outright.
    const Case cases[] = {
        {"press after 0.2", [](GXSprite* n) { return Interaction::change(n, 0, 0.2f, 1.0f, nullptr); }, 0.57f,
         Interaction::kTagChange, scaledTo(0.9f * kRestScaleX, 0.9f * kRestScaleY)},
        {"spring back, time 2", [](GXSprite* n) { return Interaction::change(n, 1, 0.0f, 2.0f, nullptr); }, 0.74f,
         Interaction::kTagChange, scaledTo(kRestScaleX, kRestScaleY)},
        {"pop", [](GXSprite* n) { return Interaction::showDefault(n, 0); }, 0.3f, Interaction::kTagShow,
         scaledTo(kRestScaleX, kRestScaleY)},
        {"fade in after 0.1", [](GXSprite* n) { return Interaction::show(n, 1, 0.1f, 1.0f, 0.3f, nullptr, nullptr); },
         0.4f, Interaction::kTagShow, scaledTo(kRestScaleX, kRestScaleY)},
        {"shrink in", [](GXSprite* n) { return Interaction::showDefault(n, 2); }, 0.2f, Interaction::kTagShow,
         scaledTo(kRestScaleX, kRestScaleY)},
        {"elastic pop", [](GXSprite* n) { return Interaction::showDefault(n, 3); }, 0.57f, Interaction::kTagShow,
         scaledTo(kRestScaleX, kRestScaleY)},
        // The time factor is the final scale; the steps stay 0.15 s.
        {"pop to 0.5", [](GXSprite* n) { return Interaction::show(n, 4, 0.0f, 0.5f, 0.3f, nullptr, nullptr); },
         0.3f, Interaction::kTagShow, scaledTo(0.5f, 0.5f)},
        {"shrink where it stands", [](GXSprite* n) { return Interaction::hideDefault(n, 0); }, 0.5f,
         Interaction::kTagHide,
         [this](GXSprite* n) {
             // Hiding ends with an invisible node that stays where it was, at scale 0.
             EXPECT_FALSE(n->isVisible());
             EXPECT_EQ(n->getPosition(), rest);
             EXPECT_NEAR(n->getScaleX(), 0.0f, 1e-4f);
         }},
        {"bounce to 0.5",
         [](GXSprite* n) { return Interaction::hide(n, 3, 0.0f, 0.5f, Vec2(-9999, -9999), false, nullptr, nullptr); },
         0.3f, Interaction::kTagHide,
         [](GXSprite* n) {
             EXPECT_FALSE(n->isVisible());
             EXPECT_NEAR(n->getScaleY(), 0.5f, 1e-4f);
         }},
        {"drop in",
         [target](GXSprite* n) {
             // The offset is added to the target, so the node comes to rest at (410, 105).
             return Interaction::move(n, 4, target, 0.0f, 0.0f, Vec2(10, 5), 1.0f, nullptr, nullptr);
         },
         0.55f, Interaction::kTagMove, at(target + Vec2(10, 5))},
        {"default time, twice as slow",
         [target](GXSprite* n) { return Interaction::move(n, 1, target, 0.0f, 0.0f, Vec2(), 2.0f, nullptr, nullptr); },
         1.0f, Interaction::kTagMove, at(target)},
        {"move after 1", [target](GXSprite* n) { return Interaction::moveDelayWithEndFunc(n, 0, target, 1.0f, nullptr); },
         1.2f, Interaction::kTagMove, at(target)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GXSprite* node = restingSprite();
        // This call starts the animation as well as returning the promised duration, so it has to
        // come before the measurement.
        EXPECT_NEAR(c.start(node), c.duration, 1e-4f);
        // The measured time is a whole number of frames, so it can miss the exact duration by a
        // frame or two.
        EXPECT_NEAR(secondsUntilDone(node, c.tag), c.duration, 2.5f * kFrame);
        c.checkEnd(node);
        node->removeFromParent();
    }
}

TEST_F(InteractionTest, HideWithRemovalCountsAsHidingUntilTheNodeIsGone) {
    GXSprite* node = restingSprite();
    // The animation removes the node from the scene at its end; without this reference the checks
    // after that could read a destroyed object.
    node->retain();
    EXPECT_NEAR(Interaction::hide(node, 1, 0.0f, 1.0f, Vec2(-9999, -9999), true, nullptr, nullptr), 0.5f, 1e-4f);
    // 0.45 s is just short of the 0.5 s the hide lasts, and the next step reaches 0.55 s, just
    // past it.
    app.step(0.45);
    EXPECT_TRUE(Interaction::isHide(node));
    EXPECT_EQ(node->getParent(), scene);
    app.step(0.1);
    EXPECT_FALSE(Interaction::isHide(node));
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(node->isVisible());
    node->release();
}

TEST_F(InteractionTest, DropInStartsAboveTheWindowAndOvershootsBelowTheTarget) {
    GXSprite* node = restingSprite();
    // The start lies half the unscaled height above the window, 30, plus 10. Half the scaled
    // height would be 45, which the tolerance of 5 tells apart.
    node->setContentSize(engine::Size(40.0f, 60.0f));
    const Vec2 target(300.0f, 200.0f);
    // Slow enough that the first frame barely leaves the starting place.
    Interaction::move(node, 4, target, 0.0f, 10.0f, Vec2(), 1.0f, nullptr, nullptr);
    app.stepFrames(1);
    EXPECT_NEAR(node->getPositionY(), testsupport::TestApp::kDesignHeight + 30.0f + 10.0f, 5.0f);
    // Follows the lowest point over the next 300 frames, because the overshoot to y = 180, 20
    // below the target, is passed through and is not the final position.
    float lowest = node->getPositionY();
    for (int frame = 0; frame < 5 * 60; ++frame) {
        app.stepFrames(1);
        lowest = std::min(lowest, node->getPositionY());
    }
    EXPECT_NEAR(lowest, target.y - 20.0f, 0.5f);
    EXPECT_EQ(node->getPositionX(), target.x);
}

TEST_F(InteractionTest, TipsRepeatTheirCountOrTheKindsDefault) {
    // A repeat of zero or less asks for the default count of the kind. Kind 0 shows it: 0 and -1
    // both give three pulses, 0.9 s, while 2 gives 0.6 s.
    struct Case {
        int kind;
        int repeat;
        float seconds;
    };
    // Durations at time factor 1: pulse 0.3 a repeat; blinks 1 + 2 a repeat; picture blink 1; wiggle 0.12 +
    // 0.22; swing 1 + 2; half fade 2.
    const Case cases[] = {{0, 0, 0.9f},  {0, -1, 0.9f}, {0, 2, 0.6f},  {1, 0, 7.0f}, {2, 0, 3.0f},
                          {3, -2, 7.0f}, {4, 0, 1.0f},  {5, -1, 9.0f}, {6, 0, 6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " repeat " << c.repeat);
        GXSprite* node = restingSprite();
        int ends = 0;
        Interaction::tip(node, c.kind, 0.0f, c.repeat, false, 0.0f, 1.0f, nullptr, counting(ends));
        EXPECT_TRUE(Interaction::isTip(node));
        int frames = 0;
        // The end callback stops the loop. The limit of 1200 frames makes a callback that never
        // comes fail the check instead of hanging the test.
        while (ends == 0 && frames < 20 * 60) {
            app.stepFrames(1);
            ++frames;
        }
        EXPECT_NEAR(static_cast<float>(frames) * kFrame, c.seconds, 2.5f * kFrame);
        // The callback runs as part of the tip, so one more frame is given for the finished action
        // to leave the node.
        app.stepFrames(1);
        EXPECT_FALSE(Interaction::isTip(node));
        node->removeFromParent();
    }
}

TEST_F(InteractionTest, DefaultTipRepeatsForEverWithAPauseAndNotRepeatRunsOnce) {
    GXSprite* forever = restingSprite();
    GXSprite* once = restingSprite();
    int foreverStarts = 0;
    int onceStarts = 0;
    // The calls below get plain pointers, so these objects stay owned by the test and live until
    // its end.
    const std::unique_ptr<UnionData> foreverStart(UnionData::create(counting(foreverStarts)));
    const std::unique_ptr<UnionData> onceStart(UnionData::create(counting(onceStarts)));
    Interaction::tipDefault(forever, 0, nullptr, nullptr, nullptr, nullptr, nullptr, foreverStart.get());
    Interaction::tipNotRepeat(once, 0, nullptr, nullptr, nullptr, nullptr, onceStart.get());
    // A cycle is the 0.9 s pulse and the 5 s pause: starts at 0, 5.9 and 11.8.
    app.step(12.0);
    EXPECT_EQ(foreverStarts, 3);
    EXPECT_TRUE(Interaction::isTip(forever));
    // The other sprite ran its start callback once, and its tip ended with the 0.9 s pulse instead
    // of entering a pause.
    EXPECT_EQ(onceStarts, 1);
    EXPECT_FALSE(Interaction::isTip(once));
}

TEST_F(InteractionTest, ASecondIdleRestoresResavesAndReplacesTheFirst) {
    GXSprite* node = restingSprite();
    Interaction::idle(node, 1, 0.0f, 1.0f, nullptr);
    // The breath has to be visibly under way here; otherwise the return to the resting scale below
    // would prove nothing.
    app.step(0.4);
    EXPECT_GT(node->getScaleX(), 1.02f * kRestScaleX);
    Interaction::idle(node, 1, 0.0f, 1.0f, nullptr);
    // The second call puts the saved scale back before it saves again. Saving in mid breath would
    // make the stretched scale the new base, and the node would grow with every restart.
    EXPECT_EQ(node->getScaleX(), kRestScaleX);
    EXPECT_EQ(node->getScaleY(), kRestScaleY);
    EXPECT_EQ(node->getSavedScaleX(), kRestScaleX);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    float highest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        app.stepFrames(1);
        highest = std::max(highest, node->getScaleY());
    }
    // The peak is 1.1 times the saved scale, 1.65 for y. A higher value would mean that the base
    // had drifted.
    EXPECT_NEAR(highest, 1.1f * kRestScaleY, 0.01f);

    // A delayed start counts as idle while it waits.
    Interaction::idle(node, 2, 0.5f, 1.0f, nullptr);
    EXPECT_TRUE(Interaction::isIdle(node));
    EXPECT_NE(node->getActionByTag(Interaction::kTagIdleStart), nullptr);
    EXPECT_EQ(node->getActionByTag(Interaction::kTagIdle), nullptr);
    app.step(0.55);
    EXPECT_TRUE(Interaction::isIdle(node));
    EXPECT_NE(node->getActionByTag(Interaction::kTagIdle), nullptr);
    Interaction::stopIdle(node);
    EXPECT_FALSE(Interaction::isIdle(node));
    // Stopping restores the saved scale exactly, without an animation.
    EXPECT_EQ(node->getScaleY(), kRestScaleY);
}

TEST_F(InteractionTest, PressDuringASpringBackStartsFromTheSavedScale) {
    GXSprite* node = restingSprite();
    Interaction::change(node, 0, 0.0f, 1.0f, nullptr);
    // 0.4 s outlasts the 0.37 s press, so the node rests at 0.9 times its saved scale.
    app.step(0.4);
    EXPECT_NEAR(node->getScaleX(), 0.9f * kRestScaleX, 1e-4f);
    Interaction::change(node, 1, 0.0f, 1.0f, nullptr);
    // In the middle of the spring back the scale is above the saved one. This is the moment at
    // which a press could pick up a wrong base.
    app.step(0.15);
    EXPECT_GT(node->getScaleX(), kRestScaleX);
    Interaction::change(node, 0, 0.0f, 1.0f, nullptr);
    // The new press first returns to the saved scale, so it ends at 0.9 x 2 = 1.8 again. From a
    // live scale of, say, 2.1 it would end at 1.89.
    EXPECT_EQ(node->getScaleX(), kRestScaleX);
    EXPECT_EQ(node->getSavedScaleX(), kRestScaleX);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    app.step(0.4);
    EXPECT_NEAR(node->getScaleX(), 0.9f * kRestScaleX, 1e-4f);
    EXPECT_NEAR(node->getScaleY(), 0.9f * kRestScaleY, 1e-4f);

    // A spring back without a press returns to whatever scale was saved.
    GXSprite* unpressed = restingSprite();
    // Changed after the save, so the saved scale stays 2 by 1.5 and the spring back has to return
    // to it from 0.3.
    unpressed->setScale(0.3f);
    Interaction::change(unpressed, 1, 0.0f, 1.0f, nullptr);
    app.step(0.4);
    EXPECT_NEAR(unpressed->getScaleX(), kRestScaleX, 1e-4f);
}

TEST_F(InteractionTest, StopTipPutsBackWhatTheTipChanged) {
    // The two pictures differ only by the _blink ending of the name, and both must exist before
    // the tip of kind 2 swaps them.
    app.writeAsset("pics/star.png", testsupport::encodePng(testsupport::Pixels::filled(8, 8, 255, 0, 0, 255)));
    app.writeAsset("pics/star_blink.png", testsupport::encodePng(testsupport::Pixels::filled(8, 8, 0, 0, 255, 255)));
    // The time in after is chosen to fall inside the tip, while the property under test is away
    // from its resting value.
    struct Case {
        int kind;
        float after;
        std::function<void(GXSprite*)> check;
    };
    // Not zero, so a stop that merely resets the rotation to 0 fails the check.
    const float savedRotation = 20.0f;
    const auto rotation = [savedRotation](GXSprite* n) { EXPECT_EQ(n->getRotation(), savedRotation); };
    // Stopping does not mean the same opacity for both fading kinds: kind 1 leaves the node at 0,
    // kind 3 at 255.
    const Case cases[] = {
        {0, 0.1f,
         [](GXSprite* n) {
             EXPECT_EQ(n->getScaleX(), kRestScaleX);
             EXPECT_EQ(n->getScaleY(), kRestScaleY);
         }},
        {1, 0.3f, [](GXSprite* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {2, 0.6f, [](GXSprite* n) { EXPECT_EQ(n->getSpriteFileName(), "pics/star.png"); }},
        {3, 0.6f, [](GXSprite* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {4, 0.05f, rotation},
        {5, 0.3f, rotation},
        {6, 0.3f, rotation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        GXSprite* node = GXSprite::create("pics/star.png", true);
        node->setPosition(rest);
        node->setScaleX(kRestScaleX);
        node->setScaleY(kRestScaleY);
        node->setRotation(savedRotation);
        scene->addChild(node);
        node->saveCurrentProperties();
        Interaction::tipDefault(node, c.kind);
        app.step(c.after);
        // Makes sure the second picture is really showing, so that finding the first one after the
        // stop means it was put back.
        if (c.kind == 2) {
            EXPECT_EQ(node->getSpriteFileName(), "pics/star_blink.png");
        }
        Interaction::stopTip(node);
        EXPECT_FALSE(Interaction::isTip(node));
        app.stepFrames(1);  // the framework fades of kinds 1 and 3 take one step
        c.check(node);
        node->removeFromParent();
    }
}

TEST_F(InteractionTest, APendingStartGivesUpItsAnimationWhenItFiresIsStoppedOrTheNodeGoes) {
    // Each start uses a delay of 0.5 s and hands over one callback; stop is the matching way to
    // cancel, before or after the delay has passed.
    struct Family {
        const char* what;
        std::function<void(Node*, engine::CallFunc*)> start;
        std::function<void(Node*)> stop;
    };
    const Family families[] = {
        // The cycle callback of a quick breath runs at 0.16 s of it.
        {"idle", [](Node* n, engine::CallFunc* cb) { Interaction::idle(n, 1, 0.5f, 0.1f, cb); },
         [](Node* n) { Interaction::stopIdle(n); }},
        {"tip",
         [](Node* n, engine::CallFunc* cb) { Interaction::tip(n, 0, 0.5f, 1, true, 5.0f, 1.0f, cb, nullptr); },
         [](Node* n) { Interaction::stopTip(n); }},
        {"tip2", [](Node* n, engine::CallFunc* cb) { Interaction::tip2(n, 0.5f, 1, true, 5.0f, 1.0f, cb, nullptr); },
         [](Node* n) { Interaction::stopTip2(n); }},
        {"move",
         [](Node* n, engine::CallFunc* cb) {
             Interaction::move(n, 2, Vec2(0, 0), 0.5f, 1.0f, Vec2(), 1.0f, cb, nullptr);
         },
         [](Node* n) { n->stopActionByTag(Interaction::kTagMove); }},
    };
    // Fired lets the delay run out, Stopped cancels during the delay, and Removed takes the node
    // out of the scene during it.
    enum class Way { Fired, Stopped, Removed };
    for (const Family& family : families) {
        for (const Way way : {Way::Fired, Way::Stopped, Way::Removed}) {
            SCOPED_TRACE(testing::Message() << family.what << " " << static_cast<int>(way));
            GXSprite* node = restingSprite();
            auto token = std::make_shared<int>(0);
            // A weak pointer does not keep the token alive, so it shows when the last callback
            // holding the token has been destroyed.
            const std::weak_ptr<int> watch = token;
            int calls = 0;
            family.start(node, owning(token, calls));
            // From here on the callback is the only owner of the token.
            token.reset();
            // At 0.2 s the start is still pending. The next step reaches 0.7 s, 0.2 s after the
            // delay has passed and enough for the idle callback at 0.16 s.
            app.step(0.2);
            if (way == Way::Stopped) family.stop(node);
            if (way == Way::Removed) node->removeFromParent();
            app.step(0.5);
            EXPECT_EQ(calls, way == Way::Fired ? 1 : 0);
            if (way == Way::Fired) {
                EXPECT_FALSE(watch.expired());  // the animation runs and holds its callback
                // The animation is still running at this point, so its callback is freed only
                // after an explicit stop.
                family.stop(node);
                app.stepFrames(1);
            }
            EXPECT_TRUE(watch.expired());
            // A node that was removed had no other reference held by the test, so it must not be
            // touched again here.
            if (way != Way::Removed) node->removeFromParent();
        }
    }
    // No table row for the quick move's sound: nothing was played.
    EXPECT_FALSE(Common::sound.tickScheduled);
}

TEST_F(InteractionTest, PlainNodesNullsAndUnknownKindsStartNothing) {
    Node* plain = Node::create();
    scene->addChild(plain);
    GXSprite* sprite = restingSprite();
    GXLayer* layer = engine::createAutoreleased<GXLayer>();
    scene->addChild(layer);
    // Counted after all the nodes were added. A score adds its labels to the scene, so an
    // unchanged count at the end also rules out labels.
    const size_t children = scene->getChildrenCount();
    struct Case {
        const char* what;
        Node* node;
        std::function<float(Node*)> start;
    };
    // Starts one animation of each of these families and adds up the durations returned; idle and
    // tip return nothing and are judged by the running actions.
    const auto allFamilies = [](Node* n) {
        Interaction::idle(n, 0, 0.0f, 1.0f, nullptr);
        Interaction::tip(n, 0, 0.0f, 0, true, 5.0f, 1.0f, nullptr, nullptr);
        return Interaction::change(n, 0, 0.0f, 1.0f, nullptr) + Interaction::show(n, 0, 0, 1, 0.3f, nullptr, nullptr) +
               Interaction::hide(n, 0, 0, 1, Vec2(-9999, -9999), false, nullptr, nullptr);
    };
    const Case cases[] = {
        {"plain node", plain, allFamilies},
        {"null node",
         nullptr,
         [&](Node*) {
             Interaction::tip2(nullptr, 0.0f, 0, true, 5.0f, 1.0f, nullptr, nullptr);
             Interaction::score(nullptr, 0, Vec2(), "fonts/textnum.fnt", 1, 3, nullptr);
             Interaction::stopIdle(nullptr);
             Interaction::stopTip(nullptr);
             Interaction::stopTip2(nullptr);
             return allFamilies(nullptr) + Interaction::move(nullptr, 0, Vec2(), 0, 0, Vec2(), 1, nullptr, nullptr);
         }},
        {"picture blink on a layer", layer,
         [](Node* n) {
             // Kind 2 swaps sprite pictures, so a framework node that is not a sprite starts
             // nothing.
             Interaction::tip(n, 2, 0.0f, 0, true, 5.0f, 1.0f, nullptr, nullptr);
             return 0.0f;
         }},
        {"unknown kinds", sprite,
         [](Node* n) {
             // Each number is one past the last kind of its family or negative: idle has kinds up
             // to 2, tip up to 6, show up to 4, hide up to 3 and move up to 4.
             Interaction::idle(n, 3, 0.0f, 1.0f, nullptr);
             Interaction::tip(n, 7, 0.0f, 0, true, 5.0f, 1.0f, nullptr, nullptr);
             Interaction::tip(n, -1, 0.0f, 0, true, 5.0f, 1.0f, nullptr, nullptr);
             Interaction::score(n, 2, Vec2(), "fonts/textnum.fnt", 1, 3, nullptr);
             return Interaction::change(n, 2, 0, 1, nullptr) + Interaction::show(n, 5, 0, 1, 0.3f, nullptr, nullptr) +
                    Interaction::hide(n, 4, 0, 1, Vec2(), false, nullptr, nullptr) +
                    Interaction::move(n, 5, Vec2(), 0, 0, Vec2(), 1, nullptr, nullptr) +
                    Interaction::move(n, -1, Vec2(), 0, 0, Vec2(), 1, nullptr, nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.start(c.node), 0.0f);
        // The table has a null row, so the count of actions is read only for real nodes, while the
        // state queries are also asked about null.
        if (c.node) {
            EXPECT_EQ(c.node->getNumberOfRunningActions(), 0);
        }
        EXPECT_FALSE(Interaction::isChange(c.node) || Interaction::isIdle(c.node) || Interaction::isShow(c.node) ||
                     Interaction::isHide(c.node) || Interaction::isTip(c.node) || Interaction::isMove(c.node));
    }
    EXPECT_EQ(scene->getChildrenCount(), children);

    // Any node moves and blinks, but the tests answer only for framework nodes.
    Interaction::move(plain, 0, Vec2(100, 0), 0.0f, 0.0f, Vec2(), 1.0f, nullptr, nullptr);
    Interaction::tip2(plain, 0.0f, 1, false, 0.0f, 1.0f, nullptr, nullptr);
    // Halfway through the 0.2 s move both actions can be found by their tags, although isMove and
    // isTip answer false.
    app.step(0.1);
    EXPECT_NE(plain->getActionByTag(Interaction::kTagMove), nullptr);
    EXPECT_NE(plain->getActionByTag(Interaction::kTagTipFadeFromTransparent), nullptr);
    EXPECT_FALSE(Interaction::isMove(plain));
    EXPECT_FALSE(Interaction::isTip(plain));
    app.step(0.2);
    EXPECT_EQ(plain->getPosition(), Vec2(100, 0));
}

// The values are read by their type: an integer where a float belongs is ignored and the default
// applies. Only the returned durations are compared, so no frame is stepped.
TEST_F(InteractionTest, OptionalValuesOfAnotherKindCountAsAbsent) {
    GXSprite* node = restingSprite();
    const std::unique_ptr<UnionData> three(UnionData::create(3));
    const std::unique_ptr<UnionData> half(UnionData::create(0.5f));
    const std::unique_ptr<UnionData> empty(UnionData::create());
    EXPECT_NEAR(Interaction::changeDefault(node, 0, three.get(), three.get()), 0.37f, 1e-4f);
    // The float is taken as a delay, 0.5 + 0.37 = 0.87 s, and the empty value counts as no time
    // factor.
    EXPECT_NEAR(Interaction::changeDefault(node, 0, half.get(), empty.get()), 0.87f, 1e-4f);
    // The factor 0.5 halves the 0.3 s of the fade, and the integer in the last place changes
    // nothing.
    EXPECT_NEAR(Interaction::showDefault(node, 1, nullptr, half.get(), three.get()), 0.15f, 1e-4f);
    // The first value delays the hide of 0.5 s by another 0.5 s; the float in the last place is
    // ignored.
    EXPECT_NEAR(Interaction::hideDefault(node, 1, half.get(), nullptr, half.get()), 1.0f, 1e-4f);
    EXPECT_NEAR(Interaction::moveDefault(node, 3, rest, nullptr, three.get(), nullptr, half.get()), 0.15f, 1e-4f);
}

TEST_F(InteractionTest, CallbackShortcutsRunTheirCallbackWhereItBelongs) {
    // firstCall is the time in seconds until the callback runs: 0 for a start callback, the full
    // duration for an end callback.
    struct Case {
        const char* what;
        std::function<float(GXSprite*, engine::CallFunc*)> start;
        float firstCall;
    };
    const Case cases[] = {
        {"show start", [](GXSprite* n, engine::CallFunc* cb) { return Interaction::showWithStartFunc(n, 0, cb); }, 0},
        {"show end", [](GXSprite* n, engine::CallFunc* cb) { return Interaction::showWithEndFunc(n, 0, cb); }, 0.3f},
        {"hide start", [](GXSprite* n, engine::CallFunc* cb) { return Interaction::hideWithStartFunc(n, 1, cb); }, 0},
        {"hide end", [](GXSprite* n, engine::CallFunc* cb) { return Interaction::hideWithEndFunc(n, 1, cb); }, 0.5f},
        {"tip start",
         [](GXSprite* n, engine::CallFunc* cb) {
             Interaction::tipWithStartFunc(n, 0, cb);
             // Tips return no duration, so 0 only satisfies the signature; the loop does not use
             // the result.
             return 0.0f;
         },
         0},
        {"tip end",
         [](GXSprite* n, engine::CallFunc* cb) {
             // The end comes after the three default pulses of 0.3 s, so this shortcut does not
             // wait for an endless tip.
             Interaction::tipWithEndFunc(n, 0, cb);
             return 0.0f;
         },
         0.9f},
        {"move start",
         [this](GXSprite* n, engine::CallFunc* cb) { return Interaction::moveWithStartFunc(n, 0, rest, cb); }, 0},
        {"move end", [this](GXSprite* n, engine::CallFunc* cb) { return Interaction::moveWithEndFunc(n, 1, rest, cb); },
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GXSprite* node = restingSprite();
        int calls = 0;
        c.start(node, counting(calls));
        int frames = 0;
        // The limit of 120 frames, 2 s, is well above the longest wait of 0.9 s, so a callback
        // that never runs shows up as a count of 0.
        while (calls == 0 && frames < 120) {
            app.stepFrames(1);
            ++frames;
        }
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(static_cast<float>(frames) * kFrame, c.firstCall, 2.5f * kFrame);
        node->removeFromParent();
    }
}

}  // namespace
}  // namespace interactiontest
