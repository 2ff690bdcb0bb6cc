// The tea dish: the flower runner step's meadow panels, flowers, bomb, magnet, heroine and bar.

#include "TeaArt.h"

#include <cstdio>
#include <string>

#include "PlaceholderArt.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;

constexpr const char* kFolder = "game/03_minigames/p012/";
constexpr const char* kSkeletons = "game/skeleton/p012/";

std::string picturePath(const std::string& name) { return std::string(kFolder) + name + ".png"; }
std::string skeletonBase(const std::string& name) { return std::string(kSkeletons) + name; }

/// A panel of the meadow at the layout's left edge (the page lines them up); the repeating ones carry ten
/// flowers, all of one picture.
LayoutObject meadowPanel(const std::string& name, bool withFlowers) {
    LayoutObject panel = testsupport::sprite(name, picturePath(name)).anchor(0, 0).position(0, 0);
    if (!withFlowers) return panel;
    for (int i = 0; i < 10; ++i) {
        char flower[16];
        std::snprintf(flower, sizeof flower, "flower%03d", i + 1);
        const double y = i % 2 ? tea::kFlowerUpperRow : tea::kFlowerFirst.y;
        panel.child(centredSprite(flower, picturePath("flower")).position(tea::kFlowerFirst.x + i * tea::kFlowerStep, y));
    }
    return panel;
}

void writeRunnerStep(const ArtWriter& art) {
    using namespace tea;
    LayoutObject root = testsupport::panel("root").size(1363, 768);
    root.child(meadowPanel("bg001", true)
                   .child(testsupport::panel("boomquyu").size(kAreaSize, kAreaSize).position(300, 300)
                              .child(skeletonAt("boom", skeletonBase("boom"), kAreaSize / 2.0, 0))));
    root.child(meadowPanel("bg002", true)
                   .child(testsupport::panel("citequyu").size(kAreaSize, kAreaSize).position(300, 300)
                              .child(centredSprite("citie", picturePath("citie"))
                                         .position(kAreaSize / 2.0, kAreaSize / 2.0))));
    root.child(meadowPanel("bg003", false)
                   .child(centredSprite("terminus", picturePath("terminus")).position(kFinishPoint.x, kFinishPoint.y)));
    root.child(skeletonAt("model", skeletonBase("model"), 0, kHeroineY)
                   .child(testsupport::panel("modelLayer")
                              .size(kHitBoxWidth, kHitBoxHeight)
                              .position(kHitBoxOffset.x, kHitBoxOffset.y)));
    root.child(centredSprite("barframe", picturePath("barframe"))
                   .position(kBarFrame.x, kBarFrame.y)
                   .child(centredSprite("bar", picturePath("bar")).position(kBarFrameWidth / 2.0, kBarFrameHeight / 2.0)));
    art.layout(kRunnerLayoutFile, root);

    for (const char* panel : {"bg001", "bg002", "bg003"}) art.picture(picturePath(panel), kPanelWidth, kPanelHeight);
    art.picture(picturePath("flower"), kFlowerSize, kFlowerSize);
    art.picture(picturePath("citie"), kAreaSize - 20, kAreaSize - 20);
    art.picture(picturePath("terminus"), 120, 160);
    art.picture(picturePath("barframe"), kBarFrameWidth, kBarFrameHeight);
    art.picture(picturePath("bar"), kBarWidth, kBarHeight);
    art.skeleton(skeletonBase("model"), {{"aniFly", kFlySeconds}, {"aniShock", kShockSeconds}}, 120, 140);
    art.skeleton(skeletonBase("boom"), {{"aniBoom", kBoomSeconds}, {"aniIdle", kBombIdleSeconds}}, 80, 80);
    for (const char* particle : {"paoku", "click002", "pattern"})
        art.particle(std::string("particles/") + particle + ".plist");
}

}  // namespace

void writeTeaArt(const ArtWriter& art) { writeRunnerStep(art); }

}  // namespace placeholderart
