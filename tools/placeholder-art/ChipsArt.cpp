// The chips dish: the peeling and slicing step's board, rolling potato, peel pieces, potato picture and shape
// file, and the cut trail's streak; the frying step's pot, fries with their overlays, gauge, switch and shapes;
// the boxing step's food with its box, chips and sauce, the box shelf, the sauce bottles, the spatula with its
// pour skeletons, the decoration shelf and the decorations.

#include "ChipsArt.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "PlaceholderArt.h"
#include "cooking/common/NumberedName.h"
#include "support/ImageFixtures.h"
#include "support/ShapeFileWriter.h"

namespace placeholderart {

namespace {

using engine::Vec2;
using testsupport::LayoutObject;

// Both folder constants end in a slash, because the callers append a bare name directly.
constexpr const char* kFolder = "game/03_minigames/p011/";
constexpr const char* kSkeletons = "game/skeleton/p011/";

// The name may carry a subfolder, so "box/000" gives "game/03_minigames/p011/box/000.png". Pass it
// without the extension; names that hold a number pattern go through cooking::numbered instead.
std::string picturePath(const std::string& name) { return std::string(kFolder) + name + ".png"; }

/// A rim of four bars of the thickness along the edges of a centred box.
std::vector<std::vector<Vec2>> rim(float width, float height, float thickness) {
    // The origin lies in the middle of the box, so x and y are half extents and the corners run
    // from (-x, -y) to (x, y). For the board, 760 x 460 with thickness 20, the bottom bar covers
    // (-380, -230) to (380, -210).
    const float x = width / 2, y = height / 2, r = thickness;
    auto bar = [](float left, float bottom, float right, float top) {
        return std::vector<Vec2>{{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    };
    // Bottom, top, left, right. The side bars keep the full height and overlap the other two at
    // the corners, so the ring has no gap there. A ring needs four separate bars because one
    // convex polygon could not leave the middle empty.
    return {bar(-x, -y, x, -y + r), bar(-x, y - r, x, y), bar(-x, -y, -x + r, y), bar(x - r, -y, x, y)};
}

/// The potato's octagon and the board's rim, in pixels from each body's origin.
std::string shapeFile() {
    using namespace chips;
    // With 240 x 160 and corners of 40 the outline starts (40, 0), (200, 0), (240, 40), (240, 120)
    // and goes on counter-clockwise. The corner must stay below half of the shorter side, or the
    // edges between the cuts would vanish or turn back.
    const float w = kPotatoWidth, h = kPotatoHeight, c = kPotatoCorner;
    const std::vector<Vec2> octagon = {{c, 0}, {w - c, 0}, {w, c}, {w, h - c}, {w - c, h}, {c, h}, {0, h - c}, {0, c}};
    testsupport::ShapeFileWriter file;
    // The anchor passed here has to agree with the polygon's origin and with the sprite in the
    // layout: the potato counts from its lower left corner, as "tudou" with anchor (0, 0) does,
    // while the board's rim counts from its centre, as the centred "caiban" does.
    file.body("potatoxiaopi", Vec2(0, 0)).polygons({octagon});
    file.body("board", Vec2(0.5f, 0.5f)).polygons(rim(kBoardWidth, kBoardHeight, kBoardRim));
    return file.text();
}

// Builds the node tree first and then writes the files it refers to. Names and sizes in the two
// halves must be changed together; the finger's picture is a common one that is not written here.
void writePeelingStep(const ArtWriter& art) {
    using namespace chips;
    // Anchored at the lower left corner, so the peel places are measured from the same corner as
    // the picture and the octagon.
    LayoutObject potato = testsupport::panel("potato").anchor(0, 0).position(kPotato.x, kPotato.y);
    potato.child(testsupport::sprite("tudou", picturePath("tudou")).anchor(0, 0).position(0, 0));
    for (int i = 0; i < 4; ++i) {
        // One number names both the node and its picture: i = 0 gives "001" and "peel001". The
        // fixed "00" prefix keeps three digits only up to nine pieces.
        const std::string name = "00" + std::to_string(i + 1);
        potato.child(centredSprite(name, picturePath("peel" + name)).position(kPeels[i].x, kPeels[i].y));
    }
    LayoutObject root = stepRoot(art.colour());
    root.child(centredSprite("bg001", picturePath("bg001")).position(681, 384));
    root.child(centredSprite("caiban", picturePath("caiban")).position(kBoard.x, kBoard.y));
    root.child(potato);
    root.child(testsupport::panel("potatolayer").position(kPotatoLayer.x, kPotatoLayer.y));
    // The layout names the skeleton with its ".json" ending, while art.skeleton below takes the
    // same path without it. The start x of -200 puts the potato left of the window, so it has to
    // roll in.
    root.child(LayoutObject("TRSpineObjectData", "spinetudou")
                   .file("JsonFile", std::string(kSkeletons) + "tudou.json")
                   .position(kRollingStart.x, kRollingStart.y));
    root.child(centredSprite("finger", "game/01_common/ui/finger.png").position(900, 200));
    root.child(testsupport::panel("takepic"));
    art.layout(kPeelingLayoutFile, root);

    art.backgroundPicture(picturePath("bg001"), 1363, 768);
    art.surfacePicture(picturePath("caiban"), kBoardWidth, kBoardHeight);
    art.picture(picturePath("tudou"), kPotatoWidth, kPotatoHeight);
    for (int i = 1; i <= 4; ++i) art.buttonPicture(picturePath("peel00" + std::to_string(i)), kPeelSize, kPeelSize);
    art.picture(picturePath("streak"), 32, 32);
    // The durations come from the header's constants, so that tests can wait for exactly the time
    // the animations take.
    art.skeleton(std::string(kSkeletons) + "tudou", {{"aniGun", kRollSeconds}, {"aniStop", kStopSeconds}},
                 kPotatoWidth, kPotatoHeight);
    art.file(kShapeFile, shapeFile());
    for (const char* particle : {"starRank002", "deco004", "magic", "yellowstar"})
        art.particle(std::string("particles/") + particle + ".plist");
}

/// A zone of the frying gauge between two marks, as a sprite of its picture.
LayoutObject gaugeZone(const std::string& name, float from, float to) {
    // The sprite is centred, so it sits at the midpoint of its marks: 80 and 140 give x 110. It
    // covers the zone exactly only because writeFryingStep makes the picture as wide as the
    // distance between the marks.
    return centredSprite(name, picturePath(name)).position((from + to) / 2, chips::kGaugeY);
}

void writeFryingStep(const ArtWriter& art) {
    using namespace chips;
    LayoutObject root = stepRoot(art.colour());
    // The node keeps the name "bg001" although it shows the picture "bg002".
    root.child(centredSprite("bg001", picturePath("bg002")).position(681, 384));
    root.child(centredSprite("guo", picturePath("guo")).position(kPot.x, kPot.y));
    root.child(centredSprite("oil", picturePath("oil")).position(kPot.x, kPot.y));
    LayoutObject fries = testsupport::panel("potato").size(1363, 768).anchor(0, 0).position(0, 0);
    for (int i = 0; i < kFryCount; ++i) {
        // Integer division gives the row and the remainder the column, and rows go upwards. Fry 7
        // is in column 1, row 1, at (480, 280); the last, 29, is at (800, 430). With their 60 x 16
        // size all the fries start inside the oil's rim, whose inner edges are at x 360 and 840, y
        // 210 and 450.
        const double x = kFirstFry.x + i % kFryColumns * kFryStep.x, y = kFirstFry.y + i / kFryColumns * kFryStep.y;
        // A single "0" is put before the number whatever its length, so the names run "01" to "09"
        // and then "010" to "030". Padding them to one width would change the names.
        fries.child(centredSprite("0" + std::to_string(i + 1), picturePath("shutiao003")).position(x, y));
    }
    root.child(fries);
    LayoutObject gauge = testsupport::panel("gauge").size(260, 40).anchor(0, 0).position(kGauge.x, kGauge.y);
    // The gauge's three zones, raw up to the first mark, good up to the second, burnt up to the third; the
    // needle moves over them.
    gauge.child(gaugeZone("gauge_raw", 0, kRawMarkX));
    gauge.child(gaugeZone("gauge_good", kRawMarkX, kGoodMarkX));
    gauge.child(gaugeZone("gauge_burnt", kGoodMarkX, kCharredMarkX));
    // These empty panels carry the marks' positions. They use the same constants as the zones'
    // edges, so what the gauge shows and where its marks lie cannot drift apart.
    gauge.child(testsupport::panel("rawEnd").position(kRawMarkX, kGaugeY));
    gauge.child(testsupport::panel("goodEnd").position(kGoodMarkX, kGaugeY));
    gauge.child(testsupport::panel("charredEnd").position(kCharredMarkX, kGaugeY));
    // Starts at x 20, inside the raw zone, which ends at 80.
    gauge.child(centredSprite("zhizhen", picturePath("zhizhen")).position(kNeedleStartX, kGaugeY));
    root.child(gauge);
    // Only the "off" face is in the layout; "on" and "stop" are written below at the same size, so
    // changing the face keeps the switch's extent.
    root.child(centredSprite("switch", picturePath("off")).position(kSwitch.x, kSwitch.y));
    for (const char* name : {"Particle_1", "Particle_2"})
        root.child(LayoutObject("ParticleObjectData", name)
                       .file("FileData", std::string("particles/p011_") + name + ".plist")
                       .position(kPot.x, kPot.y));
    root.child(testsupport::panel("takepic"));
    art.layout(kFryingLayoutFile, root);

    art.backgroundPicture(picturePath("bg002"), 1363, 768);
    art.picture(picturePath("guo"), kPotWidth, kPotHeight);
    art.picture(picturePath("oil"), kOilWidth, kOilHeight);
    // All three fry pictures share one size, which is also the size of the shape box below.
    for (const char* fry : {"shutiao003", "shutiaos003", "shutiaoj003"}) art.picture(picturePath(fry), kFryWidth, kFryHeight);
    art.picture(picturePath("zhizhen"), 8, 40);
    // Widths come out as 80, 60 and 80. The first mark is written 0.0f because all the tuples in
    // the list must have the same type; a plain 0 would make the loop fail to compile.
    for (const auto& [zone, from, to, label] : {std::tuple{"gauge_raw", 0.0f, kRawMarkX, "raw"},
                                                std::tuple{"gauge_good", kRawMarkX, kGoodMarkX, "good"},
                                                std::tuple{"gauge_burnt", kGoodMarkX, kCharredMarkX, "burnt"}})
        art.picture(picturePath(zone), static_cast<int>(to - from), 30, label);
    // The switch says what a tap does: start the frying, stop it; then the frying is done.
    for (const auto& [face, label] : {std::pair{"off", "start"}, std::pair{"on", "stop"}, std::pair{"stop", "done"}})
        art.buttonPicture(picturePath(face), kSwitchSide, kSwitchSide, label);
    // Half extents, since the fry's box is centred on its origin: (-30, -8) to (30, 8). Dividing
    // by 2.0f keeps the half when a size is odd.
    const float w = kFryWidth / 2.0f, h = kFryHeight / 2.0f;
    art.file(kOilShapeFile, testsupport::ShapeFileWriter().body("oil").polygons(rim(kOilWidth, kOilHeight, kOilRim)).text());
    art.file(kFryShapeFile,
             testsupport::ShapeFileWriter().body("shutiaos003").polygons({{{-w, -h}, {w, -h}, {w, h}, {-w, h}}}).text());
    for (const char* particle : {"circle001", "fishtail001", "smoke", "boom", "chips", "click", "click002"})
        art.particle(std::string("particles/") + particle + ".plist");
}

/// A picture opaque only inside the rectangle (from its lower-left corner), so that landing tests can miss it.
void writePartlyOpaque(const ArtWriter& art, const std::string& path, int width, int height, const chips::Box& opaque) {
    const Rgb colour = art.colour();
    // Starts fully transparent, and only the rectangle is filled with alpha 255. Its y counts from
    // the bottom, so the first row to fill is height - (y + rectangle height): for the box, 200 -
    // (20 + 160) = 20, which fills rows 20 to 179.
    testsupport::Pixels pixels = testsupport::Pixels::filled(width, height, 0, 0, 0, 0);
    // Pixel rows run from the top.
    pixels.fill(static_cast<int>(opaque.x), height - static_cast<int>(opaque.y + opaque.height),
                static_cast<int>(opaque.width), static_cast<int>(opaque.height), colour.r, colour.g, colour.b, 255);
    // Encoded here and written as a plain file, because art.picture is given only a size and could
    // not be told about the rectangle.
    art.file(path, testsupport::encodePng(pixels));
}

LayoutObject boxingFood() {
    using namespace chips;
    // The children's places are in food space, so the box at (160, 130) stands at (640, 330) in
    // the layout. boxingSpatula relies on this sum.
    LayoutObject food = testsupport::panel("boxchips").size(kFoodSide, kFoodSide).anchor(0, 0).position(kFood.x, kFood.y);
    food.child(centredSprite("boxchipsshadow", picturePath("boxshadow")).position(kBoxInFood.x, 20));
    food.child(centredSprite("box", picturePath("box/000")).position(kBoxInFood.x, kBoxInFood.y));
    for (int n = 0; n < kChipCount; ++n) {
        // Same row and column scheme as the fries: 62 chips in rows of 16 make three full rows and
        // one of 14. The last, n = 61, is in column 13, row 3, at (237, 230).
        const double x = kFirstChip.x + n % kChipColumns * kChipStep.x, y = kFirstChip.y + n / kChipColumns * kChipStep.y;
        food.child(centredSprite(cooking::numbered("%03d", n + 1), picturePath("shutiaos002_s")).position(x, y));
    }
    food.child(centredSprite("chips_cream", picturePath("cream")).position(kSauceInFood.x, kSauceInFood.y));
    food.child(centredSprite("box_f", picturePath("box/000_f")).position(kBoxFrontInFood.x, kBoxFrontInFood.y));
    food.child(testsupport::panel("posLayer").size(kFoodSide, kFoodSide).anchor(0, 0).position(0, 0));
    return food;
}

/// A sprite of the size with `count` children "001".. of the picture pattern, centred in two columns.
LayoutObject shelfOf(const std::string& name, const std::string& picture, chips::Place at, int width, int height,
                     int count, const char* itemPicture) {
    LayoutObject shelf = centredSprite(name, picture).position(at.x, at.y);
    // (count + 1) / 2 rounds the number of rows up, so an odd last item gets its own row: 7 items
    // make 4 rows of 105 on a height of 420, and 6 items make 3 rows of 110 on 330.
    const double rowStep = static_cast<double>(height) / ((count + 1) / 2);
    for (int n = 0; n < count; ++n) {
        // Even n goes left and odd n right, with n / 2 as a whole row number and 0.5 to reach the
        // row's middle. On the 220 wide shelf the columns are at 61.6 and 158.4; item 6 of seven
        // lands at y 105 * 3.5 = 367.5. Rows fill from the bottom.
        const double x = width * (n % 2 == 0 ? 0.28 : 0.72), y = rowStep * (n / 2 + 0.5);
        // itemPicture must be a pattern with one integer field, which gets the same number as the
        // node, counted from 1.
        shelf.child(centredSprite(cooking::numbered("%03d", n + 1), cooking::numbered(itemPicture, n + 1)).position(x, y));
    }
    return shelf;
}

LayoutObject boxingSauces() {
    using namespace chips;
    LayoutObject cream = testsupport::panel("cream").anchor(0, 0).position(0, 0);
    // The order matters: index n also picks the bottle's place in kBottles.
    const char* kinds[] = {"tomato", "mustaro", "cheese"};
    for (int n = 0; n < 3; ++n) {
        const std::string kind = kinds[n];
        // The holder carries the position and the bottle sits at its origin. The node "tomato_s"
        // shows "bottle_tomato"; the picture file called "tomato_s" is a different one, written
        // with the sauces in writeBoxingStep.
        LayoutObject bottle = centredSprite(kind + "_s", picturePath("bottle_" + kind)).position(0, 0);
        // In the bottle's own space, from its lower left corner, (40, 160) is the middle of the
        // top edge. The node has the same name in all three bottles, so it has to be looked up
        // under its own bottle.
        bottle.child(testsupport::panel("cheeseNode").position(kBottleWidth / 2.0, kBottleHeight));
        LayoutObject holder = testsupport::panel(kind).position(kBottles[n].x, kBottles[n].y);
        holder.child(bottle);
        cream.child(holder);
    }
    return cream;
}

LayoutObject boxingSpatula() {
    using namespace chips;
    LayoutObject spatula = testsupport::panel("chanzichips").anchor(0, 0).position(0, 0);
    spatula.child(centredSprite("click", picturePath("chip01")).position(kSpatula.x, kSpatula.y));
    spatula.child(testsupport::panel("place").position(kSpatulaPlace.x, kSpatulaPlace.y));
    // This layer lies at the origin rather than inside the food, so the food's corner must be
    // added to reach the box's centre. Leaving it out would put the skeletons at (160, 130), far
    // from the box.
    const double boxX = kFood.x + kBoxInFood.x, boxY = kFood.y + kBoxInFood.y;
    spatula.child(skeletonAt("spinebox", std::string(kSkeletons) + "box", boxX, boxY));
    spatula.child(skeletonAt("spinechanzi", std::string(kSkeletons) + "chanzi", kSpatulaPlace.x, kSpatulaPlace.y));
    spatula.child(skeletonAt("spinebox_f", std::string(kSkeletons) + "box_f", boxX, boxY));
    return spatula;
}

void writeBoxingStep(const ArtWriter& art) {
    using namespace chips;
    LayoutObject root = stepRoot(art.colour());
    root.child(boxingFood());
    root.child(shelfOf("boxshelf", picturePath("boxshelf"), kBoxShelf, kBoxShelfWidth, kBoxShelfHeight, 6,
                       "game/03_minigames/p011/boxicon/%03d.png"));
    root.child(boxingSauces());
    root.child(boxingSpatula());
    // Shares its x and width with the box shelf and overlaps it in height, so both cover the same
    // part of the window when shown together.
    root.child(shelfOf("shelf", picturePath("shelf"), kShelf, kShelfWidth, kShelfHeight, 7,
                       "game/03_minigames/p011/decoicon/%03d.png"));
    // The photo's frame around the food, and the parent of the drag hints.
    root.child(testsupport::panel("takepic").size(kPhotoArea.width, kPhotoArea.height).position(kPhotoArea.x, kPhotoArea.y));
    art.layout(kBoxingLayoutFile, root);

    // "000" is the box the layout starts with, and "001" to "006" carry the numbers of the box
    // shelf's items. The loop variable is a std::string so that the paths can be joined with +.
    for (const std::string box : {"000", "001", "002", "003", "004", "005", "006"}) {
        writePartlyOpaque(art, picturePath("box/" + box), kBoxWidth, kBoxHeight, kBoxOpaque);
        art.picture(picturePath("box/" + box + "_f"), kBoxFrontWidth, kBoxFrontHeight);
    }
    // "cream" is the picture in the layout and the others have its size and opaque rectangle, so a
    // landing test finds the same area whichever is shown.
    for (const char* sauce : {"cream", "tomato_s", "mustaro_s", "cheese_s"})
        writePartlyOpaque(art, picturePath(sauce), kSauceWidth, kSauceHeight, kSauceOpaque);
    art.picture(picturePath("boxshadow"), kBoxWidth, 30);
    for (const char* chip : {"shutiaos002_s", "shutiaoj002_s"}) art.picture(picturePath(chip), 10, 36);
    art.picture(picturePath("boxshelf"), kBoxShelfWidth, kBoxShelfHeight);
    art.picture(picturePath("shelf"), kShelfWidth, kShelfHeight);
    // Runs to 7 for the decorations and their icons; the box shelf has one item fewer, hence the
    // check.
    for (int n = 1; n <= 7; ++n) {
        if (n <= 6) art.buttonPicture(cooking::numbered("game/03_minigames/p011/boxicon/%03d.png", n), kBoxIconSide, kBoxIconSide);
        art.buttonPicture(cooking::numbered("game/03_minigames/p011/decoicon/%03d.png", n), kShelfItemSide, kShelfItemSide);
        art.picture(cooking::numbered("game/03_minigames/p011/deco/%03d.png", n), kDecorationSide, kDecorationSide);
    }
    for (const char* kind : {"tomato", "mustaro", "cheese"})
        art.buttonPicture(picturePath(std::string("bottle_") + kind), kBottleWidth, kBottleHeight);
    // The spatulas of chips are dragged to the box: no buttons.
    for (const char* spatula : {"chip01", "chip02"}) art.picture(picturePath(spatula), kSpatulaWidth, kSpatulaHeight);
    // The spatula, box and box front all get kPourSeconds for "aniPour", so pours started together
    // also end together.
    art.skeleton(std::string(kSkeletons) + "chanzi", {{"aniPour", kPourSeconds}}, kSpatulaWidth, kSpatulaHeight,
                 {"chips1", "chips2"});
    art.skeleton(std::string(kSkeletons) + "box", {{"aniIdle", 1.0f}, {"aniPour", kPourSeconds}}, kBoxWidth, kBoxHeight,
                 {"box1", "box2"});
    art.skeleton(std::string(kSkeletons) + "box_f", {{"aniPour", kPourSeconds}}, kBoxFrontWidth, kBoxFrontHeight,
                 {"box1", "box2"});
    for (const char* particle : {"yellowstar", "magic", "magic002", "magic003", "cheese", "mustaro", "tomato"})
        art.particle(std::string("particles/") + particle + ".plist");
    for (int n = 1; n <= 6; ++n) art.particle(cooking::numbered("particles/deco%03d.plist", n));
}

}  // namespace

// The steps share only the writer and the constants in the header, and each writes its own layout.
// The particles "magic" and "yellowstar" are requested by both the peeling and the boxing step, so
// neither depends on the other having run.
void writeChipsArt(const ArtWriter& art) {
    writePeelingStep(art);
    writeFryingStep(art);
    writeBoxingStep(art);
    writeWishIcons(art, GAME_CHIPS);
}

}  // namespace placeholderart
