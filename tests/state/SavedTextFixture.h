#pragma once
#include <string>

#include "engine/files/UserDefault.h"

namespace statetest {

/// Stands for an absent key, as a stored text and as a result.
constexpr const char* kAbsent = "<absent>";

/// The text under the key, or kAbsent.
inline std::string storedText(const char* key) {
    return engine::UserDefault::getInstance()->getStringForKey(key, kAbsent);
}

/// Stores the text under the key; kAbsent deletes the key.
inline void storeText(const char* key, const std::string& text) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (text == kAbsent)
        store->deleteValueForKey(key);
    else
        store->setStringForKey(key, text);
}

}  // namespace statetest
