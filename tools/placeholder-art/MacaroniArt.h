#pragma once
// Where the macaroni dish's stand-ins put the boiling step's pot, water, pasta box, shovel and fire, and the
// outlines of its shape files, the sauce step's ingredients, bowl, whisk and skeletons, and the frying step's
// pan, oil, pasta, side dishes and bowl, the onion step's board and onion with their shape file, and the plating
// step's dish, layer and shelves, for the cooking tests.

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
/// A skeleton whose "aniPour" is shorter than the pouring sound's lead (1.3 s, and the frying bowl's 1.5 s):
/// tests put it in place of the cream's or the frying bowl's to see the pouring loop stopped all the same.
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

/// The frying step's layout, its shape file (the pan's wall "guo002", the pasta "cooked001", the side-dish
/// pieces "001_001" .. "003_001") and its skeletons.
constexpr const char* kFryingLayoutFile = "game/json/p013_macaroni003.json";
constexpr const char* kOilShapeFile = "game/03_minigames/p013/oilput.plist";
constexpr const char* kBottleSkeleton = "game/skeleton/p013/oil";
constexpr const char* kPourBowlSkeleton = "game/skeleton/p013/pourbowl";
/// Lengths of the bottle's and the bowl's "aniPour" (seconds).
constexpr float kOilPourSeconds = 2.0f;
constexpr float kBowlPourSeconds = 2.0f;

/// The pan and the oil, centred on one point; the oil's picture; the pan wall's inner radius (a ring of
/// kWallPieces pieces, kWallThickness thick).
constexpr Place kPan = {600, 330};
constexpr int kOilWidth = 440;
constexpr int kOilHeight = 320;
constexpr double kPanWallRadius = 200;
/// The food layer "food" at kPan (its position, the stirring centre) and its size; its pasta "001" .. "061"
/// lie about its origin, its drop point "layer" at kDropPoint (food space).
constexpr int kFoodWidth = 300;
constexpr int kFoodHeight = 200;
constexpr int kFryPastaCount = 61;
constexpr Place kDropPoint = {0, 0};
/// The oil bottle skeleton at rest and its size.
constexpr Place kBottle = {1000, 300};
constexpr int kBottleWidth = 100;
constexpr int kBottleHeight = 220;
/// The side dishes "peicai001" .. "peicai003" at rest (lower left corners) and their size; each holds its
/// layer "peicaiLayer0n" of 18 pieces. Side dish 3 is priced at kSideDishPrice hearts (its marker "star003").
constexpr Place kSideDishes[] = {{1080, 560}, {1080, 380}, {1080, 200}};
constexpr int kSideDishWidth = 160;
constexpr int kSideDishHeight = 120;
constexpr int kSideDishPieces = 18;
constexpr int kSideDishPieceSide = 16;
constexpr int kSideDishPrice = 5;
/// The bowl layer at rest (lower left corner, size) and where it tips ("nextStep").
constexpr Place kPourBowl = {1060, 300};
constexpr int kPourBowlWidth = 200;
constexpr int kPourBowlHeight = 150;
constexpr Place kNextStep = {640, 480};
/// The frying step's shovel sprite at rest (centred).
constexpr Place kFryShovel = {1150, 120};

/// The onion step's layout and its shape file (the board "board", a solid box about its centre, and the onion
/// "onion", a square over its whole picture from its bottom-left corner).
constexpr const char* kOnionLayoutFile = "game/json/p013_macaroni002.json";
constexpr const char* kOnionShapeFile = "game/03_minigames/p013/board.plist";
/// The board sprite at rest (centred) and its size; the onion sprite at rest (centred) a little above the
/// board's top, and its square picture's side. Both shapes have density 1, so the onion weighs
/// (kOnionSide / 32)^2.
constexpr Place kCuttingBoard = {680, 250};
constexpr int kCuttingBoardWidth = 700;
constexpr int kCuttingBoardHeight = 200;
constexpr Place kOnion = {680, 450};
constexpr int kOnionSide = 160;

/// The plating step's layout. The dish "dish" (centred at kPlate, opaque all over) holds the side-dish piles
/// "food_001" .. "food_003"; the layer "posLayer" (lower left corner kPosLayer) lies wholly on it.
constexpr const char* kPlatingLayoutFile = "game/json/p013_macaroni004.json";
constexpr Place kPlate = {560, 380};
constexpr int kPlateWidth = 360;
constexpr int kPlateHeight = 260;
constexpr Place kPosLayer = {420, 290};
constexpr int kPosLayerWidth = 280;
constexpr int kPosLayerHeight = 180;
/// A dish picture of the plate's size without one opaque pixel: tests put it in place of the dish's.
constexpr const char* kClearDishPicture = "game/03_minigames/p013/dish_clear.png";
constexpr const char* kDishPicture = "game/03_minigames/p013/dish.png";
/// The shelves "dishshelf" and "decoshelf": sprites anchored at their right side's middle, each with the
/// items "001" .. "008" (in shelf space at x kShelfItemX, y kShelfItemY0 + i * kShelfItemStep) and "close" below
/// them (clear of the next button at the top right); the items show the icons a guest's wish names, the dishes
/// "game/03_minigames/p013/dishicon/%03d.png" and the decorations ".../decoicon/%03d.png";
/// decorations 7 and 8 are priced at kDecoPrice hearts (markers "star007", "star008").
constexpr int kShelfWidth = 160;
constexpr int kShelfHeight = 680;
constexpr double kShelfY = 384;
constexpr double kShelfItemX = 80;
constexpr double kShelfItemY0 = 100;
constexpr double kShelfItemStep = 70;
constexpr int kShelfItemSide = 60;
constexpr int kDecoPrice = 5;

}  // namespace placeholderart::macaroni
