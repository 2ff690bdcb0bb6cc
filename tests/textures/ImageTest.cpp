/*
 * Checks how Image decodes, refuses and saves pictures, using files in a temporary folder that is
 * fresh for each test. The expected pixels are worked out here by decoded() and premultiplied(),
 * apart from the engine, and compared exactly for PNG but within a tolerance for JPEG. The last
 * two tests cover the premultiply switch, which outlives a single Image and is held by one thread
 * at a time, so each off they make is followed by an on before they end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "base/Log.h"
#include "engine/textures/Image.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"
#include "support/TexturesFixture.h"

using namespace engine;
using testsupport::PngLayout;
using testsupport::Pixels;
using texturetest::pixelOf;
using texturetest::Rgba;

namespace {

/// A 2 x 2 picture: (200, 100, 50, 128) top left, (10, 20, 30, 255) top right, (255, 255, 255, 0) bottom
/// left, (0, 0, 0, 255) bottom right.
Pixels corners() {
    // The opaque black fill is already the bottom-right pixel, so only the other three are set.
    Pixels pixels = Pixels::filled(2, 2, 0, 0, 0, 255);
    pixels.set(0, 0, 200, 100, 50, 128);
    pixels.set(1, 0, 10, 20, 30, 255);
    pixels.set(0, 1, 255, 255, 255, 0);
    return pixels;
}

// Rounds to the nearest integer: 200 at alpha 128 is (25600 + 127) / 255 = 100. The product is
// computed as int, so 255 * 255 doesn't overflow the byte.
uint8_t premultiplied(uint8_t c, uint8_t a) { return static_cast<uint8_t>((c * a + 127) / 255); }

/// What a stored pixel decodes to: grey layouts keep red, layouts without alpha are opaque, and alpha
/// premultiplies.
Rgba decoded(const Rgba& source, PngLayout layout) {
    // For the source (200, 100, 50, 128), RGBA gives (100, 50, 25, 128), RGB gives (200, 100, 50,
    // 255), GREY gives (200, 200, 200, 255) and GREY_ALPHA gives (100, 100, 100, 128).
    const bool grey = layout == PngLayout::GREY || layout == PngLayout::GREY_ALPHA;
    const bool alpha = layout != PngLayout::GREY && layout != PngLayout::RGB;
    Rgba out = grey ? Rgba{source[0], source[0], source[0], source[3]} : source;
    // Without alpha the colours stay as stored, since nothing is multiplied in.
    if (!alpha) return {out[0], out[1], out[2], 255};
    return {premultiplied(out[0], out[3]), premultiplied(out[1], out[3]), premultiplied(out[2], out[3]), out[3]};
}

// GoogleTest makes a new fixture object for each test, so files of the same name in two tests
// never meet.
class ImageFiles : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes) const { return dir.write(name, bytes); }
    testsupport::TempDir dir;
};

}  // namespace

TEST_F(ImageFiles, EveryPngLayoutDecodesToRgba8TopRowFirstPremultipliedWhenItHasAlpha) {
    const struct {
        PngLayout layout;
        bool hasAlpha;
    } cases[] = {
        {PngLayout::RGBA, true},        {PngLayout::RGB, false},
        {PngLayout::GREY, false},       {PngLayout::GREY_ALPHA, true},
        {PngLayout::PALETTE_WITH_TRANSPARENCY, true}, {PngLayout::RGBA16, true},
    };
    const Pixels source = corners();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        // Image is reference counted: the reference that new gives is handed back by release() at
        // the end of each round.
        Image* image = new Image();
        ASSERT_TRUE(image->initWithImageFile(write("corners.png", testsupport::encodePng(source, c.layout))));
        EXPECT_EQ(image->getWidth(), 2);
        EXPECT_EQ(image->getHeight(), 2);
        // 2 x 2 pixels of 4 bytes, also for the layouts that store fewer channels.
        EXPECT_EQ(image->getDataLen(), 16u);
        EXPECT_EQ(image->getRenderFormat(), PixelFormat::RGBA8888);
        EXPECT_EQ(image->getFileType(), Image::Format::PNG);
        EXPECT_EQ(image->hasAlpha(), c.hasAlpha);
        EXPECT_EQ(image->hasPremultipliedAlpha(), c.hasAlpha);
        // All four source pixels differ, so swapped rows or columns would show. The white one with
        // alpha 0 must come out as all zeros wherever alpha is kept.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(pixelOf(image->getData(), 2, x, y), decoded(pixelOf(source.rgba.data(), 2, x, y), c.layout))
                    << "pixel " << x << ", " << y;
        image->release();
    }
}

TEST_F(ImageFiles, JpegDecodesOpaqueWithItsColours) {
    Pixels pixels = Pixels::filled(16, 16, 200, 40, 40, 255);
    pixels.fill(0, 8, 16, 8, 40, 40, 200, 255);
    Image* image = new Image();
    ASSERT_TRUE(image->initWithImageFile(write("picture.jpg", testsupport::encodeJpeg(pixels))));
    EXPECT_EQ(image->getFileType(), Image::Format::JPG);
    EXPECT_FALSE(image->hasAlpha());
    EXPECT_FALSE(image->hasPremultipliedAlpha());
    // Rows 2 and 13 lie well away from the colour edge at row 8, where JPEG would blend the
    // halves; the tolerance of 6 covers its loss elsewhere.
    EXPECT_TRUE(texturetest::near(pixelOf(image->getData(), 16, 4, 2), Rgba{200, 40, 40, 255}, 6)) << "top half";
    EXPECT_TRUE(texturetest::near(pixelOf(image->getData(), 16, 4, 13), Rgba{40, 40, 200, 255}, 6)) << "bottom half";
    // Starts at the first alpha byte and goes from pixel to pixel.
    for (size_t i = 3; i < image->getDataLen(); i += 4) ASSERT_EQ(image->getData()[i], 255);
    image->release();
}

TEST_F(ImageFiles, UnreadableInputFailsWithALogLine) {
    // The failures below are expected, so their lines are kept off stderr; capturedLogContains
    // still sees them.
    setLogToStderr(false);
    const std::string png = testsupport::encodePng(corners());
    // These files can be read but not decoded: half a PNG, text without a signature, and a JPEG
    // start of 4 bytes followed by 7 letters.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated.png", png.substr(0, png.size() / 2)},
        {"garbage.png", std::string(64, 'x')},
        {"broken.jpg", std::string("\xFF\xD8\xFF\xE0garbage", 11)},
    };
    for (const auto& c : cases) {
        // Cleared for each case, or the line logged by an earlier one would satisfy the check.
        clearCapturedLog();
        Image* image = new Image();
        EXPECT_FALSE(image->initWithImageFile(write(c.name, c.bytes))) << c.name;
        EXPECT_EQ(image->getData(), nullptr);
        EXPECT_TRUE(capturedLogContains("cannot decode")) << c.name;
        image->release();
    }
    // A missing file and an empty one both count as unreadable, and log a different message from
    // the undecodable ones above.
    for (const std::string& path : {dir.path() + "absent.png", write("empty.png", "")}) {
        clearCapturedLog();
        Image* unread = new Image();
        EXPECT_FALSE(unread->initWithImageFile(path));
        EXPECT_TRUE(capturedLogContains("cannot read")) << path;
        unread->release();
    }
    setLogToStderr(true);
}

TEST_F(ImageFiles, RawDataIsTakenAsGivenAndMustFitItsSize) {
    const Pixels pixels = corners();
    Image* image = new Image();
    // The picture needs 2 * 2 * 4 = 16 bytes, so 15 are refused.
    EXPECT_FALSE(image->initWithRawData(pixels.rgba.data(), pixels.rgba.size() - 1, 2, 2, 8));
    EXPECT_FALSE(image->initWithRawData(pixels.rgba.data(), pixels.rgba.size(), 2, 2, 16));
    // The same object takes good data after two refusals. The last argument only marks the data as
    // premultiplied.
    ASSERT_TRUE(image->initWithRawData(pixels.rgba.data(), pixels.rgba.size(), 2, 2, 8, true));
    EXPECT_TRUE(image->hasPremultipliedAlpha());
    EXPECT_EQ(pixelOf(image->getData(), 2, 0, 0), (Rgba{200, 100, 50, 128})) << "colours are not touched";
    image->release();
}

TEST_F(ImageFiles, SavedPngAndJpegReloadUpright) {
    // Red above blue, sampled at rows 1 and 6 after reloading, so a picture saved upside down
    // would swap the two colours.
    Pixels pixels = Pixels::filled(8, 8, 255, 0, 0, 255);
    pixels.fill(0, 4, 8, 4, 0, 0, 255, 255);
    Image* image = new Image();
    ASSERT_TRUE(image->initWithRawData(pixels.rgba.data(), pixels.rgba.size(), 8, 8, 8));

    // PNG must come back exactly, while JPEG may be off by 8 per channel. The upper-case extension
    // checks that case doesn't matter when the writer is chosen.
    const struct {
        const char* name;
        bool dropAlpha;
        bool reloadHasAlpha;
        int tolerance;
    } cases[] = {{"alpha.png", false, true, 0}, {"opaque.png", true, false, 0}, {"photo.JPG", true, false, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path() + c.name;
        ASSERT_TRUE(image->saveToFile(path, c.dropAlpha));
        Image* reloaded = new Image();
        ASSERT_TRUE(reloaded->initWithImageFile(path));
        EXPECT_EQ(reloaded->hasAlpha(), c.reloadHasAlpha);
        EXPECT_TRUE(texturetest::near(pixelOf(reloaded->getData(), 8, 3, 1), texturetest::kRed, c.tolerance));
        EXPECT_TRUE(texturetest::near(pixelOf(reloaded->getData(), 8, 3, 6), texturetest::kBlue, c.tolerance));
        reloaded->release();
    }
    setLogToStderr(false);
    EXPECT_FALSE(image->saveToFile(dir.path() + "picture.bmp")) << "no writer for the extension";
    EXPECT_FALSE(image->saveToFile(dir.path() + "missing/folder/picture.png")) << "the writer's failure is reported";
    setLogToStderr(true);
    image->release();
}

// The thread that switched premultiplying off keeps stored colours (still marked premultiplied); any other
// thread decoding meanwhile premultiplies, and a second thread switching off waits for the first.
TEST_F(ImageFiles, PremultiplySwitchAffectsOnlyTheThreadHoldingIt) {
    const std::string path = write("half.png", testsupport::encodePng(Pixels::filled(1, 1, 200, 100, 50, 128)));
    const auto decodeTopLeft = [&path](bool* premultipliedFlag) {
        Image image;
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this lambda returns a pixel.
        EXPECT_TRUE(image.initWithImageFile(path));
        *premultipliedFlag = image.hasPremultipliedAlpha();
        // The pixel is copied out, as the image and its buffer end with the lambda.
        return pixelOf(image.getData(), 1, 0, 0);
    };

    Image::setPremultipliedAlphaEnabled(false);
    bool heldFlag = false, otherFlag = false;
    const Rgba held = decodeTopLeft(&heldFlag);
    Rgba other{};
    std::thread worker([&] { other = decodeTopLeft(&otherFlag); });
    // Joined while this thread still holds the switch: decoding elsewhere must not wait for the
    // holder, or the test would hang here.
    worker.join();

    std::atomic<bool> holderSwitchedOn{false};
    std::atomic<bool> secondSawHolderDone{false};
    std::thread second([&] {
        // Blocks until this thread's hold ends below.
        Image::setPremultipliedAlphaEnabled(false);
        secondSawHolderDone = holderSwitchedOn.load();
        Image::setPremultipliedAlphaEnabled(true);
    });
    // Set before the switch is released, so a second thread that really waited can only read true.
    holderSwitchedOn = true;
    Image::setPremultipliedAlphaEnabled(true);
    second.join();

    EXPECT_EQ(held, (Rgba{200, 100, 50, 128}));
    EXPECT_TRUE(heldFlag);
    EXPECT_EQ(other, (Rgba{100, 50, 25, 128}));
    EXPECT_TRUE(otherFlag);
    EXPECT_TRUE(secondSawHolderDone);
    bool flag = false;
    EXPECT_EQ(decodeTopLeft(&flag), (Rgba{100, 50, 25, 128})) << "switched on again";
}

// Scopes that switch premultiplying off may nest on one thread: only the outermost one's end switches it on.
TEST_F(ImageFiles, NestedPremultiplyOffScopesKeepItOffUntilTheOutermostEnds) {
    const std::string path = write("half.png", testsupport::encodePng(Pixels::filled(1, 1, 200, 100, 50, 128)));
    const auto decodeTopLeft = [&path] {
        Image image;
        EXPECT_TRUE(image.initWithImageFile(path));
        return pixelOf(image.getData(), 1, 0, 0);
    };
    const Rgba stored{200, 100, 50, 128};
    const Rgba premultipliedPixel{100, 50, 25, 128};

    // Two offs need two ons: after the first on one hold is left and colours stay as stored, and
    // after the second premultiplying is back.
    Image::setPremultipliedAlphaEnabled(false);
    Image::setPremultipliedAlphaEnabled(false);
    EXPECT_EQ(decodeTopLeft(), stored) << "inside both";
    Image::setPremultipliedAlphaEnabled(true);
    EXPECT_EQ(decodeTopLeft(), stored) << "the inner scope ended, the outer one still holds";
    Image::setPremultipliedAlphaEnabled(true);
    EXPECT_EQ(decodeTopLeft(), premultipliedPixel) << "both ended";
    // An on without an off must not be counted, so premultiplying simply stays on.
    Image::setPremultipliedAlphaEnabled(true);
    EXPECT_EQ(decodeTopLeft(), premultipliedPixel) << "an unmatched on changes nothing";
}
