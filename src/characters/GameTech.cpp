/*
 * Builds a dimmed layer over a page, in which a character pops a bubble, may speak, and then hands
 * control back through a callback. init must succeed before showBubble, which uses character_
 * unchecked. showBubble waits for the end of the voice or, when no talk can follow it, for the
 * opening of the bubble. voiceId_ is set while a voice-end call is pending and cleared when that
 * call arrives or is dropped.
 */
#include "characters/GameTech.h"

#include "app/Common.h"
#include "base/Log.h"
#include "characters/Model.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/audio/AudioEngine.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXWeakNode.h"
#include "skeleton/Animation.h"

namespace {

constexpr uint8_t kDimOpacity = 150;
constexpr int kCharacterZOrder = 999;
constexpr const char* kTalk = "aniTalk";
constexpr int kTalkTrack = 1;
constexpr const char* kBubbleOpening = "aniStart";
constexpr float kFadeSeconds = 0.2f;
/// Characters from this number on are pets, which have no talk.
constexpr int kFirstPet = MODEL_FOX;

struct PageVoice {
    GameNumber page;
    const char* key;
};
constexpr PageVoice kPageVoices[] = {
    {GAME_PHOTO_ALBUM, "P004:002"},
    {GAME_WASH_DISHES, "P006:003"},
    {GAME_REWARD_ROOM, "P007:001"},
    {GAME_RECIPE_BOOK, "P008:002"},
};

const char* voiceOf(GameNumber page) {
    for (const PageVoice& row : kPageVoices)
        if (row.page == page) return row.key;
    return nullptr;
}

// A sound that is still loading counts as started, since it need not have reached PLAYING right
// after play returns.
bool isSounding(int audioId) {
    const engine::AudioState state = engine::AudioEngine::getState(audioId);
    return state == engine::AudioState::INITIALIZING || state == engine::AudioState::PLAYING;
}

float bubbleOpeningSeconds(Model* character) {
    GXSkeletonAnimation* bubble = character->getIdealBubble();
    const engine::Animation* opening = bubble ? bubble->getAnimation(kBubbleOpening) : nullptr;
    return opening ? opening->getDuration() : 0.0f;
}

}  // namespace

GameTech* GameTech::create(GXLayer* panel, const std::string& placeholder, int character, const std::string& icon) {
    auto* overlay = new GameTech();
    if (!overlay->init(panel, placeholder, character, icon)) {
        delete overlay;
        return nullptr;
    }
    overlay->autorelease();
    return overlay;
}

bool GameTech::init(GXLayer* panel, const std::string& placeholder, int character, const std::string& icon) {
    if (!GXLayer::init()) return false;
    if (!panel) {
        engine::log("GameTech: no panel; no tutorial");
        return false;
    }

    // Nothing below the overlay can be touched while it is up.
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    setCustomizeTouchRect(engine::Rect(0.0f, 0.0f, window.width, window.height), false);

    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity)));

    // Both nodes are looked up before anything is hidden, so a wrong name leaves the panel
    // visible.
    engine::Node* place = panel->getChildByName(placeholder);
    auto* iconSprite = place ? dynamic_cast<GXSprite*>(place->getChildByName(icon)) : nullptr;
    if (!iconSprite) {
        engine::log("GameTech: the panel has no \"%s\" holding a sprite \"%s\"; no tutorial", placeholder.c_str(),
                    icon.c_str());
        return false;
    }
    place->setVisible(false);
    panel->setVisible(false);

    character_ = Model::create(nullptr, character, MODEL_TYPE_STAND, true, false);
    if (!character_) {
        engine::log("GameTech: character %d cannot be built; no tutorial", character);
        return false;
    }
    character_->setClickAnimationFromConfig();
    // The placeholder's position is in its parent's space; it goes through world space into the
    // overlay's, so the character stands on the same spot of the window.
    character_->setPosition(convertToNodeSpace(place->getParent()->convertToWorldSpace(place->getPosition())));
    character_->setScaleX(place->getScaleX());
    character_->setScaleY(place->getScaleY());
    addChild(character_, kCharacterZOrder);
    character_->changeBubbleIcon(iconSprite->getSpriteFileName(), iconSprite->getScaleX(), iconSprite->getScaleY());
    character_->playSkeletonAniIdle();
    return true;
}

void GameTech::showBubble(GameNumber page, const std::function<void()>& done) {
    // A voice still pending from an earlier call loses its end call here, so its done does not
    // run.
    dropVoiceCallback();
    character_->startPopIdeaBubble(0.0f, true, false);
    character_->playAnimationOnceFromConfig(true, nullptr);

    const char* voiceKey = voiceOf(page);
    // Three ways out: no voice returns without done, a started talk returns and leaves done to the
    // voice's end, and a refused talk falls through to the delay below.
    if (!voiceKey || talkUntilVoiceEnds(voiceKey, done)) return;
    // Without a voice end to wait for, the page would stay covered for good.
    runActionDelay(bubbleOpeningSeconds(character_), [done] {
        if (done) done();
    });
}

bool GameTech::talkUntilVoiceEnds(const char* voiceKey, const std::function<void()>& done) {
    // Played before the checks, so a pet's page is still heard even though nothing waits for its
    // end.
    const int voiceId = Common::sound.play(voiceKey);
    const int number = character_->getModelNo();
    if (!isSounding(voiceId)) {
        engine::log("GameTech: voice %s did not start (id %d); going on when the bubble has opened", voiceKey,
                    voiceId);
        return false;
    }
    if (number < 0 || number >= kFirstPet) {
        engine::log("GameTech: character %d does not talk; going on when the bubble has opened", number);
        return false;
    }

    character_->getSkeleton()->playAnimation(kTalk, true, kTalkTrack);
    voiceId_ = voiceId;
    // The audio engine can outlive the overlay, so the callback holds it weakly; once it is gone,
    // done is not run either.
    GXWeakNode self(this);
    engine::AudioEngine::setFinishCallback(voiceId, [self, done](int, const std::string&) {
        if (auto* overlay = static_cast<GameTech*>(self.get())) overlay->onVoiceEnded(done);
    });
    return true;
}

void GameTech::onVoiceEnded(const std::function<void()>& done) {
    // Cleared before done, which may call showBubble again and store a new id.
    voiceId_ = -1;
    engine::TrackEntry* talk = character_->getSkeleton()->playAnimation(kTalk, false, kTalkTrack);
    GXSkeletonAnimation::seekAnimation(talk, 0.0f);
    GXSkeletonAnimation::pauseAnimation(talk);
    if (done) done();
}

void GameTech::dropVoiceCallback() {
    if (voiceId_ == -1) return;
    // The sound itself is not stopped here; only its end goes unheard.
    engine::AudioEngine::setFinishCallback(voiceId_, nullptr);
    voiceId_ = -1;
}

void GameTech::FadeOut() {
    runActionFadeOut(kFadeSeconds, 0.0f, false, 0, false);
    setEnabled(false, true);
}

void GameTech::onExit() {
    dropVoiceCallback();
    GXLayer::onExit();
}
