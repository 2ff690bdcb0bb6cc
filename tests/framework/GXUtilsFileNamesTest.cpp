/*
 * Pins how GXUtils builds numbered file names and takes paths apart, purely on strings and without
 * touching the disk. Lists of names come back as raw buffers that the caller must hand to
 * deleteFileList with the same count.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/GXUtils.h"

namespace {

TEST(GXUtilsFileNames, NumberedNamesPadWithoutTruncating) {
    // A null extension means .png, while an empty one adds nothing. The width is a minimum that
    // includes the sign: 123 at width 2 stays whole, and -5 at width 3 becomes -05.
    EXPECT_EQ(GXUtils::createFileName("bg", 7, 2, nullptr), "bg07.png");
    EXPECT_EQ(GXUtils::createFileName("f", 123, 2, ".jpg"), "f123.jpg");
    EXPECT_EQ(GXUtils::createFileName("f", -5, 3, ""), "f-05");
    EXPECT_EQ(GXUtils::createFileName("f", 5, 0, ".png"), "f5.png");
    EXPECT_EQ(GXUtils::createFileName("f", 1, 2, ".an-extension-well-beyond-thirty-characters"),
              "f01.an-extension-well-beyond-thirty-characters");
    // One width, the last argument, pads both numbers.
    EXPECT_EQ(GXUtils::createFileNameSuffix("f", 1, 2, 2), "f01-02.png");
    EXPECT_EQ(GXUtils::createFileNameSuffix("f", 123456789, 1, 12), "f000123456789-000000000001.png");
}

TEST(GXUtilsFileNames, FileListHoldsOwnedBuffersOfAtLeastTheOldSize) {
    const std::string longPrefix(120, 'p');
    // Three names counting up from 9 at width 2: 09, 10, 11. The 120-character prefix shows that
    // buffers grow past 100 bytes when the name needs it.
    char** list = GXUtils::createFileList(longPrefix, 3, 9, 2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::string(list[0]), longPrefix + "09.png");
    EXPECT_EQ(std::string(list[2]), longPrefix + "11.png");
    GXUtils::deleteFileList(list, 3);

    char** shortList = GXUtils::createFileList("a", 1, 0, 1);
    ASSERT_NE(shortList, nullptr);
    std::memset(shortList[0], 'x', 99);  // callers may reuse the whole 100-byte buffer
    shortList[0][99] = '\0';
    GXUtils::deleteFileList(shortList, 1);

    EXPECT_EQ(GXUtils::createFileList("a", 0, 0, 1), nullptr);
    GXUtils::deleteFileList(nullptr, 4);
}

TEST(GXUtilsFileNames, SuffixesComeOffAndOnOnlyInTheFileName) {
    struct Case {
        const char* path;
        const char* suffix;
        const char* removed;
    };
    // The cut runs from the suffix up to the dot, so "_" takes the 2 of cake_2.png with it. A
    // suffix in a folder name or in a name without an extension stays.
    const Case removals[] = {
        {"img/cake_sel.png", "_sel", "img/cake.png"},
        {"cake_2.png", "_", "cake.png"},
        {"dir_sel/cake.png", "_sel", "dir_sel/cake.png"},
        {"cake.png", "_sel", "cake.png"},
        {"cake_sel", "_sel", "cake_sel"},
        {"cake.png_sel", "_sel", "cake.png"},
        {"cake.png", "", "cake.png"},
    };
    for (const Case& c : removals) EXPECT_EQ(GXUtils::removeFileSuffix(c.path, c.suffix), c.removed) << c.path;

    // An existing suffix is replaced, not repeated: pic_1 becomes pic_2, and adding _sel twice
    // changes nothing.
    EXPECT_EQ(GXUtils::addFileSuffix("pic_1.png", "_", 2), "pic_2.png");
    EXPECT_EQ(GXUtils::addFileSuffix("img/cake.png", "_sel", ""), "img/cake_sel.png");
    EXPECT_EQ(GXUtils::addFileSuffix("img/cake_sel.png", "_sel", ""), "img/cake_sel.png");
    EXPECT_EQ(GXUtils::addFileSuffix("cake", "_sel", ""), "cake");
    EXPECT_EQ(GXUtils::addFileSuffix("a/b_1.png", "_", "x"), "a/b_x.png");
}

TEST(GXUtilsFileNames, PathPieces) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        int number;
    };
    // The number is read from the leading digits of the name, 0 if there are none. It is -1 unless
    // the path holds both a slash and a dot, and the dot may stand in a folder: v1.2/07 gives 7.
    const Case cases[] = {
        {"a/b/c.png", "a/b/", "c.png", 0},
        {"file.png", "", "file.png", -1},
        {"album/12.png", "album/", "12.png", 12},
        {"album/3x.png", "album/", "3x.png", 3},
        {"album/12", "album/", "12", -1},
        {"/data/v1.2/07", "/data/v1.2/", "07", 7},
        {"dir/", "dir/", "", -1},
        {"", "", "", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GXUtils::getFilePath(c.path), c.folder) << c.path;
        EXPECT_EQ(GXUtils::getFileName(c.path), c.name) << c.path;
        EXPECT_EQ(GXUtils::getFileNameNo(c.path), c.number) << c.path;
    }
}

}  // namespace
