/*
 * Plays one background track at a time and keeps the two mute switches, for music and for effects.
 * The static state holds the track's file, audio id and wanted volume, so that muting can silence
 * the engine's sound without losing the volume to return to. The switches are read from
 * UserDefault on first use and cached; a change is written back at once.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/files/UserDefault.h"
#include "framework/GXUtils.h"

using engine::AudioEngine;

std::string GXUtils::s_currentBGMusic;
int GXUtils::s_bgMusicEffectId = AudioEngine::INVALID_AUDIO_ID;
bool GXUtils::s_bgMusicIsPlaying = false;
float GXUtils::s_bgMusicVolume = 1.0f;
// Three states: -1 not read from the store yet, 0 sound on, 1 muted.
int GXUtils::s_bgMusicMute = -1;
int GXUtils::s_effectMute = -1;

namespace {

constexpr const char* kBGMusicMuteKey = "isBGMusicMute";
constexpr const char* kEffectMuteKey = "isEffectMute";
constexpr int kNotRead = -1;

bool readSwitch(int& cached, const char* key) {
    // Only a stored 1 counts as on; a missing key gives 0, so sound is not muted by default.
    if (cached == kNotRead) cached = engine::UserDefault::getInstance()->getIntegerForKey(key, 0) == 1 ? 1 : 0;
    return cached == 1;
}

/// Caches, stores and flushes the switch; false when it already had that value.
bool writeSwitch(int& cached, const char* key, bool on) {
    const int value = on ? 1 : 0;
    // An unread switch (-1) equals neither 0 nor 1, so the first write before any read goes
    // through to the store even if the same value is there already.
    if (cached == value) return false;
    cached = value;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(key, value);
    store->flush();
    return true;
}

bool isValid(int audioId) { return audioId != AudioEngine::INVALID_AUDIO_ID; }

}  // namespace

int GXUtils::playBackgroundMusic(const std::string& file, float volume) {
    // Asking for the track that is already playing or paused keeps it where it is: its volume is
    // not changed and a paused track stays paused.
    if (file == s_currentBGMusic && isEffectPlayingOrPaused(s_bgMusicEffectId)) return s_bgMusicEffectId;
    s_currentBGMusic = file;
    s_bgMusicIsPlaying = true;
    s_bgMusicVolume = volume;
    if (isValid(s_bgMusicEffectId)) AudioEngine::stop(s_bgMusicEffectId);
    // A muted track is still started, at volume 0, while s_bgMusicVolume keeps the wanted one.
    // Started at 0.6 while muted, it goes to 0.6 when the switch is turned off.
    s_bgMusicEffectId = AudioEngine::play(file, true, getIsBGMusicMute() ? 0.0f : volume, true);
    return s_bgMusicEffectId;
}

void GXUtils::stopBackgroundMusic() {
    if (isValid(s_bgMusicEffectId)) AudioEngine::stop(s_bgMusicEffectId);
    s_bgMusicEffectId = AudioEngine::INVALID_AUDIO_ID;
    s_bgMusicIsPlaying = false;
    s_currentBGMusic.clear();
}

void GXUtils::setBackgroundMusicVolume(float volume) {
    s_bgMusicVolume = volume;
    // While muted only the wanted volume is remembered; setIsBGMusicMute applies it later.
    if (!getIsBGMusicMute() && isValid(s_bgMusicEffectId)) AudioEngine::setVolume(s_bgMusicEffectId, volume, true);
}

float GXUtils::getBackgroundMusicVolume() { return s_bgMusicVolume; }

void GXUtils::pauseBackgroundMusic() {
    if (isValid(s_bgMusicEffectId)) AudioEngine::pause(s_bgMusicEffectId);
}

void GXUtils::resumeBackgroundMusic() {
    if (isValid(s_bgMusicEffectId)) AudioEngine::resume(s_bgMusicEffectId);
}

int GXUtils::getBackgroundMusicId() { return s_bgMusicEffectId; }

bool GXUtils::getIsBGMusicMute() { return readSwitch(s_bgMusicMute, kBGMusicMuteKey); }

void GXUtils::setIsBGMusicMute(bool mute) {
    // Nothing changed, so the engine's volume is left alone too.
    if (!writeSwitch(s_bgMusicMute, kBGMusicMuteKey, mute)) return;
    if (s_bgMusicIsPlaying && isValid(s_bgMusicEffectId))
        AudioEngine::setVolume(s_bgMusicEffectId, mute ? 0.0f : s_bgMusicVolume, true);
}

bool GXUtils::getIsEffectMute() { return readSwitch(s_effectMute, kEffectMuteKey); }

void GXUtils::setIsEffectMute(bool mute) {
    if (!writeSwitch(s_effectMute, kEffectMuteKey, mute)) return;
    AudioEngine::setAllVolume(mute ? 0.0f : 1.0f, s_bgMusicEffectId);
}

void GXUtils::pauseGameSound() { AudioEngine::setAllVolume(0.0f, AudioEngine::INVALID_AUDIO_ID); }

void GXUtils::resumeGameSound() {
    // Each switch is checked by itself, so what the player muted stays silent after the game's
    // sound returns.
    if (!getIsBGMusicMute()) AudioEngine::setVolume(s_bgMusicEffectId, s_bgMusicVolume, true);
    if (!getIsEffectMute()) AudioEngine::setAllVolume(1.0f, s_bgMusicEffectId);
}

void GXUtils::pauseSound3x() { AudioEngine::pauseAll(); }

void GXUtils::resumeSound() { AudioEngine::resumeAll(); }

void GXUtils::resetSoundAndTimerStateForTesting() {
    // The counters feed the scheduler keys of delayed calls and fades, so the same keys come up
    // again from here on. Calls scheduled under the old ones must be gone by then.
    s_delayedCallCount = 0;
    s_fadeCount = 0;
    s_currentBGMusic.clear();
    // The id is only forgotten; no sound is stopped here.
    s_bgMusicEffectId = AudioEngine::INVALID_AUDIO_ID;
    s_bgMusicIsPlaying = false;
    s_bgMusicVolume = 1.0f;
    // Back to unread, so the next getter takes the switch from the store again.
    s_bgMusicMute = kNotRead;
    s_effectMute = kNotRead;
    s_effectKeyVector.clear();
    s_effectVector.clear();
}
