#include <functional>
#include <string>

#include "engine/textures/Image.h"
#include "framework/GXSpriteImageView.h"
#include "framework/GXSpriteFixture.h"

using engine::Vec2;
using gxspritetest::GXSpriteTest;
using gxspritetest::near;
using gxspritetest::Rgba;

namespace {

// A half-transparent (200, 100, 50, 128) picture drawn over black with the premultiplied blend shows its
// colour values as the decoder left them.
const Rgba kStored{200, 100, 50, 255};
const Rgba kPremultiplied{100, 50, 25, 255};

/// A sprite on the placeholder that loads the file as asked.
std::function<GXSprite*(const std::string&)> swapping(bool async, bool premultiplied) {
    return [async, premultiplied](const std::string& file) {
        GXSprite* sprite = GXSprite::spriteWithoutLoad(nullptr);
        sprite->loadSpriteTexture(file, async, premultiplied);
        return sprite;
    };
}

}  // namespace

TEST_F(GXSpriteTest, KeepingStoredColoursHoldsForTheSwitchingThreadsFirstDecodeOnly) {
    const struct {
        const char* name;
        std::function<GXSprite*(const std::string&)> make;
        bool holdSwitchOff;  // this thread keeps the decoder switch off until the picture is in
        Rgba expected;
    } cases[] = {
        {"created with premultiplied false", [](const std::string& f) { return GXSprite::create(f, false); }, false,
         kStored},
        {"created premultiplied", [](const std::string& f) { return GXSprite::create(f, true); }, false,
         kPremultiplied},
        {"swapped synchronously with premultiplied false", swapping(false, false), false, kStored},
        {"an image view created with premultiplied false",
         [](const std::string& f) { return GXSpriteImageView::create(f, false); }, false, kStored},
        {"swapped asynchronously: decoded on the loading thread, which premultiplies", swapping(true, false), false,
         kPremultiplied},
        {"a request decoded while this thread holds the switch off", swapping(true, true), true, kPremultiplied},
    };
    float x = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = writePicture("pics/glass" + std::to_string(int(x)) + ".png", 10, 10, 200, 100, 50, 128);
        if (c.holdSwitchOff) engine::Image::setPremultipliedAlphaEnabled(false);
        GXSprite* sprite = c.make(file);
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(x, 100);
        scene->addChild(sprite);
        // A request's callback runs in the frame its picture enters the cache.
        app.runBackgroundWork();
        app.stepFrames(1);
        EXPECT_NE(cached(file), nullptr);
        if (c.holdSwitchOff) engine::Image::setPremultipliedAlphaEnabled(true);
        app.stepFrames(1);
        EXPECT_TRUE(near(app.pixelAt(Vec2(x, 100)), c.expected));

        // The file is decoded once: a later load asking the other way shows the cached picture.
        GXSprite* again = GXSprite::create(file, c.expected == kPremultiplied);
        again->setPosition(x, 200);
        scene->addChild(again);
        app.stepFrames(1);
        EXPECT_TRUE(near(app.pixelAt(Vec2(x, 200)), c.expected)) << "second load";
        x += 50;
    }
}
