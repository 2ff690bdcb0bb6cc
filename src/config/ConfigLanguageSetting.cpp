/*
 * Holds the one language setting, read from the key-value store or, failing that, from the system,
 * and turns its code into the name that decides when tables rebuild.
 */
#include "config/ConfigLanguageSetting.h"

#include "engine/Application.h"
#include "engine/files/UserDefault.h"

namespace {

// Indexed by language code, so the order is fixed: code 1 must stay "Chinese", the name tables
// compare with.
constexpr const char* kLanguageNames[] = {
    "English", "Chinese", "French",   "Italian",   "German",     "Spanish", "Default",
    "Russian", "Korean",  "Japanese", "Hungarian", "Portuguese", "Arabic",
};
constexpr int kNamedLanguageCount = sizeof(kLanguageNames) / sizeof(kLanguageNames[0]);

}  // namespace

ConfigLanguageSetting* ConfigLanguageSetting::s_pInstance = nullptr;

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
    if (!s_pInstance) {
        s_pInstance = new ConfigLanguageSetting();
        s_pInstance->queryUsedLanguage();
    }
    return s_pInstance;
}

void ConfigLanguageSetting::release() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

int ConfigLanguageSetting::queryUsedLanguage() {
    // An absent key and a stored -1 take the same path, since the default is kSystemLanguage.
    int code = engine::UserDefault::getInstance()->getIntegerForKey(kStoreKey, kSystemLanguage);
    if (code == kSystemLanguage)
        code = static_cast<int>(engine::Application::getInstance()->getCurrentLanguage());
    curLanguage = code;
    curLanguageName = calcLanguageName(code);
    return code;
}

std::string ConfigLanguageSetting::calcLanguageName(int code) {
    // Codes 6 and 13 both give "Default", the first by its entry, the second by the range check.
    return code >= 0 && code < kNamedLanguageCount ? kLanguageNames[code] : "Default";
}

void ConfigLanguageSetting::setCurLanguage(int code) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kStoreKey, code);
    store->flush();
    curLanguage = code;
    curLanguageName = calcLanguageName(code);
}
