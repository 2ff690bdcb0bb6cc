// The dress-up room: the heroine's and the two pets' places, the spotlight with its mask, the finale's
// particles and the path the dress sparkle follows.

#include "DressUpArt.h"

#include <iterator>
#include <string>

#include "PlaceholderArt.h"
#include "pages/P001.h"

namespace placeholderart {

namespace {

using namespace dressup;
using testsupport::LayoutObject;
using testsupport::panel;

constexpr const char* kFinishParticle = "particles/p001finish.plist";
constexpr const char* kDressPathFile = "game/03_minigames/p001/dress.plist";
/// How far a path anchor's handles reach to either side.
constexpr double kHandleReach = 20;
std::string point(double x, double y) {
    return "{" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + "}";
}

/// The path's anchors, each with its handles, and the one curve through all of them.
std::string dressPath() {
    std::string anchors;
    std::string curve;
    for (size_t i = 0; i < std::size(kDressPath); ++i) {
        const Anchor& anchor = kDressPath[i];
        anchors += "<string>" + point(anchor.x, anchor.y) + "|" + point(anchor.x - kHandleReach, anchor.y) + "|" +
                   point(anchor.x + kHandleReach, anchor.y) + "</string>";
        curve += (i == 0 ? "" : ",") + std::to_string(i);
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>points</key><array>" +
           anchors + "</array><key>curves</key><array><string>" + curve + "</string></array></dict></plist>\n";
}

}  // namespace

void writeDressUpArt(const ArtWriter& art) {
    // The light and its mask come first: the heroine and the pets are drawn over them.
    LayoutObject root = panel("root").size(1363, 768);
    root.child(pageBackground(art.colour()));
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
    for (const char* file : kParticleFiles) art.particle(file);
    art.file(kDressPathFile, dressPath());
}

}  // namespace placeholderart
