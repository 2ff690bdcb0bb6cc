#pragma once
// Where the easy find-the-difference game's stand-in pictures put their differences, for the game's tests.

#include <string>

#include "pages/P003Easy.h"

namespace placeholderart::finddifference {

/// Prepared differences of each of the five pictures.
constexpr int kCounts[P003Easy::kPictureCount] = {11, 10, 13, 13, 11};
/// Side of a difference's touch area.
constexpr double kArea = 40;

/// The layout number of difference k on the copy (0 the left picture, 1 the right).
inline int numberOf(int k, int copy) { return k + 1 + 10 * (k / 10) + 10 * copy; }
/// The picture sprite's name of difference k on the copy: its number in three digits.
std::string pictureName(int k, int copy);
/// The bottom-left corner of difference k's touch area on the copy: the copies side by side, the differences
/// in rows of four.
inline double areaX(int k, int copy) { return 80 + 600 * copy + 110 * (k % 4); }
inline double areaY(int k) { return 130 + 110 * (k / 4); }

}  // namespace placeholderart::finddifference
