/*
 * Finds, creates, lists, copies and deletes files and folders. getFolderFiles picks between two
 * sources: private storage is read directly with std::filesystem, and other folders are asked of
 * the Java side, which answers with one text. Both ways append full paths to the caller's vector,
 * which is then sorted or reversed as a whole if the mode says so.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/files/RawFile.h"
#include "framework/GXJavaActions.h"
#include "framework/GXUtils.h"

namespace fs = std::filesystem;

namespace {

// Folders below it are the app's own storage on the device, which the Java side does not list for us.
constexpr const char* kDevicePrivateStorage = "/data/data/";

bool isPrivateStorage(const std::string& folder) {
    return GXUtils::startWith(folder, kDevicePrivateStorage) ||
           GXUtils::startWith(folder, engine::FileUtils::getInstance()->getPrivateStoragePrefix());
}

void listPrivateFolder(const std::string& folder, const std::string& suffix, std::vector<std::string>& files) {
    std::error_code error;
    // The error_code overloads do not throw: a folder that cannot be opened adds no files, and an
    // error midway ends the loop with the names found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name[0] == '.' || !GXUtils::endWith(name, suffix)) continue;
        const std::string path = folder + "/" + name;
        std::error_code statError;
        // If the type cannot be read, is_directory returns false and the entry stays in the list.
        if (fs::is_directory(path, statError)) continue;
        files.push_back(path);
    }
}

// The Java side answers each name followed by "|"; anything after the last "|" is not a whole name.
void listSharedFolder(const std::string& folder, const std::string& suffix, std::vector<std::string>& files) {
    const std::string answer = GXUtils::callaction_retstr(ACTION_GET_FOLDER_FILES, (folder + "|" + suffix).c_str());
    size_t start = 0;
    for (size_t bar = answer.find('|'); bar != std::string::npos; bar = answer.find('|', start)) {
        files.push_back(folder + "/" + answer.substr(start, bar - start));
        start = bar + 1;
    }
}

}  // namespace

bool GXUtils::fileExists(const std::string& path) { return engine::FileUtils::getInstance()->isFileExist(path); }

std::string GXUtils::getWritableFolderPath(const char* sub) {
    std::string path = engine::FileUtils::getInstance()->getWritablePath();
    std::string rest = sub ? sub : "";
    if (rest.empty()) return path;
    if (rest.back() != '/') rest += '/';
    size_t start = 0;
    // mkdir creates one level at a time, so the path grows piece by piece: "a/b" becomes "a/b/",
    // and "a/" is made before "a/b/". Callers get the path back even when mkdir fails.
    for (size_t slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/', start)) {
        path += rest.substr(start, slash + 1 - start);
        start = slash + 1;
        struct stat info;
        if (::stat(path.c_str(), &info) != 0) ::mkdir(path.c_str(), 0755);
    }
    return path;
}

std::string GXUtils::getCachesFolderPath(const char* sub) { return getWritableFolderPath(sub); }

std::string GXUtils::getTemporaryFolderPath() { return callaction_retstr(ACTION_GET_TEMPORARY_FOLDER, ""); }

// Returns 0 on success and -1 on failure; unlink does not remove folders.
int GXUtils::deleteFile(const std::string& path) { return ::unlink(path.c_str()); }

// Read whole, then replaced atomically: a missing source or a failed write never damages the target.
bool GXUtils::copyFile(const std::string& source, const std::string& target) {
    std::vector<unsigned char> bytes;
    if (engine::readWholeFile(source, bytes) != engine::ReadResult::OK) return false;
    std::error_code error;
    const fs::path absoluteTarget = fs::absolute(target, error);
    if (error) return false;
    return engine::writeFileAtomically(absoluteTarget.string(), bytes.data(), bytes.size());
}

void GXUtils::getFolderFiles(const std::string& folder, std::vector<std::string>& files, const std::string& suffix,
                             int sortMode) {
    if (isPrivateStorage(folder))
        listPrivateFolder(folder, suffix, files);
    else
        listSharedFolder(folder, suffix, files);
    // Mode 1 compares characters, so "10.png" comes before "9.png". Mode 2 turns the order round
    // without sorting, and other values keep the order found. Entries that were in the vector
    // before the call take part too.
    if (sortMode == 1)
        std::sort(files.begin(), files.end());
    else if (sortMode == 2)
        std::reverse(files.begin(), files.end());
}
