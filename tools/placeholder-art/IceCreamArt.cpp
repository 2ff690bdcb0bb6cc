// The ice-cream dish: the flavour step's list, the dipping step's cone and bowls, the toppings step's rows,
// dispensers and plate, and the serving step's ice cream, plate, tray and decoration shelf.

#include "IceCreamArt.h"

#include <string>

#include "PlaceholderArt.h"
#include "framework/GXUtilsNumberText.h"
#include "support/ImageFixtures.h"

namespace placeholderart {

namespace icecream {

namespace {
constexpr const char* kFolder = "game/03_minigames/p010/";
// Every picture path of the dish is built here, so folder and extension are set in one place:
// picture("basic", "003") gives "game/03_minigames/p010/basic/003.png".
std::string picture(const char* subfolder, const std::string& name) {
    return std::string(kFolder) + subfolder + "/" + name + ".png";
}
}  // namespace

std::string flavourPicture(int flavour) { return picture("basic", gxtext::padded(flavour, 3)); }
std::string wishPicture(int flavour) { return picture("basicicon", gxtext::padded(flavour, 3)); }
// Shares the flavour picture's folder, so the "_s" suffix is what keeps the two files apart.
std::string companionPicture(int flavour) { return picture("basic", gxtext::padded(flavour, 3) + "_s"); }
// Dip 1 selects the "choco" folder and any other value "pink"; nothing checks the range, and the
// serving step passes just 1 and 2.
std::string iceCreamPicture(int dip, int flavour) {
    return picture(dip == 1 ? "choco" : "pink", gxtext::padded(flavour, 3));
}
// The flavour comes first, then the topping: flavour 2 with topping 3 is
// "icecream_candy/002_003.png". Swapping the arguments still gives a well-formed name, but of
// another picture.
std::string toppingPicture(int flavour, int topping) {
    return picture("icecream_candy", gxtext::padded(flavour, 3) + "_" + gxtext::padded(topping, 3));
}
std::string decorationIcon(int item) { return picture("decoicon", gxtext::padded(item, 3)); }
std::string decorationPicture(int item) { return picture("deco", gxtext::padded(item, 3)); }

}  // namespace icecream

namespace {

using testsupport::LayoutObject;

constexpr const char* kSkeletons = "game/skeleton/p010/dip/";

// Returns the path without an extension, as art.skeleton takes it; a layout object that refers to
// the skeleton has to append ".json" itself.
std::string skeletonBase(const std::string& name) { return std::string(kSkeletons) + name; }

// Looks in the dipping step's skeleton folder alone, which is why the toppings step builds its
// dispenser objects by hand.
LayoutObject skeletonObject(const std::string& name, const std::string& skeleton, icecream::Place place) {
    return LayoutObject("TRSpineObjectData", name).file("JsonFile", skeletonBase(skeleton) + ".json").position(place.x, place.y);
}

// One pass over the flavours both fills the list and writes the files its sprites name, so the two
// can't drift apart. The wish pictures are written along with them, though this layout doesn't
// show them.
void writeFlavourStep(const ArtWriter& art) {
    using namespace icecream;
    LayoutObject list = LayoutObject("ScrollViewObjectData", "selectList")
                            .size(kListWidth, kListHeight)
                            .position(kListX, kListY)
                            .flag("ClipAble", true);
    for (int flavour = 1; flavour <= kFlavourCount; ++flavour) {
        const std::string name = gxtext::padded(flavour, 3);
        // The companion goes in before its flavour at the same x, so where the two overlap the
        // flavour is drawn on top.
        list.child(centredSprite(name + "_s", companionPicture(flavour)).position(itemX(flavour), kCompanionY));
        list.child(centredSprite(name, flavourPicture(flavour)).position(itemX(flavour), kItemY));
        art.buttonPicture(flavourPicture(flavour), kItemSide, kItemSide);
        art.picture(companionPicture(flavour), 200, 40);
        art.picture(wishPicture(flavour), 100, 100);
    }
    // The list is handed over only once all its items are in.
    art.layout(kFlavourLayoutFile, stepRoot(art.colour()).child(list));
    for (const char* particle : {"pattern", "bigdecoB"}) art.particle(std::string("particles/") + particle + ".plist");
}

void writeDippingStep(const ArtWriter& art) {
    using namespace icecream;
    LayoutObject root = stepRoot(art.colour());
    root.child(skeletonObject("choco", "choco", kChoco));
    root.child(skeletonObject("pink", "pink", kPink));
    // The order gives the depth: the cone is drawn over choco and pink, then choco_f and pink_f,
    // at the same places as those two, are drawn over the cone. That makes it look sunk into a
    // bowl; adding it last would put it in front of everything.
    root.child(skeletonObject("icecream", "dip1", kCone));
    root.child(skeletonObject("choco_f", "choco_f", kChoco));
    root.child(skeletonObject("pink_f", "pink_f", kPink));
    art.layout(kDipLayoutFile, root);
    // The layout names "dip1" alone, but each flavour gets a skeleton of its own. These names take
    // the plain number ("dip2"), not the three digits used for pictures.
    for (int flavour = 1; flavour <= kFlavourCount; ++flavour)
        art.skeleton(skeletonBase("dip" + std::to_string(flavour)), {{"aniWork", kDipSeconds}}, kConeWidth, kConeHeight,
                     {"choco", "pink"});
    for (const char* bowl : {"choco", "choco_f", "pink", "pink_f"})
        art.skeleton(skeletonBase(bowl), {{"aniWork", kBowlSeconds}}, 300, 140);
}

std::string name3(int number) { return gxtext::padded(number, 3); }
std::string named(const char* prefix, int number) { return prefix + name3(number); }

void writeToppingsStep(const ArtWriter& art) {
    using namespace icecream;
    const std::string skeletons = "game/skeleton/p010/topping/";
    LayoutObject root = stepRoot(art.colour());
    // A dispenser is a child of its row, so its position is counted from the row and it moves
    // along with it. Row 2 gives the sprite "line002", the dispenser "002" and the skeleton
    // "topping002".
    for (int row = 1; row <= kRowCount; ++row) {
        const std::string skeleton = skeletons + named("topping", row);
        root.child(centredSprite(named("line", row), picture("topping", "line")).position(rowX(row), kRowY)
                       .child(LayoutObject("TRSpineObjectData", name3(row))
                                  .file("JsonFile", skeleton + ".json")
                                  .position(kDispenserInRow.x, kDispenserInRow.y)));
        art.skeleton(skeleton, {{"aniPull01", kJumpSeconds}, {"aniPull02", kPourSeconds}, {"aniPull03", kShakeSeconds}},
                     kDispenserWidth, kDispenserHeight);
    }
    LayoutObject plate = testsupport::panel("panel_plate")
                             .size(kPlatePanelWidth, kPlatePanelHeight)
                             .position(kPlatePanel.x, kPlatePanel.y);
    // The plate is layered like the bowls: plate at the back, the topping pictures 20 higher, and
    // plate_f added last so that it covers their lower part.
    plate.child(centredSprite("plate", picture("topping", "plate")).position(kPlateInPanel.x, kPlateInPanel.y));
    for (int topping = 1; topping <= kRowCount; ++topping) {
        const std::string name = named("p", topping);
        // All topping pictures lie on the same spot, and the sprite's name is also its file's
        // name.
        plate.child(centredSprite(name, picture("topping", name)).position(kPlateInPanel.x, kPlateInPanel.y + 20));
        art.picture(picture("topping", name), 240, 90);
    }
    plate.child(centredSprite("plate_f", picture("topping", "plate_f")).position(kPlateInPanel.x, kPlateInPanel.y - 50));
    root.child(plate);
    art.layout(kToppingsLayoutFile, root);
    // All rows share this one picture, so it is written once, outside the loop.
    art.picture(picture("topping", "line"), kRowWidth, kRowHeight);
    art.picture(picture("topping", "plate"), kPlateWidth, kPlateHeight);
    art.picture(picture("topping", "plate_f"), kPlateWidth, 50);
}

/// A picture opaque only inside the region, so that opacity tests can miss it.
void writePartlyOpaque(const ArtWriter& art, const std::string& path, int width, int height, icecream::Region opaque) {
    const Rgb colour = art.colour();
    // Starts fully transparent; the fill then makes only the region opaque.
    testsupport::Pixels pixels = testsupport::Pixels::filled(width, height, 0, 0, 0, 0);
    // Pixel rows run from the top; the region is given from the picture's lower-left corner.
    pixels.fill(opaque.x, height - opaque.y - opaque.height, opaque.width, opaque.height, colour.r, colour.g, colour.b,
                255);
    art.file(path, testsupport::encodePng(pixels));
}

void writeServingStep(const ArtWriter& art) {
    using namespace icecream;
    LayoutObject root = stepRoot(art.colour());
    root.child(centredSprite("panzi", picture("serve", "panzi")).position(kServingPlate.x, kServingPlate.y));
    // The layout needs some picture to name, so it takes dip 1, flavour 1 and topping 1; the loops
    // at the end write the files for the other combinations.
    root.child(centredSprite("icecream", iceCreamPicture(1, 1)).position(kIceCream.x, kIceCream.y));
    root.child(centredSprite("icecream_candy", toppingPicture(1, 1))
                   .position(kToppingsOnIceCream.x, kToppingsOnIceCream.y));
    LayoutObject tray = testsupport::panel("panel_plate").size(kTrayWidth, kTrayHeight).position(kTray.x, kTray.y);
    tray.child(centredSprite("plate", picture("serve", "tray")).position(kTrayPlate.x, kTrayPlate.y));
    for (int topping = 1; topping <= kRowCount; ++topping) {
        const std::string name = named("p", topping);
        tray.child(centredSprite(name, picture("serve", name)).position(kTrayPictures.x, kTrayPictures.y));
        art.picture(picture("serve", name), 160, 60);
    }
    root.child(tray);
    LayoutObject shelf = centredSprite("shelf", picture("serve", "shelf")).position(kShelf.x, kShelf.y);
    for (int item = 1; item <= kShelfItems; ++item) {
        // Items fill the shelf in pairs, counted from 1: item 1 is column 0, row 0; item 4 is
        // column 1, row 1; item 5 starts row 2. An odd count leaves the last row half filled.
        const int column = (item - 1) % 2;
        const int row = (item - 1) / 2;
        shelf.child(centredSprite(name3(item), decorationIcon(item))
                        .position(kFirstShelfItem.x + kShelfColumnSpacing * column,
                                  kFirstShelfItem.y + kShelfRowSpacing * row));
        // Each decoration has two files of the same size, the icon shown on the shelf and a
        // separate picture that this layout doesn't place.
        art.buttonPicture(decorationIcon(item), kShelfItemSize, kShelfItemSize);
        art.picture(decorationPicture(item), kShelfItemSize, kShelfItemSize);
    }
    root.child(shelf);
    art.layout(kServingLayoutFile, root);

    writePartlyOpaque(art, picture("serve", "panzi"), kServingPlateWidth, kServingPlateHeight, kServingPlateOpaque);
    art.buttonPicture(picture("serve", "tray"), kTrayWidth - 20, 80);
    art.picture(picture("serve", "shelf"), kShelfWidth, kShelfHeight);
    // Dips and toppings are independent pictures, so each flavour needs two dipped ice creams plus
    // kRowCount toppings, not every dip with every topping.
    for (int flavour = 1; flavour <= kFlavourCount; ++flavour) {
        for (int dip = 1; dip <= 2; ++dip)
            writePartlyOpaque(art, iceCreamPicture(dip, flavour), kIceCreamWidth, kIceCreamHeight, kIceCreamOpaque);
        for (int topping = 1; topping <= kRowCount; ++topping)
            art.picture(toppingPicture(flavour, topping), kToppingsWidth, kToppingsHeight);
    }
    for (int topping = 1; topping <= kRowCount; ++topping) art.particle("particles/" + named("candy", topping) + ".plist");
}

}  // namespace

void writeIceCreamArt(const ArtWriter& art) {
    writeFlavourStep(art);
    writeDippingStep(art);
    writeToppingsStep(art);
    writeServingStep(art);
    // Stays last because writeWishIcons skips files already written: a wish picture from the
    // flavour step keeps its 100 by 100 size if the table names the same file, instead of being
    // written at 80 by 80.
    writeWishIcons(art, GAME_ICE_CREAM);
}

}  // namespace placeholderart
