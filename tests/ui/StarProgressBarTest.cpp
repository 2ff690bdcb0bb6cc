/*
 * Drives a real StarProgressBar inside a headless test app and checks what it shows after each
 * call: star scales, fill percentage, position, particles and started sounds. The fixture writes
 * the layout before any bar is created, and makeBar steps one frame and forgets earlier sounds, so
 * a test hears only what its own calls start. Animated behaviour is checked by stepping simulated
 * time to points before and after an expected change. The fill follows the lit count unevenly: 0,
 * 25, 55 and 100 percent for none to three stars.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "StarProgressBarFixture.h"
#include "engine/Scene.h"
#include "engine/nodes/ProgressTimer.h"
#include "framework/GXSprite.h"
#include "state/ParticleSystemQuadEx.h"

namespace {

using engine::Vec2;
using starbartest::kBarWidth;

/// The bar's centre stands 230 below the middle of the 768-high window.
constexpr float kBarY = 768.0f / 2 - 230.0f;

class StarProgressBarTest : public ::testing::Test {
protected:
    // The assets and the layout must exist before a test calls makeBar, because create loads them.
    // The test of failing loads rewrites or deletes the layout afterwards.
    StarProgressBarTest() {
        starbartest::writeStarBarAssets(app);
        writeLayout(true);
        scene = engine::Scene::create();
        app.runScene(scene);
    }

    // Without content the file still holds a valid root panel but no star layer, which gives
    // create a layout that loads and yet cannot be used.
    void writeLayout(bool withContent) const {
        testsupport::LayoutObject root = testsupport::panel("root");
        if (withContent) root.child(starbartest::starProgressLayer());
        app.writeAsset(StarProgressBar::kLayoutFile, testsupport::layoutFile(root));
    }

    // Returns null when create fails, so callers assert on the result before using it.
    StarProgressBar* makeBar(_eDirection side = kDirectionLeft) {
        StarProgressBar* bar = StarProgressBar::create(scene, side);
        app.stepFrames(1);
        testsupport::clearStartedSounds();
        return bar;
    }

    static std::array<float, 3> scales(const StarProgressBar* bar) {
        return {bar->getStar(1)->getScale(), bar->getStar(2)->getScale(), bar->getStar(3)->getScale()};
    }

    // Counts only direct children of the content layer that are particle systems at z-order
    // 999999, so a particle placed elsewhere or at another depth is not counted.
    static int particles(const StarProgressBar* bar) {
        const auto& children = bar->getContentLayer()->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](engine::Node* child) {
            return dynamic_cast<ParticleSystemQuadEx*>(child) && child->getLocalZOrder() == 999999;
        }));
    }

    // Looks at sounds started since the last clearStartedSounds, so a test clears them before the
    // call it wants to judge.
    static bool sounded(const std::string& key) { return testsupport::startedCount(testsupport::soundFileOf(key)) > 0; }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

TEST_F(StarProgressBarTest, AFreshBarWaitsOneWidthOutsideItsEdgeWithNoStarLit) {
    struct Case {
        _eDirection side;
        float restX;
        float anchorX;
        float outX;
        bool flipped;
    };
    // With anchor 0 the left bar at x = -kBarWidth ends exactly at the window's left edge. With
    // anchor 1 the right bar at 1363 + kBarWidth begins exactly at the right edge.
    for (const Case& c : {Case{kDirectionLeft, 0.0f, 0.0f, -kBarWidth, false},
                          Case{kDirectionRight, 1363.0f, 1.0f, 1363.0f + kBarWidth, true}}) {
        SCOPED_TRACE(c.side);
        StarProgressBar* bar = makeBar(c.side);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getParent(), scene);
        EXPECT_EQ(bar->getLocalZOrder(), StarProgressBar::kZOrder);
        EXPECT_EQ(bar->getAnchorPoint(), Vec2(c.anchorX, 0.5f));
        EXPECT_EQ(bar->getSavedPosition(), Vec2(c.restX, kBarY));
        EXPECT_EQ(bar->getPosition(), Vec2(c.outX, kBarY));
        EXPECT_EQ(bar->getContentSize(), engine::Size(kBarWidth, starbartest::kBarHeight));
        EXPECT_EQ(bar->getLitCount(), 0);
        EXPECT_EQ(scales(bar), (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
        for (int i = 1; i <= 3; ++i) {
            GXSprite* slot = bar->getStarSlot(i);
            ASSERT_NE(slot, nullptr);
            EXPECT_TRUE(slot->isVisible());
            EXPECT_FLOAT_EQ(slot->getScale(), 1.0f);
            EXPECT_EQ(slot->getSpriteFileName(), StarProgressBar::kSlotPicture);
            EXPECT_EQ(slot->getParent(), bar->getStar(i)->getParent());
            // The empty slot lies one z-step under its star at the same place, so the star covers
            // it once lit.
            EXPECT_EQ(slot->getLocalZOrder(), bar->getStar(i)->getLocalZOrder() - 1);
            EXPECT_EQ(slot->getPosition(), bar->getStar(i)->getPosition());
        }
        engine::ProgressTimer* fill = bar->getFill();
        ASSERT_NE(fill, nullptr);
        EXPECT_FLOAT_EQ(fill->getPercentage(), 0.0f);
        EXPECT_EQ(fill->getParent(), bar->getContentLayer());
        EXPECT_EQ(fill->getPosition(), Vec2(10.0f + 10.0f, 200.0f)) << "half the picture's width to the right";
        EXPECT_EQ(bar->getContentLayer()->getChildByName("progress_bar_s"), nullptr) << "the picture is gone";
        auto* frame = dynamic_cast<GXSprite*>(bar->getContentLayer()->getChildByName("progress_bar"));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->isFlippedX(), c.flipped);
        // Leaves the scene without a bar before the other side is tried.
        bar->removeFromParent();
    }
}

TEST_F(StarProgressBarTest, LightToStarSetsStarsAndFillByItsFlags) {
    struct Case {
        const char* name;
        int before;
        int stars;
        bool animated;
        bool effects;
        std::array<float, 3> scales;
        float fill;
    };
    // Each row gives the stars lit before, the count asked for, the two flags, then the expected
    // scales and fill. The third row starts at one star and asks for three, animated without
    // effects: all three stars light, but the fill stays at the 25 of one star. Counts outside 1
    // to 3 change nothing, so zero does not clear the bar.
    const Case cases[] = {
        {"two at once", 0, 2, false, true, {1, 1, 0}, 55},
        {"two at once without effects", 0, 2, false, false, {1, 1, 0}, 55},
        {"animated without effects keeps the fill", 1, 3, true, false, {1, 1, 1}, 25},
        {"the lit count again", 2, 2, true, true, {1, 1, 0}, 55},
        {"no stars", 2, 0, false, true, {1, 1, 0}, 55},
        {"four stars", 2, 4, false, true, {1, 1, 0}, 55},
        // Lowering takes the stars above the new count out again.
        {"lowered at once", 3, 1, false, true, {1, 0, 0}, 25},
        {"lowered animated", 3, 1, true, true, {1, 0, 0}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StarProgressBar* bar = makeBar();
        ASSERT_NE(bar, nullptr);
        if (c.before > 0) bar->lightToStar(c.before, false, true);
        testsupport::clearStartedSounds();
        bar->lightToStar(c.stars, c.animated, c.effects);
        // One second is longer than the spin-in, so animated and immediate rows can be compared by
        // the same final values.
        app.step(1.0);
        EXPECT_EQ(bar->getLitCount(), c.stars >= 1 && c.stars <= 3 ? c.stars : c.before);
        EXPECT_EQ(scales(bar), c.scales);
        EXPECT_FLOAT_EQ(bar->getFill()->getPercentage(), c.fill);
        // Of these rows only one is animated, has effects and really changes the count, and only
        // that one may sound. Asking for the lit count again stays silent.
        EXPECT_EQ(sounded("Common:011"), std::string(c.name) == "lowered animated");
        bar->removeFromParent();
    }
}

TEST_F(StarProgressBarTest, AnimatedLightingSpinsTheNewStarsInWithParticlesFillAndLateSound) {
    StarProgressBar* bar = makeBar();
    ASSERT_NE(bar, nullptr);
    bar->lightToStar(1, false, true);
    EXPECT_FLOAT_EQ(bar->getFill()->getPercentage(), 25.0f);

    // Timeline from here: the fill is full by 0.1 s, the sound starts between 0.2 and 0.5 s, and
    // the particles appear between 0.5 and 0.8 s, when the stars have their full size.
    bar->lightToStar(3, true, true);
    EXPECT_EQ(bar->getLitCount(), 3);
    EXPECT_FLOAT_EQ(bar->getStar(1)->getScale(), 1.0f) << "the star lit before stays";
    app.step(0.1);
    EXPECT_FLOAT_EQ(bar->getFill()->getPercentage(), 100.0f);
    EXPECT_GT(bar->getStar(2)->getScale(), 0.0f);
    EXPECT_NE(bar->getStar(2)->getRotation(), 0.0f) << "spinning";
    app.step(0.1);
    EXPECT_FALSE(sounded("Common:011"));
    app.step(0.3);
    EXPECT_TRUE(sounded("Common:011"));
    EXPECT_EQ(particles(bar), 0);
    app.step(0.3);
    EXPECT_EQ(scales(bar), (std::array<float, 3>{1, 1, 1}));
    EXPECT_EQ(particles(bar), 2) << "one particle for each star that spun in";
}

TEST_F(StarProgressBarTest, LightStarAddsOneUpToThreeAndClearStarsEmptiesTheBar) {
    StarProgressBar* bar = makeBar();
    ASSERT_NE(bar, nullptr);
    bar->lightStar(true, true);
    app.step(1.0);
    EXPECT_EQ(bar->getLitCount(), 1);
    EXPECT_TRUE(sounded("Common:007"));
    EXPECT_FLOAT_EQ(bar->getFill()->getPercentage(), 25.0f);
    // Two immediate stars bring the count from one to three, so the next call asks for a fourth.
    bar->lightStar(false, true);
    bar->lightStar(false, true);
    testsupport::clearStartedSounds();
    bar->lightStar(true, true);
    app.step(1.0);
    EXPECT_EQ(bar->getLitCount(), 3);
    EXPECT_EQ(scales(bar), (std::array<float, 3>{1, 1, 1}));
    EXPECT_TRUE(testsupport::startedSounds().empty()) << "a fourth star does nothing";

    // No frame is stepped before the checks, so clearing has to take effect within the call.
    bar->clearStars();
    EXPECT_EQ(bar->getLitCount(), 0);
    EXPECT_EQ(scales(bar), (std::array<float, 3>{0, 0, 0}));
    EXPECT_FLOAT_EQ(bar->getFill()->getPercentage(), 0.0f);
}

TEST_F(StarProgressBarTest, ShowAndHideMoveTheBarBetweenItsPlaceAndOffScreen) {
    StarProgressBar* bar = makeBar();
    ASSERT_NE(bar, nullptr);
    bar->show(false, 0.0f, true);
    EXPECT_EQ(bar->getPosition(), bar->getSavedPosition());
    app.step(0.5);
    EXPECT_TRUE(testsupport::startedSounds().empty()) << "placed at once, silently";

    bar->hide(false);
    // The left bar is anchored at its left edge, so x plus the width is its right edge. Below zero
    // means fully outside, a little further than a fresh bar, whose right edge is at zero.
    EXPECT_LT(bar->getPositionX() + kBarWidth, 0.0f);

    // The delay of 0.5 s holds the sound back too: it is absent at 0.3 s and has started by 0.7 s.
    bar->show(true, 0.5f, true);
    app.step(0.3);
    EXPECT_FALSE(sounded("Common:002"));
    app.step(0.4);
    EXPECT_TRUE(sounded("Common:002"));
    app.step(1.5);
    EXPECT_EQ(bar->getPosition(), bar->getSavedPosition());

    bar->hide(true);
    app.step(1.5);
    EXPECT_LT(bar->getPositionX() + kBarWidth, 0.0f);
}

TEST_F(StarProgressBarTest, WithoutItsLayoutOrContentLayerNoBarIsAdded) {
    const size_t children = scene->getChildrenCount();
    // The first pass deletes the layout written by the constructor and the second writes one
    // without the star layer. Both must give null and leave the scene's child count as it was.
    for (bool layoutFile : {false, true}) {
        SCOPED_TRACE(layoutFile ? "layout without its layer" : "no layout");
        if (layoutFile) {
            writeLayout(false);
        } else {
            std::remove((app.assetsPath() + StarProgressBar::kLayoutFile).c_str());
        }
        EXPECT_EQ(StarProgressBar::create(scene, kDirectionLeft), nullptr);
        EXPECT_EQ(scene->getChildrenCount(), children);
    }
    EXPECT_TRUE(app.logContains("StarProgressBar: game/json/sroll_double.json or its layer star_progress_layer cannot be loaded"));
}

}  // namespace
