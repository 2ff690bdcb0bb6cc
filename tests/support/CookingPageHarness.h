#pragma once
// Scripted play of a cooking step on its generated stand-ins: the page built through its registry entry in a
// running scene of the test app, whole 1/60 s frames (and the virtual clock moved on its own), touches on the
// layout's nodes found by name, the next steps stood in by fake pages, and recordings with their times of the
// sound keys started, the star bar's lit count, the photo and stars dialogs and the fake pages built.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameNumber.h"
#include "app/LoadingFixture.h"
#include "app/PBase.h"
#include "base/Geometry.h"
#include "engine/WeakNode.h"
#include "java/TestJavaHost.h"
#include "support/TestApp.h"

class GXBase;
class GameSaveData;
class GXButton;

namespace testsupport {

/// One change seen while the harness stepped: what changed, its new value, and the seconds since the page
/// was entered.
struct Recorded {
    std::string what;
    int value = 0;
    double at = 0.0;
};

class CookingPageTest : public ::testing::Test {
protected:
    CookingPageTest();
    /// On a test app of these options (a wide window, say).
    explicit CookingPageTest(const TestApp::Options& options);
    ~CookingPageTest() override;

    /// Builds the page of the number through its registry entry (its factory, with a null data pointer) in a
    /// new running scene and steps one frame; null (a test failure) when the number has no entry or the
    /// factory fails. The entry's time is 0 of the recordings.
    PBase* enter(GameNumber number);
    /// `enter` as the page's class; null (a test failure) when the entry builds another class.
    template <typename Page>
    Page* enterPage(GameNumber number) {
        auto* entered = dynamic_cast<Page*>(enter(number));
        EXPECT_NE(entered, nullptr);
        return entered;
    }

    /// After a page change to a real page: the page of the number in the running scene becomes the harness's
    /// page (node look-ups, the star bar), the recordings and their times going on; null (a test failure)
    /// when no such page is there.
    PBase* follow(GameNumber number);

    /// Steps whole frames for the seconds (rounded to frames), recording after each.
    void run(double seconds);
    /// Steps frames until the condition holds, at most `maxSeconds`; whether it held.
    bool runUntil(const std::function<bool()>& condition, double maxSeconds = 20.0);
    /// Steps frames for the seconds and gives the nearest the node's position (in world space) came to the
    /// world point, the frame before the first included.
    float nearestApproach(const engine::Node* target, const engine::Vec2& to, double seconds);
    /// Moves the virtual clock on by the seconds without a frame: what the page times by the monotonic clock
    /// sees the time pass, the director does not.
    static void advanceClock(double seconds);
    /// Seconds since the page was entered, by the monotonic clock.
    double now() const;

    /// The node of the name in the page layout: its name table first, then a search by child name through
    /// the layout's tree; null (no failure) when there is none.
    engine::Node* node(const std::string& name) const;
    /// The framework base of the named node; null when there is none.
    GXBase* base(const std::string& name) const;
    /// The node's bounding-box centre in world space.
    static engine::Vec2 centreOf(const engine::Node* node);
    /// A tap on the centre of the named node (a failure when it is missing).
    void tapNamed(const std::string& name);
    /// A tap on the HUD button (the page's next button, say) once it shows, has come in and takes touches, and
    /// the pulse of its last click (during which a click is refused) is over; a failure when it does not
    /// within 4 s.
    void tapHudButton(GXButton* button);
    /// A drag from the named node's centre to the world point in the steps, recording each frame.
    void dragNamed(const std::string& name, const engine::Vec2& to, int steps = 8);
    /// A tap on the page's next button once it has come in and takes touches (a failure when it does not).
    void tapNextButton();

    /// A gesture decided per move step: the finger goes down on the named node, moves by each step's
    /// (dx, dy) with a frame after each, and is lifted; `press` and `release` open and close it.
    void press(const std::string& name);
    /// The same on a node the layout does not name (a failure when it is null).
    void press(const engine::Node* target);
    void moveBy(float dx, float dy);
    void release();
    engine::Vec2 finger() const { return finger_; }

    /// Starts of any file of the sound key since the entry, in seconds since the entry (to the frame).
    std::vector<double> soundStarts(const std::string& key) const;
    /// The recorded changes of one kind: "stars" (the star bar's lit count), "photo" and "starsDialog" (1 shown,
    /// 0 gone), "pageChange" (1 from the call of the loading screen until the change is over, then 0), "page N"
    /// (the fake page N built, value its build count).
    std::vector<Recorded> recorded(const std::string& what) const;
    /// The lit count of the page's star bar (0 without a bar).
    int litStars() const;
    /// Whether the photo dialog or the stars dialog is on screen.
    static bool photoShown();
    static bool starsDialogShown();
    /// The number of times the fake page was built.
    static int built(GameNumber number) { return loadingtest::g_pages[number].built; }
    /// Puts the skeleton files "<standIn>.json" and ".atlas" of the assets in place of "<base>"'s (a variant the
    /// stand-in art wrote beside the page's own, say with a shorter animation); a failure when one is missing.
    void replaceSkeleton(const std::string& base, const std::string& standIn);
    /// The game state the hand-over fields are read from.
    static GameSaveData* state();

    /// Before the app, so that the pages the app frees when it goes are still counted.
    loadingtest::FakeRegistry pages;
    TestApp app;
    engine::TestJavaHost host;
    PBase* page = nullptr;

private:
    void record();
    void note(const std::string& what, int value);

    engine::WeakNode<PBase> handle_;
    int64_t enteredAt_ = 0;
    /// The files the audio output started, with their seconds, and how many of its events were read.
    std::vector<std::pair<std::string, double>> started_;
    size_t seenEvents_ = 0;
    std::vector<Recorded> recorded_;
    std::vector<std::pair<std::string, int>> last_;
    engine::Vec2 finger_;
};

}  // namespace testsupport
