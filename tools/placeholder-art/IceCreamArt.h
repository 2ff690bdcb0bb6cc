#pragma once
// Where the ice-cream dish's stand-ins put the flavour step's list, the dipping step's cone and bowls, the
// toppings step's rows, dispensers and plate, and the serving step's ice cream, plate, tray and shelf, which
// parts of the serving pictures are opaque, and how long their skeletons play, for the cooking tests.

#include <string>

namespace placeholderart::icecream {

struct Place {
    double x, y;
};

/// A rectangle of a picture, from its lower-left corner.
struct Region {
    int x, y, width, height;
};

/// The flavour step's layout.
constexpr const char* kFlavourLayoutFile = "game/json/p010_icecream.json";

/// The list "selectList": its bottom-left corner and size in the layout (the world's on a 1363 x 768
/// window); the flavours "001".."005" centred side by side from kFirstItemX at kItemY, in the list's space,
/// each with its companion "00N_s" below it. The last flavour stands beyond the window's right edge.
constexpr double kListX = 0;
constexpr double kListY = 220;
constexpr double kListWidth = 1700;
constexpr double kListHeight = 320;
constexpr int kFlavourCount = 5;
constexpr double kFirstItemX = 200;
constexpr double kItemSpacing = 320;
constexpr double kItemY = 190;
constexpr int kItemSide = 240;
constexpr double kCompanionY = 40;

/// The x of flavour 1..5 in the list's space.
constexpr double itemX(int flavour) { return kFirstItemX + kItemSpacing * (flavour - 1); }
/// The picture of flavour 1..5, and the wish picture a guest's need shows for it (the pet tip's match).
std::string flavourPicture(int flavour);
std::string wishPicture(int flavour);
/// The picture of flavour 1..5's companion.
std::string companionPicture(int flavour);

/// The dipping step's layout.
constexpr const char* kDipLayoutFile = "game/json/p010_icecream002.json";

/// The cone's placeholder "icecream", and the bowls: "choco" and "choco_f" at kChoco, "pink" and "pink_f"
/// at kPink (layout space).
constexpr Place kCone = {680, 400};
constexpr Place kChoco = {380, 160};
constexpr Place kPink = {980, 160};
/// The cone skeletons "game/skeleton/p010/dip/dip1".."dip5" (skins "choco" and "pink"): their figure
/// stands on its position, centred across.
constexpr int kConeWidth = 160;
constexpr int kConeHeight = 240;

/// Seconds of the cone's and the bowls' "aniWork".
constexpr float kDipSeconds = 1.2f;
constexpr float kBowlSeconds = 1.0f;

/// The toppings step's layout.
constexpr const char* kToppingsLayoutFile = "game/json/p010_icecream003.json";

/// The rows "line001".."line006" (centred sprites) side by side at kRowY from kFirstRowX, kRowSpacing apart;
/// each holds its dispenser "001".."006" (a skeleton standing on kDispenserInRow of the row's space).
constexpr int kRowCount = 6;
constexpr double kFirstRowX = 150;
constexpr double kRowSpacing = 190;
constexpr double kRowY = 500;
constexpr int kRowWidth = 170;
constexpr int kRowHeight = 40;
constexpr Place kDispenserInRow = {85, 40};
constexpr int kDispenserWidth = 100;
constexpr int kDispenserHeight = 140;
constexpr double rowX(int row) { return kFirstRowX + kRowSpacing * (row - 1); }
/// The dispensers' skeletons "game/skeleton/p010/topping/topping001".. and the seconds of their jump, pour
/// and shake.
constexpr float kJumpSeconds = 0.4f;
constexpr float kPourSeconds = 1.0f;
constexpr float kShakeSeconds = 0.4f;
/// The plate panel "panel_plate" (lower-left corner, size), and in it the plate "plate", its front
/// "plate_f" and the topping pictures "p001".."p006" centred on kPlateInPanel.
constexpr Place kPlatePanel = {480, 60};
constexpr int kPlatePanelWidth = 400;
constexpr int kPlatePanelHeight = 240;
constexpr Place kPlateInPanel = {200, 110};
constexpr int kPlateWidth = 360;
constexpr int kPlateHeight = 160;

/// The serving step's layout.
constexpr const char* kServingLayoutFile = "game/json/p010_icecream004.json";

/// The serving plate "panzi" and the ice cream "icecream" with its toppings "icecream_candy" above it, all
/// centred (layout space); the opaque regions of their pictures (the rest is fully transparent): every
/// ice-cream picture, of each flavour and dip, has the same one.
constexpr Place kServingPlate = {460, 190};
constexpr int kServingPlateWidth = 380;
constexpr int kServingPlateHeight = 140;
constexpr Region kServingPlateOpaque = {40, 20, 300, 100};
constexpr Place kIceCream = {460, 390};
constexpr int kIceCreamWidth = 180;
constexpr int kIceCreamHeight = 300;
constexpr Region kIceCreamOpaque = {30, 20, 120, 260};
constexpr Place kToppingsOnIceCream = {460, 480};
constexpr int kToppingsWidth = 170;
constexpr int kToppingsHeight = 110;
/// The tray "panel_plate" (a layer: its position is its lower-left corner) at rest, its size, and in it its
/// plate "plate" and the topping pictures "p001".."p006", centred. The rest place lies right of the pour
/// rectangle (404, 208, 180 x 320).
constexpr Place kTray = {660, 340};
constexpr int kTrayWidth = 260;
constexpr int kTrayHeight = 180;
constexpr Place kTrayPlate = {130, 60};
constexpr Place kTrayPictures = {130, 100};
/// The decoration shelf "shelf" (centred; the page puts it at the right edge, below the HUD's top row of
/// buttons) and its items "001".."012" in two columns of six, upward from kFirstShelfItem in its space.
constexpr Place kShelf = {1260, 360};
constexpr int kShelfWidth = 200;
constexpr int kShelfHeight = 600;
constexpr int kShelfItems = 12;
constexpr Place kFirstShelfItem = {50, 60};
constexpr int kShelfColumnSpacing = 100;
constexpr int kShelfRowSpacing = 95;
constexpr int kShelfItemSize = 70;

/// The serving step's pictures: the ice cream of the flavour 1..5 in the dip (1 chocolate, 2 pink), its
/// toppings of a topping 1..6, and a shelf item's icon (its wish picture) and decoration.
std::string iceCreamPicture(int dip, int flavour);
std::string toppingPicture(int flavour, int topping);
std::string decorationIcon(int item);
std::string decorationPicture(int item);

}  // namespace placeholderart::icecream
