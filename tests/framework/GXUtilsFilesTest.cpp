/*
 * Runs the GXUtils file helpers against real temporary folders and a scripted Java host. The
 * fixture points the shared FileUtils at fresh folders before each test, so files written through
 * assets or writable are what the helpers see. Folder listings take one of two routes, and the
 * recorded host requests tell which: a folder under the writable path is read directly, a shared
 * one is asked of the Java side.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace {

using Files = std::vector<std::string>;

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string, so
// compare against non-empty content to prove that a file exists.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool isFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A fresh writable folder and assets root, and a scripted Java side.
class GXUtilsFilesTest : public ::testing::Test {
protected:
    // The members, app included, are already built when this runs, so these paths and the host
    // replace whatever the app set up. The host is passed by address and must outlive its use.
    void SetUp() override {
        engine::setLogToStderr(false);
        files->setAssetsRoot(assets.path());
        files->setSearchPaths({});
        files->setWritablePath(writable.path());
        engine::setJavaHost(&host);
    }

    engine::FileUtils* files = engine::FileUtils::getInstance();
    testsupport::TempDir assets;
    testsupport::TempDir writable;
    engine::TestJavaHost host;
    // Last, so its reset runs first: the host and the folders outlive it.
    testsupport::TestApp app;
};

TEST_F(GXUtilsFilesTest, WritableFolderPathCreatesEveryMissingLevel) {
    // The result ends in one slash whether or not the argument did. Null and empty name the
    // writable folder itself.
    EXPECT_EQ(GXUtils::getWritableFolderPath("album/2024"), writable.path() + "album/2024/");
    EXPECT_TRUE(isFolder(writable.path() + "album"));
    EXPECT_TRUE(isFolder(writable.path() + "album/2024"));

    EXPECT_EQ(GXUtils::getWritableFolderPath("album/2024/pages/"), writable.path() + "album/2024/pages/");
    EXPECT_TRUE(isFolder(writable.path() + "album/2024/pages"));
    EXPECT_EQ(GXUtils::getCachesFolderPath("dress"), writable.path() + "dress/");
    EXPECT_TRUE(isFolder(writable.path() + "dress"));
    EXPECT_EQ(GXUtils::getWritableFolderPath(nullptr), writable.path());
    EXPECT_EQ(GXUtils::getWritableFolderPath(""), writable.path());
}

TEST_F(GXUtilsFilesTest, CopyLeavesTheTargetAloneWhenTheSourceIsMissing) {
    const std::string target = writable.write("target.bin", "keep me");
    // The source has to be opened before the target is truncated; in the other order a failed copy
    // would wipe the target.
    EXPECT_FALSE(GXUtils::copyFile(writable.path() + "missing.bin", target));
    EXPECT_EQ(readFile(target), "keep me");
    EXPECT_FALSE(GXUtils::copyFile(writable.path(), target));  // a folder is no source
    EXPECT_EQ(readFile(target), "keep me");

    // The length is given because the literal holds a zero byte that would end it early. It is
    // split before "data" because d and a are hex digits and would be read as part of \x01.
    const std::string bytes("pic\0\xff\x01" "data", 10);
    const std::string source = writable.write("source.bin", bytes);
    EXPECT_TRUE(GXUtils::copyFile(source, target));
    EXPECT_EQ(readFile(target), bytes);
    EXPECT_TRUE(GXUtils::copyFile(source, writable.path() + "fresh.bin"));
    EXPECT_EQ(readFile(writable.path() + "fresh.bin"), bytes);
    // Copying creates the file but not its folders, unlike getWritableFolderPath.
    EXPECT_FALSE(GXUtils::copyFile(source, writable.path() + "no/such/folder/x.bin"));
}

TEST_F(GXUtilsFilesTest, ExistsAndDelete) {
    assets.write("pics/a.png", "x");
    EXPECT_TRUE(GXUtils::fileExists("pics/a.png"));
    EXPECT_TRUE(GXUtils::fileExists(assets.path() + "pics/a.png"));
    EXPECT_FALSE(GXUtils::fileExists("pics/b.png"));

    const std::string path = writable.write("gone.png", "x");
    // Zero means deleted; a second try on the same path returns non-zero.
    EXPECT_EQ(GXUtils::deleteFile(path), 0);
    EXPECT_FALSE(GXUtils::fileExists(path));
    EXPECT_NE(GXUtils::deleteFile(path), 0);
}

TEST_F(GXUtilsFilesTest, TemporaryFolderIsTheJavaSidesAnswer) {
    host.setTemporaryFolder("/storage/tmp/");
    EXPECT_EQ(GXUtils::getTemporaryFolderPath(), "/storage/tmp/");
    ASSERT_EQ(host.requestsFor(40).size(), 1u);
    EXPECT_EQ(host.requestsFor(40)[0].payload, "");
}

TEST_F(GXUtilsFilesTest, PrivateFolderIsListedDirectlyFilteredAndSorted) {
    const std::string folder = writable.path() + "album";
    // The last name creates a folder called sub.png, which matches the filter but must not be
    // listed, nor must the file inside it.
    for (const char* name : {"b.png", "a.png", ".hidden.png", "c.jpg", "sub.png/inner.png"})
        writable.write(std::string("album/") + name, "x");

    Files found;
    GXUtils::getFolderFiles(folder, found, ".png", 1);
    EXPECT_EQ(found, (Files{folder + "/a.png", folder + "/b.png"}));
    EXPECT_TRUE(host.requests().empty());

    // Sorting covers the whole vector, not just the new names, so entries already there move too.
    // With an empty filter the .jpg joins, but the hidden file still stays out.
    Files everything = {"z-earlier", "/a-earlier"};
    GXUtils::getFolderFiles(folder, everything, "", 1);
    EXPECT_EQ(everything, (Files{"/a-earlier", folder + "/a.png", folder + "/b.png", folder + "/c.jpg", "z-earlier"}));

    Files reversed = {"earlier"};
    GXUtils::getFolderFiles(folder, reversed, ".jpg", 2);
    EXPECT_EQ(reversed, (Files{folder + "/c.jpg", "earlier"}));

    Files none = {"kept"};
    // A missing folder adds nothing and leaves the vector as it was.
    GXUtils::getFolderFiles(folder + "missing", none, ".png", 0);
    EXPECT_EQ(none, Files{"kept"});
}

TEST_F(GXUtilsFilesTest, SharedFolderIsListedByTheJavaSide) {
    struct Case {
        const char* answer;
        int sortMode;
        Files expected;
    };
    // Each name in the answer must be closed by a bar: "half" is dropped for lack of one, and "||"
    // gives two empty names, hence the bare folder twice. Mode 0 appends in the order received;
    // modes 1 and 2 sort everything, and "/" sorts before "e".
    const Case cases[] = {
        {"y.png|x.png|", 0, {"earlier", "/sdcard/P/y.png", "/sdcard/P/x.png"}},
        {"y.png|x.png|", 1, {"/sdcard/P/x.png", "/sdcard/P/y.png", "earlier"}},
        {"y.png|x.png|", 2, {"/sdcard/P/x.png", "/sdcard/P/y.png", "earlier"}},
        {"a.png|half", 0, {"earlier", "/sdcard/P/a.png"}},
        {"", 2, {"earlier"}},
        {"||", 0, {"earlier", "/sdcard/P/", "/sdcard/P/"}},
    };
    for (const Case& c : cases) {
        // Requests pile up in the host, so they are cleared for the count of one below to hold in
        // each row.
        host.clearRequests();
        host.scriptText(28, c.answer);
        Files found = {"earlier"};
        GXUtils::getFolderFiles("/sdcard/P", found, ".png", c.sortMode);
        EXPECT_EQ(found, c.expected) << '"' << c.answer << "\" mode " << c.sortMode;
        ASSERT_EQ(host.requestsFor(28).size(), 1u);
        EXPECT_EQ(host.requestsFor(28)[0].payload, "/sdcard/P|.png");
    }
}

}  // namespace
