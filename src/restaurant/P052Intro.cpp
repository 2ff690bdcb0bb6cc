/*
 * Runs the narrated intro as a chain of delayed actions on the fade layer, with introStage_ as the
 * shared state. playIntroAnimation speaks a scene, moves the stage on and schedules a fade; at
 * full black switchIntroScene shows the new scene, and after the fade playIntroAnimation runs
 * again. After the last scene, or on a tap on the skip button, skipIntroAnimation cuts the chain
 * and fades over to doWelcome. The chain does not depend on the intro layout, so narration and
 * timing go on without it.
 */
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/Common.h"
#include "base/Log.h"
#include "engine/Layer.h"
#include "engine/actions/Actions.h"
#include "engine/files/UserDefault.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "restaurant/P052.h"
#include "restaurant/P052Layout.h"
#include "state/GameSaveData.h"
#include "ui/HVActionHelper.h"

namespace {

// Between the toolbar and the fade layer, so the intro covers the first and is darkened by the
// second.
constexpr int kIntroZOrder = 20;
constexpr float kWideIntroScale = 1.2f;
constexpr const char* kSkipButtonFile = "game/01_common/ui/skip.png";
constexpr float kSkipButtonInset = 20.0f;
constexpr int kSkipButtonZOrder = 1000;
constexpr float kBreathFactor = 0.95f;
constexpr const char* kFirstSkipKey = "FIRST_SKIP";
constexpr float kSkipButtonDelay = 2.6f;
constexpr float kSkipButtonFadeSeconds = 0.2f;
/// Action tag of the skip button's delayed fade-in, which a skip drops.
constexpr int kTagSkipButtonEntry = 5201;

constexpr int kSceneCount = 3;
// One past the last scene, here 4; at this stage playIntroAnimation returns at once.
constexpr int kIntroOver = kSceneCount + 1;
/// Seconds of each scene in language 1 and in the others, and its narration.
struct IntroScene {
    float secondsChinese;
    float seconds;
    const char* narration;
};
// Indexed by introStage_ - 1. Outside language 1 the scenes take 6, 6 and 8 s, and with two fades
// of 0.6 s between them the intro ends by itself after about 21.2 s.
constexpr IntroScene kScenes[kSceneCount] = {
    {11.0f, 6.0f, "Title:001"},
    {7.0f, 6.0f, "Title:002"},
    {11.0f, 8.0f, "Title:003"},
};
constexpr float kSceneFadeSeconds = 0.3f;
constexpr uint8_t kOpaque = 255;
/// The layout animation of the last scene when it has no skeleton.
constexpr const char* kLastSceneAnimation = "003cloud";
constexpr const char* kSkipSound = "Common:button";

// "%03i" with 2 gives "002", and "TRSpine_%i" with 3 gives "TRSpine_3". Longer results are cut at
// 31 characters.
std::string numbered(const char* format, int number) {
    char name[32];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

/// Black in, the step, black out, the next step.
engine::FiniteTimeAction* fadeThroughBlack(const std::function<void()>& whileBlack, const std::function<void()>& then) {
    // FadeTo starts from the current opacity, so a skip in the middle of a scene change darkens on
    // from there without a jump.
    return engine::Sequence::create(engine::FadeTo::create(kSceneFadeSeconds, kOpaque), engine::CallFunc::create(whileBlack),
                                    engine::FadeTo::create(kSceneFadeSeconds, 0), engine::CallFunc::create(then));
}

}  // namespace

void P052::initIntroAnimation() {
    introStage_ = 1;
    introLayout_ = initJson(welcomelayout::kIntroLayout);
    if (!introLayout_) {
        engine::log("P052: intro layout %s missing; the intro is only heard", welcomelayout::kIntroLayout);
        return;
    }
    addChild(introLayout_, kIntroZOrder);
    // It takes the taps meant for the title screen below.
    introLayout_->setClickAble(true);
    introLayout_->setClickEffect(false);
    if (Common::isWideScreenDevice()) introLayout_->setScale(kWideIntroScale);

    skipButton_ = GXSprite::create(kSkipButtonFile, true);
    if (!skipButton_) {
        engine::log("P052: skip button %s missing", kSkipButtonFile);
        return;
    }
    const engine::Size size = skipButton_->getContentSize();
    // The button's centre, 20 inside the visible corner: a 100 by 40 picture with the corner at
    // (960, 640) goes to (890, 600).
    const engine::Vec2 corner(_visibleRect.getMaxX() - size.width / 2 - kSkipButtonInset,
                              _visibleRect.getMaxY() - size.height / 2 - kSkipButtonInset);
    // The corner is in page coordinates, but the button becomes a child of the layout, which may
    // be enlarged. The conversion allows for that and so has to follow the setScale call above.
    skipButton_->setPosition(introLayout_->convertToNodeSpace(convertToWorldSpace(corner)));
    introLayout_->addChild(skipButton_, kSkipButtonZOrder);
    HVActionHelper::playBreathAction(skipButton_, false, kBreathFactor);

    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The key defaults to true, so just the first intro on a device starts with the button
    // invisible and disabled; later ones can be skipped at once. The mark is stored here, whether
    // or not the player skips.
    if (store->getBoolForKey(kFirstSkipKey, true)) {
        store->setBoolForKey(kFirstSkipKey, false);
        skipButton_->setOpacity(0);
        skipButton_->setEnabled(false, true);
    }
    skipButton_->setOnClick([this](engine::Node* node, GXTouchEvent* event) { skipIntroAnimation(node, event); });
}

void P052::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    playIntroAnimation();
    if (skipButton_) {
        GXSprite* skip = skipButton_;
        engine::Action* entry = skipButton_->runAction(engine::Sequence::create(
            engine::DelayTime::create(kSkipButtonDelay), engine::FadeIn::create(kSkipButtonFadeSeconds),
            engine::CallFunc::create([skip] { skip->setEnabled(true, true); })));
        // The tag lets a skip stop this entry alone and leave the breathing action running.
        entry->setTag(kTagSkipButtonEntry);
    }
    Common::showHuaweiSignInButton();
}

void P052::playIntroAnimation() {
    if (introStage_ > kSceneCount) return;
    const IntroScene& scene = kScenes[introStage_ - 1];
    const float seconds = Common::isChinese() ? scene.secondsChinese : scene.seconds;
    Common::sound.play(scene.narration);
    // Moved on before the next step is scheduled: when the callbacks run, introStage_ already
    // names the scene to show. After the third narration it is 4, which selects the ending instead
    // of another fade.
    ++introStage_;
    engine::FiniteTimeAction* next =
        introStage_ <= kSceneCount
            ? fadeThroughBlack([this] { switchIntroScene(); }, [this] { playIntroAnimation(); })
            : engine::CallFunc::create([this] { skipIntroAnimation(nullptr, nullptr); });
    fadeLayer_->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), next));
}

// Called for scenes 2 and 3; the first scene is what the layout shows when loaded.
void P052::switchIntroScene() {
    if (!introLayout_) return;
    for (int scene = 1; scene <= kSceneCount; ++scene)
        if (engine::Node* layer = introLayout_->getSubNode(numbered("%03i", scene))) layer->setVisible(scene == introStage_);
    // Looked up directly rather than through skeletonOf, as a scene may have no skeleton and that
    // is not worth a log line.
    if (GXSkeletonAnimation* skeleton = introLayout_->getSubSkeleton(numbered("TRSpine_%i", introStage_)))
        skeleton->playAnimation(welcomelayout::kSkeletonAnimation, false);
    else if (introStage_ == kSceneCount)
        introLayout_->playAnimation(kLastSceneAnimation, false, false, nullptr, GXTimelineCallback());
}

void P052::skipIntroAnimation(engine::Node* node, GXTouchEvent*) {
    introStage_ = kIntroOver;
    // A node means a tap. The intro's own end passes null and so plays no button sound and records
    // no skip.
    if (node) {
        // All three narrations are checked, because the stage that told which one was playing has
        // just been overwritten.
        for (const IntroScene& scene : kScenes)
            if (Common::sound.isPlaying(scene.narration)) Common::sound.stop(scene.narration);
        Common::sound.play(kSkipSound);
        GameSaveData::getInstance()->skipStartAnimation();
    }
    GXUtils::umengEvent0("animation");
    if (skipButton_) {
        // Otherwise a skip within the first 2.8 s would see the entry's last step enable the
        // button again after it is disabled here.
        skipButton_->stopActionByTag(kTagSkipButtonEntry);
        skipButton_->setEnabled(false, true);
    }
    // Drops the pending scene change. A skip during the last scene would otherwise be followed by
    // the scheduled ending, and doWelcome would run twice.
    fadeLayer_->stopAllActions();
    fadeLayer_->runAction(fadeThroughBlack(
        [this] {
            if (introLayout_) introLayout_->setVisible(false);
        },
        [this] { doWelcome(); }));
}
