#pragma once
// The words a stand-in picture shows: the role of the picture in a parent's words, read from its file name.

#include <string>

namespace placeholderart {

/// The role the file's name tells: its words (split at '_', '-', between small and capital letters and between
/// letters and digits) with the game's abbreviations and foreign words put into plain words, edition marks
/// ("zh", "L01") and variant letters ("_a") left out, an icon named as what it shows, numbers without their
/// leading zeros; a name that starts with a number is its folder's with the number ("chair/001_a.png":
/// "chair 1").
std::string roleLabelOf(const std::string& path);

}  // namespace placeholderart
