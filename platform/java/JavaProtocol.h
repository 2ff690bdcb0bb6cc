#pragma once
#include <string>

// Numbers the Java side answers to, as the library sends them.

namespace engine {

/// Action numbers of the bridge that the hosts treat specially.
namespace JavaAction {
constexpr int OpenUrl = 1;
constexpr int SendMail = 2;
constexpr int MessageYesNo = 3;
constexpr int AlbumFolder = 5;
constexpr int Message = 7;
constexpr int SharePhoto = 8;
constexpr int SplashDone = 14;
constexpr int KeyBack = 16;
constexpr int AlbumAddImage = 17;
constexpr int FeedbackText = 18;
constexpr int UpdateMoreGameData = 21;
constexpr int RatingMaySkip = 22;
constexpr int RatingNow = 23;
constexpr int MoreGameFolder = 24;
constexpr int MoreGameDialog = 25;
constexpr int MessageThreeButtons = 27;
constexpr int FolderFiles = 28;
constexpr int AwardDialog = 29;
constexpr int PickPhoto = 30;
constexpr int BackPressed = 32;
constexpr int DeviceType = 33;
constexpr int AlbumSaveEnd = 34;
constexpr int BannerVisible = 36;
constexpr int TemporaryFolder = 40;
constexpr int AnalyticsEvent = 43;
constexpr int ShowRewardVideo = 51;
constexpr int RewardVideoReady = 52;
constexpr int BannerReallyVisible = 57;
constexpr int ForParentDialog = 63;
constexpr int NetworkAvailable = 64;
constexpr int StoreName = 78;
constexpr int MoreGameEnabled = 79;
constexpr int SystemUptime = 80;
constexpr int PlayVideo = 90;
constexpr int OfferwallReady = 93;
constexpr int AdsSize = 102;
constexpr int WifiAvailable = 104;
constexpr int OsFullName = 106;
constexpr int AnalyticsDeviceType = 107;
constexpr int LocalizedString = 114;
constexpr int InterstitialReady = 118;
constexpr int FirstTimeRating = 124;
constexpr int ChannelName = 126;
constexpr int NewAdvertisingRule = 136;
constexpr int RateButtonConfig = 148;
constexpr int HasPermission = 6000;
constexpr int RequestPermission = 6001;
}  // namespace JavaAction

/// Answer types the hosts send besides a callback request's own action number.
namespace JavaAnswerType {
/// The application is to quit.
constexpr int Quit = 16;
/// The rewarded video earned its reward; sent before `RewardVideoClosed`.
constexpr int RewardVideoGranted = 53;
constexpr int RewardVideoStarted = 54;
constexpr int RewardVideoClosed = 55;
/// A custom event for the library: data "name,value".
constexpr int Notification = 56;
constexpr int MoreGameShown = 68;
constexpr int MoreGameClosed = 69;
constexpr int MoreGameSelected = 70;
/// The game's sound may sound again.
constexpr int ResumeGameSound = 76;
/// The offer wall's news; the result is its number.
constexpr int OfferwallNotification = 91;
/// The game's sound is to be silenced.
constexpr int PauseGameSound = 94;
/// The game's sound may sound again (a second sender).
constexpr int ResumeGameSoundToo = 95;
constexpr int InterstitialStarted = 119;
constexpr int InterstitialClosed = 120;
constexpr int InterstitialFailed = 121;
constexpr int AdsClick = 122;
constexpr int FeedListShown = 141;
constexpr int FeedListHidden = 142;
/// Answer to a permission request; data "Y" when granted.
constexpr int PermissionResult = 6002;
}  // namespace JavaAnswerType

/// Answer results with a meaning of their own.
namespace JavaResult {
/// Makes the library drop unused textures whatever the type, so it can never answer a callback request.
constexpr int PurgeTextures = 15;
}  // namespace JavaResult

/// The rating button settings as the Java side answers them: {"ifButtShow":..,"buttCloseCountdown":..}.
std::string rateButtonConfigJson(bool show, int countdownSeconds);

}  // namespace engine
