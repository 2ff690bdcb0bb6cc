// The welcome page: the title screen (play button, logo, title skeleton, legal links and toolbar pictures)
// and the narrated intro of three scenes.

#include "PlaceholderArt.h"
#include "restaurant/P052Layout.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;

// Builds a node of type TRSpineObjectData whose JsonFile entry names the skeleton's .json file.
// The file itself is not created here, so each path passed in needs a matching art.skeleton call.
LayoutObject skeleton(const std::string& name, const std::string& file, double x, double y) {
    return LayoutObject("TRSpineObjectData", name).file("JsonFile", file).position(x, y);
}

}  // namespace

// Writes the skeletons first, then the two layouts, then the pictures. Layouts and art meet only
// through literal paths, so a path changed in one place has to change in the other.
void writeWelcomeArt(const ArtWriter& art) {
    // Skeleton paths are given here without an extension, while the layout nodes name the same
    // ones with .json, as in skeleton/logo.json.
    art.skeleton("skeleton/logo", {{welcomelayout::kLogoEnter, 0.5f}, welcomelayout::kLogoIdle}, 500, 200);
    art.skeleton("skeleton/title", {welcomelayout::kSkeletonAnimation, "idle"}, 300, 300);
    art.skeleton("skeleton/intro", {welcomelayout::kSkeletonAnimation}, 260, 360);

    LayoutObject title = panel("root").size(1363, 768);
    title.child(pageBackground(art.colour()));
    title.child(centredSprite(welcomelayout::kPlayButton, "button/play.png").position(681, 200));
    title.child(skeleton(welcomelayout::kLogo, "skeleton/logo.json", 681, 480));
    title.child(skeleton(welcomelayout::kTitleSkeleton, "skeleton/title.json", 300, 150));
    // Shown only in the Chinese editions' stores; the page hides it elsewhere.
    title.child(centredSprite("songshenCN", "game/welcome/songshenCN.png").position(1200, 60));
    art.layout(welcomelayout::kTitleLayout, title);

    // Each scene has its skeleton; the third also moves a cloud with the layout's own animation.
    LayoutObject intro = panel("root").size(1363, 768);
    // Runs from 1 because the scene number becomes part of the node names and picture paths: scene
    // 2 gives panel 002 and intro002.png.
    for (int scene = 1; scene <= 3; ++scene) {
        const std::string number = "00" + std::to_string(scene);
        // Just the first scene starts visible; panels 002 and 003 begin hidden.
        LayoutObject layer = panel(number).size(1363, 768).flag("VisibleForFrame", scene == 1);
        layer.child(centredSprite("scene" + number, "game/welcome/intro" + number + ".png").position(681, 560));
        // The three scenes share one skeleton file and differ by node name and place: x is 650,
        // 900 and 1150 for scenes 1, 2 and 3.
        layer.child(skeleton("TRSpine_" + std::to_string(scene), "skeleton/intro.json", 400 + 250 * scene, 150));
        // ActionTag 7 ties this node to the position track passed to art.layout below; the two
        // numbers must stay equal for the cloud to move.
        if (scene == 3)
            layer.child(centredSprite("cloud", "game/welcome/cloud.png").position(200, 650).number("ActionTag", 7));
        intro.child(layer);
    }
    // The 003cloud animation covers frames 0 to 120, the full length of the track. The track
    // starts at the cloud's own position (200, 650), so it does not jump at frame 0, and ends at x
    // 1100.
    art.layout(welcomelayout::kIntroLayout, intro, 120, 1.0, {{"003cloud", 0, 120}},
               {testsupport::positionTrack(7, {{0, 200, 650}, {120, 1100, 650}})});

    art.buttonPicture("button/play.png", 220, 220, "PLAY");
    art.picture("game/welcome/songshenCN.png", 200, 60, "review edition");
    // These paths must match the ones built for the scene sprites above.
    for (int scene = 1; scene <= 3; ++scene)
        art.picture("game/welcome/intro00" + std::to_string(scene) + ".png", 600, 300, "story " + std::to_string(scene));
    art.picture("game/welcome/cloud.png", 240, 120, "cloud");
    art.buttonPicture("game/01_common/ui/skip.png", 140, 70, "SKIP");
    struct Button {
        const char* file;
        const char* label;
    };
    for (const Button& button : {Button{"button/uiButton014.png", "INFO"}, Button{"button/uiButton015.png", "MUSIC ON"},
                                 Button{"button/uiButton016.png", "MUSIC OFF"}, Button{"button/more.png", "MORE GAMES"},
                                 Button{"button/uiButton_age008.png", "AGE 8+"},
                                 Button{"button/forParents.png", "FOR PARENTS"}})
        art.buttonPicture(button.file, 80, 80, button.label);
    // Spelling and letter case count in these paths: termsofuse_l01_zh.png has a small l where the
    // other three have a capital.
    for (const Button& button : {Button{"191104market/button/privacypolicy_L01.png", "PRIVACY POLICY"},
                                 Button{"191104market/button/privacypolicy_L01_zh.png", "PRIVACY POLICY"},
                                 Button{"191104market/button/termsofuse_L01.png", "TERMS OF USE"},
                                 Button{"191104market/button/termsofuse_l01_zh.png", "TERMS OF USE"}})
        art.buttonPicture(button.file, 200, 40, button.label);
    art.picture("191104market/button/line_L01.png", 4, 30, "");
}

}  // namespace placeholderart
