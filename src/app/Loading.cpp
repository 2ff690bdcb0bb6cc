/*
 * Starts page changes and moves them from phase to phase. A request enters through gotoScene,
 * which picks the kind of change; gotoPhase then either makes a new loading layer or finds the
 * overlay in the page's scene by its tag and runs its next phase. The static values are shared by
 * all loading layers: s_current names the one allowed to act, and s_isLoading goes together with
 * the back key, so both are changed through setChangeRunning.
 */
#include "app/Loading.h"

#include "app/Common.h"
#include "app/PLoader.h"
#include "app/trkit/TRToolbar.h"
#include "base/Log.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "framework/GXUtils.h"

bool Loading::s_isLoading = false;
int Loading::s_loadingType = Loading::kTypeScene;
bool Loading::s_videoAdsPlaying = false;
bool Loading::m_isShowChartBoost = false;
Loading* Loading::s_current = nullptr;
int Loading::s_interstitialCount = 0;

engine::Scene* Loading::pageScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // During a fade the running scene is the transition itself, so the scene it leads to is taken;
    // that is where the page and the overlay are children.
    if (scene && scene->isTransition()) return scene->getTransitionTarget();
    return scene;
}

engine::Scene* Loading::sceneWith(engine::Node* node) {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    scene->addChild(node);
    return scene;
}

void Loading::setChangeRunning(bool running) {
    s_isLoading = running;
    TRToolbar::setBackKeyEnabled(!running);
}

void Loading::resetForTesting() {
    s_isLoading = false;
    s_loadingType = kTypeScene;
    s_videoAdsPlaying = false;
    m_isShowChartBoost = false;
    s_current = nullptr;
    s_interstitialCount = 0;
}

bool Loading::isMiniGameChanged(GameNumber gameNumber) {
    return gameNumber >= GAME_TOAST_2 && gameNumber <= GAME_FRUIT_SLUSH_4;
}

Loading* Loading::gotoScene(GameNumber gameNumber, void* data) {
    if (!PLoader::getLoader(gameNumber)) {
        engine::log("Loading::gotoScene: no page is registered for game %d", static_cast<int>(gameNumber));
        return nullptr;
    }
    const bool step = isMiniGameChanged(gameNumber);
    if (!step) GXUtils::stopBackgroundMusic();
    Common::sound.stopAll();
    // Refused only once the effects have stopped; the change under way goes on untouched.
    if (step && s_isLoading) return nullptr;
    s_loadingType = step ? kTypeOverlay : kTypeScene;
    // Clears a pause left by a replaced change, which would otherwise hold the new page back once
    // it is built.
    s_videoAdsPlaying = false;
    return gotoPhase(gameNumber, data, step ? PHASE_COVER : PHASE_LOAD);
}

Loading* Loading::gotoPhase(GameNumber gameNumber, void* data, Phase phase) {
    if (phase == PHASE_COVER && s_isLoading) return nullptr;
    setChangeRunning(true);
    if (s_loadingType == kTypeDirect) {
        s_current = nullptr;
        GXUtils::showScene(createNextScene(gameNumber, data), kSceneFadeSeconds);
        setChangeRunning(false);
        return nullptr;
    }
    if (s_loadingType == kTypeScene || phase == PHASE_COVER) {
        auto* layer = new Loading();
        if (!engine::autoreleaseIfInitialised(layer, layer->init(gameNumber, data, phase))) {
            setChangeRunning(false);
            return nullptr;
        }
        // Set before the layer is shown, because its enter callbacks ask isCurrent. From here on
        // an older layer fails that check and drops its work.
        s_current = layer;
        if (s_loadingType == kTypeScene) GXUtils::showScene(sceneWith(layer), kSceneFadeSeconds);
        else if (engine::Scene* scene = pageScene()) {
            // Tagged before it enters: without a cover animation its next phase looks for it at once.
            layer->setTag(kOverlayTag);
            scene->addChild(layer, kOverlayZOrder);
        }
        return layer;
    }

    // Later overlay phases make no new layer: the one added in the cover phase is found again and
    // carries on with the next phase.
    engine::Scene* scene = pageScene();
    auto* overlay = scene ? dynamic_cast<Loading*>(scene->getChildByTag(kOverlayTag)) : nullptr;
    if (!overlay) return nullptr;
    if (phase == PHASE_LOAD) {
        // The old page goes, all but the cameras and the overlay; kept alive until the overlay has started.
        std::vector<engine::Node*> removed;
        // The children are collected first and removed in a second loop, since removing one
        // changes the list being walked.
        for (engine::Node* child : scene->getChildren()) {
            if (child == overlay || dynamic_cast<engine::Camera*>(child)) continue;
            child->retain();
            removed.push_back(child);
        }
        for (engine::Node* child : removed) child->removeFromParent();
        overlay->_phase = PHASE_LOAD;
        overlay->doLoading();
        for (engine::Node* child : removed) child->release();
    } else {
        overlay->_phase = phase;
        overlay->doLoading();
    }
    return overlay;
}

engine::Node* Loading::createNextSceneNode(GameNumber gameNumber, void* data) {
    const PLoader* loader = PLoader::getLoader(gameNumber);
    if (!loader || !loader->getCreateSceneSelector()) return nullptr;
    return loader->getCreateSceneSelector()(data);
}

engine::Scene* Loading::createNextScene(GameNumber gameNumber, void* data) {
    engine::Node* page = createNextSceneNode(gameNumber, data);
    return page ? sceneWith(page) : nullptr;
}

void Loading::onLoadScene3StepCompleted() {
    // Read before the removal, which may free this layer; setChangeRunning is static and needs no
    // object. A superseded layer still removes itself but leaves the running mark to the newer
    // change.
    const bool current = isCurrent();
    removeFromParent();
    if (current) setChangeRunning(false);
}
