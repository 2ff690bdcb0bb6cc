/*
 * Exercises the key-value store that UserDefault keeps in one property list file: typed reads with
 * defaults, persistence, and what is left on disk after failed writes, killed processes and
 * unreadable files. Changes sit in memory as pending until something writes them, such as flush, a
 * trip to the background, destroyInstance or a normal exit. reloadForTesting plays the part of a
 * restart: it drops what is in memory and reads the file again, so values seen after it came from
 * disk. The atomic write hook lets a test step in between writing the temporary file and renaming
 * it.
 */
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "FilesFixture.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/UserDefault.h"
#include "engine/Application.h"

using engine::UserDefault;
using filestest::FilesTest;

namespace {

// Adds views of the writable folder and a known set of values to FilesTest. The folder is listed
// through the operating system, so stray files show up whatever the store reports.
class UserDefaultTest : public FilesTest {
protected:
    // Joins without a separator, so the folder path must already end in a slash.
    std::string storePath() const { return writable.path() + UserDefault::kFileName; }

    // Names in the writable folder, sorted because readdir gives no fixed order. Names starting
    // with a dot are skipped, which also removes the . and .. entries; a folder that cannot be
    // opened gives an empty list.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        if (DIR* folder = ::opendir(writable.path().c_str())) {
            while (const dirent* entry = ::readdir(folder))
                if (entry->d_name[0] != '.') names.push_back(entry->d_name);
            ::closedir(folder);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Files that the store has moved out of the way. rfind with position 0 can match only at the
    // start, so it acts as a prefix test: the store file itself and its .tmp neighbour do not
    // match. The result keeps the sorted order, so two calls can be compared directly.
    std::vector<std::string> asideFiles() const {
        std::vector<std::string> aside;
        for (const std::string& name : folderEntries())
            if (name.rfind(std::string(UserDefault::kFileName) + ".unreadable-", 0) == 0) aside.push_back(name);
        return aside;
    }

    // Seeds the store with a known set of progress values and flushes it.
    static void seedProgress(UserDefault* store) {
        store->setIntegerForKey("Heart_Count", 120);
        store->setIntegerForKey("ROLE_LEVEL", 7);
        store->setStringForKey("getted_items", "1,4,9");
        store->setBoolForKey("isFirstPlay", false);
        // A failed ASSERT returns only from this helper, not from the test that called it, though
        // the test is still marked as failed.
        ASSERT_TRUE(store->flush());
    }

    // Each default given here differs from the seeded value, so a lost key cannot pass for a kept
    // one. That is why the bool, seeded as false, is read with true.
    static void expectSeededProgress(const UserDefault* store) {
        EXPECT_EQ(store->getIntegerForKey("Heart_Count", -1), 120);
        EXPECT_EQ(store->getIntegerForKey("ROLE_LEVEL", -1), 7);
        EXPECT_EQ(store->getStringForKey("getted_items", "none"), "1,4,9");
        EXPECT_FALSE(store->getBoolForKey("isFirstPlay", true));
    }
};

TEST_F(UserDefaultTest, MissingKeysReadAsTheDefaultGiven) {
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getFilePath(), storePath());
    // The keys are read with and without an explicit default where both forms matter: left out,
    // the default is 0, false or an empty string.
    EXPECT_EQ(store->getIntegerForKey("LanguageType", -1), -1);
    EXPECT_EQ(store->getIntegerForKey("LanguageType"), 0);
    EXPECT_TRUE(store->getBoolForKey("isFirstRunAfterInstall2", true));
    EXPECT_FALSE(store->getBoolForKey("isFirstRunAfterInstall2"));
    EXPECT_EQ(store->getFloatForKey("f", 1.5f), 1.5f);
    EXPECT_EQ(store->getDoubleForKey("d", 2.25), 2.25);
    EXPECT_EQ(store->getStringForKey("playerSurveyAge", "unset"), "unset");
    EXPECT_EQ(store->getStringForKey("playerSurveyAge"), "");
    // A null key is answered with the default, like a missing one.
    EXPECT_EQ(store->getIntegerForKey(nullptr, 9), 9);
    store->setIntegerForKey(static_cast<const char*>(nullptr), 1);  // ignored
    // Covers the ignored set and also the reads above: handing out a default does not store it.
    EXPECT_FALSE(store->hasPendingWrites());
}

TEST_F(UserDefaultTest, AWriteIsReadableAtOnceAndAValueOfAnotherKindReadsAsTheDefault) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("Heart_Count", 30);
    store->setBoolForKey("isBGMusicMute", true);
    // Set through a std::string key and read below through a literal; both forms must reach the
    // same entry.
    store->setStringForKey(std::string("game001_contest_tip"), "shown");
    store->setFloatForKey("volume", 0.75f);
    EXPECT_EQ(store->getIntegerForKey("Heart_Count", 0), 30);
    EXPECT_EQ(store->getIntegerForKey(std::string("Heart_Count")), 30);
    EXPECT_EQ(store->getStringForKey("game001_contest_tip"), "shown");
    // 0.75 is exact in binary, so the float widens to the same double; a value such as 0.1f would
    // not equal its double literal.
    EXPECT_EQ(store->getDoubleForKey("volume"), 0.75);
    // Kinds do not convert (float and double excepted).
    EXPECT_EQ(store->getIntegerForKey("isBGMusicMute", -5), -5);
    // The stored 30 would convert to true, so false can only be the default.
    EXPECT_FALSE(store->getBoolForKey("Heart_Count", false));
    EXPECT_EQ(store->getStringForKey("Heart_Count", "dflt"), "dflt");
    EXPECT_EQ(store->getIntegerForKey("game001_contest_tip", 4), 4);
    // Overwriting with another kind replaces the value.
    store->setStringForKey("Heart_Count", "text");
    EXPECT_EQ(store->getIntegerForKey("Heart_Count", -1), -1);
    store->deleteValueForKey("Heart_Count");
    EXPECT_EQ(store->getStringForKey("Heart_Count", "gone"), "gone");
}

TEST_F(UserDefaultTest, ValuesSurviveAReloadFromTheFile) {
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("isFirstRunAfterInstall", false);
    store->setIntegerForKey("Heart_Count", 9999);
    store->setIntegerForKey("min", INT_MIN);
    store->setIntegerForKey("max", INT_MAX);
    store->setFloatForKey("float", 0.1f);
    store->setDoubleForKey("double", 0.1);
    store->setStringForKey("SaveNewRecipeList", "3,1,2");
    // Combines markup, a carriage return, quotes, blanks inside the text and multi-byte
    // characters, each of which a text format could alter.
    store->setStringForKey("odd text", "a<b>&c\r\n\"quoted\"  \xE4\xBD\xA0\xE5\xA5\xBD");
    store->setStringForKey("", "empty key");
    store->setStringForKey("blank", "  ");
    // Flushed first and deleted afterwards, so the key really is in the file and the second flush
    // has to take it out.
    store->setIntegerForKey("deleted", 5);
    ASSERT_TRUE(store->flush());
    store->deleteValueForKey("deleted");
    // A deletion counts as a change, just like a set.
    EXPECT_TRUE(store->hasPendingWrites());
    ASSERT_TRUE(store->flush());
    EXPECT_FALSE(store->hasPendingWrites());

    // The pointer is taken anew from the reload, and values read through it come from the file.
    store = UserDefault::reloadForTesting();
    EXPECT_FALSE(store->getBoolForKey("isFirstRunAfterInstall", true));
    EXPECT_EQ(store->getIntegerForKey("Heart_Count"), 9999);
    EXPECT_EQ(store->getIntegerForKey("min"), INT_MIN);
    EXPECT_EQ(store->getIntegerForKey("max"), INT_MAX);
    // Both this float and the double below must return exactly, not merely nearly, although 0.1
    // has no exact binary form.
    EXPECT_EQ(store->getFloatForKey("float"), 0.1f);
    EXPECT_EQ(store->getDoubleForKey("double"), 0.1);
    EXPECT_EQ(store->getStringForKey("SaveNewRecipeList"), "3,1,2");
    EXPECT_EQ(store->getStringForKey("odd text"), "a<b>&c\r\n\"quoted\"  \xE4\xBD\xA0\xE5\xA5\xBD");
    EXPECT_EQ(store->getStringForKey(""), "empty key");
    EXPECT_EQ(store->getStringForKey("blank"), "  ");
    EXPECT_EQ(store->getIntegerForKey("deleted", -1), -1);
    // Loading the file does not mark its values as changed.
    EXPECT_FALSE(store->hasPendingWrites());

    // destroyInstance (a clean shutdown) writes pending values too.
    store->setIntegerForKey("ROLE_EXP", 3);
    // The old pointer must not be used after this; the next getInstance call creates a store that
    // reads the file.
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("ROLE_EXP"), 3);
}

TEST_F(UserDefaultTest, AnUnflushedWriteSurvivesGoingToTheBackgroundAndARestart) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("Is_Reviewed_Store", 1);  // a write the game never flushes itself
    store->setIntegerForKey("skip_times", 2);
    // Makes sure nothing has been written yet, so the values found after the restart must have
    // been saved by the trip to the background.
    EXPECT_TRUE(store->hasPendingWrites());

    // The platform's trip to the background flushes the store after the game's hook.
    engine::Application::getInstance()->enterBackground();

    // The process is then killed while in the background (no further flush), and started again.
    store = UserDefault::reloadForTesting();
    EXPECT_EQ(store->getIntegerForKey("Is_Reviewed_Store"), 1);
    EXPECT_EQ(store->getIntegerForKey("skip_times"), 2);
}

TEST_F(UserDefaultTest, AnUnflushedWriteIsWrittenAtProcessExit) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child must share this test's folders
    // The block runs in a forked child with its own copy of memory. The parent's store never sees
    // these sets, so the file is the only way they can reach the checks below.
    EXPECT_EXIT(
        {
            UserDefault* child = UserDefault::getInstance();
            child->setIntegerForKey("IsNewTavroAndroidNativeVersion", 4);
            child->setStringForKey("SaveNewImageList", "5,6");
            std::exit(0);  // normal exit: the at-exit handler flushes
        },
        ::testing::ExitedWithCode(0), "");
    UserDefault* store = UserDefault::reloadForTesting();
    EXPECT_EQ(store->getIntegerForKey("IsNewTavroAndroidNativeVersion"), 4);
    EXPECT_EQ(store->getStringForKey("SaveNewImageList"), "5,6");
}

TEST_F(UserDefaultTest, AWriteInterruptedBeforeTheRenameLeavesTheOldValuesIntact) {
    // Seeded before the hook is installed, because flush cannot succeed while the hook returns
    // false.
    seedProgress(UserDefault::getInstance());
    const std::string before = files->getStringFromFile(storePath());

    // The flush stops after the temporary file is written and synced, before the rename.
    engine::setAtomicWriteHookForTesting([](const std::string&) { return false; });
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("Heart_Count", 0);
    store->setStringForKey("getted_items", "");
    EXPECT_FALSE(store->flush());
    // A failed flush must leave the changes marked as pending, or a later flush would skip them.
    EXPECT_TRUE(store->hasPendingWrites());
    // The hook is shared by the whole process, so it is removed here to let the later flush
    // through.
    engine::setAtomicWriteHookForTesting(nullptr);

    EXPECT_EQ(files->getStringFromFile(storePath()), before);
    // The interrupted write leaves its temporary file behind; the reload must ignore it and read
    // the store file.
    EXPECT_TRUE(files->isFileExist(storePath() + ".tmp"));
    store = UserDefault::reloadForTesting();  // the crash: in-memory values are gone
    expectSeededProgress(store);

    // The next flush replaces the leftover temporary file and succeeds.
    store->setIntegerForKey("Heart_Count", 121);
    ASSERT_TRUE(store->flush());
    // The rename consumes the temporary file, so its absence shows that the write ran to the end.
    EXPECT_FALSE(files->isFileExist(storePath() + ".tmp"));
    EXPECT_EQ(UserDefault::reloadForTesting()->getIntegerForKey("Heart_Count"), 121);
}

// Differs from the interrupted write above in that no code of the child runs after the kill, so
// nothing can tidy up. The hook is set only in the child, and the parent has none to remove.
TEST_F(UserDefaultTest, AProcessKilledMidFlushLeavesTheOldValuesIntact) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child must share this test's folders
    seedProgress(UserDefault::getInstance());
    const std::string before = files->getStringFromFile(storePath());

    // A real crash: the child is killed with half of the temporary file written, before the rename.
    EXPECT_EXIT(
        {
            engine::setAtomicWriteHookForTesting([](const std::string& temporary) {
                ::truncate(temporary.c_str(), 40);
                ::kill(::getpid(), SIGKILL);
                // Only satisfies the lambda's return type; the signal ends the process first.
                return true;
            });
            UserDefault* child = UserDefault::getInstance();
            child->setIntegerForKey("Heart_Count", 0);
            child->flush();
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // Exactly 40 bytes shows that the hook ran and that the rename did not.
    EXPECT_EQ(files->getFileSize(storePath() + ".tmp"), 40) << "the child died where it was meant to";
    EXPECT_EQ(files->getStringFromFile(storePath()), before);
    UserDefault* store = UserDefault::reloadForTesting();
    expectSeededProgress(store);
    // A leftover temporary file is no reason to treat the intact store file as unreadable.
    EXPECT_TRUE(asideFiles().empty());
}

TEST_F(UserDefaultTest, ACorruptStoreFileIsSetAsideLoggedAndTheStoreStartsEmpty) {
    const std::string corrupt = "<plist><dict><key>Heart_Count</key><integer>12";  // torn write
    // Written before the first getInstance call, since the store reads its file when it is
    // created.
    writable.write(UserDefault::kFileName, corrupt);
    engine::clearCapturedLog();

    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("Heart_Count", -1), -1);
    EXPECT_TRUE(engine::capturedLogContains("UserDefault: store file " + storePath() + " is unreadable"));
    const std::vector<std::string> aside = asideFiles();
    // Ends the test if there is no such file, because aside[0] is read next.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(files->getStringFromFile(writable.path() + aside[0]), corrupt);  // kept byte for byte
    // The bad file is moved, not copied, so its old place is free for the next flush.
    EXPECT_FALSE(files->isFileExist(storePath()));

    // The store works on: new values are written, the set-aside file stays.
    store->setIntegerForKey("Heart_Count", 5);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(UserDefault::reloadForTesting()->getIntegerForKey("Heart_Count"), 5);
    // Same names as before: neither the flush nor the reload touches what was set aside.
    EXPECT_EQ(asideFiles(), aside);
}

TEST_F(UserDefaultTest, EveryKindOfUnreadableFileIsSetAsideAndNothingIsEverDeleted) {
    // The row of zero bytes passes its length explicitly. Built from the literal alone, the string
    // would end at the first zero and repeat the empty case.
    const std::vector<std::string> corruptFiles = {
        "",                                                                     // zero length after a power loss
        std::string("\0\0\0\0\0\0\0\0", 8),                                     // zeroed blocks
        "not xml at all",                                                       //
        "<plist><array><integer>1</integer></array></plist>",                   // wrong root
        "<plist><dict><key>Heart_Count</key><integer>99999999999</integer></dict></plist>",  // out of range
        "<plist><dict><key>Heart_Count</key><integer>1e5</integer></dict></plist>",
        "<plist><dict><key>ROLE_LEVEL</key></dict></plist>",
    };
    std::vector<std::string> expectedAside;
    for (size_t i = 0; i < corruptFiles.size(); ++i) {
        writable.write(UserDefault::kFileName, corruptFiles[i]);
        engine::clearCapturedLog();
        // A reload is needed in every round, because an instance that already exists would not
        // look at the newly written file.
        UserDefault* store = UserDefault::reloadForTesting();
        EXPECT_EQ(store->getIntegerForKey("Heart_Count", -7), -7) << i;
        EXPECT_TRUE(engine::capturedLogContains("is unreadable")) << i;
        // The rounds follow each other quickly, so a name made only from the time in whole seconds
        // could repeat. The growing count shows that no earlier file was overwritten.
        EXPECT_EQ(asideFiles().size(), i + 1) << "each bad file kept under its own name, " << i;
    }
    // Every bad file's bytes are still there.
    std::vector<std::string> contents;
    for (const std::string& name : asideFiles()) contents.push_back(files->getStringFromFile(writable.path() + name));
    std::vector<std::string> sortedExpected = corruptFiles;
    // The order of the names need not follow the order of writing, so both lists are sorted before
    // they are compared.
    std::sort(contents.begin(), contents.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(contents, sortedExpected);
}

TEST_F(UserDefaultTest, AFolderInPlaceOfTheStoreFileIsSetAsideToo) {
    // A folder at this path can be neither read as a file nor replaced by renaming a file over it,
    // so the flush below succeeds only once the folder has been moved away.
    ASSERT_EQ(::mkdir(storePath().c_str(), 0755), 0);
    UserDefault* store = UserDefault::getInstance();
    EXPECT_TRUE(engine::capturedLogContains("is unreadable"));
    store->setBoolForKey("FIRST_SKIP", true);
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(UserDefault::reloadForTesting()->getBoolForKey("FIRST_SKIP"));
    EXPECT_EQ(asideFiles().size(), 1u);
}

TEST_F(UserDefaultTest, FlushWritesOnlyWhenSomethingChangedAndTheFileIsAPropertyList) {
    UserDefault* store = UserDefault::getInstance();
    // With nothing pending, flush reports success without creating a file.
    EXPECT_TRUE(store->flush());
    EXPECT_FALSE(files->isFileExist(storePath())) << "nothing to write";
    store->setIntegerForKey("LOGIN_DAY", 3);
    ASSERT_TRUE(store->flush());
    store->setIntegerForKey("LOGIN_DAY", 3);  // same value: nothing pending
    EXPECT_FALSE(store->hasPendingWrites());
    // Read with the general property list reader and not through the store, which checks the file
    // format and that the number was written as an integer.
    const engine::ValueMap onDisk = files->getValueMapFromFile(storePath());
    EXPECT_EQ(onDisk.at("LOGIN_DAY").getType(), engine::Value::Type::INTEGER);
    EXPECT_EQ(onDisk.at("LOGIN_DAY").asInt(), 3);
    // The store file stands alone: no temporary file and nothing set aside.
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{UserDefault::kFileName}));
}

TEST_F(UserDefaultTest, AFailedFlushKeepsTheValuesPending) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("Dailybonus", 2);
    ASSERT_EQ(::mkdir((storePath() + ".tmp").c_str(), 0755), 0);  // the temporary file cannot be made
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(store->hasPendingWrites());
    EXPECT_TRUE(engine::capturedLogContains("could not write " + storePath()));
    ASSERT_EQ(::rmdir((storePath() + ".tmp").c_str()), 0);
    // No value is set again before this retry, so it succeeds with the values kept from the failed
    // flush.
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(UserDefault::reloadForTesting()->getIntegerForKey("Dailybonus"), 2);
}

}  // namespace
