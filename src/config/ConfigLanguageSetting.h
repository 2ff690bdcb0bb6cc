#pragma once
#include <string>

/// The language the game runs in: a code of the engine's language enumeration, kept in the
/// key-value store under "LanguageType", and the language name the tables are built for.
class ConfigLanguageSetting {
public:
    /// Key-value-store key of the stored code; absent means the system language.
    static constexpr const char* kStoreKey = "LanguageType";
    /// Name of code 1, for which some tables hold rows of their own.
    static constexpr const char* kChineseName = "Chinese";
    /// Stored value standing for "use the system language".
    static constexpr int kSystemLanguage = -1;

    ConfigLanguageSetting(const ConfigLanguageSetting&) = delete;
    ConfigLanguageSetting& operator=(const ConfigLanguageSetting&) = delete;

    /// The one setting, made on first call from the stored code (or the system language).
    static ConfigLanguageSetting* instance();
    /// Destroys the setting; the next `instance()` reads the store again.
    static void release();

    /// Reads the stored code (the system language when none is stored), adopts it and returns it.
    int queryUsedLanguage();
    /// The language name of a code; codes without a name of their own give "Default".
    static std::string calcLanguageName(int code);
    /// The current code.
    int getCurLanguage() const { return curLanguage; }
    /// A copy of the current language name.
    std::string getCurLanguageName() const { return curLanguageName; }
    /// Stores the code (flushed at once) and adopts it; tables rebuild at their next lookup.
    void setCurLanguage(int code);

private:
    ConfigLanguageSetting() = default;

    std::string curLanguageName;
    int curLanguage = 0;

    static ConfigLanguageSetting* s_pInstance;
};
