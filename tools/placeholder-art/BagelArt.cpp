// The bagel dish: the dough step's machine, switches, bowls, board, dough pieces, knife, strips and pets; the oven
// step's oven, dish, ring, board and pet; the shape step's four cards, one of them locked; the painting step's
// shape, tool and pen wheel; the finishing step's plate, bagel, creams, card shapes, cream tool and shelf.

#include "BagelArt.h"

#include <string>

#include "PlaceholderArt.h"
#include "cooking/common/NumberedName.h"
#include "support/ImageFixtures.h"

namespace placeholderart {

namespace {

using cooking::numbered;
using testsupport::LayoutObject;

// Both prefixes are joined to names as plain strings and need their closing '/'.
constexpr const char* kFolder = "game/03_minigames/p014/";
constexpr const char* kSkeletons = "game/skeleton/p014/";

// The name may hold a subfolder but no extension: "pen/tool" becomes
// "game/03_minigames/p014/pen/tool.png".
std::string picturePath(const std::string& name) { return std::string(kFolder) + name + ".png"; }
std::string skeletonBase(const std::string& name) { return std::string(kSkeletons) + name; }

// Particle lists lie in the common folder "particles/", not in the dish's own, so a list of the
// same name is one file for whatever step uses it.
LayoutObject particleObject(const std::string& name, const std::string& file, double x, double y) {
    return LayoutObject("ParticleObjectData", name).file("FileData", "particles/" + file + ".plist").position(x, y);
}

// Writes the layout first, which gives its unwritten references defaults, and then the pictures,
// skeletons and particles at their proper sizes over them. A file the layout does not name gets no
// default and exists only because it is written explicitly below.
void writeDoughStep(const ArtWriter& art) {
    using namespace bagel;
    LayoutObject root = stepRoot(art.colour());
    root.child(centredSprite("board", picturePath("board")).position(kBoard.x, kBoard.y));
    for (int i = 0; i < 4; ++i) {
        const int n = i + 1;
        // The dough piece, its "dingwei" marker and its pouring bowl share this x, so they stay in
        // one column; the bowls further down have a first place and step of their own.
        const double doughX = kDoughFirst.x + i * kDoughStep;
        root.child(centredSprite(numbered("miantuan_fang%03d", n), picturePath("dough")).position(doughX, kDoughFirst.y));
        // A sprite without a picture that only marks a place, the same one at which the pouring
        // skeleton stands.
        root.child(testsupport::sprite(numbered("dingwei%03d", n)).position(doughX, kDoughFirst.y + kPourLift));
        root.child(skeletonAt(numbered("spinebowl%03d", n), skeletonBase("bowl"), doughX, kDoughFirst.y + kPourLift));
        const double bowlX = kBowlFirst.x + i * kBowlStep;
        // The bowl's children are placed in its own space, counted from its corner, so half its
        // width and height is its middle. "c001" carries the same name in all four bowls and can
        // be told apart only by looking below its parent.
        root.child(centredSprite(numbered("b%03d", n), picturePath("bowl"))
                       .position(bowlX, kBowlFirst.y)
                       .child(centredSprite(numbered("t%03d", n), picturePath("empty"))
                                  .position(kBowlWidth / 2.0, kBowlHeight / 2.0))
                       .child(centredSprite("c001", picturePath("full")).position(kBowlWidth / 2.0, kBowlHeight / 2.0)));
        // Attached to the root rather than the bowl, hence page coordinates: 100 above the bowl's
        // centre.
        root.child(particleObject(numbered("water%03d", n), "water", bowlX, kBowlFirst.y + 100));
    }
    LayoutObject machine = centredSprite("machine", picturePath("machine")).position(kMachine.x, kMachine.y);
    // The switches are children of the machine, so kSwitchFirst counts from the machine's corner
    // and they move along with it.
    for (int i = 0; i < 4; ++i)
        machine.child(centredSprite(numbered("off%03d", i + 1), picturePath("off"))
                          .position(kSwitchFirst.x + i * kSwitchStep, kSwitchFirst.y));
    root.child(machine);
    // Three objects of one picture, stacked at the board's centre.
    for (int n = 1; n <= 3; ++n)
        root.child(centredSprite(numbered("sisi%03d", n), picturePath("sisi")).position(kBoard.x, kBoard.y));
    root.child(centredSprite("cut_miantuan", picturePath("cut")).position(kBoard.x, kBoard.y));
    root.child(centredSprite("cut_maintuan_end", picturePath("cut_end")).position(kBoard.x, kBoard.y));
    root.child(skeletonAt("spineend", skeletonBase("end"), kStrips.x, kStrips.y));
    root.child(centredSprite("knife", picturePath("knife"))
                   .position(kKnife.x, kKnife.y)
                   .child(particleObject("cut_particle", "cut", kKnifeWidth / 2.0, 20)));
    // The two knife panels have neither size nor picture; they carry only a position.
    root.child(testsupport::panel("knifePos").position(kKnifePos.x, kKnifePos.y));
    root.child(testsupport::panel("knifePosTwo").position(kKnifePosTwo.x, kKnifePosTwo.y));
    root.child(skeletonAt("pet_005", skeletonBase("pet_005"), kPets[0].x, kPets[0].y));
    root.child(skeletonAt("pet_009", skeletonBase("pet_009"), kPets[1].x, kPets[1].y));
    // An empty panel over the full design area, at the origin.
    root.child(testsupport::panel("takepic").size(1363, 768).position(0, 0));
    // Has to know the names used above before the art below is drawn only in the sense of order of
    // replacement: whatever is written after this call takes the place of its 80 x 80 defaults.
    art.layout(kDoughLayoutFile, root);

    art.picture(picturePath("machine"), kMachineWidth, kMachineHeight);
    // A switch says what a tap does, and then that its bowl is filling.
    art.buttonPicture(picturePath("off"), kSwitchSize, kSwitchSize, "fill");
    // The layout names only "off", so this picture has no default to fall back on.
    art.buttonPicture(picturePath("on"), kSwitchSize, kSwitchSize, "filling");
    art.picture(picturePath("bowl"), kBowlWidth, kBowlHeight);
    // The fillings are 30 smaller than the bowl and centred in it, which leaves 15 pixels of the
    // bowl visible on every side.
    art.picture(picturePath("empty"), kBowlWidth - 30, kBowlHeight - 30);
    art.picture(picturePath("full"), kBowlWidth - 30, kBowlHeight - 30);
    art.surfacePicture(picturePath("board"), kBoardWidth, kBoardHeight);
    art.picture(picturePath("dough"), kDoughWidth, kDoughHeight);
    art.picture(picturePath("sisi"), 60, 20);
    // As wide as four dough pieces, because one picture stands for the whole row.
    art.picture(picturePath("cut"), 4 * kDoughWidth, kDoughHeight);
    art.picture(picturePath("cut_end"), 4 * kDoughWidth, kDoughHeight);
    art.buttonPicture(picturePath("knife"), kKnifeWidth, kKnifeHeight);
    // One skeleton file serves all four "spinebowl" objects. The empty braces mean no skins; the
    // last ones are the look, here a label with the figure standing on its root.
    art.skeleton(skeletonBase("bowl"), {{"aniPour", kPourSeconds}}, 140, 90, {}, {"bowl"});
    // The strips lie over the board's centre, where the hint arrow points and the tap lands.
    art.skeleton(skeletonBase("end"), {{"aniFold", kFoldSeconds}}, 300, 120, {}, {"dough strips", true});
    // The default skeleton would have just the animation "animation", so the pets are written with
    // their three named ones.
    for (const char* pet : {"pet_005", "pet_009"})
        art.skeleton(skeletonBase(pet),
                     {{"aniIdle", kPetIdleSeconds}, {"aniClick", kPetClickSeconds}, {"aniWalk", kPetWalkSeconds}},
                     120, 160);
    // The layout refers to "water" and "cut" alone; the other five lists would not exist without
    // this loop.
    for (const char* particle : {"water", "cut", "littlebowl", "magic", "yellowstar", "stick", "complete"})
        art.particle(std::string("particles/") + particle + ".plist");
}

void writeOvenStep(const ArtWriter& art) {
    using namespace bagel;
    LayoutObject root = stepRoot(art.colour());
    root.child(centredSprite("board", picturePath("oven_board")).position(kOvenBoard.x, kOvenBoard.y));
    // Sets the position and hands the object back, so that children can be chained onto the
    // result.
    auto at = [](LayoutObject object, Place place) { return object.position(place.x, place.y); };
    LayoutObject oven = at(centredSprite("oven001", picturePath("oven001")), kOven);
    // The order of these children matters where siblings are drawn in turn: "open" and "oven002_B"
    // come before the dish and "close" after it, so the dish lies between them. The three share
    // one place.
    oven.child(at(centredSprite("open", picturePath("open")), kGlowInOven));
    oven.child(at(centredSprite("oven002_B", picturePath("oven002_B")), kGlowInOven));
    // Nested in the dish and centred on it. It uses the same picture as the root's "sisi003", so
    // one file changes both.
    oven.child(at(centredSprite("dish", picturePath("dish")), kDishInOven)
                   .child(centredSprite("sisi003_place", picturePath("sisi003"))
                              .position(kDishWidth / 2.0, kDishHeight / 2.0)));
    oven.child(at(centredSprite("close", picturePath("close")), kGlowInOven));
    // The switch's picture belongs to the folder "p009" and is not drawn in this function. If it
    // was written before, the layout leaves it alone; if not, it gets a default that a later write
    // replaces.
    oven.child(at(centredSprite("oven_off", "game/03_minigames/p009/oven_off.png"), kOvenSwitchInOven)
                   .child(particleObject("particle", "switch", kOvenSwitchSize / 2.0, kOvenSwitchSize / 2.0)));
    oven.child(at(centredSprite("stickarrowdown", picturePath("stickarrowdown")), kJumpArrowInOven));
    // "shadow" and "poLayer" have no picture and serve as places in the oven's space.
    oven.child(at(testsupport::sprite("shadow"), kShadowInOven));
    oven.child(at(testsupport::sprite("poLayer"), kOvenTargetInOven));
    root.child(oven);
    root.child(at(centredSprite("sisi003", picturePath("sisi003")), kRing));
    root.child(skeletonAt("pet007", skeletonBase("pet007"), kOvenPet.x, kOvenPet.y));
    root.child(testsupport::panel("takepic").size(1363, 768).position(0, 0));
    art.layout(kOvenLayoutFile, root);

    art.picture(picturePath("oven_board"), kOvenBoardWidth, kOvenBoardHeight);
    art.picture(picturePath("oven001"), kOvenWidth, kOvenHeight);
    // One size for the three, since they lie on the same spot in the oven.
    for (const char* door : {"open", "close", "oven002_B"}) art.picture(picturePath(door), kGlowWidth, kGlowHeight);
    art.picture(picturePath("dish"), kDishWidth, kDishHeight);
    art.buttonPicture(picturePath("sisi003"), kRingSize, kRingSize);
    art.picture(picturePath("stickarrowdown"), 50, 70);
    art.skeleton(skeletonBase("pet007"),
                 {{"aniIdle", kPetIdleSeconds}, {"aniClick", kPetClickSeconds}, {"aniWalk", kPetWalkSeconds}}, 120,
                 160);
    // Only "switch" is named in the layout. "yellowstar" and "complete" are also written by the
    // dough step; writing them again in the same colour does no harm.
    for (const char* particle : {"switch", "smoke", "yellowstar", "complete"})
        art.particle(std::string("particles/") + particle + ".plist");
}

void writeShapeStep(const ArtWriter& art) {
    using namespace bagel;
    LayoutObject root = stepRoot(art.colour());
    // The middle of a card's layer, in the layer's own space, to which the card and the lock are
    // attached.
    const double centre = kShapeLayerSize / 2.0;
    for (int n = 1; n <= 4; ++n) {
        LayoutObject layer = testsupport::panel(numbered("shape%03d", n))
                                 .size(kShapeLayerSize, kShapeLayerSize)
                                 .position(kShapeFirst.x + (n - 1) * kShapeStep, kShapeFirst.y);
        // Cards are numbered from 1 and kCardShapes from 0, hence n - 1; the list needs an entry
        // for each of the four cards.
        layer.child(centredSprite(numbered("card%03d", n), picturePath("card"))
                        .position(centre, centre)
                        .child(centredSprite("001", picturePath(std::string("diyshapeicon/") + kCardShapes[n - 1]))
                                   .position(kCardSize / 2.0, kCardSize / 2.0)));
        // The lock is a sibling of the card rather than its child, 60 right of and above the
        // layer's centre, and holds the price as a text.
        if (n == kLockedCard)
            layer.child(centredSprite(numbered("star%03d", n), picturePath("lock"))
                            .position(centre + 60, centre + 60)
                            .child(testsupport::text("price", std::to_string(kLockedCardPrice))));
        root.child(layer);
    }
    art.layout(kShapeLayoutFile, root);

    art.buttonPicture(picturePath("card"), kCardSize, kCardSize);
    for (const char* shape : kCardShapes) art.picture(picturePath(std::string("diyshapeicon/") + shape), 120, 120);
    // The painting and finishing layouts show this same lock but do not draw it; without this line
    // they would get the 80 x 80 default.
    art.picture(picturePath("lock"), 50, 50);
}

void writePaintStep(const ArtWriter& art) {
    using namespace bagel;
    LayoutObject root = stepRoot(art.colour());
    // The shape's shadow, 10 lower and added before the shape so that it comes first among the
    // siblings.
    root.child(centredSprite("shadow", picturePath("diyshape/004_s")).position(kPaintShape.x, kPaintShape.y - 10));
    root.child(centredSprite("shape", picturePath("diyshape/004")).position(kPaintShape.x, kPaintShape.y));
    // "nodePos" and "penLayer" both sit at the tool's tip, measured in the tool picture's space.
    root.child(centredSprite("pen", picturePath("pen/tool"))
                   .position(kTool.x, kTool.y)
                   .child(testsupport::sprite("nodePos").position(kToolTip.x, kToolTip.y))
                   .child(testsupport::panel("penLayer").position(kToolTip.x, kToolTip.y)));
    LayoutObject turntable = centredSprite("zhuanpan", picturePath("zhuanpan"))
                                 .position(kTurntableInPanel.x, kTurntableInPanel.y);
    for (int n = 1; n <= 6; ++n) {
        const Place place = kPenPlaces[n - 1];
        // The light comes before the icon at the same place, and its picture is 10 larger, so it
        // shows as a rim of 5 pixels around the pen.
        turntable.child(centredSprite(numbered("%03d_l", n), picturePath("pen_light")).position(place.x, place.y));
        turntable.child(centredSprite(numbered("%03d", n), picturePath(numbered("pen/%03d_icon", n)))
                            .position(place.x, place.y));
        if (n == kLockedPen)
            turntable.child(centredSprite(numbered("star%03d", n), picturePath("lock"))
                                .position(place.x + 20, place.y + 20)
                                .child(testsupport::text("price", std::to_string(kLockedPenPrice))));
    }
    // The panel stands at the design's right edge, halfway up (768 / 2 = 384); the wheel's place
    // is counted from there.
    root.child(testsupport::panel("panelpen").position(1363, 384).child(turntable));
    root.child(centredSprite("button", picturePath("button")).position(1200, 80));
    root.child(testsupport::panel("takepic").size(1363, 768).position(0, 0));
    art.layout(kPaintLayoutFile, root);

    // Encoded once and stored under four names below. It is a plain colour without edge or label,
    // made from the four channels of kSolidPattern.
    const std::string solid = testsupport::encodePng(testsupport::Pixels::filled(
        kPaintShapeSize, kPaintShapeSize, kSolidPattern[0], kSolidPattern[1], kSolidPattern[2], kSolidPattern[3]));
    // The names follow from card and number: card "002" with n = 3 gives "pattern/002_003.png".
    // Pattern 001 is the solid one, 002 to 006 are labelled pictures. The layout names no pattern,
    // so they have to be written here.
    for (const char* card : {"001", "002", "003", "004"}) {
        art.picture(picturePath(std::string("diyshape/") + card), kPaintShapeSize, kPaintShapeSize);
        art.picture(picturePath(std::string("diyshape/") + card + "_s"), kPaintShapeSize, kPaintShapeSize);
        art.file(picturePath(std::string("pattern/") + card + "_001"), solid);
        for (int n = 2; n <= 6; ++n)
            art.picture(picturePath(std::string("pattern/") + card + numbered("_%03d", n)), kPaintShapeSize,
                        kPaintShapeSize);
    }
    art.picture(picturePath("pen/tool"), kToolWidth, kToolHeight);
    for (int n = 1; n <= 6; ++n) {
        // The same size as "pen/tool", so that the place of the tip holds for whichever of these
        // pictures the tool shows.
        art.picture(picturePath(numbered("pen/%03d", n)), kToolWidth, kToolHeight);
        art.buttonPicture(picturePath(numbered("pen/%03d_icon", n)), kPenSize, kPenSize);
    }
    // Lies outside the dish's folder. Written through `file` as an opaque white square, because
    // `picture` would add an edge and a label.
    art.file("pen/solid_brush.png", testsupport::encodePng(testsupport::Pixels::filled(16, 16, 255, 255, 255, 255)));
    art.picture(picturePath("zhuanpan"), kTurntableSize, kTurntableSize);
    art.picture(picturePath("pen_light"), kPenSize + 10, kPenSize + 10);
    art.buttonPicture(picturePath("button"), 100, 60);
    art.particle("particles/complete.plist");
}

void writeFinishStep(const ArtWriter& art) {
    using namespace bagel;
    LayoutObject root = stepRoot(art.colour());
    auto at = [](LayoutObject object, Place place) { return object.position(place.x, place.y); };
    root.child(at(centredSprite("bg001", picturePath("bg001")), kShapeArea));
    root.child(at(centredSprite("plate", kFinishPlatePicture), kFinishPlate));
    // The three names serve both as object and as picture name; the pictures are stacked on one
    // centre in this order.
    for (const char* name : {"bagel", "cream", "cream_f"}) root.child(at(centredSprite(name, picturePath(name)), kBagel));
    // An empty sprite at the place where the four numbered card shapes also lie.
    root.child(at(centredSprite("diyshape"), kShapeArea));
    for (int n = 1; n <= 4; ++n)
        root.child(at(centredSprite(numbered("diyshape%03d", n), numbered(kCardShapePicture, n)), kShapeArea));
    root.child(testsupport::panel("posLayer")
                   .size(kDecorationLayerWidth, kDecorationLayerHeight)
                   .position(kDecorationLayer.x, kDecorationLayer.y));
    root.child(at(centredSprite("cream_tool", picturePath("cream_tool")), kCreamTool)
                   .child(particleObject("toolparticle", "cream", kCreamToolWidth / 2.0, 20)));
    LayoutObject shelf = at(centredSprite("shelf", picturePath("shelf")), kShelf);
    for (int n = 1; n <= 6; ++n) {
        // Heights in the shelf's space: item 1 is at kShelfItemY0 and item 3 two steps further.
        const double y = kShelfItemY0 + (n - 1) * kShelfItemStep;
        shelf.child(centredSprite(numbered("%03d", n), numbered(kShelfItemPicture, n)).position(kShelfItemX, y));
        if (n == kLockedItem)
            shelf.child(centredSprite(numbered("star%03d", n), picturePath("lock"))
                            .position(kShelfItemX + 26, y + 26)
                            .child(testsupport::text("price", std::to_string(kLockedItemPrice))));
    }
    root.child(shelf);
    // Unlike in the other steps, this "takepic" has a size and place of its own instead of
    // covering the whole design.
    root.child(testsupport::panel("takepic")
                   .size(kFinishPhotoLayerWidth, kFinishPhotoLayerHeight)
                   .position(kFinishPhotoLayer.x, kFinishPhotoLayer.y));
    art.layout(kFinishLayoutFile, root);

    art.picture(picturePath("bg001"), kBackgroundSize, kBackgroundSize);
    art.picture(kFinishPlatePicture, kFinishPlateWidth, kFinishPlateHeight);
    art.picture(picturePath("bagel"), kBagelSize, kBagelSize);
    art.picture(picturePath("cream"), kCreamSize, kCreamSize);
    art.picture(picturePath("cream_f"), kTopCreamSize, kTopCreamSize);
    // A transparent picture with an opaque square in its middle, so that the visible shape is
    // smaller than the file. A size of 400 with 300 opaque, for example, would give a border of
    // 50.
    testsupport::Pixels card = testsupport::Pixels::filled(kShapeAreaSize, kShapeAreaSize, 0, 0, 0, 0);
    const int border = (kShapeAreaSize - kShapeOpaqueSize) / 2;
    const Rgb colour = art.colour();
    card.fill(border, border, kShapeOpaqueSize, kShapeOpaqueSize, colour.r, colour.g, colour.b, 255);
    const std::string cardBytes = testsupport::encodePng(card);
    // Four files of identical bytes, so the shapes differ in name alone.
    for (int n = 1; n <= 4; ++n) art.file(numbered(kCardShapePicture, n), cardBytes);
    art.buttonPicture(picturePath("cream_tool"), kCreamToolWidth, kCreamToolHeight);
    art.picture(picturePath("shelf"), kShelfWidth, kShelfHeight);
    // Of the three files per item the layout names only the shelf picture; the small decoration
    // and its particle list depend on this loop.
    for (int n = 1; n <= 6; ++n) {
        art.buttonPicture(numbered(kShelfItemPicture, n), kShelfItemSide, kShelfItemSide);
        art.picture(picturePath(numbered("littledeco/%03d", n)), 40, 40);
        art.particle(numbered("particles/deco%03d.plist", n));
    }
    for (const char* particle : {"cream", "magic"}) art.particle(std::string("particles/") + particle + ".plist");
}

}  // namespace

// Draws the five steps and then the wish icons, all through one writer, so the steps share its
// colour and its record of written files. Some files are shared as well, such as the lock drawn in
// the shape step.
void writeBagelArt(const ArtWriter& art) {
    writeDoughStep(art);
    writeOvenStep(art);
    writeShapeStep(art);
    writePaintStep(art);
    writeFinishStep(art);
    writeWishIcons(art, GAME_BAGEL);
}

}  // namespace placeholderart
