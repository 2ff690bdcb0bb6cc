// The find-the-difference page's chooser and its hard game: five planes of prepared differences on a conveyor
// inside a masked window. The hard layout's clock, star layer and hint panel show the easy game's pictures,
// and the end panel and hint wand are the easy game's.

#include "FindDifferenceHardArt.h"

#include "FindDifferenceEasyArt.h"
#include "PlaceholderArt.h"
#include "framework/GXUtils.h"
#include "pages/P003Hard.h"
#include "pages/P003Menu.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;

using namespace finddifferencehard;

const std::string kFolder = "game/03_minigames/p003/";

LayoutObject planeLayout(int plane) {
    const std::string suffix = GXUtils::stringAddInt("", plane + 1, 3);
    LayoutObject bg = panel("bglayer" + suffix).size(kPlaneWidth, kPlaneHeight);
    LayoutObject touches = panel("touchlayer" + suffix).size(kPlaneWidth, kPlaneHeight);
    LayoutObject circles = panel("circlelayer" + suffix).size(kPlaneWidth, kPlaneHeight);
    finddifference::addDifferences(
        bg, touches, circles, P003Game::kDifferenceCounts[plane],
        [](int k, int copy) { return std::make_pair(planeAreaX(k), planeAreaY(copy)); }, kFolder);
    return panel("plan" + suffix).size(kPlaneWidth, kPlaneHeight).child(bg).child(touches).child(circles);
}

LayoutObject hardLayout(Rgb colour) {
    LayoutObject window = panel("quyu").size(kWindowWidth, kWindowHeight).position(kWindowX, kWindowY);
    for (int plane = 0; plane < P003Hard::kPlaneCount; ++plane) window.child(planeLayout(plane));
    LayoutObject root = panel("root").size(1363, 768);
    root.child(pageBackground(colour));
    root.child(centredSprite("mengban", kFolder + "hard_mengban.png").position(kMaskX, kMaskY))
        .child(window);
    return finddifference::withClockAndHints(root, kFolder);
}

LayoutObject menuLayout(Rgb colour) {
    LayoutObject root = panel("root").size(1363, 768);
    root.child(pageBackground(colour));
    root.child(centredSprite("easy", kFolder + "easy.png").position(700, 384))
        .child(centredSprite("hard", kFolder + "hard.png")
                   .position(1050, 384)
                   .child(testsupport::text("double", "x2").position(110, 30).anchor(0.5, 0.5)))
        // The heroine stands on it.
        .child(panel("model").position(300, 120));
    return root;
}

}  // namespace

void writeFindDifferenceHardArt(const ArtWriter& art) {
    art.layout(P003Menu::kLayoutFile, menuLayout(art.colour()));
    art.layout("game/json/p003_hard.json", hardLayout(art.colour()));
    art.buttonPicture(kFolder + "easy.png", 260, 160);
    art.buttonPicture(kFolder + "hard.png", 260, 160);
    art.picture(kFolder + "hard_mengban.png", kMaskWidth, kMaskHeight);
    // What the heroine sparkles with when tapped.
    art.particle("particles/love.plist");
}

}  // namespace placeholderart
