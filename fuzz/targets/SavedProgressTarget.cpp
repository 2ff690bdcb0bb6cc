// The game's progress as the key-value store hands it back: any number under the counters and the album
// slot, any text under the stored lists and the bonus date, then every reader and writer of them.
#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "engine/files/UserDefault.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"

namespace fuzz {

void savedProgress(const uint8_t* data, size_t size) {
    (void)app();
    ByteReader in(data, size);
    // The number is taken first and the remaining bytes become the text; swapping these two reads
    // would change what existing inputs mean.
    const int number = in.int32();
    const std::string text = in.rest();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const char* key : {"P004AlbumIndex", "start_animation_times", "skip_times", "LOGIN_DAY"})
        store->setIntegerForKey(key, number);
    for (const char* key : {"getted_items", "waitget_items", "SaveNewRecipeList", "SaveHeartRecipeList",
                            "SaveOldRecipeList", "SaveNewImageList", "Dailybonus"})
        store->setStringForKey(key, text);

    GameSaveData* state = GameSaveData::getInstance();
    (void)state->isNewDay();
    (void)state->getP004AlbumIndex();
    (void)state->playStartAnimation();
    state->skipStartAnimation();
    (void)state->getWaitGetItems();
    (void)state->isItemGetted(text);
    // Even numbers pass true and odd ones false, negatives included: -3 % 2 is -1, which is not 0.
    state->setItemWaitGet(text, number % 2 == 0);
    state->setItemGetted(text);
    // Raw input would seldom begin with this prefix by chance, so it is joined on to reach names
    // of that form.
    state->setItemGetted("p003_pattern_" + text);
    // Walks the enumerators as integers with both ends included, so it relies on their values
    // being consecutive.
    for (int game = GAME_TOAST; game <= GAME_FRUIT_SLUSH; ++game) {
        const auto dish = static_cast<GameNumber>(game);
        (void)state->getNewRecipeFromFile(dish);
        (void)state->isGetHeartRecipe(dish, number);
        // The number is used as an index with no range check here, so negative and huge values
        // reach the list code.
        state->addIndexToBranchRecipeList(dish, number);
        state->clearIndexBranchRecipeList(dish);
    }
    state->delNewRecipeFromFile(GAME_TOAST, number);
    state->addRecipeToOldFile(GAME_TOAST, number);
    (void)state->isHaveNewRecipe();
    state->addNewImageToFile(number);
    // Uses the number just added, so the removal has a matching entry to look for.
    state->delNewImageFromFile(number);
    (void)state->getNewImageListFromFile();

    // The separator is the text's own first two characters, so it occurs at least once: "a,b" is
    // split by "a,". Empty text gives an empty separator, and substr(0, 2) does not throw on it.
    std::vector<std::string> pieces;
    (void)GameUtils::splitStringToVect(text, pieces, text.substr(0, 2));
    (void)HVUtils::split(text, text.substr(0, 2));
}

}  // namespace fuzz
