#include "startup/EngineStartup.h"

#include <cstdlib>

#include "base/Log.h"
#include "base/MainThread.h"
#include "base/ThreadExecutor.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/nodes/labels/Label.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "java/JavaBridge.h"

namespace engine {
namespace {

/// The texture loader decodes on one worker, which keeps requests in order.
constexpr int kTextureLoaderWorkers = 1;

void configureFiles(const EngineDefinition& definition) {
    FileUtils* files = FileUtils::getInstance();
    files->setAssetsRoot(definition.assetsRoot);
    files->setSearchPaths(definition.searchPaths);
    files->setWritablePath(definition.writablePath);
    files->purgeCachedEntries();
}

void installOutput(AudioOutputKind kind) {
    if (kind == AudioOutputKind::DESKTOP) AudioEngine::useDesktopOutput();
    else AudioEngine::useNullOutput();
}

// At-exit handlers belong to the process, not to one start-up: the first start-up registers the flush.
void flushStoreAtExit() {
    static bool registered = false;
    if (registered) return;
    // Statics are destroyed in the reverse order of their making, interleaved with at-exit handlers: what
    // the exit-time flush uses is made before the handler is registered, so it outlives the handler.
    (void)capturedLogContains(std::string());
    (void)FileUtils::getInstance();
    registered = std::atexit(UserDefault::flushIfLoaded) == 0;
}

bool openView(const EngineDefinition& definition) {
    GLView* view = GLView::create(definition.viewTitle);
    if (!view) {
        log("engine start-up: no GL view could be opened");
        return false;
    }
    const Size& design = definition.designResolution;
    if (design.width > 0 && design.height > 0 && definition.resolutionPolicy != ResolutionPolicy::UNKNOWN)
        view->setDesignResolutionSize(design.width, design.height, definition.resolutionPolicy);
    Director::getInstance()->setOpenGLView(view);
    return true;
}

}  // namespace

bool startEngine(const EngineDefinition& definition) {
    setMainThread();
    configureFiles(definition);
    GLView::setViewFactory(definition.viewFactory);

    Director* director = Director::getInstance();
    director->setAnimationInterval(definition.frameInterval);
    installOutput(definition.audioOutput);
    AudioEngine::scheduleSystemUpdate(director->getScheduler());
    director->addCachePurger([] {
        // Frames hold their textures, so they go first.
        SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        TextureCache::getInstance()->removeUnusedTextures();
    });
    director->addCachePurger(Label::purgeUnusedFonts);
    director->addFrameStartHook(runJavaFrame);

    const auto& makeExecutor = definition.executorFactory;
    TextureCache::getInstance()->setLoader(makeExecutor ? makeExecutor(kTextureLoaderWorkers)
                                                        : std::make_shared<ThreadExecutor>(kTextureLoaderWorkers));

    // Values set without a flush are written on every trip to the background, and at exit.
    Application::addBackgroundHandler(UserDefault::flushIfLoaded);
    flushStoreAtExit();

    if (definition.openView && !openView(definition)) {
        shutdownEngine();
        return false;
    }
    return true;
}

void shutdownEngine() {
    TextureCache::getInstance()->setLoader(nullptr);
    Application::runBackgroundHandlers();
    Application::removeBackgroundHandlers();
    UserDefault::destroyInstance();
    Director* director = Director::getInstance();
    director->reset();
    director->removeHooks();
    AudioEngine::unscheduleSystemUpdate(director->getScheduler());
    AudioEngine::useNullOutput();
}

}  // namespace engine
