/*
 * Shows the splash scene while the welcome page is built, then switches to it. Entering the scene
 * schedules the build, and the build either switches at once or schedules the switch for the rest
 * of the minimum time. The prepared scene is held by a reference of its own between those two
 * steps.
 */
#include "app/Splash.h"

#include <new>

#include "android/log.h"
#include "app/PLoader.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "framework/GXJavaActions.h"
#include "framework/GXUtils.h"

namespace {
constexpr int64_t kSplashMilliseconds = 3000;
}  // namespace

engine::Scene* Splash::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (Splash* splash = engine::autoreleaseIfInitialised(new (std::nothrow) Splash(), [](Splash* layer) {
            return layer && layer->init();
        }))
        scene->addChild(splash);
    return scene;
}

Splash::~Splash() {
    // A splash that goes before its switch still holds the welcome page's scene.
    if (_nextScene) _nextScene->release();
}

bool Splash::init() {
    if (!Layer::init()) return false;
    _startTime = GXUtils::millisecond();
    return true;
}

void Splash::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    scheduleOnce(&Splash::onCreateNextScene, 0.0f);
}

void Splash::onCreateNextScene(float) {
    const PLoader* welcome = PLoader::getLoader(GAME_WELCOME);
    engine::Node* page = welcome ? welcome->getCreateSceneSelector()(nullptr) : nullptr;
    if (!page) {
        __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", __func__,
                            "no welcome page (game number 23) is registered; the splash stays");
        return;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(page);
    // Nothing else owns the scene until the switch, so this reference keeps it alive.
    scene->retain();
    _nextScene = scene;
    // Building counts towards the wait: if 1200 ms have passed, the switch follows in 1.8 s; after
    // 3500 ms it happens immediately.
    const int64_t remaining = _startTime + kSplashMilliseconds - GXUtils::millisecond();
    if (remaining <= 0)
        onGotoNextScene(0.0f);
    else
        scheduleOnce(&Splash::onGotoNextScene, static_cast<float>(remaining) / 1000.0f);
}

void Splash::onGotoNextScene(float) {
    engine::Director::getInstance()->replaceScene(_nextScene);
    GXUtils::callaction_void(ACTION_SPLASH_DONE, "");
    _nextScene->release();
    // Cleared so that the destructor does not release it again.
    _nextScene = nullptr;
}
