#pragma once
#include <string>

namespace testsupport {

/// Writes a file below the folder (creating subfolders); returns its full path.
std::string writeFileBelow(const std::string& folder, const std::string& relativePath, const std::string& content);

/// A fresh folder under the system temporary folder, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The folder, ending with '/'.
    const std::string& path() const { return path_; }
    /// Writes a file below the folder (creating subfolders); returns its full path.
    std::string write(const std::string& relativePath, const std::string& content) const;

private:
    std::string path_;
};

}  // namespace testsupport
