/*
 * Composes test skeletons and writes them, with their atlas pages, among the assets of a TestApp.
 * A character's writer chains bones, pages, regions and attachments on a SkeletonWriter, passes it
 * through withRowAnimations for the animations the character's ModelConfig row names, and writes
 * the result to that row's skeletonFile. The model table therefore has to hold the row before the
 * character can be written. The think bubble takes its path from Model and needs no row.
 */
#include "support/CharacterSkeletons.h"

#include "characters/Model.h"
#include "config/ConfigDataTemplate.h"
#include "config/ModelConfig.h"
#include "support/ImageFixtures.h"

namespace modeltest {

// The colour is packed with red in the top byte and alpha in the lowest: kYellow, 0xffff00ff,
// splits into 255, 255, 0, 255.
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

// The name must have a row in the model table, since the pointer from find is dereferenced as it
// comes.
const ModelConfig& rowOf(const std::string& name) { return *ConfigDataTemplate<ModelConfig>::find(name); }

// Adds to the given writer and returns that same writer, so the caller can chain write onto it.
// The row supplies the auto and click animations; idle, walk and sad are added whatever the row
// says.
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

// Both hair attachments share the slot and the name "hair" and differ in region and skin, so the
// chosen skin alone decides between red and green. Attachments are placed by their centre: the
// body at y 350, 700 high, spans 0 to 700.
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

// One region goes on each page, so each skin's face comes from a picture of its own. Path and
// animations are read from the row "fguest_a" alone.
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

    // Here the three skins show the same body region, so they differ in name but not in look.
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
    // The page is named after the last part of the skeleton path: "a/b/guest" gives "guest.png".
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    const std::string page = row.skeletonFile.substr(row.skeletonFile.rfind('/') + 1) + ".png";
    SkeletonWriter writer;
    // Half the touch height as the centre puts the lower edge at the root: a height of 600 is
    // centred at 300 and spans 0 to 600.
    writer.bone("zui", 0, 500).page(page).region("body", kBlue).attachment("body", "body", "body", 0,
                                                                           size.height / 2, size.width, size.height);
    // A row without a skin name gets no face, and its skeleton keeps to the body.
    if (!row.skinName.empty()) writer.attachment("face", "face", "body", 0, 600, 60, 60, row.skinName);
    withRowAnimations(writer, modelName, extraAnimations).write(app, row.skeletonFile);
}

void writeFox(const testsupport::TestApp& app) {
    SkeletonWriter writer;
    writer.bone("zui", 100, 250).page("pet001.png").region("body", kBlue).attachment("body", "body", "body", 0, 195, 330, 390);
    withRowAnimations(writer, "fox").write(app, rowOf("fox").skeletonFile);
}

}  // namespace modeltest
