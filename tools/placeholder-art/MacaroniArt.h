#pragma once
// Where the macaroni dish's stand-ins put the boiling step's pot, water, pasta box, shovel and fire, and the
// outlines of its shape files, and the sauce step's ingredients, bowl, whisk and skeletons, for the cooking
// tests. Later macaroni steps add theirs here.

namespace placeholderart::macaroni {

struct Place {
    double x, y;
};

/// The boiling step's layout and its shape files.
constexpr const char* kBoilingLayoutFile = "game/json/p013_macaroni.json";
constexpr const char* kWaterShapeFile = "game/03_minigames/p013/water.plist";
constexpr const char* kSingleShapeFile = "game/03_minigames/p013/single.plist";
constexpr const char* kShovelShapeFile = "game/03_minigames/p013/shivel.plist";

/// The pot layer "bigguo" at rest (its lower left corner and size; layout space, the world's on a 1363 x 768
/// window), and its child "water" in it: the centre of the stirring circle.
constexpr Place kPot = {310, 150};
constexpr int kPotWidth = 500;
constexpr int kPotHeight = 360;
constexpr Place kWaterInPot = {250, 180};
/// The water's world place, where "water01" (the pot wall's ground) also stands.
constexpr Place kWater = {kPot.x + kWaterInPot.x, kPot.y + kWaterInPot.y};
/// The wall's inner radius and thickness (points): a ring of 16 convex pieces.
constexpr double kWallRadius = 170;
constexpr double kWallThickness = 20;
constexpr int kWallPieces = 16;

/// The 23 raw pasta pictures "001" .. "023" in the pot and the cooked picture's size; one piece's box shape.
constexpr int kPastaCount = 23;
constexpr int kPastaWidth = 36;
constexpr int kPastaHeight = 14;

/// The pasta box layer "macaroni" at rest (lower left corner, size), its shadow and the point it tips at.
constexpr Place kBox = {1050, 420};
constexpr int kBoxWidth = 160;
constexpr int kBoxHeight = 200;
constexpr Place kShadow = {1130, 400};
constexpr Place kNotePos = {620, 560};

/// The shovel sprite at rest (centred), its picture's size and its box shape's size.
constexpr Place kShovel = {1050, 200};
constexpr int kShovelWidth = 60;
constexpr int kShovelHeight = 200;
constexpr int kShovelShapeSide = 40;

/// The fire under the pot and the hint layer "takepic" (lower left corner, size).
constexpr Place kFire = {560, 110};
constexpr Place kHintLayer = {369, 145};
constexpr int kHintLayerWidth = 624;
constexpr int kHintLayerHeight = 478;

/// The sauce step's layout and its skeletons.
constexpr const char* kSauceLayoutFile = "game/json/p013_macaroni001.json";
constexpr const char* kCreamSkeleton = "game/skeleton/p013/cream";
constexpr const char* kWhiskSkeleton = "game/skeleton/p013/tool";
constexpr const char* kMixBowlSkeleton = "game/skeleton/p013/bowl";
/// A cream skeleton whose "aniPour" is shorter than the pouring sound's lead (1.3 s): tests put it in place of
/// the cream's to see the pouring loop stopped all the same.
constexpr const char* kShortCreamSkeleton = "game/skeleton/p013/cream_short";
/// Lengths of the cream's pours and of the bowl's mixing (seconds).
constexpr float kPourSeconds = 2.5f;
constexpr float kShortPourSeconds = 0.6f;
constexpr float kMixSeconds = 2.0f;

/// The cream and cheese layers at rest (lower left corner, size), the bowl (lower left corner, size), where the
/// cheese pieces land in it, and the point "position" a dropped ingredient moves to.
constexpr Place kCream = {1050, 140};
constexpr int kCreamWidth = 140;
constexpr int kCreamHeight = 220;
constexpr Place kCheese = {1050, 460};
constexpr int kCheeseWidth = 180;
constexpr int kCheeseHeight = 120;
constexpr Place kBowl = {420, 160};
constexpr int kBowlWidth = 380;
constexpr int kBowlHeight = 240;
constexpr Place kMixCheese1 = {150, 150};
constexpr Place kMixCheese2 = {230, 140};
constexpr double kMixCheeseRotation = 20;
constexpr Place kPourPlace = {560, 520};
/// The whisk skeleton at rest and its size, and the mixing bowl skeleton.
constexpr Place kWhisk = {1100, 200};
constexpr int kWhiskWidth = 120;
constexpr int kWhiskHeight = 260;
constexpr Place kMixBowl = {610, 160};

}  // namespace placeholderart::macaroni
