// The fruit slush dish: the fruit choice step's dish, cabinet and places; the blender step's dish, tray,
// blender, switch and cup; the tap game's bar, crushed ice and flying items; the finishing step's balls, cup,
// candy bottles and decoration shelf, with the pictures' known opaque parts.

#include "SlushArt.h"

#include <cstdio>
#include <string>

#include "PlaceholderArt.h"
#include "support/ImageFixtures.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;

// Both folders end in a slash because the helpers below append the name directly. kSkeletons lies
// outside kFolder, so a picture and a skeleton may share a name without sharing a path.
constexpr const char* kFolder = "game/03_minigames/p016/";
constexpr const char* kSkeletons = "game/skeleton/p016/";

std::string picturePath(const std::string& name) { return std::string(kFolder) + name + ".png"; }
// No extension is added here, unlike picturePath. The layout node and the skeleton writer must be
// given the same base, or the node names a skeleton that is not written.
std::string skeletonBase(const std::string& name) { return std::string(kSkeletons) + name; }
// The format must hold exactly one int conversion, as snprintf cannot check it when the format
// comes through a variable. Results longer than 63 characters would be cut off; the longest used
// here, "particles/deco%03d.plist", is far below that.
std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The node's name also gives its file, so "complete" would mean "particles/complete.plist". The
// steps build the same path again when they write the particles, and the two must stay alike.
LayoutObject particleObject(const std::string& name, slush::Place place) {
    return LayoutObject("ParticleObjectData", name).file("FileData", "particles/" + name + ".plist").position(place.x, place.y);
}

void writeChoiceStep(const ArtWriter& art) {
    using namespace slush;
    LayoutObject root = stepRoot(art.colour());
    LayoutObject cabinet =
        testsupport::panel("guizi").size(kCabinetWidth, kCabinetHeight).position(kCabinet.x, kCabinet.y);
    for (int n = 1; n <= 6; ++n) {
        const Place at = fruitInCabinet(n);
        // With anchor (0, 0) the position is the lower left corner that fruitInCabinet returns:
        // fruit 4 is in column 1, row 1, at (240, 190). The shine is centred across the fruit at x
        // 55, 10 below its bottom edge.
        cabinet.child(testsupport::sprite(numbered("%03d", n), picturePath(numbered("choice%03d", n)))
                          .anchor(0, 0)
                          .position(at.x, at.y)
                          .child(centredSprite("shine", picturePath("shine")).position(kFruitSide / 2.0, -10)));
    }
    root.child(cabinet);
    root.child(skeletonAt("pet", skeletonBase("dish"), kPet.x, kPet.y));
    // The places are children of the root, not of the pet, so their positions are in the layout's
    // space and do not follow the dish.
    for (int i = 0; i < 3; ++i)
        root.child(centredSprite(numbered("fruit%03d", i + 1), picturePath("place")).position(kPlaces[i].x, kPlaces[i].y));
    art.layout(kChoiceLayoutFile, root);

    // The written size has to stay kFruitSide, since the shine's position in the layout is worked
    // out from it.
    for (int n = 1; n <= 6; ++n) art.buttonPicture(picturePath(numbered("choice%03d", n)), kFruitSide, kFruitSide);
    // A chosen fruit's glow, under it and without words, the fruit's own number staying in sight.
    art.picture(picturePath("shine"), kFruitSide + 20, 20, "");
    art.picture(picturePath("place"), kPlaceSide, kPlaceSide);
    art.skeleton(skeletonBase("dish"),
                 {{"aniDishwalk", kPetWalkSeconds}, {"aniDishidle", kPetIdleSeconds}, {"aniDishhappy", kPetHappySeconds}},
                 300, 180);
    for (const char* particle : {"016fruit002", "complete"}) art.particle(std::string("particles/") + particle + ".plist");
}

void writeBlenderStep(const ArtWriter& art) {
    using namespace slush;
    LayoutObject root = stepRoot(art.colour());
    root.child(skeletonAt("TRSpine_machine", skeletonBase("machine"), kMachine.x, kMachine.y));
    root.child(particleObject("Particle_ice", {kMachine.x, kMachine.y + 250}));
    root.child(centredSprite("beizi", picturePath("beizi")).position(kCup.x, kCup.y));
    // Same position as the cup but added later, so the front is drawn over the cup and over
    // whatever is placed between the two.
    root.child(centredSprite("beizi_f", picturePath("beizi_f")).position(kCup.x, kCup.y));
    root.child(centredSprite("front", picturePath("front")).position(kMachine.x, kMachine.y + 230));
    root.child(skeletonAt("switch", skeletonBase("switch"), kSwitch.x, kSwitch.y));
    root.child(centredSprite("arrow", picturePath("arrow")).position(kArrow.x, kArrow.y));
    // The panel spans (500, 420) to (740, 580) from its lower left corner. The pour point at (560,
    // 640) is therefore 60 above its top edge.
    root.child(testsupport::panel("Panel_drop").size(kDropWidth, kDropHeight).position(kDrop.x, kDrop.y));
    root.child(testsupport::sprite("Node_point").position(kPourPoint.x, kPourPoint.y));
    LayoutObject dish = centredSprite("dish", picturePath("dish")).position(kDish.x, kDish.y);
    // The three fruits split the dish's width into quarters, at x 55, 110 and 165, and are centred
    // on its top edge. The layout starts with fruits 1 to 3, while the pictures of all six are
    // written below.
    for (int i = 0; i < 3; ++i)
        dish.child(centredSprite(numbered("fruit%03d", i + 1), kFruitPictureFolder + numbered("%03d", i + 1) + ".png")
                       .position(kDishWidth * (i + 1) / 4.0, kDishHeight));
    root.child(dish);
    // The panel is placed by its lower left corner but its picture by the centre, so half the
    // tray's size makes the picture cover the panel exactly.
    root.child(testsupport::panel("Panel_ice")
                   .size(kTrayWidth, kTrayHeight)
                   .position(kTray.x, kTray.y)
                   .child(centredSprite("tray", picturePath("ice")).position(kTrayWidth / 2.0, kTrayHeight / 2.0))
                   .child(particleObject("particle_ice", {20, kTrayHeight / 2.0})));
    root.child(particleObject("particlezoomup", {kCup.x, kCup.y + 100}));
    art.layout(kBlenderLayoutFile, root);

    for (int n = 1; n <= 6; ++n) art.picture(kFruitPictureFolder + numbered("%03d", n) + ".png", 60, 60);
    art.picture(picturePath("beizi"), 120, 170);
    art.picture(picturePath("beizi_f"), 120, 170);
    art.picture(picturePath("front"), 200, 40);
    art.picture(picturePath("arrow"), 50, 90);
    art.buttonPicture(picturePath("dish"), kDishWidth, kDishHeight);
    art.buttonPicture(picturePath("ice"), kTrayWidth, kTrayHeight);
    art.skeleton(skeletonBase("machine"),
                 {{"aniHeap", kMachineHeapSeconds}, {"aniGush", kMachineGushSeconds}, {"aniWork", kMachineWorkSeconds}},
                 260, 320);
    art.skeleton(skeletonBase("switch"), {{"aniGush", kSwitchGushSeconds}, {"aniWork", kSwitchWorkSeconds}}, kSwitchWidth,
                 kSwitchHeight);
    // "Particle_ice" and "particle_ice" differ only in case and are both nodes of the layout, so
    // neither is a duplicate. "magic003" and "complete" have no node in this layout.
    for (const char* particle : {"Particle_ice", "particle_ice", "particlezoomup", "magic003", "complete"})
        art.particle(std::string("particles/") + particle + ".plist");
}

void writeTapGame(const ArtWriter& art) {
    using namespace slush;
    LayoutObject root = stepRoot(art.colour());
    // Centres run from x 430 to 930 in steps of 100; with pictures 90 wide, neighbours are 10
    // apart.
    for (int piece = 1; piece <= 6; ++piece)
        root.child(centredSprite(numbered("sui%03d", piece), picturePath(numbered("sui%03d", piece)))
                       .position(kFirstCrushedIce.x + (piece - 1) * kCrushedIceStep, kFirstCrushedIce.y));
    root.child(testsupport::panel("ice").size(10, 10));
    root.child(testsupport::panel("fruit").size(10, 10));
    // The bar is placed in the frame's own space, at (210, 20). Being 400 by 24 in a frame of 420
    // by 40, it leaves a margin of 10 at the ends and 8 above and below.
    root.child(centredSprite("barframe", picturePath("barframe"))
                   .position(kBarFrame.x, kBarFrame.y)
                   .child(centredSprite("bar", picturePath("bar")).position(kBarFrameWidth / 2.0, kBarFrameHeight / 2.0)));
    art.layout(kTapLayoutFile, root);

    for (int piece = 1; piece <= 6; ++piece) art.picture(picturePath(numbered("sui%03d", piece)), 90, 60);
    art.picture(picturePath("barframe"), kBarFrameWidth, kBarFrameHeight);
    art.picture(picturePath("bar"), kBarWidth, kBarHeight);
    // These formats already end in ".png", so the folder is put in front directly; picturePath
    // would add the extension twice.
    for (int n = 1; n <= 6; ++n) {
        for (const char* format : {"cutfruit/%03d.png", "cutfruit/%03d_l.png", "cutfruit/%03d_r.png", "iceplus%03d.png"})
            art.picture(kFolder + numbered(format, n), kFlyingSide, kFlyingSide);
    }
    for (const char* particle : {"016fruit003", "016fruit004", "icebroken", "complete"})
        art.particle(std::string("particles/") + particle + ".plist");
}

/// The picture, transparent but for its opaque rectangle.
void opaquePicture(const ArtWriter& art, const std::string& path, const slush::OpaquePicture& shape) {
    const Rgb colour = art.colour();
    // Alpha starts at 0 everywhere, and only the rectangle is filled with alpha 255. For
    // kBottomBall the first row is 120 - 30 - 80 = 10, so rows 10 to 89 are opaque and 30 rows
    // stay clear at the bottom. A rectangle reaching above the picture would give a negative row.
    testsupport::Pixels pixels = testsupport::Pixels::filled(shape.width, shape.height, 0, 0, 0, 0);
    // Pixel rows run from the top; the rectangle is given from the picture's lower-left corner.
    pixels.fill(shape.opaqueX, shape.height - shape.opaqueY - shape.opaqueHeight, shape.opaqueWidth, shape.opaqueHeight,
                colour.r, colour.g, colour.b, 255);
    art.file(path, testsupport::encodePng(pixels));
}

LayoutObject pictureAt(const std::string& name, const std::string& picture, slush::Place at) {
    return centredSprite(name, picturePath(picture)).position(at.x, at.y);
}

// The position is in the space of the shelf the marker is added to. The number goes into the name
// only; the price text is kLockedPrice for both shelves.
LayoutObject priceMarker(int n, slush::Place at) {
    return pictureAt(numbered("star%03d", n), "lock", at).child(testsupport::text("price", std::to_string(slush::kLockedPrice)));
}

void writeFinishingStep(const ArtWriter& art) {
    using namespace slush;
    struct Part {
        const char* name;
        const char* picture;
        Place at;
    };
    // Bottom to top as they are drawn; the balls and the candy show fruit 1 and candy 1 until the page's own.
    const Part parts[] = {
        {"shadow", "finish/shadow", kShadow},         {"beizi", "finish/beizi", kFinishCup.at},
        {"down", "ball/ball1C", kBottomBall.at},      {"middle", "ball/ball1B", kMiddleBall.at},
        {"up", "ball/ball1A", kTopBall.at},           {"suger", "candy/001", kCandy.at},
        {"beizi_f", "finish/beizi_f", kFinishCupFront.at},
    };
    LayoutObject root = stepRoot(art.colour());
    // Order matters: the cup's front comes last, so it covers the lower part of the cup, while the
    // balls and candy lie over the cup itself.
    for (const Part& part : parts) root.child(pictureAt(part.name, part.picture, part.at));

    LayoutObject bottles = pictureAt("shelfbottle", "shelfbottle", kBottleShelf);
    for (int n = 1; n <= 6; ++n) {
        // Bottle 5, for example, is in column 1, row 1, at (190, 170) in the shelf.
        const Place at = bottleInShelf(n);
        bottles.child(skeletonAt(numbered("%03d", n), skeletonBase(numbered("candy%03d", n)), at.x, at.y));
    }
    // The marker belongs to the shelf rather than the bottle, so the bottle's root is added in:
    // bottle 6 at (320, 170) puts it at (360, 270), near the bottle's upper right corner.
    const Place lockedBottle = bottleInShelf(kLockedBottle);
    bottles.child(priceMarker(kLockedBottle, {lockedBottle.x + 40, lockedBottle.y + kBottleHeight - 10}));
    // A node without a picture, serving as a position. The shelf's lower left corner is at (860,
    // 150), so the negative x leads out of the shelf to (640, 560) in the layout, above the cup.
    bottles.child(testsupport::sprite("pos").position(kPourPointInShelf.x, kPourPointInShelf.y));
    root.child(bottles);

    LayoutObject decorations = pictureAt("shelfdeco", "shelfdeco", kDecorationShelf);
    // Centres rise from y 40 to 520, so the top item ends at 550, inside the shelf's height of
    // 560.
    for (int n = 1; n <= 7; ++n)
        decorations.child(pictureAt(numbered("%03d", n), numbered("decoicon/%03d", n),
                                    {kFirstDecoration.x, kFirstDecoration.y + (n - 1) * kDecorationStep}));
    decorations.child(priceMarker(kLockedDecoration, {kFirstDecoration.x + 30, kFirstDecoration.y +
                                                                                     (kLockedDecoration - 1) * kDecorationStep + 20}));
    root.child(decorations);
    art.layout(kFinishLayoutFile, root);

    art.picture(picturePath("finish/shadow"), kShadowWidth, kShadowHeight);
    // The opaque parts are chosen against each other: the cup's body covers x 500 to 700 and y 130
    // to 390, its front x 470 to 730 and y 130 to 180. Moving one shape changes which picture is
    // opaque at a given point.
    opaquePicture(art, picturePath("finish/beizi"), kFinishCup);
    opaquePicture(art, picturePath("finish/beizi_f"), kFinishCupFront);
    for (int n = 1; n <= 6; ++n) {
        // Its opaque part starts at y 390, just where the cup's ends, and reaches 470. The middle
        // ball starts at 450, so these two overlap by 20.
        opaquePicture(art, picturePath(numbered("ball/ball%dC", n)), kBottomBall);
        opaquePicture(art, picturePath(numbered("ball/ball%dB", n)), kMiddleBall);
        opaquePicture(art, picturePath(numbered("ball/ball%dA", n)), kTopBall);
        // The opaque strip covers x 460 to 490, ending 10 left of the bottom and middle balls; the
        // rest of the candy is transparent where it crosses them.
        opaquePicture(art, picturePath(numbered("candy/%03d", n)), kCandy);
        art.skeleton(skeletonBase(numbered("candy%03d", n)), {{"aniCandy", kCandyPourSeconds}}, kBottleWidth, kBottleHeight);
    }
    for (int n = 1; n <= 7; ++n) {
        // Two sets with the same numbers and size: the shelf's items are button pictures, the
        // placed decorations plain ones.
        art.buttonPicture(picturePath(numbered("decoicon/%03d", n)), kDecorationSide, kDecorationSide);
        art.picture(picturePath(numbered("deco/%03d", n)), kDecorationSide, kDecorationSide);
    }
    art.picture(picturePath("shelfbottle"), kBottleShelfWidth, kBottleShelfHeight);
    art.picture(picturePath("shelfdeco"), kDecorationShelfWidth, kDecorationShelfHeight);
    art.picture(picturePath("lock"), 50, 50);
    for (int n = 1; n <= 6; ++n) art.particle(numbered("particles/deco%03d.plist", n));
}

}  // namespace

// The steps share nothing but the writer: each builds one layout and writes the files its nodes
// name, so a new node needs its picture, skeleton or particle added in the same function.
void writeSlushArt(const ArtWriter& art) {
    writeChoiceStep(art);
    writeBlenderStep(art);
    writeTapGame(art);
    writeFinishingStep(art);
    writeWishIcons(art, GAME_FRUIT_SLUSH);
}

}  // namespace placeholderart
