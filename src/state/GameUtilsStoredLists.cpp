/*
 * Keeps lists of ints in the user defaults, one comma-separated text per key. Each edit reads the
 * whole list, changes it and writes it back with a flush, so several edits in a row are cheaper as
 * one saveListByKey.
 */
#include <cstdint>

#include "engine/files/UserDefault.h"
#include "framework/GXUtils.h"
#include "state/GameUtils.h"

std::vector<int> GameUtils::getListByKey(const char* key) {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(key);
    std::vector<int> list;
    GXUtils::parseIntString(text, list);
    return list;
}

void GameUtils::saveListByKey(const char* key, const std::vector<int>& list) {
    std::string text;
    for (const int value : list) {
        // The comma goes before each value but the first: {1, 2} becomes "1,2", and an empty list
        // is stored as an empty text.
        if (!text.empty()) text += ',';
        text += std::to_string(value);
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(key, text);
    store->flush();
}

void GameUtils::updateListByKey(const char* key, int index, int value, bool add) {
    std::vector<int> list = getListByKey(key);
    // An index outside the list changes nothing and skips the write.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    int& element = list[static_cast<size_t>(index)];
    // A sum past the int range wraps instead of being undefined.
    element = add ? static_cast<int>(static_cast<uint32_t>(element) + static_cast<uint32_t>(value)) : value;
    saveListByKey(key, list);
}

void GameUtils::addDataToListByKey(const char* key, int value, int index) {
    std::vector<int> list = getListByKey(key);
    // An index inside the list inserts before that element; a negative one, or one at or past the
    // size, appends.
    const bool inside = index >= 0 && static_cast<size_t>(index) < list.size();
    list.insert(inside ? list.begin() + index : list.end(), value);
    saveListByKey(key, list);
}

void GameUtils::removeDataFromListByKey(const char* key, int index) {
    std::vector<int> list = getListByKey(key);
    if (list.empty()) return;
    // An index out of range falls to the nearer end: with {5, 6, 7}, -1 removes 5 and 9 removes 7.
    if (index < 0)
        list.erase(list.begin());
    else if (static_cast<size_t>(index) >= list.size())
        list.pop_back();
    else
        list.erase(list.begin() + index);
    saveListByKey(key, list);
}

std::string GameUtils::getStringFromVector(const std::vector<int>& list) {
    std::string text;
    // Each value is closed by a bar, the last one too: {1, 2} gives "1|2|", which
    // getVectorFromString reads back.
    for (const int value : list) text += std::to_string(value) + "|";
    return text;
}
