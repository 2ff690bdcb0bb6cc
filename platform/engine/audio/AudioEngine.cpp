#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <unordered_map>

#include "base/Log.h"
#include "base/MainThread.h"
#include "engine/Scheduler.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

// Sums of 1/60 s frames fall a hair short of round lengths; do not let that cost a frame.
constexpr double kEndTolerance = 1e-4;

struct Sound {
    std::string file;  // as the caller named it
    std::string key;   // the cache key
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 0.0f;
    float outputVolume = 0.0f;
    AudioState state = AudioState::INITIALIZING;
    double played = 0.0;
    AudioEngine::FinishCallback onFinish;
};

struct CachedClip {
    std::shared_ptr<const AudioClip> clip;
    std::string file;  // the name it was loaded by
};

struct PendingPreload {
    AudioEngine::PreloadCallback callback;
    bool success = false;
};

struct EngineState {
    std::map<int, Sound> sounds;
    std::unordered_map<std::string, CachedClip> cache;  // by full path
    std::vector<PendingPreload> preloads;
    std::unique_ptr<AudioOutput> output = std::make_unique<NullAudioOutput>();
    std::vector<AudioPosition> positions;
    float globalVolume = 1.0f;
    int nextId = 1;
    double clock = 0.0;
};

// Never destroyed: sounds may still be touched by statics destroyed at exit. Every call of the engine goes
// through here, so this is where the main-thread rule is checked.
EngineState& engineState() {
    assertMainThread("AudioEngine");
    static EngineState* state = new EngineState();
    return *state;
}

Sound* findSound(int audioId) {
    auto& sounds = engineState().sounds;
    const auto it = sounds.find(audioId);
    return it == sounds.end() ? nullptr : &it->second;
}

float clampVolume(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }

// A file found along the search paths, so a language folder can override a sound; "" when none is.
std::string findFile(const std::string& file) { return FileUtils::getInstance()->fullPathForFilename(file); }

// The cache key of a file: its full path, or the name itself when no file is found (stand-ins).
std::string cacheKey(const std::string& file, const std::string& found) { return found.empty() ? file : found; }

AudioEvent eventOf(AudioEvent::Type type, int audioId, const Sound& sound) {
    const EngineState& s = engineState();
    AudioEvent event;
    event.type = type;
    event.audioId = audioId;
    event.file = sound.file;
    event.time = s.clock;
    event.loop = sound.loop;
    event.volume = sound.volume;
    event.outputVolume = sound.outputVolume;
    event.globalVolume = s.globalVolume;
    return event;
}

std::shared_ptr<const AudioClip> loadClip(const std::string& file, const std::string& found) {
    EngineState& s = engineState();
    if (auto standIn = s.output->standInClip(file)) return standIn;
    if (found.empty()) {
        log("AudioEngine: sound file not found: %s", file.c_str());
        return nullptr;
    }
    const auto cached = s.cache.find(found);
    if (cached != s.cache.end()) return cached->second.clip;
    auto clip = decodeAudioFile(found);
    if (clip) s.cache.emplace(found, CachedClip{clip, file});
    return clip;
}

void applyVolume(int audioId, Sound& sound, float volume, float factor) {
    sound.volume = volume;
    sound.outputVolume = volume * factor;
    engineState().output->changed(eventOf(AudioEvent::Type::VOLUME, audioId, sound));
}

void setPaused(int audioId, Sound& sound, bool paused) {
    const bool isPaused = sound.state == AudioState::PAUSED;
    if (paused == isPaused) return;
    sound.state = paused ? AudioState::PAUSED : AudioState::PLAYING;
    const AudioEvent::Type type = paused ? AudioEvent::Type::PAUSE : AudioEvent::Type::RESUME;
    engineState().output->changed(eventOf(type, audioId, sound));
}

void setPausedAllExcept(int exceptId, bool paused) {
    for (auto& [id, sound] : engineState().sounds)
        if (id != exceptId) setPaused(id, sound, paused);
}

// Removes the sound with its finish callback unrun.
void drop(int audioId, AudioEvent::Type how) {
    EngineState& s = engineState();
    const auto it = s.sounds.find(audioId);
    if (it == s.sounds.end()) return;
    s.output->changed(eventOf(how, audioId, it->second));
    s.sounds.erase(it);
}

template <typename Predicate>
void stopWhere(Predicate shouldStop) {
    std::vector<int> ids;
    for (const auto& [id, sound] : engineState().sounds)
        if (shouldStop(id, sound)) ids.push_back(id);
    for (int id : ids) drop(id, AudioEvent::Type::STOP);
}

void installOutput(std::unique_ptr<AudioOutput> output) {
    EngineState& s = engineState();
    stopWhere([](int, const Sound&) { return true; });
    s.output = std::move(output);
    s.clock = 0.0;
}

void update(float dt) {
    EngineState& s = engineState();
    s.clock += dt;

    std::vector<PendingPreload> preloads;
    preloads.swap(s.preloads);
    for (const PendingPreload& preload : preloads) preload.callback(preload.success);

    std::vector<int> ended;
    s.positions.clear();
    for (auto& [id, sound] : s.sounds) {
        if (sound.state != AudioState::PAUSED) {
            sound.state = AudioState::PLAYING;
            sound.played += dt;
            if (!sound.loop && sound.played + kEndTolerance >= sound.clip->duration()) ended.push_back(id);
        }
        s.positions.push_back({id, sound.played});
    }
    s.output->advanced(s.positions);

    // One at a time, so a callback that stops a sound ending in the same frame keeps that callback from running.
    for (int id : ended) {
        const auto it = s.sounds.find(id);
        if (it == s.sounds.end()) continue;
        const AudioEngine::FinishCallback callback = std::move(it->second.onFinish);
        const std::string file = it->second.file;
        drop(id, AudioEvent::Type::FINISH);
        if (callback) callback(id, file);
    }
}

}  // namespace

int AudioEngine::play(const std::string& file, bool loop, float volume, bool ignoreGlobal) {
    EngineState& s = engineState();
    if (s.sounds.size() >= static_cast<size_t>(MAX_SOUNDS)) {
        log("AudioEngine: %d sounds already playing, not playing %s", MAX_SOUNDS, file.c_str());
        return INVALID_AUDIO_ID;
    }
    const std::string found = findFile(file);
    std::shared_ptr<const AudioClip> clip = loadClip(file, found);
    if (!clip) return INVALID_AUDIO_ID;

    const int id = s.nextId++;
    Sound& sound = s.sounds[id];
    sound.file = file;
    sound.key = cacheKey(file, found);
    sound.clip = std::move(clip);
    sound.loop = loop;
    sound.volume = clampVolume(volume);
    sound.outputVolume = ignoreGlobal ? sound.volume : sound.volume * s.globalVolume;
    s.output->started(eventOf(AudioEvent::Type::PLAY, id, sound), sound.clip);
    return id;
}

void AudioEngine::setVolume(int audioId, float volume, bool ignoreGlobal) {
    if (Sound* sound = findSound(audioId))
        applyVolume(audioId, *sound, clampVolume(volume), ignoreGlobal ? 1.0f : engineState().globalVolume);
}

float AudioEngine::getVolume(int audioId) {
    const Sound* sound = findSound(audioId);
    return sound ? sound->volume : 0.0f;
}

void AudioEngine::setAllVolume(float volume, int exceptId) {
    setAllVolumeValue(volume);
    EngineState& s = engineState();
    for (auto& [id, sound] : s.sounds)
        if (id != exceptId) applyVolume(id, sound, sound.volume, s.globalVolume);
}

void AudioEngine::setAllVolumeValue(float volume) {
    EngineState& s = engineState();
    s.globalVolume = clampVolume(volume);
    AudioEvent event;
    event.type = AudioEvent::Type::GLOBAL_VOLUME;
    event.time = s.clock;
    event.globalVolume = s.globalVolume;
    s.output->changed(event);
}

void AudioEngine::pause(int audioId) {
    if (Sound* sound = findSound(audioId)) setPaused(audioId, *sound, true);
}

void AudioEngine::pauseAll() { pauseAllExcept(INVALID_AUDIO_ID); }

void AudioEngine::pauseAllExcept(int exceptId) { setPausedAllExcept(exceptId, true); }

void AudioEngine::resume(int audioId) {
    if (Sound* sound = findSound(audioId)) setPaused(audioId, *sound, false);
}

void AudioEngine::resumeAll() { resumeAllExcept(INVALID_AUDIO_ID); }

void AudioEngine::resumeAllExcept(int exceptId) { setPausedAllExcept(exceptId, false); }

void AudioEngine::stop(int audioId) { drop(audioId, AudioEvent::Type::STOP); }

void AudioEngine::stopAll() { stopAllExcept(INVALID_AUDIO_ID); }

void AudioEngine::stopAllExcept(int exceptId) {
    stopWhere([exceptId](int id, const Sound&) { return id != exceptId; });
}

void AudioEngine::stopAllExcept(const std::vector<int>& exceptIds) {
    stopWhere([&exceptIds](int id, const Sound&) {
        return std::find(exceptIds.begin(), exceptIds.end(), id) == exceptIds.end();
    });
}

AudioState AudioEngine::getState(int audioId) {
    const Sound* sound = findSound(audioId);
    return sound ? sound->state : AudioState::UNKNOWN;
}

bool AudioEngine::isSounding(int audioId) {
    const AudioState state = getState(audioId);
    return state == AudioState::INITIALIZING || state == AudioState::PLAYING;
}

float AudioEngine::getDuration(int audioId) {
    const Sound* sound = findSound(audioId);
    return sound ? static_cast<float>(sound->clip->duration()) : TIME_UNKNOWN;
}

void AudioEngine::setFinishCallback(int audioId, FinishCallback callback) {
    if (Sound* sound = findSound(audioId)) sound->onFinish = std::move(callback);
}

void AudioEngine::preload(const std::string& file, PreloadCallback callback) {
    const bool success = loadClip(file, findFile(file)) != nullptr;
    if (!callback) return;
    engineState().preloads.push_back({std::move(callback), success});
}

void AudioEngine::uncache(const std::string& file) {
    // By name too: after a search-path change the name may no longer lead to the file it was loaded from.
    const std::string key = cacheKey(file, findFile(file));
    stopWhere([&](int, const Sound& sound) { return sound.key == key || sound.file == file; });
    auto& cache = engineState().cache;
    for (auto it = cache.begin(); it != cache.end();)
        it = it->first == key || it->second.file == file ? cache.erase(it) : std::next(it);
}

void AudioEngine::uncacheAll() {
    stopAll();
    engineState().cache.clear();
}

NullAudioOutput* AudioEngine::useNullOutput() {
    auto output = std::make_unique<NullAudioOutput>();
    NullAudioOutput* result = output.get();
    installOutput(std::move(output));
    return result;
}

void AudioEngine::scheduleSystemUpdate(Scheduler* scheduler) {
    scheduler->scheduleUpdate(&engineState(), Scheduler::PRIORITY_SYSTEM + 1, false, update);
}

void AudioEngine::unscheduleSystemUpdate(Scheduler* scheduler) { scheduler->unscheduleUpdate(&engineState()); }

void AudioEngine::resetForTesting() {
    uncacheAll();
    useNullOutput();
    EngineState& s = engineState();
    s.preloads.clear();
    s.globalVolume = 1.0f;
    s.nextId = 1;
}

NullAudioOutput* AudioEngine::getNullOutput() { return dynamic_cast<NullAudioOutput*>(engineState().output.get()); }

void AudioEngine::useOutput(std::unique_ptr<AudioOutput> output) {
    installOutput(output ? std::move(output) : std::make_unique<NullAudioOutput>());
}

}  // namespace engine
