#pragma once

#include <string>

namespace cooking {

/// The format (with one integer directive, as "flour%03d") filled with the number: the names of a step's
/// numbered layout nodes, pictures and sound keys. Empty for a format that gives nothing.
std::string numbered(const char* format, int number);

}  // namespace cooking
