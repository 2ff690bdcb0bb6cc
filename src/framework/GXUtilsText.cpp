#include <cstring>

#include "framework/GXUtils.h"
#include "base/Log.h"
#include "framework/GXUtilsNumberText.h"

namespace {

constexpr size_t kMaxReplacements = 1000000;

const char* orEmpty(const char* text) { return text ? text : ""; }

// Each occurrence present before the pass is replaced once; text put in is not searched again.
void replaceEachOnce(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

bool GXUtils::replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

std::string GXUtils::replace(const char* text, const char* from, const char* to) {
    std::string result = orEmpty(text);
    replace(result, orEmpty(from), orEmpty(to));
    return result;
}

bool GXUtils::replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // Repeating the first replacement would never end for these two.
    if (from.empty()) return true;
    if (to.find(from) != std::string::npos) {
        replaceEachOnce(text, from, to);
        return true;
    }
    // Some other inputs never settle either (("bba", "ba", "aabb") grows for ever): stop at a bound far
    // beyond any real text and say so.
    const size_t maxLength = text.size() * 64 + 4096;
    for (size_t replacements = 0; replace(text, from, to);) {
        if (++replacements > kMaxReplacements || text.size() > maxLength) {
            engine::log("GXUtils: replaceAll: stopped, \"%s\" keeps coming back", from.c_str());
            return false;
        }
    }
    return true;
}

std::string GXUtils::replaceAll(const char* text, const char* from, const char* to) {
    std::string result = orEmpty(text);
    replaceAll(result, orEmpty(from), orEmpty(to));
    return result;
}

bool GXUtils::startWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool GXUtils::endWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool GXUtils::equals(const std::string& text, const char* other) { return text == orEmpty(other); }

bool GXUtils::equals(const char* text, const char* other) { return std::strcmp(orEmpty(text), orEmpty(other)) == 0; }

void GXUtils::split(const std::string& text, const std::string& separators, std::vector<std::string>& pieces) {
    size_t pos = 0;
    while (true) {
        const size_t cut = text.find_first_of(separators, pos);
        if (cut == std::string::npos) {
            pieces.push_back(text.substr(pos));
            return;
        }
        pieces.push_back(text.substr(pos, cut - pos));
        pos = text.find_first_not_of(separators, cut);
        if (pos == std::string::npos) return;
    }
}

// The comma after a field is looked for from the second character past the previous comma, so an
// empty field is read together with the next one as ",n", which gives 0.
void GXUtils::parseIntString(const std::string& text, std::vector<int>& numbers) {
    size_t start = 0;
    size_t comma = text.find(',', 1);
    while (comma != std::string::npos) {
        numbers.push_back(gxtext::readInt(text.substr(start, comma - start)));
        start = comma + 1;
        comma = text.find(',', comma + 2);
    }
    if (start < text.size()) numbers.push_back(gxtext::readInt(text.substr(start)));
}
