#pragma once
#include <cstdint>

#include "app/GameNumber.h"
#include "framework/GXLayer.h"

namespace engine {
class EventListenerCustom;
class Node;
class Scene;
}  // namespace engine
class GXLayerJson;

/// The loading screen through which every page change after the welcome page passes. A normal change fades
/// (0.8 s through black) to a scene holding only this layer, which frees the caches, preloads the next
/// page's layouts, builds the page through the page registry and fades to it no sooner than 500 ms after it
/// began loading. A further cooking step (26..54) lays this layer over the running page instead: it covers
/// the page, swaps the page for the next one under itself and fades out, so the dish's music goes on. While
/// a change runs the layer swallows every touch and the back key is switched off.
///
/// Only the newest loading layer acts: a change asked for while another runs replaces it, and the older
/// layer then releases the page it may have built and does nothing more. Main thread only.
class Loading : public GXLayer {
public:
    /// The step a loading layer runs next.
    enum Phase : int {
        /// In-scene overlay only: cover the running page.
        PHASE_COVER = 0,
        /// Free the caches, preload and build the next page.
        PHASE_LOAD = 1,
        /// In-scene overlay only: fade out over the next page and leave.
        PHASE_LEAVE = 2,
    };

    /// Kinds of change (`s_loadingType`).
    static constexpr int kTypeDirect = 1;
    static constexpr int kTypeScene = 2;
    static constexpr int kTypeOverlay = 3;

    static constexpr int kOverlayZOrder = 99999;
    static constexpr int kOverlayTag = 36214;
    /// Action tag of the preload watchdog.
    static constexpr int kWatchdogTag = 1287;
    /// The loading picture stays up at least this long after loading began.
    static constexpr int64_t kMinimumShowMs = 500;
    static constexpr float kLoadStartDelay = 0.1f;
    static constexpr float kSceneFadeSeconds = 0.8f;
    static constexpr float kOverlayFadeSeconds = 0.5f;
    static constexpr float kWatchdogPeriod = 1.0f;
    /// Watchdog ticks without a preload completion after which the page is built anyway.
    static constexpr int kWatchdogLimit = 10;
    /// Interstitial location shown on the way back to the restaurant.
    static constexpr int kRestaurantInterstitialLocation = 3;
    /// Entered pages counted before the restaurant shows an interstitial.
    static constexpr int kInterstitialCountLimit = 2;
    /// Seconds after which a video-ad pause lets the page through by itself.
    static constexpr float kVideoAdsWaitSeconds = 6.0f;

    static constexpr const char* kSceneLayoutFile = "game/json/loading.json";
    static constexpr const char* kOverlayLayoutFile = "game/json/loadingmini.json";
    static constexpr const char* kDoorLayoutFile = "game/json/loading_closed.json";
    static constexpr const char* kDoorSoundKey = "P001:004";
    /// The Java side's notification that a rewarded video closed; it also ends a video-ad pause.
    static constexpr const char* kVideoClosedEvent = "trRewardVideoClosedNotif";

    /// A page change is running.
    static bool s_isLoading;
    /// The kind of the running change: `kTypeScene` or `kTypeOverlay`.
    static int s_loadingType;
    /// A video-ad pause holds the built page back.
    static bool s_videoAdsPlaying;
    /// Enables the video-ad pause; nothing sets it.
    static bool m_isShowChartBoost;

    /// Changes to the registered page `gameNumber`, handing `data` to its factory. The sounds stop (the music
    /// too, except for a cooking step); then a cooking step asked for while a change runs is refused, and any
    /// other request replaces the running change. The new loading layer, or null when nothing was started
    /// (also for a number without a page, logged, with no sound stopped).
    static Loading* gotoScene(GameNumber gameNumber, void* data);
    /// Runs one phase of the change of the current kind; the loading layer, or null.
    static Loading* gotoPhase(GameNumber gameNumber, void* data, Phase phase);
    /// True for the further cooking steps 26..54, which change through the in-scene overlay.
    static bool isMiniGameChanged(GameNumber gameNumber);
    /// The registered factory of the number called with the data; null without one.
    static engine::Node* createNextSceneNode(GameNumber gameNumber, void* data);
    /// A new scene with a physics world holding `createNextSceneNode`; null without a page.
    static engine::Scene* createNextScene(GameNumber gameNumber, void* data);
    /// Reads and clears the one-shot interstitial request; true when it was set and the video-ad pause is off.
    static bool shouldDisplayVideoAds();
    /// Whether a video ad holds the page back; false for every number.
    static bool isVideoAdsBlockLoading(GameNumber gameNumber);
    /// Pages entered since the last interstitial that count towards the next one.
    static int getInterstitialCount() { return s_interstitialCount; }
    /// Every class-wide value back to a fresh process's. The game's reset for tests calls it.
    static void resetForTesting();

    /// The layer of a change to the page in the phase: its loading picture (with the pet, the door or the
    /// overlay's cover) and the full-window touch block; false when the layer cannot be initialised.
    virtual bool init(GameNumber gameNumber, void* data, Phase phase);
    using GXLayer::init;

    /// Runs the stored phase.
    void doLoading();
    /// The cooking-game time bookkeeping of the game state for a change to this page.
    void setGameTime();
    /// Frees the unused skeletons, the last screenshot, the engine's caches and every loaded effect.
    void releaseResources();
    /// Starts the page's registered preload and waits for it (with the watchdog); without one, builds the page.
    void loadNextSceneResources();
    /// Preloads the common sounds again.
    void loadNextSceneSound();
    /// Builds the next page, once, and shows it no sooner than the minimum time after loading began.
    void createAndShowNextScene();
    /// Shows the built page, once: fades to its scene, or adds it under the overlay.
    void showNextScene(engine::Node* page);
    /// The overlay's end: removes the layer and ends the change.
    void onLoadScene3StepCompleted();
    /// With the video-ad pause enabled: the cross-promotion interstitial, and with `wait` the page held back
    /// until the video closes (at most 6 s).
    void playVideoAds(bool wait);

    /// The layer's enter, then the video-closed listener.
    void onEnter() override;
    /// The layer's, then interstitials, the door or the loading picture's animation, and the load.
    void onEnterTransitionDidFinish() override;
    /// The layer's exit, then every listener it registered is removed.
    void onExit() override;

    ~Loading() override;

private:
    /// Door modes.
    static constexpr int kNoDoor = -1;
    static constexpr int kDoorCloses = 0;
    static constexpr int kDoorOpens = 1;

    /// The scene the pages live in: the running one, or the one a running transition brings in.
    static engine::Scene* pageScene();
    /// A new scene with a physics world holding the node.
    static engine::Scene* sceneWith(engine::Node* node);
    /// Marks a change running (back key off) or over (back key on).
    static void setChangeRunning(bool running);

    /// The loading picture for the change, with the pet or the paused door; null when it cannot be built.
    GXLayerJson* createLayout();
    /// Adds the pet of the next draw at the layout's "pet" placeholder, which it replaces.
    void addPet(GXLayerJson* layout);
    /// The door animation of the door mode.
    const char* doorAnimation() const;
    /// The layout's "open" skeleton with the door animation set at its first frame and paused.
    void prepareDoor();
    /// Counts the entered page towards interstitials and shows the ones that are due.
    void showInterstitials();
    /// Plays the loading picture's "animation" once, running `onEnd` at its last frame (after its length for
    /// a layout without timeline); at once when the picture has no such animation.
    void playCoverAnimation(const std::function<void()>& onEnd);
    /// False for a layer superseded by a newer change; it then stops its work and drops its page.
    bool isCurrent();
    void removeListener(engine::EventListenerCustom*& listener);

    static Loading* s_current;
    static int s_interstitialCount;

    GameNumber _gameNumber = GAME_NONE;
    void* _data = nullptr;
    Phase _phase = PHASE_LOAD;
    int64_t _loadStart = 0;
    int _pendingPreloads = 0;
    int _watchdogTicks = 0;
    engine::EventListenerCustom* _preloadStartListener = nullptr;
    engine::EventListenerCustom* _preloadCompleteListener = nullptr;
    engine::EventListenerCustom* _videoClosedListener = nullptr;
    GXLayerJson* _layout = nullptr;
    /// The built next page, retained until it is shown.
    engine::Node* _nextScene = nullptr;
    int _doorMode = kNoDoor;
    /// The next page has been built (or its build failed); it is built once.
    bool _nextSceneCreated = false;
};
