#pragma once
// Where the fruit slush dish's stand-ins put the fruit choice step's dish, cabinet and places, the blender
// step's dish, tray, blender, switch and cup, the tap game's bar and crushed ice, and the finishing step's
// balls, cup, candy, shelves and their opaque parts, and how long their skeletons play, for the cooking tests.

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

// ---- the finishing step ----

constexpr const char* kFinishLayoutFile = "game/json/p016_shabing004.json";

/// A picture of the finishing step, centred at `at`, of the size, and opaque only inside the rectangle
/// [opaqueX, opaqueX + opaqueWidth) x [opaqueY, opaqueY + opaqueHeight) of its own space (from its lower-left
/// corner); fully opaque when the rectangle is the whole picture.
struct OpaquePicture {
    Place at;
    int width, height;
    int opaqueX, opaqueY, opaqueWidth, opaqueHeight;
    /// The rectangle's world bounds, the picture standing unscaled at its place in the layout.
    constexpr double minX() const { return at.x - width / 2.0 + opaqueX; }
    constexpr double minY() const { return at.y - height / 2.0 + opaqueY; }
    constexpr double maxX() const { return minX() + opaqueWidth; }
    constexpr double maxY() const { return minY() + opaqueHeight; }
};

/// The cup "beizi": opaque in its body, transparent in strips at both sides and above.
constexpr OpaquePicture kFinishCup = {{600, 300}, 260, 340, 30, 0, 200, 260};
/// The cup's front "beizi_f": opaque in a band along its bottom, across the whole width (so also below the
/// cup's transparent side strips).
constexpr OpaquePicture kFinishCupFront = {{600, 200}, 260, 140, 0, 0, 260, 50};
/// The bottom ball "down" (every "ball%dC.png"): opaque inside, above the cup's body.
constexpr OpaquePicture kBottomBall = {{600, 420}, 240, 120, 20, 30, 200, 80};
/// The middle and top balls "middle", "up" (every "ball%dB.png", "ball%dA.png"), opaque all over.
constexpr OpaquePicture kMiddleBall = {{600, 500}, 200, 100, 0, 0, 200, 100};
constexpr OpaquePicture kTopBall = {{600, 570}, 160, 90, 0, 0, 160, 90};
/// The candy "suger" (every "candy/%03d.png"): opaque only in a strip at its left end, beside the balls.
constexpr OpaquePicture kCandy = {{600, 470}, 280, 60, 0, 0, 30, 60};
/// The cup's shadow "shadow" (centred, size).
constexpr Place kShadow = {600, 120};
constexpr int kShadowWidth = 300;
constexpr int kShadowHeight = 40;

/// The bottle shelf "shelfbottle" (centred, size); its bottles "001".."006" (skeletons "candy%03d" with
/// "aniCandy", side by side in two rows of three from kFirstBottle in its space, their roots at the bottom),
/// and its pour point "pos" (in its space, above the cup). Bottle kLockedBottle carries the price marker
/// "star%03d" of its number, priced kLockedPrice hearts.
constexpr Place kBottleShelf = {1050, 300};
constexpr int kBottleShelfWidth = 380;
constexpr int kBottleShelfHeight = 300;
constexpr Place kFirstBottle = {60, 20};
constexpr double kBottleColumnStep = 130;
constexpr double kBottleRowStep = 150;
constexpr int kBottleWidth = 60;
constexpr int kBottleHeight = 110;
constexpr Place kPourPointInShelf = {-220, 410};
constexpr float kCandyPourSeconds = 1.0f;
constexpr int kLockedBottle = 6;
/// Bottle n's root in the shelf.
constexpr Place bottleInShelf(int n) {
    return {kFirstBottle.x + (n - 1) % 3 * kBottleColumnStep, kFirstBottle.y + (n - 1) / 3 * kBottleRowStep};
}

/// The decoration shelf "shelfdeco" (centred, size) and its items "001".."007" (centred, side kDecorationSide,
/// pictures "decoicon/%03d.png", placed as "deco/%03d.png") upward from kFirstDecoration in its space. Item
/// kLockedDecoration carries the price marker "star%03d" of its number, priced kLockedPrice hearts.
constexpr Place kDecorationShelf = {1200, 330};
constexpr int kDecorationShelfWidth = 140;
constexpr int kDecorationShelfHeight = 560;
constexpr Place kFirstDecoration = {70, 40};
constexpr double kDecorationStep = 80;
constexpr int kDecorationSide = 60;
constexpr int kLockedDecoration = 7;
constexpr int kLockedPrice = 3;

}  // namespace placeholderart::slush
