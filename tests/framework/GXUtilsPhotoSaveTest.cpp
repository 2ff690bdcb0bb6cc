/*
 * Saves screenshots through GXUtils to a path, to the temporary folder and to the album, then
 * reads the files back to check format, pixels and bytes. The fixture installs a scripted Java
 * host, which supplies the folders and records the requests, and a temporary folder takes the
 * output. A capture has to come first, either of a layer whose pixels are then overwritten or of
 * an image file, because the save calls work on the last screenshot that GXUtils holds. A save
 * that cannot be written must report it and leave nothing in the working directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/textures/Image.h"
#include "framework/GXSceneFixture.h"
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"

namespace {

using engine::Color4B;
using engine::Rect;

// Premultiplied, so no colour channel exceeds the alpha of 128 and dividing by the alpha stays
// within 255.
const Color4B kHeld(100, 50, 25, 128);
// kHeld divided by its alpha and cut to whole numbers: 100 * 255 / 128 = 199.2, while 50 gives
// 99.6 and 25 gives 49.8.
const Color4B kUnpremultiplied(199, 99, 49, 128);

// A file that cannot be opened reads as an empty string, which neither isJpeg nor isPng accepts.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// The size is tested first so that a short or empty string is not indexed past its end.
bool isJpeg(const std::string& bytes) { return bytes.size() > 2 && bytes[0] == '\xFF' && bytes[1] == '\xD8'; }

bool isPng(const std::string& bytes) { return bytes.compare(0, 4, "\x89PNG") == 0; }

/// The first pixel of the file as stored, not premultiplied on decoding.
Color4B storedPixel(const std::string& path) {
    engine::Image image;
    // The switch is static and so shared with later decodes, which is why it goes back on right
    // after this one. Left on here, a stored 199 at alpha 128 would decode to about 100 and pass
    // for kHeld's value.
    engine::Image::setPremultipliedAlphaEnabled(false);
    const bool decoded = image.initWithImageFile(path);
    engine::Image::setPremultipliedAlphaEnabled(true);
    EXPECT_TRUE(decoded) << path;
    return decoded ? GXGraphics::getImagePointColor(&image, 0, 0) : Color4B();
}

::testing::AssertionResult near(const Color4B& actual, const Color4B& expected, int tolerance) {
    const int channels[4][2] = {{actual.r, expected.r}, {actual.g, expected.g}, {actual.b, expected.b},
                                {actual.a, expected.a}};
    // The unary plus in the message prints a channel as a number instead of a character.
    for (const auto& channel : channels)
        if (std::abs(channel[0] - channel[1]) > tolerance)
            return ::testing::AssertionFailure() << "(" << +actual.r << ", " << +actual.g << ", " << +actual.b
                                                 << ", " << +actual.a << ")";
    return ::testing::AssertionSuccess();
}

/// A scripted Java side and a folder to save into.
class GXPhotoSave : public gxscenetest::GXSceneTest {
protected:
    void SetUp() override { engine::setJavaHost(&host); }
    // The host is a member of the fixture, so its pointer is withdrawn here, before the member is
    // destroyed.
    void TearDown() override { engine::setJavaHost(nullptr); }

    /// A captured screenshot whose every pixel is the half-transparent premultiplied kHeld.
    static void captureHeld() {
        // The layer is empty; the colours come from the loop below, which writes over the image
        // GXUtils holds. A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_NE(GXUtils::captureScreen(engine::Layer::create(), Rect(0, 0, 4, 3), false), nullptr);
        engine::Image* image = GXUtils::getLastScreenShotImage();
        for (int y = 0; y < image->getHeight(); ++y)
            for (int x = 0; x < image->getWidth(); ++x) GXGraphics::setImagePointColor(image, x, y, kHeld);
    }

    /// The actions 17 and 34 sent, in order, as "action payload".
    std::vector<std::string> albumActions() const {
        // Other actions are left out, so a test can compare these two and their order exactly.
        std::vector<std::string> sent;
        for (const engine::JavaRequest& request : host.requests())
            if (request.action == 17 || request.action == 34)
                sent.push_back(std::to_string(request.action) + " " + request.payload);
        return sent;
    }

    engine::TestJavaHost host;
    testsupport::TempDir folder;
};

}  // namespace

// The extension decides the format and asJpeg drops the alpha: b.png is asked for as JPEG and
// stays a PNG, but turns opaque with its premultiplied colours unchanged. With unpremultiply the
// colours are divided by the alpha first, so e.jpeg holds 199, 99, 49. JPEG is lossy, hence the
// tolerance of 3.
TEST_F(GXPhotoSave, ACapturedImageIsWrittenByExtensionWithAlphaAsAsked) {
    captureHeld();
    const struct {
        const char* name;
        bool asJpeg;
        bool unpremultiply;
        bool jpeg;
        Color4B stored;
        int tolerance;
    } cases[] = {
        {"a.png", false, false, false, kHeld, 0},
        {"b.png", true, false, false, Color4B(100, 50, 25, 255), 0},
        {"c.png", false, true, false, kUnpremultiplied, 0},
        {"d.jpg", true, false, true, Color4B(100, 50, 25, 255), 3},
        {"e.jpeg", true, true, true, Color4B(199, 99, 49, 255), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.path() + c.name;
        EXPECT_TRUE(GXUtils::saveLastScreenShot(path, c.asJpeg, c.unpremultiply));
        const std::string bytes = readFile(path);
        EXPECT_TRUE(c.jpeg ? isJpeg(bytes) : isPng(bytes));
        EXPECT_TRUE(near(storedPixel(path), c.stored, c.tolerance));
    }
}

// Dividing in place would make the second save divide again, starting from 199 instead of 100, and
// the two files would differ.
TEST_F(GXPhotoSave, UnpremultiplyingWorksOnACopySoTheSameScreenShotSavesAlike) {
    captureHeld();
    const std::string first = folder.path() + "first.png";
    const std::string second = folder.path() + "second.png";
    ASSERT_TRUE(GXUtils::saveLastScreenShot(first, false, true));
    ASSERT_TRUE(GXUtils::saveLastScreenShot(second, false, true));
    EXPECT_EQ(readFile(first), readFile(second));
    EXPECT_EQ(GXGraphics::getImagePointColor(GXUtils::getLastScreenShotImage(), 2, 1), kHeld);
}

TEST_F(GXPhotoSave, AFileScreenShotIsReencodedOnlyFromPngToJpeg) {
    // Opaque, so losing the alpha on the way to JPEG cannot change the colours.
    const testsupport::Pixels picture = testsupport::Pixels::filled(6, 4, 40, 120, 200, 255);
    const std::string png = app->writeAsset("photos/dish.png", testsupport::encodePng(picture));
    const std::string jpg = app->writeAsset("photos/dish.jpg", testsupport::encodeJpeg(picture));
    // A PNG asked for as JPEG is encoded anew; the other three combinations copy the source byte
    // for byte. The copy ignores the target's extension, so jpg-as.png holds JPEG data.
    const struct {
        std::string file;
        bool asJpeg;
        const char* target;
        bool copied;
    } cases[] = {
        {png, true, "png-as.jpg", false},
        {jpg, true, "jpg-as.jpg", true},
        {png, false, "png-as.png", true},
        {jpg, false, "jpg-as.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        ASSERT_NE(GXUtils::captureScreenFromFile(c.file), nullptr);
        const std::string path = folder.path() + c.target;
        EXPECT_TRUE(GXUtils::saveLastScreenShot(path, c.asJpeg, false));
        const std::string bytes = readFile(path);
        if (c.copied) {
            EXPECT_EQ(bytes, readFile(c.file));
        } else {
            EXPECT_TRUE(isJpeg(bytes));
            EXPECT_TRUE(near(storedPixel(path), Color4B(40, 120, 200, 255), 3));
        }
    }
}

TEST_F(GXPhotoSave, ASaveThatCannotBeWrittenReportsFailure) {
    EXPECT_FALSE(GXUtils::saveLastScreenShot(folder.path() + "none.png", false, false)) << "no screenshot";
    // The folder is usable, so the empty result comes from the lack of a screenshot. These checks
    // must stay ahead of the first capture.
    host.setTemporaryFolder(folder.path());
    EXPECT_EQ(GXUtils::saveLastScreenShot(true, false), "");

    const std::string png = app->writeAsset("photos/dish.png", testsupport::encodePng(testsupport::Pixels::filled(
                                                                   2, 2, 1, 2, 3, 255)));
    const auto captureFile = [png] { ASSERT_NE(GXUtils::captureScreenFromFile(png), nullptr); };
    // Both kinds of last screenshot are tried, since an image in memory has to be encoded while a
    // file may simply be copied.
    for (const auto& capture : {std::function<void()>(captureHeld), std::function<void()>(captureFile)}) {
        capture();
        const std::string missingFolder = folder.path() + "missing/";
        for (bool asJpeg : {false, true}) {
            SCOPED_TRACE(asJpeg);
            EXPECT_FALSE(GXUtils::saveLastScreenShot(missingFolder + "photo.png", asJpeg, false));
            // A bare file name would land in the working directory, so it is refused.
            EXPECT_FALSE(GXUtils::saveLastScreenShot("photo.png", asJpeg, false)) << "a relative target";
            EXPECT_FALSE(exists("photo.png"));
            host.setTemporaryFolder(missingFolder);
            EXPECT_EQ(GXUtils::saveLastScreenShot(asJpeg, false), "");
            // With no folder the name would become relative, so nothing is saved and the returned
            // path is empty.
            host.setTemporaryFolder("");
            EXPECT_EQ(GXUtils::saveLastScreenShot(asJpeg, false), "");
            EXPECT_FALSE(exists("screenshot.png") || exists("screenshot.jpg"));
        }
    }
}

// The file is called screenshot.png or screenshot.jpg as asJpeg chooses, and the result is the
// full path written.
TEST_F(GXPhotoSave, TheTemporaryFolderGetsTheScreenShotWithTheFolderSeparatorInsertedWhenMissing) {
    captureHeld();
    const std::string withSlash = folder.path();
    // The path of the TempDir ends in a slash; cutting it names the same folder in the other
    // spelling.
    const std::string withoutSlash = withSlash.substr(0, withSlash.size() - 1);
    host.setTemporaryFolder(withSlash);
    EXPECT_EQ(GXUtils::saveLastScreenShot(false, false), withSlash + "screenshot.png");
    host.setTemporaryFolder(withoutSlash);
    EXPECT_EQ(GXUtils::saveLastScreenShot(true, false), withSlash + "screenshot.jpg");
    EXPECT_TRUE(isPng(readFile(withSlash + "screenshot.png")));
    EXPECT_TRUE(isJpeg(readFile(withSlash + "screenshot.jpg")));
}

// Request 5 carries the album name as given and is sent once per save. Request 17 reports the
// written path and is left out when nothing was written. Request 34 comes last either way with an
// empty payload, so it reads "34 " in albumActions.
TEST_F(GXPhotoSave, TheAlbumSaveNamesThePhotoAfterAlbumAndTimeAndTellsTheJavaSideOfWhatWasWritten) {
    captureHeld();
    const std::string stamp = GXUtils::getSystemYMDHMS();
    const std::string withSlash = folder.path();
    const std::string withoutSlash = withSlash.substr(0, withSlash.size() - 1);
    // The slash in "My/Album" is dropped from the file name, which becomes MyAlbum plus the stamp,
    // though request 5 still sends it. A null album leaves the stamp alone as the name.
    const struct {
        std::string albumFolder;
        const char* album;
        bool asJpeg;
        std::string written;  // "" when nothing may be written
    } cases[] = {
        {withoutSlash, "My/Album", true, withSlash + "MyAlbum" + stamp + ".jpg"},
        {withSlash, nullptr, false, withSlash + stamp + ".png"},
        {withSlash + "missing", "Album", true, ""},
        {"", "Album", true, ""},
        {"relative/album", "Album", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.albumFolder);
        host.clearRequests();
        host.setAlbumFolder(c.albumFolder);
        GXUtils::saveLastScreenShotToSystemAlbum(c.album, c.asJpeg, false);
        ASSERT_EQ(host.requestsFor(5).size(), 1u);
        EXPECT_EQ(host.requestsFor(5)[0].payload, c.album ? c.album : "");
        if (c.written.empty()) {
            EXPECT_EQ(albumActions(), std::vector<std::string>{"34 "});
        } else {
            EXPECT_EQ(albumActions(), (std::vector<std::string>{"17 " + c.written, "34 "}));
            const std::string bytes = readFile(c.written);
            EXPECT_TRUE(c.asJpeg ? isJpeg(bytes) : isPng(bytes));
        }
    }
    // The relative album folder must not have been created in the working directory either.
    EXPECT_FALSE(exists("relative"));
}
