/*
 * Builds the sound table from the lists in SoundTableData. Each group item first gets a default
 * row, the override lists then change single rows by key, and the type is worked out last from the
 * finished file list. InitData hands the finished rows to ConfigDataTemplate, where the audio
 * controller looks them up by key.
 */
#include "audio/SoundTemplate.h"

#include <map>
#include <vector>

#include "audio/SoundTableData.h"
#include "framework/GXUtilsNumberText.h"

namespace {

using RowsByKey = std::map<std::string, SoundTemplate>;

std::string soundPath(const std::string& fileName) { return "sound/" + fileName + ".mp3"; }

// The controller splits the result at ':' again, so a file name must not contain one.
std::string joinedPaths(const std::vector<const char*>& fileNames) {
    std::string files;
    for (const char* name : fileNames) {
        if (!files.empty()) files += ':';
        files += soundPath(name);
    }
    return files;
}

// An item with a dash is read as a range, so a plain item name cannot contain one. "004-083" gives
// digits 3 and the 80 items "004" to "083"; a range whose last number is below its first gives
// none.
std::vector<std::string> expandedItems(const std::vector<const char*>& items) {
    std::vector<std::string> expanded;
    for (const char* text : items) {
        const std::string item(text);
        const size_t dash = item.find('-');
        if (dash == std::string::npos) {
            expanded.push_back(item);
            continue;
        }
        const int digits = static_cast<int>(dash);
        const int last = gxtext::readInt(item.substr(dash + 1));
        for (int number = gxtext::readInt(item.substr(0, dash)); number <= last; ++number)
            expanded.push_back(gxtext::padded(number, digits));
    }
    return expanded;
}

// The group decides before the prefixes, so a BGM row stays "BGM" whatever its file is called.
// Prefixes match only right after "sound/", not further inside the name.
std::string typeOf(const std::string& group, const std::string& files) {
    if (group == "BGM") return "BGM";
    // The rows with several files hold only voices or only effects, so the first file decides.
    for (const char* prefix : soundtable::kVoicePrefixes) {
        const std::string start = "sound/" + std::string(prefix);
        if (files.compare(0, start.size(), start) == 0) return "VO";
    }
    return "SFX";
}

// Every key with one file named after it, picked without repetition, playing once at full volume.
RowsByKey defaultRows() {
    RowsByKey rows;
    for (const soundtable::Group& group : soundtable::kGroups) {
        for (const std::string& item : expandedItems(group.items)) {
            const std::string key = std::string(group.name) + ':' + item;
            SoundTemplate row;
            row.soundKey = key;
            row.files = soundPath(std::string(group.name) + '_' + item);
            row.pickMode = "NoRepetitionRandom";
            row.volume = 1.0f;
            // emplace keeps the row already there, so an item listed twice in a group still gives
            // one row.
            rows.emplace(key, row);
        }
    }
    return rows;
}

// Runs the change on the row of the key; the override lists name only keys of the groups.
template <typename Change>
void change(RowsByKey& rows, const char* key, Change&& apply) {
    // A key without a row is skipped silently; an override never creates a row.
    const auto it = rows.find(key);
    if (it != rows.end()) apply(it->second);
}

// The order of the passes matters: a later list overwrites what an earlier one set in the same
// field, such as a duration from kTimedRows over one from kMultiFileRows.
RowsByKey builtRows() {
    RowsByKey rows = defaultRows();
    for (const soundtable::MultiFileRow& entry : soundtable::kMultiFileRows) {
        change(rows, entry.key, [&entry](SoundTemplate& row) {
            row.files = joinedPaths(entry.fileNames);
            row.pickMode = entry.pickMode;
            row.duration = entry.duration;
            row.excludeKeys = entry.excludeKeys;
        });
    }
    for (const soundtable::RenamedFile& entry : soundtable::kRenamedFiles)
        change(rows, entry.key, [&entry](SoundTemplate& row) { row.files = soundPath(entry.fileName); });
    for (const soundtable::TimedRow& entry : soundtable::kTimedRows)
        change(rows, entry.key, [&entry](SoundTemplate& row) { row.duration = entry.duration; });
    for (const char* key : soundtable::kLoopingKeys)
        change(rows, key, [](SoundTemplate& row) { row.loop = true; });
    // With its own key in excludeKeys, a sound that is still playing is not started a second time.
    for (const char* key : soundtable::kSelfExcludingKeys)
        change(rows, key, [key](SoundTemplate& row) { row.excludeKeys = key; });
    // This runs after every change to files, because the type depends on the final first path. For
    // "P009:004" the group passed on is "P009".
    for (auto& [key, row] : rows) row.type = typeOf(key.substr(0, key.find(':')), row.files);
    return rows;
}

}  // namespace

void SoundTemplate::InitData() {
    using Table = ConfigDataTemplate<SoundTemplate>;
    if (!Table::needsBuild()) return;
    for (auto& entry : builtRows()) Table::add(std::move(entry.second));
}
