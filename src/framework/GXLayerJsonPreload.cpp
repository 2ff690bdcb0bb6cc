/*
 * Passes each request between the main thread and the workers through two queues, each with its
 * own mutex. asyncPreload queues a request and posts one worker turn, the worker queues a result,
 * and a per-frame check takes results one at a time. A result with skeletons goes round a second
 * time, wrapped in a new request, once its pictures are loaded. taskCount_ rises at each queueing
 * and falls as each round ends, and the check is scheduled only while it is above zero.
 */
#include "framework/GXLayerJsonPreload.h"

#include <algorithm>

#include "android/log.h"
#include "base/Executor.h"
#include "base/MainThread.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXSkeletonDataCache.h"
#include "startup/EngineStartup.h"

namespace {

constexpr int kWorkerCount = 2;
constexpr const char* kCheckKey = "GXLayerJsonPreload::onCheckPreloadTimer";
constexpr const char* kBatchEndKey = "GXLayerJsonPreload::onAsyncLoadImageAllCompleted";

GXLayerJsonPreload* s_instance = nullptr;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

void postEvent(const char* name, void* userData) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

/// The name a layout is known by in a nesting chain: its real path (one for every spelling), or the name when
/// it is not found.
std::string chainPath(const std::string& file) {
    const std::string real = engine::FileUtils::getInstance()->canonicalPathForFilename(file);
    return real.empty() ? file : real;
}

}  // namespace

// Both are defined here because the header only forward-declares PreloadJsonResourceInfo before
// PreloadInfo, and destroying the unique_ptr to it needs the complete type.
PreloadInfo::PreloadInfo() = default;
PreloadInfo::~PreloadInfo() = default;

GXLayerJsonPreload* GXLayerJsonPreload::getInstance() {
    engine::assertMainThread("GXLayerJsonPreload::getInstance");
    if (!s_instance) s_instance = new GXLayerJsonPreload();
    return s_instance;
}

GXLayerJsonPreload::GXLayerJsonPreload() {
    // The cache is made without a lock, so it must exist before a worker can use it.
    GXSkeletonDataCache::getInstance();
    workerThreads_ = engine::makeBackgroundExecutor(kWorkerCount);
}

void GXLayerJsonPreload::resetForTesting() {
    if (!s_instance) return;
    GXLayerJsonPreload& preloader = *s_instance;
    {
        std::lock_guard<std::mutex> lock(preloader.taskMutex_);
        preloader.taskQueue_.clear();
    }
    {
        std::lock_guard<std::mutex> lock(preloader.resultMutex_);
        preloader.resultQueue_.clear();
    }
    // The engine shutdown has shut the executor down; a running engine gives the next one.
    preloader.workerThreads_ = nullptr;
    // asyncPreload schedules the check only when the count goes from 0 to 1, so a leftover count
    // would leave later results uncollected.
    preloader.taskCount_ = 0;
    preloader.loading_ = false;
    preloader.loadedCount_ = 0;
    preloader.currentInfo_ = nullptr;
}

void GXLayerJsonPreload::asyncPreload(const std::string& file, void* userData, const GXPreloadCallback& callback) {
    engine::assertMainThread("GXLayerJsonPreload::asyncPreload");
    // The empty atlas name is what tells the worker that this is a layout and not a skeleton.
    request(file, std::string(), userData, callback, {});
}

void GXLayerJsonPreload::asyncPreloadSpine(const std::string& jsonFile, const std::string& atlasFile, void* userData,
                                           const GXPreloadCallback& callback) {
    engine::assertMainThread("GXLayerJsonPreload::asyncPreloadSpine");
    request(jsonFile, atlasFile, userData, callback, {});
}

void GXLayerJsonPreload::asyncPreloadPictures(const std::vector<std::string>& pictures, void* userData,
                                              const GXPreloadCallback& callback) {
    engine::assertMainThread("GXLayerJsonPreload::asyncPreloadPictures");
    postEvent(START_NOTIFICATION, userData);
    auto request = std::make_unique<PreloadInfo>();
    request->userData = userData;
    request->callback = callback;
    request->picturesOnly = true;
    request->pictures = pictures;
    asyncPreload(std::move(request));
}

void GXLayerJsonPreload::request(const std::string& file, const std::string& atlasFile, void* userData,
                                 const GXPreloadCallback& callback, std::vector<std::string> layoutChain) {
    postEvent(START_NOTIFICATION, userData);
    auto request = std::make_unique<PreloadInfo>();
    request->file = file;
    request->atlasFile = atlasFile;
    request->userData = userData;
    request->callback = callback;
    request->layoutChain = std::move(layoutChain);
    asyncPreload(std::move(request));
}

void GXLayerJsonPreload::asyncPreload(std::unique_ptr<PreloadInfo> request) {
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        // The request is queued before its turn is posted; a turn that ran first would find the
        // queue empty and end, leaving the request without a turn.
        taskQueue_.push_back(std::move(request));
    }
    // Each turn takes one request, so one turn per request wakes one worker, as a signal to one waiter would.
    if (!workerThreads_) workerThreads_ = engine::makeBackgroundExecutor(kWorkerCount);
    workerThreads_->post([this] { parseJsonThreadRun(); });
    // An interval of 0 runs the check every frame. A request queued while others are counted
    // shares the check already running.
    if (++taskCount_ == 1)
        scheduler()->schedule([this](float delta) { onCheckPreloadTimer(delta); }, this, 0.0f, engine::kRepeatForever,
                              0.0f, false, kCheckKey);
}

void GXLayerJsonPreload::parseJsonThreadRun() {
    std::unique_ptr<PreloadInfo> request;
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        if (taskQueue_.empty()) return;
        request = std::move(taskQueue_.front());
        taskQueue_.pop_front();
    }
    std::unique_ptr<PreloadJsonResourceInfo> result;
    if (request->resourceInfo) {
        // On a skeleton pass the request is only a wrapper. The result inside still owns the
        // original request, with its callback and user data, so the wrapper can go.
        result = std::move(request->resourceInfo);
        request.reset();
        // The cache takes its own lock; this thread holds none of the preloader's.
        for (const auto& skeleton : result->skeletonFiles.items())
            GXSkeletonDataCache::getInstance()->addSkeletonData(skeleton.first, skeleton.second);
        result->skeletonsParsed = true;
    } else {
        result = std::make_unique<PreloadJsonResourceInfo>();
        result->preloadInfo = std::move(request);
        // The move above emptied the local pointer, so from here the request is read through the
        // result that owns it.
        const PreloadInfo& info = *result->preloadInfo;
        // Pictures are tested first because their request has an empty atlas name too and would
        // otherwise be read as a layout.
        if (info.picturesOnly) {
            for (const std::string& picture : info.pictures) result->addTextureFile(picture);
        } else if (!info.atlasFile.empty()) {
            parseSpineJson(result.get());
        } else {
            parseJson(result.get());
        }
    }
    // The lock is taken only after all file work, so a long scan does not hold up the main
    // thread's check.
    std::lock_guard<std::mutex> lock(resultMutex_);
    resultQueue_.push_back(std::move(result));
}

void GXLayerJsonPreload::onCheckPreloadTimer(float) {
    // Results that arrive during a batch wait in the queue; loadedCount_ and currentInfo_ can
    // describe just one batch.
    if (loading_) return;
    std::unique_ptr<PreloadJsonResourceInfo> result;
    {
        std::lock_guard<std::mutex> lock(resultMutex_);
        if (resultQueue_.empty()) return;
        result = std::move(resultQueue_.front());
        resultQueue_.pop_front();
    }
    // Nested layouts are requested before this result can finish, so they are counted while the
    // parent still is and the check keeps running.
    queueNestedLayouts(*result);
    if (result->skeletonsParsed) {
        // The callback runs before the request is uncounted, so a preload started inside it takes
        // the count from 1 to 2 and reuses the running check.
        doCallback(std::move(result));
        finishTask();
        return;
    }
    // One batch at a time; textures already cached or not found report inside the add.
    loadedCount_ = 0;
    // Both the flag and currentInfo_ are set before the loop, since a texture may report during
    // its own add and countLoadedTexture needs the batch to compare with.
    loading_ = true;
    currentInfo_ = std::move(result);
    for (const std::string& path : currentInfo_->textureFiles.items())
        engine::TextureCache::getInstance()->addImageAsync(
            path, [this](engine::Texture2D* texture) { onAsyncLoadImageCallback(texture); },
            [this] { onAsyncLoadImageFailCallback(); });
    // An empty batch would get no report, so one is made by hand: a count of 1 against a size of 0
    // schedules the end.
    if (currentInfo_->textureFiles.empty()) onAsyncLoadImageCallback(nullptr);
}

void GXLayerJsonPreload::finishTask() {
    if (--taskCount_ == 0) scheduler()->unschedule(kCheckKey, this);
}

// The chain stops endless nesting. If a.json nests b.json, b's request carries a in its chain, so
// b naming a again is logged and skipped. Two different layouts may still each request the same
// nested one.
void GXLayerJsonPreload::queueNestedLayouts(PreloadJsonResourceInfo& result) {
    if (result.layoutFiles.empty()) return;
    std::vector<std::string> chain = result.preloadInfo->layoutChain;
    chain.push_back(chainPath(result.preloadInfo->file));
    for (const std::string& file : result.layoutFiles.items()) {
        if (std::find(chain.begin(), chain.end(), chainPath(file)) != chain.end()) {
            __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "GXLayerJsonPreload",
                                ("layout nests itself, not preloaded again: " + file).c_str());
            continue;
        }
        // Nested requests have no callback and null user data, so their events cannot be matched
        // to the parent through it.
        request(file, std::string(), nullptr, nullptr, chain);
    }
    // A result with skeletons passes the check again after its second round; without the clear its
    // nested layouts would be requested twice.
    result.layoutFiles.clear();
}

void GXLayerJsonPreload::onAsyncLoadImageCallback(engine::Texture2D*) { countLoadedTexture(); }

// A failed picture counts like a loaded one. Otherwise the batch would never end, and loading_
// would hold back every later result.
void GXLayerJsonPreload::onAsyncLoadImageFailCallback() { countLoadedTexture(); }

void GXLayerJsonPreload::countLoadedTexture() {
    ++loadedCount_;
    // The end is scheduled and not called, because the last report can come from inside the loop
    // in onCheckPreloadTimer, which is still walking the items of currentInfo_.
    if (currentInfo_ && loadedCount_ >= currentInfo_->textureFiles.size())
        scheduler()->schedule([this](float delta) { onAsyncLoadImageAllCompleted(delta); }, this, 0.0f, 0, 0.0f, false,
                              kBatchEndKey);
}

void GXLayerJsonPreload::onAsyncLoadImageAllCompleted(float) {
    // The batch state is cleared before the callback runs, so code called from it finds no batch
    // in progress.
    std::unique_ptr<PreloadJsonResourceInfo> result = std::move(currentInfo_);
    loading_ = false;
    if (!result) return;
    if (result->skeletonFiles.empty()) {
        doCallback(std::move(result));
    } else {
        // Every page of the batch is in the texture cache now, which the skeletons' parse on a worker needs.
        auto pass = std::make_unique<PreloadInfo>();
        pass->resourceInfo = std::move(result);
        asyncPreload(std::move(pass));
    }
    // This comes after the skeleton pass is queued, so the count goes 1, 2, 1 and the check is not
    // stopped in between.
    finishTask();
}

void GXLayerJsonPreload::doCallback(std::unique_ptr<PreloadJsonResourceInfo> result) {
    // The reference points into the result, which lives until this function returns, so the event
    // can still read the user data after the callback.
    const PreloadInfo& request = *result->preloadInfo;
    if (request.callback) request.callback(request.file, request.userData);
    postEvent(COMPLETE_NOTIFICATION, request.userData);
}
