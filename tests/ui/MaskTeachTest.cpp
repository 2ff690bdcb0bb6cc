#include <gtest/gtest.h>

#include <cmath>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "framework/GXSprite.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"
#include "ui/MaskTeach.h"

namespace {

using engine::Vec2;

/// Tells whether the mask draws its overlay each frame.
class ProbeMask : public MaskTeach {
public:
    static ProbeMask* create() { return engine::createAutoreleased<ProbeMask>(); }
    bool drawing() const { return isScheduled(selectorKey(&MaskTeach::updateRender)); }
};

/// A white scene with a button at the target (400, 300) and the mask above it.
class MaskTeachTest : public testing::Test {
protected:
    static constexpr float kTargetX = 400.0f;
    static constexpr float kTargetY = 300.0f;

    MaskTeachTest() {
        scene = engine::Scene::create();
        app.drawFullFrame();
        app.runScene(scene);
        scene->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)));
        app.writeAsset("button.png", testsupport::encodePng(testsupport::Pixels::filled(100, 100, 255, 255, 255, 255)));
        button = GXSprite::create("button.png", true);
        button->setPosition(target);
        button->setOnClick([this](engine::Node*, GXTouchEvent*) { ++buttonClicks; });
        scene->addChild(button);
    }

    /// A 64 x 64 spotlight: an opaque disc of radius 28, transparent around it.
    void writeHole() const {
        testsupport::Pixels pixels = testsupport::Pixels::filled(64, 64, 0, 0, 0, 0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (std::hypot(x + 0.5 - 32, y + 0.5 - 32) <= 28) pixels.set(x, y, 255, 255, 255, 255);
        app.writeAsset(MaskTeach::kHolePicture, testsupport::encodePng(pixels));
    }

    /// The mask over the scene with the spotlight placed at the target, the lesson begun at scale 1.
    ProbeMask* beginLesson() {
        ProbeMask* mask = ProbeMask::create();
        scene->addChild(mask, 10);
        mask->setMaskEndPos(target);
        mask->setEndTechCallBack([this] { ++ended; });
        mask->beginTeach(1.0f);
        return mask;
    }

    /// The red channel at the point; the overlay leaves a fifth of the white showing.
    int redAt(const Vec2& world) const { return app.pixelAt(world)[0]; }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
    GXSprite* button = nullptr;
    const Vec2 target{kTargetX, kTargetY};
    int buttonClicks = 0;
    int ended = 0;
};

TEST_F(MaskTeachTest, DarkensAllButTheClosingSpotlight) {
    writeHole();
    ProbeMask* mask = beginLesson();
    EXPECT_TRUE(mask->drawing());
    app.stepFrames(1);
    // Wide open at first: eight times the disc.
    EXPECT_GT(redAt(target + Vec2(150, 0)), 240);
    EXPECT_NEAR(redAt(Vec2(20, 20)), 51, 3);
    app.step(1.1);
    EXPECT_GT(redAt(target), 240);
    EXPECT_GT(redAt(target + Vec2(20, 0)), 240);
    EXPECT_NEAR(redAt(target + Vec2(40, 0)), 51, 3);
    EXPECT_NEAR(redAt(target + Vec2(150, 0)), 51, 3);
}

TEST_F(MaskTeachTest, OnlyAClickNearTheSpotlightAfterClosingInEndsTheLesson) {
    writeHole();
    ProbeMask* mask = beginLesson();
    app.step(0.5);
    app.tap(target);  // still closing in
    app.step(1.0);
    app.tap(target + Vec2(0, 21));
    // Moved too far for a click, though it ends on the target.
    app.touchBegan(0, target);
    app.touchMoved(0, target + Vec2(40, 0));
    app.touchMoved(0, target);
    app.touchEnded(0, target);
    app.step(1.0);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_TRUE(mask->isVisible());

    app.tap(target + Vec2(19, 0));
    app.step(0.75);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(mask->drawing());
    app.step(0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(mask->isVisible());
    EXPECT_FALSE(mask->drawing());
    EXPECT_GT(redAt(Vec2(20, 20)), 240);
    // The page's own touches come back.
    app.tap(target);
    app.step(1.0);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(MaskTeachTest, EndTouchFromThePageEndsOnce) {
    writeHole();
    ProbeMask* mask = beginLesson();
    app.step(0.3);
    mask->endTouch();
    app.step(0.4);
    mask->endTouch();
    app.step(0.35);
    EXPECT_EQ(ended, 0);
    app.step(0.1);
    EXPECT_EQ(ended, 1);
    app.step(2.0);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(mask->drawing());
}

TEST_F(MaskTeachTest, LeavingTheSceneStopsTheDrawing) {
    writeHole();
    ProbeMask* mask = beginLesson();
    app.step(0.2);
    mask->retain();
    mask->removeFromParentAndCleanup(false);
    EXPECT_FALSE(mask->drawing());
    mask->release();
    app.step(0.2);
    EXPECT_EQ(ended, 0);
}

TEST_F(MaskTeachTest, WithoutSpotlightTheOverlayCoversAllAndEndTouchEndsAtOnce) {
    ProbeMask* mask = beginLesson();
    EXPECT_TRUE(app.logContains("teachMask.png"));
    app.step(1.2);
    EXPECT_NEAR(redAt(target), 51, 3);
    app.tap(target);
    app.step(1.0);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(buttonClicks, 0);
    mask->endTouch();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(mask->isVisible());
    EXPECT_FALSE(mask->drawing());
}

}  // namespace
