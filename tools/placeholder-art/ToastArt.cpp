// The toast dish: the dough step's board, ingredients, hand, rolling stick and dough; the oven step's dish,
// oven and switch; the cutting step's board, toast and knife; the pattern step's board, machine, bowl, holders,
// shelf, bottles and display; the serving step's plate, toast, bowl, candy dispensers and decoration shelf.

#include "ToastArt.h"

#include <cstdint>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "framework/GXUtils.h"
#include "support/ImageFixtures.h"
#include "support/SkeletonWriter.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;

// Both prefixes end in a slash because the helpers below join a bare name straight onto them.
constexpr const char* kFolder = "game/03_minigames/p009/";
constexpr const char* kSkeletons = "game/skeleton/p009/";

// The name may hold a subfolder: "bottle/001" becomes "game/03_minigames/p009/bottle/001.png".
std::string picturePath(const std::string& name) { return std::string(kFolder) + name + ".png"; }
std::string skeletonBase(const std::string& name) { return std::string(kSkeletons) + name; }

// The node's name and its skeleton are separate so that several nodes can show one skeleton:
// "spine_machine_huhu" and "spine_huhu_big" both play "huhu".
LayoutObject skeletonObject(const std::string& name, const std::string& skeleton, toast::Place place) {
    return LayoutObject("TRSpineObjectData", name).file("JsonFile", skeletonBase(skeleton) + ".json").position(place.x, place.y);
}

// One name serves as both the node's name and the picture's file. Where the two differ, as for
// "miantuanroll" or the numbered items, the steps call centredSprite directly. For a child, the
// place is in its parent's space.
LayoutObject pictureObject(const std::string& name, toast::Place place) {
    return centredSprite(name, picturePath(name)).position(place.x, place.y);
}

// Builds the node tree and writes it as the layout, then writes the pictures, skeletons and
// particles. The layout refers to these by path only, so renaming a node made by pictureObject
// means renaming its picture below as well.
void writeDoughStep(const ArtWriter& art) {
    using namespace toast;
    LayoutObject root = stepRoot(art.colour());
    root.child(pictureObject("caiban", kBoard));
    root.child(pictureObject("ganmian", kBoard));
    root.child(pictureObject("caiban_milk", kBoardMilk));
    root.child(pictureObject("caiban_flour", kBoardFlour));
    root.child(pictureObject("caiban_egg", kBoardEgg));
    root.child(skeletonObject("spine_rua", "rua", kBoard));
    root.child(skeletonObject("roll", "roll", kRoll));
    root.child(pictureObject("milk_shadow", {kMilk.x, kMilk.y - 20}));
    root.child(skeletonObject("milk", "milk", kMilk));
    // Children of a picture are placed from its lower-left corner, not from its centre. In the 150
    // x 200 bag the skeleton at (75, 100) is in the middle, and the shadow at (75, -10) lies just
    // under the lower edge.
    root.child(pictureObject("flour", kFlour)
                   .child(pictureObject("shadow", {kFlourWidth / 2.0, -10}))
                   .child(skeletonObject("TRSpine_flour", "flour", {kFlourWidth / 2.0, kFlourHeight / 2.0})));
    // The egg's sprite is a container without a picture of its own; the egg skeleton stands inside it.
    root.child(testsupport::sprite("egg").anchor(0.5, 0.5).position(kEggSprite.x, kEggSprite.y)
                   .child(skeletonObject("eggspine", "egg", kEggInSprite)));
    root.child(skeletonObject("spine_hand", "hand", kHand));
    // The stick's figure stands on the layer's origin and is 60 high, so the arrows at -80 and 60
    // + 80 = 140 keep the same distance of 80 from its foot and its top.
    root.child(testsupport::panel("stick")
                   .position(kStick.x, kStick.y)
                   .child(skeletonObject("spine_stick", "stick", {0, 0}))
                   .child(pictureObject("stickarrowdown", {0, -80}))
                   .child(pictureObject("stickarrowup", {0, kStickHeight + 80.0})));
    art.layout(kDoughLayoutFile, root);

    // The cutting step's layout shows this picture too and relies on its being written here. The
    // same holds for "stickarrowdown" below, which the oven step reuses.
    art.picture(picturePath("caiban"), kBoardWidth, kBoardHeight);
    art.picture(picturePath("ganmian"), 200, 120);
    art.picture(picturePath("caiban_milk"), kBoardPileWidth, kBoardPileHeight);
    art.buttonPicture(picturePath("caiban_flour"), kBoardPileWidth, kBoardPileHeight);
    art.picture(picturePath("caiban_egg"), kBoardPileWidth, kBoardPileHeight);
    art.picture(picturePath("milk_shadow"), 140, 40);
    art.buttonPicture(picturePath("flour"), kFlourWidth, kFlourHeight);
    art.picture(picturePath("shadow"), 140, 30);
    art.picture(picturePath("stickarrowdown"), 50, 60);
    art.picture(picturePath("stickarrowup"), 50, 60);
    art.picture("game/01_common/ui/arrowup.png", 60, 80);

    art.skeleton(skeletonBase("egg"), {{"aniEgg", kEggCrackSeconds}, {"aniEgg2", kEggPourSeconds}}, kEggSkeletonWidth,
                 kEggSkeletonHeight);
    art.skeleton(skeletonBase("milk"), {{"aniIdle", kMilkPourSeconds}}, 120, 200);
    art.skeleton(skeletonBase("flour"), {{"aniPour", kFlourPourSeconds}}, 100, 100);
    art.skeleton(skeletonBase("rua"), {{"aniIdle", kKneadSeconds}}, 300, 160);
    art.skeleton(skeletonBase("hand"), {{"aniIdle", kHandSeconds}}, 200, 250);
    art.skeleton(skeletonBase("stick"), {{"aniIdle", kFlattenSeconds}}, kStickWidth, kStickHeight);
    // This constant is a whole path, equal to skeletonBase("roll"). The layout's "roll" node
    // builds its path from the name, so the two must change together.
    art.skeleton(kRollSkeleton, {{"aniIdle", kFlattenSeconds}, {"aniRollup", kRollupSeconds}}, kRollWidth, kRollHeight);
    // Apart from the length of "aniRollup", 8 s against 1.6 s, this matches the dough's own
    // skeleton in animations and size, so a test that swaps it in changes the timing alone.
    art.skeleton(kLongRollSkeleton, {{"aniIdle", kFlattenSeconds}, {"aniRollup", kLongRollupSeconds}}, kRollWidth,
                 kRollHeight);
    // The std::string comes first because two plain character pointers cannot be added.
    for (const char* particle : {"flour", "yellowstar", "stick", "complete"})
        art.particle(std::string("particles/") + particle + ".plist");
}

// The file is given without folder or extension, and apart from the node's name, so that the
// display's three particle nodes can share "display".
LayoutObject particleObject(const std::string& name, const std::string& file, toast::Place place) {
    return LayoutObject("ParticleObjectData", name).file("FileData", "particles/" + file + ".plist").position(place.x, place.y);
}

void writeOvenStep(const ArtWriter& art) {
    using namespace toast;
    LayoutObject root = stepRoot(art.colour());
    root.child(pictureObject("oven002_B", kDoor));
    // The tray is a layer holding the dish and the dough, so moving it moves both. The dish is
    // centred on the layer's origin, (600, 260), and the dough sits 20 higher, at (600, 280).
    root.child(testsupport::panel("roll")
                   .position(kTray.x, kTray.y)
                   .child(pictureObject("dish_f", {0, 0}))
                   .child(centredSprite("miantuanroll", picturePath("miantuan_roll001")).position(0, 20)));
    // Both door pictures have the same centre and size, so showing one instead of the other causes
    // no shift.
    root.child(pictureObject("open", kDoor));
    root.child(pictureObject("close", kDoor));
    root.child(pictureObject("stickarrowdown", {kTray.x, kTray.y + 120}));
    // The particle is placed in the switch's own space: half of 90 each way, (45, 45), is its
    // centre.
    root.child(pictureObject("oven_off", kOvenSwitch)
                   .child(particleObject("Particle", "ovenswitch", {kOvenSwitchSize / 2.0, kOvenSwitchSize / 2.0})));
    root.child(pictureObject("finger", kFinger));
    art.layout(kOvenLayoutFile, root);

    // Being 20 larger than the doors each way and centred with them, this picture shows a rim of
    // 10 points around them.
    art.picture(picturePath("oven002_B"), kDoorWidth + 20, kDoorHeight + 20);
    art.buttonPicture(picturePath("dish_f"), kDishWidth, kDishHeight);
    art.picture(picturePath("miantuan_roll001"), 240, 70);
    // The layout names only "miantuan_roll001". This second picture has the same size, so it can
    // replace the first without moving or stretching the dough.
    art.picture(picturePath("miantuan_roll002"), 240, 70);
    art.picture(picturePath("open"), kDoorWidth, kDoorHeight);
    art.picture(picturePath("close"), kDoorWidth, kDoorHeight);
    art.buttonPicture(picturePath("oven_off"), kOvenSwitchSize, kOvenSwitchSize);
    // Also absent from the layout. It keeps the size of "oven_off", so that the particle, placed
    // at half that size, stays in the middle after a change of picture.
    art.buttonPicture(picturePath("oven_on"), kOvenSwitchSize, kOvenSwitchSize);
    art.picture(picturePath("finger"), 60, 80);
    for (const char* particle : {"ovenswitch", "smoke", "click"}) art.particle(std::string("particles/") + particle + ".plist");
}

void writeCuttingStep(const ArtWriter& art) {
    using namespace toast;
    LayoutObject root = stepRoot(art.colour());
    root.child(pictureObject("caiban", kCuttingBoard));
    root.child(pictureObject("big", kToast));
    // The halves together cover the whole toast. Each is 150 wide, with centres a quarter of the
    // width from the middle: 605 and 755. They span 530 to 680 and 680 to 830, and meet at the
    // arrow's x of 680. The width should stay even, since the pictures' size below is halved as an
    // integer.
    root.child(pictureObject("big_half", {kToast.x - kToastWidth / 4.0, kToast.y}));
    root.child(pictureObject("piece", {kToast.x + kToastWidth / 4.0, kToast.y}));
    root.child(pictureObject("arrow", kArrow));
    // The edge and the crumbs share one point in the knife's space, so both travel with the knife.
    // At rest the 80 x 260 knife has its lower-left corner at (1040, 270), which puts the edge at
    // (1080, 290).
    root.child(pictureObject("knife", kKnife)
                   .child(pictureObject("cut", kCuttingEdge))
                   .child(particleObject("particle", "crumbs", kCuttingEdge)));
    art.layout(kCuttingLayoutFile, root);

    art.picture(picturePath("big"), kToastWidth, kToastHeight);
    art.picture(picturePath("big_half"), kToastWidth / 2, kToastHeight);
    art.picture(picturePath("piece"), kToastWidth / 2, kToastHeight);
    art.picture(picturePath("arrow"), 40, 320);
    art.buttonPicture(picturePath("knife"), kKnifeWidth, kKnifeHeight);
    art.picture(picturePath("cut"), kCuttingEdgeSize, kCuttingEdgeSize);
    art.particle("particles/crumbs.plist");
}

// Pads the number to three digits, so numbered("Panel_", 1) gives "Panel_001". Node names, picture
// files, skins and skeletons are all numbered through this, which keeps them matching.
std::string numbered(const std::string& prefix, int number) { return GXUtils::stringAddInt(prefix, number, 3); }

/// The machine: a body under its root and the three bottle bones the holders ride on.
void writeMachineSkeleton(const ArtWriter& art) {
    using namespace toast;
    const Rgb colour = art.colour();
    // Packs red into the top byte and full opacity into the lowest: 0x12, 0x34, 0x56 give
    // 0x123456ff. The casts come before the shifts because a red of 128 or more, shifted by 24,
    // does not fit a signed int.
    const uint32_t rgba = (uint32_t(colour.r) << 24) | (uint32_t(colour.g) << 16) | (uint32_t(colour.b) << 8) | 0xff;
    // The bones are tied to kDropZones. With the machine at (380, 260), "bottle1" at (-120, 300)
    // lands on (260, 560), the first zone; "bottle3" lands on the second and "bottle2" on the
    // third. Moving the machine or a bone means moving the zones too.
    testsupport::SkeletonWriter()
        .bone("bottle1", kBoneBottle1.x, kBoneBottle1.y)
        .bone("bottle2", kBoneBottle2.x, kBoneBottle2.y)
        .bone("bottle3", kBoneBottle3.x, kBoneBottle3.y)
        .swaying()
        .page("machine.png")
        .region("body", rgba)
        .attachment("body", "body", "body", 0, 200, 400, 360)
        .animation("aniIdle", 1.0f)
        .animation("aniWork", kMachineWorkSeconds)
        .write(art.folder(), skeletonBase("machine"));
}

void writePatternStep(const ArtWriter& art) {
    using namespace toast;
    // One skin for each of the six patterns, "mixdone001" to "mixdone006", handed to the bowl's
    // skeleton at the end of this step.
    std::vector<std::string> skins;
    for (int pattern = 1; pattern <= 6; ++pattern) skins.push_back(numbered("mixdone", pattern));
    LayoutObject root = stepRoot(art.colour());
    root.child(pictureObject("potshadow", {kBowl.x, kBowl.y - 10}));
    root.child(skeletonObject("spine_machine_huhu", "huhu", kBowl));
    root.child(skeletonObject("spine_machine", "machine", kMachine));
    for (int k = 1; k <= 3; ++k) {
        // Names count from 1 and the array from 0.
        const Place zone = kDropZones[k - 1];
        // A layer's position is its corner, so here the slot's lower-left corner marks the zone's
        // centre; the slot's own middle is 5 points off each way.
        root.child(testsupport::panel(numbered("slot", k)).size(10, 10).position(zone.x, zone.y));
        root.child(centredSprite(numbered("place", k), picturePath("place")).position(zone.x, zone.y));
        // The page keeps a layer's position as its lower-left corner.
        root.child(testsupport::panel(numbered("Panel_", k))
                       .size(kDropZoneWidth, kDropZoneHeight)
                       .position(zone.x - kDropZoneWidth / 2.0, zone.y - kDropZoneHeight / 2.0));
        root.child(particleObject(numbered("hint", k), "sparkle", zone));
    }
    root.child(pictureObject("shelf", kShelf));
    LayoutObject bottles = testsupport::panel("bottles").position(kBottlesLayer.x, kBottlesLayer.y);
    // Positions are in the layer's space: x runs from 50 to 450, which is 850 to 1250 in the
    // layout. Scaled to 0.65, a bottle is 39 wide, leaving 61 between neighbours.
    for (int k = 1; k <= 5; ++k)
        bottles.child(centredSprite(numbered("", k), picturePath(numbered("bottle/", k)))
                          .position(kFirstBottle.x + (k - 1) * kBottleSpacing, kFirstBottle.y)
                          .scaleXY("Scale", 0.65, 0.65));
    root.child(bottles);
    LayoutObject frame = pictureObject("frame", kWantedFrame);
    // The frame is 420 x 110, split into three cells of 140. The icons take the cells' centres, x
    // = 70, 210 and 350, at half the height; the dividers below take the borders, 140 and 280.
    for (int k = 1; k <= 3; ++k)
        frame.child(centredSprite(numbered("tips", k), picturePath("bottleicon/001")).position(70 * (2 * k - 1), 55));
    for (int k = 1; k <= 2; ++k) frame.child(pictureObject(numbered("frame", k), {140.0 * k, 55}));
    root.child(frame);
    LayoutObject board = pictureObject("pop", kBoard4);
    // Integer remainder and division give the column and row, counted from the top left. Item 5
    // has (5 - 1) % 3 = 1 and (5 - 1) / 3 = 1, so it stands at (300, 90). At 150 wide and 180
    // apart, items keep 30 between them.
    for (int k = 1; k <= 6; ++k)
        board.child(centredSprite(numbered("", k), picturePath(numbered("pattern/", k)))
                        .position(120 + kPatternItem * ((k - 1) % 3), 270 - kPatternItem * ((k - 1) / 3)));
    root.child(board);
    root.child(pictureObject("light", kDisplay)
                   .child(skeletonObject("spine_huhu_big", "huhu", {kDisplaySize / 2.0, kDisplaySize / 2.0}))
                   .child(particleObject("Particle_3", "display", {100, 300}))
                   .child(particleObject("Particle_4", "display", {200, 350}))
                   .child(particleObject("Particle_5", "display", {300, 300})));
    art.layout(kPatternLayoutFile, root);

    art.picture(picturePath("potshadow"), 180, 30);
    // The holder has the bottle's full size, not the shelf's 0.65 of it.
    art.picture(picturePath("place"), kBottleWidth, kBottleHeight);
    art.picture(picturePath("shelf"), 520, 40);
    art.picture(picturePath("frame"), 420, 110);
    for (int k = 1; k <= 2; ++k) art.picture(picturePath(numbered("frame", k)), 10, 80);
    art.picture(picturePath("pop"), 600, 400);
    art.picture(picturePath("light"), kDisplaySize, kDisplaySize);
    // The serving step's layout shows "pattern/001" from this set and does not write it.
    for (int k = 1; k <= 6; ++k) art.buttonPicture(picturePath(numbered("pattern/", k)), 150, 150);
    // The bottles stand on the shelf at 0.65 of their size, and the wanted ones show as small icons: the
    // bottle's number alone is what stays readable on both.
    for (int k = 1; k <= 5; ++k) {
        art.buttonPicture(picturePath(numbered("bottle/", k)), kBottleWidth, kBottleHeight, std::to_string(k));
        art.picture(picturePath(numbered("bottleicon/", k)), 40, 80, std::to_string(k));
    }
    // The bowl under the machine, the display's bowl and the serving step's bowl all play this one
    // skeleton. That is why it carries the pour, used when serving, beside the work and the skins.
    art.skeleton(skeletonBase("huhu"), {{"aniIdle", 1.0f}, {"aniWork", kBowlWorkSeconds}, {"aniPour", kBowlPourSeconds}},
                 200, 140, skins);
    writeMachineSkeleton(art);
    for (const char* particle : {"magic", "machine", "pattern", "circle003", "complete"})
        art.particle(std::string("particles/") + particle + ".plist");
}

/// The plate: opaque only inside its known rectangle, so that opacity tests can miss it.
void writePlate(const ArtWriter& art) {
    using namespace toast;
    const Rgb colour = art.colour();
    // Starts fully transparent; only the rectangle is then filled. Its top row is 300 - 40 - 220 =
    // 40. The margins above and below are equal at present, so the flip changes nothing until
    // kPlateOpaqueY or the height changes.
    testsupport::Pixels plate = testsupport::Pixels::filled(kPlateWidth, kPlateHeight, 0, 0, 0, 0);
    // Pixel rows run from the top; the rectangle is given from the picture's lower-left corner.
    plate.fill(kPlateOpaqueX, kPlateHeight - kPlateOpaqueY - kPlateOpaqueHeight, kPlateOpaqueWidth, kPlateOpaqueHeight,
               colour.r, colour.g, colour.b, 255);
    // art.picture is given just a size, so a picture with transparent parts is encoded here and
    // written as a file.
    art.file(picturePath("serve/plate"), testsupport::encodePng(plate));
}

void writeServingStep(const ArtWriter& art) {
    using namespace toast;
    LayoutObject root = stepRoot(art.colour());
    // Pictures under "serve/" are separate from the earlier steps' files of the same name:
    // "serve/piece" is 260 x 200, while the cutting step's "piece" is 150 x 340. Dropping the
    // folder would pick up the wrong one.
    root.child(centredSprite("plate", picturePath("serve/plate")).position(kPlate.x, kPlate.y));
    root.child(centredSprite("piece", picturePath("serve/piece")).position(kPlate.x, kPlate.y));
    root.child(centredSprite("pattern", picturePath("pattern/001")).position(kPlate.x, kPlate.y));
    root.child(centredSprite("candy", picturePath("candy/001")).position(kPlate.x, kPlate.y));
    root.child(testsupport::panel("drop").size(10, 10).position(kDrop.x, kDrop.y));
    root.child(skeletonObject("spine_machine_huhu", "huhu", kServingBowl));
    for (int k = 1; k <= 3; ++k) {
        const Place at = kDispensers[k - 1];
        root.child(centredSprite(numbered("candyshadow", k), picturePath("serve/candyshadow")).position(at.x, at.y - 10));
        root.child(skeletonObject(numbered("spine_candy", k), numbered("candy", k), at));
    }
    LayoutObject shelf = centredSprite("shelf", picturePath("serve/shelf")).position(kDecorationShelf.x, kDecorationShelf.y);
    // Items are stacked upward in the shelf's space, from y = 40 to 40 + 74 * 7 = 558. The shelf's
    // lower edge is at 350 - 290 = 60, so the top item's centre is at 618 in the layout.
    for (int k = 1; k <= 8; ++k)
        shelf.child(centredSprite(numbered("", k), picturePath(numbered("decoicon/", k)))
                        .position(kFirstShelfItem.x, kFirstShelfItem.y + kShelfItemSpacing * (k - 1)));
    root.child(shelf);
    art.layout(kServingLayoutFile, root);

    writePlate(art);
    art.picture(picturePath("serve/piece"), kServedToastWidth, kServedToastHeight);
    art.picture(picturePath("serve/candyshadow"), 90, 24);
    art.picture(picturePath("serve/shelf"), kDecorationShelfWidth, kDecorationShelfHeight);
    for (int k = 1; k <= 3; ++k) {
        art.picture(picturePath(numbered("candy/", k)), 80, 80);
        art.skeleton(skeletonBase(numbered("candy", k)), {{"aniIdle", 1.0f}, {"aniPour", kCandyPourSeconds}},
                     kDispenserWidth, kDispenserHeight);
    }
    for (int k = 1; k <= 8; ++k) {
        art.buttonPicture(picturePath(numbered("decoicon/", k)), kShelfItemSize, kShelfItemSize);
        art.picture(picturePath(numbered("deco/", k)), kShelfItemSize, kShelfItemSize);
    }
}

}  // namespace

// The steps share files: the cutting and oven steps use pictures from the dough step, and the
// serving step uses the bowl's skeleton and a pattern from the pattern step. Leaving one step out
// can therefore break another's layout.
void writeToastArt(const ArtWriter& art) {
    writeDoughStep(art);
    writeOvenStep(art);
    writeCuttingStep(art);
    writePatternStep(art);
    writeServingStep(art);
    writeWishIcons(art, GAME_TOAST);
}

}  // namespace placeholderart
