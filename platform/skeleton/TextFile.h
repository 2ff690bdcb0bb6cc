#pragma once
#include <string>

namespace engine {

/// Reads a whole file into `out`; false when it cannot be opened or read.
bool readTextFile(const std::string& path, std::string& out);

}  // namespace engine
