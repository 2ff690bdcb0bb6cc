// The recipe book: the tutorial panel, the arrows, the dish with its name and cook button, four recipe icons
// with their unknown marks and hearts, the hidden places of every dish's icons, each dish's picture and its
// recipes' icons and silhouettes, the finger particle and the cook confirmation.

#include "RecipeBookArt.h"

#include <cstdio>

#include "PlaceholderArt.h"
#include "config/BranchRecipe.h"
#include "config/ConfigDataTemplate.h"
#include "pages/P008.h"

namespace placeholderart {

namespace {

using testsupport::LayoutObject;
using testsupport::panel;

using namespace recipebook;

const std::string kFolder = "game/03_minigames/p008/";

// The pattern must take exactly one int; text beyond 31 characters would be cut off.
std::string numbered(const char* pattern, int number) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

// Dish 9 gives "game/03_minigames/p008/p009/"; the trailing slash lets callers append a file name
// directly.
std::string dishFolder(int game) { return kFolder + numbered("p%03d/", game); }

/// The variant number of the dish's recipe (1..4) by its table row.
std::string variantOf(int game, int recipe) {
    // Game 9 with recipe 2 looks up "P009_002".
    char key[16];
    std::snprintf(key, sizeof key, "P%03d_%03d", game, recipe);
    const BranchRecipe* row = ConfigDataTemplate<BranchRecipe>::find(key);
    // Without a table row the name falls back to "000", so recipes of one dish that lack rows
    // share one picture file.
    return row ? row->variantNo : "000";
}

// Builds the page as it stands for the first dish: its picture and its recipes' icons are the ones
// named here, while the places of the other dishes' icons go into "haha".
LayoutObject bookLayout(Rgb colour) {
    const int firstDish = P008::kFirstDish;
    LayoutObject root = panel("root").size(1363, 768);
    root.child(pageBackground(colour));
    root.child(centredSprite("back", kFolder + "back.png").position(kBackArrow.x, kBackArrow.y))
        .child(centredSprite("next", kFolder + "next.png").position(kNextArrow.x, kNextArrow.y))
        .child(centredSprite("basic2", dishFolder(firstDish) + "basic.png").position(kDish.x, kDish.y))
        .child(testsupport::text("name", "dish").position(kName.x, kName.y).anchor(0.5, 0.5))
        .child(centredSprite("cook", kFolder + "cook.png").position(kCook.x, kCook.y));
    for (int n = 1; n <= P008::kRecipeCount; ++n) {
        // Recipes count from 1 and the array from 0; the array has four places, so kRecipeCount
        // must not exceed 4.
        const Place& place = kIconPlaces[n - 1];
        root.child(centredSprite(numbered("icon%03d", n), dishFolder(firstDish) + variantOf(firstDish, n) + ".png")
                       .position(place.x, place.y))
            .child(centredSprite(numbered("unknow%03d", n), kFolder + "unknow.png").position(place.x, place.y))
            .child(centredSprite(numbered("heart%03d", n), kFolder + "heart.png")
                       .position(place.x + kHeartOffset.x, place.y + kHeartOffset.y));
    }
    // Empty panels that only mark positions, one per dish and recipe. For game 10, recipe 2,
    // recipePlace gives x 1010 + 6 = 1016 and y 520 + 6 = 526.
    LayoutObject places = panel("haha").size(1363, 768);
    for (int game = firstDish; game < firstDish + P008::kDishCount; ++game)
        for (int n = 1; n <= P008::kRecipeCount; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "%03d_%03d", game, n);
            const Place place = recipePlace(game, n);
            places.child(panel(name).position(place.x, place.y));
        }
    root.child(places);
    root.child(tutorialPanel("Panel_3", 240, kFolder + "techicon.png"));
    return root;
}

// The background is centred at half the panel's size and its picture is written at 520 x 320, so
// it covers the panel exactly. The buttons, 140 wide, span x 80 to 220 and 300 to 440.
LayoutObject popLayout() {
    return panel("pop")
        .size(520, 320)
        .child(centredSprite("bg", kFolder + "pop.png").position(260, 160))
        .child(testsupport::text("title003", "cook?").position(260, 240).anchor(0.5, 0.5))
        .child(centredSprite("cancel", kFolder + "cancel.png").position(150, 80))
        .child(centredSprite("sure", kFolder + "sure.png").position(370, 80));
}

}  // namespace

// Writes the two layouts, then the pictures they name. Paths are put together separately in both
// places from kFolder, dishFolder and variantOf, so a renamed file has to change in the layout and
// here alike.
void writeRecipeBookArt(const ArtWriter& art) {
    art.layout(P008::kLayoutFile, bookLayout(art.colour()));
    art.layout(P008::kPopLayoutFile, popLayout());
    for (const char* arrow : {"back", "next"}) art.buttonPicture(kFolder + arrow + ".png", 90, 90);
    art.buttonPicture(kFolder + "cook.png", 180, 70);
    art.picture(kFolder + "unknow.png", 50, 60);
    art.buttonPicture(kFolder + "heart.png", 60, 56);
    art.picture(kFolder + "techicon.png", 96, 96);
    art.picture(kFolder + "pop.png", 520, 320);
    for (const char* button : {"cancel", "sure"}) art.buttonPicture(kFolder + button + ".png", 140, 70);
    // Covers every dish, since the layout itself names only the first dish's pictures.
    for (int game = P008::kFirstDish; game < P008::kFirstDish + P008::kDishCount; ++game) {
        art.buttonPicture(dishFolder(game) + "basic.png", kDishSize, kDishSize);
        for (int n = 1; n <= P008::kRecipeCount; ++n) {
            // Stem shared by a recipe's two pictures: the icon adds ".png", the silhouette
            // "_s.png", both at the same size.
            const std::string variant = dishFolder(game) + variantOf(game, n);
            art.picture(variant + ".png", kIconSize, kIconSize);
            art.picture(variant + "_s.png", kIconSize, kIconSize);
        }
    }
    art.particle("particles/xifu.plist");
}

}  // namespace placeholderart
