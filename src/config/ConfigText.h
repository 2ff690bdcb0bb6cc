#pragma once
#include <string>

namespace config {

/// The value of the optional sign and decimal digits at the start of the text ("15+1" gives 15,
/// "abc" gives 0); values beyond the int range saturate.
int leadingInt(const std::string& text);

/// The number in decimal with at least three digits, as printf's "%03i" ("004", "012", "-01").
std::string threeDigits(int number);

}  // namespace config
