/*
 * Exercises the shared TextureCache from loading to removal, on the main thread, through
 * asynchronous requests and from a worker thread. Tests write small pictures to disk, request them
 * by path or key and compare the returned pointers to tell a cached texture from a new one.
 * Asynchronous requests pass through two stages that the tests drive by hand: runBackgroundWork
 * performs the decoding, and a following stepFrames delivers the callbacks on the main thread.
 * Purging is checked together with sprites and the SpriteFrameCache, because both keep textures in
 * use.
 */
#include <thread>
#include <vector>

#include "base/Log.h"
#include "engine/textures/Image.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"
#include "support/TexturesFixture.h"

using namespace engine;
using namespace texturetest;

namespace {

class TextureCacheTest : public SceneTest {
protected:
    TextureCache* cache() const { return TextureCache::getInstance(); }
};

/// What the asynchronous callbacks of a request did, and in which frame.
struct Outcome {
    // Counters rather than flags, so that a callback fired twice shows up as 2 instead of passing
    // unnoticed.
    int loaded = 0;
    int failed = 0;
    Texture2D* texture = nullptr;
    unsigned int frame = 0;
};

}  // namespace

TEST_F(TextureCacheTest, AddIsKeyedByPathAndFailsWithALogLine) {
    const std::string path = writeQuadrants();
    Texture2D* texture = cache()->addImage(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 40);
    EXPECT_EQ(texture->getPixelsHigh(), 20);
    EXPECT_EQ(texture->getContentSize(), Size(40, 20));
    // The same pointer proves that the second call neither decoded nor uploaded the file again.
    EXPECT_EQ(cache()->addImage(path), texture) << "cached";
    EXPECT_EQ(cache()->getTextureForKey(path), texture);

    setLogToStderr(false);
    clearCapturedLog();
    EXPECT_EQ(cache()->addImage(dir.path() + "missing.png"), nullptr);
    EXPECT_TRUE(app.logContains("cannot find"));
    // The log is emptied between the two failures so that each check sees the output of its own
    // call: a file that is not there reads "cannot find", one that cannot be decoded "cannot
    // load".
    clearCapturedLog();
    EXPECT_EQ(cache()->addImage(dir.write("corrupt.png", "not a picture")), nullptr);
    EXPECT_TRUE(app.logContains("cannot load"));
    setLogToStderr(true);
}

TEST_F(TextureCacheTest, RelativeNamesResolveThroughTheSearchPathsAndKeyByFullPath) {
    app.writeAsset("pics/star.png", testsupport::encodePng(testsupport::Pixels::filled(4, 4, 1, 2, 3, 255)));
    Texture2D* texture = cache()->addImage("pics/star.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache()->getTextureForKey(app.assetsPath() + "pics/star.png"), texture);
    // Lookup and removal resolve the name just as loading does, so the relative name and the full
    // path lead to one entry, and removing by either form drops it for both.
    EXPECT_EQ(cache()->getTextureForKey("pics/star.png"), texture);
    cache()->removeTextureForKey("pics/star.png");
    EXPECT_EQ(cache()->getTextureForKey(app.assetsPath() + "pics/star.png"), nullptr);
}

TEST_F(TextureCacheTest, ImagesGoUnderAFreeKeyAndAKeyTakenAnswersTheFirst) {
    const testsupport::Pixels pixels = testsupport::Pixels::filled(4, 4, 9, 9, 9, 255);
    Image* image = new Image();
    image->initWithRawData(pixels.rgba.data(), pixels.rgba.size(), 4, 4, 8);
    // An image has no path of its own, so the caller picks the key.
    Texture2D* shot = cache()->addImage(image, "_K_GX_SC");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(cache()->getTextureForKey("_K_GX_SC"), shot);
    // A taken key is not overwritten: the existing texture comes back. To store a new picture
    // under the same key, the entry has to be removed first, as done next.
    EXPECT_EQ(cache()->addImage(image, "_K_GX_SC"), shot);
    cache()->removeTextureForKey("_K_GX_SC");
    EXPECT_EQ(cache()->getTextureForKey("_K_GX_SC"), nullptr);
    Texture2D* next = cache()->addImage(image, "_K_GX_SC");
    // Compared with null and not with shot: once removed from the cache, the earlier texture may
    // be gone and its address reused.
    EXPECT_NE(next, nullptr);
    cache()->removeTexture(next);
    EXPECT_EQ(cache()->getTextureForKey("_K_GX_SC"), nullptr);
    // The image was created with new, so the test owns it and gives it back; one image served
    // three addImage calls.
    image->release();
}

TEST_F(TextureCacheTest, RemovalWhileInUseKeepsTheSpriteDrawingAndAReAddReadsTheRewrittenFile) {
    const std::string path = writePng("demo1.png", testsupport::Pixels::filled(20, 20, 255, 0, 0, 255));
    Sprite* sprite = Sprite::create(path);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    // Removal only takes the entry out of the cache. The texture lives on for as long as the
    // sprite holds it, so the red square must still be drawn after this.
    cache()->removeTextureForKey(path);
    EXPECT_EQ(cache()->getTextureForKey(path), nullptr);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(100, 100)), kRed)) << "the sprite holds its texture";

    // The path stays the same while the content changes. With the old entry gone, the next sprite
    // misses the cache and reads the file again, so two different textures from one path are alive
    // at once.
    writePng("demo1.png", testsupport::Pixels::filled(20, 20, 0, 255, 0, 255));
    Sprite* again = Sprite::create(path);
    EXPECT_NE(again->getTexture(), sprite->getTexture());
    again->setPosition(300, 100);
    scene->addChild(again);
    app.stepFrames(1);
    EXPECT_TRUE(near(app.pixelAt(Vec2(300, 100)), kGreen)) << "the rewritten file";
    EXPECT_TRUE(near(app.pixelAt(Vec2(100, 100)), kRed));
}

TEST_F(TextureCacheTest, UnusedTexturesAndFramesArePurged) {
    const std::string held = writePng("held.png", testsupport::Pixels::filled(4, 4, 1, 1, 1, 255));
    const std::string loose = writePng("loose.png", testsupport::Pixels::filled(4, 4, 2, 2, 2, 255));
    const std::string framed = writePng("framed.png", testsupport::Pixels::filled(4, 4, 3, 3, 3, 255));
    Sprite* sprite = Sprite::create(held);
    scene->addChild(sprite);
    // Nothing keeps this texture apart from the cache, which makes it the one the purge has to
    // drop.
    cache()->addImage(loose);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(framed, Rect(0, 0, 2, 2)), "framed");

    // The purge runs in a later frame than the loads, so references lasting only to the end of a
    // frame do not count as uses.
    app.stepFrames(1);
    cache()->removeUnusedTextures();
    EXPECT_NE(cache()->getTextureForKey(held), nullptr);
    EXPECT_EQ(cache()->getTextureForKey(loose), nullptr);
    EXPECT_NE(cache()->getTextureForKey(framed), nullptr) << "a cached frame holds its texture";

    // The order inside this call matters: if textures were purged before frames, the cached frame
    // would still hold its texture and the entry would survive.
    Director::getInstance()->purgeCachedData();
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("framed"), nullptr);
    EXPECT_EQ(cache()->getTextureForKey(framed), nullptr) << "frames go first, then their textures";
    EXPECT_NE(cache()->getTextureForKey(held), nullptr);
}

TEST_F(TextureCacheTest, AsynchronousRequestsAnswerExactlyOnce) {
    const std::string good = writeQuadrants("good.png");
    const std::string cached = writePng("cached.png", testsupport::Pixels::filled(4, 4, 5, 5, 5, 255));
    const std::string corrupt = dir.write("corrupt.png", "not a picture");
    Texture2D* cachedTexture = cache()->addImage(cached);
    setLogToStderr(false);

    // One row for each way a request can end. The rows are also addressed by index below (1
    // cached, 2 real decode, 3 corrupt), so their order must not change without adapting those
    // lines.
    const struct {
        const char* name;
        std::string path;
        bool loads;
        bool answersInsideTheCall;
    } cases[] = {
        {"unresolvable path", dir.path() + "nowhere.png", false, true},
        {"already cached", cached, true, true},
        {"real decode", good, true, false},
        {"corrupt file", corrupt, false, false},
    };
    // Sized once before the loop, since the callbacks keep pointers to the elements; growing the
    // vector later would leave them dangling.
    std::vector<Outcome> outcomes(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        Outcome* outcome = &outcomes[i];
        cache()->addImageAsync(
            cases[i].path,
            [outcome](Texture2D* texture) {
                ++outcome->loaded;
                outcome->texture = texture;
                outcome->frame = Director::getInstance()->getTotalFrames();
            },
            [outcome] {
                ++outcome->failed;
                outcome->frame = Director::getInstance()->getTotalFrames();
            });
        if (cases[i].answersInsideTheCall) {
            EXPECT_EQ(outcome->loaded + outcome->failed, 1) << cases[i].name << " answers inside the call";
        }
    }
    // Adds the success of the good file and the failure of the corrupt one, so 0 means that
    // neither decode has been answered.
    const auto decodesAnswered = [&] { return outcomes[2].loaded + outcomes[3].failed; };
    EXPECT_EQ(decodesAnswered(), 0) << "a decode never answers inside the call";
    app.stepFrames(3);
    EXPECT_EQ(decodesAnswered(), 0) << "nothing is decoded until the loader runs";
    // Two jobs: the unresolvable path and the cached texture were settled in the call and never
    // reached the loader.
    EXPECT_EQ(app.runBackgroundWork(), 2u);
    EXPECT_EQ(decodesAnswered(), 0) << "answered on the main thread, not on the loader";
    // Read before the next step. The callbacks run at the start of that step, while the counter
    // still has this value, so they record the same number.
    const unsigned int answerFrame = Director::getInstance()->getTotalFrames();
    // One step would be enough for the answers; the extra ones give a mistaken second callback the
    // chance to raise a counter.
    app.stepFrames(4);
    setLogToStderr(true);

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(outcomes[i].loaded, cases[i].loads ? 1 : 0);
        EXPECT_EQ(outcomes[i].failed, cases[i].loads ? 0 : 1);
        if (!cases[i].answersInsideTheCall) {
            EXPECT_EQ(outcomes[i].frame, answerFrame) << "at the start of the frame after the decode";
        }
    }
    EXPECT_EQ(outcomes[1].texture, cachedTexture);
    ASSERT_NE(outcomes[2].texture, nullptr);
    EXPECT_EQ(outcomes[2].texture, cache()->getTextureForKey(good)) << "uploaded into the cache";
    EXPECT_EQ(outcomes[2].texture->getPixelsWide(), 40);
}

TEST_F(TextureCacheTest, SeveralRequestsForOnePathGetACallbackEachInRequestOrder) {
    const std::string path = writeQuadrants();
    std::vector<int> answered;
    // The index is captured by value, so the recorded sequence shows which request was answered
    // when. The failure callback fails the test if it ever runs.
    for (int i = 0; i < 3; ++i)
        cache()->addImageAsync(path, [&answered, i](Texture2D*) { answered.push_back(i); }, [] { ADD_FAILURE(); });
    app.runBackgroundWork();
    app.stepFrames(1);
    EXPECT_EQ(answered, (std::vector<int>{0, 1, 2}));
    cache()->addImageAsync(path, [&answered](Texture2D*) { answered.push_back(3); }, [] { ADD_FAILURE(); });
    // No frame is stepped in between, so a fourth entry can only have been added during the call.
    EXPECT_EQ(answered.size(), 4u) << "now cached: answered inside the call";
}

TEST_F(TextureCacheTest, WorkerThreadsOnlyFindTextures) {
    const std::string cachedPath = writeQuadrants("cached.png");
    const std::string otherPath = writeQuadrants("other.png");
    Texture2D* cached = cache()->addImage(cachedPath);
    Texture2D* foundByKey = nullptr;
    Texture2D* foundByAdd = nullptr;
    // A marker that is not null and is never dereferenced. Had the variable started as null, the
    // check below could not tell a null answer from a call that never stored its result.
    Texture2D* notLoaded = reinterpret_cast<Texture2D*>(1);
    std::thread worker([&] {
        foundByKey = cache()->getTextureForKey(cachedPath);
        foundByAdd = cache()->addImage(cachedPath);
        notLoaded = cache()->addImage(otherPath);
    });
    // Joining before the results are read orders the worker's writes before the checks and avoids
    // a data race on the three pointers.
    worker.join();
    EXPECT_EQ(foundByKey, cached);
    EXPECT_EQ(foundByAdd, cached);
    EXPECT_EQ(notLoaded, nullptr);
    EXPECT_EQ(cache()->getTextureForKey(otherPath), nullptr) << "a worker never creates textures";
}
