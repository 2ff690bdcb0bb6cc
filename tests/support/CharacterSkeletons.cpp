#include "support/CharacterSkeletons.h"

#include <algorithm>
#include <cstdio>

#include "characters/Model.h"
#include "config/ConfigDataTemplate.h"
#include "config/ModelConfig.h"
#include "framework/GXUtilsNumberText.h"
#include "support/ImageFixtures.h"

namespace modeltest {

namespace {

constexpr int kRegionGap = 8;

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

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
    pages_.back().regions.push_back({name, rgba, width, height});
    return *this;
}

SkeletonWriter& SkeletonWriter::attachment(const std::string& slot, const std::string& name, const std::string& region,
                                           float x, float y, float width, float height, const std::string& skin) {
    attachments_.push_back({slot, name, region, skin, x, y, width, height});
    return *this;
}

SkeletonWriter& SkeletonWriter::animation(const std::string& name, float seconds) {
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

void SkeletonWriter::write(const testsupport::TestApp& app, const std::string& base) const {
    const std::string folder = base.substr(0, base.rfind('/') + 1);
    std::string atlas;
    for (const Page& page : pages_) {
        int width = 0, height = 0;
        for (const Region& region : page.regions) {
            width += region.width + kRegionGap;
            height = std::max(height, region.height);
        }
        testsupport::Pixels pixels = testsupport::Pixels::filled(width, height, 0, 0, 0, 0);
        atlas += "\n" + page.file + "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
        int x = 0;
        for (const Region& region : page.regions) {
            pixels.fill(x, 0, region.width, region.height, region.rgba >> 24, (region.rgba >> 16) & 0xff,
                        (region.rgba >> 8) & 0xff, region.rgba & 0xff);
            atlas += region.name + "\n  xy: " + std::to_string(x) + ", 0\n  size: " + std::to_string(region.width) +
                     ", " + std::to_string(region.height) + "\n";
            x += region.width + kRegionGap;
        }
        app.writeAsset(folder + page.file, testsupport::encodePng(pixels));
    }
    app.writeAsset(base + ".atlas", atlas);

    std::string json = "{\n\"bones\": [ { \"name\": \"root\" }, { \"name\": \"animated\", \"parent\": \"root\" }";
    for (const Bone& bone : bones_)
        json += ", { \"name\": " + jsonText(bone.name) + ", \"parent\": \"root\", \"x\": " + number(bone.x) +
                ", \"y\": " + number(bone.y) + " }";
    json += " ],\n\"slots\": [";
    std::vector<std::string> slots;
    for (const Attachment& attachment : attachments_) {
        bool known = false;
        for (const std::string& slot : slots) known = known || slot == attachment.slot;
        if (known) continue;
        json += std::string(slots.empty() ? " " : ", ") + "{ \"name\": " + jsonText(attachment.slot) +
                ", \"bone\": \"root\", \"attachment\": " + jsonText(attachment.name) + " }";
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
                if (attachment.skin != skins[s] || attachment.slot != slot) continue;
                entries += std::string(entries.empty() ? "" : ", ") + jsonText(attachment.name) +
                           ": { \"path\": " + jsonText(attachment.region) + ", \"x\": " + number(attachment.x) +
                           ", \"y\": " + number(attachment.y) + ", \"width\": " + number(attachment.width) +
                           ", \"height\": " + number(attachment.height) + " }";
            }
            if (entries.empty()) continue;
            json += std::string(first ? " " : ", ") + jsonText(slot) + ": { " + entries + " }";
            first = false;
        }
        json += " }";
    }
    json += " },\n\"animations\": {";
    for (size_t a = 0; a < animations_.size(); ++a)
        json += std::string(a ? ", " : " ") + jsonText(animations_[a].first) +
                ": { \"bones\": { \"animated\": { \"rotate\": [ { \"time\": 0, \"angle\": 0 }, { \"time\": " +
                number(animations_[a].second) + ", \"angle\": 10 } ] } } }";
    json += " }\n}\n";
    app.writeAsset(base + ".json", json);
}

void writePicture(const testsupport::TestApp& app, const std::string& file, uint32_t rgba, int size) {
    app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(
                             size, size, rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff)));
}

void writeBubble(const testsupport::TestApp& app) {
    SkeletonWriter()
        .bone("air", 0, 60)
        .page("air.png")
        .region("cloud", kYellow)
        .attachment("cloud", "cloud", "cloud", 0, 30, 80, 60)
        .animation("aniStart", 0.3f)
        .animation("aniIdle", 1.0f)
        .animation("aniEnd", 0.3f)
        .write(app, Model::kBubbleSkeletonFile);
}

namespace {

const ModelConfig& rowOf(const std::string& name) { return *ConfigDataTemplate<ModelConfig>::find(name); }

SkeletonWriter& withRowAnimations(SkeletonWriter& writer, const std::string& name,
                                  const std::vector<std::string>& extraAnimations = {}) {
    const ModelConfig& row = rowOf(name);
    for (const std::string& extra : extraAnimations) writer.animation(extra, 1.0f);
    return writer.animation("aniIdle", 2.0f)
        .animation("aniWalk", 1.0f)
        .animation("aniSad", 1.0f)
        .animations(row.autoAnimations, 1.0f)
        .animations(row.clickAnimations, 1.0f);
}

}  // namespace

void writeHeroine(const testsupport::TestApp& app, const std::vector<std::string>& extraAnimations) {
    SkeletonWriter writer;
    writer.bone("zui", 0, 500)
        .page("mirra.png")
        .region("body", kBlue)
        .region("hair01", kRed)
        .region("hair02", kGreen)
        .region("crown", kYellow, 16, 16)
        .region("mask", kYellow)
        .region("maskh", kYellow)
        .attachment("body", "body", "body", 0, 350, 180, 700)
        .attachment("hair", "hair", "hair01", 0, 650, 100, 40, "mirra01")
        .attachment("hair", "hair", "hair02", 0, 650, 100, 40, "mirra02")
        .attachment("crown", "mirra/crown/clothes000", "crown", 0, 720, 32, 32)
        .attachment("mask", "mirra/mask/clothes000", "mask", 0, 560, 16, 16)
        .attachment("maskh", "mirra/maskh/clothes000", "maskh", 0, 580, 16, 16);
    withRowAnimations(writer, "mirra", extraAnimations).write(app, rowOf("mirra").skeletonFile);
}

void writeFemaleGuests(const testsupport::TestApp& app) {
    SkeletonWriter guests;
    guests.bone("zui", 0, 500)
        .page("fguest.png")
        .region("body", kBlue)
        .page("fguest2.png")
        .region("skin_a", kRed)
        .page("fguest3.png")
        .region("skin_b", kGreen)
        .page("fguest4.png")
        .region("skin_c", kYellow)
        .attachment("body", "body", "body", 0, 350, 180, 700)
        .attachment("face", "face", "skin_a", 0, 600, 60, 60, "fguesta")
        .attachment("face", "face", "skin_b", 0, 600, 60, 60, "fguestb")
        .attachment("face", "face", "skin_c", 0, 600, 60, 60, "fguestc");
    withRowAnimations(guests, "fguest_a").write(app, rowOf("fguest_a").skeletonFile);

    SkeletonWriter walking;
    walking.page("fguestwalk.png")
        .region("body", kBlue)
        .attachment("body", "body", "body", 0, 350, 180, 700)
        .attachment("face", "face", "body", 0, 600, 60, 60, "a")
        .attachment("face", "face", "body", 0, 600, 60, 60, "b")
        .attachment("face", "face", "body", 0, 600, 60, 60, "c");
    withRowAnimations(walking, "fguest_a_w").write(app, rowOf("fguest_a_w").skeletonFile);
}

void writePerson(const testsupport::TestApp& app, const std::string& modelName,
                 const std::vector<std::string>& extraAnimations) {
    const ModelConfig& row = rowOf(modelName);
    const engine::Size size = row.touchSize();
    const std::string page = row.skeletonFile.substr(row.skeletonFile.rfind('/') + 1) + ".png";
    SkeletonWriter writer;
    writer.bone("zui", 0, 500).page(page).region("body", kBlue).attachment("body", "body", "body", 0,
                                                                           size.height / 2, size.width, size.height);
    if (!row.skinName.empty()) writer.attachment("face", "face", "body", 0, 600, 60, 60, row.skinName);
    withRowAnimations(writer, modelName, extraAnimations).write(app, row.skeletonFile);
}

void writeFox(const testsupport::TestApp& app) {
    SkeletonWriter writer;
    writer.bone("zui", 100, 250).page("pet001.png").region("body", kBlue).attachment("body", "body", "body", 0, 195, 330, 390);
    withRowAnimations(writer, "fox").write(app, rowOf("fox").skeletonFile);
}

}  // namespace modeltest
