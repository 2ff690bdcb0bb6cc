#pragma once
// Where the toast dish's stand-ins put the dough step's board, ingredients, hand, stick and dough, and how
// long their skeletons play; where the oven step's dish, doors and switch stand; where the cutting step's
// toast, arrow and knife stand and how big the knife's cutting edge is; where the pattern step's machine, holders,
// drop zones, shelf and bottles stand and how long its skeletons play; where the serving step's plate, toast,
// bowl, dispensers and shelf stand, the plate's opaque part and the pours' lengths; for the cooking tests.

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
/// The dough's skeleton, and one whose "aniRollup" outlasts the arrow hint's 5 s return after the fourth swipe:
/// tests put it in place of the dough's to see that no arrow comes back during the finale.
constexpr const char* kRollSkeleton = "game/skeleton/p009/roll";
constexpr const char* kLongRollSkeleton = "game/skeleton/p009/roll_long";
constexpr float kLongRollupSeconds = 8.0f;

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

/// The pattern step's layout.
constexpr const char* kPatternLayoutFile = "game/json/p009_toast004.json";

/// The machine "spine_machine" and its bones "bottle1" .. "bottle3" (skeleton units, above its root).
constexpr Place kMachine = {380, 260};
constexpr Place kBoneBottle1 = {-120, 300};
constexpr Place kBoneBottle2 = {120, 300};
constexpr Place kBoneBottle3 = {0, 300};
/// The mixing bowl "spine_machine_huhu" under it, with the shadow "potshadow".
constexpr Place kBowl = {380, 150};
/// The centres of the drop zones "Panel_001" .. "Panel_003", each about the bone of its holder ("bottle1",
/// "bottle3", "bottle2") with the machine at rest; side by side they overlap by 40 points.
constexpr Place kDropZones[3] = {{260, 560}, {380, 560}, {500, 560}};
constexpr int kDropZoneWidth = 160;
constexpr int kDropZoneHeight = 180;
/// The pattern board "pop" (its items "001" .. "006" in two rows of three, kPatternItem apart, in its
/// space) and the display "light" (its bowl "spine_huhu_big" at its centre), both on the window's centre.
constexpr Place kBoard4 = {680, 400};
constexpr int kPatternItem = 180;
constexpr Place kDisplay = {680, 420};
constexpr int kDisplaySize = 400;
/// The shelf "shelf" and the layer "bottles", whose bottles "001" .. "005" stand kBottleSpacing apart from
/// kFirstBottle (layer space) at the shelf scale 0.65.
constexpr Place kShelf = {1050, 250};
constexpr Place kBottlesLayer = {800, 260};
constexpr Place kFirstBottle = {50, 90};
constexpr int kBottleSpacing = 100;
constexpr int kBottleWidth = 60;
constexpr int kBottleHeight = 140;
/// The wanted frame "frame" at the top.
constexpr Place kWantedFrame = {680, 690};

/// Seconds of the machine's and the bowl's work.
constexpr float kMachineWorkSeconds = 3.0f;
constexpr float kBowlWorkSeconds = 2.0f;

/// The serving step's layout.
constexpr const char* kServingLayoutFile = "game/json/p009_toast005.json";
/// The plate "plate" (centred), and in its picture the opaque rectangle the shelf's opacity tests find (picture
/// space from its lower-left corner; the rest of the picture is fully transparent).
constexpr Place kPlate = {560, 340};
constexpr int kPlateWidth = 460;
constexpr int kPlateHeight = 300;
constexpr int kPlateOpaqueX = 60;
constexpr int kPlateOpaqueY = 40;
constexpr int kPlateOpaqueWidth = 340;
constexpr int kPlateOpaqueHeight = 220;
/// The toast "piece", the pattern "pattern" and the first candy "candy", all centred on the plate.
constexpr int kServedToastWidth = 260;
constexpr int kServedToastHeight = 200;
/// The pour point "drop" (a small layer whose position is its lower-left corner) above the toast.
constexpr Place kDrop = {560, 560};
/// The mixing bowl's rest place and the three candy dispensers "spine_candy001" .. (their shadows below them).
constexpr Place kServingBowl = {1000, 560};
constexpr Place kDispensers[3] = {{900, 200}, {1050, 200}, {1200, 200}};
constexpr int kDispenserWidth = 100;
constexpr int kDispenserHeight = 140;
/// The shelf "shelf" (centred) with its items "001" .. "008", kShelfItemSpacing apart upward from
/// kFirstShelfItem in its space; the top item stays below the top right buttons (the camera button steps left
/// over the shelf while the next button shows).
constexpr Place kDecorationShelf = {1200, 350};
constexpr int kDecorationShelfWidth = 160;
constexpr int kDecorationShelfHeight = 580;
constexpr Place kFirstShelfItem = {80, 40};
constexpr int kShelfItemSpacing = 74;
constexpr int kShelfItemSize = 60;
/// Seconds of the bowl's and the dispensers' pours.
constexpr float kBowlPourSeconds = 1.2f;
constexpr float kCandyPourSeconds = 1.0f;

}  // namespace placeholderart::toast
