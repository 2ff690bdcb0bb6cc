#pragma once
// Where the chips dish's stand-ins put the peeling and slicing step's board, potato and peel pieces, the
// potato's picture and shape, and how long the rolling potato's animations play; for the cooking tests.

namespace placeholderart::chips {

struct Place {
    double x, y;
};

/// The peeling and slicing step's layout and the shape file of its potato and board.
constexpr const char* kPeelingLayoutFile = "game/json/p011_chips.json";
constexpr const char* kShapeFile = "game/03_minigames/plistBox2D/potatoxiaopi.plist";

/// The board "caiban" (centred on its place, layout space = world space on a 1363 x 768 window); its shape
/// "board" is a rim of four bars of the thickness along its edges, so that the pieces stay on it.
constexpr Place kBoard = {680, 300};
constexpr int kBoardWidth = 760;
constexpr int kBoardHeight = 460;
constexpr int kBoardRim = 20;

/// The layer "potato" (anchor (0, 0), scale 1) at its bottom-left corner, with the picture "tudou" at its
/// origin; the shape "potatoxiaopi" is the picture's octagon in its pixels, the corners cut by kPotatoCorner.
constexpr Place kPotato = {560, 280};
constexpr int kPotatoWidth = 240;
constexpr int kPotatoHeight = 160;
constexpr int kPotatoCorner = 40;
/// The peel pieces "001".."004" in the potato's space (centred), left ones first.
constexpr Place kPeels[] = {{50, 110}, {60, 50}, {180, 110}, {190, 50}};
constexpr int kPeelSize = 50;

/// Where the rolling potato "spinetudou" starts and the layer "potatolayer" it rolls to.
constexpr Place kRollingStart = {-200, 360};
constexpr Place kPotatoLayer = {680, 360};

/// Seconds of the rolling potato's animations "aniGun" and "aniStop".
constexpr float kRollSeconds = 0.5f;
constexpr float kStopSeconds = 0.5f;

}  // namespace placeholderart::chips
