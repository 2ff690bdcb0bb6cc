#pragma once
// Where the dress-up room's stand-ins put the heroine, the pets and the spotlight, the particles the room
// plays and the path of the dress sparkle, for the room's tests.

namespace placeholderart::dressup {

/// The heroine stands left of the picker docked at the right edge, a pet on each side of her, all on one
/// floor line ("model", "modelpet001", "modelpet002").
constexpr double kHeroineX = 560;
constexpr double kFloorY = 60;
constexpr double kPetXs[] = {250, 860};

/// The light and its mask are centred over the heroine at this height, so that the darkening leaves her lit.
constexpr double kLightY = 380;
constexpr int kLightWidth = 360;
constexpr int kLightHeight = 700;
constexpr int kMaskWidth = 320;
constexpr int kMaskHeight = 640;
constexpr const char* kLightPicture = "game/03_minigames/p001/light.png";
constexpr const char* kMaskPicture = "game/03_minigames/p001/light_mask.png";

/// The particles the room's layout and rewards name (the heroine's reveal takes the shell's).
constexpr const char* kParticleFiles[] = {
    "particles/p001finish.plist", "particles/change01.plist", "particles/change02.plist",
    "particles/change03.plist",   "particles/head002.plist",  "particles/head003.plist",
    "particles/p001drop.plist",   "particles/flowerdrop.plist", "particles/mirra.plist"};

/// The dress sparkle's one open curve: three anchors rising over the heroine, in the layout's space.
struct Anchor {
    double x, y;
};
constexpr Anchor kDressPath[] = {{460, 120}, {560, 360}, {660, 600}};

}  // namespace placeholderart::dressup
