#include "config/ConfigLanguageSetting.h"

#include "android/log.h"

namespace {

constexpr const char* kLanguageNames[] = {
    "English", "Chinese", "French",   "Italian",   "German",     "Spanish", "Default",
    "Russian", "Korean",  "Japanese", "Hungarian", "Portuguese", "Arabic",
};
constexpr int kNamedLanguageCount = sizeof(kLanguageNames) / sizeof(kLanguageNames[0]);

std::unique_ptr<ConfigLanguageSource>& source() {
    static std::unique_ptr<ConfigLanguageSource> current;
    return current;
}

// Until a store is installed the setting lives in memory only: nothing is stored and the system
// language is unknown, so the tables build their "Default" form.
void logNoStore(const char* function) {
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", function, "no language store installed");
}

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

void ConfigLanguageSetting::setSource(std::unique_ptr<ConfigLanguageSource> newSource) {
    source() = std::move(newSource);
}

int ConfigLanguageSetting::queryUsedLanguage() {
    int code = kSystemLanguage;
    if (ConfigLanguageSource* store = source().get()) {
        code = store->readStoredLanguage(kSystemLanguage);
        if (code == kSystemLanguage) code = store->systemLanguage();
    } else {
        logNoStore(__func__);
    }
    curLanguage = code;
    curLanguageName = calcLanguageName(code);
    return code;
}

std::string ConfigLanguageSetting::calcLanguageName(int code) {
    return code >= 0 && code < kNamedLanguageCount ? kLanguageNames[code] : "Default";
}

void ConfigLanguageSetting::setCurLanguage(int code) {
    if (ConfigLanguageSource* store = source().get())
        store->storeLanguage(code);
    else
        logNoStore(__func__);
    curLanguage = code;
    curLanguageName = calcLanguageName(code);
}
