#pragma once
// Where the ice-cream dish's stand-ins put the flavour step's list and the dipping step's cone and bowls, and
// how long their skeletons play, for the cooking tests. Later ice-cream steps add theirs here.

#include <string>

namespace placeholderart::icecream {

struct Place {
    double x, y;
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

}  // namespace placeholderart::icecream
