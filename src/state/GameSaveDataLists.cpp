/*
 * Keeps the lists of items, recipes and album photos as texts in the key-value store, reading them
 * anew at each query. Item ids are joined by "#", and a change rewrites the whole list and flushes
 * the store. Recipes and photos are tokens closed by "|", appended to or cut out of the text
 * without a flush here. The two item lists are linked: getting an item takes it off the waiting
 * list, and an owned item is not added there.
 */
#include <algorithm>

#include "base/Log.h"
#include "engine/files/UserDefault.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"

namespace {

constexpr const char* kOwnedKey = "getted_items";
constexpr const char* kWaitingKey = "waitget_items";
constexpr const char* kItemSeparator = "#";
constexpr const char* kPatternPrefix = "p003_pattern";
constexpr const char* kNewRecipesKey = "SaveNewRecipeList";
constexpr const char* kHeartRecipesKey = "SaveHeartRecipeList";
constexpr const char* kOldRecipesKey = "SaveOldRecipeList";
constexpr const char* kNewImagesKey = "SaveNewImageList";
constexpr const char* kTokenEnd = "|";

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

std::string storedText(const char* key) { return store()->getStringForKey(key, ""); }

std::vector<std::string> readItemList(const char* key) { return HVUtils::split(storedText(key), kItemSeparator); }

bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The list format has no escape: such an id would come back as two.
bool refusesItemId(const std::string& id, const char* operation) {
    if (id.find(kItemSeparator) == std::string::npos) return false;
    engine::log("GameSaveData: %s: item id \"%s\" holds \"#\"; ignored", operation, id.c_str());
    return true;
}

// Pattern ids are compared by their number, so "p003_pattern_07" and "p003_pattern_7" are one item.
std::string normalItemId(const std::string& id) {
    if (!GXUtils::startWith(id, kPatternPrefix)) return id;
    // Only the last piece counts: "p003_pattern_07" splits into "p003", "pattern" and "07", and
    // reading "07" as a number drops the zero.
    const std::vector<std::string> pieces = HVUtils::split(id, "_");
    return std::string(kPatternPrefix) + "_" + std::to_string(gxtext::readInt(pieces.back()));
}

// The cast turns a negative number into a huge one, so a single comparison admits just 0 to 4. One
// digit also matters to addRecipe, whose search leaves out the closing bar: a recipe 1 would be
// found inside a recipe 10 of the same game.
bool isRecipeNumber(int recipe) { return static_cast<unsigned>(recipe) <= 4; }

std::string gameText(GameNumber game) { return GXUtils::stringAddInt("P", game, 3); }

// A recipe's token without its closing bar.
std::string recipeText(GameNumber game, int recipe) { return gameText(game) + ":" + std::to_string(recipe); }

// Both marks are needed because tokens are searched for as plain substrings: "_1|" does not occur
// in "_11|", whereas "1|" would.
std::string imageToken(int slot) { return "_" + std::to_string(slot) + kTokenEnd; }

// The bar after the last token yields a final empty piece, so "_3|_11|" gives "_3", "_11" and "".
// Callers have to skip or tolerate it.
std::vector<std::string> tokenPieces(const char* key) {
    std::vector<std::string> pieces;
    GameUtils::splitStringToVect(storedText(key), pieces, kTokenEnd);
    return pieces;
}

// Appends the token unless the list holds `present` anywhere.
void addToken(const char* key, const std::string& present, const std::string& token) {
    const std::string list = storedText(key);
    if (list.find(present) == std::string::npos) store()->setStringForKey(key, list + token);
}

void removeToken(const char* key, const std::string& token) {
    std::string list = storedText(key);
    // An absent token causes no write.
    if (list.find(token) == std::string::npos) return;
    GXUtils::replaceAll(list, token, "");
    store()->setStringForKey(key, list);
}

void addRecipe(const char* key, GameNumber game, int recipe) {
    if (!isRecipeNumber(recipe)) return;
    const std::string text = recipeText(game, recipe);
    addToken(key, text, text + kTokenEnd);
}

void removeRecipe(const char* key, GameNumber game, int recipe) {
    // The bar is removed along with the recipe, so the neighbouring tokens stay correctly
    // separated.
    if (isRecipeNumber(recipe)) removeToken(key, recipeText(game, recipe) + kTokenEnd);
}

// Pieces that are not "P<game>:<number>" are skipped.
std::vector<int> recipesOf(const char* key, GameNumber game) {
    const std::string wanted = gameText(game);
    std::vector<int> recipes;
    for (const std::string& piece : tokenPieces(key)) {
        // Drops the empty piece after the last bar, among others.
        if (piece.find(':') == std::string::npos) continue;
        std::vector<std::string> parts;
        if (GameUtils::splitStringToVect(piece, parts, ":") != 2 || parts[0] != wanted) continue;
        // Numbers come out in the order in which they were added to the text.
        recipes.push_back(gxtext::readInt(parts[1]));
    }
    return recipes;
}

}  // namespace

// ---- items ----

bool GameSaveData::isItemGetted(const std::string& id) const {
    // The owned list holds normalized ids, so the query must be normalized the same way.
    return holds(readItemList(kOwnedKey), normalItemId(id));
}

void GameSaveData::setItemGetted(const std::string& id) {
    if (refusesItemId(id, "setItemGetted")) return;
    const std::string owned = normalItemId(id);
    std::vector<std::string> ids = readItemList(kOwnedKey);
    if (holds(ids, owned)) return;
    ids.push_back(owned);
    saveVectorValue(ids, kOwnedKey);
    // Runs after the owned list is saved and passes the normalized id. An item already owned
    // returns earlier and leaves the waiting list alone.
    setItemWaitGet(owned, false);
}

std::vector<std::string> GameSaveData::getWaitGetItems() const { return readItemList(kWaitingKey); }

bool GameSaveData::isWaitItemGetted(const std::string& id) const { return holds(readItemList(kWaitingKey), id); }

void GameSaveData::setItemWaitGet(const std::string& id, bool add) {
    if (refusesItemId(id, "setItemWaitGet")) return;
    std::vector<std::string> ids = readItemList(kWaitingKey);
    const auto waiting = std::find(ids.begin(), ids.end(), id);
    if (waiting != ids.end()) {
        // Already waiting: nothing to add and nothing to write.
        if (add) return;
        ids.erase(waiting);
    } else if (add && !isItemGetted(id)) {
        // Reached only for an id that is neither waiting nor owned. Adding an owned item, or
        // removing one that is not waiting, falls through and saves the list unchanged.
        ids.push_back(id);
    }
    saveVectorValue(ids, kWaitingKey);
}

void GameSaveData::saveVectorValue(const std::vector<std::string>& ids, const std::string& key) {
    std::string text;
    for (const std::string& id : ids) text += id + kItemSeparator;
    // Cuts the separator after the last id: "a" and "b" build "a#b#" and are stored as "a#b". This
    // relies on a separator of one character. The check is needed because pop_back on an empty
    // string is undefined.
    if (!text.empty()) text.pop_back();
    store()->setStringForKey(key, text);
    store()->flush();
}

// ---- recipes ----

void GameSaveData::addNewRecipeToFile(GameNumber game, int recipe) { addRecipe(kNewRecipesKey, game, recipe); }

void GameSaveData::delNewRecipeFromFile(GameNumber game, int recipe) { removeRecipe(kNewRecipesKey, game, recipe); }

std::vector<int> GameSaveData::getNewRecipeFromFile(GameNumber game) const { return recipesOf(kNewRecipesKey, game); }

bool GameSaveData::isHaveNewRecipe() const {
    // Covers both end games. Each step reads the stored list again, and the loop stops at the
    // first game with a new recipe.
    for (int game = GAME_TOAST; game <= GAME_FRUIT_SLUSH; ++game)
        if (!getNewRecipeFromFile(static_cast<GameNumber>(game)).empty()) return true;
    return false;
}

void GameSaveData::addHeartRecipeToFile(GameNumber game, int recipe) { addRecipe(kHeartRecipesKey, game, recipe); }

void GameSaveData::delHeartRecipeToFile(GameNumber game, int recipe) { removeRecipe(kHeartRecipesKey, game, recipe); }

bool GameSaveData::isGetHeartRecipe(GameNumber game, int recipe) const {
    if (!isRecipeNumber(recipe)) return false;
    // Compares whole pieces, not substrings as addToken does.
    return holds(tokenPieces(kHeartRecipesKey), recipeText(game, recipe));
}

// This list also steers addIndexToBranchRecipeList, which ignores a variant that one of the dish's
// old recipes asks for.
void GameSaveData::addRecipeToOldFile(GameNumber game, int recipe) { addRecipe(kOldRecipesKey, game, recipe); }

std::vector<int> GameSaveData::getOldRecipeFromFile(GameNumber game) const { return recipesOf(kOldRecipesKey, game); }

// ---- album photos ----

void GameSaveData::addNewImageToFile(int slot) {
    const std::string token = imageToken(slot);
    addToken(kNewImagesKey, token, token);
}

void GameSaveData::delNewImageFromFile(int slot) { removeToken(kNewImagesKey, imageToken(slot)); }

std::vector<int> GameSaveData::getNewImageListFromFile() const {
    std::vector<int> slots;
    // Taken by value because the underscore is stripped from the piece: "_3|_11|" becomes 3 and
    // 11, and the empty last piece is skipped.
    for (std::string piece : tokenPieces(kNewImagesKey)) {
        GXUtils::replaceAll(piece, "_", "");
        if (!piece.empty()) slots.push_back(gxtext::readInt(piece));
    }
    return slots;
}

bool GameSaveData::isHaveNewImage() const { return !getNewImageListFromFile().empty(); }
