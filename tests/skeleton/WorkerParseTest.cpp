// Skeletons are parsed on the preloader's two workers at once; nothing in a parse may be shared.

#include <gtest/gtest.h>

#include "support/SkeletonFixture.h"
#include "engine/textures/TextureCache.h"
#include "skeleton/SkeletonJson.h"
#include "skeleton/SkeletonTextureLoader.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

#include <thread>

using namespace engine;
using namespace skeletontest;

// Each thread has its own files, atlas, loaders and reader, so the only state the two could meet
// in is state hidden inside the parser or the atlas code.
TEST(WorkerParse, TwoThreadsParseTwoSkeletonsAtOnce) {
    testsupport::TempDir dir;
    const std::string atlasPaths[2] = {dir.write("a/one.atlas", fixtureAtlasText()),
                                       dir.write("b/two.atlas", fixtureAtlasText())};
    const std::string skeletonPaths[2] = {dir.write("a/one.json", fixtureSkeletonJson()),
                                          dir.write("b/two.json", fixtureSkeletonJson())};
    // Each thread writes only its own element, which needs no lock, and the test reads them after
    // both joins. A 0 stays where no parse was completed.
    size_t animations[2] = {};
    auto parse = [&](int which) {
        // Repeated so that the two parses are likely to overlap; a single short one could end
        // before the other thread starts.
        for (int round = 0; round < 20; ++round) {
            RecordingTextureLoader textures;  // stands for textures already in the cache
            auto atlas = Atlas::createFromFile(atlasPaths[which], &textures);
            if (!atlas) return;
            AtlasAttachmentLoader loader(*atlas);
            SkeletonJson reader(loader);
            auto data = reader.readSkeletonDataFile(skeletonPaths[which]);
            if (!data) return;
            animations[which] = data->animations.size();
        }
    };
    std::thread first(parse, 0), second(parse, 1);
    first.join();
    second.join();
    // The fixture's three animations are idle, jump and wave.
    EXPECT_EQ(animations[0], 3u);
    EXPECT_EQ(animations[1], 3u);
}

// Here both threads go through the one shared texture loader and texture cache. The pages have the
// same file name in two folders, so mixing up their paths would show as a wrong texture.
TEST(WorkerParse, TwoThreadsParseWithTheEnginesLoaderOnceThePagesAreCached) {
    testsupport::TestApp app;
    const char* folders[2] = {"one/", "two/"};
    for (const char* folder : folders) {
        app.writeAsset(std::string(folder) + "fixture.png", testsupport::encodePng(fixturePagePixels()));
        app.writeAsset(std::string(folder) + "fixture.atlas", fixtureAtlasText());
        app.writeAsset(std::string(folder) + "fixture.json", fixtureSkeletonJson());
        // Must happen before the threads start: a worker loads no texture and can only find a
        // page's size in the cache.
        ASSERT_NE(TextureCache::getInstance()->addImage(std::string(folder) + "fixture.png"), nullptr);
    }
    // Declared after the app, so the atlases and the textures their pages hold are released while
    // the app still exists.
    std::unique_ptr<Atlas> atlases[2];
    std::unique_ptr<SkeletonData> data[2];
    auto parse = [&](int which) {
        const std::string folder = folders[which];
        atlases[which] = Atlas::createFromFile(folder + "fixture.atlas", SkeletonTextureLoader::getInstance());
        // An early return leaves the data null, which the assertion after the joins reports on the
        // main thread.
        if (!atlases[which]) return;
        AtlasAttachmentLoader loader(*atlases[which]);
        data[which] = SkeletonJson(loader).readSkeletonDataFile(folder + "fixture.json");
    };
    std::thread first(parse, 0), second(parse, 1);
    first.join();
    second.join();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(atlases[i] && data[i]);
        AtlasPage& page = *atlases[i]->getPages()[0];
        // The worker left the texture to be taken later; the getTexture call below, on the main
        // thread, takes it from the cache.
        EXPECT_TRUE(page.texturePending);
        EXPECT_EQ(page.getTexture(), TextureCache::getInstance()->getTextureForKey(std::string(folders[i]) + "fixture.png"));
    }
}
