/*
 * Checks GameUtils helpers on real nodes: collision tests and named points on world boxes, the
 * share of blank pixels in an image, and the swing and blink animations of a tool. The geometry
 * tests use a scaled parent, so a helper that mixed up local and world coordinates would give
 * wrong results. The animation tests advance the app by fixed times and compare rotation, opacity
 * and the number of running actions. Both animations must begin from a known state and put it
 * right again when stopped.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Node.h"
#include "engine/actions/DelayTime.h"
#include "engine/textures/Image.h"
#include "state/GameUtils.h"
#include "state/GameUtilsSceneFixture.h"
#include "support/ImageFixtures.h"

namespace {

using statetest::GameUtilsSceneTest;
using testsupport::Pixels;
using engine::Vec2;

// One frame of the test app, added where an action has to be over and not just at its last moment.
constexpr float kFrame = testsupport::TestApp::kFrameTime;

/// Nodes of 10 x 10 under a parent at (100, 50) scaled by 2: a node at (x, y) has the world box
/// (100 + 2x, 50 + 2y, 20, 20).
class WorldBoxTest : public GameUtilsSceneTest {
protected:
    // The base class has to run first, since the parent is attached to its scene.
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        parent = engine::Node::create();
        parent->setPosition(100.0f, 50.0f);
        parent->setScale(2.0f);
        scene->addChild(parent);
        a = childAt(0.0f, 0.0f);
    }

    engine::Node* childAt(float x, float y) const {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(10.0f, 10.0f));
        node->setPosition(x, y);
        parent->addChild(node);
        return node;
    }

    engine::Node* parent = nullptr;
    engine::Node* a = nullptr;  // world box (100, 50, 20, 20)
};

// Goes through the overloads of isOneCollideWithOne. In all of them touching counts as a
// collision, so the cases come in pairs: one exactly at the limit and one just past it.
TEST_F(WorldBoxTest, CollisionFormsFollowTheEngineRectangleRules) {
    engine::Node* touching = childAt(10.0f, 0.0f);    // (120, 50): shares a's right edge; centres 20 apart
    engine::Node* apart = childAt(15.0f, 0.0f);       // (130, 50)
    engine::Node* left = childAt(-15.0f, 0.0f);       // (70, 50): right edge at 90
    engine::Node* farAway = childAt(100.0f, 100.0f);  // (300, 250)
    struct Case {
        const char* name;
        std::function<bool()> test;
        bool expected;
    };
    // Zero offset for the overloads that can shift the centres.
    const Vec2 none;
    // Where four numbers follow the nodes, they move and then grow the second box only: "apart"
    // starts at x 130, so -10 brings it to a's right edge at 120 and -9 does not. Growing keeps
    // the left edge, so "left" reaches from 90 to 100 with 10 more width. The sizes given for a
    // box about a point extend to each side: around x 90 with 10 it ends at 100, where a begins;
    // with a moved by 1 it misses. In the centre test, offsets of 10 and -190 turn the centres 110
    // and 310 into 120 and 120.
    const Case cases[] = {
        {"equal points, radius 0", [] { return GameUtils::isOneCollideWithOne(Vec2(3, 4), Vec2(3, 4), 0.0f); }, true},
        {"points at the radius", [] { return GameUtils::isOneCollideWithOne(Vec2(0, 0), Vec2(3, 4), 5.0f); }, true},
        {"points past the radius", [] { return GameUtils::isOneCollideWithOne(Vec2(0, 0), Vec2(3, 4), 4.99f); }, false},

        {"boxes sharing an edge", [&] { return GameUtils::isOneCollideWithOne(a, touching, false, none, none); }, true},
        {"boxes apart", [&] { return GameUtils::isOneCollideWithOne(a, apart, false, none, none); }, false},
        {"centres exactly 20 apart", [&] { return GameUtils::isOneCollideWithOne(a, touching, true, none, none); },
         true},
        {"centres pushed past 20",
         [&] { return GameUtils::isOneCollideWithOne(a, touching, true, Vec2(-0.5f, 0), none); }, false},
        {"offsets bring far centres together",
         [&] { return GameUtils::isOneCollideWithOne(a, farAway, true, Vec2(10, 0), Vec2(-190, -190)); }, true},
        {"centre test ignores overlapping boxes far from 20",
         [&] { return GameUtils::isOneCollideWithOne(a, apart, true, none, none); }, false},

        {"point on the box corner", [&] { return GameUtils::isOneCollideWithOne(Vec2(120, 70), a, false, 0, 0); },
         true},
        {"point just outside", [&] { return GameUtils::isOneCollideWithOne(Vec2(120.5f, 60), a, false, 0, 0); },
         false},
        {"box about the point touches",
         [&] { return GameUtils::isOneCollideWithOne(Vec2(120.5f, 60), a, true, 0.5f, 0.5f); }, true},
        {"box about the point short of it",
         [&] { return GameUtils::isOneCollideWithOne(Vec2(121, 60), a, true, 0.5f, 0.5f); }, false},

        {"moved box reaches", [&] { return GameUtils::isOneCollideWithOne(a, apart, -10.0f, 0, 0, 0); }, true},
        {"moved box short", [&] { return GameUtils::isOneCollideWithOne(a, apart, -9.0f, 0, 0, 0); }, false},
        {"grown box reaches", [&] { return GameUtils::isOneCollideWithOne(a, left, 0, 0, 10.0f, 0); }, true},
        {"grown box short", [&] { return GameUtils::isOneCollideWithOne(a, left, 0, 0, 9.0f, 0); }, false},
        {"moved and grown box", [&] { return GameUtils::isOneCollideWithOne(a, farAway, -200, -200, 0, 0); }, true},

        {"point in the moved box",
         [&] { return GameUtils::isOneCollideWithOne(Vec2(95, 60), a, -5.0f, 0, 0, 0, false, 0, 0); }, true},
        {"point outside the moved box",
         [&] { return GameUtils::isOneCollideWithOne(Vec2(95, 60), a, -4.0f, 0, 0, 0, false, 0, 0); }, false},
        {"point in the grown box",
         [&] { return GameUtils::isOneCollideWithOne(Vec2(125, 75), a, 0, 0, 5.0f, 5.0f, false, 0, 0); }, true},
        {"box about the point touches the changed box",
         [&] { return GameUtils::isOneCollideWithOne(Vec2(90, 60), a, 0, 0, -5.0f, 0, true, 10.0f, 1.0f); }, true},
        {"box about the point misses the changed box",
         [&] { return GameUtils::isOneCollideWithOne(Vec2(90, 60), a, 1.0f, 0, 0, 0, true, 10.0f, 1.0f); }, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.test(), c.expected) << c.name;
}

TEST_F(WorldBoxTest, NamedPointsDistancesAndRadius) {
    // In order: centre, the middles of the left, top, right and bottom edges, then the corners top
    // left, top right, bottom right and bottom left. Callers pass these as plain numbers, so the
    // order is fixed.
    const Vec2 expected[] = {{110, 60}, {100, 60}, {110, 70}, {120, 60}, {110, 50},
                             {100, 70}, {120, 70}, {120, 50}, {100, 50}};
    for (int kind = 0; kind < 9; ++kind) EXPECT_EQ(GameUtils::getPositionWorld(a, kind), expected[kind]) << kind;
    // An unknown kind gives the centre.
    for (const int kind : {9, -1, 1000}) EXPECT_EQ(GameUtils::getPositionWorld(a, kind), expected[0]) << kind;

    // The local step of 6 and 8 doubles to 12 and 16 in the world, which gives a distance of 20.
    // That distance still counts as a hit with radius 20.
    engine::Node* diagonal = childAt(6.0f, 8.0f);  // centre (122, 76): 20 from a's
    EXPECT_FLOAT_EQ(GameUtils::GetDistance(a, diagonal), 20.0f);
    EXPECT_TRUE(GameUtils::isOneCollideWithAnotherOne(a, diagonal, 20.0f));
    EXPECT_FALSE(GameUtils::isOneCollideWithAnotherOne(a, diagonal, 19.9f));
}

// Returns the blank share from 0 to 1. The load is checked with EXPECT_TRUE because the fatal
// ASSERT macros of GoogleTest cannot be used in a function that returns a value.
float blankOf(const Pixels& pixels) {
    engine::Image image;
    EXPECT_TRUE(image.initWithRawData(pixels.rgba.data(), pixels.rgba.size(), pixels.width, pixels.height, 8));
    return GameUtils::getImgBlankspace(&image);
}

// In a 5 x 5 image the samples are the four pixels with x and y at 0 or 4, so one blank sample
// makes 0.25. The other 21 pixels have no influence, which the two opposite patterns show. A
// sample is blank up to alpha 30.
TEST(GameUtilsBlankspace, SamplesEveryFourthPixelOfEveryFourthRow) {
    testsupport::TestApp app;
    // Starts from a fully opaque image, so each case names only the pixels it changes.
    const auto opaqueWith = [](std::function<void(Pixels&)> edit) {
        Pixels pixels = Pixels::filled(5, 5, 10, 20, 30, 255);
        edit(pixels);
        return pixels;
    };
    // Changes the alpha alone; the colour stays that of the surroundings, so only transparency can
    // make the pixel blank.
    const auto clearAt = [](Pixels& p, int x, int y, uint8_t alpha) { p.set(x, y, 10, 20, 30, alpha); };
    struct Case {
        const char* name;
        Pixels pixels;
        float expected;
    };
    const Case cases[] = {
        {"opaque", Pixels::filled(5, 5, 255, 255, 255, 255), 0.0f},
        {"transparent", Pixels::filled(5, 5, 0, 0, 0, 0), 1.0f},
        {"only the samples clear", opaqueWith([&](Pixels& p) {
             for (const int x : {0, 4})
                 for (const int y : {0, 4}) clearAt(p, x, y, 0);
         }),
         1.0f},
        {"all but the samples clear", opaqueWith([&](Pixels& p) {
             for (int x = 0; x < 5; ++x)
                 for (int y = 0; y < 5; ++y)
                     if (x % 4 != 0 || y % 4 != 0) clearAt(p, x, y, 0);
         }),
         0.0f},
        {"alpha 30 is blank", opaqueWith([&](Pixels& p) { clearAt(p, 4, 0, 30); }), 0.25f},
        {"alpha 31 is not", opaqueWith([&](Pixels& p) { clearAt(p, 0, 4, 31); }), 0.0f},
        {"one pixel", Pixels::filled(1, 1, 0, 0, 0, 0), 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(blankOf(c.pixels), c.expected) << c.name;

    Pixels strip = Pixels::filled(9, 2, 0, 0, 0, 255);  // samples at x 0, 4, 8 of row 0
    // One of the three samples is clear. Row 1 is not sampled, so the share is a third.
    strip.set(8, 0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(blankOf(strip), 1.0f / 3.0f);

    // With no pixels, or no image at all, there is nothing to sample and the result is 0.
    const engine::Image empty;
    EXPECT_EQ(GameUtils::getImgBlankspace(&empty), 0.0f);
    EXPECT_EQ(GameUtils::getImgBlankspace(nullptr), 0.0f);
}

// Provides a sprite whose saved rotation is 10 degrees. The animations measure from this saved
// value and return to it, not to the rotation the sprite happens to have.
class ToolAnimationTest : public GameUtilsSceneTest {
protected:
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        tool = spriteAt(Vec2(200, 200));
        tool->setRotation(10.0f);
        // Has to follow setRotation, since it records the rotation of this moment.
        tool->saveCurrentProperties();
    }
    GXSprite* tool = nullptr;
};

TEST_F(ToolAnimationTest, SwingsAboutTheSavedRotationAndRestartsFromIt) {
    GameUtils::playToolAnimation(tool, 0.0f);
    app.step(0.7);
    EXPECT_NEAR(tool->getRotation(), -10.0f, 0.01f);
    app.step(0.7);
    EXPECT_NEAR(tool->getRotation(), 30.0f, 0.01f);
    app.step(0.35);
    // Halfway from 30 back to -10. The angle is changing here, so a small difference in time
    // shows, and the tolerance is wider than at the turning points.
    EXPECT_NEAR(tool->getRotation(), 10.0f, 0.5f);
    app.step(0.35);
    EXPECT_NEAR(tool->getRotation(), -10.0f, 0.01f);
    // Five whole periods, which end at the same turning point.
    app.step(1.4 * 5);
    EXPECT_NEAR(tool->getRotation(), -10.0f, 0.01f);  // still swinging, in step

    app.step(0.5);
    // Started again in the middle of a swing. The sprite must jump back to 10 and the old action
    // must go; otherwise two swings would run at once and the second would start from a chance
    // angle.
    GameUtils::playToolAnimation(tool, 0.0f);
    EXPECT_EQ(tool->getRotation(), 10.0f);
    EXPECT_EQ(tool->getNumberOfRunningActions(), 1);
    app.step(0.7);
    EXPECT_NEAR(tool->getRotation(), -10.0f, 0.01f);

    GameUtils::stopToolAnimation(tool);
    EXPECT_EQ(tool->getRotation(), 10.0f);
    EXPECT_EQ(tool->getNumberOfRunningActions(), 0);
}

TEST_F(ToolAnimationTest, DelayedSwingStartsLateAndItsStopRestoresWhilePending) {
    GameUtils::playToolAnimation(tool, 0.5f);
    app.step(0.45);
    EXPECT_EQ(tool->getRotation(), 10.0f);
    // The remaining delay plus the first leg, which ends at -10.
    app.step(0.05 + 0.7);
    EXPECT_NEAR(tool->getRotation(), -10.0f, 0.5f);
    EXPECT_EQ(tool->getNumberOfRunningActions(), 1);

    // Replaces the running swing. The rotation is restored at once, although the new swing waits
    // for another second.
    GameUtils::playToolAnimation(tool, 1.0f);
    EXPECT_EQ(tool->getRotation(), 10.0f);
    app.step(0.5);
    // Stands for a change from elsewhere during the delay; the stop still restores the saved 10,
    // not this 45.
    tool->setRotation(45.0f);
    GameUtils::stopToolAnimation(tool);
    EXPECT_EQ(tool->getRotation(), 10.0f);
    // Goes well past the delay of one second, so a start that was left pending would show.
    app.step(2.0);
    EXPECT_EQ(tool->getRotation(), 10.0f);
    EXPECT_EQ(tool->getNumberOfRunningActions(), 0);
}

// Opacity rises from 0 to 255 in half a second and falls back in the next half. Starting the blink
// removes whatever else runs on the sprite, while stopping it removes only the blink and fades out
// over half a second.
TEST_F(ToolAnimationTest, BlinkRepeatsFromZeroAndItsStopFadesOutKeepingOtherActions) {
    tool->setVisible(false);
    tool->runAction(engine::DelayTime::create(10.0f));
    // Sets the opacity to 0 at once, and the sprite becomes visible once the blink runs.
    GameUtils::spriteFadeInOut(tool, 0.0f);
    EXPECT_EQ(tool->getOpacity(), 0);
    EXPECT_EQ(tool->getNumberOfRunningActions(), 1);  // the blink alone
    app.step(0.25);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_NEAR(tool->getOpacity(), 128, 2);
    app.step(0.25);
    EXPECT_EQ(tool->getOpacity(), 255);
    app.step(0.5);
    EXPECT_EQ(tool->getOpacity(), 0);
    app.step(0.5);
    EXPECT_EQ(tool->getOpacity(), 255);

    // Added after the blink began, so it is still running when the blink is stopped.
    engine::Action* other = tool->runAction(engine::DelayTime::create(10.0f));
    GameUtils::spriteStopFadeInOut(tool);
    EXPECT_EQ(tool->getActionByTag(GameUtils::kBlinkTag), nullptr);
    // The blink was at full opacity when it was stopped, so half of the fade-out leaves about 128.
    app.step(0.25);
    EXPECT_NEAR(tool->getOpacity(), 128, 2);
    // The extra frame lets the fade-out finish and leave the list of running actions.
    app.step(0.25 + kFrame);
    EXPECT_EQ(tool->getOpacity(), 0);
    app.step(1.0);
    EXPECT_EQ(tool->getOpacity(), 0);
    // What remains is the foreign delay; the finished fade-out is gone and no blink has come back.
    EXPECT_EQ(tool->getNumberOfRunningActions(), 1);
    EXPECT_EQ(other->getTarget(), tool);
}

// While the delay runs the sprite stays hidden. A stop in that time must cancel the start and must
// not show the sprite just to fade it out.
TEST_F(ToolAnimationTest, DelayedBlinkStoppedBeforeItsStartNeverShows) {
    tool->setVisible(false);
    GameUtils::spriteFadeInOut(tool, 1.0f);
    app.step(0.5);
    GameUtils::spriteStopFadeInOut(tool);
    app.step(2.0);
    EXPECT_FALSE(tool->isVisible());
    EXPECT_EQ(tool->getOpacity(), 0);
    EXPECT_EQ(tool->getNumberOfRunningActions(), 0);

    GameUtils::spriteFadeInOut(tool, 0.5f);
    app.step(0.45);
    EXPECT_FALSE(tool->isVisible());
    // At 0.75 seconds the delay is over and the sprite is about halfway through its first rise.
    app.step(0.3);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_GT(tool->getOpacity(), 0);
}

// A stop may be called at any time, so without its own animation it must not restore a rotation,
// start a fade or remove foreign actions. The tool shows this best: its saved rotation is 10, yet
// it has to stay at 25.
TEST_F(ToolAnimationTest, StopsWithoutTheirAnimationAndOtherNodesChangeNothing) {
    engine::Node* plain = engine::Node::create();
    scene->addChild(plain);
    // The cast gives both entries the same pointer type, which the braced list needs.
    for (engine::Node* node : {static_cast<engine::Node*>(tool), plain}) {
        node->setRotation(25.0f);
        node->setOpacity(200);
        node->runAction(engine::DelayTime::create(10.0f));
        GameUtils::stopToolAnimation(node);
        GameUtils::spriteStopFadeInOut(node);
        // Longer than the fade-out of half a second, so one started by mistake would have changed
        // the opacity.
        app.step(0.6);
        EXPECT_EQ(node->getRotation(), 25.0f);
        EXPECT_EQ(node->getOpacity(), 200);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    }
    // A node that is no framework node neither swings nor blinks.
    GameUtils::playToolAnimation(plain, 0.0f);
    GameUtils::spriteFadeInOut(plain, 0.0f);
    // The one action is the delay from the loop: starting a blink on such a node does not even
    // clear what runs there.
    EXPECT_EQ(plain->getNumberOfRunningActions(), 1);
    EXPECT_EQ(plain->getOpacity(), 200);
    // Both stops have the same signature, so the list can hold them as function pointers. These
    // calls and the two after them only have to return without touching the null node.
    for (const auto& call : {GameUtils::stopToolAnimation, GameUtils::spriteStopFadeInOut}) call(nullptr);
    GameUtils::playToolAnimation(nullptr, 0.0f);
    GameUtils::spriteFadeInOut(nullptr, 0.0f);
}

}  // namespace
