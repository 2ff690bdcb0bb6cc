#pragma once
#include <string>

#include "base/Value.h"

namespace engine {

/// Reads an XML property list whose root is a dictionary. Strings, integers, reals, booleans, arrays and
/// dictionaries are kept; other elements read as strings. False (logged) when the file is missing, is not
/// XML, has no root dictionary or nests deeper than 64 levels.
bool readPropertyList(const std::string& path, ValueMap* out);

}  // namespace engine
