#pragma once
// Where the sort-food game's stand-ins put the shelves, the drop targets, the box and the tray, for the game's
// tests.

namespace placeholderart::sortfood {

/// The three shelf rows ("row_a".."row_c"): their bottom-left corners, clear of the heart counter, the level
/// widget and the star bar in the top left corner; a row's space is not the world's.
constexpr double kRowX = 100;
constexpr double kRowYs[3] = {520, 340, 160};
constexpr double kRowWidth = 900;
constexpr double kRowHeight = 160;
/// The places "p001".."p027" in their row: centres 100 apart from x 50, at y 80; each food picture is an
/// opaque square of this side.
constexpr double kPlaceX0 = 50;
constexpr double kPlaceSpacing = 100;
constexpr double kPlaceY = 80;
constexpr int kFoodSide = 80;
/// The drop target of each group of three places ("a001_s".."c003_s") in its row: its bottom-left corner
/// (group g at kTargetX0 + 300 g) and size, covering the group's three places.
constexpr double kTargetX0 = 5;
constexpr double kTargetY = 20;
constexpr double kTargetWidth = 290;
constexpr double kTargetHeight = 120;
/// The box "box": bottom-left corner at rest; its picture "boxback" fills (0, 0) .. (300, 200) of it, its
/// "node_high" stands at (150, 220) and its "node_end" at (150, 60).
constexpr double kBoxX = 1000;
constexpr double kBoxY = 40;
constexpr double kBoxWidth = 300;
constexpr double kBoxHeight = 200;
/// The tray "goodfood": bottom-left corner at rest; its slots "001".."006" centred at (60 + 100 column,
/// 60 + 110 row) for columns 0..2 and rows 0..1.
constexpr double kTrayX = 1000;
constexpr double kTrayY = 40;

}  // namespace placeholderart::sortfood
