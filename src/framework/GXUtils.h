#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/actions/MoveActions.h"
#include "framework/GXActionList.h"
#include "java/NativeEntry.h"

namespace engine {
class Image;
class Node;
class ParticleSystemQuad;
class RenderTexture;
class Scene;
class Texture2D;
class TransitionScene;
}  // namespace engine
class GXUtilsTimer;

/// An Android permission; the values travel as their decimal numbers, whose meaning is agreed with the Java
/// side. A number without a name here (0 from an unreadable text) still travels as it is.
enum class AndroidPermission : int {
    NONE = 0,
    CAMERA = 1,
    RECORD_AUDIO = 2,
    READ_EXTERNAL_STORAGE = 3,
    WRITE_EXTERNAL_STORAGE = 4,
    READ_PHONE_STATE = 5,
    ACCESS_COARSE_LOCATION = 6,
    ACCESS_FINE_LOCATION = 7,
    POST_NOTIFICATIONS = 8,
    READ_MEDIA_IMAGES = 9,
};

/// Interstitial location, sent as decimal text: 0 after the photo viewer closes, 1 the play button and the
/// start-up rule, 2 back in the foreground, 3 the loading screen.
using GXChartboostLocation = int;

/// Alignment of the design-to-device conversions: 1 and 2 shift by the viewport offset, any other value
/// converts plainly.
using GXAlignment = int;

/// The framework's static helpers; never instantiated. Unless a group says otherwise, they keep no state
/// and report failure through their result (empty text, -1, false) without logging.
class GXUtils {
public:
    GXUtils() = delete;

    // ---- capture state: set only by the screen capture while it renders a node into a texture ----

    /// True only while a capture renders; clipping layers then clip in the capture's texture.
    static bool s_isCaptureScreen;
    /// Whether the capture in progress renders at frame size (device pixels) rather than design points.
    static bool s_isCaptureScreenFrameSize;
    /// The captured node's temporary position during the capture; zero otherwise.
    static engine::Vec2 s_isCaptureScreenOffset;

    // ---- screenshots and photo saving (engine thread): one last screenshot for the whole application, a
    // captured image (cached as "_K_GX_SC") or an image file (cached under its full path) ----

    /// Renders the node alone into a new last screenshot and returns its cached texture. A rectangle of
    /// width 0 takes the visible part of the screen; at frame size the rectangle is scaled by the GL view's
    /// scale to device pixels. While it renders, the capture flags and the parallax visit offset place
    /// clipping layers and parallax nodes as on screen; the node's scale, position and anchor come back
    /// afterwards. Null, with everything else left as it was, for a null node or a rectangle that gives no
    /// render texture.
    static engine::Texture2D* captureScreen(engine::Node* node, const engine::Rect& rect, bool frameSize);
    /// The same with the visible part of the screen.
    static engine::Texture2D* captureScreen(engine::Node* node, bool frameSize);
    /// The render texture's content as drawn so far, upright, as the new last screenshot; its texture, or
    /// null (the last screenshot kept) for a null render texture or one without a target.
    static engine::Texture2D* captureScreenFromRender(engine::RenderTexture* renderTexture);
    /// The image file (relative names through the search paths) as the new last screenshot; its texture,
    /// or null (the last screenshot kept) when the file cannot be loaded.
    static engine::Texture2D* captureScreenFromFile(const std::string& file);
    /// The last screenshot's texture (a file's loaded again when the cache let it go); null when none.
    static engine::Texture2D* getLastScreenShotTexture();
    /// The captured image; null when none or when the last screenshot is a file.
    static engine::Image* getLastScreenShotImage();
    /// Forgets the last screenshot and removes its texture from the cache.
    static void releaseLastScreenShot();
    /// Writes the last screenshot to the absolute path: a captured image by the path's extension (PNG or
    /// JPEG; `asJpeg` drops the alpha), with colours divided by their alpha when `unpremultiply` (the held
    /// image stays as captured); a ".png" file re-encoded when `asJpeg`, any other file copied byte for
    /// byte. False when there is no screenshot, the path is relative or the writing fails.
    static bool saveLastScreenShot(const std::string& path, bool asJpeg, bool unpremultiply);
    /// Writes it as "screenshot.jpg" or "screenshot.png" into the Java side's temporary folder (a "/" joined
    /// when the answer lacks one); the path, or "" when nothing was written.
    static std::string saveLastScreenShot(bool asJpeg, bool unpremultiply);
    /// Writes it into the folder the Java side names for the album (action 5), named after the album
    /// (without "/") and the local date and time "%Y%m%d%H%M%S"; after a write that worked the Java side
    /// hears of the image (action 17), then always of the end of the save (action 34). An empty folder
    /// answer writes nothing.
    static void saveLastScreenShotToSystemAlbum(const char* albumName, bool asJpeg, bool unpremultiply);
    /// Drops the last screenshot without touching the texture cache and puts the capture flags and the
    /// parallax visit offset back at rest, as a fresh process has them. Tests.
    static void resetScreenshotStateForTesting();

private:
    /// Makes the image (one reference taken over) the last screenshot and caches it as "_K_GX_SC".
    static engine::Texture2D* holdLastScreenShotImage(engine::Image* image);

    static engine::Image* s_lastScreenShotImage;
    /// The full path of a file screenshot; empty when none.
    static std::string s_lastScreenShotFile;

public:

    // ---- time and random numbers ----

    /// Wall-clock milliseconds since the epoch, read through the engine's clock (virtual in tests).
    static int64_t millisecond();
    /// Seeds the standard library's process-wide generator with the current wall-clock time in seconds.
    static void randomize();
    /// 0 when n is 0 (nothing drawn); otherwise the generator's next draw modulo n (0 .. n-1 for a
    /// positive n).
    static int randomInt(int n);

    // ---- Java bridge (engine thread): requests, answers and the one stored callback ----

    /// Where an unhandled answer goes: (result, data); the data text is valid only during the call.
    using ActionCallback = std::function<void(int result, const char* data)>;

    /// The Java side's answer to the action; "" when it has no answer or the method is not found. A null
    /// payload travels as "".
    static std::string callaction_retstr(int action, const char* payload);
    /// Sends the action; nothing is sent when the method is not found. A null payload travels as "".
    static void callaction_void(int action, const char* payload);
    /// Records the action as the last callback action, stores a copy of the callback in place of the
    /// previous one (destroyed uncalled; an empty one leaves no callback, so a pending answer is dropped),
    /// then sends the request. Answers the bridge does not handle reach the stored callback on the next
    /// scheduler tick; it stays stored for later answers. The callback stays stored when the method is not
    /// found, though nothing is sent.
    static void callaction_void_callback(int action, int argument, const char* payload,
                                         const ActionCallback& callback);
    /// Acts on the last answer's type as the bridge's answer table says (effects at once, notifications
    /// relayed 0.1 s later); true when the type is one the bridge handles itself.
    static bool handleActionCallback();
    /// Destroys the stored callback without calling it; a pending answer then reaches nobody.
    static void clearActionCallback();
    /// The action of the last callback request; -1 before any.
    static int getLastActionCallbackType();
    /// Binds `Java_gx_utils_GXUtils_cppcallback` as the native method the Java side answers through;
    /// calling it again changes nothing. `start` calls it.
    static void bindNativeCallback();

    // ---- start-up (engine thread) ----

    /// The framework's one-time start, before any advertising or more-games call: binds the native
    /// callback, makes a new utility timer (calls scheduled on an earlier one still run), and moves the
    /// first-run flags once per launch ("isFirstRunAfterInstall2" false at the first launch,
    /// "isFirstRunAfterInstall" false at the second), flushing the store. Later calls only rebind. The
    /// arguments change nothing.
    static void start(const char* packageName = "", unsigned number = 0);
    /// The stored "isFirstRunAfterInstall" (true for the whole first launch).
    static bool isFirstRunAfterInstall();
    /// The stored "isFirstRunAfterInstall2" (true only on the first launch before `start`).
    static bool isInstallRun();

    // ---- platform services: life cycle, store and channel (engine thread) ----

    /// Called when the application comes to the foreground; does nothing.
    static void onAppResume(bool resumed);
    /// The platform store's name; the first non-empty answer is kept, while it is empty the Java side is asked
    /// at every call.
    static std::string getPlatformStoreName();
    /// The distribution channel's name, asked and kept like the store name.
    static std::string getTavroChannel();
    /// The base package name with the channel's package suffix appended, unless it already ends with it or the
    /// channel has none (then the base itself). A null base reads as "".
    static std::string getFullPackageName(const char* base);

    // ---- platform services: device and network ----

    /// The device type name; asked until the Java side answers a non-empty one, which is then kept.
    static std::string getDeviceType();
    /// The device type is "iPhone5"; asked once per process.
    static bool isIPhone5();
    /// The device type starts with "iPhone".
    static bool isSmallScreen();
    /// The device type is "iPhone" or starts with "Android"; asked once per process.
    static bool isLowPerformanceDevice();
    /// The device type is "iPad1" or "iPhone"; asked once per process.
    static bool isIosLowPerformanceDevice();
    /// The device type is "iPhone", "iPad1" or "iPad2".
    static bool isIosLowPerformanceDeviceIPad2();
    /// The device type is "iPhone", "iPad1", "iPad2" or "iPadMini1".
    static bool isIosLowPerformanceDeviceIPad2Mini1();
    /// Always 0.
    static float getDeviceOSVersion();
    /// The operating system's full name as the Java side answers it.
    static std::string getDeviceOSFullname();
    /// The device type in the style of the analytics reports, as the Java side answers it.
    static std::string getAnalyticsDeviceType();
    /// Always "0".
    static std::string getDeviceOrientation();
    /// Always "0".
    static std::string getStatusBarOrientation();
    /// Always true.
    static bool isIosRetina();
    /// Always 1.
    static int getIOSDisplayScaleTimes();
    /// The Java side reports a reachable network ("Y").
    static bool isNetworkAvailable();
    /// The Java side reports a reachable Wi-Fi network ("Y").
    static bool isWifiNetworkAvailable();
    /// The Java side consumed the back key: its answer begins with "1".
    static bool backPressed();
    /// Always "EN".
    static std::string getSystemLanguage();
    /// The Java side's localized text of the key ("" when it has none).
    static std::string getLocalizedString(const char* key);

    // ---- platform services: system dialogs (answers reach the given callback) ----

    /// A message box; stores an empty callback, so an answer still pending for another request is dropped.
    static void showMessage(const char* text);
    /// The same with a title; a null title is left out with its "|".
    static void showMessage(const char* title, const char* text);
    /// A yes/no box; the answer's result reaches the callback.
    static void showMessageYesNo(const char* text, int argument, const ActionCallback& callback);
    /// The same with a title; a null title is left out with its "|".
    static void showMessageYesNo(const char* title, const char* text, int argument, const ActionCallback& callback);
    /// A box of the Java side's buttons for the text alone.
    static void showMessage3Button(const char* text, int argument, const ActionCallback& callback);
    /// A box with up to three buttons; the "|" after the title stays for a null title, a null second or third
    /// button is left out with its "|".
    static void showMessage3Button(const char* title, const char* text, const char* first, const char* second,
                                   const char* third, int argument, const ActionCallback& callback);
    /// The award dialog of the two texts.
    static void showAwardDialog(const char* first, const char* second);
    /// The parents' information dialog of the two texts.
    static void showForParentDialog(const char* first, const char* second);
    /// The verification dialog of the kind.
    static void showVerificationDialog(int kind);

    // ---- platform services: links, mail, sharing, analytics, local notifications ----

    /// Opens the link; with `flag` the Java side gets it marked by "|||1".
    static void openURL(const char* url, bool flag);
    /// Opens the link, or the maker's promotion link (a build setting) for null.
    static void openQuillCove(const char* url);
    /// Mail of the four fields (null ones empty) joined by "|".
    static void sendEMail(const char* to, const char* subject, const char* body, const char* attachment);
    /// Shares the photo with the text under the id (null id and text empty).
    static void facebookUploadPhoto(const char* path, const char* text, const char* id);
    /// The same as `facebookUploadPhoto`.
    static void sharePhoto(const char* path, const char* text, const char* id);
    /// `sharePhoto` (path, text, null); the further texts are ignored.
    static void richSharePhoto(const char* path, const char* text, const char* title, const char* link);
    /// An analytics event with the value texts that follow the name, up to the first null:
    /// `umengEvent("level", "3", "won", nullptr)`.
    template <typename... Values>
    static void umengEvent(const char* name, Values... values) {
        static_assert((std::is_convertible_v<Values, const char*> && ...), "analytics values are texts");
        const char* const texts[] = {static_cast<const char*>(values)..., nullptr};
        umengEventOf(name, texts);
    }
    /// An analytics event without values.
    static void umengEvent0(const char* name);
    /// An analytics event with one value.
    static void umengEvent1(const char* name, const char* value);
    /// Removes every local notification.
    static void clearAllLocalNotifications();
    /// Schedules a local notification `seconds` from now; a null extra text reads as "".
    static void addLocalNotification(const char* message, float seconds, bool flag, const char* extra);

    // ---- platform services: camera, photos, video, voice, vibration ----

    /// The Java side's camera with the source and five flags; the answer reaches the callback.
    static void showARCamera(int argument, const char* source, bool first, bool second, bool third, bool fourth,
                             const ActionCallback& callback, bool fifth, const char* extra);
    /// Picks a photo from the device album.
    static void selectPhotoFromDeviceAlbum(int argument, const ActionCallback& callback, bool flag);
    /// Takes a photo with the device camera.
    static void selectPhotoFromDeviceCamera(int argument, const ActionCallback& callback, bool flag);
    /// Plays the video file in the two design rectangles (sent in device pixels, positions with alignment 1).
    static void playVideo(const char* file, const ActionCallback& callback, const char* extra,
                          const engine::Rect& first, const engine::Rect& second);
    /// Starts recording the voice with the Java side's settings; the answer reaches the callback.
    static void talkingStartRecord(float first, float second, float third, bool flag, float fourth, int argument,
                                   const ActionCallback& callback);
    /// Stops the recording.
    static void talkingStopRecord();
    /// Plays the last recording; the answer reaches the callback.
    static void talkingStartPlayLast(float value, int argument, const ActionCallback& callback);
    /// Stops playing the recording.
    static void talkingStopPlaying(bool flag);
    /// A short vibration.
    static void playVibrateEffect();
    /// A haptic tap of the strength.
    static void playUIImpactFeedback(int strength);

    // ---- platform services: Android permissions ----

    /// The values in decimal joined by ","; "" for an empty list.
    static std::string permission2Str(const std::vector<AndroidPermission>& permissions);
    /// The text split at every ",", each piece read as a decimal (0 when not a number); a trailing comma adds
    /// nothing, "" gives an empty list.
    static std::vector<AndroidPermission> str2Permission(const std::string& text);
    /// The Java side reports every listed permission granted ("Y").
    static bool hasAndroidPermission(const std::vector<AndroidPermission>& permissions);
    /// The same with a list of one.
    static bool hasAndroidPermission(AndroidPermission permission);
    /// Remembers the list as the last requested one (the permission answer's relay carries it), asks the
    /// Java side for the permissions and logs the request. The answer arrives as type 6002.
    static void requestAndroidPermission(const std::vector<AndroidPermission>& permissions);
    /// The same with a list of one.
    static void requestAndroidPermission(AndroidPermission permission);

    // ---- platform services: banner and full-screen adverts (engine thread) ----

    /// The banner request in design units: stores y as the last banner y first; then, unless ads are
    /// disabled, sends kind, position, size, banner id and banner size in device pixels (negative
    /// positions and non-positive sizes travel unchanged, as codes). Before `start` it logs and ends the
    /// director instead.
    static void showAds(const char* bannerId, char kind, int x, int y, int width, int height, GXAlignment alignment,
                        const engine::Size& size);
    /// Hides the banner, also while ads are disabled.
    static void hideAds();
    /// The Java side reports the banner shown ("Y").
    static bool isAdsVisible();
    /// The Java side reports the banner really on screen ("Y").
    static bool isAdsReallyVisible();
    /// The banner size of the kind in design units; zero when the answer is not "{width,height}".
    static engine::Size getAdsSize(char kind);
    /// The y of the last banner request; -1 before any.
    static int getAdsLastPosY();
    /// The framework's ads switch: while set, banners, full-screen adverts and interstitials are not asked for.
    static void setAdsDisabled(bool disabled);
    /// Whether the ads switch is set.
    static bool isAdsDisabled();
    /// The same as `isAdsDisabled`.
    static bool isAdsRemoved();
    /// Prepares a full-screen advert with the text, unless ads are disabled.
    static void prepareAdsFullScreen(const char* text);
    /// Shows the full-screen advert, unless ads are disabled.
    static void showAdsFullScreen();

    // ---- platform services: interstitials, offer wall, feed list ----

    /// Whether an interstitial is ready ("1"); false while ads are disabled. The location is not sent.
    static bool isInterstitialReady(GXChartboostLocation location);
    /// Asks for an interstitial at the location, unless ads are disabled.
    static void showChartboost(GXChartboostLocation location);
    /// Counts the call (one count for every location); on the `every`-th call, or when either force flag is
    /// set, asks for the interstitial and restarts the count.
    static void showChartboost(int every, bool force, bool secondForce, GXChartboostLocation location);
    /// The counted request at location 1, unless this is the first run after install or `skip` is set.
    static void showChartboostOnAppStartup(bool skip, bool force, bool secondForce, int every);
    /// The counted request at location 2.
    static void showChartboostOnAppResume(bool force, bool secondForce, int every);
    /// The play button's rule: presses within 3000 ms of the last accepted one do nothing; the first press
    /// after install only clears "isFirstPlay", later ones make the counted request at location 1.
    static void showChartboostOnPlayButton(bool ignored, bool force, bool secondForce, int every);
    /// Logs and asks for the maker's cross-promotion interstitial, also while ads are disabled.
    static void showTavroCrossInterstitial();
    /// Turns on the interstitials' parent control.
    static void setChartboostParentControlEnabled();
    /// Whether the offer wall is ready ("1").
    static bool isOfferwallReady();
    /// Shows the offer wall.
    static void showOfferwall();
    /// Asks the Java side to check for offer-wall rewards.
    static void checkOfferwallRewardOnStartup();
    /// Shows the native-ad panel; the values are sent as given.
    static void showFeedList(float x, float y, float width, float height);
    /// Hides the native-ad panel.
    static void hideFeedList();
    /// Declares the version; when the Java side answers "Y", stores "IsNewTavroAndroidNativeVersion" = 1.
    static void setTavroNativeAndroidVersion(int version);
    /// The stored "IsNewTavroAndroidNativeVersion" is 1.
    static bool isUseNewAndroidAdRule();

    // ---- platform services: rating ----

    /// The rating prompt: at once when `now`, else one the Java side may skip. Null texts read as "".
    static void callRating(bool now, const char* first, const char* second, const char* storeLink, bool flag);
    /// A rating prompt the Java side may skip.
    static void checkRatingOnStartup(const char* first, const char* second, const char* storeLink, bool flag);
    /// The rating prompt at once, then the analytics event "initiativeRate".
    static void promptForRating(const char* first, const char* second, const char* storeLink, bool flag);
    /// The first-time rating prompt on the "GOOGLE_PLAY" and "CAFE_BAZAAR" channels, else a skippable prompt.
    static void firstTimeRating(const char* first, const char* second, const char* storeLink);
    /// Whether the Java side reports rating clicks.
    static void setRateClickCallbackEnabled(bool enabled);

    // ---- platform services: more games ----

    /// The more-games button in design units (positions converted with the alignment unless negative).
    static void showMoreGameButton(int x, int y, int width, int height, const char* first, const char* second,
                                   GXAlignment alignment, char kind);
    /// The more-games button by alignments, each 1 or 2; other alignments send nothing and log.
    static void showMoreGameButtonNew(int width, int height, int horizontalAlignment, int verticalAlignment,
                                      bool flag);
    /// Hides the more-games button.
    static void hideMoreGameButton();
    /// The folder of the more-games data.
    static void setMoreGameFolder(const char* name);
    /// Shows the more-games dialog.
    static void showMoreGameDialog(const char* first, const char* second);
    /// Whether the Java side reports clicks in the more-games dialog.
    static void setMoreGameDialogClickCallbackEnabled(bool enabled);
    /// Makes the Java side report the more-games dialog's show, close and selection.
    static void setMoreGameEventCallbackEnabled();
    /// Refreshes the more-games data for the application id; a missing or debug id shows an error box first.
    /// Before `start` it logs and ends the director instead of sending.
    static void updateMoreGameData(const char* first, bool flag, const char* applicationId);
    /// More games are on unless the Java side answers "0".
    static bool isMoreGameEnabled();

    // ---- platform services: rewarded videos ----

    /// Asks for a rewarded video and remembers the key as the last one; requests within 2000 ms of the last
    /// accepted one (whatever their key) do nothing.
    static void playRewardVideo(const std::string& key);
    /// Whether a rewarded video is ready ("1").
    static bool isRewardVideoReady();
    /// The key of the last accepted `playRewardVideo`; "" before any.
    static std::string getLastRewardVideoLockKey();
    /// Overwrites the key's record (true also stamps the time); a key without one gets it only for true.
    static void setRewardVideoGranted(const std::string& key, bool granted);
    /// The key's granted mark; false without a record.
    static bool isRewardVideoGranted(const std::string& key);

    /// Puts the services' state (store, channel and device caches, ads switch, last banner y, interstitial
    /// counter, rewarded-video key and records, earlier timer objects) back as a fresh process has it. Tests.
    static void resetServicesStateForTesting();

    // ---- tap throttle, dates, uptime (engine thread) ----

    /// True, and the key's time set to now, when the key has no time yet, more than `intervalMs` has passed
    /// since its time, or its time lies ahead of now (the clock was set back); else false and the time
    /// stays, so steady tapping is accepted once per interval. Keys are free text and never forgotten.
    static bool canClick(const std::string& key, int64_t intervalMs);
    /// The rule of `canClick` over the given stamps, for throttles that keep their own.
    static bool canClickWithStamps(std::map<std::string, int64_t>& stamps, const std::string& key,
                                   int64_t intervalMs);
    /// The local date as "%Y%m%d" (8 digits).
    static std::string getSystemYMD();
    /// The local date and time as "%Y%m%d%H%M%S" (14 digits).
    static std::string getSystemYMDHMS();
    /// The integer the Java side answers to the uptime query (its leading decimal digits); 0 when it has none.
    static int64_t getSystemUptime();

    // ---- scene change and particles (engine thread) ----

    /// Replaces the running scene (or runs the first one): through a fade via black of `fadeSeconds` when
    /// that is not 0, else at once. A null scene changes nothing.
    static void showScene(engine::Scene* scene, float fadeSeconds);
    /// Replaces the running scene with the transition; null changes nothing.
    static void showScene(engine::TransitionScene* transition);
    /// A particle system of the property-list file added to the parent at the z-order under the file name as
    /// node name, auto-removed when finished as asked, scaled and rotated (degrees) as given and placed at
    /// `position`, or when `centred` at the centre of the parent's content rectangle for a framework parent,
    /// else at half its content size. Null, with nothing added, for a null parent or a file that does not
    /// load.
    static engine::ParticleSystemQuad* playParticle(const std::string& file, engine::Node* parent, int zOrder,
                                                    bool autoRemove, bool centred, const engine::Vec2& position,
                                                    float scale, float rotation);

    // ---- files and folders ----

    /// Whether the engine's file lookup finds the file (relative paths go through the search paths).
    static bool fileExists(const std::string& path);
    /// The writable folder, then the sub-folder and a "/" when `sub` is non-empty; every missing level is
    /// created (mode 0755). A null `sub` gives the writable folder alone.
    static std::string getWritableFolderPath(const char* sub);
    /// The same as `getWritableFolderPath`.
    static std::string getCachesFolderPath(const char* sub);
    /// The folder the Java side keeps temporary files in (screenshots, photos), as it answers. Engine thread.
    static std::string getTemporaryFolderPath();
    /// Removes the file; 0 on success, non-zero on failure.
    static int deleteFile(const std::string& path);
    /// Copies the source's bytes over the target (created or replaced whole); false, with the target left
    /// as it was, when the source cannot be read or the target cannot be written.
    static bool copyFile(const std::string& source, const std::string& target);
    /// Appends folder + "/" + name for each plain file of the folder whose name ends with `suffix` and does
    /// not start with "."; shared storage is listed by the Java side. Sort mode 1 then sorts the whole
    /// list byte-wise, mode 2 reverses it, other modes leave it. Engine thread.
    static void getFolderFiles(const std::string& folder, std::vector<std::string>& files, const std::string& suffix,
                               int sortMode);

    // ---- numbered file names ----

    /// prefix + number zero-padded to `digits` + extension (".png" when null); never truncates.
    static std::string createFileName(const std::string& prefix, int number, int digits, const char* extension);
    /// prefix + a + "-" + b, each zero-padded to `digits`, + ".png".
    static std::string createFileNameSuffix(const std::string& prefix, int a, int b, int digits);
    /// `count` owned buffers (at least 100 bytes each) holding `createFileName` (prefix, first + i, digits,
    /// null); the caller frees the array with `deleteFileList`. Null when count is not positive.
    static char** createFileList(const std::string& prefix, int count, int first, int digits);
    /// Frees the `count` buffers of a `createFileList` array and the array; null is ignored.
    static void deleteFileList(char** list, int count);

    // ---- picture-name suffixes and paths ----

    /// The path with its last `suffix` removed, when that suffix lies after the last "/" and the path has a
    /// "."; a suffix inside the extension takes the rest of the path with it.
    static std::string removeFileSuffix(const std::string& path, const std::string& suffix);
    /// `removeFileSuffix`, then suffix + extra inserted before the last "."; unchanged without a ".".
    static std::string addFileSuffix(const std::string& path, const std::string& suffix, const std::string& extra);
    /// As above with the number in decimal as the extra text: ("pic_1.png", "_", 2) gives "pic_2.png".
    static std::string addFileSuffix(const std::string& path, const std::string& suffix, int number);
    /// The path up to and including its last "/"; "" without one.
    static std::string getFilePath(const std::string& path);
    /// The path after its last "/"; the whole path without one.
    static std::string getFileName(const std::string& path);
    /// The file name without extension read as a decimal integer (0 when not numeric); -1 when the path
    /// has no "/" or no ".".
    static int getFileNameNo(const std::string& path);

    // ---- strings (a null text reads as "") ----

    /// Replaces the first `from` in `text`; false when there is none.
    static bool replace(std::string& text, const std::string& from, const std::string& to);
    /// A copy of the text with its first `from` replaced.
    static std::string replace(const char* text, const char* from, const char* to);
    /// Replaces the first `from` again and again until none is left; an empty `from` changes nothing, and
    /// a `to` holding `from` is applied in one forward pass. False (logged, text as far as it got) only for
    /// the inputs that would never settle.
    static bool replaceAll(std::string& text, const std::string& from, const std::string& to);
    /// A copy of the text with `replaceAll` applied.
    static std::string replaceAll(const char* text, const char* from, const char* to);
    /// Whether the text begins with the prefix; an empty prefix always does.
    static bool startWith(const std::string& text, const std::string& prefix);
    /// Whether the text ends with the suffix; an empty suffix always does.
    static bool endWith(const std::string& text, const std::string& suffix);
    /// Whether the two are byte-wise equal.
    static bool equals(const std::string& text, const char* other);
    /// Whether the two are byte-wise equal.
    static bool equals(const char* text, const char* other);
    /// Appends the pieces between runs of separator characters (the list is not cleared); a leading run
    /// yields an empty first piece, a trailing run nothing.
    static void split(const std::string& text, const std::string& separators, std::vector<std::string>& pieces);
    /// Appends the number in decimal, zero-padded to at least `minDigits` characters (a minus sign counts as
    /// one); longer numbers are never truncated.
    static void stringAddInt(std::string& text, int64_t number, int minDigits);
    /// A copy of the text with the number appended as above: ("key", 12, 1) gives "key12", ("P", 5, 3) "P005".
    static std::string stringAddInt(const std::string& text, int64_t number, int minDigits);
    /// Appends the comma-separated integers of the text (the list is not cleared): "3,10,7" gives 3, 10, 7;
    /// an empty field joins the next one ("1,,2" gives 1, 0).
    static void parseIntString(const std::string& text, std::vector<int>& numbers);

    // ---- design and device coordinates (engine thread; the GL view's scale and viewport) ----

    /// Design x to frame pixels: viewport x + x * scale x, plus the viewport x again for alignment 2,
    /// minus it for alignment 1; truncated toward zero.
    static int design2RuntimeX(float x, GXAlignment alignment);
    /// The same on y.
    static int design2RuntimeY(float y, GXAlignment alignment);
    /// Design width to frame pixels, truncated toward zero.
    static int design2RuntimeW(float width);
    /// Design height to frame pixels, truncated toward zero.
    static int design2RuntimeH(float height);
    /// Frame pixels to design width.
    static float runtime2DesignW(float width);
    /// Frame pixels to design height.
    static float runtime2DesignH(float height);

    // ---- rectangles and angles ----

    /// Scales the rectangle in place about its centre.
    static void zoomRect(engine::Rect& rect, float factor);
    /// Radians to degrees.
    static float radianToDegree(float radians);
    /// Degrees to radians.
    static float degreeToRadian(float degrees);
    /// The slope angle of the line through a and b in radians, -pi/2 .. pi/2 (0 when level, pi/2 when
    /// upright).
    static float twoPointRadian(const engine::Vec2& a, const engine::Vec2& b);
    /// Direction of the vector from b to a in radians, counter-clockwise from +x, 0 .. 2 pi (pi for equal
    /// points).
    static float twoPointRadianNormal(const engine::Vec2& a, const engine::Vec2& b);
    /// `twoPointRadianNormal` in degrees.
    static float twoPointDegreeNormal(const engine::Vec2& a, const engine::Vec2& b);
    /// Unsigned angular distance in degrees between two angles that differ by at most 360.
    static float subDegree(float a, float b);

    // ---- node boxes and anchors (engine thread) ----

    /// The node's bounding box in world space; the bounding box itself for a node without parent, the
    /// zero rectangle for null.
    static engine::Rect calculateAABBInWorld(const engine::Node* node);
    /// The smallest rectangle holding the rectangle and the node's world box; the rectangle for null.
    static engine::Rect combineAABBInWorld(const engine::Rect& rect, const engine::Node* node);
    /// The union of the nodes' world boxes, up to the first null; the zero rectangle when `first` is null.
    template <typename... Nodes>
    static engine::Rect combineAABBInWorld(const engine::Node* first, Nodes... rest) {
        const engine::Node* const nodes[] = {first, rest..., nullptr};
        return combineAABBInWorldOf(nodes);
    }
    /// Moves the anchor and shifts the position so that an unrotated, unskewed node stays in place.
    static void setNodeAnchorPoint(engine::Node* node, const engine::Vec2& anchor);
    /// Moves the anchor and repositions the node so that it stays in place however it is transformed;
    /// a node without parent, or one ignoring its anchor for positioning, only gets the anchor.
    static void setNodeAnchorPoint2(engine::Node* node, const engine::Vec2& anchor);

    // ---- measures along a node's chain of ancestors ----

    /// True when the node and every ancestor up to the root are visible; a null node counts as visible.
    static bool isVisibleInParent(const engine::Node* node);
    /// (product of x scales, product of y scales) over the node and its ancestors; (1, 1) for null.
    static engine::Vec2 getNodeToWorldScale(const engine::Node* node);
    /// Sum of the rotations in degrees over the node and its ancestors; 0 for null.
    static float getNodeToWorldRotation(const engine::Node* node);
    /// (sum of x rotation skews, sum of y rotation skews) in degrees over the node and its ancestors.
    static engine::Vec2 getNodeToWorldRotationXY(const engine::Node* node);

    // ---- child searches (engine thread) ----

    /// The direct child with the tag, else the first match searching each child's subtree in order; null
    /// when none (or for a null node).
    static engine::Node* findChildByTag(engine::Node* node, int tag);
    /// The same search for a name starting with the prefix.
    static engine::Node* findChildByNameStartWith(engine::Node* node, const std::string& prefix);

    // ---- owned point arrays ----

    /// A new list with a new copy of every point in order (null stays null); the caller owns both.
    static std::vector<engine::Vec2*>* cloneCcpArray(const std::vector<engine::Vec2*>& points);
    /// Frees every point and empties the list.
    static void clearCcpArray(std::vector<engine::Vec2*>& points);
    /// Frees every point and the list itself; null is ignored.
    static void releaseCcpArray(std::vector<engine::Vec2*>* points);

    // ---- text parsers ----

    /// Reads "{x,y}" (any first and last character) into x and y; a missing number reads as 0, and a text
    /// without "," (or null) leaves both unchanged.
    static void parsePositionCString(const char* text, float& x, float& y);
    /// The same on a string.
    static void parsePositionString(const std::string& text, float& x, float& y);
    /// Reads "r|g|b" (each kept to its low 8 bits); black without two "|".
    static engine::Color3B parseColorString(const std::string& text);

    // ---- bezier path files: property lists of "points" ("anchor|in-handle|out-handle") and "curves"
    // (comma-separated indices into "points"); an unreadable file gives no curves ----

    /// For each curve, the records of its anchors in order (end position = anchor, first control = in-handle,
    /// second control = out-handle); indices outside "points" are skipped.
    static std::vector<std::vector<engine::ccBezierConfig>> preReadBezierPlist(const std::string& file);
    /// For each curve, points about `spacing` apart along each segment, then the curve's last anchor; a curve
    /// of fewer than two anchors gives none. `samples` steps estimate each segment's length.
    static std::vector<std::vector<engine::Vec2>> readBezierPonitsFromPlist(const std::string& file, int spacing,
                                                                           int samples);
    /// For each curve, a place at its first anchor, then a bezier move of `duration` seconds to each next one,
    /// controlled by the out-handle of the entry before it in "points" and its own in-handle; when `closed`,
    /// the last move joins the file's last anchor back to its first. A move that would need an entry outside
    /// "points" is skipped. Engine thread.
    static std::vector<GXActionList> readBezierActionPlist(const std::string& file, float duration, bool closed);
    /// The same with every point of "points" moved by one offset, so that the first anchor lands at
    /// `firstAnchorAt`.
    static std::vector<GXActionList> readBezierActionPlist(const std::string& file, float duration, bool closed,
                                                           const engine::Vec2& firstAnchorAt);
    /// The records of "points" in file order (end position = anchor, first control = in-handle, second
    /// control = out-handle).
    static std::vector<engine::ccBezierConfig> readBezierAnchors(const std::string& file);
    /// The segment onto `to` leaving `from`: `to`'s anchor, `from`'s out-handle, then `to`'s in-handle.
    static engine::ccBezierConfig bezierSegment(const engine::ccBezierConfig& from, const engine::ccBezierConfig& to);
    /// Appends points of the cubic bezier p0..p3 about `spacing` apart (the length estimated over `samples`
    /// steps, at least 2), from p0 on; p3 itself is not appended.
    static void getPointVector(std::vector<engine::Vec2>& points, const engine::Vec2& p0, const engine::Vec2& p1,
                               const engine::Vec2& p2, const engine::Vec2& p3, int spacing, int samples);

    // ---- utility timer and delayed calls (engine thread) ----

    /// The one scheduling object of the framework, made at first need and never destroyed; delayed calls
    /// and sound fades are scheduled with it as target.
    static GXUtilsTimer* utilsTimer();
    /// Runs the function once, `seconds` later, with that tick's elapsed time; the same as
    /// `GXUtilsTimer::delayExecute`.
    static void delayExecute(float seconds, const std::function<void(float)>& function);

    // ---- background music (engine thread; the music always ignores the global volume factor) ----

    /// Plays the file looping (silent while music is muted) and returns its audio id; the same file while
    /// its sound is still held keeps that id, volume and state. Another file stops the previous music.
    static int playBackgroundMusic(const std::string& file, float volume);
    /// Stops the music and forgets its id and file.
    static void stopBackgroundMusic();
    /// Keeps the music volume and, unless music is muted, applies it to the music.
    static void setBackgroundMusicVolume(float volume);
    /// The music volume last set or reached by a fade.
    static float getBackgroundMusicVolume();
    /// Pauses the music; nothing without one.
    static void pauseBackgroundMusic();
    /// Resumes a paused music; nothing without one.
    static void resumeBackgroundMusic();
    /// The music's audio id; -1 when there is none.
    static int getBackgroundMusicId();
    /// The music mute switch, read from "isBGMusicMute" at the first query.
    static bool getIsBGMusicMute();
    /// Stores and flushes a changed switch and silences or restores a playing music.
    static void setIsBGMusicMute(bool mute);

    // ---- effect mute and game sound ----

    /// The effect mute switch, read from "isEffectMute" at the first query.
    static bool getIsEffectMute();
    /// Stores and flushes a changed switch and sets the global factor to 0 or 1 for every sound but the
    /// music.
    static void setIsEffectMute(bool mute);
    /// Silences every sound, the music included, through the global factor.
    static void pauseGameSound();
    /// Gives the music its volume back unless it is muted, then the effects unless they are muted.
    static void resumeGameSound();
    /// Pauses every playing sound (the application going to the background).
    static void pauseSound3x();
    /// Resumes every paused sound.
    static void resumeSound();

    // ---- effect registry: files under short keys, in registration order ----

    /// The file name after its last "/" and before its last ".": "sound/camera.mp3" gives "camera".
    static std::string getEffectKeyByFileName(const std::string& file);
    /// Registers and preloads an existing file under the key (a key may repeat); a missing file is
    /// logged and not registered.
    static void addEffect(const std::string& key, const std::string& file);
    /// Registers the file under its own key.
    static void addEffect(const std::string& file);
    /// Registers the file under its own key unless that key is registered already.
    static void addEffectOnce(const std::string& file);
    /// The position of the first registration under the key; -1 when none.
    static int getEffectIndexByKey(const std::string& key);
    /// The file of the first registration under the key; "" when none.
    static std::string getEffectFileNameByKey(const std::string& key);
    /// Frees the file's decoded sound (its playing sounds stop); registrations stay.
    static void releaseEffect(const std::string& file);
    /// `releaseEffect` of the key's file when the key is registered.
    static void releaseEffectByKey(const std::string& key);
    /// Frees and unregisters every registered file not in the list (whole-text comparison); what stays
    /// keeps its order and keys.
    static void clearAllEffectExcept(const std::vector<std::string>& files);
    /// The same with the texts up to the first null; a null first text keeps nothing.
    template <typename... Files>
    static void clearAllEffectExcept(const char* first, Files... rest) {
        const char* const files[] = {first, rest..., nullptr};
        clearAllEffectExceptOf(files);
    }
    /// Frees and unregisters every registered effect.
    static void clearEffect();
    /// The same as `clearEffect`.
    static void clearAllEffect();

    // ---- playing and controlling effects ----

    /// Plays the registered file at the index (times the global factor); -1 for an index out of range.
    static int playEffectForceByIndex(int index, bool loop, float volume);
    /// `playEffectForceByIndex`, silent while effects are muted.
    static int playEffectByIndex(int index, bool loop, float volume);
    /// `playEffectByIndex` of the key's first registration; -1 for an unknown key.
    static int playEffect(const std::string& key, bool loop, float volume);
    /// `playEffectForceByIndex` of the key's first registration; -1 for an unknown key.
    static int playEffectForce(const std::string& key, bool loop, float volume);
    /// Stops the sound; unknown ids do nothing, as for pause and resume.
    static void stopEffect(int audioId);
    /// Pauses a starting or playing sound.
    static void pauseEffect(int audioId);
    /// Resumes a paused sound.
    static void resumeEffect(int audioId);
    /// Stops every sound but the music.
    static void stopAllEffect();
    /// Pauses every playing sound but the music.
    static void pauseAllEffect();
    /// Resumes every paused sound but the music.
    static void resumeAllEffect();
    /// Stops every sound that is neither listed nor the music.
    static void stopAllEffectExcept(const std::vector<int>& audioIds);
    /// The same with the first id (always taken, even 0) and the following ones up to the first 0.
    template <typename... Ids>
    static void stopAllEffectExcept(int first, Ids... rest) {
        const int audioIds[] = {first, rest..., 0};
        stopAllEffectExceptOf(audioIds);
    }
    /// Whether the sound is starting or playing.
    static bool isEffectPlaying(int audioId);
    /// Whether the sound is paused.
    static bool isEffectPaused(int audioId);
    /// Whether the audio engine still holds the sound.
    static bool isEffectPlayingOrPaused(int audioId);

    // ---- volume fades on the utility timer ----

    /// Ramps the sound's volume (times the global factor) from what it has at the first run, `delay`
    /// seconds from now, to the target over `duration` seconds; at the end sets the target (for the music
    /// also the music volume), stops the sound when `stop` is set and calls the callback. Returns the
    /// fade's key.
    static std::string setEffectVolumeFadeTo(int audioId, float duration, float targetVolume, float delay, bool stop,
                                             const std::function<void()>& callback);
    /// A fade to 0 that stops the sound.
    static std::string stopEffectFadeOut(int audioId, float duration, float delay, const std::function<void()>& callback);
    /// Ends the fade where it is: the volume stays, no stop, no callback.
    static void breakEffectVolumeFade(const std::string& key);

    /// Puts the music, mute, registry, fade and delayed-call state back as a fresh process has it. Tests.
    static void resetSoundAndTimerStateForTesting();
    /// Puts the bridge (stored callback, last callback action, answers, started flag, last requested
    /// permissions) and the tap-throttle times back as a fresh process has them. Tests.
    static void resetBridgeAndClickStateForTesting();

private:
    static engine::Rect combineAABBInWorldOf(const engine::Node* const* nodes);
    static void clearAllEffectExceptOf(const char* const* files);
    static void stopAllEffectExceptOf(const int* audioIds);
    static void finishFade(int audioId, float targetVolume, bool stop, const std::function<void()>& callback);

    /// One answer of the Java side as the bridge keeps it.
    struct ActionAnswer {
        int result = 0;
        int type = 0;
        std::string data;
    };
    /// Relays a handled answer's notification 0.1 s from now.
    static void relayActionAnswer(int type, const std::string& data);

    friend class GXUtilsTimer;
    friend void ::Java_gx_utils_GXUtils_cppcallback(JNIEnv* env, jclass cls, jint result, jstring data, jint type);
    static ActionCallback s_actionCallback;
    static int s_lastActionCallbackType;
    /// The answer `handleActionCallback` acts on; its data is dropped once it has been acted on.
    static ActionAnswer s_lastAnswer;
    /// The unhandled answer waiting for the next tick; kept apart, so an answer handled meanwhile never
    /// touches it, while a later unhandled one replaces it.
    static ActionAnswer s_pendingAnswer;
    static bool s_hasPendingAnswer;
    static bool s_isStarted;
    static std::vector<AndroidPermission> s_permissionListCache;

    // ---- platform services' state ----

    static void umengEventOf(const char* name, const char* const* values);
    /// True when `start` has run; else logs "please call ::start" for the function and ends the director.
    static bool requireStarted(const char* function);
    /// The cached device type and its comparisons (-2 or -1: not asked yet, else 0 or 1).
    static std::string s_deviceType;
    static int s_isIPhone5;
    static int s_isLowPerformanceDevice;
    static int s_isIosLowPerformanceDevice;
    static std::string s_platformStoreName;
    static std::string s_tavroChannel;
    static bool s_adsDisabled;
    static int s_adsLastPosY;
    /// Counts the counted interstitial requests of every location since the last one shown.
    static int s_chartboostCount;
    /// A rewarded video's mark and, when granted, the wall-clock milliseconds it was granted at.
    struct RewardVideoRecord {
        bool granted = false;
        int64_t grantedAt = 0;
    };
    static std::string s_lastRewardVideoKey;
    static std::map<std::string, RewardVideoRecord> s_rewardVideoRecords;
    /// Utility timers replaced by `start`: never destroyed, so what is scheduled on them still runs.
    static std::vector<GXUtilsTimer*> s_earlierUtilsTimers;
    /// The time of the last accepted `canClick` under each key, in wall-clock milliseconds.
    static std::map<std::string, int64_t> s_canClickLastTimeMap;

    static GXUtilsTimer* s_utilsTimer;
    /// Numbers the "_utilsTimer" keys of delayed calls.
    static int s_delayedCallCount;
    /// Numbers the "_effectTimer" keys of fades.
    static int s_fadeCount;

    static std::string s_currentBGMusic;
    static int s_bgMusicEffectId;
    /// A music was started and not stopped.
    static bool s_bgMusicIsPlaying;
    static float s_bgMusicVolume;
    /// Cached mute switches: -1 not read yet, else 0 or 1.
    static int s_bgMusicMute;
    static int s_effectMute;
    /// Effect keys and files, position for position.
    static std::vector<std::string> s_effectKeyVector;
    static std::vector<std::string> s_effectVector;
};
