/*
 * The file side of the audio controller: it registers a key's files with the framework, picks the
 * file for each play, and releases what is no longer needed. The play state in conParams doubles
 * as the mark that a key is preloaded, while pickPositions remembers the last pick so that the
 * next one can follow on from it. Music and fades are passed on to the framework from here too.
 */
#include <algorithm>
#include <cstdlib>

#include "audio/TRAudioControllerT.h"
#include "framework/GXUtilsNumberText.h"

namespace {

const char* const kOrder = "Order";
const char* const kNoRepetitionRandom = "NoRepetitionRandom";

}  // namespace

// A key that already has play state is taken as preloaded, so its files are counted once however
// often it plays. Creating that state before calling this would skip the registration.
template <typename Row>
void TRAudioControllerT<Row>::preloadOne(const std::string& key) {
    if (conParams.count(key)) return;
    const Row* row = ConfigDataTemplate<Row>::find(key);
    if (!row) return;
    getFreeConParam(key);
    std::vector<std::string> files;
    split(row->files, ':', files);
    for (const std::string& file : files) {
        // try_emplace reports whether the file is new, so a file shared by several keys, or listed
        // twice in one row, is registered once while its count rises each time.
        const auto counted = fileUseCounts.try_emplace(file, 0);
        // A file the framework did not find is counted too, so it is not looked for again.
        if (counted.second) GXUtils::addEffect(file);
        ++counted.first->second;
    }
}

template <typename Row>
void TRAudioControllerT<Row>::split(const std::string& text, char separator, std::vector<std::string>& pieces) {
    gxtext::splitAt(text, separator, pieces);
}

template <typename Row>
std::string TRAudioControllerT<Row>::getSoundFilePath(const std::string& key, const Row* row) {
    if (!row) row = ConfigDataTemplate<Row>::find(key);
    if (!row) return "";
    std::vector<std::string> files;
    split(row->files, ':', files);
    const int count = static_cast<int>(files.size());
    // Drawn whatever the mode, so every pick advances the generator alike.
    const int randomIndex = std::rand() % count;

    const bool ordered = row->pickMode == kOrder;
    // Any other mode keeps no position, so the same file may come up twice in a row.
    if (!ordered && row->pickMode != kNoRepetitionRandom) return files[static_cast<size_t>(randomIndex)];
    const auto known = pickPositions.find(key);
    if (known == pickPositions.end()) {
        // The first pick has nothing to avoid: "Order" starts at file 0, the other mode takes the
        // random index.
        const int first = ordered ? 0 : randomIndex;
        pickPositions.emplace(key, first);
        return files[static_cast<size_t>(first)];
    }
    // A reference into the map, so the assignments below also store the pick for the next call.
    int& position = known->second;
    if (ordered) {
        // With three files the picks run 0, 1, 2, 0.
        if (++position >= count) position = 0;
    } else if (count >= 2) {
        // Drawing from the other indexes rules out a repeat without a retry loop: with three files
        // and position 1, the choice is between 0 and 2. Indexes are compared, not paths, so a
        // path listed twice can still follow itself.
        std::vector<int> others;
        for (int index = 0; index < count; ++index)
            if (index != position) others.push_back(index);
        position = others[static_cast<size_t>(std::rand()) % others.size()];
    } else {
        // With a single file there is no other to draw, and the random index is 0.
        return files[static_cast<size_t>(randomIndex)];
    }
    return files[static_cast<size_t>(position)];
}

template <typename Row>
void TRAudioControllerT<Row>::clearAllExcept(const std::vector<std::string>& keys) {
    std::vector<std::string> keptFiles;
    for (const std::string& key : keys) {
        // split appends, so the files of all the listed keys gather in one list. A key without a
        // row adds nothing.
        if (const Row* row = ConfigDataTemplate<Row>::find(key)) split(row->files, ':', keptFiles);
    }
    // A dropped key loses its countdown as well, so a start still waiting for its delay no longer
    // happens. erase returns the next entry, which keeps the loop valid.
    for (auto it = conParams.begin(); it != conParams.end();) {
        if (std::find(keys.begin(), keys.end(), it->first) == keys.end())
            it = conParams.erase(it);
        else
            ++it;
    }
    GXUtils::clearAllEffectExcept(keptFiles);
    fileUseCounts.clear();
    // After this an "Order" key begins again at its first file.
    pickPositions.clear();
}

template <typename Row>
void TRAudioControllerT<Row>::clearAllExceptOf(const char* const* keys) {
    std::vector<std::string> list;
    for (; *keys; ++keys) list.emplace_back(*keys);
    clearAllExcept(list);
}

template <typename Row>
void TRAudioControllerT<Row>::playBackgroundMusic(const std::string& key, float volume) {
    const Row* row = ConfigDataTemplate<Row>::find(key);
    if (!row) return;
    // Exactly -1 asks for the row's volume; 0 is a real volume and plays silently.
    if (volume == -1.0f) volume = row->volume;
    // No play state is made for music, so stop and isPlaying do not see it by key. Each call picks
    // anew and moves the key's position on.
    GXUtils::playBackgroundMusic(getSoundFilePath(key, row), volume);
}

template <typename Row>
void TRAudioControllerT<Row>::setVolumeFadeTo(const std::string& key, float duration, float targetVolume, float delay,
                                              bool stopAtEnd, const std::function<void()>& callback) {
    const auto it = conParams.find(key);
    const int audioId = it == conParams.end() ? -1 : it->second.effectId;
    // The lambda holds copies of the key and the callback, since the caller's references may be
    // gone when the fade ends.
    GXUtils::setEffectVolumeFadeTo(audioId, duration, targetVolume, delay, stopAtEnd, [this, stopAtEnd, key, callback] {
        // The key may have been stopped, replayed or dropped meanwhile: its state at the end counts.
        if (stopAtEnd) stop(key);
        if (callback) callback();
    });
}

// The class itself is instantiated with the play side in TRAudioControllerPlay.cpp.
template void TRAudioControllerT<SoundTemplate>::preloadOne(const std::string&);
template void TRAudioControllerT<SoundTemplate>::split(const std::string&, char, std::vector<std::string>&);
template std::string TRAudioControllerT<SoundTemplate>::getSoundFilePath(const std::string&, const SoundTemplate*);
template void TRAudioControllerT<SoundTemplate>::clearAllExcept(const std::vector<std::string>&);
// The variadic clearAllExcept in the header calls this from other translation units, so the
// definition has to be emitted here.
template void TRAudioControllerT<SoundTemplate>::clearAllExceptOf(const char* const*);
template void TRAudioControllerT<SoundTemplate>::playBackgroundMusic(const std::string&, float);
template void TRAudioControllerT<SoundTemplate>::setVolumeFadeTo(const std::string&, float, float, float, bool,
                                                                 const std::function<void()>&);
