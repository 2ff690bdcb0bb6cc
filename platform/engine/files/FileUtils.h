#pragma once
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Value.h"
#include "engine/files/Data.h"

namespace engine {

/// The engine's file access: an assets root, ordered search paths, whole-file reads, property lists and the
/// per-user writable folder. Paths are '/'-separated byte strings; a path is absolute when it starts with '/'.
///
/// Threads: every look-up, exists test and read (`fullPathForFilename`, `isFileExist`, `isDirectoryExist`,
/// `getFileSize`, `getDataFromFile`, `getStringFromFile`, the property-list readers) may be called from any
/// thread at any time, also while the main thread changes the search paths; they create no engine objects.
/// The look-up cache is guarded. Writes are atomic (temporary file, fsync, rename).
class FileUtils {
public:
    /// The one instance, made on first use and kept until the process ends.
    static FileUtils* getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // ---- assets root and search paths ----

    /// Sets the folder the relative search-path entries lie under (made absolute against the working
    /// folder, given a trailing '/'). The entries given so far are re-resolved under the new root.
    /// Until it is set, the root is the working folder at first use.
    void setAssetsRoot(const std::string& root);
    /// The assets root, absolute, ending with '/'.
    std::string getAssetsRoot() const;

    /// Adds one search path (relative entries lie under the assets root; a trailing '/' is added) at the
    /// front or the back. An entry already present is moved there instead of being added twice.
    void addSearchPath(const std::string& path, bool front = false);
    /// Replaces the search paths, tried in the order given. The assets root itself is appended when the list
    /// does not hold it, so the default assets are always found last.
    void setSearchPaths(const std::vector<std::string>& paths);
    /// The search paths as absolute folders ending with '/', in the order they are tried.
    std::vector<std::string> getSearchPaths() const;
    /// The search paths as they were given (relative entries unresolved), in the same order.
    std::vector<std::string> getOriginalSearchPaths() const;

    // ---- look-ups ----

    /// True when `path` starts with '/'.
    bool isAbsolutePath(const std::string& path) const;
    /// The first existing regular file `searchPath + filename` along the search paths; an absolute path comes
    /// back unchanged (whether it exists or not); "" when nothing is found or the name is empty.
    /// Found names are cached until the search paths or the root change.
    std::string fullPathForFilename(const std::string& filename) const;
    /// The real path of the file the name resolves to: `fullPathForFilename` with ".", "..", doubled slashes
    /// and symbolic links resolved, so that every spelling of one file (search paths included) gives one path;
    /// "" when nothing is found.
    std::string canonicalPathForFilename(const std::string& filename) const;
    /// Whether a regular file exists: relative names through the search paths, absolute paths directly.
    bool isFileExist(const std::string& path) const;
    /// Whether a folder exists: relative names through the search paths, absolute paths directly.
    bool isDirectoryExist(const std::string& path) const;
    /// Size in bytes of the file the name resolves to; -1 when it is missing.
    long getFileSize(const std::string& filename) const;
    /// Forgets cached look-ups and the names already logged as missing.
    void purgeCachedEntries();
    /// Back to the state of first use: the working folder as root and only search path, the default writable
    /// folder (not created until asked for), no cached look-ups. The tests' reset calls it.
    void resetForTesting();

    // ---- whole-file reads ----

    /// The whole file as bytes; an empty `Data` when the file is missing (logged once per name) or unreadable.
    Data getDataFromFile(const std::string& filename) const;
    /// The whole file as text; "" when missing (logged once per name) or unreadable.
    std::string getStringFromFile(const std::string& filename) const;

    // ---- property lists ----

    /// The dictionary of an XML property list, keys in file order; an empty map when the file is missing,
    /// malformed or not a dictionary (with a log line naming the file). Never crashes on any input.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    /// The dictionary of property-list bytes; an empty map with a log line when they are malformed.
    ValueMap getValueMapFromData(const char* bytes, size_t size) const;
    /// As above, from a `Data`.
    ValueMap getValueMapFromData(const Data& data) const;
    /// The array of an XML property list; an empty vector when missing, malformed or not an array (logged).
    ValueVector getValueVectorFromFile(const std::string& filename) const;

    // ---- writes (absolute paths; relative ones are refused; each replaces the file atomically) ----

    /// Writes `map` as an XML property list to `fullPath`; false with a log line on failure.
    bool writeToFile(const ValueMap& map, const std::string& fullPath) const;
    /// Same as `writeToFile`.
    bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const;
    /// Writes `vector` as an XML property list whose root is an array.
    bool writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) const;
    /// Writes the text as the whole file.
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    /// Writes the bytes as the whole file.
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;

    // ---- folders ----

    /// The per-user writable folder, absolute, ending with '/'; created (mode 0755) when missing.
    /// Default: $VELLAMOOR_WRITABLE_PATH, else $XDG_DATA_HOME/vellamoor/, else $HOME/.local/share/vellamoor/.
    std::string getWritablePath() const;
    /// Points the writable folder elsewhere (tests use a fresh temporary folder); made absolute, given a
    /// trailing '/', created when missing. An empty path restores the default.
    void setWritablePath(const std::string& path);
    /// The prefix below which folders count as the application's private storage (listed directly rather
    /// than through the Java side): the writable folder.
    std::string getPrivateStoragePrefix() const { return getWritablePath(); }
    /// Creates the folder and every missing level above it (mode 0755); true when it exists afterwards.
    bool createDirectory(const std::string& path) const;

private:
    FileUtils();

    std::string resolveEntry(const std::string& entry) const;  // under root_; needs configMutex_
    void rebuildSearchPaths();                                 // needs configMutex_ exclusively
    std::string findAlongSearchPaths(const std::string& name, bool wantFolder) const;
    void logMissingOnce(const std::string& name) const;
    template <typename Buffer>
    bool readLogged(const std::string& filename, Buffer& out) const;  // false when missing or unreadable (logged)
    static std::string defaultWritablePath();

    mutable std::shared_mutex configMutex_;  // root_, searchEntries_, searchPaths_
    std::string root_;
    std::vector<std::string> searchEntries_;  // as given
    std::vector<std::string> searchPaths_;    // resolved, ending with '/'

    mutable std::mutex cacheMutex_;  // fullPathCache_, loggedMissing_
    mutable std::unordered_map<std::string, std::string> fullPathCache_;
    mutable std::unordered_set<std::string> loggedMissing_;

    mutable std::mutex writableMutex_;  // writablePath_
    std::string writablePath_;
};

}  // namespace engine
