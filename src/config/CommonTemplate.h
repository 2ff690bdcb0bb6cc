#pragma once
#include <string>

#include "config/ConfigDataTemplate.h"

/// One app setting: keyed "Google:" + the setting name (THIS_APP_ID, THIS_APP_STORE_URL,
/// THIS_APP_STORE_URL_LONG, EMAIL_FEEDBACK, EMAIL_SHARE).
struct CommonTemplate {
    std::string settingKey;
    /// The value: an id, a link, or a mail payload of fields joined by "|".
    std::string settingValue;

    /// The row's table key.
    const std::string& key() const { return settingKey; }
    /// Builds the five settings, the Chinese set for the language "Chinese"; the Chinese store link takes the
    /// channel's package name, asked when the table is built.
    static void InitData();
};
