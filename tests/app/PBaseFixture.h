#pragma once
// Test pages derived from the page base, their art (HUD pictures, widget layout, star bar, hint particle,
// sounds, a guest-need layout with a heroine and a guest) and a running game with a test Java side.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadingFixture.h"
#include "app/PBase.h"
#include "java/TestJavaHost.h"
#include "support/TestApp.h"

class MainGuestNeed;
namespace engine {
class Scene;
}

namespace pbasetest {

/// The layout every test page builds with `initSceneJson`.
constexpr const char* kPageLayout = "layouts/page.json";
/// The guest at the test desk: Quenby, a person.
constexpr int kDeskGuest = 4;
/// The side of the square HUD pictures.
constexpr float kButtonSide = 80.0f;

/// A page of the number that builds `kPageLayout` and counts the hooks it is asked to run.
class TestPage : public PBase {
public:
    /// An autoreleased page, or null when its initialisation fails.
    static TestPage* create(GameNumber number);

    GameNumber getGameNumber() const override { return number_; }
    bool init() override;
    /// Counts; the base's page change only when `leaveOnBack` is set.
    void onBackButtonClick(engine::Node* node, GXTouchEvent* event) override;
    /// Counts, then the base's.
    void startGame() override;
    /// Counts.
    void showSnapshot(const char* text) override;
    /// Count the dialogs' answers.
    void onLeaveGuestYesClick(engine::Node*, GXTouchEvent*) override { ++leaveYes; }
    void onLeaveGuestNoClick(engine::Node*, GXTouchEvent*) override { ++leaveNo; }
    void onNoChairNoClick(engine::Node*, GXTouchEvent*) override { ++noChairClosed; }

    using PBase::_adsFrame;
    using PBase::_forParentsButton;
    using PBase::_backButton;
    using PBase::_bottomHudLayer;
    using PBase::_cameraButton;
    using PBase::_guestNeed;
    using PBase::_heart;
    using PBase::_homeButton;
    using PBase::_isAdsShown;
    using PBase::_level;
    using PBase::_nextButton;
    using PBase::_pasterButton;
    using PBase::_petTips;
    using PBase::_sceneJson;
    using PBase::_topHudLayer;
    using PBase::_visibleOrigin;
    using PBase::_visibleSize;

    int backClicks = 0;
    int startGames = 0;
    int snapshots = 0;
    int leaveYes = 0;
    int leaveNo = 0;
    int noChairClosed = 0;
    bool leaveOnBack = false;

private:
    GameNumber number_ = GAME_NONE;
};

/// The character number of the guest-need bubble's character; -1 without a bubble or character.
int characterOf(MainGuestNeed* bubble);

/// A running game with the pages' art and the fake restaurant page 21 in the registry.
class PBaseTest : public ::testing::Test {
protected:
    explicit PBaseTest(const testsupport::TestApp::Options& options = {});
    ~PBaseTest() override;

    /// Writes every HUD picture, layout, particle and sound of the pages.
    void writeArt() const;
    /// Writes the heroine, Quenby, the placeholder skeleton and the guest-need layout.
    void writeGuestNeedArt() const;
    /// A new page of the number in a new running scene, its transition finished.
    TestPage* enter(GameNumber number);
    /// Runs the scene, or replaces the running one by it, and steps a frame.
    void show(engine::Scene* scene);
    /// Replaces the running scene by an empty one, so the page leaves.
    void leave();

    /// The Java requests of the action.
    size_t requests(int action) const { return host.requestsFor(action).size(); }
    /// Whether the sound key's file was started since the last clear.
    static bool sounded(const std::string& key);
    /// The analytics payloads sent since the requests were last cleared.
    std::vector<std::string> events() const;
    /// Whether the HUD item is at its rest place, marked visible and shown.
    static bool isShownAtRest(GXBase* item);

    loadingtest::FakeRegistry pages;
    testsupport::TestApp app;
    engine::TestJavaHost host;
};

}  // namespace pbasetest
