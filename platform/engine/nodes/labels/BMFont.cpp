/*
 * Reads a bitmap font from text and keeps it in a table shared by all callers. `get` resolves the
 * path, returns the cached font or parses a new one, and caches it only when parsing succeeds.
 * `parse` goes line by line: `attributes` splits a line into its tag and pairs, `LineNumbers`
 * converts the values, and a line with a bad number is logged and skipped. The font holds a
 * reference on each page texture until it is destroyed.
 */
#include "engine/nodes/labels/BMFont.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "base/Log.h"
#include "engine/nodes/labels/SharedTable.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

// Never destroyed: the fonts hold textures, which must not be deleted after the GL context is gone at exit.
std::unordered_map<std::string, BMFont*>& fonts() {
    static auto* table = new std::unordered_map<std::string, BMFont*>();
    return *table;
}

/// The key=value pairs of one line after its tag; values may be quoted.
std::map<std::string, std::string> attributes(const std::string& line, std::string* tag) {
    std::map<std::string, std::string> result;
    size_t i = 0;
    const size_t n = line.size();
    auto skipSpace = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpace();
    const size_t tagStart = i;
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    *tag = line.substr(tagStart, i - tagStart);
    // Each pass takes one key and, if there is one, its value; `face="My Font" size=32` gives two
    // entries, the space inside the quotes being kept.
    while (i < n) {
        skipSpace();
        const size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        const std::string key = line.substr(keyStart, i - keyStart);
        // A word without an equals sign is dropped and the scan goes on behind it.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            // When the closing quote is missing, the value runs to the end of the line.
            const size_t end = close == std::string::npos ? n : close;
            value = line.substr(i + 1, end - i - 1);
            i = end == n ? n : end + 1;
        } else {
            const size_t valueStart = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        // A repeated key keeps its last value.
        if (!key.empty()) result[key] = value;
    }
    return result;
}

/// The numbers of one line; a value that is not a finite number spoils the line, which is then skipped.
class LineNumbers {
public:
    // Keeps a reference to the map, which must therefore outlive this object.
    explicit LineNumbers(const std::map<std::string, std::string>& values) : values_(values) {}

    /// 0 when absent or not a number, bounded so that nothing overflows later.
    float number(const char* key) {
        auto found = values_.find(key);
        if (found == values_.end()) return 0.0f;
        // Takes the leading number and ignores what follows: "12px" gives 12, and plain text gives
        // 0 without spoiling the line.
        const double value = std::strtod(found->second.c_str(), nullptr);
        if (!std::isfinite(value)) {
            // Stays false for the rest of the line, so callers read all their values first and
            // check `allFinite` afterwards.
            finite_ = false;
            return 0.0f;
        }
        return value > 1e6 ? 1e6f : value < -1e6 ? -1e6f : static_cast<float>(value);
    }
    // Drops the fraction (3.9 gives 3). The bound in `number` keeps the conversion within int
    // range: "2e9" gives 1000000.
    int integer(const char* key) { return static_cast<int>(number(key)); }
    /// A code point; negative numbers count as 0.
    char32_t codePoint(const char* key) {
        const int value = integer(key);
        return static_cast<char32_t>(value < 0 ? 0 : value);
    }
    bool allFinite() const { return finite_; }

private:
    const std::map<std::string, std::string>& values_;
    bool finite_ = true;
};

}  // namespace

BMFont* BMFont::get(const std::string& fntFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = fntFile.empty() ? "" : files->fullPathForFilename(fntFile);
    if (fullPath.empty() || !files->isFileExist(fullPath)) {
        log("bitmap font: %s not found", fntFile.c_str());
        return nullptr;
    }
    // The lookup comes after the path is resolved, so different names that lead to one path share
    // one font. The caller gets no reference of its own and must retain a font it keeps, or
    // `purgeUnused` may drop it.
    auto found = fonts().find(fullPath);
    if (found != fonts().end()) return found->second;
    auto* font = new BMFont();
    // Keeps the trailing slash: "fonts/a.fnt" gives "fonts/". Without a slash, npos + 1 wraps to 0
    // and the folder is empty.
    const std::string folder = fullPath.substr(0, fullPath.find_last_of('/') + 1);
    if (!font->parse(files->getStringFromFile(fullPath), folder)) {
        log("bitmap font: %s is not a usable font", fntFile.c_str());
        // The destructor also releases the pages loaded before the failure. Nothing is cached, so
        // the next request reads the file again.
        font->release();
        return nullptr;
    }
    // The table takes over the reference that came with `new`.
    fonts()[fullPath] = font;
    return font;
}

void BMFont::purgeUnused() {
    releaseUnreferenced(fonts());
}

BMFont::~BMFont() {
    for (auto& page : pages_) page.second->release();
}

bool BMFont::parse(const std::string& text, const std::string& folder) {
    bool hasCommon = false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::string tag;
        const std::map<std::string, std::string> values = attributes(line, &tag);
        LineNumbers numbers(values);
        if (tag == "common") {
            const float lineHeight = numbers.number("lineHeight");
            const float base = numbers.number("base");
            // Both values are read before either is stored, so a bad line cannot leave a
            // half-updated pair.
            if (numbers.allFinite()) {
                hasCommon = true;
                lineHeight_ = lineHeight;
                base_ = base;
            }
        } else if (tag == "page") {
            auto file = values.find("file");
            const int id = numbers.integer("id");
            // A page line without a file name is passed over, but a picture that fails to load
            // rejects the whole font.
            if (file != values.end() && numbers.allFinite() && !addPage(id, folder + file->second)) return false;
        } else if (tag == "char") {
            Char glyph;
            glyph.rect = Rect(numbers.number("x"), numbers.number("y"), numbers.number("width"),
                              numbers.number("height"));
            glyph.xOffset = numbers.number("xoffset");
            glyph.yOffset = numbers.number("yoffset");
            glyph.xAdvance = numbers.number("xadvance");
            glyph.page = numbers.integer("page");
            const char32_t id = numbers.codePoint("id");
            // A later line for the same code point replaces the earlier one. The page number is
            // not checked against the loaded pages, so `getPage` may return null for it.
            if (numbers.allFinite()) chars_[id] = glyph;
        } else if (tag == "kerning") {
            const std::pair<char32_t, char32_t> pair{numbers.codePoint("first"), numbers.codePoint("second")};
            const float amount = numbers.number("amount");
            if (numbers.allFinite()) kernings_[pair] = amount;
        }
        if (!numbers.allFinite()) log("bitmap font: skipped a %s line with a number that is not finite", tag.c_str());
    }
    return hasCommon && !chars_.empty() && !pages_.empty();
}

bool BMFont::addPage(int id, const std::string& path) {
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    if (!texture) return false;
    // Retained before the old page is released, so the count cannot dip in between when both are
    // the same texture.
    texture->retain();
    auto old = pages_.find(id);
    if (old != pages_.end()) old->second->release();
    pages_[id] = texture;
    return true;
}

const BMFont::Char* BMFont::getChar(char32_t code) const {
    auto found = chars_.find(code);
    // Points into the font's own table, so it is valid only while the font lives.
    return found == chars_.end() ? nullptr : &found->second;
}

float BMFont::kerning(char32_t first, char32_t second) const {
    // The order matters: the pair (A, V) is a different entry from (V, A).
    auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0.0f : found->second;
}

Texture2D* BMFont::getPage(int page) const {
    auto found = pages_.find(page);
    return found == pages_.end() ? nullptr : found->second;
}

}  // namespace engine
