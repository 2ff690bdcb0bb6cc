/*
 * Drives the desktop Java host through the numbered bridge calls that the framework uses, and
 * checks its answers, its files and its log lines. Queries return text at once, while callback
 * requests are answered through the recording native side when a later frame runs. Tests therefore
 * step frames by hand and compare frame numbers. Files stay inside a temporary folder made for
 * each test.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "java/DesktopJavaHost.h"
#include "java/FolderListing.h"
#include "java/JavaBridge.h"
#include "RecordingNative.h"
#include "support/TempDir.h"

using engine::DesktopJavaHost;
using engine::DesktopJavaHostDef;
using javatest::RecordingNative;
namespace fs = std::filesystem;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Keeps only lines that begin with the host's tag, so that other log output cannot disturb the
// exact comparisons.
std::vector<std::string> hostLines() {
    std::vector<std::string> lines;
    for (const std::string& line : engine::capturedLog())
        if (line.rfind("JavaHost: ", 0) == 0) lines.push_back(line);
    return lines;
}

// Members are built in this order and destroyed in reverse: the host needs the folder's path, and
// the native side needs the host's address.
class DesktopJavaHostTest : public ::testing::Test {
protected:
    testsupport::TempDir writable;
    DesktopJavaHost host{DesktopJavaHostDef{writable.path(), "GOOGLE_PLAY", "GOOGLE_PLAY"}};
    RecordingNative native{&host};
};

TEST_F(DesktopJavaHostTest, AnswersDeviceStoreAndAdvertQueriesForADesktopPlayer) {
    const std::pair<int, const char*> answers[] = {
        {33, "AndroidDesktop"}, {64, "Y"},     {104, "Y"},   {78, "GOOGLE_PLAY"}, {126, "GOOGLE_PLAY"},
        {136, "Y"},             {36, "N"},     {57, "N"},    {52, "0"},           {93, "0"},
        {118, "0"},             {79, "0"},     {32, "0"},    {102, "{0,0}"},      {106, "Linux"},
        {107, "desktop"},       {114, ""},     {6000, "Y"},  {18, ""},            {9999, ""},
        {148, "{\"ifButtShow\":false,\"buttCloseCountdown\":7}"},
    };
    // Actions without a useful answer give an empty string; the number is printed on failure,
    // since the rows have no other name.
    for (const auto& [action, answer] : answers)
        EXPECT_EQ(engine::cpp_action_retstring(action, ""), answer) << action;
}

// Uses no fixture, because it needs a host with two different settings: action 78 must return the
// first and 126 the second, which equal values could not tell apart.
TEST(DesktopJavaHostStartUp, StoreAndChannelComeFromTheStartUpSettings) {
    testsupport::TempDir writable;
    DesktopJavaHost host(DesktopJavaHostDef{writable.path(), "Huawei_InTouch", "XIAOMI"});
    RecordingNative native(&host);
    EXPECT_EQ(engine::cpp_action_retstring(78, ""), "Huawei_InTouch");
    EXPECT_EQ(engine::cpp_action_retstring(126, ""), "XIAOMI");
}

TEST_F(DesktopJavaHostTest, AlbumAndTemporaryFoldersAreAbsoluteAndExistWhenAskedFor) {
    const std::pair<int, const char*> folders[] = {{5, "album"}, {40, "tmp"}};
    for (const auto& [action, name] : folders) {
        const std::string folder = engine::cpp_action_retstring(action, "Vellamoor");
        // The payload does not appear in the path. The folder name is joined directly, so the
        // temporary path has to end in a slash.
        EXPECT_EQ(folder, writable.path() + name + "/");
        EXPECT_TRUE(fs::path(folder).is_absolute());
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    }
}

TEST_F(DesktopJavaHostTest, UptimeCountsMillisecondsSinceTheHostStarted) {
    // A host of its own makes the count start here rather than at the fixture's construction.
    DesktopJavaHost started(DesktopJavaHostDef{writable.path()});
    engine::setJavaHost(&started);
    // The engine clock is moved by hand, which is why exactly 1500 can be expected.
    engine::Clock::advance(1.5);
    EXPECT_EQ(engine::cpp_action_retstring(80, ""), "1500");
    // The local host dies at the end of this body, so the bridge must point at the fixture's host
    // again before that.
    engine::setJavaHost(&host);
}

// The copy keeps the file name of the source and goes straight into the album folder.
TEST_F(DesktopJavaHostTest, AddingAnImageCopiesItIntoTheAlbum) {
    const std::string shot = writable.write("tmp/screenshot.jpg", "jpeg bytes");
    engine::cpp_actionvoid(17, shot.c_str());
    engine::cpp_actionvoid(34, "");
    const std::string saved = host.albumFolder() + "screenshot.jpg";
    EXPECT_EQ(readFile(saved), "jpeg bytes");
    EXPECT_TRUE(engine::capturedLogContains("JavaHost: saved to album: " + saved));
    EXPECT_TRUE(engine::capturedLogContains("JavaHost: album save end: "));
}

TEST_F(DesktopJavaHostTest, ImageAlreadyInTheAlbumStaysAsItIs) {
    const std::string album = engine::cpp_action_retstring(5, "Vellamoor");
    const std::string photo = writable.write("album/Vellamoor20240102030405.jpg", "photo");
    engine::cpp_actionvoid(17, photo.c_str());
    // The picture already lies at its destination. Checking the content would catch a copy of the
    // file onto itself that emptied it.
    EXPECT_EQ(readFile(album + "Vellamoor20240102030405.jpg"), "photo");
    EXPECT_TRUE(engine::capturedLogContains("JavaHost: saved to album: " + photo));
}

TEST_F(DesktopJavaHostTest, AddingAMissingImageOnlyLogs) {
    engine::cpp_actionvoid(17, (writable.path() + "tmp/none.jpg").c_str());
    EXPECT_TRUE(engine::capturedLogContains("album: no image at"));
    EXPECT_FALSE(fs::exists(host.albumFolder() + "none.jpg"));
}

// The payload is folder, bar, suffix, and the answer has a bar after every name, the last
// included. Names come sorted, although b.png is written first here. Hidden files and folders are
// left out, even a folder whose name ends in the suffix.
TEST_F(DesktopJavaHostTest, ListsPlainFilesWithTheSuffix) {
    writable.write("photos/b.png", "");
    writable.write("photos/a.png", "");
    writable.write("photos/c.jpg", "");
    writable.write("photos/.hidden.png", "");
    writable.write("photos/folder.png/inside.png", "");
    const std::string folder = writable.path() + "photos";
    EXPECT_EQ(engine::cpp_action_retstring(28, (folder + "|.png").c_str()), "a.png|b.png|");
    // An empty suffix lets every plain file through.
    EXPECT_EQ(engine::cpp_action_retstring(28, (folder + "|").c_str()), "a.png|b.png|c.jpg|");
    EXPECT_EQ(engine::cpp_action_retstring(28, (writable.path() + "missing|.png").c_str()), "");
    // Without a bar the request is malformed: it gives the same empty answer as a missing folder,
    // but is logged as well.
    EXPECT_EQ(engine::cpp_action_retstring(28, folder.c_str()), "");
    EXPECT_TRUE(engine::capturedLogContains("folder listing request without \"|\""));
}

TEST_F(DesktopJavaHostTest, PrintsWhatAPhoneWouldShow) {
    const std::pair<int, const char*> shown[] = {
        {1, "open link: https://example.org/app|||1"},
        {2, "mail (to|subject|body|attachment): a@b.c|Hello|Body|/tmp/s.jpg"},
        {8, "share photo (id|path|text): id|/tmp/s.jpg|Look"},
        {14, "splash done: "},
        {16, "back key: "},
        {22, "rating prompt (may be skipped): ,,link,0"},
        {23, "rating prompt: ,,link,1"},
        {25, "more-games dialog: a,b"},
        {29, "award dialog: a|b"},
        {124, "first-time rating: ,,link"},
    };
    for (const auto& [action, line] : shown) {
        // Cleared for each row, so that the comparison proves exactly one host line per action.
        engine::clearCapturedLog();
        const std::string text = line;
        // The text after the first ": " is sent as the payload, and the whole row is the expected
        // line. For "award dialog: a|b" the payload is "a|b"; for "splash done: " it is empty.
        engine::cpp_actionvoid(action, text.substr(text.find(": ") + 2).c_str());
        EXPECT_EQ(hostLines(), std::vector<std::string>{"JavaHost: " + text}) << action;
    }
    // Payloads holding the application id stay out of the log.
    for (const auto& [action, line] : {std::pair{21, "more-games data: (not logged)"},
                                       std::pair{63, "for-parents dialog: (not logged)"}}) {
        engine::clearCapturedLog();
        engine::cpp_actionvoid(action, "12345678abcd|x");
        // Comparing the whole line shows that no part of the payload was printed.
        EXPECT_EQ(hostLines(), std::vector<std::string>{std::string("JavaHost: ") + line}) << action;
    }
    engine::clearCapturedLog();
    engine::cpp_actionvoid(43, "cook,toast");
    EXPECT_EQ(hostLines(), std::vector<std::string>{"JavaHost: analytics event: cook,toast"});
}

TEST_F(DesktopJavaHostTest, AdvertRequestsDoNothing) {
    const int adverts[] = {12, 13, 19, 20, 31, 41, 42, 92, 135, 139, 140};
    for (int action : adverts) engine::cpp_actionvoid(action, "");
    // Three frames leave time for a delayed answer, so the empty list means that none was queued.
    RecordingNative::runFrames(3);
    EXPECT_TRUE(hostLines().empty());
    EXPECT_TRUE(RecordingNative::answers().empty());
}

TEST_F(DesktopJavaHostTest, CallbackRequestsAreAnsweredOnTheNextFrame) {
    const std::pair<int, const char*> requests[] = {
        {3, "Title|Quit?"}, {27, "Title|Text|A|B"}, {30, "|0|0|0|0|0|OPEN_CAMERA,0"}, {90, "intro.mp4||0,0,1,1|0,0,1,1"}};
    for (const auto& [action, payload] : requests) {
        // The list is shared between rows, so it is emptied before each request.
        RecordingNative::answers().clear();
        const int64_t asked = engine::javaFrameNumber();
        engine::cpp_actionvoid_callback(action, 0, payload);
        // Nothing may be delivered inside the request itself; callers can rely on their call
        // having returned before the answer comes.
        EXPECT_TRUE(RecordingNative::answers().empty()) << action;
        RecordingNative::runFrames(1);
        ASSERT_EQ(RecordingNative::answers().size(), 1u) << action;
        const javatest::Delivered& answer = RecordingNative::answers()[0];
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.data, "");
        // The answer carries the number of the request, which lets the receiver match the two.
        EXPECT_EQ(answer.type, action);
        EXPECT_EQ(answer.frame, asked + 1);
    }
    EXPECT_TRUE(engine::capturedLogContains("JavaHost: yes/no message: Title|Quit?"));
    EXPECT_TRUE(engine::capturedLogContains("JavaHost: message with buttons: Title|Text|A|B"));
}

// Goes through the same callback entry as the questions above, yet no answer may follow.
TEST_F(DesktopJavaHostTest, PlainMessageIsShownAndNotAnswered) {
    engine::cpp_actionvoid_callback(7, -1, "Slot error");
    RecordingNative::runFrames(3);
    EXPECT_TRUE(RecordingNative::answers().empty());
    EXPECT_EQ(hostLines(), std::vector<std::string>{"JavaHost: message: Slot error"});
}

// One request gives two answers, type 54 on the first frame and type 55 on the second. The frames
// are compared as absolute numbers, so the count has to stand at 0 when the test begins.
TEST_F(DesktopJavaHostTest, RewardVideoStartsThenClosesUngranted) {
    engine::cpp_actionvoid(51, "");
    RecordingNative::runFrames(2);
    const std::vector<javatest::Delivered>& answers = RecordingNative::answers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].type, 54);
    EXPECT_EQ(answers[0].frame, 1);
    EXPECT_EQ(answers[1].type, 55);
    EXPECT_EQ(answers[1].frame, 2);
}

TEST_F(DesktopJavaHostTest, PermissionRequestIsGrantedOnTheNextFrame) {
    engine::cpp_actionvoid(6001, "3,7");
    RecordingNative::runFrames(1);
    ASSERT_EQ(RecordingNative::answers().size(), 1u);
    // Here the answer has a type of its own, 6002 for request 6001, and a single "Y" covers the
    // whole payload.
    EXPECT_EQ(RecordingNative::answers()[0].type, 6002);
    EXPECT_EQ(RecordingNative::answers()[0].data, "Y");
}

}  // namespace
