/*
 * Plays the show and close animations of a modal dialog frame by frame and checks their timing,
 * the dimming mask, the sounds and the buttons that pop in. A test gets its dialog from the
 * fixture's helper, which also stores the layout inside it, then calls show with a kind number and
 * a dim flag, steps the app, and closes. Callbacks count the events, and the audio engine's null
 * output records sounds instead of playing them. That record outlives a single dialog, so the
 * sound test clears it before reading.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/ModalDialogFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "support/SoundFixtures.h"
#include "ui/TRModalDialogEx.h"

using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

// Tests step whole frames at 60 per second, so a measured time is a multiple of this and callback
// times are compared with a tolerance of 0.02, a little over one frame.
constexpr double kFrame = 1.0 / 60.0;

class ModalDialogExTest : public dialogtest::ModalDialogTest {
protected:
    ModalDialogExTest() {
        // Half a second is longer than the 0.2 seconds the sound test steps before reading the
        // log, so a clip cannot have run out by then.
        app.writeAsset("sound/popup.mp3", testsupport::wavBytes(0.5));
        app.writeAsset("sound/close.mp3", testsupport::wavBytes(0.5));
    }

    /// A new auto-removing dialog on the page around a fresh layout.
    TRModalDialogEx* dialog() {
        // The member is overwritten on every call, so a test that needs an earlier dialog's layout
        // must keep its own pointer.
        content = layout();
        TRModalDialogEx* made = TRModalDialogEx::create(content, true);
        EXPECT_NE(made, nullptr);
        page->addChild(made, 50);
        return made;
    }

    /// Seconds (to the frame) until the condition holds, stepping at most `limit` seconds; -1 when it never does.
    double secondsUntil(const std::function<bool()>& condition, double limit = 2.0) {
        // The condition is tested before the first step, so one that already holds gives 0. With
        // the default limit it is tested 121 times, the last at exactly 2 seconds.
        for (int frame = 0; frame <= static_cast<int>(limit * 60.0); ++frame) {
            if (condition()) return frame * kFrame;
            app.stepFrames(1);
        }
        return -1.0;
    }

    /// "play <file>" and "stop <file>" for every start and stop the audio engine saw, in order.
    static Strings soundLog() {
        Strings lines;
        for (const engine::AudioEvent& event : engine::AudioEngine::getNullOutput()->events()) {
            if (event.type == engine::AudioEvent::Type::PLAY) lines.push_back("play " + event.file);
            if (event.type == engine::AudioEvent::Type::STOP) lines.push_back("stop " + event.file);
        }
        return lines;
    }

    GXLayerJson* content = nullptr;
};

/// A dialog that takes only the base dialog's init, as the photo dialog does.
class BaseInitDialog : public TRModalDialogEx {
public:
    static BaseInitDialog* create(GXBase* content) {
        auto* dialog = new BaseInitDialog();
        // The qualified name switches off virtual dispatch, so the base init runs even if the
        // animated dialog overrides it, and that dialog's own setup is left out.
        dialog->TRModalDialog::init(content, true);
        dialog->autorelease();
        return dialog;
    }
};

TEST_F(ModalDialogExTest, EveryKindReportsShownAndCloseDoneAfterItsAnimation) {
    struct Case {
        int kind;
        double shownAt;
        double closeDoneAt;
        /// Checked on the content right after the show began.
        std::function<void(engine::Node*)> start;
    };
    const Vec2 rest = kContentOrigin;
    const auto scaleIs = [](float x, float y) {
        return [x, y](engine::Node* n) {
            EXPECT_NEAR(n->getScaleX(), x, 1e-3f);
            EXPECT_NEAR(n->getScaleY(), y, 1e-3f);
        };
    };
    const auto yIs = [](float y) { return [y](engine::Node* n) { EXPECT_NEAR(n->getPositionY(), y, 1e-3f); }; };
    // The window is 768 high and the content 300: kind 6 starts at 768 + 150 + 10, kind 7 at -150 - 10.
    const Case cases[] = {
        {1, 0.4, 0.4, scaleIs(0.5f, 0.5f)},  {2, 0.5, 0.5, scaleIs(0.5f, 0.5f)}, {3, 0.3, 0.3, nullptr},
        {4, 0.5, 0.3, scaleIs(0.0f, 0.0f)},  {5, 0.2, 0.2, scaleIs(1.5f, 1.5f)}, {6, 0.5, 0.5, yIs(928.0f)},
        {7, 0.5, 0.5, yIs(-160.0f)},         {8, 0.4, 0.4, scaleIs(0.3f, 0.05f)}, {9, 0.5, 0.5, nullptr},
        {10, 0.0, 0.0, scaleIs(1.0f, 1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TRModalDialogEx* shown = dialog();
        // The dialog removes itself after closing, which could destroy it; this reference keeps it
        // alive for the parent check below and is given back at the end of the pass.
        shown->retain();
        engine::Node* node = content;
        int shownCount = 0;
        int doneCount = 0;
        shown->setOnDialogShown([&shownCount](TRModalDialog*) { ++shownCount; });
        shown->setOnDialogCloseDone([&doneCount](TRModalDialog*) { ++doneCount; });
        shown->show(c.kind, true);
        // No frame has run yet, so this sees the pose that show itself sets, before the animation
        // changes it.
        if (c.start) c.start(node);
        // The callback arrives one frame after the animation's length: for kind 1 that is 0.4 +
        // 1/60, about 0.417 seconds.
        EXPECT_NEAR(secondsUntil([&] { return shownCount > 0; }), c.shownAt + kFrame, 0.02);
        app.step(0.2);
        EXPECT_NEAR(node->getPositionX(), rest.x, 1e-3f);
        EXPECT_NEAR(node->getPositionY(), rest.y, 1e-3f);
        EXPECT_NEAR(node->getScaleX(), 1.0f, 1e-3f);
        EXPECT_TRUE(node->isVisible());

        shown->close(-1);
        EXPECT_NEAR(secondsUntil([&] { return doneCount > 0; }), c.closeDoneAt + kFrame, 0.02);
        // The extra second gives a repeated callback time to show up, so the counts of one below
        // also rule out duplicates.
        app.step(1.0);
        EXPECT_EQ(shownCount, 1);
        EXPECT_EQ(doneCount, 1);
        EXPECT_EQ(shown->getParent(), nullptr);
        shown->release();
    }
}

TEST_F(ModalDialogExTest, KindSixDropsInAndLeavesUpThroughTheTop) {
    TRModalDialogEx* shown = dialog();
    shown->show(6, false);
    app.step(0.3);
    // The content overshoots its resting place by 50 before settling at 0.5 seconds. The close
    // runs the same path backwards, so 0.2 seconds into it the content is again 50 below.
    EXPECT_NEAR(content->getPositionY(), kContentOrigin.y - 50.0f, 1.0f);
    app.step(0.3);
    shown->close(-1);
    app.step(0.2);
    EXPECT_NEAR(content->getPositionY(), kContentOrigin.y - 50.0f, 1.0f);
    app.step(0.3);
    EXPECT_NEAR(content->getPositionY(), 928.0f, 1e-3f);
    EXPECT_TRUE(content->isVisible()) << "it leaves through the top, not by hiding";
    EXPECT_TRUE(shown->isShowing());
}

TEST_F(ModalDialogExTest, DimmingWaitsTheKindsMaskDurationThenFadesInOneSecond) {
    struct Case {
        int kind;
        double wait;
    };
    for (const Case& c : {Case{2, 0.5}, Case{5, 0.2}}) {
        SCOPED_TRACE(c.kind);
        TRModalDialogEx* shown = dialog();
        engine::Node* mask = shown->getMaskLayer();
        shown->show(c.kind, true);
        EXPECT_EQ(mask->getNumberOfRunningActions(), 1u) << "the plain mask fade was stopped";
        // For kind 2 the steps stop at 0.45, 1.0 and 1.55 seconds: still in the wait, halfway
        // through the fade at 75 of 150, and past its end at 1.5.
        app.step(c.wait - 0.05);
        EXPECT_EQ(mask->getOpacity(), 0);
        app.step(0.55);
        EXPECT_NEAR(mask->getOpacity(), 75, 4);
        app.step(0.55);
        EXPECT_EQ(mask->getOpacity(), 150);
        EXPECT_TRUE(mask->isVisible());

        shown->close(-1);
        app.step(0.1);
        // The close fades without waiting first. After 0.1 seconds kind 2 is at 150 * 0.8 = 120
        // and kind 5, with its shorter duration, at 75.
        EXPECT_NEAR(mask->getOpacity(), 150.0 * (1.0 - 0.1 / c.wait), 4) << "the close fades in the mask duration";
        app.step(1.0);
    }
}

TEST_F(ModalDialogExTest, WithoutDimTheMaskIsHiddenAndTheDialogStillModal) {
    Strings pageTaps;
    GXButton* pageButton = GXButton::create("pics/button.png");
    pageButton->setPosition(kOutside);
    pageButton->setOnClick([&pageTaps](engine::Node*, GXTouchEvent*) { pageTaps.push_back("page"); });
    page->addChild(pageButton);
    TRModalDialogEx* shown = dialog();
    shown->show(2, false);
    app.step(1.0);
    // Hiding the mask must not let touches through: the button under the tap stays silent until
    // the dialog has closed, then gets exactly one click.
    EXPECT_FALSE(shown->getMaskLayer()->isVisible());
    app.tap(kOutside);
    EXPECT_TRUE(pageTaps.empty());
    shown->close(-1);
    app.step(1.0);
    app.tap(kOutside);
    EXPECT_EQ(pageTaps, Strings{"page"});
}

TEST_F(ModalDialogExTest, ASecondShowOnlyRestartsTheDimming) {
    TRModalDialogEx* shown = dialog();
    engine::Node* mask = shown->getMaskLayer();
    shown->show(2, true);
    app.step(2.0);
    int shownCount = 0;
    // Set only after the first show has finished, so the counter could rise only through the
    // second one.
    shown->setOnDialogShown([&shownCount](TRModalDialog*) { ++shownCount; });
    shown->setMaskOpacity(60);
    shown->show(4, true);
    // Kind 4 would start at scale 0, so a scale of 1 right after the call shows that no new
    // animation began; the kind reported below stays 2 as well.
    EXPECT_EQ(content->getScaleX(), 1.0f) << "the content is not animated again";
    app.step(0.45);
    // The new opacity of 60 is not applied at once: the mask keeps 150 through the wait and
    // reaches 60 only after the one-second fade.
    EXPECT_EQ(mask->getOpacity(), 150);
    app.step(1.1);
    EXPECT_EQ(mask->getOpacity(), 60);
    EXPECT_EQ(shownCount, 0);
    EXPECT_EQ(shown->getAnimationType(), 2);
    shown->show(4, false);
    EXPECT_FALSE(mask->isVisible());
}

TEST_F(ModalDialogExTest, SoundsPlayOnShowAndCloseAndKindTenSilencesThem) {
    struct Case {
        int kind;
        Strings sounds;
    };
    const Case cases[] = {
        {3, {"play sound/popup.mp3", "play sound/close.mp3"}},
        {10, {"play sound/popup.mp3", "stop sound/popup.mp3", "play sound/close.mp3", "stop sound/close.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::AudioEngine::getNullOutput()->clearEvents();
        TRModalDialogEx* shown = dialog();
        shown->show(c.kind, true);
        app.step(0.1);
        shown->close(-1);
        app.step(0.1);
        EXPECT_EQ(soundLog(), c.sounds);
        app.step(1.0);
    }

    engine::AudioEngine::getNullOutput()->clearEvents();
    BaseInitDialog* silent = BaseInitDialog::create(layout());
    page->addChild(silent, 50);
    silent->show(3, true);
    app.step(0.5);
    silent->close(-1);
    app.step(0.1);
    EXPECT_TRUE(soundLog().empty()) << "a dialog that skips the animated dialog's init stays silent";
}

TEST_F(ModalDialogExTest, AnimatedButtonsPopInOneAfterAnother) {
    TRModalDialogEx* shown = dialog();
    // Names are registered before show, which puts the sprites at scale 0. The last name matches
    // nothing in the layout and must be passed over without upsetting the other three.
    for (const char* name : {"star1", "star2", "star3", "no such sprite"}) shown->addAniButton(name);
    shown->show(10, true);
    std::vector<GXSprite*> stars;
    for (const char* name : {"star1", "star2", "star3"}) stars.push_back(content->getSubSprite(name));
    for (GXSprite* star : stars) EXPECT_EQ(star->getScaleX(), 0.0f);
    // The time each star is back at its rest size after its overshoot.
    std::vector<double> restAt(stars.size(), -1.0);
    std::vector<bool> overshot(stars.size(), false);
    // 72 frames are 1.2 seconds, enough for the last star, due at 0.9.
    for (int frame = 1; frame <= 72; ++frame) {
        app.stepFrames(1);
        for (size_t i = 0; i < stars.size(); ++i) {
            const float scale = stars[i]->getScaleX();
            if (scale > 1.05f) overshot[i] = true;
            // A star also passes scale 1 on its way up, so its time counts only once it has been
            // above 1.05. A star that never settles keeps -1 and fails the comparison below.
            if (overshot[i] && restAt[i] < 0.0 && std::fabs(scale - 1.0f) < 1e-4f) restAt[i] = frame * kFrame;
        }
    }
    const double expected[] = {0.5, 0.7, 0.9};
    for (size_t i = 0; i < stars.size(); ++i) EXPECT_NEAR(restAt[i], expected[i], 0.02) << stars[i]->getName();
}

}  // namespace
