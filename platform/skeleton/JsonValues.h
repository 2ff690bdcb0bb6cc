#pragma once
// Typed readers of JSON values shared by the skeleton reader's parts.

#include "base/Color.h"
#include "skeleton/Json.h"

#include <string>
#include <vector>

namespace engine {

/// The member's text, or `fallback` when it is missing or not a string.
std::string jsonText(Json* object, const char* key, const std::string& fallback = "");
/// "rrggbbaa" or "rrggbb" in hexadecimal; false for anything else.
bool parseHexColor(const char* text, Color4F& out);
/// Every element of an array as a number times `scale`; false unless `array` is an array of numbers.
bool jsonNumbers(Json* array, float scale, std::vector<float>& out);

}  // namespace engine
