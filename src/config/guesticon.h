#pragma once
#include <string>

#include "config/ConfigDataTemplate.h"

/// One option a guest can wish for at a choice step of a cooking game, keyed
/// "P<game 9..16>_<step>:<position from 1>", each number in three digits ("P009_001:001").
/// Every field is text; the numeric ones are decimal.
struct guesticon {
    /// `lockType` of an option that is always available.
    static constexpr const char* kFree = "0";
    /// `lockType` of an option that is bought with hearts first.
    static constexpr const char* kBoughtWithHearts = "3";

    std::string rowKey;
    /// Three digits: the number of the option's icon and of the item it stands for.
    std::string optionNo;
    /// Asset folder of the step's icons; an icon is "%s/%03d.png" of folder and option number.
    std::string iconFolder;
    /// The step's number of options; readers take it from the step's row at position 001.
    std::string optionCount;
    /// `kFree` or `kBoughtWithHearts`.
    std::string lockType;
    /// Empty for a free option. Else, for game 12, the whole owned-item key ("p012_deco_3"); for the
    /// other games its first part ("P028__pop"), which the reader completes as "%s__%03d__%d" with the
    /// option number twice.
    std::string lockKey;

    /// The row's table key.
    const std::string& key() const { return rowKey; }
    /// Builds the 69 options, the same in every language, unless they are built for the current
    /// language name already.
    static void InitData();
};
