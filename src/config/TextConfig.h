#pragma once
#include <string>

#include "config/ConfigDataTemplate.h"

/// One text by key: a title per page number ("p001_game".."p012_game"), the photo contest's
/// invitation ("contest_alter") and its mail ("contest_email": address, subject and body, each
/// followed by "|"). Chinese has texts of its own; every other language shares one set.
struct TextConfig {
    std::string textKey;
    std::string text;

    /// The row's table key.
    const std::string& key() const { return textKey; }
    /// Builds the 14 texts of the current language name unless they are built for it already.
    static void InitData();
};
