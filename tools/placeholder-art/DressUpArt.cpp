// The dress-up room: the heroine's and the two pets' places, the spotlight with its mask, the finale's
// particles, and the path the dress sparkle follows.

#include <string>

#include "PlaceholderArt.h"
#include "pages/P001.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;

// The heroine stands left of the picker docked at the right edge, a pet on each side of her.
constexpr double kHeroineX = 560;
constexpr double kFloorY = 60;
constexpr double kPetXs[] = {250, 860};
/// The light and its mask stand over the heroine, so that the darkening leaves her lit.
constexpr double kLightY = 380;
constexpr int kLightWidth = 360;
constexpr int kLightHeight = 700;
constexpr int kMaskWidth = 320;
constexpr int kMaskHeight = 640;

constexpr const char* kLightPicture = "game/03_minigames/p001/light.png";
constexpr const char* kMaskPicture = "game/03_minigames/p001/light_mask.png";
constexpr const char* kFinishParticle = "particles/p001finish.plist";
constexpr const char* kDressPathFile = "game/03_minigames/p001/dress.plist";

/// One open curve of three anchors rising over the heroine, in the layout's space.
std::string dressPath() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>points</key><array>"
           "<string>{460,120}|{440,120}|{480,120}</string><string>{560,360}|{540,360}|{580,360}</string>"
           "<string>{660,600}|{640,600}|{680,600}</string></array><key>curves</key><array>"
           "<string>0,1,2</string></array></dict></plist>\n";
}

}  // namespace

void writeDressUpArt(const ArtWriter& art) {
    // The light and its mask come first: the heroine and the pets are drawn over them.
    LayoutObject root = panel("root").size(1363, 768);
    root.child(centredSprite("light", kLightPicture).position(kHeroineX, kLightY))
        .child(centredSprite("light_mask", kMaskPicture).position(kHeroineX, kLightY))
        .child(panel("model").position(kHeroineX, kFloorY))
        .child(panel("modelpet001").position(kPetXs[0], kFloorY))
        .child(panel("modelpet002").position(kPetXs[1], kFloorY))
        .child(panel("finishparticle")
                   .child(LayoutObject("ParticleObjectData", "finish_left")
                              .file("FileData", kFinishParticle)
                              .position(kPetXs[0], 700))
                   .child(LayoutObject("ParticleObjectData", "finish_right")
                              .file("FileData", kFinishParticle)
                              .position(kPetXs[1], 700)));
    art.layout(P001::kLayoutFile, root);
    art.picture(kLightPicture, kLightWidth, kLightHeight);
    art.picture(kMaskPicture, kMaskWidth, kMaskHeight);
    for (const char* file : {kFinishParticle, "particles/change01.plist", "particles/change02.plist",
                             "particles/change03.plist", "particles/head002.plist", "particles/head003.plist",
                             "particles/p001drop.plist", "particles/flowerdrop.plist", "particles/mirra.plist"})
        art.particle(file);
    art.file(kDressPathFile, dressPath());
}

}  // namespace placeholderart
