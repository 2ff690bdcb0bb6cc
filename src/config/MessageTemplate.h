#pragma once
#include <string>

#include "config/ConfigDataTemplateXml.h"

/// One text of the current language, keyed "<group>:<label>" (for example "usestar:title003").
struct MessageTemplate {
    /// The message key, from the attribute "Key".
    std::string messageKey;
    /// The UTF-8 text, from the attribute "Text", shown as it stands.
    std::string text;

    /// The row's table key.
    const std::string& key() const { return messageKey; }
    /// Reads the message file of the current language unless the table is built for it already.
    /// A missing file leaves the table empty, and built, until the language name changes.
    static void InitData();
};
