// The macaroni dish: the boiling step's pot, pasta, box, shovel, fire and shape files; the sauce step's
// ingredients, bowl, whisk and skeletons; the frying step's pan, oil, pasta, side dishes, bowl and shapes; the
// onion step's board, onion, their shapes and the cut trail's streak; the plating step's dish, side-dish piles,
// decoration layer and shelves.

#include "MacaroniArt.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "support/ImageFixtures.h"
#include "support/ShapeFileWriter.h"

namespace placeholderart {

namespace {

using engine::Vec2;
using testsupport::LayoutObject;

// Prefix of this dish's own pictures. Those from other folders, such as the shelf buttons and the
// streak, are given by their full path instead.
constexpr const char* kFolder = "game/03_minigames/p013/";

// The layouts and the calls that write the pictures both build their paths here, which keeps the
// two in step. The name may hold a subfolder: "dish/001" becomes
// "game/03_minigames/p013/dish/001.png".
std::string picturePath(const std::string& name) { return std::string(kFolder) + name + ".png"; }

// The object's name doubles as the file's name, so "particle_fire" refers to
// "particles/particle_fire.plist". A new object here needs that name in its step's list of written
// particles too. The place is in the parent's space.
LayoutObject particleObject(const std::string& name, macaroni::Place place) {
    return LayoutObject("ParticleObjectData", name).file("FileData", "particles/" + name + ".plist").position(place.x, place.y);
}

/// A wall: a ring of convex pieces of the inner radius about the body's origin, in the shape file's writer.
testsupport::ShapeFileWriter& ring(testsupport::ShapeFileWriter& writer, const char* name, double radius) {
    using namespace macaroni;
    // A ring is hollow and so cannot be one convex polygon; it is built from `kWallPieces`
    // four-cornered pieces that leave the middle open.
    std::vector<std::vector<Vec2>> pieces;
    // The inner sides are straight chords, so the opening is slightly narrower than `radius` at
    // the middle of each piece. With 12 pieces and a radius of 100, for example, it would be 100 *
    // cos(15 degrees), about 96.6. Fewer pieces make this worse.
    const double step = 2.0 * M_PI / kWallPieces;
    for (int i = 0; i < kWallPieces; ++i) {
        auto at = [](double distance, double angle) {
            return Vec2(static_cast<float>(distance * std::cos(angle)), static_cast<float>(distance * std::sin(angle)));
        };
        // The end angle of one piece is computed just like the start angle of the next, so
        // neighbours share an edge and leave no gap.
        const double from = i * step, to = (i + 1) * step, outer = radius + kWallThickness;
        // The corners run counter-clockwise, inner to outer and back, the same turn that `box`
        // uses.
        pieces.push_back({at(radius, from), at(outer, from), at(outer, to), at(radius, to)});
    }
    return writer.body(name).polygons(pieces);
}

/// The pot's inside wall.
std::string wallShapes() {
    testsupport::ShapeFileWriter writer;
    return ring(writer, "water", macaroni::kWallRadius).text();
}

/// A centred box of the size as the writer's next body.
testsupport::ShapeFileWriter& box(testsupport::ShapeFileWriter& writer, const char* name, double width, double height) {
    // Half sizes, since the box reaches equally far to both sides of the body's origin: a width of
    // 60 gives -30 to 30. The sizes come in as doubles, so an odd width keeps its half.
    const auto w = static_cast<float>(width / 2), h = static_cast<float>(height / 2);
    return writer.body(name).polygons({{{-w, -h}, {w, -h}, {w, h}, {-w, h}}});
}

/// A shape file of one centred box shape of the name.
std::string boxShape(const char* name, double width, double height) {
    testsupport::ShapeFileWriter writer;
    return box(writer, name, width, height).text();
}

// Builds the layout tree first, then writes the pictures, particles and shapes it relies on. Names
// and sizes are repeated between the two halves, so a change to an object usually needs a matching
// change below.
void writeBoilingStep(const ArtWriter& art) {
    using namespace macaroni;
    LayoutObject root = stepRoot(art.colour());
    // The fire's picture is written as 200 x 80, so (100, 40) puts the particles at its centre in
    // the fire's own space. Change the two together.
    root.child(centredSprite("fire", picturePath("fire"))
                   .position(kFire.x, kFire.y)
                   .child(particleObject("particle_fire", {100, 40})));
    root.child(particleObject("particle_fire_front", {kFire.x, kFire.y + 20}));
    root.child(centredSprite("water01", picturePath("water01")).position(kWater.x, kWater.y));
    LayoutObject pot = testsupport::panel("bigguo").size(kPotWidth, kPotHeight).position(kPot.x, kPot.y);
    pot.child(centredSprite("water", picturePath("water")).position(kWaterInPot.x, kWaterInPot.y));
    // Six to a row, 48 apart and centred across on the water, with rows 40 apart from 60 below its
    // centre upward. Pasta 8 has column 7 % 6 = 1 and row 7 / 6 = 1, so it lies at (-72, -20) from
    // the water's centre.
    for (int i = 1; i <= kPastaCount; ++i) {
        // Room for three digits and the terminator with some to spare; `snprintf` would cut a
        // longer name instead of writing past the end.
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
    // A sprite without a picture, which serves as a named point in the layout.
    root.child(testsupport::sprite("notePos").position(kNotePos.x, kNotePos.y));
    root.child(testsupport::panel("takepic")
                   .size(kHintLayerWidth, kHintLayerHeight)
                   .position(kHintLayer.x, kHintLayer.y));
    art.layout(kBoilingLayoutFile, root);

    art.picture(picturePath("fire"), 200, 80);
    // As wide as the opening that `wallShapes` leaves, so the picture and the physics wall agree.
    // The cast drops a fraction before doubling: a radius of 150.5 would give 300, not 301.
    art.picture(picturePath("water01"), 2 * static_cast<int>(kWallRadius), 2 * static_cast<int>(kWallRadius));
    art.picture(picturePath("water"), 60, 60);
    // Both pasta pictures have the size of the "single" box shape below, so the shape covers
    // either one exactly.
    art.picture(picturePath("single000"), kPastaWidth, kPastaHeight);
    art.picture(picturePath("single001"), kPastaWidth, kPastaHeight);
    art.picture(picturePath("shadow"), 150, 30);
    art.buttonPicture(picturePath("macaroni"), kBoxWidth, kBoxHeight);
    art.buttonPicture(picturePath("shovel"), kShovelWidth, kShovelHeight);
    // The first four are named by the layout's particle objects; "complete" belongs to none of
    // them.
    for (const char* particle : {"particle_fire", "particle_fire_front", "particle", "particlewater", "complete"})
        art.particle(std::string("particles/") + particle + ".plist");

    art.file(kWaterShapeFile, wallShapes());
    art.file(kSingleShapeFile, boxShape("single", kPastaWidth, kPastaHeight));
    // The shovel's shape is a square of its own side length, unlike the pasta's, which follows the
    // picture. Resizing the shovel's picture therefore leaves its shape as it is.
    art.file(kShovelShapeFile, boxShape("shovel", kShovelShapeSide, kShovelShapeSide));
}

// The cheese and cream panels show the picture "shadow", which `writeBoilingStep` writes, so this
// step's layout depends on that one's pictures.
void writeSauceStep(const ArtWriter& art) {
    using namespace macaroni;
    LayoutObject root = stepRoot(art.colour());
    LayoutObject bowl = testsupport::panel("bigbowl").size(kBowlWidth, kBowlHeight).position(kBowl.x, kBowl.y);
    bowl.child(centredSprite("bowl", picturePath("bigbowl")).position(kBowlWidth / 2.0, kBowlHeight / 2.0));
    bowl.child(centredSprite("mixcream", picturePath("mixcream")).position(kBowlWidth / 2.0, kBowlHeight / 2.0));
    // The two slices get opposite rotations, so they lean to opposite sides in the bowl. They
    // reuse the pictures of the slices in the cheese panel.
    bowl.child(centredSprite("mixcheese001", picturePath("cheese001"))
                   .position(kMixCheese1.x, kMixCheese1.y)
                   .number("Rotation", kMixCheeseRotation));
    bowl.child(centredSprite("mixcheese002", picturePath("cheese002"))
                   .position(kMixCheese2.x, kMixCheese2.y)
                   .number("Rotation", -kMixCheeseRotation));
    bowl.child(centredSprite("mix001", picturePath("mix001")).position(kBowlWidth / 2.0, kBowlHeight / 2.0));
    root.child(bowl);
    root.child(centredSprite("spinebowl_s", picturePath("bowlshadow")).position(kMixBowl.x, kMixBowl.y));
    root.child(skeletonAt("spinebowl", kMixBowlSkeleton, kMixBowl.x, kMixBowl.y));
    // The slices stand at one third and two thirds of the panel's width: 50 and 100 in a panel 150
    // wide. Dividing by 3.0 keeps the fraction.
    root.child(testsupport::panel("cheese")
                   .size(kCheeseWidth, kCheeseHeight)
                   .position(kCheese.x, kCheese.y)
                   .child(centredSprite("cheeseshadow", picturePath("shadow")).position(kCheeseWidth / 2.0, 0))
                   .child(centredSprite("pack", picturePath("cheese")).position(kCheeseWidth / 2.0, kCheeseHeight / 2.0))
                   .child(centredSprite("cheese001", picturePath("cheese001")).position(kCheeseWidth / 3.0, kCheeseHeight / 2.0))
                   .child(centredSprite("cheese002", picturePath("cheese002")).position(2 * kCheeseWidth / 3.0, kCheeseHeight / 2.0)));
    root.child(testsupport::panel("cream")
                   .size(kCreamWidth, kCreamHeight)
                   .position(kCream.x, kCream.y)
                   .child(centredSprite("cheeseshadow", picturePath("shadow")).position(kCreamWidth / 2.0, 0))
                   .child(skeletonAt("spinecream", kCreamSkeleton, kCreamWidth / 2.0, 0)));
    root.child(testsupport::panel("position").size(10, 10).position(kPourPlace.x, kPourPlace.y));
    root.child(skeletonAt("spinetool", kWhiskSkeleton, kWhisk.x, kWhisk.y));
    // Gives "Particle_3" to "Particle_5", all at one point above the mixing bowl. The capital P
    // must match the names in the particle list below, as file names may be case-sensitive.
    for (int i = 3; i <= 5; ++i) root.child(particleObject("Particle_" + std::to_string(i), {kMixBowl.x, kMixBowl.y + 100}));
    root.child(centredSprite("off001_f", picturePath("off001_f")).position(kWhisk.x, kWhisk.y + kWhiskHeight + 40));
    root.child(centredSprite("tool", picturePath("tool")).position(kWhisk.x, kWhisk.y));
    root.child(centredSprite("tool_tips", picturePath("tool_tips")).position(kWhisk.x, kWhisk.y + 100));
    root.child(testsupport::panel("takepic")
                   .size(kHintLayerWidth, kHintLayerHeight)
                   .position(kHintLayer.x, kHintLayer.y));
    art.layout(kSauceLayoutFile, root);

    art.picture(picturePath("bigbowl"), kBowlWidth, kBowlHeight);
    // 60 narrower and 80 lower than the bowl and centred in it, so 30 pixels of bowl stay visible
    // at each side and 40 above and below. "mix001" has the same size and place, so one covers the
    // other exactly.
    art.picture(picturePath("mixcream"), kBowlWidth - 60, kBowlHeight - 80);
    art.picture(picturePath("mix001"), kBowlWidth - 60, kBowlHeight - 80);
    art.picture(picturePath("cheese001"), 50, 40);
    art.picture(picturePath("cheese002"), 50, 40);
    art.picture(picturePath("bowlshadow"), kBowlWidth, 40);
    art.buttonPicture(picturePath("cheese"), kCheeseWidth, kCheeseHeight);
    // The two cream skeletons share their size and the animation name "aniPour" and differ in the
    // seconds it plays. The layout places the first.
    art.skeleton(kCreamSkeleton, {{"aniPour", kPourSeconds}}, kCreamWidth, kCreamHeight);
    art.skeleton(kShortCreamSkeleton, {{"aniPour", kShortPourSeconds}}, kCreamWidth, kCreamHeight);
    art.skeleton(kWhiskSkeleton, {{"aniStop", 1.0f}, {"aniWork", 1.0f}}, kWhiskWidth, kWhiskHeight);
    art.skeleton(kMixBowlSkeleton, {{"aniMix", kMixSeconds}, {"aniIdle", 1.0f}}, kBowlWidth, kBowlHeight);
    for (const char* particle : {"Particle_3", "Particle_4", "Particle_5", "deco004", "magic"})
        art.particle(std::string("particles/") + particle + ".plist");
}

// Formats one number into a pattern, which must hold exactly one int conversion: "%03d_001" with 2
// gives "002_001". Text around the number is kept, and a result beyond 63 characters is cut.
std::string threeDigits(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

void writeFryingStep(const ArtWriter& art) {
    using namespace macaroni;
    LayoutObject root = stepRoot(art.colour());
    root.child(centredSprite("guo002", picturePath("guo002")).position(kPan.x, kPan.y));
    root.child(centredSprite("oilput", picturePath("oilput")).position(kPan.x, kPan.y));
    // The panel's position is the pan's centre, so the pasta's offsets below run to both sides of
    // zero.
    LayoutObject food = testsupport::panel("food").size(kFoodWidth, kFoodHeight).position(kPan.x, kPan.y);
    // Piece 1 lies at (-125, -75), piece 11 at (125, -75), and piece 12 starts the next row at
    // (-125, -45). The corner pieces' centres are about 146 from the pan's centre, and the wall
    // needs a larger radius than that plus the piece's own reach. Six rows, 66 pieces, end at y =
    // 75; a further row would come closer to the wall.
    for (int i = 1; i <= kFryPastaCount; ++i) {
        // Eleven to a row about the pan's centre, inside its wall.
        food.child(centredSprite(threeDigits("%03d", i), picturePath("cooked001"))
                       .position(-125 + (i - 1) % 11 * 25, -75 + (i - 1) / 11 * 30));
    }
    food.child(testsupport::sprite("layer").position(kDropPoint.x, kDropPoint.y));
    root.child(food);
    root.child(centredSprite("guo_huhu", picturePath("guo_huhu")).position(kPan.x, kPan.y + 180));
    const char* patterns[] = {"a%03d", "b%03d", "c%03d"};
    // `d` counts from 0 to index the patterns and places, while the names count from 1. The second
    // dish is thus "peicai002" with the layer "peicaiLayer02", the pieces "b001" onward and the
    // piece picture "002_001".
    for (int d = 0; d < 3; ++d) {
        LayoutObject layer = testsupport::panel("peicaiLayer0" + std::to_string(d + 1))
                                 .size(kSideDishWidth, kSideDishHeight)
                                 .child(centredSprite("plate", picturePath("peicai00" + std::to_string(d + 1)))
                                            .position(kSideDishWidth / 2.0, kSideDishHeight / 2.0));
        // Six to a row, 20 apart, with rows 25 apart, counted from the layer's corner: piece 8
        // lies at (50, 60).
        for (int n = 1; n <= kSideDishPieces; ++n)
            layer.child(centredSprite(threeDigits(patterns[d], n), picturePath(threeDigits("%03d_001", d + 1)))
                            .position(30 + (n - 1) % 6 * 20, 35 + (n - 1) / 6 * 25));
        LayoutObject dish = testsupport::panel("peicai00" + std::to_string(d + 1))
                                .size(kSideDishWidth, kSideDishHeight)
                                .position(kSideDishes[d].x, kSideDishes[d].y)
                                .child(layer);
        // The third dish alone carries a price. Its sprite is called "star003" but shows the
        // picture "heart", and the price text hangs below it in the tree.
        if (d == 2)
            dish.child(centredSprite("star003", picturePath("heart"))
                           .position(kSideDishWidth - 20, kSideDishHeight - 20)
                           .child(testsupport::text("price", std::to_string(kSideDishPrice))));
        root.child(dish);
    }
    root.child(testsupport::panel("bowl")
                   .size(kPourBowlWidth, kPourBowlHeight)
                   .position(kPourBowl.x, kPourBowl.y)
                   .child(skeletonAt("spinebowl", kPourBowlSkeleton, kPourBowlWidth / 2.0, 0)));
    root.child(centredSprite("nextStep", picturePath("nextStep")).position(kNextStep.x, kNextStep.y));
    root.child(skeletonAt("TRSpine_2", kBottleSkeleton, kBottle.x, kBottle.y));
    // Uses the boiling step's shovel picture, at a place of its own; `writeBoilingStep` writes the
    // file and sets its size.
    root.child(centredSprite("shovel", picturePath("shovel")).position(kFryShovel.x, kFryShovel.y));
    root.child(testsupport::panel("takepic")
                   .size(kHintLayerWidth, kHintLayerHeight)
                   .position(kHintLayer.x, kHintLayer.y));
    art.layout(kFryingLayoutFile, root);

    // Reaches 20 pixels beyond the outside of the wall on each side. A wall radius of 180 with a
    // thickness of 20, for example, would give 2 * 200 + 40 = 440.
    art.picture(picturePath("guo002"), 2 * static_cast<int>(kPanWallRadius + kWallThickness) + 40,
                2 * static_cast<int>(kPanWallRadius + kWallThickness) + 40);
    art.picture(picturePath("oilput"), kOilWidth, kOilHeight);
    art.picture(picturePath("cooked001"), kPastaWidth, kPastaHeight);
    art.picture(picturePath("guo_huhu"), 200, 80);
    for (int d = 1; d <= 3; ++d) {
        art.buttonPicture(picturePath("peicai00" + std::to_string(d)), kSideDishWidth, kSideDishHeight);
        art.picture(picturePath(threeDigits("%03d_001", d)), kSideDishPieceSide, kSideDishPieceSide);
    }
    // `writePlatingStep` writes this same path again. Keep both sizes equal, so that the result
    // does not depend on the order of the steps.
    art.picture(picturePath("heart"), 40, 40);
    art.picture(picturePath("nextStep"), 40, 40);
    art.skeleton(kBottleSkeleton, {{"aniPour", kOilPourSeconds}}, kBottleWidth, kBottleHeight);
    art.skeleton(kPourBowlSkeleton, {{"aniPour", kBowlPourSeconds}}, kPourBowlWidth, kPourBowlHeight);

    // One file holds the pan's wall, the pasta and a piece of each side dish. The bodies are named
    // like their pictures without folder and extension, and each box has its picture's size.
    testsupport::ShapeFileWriter shapes;
    ring(shapes, "guo002", kPanWallRadius);
    box(shapes, "cooked001", kPastaWidth, kPastaHeight);
    for (const char* piece : {"001_001", "002_001", "003_001"}) box(shapes, piece, kSideDishPieceSide, kSideDishPieceSide);
    art.file(kOilShapeFile, shapes.text());
}

void writeOnionStep(const ArtWriter& art) {
    using namespace macaroni;
    LayoutObject root = stepRoot(art.colour());
    // The whole screen under the board, so that a swipe anywhere reaches the layout.
    root.child(centredSprite("bg", picturePath("onion_bg")).position(681.5, 384));
    root.child(centredSprite("board", picturePath("board")).position(kCuttingBoard.x, kCuttingBoard.y));
    root.child(centredSprite("onion", picturePath("onion")).position(kOnion.x, kOnion.y));
    art.layout(kOnionLayoutFile, root);

    // Exactly the size that, centred on (681.5, 384), covers 0 to 1363 across and 0 to 768 up.
    art.backgroundPicture(picturePath("onion_bg"), 1363, 768);
    art.picture(picturePath("board"), kCuttingBoardWidth, kCuttingBoardHeight);
    art.picture(picturePath("onion"), kOnionSide, kOnionSide);
    // Lies in another dish's folder, so `picturePath` cannot build its path. No object of this
    // layout shows it.
    art.picture("game/03_minigames/p011/streak.png", 32, 32);

    const auto side = static_cast<float>(kOnionSide);
    testsupport::ShapeFileWriter shapes;
    box(shapes, "board", kCuttingBoardWidth, kCuttingBoardHeight);
    // Unlike the board and the other boxes, the onion's corners start at the origin and run to
    // `side`, so it is not built with `box`. With a side of 200 it spans 0 to 200 where `box`
    // would give -100 to 100.
    shapes.body("onion", Vec2(0, 0)).polygons({{{0, 0}, {side, 0}, {side, side}, {0, side}}});
    art.file(kOnionShapeFile, shapes.text());
}

// Builds a shelf whose right edge touches the window's right edge at 1363, since its anchor is the
// middle of its right side. Both shelves name their items "001" to "008", so an item's name is
// unique only within its shelf.
LayoutObject shelf(const std::string& name, const std::string& iconFolder, bool priced) {
    using namespace macaroni;
    LayoutObject object = centredSprite(name, picturePath(name)).anchor(1, 0.5).position(1363, kShelfY);
    for (int i = 1; i <= 8; ++i) {
        const double y = kShelfItemY0 + (i - 1) * kShelfItemStep;
        object.child(centredSprite(threeDigits("%03d", i), picturePath(iconFolder + "/" + threeDigits("%03d", i)))
                         .position(kShelfItemX, y));
        // Items 7 and 8 of a priced shelf get "star007" and "star008", each up and to the right of
        // its icon and with the price as its child.
        if (priced && i >= 7)
            object.child(centredSprite(threeDigits("star%03d", i), picturePath("heart"))
                             .position(kShelfItemX + 30, y + 20)
                             .child(testsupport::text("price", std::to_string(kDecoPrice))));
    }
    object.child(centredSprite("close", "game/01_common/ui/down.png").position(kShelfItemX, 40));
    return object;
}

void writePlatingStep(const ArtWriter& art) {
    using namespace macaroni;
    LayoutObject root = stepRoot(art.colour());
    LayoutObject dish = centredSprite("dish", kDishPicture).position(kPlate.x, kPlate.y);
    // The three foods stand 80 left of, on and 80 right of the plate's centre. At a picture width
    // of 70 that leaves 10 pixels between them. The objects are called "food_001" onward, but the
    // pictures "food001" have no underscore.
    for (int n = 1; n <= 3; ++n)
        dish.child(centredSprite(threeDigits("food_%03d", n), picturePath(threeDigits("food%03d", n)))
                       .position(kPlateWidth / 2.0 - 80 + (n - 1) * 80, kPlateHeight / 2.0));
    root.child(dish);
    root.child(testsupport::panel("posLayer").size(kPosLayerWidth, kPosLayerHeight).position(kPosLayer.x, kPosLayer.y));
    // Both shelves get the same position and picture size, so they cover each other while both are
    // shown.
    root.child(shelf("dishshelf", "dishicon", false));
    root.child(shelf("decoshelf", "decoicon", true));
    root.child(testsupport::panel("takepic").size(kHintLayerWidth, kHintLayerHeight).position(kHintLayer.x, kHintLayer.y));
    art.layout(kPlatingLayoutFile, root);

    art.picture(kDishPicture, kPlateWidth, kPlateHeight);
    // Written as encoded bytes with all four channels zero, which makes it fully transparent. It
    // has the plate's size, so putting it in place of the dish picture leaves the dish's children
    // where they are.
    art.file(kClearDishPicture, testsupport::encodePng(testsupport::Pixels::filled(kPlateWidth, kPlateHeight, 0, 0, 0, 0)));
    for (const char* name : {"dishshelf", "decoshelf"}) art.picture(picturePath(name), kShelfWidth, kShelfHeight);
    // The count must match the loop in `shelf`, whose items name the icons written here. The large
    // pictures in "dish/" and "deco/" are in no layout of this step.
    for (int i = 1; i <= 8; ++i) {
        const std::string n = threeDigits("%03d", i);
        art.picture(picturePath("dish/" + n), kPlateWidth, kPlateHeight);
        art.buttonPicture(picturePath("dishicon/" + n), kShelfItemSide, kShelfItemSide);
        art.buttonPicture(picturePath("decoicon/" + n), kShelfItemSide, kShelfItemSide);
        art.picture(picturePath("deco/" + n), 40, 40);
    }
    for (int n = 1; n <= 3; ++n) art.picture(picturePath(threeDigits("food%03d", n)), 70, 50);
    art.picture(picturePath("heart"), 40, 40);
    art.buttonPicture("game/01_common/ui/down.png", 50, 50);
    art.buttonPicture("game/01_common/ui/up.png", 50, 50);
    art.particle("particles/bigdecoA.plist");
    for (int n = 1; n <= 6; ++n) art.particle(threeDigits("particles/deco%03d.plist", n));
}

}  // namespace

// The steps share some pictures: the sauce and frying layouts show "shadow" and "shovel", which
// the boiling step writes. Leaving out one step's call can therefore take pictures away from
// another.
void writeMacaroniArt(const ArtWriter& art) {
    writeBoilingStep(art);
    writeSauceStep(art);
    writeFryingStep(art);
    writeOnionStep(art);
    writePlatingStep(art);
    writeWishIcons(art, GAME_MACARONI);
}

}  // namespace placeholderart
