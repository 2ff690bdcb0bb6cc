/*
 * Follows a sprite from its placeholder to its picture and back, through synchronous and
 * asynchronous loads. A request for a picture that is not cached takes an extra reference to the
 * sprite and queues a decode; a later frame delivers the result and drops the reference. The tests
 * drive this by hand, so nothing arrives until arrived() has run the queued decodes and one frame.
 * Reference counts serve as the probe for a pending request: 1 when the scene alone holds the
 * sprite, 2 while a request is under way. A sprite therefore has to be in the scene, with one
 * frame run, before its count means anything.
 */
#include <functional>
#include <string>

#include "base/Log.h"
#include "engine/textures/SpriteFrame.h"
#include "framework/GXSpriteFixture.h"

using engine::Color3B;
using engine::Size;
using engine::Vec2;
using gxspritetest::GXSpriteTest;
using gxspritetest::TrackedSprite;

namespace {

/// A placeholder sprite of the file in the scene, past the frame whose end drains its autorelease, so that
/// the scene holds its one reference.
GXSprite* placeholderInScene(testsupport::TestApp& app, engine::Scene* scene, const std::string& file) {
    GXSprite* sprite = GXSprite::spriteWithoutLoad(file.c_str());
    scene->addChild(sprite);
    // Until this frame ends the count is 2, one for the autorelease and one for the scene.
    // Afterwards it is 1, the value that callers pass to arrived().
    app.stepFrames(1);
    return sprite;
}

}  // namespace

TEST_F(GXSpriteTest, WithoutLoadTheSpriteShowsThePlaceholderUntilLoadedAndUnloadingGoesBack) {
    const std::string file = writePicture("pics/cake.png", 30, 20, 255, 0, 0);
    GXSprite* sprite = GXSprite::spriteWithoutLoad(file.c_str());
    EXPECT_FALSE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getSpriteFileName(), file);
    EXPECT_EQ(sprite->getTexture(), cached(GXSprite::kPlaceholderFile));
    EXPECT_EQ(sprite->getContentSize(), Size(kPlaceholderSide, kPlaceholderSide));

    // A synchronous load needs no frame: the texture, the size and the loaded mark have all
    // changed when the call returns.
    sprite->loadSpriteTexture(false);
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getTexture(), cached(file));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));

    // The anchor is moved before the unload to show that going back to the placeholder changes the
    // picture and leaves the placement alone.
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->unloadSpriteTexture();
    EXPECT_FALSE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getTexture(), cached(GXSprite::kPlaceholderFile));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(sprite->getSpriteFileName(), file) << "the name stays for the next load";
    EXPECT_NE(cached(file), nullptr) << "the texture stays in the cache";

    // Without the placeholder asset the sprite is still made, empty.
    engine::TextureCache::getInstance()->removeAllTextures();
    // The placeholder cannot be found now, so the messages of that failure are kept out of the
    // test's output.
    engine::setLogToStderr(false);
    GXSprite* bare = GXSprite::spriteWithoutLoad("pics/other.png");
    engine::setLogToStderr(true);
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->isSpriteLoaded());
}

TEST_F(GXSpriteTest, AnAsynchronousLoadOfACachedPictureSwapsInsideTheCall) {
    const std::string file = writePicture("pics/cake.png", 30, 20, 255, 0, 0);
    // Putting the picture in the cache beforehand is what lets the request below finish at once.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    GXSprite* sprite = placeholderInScene(app, scene, file);

    // No background work or frame follows, so the checks see just what the call itself did. A
    // request still pending would show as a count of 2.
    sprite->loadSpriteTexture(true);
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getReferenceCount(), 1u) << "the request's reference is dropped already";
}

TEST_F(GXSpriteTest, TwoAsynchronousLoadsInARowMakeOneRequest) {
    const std::string file = writePicture("pics/cake.png", 30, 20, 255, 0, 0);
    GXSprite* sprite = placeholderInScene(app, scene, file);

    // The loaded mark is set when the request is made, not when the picture arrives. A second
    // request would raise the count to 3 and the queue to 2.
    sprite->loadSpriteTexture(true);
    EXPECT_TRUE(sprite->isSpriteLoaded()) << "marked before the picture arrives";
    EXPECT_EQ(sprite->getTexture(), cached(GXSprite::kPlaceholderFile)) << "the placeholder until then";
    EXPECT_EQ(sprite->getReferenceCount(), 2u);
    sprite->loadSpriteTexture(true);
    EXPECT_EQ(sprite->getReferenceCount(), 2u) << "the second call returns at once";
    EXPECT_EQ(app.backgroundExecutor().queuedCount(), 1u) << "one decode";

    ASSERT_TRUE(arrived(sprite, 1));
    EXPECT_EQ(sprite->getTexture(), cached(file));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
}

TEST_F(GXSpriteTest, AFailedLoadKeepsThePlaceholderCountsAsLoadedAndOnlyAFileReloadRetries) {
    // The rows fail at different points: the first has no file to read, the second has a file that
    // cannot be decoded. Both must end in the same state.
    const struct {
        const char* name;
        const char* content;  // null: no file
    } cases[] = {
        {"pics/missing.png", nullptr},
        {"pics/corrupt.png", "not a picture"},
    };
    engine::setLogToStderr(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content) app.writeAsset(c.name, c.content);
        GXSprite* sprite = placeholderInScene(app, scene, c.name);

        sprite->loadSpriteTexture(true);
        // A failure has to run the callback too. Otherwise the request's reference would stay and
        // the count would remain 2.
        ASSERT_TRUE(arrived(sprite, 1));
        EXPECT_EQ(sprite->getTexture(), cached(GXSprite::kPlaceholderFile));
        EXPECT_TRUE(sprite->isSpriteLoaded());
        // The failed load left the sprite marked as loaded, so this overload returns without
        // asking for the file again.
        sprite->loadSpriteTexture(true);
        EXPECT_EQ(sprite->getReferenceCount(), 1u) << "no new request";

        // A good picture now stands under the failed name. The overload that takes a file makes a
        // request although the name is the same and the sprite counts as loaded; the size 12 x 6
        // can only come from this new file.
        writePicture(c.name, 12, 6, 0, 255, 0);
        sprite->loadSpriteTexture(c.name, true, true);
        ASSERT_TRUE(arrived(sprite, 1));
        EXPECT_EQ(sprite->getContentSize(), Size(12, 6)) << "requested again";
        sprite->removeFromParent();
    }
    engine::setLogToStderr(true);
}

TEST_F(GXSpriteTest, ASpriteRemovedDuringARequestLivesUntilItsOneCallback) {
    const std::string file = writePicture("pics/cake.png", 30, 20, 255, 0, 0);
    // The sprite's destructor writes through this pointer, so the flag must outlive the sprite.
    bool destroyed = false;
    TrackedSprite* sprite = TrackedSprite::withoutLoad(file, &destroyed);
    scene->addChild(sprite);
    app.stepFrames(1);

    sprite->loadSpriteTexture(true);
    // This takes the scene's reference away and leaves the request's as the last one: the count
    // goes from 2 to 1, and to 0 when the callback has run.
    sprite->removeFromParent();
    EXPECT_FALSE(destroyed);
    // Decoding alone does not release the sprite, because the callback waits for the next frame.
    app.runBackgroundWork();
    EXPECT_FALSE(destroyed);
    app.stepFrames(1);
    EXPECT_TRUE(destroyed) << "released by the callback";
}

TEST_F(GXSpriteTest, TheLookSetOnThePlaceholderSurvivesThePicturesArrival) {
    const std::string file = writePicture("pics/cake.png", 30, 20, 255, 0, 0);
    // The frame covers the whole 30 x 20 picture, so the row in frame mode can share the texture
    // and size checks of the rows that load the file.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(file, engine::Rect(0, 0, 30, 20)), "cake_frame");
    const auto unloaded = [file] { return GXSprite::spriteWithoutLoad(file.c_str()); };
    const struct {
        const char* name;
        std::function<GXSprite*()> make;
        bool async;
    } cases[] = {
        {"asynchronous", unloaded, true},
        {"synchronous", unloaded, false},
        {"frame mode, made empty and named later",
         [] {
             GXSprite* sprite = GXSprite::createWithSpriteFrame();
             EXPECT_FALSE(sprite->isSpriteLoaded());
             sprite->setSpriteFileName("cake_frame");
             return sprite;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXSprite* sprite = c.make();
        scene->addChild(sprite);
        app.stepFrames(1);
        // Everything is set while the placeholder is showing and before the load starts. A swap
        // that initialised the sprite without restoring its look would lose these values.
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setColor(Color3B(200, 100, 0));
        sprite->setOpacity(100);
        sprite->setFlippedX(true);
        sprite->setFlippedY(true);
        sprite->setPosition(40, 50);
        sprite->setScale(2);
        sprite->setRotation(30);

        sprite->loadSpriteTexture(c.async);
        // In the synchronous row there is nothing left to deliver, and the call merely confirms
        // that the count is still 1.
        ASSERT_TRUE(arrived(sprite, 1));
        EXPECT_TRUE(sprite->isSpriteLoaded());
        EXPECT_EQ(sprite->getTexture(), cached(file));
        EXPECT_EQ(sprite->getContentSize(), Size(30, 20)) << "the picture's size";
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(sprite->getColor(), Color3B(200, 100, 0));
        EXPECT_EQ(sprite->getOpacity(), 100);
        EXPECT_TRUE(sprite->isFlippedX());
        EXPECT_TRUE(sprite->isFlippedY());
        EXPECT_EQ(sprite->getPosition(), Vec2(40, 50));
        EXPECT_FLOAT_EQ(sprite->getScale(), 2.0f);
        EXPECT_FLOAT_EQ(sprite->getRotation(), 30.0f);
        sprite->removeFromParent();
    }
}

TEST_F(GXSpriteTest, APictureSetAfterARequestWinsOverTheRequestsLateArrival) {
    const std::string slow = writePicture("pics/slow.png", 30, 20, 255, 0, 0);
    const std::string ready = writePicture("pics/ready.png", 10, 10, 0, 255, 0);
    // Only the second picture is cached, so a request for the first stays pending while the second
    // can be shown at once.
    engine::TextureCache::getInstance()->addImage(ready);
    const struct {
        const char* name;
        std::function<void(GXSprite*)> change;
        std::string shown;
        bool loaded;
    } cases[] = {
        {"unloaded meanwhile", [](GXSprite* s) { s->unloadSpriteTexture(); }, GXSprite::kPlaceholderFile, false},
        {"a cached picture asked for later", [ready](GXSprite* s) { s->loadSpriteTexture(ready, true, true); }, ready,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GXSprite* sprite = placeholderInScene(app, scene, slow);
        sprite->loadSpriteTexture(true);
        // The change overtakes the request. When the slow picture arrives later, its callback must
        // give back the reference without replacing what the sprite shows by then.
        c.change(sprite);
        ASSERT_TRUE(arrived(sprite, 1));
        EXPECT_EQ(sprite->getTexture(), cached(c.shown));
        EXPECT_EQ(sprite->isSpriteLoaded(), c.loaded);
        sprite->removeFromParent();
        // The late arrival put the slow picture in the cache. If it stayed there, the next row's
        // request would finish inside the call and nothing would be pending to overtake.
        engine::TextureCache::getInstance()->removeTextureForKey(slow);
    }
}
