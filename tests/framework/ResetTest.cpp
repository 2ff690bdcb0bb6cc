// Two apps in a row in one process, as two tests run one after the other: the second finds nothing that the
// first left behind, not even work still in flight.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "config/ConfigLanguageSetting.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/nodes/ParallaxNode.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXBase.h"
#include "framework/GXButton.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonDataCache.h"
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "support/ImageFixtures.h"
#include "support/SkeletonFixture.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"

using namespace engine;
using testsupport::TestApp;

namespace {

// The values depend on the generator's state, so two calls agree only if the seed and the number
// of earlier draws are the same.
std::vector<int> threeDraws() {
    std::vector<int> draws;
    for (int i = 0; i < 3; ++i) draws.push_back(RandomHelper::random_int(0, 1000000));
    return draws;
}

// Returns the path of the written file, which the test uses both to load the picture and as its
// texture key.
std::string writePicture(const TestApp& app, const std::string& name) {
    return app.writeAsset(name, testsupport::encodePng(testsupport::Pixels::filled(4, 4, 9, 9, 9, 255)));
}

// Only the address matters, as the scheduler's target. With static storage it stays valid after
// the first app is gone, so a timer left running would still be found and counted.
int timerTarget = 0;

}  // namespace

// The inner block fills every kind of shared state and then destroys the first app; the rest looks
// for traces from a second one. The counters live outside the block, so a late callback would
// raise a live variable instead of writing to a dead one.
TEST(OneReset, ASecondAppSeesNothingOfTheFirst) {
    int lateCallbacks = 0;
    int timerRuns = 0;
    std::string firstAssets;
    std::string firstPicture;
    std::vector<int> firstDraws;
    {
        TestApp app;
        TestJavaHost host;
        firstAssets = app.assetsPath();
        firstPicture = writePicture(app, "pics/kept.png");
        // The skeleton files have to be on disk before the cache is asked to load them below.
        skeletontest::writeFixtureFiles(app);
        app.writeAsset("sound/loop.wav", testsupport::wavBytes(1.0));
        TextureCache* textures = TextureCache::getInstance();
        ASSERT_NE(textures->addImage(firstPicture), nullptr);
        ASSERT_NE(GXSkeletonDataCache::getInstance()->addSkeletonData(skeletontest::kFixtureSkeletonFile,
                                                                     skeletontest::kFixtureAtlasFile),
                  nullptr);
        // Looping keeps the sound playing up to the end of the block, so the first app ends with
        // audio still active.
        ASSERT_NE(AudioEngine::play("sound/loop.wav", true), AudioEngine::INVALID_AUDIO_ID);
        AudioEngine::setAllVolume(0.25f);
        // With interval 0 the timer runs on each frame, and nothing here unschedules it.
        Director::getInstance()->getScheduler()->schedule([&timerRuns](float) { ++timerRuns; }, &timerTarget, 0.0f,
                                                          false, "left running");
        // From here on, each setting gets a value that differs from the one expected of the second
        // app (7 against -1, touch id 3 against -1), so a value that survives cannot pass for a
        // default.
        UserDefault::getInstance()->setIntegerForKey("Heart_Count", 7);
        Application::setSystemLanguage(LanguageType::FRENCH);
        ConfigLanguageSetting::instance()->setCurLanguage(2);
        setJavaHost(&host);
        GXBase::globalMovingTouchId = 3;
        GXButton::setDefaultClickAniType(GXButton::kClickAniSquash);
        GXButton::setDefaultNormalAniType(GXButton::kNormalAniWobble);
        GXButton::setDefaultClickSoundName("click");
        firstDraws = threeDraws();
        // Leaves a last screenshot behind, for the null checks on its image and texture further
        // down.
        ASSERT_NE(GXUtils::captureScreen(Layer::create(), Rect(0, 0, 4, 4), false), nullptr);
        GXUtils::s_isCaptureScreen = true;
        GXUtils::s_isCaptureScreenFrameSize = true;
        GXUtils::s_isCaptureScreenOffset = Vec2(5, 6);
        ParallaxNode::setVisitOffset(Vec2(7, 8));
        log("left behind by the first app");
        app.stepFrames(1);
        // Proves that the timer really was running; without this, an unchanged count later would
        // show nothing.
        ASSERT_EQ(timerRuns, 1);
        // Last, so that no frame delivers them: one decode done but not delivered, one still queued.
        const auto count = [&lateCallbacks](Texture2D*) { ++lateCallbacks; };
        textures->addImageAsync(writePicture(app, "pics/decoded.png"), count, [&] { ++lateCallbacks; });
        // Preloads likewise: one scanned with its result waiting, one still queued.
        const GXPreloadCallback preloaded = [&lateCallbacks](const std::string&, void*) { ++lateCallbacks; };
        GXLayerJsonPreload::getInstance()->asyncPreload("layouts/scanned.json", nullptr, preloaded);
        // Divides the two states: requests made above are worked off but wait for a frame to
        // deliver them, requests made below stay queued. A frame stepped after this line would
        // deliver the finished ones and spoil the case.
        app.runBackgroundWork();
        textures->addImageAsync(writePicture(app, "pics/queued.png"), count, [&] { ++lateCallbacks; });
        GXLayerJsonPreload::getInstance()->asyncPreload("layouts/queued.json", nullptr, preloaded);
    }

    TestApp app;
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 0u);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(firstPicture), nullptr);
    EXPECT_EQ(app.runBackgroundWork(), 0u) << "the first app's queued decode was dropped";
    // Gives any leftover delivery or timer three frames in which to show itself before the
    // counters are read.
    app.stepFrames(3);
    EXPECT_EQ(lateCallbacks, 0) << "no callback into a finished test";
    GXLayerJsonPreload* preloader = GXLayerJsonPreload::getInstance();
    EXPECT_EQ(preloader->getTaskCount(), 0);
    bool preloaded = false;
    // This layout is never written, yet the callback is still expected: the check is about the
    // executor, not about the content.
    preloader->asyncPreload("layouts/fresh.json", nullptr, [&preloaded](const std::string&, void*) { preloaded = true; });
    EXPECT_EQ(app.runBackgroundWork(), 1u) << "the preloader works on the second app's executor";
    app.stepFrames(2);
    EXPECT_TRUE(preloaded);
    // Still the single run from the first app, after five frames of the second.
    EXPECT_EQ(timerRuns, 1);
    EXPECT_EQ(GXSkeletonDataCache::getInstance()->getSkeletonData(skeletontest::kFixtureSkeletonFile), nullptr);

    // Asked before the second app plays anything, so a known sound under this id could only come
    // from the first app.
    EXPECT_EQ(AudioEngine::getState(1), AudioState::UNKNOWN);
    app.writeAsset("sound/voice.wav", testsupport::wavBytes(1.0));
    ASSERT_NE(AudioEngine::play("sound/voice.wav"), AudioEngine::INVALID_AUDIO_ID);
    NullAudioOutput* output = AudioEngine::getNullOutput();
    ASSERT_NE(output, nullptr);
    ASSERT_EQ(output->events().size(), 1u) << "a fresh output";
    // The earlier volume of 0.25 would show up in the event of this newly played sound.
    EXPECT_EQ(output->events()[0].globalVolume, 1.0f);

    // The fallback of -1 comes back only if the key is gone; a surviving store would answer 7.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("Heart_Count", -1), -1);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), 1) << "nothing stored: the system's Chinese";
    // The first host died with its block, so a pointer kept here would dangle.
    EXPECT_EQ(javaHost(), nullptr);
    EXPECT_EQ(GXBase::globalMovingTouchId, -1);
    // The class-wide defaults are read through a button created now, which takes them on.
    GXButton* button = GXButton::create();
    EXPECT_EQ(button->getClickAniType(), GXButton::kClickAniNone);
    EXPECT_EQ(button->getNormalAniType(), GXButton::kNormalAniNone);
    EXPECT_EQ(button->getClickSoundName(), "");
    EXPECT_EQ(GXUtils::getLastScreenShotImage(), nullptr);
    EXPECT_EQ(GXUtils::getLastScreenShotTexture(), nullptr);
    EXPECT_FALSE(GXUtils::s_isCaptureScreen);
    EXPECT_FALSE(GXUtils::s_isCaptureScreenFrameSize);
    EXPECT_EQ(GXUtils::s_isCaptureScreenOffset, Vec2::ZERO);
    EXPECT_EQ(ParallaxNode::getVisitOffset(), Vec2::ZERO);
    // Holds only while both apps have made equally many random draws before their call.
    EXPECT_EQ(threeDraws(), firstDraws) << "the same seed for every test";
    EXPECT_FALSE(app.logContains("left behind"));
    const std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    EXPECT_EQ(std::find(paths.begin(), paths.end(), firstAssets), paths.end());
}
