/*
 * Runs the shared controller under two test apps in turn and checks that neither timers nor play
 * state carry over from one to the next.
 */
#include <gtest/gtest.h>

#include "app/Common.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"

namespace {

// Each test app resets the director, which drops every timer: the shared controller must then tick anew.
TEST(CommonSound, EachTestAppStartsTheSharedControllerAfresh) {
    // The second run is the real check: it would find the tick flag and the entry left by the
    // first.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        testsupport::TestApp app;
        EXPECT_FALSE(Common::sound.tickScheduled);
        EXPECT_TRUE(Common::sound.conParams.empty());
        app.writeAsset("sound/Common_002.mp3", testsupport::wavBytes(0.3));
        Common::sound.play("Common:002", 0.0f, 0.3f, false, nullptr, 1.0f);
        app.step(0.5);
        EXPECT_EQ(engine::AudioEngine::getNullOutput()->eventsOfType(engine::AudioEvent::Type::PLAY).size(), 1u);
    }
    // The last app is already destroyed here, so these members were cleared without a new app
    // starting.
    EXPECT_FALSE(Common::sound.tickScheduled);
    EXPECT_TRUE(Common::sound.fileUseCounts.empty());
    EXPECT_TRUE(Common::sound.pickPositions.empty());
}

}  // namespace
