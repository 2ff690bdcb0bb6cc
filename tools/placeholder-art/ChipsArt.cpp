// The chips dish: the peeling and slicing step's board, rolling potato, peel pieces, potato picture and shape
// file, and the cut trail's streak; the frying step's pot, fries with their overlays, gauge, switch and shapes.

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

/// A rim of four bars of the thickness along the edges of a centred box.
std::vector<std::vector<Vec2>> rim(float width, float height, float thickness) {
    const float x = width / 2, y = height / 2, r = thickness;
    auto bar = [](float left, float bottom, float right, float top) {
        return std::vector<Vec2>{{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    };
    return {bar(-x, -y, x, -y + r), bar(-x, y - r, x, y), bar(-x, -y, -x + r, y), bar(x - r, -y, x, y)};
}

/// The potato's octagon and the board's rim, in pixels from each body's origin.
std::string shapeFile() {
    using namespace chips;
    const float w = kPotatoWidth, h = kPotatoHeight, c = kPotatoCorner;
    const std::vector<Vec2> octagon = {{c, 0}, {w - c, 0}, {w, c}, {w, h - c}, {w - c, h}, {c, h}, {0, h - c}, {0, c}};
    testsupport::ShapeFileWriter file;
    file.body("potatoxiaopi", Vec2(0, 0)).polygons({octagon});
    file.body("board", Vec2(0.5f, 0.5f)).polygons(rim(kBoardWidth, kBoardHeight, kBoardRim));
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

void writeFryingStep(const ArtWriter& art) {
    using namespace chips;
    LayoutObject root = testsupport::panel("root").size(1363, 768);
    root.child(centredSprite("bg001", picturePath("bg002")).position(681, 384));
    root.child(centredSprite("guo", picturePath("guo")).position(kPot.x, kPot.y));
    root.child(centredSprite("oil", picturePath("oil")).position(kPot.x, kPot.y));
    LayoutObject fries = testsupport::panel("potato").size(1363, 768).anchor(0, 0).position(0, 0);
    for (int i = 0; i < kFryCount; ++i) {
        const double x = kFirstFry.x + i % kFryColumns * kFryStep.x, y = kFirstFry.y + i / kFryColumns * kFryStep.y;
        fries.child(centredSprite("0" + std::to_string(i + 1), picturePath("shutiao003")).position(x, y));
    }
    root.child(fries);
    LayoutObject gauge = testsupport::panel("gauge").size(260, 40).anchor(0, 0).position(kGauge.x, kGauge.y);
    gauge.child(testsupport::panel("rawEnd").position(kRawMarkX, kGaugeY));
    gauge.child(testsupport::panel("goodEnd").position(kGoodMarkX, kGaugeY));
    gauge.child(testsupport::panel("charredEnd").position(kCharredMarkX, kGaugeY));
    gauge.child(centredSprite("zhizhen", picturePath("zhizhen")).position(kNeedleStartX, kGaugeY));
    root.child(gauge);
    root.child(centredSprite("switch", picturePath("off")).position(kSwitch.x, kSwitch.y));
    for (const char* name : {"Particle_1", "Particle_2"})
        root.child(LayoutObject("ParticleObjectData", name)
                       .file("FileData", std::string("particles/p011_") + name + ".plist")
                       .position(kPot.x, kPot.y));
    root.child(testsupport::panel("takepic"));
    art.layout(kFryingLayoutFile, root);

    art.picture(picturePath("bg002"), 1363, 768);
    art.picture(picturePath("guo"), kPotWidth, kPotHeight);
    art.picture(picturePath("oil"), kOilWidth, kOilHeight);
    for (const char* fry : {"shutiao003", "shutiaos003", "shutiaoj003"}) art.picture(picturePath(fry), kFryWidth, kFryHeight);
    art.picture(picturePath("zhizhen"), 8, 40);
    for (const char* face : {"off", "on", "stop"}) art.buttonPicture(picturePath(face), kSwitchSide, kSwitchSide);
    const float w = kFryWidth / 2.0f, h = kFryHeight / 2.0f;
    art.file(kOilShapeFile, testsupport::ShapeFileWriter().body("oil").polygons(rim(kOilWidth, kOilHeight, kOilRim)).text());
    art.file(kFryShapeFile,
             testsupport::ShapeFileWriter().body("shutiaos003").polygons({{{-w, -h}, {w, -h}, {w, h}, {-w, h}}}).text());
    for (const char* particle : {"circle001", "fishtail001", "smoke", "boom", "chips", "click", "click002"})
        art.particle(std::string("particles/") + particle + ".plist");
}

}  // namespace

void writeChipsArt(const ArtWriter& art) {
    writePeelingStep(art);
    writeFryingStep(art);
}

}  // namespace placeholderart
