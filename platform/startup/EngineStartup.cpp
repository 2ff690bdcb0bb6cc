#include "startup/EngineStartup.h"

#include <cstdlib>
#include <vector>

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

/// How background executors are made while the engine runs, and those made so far (for the shutdown).
struct BackgroundWork {
    std::function<std::shared_ptr<Executor>(int workers)> factory;
    std::vector<std::weak_ptr<Executor>> madeSoFar;
};

BackgroundWork& backgroundWork() {
    static BackgroundWork work;
    return work;
}

void configureFiles(const EngineDefinition& definition) {
    FileUtils* files = FileUtils::getInstance();
    files->setAssetsRoot(definition.assetsRoot);
    files->setSearchPaths(definition.searchPaths);
    files->setWritablePath(definition.writablePath);
    files->purgeCachedEntries();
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
    AudioEngine::useOutput(definition.audioOutputFactory ? definition.audioOutputFactory() : nullptr);
    AudioEngine::scheduleSystemUpdate(director->getScheduler());
    director->addCachePurger([] {
        // Frames hold their textures, so they go first.
        SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        TextureCache::getInstance()->removeUnusedTextures();
    });
    director->addCachePurger(Label::purgeUnusedFonts);
    director->addFrameStartHook(runJavaFrame);

    backgroundWork().factory = definition.executorFactory;
    TextureCache::getInstance()->setLoader(makeBackgroundExecutor(kTextureLoaderWorkers));

    // Values set without a flush are written at frame ends (at most once a second), on every trip to the
    // background, and at exit.
    director->addFrameEndHook(UserDefault::flushIfLoadedAndDue);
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
    BackgroundWork& work = backgroundWork();
    for (const std::weak_ptr<Executor>& made : work.madeSoFar)
        if (const std::shared_ptr<Executor> executor = made.lock()) executor->shutdown();
    work.madeSoFar.clear();
    work.factory = nullptr;
    Application::runBackgroundHandlers();
    Application::removeBackgroundHandlers();
    UserDefault::destroyInstance();
    Director* director = Director::getInstance();
    director->reset();
    director->removeHooks();
    AudioEngine::unscheduleSystemUpdate(director->getScheduler());
    AudioEngine::useNullOutput();
}

std::shared_ptr<Executor> makeBackgroundExecutor(int workers) {
    assertMainThread("makeBackgroundExecutor");
    BackgroundWork& work = backgroundWork();
    std::shared_ptr<Executor> executor =
        work.factory ? work.factory(workers) : std::make_shared<ThreadExecutor>(workers);
    work.madeSoFar.push_back(executor);
    return executor;
}

}  // namespace engine
