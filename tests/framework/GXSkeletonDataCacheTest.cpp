// The skeleton-data cache: one parse per skeleton file, removals that never free data a node shows, the load
// failures' log lines, adds from several threads at once, and the asynchronous add.

#include <atomic>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "base/MainThread.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXPreloadFixture.h"
#include "framework/GXSkeletonData.h"
#include "framework/GXSkeletonScene.h"

using namespace engine;
using gxtest::GXSkeletonScene;
using skeletontest::kFixtureAtlasFile;
using skeletontest::kFixtureSkeletonFile;

namespace {

using GXSkeletonDataCacheTest = GXSkeletonScene;

}  // namespace

// The cache is keyed by the skeleton file alone. A second add returns the existing entry, even
// when it names another atlas, and takes no extra reference.
TEST_F(GXSkeletonDataCacheTest, ASkeletonFileIsParsedOnceWhateverTheAtlasNamed) {
    GXSkeletonDataCache* cache = GXSkeletonDataCache::getInstance();
    app.writeAsset("skeleton/other.atlas", skeletontest::fixtureAtlasText());
    GXSkeletonData* first = cache->addSkeletonData(kFixtureSkeletonFile, kFixtureAtlasFile);
    ASSERT_NE(first, nullptr);
    // This single reference is the cache's own.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(cache->addSkeletonData(kFixtureSkeletonFile, kFixtureAtlasFile), first);
    EXPECT_EQ(cache->addSkeletonData(kFixtureSkeletonFile, "skeleton/other.atlas"), first);
    EXPECT_EQ(cache->getSkeletonData(kFixtureSkeletonFile), first);
    EXPECT_EQ(first->getReferenceCount(), 1u);

    GXSkeletonAnimation* a = addNode();
    GXSkeletonAnimation* b = addNode();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getSkeletonData(), first->getSkeletonData());
    EXPECT_EQ(b->getSkeletonData(), first->getSkeletonData());
    // One reference from the cache and one from each of the two nodes.
    EXPECT_EQ(first->getReferenceCount(), 3u);
}

// Data counts as unused when the cache holds the last reference to it. The spare file has no node
// and goes at the first sweep; the shown data goes once its node is gone.
TEST_F(GXSkeletonDataCacheTest, RemovingUnusedDataKeepsWhatANodeShows) {
    GXSkeletonDataCache* cache = GXSkeletonDataCache::getInstance();
    app.writeAsset("skeleton/spare.json", skeletontest::fixtureSkeletonJson());
    ASSERT_NE(cache->addSkeletonData("skeleton/spare.json", kFixtureAtlasFile), nullptr);
    GXSkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    // The frame empties the autorelease pool, which leaves the node to the scene, so that taking
    // it out below really ends its life.
    app.stepFrames(1);

    cache->removeUnusedSkeletonData();
    EXPECT_EQ(cache->getSkeletonData("skeleton/spare.json"), nullptr);
    ASSERT_NE(cache->getSkeletonData(kFixtureSkeletonFile), nullptr);

    node->removeFromParent();
    app.stepFrames(1);
    cache->removeUnusedSkeletonData();
    EXPECT_EQ(cache->getSkeletonData(kFixtureSkeletonFile), nullptr);
}

// Removal drops the cache's entry and its reference, while the node keeps its own, so the data
// stays valid until the node goes.
TEST_F(GXSkeletonDataCacheTest, DataRemovedWhileANodeShowsItStillDraws) {
    GXSkeletonDataCache* cache = GXSkeletonDataCache::getInstance();
    GXSkeletonAnimation* node = addNode();
    ASSERT_NE(node, nullptr);
    const SkeletonData* shown = node->getSkeletonData();

    cache->removeSkeletonData(kFixtureSkeletonFile);
    // Removing a name that is not in the cache has no effect.
    cache->removeSkeletonData("never/added.json");
    EXPECT_EQ(cache->getSkeletonData(kFixtureSkeletonFile), nullptr);
    app.stepFrames(1);
    EXPECT_TRUE(bodyShows());

    GXSkeletonData* again = cache->addSkeletonData(kFixtureSkeletonFile, kFixtureAtlasFile);
    ASSERT_NE(again, nullptr);
    // The file is parsed anew after the removal. Comparing the addresses is meaningful because the
    // node still holds the old data, so its memory cannot have been reused.
    EXPECT_NE(again->getSkeletonData(), shown);

    cache->removeAllSkeletonData();
    app.stepFrames(1);
    EXPECT_TRUE(bodyShows());
}

TEST_F(GXSkeletonDataCacheTest, LoadFailuresGiveNullAndTheirLogLines) {
    // The text breaks off inside a bone entry, so the file exists and can be read but is not valid
    // JSON.
    app.writeAsset("skeleton/broken.json", "{ \"bones\": [ { \"name\": ");
    const struct {
        const char* name;
        const char* skeleton;
        const char* atlas;
        // Pieces of text that must appear in the log. The read error is given as its beginning and
        // its end, which leaves the reason printed between them open. A missing atlas has one
        // line, as the load stops before the skeleton is read.
        std::vector<std::string> lines;
    } cases[] = {
        {"missing atlas", kFixtureSkeletonFile, "skeleton/missing.atlas",
         {"GXUtils: create spine atlas failed: skeleton/fixture.json, skeleton/missing.atlas"}},
        {"missing skeleton", "skeleton/missing.json", kFixtureAtlasFile,
         {"GXUtils: create spine read skeleton data file error: ",
          ", skeleton/missing.json, skeleton/fixture.atlas",
          "GXUtils: create spine data failed: skeleton/missing.json, skeleton/fixture.atlas"}},
        {"broken skeleton", "skeleton/broken.json", kFixtureAtlasFile,
         {"GXUtils: create spine read skeleton data file error: ",
          ", skeleton/broken.json, skeleton/fixture.atlas",
          "GXUtils: create spine data failed: skeleton/broken.json, skeleton/fixture.atlas"}},
    };
    // The failures are expected, so their lines are kept off the error stream; they are still
    // captured for the checks below.
    engine::setLogToStderr(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or a line logged by an earlier one could satisfy this one.
        engine::clearCapturedLog();
        EXPECT_EQ(GXSkeletonDataCache::getInstance()->addSkeletonData(c.skeleton, c.atlas), nullptr);
        EXPECT_EQ(GXSkeletonAnimation::createWithFile(c.skeleton, c.atlas), nullptr);
        // A failed load leaves no entry behind, not even for the valid skeleton file that was
        // paired with a missing atlas.
        EXPECT_EQ(GXSkeletonDataCache::getInstance()->getSkeletonData(c.skeleton), nullptr);
        for (const std::string& line : c.lines) EXPECT_TRUE(engine::capturedLogContains(line)) << line;
    }
    // The setting is global, so it is turned back on for the tests that run after this one.
    engine::setLogToStderr(true);
}

TEST_F(GXSkeletonDataCacheTest, SeveralThreadsAddingAtOnceEachGetData) {
    // On the workers the atlas only finds its page in the texture cache; the main thread loads it first.
    ASSERT_NE(TextureCache::getInstance()->addImage("skeleton/fixture.png"), nullptr);
    const std::vector<std::string> files = {"skeleton/a.json", "skeleton/b.json", "skeleton/c.json"};
    for (const std::string& file : files) app.writeAsset(file, skeletontest::fixtureSkeletonJson());

    GXSkeletonDataCache* cache = GXSkeletonDataCache::getInstance();
    constexpr int kThreads = 4;
    // Holds the workers back until all of them have been created, so that their adds really
    // overlap.
    std::atomic<bool> go{false};
    // Each worker writes to its own inner vector. A single shared vector<bool> would pack flags of
    // several threads into one byte and make the writes race.
    std::vector<std::vector<bool>> found(kThreads, std::vector<bool>(files.size(), false));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value, because the loop changes it while the workers are
        // running.
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (size_t f = 0; f < files.size(); ++f) {
                // Every thread starts on the same file, so some adds overwrite each other's stores.
                const std::string& file = files[(f + static_cast<size_t>(t) / 2) % files.size()];
                found[t][f] = cache->addSkeletonData(file, kFixtureAtlasFile) != nullptr;
            }
        });
    }
    go = true;
    // Joining comes before the results are read: it makes the workers' writes visible here and
    // ends their use of the locals they captured.
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t)
        for (size_t f = 0; f < files.size(); ++f) EXPECT_TRUE(found[t][f]) << t << " " << f;

    // Data overwritten on a worker is released on the main thread, at the next frame.
    app.stepFrames(1);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ASSERT_NE(cache->getSkeletonData(file), nullptr);
        // One reference means that the stored data belongs to the cache alone and that the
        // competing adds left no extra count on it.
        EXPECT_EQ(cache->getSkeletonData(file)->getReferenceCount(), 1u);
        GXSkeletonAnimation* node = GXSkeletonAnimation::createWithFile(file, kFixtureAtlasFile);
        ASSERT_NE(node, nullptr);
        node->setPosition(400, 300);
        scene->addChild(node);
        app.stepFrames(1);
        EXPECT_TRUE(bodyShows());
        // Taken out before the next file, so that the body seen in the next round cannot be this
        // one.
        node->removeFromParent();
    }
}

// The layout preloader's order: the atlas page loads asynchronously, then a worker parses the skeleton and
// hands its completion to the main thread. Each step lands on the frame after the test runs the work.
TEST_F(GXSkeletonDataCacheTest, APreloadOnTheBackgroundExecutorLandsOnTheFrameTheTestChooses) {
    GXSkeletonDataCache* cache = GXSkeletonDataCache::getInstance();
    Director* director = Director::getInstance();
    unsigned int pageFrame = 0, parsedFrame = 0;
    GXSkeletonData* parsed = nullptr;
    // Runs as background work: it fills the cache there and queues the report for the main thread.
    const auto parseOnWorker = [&] {
        GXSkeletonData* data = cache->addSkeletonData(kFixtureSkeletonFile, kFixtureAtlasFile);
        // The pointer is captured by value, since the local is gone when the queued function runs;
        // the other captures are locals of the test, which are still alive then.
        director->getScheduler()->runOnMainThread([&, data] {
            parsed = data;
            parsedFrame = director->getTotalFrames();
        });
    };
    TextureCache::getInstance()->addImageAsync(
        "skeleton/fixture.png",
        [&](Texture2D*) {
            pageFrame = director->getTotalFrames();
            app.backgroundExecutor().post(parseOnWorker);
        },
        [] { ADD_FAILURE(); });

    // Frames alone do not finish the image load; its work waits until the test runs it.
    app.stepFrames(2);
    const unsigned int decodeRun = director->getTotalFrames();
    // The returned count shows that exactly one job was waiting, the image load, and that the
    // parse had not been posted yet.
    EXPECT_EQ(app.runBackgroundWork(), 1u);
    app.stepFrames(1);
    // The callback ran inside the frame just stepped, and the frame counter goes up after such
    // callbacks. It therefore still read the value noted before the step.
    EXPECT_EQ(pageFrame, decodeRun);
    app.stepFrames(2);
    EXPECT_EQ(cache->getSkeletonData(kFixtureSkeletonFile), nullptr) << "the parse waits for the test";
    const unsigned int parseRun = director->getTotalFrames();
    // The second job is the parse. The cache has the data as soon as it returns, but the report
    // arrives a frame later.
    EXPECT_EQ(app.runBackgroundWork(), 1u);
    EXPECT_NE(cache->getSkeletonData(kFixtureSkeletonFile), nullptr);
    EXPECT_EQ(parsed, nullptr) << "reported on the main thread";
    app.stepFrames(1);
    EXPECT_EQ(parsedFrame, parseRun);
    ASSERT_EQ(parsed, cache->getSkeletonData(kFixtureSkeletonFile));

    // The worker only read the page's size; a node takes the texture on the main thread and draws.
    ASSERT_NE(addNode(), nullptr);
    app.stepFrames(1);
    EXPECT_TRUE(bodyShows());
}

// The asynchronous add reports its start before it returns and parses later; the callback runs on
// the main thread once the data can be found in the cache.
TEST_F(GXSkeletonDataCacheTest, AsynchronousAddsGoThroughThePreloaderAndCallBackWithBothFiles) {
    GXSkeletonDataCache* cache = GXSkeletonDataCache::getInstance();
    // Created before the add, so that it is there to record the start, which is reported during
    // the call itself.
    gxtest::PreloadEvents events;
    // Only the address matters: it is handed through as the user pointer and compared at the other
    // end.
    int marker = 0;
    std::vector<std::string> calls;
    cache->addSkeletonDataAsync(kFixtureSkeletonFile, kFixtureAtlasFile, &marker,
                                [&](const std::string& skeleton, const std::string& atlas, void* user) {
                                    // Each call is written down as one string with both files, the
                                    // user pointer, the thread and the cache state, so a single
                                    // comparison checks them together with the number of calls.
                                    calls.push_back(skeleton + "|" + atlas + (user == &marker ? "|marker" : "|other") +
                                                    (isMainThread() ? "|main" : "|worker") +
                                                    (cache->getSkeletonData(skeleton) ? "|cached" : "|missing"));
                                });
    EXPECT_EQ(events.starts, std::vector<void*>{&marker});
    EXPECT_EQ(cache->getSkeletonData(kFixtureSkeletonFile), nullptr) << "parsed later, on a worker";
    // Steps the app until the one expected preload has completed. The callback's captured locals
    // must stay alive until then.
    ASSERT_TRUE(gxtest::drainPreloads(app, events, 1));
    EXPECT_EQ(calls, std::vector<std::string>{"skeleton/fixture.json|skeleton/fixture.atlas|marker|main|cached"});
    EXPECT_EQ(events.completes, std::vector<void*>{&marker});
}
