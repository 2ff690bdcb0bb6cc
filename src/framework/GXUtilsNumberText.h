#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Number reading shared by the GXUtils parsers: C-library style (leading blanks, sign, the longest
// valid prefix, 0 when there is none), never reading past the given text.
namespace gxtext {

/// The decimal integer at the start of the text; 0 when none; clamped to the int range.
int readInt(const std::string& text);
/// The decimal floating-point number at the start of the text; 0 when none.
float readFloat(const std::string& text);
/// The characters [from, to) of the text; "" when the range is empty or inverted.
std::string slice(const std::string& text, size_t from, size_t to);
/// The number in decimal, zero-padded to at least `digits` characters (a minus sign is one of them).
std::string padded(int64_t number, int digits);

// ---- cuts of joined lists ----

/// Appends the pieces between the separators (the list is not cleared), empty pieces included: "" gives
/// one empty piece, "a:" gives "a" and "". An empty separator appends the whole text as one piece.
void splitAt(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
/// The same with a one-character separator.
void splitAt(const std::string& text, char separator, std::vector<std::string>& pieces);

}  // namespace gxtext
