#pragma once
// Where the toast dish's stand-ins put the dough step's board, ingredients, hand, stick and dough, and how
// long their skeletons play; where the oven step's dish, doors and switch stand; where the cutting step's
// toast, arrow and knife stand and how big the knife's cutting edge is; for the cooking tests.

namespace placeholderart::toast {

struct Place {
    double x, y;
};

/// The dough step's layout.
constexpr const char* kDoughLayoutFile = "game/json/p009_toast.json";

/// The board "caiban" and, on it, the milk spot "caiban_milk" the ingredients are dropped on and the flour
/// pile "caiban_flour" the kneading tap hits (layout space, which is the world's on a 1363 x 768 window).
constexpr Place kBoard = {560, 330};
constexpr int kBoardWidth = 460;
constexpr int kBoardHeight = 260;
constexpr Place kBoardMilk = {560, 360};
constexpr int kBoardPileWidth = 160;
constexpr int kBoardPileHeight = 100;
constexpr Place kBoardFlour = {500, 300};
constexpr Place kBoardEgg = {620, 300};

/// The ingredients at rest: the flour bag, the milk, and the container sprite "egg" whose egg skeleton
/// "eggspine" stands at kEggInSprite in it.
constexpr Place kFlour = {1000, 560};
constexpr int kFlourWidth = 150;
constexpr int kFlourHeight = 200;
constexpr Place kMilk = {1180, 440};
constexpr Place kEggSprite = {600, 150};
constexpr Place kEggInSprite = {560, 60};

/// The hand's rest place, and the stick layer's (with its skeleton at the layer's origin) and the dough's.
constexpr Place kHand = {560, 200};
constexpr Place kStick = {560, 330};
constexpr Place kRoll = {560, 330};

/// Sizes of the stand-in skeletons' figures (they stand on their position, centred across).
constexpr int kEggSkeletonWidth = 80;
constexpr int kEggSkeletonHeight = 100;
constexpr int kStickWidth = 360;
constexpr int kStickHeight = 60;
constexpr int kRollWidth = 300;
constexpr int kRollHeight = 200;

/// Seconds of the skeletons' animations.
constexpr float kMilkPourSeconds = 1.0f;
constexpr float kFlourPourSeconds = 1.0f;
constexpr float kEggCrackSeconds = 0.8f;
constexpr float kEggPourSeconds = 0.6f;
constexpr float kKneadSeconds = 3.0f;
constexpr float kHandSeconds = 2.5f;
constexpr float kFlattenSeconds = 2.0f;
constexpr float kRollupSeconds = 1.6f;

/// The oven step's layout.
constexpr const char* kOvenLayoutFile = "game/json/p009_toast002.json";

/// The dough tray "roll" at rest (its dish "dish_f" and dough "miantuanroll" at its origin), the oven doors
/// "open" and "close" above it, the switch "oven_off" with its sparkle "Particle" and the finger beside it.
constexpr Place kTray = {600, 260};
constexpr int kDishWidth = 320;
constexpr int kDishHeight = 90;
constexpr Place kDoor = {600, 470};
constexpr int kDoorWidth = 340;
constexpr int kDoorHeight = 220;
constexpr Place kOvenSwitch = {1000, 520};
constexpr int kOvenSwitchSize = 90;
constexpr Place kFinger = {1040, 460};

/// The cutting step's layout.
constexpr const char* kCuttingLayoutFile = "game/json/p009_toast003.json";

/// The board "caiban", the toast "big" with its halves "big_half" (leaving) and "piece" (staying), and the
/// cut-line arrow "arrow" on the toast.
constexpr Place kCuttingBoard = {680, 330};
constexpr Place kToast = {680, 350};
constexpr int kToastWidth = 300;
constexpr int kToastHeight = 340;
constexpr Place kArrow = {680, 350};
/// The knife "knife" at rest (centred on its place), and its cutting edge "cut" at the blade's foot, in the
/// knife's own space: an edge smaller than the checkpoints' spacing holds at most one of them.
constexpr Place kKnife = {1080, 400};
constexpr int kKnifeWidth = 80;
constexpr int kKnifeHeight = 260;
constexpr Place kCuttingEdge = {40, 20};
constexpr int kCuttingEdgeSize = 30;

}  // namespace placeholderart::toast
