#pragma once
// Where the bagel dish's stand-ins put the dough step's machine, switches, bowls, board, dough, knife, strips
// and pets, and how long their skeletons play, the oven, shape and painting steps' nodes, and the finishing
// step's plate, bagel, creams, shape area, tool and shelf, for the cooking tests.

namespace placeholderart::bagel {

struct Place {
    double x, y;
};

/// The dough step's layout.
constexpr const char* kDoughLayoutFile = "game/json/p014_bagel.json";

/// The machine "machine" at rest (centred) and its size; its switches "off001".."off004" in it, switch i
/// (from 0) at kSwitchFirst + i x kSwitchStep across, all of one size.
constexpr Place kMachine = {680, 620};
constexpr int kMachineWidth = 860;
constexpr int kMachineHeight = 200;
constexpr Place kSwitchFirst = {130, 70};
constexpr double kSwitchStep = 200;
constexpr int kSwitchSize = 90;
/// The bowls "b001".."b004" at rest, bowl i at kBowlFirst + i x kBowlStep across; their size.
constexpr Place kBowlFirst = {380, 420};
constexpr double kBowlStep = 200;
constexpr int kBowlWidth = 140;
constexpr int kBowlHeight = 90;
/// The board "board" at rest and its size; the dough pieces "miantuan_fang001".."004" on it, piece i at
/// kDoughFirst + i x kDoughStep across, and where bowl i pours ("dingwei%03d", kPourLift above its piece).
constexpr Place kBoard = {680, 190};
constexpr int kBoardWidth = 760;
constexpr int kBoardHeight = 180;
constexpr Place kDoughFirst = {470, 190};
constexpr double kDoughStep = 140;
constexpr int kDoughWidth = 110;
constexpr int kDoughHeight = 60;
constexpr double kPourLift = 120;
/// The knife "knife" at rest and its size; the cut's start and end "knifePos", "knifePosTwo".
constexpr Place kKnife = {1180, 300};
constexpr int kKnifeWidth = 60;
constexpr int kKnifeHeight = 200;
constexpr Place kKnifePos = {900, 300};
constexpr Place kKnifePosTwo = {460, 300};
/// The strips skeleton "spineend" before it moves onto the board, and the pets "pet_005", "pet_009".
constexpr Place kStrips = {680, 420};
constexpr Place kPets[] = {{110, 120}, {1250, 120}};

/// Lengths of the skeletons' animations (seconds).
constexpr float kPourSeconds = 2.0f;
constexpr float kFoldSeconds = 1.5f;
constexpr float kPetIdleSeconds = 2.0f;
constexpr float kPetClickSeconds = 1.0f;
constexpr float kPetWalkSeconds = 1.5f;

/// The oven step's layout.
constexpr const char* kOvenLayoutFile = "game/json/p014_bagel001.json";
/// The oven "oven001" (centred) and its size; its children in its space: the dish "dish" (with the ring's
/// place "sisi003_place"), the doors "open" and "close", the glow "oven002_B" (the ring's drop target), the
/// switch "oven_off", the jump arrow "stickarrowdown", the shadow "shadow" and the dish's end "poLayer".
constexpr Place kOven = {680, 430};
constexpr int kOvenWidth = 600;
constexpr int kOvenHeight = 420;
constexpr Place kDishInOven = {300, 80};
constexpr int kDishWidth = 260;
constexpr int kDishHeight = 60;
constexpr Place kGlowInOven = {300, 210};
constexpr int kGlowWidth = 360;
constexpr int kGlowHeight = 260;
constexpr Place kOvenSwitchInOven = {540, 370};
constexpr int kOvenSwitchSize = 60;
constexpr Place kJumpArrowInOven = {300, 150};
constexpr Place kShadowInOven = {300, 200};
constexpr Place kOvenTargetInOven = {300, 200};
/// The board "board" with the ring "sisi003" on it, and the pet "pet007".
constexpr Place kOvenBoard = {250, 130};
constexpr int kOvenBoardWidth = 420;
constexpr int kOvenBoardHeight = 160;
constexpr Place kRing = {300, 150};
constexpr int kRingSize = 120;
constexpr Place kOvenPet = {1230, 120};

/// The shape step's layout: shape layers "shape001".."shape004" (size kShapeLayerSize, lower left corner at
/// kShapeFirst + i x kShapeStep across), each with its card "card%03d" at its centre holding the picture "001",
/// the shape's icon "game/03_minigames/p014/diyshapeicon/<kCardShapes[card - 1]>.png" (the shape the painting
/// step draws for the card, and the picture a guest's wish names); card kLockedCard (1 .. 4), the one of the
/// shape the guest-need table prices, has the lock marker "star%03d" of its number, priced kLockedCardPrice hearts.
constexpr Place kShapeFirst = {180, 260};
constexpr double kShapeStep = 260;
constexpr int kShapeLayerSize = 220;
constexpr int kCardSize = 180;
constexpr int kLockedCard = 2;
constexpr int kLockedCardPrice = 3;
constexpr const char* kShapeLayoutFile = "game/json/p014_bagel002.json";
constexpr const char* kCardShapes[] = {"004", "002", "003", "001"};

/// The painting step's layout: the shape "shape" and its shadow "shadow" at kPaintShape (centred, kPaintShapeSize
/// square, opaque all over); the tool "pen" at rest at kTool (kToolWidth x kToolHeight, centred) with its brush
/// tip "nodePos" and sound tip "penLayer" both at kToolTip in its space; the pen panel "panelpen" with the
/// turntable "zhuanpan" (kTurntableSize square) at kTurntableInPanel, pens "001".."006" and highlights
/// "001_l".."006_l" on it, pen i (from 0) at kPenPlaces[i] in the turntable's space, kPenSize square; pen
/// kLockedPen (1 .. 6) has the lock marker "star%03d", priced kLockedPenPrice hearts; the button "button".
constexpr const char* kPaintLayoutFile = "game/json/p014_bagel003.json";
constexpr Place kPaintShape = {560, 400};
constexpr int kPaintShapeSize = 240;
constexpr Place kTool = {220, 220};
constexpr int kToolWidth = 60;
constexpr int kToolHeight = 140;
constexpr Place kToolTip = {30, 0};
constexpr Place kTurntableInPanel = {-160, 0};
constexpr int kTurntableSize = 300;
constexpr Place kPenPlaces[] = {{150, 270}, {254, 210}, {254, 90}, {150, 30}, {46, 90}, {46, 210}};
constexpr int kPenSize = 56;
constexpr int kLockedPen = 6;
constexpr int kLockedPenPrice = 2;
/// Pen 1's pattern of every card is one opaque colour (the others are labelled pictures).
constexpr unsigned char kSolidPattern[4] = {40, 160, 220, 255};

/// The finishing step's layout (children in this order, so local z 10, 20, ...): the background "bg001"
/// (kBackgroundSize square at kShapeArea, over the card shapes put below it); the plate "plate" (centred at
/// kFinishPlate, opaque all over); the bagel "bagel", the creams "cream" and "cream_f", all centred at kBagel;
/// the shape place "diyshape" (no picture) and the card shapes "diyshape001".."diyshape004", all centred at
/// kShapeArea, each card shape a kShapeAreaSize square opaque only in its centred kShapeOpaqueSize square; the
/// decoration layer "posLayer" (lower left corner kDecorationLayer) over the plate and the shape area; the
/// cream tool "cream_tool" at rest (centred) with its sparkle "toolparticle"; the shelf "shelf" (centred) with
/// the items "001".."006" at kShelfItemX, kShelfItemY0 + i x kShelfItemStep (shelf space) and item
/// kLockedItem's price star "star%03d" of kLockedItemPrice hearts; the photo layer "takepic" (lower left
/// corner, size) around the dish.
constexpr const char* kFinishLayoutFile = "game/json/p014_bagel004.json";
constexpr const char* kFinishPlatePicture = "game/03_minigames/p014/plate.png";
/// The card shapes' pictures, by card number 1 .. 4.
constexpr const char* kCardShapePicture = "game/03_minigames/p014/cardshape/%03d.png";
/// The shelf items' pictures, by item number 1 .. 6: the icons a guest's wish names.
constexpr const char* kShelfItemPicture = "game/03_minigames/p014/littledecoicon/%03d.png";
constexpr Place kFinishPlate = {560, 330};
constexpr int kFinishPlateWidth = 520;
constexpr int kFinishPlateHeight = 300;
constexpr Place kBagel = {560, 340};
constexpr int kBagelSize = 260;
constexpr int kCreamSize = 220;
constexpr int kTopCreamSize = 180;
/// Mostly on the bagel, where the painted shape lands, its top standing out above the plate.
constexpr Place kShapeArea = {560, 420};
constexpr int kShapeAreaSize = 240;
constexpr int kShapeOpaqueSize = 160;
constexpr int kBackgroundSize = 260;
constexpr Place kDecorationLayer = {300, 180};
constexpr int kDecorationLayerWidth = 520;
constexpr int kDecorationLayerHeight = 460;
constexpr Place kCreamTool = {1000, 220};
constexpr int kCreamToolWidth = 80;
constexpr int kCreamToolHeight = 160;
constexpr Place kShelf = {1240, 360};
constexpr int kShelfWidth = 160;
constexpr int kShelfHeight = 520;
constexpr double kShelfItemX = 80;
constexpr double kShelfItemY0 = 60;
constexpr double kShelfItemStep = 80;
constexpr int kShelfItemSide = 64;
constexpr int kLockedItem = 2;
constexpr int kLockedItemPrice = 3;
constexpr Place kFinishPhotoLayer = {280, 160};
constexpr int kFinishPhotoLayerWidth = 560;
constexpr int kFinishPhotoLayerHeight = 500;

}  // namespace placeholderart::bagel
