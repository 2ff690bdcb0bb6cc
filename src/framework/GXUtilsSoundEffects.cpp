/*
 * Keeps a register of effect files under short keys and plays, pauses, stops and releases them
 * through AudioEngine. An effect is added first, which preloads it; playing by key then looks up
 * its index and plays the file at that index. Calls on all effects leave out the background music
 * by passing its id as the exception. The register holds files, while the ids returned by the play
 * methods stand for single running sounds.
 */
#include <algorithm>

#include "android/log.h"
#include "engine/audio/AudioEngine.h"
#include "framework/GXUtils.h"

using engine::AudioEngine;
using engine::AudioState;

// The two vectors run in parallel: the key at index i belongs to the file at index i, so both must
// grow, shrink and move together.
std::vector<std::string> GXUtils::s_effectKeyVector;
std::vector<std::string> GXUtils::s_effectVector;

// The key is the file name without folder and last extension: "sound/ui.v2/click.mp3" gives
// "click". In "sound/ui.v2/click" the last point is at 8, before the name's start at 12, so the
// name runs to the end and the key is "click" again.
std::string GXUtils::getEffectKeyByFileName(const std::string& file) {
    const size_t slash = file.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = file.rfind('.');
    // A point inside a folder name is no extension.
    const size_t end = dot == std::string::npos || dot < start ? file.size() : dot;
    return file.substr(start, end - start);
}

void GXUtils::addEffect(const std::string& key, const std::string& file) {
    if (!fileExists(file)) {
        __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "WARNING addEffect: Not found sound file: %s", file.c_str());
        return;
    }
    // Equal keys are not refused here: a second entry is added, but lookups by key find the first.
    // addEffectOnce skips a key that is already there.
    s_effectKeyVector.push_back(key);
    s_effectVector.push_back(file);
    AudioEngine::preload(file);
}

void GXUtils::addEffect(const std::string& file) { addEffect(getEffectKeyByFileName(file), file); }

void GXUtils::addEffectOnce(const std::string& file) {
    const std::string key = getEffectKeyByFileName(file);
    if (getEffectIndexByKey(key) < 0) addEffect(key, file);
}

int GXUtils::getEffectIndexByKey(const std::string& key) {
    const auto it = std::find(s_effectKeyVector.begin(), s_effectKeyVector.end(), key);
    return it == s_effectKeyVector.end() ? -1 : static_cast<int>(it - s_effectKeyVector.begin());
}

std::string GXUtils::getEffectFileNameByKey(const std::string& key) {
    const int index = getEffectIndexByKey(key);
    return index < 0 ? std::string() : s_effectVector[static_cast<size_t>(index)];
}

// Frees the engine's cached sound only. The entry stays in the register, so its key still resolves
// to the file.
void GXUtils::releaseEffect(const std::string& file) { AudioEngine::uncache(file); }

void GXUtils::releaseEffectByKey(const std::string& key) {
    const int index = getEffectIndexByKey(key);
    if (index >= 0) releaseEffect(s_effectVector[static_cast<size_t>(index)]);
}

void GXUtils::clearAllEffectExcept(const std::vector<std::string>& files) {
    // A file's own key goes with it (not the first equal one), so files that stay keep theirs even where
    // keys repeat.
    size_t kept = 0;
    // Compacts both vectors in place, with `kept` as the next free slot. Of files a, b, c with b
    // dropped, a stays at 0, c moves from 2 to 1, and the resize to 2 cuts off the rest. Indexes
    // taken before this call may point to other effects afterwards.
    for (size_t i = 0; i < s_effectVector.size(); ++i) {
        if (std::find(files.begin(), files.end(), s_effectVector[i]) == files.end()) {
            releaseEffect(s_effectVector[i]);
            continue;
        }
        // Skips moving a string onto itself, which could lose its content.
        if (kept != i) {
            s_effectKeyVector[kept] = std::move(s_effectKeyVector[i]);
            s_effectVector[kept] = std::move(s_effectVector[i]);
        }
        ++kept;
    }
    s_effectKeyVector.resize(kept);
    s_effectVector.resize(kept);
}

void GXUtils::clearAllEffectExceptOf(const char* const* files) {
    std::vector<std::string> list;
    // The list ends with a null pointer.
    for (; *files; ++files) list.emplace_back(*files);
    clearAllEffectExcept(list);
}

// With an empty list of exceptions every registered effect is released and both vectors end up
// empty.
void GXUtils::clearEffect() { clearAllEffectExcept(std::vector<std::string>()); }

void GXUtils::clearAllEffect() { clearEffect(); }

int GXUtils::playEffectForceByIndex(int index, bool loop, float volume) {
    // An unknown key arrives here as -1, so playing it gives INVALID_AUDIO_ID instead of reading
    // outside the vector.
    if (index < 0 || index >= static_cast<int>(s_effectVector.size())) return AudioEngine::INVALID_AUDIO_ID;
    return AudioEngine::play(s_effectVector[static_cast<size_t>(index)], loop, volume);
}

int GXUtils::playEffectByIndex(int index, bool loop, float volume) {
    // Sounds already playing keep what they output; the new one starts silent.
    if (getIsEffectMute()) AudioEngine::setAllVolumeValue(0.0f);
    return playEffectForceByIndex(index, loop, volume);
}

int GXUtils::playEffect(const std::string& key, bool loop, float volume) {
    return playEffectByIndex(getEffectIndexByKey(key), loop, volume);
}

// Unlike playEffect, this does not look at the effect mute switch.
int GXUtils::playEffectForce(const std::string& key, bool loop, float volume) {
    return playEffectForceByIndex(getEffectIndexByKey(key), loop, volume);
}

void GXUtils::stopEffect(int audioId) { AudioEngine::stop(audioId); }

void GXUtils::pauseEffect(int audioId) { AudioEngine::pause(audioId); }

void GXUtils::resumeEffect(int audioId) { AudioEngine::resume(audioId); }

void GXUtils::stopAllEffect() { AudioEngine::stopAllExcept(s_bgMusicEffectId); }

void GXUtils::pauseAllEffect() { AudioEngine::pauseAllExcept(s_bgMusicEffectId); }

void GXUtils::resumeAllEffect() { AudioEngine::resumeAllExcept(s_bgMusicEffectId); }

void GXUtils::stopAllEffectExcept(const std::vector<int>& audioIds) {
    std::vector<int> kept = audioIds;
    // The music is added to the caller's exceptions, so stopping effects does not end it; without
    // music there is no id to add.
    if (s_bgMusicEffectId != AudioEngine::INVALID_AUDIO_ID) kept.push_back(s_bgMusicEffectId);
    AudioEngine::stopAllExcept(kept);
}

void GXUtils::stopAllEffectExceptOf(const int* audioIds) {
    // The first id is taken without a test and 0 ends the list only after it, because 0 may itself
    // be an audio id: {0, 5, 0} keeps 0 and 5. The array therefore needs at least one id and a
    // closing 0.
    std::vector<int> list = {audioIds[0]};
    for (const int* id = audioIds + 1; *id != 0; ++id) list.push_back(*id);
    stopAllEffectExcept(list);
}

bool GXUtils::isEffectPlaying(int audioId) {
    const AudioState state = AudioEngine::getState(audioId);
    // A sound still being loaded counts as playing, so a check right after the play call does not
    // miss it.
    return state == AudioState::INITIALIZING || state == AudioState::PLAYING;
}

bool GXUtils::isEffectPaused(int audioId) { return AudioEngine::getState(audioId) == AudioState::PAUSED; }

bool GXUtils::isEffectPlayingOrPaused(int audioId) { return AudioEngine::getState(audioId) != AudioState::UNKNOWN; }
