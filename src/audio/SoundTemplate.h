#pragma once
#include <string>

#include "config/ConfigDataTemplate.h"

/// One sound key of the game ("<group>:<item>", such as "Common:button" or "P009:004"): its files,
/// how one of them is picked, and how it plays. The same rows in every language.
struct SoundTemplate {
    /// The sound key.
    std::string soundKey;
    /// "SFX", "VO" or "BGM"; describes the row only.
    std::string type;
    /// One or more paths "sound/<name>.mp3" joined by ":"; a path may appear twice.
    std::string files;
    /// "NoRepetitionRandom" or "Order"; any other text picks plainly at random.
    std::string pickMode;
    /// Seconds after which the sound is stopped; 0 plays it to its end.
    float duration = 0.0f;
    /// Seconds to wait before the sound starts.
    float delay = 0.0f;
    /// Whether the sound repeats until stopped.
    bool loop = false;
    /// Keys joined by ","; while one of them sounds, this key does not start. Empty for none.
    std::string excludeKeys;
    /// Play volume, 0..1.
    float volume = 0.0f;

    /// The row's table key.
    const std::string& key() const { return soundKey; }
    /// Builds the 303 rows unless they are built for the current language name.
    static void InitData();
};
