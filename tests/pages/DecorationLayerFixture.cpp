/*
 * Prepares the world the sticker tests run in and gives them helpers to read and write sticker
 * files. The constructor puts the picture, skeleton and sound files in place before it runs the
 * scene, so that layers and stickers made later can load them. The saved-file helpers share the
 * "decos" list of strings as their format.
 */
#include "pages/DecorationLayerFixture.h"

#include "audio/SoundTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/files/FileUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "support/ImageFixtures.h"
#include "support/SkeletonFixture.h"
#include "support/SoundFixtures.h"

namespace decotest {

namespace {

constexpr const char* kThrowSound = "Common:011";

// One sound key stands for several files, kept in a single string with ':' between them. The key
// must exist in the configuration, since the result of find is dereferenced unchecked.
std::vector<std::string> filesOfSound(const std::string& key) {
    std::vector<std::string> files;
    gxtext::splitAt(ConfigDataTemplate<SoundTemplate>::find(key)->files, ':', files);
    return files;
}

}  // namespace

DecorationLayerTest::DecorationLayerTest() {
    app.writeAsset(kStar, testsupport::encodePng(testsupport::Pixels::filled(40, 40, 255, 200, 0, 255)));
    skeletontest::writeFixtureFiles(app);
    for (const std::string& file : filesOfSound(kThrowSound)) app.writeAsset(file, testsupport::wavBytes(0.05));
    scene = engine::Scene::create();
    app.runScene(scene);
}

DecorationLayer* DecorationLayerTest::addLayer() {
    DecorationLayer* layer = DecorationLayer::create(kArea.size, true, true);
    // The layer is placed by its centre: 300 + 400 / 2 = 500 and 250 + 300 / 2 = 400.
    layer->setPosition(kArea.origin.x + kArea.size.width / 2, kArea.origin.y + kArea.size.height / 2);
    scene->addChild(layer);
    return layer;
}

std::vector<std::string> DecorationLayerTest::savedEntries(const std::string& file) const {
    const engine::ValueMap root = engine::FileUtils::getInstance()->getValueMapFromFile(app.writablePath() + file);
    std::vector<std::string> entries;
    for (const engine::Value& entry : root.at("decos").asValueVector()) entries.push_back(entry.asString());
    return entries;
}

void DecorationLayerTest::writeEntries(const std::string& file, const std::vector<std::string>& entries) const {
    engine::ValueVector strings;
    for (const std::string& entry : entries) strings.emplace_back(entry);
    engine::ValueMap root;
    root.set("decos", engine::Value(strings));
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(root, app.writablePath() + file));
}

int DecorationLayerTest::throwSounds() {
    // Sums the starts over the key's files, so it does not matter which of them was played.
    return static_cast<int>(testsupport::startedCount(filesOfSound(kThrowSound)));
}

}  // namespace decotest
