#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/textures/Image.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"

using engine::UserDefault;
using testsupport::Pixels;
using testsupport::TestApp;

namespace {

// One write interval in whole frames of the test clock (60 frames of 16667 us reach one second).
constexpr int kIntervalFrames = 60;

std::string storePath(const TestApp& app) { return app.writablePath() + UserDefault::kFileName; }

// The value as the file holds it now (-1 when the file or the key is missing).
int onDisk(const TestApp& app, const char* key) {
    const engine::ValueMap values = engine::FileUtils::getInstance()->getValueMapFromFile(storePath(app));
    const auto entry = values.find(key);
    return entry == values.end() ? -1 : entry->second.asInt();
}

class SaveDurabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setAtomicWriteHookForTesting([this](const std::string& temporary) {
            if (temporary == storePath(app) + ".tmp") ++storeWrites;
            return true;
        });
    }
    void TearDown() override { engine::setAtomicWriteHookForTesting(nullptr); }

    TestApp app;
    int storeWrites = 0;
};

TEST_F(SaveDurabilityTest, AChangeIsWrittenAtTheEndOfItsFrameAndLaterOnesAtMostOnceAnInterval) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("Heart_Count", 1);
    app.stepFrames(1);
    EXPECT_EQ(onDisk(app, "Heart_Count"), 1) << "the first change goes out with its frame";
    EXPECT_EQ(storeWrites, 1);

    // A change soon after a write waits for the interval to pass, then goes out with no further set.
    store->setIntegerForKey("Heart_Count", 2);
    app.stepFrames(kIntervalFrames - 1);
    EXPECT_EQ(onDisk(app, "Heart_Count"), 1);
    app.stepFrames(1);
    EXPECT_EQ(onDisk(app, "Heart_Count"), 2);
    EXPECT_EQ(storeWrites, 2);

    // Nothing changed: nothing written.
    app.step(3.0);
    EXPECT_EQ(storeWrites, 2);

    // A change every frame for three seconds costs one write a second.
    for (int frame = 0; frame < 3 * kIntervalFrames; ++frame) {
        store->setIntegerForKey("ROLE_EXP", frame);
        app.stepFrames(1);
    }
    EXPECT_EQ(storeWrites, 5);
    EXPECT_GE(onDisk(app, "ROLE_EXP"), 2 * kIntervalFrames);

    // A stopped animation still ends its frames, and the store still writes.
    engine::Director::getInstance()->stopAnimation();
    app.stepFrames(kIntervalFrames);
    EXPECT_EQ(onDisk(app, "ROLE_EXP"), 3 * kIntervalFrames - 1);
    EXPECT_FALSE(store->hasPendingWrites());
}

TEST_F(SaveDurabilityTest, AnUnreadableStoreIsSetAsideUnderTheDateOfTheClock) {
    engine::setLogToStderr(false);
    const std::string corrupt = "<plist><dict><key>Heart_Count</key>";
    const std::string stored = app.writablePath() + UserDefault::kFileName;
    engine::FileUtils::getInstance()->writeStringToFile(corrupt, stored);
    engine::Clock::advance(3723.0);  // 01:02:03 on the test clock's first day
    UserDefault::reloadForTesting();
    engine::setLogToStderr(true);
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(stored + ".unreadable-20260101-010203"), corrupt);
}

// A child process saves progress and a picture and is killed at a chosen point, no explicit flush anywhere.
// On restart the store holds every change older than the write interval, and the picture is the old one or
// the new one, whole.
TEST(SaveKill, AKilledProcessKeepsOlderChangesAndAWholePicture) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child must share the test's folders
    const Pixels oldPicture = Pixels::filled(16, 16, 255, 0, 0, 255);
    const Pixels newPicture = Pixels::filled(16, 16, 0, 0, 255, 255);
    const struct {
        const char* name;
        bool killedMidSave;
        int tolerance;
    } cases[] = {
        {"photo.png", true, 0},
        {"photo.png", false, 0},
        {"painting.jpg", true, 8},
        {"painting.jpg", false, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.killedMidSave ? ", killed mid-save" : ", killed after the save"));
        TestApp app;
        const std::string picturePath = app.writablePath() + c.name;
        engine::Image before;
        ASSERT_TRUE(before.initWithRawData(oldPicture.rgba.data(), oldPicture.rgba.size(), 16, 16, 8));
        ASSERT_TRUE(before.saveToFile(picturePath));
        const std::string oldBytes = engine::FileUtils::getInstance()->getStringFromFile(picturePath);

        EXPECT_EXIT(
            {
                engine::Director::getInstance()->stopAnimation();  // no drawing in the forked child
                UserDefault* store = UserDefault::getInstance();
                store->setIntegerForKey("Heart_Count", 120);
                app.stepFrames(1);
                store->setIntegerForKey("ROLE_LEVEL", 7);  // held back by the write interval
                app.stepFrames(kIntervalFrames + 1);
                if (c.killedMidSave) {
                    // Half the new picture is on disk when the process dies, before the rename.
                    engine::setAtomicWriteHookForTesting([&picturePath](const std::string& temporary) {
                        if (temporary != picturePath + ".tmp") return true;
                        ::truncate(temporary.c_str(), 64);
                        ::kill(::getpid(), SIGKILL);
                        return true;
                    });
                }
                engine::Image after;
                after.initWithRawData(newPicture.rgba.data(), newPicture.rgba.size(), 16, 16, 8);
                after.saveToFile(picturePath);
                ::kill(::getpid(), SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");

        UserDefault* store = UserDefault::getInstance();
        EXPECT_EQ(store->getIntegerForKey("Heart_Count"), 120);
        EXPECT_EQ(store->getIntegerForKey("ROLE_LEVEL"), 7);

        engine::Image reloaded;
        ASSERT_TRUE(reloaded.initWithImageFile(picturePath));
        if (c.killedMidSave) {
            EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(picturePath), oldBytes);
        }
        const unsigned char* centre = reloaded.getData() + (8 * 16 + 8) * 4;
        const int expectedRed = c.killedMidSave ? 255 : 0;
        EXPECT_NEAR(centre[0], expectedRed, c.tolerance);
        EXPECT_NEAR(centre[2], 255 - expectedRed, c.tolerance);
    }
}

}  // namespace
