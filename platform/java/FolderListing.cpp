/*
 * Lists a folder for a text request: splits the request, filters the directory's entries, sorts
 * the names and joins them into one string.
 */
#include "java/FolderListing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction would wrap for a name shorter than the
    // suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool listable(const fs::directory_entry& entry, const std::string& suffix) {
    const std::string name = entry.path().filename().string();
    std::error_code error;
    // A "|" in a name cannot travel in the answer, whose separator it is.
    return name[0] != '.' && name.find('|') == std::string::npos && endsWith(name, suffix) &&
           !entry.is_directory(error) && !error;
}

}  // namespace

std::string listFolderFiles(const std::string& request) {
    // Splits at the last bar, so the folder may contain one but the suffix cannot: "a|b|.png"
    // gives "a|b" and ".png".
    const size_t bar = request.rfind('|');
    if (bar == std::string::npos) {
        log("folder listing request without \"|\": \"%s\"", request.c_str());
        return "";
    }
    const std::string folder = request.substr(0, bar);
    const std::string suffix = request.substr(bar + 1);

    std::vector<std::string> names;
    std::error_code error;
    // File system errors land in `error` instead of being thrown; one midway ends the loop and
    // keeps the names found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (listable(*it, suffix)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return folderListing(names);
}

std::string folderListing(const std::vector<std::string>& names) {
    std::string listing;
    for (const std::string& name : names) listing += name + "|";
    return listing;
}

}  // namespace engine
