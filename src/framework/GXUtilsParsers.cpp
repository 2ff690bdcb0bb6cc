#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"

void GXUtils::parsePositionCString(const char* text, float& x, float& y) {
    if (text) parsePositionString(text, x, y);
}

// The opening and closing characters are dropped unread; a side of the comma without characters
// reads as 0.
void GXUtils::parsePositionString(const std::string& text, float& x, float& y) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return;
    x = gxtext::readFloat(gxtext::slice(text, 1, comma));
    y = gxtext::readFloat(gxtext::slice(text, comma + 1, text.size() - 1));
}

engine::Color3B GXUtils::parseColorString(const std::string& text) {
    const size_t first = text.find('|');
    if (first == std::string::npos) return engine::Color3B::BLACK;
    const size_t second = text.find('|', first + 1);
    if (second == std::string::npos) return engine::Color3B::BLACK;
    // Each component keeps its low 8 bits: 256 gives 0, 300 gives 44.
    const auto component = [](const std::string& part) { return static_cast<uint8_t>(gxtext::readInt(part)); };
    return engine::Color3B(component(text.substr(0, first)), component(gxtext::slice(text, first + 1, second)),
                           component(text.substr(second + 1)));
}
