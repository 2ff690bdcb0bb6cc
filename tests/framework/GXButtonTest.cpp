#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXButton.h"
#include "framework/GXSpriteFixture.h"
#include "framework/GXUtils.h"
#include "support/SoundFixtures.h"

using engine::Color3B;
using engine::Size;
using engine::Vec2;

namespace {

constexpr float kTolerance = 1e-4f;
const Vec2 kCentre(200.0f, 200.0f);
const Vec2 kOutside(400.0f, 200.0f);

/// Buttons of a 100 x 100 picture centred at (200, 200) in a running scene, and the click sound "click".
class GXButtonTest : public gxspritetest::GXSpriteTest {
protected:
    void SetUp() override {
        GXSpriteTest::SetUp();
        writePicture("pics/button.png", 100, 100, 255, 255, 255);
        writePicture("pics/wide.png", 200, 40, 0, 0, 255);
        app.writeAsset("sound/click.wav", testsupport::wavBytes(0.2));
        GXUtils::addEffect("sound/click.wav");
    }

    /// A button of the types at (200, 200) with the scale, counting its clicks; in the scene when `enter`.
    GXButton* makeButton(GXButton::ClickAniType click, GXButton::NormalAniType idle, float scale = 1.0f,
                         bool enter = true) {
        GXButton* button = GXButton::create("pics/button.png");
        button->setPosition(kCentre);
        button->setScale(scale);
        button->setClickAniType(click);
        button->setNormalAniType(idle);
        button->setOnClick([this](engine::Node*, GXTouchEvent*) { ++clicks; });
        if (enter) scene->addChild(button);
        return button;
    }

    /// How many times the click sound has started.
    static size_t clickSounds() {
        return testsupport::startedCount("sound/click.wav");
    }

    int clicks = 0;
};

/// Which of the button's animations run.
std::set<int> runningTags(GXButton* button) {
    std::set<int> tags;
    for (int tag : {GXButton::kTagClickPulse, GXButton::kTagNormal, GXButton::kTagJump, GXButton::kTagSquash,
                    GXButton::kTagBounce}) {
        if (button->getActionByTag(tag)) tags.insert(tag);
    }
    return tags;
}

void expectScale(const engine::Node* node, float x, float y) {
    EXPECT_NEAR(node->getScaleX(), x, kTolerance);
    EXPECT_NEAR(node->getScaleY(), y, kTolerance);
}

}  // namespace

// ---- click type 1: the pulse ----

TEST_F(GXButtonTest, APulseSwallowsClicksUntilItEndsAndThenRestartsTheIdleAnimation) {
    GXButton* button = makeButton(GXButton::kClickAniPulse, GXButton::kNormalAniBreathe);
    button->setClickSoundName("click");
    button->playJumpAni();
    EXPECT_EQ(runningTags(button), (std::set<int>{GXButton::kTagJump}));

    app.tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickSounds(), 1u);
    EXPECT_EQ(runningTags(button), (std::set<int>{GXButton::kTagClickPulse})) << "idle and jump stopped";
    app.stepFrames(5);
    expectScale(button, 1.2f, 1.2f);

    app.tap(kCentre);
    EXPECT_EQ(clicks, 1) << "within 0.6 s: no callback";
    EXPECT_EQ(clickSounds(), 1u) << "and no sound";
    EXPECT_FALSE(button->playClickAniScale());

    app.step(0.6);
    EXPECT_EQ(runningTags(button), (std::set<int>{GXButton::kTagNormal}));
    app.tap(kCentre);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(clickSounds(), 2u);
}

// ---- click type 2: squash and bounces ----

struct TouchStep {
    enum Phase { BEGAN, MOVED, ENDED } phase;
    Vec2 at;
    std::set<int> running;
};

struct SquashGesture {
    const char* name;
    std::vector<TouchStep> steps;
    /// What runs a second after the lift.
    std::set<int> runningAfter;
};

TEST_F(GXButtonTest, ASquashButtonSquashesWhileTheFingerIsOnItAndNeverMoves) {
    const int squash = GXButton::kTagSquash;
    const int bounce = GXButton::kTagBounce;
    const int idle = GXButton::kTagNormal;
    const SquashGesture gestures[] = {
        {"press and lift inside",
         {{TouchStep::BEGAN, kCentre, {squash}}, {TouchStep::ENDED, kCentre, {bounce}}},
         {idle}},
        {"press, slide off, slide back, lift inside",
         {{TouchStep::BEGAN, kCentre, {squash}},
          {TouchStep::MOVED, kOutside, {bounce}},
          {TouchStep::MOVED, Vec2(230, 200), {squash}},
          {TouchStep::ENDED, Vec2(230, 200), {bounce}}},
         {idle}},
        {"press, slide off, lift outside",
         {{TouchStep::BEGAN, kCentre, {squash}},
          {TouchStep::MOVED, kOutside, {bounce}},
          {TouchStep::ENDED, kOutside, {bounce}}},
         {}},
    };
    for (const SquashGesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        GXButton* button = makeButton(GXButton::kClickAniSquash, GXButton::kNormalAniBreathe);
        EXPECT_TRUE(button->isMoveAble()) << "to hear of the finger's moves";
        int willMoveTo = 0;
        button->setOnWillMoveTo([&willMoveTo](engine::Node*, GXTouchEvent*) { return ++willMoveTo > 0; });
        for (const TouchStep& step : gesture.steps) {
            if (step.phase == TouchStep::BEGAN) app.touchBegan(0, step.at);
            if (step.phase == TouchStep::MOVED) app.touchMoved(0, step.at);
            if (step.phase == TouchStep::ENDED) app.touchEnded(0, step.at);
            EXPECT_EQ(runningTags(button), step.running) << "after step " << (&step - gesture.steps.data());
            // Long enough for a squash to end, short of any bounce's end.
            app.stepFrames(10);
        }
        app.step(1.0);
        EXPECT_EQ(runningTags(button), gesture.runningAfter);
        EXPECT_EQ(willMoveTo, static_cast<int>(gesture.steps.size()) - 2) << "the page still hears every move";
        EXPECT_EQ(button->getPosition(), kCentre);
        if (gesture.runningAfter.empty()) expectScale(button, 1.0f, 1.0f);
        button->removeFromParent();
    }
}

TEST_F(GXButtonTest, ASquashTypeSetOnARunningButtonMakesItMovable) {
    GXButton* waiting = makeButton(GXButton::kClickAniSquash, GXButton::kNormalAniNone, 1.0f, false);
    EXPECT_FALSE(waiting->isMoveAble());
    GXButton* running = makeButton(GXButton::kClickAniNone, GXButton::kNormalAniNone);
    EXPECT_FALSE(running->isMoveAble());
    running->setClickAniType(GXButton::kClickAniSquash);
    EXPECT_TRUE(running->isMoveAble());
}

// ---- idle animations and the rest scale ----

struct ScaleSample {
    int frame;
    float scaleX;
    float scaleY;
};

struct IdleCase {
    GXButton::NormalAniType type;
    std::vector<ScaleSample> samples;
};

TEST_F(GXButtonTest, IdleAnimationsScaleAroundTheRestScaleTakenOnEntering) {
    // The layout's scale of 0.5 is the rest scale; frames count from entering.
    const IdleCase cases[] = {
        {GXButton::kNormalAniPulse, {{300, 0.5f, 0.5f}, {306, 0.6f, 0.6f}, {312, 0.5f, 0.5f}, {318, 0.575f, 0.575f}}},
        {GXButton::kNormalAniBreathe, {{60, 0.4f, 0.4f}, {120, 0.5f, 0.5f}}},
        {GXButton::kNormalAniWobble, {{60, 0.475f, 0.5f}, {120, 0.5f, 0.475f}}},
    };
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        GXButton* button = makeButton(GXButton::kClickAniNone, c.type, 0.5f, false);
        EXPECT_EQ(button->getNormalAniType(), c.type);
        EXPECT_EQ(button->getActionByTag(GXButton::kTagNormal), nullptr) << "stored only before entering";
        scene->addChild(button);
        EXPECT_FLOAT_EQ(button->getSavedScale(), 0.5f);
        int frame = 0;
        for (const ScaleSample& sample : c.samples) {
            app.stepFrames(sample.frame - frame);
            frame = sample.frame;
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            expectScale(button, sample.scaleX, sample.scaleY);
        }

        button->setNormalAniType(GXButton::kNormalAniNone);
        EXPECT_EQ(button->getActionByTag(GXButton::kTagNormal), nullptr) << "a running button restarts at once";
        button->removeFromParent();
    }
}

TEST_F(GXButtonTest, PressAnimationsScaleAroundTheRestScale) {
    GXButton* squashed = makeButton(GXButton::kClickAniSquash, GXButton::kNormalAniNone, 0.5f);
    app.touchBegan(0, kCentre);
    app.stepFrames(6);
    expectScale(squashed, 0.55f, 0.4f);
    app.touchEnded(0, kCentre);
    app.stepFrames(5);
    // Up to 1.2 of the rest scale in 0.07 s, then a sixth of the way into the 0.1 s back down.
    expectScale(squashed, 0.5866667f, 0.5866667f);
    app.step(1.0);
    expectScale(squashed, 0.5f, 0.5f);
    squashed->removeFromParent();

    GXButton* pulsed = makeButton(GXButton::kClickAniPulse, GXButton::kNormalAniNone, 0.5f);
    app.tap(kCentre);
    app.stepFrames(5);
    expectScale(pulsed, 0.6f, 0.6f);
    app.step(1.0);
    expectScale(pulsed, 0.5f, 0.5f);
}

TEST_F(GXButtonTest, TheJumpBobsFivePointsAroundItsPlaceInRoundsOfThree) {
    GXButton* button = makeButton(GXButton::kClickAniNone, GXButton::kNormalAniBreathe);
    button->playJumpAni();
    EXPECT_EQ(runningTags(button), (std::set<int>{GXButton::kTagJump}));
    button->playJumpAni();
    // Frame from the start, then the height above the button's place.
    const std::pair<int, float> samples[] = {{18, 5.0f},  {36, 0.0f},  {54, -5.0f}, {72, 0.0f},
                                             {162, 5.0f}, {216, 0.0f}, {300, 0.0f}, {414, 5.0f}};
    int frame = 0;
    for (const auto& [at, height] : samples) {
        app.stepFrames(at - frame);
        frame = at;
        EXPECT_NEAR(button->getPositionY(), kCentre.y + height, kTolerance) << "frame " << at;
    }
}

// ---- defaults and sound ----

TEST_F(GXButtonTest, ClassWideDefaultsAreCopiedIntoEachNewButton) {
    GXButton::setDefaultClickAniType(GXButton::kClickAniPulse);
    GXButton::setDefaultNormalAniType(GXButton::kNormalAniWobble);
    GXButton::setDefaultClickSoundName("click");
    GXButton* first = GXButton::create();
    GXButton::setDefaultClickSoundName("other");
    EXPECT_EQ(first->getClickAniType(), GXButton::kClickAniPulse);
    EXPECT_EQ(first->getNormalAniType(), GXButton::kNormalAniWobble);
    EXPECT_EQ(first->getClickSoundName(), "click") << "later defaults leave it alone";
    EXPECT_EQ(GXButton::create()->getClickSoundName(), "other");

    // A size set on a button stays when its picture changes.
    GXButton* sized = GXButton::create("pics/button.png");
    sized->setContentSize(Size(50, 50));
    sized->loadSpriteTexture("pics/wide.png", false, true);
    EXPECT_EQ(sized->getContentSize(), Size(50, 50));
}

TEST_F(GXButtonTest, AnEmptyOrUnregisteredSoundClicksSilently) {
    const std::pair<const char*, size_t> sounds[] = {{"click", 1}, {"", 0}, {"unregistered", 0}};
    for (const auto& [name, plays] : sounds) {
        SCOPED_TRACE(name);
        const size_t before = clickSounds();
        clicks = 0;
        GXButton* button = makeButton(GXButton::kClickAniNone, GXButton::kNormalAniNone);
        button->setClickSoundName(name);
        app.tap(kCentre);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(clickSounds() - before, plays);
        button->removeFromParent();
    }
}

// ---- title ----

TEST_F(GXButtonTest, TheTitleIsMadeOnceAboveThePictureAndHiddenWhileEmpty) {
    GXButton* button = GXButton::create("pics/wide.png");
    EXPECT_EQ(button->getTitleControl(), nullptr);
    button->setTitle("");
    engine::Label* label = button->getTitleControl();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->getParent(), button->getProtectedNode());
    EXPECT_EQ(label->getLocalZOrder(), 1) << "above the nine-slice sprite";
    EXPECT_EQ(button->getChildrenCount(), 0);
    EXPECT_EQ(label->getPosition(), Vec2(100, 20));

    button->setTitle("Play");
    EXPECT_EQ(button->getTitleControl(), label);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "Play");
    button->setTitle("Other", "fonts/none.ttf", 30, Color3B::RED);
    EXPECT_EQ(button->getTitleControl(), label);
    EXPECT_EQ(label->getString(), "Play") << "the four-argument form changes nothing once a title exists";
    EXPECT_EQ(label->getTextColor(), engine::Color4B::WHITE);

    button->setTitleFontSize(22);
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 22) << "a system-font title";
    button->setTitleColor(Color3B::GREEN);
    EXPECT_EQ(label->getColor(), Color3B::GREEN);
    button->setContentSize(Size(300, 300));
    EXPECT_EQ(label->getPosition(), Vec2(100, 20)) << "placed once";
}

TEST_F(GXButtonTest, FontFormsOfTheTitle) {
    const std::string font = "fonts/title.ttf";
    std::filesystem::create_directories(app.assetsPath() + "fonts");
    std::filesystem::create_symlink("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", app.assetsPath() + font);

    GXButton* trueType = GXButton::create("pics/wide.png");
    trueType->setTitle("Go", font, 30, Color3B(10, 20, 30));
    engine::Label* label = trueType->getTitleControl();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getTTFConfig().fontFilePath, font);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(10, 20, 30, 255));
    EXPECT_EQ(label->getPosition(), Vec2(100, 20));
    trueType->setTitleFontSize(18);
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 18);

    GXButton* system = GXButton::create("pics/wide.png");
    system->setTitleSystemFont("Go", "Arial", 26, Color3B::RED);
    EXPECT_EQ(system->getTitleControl()->getTTFConfig().fontFilePath, "");
    EXPECT_FLOAT_EQ(system->getTitleControl()->getSystemFontSize(), 26);
    system->setTitleFont(font);
    EXPECT_EQ(system->getTitleControl()->getTTFConfig().fontFilePath, font);
    EXPECT_EQ(system->getTitleControl()->getString(), "Go");
}
