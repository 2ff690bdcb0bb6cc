// The chips dish: the peeling and slicing step's board, rolling potato, peel pieces, potato picture and shape
// file, and the cut trail's streak.

#include "ChipsArt.h"

#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "support/ShapeFileWriter.h"

namespace placeholderart {

namespace {

using engine::Vec2;
using testsupport::LayoutObject;

constexpr const char* kFolder = "game/03_minigames/p011/";
constexpr const char* kSkeletons = "game/skeleton/p011/";

std::string picturePath(const std::string& name) { return std::string(kFolder) + name + ".png"; }

/// The potato's octagon and the board's rim, in pixels from each body's origin.
std::string shapeFile() {
    using namespace chips;
    const float w = kPotatoWidth, h = kPotatoHeight, c = kPotatoCorner;
    const std::vector<Vec2> octagon = {{c, 0}, {w - c, 0}, {w, c}, {w, h - c}, {w - c, h}, {c, h}, {0, h - c}, {0, c}};
    const float x = kBoardWidth / 2.0f, y = kBoardHeight / 2.0f, r = kBoardRim;
    auto bar = [](float left, float bottom, float right, float top) {
        return std::vector<Vec2>{{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    };
    testsupport::ShapeFileWriter file;
    file.body("potatoxiaopi", Vec2(0, 0)).polygons({octagon});
    file.body("board", Vec2(0.5f, 0.5f))
        .polygons({bar(-x, -y, x, -y + r), bar(-x, y - r, x, y), bar(-x, -y, -x + r, y), bar(x - r, -y, x, y)});
    return file.text();
}

void writePeelingStep(const ArtWriter& art) {
    using namespace chips;
    LayoutObject potato = testsupport::panel("potato").anchor(0, 0).position(kPotato.x, kPotato.y);
    potato.child(testsupport::sprite("tudou", picturePath("tudou")).anchor(0, 0).position(0, 0));
    for (int i = 0; i < 4; ++i) {
        const std::string name = "00" + std::to_string(i + 1);
        potato.child(centredSprite(name, picturePath("peel" + name)).position(kPeels[i].x, kPeels[i].y));
    }
    LayoutObject root = testsupport::panel("root").size(1363, 768);
    root.child(centredSprite("bg001", picturePath("bg001")).position(681, 384));
    root.child(centredSprite("caiban", picturePath("caiban")).position(kBoard.x, kBoard.y));
    root.child(potato);
    root.child(testsupport::panel("potatolayer").position(kPotatoLayer.x, kPotatoLayer.y));
    root.child(LayoutObject("TRSpineObjectData", "spinetudou")
                   .file("JsonFile", std::string(kSkeletons) + "tudou.json")
                   .position(kRollingStart.x, kRollingStart.y));
    root.child(centredSprite("finger", "game/01_common/ui/finger.png").position(900, 200));
    root.child(testsupport::panel("takepic"));
    art.layout(kPeelingLayoutFile, root);

    art.picture(picturePath("bg001"), 1363, 768);
    art.picture(picturePath("caiban"), kBoardWidth, kBoardHeight);
    art.picture(picturePath("tudou"), kPotatoWidth, kPotatoHeight);
    for (int i = 1; i <= 4; ++i) art.buttonPicture(picturePath("peel00" + std::to_string(i)), kPeelSize, kPeelSize);
    art.picture(picturePath("streak"), 32, 32);
    art.skeleton(std::string(kSkeletons) + "tudou", {{"aniGun", kRollSeconds}, {"aniStop", kStopSeconds}},
                 kPotatoWidth, kPotatoHeight);
    art.file(kShapeFile, shapeFile());
    for (const char* particle : {"starRank002", "deco004", "magic", "yellowstar"})
        art.particle(std::string("particles/") + particle + ".plist");
}

}  // namespace

void writeChipsArt(const ArtWriter& art) { writePeelingStep(art); }

}  // namespace placeholderart
