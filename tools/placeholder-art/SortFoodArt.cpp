// The sort-food game: three shelf rows of nine places with their planks and drop targets, the box that rises
// for the spoiled foods, the tray of good copies, the tutorial panel, the pet's place, the end particles and
// the 32 food pictures.

#include "SortFoodArt.h"

#include <cstdio>
#include <string>
#include <utility>

#include "PlaceholderArt.h"
#include "pages/P005.h"
#include "pages/SortFood.h"

namespace placeholderart {

namespace {

using namespace sortfood;
using testsupport::LayoutObject;
using testsupport::panel;

// Builds the layout of one game page as a tree of named nodes, writes it through the given
// ArtWriter, then writes the pictures and particles that go with it. Small builders each return
// one part of the tree, and writeSortFoodArt hangs them under a single root. Positions come from
// the constants of the sortfood namespace and counts from P005, so the layout follows both. Node
// names are built from row letters and one-based numbers.
const std::string kFolder = "game/03_minigames/p005/";
constexpr const char* kRowLetters[] = {"a", "b", "c"};
constexpr const char* kEndParticle = "particles/p005end.plist";

// The pattern must take exactly one int. Text beyond 31 characters would be cut off; the patterns
// used here give at most a few characters.
std::string numbered(const char* pattern, int number) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

// The row indexes both kRowLetters and kRowYs, which have three entries each, so it must be 0 to
// 2. Children are placed in the row's own space, not the root's.
LayoutObject shelfRow(int row) {
    LayoutObject layer =
        panel(std::string("row_") + kRowLetters[row]).size(kRowWidth, kRowHeight).position(kRowX, kRowYs[row]);
    for (int group = 0; group < P005::kPlaces / P005::kGroupPlaces; ++group) {
        // Group 1 starts at 305. Its plank is centred at 450, and its target reaches from 305 to
        // 595, around the foods centred at 350, 450 and 550.
        const double left = kTargetX0 + 300 * group;
        layer.child(centredSprite(kRowLetters[row] + numbered("%03d", group + 1), kFolder + "plank.png")
                        .position(left + kTargetWidth / 2, kPlaceY - kFoodSide / 2 - 8));
        layer.child(panel(kRowLetters[row] + numbered("%03d_s", group + 1))
                        .size(kTargetWidth, kTargetHeight)
                        .position(left, kTargetY));
    }
    // Numbers run on from row to row: row 1, place 0 becomes "p010".
    for (int place = 0; place < P005::kPlaces; ++place)
        layer.child(centredSprite(numbered("p%03d", row * P005::kPlaces + place + 1), kFolder + "spot.png")
                        .position(kPlaceX0 + kPlaceSpacing * place, kPlaceY));
    return layer;
}

// The front covers the lowest 80 points, so "node_end" at height 60 lies behind it, while
// "node_high" stands 20 above the box's top edge.
LayoutObject box() {
    return panel("box")
        .size(kBoxWidth, kBoxHeight)
        .position(kBoxX, kBoxY)
        .child(centredSprite("boxback", kFolder + "box.png").position(kBoxWidth / 2, kBoxHeight / 2))
        .child(centredSprite("front", kFolder + "boxfront.png").position(kBoxWidth / 2, 40))
        .child(panel("node_high").size(0, 0).position(kBoxWidth / 2, kBoxHeight + 20))
        .child(panel("node_end").size(0, 0).position(kBoxWidth / 2, 60));
}

LayoutObject tray() {
    LayoutObject layer = panel("goodfood").size(320, 230).position(kTrayX, kTrayY);
    // Slots fill three to a row from the bottom left: slot 4 is "005", in column 1 and row 1, at
    // (160, 170).
    for (int slot = 0; slot < P005::kSpoiledCount; ++slot)
        layer.child(centredSprite(numbered("%03d", slot + 1), kFolder + "slot.png")
                        .position(60 + 100 * (slot % 3), 60 + 110 * (slot / 3)));
    return layer;
}

}  // namespace

void writeSortFoodArt(const ArtWriter& art) {
    LayoutObject root = panel("root").size(1363, 768);
    root.child(pageBackground(art.colour()));
    for (int row = 0; row < P005::kRows; ++row) root.child(shelfRow(row));
    root.child(box()).child(tray());
    root.child(panel("pet").position(1150, 330));
    // std::pair deduces const char* from both names, so the two pairs have one type although the
    // literals differ in length.
    for (const auto& [name, x] : {std::pair{"Particle_endleft", 160}, std::pair{"Particle_endright", 1200}})
        root.child(LayoutObject("ParticleObjectData", name).file("FileData", kEndParticle).position(x, 720));
    root.child(tutorialPanel("dia", 300, kFolder + "techicon.png"));
    art.layout(P005::kLayoutFile, root);

    for (int fruit = 0; fruit < 4; ++fruit)
        for (int food = 0; food < 4; ++food)
            for (bool spoiled : {false, true}) {
                // The game is telling the spoiled from the good: the label says which.
                const std::string kind = std::to_string(fruit + 1) + " " + std::to_string(food + 1);
                // The path comes from SortFood, so the files carry the names that it forms.
                // Indices start at 0 and labels at 1: fruit 1, food 2, spoiled, reads "bad 2 3".
                art.picture(SortFood::pictureOf(fruit, food, spoiled), kFoodSide, kFoodSide,
                            (spoiled ? "bad " : "good ") + kind);
            }
    art.picture(kFolder + "spot.png", kFoodSide, kFoodSide);
    art.picture(kFolder + "plank.png", static_cast<int>(kTargetWidth), 12);
    // The spoiled foods go into the box; its front says so.
    art.picture(kFolder + "box.png", static_cast<int>(kBoxWidth), static_cast<int>(kBoxHeight), "");
    // The height of 80 belongs with the centre at 40 in box(): together they put the front's lower
    // edge on the box's bottom.
    art.picture(kFolder + "boxfront.png", static_cast<int>(kBoxWidth), 80, "box for spoiled food");
    art.picture(kFolder + "slot.png", 90, 90);
    art.picture(kFolder + "techicon.png", 96, 96, "spoiled food into the box");
    for (const char* particle :
         {kEndParticle, "particles/yellowstar.plist", "particles/head.plist", "particles/complete.plist"})
        art.particle(particle);
}

}  // namespace placeholderart
