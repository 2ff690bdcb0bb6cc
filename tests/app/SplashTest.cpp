/*
 * Checks when the splash gives way to the welcome page: three seconds after its start, or as soon
 * as the page is built if that takes longer, and not at all while no page is registered. Tests
 * swap the registry's welcome entry for a fake whose factory sets the wall clock, so a slow build
 * costs no real time. The splash-done action is counted to show that the switch is announced once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/PBase.h"
#include "app/PLoader.h"
#include "app/Splash.h"
#include "base/Clock.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "framework/GXUtils.h"
#include "LaunchedGame.h"
#include "LoadingFixture.h"

using apptest::LaunchedGame;
using engine::Director;

namespace {

constexpr int kSplashDoneAction = 14;
constexpr const char* kNoWelcomeLog = "no welcome page (game number 23) is registered";

/// A stand-in welcome page whose building ends at a chosen time after the splash started.
struct FakeWelcome {
    // Static because the registry takes a plain function without an object, so times and results
    // have to pass through the class. startSplash() sets the first three afresh for each run.
    static int64_t s_builtAtWallMs;
    static int s_built;
    static void* s_data;
    static engine::Node* s_page;

    static engine::Node* createSceneNode(void* data) {
        ++s_built;
        s_data = data;
        // Moving the clock here makes the build seem to have lasted until that moment.
        engine::Clock::setWallMilliseconds(s_builtAtWallMs);
        s_page = engine::Layer::create();
        return s_page;
    }
};
int64_t FakeWelcome::s_builtAtWallMs = 0;
int FakeWelcome::s_built = 0;
void* FakeWelcome::s_data = nullptr;
engine::Node* FakeWelcome::s_page = nullptr;

class SplashTest : public ::testing::Test {
protected:
    /// Runs the splash scene; its start time is the wall clock now.
    void startSplash(int64_t buildEndsAfterMs) {
        const int64_t start = GXUtils::millisecond();
        FakeWelcome::s_builtAtWallMs = start + buildEndsAfterMs;
        FakeWelcome::s_built = 0;
        // Preset to a non-null address, so that a null found later must have been passed in by the
        // splash.
        FakeWelcome::s_data = &FakeWelcome::s_built;
        splashScene = Splash::createScene();
        game.app.runScene(splashScene);
    }
    /// Steps frames until the welcome page is built (at most a few).
    void stepUntilBuilt() {
        for (int i = 0; i < 5 && FakeWelcome::s_built == 0; ++i) game.app.stepFrames(1);
        ASSERT_EQ(FakeWelcome::s_built, 1);
    }
    bool splashRuns() const { return Director::getInstance()->getRunningScene() == splashScene; }

    /// The registry's entry for 23 as each test sets it, the game's own again afterwards.
    loadingtest::FakeRegistry registry;
    // Declared after the registry and so destroyed before it: the game is gone by the time the
    // registry is torn down.
    LaunchedGame game;
    engine::Scene* splashScene = nullptr;
};

TEST_F(SplashTest, SwitchesThreeSecondsAfterItStartedWhenTheWelcomePageIsBuiltSooner) {
    registry.replace(GAME_WELCOME, &FakeWelcome::createSceneNode, nullptr);
    startSplash(1200);
    stepUntilBuilt();
    EXPECT_EQ(FakeWelcome::s_data, nullptr);
    // The build ended at 1.2 s, so this reaches about 2.95 s, just short of three. The next 0.1 s
    // goes past it.
    game.app.step(1.75);
    EXPECT_TRUE(splashRuns());
    EXPECT_EQ(game.countOf(kSplashDoneAction), 0u);
    game.app.step(0.1);
    EXPECT_FALSE(splashRuns());
    EXPECT_EQ(game.countOf(kSplashDoneAction), 1u);

    // The welcome page's plain scene is running, without a physics world.
    const engine::Scene* scene = Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(FakeWelcome::s_page->getParent(), scene);
    EXPECT_EQ(scene->getPhysicsWorld(), nullptr);
    // Five more seconds show that neither the build nor the announcement happens again.
    game.app.step(5.0);
    EXPECT_EQ(game.countOf(kSplashDoneAction), 1u);
    EXPECT_EQ(FakeWelcome::s_built, 1);
}

TEST_F(SplashTest, SwitchesAtOnceWhenBuildingTookLongerThanThreeSeconds) {
    registry.replace(GAME_WELCOME, &FakeWelcome::createSceneNode, nullptr);
    startSplash(3500);
    stepUntilBuilt();
    // The frame that built the page also switched to it.
    EXPECT_FALSE(splashRuns());
    EXPECT_EQ(FakeWelcome::s_page->getParent(), Director::getInstance()->getRunningScene());
    EXPECT_EQ(game.countOf(kSplashDoneAction), 1u);
    game.app.step(1.0);
    EXPECT_EQ(game.countOf(kSplashDoneAction), 1u);
}

TEST_F(SplashTest, StaysAndLogsOnceWhileNoWelcomePageIsRegistered) {
    registry.remove(GAME_WELCOME);
    // The build time has no effect here, as no factory is left to set the clock.
    startSplash(0);
    game.app.step(5.0);
    EXPECT_TRUE(splashRuns());
    EXPECT_EQ(game.countOf(kSplashDoneAction), 0u);
    const std::vector<std::string> lines = game.app.logLines();
    // Five seconds of frames must leave one line, so a message repeated on each frame would fail.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find(kNoWelcomeLog) != std::string::npos; }),
              1);
}

TEST_F(SplashTest, SwitchesToTheGamesWelcomePageThreeSecondsAfterItStarted) {
    // Skips startSplash() and leaves the registry alone, so the game's own welcome page is built.
    // The steps check 2.9 s and 3.05 s, either side of the limit.
    splashScene = Splash::createScene();
    game.app.runScene(splashScene);
    game.app.step(2.9);
    EXPECT_TRUE(splashRuns());
    game.app.step(0.15);
    ASSERT_FALSE(splashRuns());
    EXPECT_EQ(game.countOf(kSplashDoneAction), 1u);
    const engine::Scene* scene = Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(std::any_of(scene->getChildren().begin(), scene->getChildren().end(), [](const engine::Node* child) {
        const auto* page = dynamic_cast<const PBase*>(child);
        return page && page->getGameNumber() == GAME_WELCOME;
    }));
}

}  // namespace
