#pragma once
// Where the easy find-the-difference game's stand-in pictures put their differences, for the game's tests.

#include <functional>
#include <string>

#include "pages/P003Easy.h"
#include "support/LayoutWriter.h"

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

/// The bottom-left corner of difference k's touch area on the copy, as a layout places it.
using AreaCorner = std::function<std::pair<double, double>(int k, int copy)>;
/// Adds the count of differences to the three layers: on each copy a picture, a touch area and a circle at
/// the area's corner; the pictures are in the folder.
void addDifferences(testsupport::LayoutObject& bg, testsupport::LayoutObject& touches,
                    testsupport::LayoutObject& circles, int count, const AreaCorner& corner, const std::string& folder);
/// Adds the clock with its hand, the star layer and the hint panel both games read, pictures in the folder.
testsupport::LayoutObject& withClockAndHints(testsupport::LayoutObject& root, const std::string& folder);

}  // namespace placeholderart::finddifference
