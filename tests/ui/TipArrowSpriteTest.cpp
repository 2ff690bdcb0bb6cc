/*
 * Plays each kind of hint animation on a TipArrowSprite and samples its pose while simulated time
 * runs. An arrow keeps a rest pose of position, rotation and scale; animations move away from it,
 * and finishing or stopping brings the arrow back to it. The tests therefore check the extremes
 * reached on the way as well as the pose and visibility afterwards. Step lengths are chosen to
 * land shortly before or after an expected change, so altering a duration or pause means
 * recalculating them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "support/ImageFixtures.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"
#include "FrameSampling.h"
#include "ui/TipArrowSprite.h"
#include "ui/UnionData.h"

namespace {

using engine::Vec2;

// Writes the default picture and the slide sound before any arrow is made, and runs an empty
// scene, so actions on added arrows advance with app.step.
class TipArrowSpriteTest : public testing::Test {
protected:
    TipArrowSpriteTest() {
        app.writeAsset(TipArrowSprite::kDefaultPicture,
                       testsupport::encodePng(testsupport::Pixels::filled(16, 8, 255, 0, 0, 255)));
        app.writeAsset("sound/Common_027.mp3", testsupport::wavBytes(0.2));
        scene = engine::Scene::create();
        app.runScene(scene);
    }

    /// A default arrow at rest at (400, 300), rotation as given, scale 1, in the scene.
    TipArrowSprite* addArrow(float rotation = 0.0f) {
        TipArrowSprite* arrow = TipArrowSprite::create(nullptr, Vec2(400, 300), rotation, 1.0f);
        scene->addChild(arrow);
        return arrow;
    }

    // Steps the app for the given seconds and gives the lowest value seen as first and the highest
    // as second.
    std::pair<float, float> range(double seconds, const std::function<float()>& value) {
        return uitest::sampleRange(app, seconds, value);
    }

    // Counts every play event in the null audio output since the test began. Nothing resets it
    // here, so expected numbers are running totals.
    static size_t slideSounds() {
        return engine::AudioEngine::getNullOutput()->eventsOfType(engine::AudioEvent::Type::PLAY).size();
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
};

TEST_F(TipArrowSpriteTest, MadeHiddenAndTransparentAtRest) {
    TipArrowSprite* arrow = TipArrowSprite::create(nullptr, Vec2(10, 20), 30.0f, 2.0f);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getSpriteFileName(), TipArrowSprite::kDefaultPicture);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(arrow->getOpacity(), 0);
    EXPECT_EQ(arrow->getSavedPosition(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(arrow->getSavedRotation(), 30.0f);
    EXPECT_FLOAT_EQ(arrow->getSavedScale(), 2.0f);
    EXPECT_FLOAT_EQ(arrow->getmoveDistance(), -50.0f);
    // A picture that cannot be found gives null instead of an arrow without an image.
    EXPECT_EQ(TipArrowSprite::create("game/none.png", Vec2(), 0.0f, 1.0f), nullptr);

    // From a layout sprite: its place, z-order and picture; it leaves its parent.
    GXSprite* sprite = GXSprite::create(TipArrowSprite::kDefaultPicture, true);
    sprite->setPosition(50, 60);
    sprite->setRotation(45.0f);
    scene->addChild(sprite, 7);
    TipArrowSprite* replaced = TipArrowSprite::create(sprite);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(replaced->getParent(), nullptr);
    EXPECT_EQ(replaced->getLocalZOrder(), 7);
    EXPECT_EQ(replaced->getSavedPosition(), Vec2(50, 60));
    EXPECT_FLOAT_EQ(replaced->getSavedRotation(), 45.0f);
    EXPECT_FALSE(replaced->isVisible());
    EXPECT_EQ(replaced->getOpacity(), 0);
    EXPECT_EQ(TipArrowSprite::create(static_cast<GXSprite*>(nullptr)), nullptr);
    GXSprite* empty = GXSprite::create();
    scene->addChild(empty);
    // A sprite without a picture cannot be replaced, and the failed attempt must leave it in its
    // parent.
    EXPECT_EQ(TipArrowSprite::create(empty), nullptr);
    EXPECT_EQ(empty->getParent(), scene);

    // Entering the scene makes the current pose the rest.
    arrow->setPosition(70, 80);
    scene->addChild(arrow);
    EXPECT_EQ(arrow->getSavedPosition(), Vec2(70, 80));
    // The three updates change the rest pose itself, so stopping settles the arrow on the new
    // values instead of those saved on entering the scene.
    arrow->updateScale(3.0f);
    arrow->updateRotation(-10.0f);
    arrow->updatePosition(Vec2(1, 2));
    arrow->stopTipAni();
    EXPECT_EQ(arrow->getPosition(), Vec2(1, 2));
    EXPECT_FLOAT_EQ(arrow->getRotation(), -10.0f);
    EXPECT_FLOAT_EQ(arrow->getScale(), 3.0f);
}

TEST_F(TipArrowSpriteTest, OneShortSlideTakesOneAndAHalfSecondsAndEndsHiddenAtRest) {
    TipArrowSprite* arrow = addArrow();
    arrow->playTipAniNotRapeat(kArrowShortSlide);
    app.stepFrames(1);
    EXPECT_TRUE(arrow->isVisible());
    // Stays at one until the end: the sound belongs to the whole run, not to each of its three
    // slides.
    EXPECT_EQ(slideSounds(), 1u);
    // Three slides of 10 points back along the pointing direction (0: to the left).
    const auto xs = range(1.4, [&] { return arrow->getPositionX(); });
    EXPECT_NEAR(xs.first, 390.0f, 0.01f);
    EXPECT_NEAR(xs.second, 400.0f, 0.01f);
    EXPECT_TRUE(arrow->isVisible());
    // One frame, 1.4 s and 0.15 s make about 1.57 s, just past the end of the run at 1.5 s.
    app.step(0.15);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(arrow->getPosition(), Vec2(400, 300));
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 0);
    EXPECT_EQ(slideSounds(), 1u);
}

TEST_F(TipArrowSpriteTest, DelayedSlideRepeatsAfterPausesUntilStopped) {
    TipArrowSprite* arrow = addArrow();
    arrow->playTipAniDelay(kArrowShortSlide, 2.0f);
    // Visibility is sampled as 0 or 1, so a highest value of 0 proves that the arrow did not show
    // in any sampled frame before the delay of 2 s ended.
    const auto hidden = range(1.95, [&] { return arrow->isVisible() ? 1.0f : 0.0f; });
    EXPECT_EQ(hidden.second, 0.0f);
    app.step(0.1);
    EXPECT_TRUE(arrow->isVisible());
    // The cycle of 1.5 s, the pause of 3 s, then the next cycle.
    app.step(1.5);
    EXPECT_FALSE(arrow->isVisible());
    // About 6.55 s after the call: the delay of 2 s, a cycle of 1.5 s and the pause of 3 s end at
    // 6.5 s, so the second cycle has just begun.
    app.step(3.0);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(slideSounds(), 2u);
    arrow->stopTipAni();
    // Five seconds exceed a pause and a cycle together, 4.5 s, so a repeat that survived the stop
    // would have shown the arrow again.
    app.step(5.0);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(arrow->getOpacity(), 0);
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 0);
}

TEST_F(TipArrowSpriteTest, OnlyADelayOfZeroStartsAtOnce) {
    TipArrowSprite* arrow = addArrow();
    arrow->playTipAni(kArrowPulse, false, 0.0f, 3.0f, 1.0f);
    app.stepFrames(1);
    EXPECT_TRUE(arrow->isVisible());
    // Starting again replaces the pulse still running: even a short delay hides the arrow until
    // the new start is due.
    arrow->playTipAni(kArrowPulse, false, 0.1f, 3.0f, 1.0f);
    app.stepFrames(1);
    EXPECT_FALSE(arrow->isVisible());
    app.step(0.15);
    EXPECT_TRUE(arrow->isVisible());

    // A pending start that is discarded never shows.
    arrow->playTipAni(kArrowPulse, true, 0.5f, 3.0f, 1.0f);
    // Stops at 0.2 s, before the start due at 0.5 s, then steps well past that moment.
    app.step(0.2);
    arrow->stopTipAni();
    app.step(1.0);
    EXPECT_FALSE(arrow->isVisible());
}

TEST_F(TipArrowSpriteTest, PulseTurnsUprightAndStopTurnsBack) {
    TipArrowSprite* arrow = addArrow(30.0f);
    arrow->playTipAniNotRapeat(kArrowPulse);
    app.stepFrames(1);
    // The pulse is played upright whatever the rest rotation, here 30 degrees, which is why
    // stopping must restore the rotation as well as the scale.
    EXPECT_FLOAT_EQ(arrow->getRotation(), 0.0f);
    const auto scales = range(1.0, [&] { return arrow->getScale(); });
    EXPECT_NEAR(scales.second, 1.1f, 0.001f);
    arrow->stopTipAni();
    EXPECT_FLOAT_EQ(arrow->getRotation(), 30.0f);
    EXPECT_FLOAT_EQ(arrow->getScale(), 1.0f);
}

TEST_F(TipArrowSpriteTest, TiltGoesTheOtherWayOnAFlippedArrow) {
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        TipArrowSprite* arrow = addArrow(20.0f);
        arrow->setFlippedX(flipped);
        arrow->playTipAni(kArrowTilt, false, 0.0f, 3.0f, 0.5f);
        const auto turns = range(0.55, [&] { return arrow->getRotation(); });
        // The tilt covers 45 degrees from rest: 20 + 45 = 65 normally and 20 - 45 = -25 when
        // flipped. The far end is thus the highest sample in one case and the lowest in the other,
        // and the near end stays at 20.
        EXPECT_NEAR(flipped ? turns.first : turns.second, flipped ? -25.0f : 65.0f, 0.01f);
        EXPECT_NEAR(flipped ? turns.second : turns.first, 20.0f, 0.01f);
        // Turned back at once at the end of the tilt.
        app.step(0.6);
        EXPECT_FLOAT_EQ(arrow->getRotation(), 20.0f);
    }
}

TEST_F(TipArrowSpriteTest, LongSlideTravelsTheMoveDistanceAtTheCorrectedAngle) {
    // The sign given to resetMoveDistance does not matter, since the distance is stored as
    // negative. A negative distance moves the arrow backwards: to the left at rotation 0 and
    // upwards at rotation 90.
    const struct {
        float reset;
        float rotation;
        Vec2 travel;
    } cases[] = {
        {80.0f, 0.0f, Vec2(-80, 0)},
        {-80.0f, 0.0f, Vec2(-80, 0)},
        {30.0f, 90.0f, Vec2(0, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reset);
        TipArrowSprite* arrow = addArrow(c.rotation);
        arrow->resetMoveDistance(c.reset);
        EXPECT_FLOAT_EQ(arrow->getmoveDistance(), -std::fabs(c.reset));
        // The correction turns the picture by 15 degrees but not the path. The expected travel
        // still follows the uncorrected rotation; following the corrected one would miss it by
        // almost 20 points for a distance of 80.
        arrow->correctArrowRotation(15.0f);
        arrow->playTipAni(kArrowLongSlide, false, 0.0f, 3.0f, 1.0f);
        app.step(0.95);
        EXPECT_FLOAT_EQ(arrow->getRotation(), c.rotation + 15.0f);
        // After 0.95 of a one-second slide an 80-point travel has reached 76. One frame covers
        // about 1.3 points, so the tolerance of 2 allows for being a frame off.
        EXPECT_NEAR(arrow->getPosition().distance(Vec2(400, 300) + c.travel * 0.95f), 0.0f, 2.0f);
        app.step(0.1);
        EXPECT_EQ(arrow->getPosition(), Vec2(400, 300));  // back at once after each slide
    }
}

TEST_F(TipArrowSpriteTest, JumpGoesAcrossAndBack) {
    TipArrowSprite* arrow = addArrow();
    arrow->playTipAniNotRapeat(kArrowJump);
    app.stepFrames(1);
    EXPECT_EQ(arrow->getOpacity(), 255);
    // The jump reaches 300 points to the right after about two seconds and needs two more to
    // return. The arrow hides only after it is back.
    app.step(2.05);
    EXPECT_NEAR(arrow->getPositionX(), 700.0f, 0.01f);
    app.step(2.0);
    EXPECT_NEAR(arrow->getPositionX(), 400.0f, 0.01f);
    app.step(0.5);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(arrow->getOpacity(), 0);
}

TEST_F(TipArrowSpriteTest, OptionalValuesOfAnotherKindAndUnknownKinds) {
    TipArrowSprite* arrow = addArrow();
    // An int delay counts as none: the slide starts at once, and repeats.
    const std::unique_ptr<UnionData> intDelay(UnionData::create(2));
    arrow->playTipAniDefault(kArrowShortSlide, nullptr, intDelay.get(), nullptr);
    app.stepFrames(1);
    EXPECT_TRUE(arrow->isVisible());
    // A cycle of 1.5 s and the pause of 3 s end at 4.5 s, so being visible at about 4.6 s shows
    // that the second cycle runs and that repeating is the default.
    app.step(4.6);
    EXPECT_TRUE(arrow->isVisible());

    const std::unique_ptr<UnionData> once(UnionData::create(false));
    arrow->playTipAniDefault(kArrowShortSlide, once.get());
    // Six seconds reach past the point where a repeat would have begun, so no running action means
    // that the false value was honoured.
    app.step(6.0);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 0);

    // A kind outside the known ones starts no action even with repeating requested, and the arrow
    // stays hidden.
    arrow->playTipAni(static_cast<TRAniTypeArrow>(5), true, 0.0f, 3.0f, 1.0f);
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 0);
    app.step(0.5);
    EXPECT_FALSE(arrow->isVisible());
}

}  // namespace
