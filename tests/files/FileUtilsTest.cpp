/*
 * Runs the file utilities against real temporary folders: tests write files, change the search
 * paths or the assets root, then check which copy a relative name resolves to and what the reads
 * return. Relative names go through the ordered search paths, with the assets root kept as an
 * entry, while absolute paths bypass them. Further cases cover missing and empty files, the
 * writable folder, writes, and look-ups from two threads during path changes. The fixture points
 * the shared FileUtils instance at fresh folders before each test, so the cases do not depend on
 * each other.
 */
#include <sys/stat.h>

#include <atomic>
#include <thread>
#include <vector>

#include "FilesFixture.h"
#include "engine/files/Data.h"

using engine::Data;
using engine::FileUtils;
using filestest::FilesTest;

namespace {

class FileUtilsTest : public FilesTest {};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderWithTheLanguageFolderFirst) {
    assets.write("configXml/MessageTemplate.xml", "default");
    assets.write("zh-cn/configXml/MessageTemplate.xml", "chinese");
    assets.write("sound/only_default.mp3", "d");
    // On disk from the start, but not reachable by its short name until fr-fr is added as a search
    // path below.
    assets.write("fr-fr/sound/only_default.mp3", "french");

    EXPECT_EQ(files->fullPathForFilename("configXml/MessageTemplate.xml"),
              assets.path() + "configXml/MessageTemplate.xml");

    files->addSearchPath("zh-cn/", true);  // as the start-up does on every launch
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{assets.path() + "zh-cn/", assets.path()}));
    EXPECT_EQ(files->fullPathForFilename("configXml/MessageTemplate.xml"),
              assets.path() + "zh-cn/configXml/MessageTemplate.xml");
    EXPECT_EQ(files->getStringFromFile("configXml/MessageTemplate.xml"), "chinese");
    // Not in the language folder: found in the default assets.
    EXPECT_EQ(files->getStringFromFile("sound/only_default.mp3"), "d");

    // A second launch adds it again: moved to the front, not doubled.
    files->addSearchPath("zh-cn", true);
    // The entry without a slash is normalised to the same folder, so there are still two: zh-cn
    // and the root.
    EXPECT_EQ(files->getSearchPaths().size(), 2u);

    // Another folder at the back is tried after the default assets.
    files->addSearchPath("fr-fr/", false);
    EXPECT_EQ(files->getSearchPaths().back(), assets.path() + "fr-fr/");
    EXPECT_EQ(files->getStringFromFile("sound/only_default.mp3"), "d");
    // ... and in front it wins.
    files->addSearchPath("fr-fr/", true);
    // This name resolved to the default copy just before, so a remembered path must be dropped
    // when the order changes.
    EXPECT_EQ(files->getStringFromFile("sound/only_default.mp3"), "french");
    EXPECT_EQ(files->getStringFromFile("configXml/MessageTemplate.xml"), "chinese");
}

TEST_F(FileUtilsTest, SetSearchPathsKeepsTheAssetsRootLastAndResolvesUnderTheRoot) {
    assets.write("a/x.txt", "a");
    assets.write("b/x.txt", "b");
    files->setSearchPaths({"b/", "a"});
    EXPECT_EQ(files->getSearchPaths(),
              (std::vector<std::string>{assets.path() + "b/", assets.path() + "a/", assets.path()}));
    EXPECT_EQ(files->getStringFromFile("x.txt"), "b");
    // Replaces the list rather than adding to it, so b/x.txt no longer wins.
    files->setSearchPaths({"a/"});
    EXPECT_EQ(files->getStringFromFile("x.txt"), "a");

    // Moving the root re-resolves the entries.
    testsupport::TempDir other;
    other.write("a/x.txt", "other a");
    // The new root holds only a/x.txt, so the read below succeeds only if the entry a/ now points
    // under that root.
    files->setAssetsRoot(other.path());
    EXPECT_EQ(files->getAssetsRoot(), other.path());
    EXPECT_EQ(files->getStringFromFile("x.txt"), "other a");
}

TEST_F(FileUtilsTest, AbsolutePathsPassThroughUnchanged) {
    const std::string outside = writable.write("dress_heroine.plist", "x");
    // substr(1) drops the leading slash, so joining the assets root and the absolute path would
    // land on this decoy and read the wrong text.
    assets.write(outside.substr(1), "decoy under the root");  // the same name relative to the root
    EXPECT_TRUE(files->isAbsolutePath(outside));
    EXPECT_FALSE(files->isAbsolutePath("shader/black.fsh"));
    EXPECT_FALSE(files->isAbsolutePath(""));
    EXPECT_EQ(files->fullPathForFilename(outside), outside);
    EXPECT_TRUE(files->isFileExist(outside));
    EXPECT_EQ(files->getStringFromFile(outside), "x");
    // Absolute and missing: still unchanged, but does not exist.
    EXPECT_EQ(files->fullPathForFilename(writable.path() + "nope.png"), writable.path() + "nope.png");
    EXPECT_FALSE(files->isFileExist(writable.path() + "nope.png"));
    // Absolute search-path entries are used as they are.
    testsupport::TempDir extra;
    extra.write("only_here.txt", "extra");
    files->addSearchPath(extra.path(), true);
    EXPECT_EQ(files->fullPathForFilename("only_here.txt"), extra.path() + "only_here.txt");
}

TEST_F(FileUtilsTest, AMissingFileGivesEmptyResultsAndOneLogLine) {
    EXPECT_EQ(files->fullPathForFilename("game/json/missing.json"), "");
    EXPECT_EQ(files->fullPathForFilename(""), "");
    EXPECT_FALSE(files->isFileExist("game/json/missing.json"));
    EXPECT_FALSE(files->isFileExist(""));
    EXPECT_EQ(files->getFileSize("game/json/missing.json"), -1);

    const Data data = files->getDataFromFile("game/json/missing.json");
    EXPECT_TRUE(data.isNull());
    EXPECT_EQ(data.getSize(), 0u);
    EXPECT_EQ(data.getBytes(), nullptr);
    EXPECT_EQ(files->getStringFromFile("game/json/missing.json"), "");
    EXPECT_TRUE(files->getValueMapFromFile("game/json/missing.json").empty());

    int lines = 0;
    // The three reads above each miss the same file, and the look-ups before them miss it too;
    // together they may log it once.
    for (const std::string& line : engine::capturedLog())
        if (line.find("missing.json") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1) << "a missing file is logged once";
    EXPECT_TRUE(engine::capturedLogContains("file not found: game/json/missing.json"));

    // A folder is not a file; a file that appears later is found (misses are not cached).
    assets.write("game/json/sub/keep", "");
    EXPECT_FALSE(files->isFileExist("game/json/sub"));
    EXPECT_TRUE(files->isDirectoryExist("game/json/sub"));
    // The name has missed several times by now, so a stored miss would hide the new file.
    assets.write("game/json/missing.json", "{}");
    EXPECT_TRUE(files->isFileExist("game/json/missing.json"));
}

TEST_F(FileUtilsTest, WholeFileReadsGiveEveryByte) {
    std::string binary;
    // 7 and 256 share no factor, so the values run through all 256 bytes, zero included; 70000
    // bytes is also more than 64 KiB.
    for (int i = 0; i < 70000; ++i) binary += static_cast<char>(i * 7 % 256);
    assets.write("pictures/blob.bin", binary);
    assets.write("empty.txt", "");

    const Data data = files->getDataFromFile("pictures/blob.bin");
    ASSERT_EQ(data.getSize(), binary.size());
    // The size is passed because the data contains zero bytes; its very first byte is one.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.getBytes()), data.getSize()), binary);
    EXPECT_EQ(files->getStringFromFile("pictures/blob.bin"), binary);
    EXPECT_EQ(files->getFileSize("pictures/blob.bin"), static_cast<long>(binary.size()));

    // "no data or size 0" means no rows: an empty file reads as null data.
    EXPECT_TRUE(files->getDataFromFile("empty.txt").isNull());
    // Null data alone cannot tell an empty file from a missing one; isFileExist can.
    EXPECT_TRUE(files->isFileExist("empty.txt"));
}

TEST_F(FileUtilsTest, TheWritableFolderEndsWithASlashAndIsCreatedWhenMissing) {
    const std::string wanted = writable.path() + "nested/user";
    files->setWritablePath(wanted);
    const std::string path = files->getWritablePath();
    EXPECT_EQ(path, wanted + "/");
    struct stat info;
    // Stops here on failure, since info would be read uninitialised below.
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(files->getPrivateStoragePrefix(), path);

    // Removed behind our back: made again on the next call.
    ASSERT_EQ(::rmdir(path.c_str()), 0);
    EXPECT_EQ(files->getWritablePath(), path);
    EXPECT_TRUE(files->isDirectoryExist(path));

    // Comes after the rmdir above, which removes empty folders only. The album folder is missing
    // too, so parents are created as well.
    EXPECT_TRUE(files->createDirectory(path + "album/2024"));
    EXPECT_TRUE(files->isDirectoryExist(path + "album/2024/"));
    EXPECT_FALSE(files->createDirectory("relative/folder"));
}

TEST_F(FileUtilsTest, WritesAreAtomicAndRefuseRelativePaths) {
    const std::string target = files->getWritablePath() + "demo1.png";
    EXPECT_TRUE(files->writeStringToFile("first", target));
    EXPECT_TRUE(files->writeDataToFile(Data(reinterpret_cast<const unsigned char*>("second"), 6), target));
    EXPECT_EQ(files->getStringFromFile(target), "second");
    // A finished write may leave no temporary file beside its target.
    EXPECT_FALSE(files->isFileExist(target + ".tmp"));

    EXPECT_FALSE(files->writeStringToFile("x", "relative.txt"));
    EXPECT_TRUE(engine::capturedLogContains("not an absolute path"));
    // Unlike createDirectory, a write does not create missing parent folders; it fails.
    EXPECT_FALSE(files->writeStringToFile("x", writable.path() + "no/such/folder/file.txt"));
}

// Worker threads (the preloader's two) look up, test and read while the main thread changes the search
// paths. Run under the thread-sanitizer build this shows the guarded cache; every answer is one of the two
// valid ones.
TEST_F(FileUtilsTest, LookUpsAndReadsAreSafeFromWorkerThreads) {
    // Both copies of each name exist throughout, so every look-up has a valid answer whichever
    // search paths are in force.
    for (int i = 0; i < 20; ++i) {
        const std::string name = "game/json/layout" + std::to_string(i) + ".json";
        assets.write(name, "default");
        assets.write("zh-cn/" + name, "chinese");
    }
    assets.write("particles/p.plist", "<plist><dict><key>a</key><integer>1</integer></dict></plist>");

    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::atomic<long> reads{0};
    // Workers count mismatches in an atomic instead of asserting. The seed shifts the starting
    // name: with 7 the second thread begins at layout7 while the first begins at layout0.
    auto worker = [&](int seed) {
        while (!stop.load()) {
            for (int i = 0; i < 20; ++i) {
                const std::string name = "game/json/layout" + std::to_string((i + seed) % 20) + ".json";
                const std::string full = files->fullPathForFilename(name);
                if (full != assets.path() + name && full != assets.path() + "zh-cn/" + name) ++bad;
                const std::string text = files->getStringFromFile(name);
                if (text != "default" && text != "chinese") ++bad;
                if (!files->isFileExist(name)) ++bad;
                if (files->getDataFromFile(name).getSize() == 0) ++bad;
                if (files->getValueMapFromFile("particles/p.plist").at("a").asInt() != 1) ++bad;
                if (files->isFileExist("not/there.json")) ++bad;
                ++reads;
            }
        }
    };
    std::thread first(worker, 0);
    std::thread second(worker, 7);
    for (int round = 0; round < 200; ++round) {
        files->addSearchPath("zh-cn/", true);
        (void)files->fullPathForFilename("game/json/layout3.json");
        // Back to the assets root alone, so the right answer flips between the two copies each
        // round.
        files->setSearchPaths({});
        files->purgeCachedEntries();
        (void)files->getSearchPaths();
    }
    while (reads.load() < 200) std::this_thread::yield();
    // The wait above guarantees 200 finished worker iterations even if the rounds end first;
    // joining comes before the locals captured by reference go away.
    stop = true;
    first.join();
    second.join();
    EXPECT_EQ(bad.load(), 0);
}

}  // namespace
