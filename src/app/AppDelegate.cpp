#include "app/AppDelegate.h"

#include <cstring>

#include "android/log.h"
#include "app/AppGlobals.h"
#include "app/BuildConstants.h"
#include "app/Common.h"
#include "app/DesignSize.h"
#include "app/Splash.h"
#include "app/TRLocalNotification.h"
#include "base/Random.h"
#include "config/ConfigLanguageSetting.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/files/FileUtils.h"
#include "framework/GXUtils.h"

namespace {

constexpr int kLaunchLanguage = 1;
constexpr int kNativeInterfaceVersion = 2;
/// A return after this long or longer is a new session.
constexpr int64_t kNewSessionMs = 90000;
/// A return from the store's rating page this long after leaving or later is announced to the pages.
constexpr int64_t kRatingVisitMs = 4999;

/// The asset folder searched first for a language code; null for a code without one.
const char* languageFolder(int code) {
    static const char* const kFolders[] = {"zh-cn/", "fr-fr/", "it-it/", "de-de/", "es-es/", "nl-nl/",
                                           "ru-ru/", "ko-kr/", "ja-jp/", "hu-hu/", "pt-pt/", "ar-sa/"};
    constexpr int kFirstCode = 1;
    constexpr int kCount = sizeof kFolders / sizeof *kFolders;
    return code >= kFirstCode && code < kFirstCode + kCount ? kFolders[code - kFirstCode] : nullptr;
}

/// The click sounds of the Java side's more-games dialog.
void onMoreGameEvent(engine::EventCustom* event) {
    static const struct {
        const char* text;
        const char* soundKey;
    } kSounds[] = {{"show", "Common:popup"}, {"close", "Common:close"}, {"selected", "Common:button"}};
    const char* text = static_cast<const char*>(event->getUserData());
    if (!text) return;
    for (const auto& sound : kSounds)
        if (std::strcmp(text, sound.text) == 0) Common::sound.play(sound.soundKey);
}

/// Design resolution 1363 x 768: fixed height on a wide screen, no border otherwise; then the scale
/// factors from the design to the visible size.
void fitDesignResolution(engine::GLView* view) {
    const bool wide = Common::isWideScreenDevice();
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                  wide ? engine::ResolutionPolicy::FIXED_HEIGHT : engine::ResolutionPolicy::NO_BORDER);
    const engine::Size visible =
        wide ? engine::Size(kDesignWidth, kDesignHeight) : engine::Director::getInstance()->getVisibleSize();
    TO_SCALE_WIDTH = visible.width / kDesignWidth;
    TO_SCALE_HEIGHT = visible.height / kDesignHeight;
}

}  // namespace

void AppDelegate::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) {
        view = engine::GLView::create("Tavro Game");
        director->setOpenGLView(view);
    }
    director->setProjection(engine::Director::Projection::_2D);
    // No window could be made: the launch carries on, and the platform's loop reports the missing view.
    if (view) fitDesignResolution(view);

    // Tables build for the current language at their first look-up, so none is read before this.
    ConfigLanguageSetting* language = ConfigLanguageSetting::instance();
    language->setCurLanguage(kLaunchLanguage);
    if (const char* folder = languageFolder(language->getCurLanguage()))
        engine::FileUtils::getInstance()->addSearchPath(folder, true);

    GXUtils::setAdsDisabled(false);
    GXUtils::setTavroNativeAndroidVersion(kNativeInterfaceVersion);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60.0f);
    director->runWithScene(Splash::createScene());
    GXUtils::start();
    GXUtils::randomize();
    // The game's shuffles draw their seeds from the engine's source: a fresh order on every launch.
    engine::RandomHelper::seed(static_cast<uint32_t>(GXUtils::millisecond()));
    _sessionTimer.sessionStart();
    Common::loadCommonEffect();
    if (DEBUG_NO_ADS) GXUtils::setAdsDisabled(true);
    GXUtils::setMoreGameEventCallbackEnabled();
    director->getEventDispatcher()->addCustomEventListener("trMoreGameEvent", onMoreGameEvent);
    TRLocalNotification::clearLocalNotification();
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", __func__, "-- APP TARGET Google --");
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    g_isGameInBackGround = true;
    GXUtils::pauseSound3x();
    _backgroundTime = GXUtils::millisecond();
    TRLocalNotification::setLocalNotification();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    GXUtils::resumeSound();
    const int64_t away = GXUtils::millisecond() - _backgroundTime;
    const bool newSession = away >= kNewSessionMs;
    if (!newSession)
        __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s %d", __func__, "session resume less than:",
                            static_cast<int>(kNewSessionMs));
    if (g_is5StarsRate && GXUtils::millisecond() - _backgroundTime > kRatingVisitMs)
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("tr5StarsRateClosedNotif");
    if (newSession) {
        if (GXUtils::getPlatformStoreName() != "YunOS" && !g_is5StarsRate)
            GXUtils::showChartboostOnAppResume(true, false, 1);
        _sessionTimer.sessionResume();
    }
    g_is5StarsRate = false;
    g_isGameInBackGround = false;
    TRLocalNotification::clearLocalNotification();
    GXUtils::onAppResume(newSession);
}
