#pragma once
#include <string>

#include "config/ConfigDataTemplate.h"

/// The three toppings of one toast pattern; keyed "001".."006".
struct P009patternConfig {
    std::string patternId;
    /// Part numbers, three decimal digits each.
    std::string part1;
    std::string part2;
    std::string part3;

    /// The row's table key.
    const std::string& key() const { return patternId; }
    /// Builds the six patterns and the blank row, the same in every language.
    static void InitData();
    /// The topping tag of a part id: its third character as a decimal digit; 0 when the id is
    /// shorter or that character is not a digit.
    static int partNumber(const std::string& partId);
};
