#pragma once
// The words a stand-in picture shows: the role of the picture in a parent's words, read from its file name.

#include <string>

namespace placeholderart {

/// The role the file's name tells: its words (split at '_', '-', between small and capital letters and between
/// letters and digits) with the game's abbreviations and foreign words put into plain words, edition marks
/// ("zh", "L01") left out and numbers without their leading zeros; a name of digits alone is its folder's name
/// with the number ("chair/001.png": "chair 1").
std::string roleLabelOf(const std::string& path);

}  // namespace placeholderart
