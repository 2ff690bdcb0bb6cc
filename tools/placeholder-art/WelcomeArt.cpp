// The welcome page: the title screen (play button, logo, title skeleton, legal links and toolbar pictures)
// and the narrated intro of three scenes.

#include "PlaceholderArt.h"
#include "restaurant/P052Layout.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;

LayoutObject skeleton(const std::string& name, const std::string& file, double x, double y) {
    return LayoutObject("TRSpineObjectData", name).file("JsonFile", file).position(x, y);
}

}  // namespace

void writeWelcomeArt(const ArtWriter& art) {
    art.skeleton("skeleton/logo", {{welcomelayout::kLogoEnter, 0.5f}, welcomelayout::kLogoIdle}, 500, 200);
    art.skeleton("skeleton/title", {welcomelayout::kSkeletonAnimation, "idle"}, 300, 300);
    art.skeleton("skeleton/intro", {welcomelayout::kSkeletonAnimation}, 260, 360);

    LayoutObject title = panel("root").size(1363, 768);
    title.child(centredSprite(welcomelayout::kPlayButton, "button/play.png").position(681, 200));
    title.child(skeleton(welcomelayout::kLogo, "skeleton/logo.json", 681, 480));
    title.child(skeleton(welcomelayout::kTitleSkeleton, "skeleton/title.json", 300, 150));
    // Shown only in the Chinese editions' stores; the page hides it elsewhere.
    title.child(centredSprite("songshenCN", "game/welcome/songshenCN.png").position(1200, 60));
    art.layout(welcomelayout::kTitleLayout, title);

    // Each scene has its skeleton; the third also moves a cloud with the layout's own animation.
    LayoutObject intro = panel("root").size(1363, 768);
    for (int scene = 1; scene <= 3; ++scene) {
        const std::string number = "00" + std::to_string(scene);
        LayoutObject layer = panel(number).size(1363, 768).flag("VisibleForFrame", scene == 1);
        layer.child(centredSprite("scene" + number, "game/welcome/intro" + number + ".png").position(681, 560));
        layer.child(skeleton("TRSpine_" + std::to_string(scene), "skeleton/intro.json", 400 + 250 * scene, 150));
        if (scene == 3)
            layer.child(centredSprite("cloud", "game/welcome/cloud.png").position(200, 650).number("ActionTag", 7));
        intro.child(layer);
    }
    art.layout(welcomelayout::kIntroLayout, intro, 120, 1.0, {{"003cloud", 0, 120}},
               {testsupport::positionTrack(7, {{0, 200, 650}, {120, 1100, 650}})});

    art.buttonPicture("button/play.png", 220, 220);
    art.picture("game/welcome/songshenCN.png", 200, 60);
    for (int scene = 1; scene <= 3; ++scene)
        art.picture("game/welcome/intro00" + std::to_string(scene) + ".png", 600, 300);
    art.picture("game/welcome/cloud.png", 240, 120);
    art.buttonPicture("game/01_common/ui/skip.png", 140, 70);
    for (const char* file : {"button/uiButton014.png", "button/uiButton015.png", "button/uiButton016.png",
                             "button/more.png", "button/uiButton_age008.png", "button/forParents.png"})
        art.buttonPicture(file, 80, 80);
    for (const char* file :
         {"191104market/button/privacypolicy_L01.png", "191104market/button/privacypolicy_L01_zh.png",
          "191104market/button/termsofuse_L01.png", "191104market/button/termsofuse_l01_zh.png"})
        art.buttonPicture(file, 200, 40);
    art.picture("191104market/button/line_L01.png", 4, 30);
}

}  // namespace placeholderart
