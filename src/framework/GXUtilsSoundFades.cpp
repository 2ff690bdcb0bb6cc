#include <memory>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsTimer.h"

using engine::AudioEngine;

int GXUtils::s_fadeCount = 0;

namespace {

/// Marks a start volume not read yet.
constexpr float kStartNotRead = -1.0f;

struct FadeProgress {
    float startVolume = kStartNotRead;
    float elapsed = 0.0f;
};

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

std::string GXUtils::setEffectVolumeFadeTo(int audioId, float duration, float targetVolume, float delay, bool stop,
                                           const std::function<void()>& callback) {
    const std::string key = stringAddInt("_effectTimer", ++s_fadeCount, 1);
    auto progress = std::make_shared<FadeProgress>();
    // The fade ends itself on the timer it runs on, which `start` may have replaced meanwhile.
    GXUtilsTimer* const timer = utilsTimer();
    scheduler()->schedule(
        [=](float dt) {
            // The start is what the sound has when the fade begins, after the delay, not when it was asked.
            if (progress->startVolume == kStartNotRead)
                progress->startVolume = AudioEngine::getVolume(audioId);
            else
                progress->elapsed += dt;
            if (progress->elapsed < duration) {
                const float start = progress->startVolume;
                AudioEngine::setVolume(audioId, start + (targetVolume - start) * progress->elapsed / duration);
                return;
            }
            finishFade(audioId, targetVolume, stop, callback);
            scheduler()->unschedule(key, timer);
        },
        timer, 0.0f, engine::kRepeatForever, delay, false, key);
    return key;
}

void GXUtils::finishFade(int audioId, float targetVolume, bool stop, const std::function<void()>& callback) {
    AudioEngine::setVolume(audioId, targetVolume);
    if (audioId == s_bgMusicEffectId && audioId != AudioEngine::INVALID_AUDIO_ID) {
        s_bgMusicVolume = targetVolume;
        if (stop) stopBackgroundMusic();
    } else if (stop) {
        AudioEngine::stop(audioId);
    }
    if (callback) callback();
}

std::string GXUtils::stopEffectFadeOut(int audioId, float duration, float delay, const std::function<void()>& callback) {
    return setEffectVolumeFadeTo(audioId, duration, 0.0f, delay, true, callback);
}

void GXUtils::breakEffectVolumeFade(const std::string& key) {
    // Fade keys are never reused, so the fade is the one of that key on whichever timer it runs on.
    scheduler()->unschedule(key, utilsTimer());
    for (GXUtilsTimer* timer : s_earlierUtilsTimers) scheduler()->unschedule(key, timer);
}
