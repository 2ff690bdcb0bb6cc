/*
 * Turns atlas text into pages and named regions, and takes the page textures through a loader.
 * Both factory functions end in `AtlasParser::build`, which parses the whole text, then calls the
 * loader for each page, then drops regions that overrun their page and finally computes texture
 * coordinates. The loader has to run before the last two steps because a page without a "size:"
 * line can get its size only from there. The parser writes straight into the new atlas, so a
 * failed parse discards that atlas while its loader is still null and nothing gets unloaded.
 */
#include "skeleton/Atlas.h"

#include "base/Log.h"
#include "engine/files/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Strips spaces and tabs only, so `parse` has to remove a trailing '\r' itself. Blank text gives
// an empty string, which callers test for.
std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Splits "a, b, c" into exactly `count` finite numbers; false otherwise.
bool parseNumbers(const std::string& text, float* out, int count) {
    size_t start = 0;
    for (int i = 0; i < count; ++i) {
        const size_t comma = text.find(',', start);
        const bool last = i == count - 1;
        // A comma must follow every number but the last: for a count of 2, "1" fails on the first
        // pass and "1,2,3" on the second.
        if (last != (comma == std::string::npos)) return false;
        const std::string token = trim(text.substr(start, last ? std::string::npos : comma - start));
        if (token.empty()) return false;
        char* end = nullptr;
        // `strtod` sets errno on a range error but never clears it, so an old ERANGE would reject
        // a good number.
        errno = 0;
        const double value = std::strtod(token.c_str(), &end);
        // The end check refuses trailing text such as "12px"; the finite check refuses "inf" and
        // "nan", which `strtod` accepts.
        if (*end != '\0' || errno == ERANGE || !std::isfinite(value)) return false;
        out[i] = static_cast<float>(value);
        start = comma + 1;
    }
    return true;
}

// Saturates: an absurd value still lands outside every page and is refused there.
int roundToInt(float value) {
    // The clamp works in double because float cannot hold INT_MAX exactly, and casting an
    // out-of-range value to int is undefined. Halves round away from zero: 2.5 gives 3, -2.5 gives
    // -3.
    return static_cast<int>(std::clamp(std::round(static_cast<double>(value)), double{INT_MIN}, double{INT_MAX}));
}

// "size" is also a region attribute; `parse` tells the two apart by indentation.
bool isPageAttribute(const std::string& key) {
    return key == "format" || key == "filter" || key == "repeat" || key == "size";
}

}  // namespace

// Line-by-line reader of the atlas text; reports the first malformed line.
class AtlasParser {
public:
    // Both arguments are kept by reference and must outlive the parser.
    AtlasParser(Atlas& atlas, const std::string& directory) : atlas_(atlas), directory_(directory) {}

    bool parse(const std::string& text) {
        bool afterEmptyLine = true;  // a text without its leading empty line still starts with a page
        bool inPageHeader = false;
        size_t start = 0;
        // The `<=` gives empty text one pass, and text ending in a newline one more empty line;
        // both count as blank. A last line without a newline sets `start` to size + 1, which ends
        // the loop.
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            start = end + 1;
            ++lineNumber_;

            const std::string content = trim(line);
            if (content.empty()) {
                afterEmptyLine = true;
                currentRegion_ = -1;
                continue;
            }
            // The first non-blank line after a blank one is a page name whatever it holds, even if
            // it is indented or contains a colon. Several blank lines in a row act as one.
            if (afterEmptyLine) {
                startPage(content);
                afterEmptyLine = false;
                inPageHeader = true;
                continue;
            }
            const bool indented = line[0] == ' ' || line[0] == '\t';
            const size_t colon = content.find(':');
            // Only the first colon splits, so a value may contain more. A line without a colon
            // gets an empty key, which is no page attribute, and so ends up as a region name.
            const std::string key = colon == std::string::npos ? "" : trim(content.substr(0, colon));
            const std::string value = colon == std::string::npos ? "" : trim(content.substr(colon + 1));
            if (indented && colon != std::string::npos) {
                if (!regionAttribute(key, value)) return false;
            } else if (inPageHeader && !indented && isPageAttribute(key)) {
                if (!pageAttribute(key, value)) return false;
            } else {
                // Once a region has started, an unindented "format: x" is a region name too, until
                // a blank line opens the next page.
                inPageHeader = false;
                startRegion(content);
            }
        }
        if (atlas_.pages_.empty()) return fail("no page");
        return true;
    }

    /// Parses the text into a new atlas and loads its pages; null with a log line when malformed.
    static std::unique_ptr<Atlas> build(const std::string& text, const std::string& directory,
                                        AtlasTextureLoader* loader, const std::string& source);

private:
    // Pages are held by pointer, so the `page` pointers in regions stay valid while `pages_`
    // grows.
    void startPage(const std::string& name) {
        auto page = std::make_unique<AtlasPage>();
        page->name = name;
        page->path = directory_ + name;
        atlas_.pages_.push_back(std::move(page));
        currentRegion_ = -1;
    }

    // A page exists by now, since the first non-blank line makes one. The region is remembered by
    // index because adding to `regions_` can move its elements.
    void startRegion(const std::string& name) {
        AtlasRegion region;
        region.name = name;
        region.page = atlas_.pages_.back().get();
        atlas_.regions_.push_back(region);
        currentRegion_ = static_cast<int>(atlas_.regions_.size()) - 1;
        hasOrig_ = false;
    }

    bool pageAttribute(const std::string& key, const std::string& value) {
        AtlasPage& page = *atlas_.pages_.back();
        if (key == "format") {
            page.format = value;
        } else if (key == "filter") {
            const size_t comma = value.find(',');
            page.minFilter = trim(value.substr(0, comma));
            // A single name serves both filters: "Linear" sets min and mag alike, "Linear,
            // Nearest" sets them apart.
            page.magFilter = comma == std::string::npos ? page.minFilter : trim(value.substr(comma + 1));
        } else if (key == "repeat") {
            page.repeat = value;
        } else {
            // Only "size" is left here, as `parse` lets through just the keys `isPageAttribute`
            // accepts. Zero is allowed and means the size is unknown.
            float size[2];
            if (!parseNumbers(value, size, 2) || size[0] < 0 || size[1] < 0) return fail("bad page size");
            page.width = roundToInt(size[0]);
            page.height = roundToInt(size[1]);
        }
        return true;
    }

    bool regionAttribute(const std::string& key, const std::string& value) {
        // Reached when an indented attribute follows the page lines before any region has been
        // named.
        if (currentRegion_ < 0) return fail("attribute outside a region");
        AtlasRegion& region = atlas_.regions_[currentRegion_];
        float numbers[2];
        if (key == "rotate") {
            if (value != "true" && value != "false") return fail("bad rotate value");
            region.rotate = value == "true";
        } else if (key == "xy") {
            if (!parseNumbers(value, numbers, 2)) return fail("bad xy");
            region.x = roundToInt(numbers[0]);
            region.y = roundToInt(numbers[1]);
        } else if (key == "size") {
            if (!parseNumbers(value, numbers, 2) || numbers[0] < 0 || numbers[1] < 0) return fail("bad size");
            region.width = roundToInt(numbers[0]);
            region.height = roundToInt(numbers[1]);
            // Without an "orig" line the original size equals the stored size. The flag lets the
            // two lines come in either order: an earlier "orig" is not overwritten here, and a
            // later one replaces these values.
            if (!hasOrig_) {
                region.originalWidth = static_cast<float>(region.width);
                region.originalHeight = static_cast<float>(region.height);
            }
        } else if (key == "orig") {
            if (!parseNumbers(value, numbers, 2)) return fail("bad orig");
            region.originalWidth = numbers[0];
            region.originalHeight = numbers[1];
            hasOrig_ = true;
        } else if (key == "offset") {
            if (!parseNumbers(value, numbers, 2)) return fail("bad offset");
            region.offsetX = numbers[0];
            region.offsetY = numbers[1];
        } else if (key == "index") {
            if (!parseNumbers(value, numbers, 1)) return fail("bad index");
            region.index = roundToInt(numbers[0]);
        }
        return true;  // attributes we do not use are skipped
    }

    // Returns false so that callers can leave with `return fail(...)`; `build` adds the line
    // number when it logs the message.
    bool fail(const char* message) {
        error_ = message;
        return false;
    }

    Atlas& atlas_;
    const std::string& directory_;
    std::string error_;
    // Number of the line last read, counting from 1; for "no page" it is the last line of the
    // text.
    int lineNumber_ = 0;
    // Index into the atlas's `regions_`, or -1 while no region is open.
    int currentRegion_ = -1;
    // Whether the open region has had its "orig" line.
    bool hasOrig_ = false;
};

namespace {

// Checked in 64 bits: a position and size each within int may not add up within it.
bool liesOnPage(const AtlasRegion& region) {
    // A rotated region swaps its sides on the page: 100 x 50 covers 50 wide and 100 high. Edges
    // may touch the border, so x 90 with width 10 fits a page 100 wide.
    const AtlasPage& page = *region.page;
    if (page.width <= 0 || page.height <= 0) return true;  // no size known to check against
    const int64_t right = int64_t{region.x} + (region.rotate ? region.height : region.width);
    const int64_t bottom = int64_t{region.y} + (region.rotate ? region.width : region.height);
    return region.x >= 0 && region.y >= 0 && right <= page.width && bottom <= page.height;
}

// Expects a region that passed `liesOnPage`, which keeps the int sums within the page size. On a
// page 256 wide, x 64 and width 32 give u 0.25 and u2 0.375. With no page size the coordinates
// stay 0.
void computeTextureCoordinates(AtlasRegion& region) {
    const AtlasPage& page = *region.page;
    if (page.width <= 0 || page.height <= 0) return;
    const int pageWidth = region.rotate ? region.height : region.width;
    const int pageHeight = region.rotate ? region.width : region.height;
    region.u = static_cast<float>(region.x) / page.width;
    region.v = static_cast<float>(region.y) / page.height;
    region.u2 = static_cast<float>(region.x + pageWidth) / page.width;
    region.v2 = static_cast<float>(region.y + pageHeight) / page.height;
}

}  // namespace

std::unique_ptr<Atlas> AtlasParser::build(const std::string& text, const std::string& directory,
                                          AtlasTextureLoader* loader, const std::string& source) {
    // `make_unique` cannot reach the private constructor; this class can, as a friend.
    std::unique_ptr<Atlas> atlas(new Atlas());
    AtlasParser parser(*atlas, directory);
    if (!parser.parse(text)) {
        log("atlas %s: line %d: %s", source.c_str(), parser.lineNumber_, parser.error_.c_str());
        return nullptr;
    }
    // Textures are taken only once the whole text is known to be good.
    atlas->loader_ = loader;
    // The loader may fill in a missing page size here, so nothing that depends on page sizes may
    // move above this loop.
    for (auto& page : atlas->pages_) {
        page->loader = loader;
        if (loader) loader->loadPage(*page, page->path);
    }
    std::vector<AtlasRegion>& regions = atlas->regions_;
    regions.erase(std::remove_if(regions.begin(), regions.end(),
                                 [&source](const AtlasRegion& region) {
                                     if (liesOnPage(region)) return false;
                                     log("atlas %s: region %s at %d, %d sized %d x %d lies outside its %d x %d "
                                         "page; dropped",
                                         source.c_str(), region.name.c_str(), region.x, region.y, region.width,
                                         region.height, region.page->width, region.page->height);
                                     return true;
                                 }),
                  regions.end());
    for (AtlasRegion& region : regions) computeTextureCoordinates(region);
    return atlas;
}

std::unique_ptr<Atlas> Atlas::createFromText(const std::string& text, const std::string& directory,
                                             AtlasTextureLoader* loader) {
    // The last argument only names the source in log lines, as text has no file name.
    return AtlasParser::build(text, directory, loader, "text in \"" + directory + "\"");
}

std::unique_ptr<Atlas> Atlas::createFromFile(const std::string& path, AtlasTextureLoader* loader) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty() || !files->isFileExist(fullPath)) {
        log("atlas %s: cannot read the file", path.c_str());
        return nullptr;
    }
    const std::string text = files->getStringFromFile(fullPath);
    // Pages lie beside the atlas under the name it was given, so they resolve the same way.
    const size_t slash = path.rfind('/');
    // The slash is kept because `startPage` joins folder and name directly: "ui/hero.atlas" gives
    // "ui/", and "hero.atlas" gives an empty folder.
    const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    return AtlasParser::build(text, directory, loader, path);
}

// Runs `unloadPage` for every page, including those left without a texture, while the pages still
// exist. `loader_` is null when the atlas was made without a loader or its text was malformed.
Atlas::~Atlas() {
    if (!loader_) return;
    for (auto& page : pages_) loader_->unloadPage(*page);
}

Texture2D* AtlasPage::getTexture() {
    if (texturePending && loader) {
        // Cleared before the call so that a loader which still cannot take the texture can set it
        // again, and the next `getTexture` retries.
        texturePending = false;
        loader->loadPage(*this, path);
    }
    return texture;
}

// Searches in file order, so the first of several equal names wins and the cost grows with the
// number of regions. The pointer stays valid for the life of the atlas.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const AtlasRegion& region : regions_)
        if (region.name == name) return &region;
    return nullptr;
}

}  // namespace engine
