#pragma once
// Where the chips dish's stand-ins put the peeling and slicing step's board, potato and peel pieces, the
// potato's picture and shape, and how long the rolling potato's animations play; the frying step's pot,
// fries, gauge and switch; and the boxing step's food, shelves, bottles, spatula and the dish's opaque parts;
// for the cooking tests.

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

/// The frying step's layout and the shape files of the pot's oil and of a fry.
constexpr const char* kFryingLayoutFile = "game/json/p011_chips002.json";
constexpr const char* kOilShapeFile = "game/03_minigames/p011/oil.plist";
constexpr const char* kFryShapeFile = "game/03_minigames/p011/shutiaos003.plist";

/// The pot "guo" and the oil "oil" (both centred there); the oil's shape "oil" is a rim of four bars of the
/// thickness along the oil's edges, so that the fries stay in the pot.
constexpr Place kPot = {600, 330};
constexpr int kPotWidth = 640;
constexpr int kPotHeight = 360;
constexpr int kOilWidth = 520;
constexpr int kOilHeight = 280;
constexpr int kOilRim = 20;
/// The fries "01".."030" of the layer "potato" (at the origin, layout space), centred in rows of kFryColumns
/// from the first place by the steps; the shape "shutiaos003" is the fry's box.
constexpr int kFryCount = 30;
constexpr int kFryColumns = 6;
constexpr Place kFirstFry = {400, 230};
constexpr Place kFryStep = {80, 50};
constexpr int kFryWidth = 60;
constexpr int kFryHeight = 16;
/// The gauge's layer "gauge" and, in it, the needle "zhizhen" at the start x and the marks "rawEnd", "goodEnd",
/// "charredEnd" at their x (one height).
constexpr Place kGauge = {1000, 650};
constexpr float kNeedleStartX = 20;
constexpr float kRawMarkX = 80;
constexpr float kGoodMarkX = 140;
constexpr float kCharredMarkX = 220;
constexpr float kGaugeY = 20;
/// The switch "switch" (centred).
constexpr Place kSwitch = {1150, 300};
constexpr int kSwitchSide = 120;

/// The boxing and serving step's layout.
constexpr const char* kBoxingLayoutFile = "game/json/p011_chips003.json";
/// A rectangle from its lower-left corner.
struct Box {
    double x, y, width, height;
};
/// The food "boxchips" (anchor (0, 0), scale 1) at its lower-left corner; its "posLayer" (anchor (0, 0)) covers
/// it all, so that random points may miss the dish.
constexpr Place kFood = {480, 200};
constexpr int kFoodSide = 320;
/// The box "box" (centred, food space) and, in its pictures (the layout's and "box/001".."006"), the opaque
/// rectangle the landing test finds (picture space; the rest is fully transparent).
constexpr Place kBoxInFood = {160, 130};
constexpr int kBoxWidth = 240;
constexpr int kBoxHeight = 200;
constexpr Box kBoxOpaque = {20, 20, 200, 160};
/// The sauce "chips_cream" (centred, food space) and, in its pictures (the layout's and the three sauces'),
/// its opaque rectangle.
constexpr Place kSauceInFood = {160, 230};
constexpr int kSauceWidth = 200;
constexpr int kSauceHeight = 80;
constexpr Box kSauceOpaque = {10, 10, 180, 60};
/// The box front "box_f" (centred, food space) and the chips "001".."062", in rows of kChipColumns from the
/// first chip by the steps.
constexpr Place kBoxFrontInFood = {160, 90};
constexpr int kBoxFrontWidth = 240;
constexpr int kBoxFrontHeight = 100;
constexpr int kChipCount = 62;
constexpr int kChipColumns = 16;
constexpr Place kFirstChip = {55, 170};
constexpr Place kChipStep = {14, 20};
/// The box shelf "boxshelf" (centred) with the boxes "001".."006" (centred, shelf space) in two columns.
constexpr Place kBoxShelf = {1100, 400};
constexpr int kBoxShelfWidth = 220;
constexpr int kBoxShelfHeight = 330;
constexpr int kBoxIconSide = 90;
/// The sauce layer "cream" (at the origin) and its bottles' layers "tomato", "mustaro", "cheese" at their
/// places; each bottle (centred on its layer) has its nozzle "cheeseNode" at its top.
constexpr Place kBottles[3] = {{950, 250}, {1080, 250}, {1210, 250}};
constexpr int kBottleWidth = 80;
constexpr int kBottleHeight = 160;
/// The spatula "click" (centred) of the layer "chanzichips" (at the origin), its drop point "place" above the
/// food, and the pour's skeletons; seconds of their "aniPour".
constexpr Place kSpatula = {1000, 560};
constexpr int kSpatulaWidth = 200;
constexpr int kSpatulaHeight = 80;
constexpr Place kSpatulaPlace = {700, 560};
constexpr float kPourSeconds = 0.5f;
/// The decoration shelf "shelf" (centred) with its items "001".."007" (centred, shelf space) in two columns.
constexpr Place kShelf = {1100, 380};
constexpr int kShelfWidth = 220;
constexpr int kShelfHeight = 420;
constexpr int kShelfItemSide = 60;
constexpr int kDecorationSide = 30;
/// The photo's frame "takepic" (anchor (0, 0)) around the food.
constexpr Box kPhotoArea = {330, 130, 620, 460};

}  // namespace placeholderart::chips
