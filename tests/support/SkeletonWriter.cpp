/*
 * Collects bones, atlas pages, attachments and animations, then writes a PNG for each page, one
 * atlas text and one skeleton JSON. Regions go to the page added last, so page() must come before
 * region(). Slots and skins are never declared: write() derives them from the attachments, in
 * order of first use. Writing changes nothing in the writer, so one writer can fill several
 * folders.
 */
#include "support/SkeletonWriter.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "framework/GXUtilsNumberText.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace testsupport {

namespace {

// Transparent columns after each region, so that linear filtering at an edge does not blend in the
// neighbour's colour.
constexpr int kRegionGap = 8;

std::string number(float value) {
    char text[32];
    // Six significant digits without trailing zeros: 0.5 gives "0.5" and 100 gives "100".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Nothing is escaped, so names must not contain quotes, backslashes or control characters.
std::string jsonText(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

SkeletonWriter& SkeletonWriter::bone(const std::string& name, float x, float y) {
    bones_.push_back({name, x, y});
    return *this;
}

SkeletonWriter& SkeletonWriter::page(const std::string& file) {
    pages_.push_back({file, {}});
    return *this;
}

SkeletonWriter& SkeletonWriter::region(const std::string& name, uint32_t rgba, int width, int height) {
    // The empty picture marks a plain region, which write() fills with the colour, read as
    // 0xRRGGBBAA.
    pages_.back().regions.push_back({name, rgba, width, height, {}});
    return *this;
}

SkeletonWriter& SkeletonWriter::region(const std::string& name, Pixels picture) {
    // Read before the move below, so nothing depends on the moved-from picture.
    const int width = picture.width, height = picture.height;
    pages_.back().regions.push_back({name, 0, width, height, std::move(picture)});
    return *this;
}

SkeletonWriter& SkeletonWriter::attachment(const std::string& slot, const std::string& name, const std::string& region,
                                           float x, float y, float width, float height, const std::string& skin) {
    // The current swaying_ is copied into the attachment, so a later swaying() does not affect it.
    attachments_.push_back({slot, name, region, skin, x, y, width, height, swaying_});
    return *this;
}

SkeletonWriter& SkeletonWriter::swaying() {
    swaying_ = true;
    return *this;
}

SkeletonWriter& SkeletonWriter::animation(const std::string& name, float seconds) {
    // The first length given for a name wins: "idle" at 1 s and then at 2 s stays 1 s. This also
    // keeps the JSON keys unique.
    for (const auto& known : animations_)
        if (known.first == name) return *this;
    animations_.emplace_back(name, seconds);
    return *this;
}

SkeletonWriter& SkeletonWriter::animations(const std::string& hashJoined, float seconds) {
    std::vector<std::string> names;
    gxtext::splitAt(hashJoined, '#', names);
    for (const std::string& name : names)
        if (!name.empty()) animation(name, seconds);
    return *this;
}

void SkeletonWriter::write(const std::string& folderBelow, const std::string& base) const {
    const auto writeAsset = [&folderBelow](const std::string& file, const std::string& content) {
        writeFileBelow(folderBelow, file, content);
    };
    // "a/b/hero" gives "a/b/". Without a slash rfind returns npos, which wraps to 0 when 1 is
    // added, so the folder is empty.
    const std::string folder = base.substr(0, base.rfind('/') + 1);
    std::string atlas;
    for (const Page& page : pages_) {
        // The page must be measured before its pixels can be made. Regions 32 and 16 wide give 32
        // + 8 + 16 + 8 = 64 columns, as high as the tallest region.
        int width = 0, height = 0;
        for (const Region& region : page.regions) {
            width += region.width + kRegionGap;
            height = std::max(height, region.height);
        }
        Pixels pixels = Pixels::filled(width, height, 0, 0, 0, 0);
        atlas += "\n" + page.file + "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
        int x = 0;
        for (const Region& region : page.regions) {
            if (region.picture.rgba.empty()) {
                pixels.fill(x, 0, region.width, region.height, region.rgba >> 24, (region.rgba >> 16) & 0xff,
                            (region.rgba >> 8) & 0xff, region.rgba & 0xff);
            } else {
                // Copied row by row because the picture and the page have different row lengths.
                // On a page 64 wide, row 2 of a region at x 40 starts at byte 4 * (2 * 64 + 40) =
                // 672.
                for (int row = 0; row < region.height; ++row)
                    std::copy_n(region.picture.rgba.begin() + 4 * row * region.width, 4 * region.width,
                                pixels.rgba.begin() + 4 * (row * width + x));
            }
            atlas += region.name + "\n  xy: " + std::to_string(x) + ", 0\n  size: " + std::to_string(region.width) +
                     ", " + std::to_string(region.height) + "\n";
            // Must advance by the same step as the measuring loop, or regions would run past the
            // page.
            x += region.width + kRegionGap;
        }
        writeAsset(folder + page.file, encodePng(pixels));
    }
    writeAsset(base + ".atlas", atlas);

    std::string json = "{\n\"bones\": [ { \"name\": \"root\" }, { \"name\": \"animated\", \"parent\": \"root\" }";
    for (const Bone& bone : bones_)
        json += ", { \"name\": " + jsonText(bone.name) + ", \"parent\": \"root\", \"x\": " + number(bone.x) +
                ", \"y\": " + number(bone.y) + " }";
    json += " ],\n\"slots\": [";
    std::vector<std::string> slots;
    // A slot is written once, from its first attachment, which decides both its bone and what it
    // shows at setup. Later attachments of the same slot only add entries to the skins.
    for (const Attachment& attachment : attachments_) {
        bool known = false;
        for (const std::string& slot : slots) known = known || slot == attachment.slot;
        if (known) continue;
        json += std::string(slots.empty() ? " " : ", ") + "{ \"name\": " + jsonText(attachment.slot) +
                ", \"bone\": " + jsonText(attachment.swaying ? "animated" : "root") +
                ", \"attachment\": " + jsonText(attachment.name) + " }";
        slots.push_back(attachment.slot);
    }
    json += " ],\n\"skins\": {";
    std::vector<std::string> skins;
    for (const Attachment& attachment : attachments_) {
        bool known = false;
        for (const std::string& skin : skins) known = known || skin == attachment.skin;
        if (!known) skins.push_back(attachment.skin);
    }
    for (size_t s = 0; s < skins.size(); ++s) {
        json += std::string(s ? ", " : " ") + jsonText(skins[s]) + ": {";
        bool first = true;
        for (const std::string& slot : slots) {
            std::string entries;
            for (const Attachment& attachment : attachments_) {
                // Several attachments of one slot in one skin are joined into a single object, as
                // a repeated slot key could hide the earlier ones.
                if (attachment.skin != skins[s] || attachment.slot != slot) continue;
                entries += std::string(entries.empty() ? "" : ", ") + jsonText(attachment.name) +
                           ": { \"path\": " + jsonText(attachment.region) + ", \"x\": " + number(attachment.x) +
                           ", \"y\": " + number(attachment.y) + ", \"width\": " + number(attachment.width) +
                           ", \"height\": " + number(attachment.height) + " }";
            }
            // A slot unused by this skin is left out. The comma therefore depends on whether a
            // slot was written, not on the loop position.
            if (entries.empty()) continue;
            json += std::string(first ? " " : ", ") + jsonText(slot) + ": { " + entries + " }";
            first = false;
        }
        json += " }";
    }
    json += " },\n\"animations\": {";
    // Each animation turns only the "animated" bone, so only swaying slots move. For 1 s the angle
    // is 0 at 0, 10 at 0.5 and 0 again at 1, so a loop closes without a jump.
    for (size_t a = 0; a < animations_.size(); ++a)
        json += std::string(a ? ", " : " ") + jsonText(animations_[a].first) +
                ": { \"bones\": { \"animated\": { \"rotate\": [ { \"time\": 0, \"angle\": 0 }, { \"time\": " +
                number(animations_[a].second / 2) + ", \"angle\": 10 }, { \"time\": " + number(animations_[a].second) +
                ", \"angle\": 0 } ] } } }";
    json += " }\n}\n";
    writeAsset(base + ".json", json);
}

void SkeletonWriter::write(const TestApp& app, const std::string& base) const { write(app.assetsPath(), base); }

}  // namespace testsupport
