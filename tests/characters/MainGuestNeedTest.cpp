// The guest-need overlay: touch swallowing, the slide up, the talk, the pet, the cook tap and failed builds.

#include "characters/MainGuestNeedFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "skeleton/Animation.h"
#include "skeleton/TrackEntry.h"
#include "ui/TRModalDialogEx.h"

using guestneedtest::GuestNeedScene;

namespace {

// The sound key expected to play when Tansy talks. It has no file until a test calls writeVoice.
constexpr const char* kTansyVoice = "Common:043";
constexpr int kQuenby = 4;
constexpr int kTansy = 7;
constexpr int kFox = 8;

class MainGuestNeedTest : public GuestNeedScene {
protected:
    // The talk runs on track 1. Null means nothing was ever set there, which is how the pet test
    // shows that no talk took place.
    static engine::TrackEntry* talkTrack(MainGuestNeed* overlay) {
        return characterOf(overlay)->getSkeleton()->getCurrent(1);
    }
};

// The layer below covers the full design size and joins the scene before the overlay, so it would
// get both taps if the overlay let them pass. One tap hits an empty point, the other the cook
// button.
TEST_F(MainGuestNeedTest, WhileVisibleItSwallowsEveryTouchBelowIt) {
    auto* below = engine::createAutoreleased<GXLayer>();
    int belowClicks = 0;
    below->setCustomizeTouchRect(engine::Rect(0, 0, testsupport::TestApp::kDesignWidth, testsupport::TestApp::kDesignHeight),
                                 false);
    below->setOnClick([&](engine::Node*, GXTouchEvent*) { ++belowClicks; });
    scene->addChild(below);
    MainGuestNeed* overlay = addOverlay(kTansy);
    ASSERT_NE(overlay, nullptr);
    app.stepFrames(1);

    app.tap(guestneedtest::kEmptyPlace);
    app.tap(guestneedtest::kCookPlace);
    EXPECT_EQ(belowClicks, 0);
    overlay->setVisible(false);
    app.tap(guestneedtest::kEmptyPlace);
    EXPECT_EQ(belowClicks, 1) << "hidden, as the page base adds it, it lets touches through";
}

// Both placeholders have y = 150, so the character waits at y = -650 and ends at 150. The saved
// position holds the final place from the start.
TEST_F(MainGuestNeedTest, TheCharacterWaits800BelowItsPlaceholderAndSlidesUpAfterTheDelay) {
    const struct {
        int character;
        engine::Vec2 place;
    } cases[] = {{kTansy, guestneedtest::kPersonPlace}, {kFox, guestneedtest::kPetPlace}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        MainGuestNeed* overlay = addOverlay(c.character);
        ASSERT_NE(overlay, nullptr);
        Model* character = characterOf(overlay);
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->getModelNo(), c.character);
        GXLayerJson* layout = layoutOf(overlay);
        ASSERT_NE(layout, nullptr);
        // Both placeholders are gone, whichever of the two the character stands in for.
        EXPECT_EQ(layout->getSubNode("modeleat002"), nullptr);
        EXPECT_EQ(layout->getSubNode("pet"), nullptr);
        EXPECT_EQ(character->getSavedPosition(), c.place);
        EXPECT_EQ(character->getPositionWorld(), c.place - engine::Vec2(0, 800));

        // With a delay of 1.5 s the checks fall at 1.45 s (not moved yet), 1.60 s (on its way) and
        // 1.75 s (arrived).
        overlay->showGuestNeed(1.5f);
        app.step(1.45);
        EXPECT_EQ(character->getPositionWorld().y, c.place.y - 800);
        app.step(0.15);
        EXPECT_GT(character->getPositionWorld().y, c.place.y - 800);
        EXPECT_LT(character->getPositionWorld().y, c.place.y);
        app.step(0.15);
        EXPECT_EQ(character->getPositionWorld(), c.place);
        overlay->removeFromParent();
    }
}

TEST_F(MainGuestNeedTest, AfterTheSlideTheScreenDimsTheBubbleOpensAndTheTalkEndsWithTheVoice) {
    // Quenby's voice has no file, so it does not start and her talk ends 3 s after it began.
    writeVoice(kTansyVoice, 1.0);
    // The last two times count from the moment the bubble is found open, not from showGuestNeed.
    // Tansy's 1 s voice is bracketed by 0.9 and 1.1, Quenby's 3 s without a voice by 2.9 and 3.1.
    const struct {
        int character;
        const char* voice;
        int plays;
        double stillTalkingAt;
        double stoppedAt;
    } cases[] = {{kTansy, kTansyVoice, 1, 0.9, 1.1}, {kQuenby, "Common:047", 0, 2.9, 3.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voice);
        MainGuestNeed* overlay = addOverlay(c.character);
        ASSERT_NE(overlay, nullptr);
        engine::LayerColor* dim = dimOf(overlay);
        ASSERT_NE(dim, nullptr);
        EXPECT_EQ(dim->getOpacity(), 0);
        EXPECT_EQ(dim->getContentSize(), engine::Size(testsupport::TestApp::kDesignWidth, testsupport::TestApp::kDesignHeight));
        EXPECT_FALSE(dialogOf(overlay)->isShowing());

        overlay->showGuestNeed(0.0f);
        // One frame more than the 0.2 s slide, so that what follows the slide has started as well.
        app.step(0.2 + testsupport::TestApp::kFrameTime);
        EXPECT_TRUE(dialogOf(overlay)->isShowing());
        EXPECT_FALSE(dialogOf(overlay)->getMaskLayer()->isVisible()) << "the overlay dims, not the dialog";
        EXPECT_EQ(plays(c.voice), c.plays);
        ASSERT_NE(talkTrack(overlay), nullptr);
        EXPECT_EQ(talkTrack(overlay)->getAnimation().getName(), "aniTalk");
        app.step(c.stillTalkingAt);
        EXPECT_EQ(dim->getOpacity(), 150);
        EXPECT_TRUE(talkTrack(overlay)->getLoop());

        app.step(c.stoppedAt - c.stillTalkingAt);
        // Stopping does not empty the track: aniTalk stays on it without looping, at time 0 with
        // time scale 0, so the guest is held in its first pose. The entry is fetched again because
        // the one seen earlier may have been replaced.
        engine::TrackEntry* talk = talkTrack(overlay);
        ASSERT_NE(talk, nullptr);
        EXPECT_EQ(talk->getAnimation().getName(), "aniTalk");
        EXPECT_FALSE(talk->getLoop());
        EXPECT_EQ(talk->getTimeScale(), 0.0f);
        EXPECT_EQ(talk->getTrackTime(), 0.0f);
        overlay->removeFromParent();
    }
}

TEST_F(MainGuestNeedTest, APetDimsAndOpensTheBubbleWithoutVoiceOrTalk) {
    // All these keys get real files, so zero plays means that no voice was started. Without files
    // a voice would count zero plays anyway, as Quenby's does in the talk test.
    const std::vector<std::string> voices = {"Common:056", "Common:039", "Common:047", "Common:051", kTansyVoice};
    for (const std::string& voice : voices) writeVoice(voice, 1.0);
    MainGuestNeed* overlay = addOverlay(kFox);
    ASSERT_NE(overlay, nullptr);
    overlay->showGuestNeed(0.0f);
    app.step(0.5);
    EXPECT_EQ(dimOf(overlay)->getOpacity(), 150);
    EXPECT_TRUE(dialogOf(overlay)->isShowing());
    // No entry at all on track 1, unlike a talk that has ended, which leaves a frozen one.
    EXPECT_EQ(talkTrack(overlay), nullptr);
    for (const std::string& voice : voices) EXPECT_EQ(plays(voice), 0) << voice;
}

// The callback is used up by the first tap. When the overlay is shown again, a second tap still
// clicks and hides it, but the start count stays at 1.
TEST_F(MainGuestNeedTest, TheCookTapRunsTheCallbackOnceAndHidesTheOverlay) {
    // The button sound needs a file for its plays to be counted.
    writeSounds({"Common:button"});
    MainGuestNeed* overlay = addOverlay(kFox);
    ASSERT_NE(overlay, nullptr);
    int starts = 0;
    overlay->setCookCallBack([&] { ++starts; });
    overlay->showGuestNeed(0.0f);
    app.step(1.5);

    app.tap(guestneedtest::kCookPlace);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(plays("Common:button"), 1);

    overlay->setVisible(true);
    app.tap(guestneedtest::kCookPlace);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(plays("Common:button"), 2);
    EXPECT_FALSE(overlay->isVisible());
}

// The voice starts after the slide, so at 0.5 s it is still sounding when the overlay goes. The
// further second takes it past its end, and whatever waits for that end must not touch the removed
// overlay.
TEST_F(MainGuestNeedTest, RemovedWhileTheVoiceSoundsTheVoiceEndReachesNothing) {
    writeVoice(kTansyVoice, 1.0);
    MainGuestNeed* overlay = addOverlay(kTansy);
    ASSERT_NE(overlay, nullptr);
    overlay->showGuestNeed(0.0f);
    app.step(0.5);
    // Makes sure a voice really is playing; otherwise the removal would prove nothing.
    ASSERT_EQ(engine::AudioEngine::getNullOutput()->sounds().size(), 1u);
    overlay->removeFromParent();
    app.step(1.0);
    EXPECT_EQ(engine::AudioEngine::getNullOutput()->eventsOfType(engine::AudioEvent::Type::FINISH).size(), 1u)
        << "the voice ended by itself";
}

// Each left-out placeholder is paired with a character that needs it: "modeleat002" with Tansy,
// "pet" with the fox. The cases with "" keep the full layout and fail because of the character
// alone.
TEST_F(MainGuestNeedTest, AMissingLayoutNodeOrCharacterGivesNoOverlay) {
    const struct {
        const char* leftOut;
        int character;
    } cases[] = {
        {"modeleat002", kTansy}, {"pet", kFox},   {"icon", kTansy}, {"guestpop", kTansy},
        {"title003", kTansy},    {"cook", kTansy}, {"", 21},        {"", 5 /* no skeleton written */},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.leftOut) + " " + std::to_string(c.character));
        writeLayout(c.leftOut);
        EXPECT_EQ(MainGuestNeed::create(c.character, GAME_ICE_CREAM), nullptr);
    }
    EXPECT_TRUE(app.logContains("MainGuestNeed: \"game/json/main_guestneed.json\" has no node \"cook\""));
    EXPECT_TRUE(app.logContains("MainGuestNeed: character 21 cannot be made"));

    // A file that exists but cannot be parsed must end the same way as an absent one, with null
    // and a log line.
    app.writeAsset("game/json/main_guestneed.json", "not a layout");
    EXPECT_EQ(MainGuestNeed::create(kTansy, GAME_ICE_CREAM), nullptr);
    EXPECT_TRUE(app.logContains("layout \"game/json/main_guestneed.json\" missing"));
}

}  // namespace
