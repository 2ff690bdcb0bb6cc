#pragma once
#include <string>

namespace config {

/// The number in decimal with at least three digits, as printf's "%03i" ("004", "012", "-01").
std::string threeDigits(int number);

}  // namespace config
