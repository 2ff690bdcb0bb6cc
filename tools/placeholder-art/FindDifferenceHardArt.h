#pragma once
// Where the hard find-the-difference game's stand-ins put the window, the mask and each plane's differences,
// for the game's tests.

namespace placeholderart::finddifferencehard {

/// Where the window "quyu" stands in the hard layout (and on screen), and its size.
constexpr double kWindowX = 180;
constexpr double kWindowY = 64;
constexpr double kWindowWidth = 1000;
constexpr double kWindowHeight = 600;
/// The mask "mengban", centred on its position: its box spans (180, 100) .. (1180, 500), so the hint band
/// 36 < y < 436 of "quyu" is the mask's height.
constexpr double kMaskX = 680;
constexpr double kMaskY = 300;
constexpr int kMaskWidth = 1000;
constexpr int kMaskHeight = 400;
/// A plane's size.
constexpr double kPlaneWidth = 1000;
constexpr double kPlaneHeight = 517;

/// The bottom-left corner of difference k's touch area on the copy within its plane: a row per copy.
inline double planeAreaX(int k) { return 20 + 75 * k; }
inline double planeAreaY(int copy) { return 100 + 200 * copy; }

}  // namespace placeholderart::finddifferencehard
