// Skeletons are parsed on the preloader's two workers at once; nothing in a parse may be shared.

#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "skeleton/SkeletonJson.h"
#include "support/TempDir.h"

#include <thread>

using namespace engine;
using namespace skeletontest;

TEST(WorkerParse, TwoThreadsParseTwoSkeletonsAtOnce) {
    testsupport::TempDir dir;
    const std::string atlasPaths[2] = {dir.write("a/one.atlas", fixtureAtlasText()),
                                       dir.write("b/two.atlas", fixtureAtlasText())};
    const std::string skeletonPaths[2] = {dir.write("a/one.json", fixtureSkeletonJson()),
                                          dir.write("b/two.json", fixtureSkeletonJson())};
    size_t animations[2] = {};
    auto parse = [&](int which) {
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
    EXPECT_EQ(animations[0], 3u);
    EXPECT_EQ(animations[1], 3u);
}
