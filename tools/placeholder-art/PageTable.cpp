/*
 * Holds the table that pairs each entry's name with a colour and a writer function, and runs the
 * writers a caller picks by name. A run first resolves its names to table entries and then calls
 * the writers in the order the names were given. Writing everything takes the same path, with the
 * names read from the table itself.
 */
#include <memory>
#include <set>

#include "PlaceholderArt.h"

namespace placeholderart {

const std::vector<PageArt>& pageArts() {
    // Built once and kept for the whole run, so the entry pointers that writePages collects stay
    // valid after this returns.
    static const std::vector<PageArt> table = {
        {"sounds", {0, 0, 0}, &writeSoundArt},
        {"characters", {150, 120, 200}, &writeCharacterArt},
        {"shell", {96, 110, 140}, &writeShellArt},
        {"pickers", {190, 170, 90}, &writePickerArt},
        {"welcome", {235, 140, 60}, &writeWelcomeArt},
        {"restaurant", {120, 180, 90}, &writeRestaurantArt},
        {"closing", {70, 80, 160}, &writeClosingTimeArt},
        {"petchoice", {200, 110, 170}, &writePetChoiceArt},
        {"finddifference-easy", {60, 170, 190}, &writeFindDifferenceEasyArt},
        {"dressup", {225, 115, 140}, &writeDressUpArt},
        {"album", {210, 90, 80}, &writeAlbumArt},
        {"finddifference-hard", {40, 120, 150}, &writeFindDifferenceHardArt},
        {"toast", {230, 185, 110}, &writeToastArt},
        {"recipebook", {165, 125, 70}, &writeRecipeBookArt},
        {"sortfood", {158, 118, 64}, &writeSortFoodArt},
        {"rewardroom", {228, 186, 52}, &writeRewardRoomArt},
        {"icecream", {245, 170, 200}, &writeIceCreamArt},
        {"macaroni", {214, 168, 62}, &writeMacaroniArt},
        {"tea", {110, 200, 150}, &writeTeaArt},
        {"chips", {215, 200, 70}, &writeChipsArt},
        {"washdishes", {92, 160, 205}, &writeWashDishesArt},
        {"slush", {150, 205, 235}, &writeSlushArt},
        {"bagel", {203, 151, 97}, &writeBagelArt},
        {"brownie", {120, 72, 48}, &writeBrownieArt},
    };
    return table;
}

bool writePages(const std::string& folder, const std::vector<std::string>& names) {
    std::vector<const PageArt*> chosen;
    for (const std::string& name : names) {
        const PageArt* found = nullptr;
        for (const PageArt& entry : pageArts())
            if (name == entry.name) found = &entry;
        // Leaving here, before the loop that writes, keeps a bad name late in the list from
        // leaving the earlier entries' files behind.
        if (!found) return false;
        chosen.push_back(found);
    }
    // One set per call, handed to each entry's ArtWriter, so the entries of a run share a single
    // record while separate calls start with an empty one.
    auto written = std::make_shared<std::set<std::string>>();
    for (const PageArt* entry : chosen) entry->write(ArtWriter(folder, entry->colour, written));
    return true;
}

void writeAll(const std::string& folder) {
    std::vector<std::string> names;
    for (const PageArt& entry : pageArts()) names.push_back(entry.name);
    writePages(folder, names);
}

}  // namespace placeholderart
