/*
 * Speaks the chosen talk line by line and then leaves for the restaurant. startPlaySound and
 * endLine call each other: the first shows the bubble and starts voice and animation, the second
 * rests the mouth and moves lineIndex_ on. The link between them is the voice's finish callback
 * or, when no sound can be followed, a delay taken from the row. voiceId_ holds the awaited voice
 * so that the page can cancel the callback when it exits.
 */
#include "app/Common.h"
#include "app/Loading.h"
#include "base/Log.h"
#include "characters/Model.h"
#include "config/AnimeTemplate.h"
#include "engine/audio/AudioEngine.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXWeakNode.h"
#include "restaurant/P051.h"
#include "restaurant/P051Talk.h"
#include "state/HVUtils.h"

namespace {

constexpr const char* kBubblePictureExtension = ".png";
constexpr float kBubblePictureScale = 0.7f;
constexpr const char* kTalkAnimation = "aniTalk";
// The mouth has a track of its own, so endLine can stop it without touching the speaker's other
// animation.
constexpr int kTalkTrack = 1;
constexpr int kLastPerson = MODEL_TANSY;
constexpr int kPetLine = -1;

constexpr const char* kEndSound = "P008:003";
constexpr const char* kEndParticle = "particles/bgchange.plist";
constexpr int kTopZOrder = 999999;
constexpr float kLeaveDelay = 3.0f;

bool talks(const Model* speaker) { return speaker->getModelNo() <= kLastPerson; }

/// Whether the id belongs to a sound that is starting or playing; a delayed play hands back an earlier id.
bool isSounding(int audioId) {
    const engine::AudioState state = engine::AudioEngine::getState(audioId);
    return state == engine::AudioState::INITIALIZING || state == engine::AudioState::PLAYING;
}

}  // namespace

void P051::startPlaySound() {
    const AnimeTemplate* row = closingtalk::lineOf(planIndex_, lineIndex_ + 1);
    // A missing row counts as a line that is already over, so the talk moves on and still reaches
    // its end.
    if (!row) {
        endLine(nullptr);
        return;
    }
    Model* speaker = turnTo(*row);
    if (speaker) {
        speaker->changeBubbleIcon(row->bubbleIcon + kBubblePictureExtension, kBubblePictureScale,
                                  kBubblePictureScale);
        speaker->startPopIdeaBubble(0.0f, true, true);
    } else {
        engine::log("P051: no speaker for line %s", row->lineId.c_str());
    }

    const int voiceId = Common::sound.play(row->soundKey);
    if (speaker) {
        speaker->playSpecialAnimation(row->speakerAnimation, true);
        if (talks(speaker)) speaker->getSkeleton()->playAnimation(kTalkAnimation, true, kTalkTrack);
    }
    GXWeakNode weakSpeaker(speaker);
    // Without a sound of its own the line lasts lineSeconds. Waiting on an earlier sound's id
    // would tie the line to the wrong ending.
    if (!isSounding(voiceId)) {
        runActionDelay(row->lineSeconds, [this, weakSpeaker] { endLine(static_cast<Model*>(weakSpeaker.get())); });
        return;
    }
    voiceId_ = voiceId;
    GXWeakNode self(this);
    engine::AudioEngine::setFinishCallback(voiceId, [self, weakSpeaker](int, const std::string&) {
        auto* page = static_cast<P051*>(self.get());
        if (!page) return;
        // Cleared before endLine, which may start the next line and store a new id. Clearing it
        // afterwards would wipe that id and leave its callback out of reach of dropVoiceCallback.
        page->voiceId_ = -1;
        page->endLine(static_cast<Model*>(weakSpeaker.get()));
    });
}

// speakers_ is in speaking order, so the bubbles closed on the way to the match belong to
// characters with earlier lines.
Model* P051::turnTo(const AnimeTemplate& row) {
    const int character = closingtalk::speakerOf(row);
    for (Model* speaker : speakers_) {
        const bool isSpeaker =
            character == kPetLine ? speaker->getModelNo() > kLastPerson : speaker->getModelNo() == character;
        if (isSpeaker) return speaker;
        speaker->endPopIdeaBubble(0.0f);
    }
    return nullptr;
}

void P051::endLine(Model* speaker) {
    if (speaker) {
        GXSkeletonAnimation* skeleton = speaker->getSkeleton();
        skeleton->stopAnimation(kTalkTrack);
        if (talks(speaker)) {
            // Started again without looping, set to its beginning and paused, which holds the
            // mouth in the first frame of the talk animation.
            engine::TrackEntry* mouth = skeleton->playAnimation(kTalkAnimation, false, kTalkTrack);
            GXSkeletonAnimation::seekAnimation(mouth, 0.0f);
            GXSkeletonAnimation::pauseAnimation(mouth);
        }
    }
    // lineIndex_ goes from 0 to 1 and 2, which start another line. At 3 the talk is over and the
    // way back begins.
    if (++lineIndex_ < closingtalk::kLinesPerTalk) {
        startPlaySound();
        return;
    }
    Common::sound.play(kEndSound);
    HVUtils::playParticle(kEndParticle, this, kTopZOrder);
    runActionDelay(kLeaveDelay, [] { Loading::gotoScene(GAME_RESTAURANT, nullptr); });
}

void P051::dropVoiceCallback() {
    // -1 means that no voice is awaited, as before the first line or during a line timed by delay.
    if (voiceId_ == -1) return;
    engine::AudioEngine::setFinishCallback(voiceId_, nullptr);
    voiceId_ = -1;
}
