/*
 * Creates a uniquely named temporary folder, writes files below it and deletes the whole tree when
 * the object goes.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testsupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vellamoor-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the path is taken from it only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
}

TempDir::~TempDir() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string writeFileBelow(const std::string& folder, const std::string& relativePath, const std::string& content) {
    const std::filesystem::path full = std::filesystem::path(folder) / relativePath;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << content;
    return full.string();
}

std::string TempDir::write(const std::string& relativePath, const std::string& content) const {
    return writeFileBelow(path_, relativePath, content);
}

}  // namespace testsupport
