/*
 * Converts JSON members and arrays into strings, colours and float lists, reporting unusable input
 * through a fallback or a false result.
 */
#include "skeleton/JsonValues.h"

#include <cstring>

namespace engine {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string jsonText(Json* object, const char* key, const std::string& fallback) {
    const char* text = Json_getString(object, key, nullptr);
    return text ? std::string(text) : fallback;
}

// Two digits make one channel: "80" is 8 * 16 + 0 = 128, or about 0.502. Six digits leave alpha at
// 1, and on failure out is not touched.
bool parseHexColor(const char* text, Color4F& out) {
    const size_t length = text ? std::strlen(text) : 0;
    if (length != 6 && length != 8) return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < length; i += 2) {
        const int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = Color4F(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// On failure out does not keep its old content: it is empty or holds the numbers before the first
// element of another kind.
bool jsonNumbers(Json* array, float scale, std::vector<float>& out) {
    out.clear();
    if (!array || array->type != JsonType::Array) return false;
    out.reserve(array->size);
    for (Json* value = array->child; value; value = value->next) {
        if (value->type != JsonType::Number) return false;
        out.push_back(value->valueFloat * scale);
    }
    return true;
}

}  // namespace engine
