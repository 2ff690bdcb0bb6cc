#pragma once
#include <string>
#include <vector>

namespace engine {

/// Outcome of reading a whole file.
enum class ReadResult {
    OK,          ///< the bytes were read (possibly none)
    MISSING,     ///< no such file
    UNREADABLE,  ///< it exists but is not a regular file or could not be read (errno tells why)
};

/// Reads the whole file at `path` into `out` (cleared first; emptied on failure). Safe from any thread.
ReadResult readWholeFile(const std::string& path, std::string& out);
/// As above, into bytes.
ReadResult readWholeFile(const std::string& path, std::vector<unsigned char>& out);

}  // namespace engine
