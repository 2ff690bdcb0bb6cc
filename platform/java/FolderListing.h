#pragma once
#include <string>
#include <vector>

namespace engine {

/// Answers a folder listing request "folder|suffix" as the Java side does: the names of the plain
/// files in the folder that end with the suffix and do not start with ".", sorted, each followed by
/// "|". A folder that cannot be read, or a request without "|", gives "" (the latter with a log line).
std::string listFolderFiles(const std::string& request);

/// The listing answer for these names: each followed by "|".
std::string folderListing(const std::vector<std::string>& names);

}  // namespace engine
