#pragma once
#include <cstddef>
#include <string>

#include "base/Value.h"

namespace engine {
namespace plist {

/// Parses an XML property list (tinyxml2, entities processed, whitespace preserved).
/// The document's value is the one element inside `<plist>`, or a bare `<dict>`/`<array>` root.
/// Kinds: dict -> map (file order kept, a repeated key keeps its first place and its last value),
/// array -> vector, string/date/data -> string (text as written), integer -> int (decimal;
/// 2^31..2^32-1 keep their 32-bit pattern, as unsigned), real -> double, true/false -> bool.
/// Returns false and a reason in `error` for anything else (broken XML, unknown element, key without
/// value, number out of range); `out` is then none. Never reads outside [bytes, bytes + size).
bool parse(const char* bytes, size_t size, Value& out, std::string& error);

/// The XML property-list text of `root` (a map or a vector; other kinds become a one-value document).
/// Strings and keys are escaped so that `parse` gives them back byte for byte (a NUL byte is dropped);
/// floats and doubles are written as `<real>` with the shortest text that reads back to the same number
/// (they read back as doubles); a none value is written as an empty string.
std::string serialize(const Value& root);

}  // namespace plist
}  // namespace engine
