// The guest-need overlay: its build, the slide up, the talk and the cook tap.

#include "characters/MainGuestNeed.h"

#include "app/Common.h"
#include "base/Log.h"
#include "base/Mat4.h"
#include "base/Ref.h"
#include "characters/Model.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "ui/TRModalDialogEx.h"

namespace {

constexpr const char* kLayoutFile = "game/json/main_guestneed.json";
constexpr const char* kPersonPlaceholder = "modeleat002";
constexpr const char* kPetPlaceholder = "pet";
constexpr const char* kIconName = "icon";
constexpr const char* kBubbleName = "guestpop";
constexpr const char* kTitleName = "title003";
constexpr const char* kCookName = "cook";
constexpr const char* kTitleMessage = "main_guestneed:title003";
constexpr const char* kCookSound = "Common:button";
constexpr const char* kTalkAnimation = "aniTalk";
constexpr int kTalkTrack = 1;
constexpr int kDialogShowKind = 2;
// Below 0, so the dimming is drawn behind the overlay's other children and leaves them bright.
constexpr int kDimZOrder = -1;
// Numbers below this take the person placeholder, this one and those after it the pet placeholder.
constexpr int kFirstPet = MODEL_FOX;
constexpr int kStandardPressEffect = 1;

// One line for an inclusive range of character numbers; a single character has both ends equal.
struct CharacterVoice {
    int firstCharacter;
    int lastCharacter;
    const char* key;
};

// The people's lines; pets say nothing.
constexpr CharacterVoice kVoices[] = {
    {MODEL_MIRRA, MODEL_MIRRA, "Common:056"},       {MODEL_FGUEST_A, MODEL_FGUEST_C, "Common:039"},
    {MODEL_QUENBY, MODEL_QUENBY, "Common:047"},     {MODEL_MGUEST_A, MODEL_MGUEST_B, "Common:051"},
    {MODEL_TANSY, MODEL_TANSY, "Common:043"},
};

// True means absent, so a chain of these calls joined by || stops at the first gap and logs only
// that one.
bool missing(const void* node, const char* name) {
    if (node) return false;
    engine::log("MainGuestNeed: \"%s\" has no node \"%s\"", kLayoutFile, name);
    return true;
}

}  // namespace

MainGuestNeed* MainGuestNeed::create(int character, GameNumber page) {
    auto* overlay = new MainGuestNeed();
    return engine::autoreleaseIfInitialised(overlay, overlay->init(character, page));
}

bool MainGuestNeed::init(int character, GameNumber page) {
    if (!GXLayer::init()) return false;
    characterNo_ = character;
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    // The whole window, so that nothing below can be touched while the overlay shows.
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setCustomizeTouchRect(engine::Rect(0.0f, 0.0f, window.width, window.height), false);

    layout_ = GXLayerJson::create(kLayoutFile);
    if (!layout_) {
        engine::log("MainGuestNeed: layout \"%s\" missing or unreadable", kLayoutFile);
        return false;
    }
    layout_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(layout_);

    // The layout holds one placeholder of each kind, and the number decides which one gives the
    // character its place.
    const char* placeholderName = character < kFirstPet ? kPersonPlaceholder : kPetPlaceholder;
    GXSkeletonAnimation* placeholder = layout_->getSubSkeleton(placeholderName);
    GXSprite* icon = layout_->getSubSprite(kIconName);
    GXLayer* bubble = layout_->getSubLayer(kBubbleName);
    engine::Label* title = layout_->getSubLabel(kTitleName);
    // All nodes are checked before the layout is changed, so the steps below can use them without
    // further null tests.
    if (missing(placeholder, placeholderName) || missing(icon, kIconName) || missing(bubble, kBubbleName) ||
        missing(title, kTitleName) || missing(layout_->getSubBase(kCookName), kCookName))
        return false;

    // Only MODEL_MIRRA is built in her saved dress. The placeholder supplies the place, so it can
    // be removed only after this call.
    character_ = Model::create(placeholder, character, MODEL_TYPE_STAND, character == MODEL_MIRRA, false);
    if (!character_) {
        engine::log("MainGuestNeed: character %d cannot be made", character);
        return false;
    }
    layout_->removeSubNode(kPersonPlaceholder, true);
    layout_->removeSubNode(kPetPlaceholder, true);
    // Its saved position stays the placeholder's place, where the slide up ends.
    character_->setPositionY(character_->getPositionY() - kStartBelow);

    // This overload draws a new wish and moves the stored rotation on: at step 3 it stores (3 + 1)
    // % 4 = 0. A second call would draw again and skip a step, so later code reads the result
    // through the overload without arguments. An empty wish leaves the layout's own picture.
    const std::string wish = getNeedIcon(page);
    if (!wish.empty()) icon->loadSpriteTexture(wish, false, true);

    // Leaving its parent drops a reference to the bubble, so this one keeps it alive until the
    // dialog has been created around it.
    bubble->retain();
    // Read before the bubble is detached; the dialog takes over this order, but as a child of the
    // overlay itself.
    const int bubbleZOrder = bubble->getLocalZOrder();
    bubble->removeFromParentAndCleanup(false);
    TRModalDialogEx* orderDialog = TRModalDialogEx::create(bubble, true);
    bubble->release();
    if (!orderDialog) return false;
    addChild(orderDialog, bubbleZOrder);
    orderDialog->setKeyEscapeClose(false);
    orderDialog_.reset(orderDialog);

    GameSaveData::getInstance()->setNeedIconName(getNeedIcon());

    layout_->setSubNodeOnClick(
        kCookName, [this](engine::Node*, GXTouchEvent*) { onCookClick(); }, kStandardPressEffect, 0, true);

    // Starts fully transparent; talk() fades it in.
    dimLayer_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    dimLayer_->setOpacity(0);
    addChild(dimLayer_, kDimZOrder);
    placeDimLayer();

    GameUtils::setLableString(title, kTitleMessage);
    return true;
}

// Converts the window into the overlay's own space, because the dim layer is its child. If the
// overlay is drawn at half scale with its origin at (100, 0), a 1000 x 600 window becomes origin
// (-200, 0) and size 2000 x 1200. The result holds for the transform at the time of the call.
void MainGuestNeed::placeDimLayer() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Rect covered =
        engine::RectApplyTransform(engine::Rect(0.0f, 0.0f, window.width, window.height), getWorldToNodeTransform());
    dimLayer_->setPosition(covered.origin);
    dimLayer_->setContentSize(covered.size);
}

void MainGuestNeed::showGuestNeed(float delay) {
    // The steps run strictly in turn: with a delay of 1 s the slide ends at 1.2 s, and only then
    // does talk() start the dimming, which is complete at 1.4 s.
    character_->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                   engine::MoveTo::create(kSlideSeconds, character_->getSavedPosition()),
                                                   engine::CallFunc::create([this] { talk(); })));
}

std::string MainGuestNeed::voiceKey() const {
    for (const CharacterVoice& voice : kVoices)
        if (characterNo_ >= voice.firstCharacter && characterNo_ <= voice.lastCharacter) return voice.key;
    // The empty key is how talk() recognises a character without a line.
    return "";
}

// The dimming and the dialog come before the voice test, so a character without a line still gets
// both and skips only the sound and the talk animation.
void MainGuestNeed::talk() {
    dimLayer_->runAction(engine::FadeTo::create(kSlideSeconds, kDimOpacity));
    if (TRModalDialogEx* orderDialog = orderDialog_.get()) orderDialog->show(kDialogShowKind, false);
    const std::string voice = voiceKey();
    if (voice.empty()) return;

    // Loops because the length of the voice is not known here; the voice's end or the timer below
    // stops it. Its own track leaves the animation on track 0 running.
    character_->getSkeleton()->playAnimation(kTalkAnimation, true, kTalkTrack);
    voiceId_ = Common::sound.play(voice);
    // Without a playing sound no finish callback would come, so a timer on the character ends the
    // loop instead.
    if (voiceId_ == engine::AudioEngine::INVALID_AUDIO_ID) {
        character_->runActionDelay(kSilentTalkSeconds, [this] { stopTalk(); });
        return;
    }
    engine::AudioEngine::setFinishCallback(voiceId_, [this](int, const std::string&) {
        // Cleared first, so that onExit() does not touch the callback of a voice that has already
        // ended.
        voiceId_ = engine::AudioEngine::INVALID_AUDIO_ID;
        stopTalk();
    });
}

void MainGuestNeed::stopTalk() {
    // Starting the animation again without loop replaces the looping entry on the track; holding
    // it at time 0 rests the character in the talk's first pose instead of wherever the loop had
    // got to.
    engine::TrackEntry* talk = character_->getSkeleton()->playAnimation(kTalkAnimation, false, kTalkTrack);
    GXSkeletonAnimation::seekAnimation(talk, 0.0f);
    GXSkeletonAnimation::pauseAnimation(talk);
}

void MainGuestNeed::onCookClick() {
    Common::sound.play(kCookSound);
    if (cookCallback_) {
        // The callback is taken out of the member before it runs, so another tap finds none, and
        // one set from inside the callback is kept. A moved-from function has an unspecified
        // state, hence the explicit null.
        const std::function<void()> callback = std::move(cookCallback_);
        cookCallback_ = nullptr;
        // The overlay must still exist when this returns, because it is hidden afterwards.
        callback();
    }
    setVisible(false);
}

void MainGuestNeed::onExit() {
    if (voiceId_ != engine::AudioEngine::INVALID_AUDIO_ID) {
        // Only the callback is detached, since it captures this overlay; the voice itself is not
        // stopped here.
        engine::AudioEngine::setFinishCallback(voiceId_, nullptr);
        voiceId_ = engine::AudioEngine::INVALID_AUDIO_ID;
    }
    GXLayer::onExit();
}
