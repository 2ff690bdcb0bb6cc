#pragma once
// Where the tea dish's stand-ins put the flower runner's panels, flowers, bomb, magnet, heroine and bar, the
// fruit slicing step's fruits, bomb and launch values, the brewing step's teapot, flowers, kettle and stove,
// the serving step's cup, saucer, teapot, lid and plate, and how long their skeletons play, for the cooking
// tests.

namespace placeholderart::tea {

struct Place {
    double x, y;
};

/// The flower runner's layout.
constexpr const char* kRunnerLayoutFile = "game/json/p012_tea.json";

/// The meadow panels "bg001", "bg002" and the end panel "bg003": all as wide as the widest window the tests
/// use, as high as the design.
constexpr int kPanelWidth = 1700;
constexpr int kPanelHeight = 768;
/// Flowers "flower001".."flower010" of each repeating panel, and their places in the layout: two rows clear
/// of the heroine's path (flower i at kFlowerFirst + i x kFlowerStep across, the odd ones on the upper row).
constexpr int kFlowerSize = 60;
constexpr Place kFlowerFirst = {120, 200};
constexpr double kFlowerStep = 150;
constexpr double kFlowerUpperRow = 600;
/// The bomb area "boomquyu" (with the bomb skeleton "boom" at its centre) and the magnet area "citequyu"
/// (with the picture "citie"): layers of this size, anchored at their corner.
constexpr int kAreaSize = 100;
/// The finish point "terminus" on the end panel.
constexpr Place kFinishPoint = {700, 384};
/// The heroine "model" standing at this height (x is the page's), her hit box "modelLayer" a layer of this
/// size whose lower left corner lies kHitBoxOffset from her position.
constexpr double kHeroineY = 384;
constexpr int kHitBoxWidth = 80;
constexpr int kHitBoxHeight = 100;
constexpr Place kHitBoxOffset = {-40, 0};
/// The bar frame "barframe" and the bar "bar" inside it.
constexpr Place kBarFrame = {680, 700};
constexpr int kBarFrameWidth = 420;
constexpr int kBarFrameHeight = 50;
constexpr int kBarWidth = 400;
constexpr int kBarHeight = 30;

/// Seconds of the skeletons' animations.
constexpr float kFlySeconds = 1.0f;
constexpr float kShockSeconds = 0.6f;
constexpr float kBoomSeconds = 0.8f;
constexpr float kBombIdleSeconds = 1.0f;

/// The fruit slicing step's layout; its ground "bg001" (a sprite of the design's size at its centre) with the
/// shape of the same name in the shape file, its bar frame and bar as the runner's.
constexpr const char* kSlicingLayoutFile = "game/json/p012_tea002.json";
constexpr const char* kGroundShapeFile = "game/03_minigames/p011/bg001.plist";
constexpr Place kSlicingGround = {681.5, 384};
/// The launch values: content heights of "upV" (points per second up) and "upG" (points per second squared
/// down); a throw from 200 below the view rises to about 475.
constexpr int kLaunchSpeed = 900;
constexpr int kLaunchGravity = 600;
/// The fruits 1..8 "fruit/00N.png" (square) and their halves "00N_l.png", "00N_r.png" (half as wide).
constexpr int kFruitSize = 80;
/// The bomb skeleton "boom" where the layout puts it before its first throw, and its content's size.
constexpr Place kSlicingBomb = {1100, 600};
constexpr int kBombSize = 80;
/// The combo picture "combo" (with the particle "particle_combo") where the layout parks it, hidden.
constexpr Place kCombo = {300, 600};
/// The swipe trail's texture.
constexpr const char* kTrailTexture = "game/03_minigames/p012/quad_dot.png";

/// The brewing step's layout. The teapot "teapot": a layer of this size anchored at its corner; inside it the
/// bottom mark "posNode", the flowers' entry "flowerNode", the back "back", the water "water" at its full
/// height, the floating pieces "power001".."power007" (piece i at kPieceFirstY + i x kPieceStepY, so the
/// upper ones lie above the water's height) and the pot's front "front" up to the water's full height.
constexpr const char* kBrewingLayoutFile = "game/json/p012_tea003.json";
constexpr Place kTeapot = {400, 250};
constexpr int kTeapotSize = 300;
constexpr Place kTeapotBottom = {150, 40};
constexpr Place kFlowerEntry = {150, 260};
constexpr Place kWaterFull = {150, 100};
constexpr double kPieceFirstY = 70;
constexpr double kPieceStepY = 10;
/// The opening "Panel_2": a layer anchored at its corner, the drop target of flowers and kettle.
constexpr Place kOpening = {450, 480};
constexpr int kOpeningWidth = 200;
constexpr int kOpeningHeight = 60;
/// The plate "plate" (centred) with the flowers "001".."005" centred in it, flower i at kPlateFlowerFirst.x
/// + (i - 1) x kPlateFlowerStep across.
constexpr Place kPlate = {1000, 500};
constexpr int kPlateWidth = 360;
constexpr int kPlateHeight = 100;
constexpr int kPlateFlowerSize = 60;
constexpr Place kPlateFlowerFirst = {40, 50};
constexpr double kPlateFlowerStep = 70;
/// The kettle "kattle" (centred) and its spout area "kateleLayer", a layer at its upper left corner.
constexpr Place kKettle = {1100, 450};
constexpr int kKettleSize = 160;
constexpr Place kSpout = {0, 120};
constexpr int kSpoutSize = 40;
/// The stove "fire" (at its lower left corner, as wide as the teapot) with its switch "off" near its right
/// end, the pouring point "panelNode" and the ground "bg001" whose x the teapot and stove slide to.
constexpr Place kStove = {1000, 150};
constexpr Place kStoveSwitch = {260, 40};
constexpr Place kPourPoint = {700, 600};
constexpr Place kBrewingGround = {681.5, 384};

/// The serving step's layout. The cup "cup": a layer of this size anchored at its corner, holding its back
/// "teacupback", front "teacup_a", the tea "teacup_h" at its full height, the pieces "p001".."p007" and the
/// garnish layer "posLayer", which reaches over the plate below.
constexpr const char* kServingLayoutFile = "game/json/p012_tea004.json";
constexpr Place kCup = {480, 300};
constexpr int kCupSize = 200;
constexpr Place kTeaFull = {100, 150};
constexpr Place kCupGarnishLayer = {-120, -180};
constexpr int kCupGarnishWidth = 440;
constexpr int kCupGarnishHeight = 220;
/// The saucer "down" (centred) under the cup.
constexpr Place kSaucer = {580, 300};
/// The plate "plate" (centred), opaque over the whole of its size: the first target of the decorations.
constexpr Place kServingPlate = {580, 200};
constexpr int kServingPlateWidth = 400;
constexpr int kServingPlateHeight = 120;
/// The teapot "teapot": a layer of this size anchored at its corner, with its back "back" and front "front"
/// centred in it, the stream "Particle_1" and the lid's place "teapotpos" at its top.
constexpr Place kServingTeapot = {950, 200};
constexpr int kServingTeapotSize = 240;
constexpr Place kLidPlace = {120, 230};
/// The lid "teapot_up" and its shadow "teapot_upshadow" where the layout parks them, the two points of the
/// lid's path "pos", "pos_up", and where the teapot pours, "posC".
constexpr Place kLid = {1250, 650};
constexpr Place kLidStop = {1150, 600};
constexpr Place kLidTop = {1070, 560};
constexpr Place kPourPlace = {800, 520};

}  // namespace placeholderart::tea
