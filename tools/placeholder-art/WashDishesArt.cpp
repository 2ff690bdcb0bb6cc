// The wash-dishes game: the sink with its dish, stain, tap and water, the cleaning tool, the guest's hand and
// the tutorial panel; the set-the-table game: the table's six targets (one in a scaled panel), the hand and
// the heroine's place; both games' pictures and particles.

#include "WashDishesArt.h"

#include <string>
#include <utility>

#include "PlaceholderArt.h"
#include "pages/P006.h"
#include "framework/GXUtilsPayload.h"
#include "pages/P006_01.h"

namespace placeholderart {

namespace {

using namespace washdishes;
using testsupport::LayoutObject;
using testsupport::panel;

const std::string kFolder = "game/03_minigames/p006/";

// Both pages use this hand. The dish is centred on the middle of the hand's upper edge, (100, 200)
// in its own space; with the wash page's hand at (200, 300) that is (200, 400) in the layout.
LayoutObject hand(double x, double y) {
    return centredSprite("hand", P006::kDarkHand)
        .position(x, y)
        .child(centredSprite("dish", kFolder + "000.png").position(kHandSide / 2.0, kHandSide));
}

// Takes the whole particle path, folder and extension included.
LayoutObject particleAt(const char* name, const std::string& file, double x, double y) {
    return LayoutObject("ParticleObjectData", name).file("FileData", file).position(x, y);
}

void writeWashLayout(const ArtWriter& art) {
    LayoutObject root = panel("root").size(1363, 768);
    root.child(pageBackground(art.colour()));
    root.child(centredSprite("dish_place", kFolder + "000.png").position(kSinkX, kSinkY));
    root.child(centredSprite("dirty", kFolder + "wuzi001.png").position(kSinkX, kSinkY));
    // Both tap pictures share one centre and one size, so either can stand in for the other.
    root.child(centredSprite("off", kFolder + "off.png").position(kSinkX, kSinkY + 250));
    root.child(centredSprite("open", kFolder + "open.png").position(kSinkX, kSinkY + 250));
    // The tap is 80 high and centred at y = 630, so its lower edge is at 590; the water starts 10
    // below it, at 580.
    root.child(particleAt("particle_water", "particles/p006water.plist", kSinkX, kSinkY + 200));
    root.child(centredSprite("clean", kFolder + "clean.png")
                   .position(kToolX, kToolY)
                   .child(particleAt("particle_clean", "particles/p006foam.plist", kToolSide / 2.0, 0)));
    root.child(hand(kWashHandX, kWashHandY));
    root.child(panel("dia").size(1363, 768).child(
        panel("princess").position(300, 120).child(centredSprite("icon", kFolder + "techicon.png"))));
    art.layout(P006::kLayoutFile, root);
}

void writeTableLayout(const ArtWriter& art) {
    LayoutObject root = panel("root").size(1363, 768);
    root.child(pageBackground(art.colour()));
    LayoutObject napkinPlace =
        panel("napkin_place").size(200, 200).position(kPanelX, kPanelY).scaleXY("Scale", kPanelScale, kPanelScale);
    for (int i = 0; i < P006_01::kItemCount; ++i) {
        const double x = kTargetX0 + kTargetSpacing * i;
        LayoutObject target = centredSprite(P006_01::kItems[i].target, P006_01::shadowOf(i, 1));
        // Undoes the panel's shift and scale so that the towel stays in the row. For i = 3, x is
        // 760, giving (230, 200) inside the panel, and 300 + 2 * 230 = 760 again. Its picture
        // still appears twice as large as the others.
        if (i == 3) napkinPlace.child(target.position((x - kPanelX) / kPanelScale, (kTargetY - kPanelY) / kPanelScale));
        else root.child(target.position(x, kTargetY));
    }
    // Added after the loop, once the towel is inside it.
    root.child(napkinPlace);
    root.child(hand(kTableHandX, kTableHandY));
    // The heroine right of the row of places, clear of the bowl's.
    root.child(panel("model").position(1270, 120));
    // std::pair turns both names into plain character pointers. The two pairs then have one type,
    // which the braced list needs, although the names differ in length.
    for (const auto& [name, x] : {std::pair{"Particle_endleft", 160}, std::pair{"Particle_endright", 1200}})
        root.child(particleAt(name, "particles/p006end.plist", x, 720));
    art.layout(P006_01::kLayoutFile, root);
}

}  // namespace

// The dish pictures must be written before the loop over the table sets, which checks what already
// exists.
void writeWashDishesArt(const ArtWriter& art) {
    writeWashLayout(art);
    writeTableLayout(art);

    for (int dish = 0; dish < 5; ++dish)
        art.picture(kFolder + gxpayload::format("%03d.png", dish), kDishSide, kDishSide);
    for (int stain = 1; stain <= 2; ++stain)
        art.picture(kFolder + gxpayload::format("wuzi%03d.png", stain), kDishSide, kDishSide);
    // Both hands have the same size, so the dish's place on the hand holds for either picture.
    for (const char* handFile : {P006::kDarkHand, P006::kLightHand}) art.picture(handFile, kHandSide, kHandSide);
    art.picture(kFolder + "clean.png", kToolSide, kToolSide);
    art.picture(kFolder + "pop.png", 60, 60);
    art.picture(kFolder + "off.png", 120, 80);
    art.picture(kFolder + "open.png", 120, 80);
    art.picture(kFolder + "techicon.png", 96, 96);
    art.picture(kFolder + "tips.png", 96, 96);
    for (int set = 1; set <= P006_01::kTableSets; ++set)
        for (int i = 0; i < P006_01::kItemCount; ++i) {
            // The plate's pictures are the dish pictures of the wash page, kept at the dish's size there.
            const std::string picture = P006_01::pictureOf(i, set);
            // Without this check, a picture shared with the wash page would be written again at
            // 100 instead of 240, and the sink's dish would shrink.
            if (!art.wasWritten(picture)) art.picture(picture, kItemSide, kItemSide);
            art.picture(P006_01::shadowOf(i, set), kItemSide, kItemSide);
        }
    for (const char* particle : {"particles/p006water.plist", "particles/p006foam.plist", "particles/p006end.plist",
                                 "particles/magic.plist", "particles/yellowstar.plist", "particles/character.plist",
                                 "particles/deco004.plist", "particles/complete.plist"})
        art.particle(particle);
}

}  // namespace placeholderart
