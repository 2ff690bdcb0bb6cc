#include "java/DesktopJavaHost.h"

#include <filesystem>
#include <system_error>

#include "android/log.h"
#include "base/Clock.h"
#include "java/FolderListing.h"
#include "java/JavaBridge.h"
#include "java/JavaProtocol.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kTag = "JavaHost";

// What a phone would put on screen for these requests; the desktop prints it instead.
struct ShownOnPhone {
    int action;
    const char* what;
    /// False for payloads that carry the application id, which stays out of the log.
    bool payloadLogged = true;
};

constexpr ShownOnPhone kShownOnPhone[] = {
    {JavaAction::OpenUrl, "open link"},
    {JavaAction::SendMail, "mail (to|subject|body|attachment)"},
    {JavaAction::MessageYesNo, "yes/no message"},
    {JavaAction::Message, "message"},
    {JavaAction::SharePhoto, "share photo (id|path|text)"},
    {JavaAction::SplashDone, "splash done"},
    {JavaAction::KeyBack, "back key"},
    {JavaAction::UpdateMoreGameData, "more-games data", false},
    {JavaAction::RatingMaySkip, "rating prompt (may be skipped)"},
    {JavaAction::RatingNow, "rating prompt"},
    {JavaAction::MoreGameFolder, "more-games folder"},
    {JavaAction::MoreGameDialog, "more-games dialog"},
    {JavaAction::MessageThreeButtons, "message with buttons"},
    {JavaAction::AwardDialog, "award dialog"},
    {JavaAction::AlbumSaveEnd, "album save end"},
    {JavaAction::ForParentDialog, "for-parents dialog", false},
    {JavaAction::FirstTimeRating, "first-time rating"},
};

// Fixed answers: online, no advert ever ready or visible, no more-games screen.
struct FixedAnswer {
    int action;
    const char* answer;
};

constexpr FixedAnswer kFixedAnswers[] = {
    {JavaAction::FeedbackText, ""},
    {JavaAction::BackPressed, "0"},
    {JavaAction::DeviceType, "AndroidDesktop"},
    {JavaAction::BannerVisible, "N"},
    {JavaAction::RewardVideoReady, "0"},
    {JavaAction::BannerReallyVisible, "N"},
    {JavaAction::NetworkAvailable, "Y"},
    {JavaAction::MoreGameEnabled, "0"},
    {JavaAction::OfferwallReady, "0"},
    {JavaAction::AdsSize, "{0,0}"},
    {JavaAction::WifiAvailable, "Y"},
    {JavaAction::OsFullName, "Linux"},
    {JavaAction::AnalyticsDeviceType, "desktop"},
    {JavaAction::LocalizedString, ""},
    {JavaAction::InterstitialReady, "0"},
    {JavaAction::NewAdvertisingRule, "Y"},
    {JavaAction::HasPermission, "Y"},
};

void printIfShown(int action, const std::string& payload) {
    for (const ShownOnPhone& shown : kShownOnPhone)
        if (shown.action == action)
            __android_log_print(ANDROID_LOG_INFO, kTag, "%s: %s", shown.what,
                                shown.payloadLogged ? payload.c_str() : "(not logged)");
}

std::string folderBelow(const std::string& root, const char* name) {
    return (fs::absolute(fs::path(root)) / name).lexically_normal().string() + "/";
}

// Pages save into the folders they are told; on a phone they exist already.
const std::string& ensureFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) __android_log_print(ANDROID_LOG_WARN, kTag, "cannot create %s: %s", folder.c_str(), error.message().c_str());
    return folder;
}

void answerAfterFrames(int frames, JavaAnswer answer) {
    postJavaAnswer(javaFrameNumber() + frames, std::move(answer));
}

}  // namespace

DesktopJavaHost::DesktopJavaHost(const DesktopJavaHostDef& def)
    : albumFolder_(folderBelow(def.writableFolder, "album")),
      temporaryFolder_(folderBelow(def.writableFolder, "tmp")),
      storeName_(def.storeName),
      channelName_(def.channelName),
      startMicroseconds_(Clock::monotonicMicroseconds()) {}

bool DesktopJavaHost::hasMethod(JavaMethod /*method*/) const { return true; }

void DesktopJavaHost::actionVoid(int action, const std::string& payload) {
    printIfShown(action, payload);
    switch (action) {
        case JavaAction::AlbumAddImage:
            addToAlbum(payload);
            break;
        case JavaAction::AnalyticsEvent:
            __android_log_print(ANDROID_LOG_DEBUG, kTag, "analytics event: %s", payload.c_str());
            break;
        case JavaAction::ShowRewardVideo:
            // No advert plays: report a video that starts and closes without a reward, so pages
            // waiting for the close go on.
            answerAfterFrames(1, JavaAnswer{0, "", JavaAnswerType::RewardVideoStarted});
            answerAfterFrames(2, JavaAnswer{0, "", JavaAnswerType::RewardVideoClosed});
            break;
        case JavaAction::RequestPermission:
            answerAfterFrames(1, JavaAnswer{0, "Y", JavaAnswerType::PermissionResult});
            break;
        default:
            break;
    }
}

void DesktopJavaHost::actionVoidCallback(int action, int /*argument*/, const std::string& payload) {
    printIfShown(action, payload);
    // A plain message stores no callback, so it waits for no answer; every other request is answered
    // as dismissed (result 0, no data), which also ends a movie at once.
    if (action != JavaAction::Message) answerAfterFrames(1, JavaAnswer{0, "", action});
}

std::string DesktopJavaHost::actionRetString(int action, const std::string& payload) {
    for (const FixedAnswer& fixed : kFixedAnswers)
        if (fixed.action == action) return fixed.answer;
    switch (action) {
        case JavaAction::AlbumFolder:
            return ensureFolder(albumFolder_);
        case JavaAction::TemporaryFolder:
            return ensureFolder(temporaryFolder_);
        case JavaAction::StoreName:
            return storeName_;
        case JavaAction::ChannelName:
            return channelName_;
        case JavaAction::SystemUptime:
            return std::to_string((Clock::monotonicMicroseconds() - startMicroseconds_) / 1000);
        case JavaAction::RateButtonConfig:
            return rateButtonConfigJson(false, 7);
        case JavaAction::FolderFiles:
            return listFolderFiles(payload);
        default:
            return "";
    }
}

void DesktopJavaHost::addToAlbum(const std::string& imagePath) const {
    std::error_code error;
    if (!fs::is_regular_file(imagePath, error)) {
        __android_log_print(ANDROID_LOG_WARN, kTag, "album: no image at \"%s\"", imagePath.c_str());
        return;
    }
    const fs::path target = fs::path(ensureFolder(albumFolder_)) / fs::path(imagePath).filename();
    // Photos are usually written straight into the album folder; only others need a copy.
    if (!fs::equivalent(imagePath, target, error)) {
        fs::copy_file(imagePath, target, fs::copy_options::overwrite_existing, error);
        if (error) {
            __android_log_print(ANDROID_LOG_WARN, kTag, "album: cannot copy \"%s\": %s", imagePath.c_str(),
                                error.message().c_str());
            return;
        }
    }
    __android_log_print(ANDROID_LOG_INFO, kTag, "saved to album: %s", target.string().c_str());
}

}  // namespace engine
