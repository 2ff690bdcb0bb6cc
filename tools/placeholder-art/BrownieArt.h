#pragma once
// Where the brownie dish's stand-ins put the melting step's pots, kettle, hand and switches, the nut crushing
// step's bag, nuts, hammer and tip popup, the sifting step's bowl, sieve and flour, the mixing step's bowl,
// shelf and mixer, the mould step's moulds, the baking step's oven and the finishing step's plate and shelf, for
// the cooking tests.
// Layout space is the world's on a 1363 x 768 window. Later brownie steps add theirs here.

namespace placeholderart::brownie {

struct Place {
    double x, y;
};

/// The melting step's layout and the picture a switch shows once it is on.
constexpr const char* kMeltingLayoutFile = "game/json/p015_brownie.json";
constexpr const char* kSwitchOnPicture = "game/03_minigames/p015/on.png";

/// The pot layers "001" and "002" (lower left corners, size) and the place of their children in them.
constexpr Place kPots[] = {{330, 250}, {730, 250}};
constexpr int kPotWidth = 300;
constexpr int kPotHeight = 260;
constexpr Place kIngredientInPot = {150, 160};
/// The kettle's drop zones "layerpos" and "layerposTwo" (lower left corners, size): 20 points apart, so a
/// kettle held over the gap touches both.
constexpr Place kZones[] = {{380, 420}, {740, 420}};
constexpr int kZoneWidth = 240;
constexpr int kZoneHeight = 150;
/// Where the kettle stands to pour into pot 1 ("pos") and pot 2 ("postwo").
constexpr Place kPourSpots[] = {{640, 620}, {1040, 620}};
/// The kettle at rest (centred) and its picture's size.
constexpr Place kKettle = {1200, 560};
constexpr int kKettleSide = 160;
/// The cooker "diancilu" (centred), its size and its switches "off001", "off002" in it (centred).
constexpr Place kCooker = {681, 130};
constexpr int kCookerWidth = 600;
constexpr int kCookerHeight = 160;
constexpr Place kSwitches[] = {{150, 80}, {450, 80}};
constexpr int kSwitchSide = 80;
/// The hand at rest (centred) and the finger hint's layer "takepic" (lower left corner, size).
constexpr Place kHand = {1250, 200};
constexpr Place kMeltingHintLayer = {100, 50};
constexpr int kHintLayerWidth = 1100;
constexpr int kHintLayerHeight = 650;

/// The nut crushing step's layout: the board, bag and nuts in the layer "nuts" at the origin, the hammer
/// layer, the tip popup "pop" with its button "close", and the swing hint.
constexpr const char* kNutLayoutFile = "game/json/p015_brownie001.json";
constexpr Place kBag = {681, 330};
constexpr int kBagWidth = 300;
constexpr int kBagHeight = 200;
constexpr Place kPopup = {681, 384};
constexpr int kPopupWidth = 500;
constexpr int kPopupHeight = 360;
constexpr Place kCloseInPopup = {460, 320};
constexpr int kCloseSide = 60;
/// The hammer in the hammer layer and its rotation in the layout (the swing's rest).
constexpr Place kHammerInLayer = {40, 60};
constexpr double kHammerRotation = 15;

/// The sifting step's layout: the bowl layer (lower left corner, size) with its back (centred in the bowl,
/// size), the sieve, the flour layer (lower left corner, size) with its pour skeleton and shadow, and the
/// pour point "pos".
constexpr const char* kSiftingLayoutFile = "game/json/p015_brownie002.json";
constexpr Place kBowl = {480, 100};
constexpr int kBowlWidth = 400;
constexpr int kBowlHeight = 260;
constexpr Place kBackInBowl = {200, 200};
constexpr int kBackWidth = 300;
constexpr int kBackHeight = 100;
constexpr Place kSieve = {681, 440};
constexpr Place kFlour = {1050, 450};
constexpr int kFlourWidth = 180;
constexpr int kFlourHeight = 200;
constexpr Place kPourPoint = {820, 470};
/// The pour skeleton's file and the length of its "aniPour", in seconds (shorter than the three flour stages).
constexpr const char* kPourSkeleton = "game/skeleton/p015/pour";
constexpr float kPourSeconds = 2.0f;
/// A pour skeleton whose "aniPour" outlasts the three flour stages: tests put it in place of the pour's to see
/// the pour sound stopped with the pour all the same.
constexpr const char* kLongPourSkeleton = "game/skeleton/p015/pour_long";
constexpr float kLongPourSeconds = 6.0f;

/// The mixing step's layout: the big bowl layer (lower left corner, size) with its drop target "back" (centred
/// in the bowl, size) and the egg spot "posLayer"; the shelf (centred, size) holding the flour layer (lower left
/// corner in the shelf, size), the plate slots "plate001".."plate003" and the egg slot "plateJiDan" (centred in
/// the shelf, size) with their plates in the middle; the mixer's place "tool".
constexpr const char* kMixingLayoutFile = "game/json/p015_brownie003.json";
constexpr Place kBigBowl = {150, 100};
constexpr int kBigBowlWidth = 460;
constexpr int kBigBowlHeight = 300;
constexpr Place kBackInBigBowl = {230, 180};
constexpr int kBigBackWidth = 340;
constexpr int kBigBackHeight = 160;
constexpr Place kEggSpotInBigBowl = {230, 260};
constexpr Place kShelf = {1040, 384};
constexpr int kShelfWidth = 560;
constexpr int kShelfHeight = 560;
constexpr Place kFlourInShelf = {30, 340};
constexpr int kShelfFlourWidth = 160;
constexpr int kShelfFlourHeight = 180;
constexpr Place kPlateSlotsInShelf[] = {{90, 120}, {280, 120}, {470, 120}};
constexpr Place kEggSlotInShelf = {400, 420};
constexpr int kSlotWidth = 150;
constexpr int kSlotHeight = 100;
constexpr Place kEggCrackInSlot = {75, 160};
constexpr Place kToolPlace = {380, 520};
/// The skeletons and the lengths of their animations, in seconds.
constexpr const char* kFlourPourSkeleton = "game/skeleton/p015/flourpour";
constexpr const char* kEggSkeleton = "game/skeleton/p015/egg";
constexpr float kEggCrackSeconds = 1.0f;
constexpr float kEggSlideSeconds = 0.8f;
constexpr const char* kMixerSkeleton = "game/skeleton/p015/mixer";
constexpr const char* kMixingBowlSkeleton = "game/skeleton/p015/mixbowl";

/// The mould step's layout: the six big moulds "bigmuju001".."bigmuju006" (lower left corner, size) at one
/// place, the shelf (centred) with its moulds "001".."006" (centred in the shelf, kShelfMouldStep apart), the
/// bowl layer (lower left corner, size) with its skeleton, the drop target "layerNode" (lower left corner,
/// size) and the pour place "layerPos". Shelf mould kLockedMould (1 .. 6) has the lock marker "star%03d" of its
/// number, priced kLockedMouldPrice hearts; mould n shows the picture kMouldPictureFormat of n.
constexpr const char* kMouldLayoutFile = "game/json/p015_brownie004.json";
constexpr const char* kMouldPictureFormat = "game/03_minigames/p015/muju/%03d.png";
constexpr Place kBigMould = {480, 150};
constexpr int kBigMouldWidth = 400;
constexpr int kBigMouldHeight = 260;
/// Below the top corners' buttons and counters.
constexpr Place kMouldShelf = {681, 560};
constexpr int kMouldShelfWidth = 1140;
constexpr int kMouldShelfHeight = 160;
constexpr Place kFirstShelfMould = {120, 80};
constexpr int kShelfMouldStep = 180;
constexpr int kLockedMould = 6;
constexpr int kLockedMouldPrice = 3;
constexpr Place kMouldBowl = {1000, 250};
constexpr int kMouldBowlWidth = 240;
constexpr int kMouldBowlHeight = 200;
constexpr Place kMouldTarget = {380, 80};
constexpr int kMouldTargetWidth = 600;
constexpr int kMouldTargetHeight = 460;
constexpr Place kMouldPourPlace = {560, 380};
/// The bowl skeleton and the length of its "aniPour", in seconds.
constexpr const char* kBatterBowlSkeleton = "game/skeleton/p015/batterbowl";
constexpr float kBatterPourSeconds = 1.5f;

/// The baking step's layout: the six moulds "bigmuju001".."bigmuju006" (lower left corner kBakingMould, the
/// mould step's size) with the batter "huhu" and the baked brownie "spriteFood" (picture kBakedPictureFormat of
/// the mould's number) in their middle; the oven (centred) under the open door "open" and the shut one "close";
/// the glow "oven002_B" anchored at its lower left corner, of a mould's size, so that a mould moved to its
/// position lies on it; the switch "oven_off" (centred) with its sparkle "Particle", and the arrow
/// "stickarrowdown" (centred) over the mould.
constexpr const char* kBakingLayoutFile = "game/json/p015_brownie005.json";
constexpr const char* kBakedPictureFormat = "game/03_minigames/p015/baked/%03d.png";
constexpr Place kBakingMould = {150, 90};
constexpr Place kOven = {960, 400};
constexpr int kOvenWidth = 600;
constexpr int kOvenHeight = 460;
constexpr Place kOvenGlow = {760, 270};
constexpr Place kOvenSwitch = {1000, 110};
constexpr Place kMouldArrow = {350, 420};

/// The finishing step's layout: the plate "plate001" (centred at kPlate), opaque only inside the rectangle
/// kPlateOpaque* (picture space from its lower left corner), with the brownie "food" (kBrownieWidth x
/// kBrownieHeight, centred in the plate, inside that rectangle; mould n shows kBrowniePictureFormat of n); the
/// layer "posLayer" (lower left corner, size) over the plate's whole picture, so that about half of its random
/// points miss the opaque part; the
/// shelf "shelf" anchored at its right side's middle with the decorations "001".."008" (shelf space x
/// kDecoShelfItemX, y kDecoShelfItemY0 + i * kDecoShelfItemStep), 7 and 8 priced kDecoPrice hearts (markers
/// "star007", "star008").
constexpr const char* kFinishingLayoutFile = "game/json/p015_brownie006.json";
constexpr const char* kBrowniePictureFormat = "game/03_minigames/p015/brownie/%03d.png";
constexpr Place kPlate = {560, 380};
constexpr int kPlateWidth = 460;
constexpr int kPlateHeight = 300;
constexpr int kPlateOpaqueX = 60;
constexpr int kPlateOpaqueY = 40;
constexpr int kPlateOpaqueWidth = 340;
constexpr int kPlateOpaqueHeight = 220;
constexpr int kBrownieWidth = 240;
constexpr int kBrownieHeight = 160;
constexpr Place kPosLayer = {kPlate.x - kPlateWidth / 2.0, kPlate.y - kPlateHeight / 2.0};
constexpr int kPosLayerWidth = kPlateWidth;
constexpr int kPosLayerHeight = kPlateHeight;
/// A plate picture of the plate's size without one opaque pixel: with the brownie hidden, no point under
/// "posLayer" is opaque.
constexpr const char* kClearPlatePicture = "game/03_minigames/p015/plate_clear.png";
constexpr int kDecoShelfWidth = 160;
constexpr int kDecoShelfHeight = 680;
constexpr double kDecoShelfY = 384;
constexpr double kDecoShelfItemX = 80;
constexpr double kDecoShelfItemY0 = 90;
constexpr double kDecoShelfItemStep = 66;
constexpr int kDecoShelfItemSide = 60;
constexpr int kDecoPrice = 3;

}  // namespace placeholderart::brownie
