// The brownie dish: the melting step's pots, kettle, hand and cooker, the nut crushing step's board, bag, nuts,
// hammer and tip popup, the sifting step's bowl, sieve, flour and pour skeleton, and the mixing step's big bowl,
// shelf of five items, egg skeleton and mixer, the mould step's six moulds, shelf and bowl of batter, the baking
// step's oven, switch and baked moulds, and the finishing step's plate, brownies and decoration shelf.

#include "BrownieArt.h"

#include <cstdio>
#include <string>

#include "PlaceholderArt.h"
#include "support/ImageFixtures.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;

// Ends in a slash because picturePath joins the parts by plain concatenation. All seven steps
// share this folder, so a picture name stands for one file across the whole dish: the mixing
// bowl's back is "bigback" because the sifting bowl already has a "back" of another size, and the
// three shelves are "shelf", "mouldshelf" and "decoshelf".
constexpr const char* kFolder = "game/03_minigames/p015/";

// The name comes without its extension and may hold a subfolder: "muju/001" gives
// "game/03_minigames/p015/muju/001.png". Layouts and written pictures both go through here, so the
// same short name leads to the same file. Constants that already hold a full path must not be
// passed in.
std::string picturePath(const std::string& name) { return std::string(kFolder) + name + ".png"; }

// The format must hold exactly one int conversion, since it is not checked against the argument:
// "off%03d" with 2 gives "off002". A result longer than 95 characters is cut off without notice.
std::string numbered(const char* format, int number) {
    char name[96];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// The one name serves as both the node's name and the plist's file name, so renaming a node also
// changes the file it asks for. This only refers to the plist; the step has to write it with
// art.particle.
LayoutObject particleObject(const std::string& name, double x, double y) {
    return LayoutObject("ParticleObjectData", name).file("FileData", "particles/" + name + ".plist").position(x, y);
}

// The first name is the node's, the second the picture's within kFolder, and they often differ.
// The position is the sprite's centre in its parent's space, so the same numbers mean another
// place once the sprite moves to another parent.
LayoutObject spriteAt(const std::string& name, const std::string& picture, double x, double y) {
    return centredSprite(name, picturePath(picture)).position(x, y);
}

// Builds the node tree first and writes it as the layout, then makes the pictures and particles
// under the names the tree uses. A name changed in one half has to be changed in the other; the
// other steps follow the same pattern.
void writeMeltingStep(const ArtWriter& art) {
    using namespace brownie;
    LayoutObject root = stepRoot(art.colour());
    // 681, 384 is the middle of a 1363 x 768 screen (1363 / 2 is 681.5), the size the nut step
    // gives its "nuts" panel.
    root.child(spriteAt("bg001", "bg001", 681, 384));
    // The switches go into the cooker before the cooker goes into the root. Keep that order for
    // nested objects, so that the result does not depend on whether child() keeps a copy.
    LayoutObject cooker = spriteAt("diancilu", "diancilu", kCooker.x, kCooker.y);
    for (int n = 1; n <= 2; ++n) {
        const Place at = kSwitches[n - 1];
        cooker.child(spriteAt(numbered("off%03d", n), "off", at.x, at.y));
    }
    root.child(cooker);
    // The "_f" sprites hang on the root, not on the cooker, so the switches' places have to be
    // turned into root coordinates. The cooker is placed by its centre, hence the half sizes: if
    // it were 400 wide and centred at x 680, its left edge would be at 480 and a switch at 100
    // inside it would land at 580. This holds only while the cooker's picture is kCookerWidth x
    // kCookerHeight.
    const double cookerLeft = kCooker.x - kCookerWidth / 2.0, cookerBottom = kCooker.y - kCookerHeight / 2.0;
    for (int n = 1; n <= 2; ++n) {
        const Place at = kSwitches[n - 1];
        root.child(spriteAt(numbered("off%03d_f", n), "off_f", cookerLeft + at.x, cookerBottom + at.y));
    }
    // Indexed by pot: pot 1 gets the chocolate stages, pot 2 the butter ones. Each entry serves as
    // node name and picture name alike, so pot 2 at stage 3 gives "butter003" for both.
    const char* const stages[] = {"choco%03d", "butter%03d"};
    for (int n = 1; n <= 2; ++n) {
        const Place in = kIngredientInPot;
        LayoutObject pot =
            testsupport::panel(numbered("%03d", n)).size(kPotWidth, kPotHeight).position(kPots[n - 1].x,
                                                                                           kPots[n - 1].y);
        // Everything in the pot is placed relative to kIngredientInPot: the water 20 below it, the
        // dish and all three stages exactly on it, one over another, and "zhengjia" 40 above.
        pot.child(spriteAt(numbered("water%03d", n), "water", in.x, in.y - 20));
        pot.child(spriteAt(numbered("dish%03d", n), "dish", in.x, in.y));
        for (int k = 1; k <= 3; ++k) {
            const std::string stage = numbered(stages[n - 1], k);
            pot.child(spriteAt(stage, stage, in.x, in.y));
        }
        pot.child(spriteAt(numbered("zhengjia%03d", n), "zhengjia", in.x, in.y + 40));
        pot.child(particleObject(numbered("particle%03d", n), in.x, 40));
        root.child(pot);
    }
    // Unlike the loops above, this one counts from 0, because the names have no number to format.
    // The spots are 10 x 10 panels whose position is what counts, not their size.
    const char* const zones[] = {"layerpos", "layerposTwo"};
    const char* const spots[] = {"pos", "postwo"};
    for (int n = 0; n < 2; ++n) {
        root.child(testsupport::panel(zones[n]).size(kZoneWidth, kZoneHeight).position(kZones[n].x, kZones[n].y));
        root.child(testsupport::panel(spots[n]).size(10, 10).position(kPourSpots[n].x, kPourSpots[n].y));
    }
    // In the kettle's own space, (0, kKettleSide / 2) is the middle of its left edge, so the water
    // particle sits there and moves along with the kettle. It relies on the kettle's picture being
    // kKettleSide high.
    root.child(spriteAt("kettle", "kettle", kKettle.x, kKettle.y)
                   .child(particleObject("particle_water", 0, kKettleSide / 2.0)));
    // Both ingredients lie at the same point of the hand, 20 above the dish, so they overlap
    // whenever both are visible.
    root.child(spriteAt("hand", "hand", kHand.x, kHand.y)
                   .child(spriteAt("dish", "dish", 40, 60))
                   .child(spriteAt("chocohand", "choco001", 40, 80))
                   .child(spriteAt("butterhand", "butter001", 40, 80)));
    root.child(testsupport::panel("takepic")
                   .size(kHintLayerWidth, kHintLayerHeight)
                   .position(kMeltingHintLayer.x, kMeltingHintLayer.y));
    art.layout(kMeltingLayoutFile, root);

    // The layouts from the sifting step to the finishing step also show "bg001" but do not write
    // it; they rely on the file made here. The nut step writes it again in the same size.
    art.picture(picturePath("bg001"), 400, 300);
    art.picture(picturePath("diancilu"), kCookerWidth, kCookerHeight);
    art.buttonPicture(picturePath("off"), kSwitchSide, kSwitchSide);
    // kSwitchOnPicture goes in as it is, without picturePath. It has the size of "off", so
    // exchanging the two pictures leaves the switch's outline where it was.
    art.buttonPicture(kSwitchOnPicture, kSwitchSide, kSwitchSide);
    // Twenty larger than the switch both ways and centred on the same point, so it stands out by
    // 10 on each side.
    art.picture(picturePath("off_f"), kSwitchSide + 20, kSwitchSide + 20);
    art.picture(picturePath("water"), 200, 120);
    // The kettle, the bag and the flour are things of the kitchen, dragged or hit: no buttons.
    art.picture(picturePath("kettle"), kKettleSide, kKettleSide);
    // The first three are named by particle nodes of this layout; "magic", "click" and
    // "yellowstar" have no node in it and are only written as files.
    for (const char* particle : {"particle001", "particle002", "particle_water", "magic", "click", "yellowstar"})
        art.particle(std::string("particles/") + particle + ".plist");
}

void writeNutStep(const ArtWriter& art) {
    using namespace brownie;
    LayoutObject root = stepRoot(art.colour());
    root.child(spriteAt("bg001", "bg001", 681, 384));
    root.child(testsupport::panel("nuts")
                   .size(1363, 768)
                   .child(spriteAt("caiban", "caiban", 681, 300))
                   .child(spriteAt("bag", "bag", kBag.x, kBag.y))
                   .child(spriteAt("nut001", "nut001", 960, 320))
                   .child(spriteAt("nut002", "nut002", 620, 340))
                   .child(spriteAt("nut003", "nut003", 740, 340)));
    // The rotation is set on the hammer, not on its layer, and "particlehit" is the hammer's
    // child. Its place (10, 10) is therefore near the lower left corner of the unturned 60 x 140
    // picture and turns with the hammer.
    root.child(testsupport::panel("hammerLayer")
                   .size(10, 10)
                   .child(spriteAt("hammer", "hammer", kHammerInLayer.x, kHammerInLayer.y)
                              .number("Rotation", kHammerRotation)
                              .child(particleObject("particlehit", 10, 10))));
    root.child(spriteAt("off001_f", "off001_f", 900, 480));
    root.child(spriteAt("pop", "pop", kPopup.x, kPopup.y)
                   .child(spriteAt("close", "close", kCloseInPopup.x, kCloseInPopup.y)));
    art.layout(kNutLayoutFile, root);

    art.picture(picturePath("bg001"), 400, 300);
    art.picture(picturePath("caiban"), 700, 300);
    art.picture(picturePath("bag"), kBagWidth, kBagHeight);
    art.picture(picturePath("hammer"), 60, 140);
    art.picture(picturePath("pop"), kPopupWidth, kPopupHeight);
    art.buttonPicture(picturePath("close"), kCloseSide, kCloseSide);
    for (const char* particle : {"particlehit", "yellowstar"})
        art.particle(std::string("particles/") + particle + ".plist");
}

void writeSiftingStep(const ArtWriter& art) {
    using namespace brownie;
    LayoutObject root = stepRoot(art.colour());
    root.child(spriteAt("bg001", "bg001", 681, 384));
    LayoutObject bowl = testsupport::panel("bowl").size(kBowlWidth, kBowlHeight).position(kBowl.x, kBowl.y);
    bowl.child(spriteAt("back", "back", kBackInBowl.x, kBackInBowl.y));
    // The three flour pictures lie on the same point, one over another; only their numbers tell
    // them apart.
    for (int n = 1; n <= 3; ++n) bowl.child(spriteAt(numbered("flour%03d", n), numbered("flour%03d", n), 200, 120));
    // The numbers start at 3, so the factor n - 2 spreads the particles to x 100, 200 and 300 in
    // the bowl.
    for (int n = 3; n <= 5; ++n) bowl.child(particleObject(numbered("Particle_%d", n), 100 * (n - 2), 200));
    bowl.child(spriteAt("light", "light", 200, 130));
    root.child(bowl);
    root.child(spriteAt("shaizi", "shaizi", kSieve.x, kSieve.y));
    // "flour" is a panel, placed by its lower left corner, with the visible picture in its child
    // "box". Box and panel have the same size, so centring the one in the other fills it exactly.
    // The shadow sits 10 below the bottom edge and the pour skeleton starts at its middle.
    root.child(testsupport::panel("flour")
                   .size(kFlourWidth, kFlourHeight)
                   .position(kFlour.x, kFlour.y)
                   .child(spriteAt("shadow", "shadow", kFlourWidth / 2.0, -10))
                   .child(spriteAt("box", "flour", kFlourWidth / 2.0, kFlourHeight / 2.0))
                   .child(skeletonAt("pour", kPourSkeleton, kFlourWidth / 2.0, 0)));
    // A sprite without a picture: it only marks a place.
    root.child(testsupport::sprite("pos").position(kPourPoint.x, kPourPoint.y));
    root.child(spriteAt("off001_f", "off001_f", 200, 600));
    root.child(testsupport::panel("takepic").size(kHintLayerWidth, kHintLayerHeight).position(100, 50));
    art.layout(kSiftingLayoutFile, root);

    art.picture(picturePath("back"), kBackWidth, kBackHeight);
    art.picture(picturePath("shaizi"), 300, 80);
    art.picture(picturePath("flour"), kFlourWidth, kFlourHeight);
    art.picture(picturePath("shadow"), 160, 30);
    // Both skeletons call their animation "aniPour" and differ in its length, so one can take the
    // other's place without a change of animation name. Only kPourSkeleton stands in this layout.
    art.skeleton(kPourSkeleton, {{"aniPour", kPourSeconds}}, 80, 120);
    art.skeleton(kLongPourSkeleton, {{"aniPour", kLongPourSeconds}}, 80, 120);
    for (const char* particle : {"Particle_3", "Particle_4", "Particle_5", "yellowstar", "click", "deco004"})
        art.particle(std::string("particles/") + particle + ".plist");
}

void writeMixingStep(const ArtWriter& art) {
    using namespace brownie;
    LayoutObject root = stepRoot(art.colour());
    root.child(spriteAt("bg001", "bg001", 681, 384));
    LayoutObject bowl =
        testsupport::panel("bigbowl").size(kBigBowlWidth, kBigBowlHeight).position(kBigBowl.x, kBigBowl.y);
    bowl.child(spriteAt("back", "bigback", kBackInBigBowl.x, kBackInBigBowl.y));
    // All contents share the centre of the bowl's back, as do the three "mix" nodes after them,
    // which also share a single picture. Front goes in last, after everything it has to cover.
    for (const char* layer : {"flourbowl", "nutbowl", "butterbowl", "chocolatebowl", "eggbowl"})
        bowl.child(spriteAt(layer, layer, kBackInBigBowl.x, kBackInBigBowl.y));
    for (int n = 1; n <= 3; ++n) bowl.child(spriteAt(numbered("mix%03d", n), "mix", kBackInBigBowl.x, kBackInBigBowl.y));
    bowl.child(testsupport::sprite("posLayer").position(kEggSpotInBigBowl.x, kEggSpotInBigBowl.y));
    bowl.child(spriteAt("front", "front", kBigBowlWidth / 2.0, 40));
    root.child(bowl);

    LayoutObject shelf = spriteAt("shelf", "shelf", kShelf.x, kShelf.y);
    // The box shows the "flour" picture that writeSiftingStep makes in kFlourWidth x kFlourHeight;
    // changing that picture changes the shelf here as well. The panel's own size comes from the
    // kShelfFlour constants.
    shelf.child(testsupport::panel("flour")
                    .size(kShelfFlourWidth, kShelfFlourHeight)
                    .position(kFlourInShelf.x, kFlourInShelf.y)
                    .child(spriteAt("box", "flour", kShelfFlourWidth / 2.0, kShelfFlourHeight / 2.0))
                    .child(testsupport::sprite("layerFlour").position(kShelfFlourWidth / 2.0, 0))
                    .child(skeletonAt("TRSpine_flour", kFlourPourSkeleton, kShelfFlourWidth / 2.0, 0)));
    for (int n = 1; n <= 3; ++n) {
        // Mind the names: the node "plate001" shows the empty slot, while the picture "plate001"
        // belongs to its child, which is called just "plate".
        const Place at = kPlateSlotsInShelf[n - 1];
        shelf.child(spriteAt(numbered("plate%03d", n), "slot", at.x, at.y)
                        .child(spriteAt("plate", numbered("plate%03d", n), kSlotWidth / 2.0, kSlotHeight / 2.0)));
    }
    // The egg's slot follows the same pattern, but its "plate" is a skeleton instead of a sprite.
    // It is placed a quarter of the way up the slot, not in its middle.
    shelf.child(spriteAt("plateJiDan", "slot", kEggSlotInShelf.x, kEggSlotInShelf.y)
                    .child(skeletonAt("plate", kEggSkeleton, kSlotWidth / 2.0, kSlotHeight / 4.0))
                    .child(testsupport::sprite("plateLayer").position(kEggCrackInSlot.x, kEggCrackInSlot.y)));
    root.child(shelf);
    root.child(spriteAt("tool", "tool", kToolPlace.x, kToolPlace.y));
    root.child(skeletonAt("spinetool", kMixerSkeleton, kToolPlace.x, kToolPlace.y));
    // kBigBowl is the panel's lower left corner, so half the width is added to set the skeleton at
    // the middle of the bowl's bottom edge. The skeleton is a child of the root, so it does not
    // move with the bowl.
    root.child(skeletonAt("spinebigbowl", kMixingBowlSkeleton, kBigBowl.x + kBigBowlWidth / 2.0, kBigBowl.y));
    root.child(spriteAt("off001_f", "off001_f", kToolPlace.x, kToolPlace.y + 60));
    root.child(spriteAt("spineshadow", "spineshadow", kToolPlace.x, 80));
    // Here the particles hang on the root at x 450, 600 and 750, unlike the sifting step's, which
    // are in the bowl.
    for (int n = 3; n <= 5; ++n) root.child(particleObject(numbered("Particle_%d", n), 150 * n, 400));
    root.child(testsupport::panel("takepic").size(kHintLayerWidth, kHintLayerHeight).position(100, 50));
    art.layout(kMixingLayoutFile, root);

    art.picture(picturePath("bigback"), kBigBackWidth, kBigBackHeight, "big bowl");
    art.picture(picturePath("shelf"), kShelfWidth, kShelfHeight);
    art.picture(picturePath("slot"), kSlotWidth, kSlotHeight);
    // What each small plate brings to the bowl; the bowl's front rim stands on its words.
    constexpr const char* kPlateContents[] = {"nuts", "butter", "chocolate"};
    // The label follows the plate's number: plate 1 is nuts, 2 butter, 3 chocolate. Reordering the
    // contents would put the wrong word on a plate.
    for (int n = 1; n <= 3; ++n) art.buttonPicture(picturePath(numbered("plate%03d", n)), 120, 80, kPlateContents[n - 1]);
    art.picture(picturePath("front"), 400, 60, "");
    art.skeleton(kFlourPourSkeleton, {{"aniPour", 1.0f}}, 60, 100);
    art.skeleton(kEggSkeleton, {{"aniEgg", kEggCrackSeconds}, {"aniEgg2", kEggSlideSeconds}}, 100, 60, {},
                 {"egg plate"});
    art.skeleton(kMixerSkeleton, {{"aniStop", 1.0f}, {"aniWork", 1.0f}}, 120, 200);
    art.skeleton(kMixingBowlSkeleton, {{"aniMix", 1.0f}}, 400, 260, {}, {"mixing bowl"});
    for (const char* particle : {"Particle_3", "Particle_4", "Particle_5", "magic002", "huhu", "yellowstar"})
        art.particle(std::string("particles/") + particle + ".plist");
}

/// Filled mould n (lower left corner at the place): its picture, the batter "huhu" and "spriteFood" showing the
/// food picture, all in its middle.
LayoutObject bigMould(int n, const brownie::Place& at, const std::string& foodPicture) {
    using namespace brownie;
    // Places inside the panel count from its lower left corner, so half its size is its middle.
    // The food picture must come as a full path, since it is used without picturePath: the mould
    // step passes its own through picturePath, the baking step a numbered kBakedPictureFormat.
    const double midX = kBigMouldWidth / 2.0, midY = kBigMouldHeight / 2.0;
    return testsupport::panel(numbered("bigmuju%03d", n))
        .size(kBigMouldWidth, kBigMouldHeight)
        .position(at.x, at.y)
        .child(spriteAt("box", numbered("bigmuju%03d", n), midX, midY))
        .child(spriteAt("huhu", "huhu", midX, midY))
        .child(centredSprite("spriteFood", foodPicture).position(midX, midY));
}

void writeMouldStep(const ArtWriter& art) {
    using namespace brownie;
    LayoutObject root = stepRoot(art.colour());
    root.child(spriteAt("bg001", "bg001", 681, 384));
    // All six moulds lie on the same place with the same food picture, and differ in name and
    // mould picture. Their "huhu" picture is written by writeBakingStep.
    for (int n = 1; n <= 6; ++n) root.child(bigMould(n, kBigMould, picturePath("food")));
    LayoutObject shelf = spriteAt("shelf", "mouldshelf", kMouldShelf.x, kMouldShelf.y);
    for (int n = 1; n <= 6; ++n) {
        // Mould 1 stands at kFirstShelfMould and each further one a step across, so mould 4 is
        // three steps from it.
        const double x = kFirstShelfMould.x + (n - 1) * kShelfMouldStep;
        shelf.child(centredSprite(numbered("%03d", n), picturePath("muju/" + numbered("%03d", n))).position(x, kFirstShelfMould.y));
        // The marker is a sibling of the mould, not its child, tied to it only by the number in
        // its name. With a mould picture of 120 x 100, the offset (50, 50) centres it on the top
        // edge, 10 short of the right corner. The price is a text child of the marker.
        if (n == kLockedMould)
            shelf.child(centredSprite(numbered("star%03d", n), picturePath("lock"))
                            .position(x + 50, kFirstShelfMould.y + 50)
                            .child(testsupport::text("price", std::to_string(kLockedMouldPrice))));
    }
    root.child(shelf);
    root.child(testsupport::panel("layerNode")
                   .size(kMouldTargetWidth, kMouldTargetHeight)
                   .position(kMouldTarget.x, kMouldTarget.y));
    root.child(testsupport::panel("layerPos").size(10, 10).position(kMouldPourPlace.x, kMouldPourPlace.y));
    // The same node names as in the mixing step, but another structure: here "spinebigbowl" is
    // inside the bowl, so its place is in the bowl's space and it moves along with it.
    root.child(testsupport::panel("bigbowl")
                   .size(kMouldBowlWidth, kMouldBowlHeight)
                   .position(kMouldBowl.x, kMouldBowl.y)
                   .child(spriteAt("bowl", "batterbowl", kMouldBowlWidth / 2.0, kMouldBowlHeight / 2.0))
                   .child(skeletonAt("spinebigbowl", kBatterBowlSkeleton, kMouldBowlWidth / 2.0, 0)));
    root.child(spriteAt("buttonDown", "buttonDown", 1200, 100));
    root.child(testsupport::panel("takepic").size(kHintLayerWidth, kHintLayerHeight).position(100, 50));
    art.layout(kMouldLayoutFile, root);

    art.picture(picturePath("mouldshelf"), kMouldShelfWidth, kMouldShelfHeight);
    for (int n = 1; n <= 6; ++n) {
        art.buttonPicture(picturePath("muju/" + numbered("%03d", n)), 120, 100);
        art.picture(picturePath(numbered("bigmuju%03d", n)), kBigMouldWidth, kBigMouldHeight);
    }
    art.picture(picturePath("batterbowl"), kMouldBowlWidth, kMouldBowlHeight);
    art.picture(picturePath("lock"), 50, 50);
    art.skeleton(kBatterBowlSkeleton, {{"aniMix", 0.5f}, {"aniPour", kBatterPourSeconds}}, 100, 80, {},
                 {"batter bowl"});
    for (const char* particle : {"magic002", "magic003", "yellowstar"})
        art.particle(std::string("particles/") + particle + ".plist");
}

void writeBakingStep(const ArtWriter& art) {
    using namespace brownie;
    LayoutObject root = stepRoot(art.colour());
    root.child(spriteAt("bg001", "bg001", 681, 384));
    root.child(spriteAt("oven", "oven", kOven.x, kOven.y));
    // Anchored at its lower left corner, so kOvenGlow is measured the same way as the mould
    // panels' places. The glow's picture also has a big mould's size, so equal positions cover
    // each other exactly.
    root.child(centredSprite("oven002_B", picturePath("ovenglow")).anchor(0, 0).position(kOvenGlow.x, kOvenGlow.y));
    // Added after the oven and its glow but before the shut door, which has to cover them. Unlike
    // in the mould step, each mould has its own food picture.
    for (int n = 1; n <= 6; ++n) root.child(bigMould(n, kBakingMould, numbered(kBakedPictureFormat, n)));
    // The open door stands aside; the shut one covers the whole oven front.
    root.child(spriteAt("open", "ovenopen", kOven.x - kOvenWidth / 2.0 - 70, kOven.y));
    root.child(spriteAt("close", "ovenclose", kOven.x, kOven.y));
    // This picture comes from another dish's folder, so its full path is given and spriteAt cannot
    // be used.
    root.child(centredSprite("oven_off", "game/03_minigames/p009/oven_off.png")
                   .position(kOvenSwitch.x, kOvenSwitch.y)
                   .child(particleObject("Particle", 40, 40)));
    root.child(spriteAt("stickarrowdown", "stickarrowdown", kMouldArrow.x, kMouldArrow.y));
    art.layout(kBakingLayoutFile, root);

    art.picture(picturePath("oven"), kOvenWidth, kOvenHeight);
    art.picture(picturePath("ovenglow"), kBigMouldWidth, kBigMouldHeight);
    // The width belongs to the 70 in the open door's position: half of 140, so that the centred
    // door's right edge just meets the oven's left edge. Change both together.
    art.picture(picturePath("ovenopen"), 140, kOvenHeight);
    art.picture(picturePath("ovenclose"), kOvenWidth, kOvenHeight);
    // Sixty less than the mould both ways leaves a rim of 30 visible on each side. The baked
    // pictures have the same size and so cover the batter exactly.
    art.picture(picturePath("huhu"), kBigMouldWidth - 60, kBigMouldHeight - 60);
    for (int n = 1; n <= 6; ++n) art.picture(numbered(kBakedPictureFormat, n), kBigMouldWidth - 60, kBigMouldHeight - 60);
    art.picture(picturePath("stickarrowdown"), 60, 80);
    for (const char* particle : {"magic", "smoke", "yellowstar"})
        art.particle(std::string("particles/") + particle + ".plist");
}

// Returns the shelf with its eight items and their price markers; the caller adds it to the root.
// Item n stands n - 1 steps from kDecoShelfItemY0, all at one x.
LayoutObject decorationShelf() {
    using namespace brownie;
    // The anchor (1, 0.5) puts the middle of the shelf's right edge at x 1363, the right edge of
    // the screen, whatever the shelf's width.
    LayoutObject shelf = spriteAt("shelf", "decoshelf", 1363, kDecoShelfY).anchor(1, 0.5);
    for (int n = 1; n <= 8; ++n) {
        const double y = kDecoShelfItemY0 + (n - 1) * kDecoShelfItemStep;
        shelf.child(spriteAt(numbered("%03d", n), numbered("decoshelf/%03d", n), kDecoShelfItemX, y));
        // Items 7 and 8 are the priced ones, both at kDecoPrice. The "lock" picture is the one
        // writeMouldStep makes.
        if (n >= 7)
            shelf.child(spriteAt(numbered("star%03d", n), "lock", kDecoShelfItemX + 30, y + 20)
                            .child(testsupport::text("price", std::to_string(kDecoPrice))));
    }
    return shelf;
}

/// The plate: opaque only inside its known rectangle, so that a drop or a random point can miss it.
void writePlate(const ArtWriter& art) {
    using namespace brownie;
    const Rgb colour = art.colour();
    // Starts fully transparent, then one rectangle is filled. Its top row is height minus lower
    // edge minus rectangle height: with a plate 300 high and a rectangle 200 high starting 40 from
    // the bottom, that is row 60, leaving 40 clear rows below. The rectangle must fit inside the
    // plate, or the row turns negative.
    testsupport::Pixels plate = testsupport::Pixels::filled(kPlateWidth, kPlateHeight, 0, 0, 0, 0);
    // Pixel rows run from the top; the rectangle is given from the picture's lower left corner.
    plate.fill(kPlateOpaqueX, kPlateHeight - kPlateOpaqueY - kPlateOpaqueHeight, kPlateOpaqueWidth,
               kPlateOpaqueHeight, colour.r, colour.g, colour.b, 255);
    art.file(picturePath("plate"), testsupport::encodePng(plate));
    // The same size as the plate but with no opaque pixel at all, so a test for opaque points
    // finds none on it.
    art.file(kClearPlatePicture,
             testsupport::encodePng(testsupport::Pixels::filled(kPlateWidth, kPlateHeight, 0, 0, 0, 0)));
}

void writeFinishingStep(const ArtWriter& art) {
    using namespace brownie;
    LayoutObject root = stepRoot(art.colour());
    root.child(spriteAt("bg001", "bg001", 681, 384));
    // The layout names only brownie 1, yet all six pictures are written below in one size, so
    // another can be put on the plate without shifting it.
    root.child(spriteAt("plate001", "plate", kPlate.x, kPlate.y)
                   .child(centredSprite("food", numbered(kBrowniePictureFormat, 1))
                              .position(kPlateWidth / 2.0, kPlateHeight / 2.0)));
    root.child(testsupport::panel("posLayer").size(kPosLayerWidth, kPosLayerHeight).position(kPosLayer.x, kPosLayer.y));
    root.child(decorationShelf());
    root.child(testsupport::panel("takepic").size(kHintLayerWidth, kHintLayerHeight).position(100, 50));
    art.layout(kFinishingLayoutFile, root);

    writePlate(art);
    for (int n = 1; n <= 6; ++n) art.picture(numbered(kBrowniePictureFormat, n), kBrownieWidth, kBrownieHeight);
    art.picture(picturePath("decoshelf"), kDecoShelfWidth, kDecoShelfHeight);
    // The item's number links its three pictures: the one on the shelf, the icon and the 40 x 40
    // decoration. A new item needs all three, and a place in decorationShelf.
    for (int n = 1; n <= 8; ++n) {
        art.buttonPicture(picturePath(numbered("decoshelf/%03d", n)), kDecoShelfItemSide, kDecoShelfItemSide);
        art.picture(picturePath(numbered("decoicon/%03d", n)), kDecoShelfItemSide, kDecoShelfItemSide);
        art.picture(picturePath(numbered("deco/%03d", n)), 40, 40);
    }
    for (int n = 1; n <= 6; ++n) art.particle(numbered("particles/deco%03d.plist", n));
}

}  // namespace

// The steps have to be run together, because some use pictures that others write: "bg001" from the
// melting step, "flour" from the sifting step, "huhu" from the baking step and "lock" from the
// mould step. None of them reads a file back, so a picture may be written after the layout that
// names it.
void writeBrownieArt(const ArtWriter& art) {
    writeMeltingStep(art);
    writeNutStep(art);
    writeSiftingStep(art);
    writeMixingStep(art);
    writeMouldStep(art);
    writeBakingStep(art);
    writeFinishingStep(art);
    writeWishIcons(art, GAME_BROWNIE);
}

}  // namespace placeholderart
