/*
 * Resolves file names along an ordered list of search folders, reads and writes whole files, and
 * manages the writable folder. Relative reads go through the search paths and a cache of found
 * files; writes take absolute paths only and end in writeFileAtomically(). The search entries are
 * kept as given, and the resolved folders are rebuilt from them whenever the root or the list
 * changes, which also empties the cache. Three mutexes split the state: configuration, cache and
 * writable path. Where the first two are both needed, the configuration lock is taken first.
 */
#include "engine/files/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/PropertyList.h"
#include "engine/files/RawFile.h"

namespace engine {
namespace {

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string workingFolder() {
    std::string buffer(4096, '\0');
    // getcwd() also fails when the path does not fit the buffer; the root folder then serves as
    // the base.
    if (!::getcwd(buffer.data(), buffer.size())) return "/";
    // Cuts the zero padding after the path, which would otherwise stay part of the string.
    buffer.resize(std::strlen(buffer.c_str()));
    return withSlash(buffer);
}

std::string makeAbsolute(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    // The parts are joined as they are, so "." in /home/app becomes "/home/app/.", with no dot
    // segments removed.
    return workingFolder() + path;
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    // stat() follows symbolic links, so a link to a regular file counts as one.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    // Never destroyed: worker threads and exit-time flushes may still use it while statics are torn down.
    static FileUtils* const instance = new FileUtils();
    return instance;
}

// The entry "" resolves to the root itself, so a new instance searches just that folder.
FileUtils::FileUtils() : root_(workingFolder()), searchEntries_{""} { rebuildSearchPaths(); }

// ---- assets root and search paths ----

void FileUtils::setAssetsRoot(const std::string& root) {
    std::unique_lock<std::shared_mutex> lock(configMutex_);
    // Only the root changes here; the rebuild then moves each relative entry under it, while
    // absolute entries stay where they are.
    root_ = withSlash(makeAbsolute(root.empty() ? std::string(".") : root));
    rebuildSearchPaths();
}

std::string FileUtils::getAssetsRoot() const {
    std::shared_lock<std::shared_mutex> lock(configMutex_);
    return root_;
}

// Reads root_, so callers hold configMutex_, apart from the constructor. With root "/app/", "img"
// gives "/app/img/", "" gives "/app/" and "/data" gives "/data/". The final slash lets a look-up
// simply append the file name.
std::string FileUtils::resolveEntry(const std::string& entry) const {
    if (isAbsolutePath(entry)) return withSlash(entry);
    return withSlash(root_ + entry);
}

// Must run with configMutex_ held exclusively, apart from in the constructor. Taking cacheMutex_
// inside it matches the order in findAlongSearchPaths(); the reverse order elsewhere could
// deadlock.
void FileUtils::rebuildSearchPaths() {
    std::vector<std::string> entries;
    std::vector<std::string> paths;
    for (const std::string& entry : searchEntries_) {
        std::string resolved = resolveEntry(entry);
        // Entries are compared in resolved form and the first one wins: "img" and "img/" name the
        // same folder, so the second is dropped and the two lists stay parallel.
        if (std::find(paths.begin(), paths.end(), resolved) != paths.end()) continue;
        entries.push_back(entry);
        paths.push_back(std::move(resolved));
    }
    searchEntries_ = std::move(entries);
    searchPaths_ = std::move(paths);
    std::lock_guard<std::mutex> cacheLock(cacheMutex_);
    // A cached path may come from a folder no longer listed, or now listed behind another that
    // holds the same name.
    fullPathCache_.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::unique_lock<std::shared_mutex> lock(configMutex_);
    const std::string resolved = resolveEntry(path);
    for (size_t i = 0; i < searchEntries_.size(); ++i) {
        // Adding a folder already listed moves it to the requested end. One removal is enough,
        // since the last rebuild left no duplicates.
        if (resolveEntry(searchEntries_[i]) == resolved) {
            searchEntries_.erase(searchEntries_.begin() + static_cast<long>(i));
            break;
        }
    }
    if (front) {
        searchEntries_.insert(searchEntries_.begin(), path);
    } else {
        searchEntries_.push_back(path);
    }
    rebuildSearchPaths();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::unique_lock<std::shared_mutex> lock(configMutex_);
    searchEntries_ = paths;
    bool holdsRoot = false;
    for (const std::string& entry : searchEntries_) holdsRoot = holdsRoot || resolveEntry(entry) == root_;
    // The root is always searched, last if the caller did not place it. An empty list therefore
    // leaves the root alone.
    if (!holdsRoot) searchEntries_.push_back("");
    rebuildSearchPaths();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::shared_lock<std::shared_mutex> lock(configMutex_);
    return searchPaths_;
}

std::vector<std::string> FileUtils::getOriginalSearchPaths() const {
    std::shared_lock<std::shared_mutex> lock(configMutex_);
    return searchEntries_;
}

// ---- look-ups ----

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

// Only files that were found are cached. A miss or a folder look-up goes to the disk each time, so
// a file created later is found without a purge, while a cached path is returned without looking
// at the disk again.
std::string FileUtils::findAlongSearchPaths(const std::string& name, bool wantFolder) const {
    // The shared lock is held through the whole look-up, so a result is never cached for search paths
    // that changed meanwhile (changes take the lock exclusively and clear the cache).
    std::shared_lock<std::shared_mutex> lock(configMutex_);
    if (!wantFolder) {
        std::lock_guard<std::mutex> cacheLock(cacheMutex_);
        const auto cached = fullPathCache_.find(name);
        if (cached != fullPathCache_.end()) return cached->second;
    }
    // The first folder holding the name wins, so entries nearer the front override later ones.
    for (const std::string& folder : searchPaths_) {
        std::string candidate = folder + name;
        if (wantFolder ? isFolder(candidate) : isRegularFile(candidate)) {
            if (!wantFolder) {
                std::lock_guard<std::mutex> cacheLock(cacheMutex_);
                // The cache lock was released during the search, so another thread may have stored
                // this name meanwhile; emplace() then keeps the existing entry.
                fullPathCache_.emplace(name, candidate);
            }
            return candidate;
        }
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    // An absolute path comes back unchecked, so a non-empty result does not prove that the file
    // exists.
    if (isAbsolutePath(filename)) return filename;
    return findAlongSearchPaths(filename, false);
}

std::string FileUtils::canonicalPathForFilename(const std::string& filename) const {
    const std::string full = fullPathForFilename(filename);
    if (full.empty()) return "";
    // Given a null buffer, realpath() allocates the result, which must be released with free(). It
    // fails for a path that does not exist, and the caller then gets an empty string.
    char* real = ::realpath(full.c_str(), nullptr);
    if (!real) return "";
    std::string path = real;
    std::free(real);
    return path;
}

bool FileUtils::isFileExist(const std::string& path) const {
    if (path.empty()) return false;
    if (isAbsolutePath(path)) return isRegularFile(path);
    return !findAlongSearchPaths(path, false).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) return false;
    if (isAbsolutePath(path)) return isFolder(path);
    return !findAlongSearchPaths(path, true).empty();
}

long FileUtils::getFileSize(const std::string& filename) const {
    const std::string full = fullPathForFilename(filename);
    struct stat info;
    // -1 stands for a missing file, a failed stat() or something other than a regular file, which
    // keeps 0 for a file that is truly empty.
    if (full.empty() || ::stat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long>(info.st_size);
}

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> cacheLock(cacheMutex_);
    fullPathCache_.clear();
    // Forgetting these names lets a file that is still missing be logged once more.
    loggedMissing_.clear();
}

void FileUtils::resetForTesting() {
    {
        std::unique_lock<std::shared_mutex> lock(configMutex_);
        root_ = workingFolder();
        searchEntries_ = {""};
        // Needs the exclusive lock taken above; the block then ends before the next mutex is
        // taken, so the two are not nested.
        rebuildSearchPaths();
    }
    {
        std::lock_guard<std::mutex> lock(writableMutex_);
        writablePath_.clear();
    }
    // The rebuild emptied only the path cache; this also clears the names already logged as
    // missing.
    purgeCachedEntries();
}

void FileUtils::logMissingOnce(const std::string& name) const {
    {
        std::lock_guard<std::mutex> cacheLock(cacheMutex_);
        // insert() reports whether the name is new, so testing and marking are one step under the
        // lock and two threads cannot both log it. The log call itself runs after the lock is
        // released.
        if (!loggedMissing_.insert(name).second) return;
    }
    log("FileUtils: file not found: %s", name.c_str());
}

// ---- whole-file reads ----

template <typename Buffer>
bool FileUtils::readLogged(const std::string& filename, Buffer& out) const {
    const std::string full = fullPathForFilename(filename);
    // A name that resolves to nothing counts as missing without a read. An absolute path gets past
    // this test and is judged by the read itself.
    const ReadResult result = full.empty() ? ReadResult::MISSING : readWholeFile(full, out);
    // Missing files are logged once per name, but an unreadable file is logged on every attempt.
    if (result == ReadResult::MISSING) logMissingOnce(filename.empty() ? "(empty name)" : filename);
    if (result == ReadResult::UNREADABLE) log("FileUtils: could not read %s", full.c_str());
    return result == ReadResult::OK;
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<unsigned char> bytes;
    readLogged(filename, bytes);
    return Data(std::move(bytes));
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    readLogged(filename, text);
    return text;
}

// ---- property lists ----

namespace {

// Parses `text` as a property list whose root is of `kind`; logs and gives none on any failure.
Value parseRoot(const char* bytes, size_t size, Value::Type kind, const std::string& source) {
    Value root;
    std::string error;
    if (!plist::parse(bytes, size, root, error)) {
        log("FileUtils: malformed property list %s: %s", source.c_str(), error.c_str());
        return Value();
    }
    // Well-formed text can still have the wrong root: an array where a dictionary is wanted is
    // logged and gives an empty Value, just as a parse error does.
    if (root.getType() != kind) {
        log("FileUtils: malformed property list %s: root is not %s", source.c_str(),
            kind == Value::Type::MAP ? "a dictionary" : "an array");
        return Value();
    }
    return root;
}

}  // namespace

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::string text;
    if (!readLogged(filename, text)) return ValueMap();
    Value root = parseRoot(text.data(), text.size(), Value::Type::MAP, filename);
    // root is a local about to be destroyed, so its map can be moved out rather than copied.
    return std::move(root.asValueMap());
}

ValueMap FileUtils::getValueMapFromData(const char* bytes, size_t size) const {
    Value root = parseRoot(bytes, size, Value::Type::MAP, "(data)");
    return std::move(root.asValueMap());
}

ValueMap FileUtils::getValueMapFromData(const Data& data) const {
    // Empty data arrives in the parser as a null pointer with size 0.
    return getValueMapFromData(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    std::string text;
    if (!readLogged(filename, text)) return ValueVector();
    Value root = parseRoot(text.data(), text.size(), Value::Type::VECTOR, filename);
    return std::move(root.asValueVector());
}

// ---- writes ----

namespace {

bool writeAbsolute(const std::string& fullPath, const void* bytes, size_t size) {
    // Relative paths are refused, not resolved, so a write never depends on the search paths or
    // the working folder.
    if (fullPath.empty() || fullPath[0] != '/') {
        log("FileUtils: refusing to write \"%s\" (not an absolute path)", fullPath.c_str());
        return false;
    }
    return writeFileAtomically(fullPath, bytes, size);
}

}  // namespace

bool FileUtils::writeToFile(const ValueMap& map, const std::string& fullPath) const {
    // The whole text is built in memory before the target is touched.
    const std::string text = plist::serialize(Value(map));
    return writeAbsolute(fullPath, text.data(), text.size());
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const {
    return writeToFile(map, fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) const {
    const std::string text = plist::serialize(Value(vector));
    return writeAbsolute(fullPath, text.data(), text.size());
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeAbsolute(fullPath, text.data(), text.size());
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    // Empty data passes null with size 0; the write loop then has nothing to do and the result is
    // an empty file.
    return writeAbsolute(fullPath, data.getBytes(), data.getSize());
}

// ---- folders ----

std::string FileUtils::defaultWritablePath() {
    // The sources are tried from most to least specific, and a value that is unset or not absolute
    // is passed over. The last resort puts the user id in the name, so users sharing /tmp get
    // separate folders.
    const char* explicitPath = std::getenv("VELLAMOOR_WRITABLE_PATH");
    if (explicitPath && explicitPath[0] == '/') return withSlash(explicitPath);
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return withSlash(dataHome) + "vellamoor/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return withSlash(home) + ".local/share/vellamoor/";
    return "/tmp/vellamoor-" + std::to_string(::getuid()) + "/";
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(writableMutex_);
    // The default is worked out on each call, so a change in the environment shows up at once as
    // long as no path has been set.
    std::string path = writablePath_.empty() ? defaultWritablePath() : writablePath_;
    // The folder is created again if it has disappeared. When that fails the path is still
    // returned, so callers learn of it only when their write fails.
    if (!isFolder(path) && !createDirectory(path)) log("FileUtils: could not create %s", path.c_str());
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(writableMutex_);
    // An empty path goes back to the default; a relative one is fixed against the working folder
    // now, so a later change of that folder does not move it.
    writablePath_ = path.empty() ? std::string() : withSlash(makeAbsolute(path));
    const std::string current = writablePath_.empty() ? defaultWritablePath() : writablePath_;
    if (!isFolder(current) && !createDirectory(current)) log("FileUtils: could not create %s", current.c_str());
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (!isAbsolutePath(path)) return false;
    const std::string folder = withSlash(path);
    // Makes each parent before its child: "/a/b" becomes "/a/b/", whose slashes at 2 and 4 give
    // "/a" and then "/a/b". The search starts at 1 to skip the root, and the added final slash
    // brings in the last level.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string level = folder.substr(0, slash);
        // An existing level is fine, including one that another process has just made.
        if (::mkdir(level.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also reported when a plain file has the name, so the end result is checked to be a
    // folder.
    return isFolder(folder);
}

}  // namespace engine
