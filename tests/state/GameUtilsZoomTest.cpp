/*
 * Drives the GameUtils zoom helpers on a live scene and judges them by geometry: anchor, scale,
 * bounding box and world position. The fixture puts up a panel with an off-centre child as focus;
 * the tests zoom, step the app's time and read the nodes again. A zoom moves the anchor onto the
 * focus and keeps the old anchor in the node's user data, from which the matching zoom-out
 * restores it. That slot is shared with whoever else sets user data, so several tests put a
 * foreign pointer there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Director.h"
#include "engine/actions/InstantActions.h"
#include "framework/GXSprite.h"
#include "state/GameUtils.h"
#include "state/GameUtilsSceneFixture.h"
#include "ui/UnionData.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

// Coordinates here run to the hundreds, where neighbouring floats lie about 6e-5 apart, so a
// thousandth absorbs the rounding of several transforms.
constexpr float kNear = 1e-3f;

void expectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, kNear);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, kNear);
    EXPECT_NEAR(actual.size.width, expected.size.width, kNear);
    EXPECT_NEAR(actual.size.height, expected.size.height, kNear);
}

class GameUtilsZoom : public statetest::GameUtilsSceneTest {
protected:
    /// A 400 x 200 panel at (600, 300) with a focus at (300, 150) of its own space.
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        panel = spriteAt(Vec2(600, 300));
        panel->setContentSize(Size(400, 200));
        panel->saveCurrentProperties();
        focus = GXSprite::create();
        focus->setPosition(Vec2(300, 150));
        panel->addChild(focus);
    }

    // The action keeps a reference to the counter, so the counter has to outlive any run of the
    // action.
    engine::CallFunc* counting(int& calls) const {
        return engine::CallFunc::create([&calls] { ++calls; });
    }

    GXSprite* panel = nullptr;
    GXSprite* focus = nullptr;
};

TEST_F(GameUtilsZoom, ZoomToTheMiddleIsInstantOnlyForTinyDurations) {
    struct Case {
        float duration;
        bool animates;
    } const cases[] = {{0.0f, false}, {0.01f, false}, {0.5f, true}};
    const engine::Director* director = engine::Director::getInstance();
    const float middleX = director->getWinSize().width * 0.5f;
    const float visibleTop = director->getVisibleOrigin().y + director->getVisibleSize().height;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        // The cases share one panel, so each round first undoes the position, scale and anchor
        // left by the round before.
        panel->setPosition(Vec2(600, 300));
        panel->setScale(1.0f);
        panel->setAnchorPoint(Vec2(0.5f, 0.5f));
        int calls = 0;
        GameUtils::nodeZoomIn2(panel, focus, counting(calls), Size(1.5f, 1.5f), false, c.duration);
        // Read before any time passes: an instant zoom already stands at 1.5, an animated one has
        // not left 1.0.
        EXPECT_FLOAT_EQ(panel->getScaleX(), c.animates ? 1.0f : 1.5f);
        app.step(0.25);
        EXPECT_EQ(calls, 0);
        // The steps add up to 0.75 s, past the 0.5 s duration. The instant cases still expect no
        // call, so the callback belongs to the animated path alone.
        app.step(0.5);
        EXPECT_EQ(calls, c.animates ? 1 : 0);
        EXPECT_FLOAT_EQ(panel->getScaleY(), 1.5f);
        // The focus lies at 300 of 400 points, which makes the anchor 0.75. Scaling then happens
        // around the focus and leaves it on the middle line.
        EXPECT_NEAR(panel->getAnchorPoint().x, 0.75f, kNear);
        EXPECT_NEAR(focus->getPositionWorld().x, middleX, kNear);
        EXPECT_NEAR(panel->getBoundingBox().getMaxY(), visibleTop, kNear);
    }
}

TEST_F(GameUtilsZoom, ZoomOutToTheMiddleRestoresTheOldAnchorInPlaceAndIgnoresRepeats) {
    const Rect before = panel->getBoundingBox();
    GameUtils::nodeZoomIn2(panel, focus, nullptr, Size(1.5f, 1.5f), true, 0.0f);
    int first = 0, second = 0;
    GameUtils::nodeZoomOut2(panel, counting(first), true);
    app.step(0.1);
    // The second zoom-out arrives while the first is still running. It must neither restart the
    // move nor get its own callback run.
    GameUtils::nodeZoomOut2(panel, counting(second), false);
    app.step(1.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1.0f);
    expectRectNear(panel->getBoundingBox(), before);
    EXPECT_NEAR(panel->getSavedPosition().x, 600.0f, kNear);
}

TEST_F(GameUtilsZoom, ZoomOutOfANeverZoomedNodeCentresItsAnchorAndLeavesForeignUserData) {
    int foreign = 7;
    panel->setAnchorPoint(Vec2(0, 0));
    panel->saveCurrentProperties();
    panel->setUserData(&foreign);
    // With anchor (0, 0) at (600, 300) the box spans 600 to 1000 by 300 to 500. Centring the
    // anchor without moving the box therefore has to shift the position to (800, 400).
    const Rect before = panel->getBoundingBox();
    GameUtils::nodeZoomOut2(panel, nullptr, false);
    app.step(1.0);
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    expectRectNear(panel->getBoundingBox(), before);
    EXPECT_EQ(panel->getUserData(), &foreign);
}

TEST_F(GameUtilsZoom, ZoomInPlaceAndBackRestoresAnchorScaleAndPosition) {
    panel->setAnchorPoint(Vec2(0.25f, 0.5f));
    const Rect before = panel->getBoundingBox();
    int zoomed = 0;
    // The anchor goes from (0.25, 0.5) to (0.75, 0.75), so the position must shift by 0.5 * 400 =
    // 200 and 0.25 * 200 = 50 to hold the box still. The zoom-out has to take back that shift as
    // well as the scale.
    GameUtils::nodeZoomIn(panel, focus, counting(zoomed), Size(1.5f, 2.0f), true);
    // The anchor moves onto the focus without moving the panel.
    expectRectNear(panel->getBoundingBox(), before);
    app.step(0.6);
    EXPECT_EQ(zoomed, 1);
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 2.0f);
    GameUtils::nodeZoomOut(panel, nullptr, false);
    app.step(0.6);
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.25f, 0.5f));
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1.0f);
    EXPECT_EQ(panel->getPosition(), Vec2(600, 300));
}

TEST_F(GameUtilsZoom, EachZoomReplacesTheValueItStoredAndSparesOthers) {
    int foreign = 7;
    for (int round = 0; round < 3; ++round) {
        // Another owner's user data in between is neither read nor freed.
        panel->setUserData(&foreign);
        GameUtils::nodeZoomIn(panel, focus, nullptr, Size(1.5f, 1.5f), false);
        // The cast is valid only if the zoom has replaced the foreign pointer; the checks below
        // establish that before the value is read.
        const auto* stored = static_cast<const UnionData*>(panel->getUserData());
        ASSERT_NE(stored, nullptr);
        ASSERT_NE(static_cast<const void*>(stored), &foreign);
        EXPECT_TRUE(stored->isVec2());
    }
    // A destroyed node's value goes at the next zoom of another node.
    panel->removeFromParent();
    app.stepFrames(1);
    GXSprite* other = spriteAt(Vec2(100, 100));
    other->setContentSize(Size(10, 10));
    // This focus is a sibling, not a child. The 10-point node centred at 100 spans 95 to 105, so a
    // focus at 105 gives an anchor of exactly 1.0.
    GXSprite* otherFocus = spriteAt(Vec2(105, 105));
    GameUtils::nodeZoomIn2(other, otherFocus, nullptr, Size(2, 2), false, 0.0f);
    EXPECT_NEAR(other->getAnchorPoint().x, 1.0f, kNear);
}

TEST_F(GameUtilsZoom, ZeroSizedNodeKeepsItsAnchor) {
    GXSprite* dot = spriteAt(Vec2(200, 200));
    dot->setAnchorPoint(Vec2(0.5f, 0.5f));
    GXSprite* target = spriteAt(Vec2(260, 180));
    // An anchor is an offset divided by the content size. With size zero that division would yield
    // infinity or NaN and spread into the position, so the old anchor has to stay.
    GameUtils::nodeZoomIn2(dot, target, nullptr, Size(1.5f, 1.5f), false, 0.0f);
    EXPECT_EQ(dot->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(std::isnan(dot->getPosition().x));
    EXPECT_FALSE(std::isnan(dot->getPosition().y));
}

}  // namespace
