#pragma once
#include <vector>

// The sound table as data: every key gets the default row, then the lists below override it.
namespace soundtable {

/// A sound group and its items; an item "004-083" stands for every item of the range, written
/// with as many digits as its first bound.
struct Group {
    const char* name;
    std::vector<const char*> items;
};

/// A row with several files ("sound/<name>.mp3" each, in play order).
struct MultiFileRow {
    const char* key;
    std::vector<const char*> fileNames;
    const char* pickMode;
    float duration;
    const char* excludeKeys;
};

/// A one-file row whose file is not named "<group>_<item>".
struct RenamedFile {
    const char* key;
    const char* fileName;
};

/// A one-file row stopped after a time.
struct TimedRow {
    const char* key;
    float duration;
};

/// The 21 groups in table order.
extern const std::vector<Group> kGroups;
/// The rows playing several files.
extern const std::vector<MultiFileRow> kMultiFileRows;
/// The one-file rows with a file of another name.
extern const std::vector<RenamedFile> kRenamedFiles;
/// The one-file rows with a duration.
extern const std::vector<TimedRow> kTimedRows;
/// The rows that loop.
extern const std::vector<const char*> kLoopingKeys;
/// The one-file rows that exclude their own key.
extern const std::vector<const char*> kSelfExcludingKeys;
/// File-name beginnings of the voice lines.
extern const std::vector<const char*> kVoicePrefixes;

}  // namespace soundtable
