#pragma once
// The stand-in art of the desktop run and of the page tests: for every page registered in the game, and for
// the shell, the files the code loads with what it looks up in them.

#include <string>
#include <vector>

#include "ArtWriter.h"
#include "app/GameNumber.h"

namespace placeholderart {

/// One entry of the generator: a name, the colour of its pictures and the function that writes its files.
struct PageArt {
    const char* name;
    Rgb colour;
    void (*write)(const ArtWriter& art);
};

/// Every entry, the shared ones first; a page's stand-ins are one function and one line in PageTable.cpp.
const std::vector<PageArt>& pageArts();

/// Writes the stand-ins of the named entries below the folder (ending with '/'); what their layouts name and
/// no entry wrote gets a default. False (nothing written) for an unknown name.
bool writePages(const std::string& folder, const std::vector<std::string>& names);
/// Writes every entry below the folder.
void writeAll(const std::string& folder);

/// Seconds of the loading door's "aniClose" and "aniOpen", and of the loading layouts' "animation" (the big
/// one's, the small overlay's).
constexpr float kDoorSeconds = 0.5f;
/// Where "loading.json" stands its pet placeholder "pet".
constexpr float kLoadingPetX = 681;
constexpr float kLoadingPetY = 200;
/// The door skeleton "open" of the closed-loading layout.
constexpr const char* kDoorSkeleton = "skeleton/door";
constexpr int kLoadingAnimationFrames = 30;
constexpr int kOverlayAnimationFrames = 12;

// ---- the entries ----

/// A tone for every file of the sound table, long for voices and music.
void writeSoundArt(const ArtWriter& art);
/// Every character's skeleton with the animations and skins the tables name, and the think bubble's.
void writeCharacterArt(const ArtWriter& art);
/// The overlay of a dish's first page that shows the ordering guest's wish, and the food pictures of a guest's
/// hand (part of the characters' entry).
void writeGuestNeedArt(const ArtWriter& art);
/// A picture for each wish of the guest-need table on the dish's pages that the dish's own stand-ins did not
/// write (the last call of each dish's entry).
void writeWishIcons(const ArtWriter& art, GameNumber dish);
/// The particles, the loading screen, the page base's widgets, HUD buttons, the standard dialogs and the food
/// photo dialog.
void writeShellArt(const ArtWriter& art);
/// The pickers' icons and the pictures their items put into scenes.
void writePickerArt(const ArtWriter& art);
/// The welcome page's title screen and intro.
void writeWelcomeArt(const ArtWriter& art);
/// The restaurant's strip with its furniture and decorations, and the decoration picker.
void writeRestaurantArt(const ArtWriter& art);
/// The closing-time page's stage.
void writeClosingTimeArt(const ArtWriter& art);
/// The pet choice page's list and pet buttons.
void writePetChoiceArt(const ArtWriter& art);
/// The easy find-the-difference game's five pictures, its end panel and hint dialogs.
void writeFindDifferenceEasyArt(const ArtWriter& art);
/// The dress-up room's places, spotlight, finale particles and dress sparkle path.
void writeDressUpArt(const ArtWriter& art);
/// The photo album's book with its pages, frames and tabs, the sample pictures and the photo view.
void writeAlbumArt(const ArtWriter& art);
/// The find-the-difference page's easy/hard chooser and the hard game's conveyor of five planes.
void writeFindDifferenceHardArt(const ArtWriter& art);
/// The toast dish's steps: the dough step's board, ingredients, hand, stick and dough; the oven step's dish,
/// oven and switch; the cutting step's board, toast and knife.
void writeToastArt(const ArtWriter& art);
/// The chips dish's steps: the peeling and slicing step's board, rolling potato, peel pieces, potato picture
/// and shape file; the frying step's pot, fries with their overlays, gauge, switch and shape files; the boxing
/// step's food (box, chips, sauce, position layer), box shelf, sauce bottles, spatula with its pour skeletons,
/// decoration shelf, decorations and the garnish tray's pinch hint.
void writeChipsArt(const ArtWriter& art);
/// The recipe book with its dish pages' pictures, the recipes' icons and silhouettes and the cook confirmation.
void writeRecipeBookArt(const ArtWriter& art);
/// The sort-food game's shelves, drop targets, box, tray and food pictures.
void writeSortFoodArt(const ArtWriter& art);
/// The reward room's ten rewards with their level badges.
void writeRewardRoomArt(const ArtWriter& art);
/// The ice-cream dish's steps: the flavour step's list, the dipping step's cone and bowls, the toppings step's
/// rows, dispensers and plate, the serving step's ice creams, toppings, tray and decoration shelf.
void writeIceCreamArt(const ArtWriter& art);
/// The macaroni dish: the boiling step's pot, pasta, box, shovel, fire and shape files; the sauce step's
/// ingredients, bowl, whisk and skeletons; the frying step's pan, oil, pasta, side dishes, bowl and shapes;
/// the onion step's board, onion, shapes and trail streak.
void writeMacaroniArt(const ArtWriter& art);
/// The tea dish: the flower runner step's meadow panels, flowers, bomb, magnet, heroine and bar; the fruit
/// slicing step's ground, fruits and halves, bomb, combo, launch values and trail; the brewing step's teapot,
/// flowers, kettle and stove.
void writeTeaArt(const ArtWriter& art);
/// The wash-dishes game's sink, dishes, tool and hand, and the set-the-table game's table, targets and items.
void writeWashDishesArt(const ArtWriter& art);
/// The fruit slush dish: the fruit choice step's dish, cabinet and places; the blender step's dish, tray, blender,
/// switch and cup.
void writeSlushArt(const ArtWriter& art);
/// The bagel dish: the dough step's machine, bowls, knife and pets; the oven step's oven, ring and pet; the
/// shape step's four cards; the painting step's shapes, tool, pen wheel and patterns.
void writeBagelArt(const ArtWriter& art);
/// The brownie dish: the melting step's pots, kettle and cooker, the nut crushing step's bag, nuts, hammer and
/// tip popup, the sifting step's bowl, sieve and flour with its pour skeleton.
void writeBrownieArt(const ArtWriter& art);

}  // namespace placeholderart
