/*
 * The play side of the audio controller, which turns a key into a running sound and follows it by
 * state. play checks the exclusions, picks the file and either starts the sound or leaves it
 * waiting; the scheduled tick then starts delayed sounds and stops timed ones. Both work on the
 * same entry in conParams, so replaying a key overwrites its earlier countdown.
 */
#include "audio/TRAudioControllerT.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {

constexpr float kTickInterval = 0.1f;
const char* const kTickKey = "TRAudioControllerT::tick";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

bool isSoundKeyKnown(const std::string& key) { return ConfigDataTemplate<SoundTemplate>::find(key) != nullptr; }

template <typename Row>
TRAudioControllerT<Row>::~TRAudioControllerT() {
    // The director outlives every controller, so the tick can always be unscheduled here.
    unscheduleTick();
}

template <typename Row>
void TRAudioControllerT<Row>::unscheduleTick() {
    // Makes a second call harmless, as when the destructor runs after resetForTesting.
    if (!tickScheduled) return;
    scheduler()->unschedule(kTickKey, this);
    tickScheduled = false;
}

// Sounds already playing are not stopped; only the controller's memory of them goes. The next play
// schedules the tick again.
template <typename Row>
void TRAudioControllerT<Row>::resetForTesting() {
    unscheduleTick();
    conParams.clear();
    fileUseCounts.clear();
    pickPositions.clear();
}

template <typename Row>
int TRAudioControllerT<Row>::play(const std::string& key) {
    const Row* row = ConfigDataTemplate<Row>::find(key);
    if (!row) return -1;
    return play(key, row->duration, row->delay, row->loop, row, row->volume);
}

template <typename Row>
int TRAudioControllerT<Row>::play(const std::string& key, float duration, float delay, bool loop, const Row* row,
                                  float volume) {
    // Set up on the first call, whether or not that call then sounds.
    if (!tickScheduled) {
        GXUtils::randomize();
        // The callback holds a bare this, so it must be unscheduled before the controller is
        // destroyed.
        scheduler()->schedule([this](float dt) { tick(dt); }, this, kTickInterval, engine::kRepeatForever, 0.0f,
                              false, kTickKey);
        tickScheduled = true;
    }
    if (!row) row = ConfigDataTemplate<Row>::find(key);
    if (!row) return -1;

    if (!row->excludeKeys.empty()) {
        std::vector<std::string> excluded;
        split(row->excludeKeys, ',', excluded);
        for (const std::string& other : excluded) {
            const auto it = conParams.find(other);
            if (it == conParams.end()) continue;
            const ConParam& sounding = it->second;
            // A timed key blocks until its countdown ends, even while paused. For the other states
            // the framework is asked about the latest sound, so a key waiting for its first start
            // does not block.
            if (sounding.state == ConParam::PLAY_TIMED || GXUtils::isEffectPlayingOrPaused(sounding.effectId))
                return -1;
        }
    }

    // This has to come before getFreeConParam, because preloadOne returns early once the key has
    // play state and its files would never be registered.
    preloadOne(key);
    const std::string file = getSoundFilePath(key, row);
    ConParam& param = getFreeConParam(key);
    // A delay wins over a duration; the tick looks at the duration once the delay has run out.
    param.state = delay > 0.0f      ? ConParam::PLAY_WAIT_DELAY
                  : duration > 0.0f ? ConParam::PLAY_TIMED
                                    : ConParam::PLAY_START_NOW;
    param.effectName = GXUtils::getEffectKeyByFileName(file);
    param.paused = false;
    param.loop = loop;
    param.duration = duration;
    param.delay = delay;
    param.volume = volume;

    // The file is already chosen and the tick will play it. Until then effectId keeps the id of
    // the key's previous sound, or -1.
    if (param.state == ConParam::PLAY_WAIT_DELAY) return param.effectId;
    param.effectId = GXUtils::playEffect(param.effectName, loop, volume);
    // Nothing is left to count down, so the tick can ignore the key. A timed key stays PLAY_TIMED
    // for the tick to stop.
    if (param.state == ConParam::PLAY_START_NOW) param.state = ConParam::PLAY_FINISHED;
    return param.effectId;
}

template <typename Row>
void TRAudioControllerT<Row>::tick(float dt) {
    for (auto& entry : conParams) {
        ConParam& param = entry.second;
        // Pausing freezes both countdowns; they go on from the same remaining time.
        if (param.paused) continue;
        if (param.state == ConParam::PLAY_WAIT_DELAY) {
            param.delay -= dt;
            // Time is checked only at ticks, so a start can come late: a delay of 0.25 at steps of
            // 0.1 goes to 0.15, 0.05 and -0.05, and the sound starts on the third tick.
            if (param.delay > 0.0f) continue;
            param.effectId = GXUtils::playEffect(param.effectName, param.loop, param.volume);
            // A timed sound's countdown starts with the next tick.
            param.state = param.duration <= 0.0f ? ConParam::PLAY_FINISHED : ConParam::PLAY_TIMED;
        } else if (param.state == ConParam::PLAY_TIMED) {
            param.duration -= dt;
            // A remainder of exactly 0 still plays until the next tick.
            if (param.duration >= 0.0f) continue;
            GXUtils::stopEffect(param.effectId);
            param.state = ConParam::PLAY_FINISHED;
        }
    }
}

template <typename Row>
ConParam& TRAudioControllerT<Row>::getFreeConParam(const std::string& key) {
    // operator[] creates a missing entry, and references into a std::map stay valid when other
    // keys are added.
    return conParams[key];
}

template <typename Row>
bool TRAudioControllerT<Row>::isPlaying(const std::string& key) {
    const auto it = conParams.find(key);
    if (it == conParams.end()) return false;
    const ConParam& param = it->second;
    // A timed key is judged by its countdown alone, without asking the framework.
    if (param.state == ConParam::PLAY_TIMED) return !param.paused;
    return GXUtils::isEffectPlaying(param.effectId);
}

// The file side is defined, and its members instantiated, in TRAudioControllerFiles.cpp.
template class TRAudioControllerT<SoundTemplate>;
