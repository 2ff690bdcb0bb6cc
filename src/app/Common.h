#pragma once
#include <string>

#include "app/GameNumber.h"
#include "audio/SoundTemplate.h"
#include "audio/TRAudioControllerT.h"
#include "base/Geometry.h"
#include "framework/GXUtils.h"

/// The pixel-size adjustment `Common::GetPixelSizeAdjustment` sets and returns; starts at 1.0.
extern float g_fScaleFeed;

/// The shell's shared services; static members only.
class Common {
public:
    Common() = delete;

    /// The one audio controller of the game, made at static initialisation and kept until process exit.
    static TRAudioControllerT<SoundTemplate> sound;

    // ---- screen ----

    /// Whether the window's long side over its short side exceeds 1.7977778 (the design width is then
    /// centred in a wider window).
    static bool isWideScreenDevice();
    /// 1363 x 768 on a wide screen, else the engine's visible size.
    static engine::Size getVisibleSize();
    /// ((window width - 1363) / 2, 0) on a wide screen, else the engine's visible origin.
    static engine::Vec2 getVisibleOrigin();
    /// `g_fScaleFeed` after setting it to 0.708 on a wide screen, else to 1.0.
    static float& GetPixelSizeAdjustment();

    // ---- edition and language ----

    /// True: this is the Android edition.
    static bool IsDiyAndroid() { return true; }
    /// False: the framework's newer ad rule never applies in the Android edition.
    static bool IsNewAndroidAdRule() { return false; }
    /// Whether the current language code is 1 (Chinese).
    static bool isChinese();

    // ---- advertising (nothing is requested while the framework's ads are disabled) ----

    /// Whether the framework's ads-removed switch is set.
    static bool isAdsRemoved();
    /// Requests the banner at y code -1 when `raised`, else -2, unless ads are removed.
    static void showAds(bool raised);
    /// Requests the banner again at the height of the last request.
    static void showAds();
    /// The banner's size in design units.
    static engine::Size getAdsSize();
    /// An interstitial at the location now (every 1st call).
    static void showChartBoost(GXChartboostLocation location, bool force, bool flag);
    /// The play button's interstitial (the framework throttles it and skips the very first press).
    static void showChartBoostOnPlayButton(bool ignored);
    /// Shows the store account's sign-in button.
    static void showHuaweiSignInButton();
    /// Hides the store account's sign-in button.
    static void hideHuaweiSignInButton();

    // ---- taps ----

    /// The scenes' shared tap throttle: false within 1000 ms of the last accepted tap.
    static bool isCanClickObj();

    // ---- rating ----

    /// Whether the player has rated the game in the store (stored "Is_Reviewed_Store").
    static bool isRate5();
    /// Stores whether the player has rated the game (written with the store's next flush).
    static void setRate5(bool rated);
    /// Asks the Java side for the first-time rating prompt once per installation.
    static void showFirstTimeRate();
    /// Opens the application's store page.
    static void directJumpRate();
    /// Whether the Java side's rating-gift settings offer the gift (member "ifButtShow" the literal true).
    static bool isShow5RateButton();
    /// False for a player who has rated; otherwise `isShow5RateButton`.
    static bool isShowRateSkeleton();
    /// Seconds before the rating gift's close button shows: the settings' integer "buttCloseCountdown",
    /// else 7.
    static int get5StarsRateCloseButtonTime();

    // ---- sound ----

    /// Preloads every sound of the group "Common" on `sound`.
    static void loadCommonEffect();

    // ---- page numbers ----

    /// The page's name: the fixed names of 1, 2, 3, 21 and 22, else "P" and the number in at least three
    /// digits.
    static std::string getGameName(GameNumber gameNumber);
    /// The number of a fixed page name, else the decimal number after the first character (0 without one).
    static GameNumber getGameNumber(const std::string& gameName);
    /// The first step of the dish a cooking page belongs to; 24 for a page of no dish.
    static GameNumber changeToBranchRecipeGameNumber(GameNumber gameNumber);
    /// Whether entering the page counts towards interstitials: 1, 3..16 and 26..54.
    static bool isNeedShowCharboost(GameNumber gameNumber);
};
