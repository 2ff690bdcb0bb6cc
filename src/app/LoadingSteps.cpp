/*
 * Carries one loading layer from its creation to the moment the next page is shown. Once the layer
 * has entered, doLoading runs the stored phase: the load phase frees caches, preloads, builds the
 * page and passes it to showNextScene, and for an overlay gotoPhase leads into the next phase.
 * Much of the work runs later, in delays and event listeners, so isCurrent is asked again before
 * it goes on. The built page is held by one retain of this layer until it is shown or dropped.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "android/log.h"
#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "characters/Model.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Scene.h"
#include "engine/actions/AppearanceActions.h"
#include "framework/GXActionTimeline.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSkeletonDataCache.h"
#include "framework/GXUtils.h"
#include "skeleton/Animation.h"
#include "state/GameSaveData.h"

namespace {

constexpr const char* kCoverAnimation = "animation";
constexpr const char* kPetNode = "pet";
constexpr const char* kDoorNode = "open";
constexpr const char* kPetAnimation = "aniClick";
/// Automatic idle animations of the pet: start delay and interval, in seconds.
constexpr float kPetAutoDelay = 0.0f;
constexpr float kPetAutoInterval = 13.0f;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// A listener of the custom event, retained by its holder as well as by the dispatcher.
engine::EventListenerCustom* listen(const char* eventName, const std::function<void(engine::EventCustom*)>& onEvent) {
    engine::EventListenerCustom* listener = dispatcher()->addCustomEventListener(eventName, onEvent);
    listener->retain();
    return listener;
}

}  // namespace

Loading::~Loading() {
    removeListener(_preloadStartListener);
    removeListener(_preloadCompleteListener);
    removeListener(_videoClosedListener);
    if (_nextScene) _nextScene->release();
    // A newer layer may already have taken this place, so only the layer's own entry is cleared.
    if (s_current == this) s_current = nullptr;
}

// Takes the member by reference and nulls it, so the exit, the destructor and the other callers
// can each ask for the removal without releasing twice.
void Loading::removeListener(engine::EventListenerCustom*& listener) {
    if (!listener) return;
    dispatcher()->removeEventListener(listener);
    listener->release();
    listener = nullptr;
}

// Not a plain query: a false answer has already stopped the actions and released the built page,
// so callers return at once.
bool Loading::isCurrent() {
    if (s_current == this) return true;
    // Superseded: the delays, the watchdog and the video-ad wait stop, and the page built for nothing goes.
    stopAllActions();
    removeListener(_preloadStartListener);
    removeListener(_preloadCompleteListener);
    removeListener(_videoClosedListener);
    if (_nextScene) {
        _nextScene->release();
        _nextScene = nullptr;
    }
    return false;
}

// ---- building the layer ----

bool Loading::init(GameNumber gameNumber, void* data, Phase phase) {
    if (!GXLayer::init()) return false;
    _gameNumber = gameNumber;
    _data = data;
    _phase = phase;

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setClickAble(true);
    setClickEffect(false);
    setTouchSwallowsTouches(true);
    setCustomizeTouchRect(engine::Rect(0.0f, 0.0f, window.width, window.height), true);

    _layout = createLayout();
    if (!_layout) {
        // Without a picture the phases run on their own: no pet, no door, no cover animation.
        _doorMode = kNoDoor;
        return true;
    }
    _layout->setIgnoreAnchorPointForPosition(false);
    _layout->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    _layout->setPosition(window.width * 0.5f, 0.0f);
    addChild(_layout);
    prepareDoor();
    return true;
}

GXLayerJson* Loading::createLayout() {
    GameSaveData* save = GameSaveData::getInstance();
    const char* file = kSceneLayoutFile;
    // The door cases come before the cooking step, so a cooking step right after closing time gets
    // the door picture as well. The flag is set once the closing-time change has entered and is
    // used up by the next change to another page, which opens the door.
    if (_gameNumber == GAME_CLOSING_TIME) {
        file = kDoorLayoutFile;
        _doorMode = kDoorCloses;
    } else if (save->getIsCloseTimeIn()) {
        save->setIsCloseTimeIn(false);
        file = kDoorLayoutFile;
        _doorMode = kDoorOpens;
    } else if (isMiniGameChanged(_gameNumber)) {
        file = kOverlayLayoutFile;
    }
    GXLayerJson* layout = GXLayerJson::create(file);
    if (!layout) {
        engine::log("Loading: the loading layout %s cannot be built", file);
        return nullptr;
    }
    // Compares pointers, not texts; this works because file is only ever assigned from the layout
    // constants.
    if (file == kSceneLayoutFile) addPet(layout);
    return layout;
}

void Loading::addPet(GXLayerJson* layout) {
    const int pet = GameSaveData::getInstance()->getLoadingPetIndex();
    engine::Node* placeholder = layout->getSubSkeleton(kPetNode);
    if (!placeholder) return;
    Model* model = Model::create(placeholder, pet, MODEL_TYPE_STAND, false, false);
    // Removed only after the model has been created from it, and also when that creation failed,
    // so the placeholder never stays visible.
    layout->removeSubNode(kPetNode, true);
    if (!model) return;
    model->setAutoAnimationEnable(true, kPetAutoDelay, kPetAutoInterval);
    model->setAutoAnimationFromConfig();
    if (GXSkeletonAnimation* skeleton = model->getSkeleton()) skeleton->playAnimation(kPetAnimation, true, 0);
}

const char* Loading::doorAnimation() const { return _doorMode == kDoorOpens ? "aniOpen" : "aniClose"; }

void Loading::prepareDoor() {
    if (_doorMode == kNoDoor) return;
    GXSkeletonAnimation* door = _layout->getSubSkeleton(kDoorNode);
    if (!door) return;
    // Posed at its first frame and stopped, so the door stands still while the scene fades in;
    // onEnterTransitionDidFinish starts the same animation again.
    engine::TrackEntry* entry = door->playAnimation(doorAnimation(), false, 0);
    GXSkeletonAnimation::seekAnimation(entry, 0.0f);
    GXSkeletonAnimation::pauseAnimation(entry);
}

// ---- lifecycle ----

void Loading::onEnter() {
    GXLayer::onEnter();
    if (_videoClosedListener) return;
    _videoClosedListener = listen(kVideoClosedEvent, [this](engine::EventCustom*) {
        // If the page is already built it was waiting for this event and is shown now. If not, the
        // cleared flag lets createAndShowNextScene go on without a pause.
        s_videoAdsPlaying = false;
        if (_nextScene) showNextScene(_nextScene);
    });
}

void Loading::onEnterTransitionDidFinish() {
    GXLayer::onEnterTransitionDidFinish();
    if (!isCurrent()) return;
    if (_gameNumber == GAME_CLOSING_TIME) GameSaveData::getInstance()->setIsCloseTimeIn(true);
    showInterstitials();

    if (_doorMode == kNoDoor) {
        // An overlay is left out here, because its cover phase plays the same animation and waits
        // for its end.
        if (_layout && !isMiniGameChanged(_gameNumber)) _layout->playAnimation(kCoverAnimation, false, false, nullptr, nullptr);
        setGameTime();
        doLoading();
        return;
    }
    Common::sound.play(kDoorSoundKey);  // silent when the sound table has no such key
    // The layout is not null here: init puts the door mode back to none when no picture could be
    // built.
    GXSkeletonAnimation* door = _layout->getSubSkeleton(kDoorNode);
    if (!door) {
        doLoading();
        return;
    }
    engine::TrackEntry* entry = door->playAnimation(doorAnimation(), false, 0);
    runActionDelay(entry ? entry->getAnimation().getDuration() : 0.0f, [this] { doLoading(); });
}

void Loading::onExit() {
    GXLayer::onExit();
    removeListener(_preloadStartListener);
    removeListener(_preloadCompleteListener);
    removeListener(_videoClosedListener);
}

// ---- phases ----

void Loading::doLoading() {
    if (!isCurrent()) return;
    switch (_phase) {
        case PHASE_COVER:
            playCoverAnimation([this] {
                // gotoPhase finds this same layer by its tag, stores the new phase and calls
                // doLoading again.
                if (isCurrent()) gotoPhase(_gameNumber, _data, PHASE_LOAD);
            });
            break;
        case PHASE_LOAD:
            // Taken before the start delay, so that 0.1 s counts towards the 500 ms minimum.
            _loadStart = GXUtils::millisecond();
            runActionDelay(kLoadStartDelay, [this] {
                if (!isCurrent()) return;
                // Freeing comes first; done after the preload, it would throw away what had just
                // been loaded for the next page. The common sounds are cleared here too, which is
                // why they are loaded again below.
                releaseResources();
                loadNextSceneResources();
                loadNextSceneSound();
            });
            break;
        case PHASE_LEAVE:
            if (_layout) _layout->runAction(engine::FadeOut::create(kOverlayFadeSeconds));
            // The delay runs on this layer and lasts as long as the fade, so the change also ends
            // when there is no picture to fade.
            runActionDelay(kOverlayFadeSeconds, [this] { onLoadScene3StepCompleted(); });
            break;
    }
}

void Loading::playCoverAnimation(const std::function<void()>& onEnd) {
    const float duration = _layout ? _layout->getAnimationDuration(kCoverAnimation) : 0.0f;
    if (duration <= 0.0f) {
        onEnd();
        return;
    }
    if (GXActionTimeline* timeline = _layout->playAnimation(kCoverAnimation, false, false, nullptr, nullptr)) {
        timeline->setLastFrameCallFunc(onEnd);
        return;
    }
    // A layout whose animations are plain actions reports no timeline: its length stands for the last frame.
    runActionDelay(duration, onEnd);
}

void Loading::releaseResources() {
    GXSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    GXUtils::releaseLastScreenShot();
    engine::Director::getInstance()->purgeCachedData();
    Common::sound.clearAllExcept(std::vector<std::string>());
}

void Loading::loadNextSceneResources() {
    const PLoader* loader = PLoader::getLoader(_gameNumber);
    const PLoader::AsyncLoadSceneSelector preload = loader ? loader->getAsyncLoadSceneSelector() : nullptr;
    if (!preload) {
        createAndShowNextScene();
        return;
    }
    _pendingPreloads = 0;
    // Both listeners are in place before the preload starts, so that notifications sent during the
    // call are counted. Two starts bring the count to 2, the first completion to 1, and the second
    // to 0, which builds the page.
    _preloadStartListener = listen(GXLayerJsonPreload::START_NOTIFICATION, [this](engine::EventCustom*) { ++_pendingPreloads; });
    _preloadCompleteListener = listen(GXLayerJsonPreload::COMPLETE_NOTIFICATION, [this](engine::EventCustom*) {
        _watchdogTicks = 0;
        if (--_pendingPreloads == 0) createAndShowNextScene();
    });
    preload();
    // With no task outstanding there may be no completion to wait for, so the page is built now;
    // if a completion has already built it, this call does nothing.
    if (GXLayerJsonPreload::getInstance()->getTaskCount() <= 0) {
        createAndShowNextScene();
        return;
    }
    _watchdogTicks = 0;
    runActionRepeatForever(kWatchdogPeriod, [this] {
        // Ticks 1 to 9 return and the tenth builds the page, about 10 s after the last completion,
        // since each completion sets the count back to 0.
        if (++_watchdogTicks < kWatchdogLimit) return;
        __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "loading error, wait async callback timeout.");
        createAndShowNextScene();
    })->setTag(kWatchdogTag);
}

void Loading::loadNextSceneSound() { Common::loadCommonEffect(); }

void Loading::createAndShowNextScene() {
    // The last completion, an empty preload and the watchdog can all arrive here; the first to
    // come builds the page and the flag turns the others away.
    if (_nextSceneCreated || !isCurrent()) return;
    _nextSceneCreated = true;
    stopActionByTag(kWatchdogTag);
    removeListener(_preloadStartListener);
    removeListener(_preloadCompleteListener);
    _nextScene = createNextSceneNode(_gameNumber, _data);
    if (!_nextScene) {
        engine::log("Loading: the page of game %d could not be built", static_cast<int>(_gameNumber));
        setChangeRunning(false);
        return;
    }
    _nextScene->retain();
    // The page stays retained in _nextScene, and the video-closed listener shows it later.
    if (s_videoAdsPlaying) return;
    // A clock set back must not hold the page longer than the minimum.
    const int64_t elapsed = std::clamp<int64_t>(GXUtils::millisecond() - _loadStart, 0, kMinimumShowMs);
    if (elapsed >= kMinimumShowMs) {
        showNextScene(_nextScene);
        return;
    }
    // A page ready after 120 ms waits another 0.38 s. The pointer is checked again because the
    // video-closed event may have shown the page in the meantime.
    runActionDelay(static_cast<float>(kMinimumShowMs - elapsed) / 1000.0f, [this] {
        if (_nextScene) showNextScene(_nextScene);
    });
}

void Loading::showNextScene(engine::Node* page) {
    if (!page || page != _nextScene || !isCurrent()) return;
    // Cleared before the page is handed over, so a second call, the destructor or isCurrent cannot
    // show or release it again; the retain from the build is given back at the end of this method.
    _nextScene = nullptr;
    if (s_loadingType == kTypeScene) {
        // A scene change counts as over here, before its fade to the page; an overlay change stays
        // marked as running until the overlay has faded out and removed itself.
        setChangeRunning(false);
        GXUtils::showScene(sceneWith(page), kSceneFadeSeconds);
    } else if (engine::Scene* scene = pageScene()) {
        scene->addChild(page, 0);
        gotoPhase(_gameNumber, _data, PHASE_LEAVE);
    }
    // Its scene holds it now.
    page->release();
}
