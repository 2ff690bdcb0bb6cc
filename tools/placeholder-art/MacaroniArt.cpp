// The macaroni dish: the boiling step's pot, pasta, box, shovel, fire and shape files.

#include "MacaroniArt.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "support/ShapeFileWriter.h"

namespace placeholderart {

namespace {

using engine::Vec2;
using testsupport::LayoutObject;

constexpr const char* kFolder = "game/03_minigames/p013/";

std::string picturePath(const std::string& name) { return std::string(kFolder) + name + ".png"; }

LayoutObject particleObject(const std::string& name, macaroni::Place place) {
    return LayoutObject("ParticleObjectData", name).file("FileData", "particles/" + name + ".plist").position(place.x, place.y);
}

/// The pot's inside wall: a ring of convex pieces about the body's origin.
std::string wallShapes() {
    using namespace macaroni;
    std::vector<std::vector<Vec2>> pieces;
    const double step = 2.0 * M_PI / kWallPieces;
    for (int i = 0; i < kWallPieces; ++i) {
        auto at = [](double radius, double angle) {
            return Vec2(static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle)));
        };
        const double from = i * step, to = (i + 1) * step, outer = kWallRadius + kWallThickness;
        pieces.push_back({at(kWallRadius, from), at(outer, from), at(outer, to), at(kWallRadius, to)});
    }
    return testsupport::ShapeFileWriter().body("water").polygons(pieces).text();
}

/// A centred box shape of the name.
std::string boxShape(const char* name, double width, double height) {
    const auto w = static_cast<float>(width / 2), h = static_cast<float>(height / 2);
    return testsupport::ShapeFileWriter().body(name).polygons({{{-w, -h}, {w, -h}, {w, h}, {-w, h}}}).text();
}

void writeBoilingStep(const ArtWriter& art) {
    using namespace macaroni;
    LayoutObject root = testsupport::panel("root").size(1363, 768);
    root.child(centredSprite("fire", picturePath("fire"))
                   .position(kFire.x, kFire.y)
                   .child(particleObject("particle_fire", {100, 40})));
    root.child(particleObject("particle_fire_front", {kFire.x, kFire.y + 20}));
    root.child(centredSprite("water01", picturePath("water01")).position(kWater.x, kWater.y));
    LayoutObject pot = testsupport::panel("bigguo").size(kPotWidth, kPotHeight).position(kPot.x, kPot.y);
    pot.child(centredSprite("water", picturePath("water")).position(kWaterInPot.x, kWaterInPot.y));
    for (int i = 1; i <= kPastaCount; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "%03d", i);
        // Laid out in rows inside the pot; hidden until the pour brings them to the water.
        pot.child(centredSprite(name, picturePath("single000"))
                      .position(kWaterInPot.x - 120 + (i - 1) % 6 * 48, kWaterInPot.y - 60 + (i - 1) / 6 * 40));
    }
    root.child(pot);
    root.child(centredSprite("shadow", picturePath("shadow")).position(kShadow.x, kShadow.y));
    root.child(testsupport::panel("macaroni")
                   .size(kBoxWidth, kBoxHeight)
                   .position(kBox.x, kBox.y)
                   .child(centredSprite("box", picturePath("macaroni")).position(kBoxWidth / 2.0, kBoxHeight / 2.0))
                   .child(particleObject("particle", {kBoxWidth / 2.0, kBoxHeight})));
    root.child(centredSprite("shovel", picturePath("shovel"))
                   .position(kShovel.x, kShovel.y)
                   .child(particleObject("particlewater", {kShovelWidth / 2.0, 20})));
    root.child(testsupport::sprite("notePos").position(kNotePos.x, kNotePos.y));
    root.child(testsupport::panel("takepic")
                   .size(kHintLayerWidth, kHintLayerHeight)
                   .position(kHintLayer.x, kHintLayer.y));
    art.layout(kBoilingLayoutFile, root);

    art.picture(picturePath("fire"), 200, 80);
    art.picture(picturePath("water01"), 2 * static_cast<int>(kWallRadius), 2 * static_cast<int>(kWallRadius));
    art.picture(picturePath("water"), 60, 60);
    art.picture(picturePath("single000"), kPastaWidth, kPastaHeight);
    art.picture(picturePath("single001"), kPastaWidth, kPastaHeight);
    art.picture(picturePath("shadow"), 150, 30);
    art.buttonPicture(picturePath("macaroni"), kBoxWidth, kBoxHeight);
    art.buttonPicture(picturePath("shovel"), kShovelWidth, kShovelHeight);
    for (const char* particle : {"particle_fire", "particle_fire_front", "particle", "particlewater", "complete"})
        art.particle(std::string("particles/") + particle + ".plist");

    art.file(kWaterShapeFile, wallShapes());
    art.file(kSingleShapeFile, boxShape("single", kPastaWidth, kPastaHeight));
    art.file(kShovelShapeFile, boxShape("shovel", kShovelShapeSide, kShovelShapeSide));
}

}  // namespace

void writeMacaroniArt(const ArtWriter& art) { writeBoilingStep(art); }

}  // namespace placeholderart
