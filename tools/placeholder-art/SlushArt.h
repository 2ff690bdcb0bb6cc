#pragma once
// Where the fruit slush dish's stand-ins put the fruit choice step's dish, cabinet and places and the blender
// step's dish, tray, blender, switch and cup, the tap game's bar and crushed ice, and how long their skeletons play, for the cooking tests. Later
// fruit slush steps add theirs here.

namespace placeholderart::slush {

struct Place {
    double x, y;
};

// ---- the fruit choice step ----

constexpr const char* kChoiceLayoutFile = "game/json/p016_shabing.json";

/// The walking dish "pet" at rest (its root) and its animations' lengths.
constexpr Place kPet = {900, 150};
constexpr float kPetWalkSeconds = 1.0f;
constexpr float kPetIdleSeconds = 1.0f;
constexpr float kPetHappySeconds = 0.5f;

/// The cabinet "guizi" (lower left corner, size) and in it the fruits "001".."006" (anchor (0, 0), side
/// kFruitSide), two columns of three rows: fruit n at column (n - 1) % 2, row (n - 1) / 2, each with a first
/// child "shine".
constexpr Place kCabinet = {40, 120};
constexpr int kCabinetWidth = 420;
constexpr int kCabinetHeight = 500;
constexpr int kFruitSide = 110;
constexpr double kFruitColumnStep = 200;
constexpr double kFruitRowStep = 160;
constexpr Place kFirstFruitInCabinet = {40, 30};
/// Fruit n's lower left corner in the cabinet.
constexpr Place fruitInCabinet(int n) {
    return {kFirstFruitInCabinet.x + (n - 1) % 2 * kFruitColumnStep, kFirstFruitInCabinet.y + (n - 1) / 2 * kFruitRowStep};
}

/// The three places "fruit001".."fruit003" on the dish (centred, side kPlaceSide), left to right.
constexpr Place kPlaces[] = {{820, 360}, {920, 360}, {1020, 360}};
constexpr int kPlaceSide = 80;

// ---- the blender step ----

constexpr const char* kBlenderLayoutFile = "game/json/p016_shabing002.json";
/// The fruits' pictures: "%03d" of the fruit number in this folder.
constexpr const char* kFruitPictureFolder = "game/03_minigames/p016/fruit/";

/// The dish "dish" at rest (centred, size) with its fruits "fruit001".."fruit003" in it.
constexpr Place kDish = {1060, 240};
constexpr int kDishWidth = 220;
constexpr int kDishHeight = 90;
/// The ice tray "Panel_ice" at rest (lower left corner, size).
constexpr Place kTray = {980, 460};
constexpr int kTrayWidth = 200;
constexpr int kTrayHeight = 110;
/// The drop zone "Panel_drop" over the blender (lower left corner, size) and where items pour, "Node_point".
constexpr Place kDrop = {500, 420};
constexpr int kDropWidth = 240;
constexpr int kDropHeight = 160;
constexpr Place kPourPoint = {560, 640};
/// The blender "TRSpine_machine" and its animations' lengths.
constexpr Place kMachine = {620, 150};
constexpr float kMachineHeapSeconds = 1.0f;
constexpr float kMachineGushSeconds = 1.0f;
constexpr float kMachineWorkSeconds = 2.0f;
/// The switch "switch" (a skeleton) and its animations' lengths; the arrow hint beside it.
constexpr Place kSwitch = {840, 260};
constexpr int kSwitchWidth = 80;
constexpr int kSwitchHeight = 140;
constexpr float kSwitchGushSeconds = 0.8f;
constexpr float kSwitchWorkSeconds = 1.0f;
constexpr Place kArrow = {840, 460};
/// The cup "beizi" and its front "beizi_f" (centred) at rest.
constexpr Place kCup = {620, 110};

// ---- the tap game ----

constexpr const char* kTapLayoutFile = "game/json/p016_shabing003.json";
/// The bar's frame "barframe" at rest (centred) with its picture "bar" (centred in the frame).
constexpr Place kBarFrame = {680, 700};
constexpr int kBarFrameWidth = 420;
constexpr int kBarFrameHeight = 40;
constexpr int kBarWidth = 400;
constexpr int kBarHeight = 24;
/// The crushed-ice pieces "sui001".."sui006" (centred) in a row.
constexpr Place kFirstCrushedIce = {430, 120};
constexpr double kCrushedIceStep = 100;
/// The flying items' side: fruits, ice and ice with fruit alike.
constexpr int kFlyingSide = 60;

}  // namespace placeholderart::slush
