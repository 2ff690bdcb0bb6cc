// Atlas pages take their textures from the registry first, then the texture cache; workers never load.

#include <gtest/gtest.h>

#include "support/SkeletonFixture.h"
#include "base/Log.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonTextureLoader.h"
#include "skeleton/TextureRegistry.h"
#include "support/TestApp.h"

#include <atomic>
#include <functional>
#include <thread>

using namespace engine;
using namespace skeletontest;

namespace {

class TextureLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.writeAsset("pages/page.png", testsupport::encodePng(testsupport::Pixels::filled(32, 16, 255, 0, 0, 255)));
        app.writeAsset("pages/other.png", testsupport::encodePng(testsupport::Pixels::filled(8, 8, 0, 255, 0, 255)));
    }

    static std::unique_ptr<Atlas> atlasOf(const std::string& pageLine) {
        return Atlas::createFromText("\n" + pageLine + "\nregion\n  xy: 8, 4\n  size: 8, 4\n", "pages/",
                                     SkeletonTextureLoader::getInstance());
    }
    /// Runs the function on a thread of its own and waits for it.
    static void onWorker(const std::function<void()>& work) {
        std::thread worker(work);
        worker.join();
    }
    static Texture2D* cached(const std::string& path) { return TextureCache::getInstance()->addImage(path); }

    testsupport::TestApp app;
};

}  // namespace

TEST_F(TextureLoaderTest, TheRegistryKeepsTheFirstTextureOfANameAndHoldsNoReference) {
    Texture2D* page = cached("pages/page.png");
    Texture2D* other = cached("pages/other.png");
    ASSERT_TRUE(page && other);
    TextureRegistry* registry = TextureRegistry::getInstance();
    EXPECT_TRUE(registry->add("key", page));
    EXPECT_FALSE(registry->add("key", other));
    EXPECT_FALSE(registry->add("", other));
    EXPECT_FALSE(registry->add("none", nullptr));
    EXPECT_EQ(registry->find("key"), page);
    EXPECT_EQ(page->getReferenceCount(), 1u);
    EXPECT_TRUE(registry->add("second", other));
    registry->remove("key");
    registry->remove("never added");
    EXPECT_EQ(registry->find("key"), nullptr);
    EXPECT_EQ(registry->find("second"), other);
    registry->clear();
    EXPECT_EQ(registry->find("second"), nullptr);
}

TEST_F(TextureLoaderTest, OnTheMainThreadAPageTakesTheRegisteredTextureBeforeTheFileAndHoldsIt) {
    Texture2D* registered = cached("pages/other.png");
    ASSERT_NE(registered, nullptr);
    TextureRegistry::getInstance()->add("pages/page.png", registered);
    {
        auto atlas = atlasOf("page.png");
        ASSERT_TRUE(atlas);
        AtlasPage& page = *atlas->getPages()[0];
        EXPECT_EQ(page.getTexture(), registered);
        EXPECT_EQ(registered->getReferenceCount(), 2u);
        EXPECT_EQ(page.width, 8);  // the texture's size, the atlas giving none
        EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("pages/page.png"), nullptr);
    }
    EXPECT_EQ(registered->getReferenceCount(), 1u);
    TextureRegistry::getInstance()->clear();

    {
        auto atlas = atlasOf("page.png");
        ASSERT_TRUE(atlas);
        Texture2D* loaded = atlas->getPages()[0]->getTexture();
        ASSERT_NE(loaded, nullptr);  // through the cache, from the file
        EXPECT_EQ(loaded, TextureCache::getInstance()->getTextureForKey("pages/page.png"));
        EXPECT_EQ(loaded->getReferenceCount(), 2u);
        EXPECT_FLOAT_EQ(atlas->getRegions()[0].u, 0.25f);
        EXPECT_FLOAT_EQ(atlas->getRegions()[0].v2, 0.5f);
        // Dropped by the cache, the texture lives on with the page.
        TextureCache::getInstance()->removeAllTextures();
        EXPECT_EQ(loaded->getReferenceCount(), 1u);
        EXPECT_EQ(atlas->getPages()[0]->getTexture(), loaded);
    }
    setLogToStderr(false);
    auto missing = atlasOf("missing.png");
    setLogToStderr(true);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->getPages()[0]->getTexture(), nullptr);
}

// The preloader has the page textures loaded on the main thread before a worker reads the atlas.
TEST_F(TextureLoaderTest, OnAWorkerAPageOnlyFindsItsSizeAndTakesTheTextureAtItsFirstUseOnTheMainThread) {
    Texture2D* texture = cached("pages/page.png");
    ASSERT_NE(texture, nullptr);
    std::unique_ptr<Atlas> found, unsized, sized;
    onWorker([&] {
        found = atlasOf("page.png");
        unsized = atlasOf("other.png");  // not in the cache: never loaded here
        sized = Atlas::createFromText("\nother.png\nsize: 8, 8\nregion\n  size: 4, 4\n", "pages/",
                                      SkeletonTextureLoader::getInstance());
    });
    ASSERT_TRUE(found && unsized && sized);
    AtlasPage& page = *found->getPages()[0];
    EXPECT_EQ(page.texture, nullptr);
    EXPECT_TRUE(page.texturePending);
    EXPECT_EQ(page.width, 32);
    EXPECT_FLOAT_EQ(found->getRegions()[0].u, 0.25f);
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("pages/other.png"), nullptr);

    EXPECT_EQ(page.getTexture(), texture);
    EXPECT_EQ(texture->getReferenceCount(), 2u);
    // Unknown size and no texture: the region cannot be mapped, so the page stays without one.
    EXPECT_FALSE(unsized->getPages()[0]->texturePending);
    EXPECT_EQ(unsized->getPages()[0]->getTexture(), nullptr);
    // A page that knows its size loads its file on the main thread.
    Texture2D* late = sized->getPages()[0]->getTexture();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late, TextureCache::getInstance()->getTextureForKey("pages/other.png"));

    // Freed on a worker, an atlas hands its releases to the main thread's next frame.
    onWorker([&] { found.reset(); });
    EXPECT_EQ(texture->getReferenceCount(), 2u);
    app.stepFrames(1);
    EXPECT_EQ(texture->getReferenceCount(), 1u);
}

// The main thread may purge the texture cache while a worker reads an atlas: the worker reads a page's size
// under the cache's lock, never through a texture pointer the purge can free meanwhile (the sanitizer builds
// catch a read of freed or unordered memory).
TEST_F(TextureLoaderTest, AWorkerReadsPageSizesWhileTheMainThreadPurges) {
    std::atomic<bool> stop{false};
    std::atomic<int> sized{0};
    ASSERT_NE(cached("pages/page.png"), nullptr);
    std::thread worker([&] {
        while (!stop) {
            std::unique_ptr<Atlas> atlas = atlasOf("page.png");
            if (atlas && atlas->getPages()[0]->width == 32) ++sized;
        }
    });
    // The worker's first read finds the page cached; the purges below then race its later reads.
    for (long spins = 0; sized == 0 && spins < 100000000L; ++spins) std::this_thread::yield();
    EXPECT_GT(sized, 0) << "the worker found the page while it was cached";
    for (int round = 0; round < 200; ++round) {
        TextureCache::getInstance()->removeAllTextures();
        EXPECT_NE(cached("pages/page.png"), nullptr);
    }
    stop = true;
    worker.join();
}
