#pragma once

/// Where the language setting keeps its code and learns the system's language.
class ConfigLanguageSource {
public:
    virtual ~ConfigLanguageSource() = default;
    /// The int stored under "LanguageType", or `defaultValue` when none is stored.
    virtual int readStoredLanguage(int defaultValue) = 0;
    /// Stores the code as the int "LanguageType" and flushes the store.
    virtual void storeLanguage(int code) = 0;
    /// The system's language as a value of the engine's language enumeration.
    virtual int systemLanguage() = 0;
};
