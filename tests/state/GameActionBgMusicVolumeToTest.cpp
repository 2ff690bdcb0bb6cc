/*
 * Runs the music fade with and without mute and checks the stored volume against the one heard.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "framework/GXSoundFixture.h"
#include "framework/GXUtils.h"
#include "state/GameActionBgMusicVolumeTo.h"

namespace {

class GameActionBgMusicVolumeToTest : public gxsoundtest::GXSoundFixture {};

TEST_F(GameActionBgMusicVolumeToTest, FadesTheMusicAndOnlyStoresItWhileMuted) {
    engine::Scene* scene = engine::Scene::create();
    app.runScene(scene);
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        relaunch(muted, false);
        const int id = GXUtils::playBackgroundMusic(sound("sound/loop.wav"), 1.0f);
        scene->runAction(GameActionBgMusicVolumeTo::create(2.0f, 0.0f));
        // Halfway through two seconds, the fade from 1 to 0 stands at 0.5. Muted, the stored value
        // still falls while the player stays at 0.
        app.step(1.0);
        EXPECT_NEAR(GXUtils::getBackgroundMusicVolume(), 0.5f, 1e-2f);
        EXPECT_NEAR(heard(id), muted ? 0.0f : 0.5f, 1e-2f);
        // At 2.5 seconds the action is past its end and the volume rests on the target.
        app.step(1.5);
        EXPECT_FLOAT_EQ(GXUtils::getBackgroundMusicVolume(), 0.0f);
        EXPECT_FLOAT_EQ(heard(id), 0.0f);
    }
}

TEST_F(GameActionBgMusicVolumeToTest, StartsFromTheCurrentVolumeWithoutANode) {
    GXUtils::setBackgroundMusicVolume(0.8f);
    GameActionBgMusicVolumeTo* action = GameActionBgMusicVolumeTo::create(1.0f, 0.0f);
    action->startWithTarget(nullptr);
    // The start volume is read in startWithTarget: 0.8 + (0 - 0.8) * 0.5 = 0.4.
    action->update(0.5f);
    EXPECT_FLOAT_EQ(GXUtils::getBackgroundMusicVolume(), 0.4f);
    EXPECT_EQ(action->clone(), nullptr);
    EXPECT_EQ(action->reverse(), nullptr);
}

}  // namespace
