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
using finddifference::kArea;
using finddifference::numberOf;
using finddifference::pictureName;

const std::string kFolder = "game/03_minigames/p003/";

LayoutObject planeLayout(int plane) {
    const std::string suffix = GXUtils::stringAddInt("", plane + 1, 3);
    LayoutObject bg = panel("bglayer" + suffix).size(kPlaneWidth, kPlaneHeight);
    LayoutObject touches = panel("touchlayer" + suffix).size(kPlaneWidth, kPlaneHeight);
    LayoutObject circles = panel("circlelayer" + suffix).size(kPlaneWidth, kPlaneHeight);
    for (int k = 0; k < P003Game::kDifferenceCounts[plane]; ++k)
        for (int copy = 0; copy < 2; ++copy) {
            const int number = numberOf(k, copy);
            const double x = planeAreaX(k);
            const double y = planeAreaY(copy);
            bg.child(centredSprite(pictureName(k, copy), kFolder + "difference.png")
                         .position(x + kArea / 2, y + kArea / 2));
            touches.child(panel("touch" + std::to_string(number)).size(kArea, kArea).position(x, y));
            circles.child(centredSprite("circle" + std::to_string(number), kFolder + "circle.png")
                              .position(x + kArea / 2, y + kArea / 2));
        }
    return panel("plan" + suffix).size(kPlaneWidth, kPlaneHeight).child(bg).child(touches).child(circles);
}

LayoutObject hardLayout() {
    LayoutObject window = panel("quyu").size(kWindowWidth, kWindowHeight).position(kWindowX, kWindowY);
    for (int plane = 0; plane < P003Hard::kPlaneCount; ++plane) window.child(planeLayout(plane));
    LayoutObject root = panel("root").size(1363, 768);
    root.child(centredSprite("mengban", kFolder + "hard_mengban.png").position(kMaskX, kMaskY))
        .child(window)
        .child(centredSprite("clock", kFolder + "clock.png")
                   .position(681, 700)
                   .child(centredSprite("zhen", kFolder + "zhen.png").position(50, 50)))
        .child(panel("starlayer").position(300, 700).child(centredSprite("star001", kFolder + "star.png")))
        .child(panel("panel_hint")
                   .size(120, 80)
                   .position(1150, 640)
                   .child(centredSprite("hint_s", kFolder + "hint_s.png").position(60, 40))
                   .child(centredSprite("hint", kFolder + "hint.png").position(60, 40)));
    return root;
}

LayoutObject menuLayout() {
    LayoutObject root = panel("root").size(1363, 768);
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
    art.layout(P003Menu::kLayoutFile, menuLayout());
    art.layout("game/json/p003_hard.json", hardLayout());
    art.buttonPicture(kFolder + "easy.png", 260, 160);
    art.buttonPicture(kFolder + "hard.png", 260, 160);
    art.picture(kFolder + "hard_mengban.png", kMaskWidth, kMaskHeight);
    // What the heroine sparkles with when tapped.
    art.particle("particles/love.plist");
}

}  // namespace placeholderart
