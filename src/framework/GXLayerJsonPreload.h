#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"

namespace engine {
class Executor;
class Texture2D;
}  // namespace engine

/// Told on the main thread that a preload is done: (the layout or skeleton file, the request's user data).
using GXPreloadCallback = std::function<void(const std::string& file, void* userData)>;

/// A set that keeps its first-added order.
template <typename T>
class GXPreloadOrderedSet {
public:
    /// Appends the value unless it is there already; whether it was appended.
    bool add(const T& value) {
        if (!seen_.insert(value).second) return false;
        items_.push_back(value);
        return true;
    }
    /// The values in the order they were first added.
    const std::vector<T>& items() const { return items_; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        items_.clear();
        seen_.clear();
    }

private:
    std::vector<T> items_;
    std::set<T> seen_;
};

struct PreloadJsonResourceInfo;

/// One preload request: a layout file, or a skeleton file with its atlas, or a list of pictures, or a skeleton
/// pass.
struct PreloadInfo {
    PreloadInfo();
    ~PreloadInfo();

    /// The layout file, or the skeleton JSON file.
    std::string file;
    /// Empty for a layout request; the atlas file of a skeleton request.
    std::string atlasFile;
    /// Handed back unchanged with the callback and both events.
    void* userData = nullptr;
    /// May be empty.
    GXPreloadCallback callback;
    /// The layout files of the requests that nested this one, outermost first, each by its full path (or its
    /// name when it is not found): a nested layout already in the chain is not requested again.
    std::vector<std::string> layoutChain;
    /// Set only on a skeleton pass: the result whose skeletons a worker parses and hands back.
    std::unique_ptr<PreloadJsonResourceInfo> resourceInfo;
    /// A request of these pictures alone (no file is read): `asyncPreloadPictures`.
    bool picturesOnly = false;
    std::vector<std::string> pictures;
};

/// What a request needs loaded; filled on a worker, used on the main thread.
struct PreloadJsonResourceInfo {
    /// The request (owned).
    std::unique_ptr<PreloadInfo> preloadInfo;
    /// Picture files as the layout names them.
    GXPreloadOrderedSet<std::string> textureFiles;
    /// (skeleton JSON file, atlas file) pairs.
    GXPreloadOrderedSet<std::pair<std::string, std::string>> skeletonFiles;
    /// Nested layout files.
    GXPreloadOrderedSet<std::string> layoutFiles;
    /// The skeleton pass is done.
    bool skeletonsParsed = false;

    /// Adds the picture when the file exists along the search paths. Any thread.
    void addTextureFile(const std::string& path);
    /// Adds the atlas's page pictures and the pair when the skeleton file exists. Any thread.
    void addSkeleton(const std::string& jsonFile, const std::string& atlasFile);
};

/// Loads a page's layout (or one skeleton) before it is shown without stalling the frame loop: two workers
/// (the engine's background executor) scan the files for pictures, skeletons and nested layouts, the main
/// thread loads the pictures through the texture cache one request's batch at a time, a worker then parses
/// the skeletons into the skeleton-data cache (their atlas pages are cached by then), and each request
/// completes on the main thread with its callback and then "AsyncPreloadCompleteNotification". A nested
/// layout is a request of its own with its own start and complete events; the parent does not wait for it.
///
/// Threads: requests, the per-frame check, texture callbacks, completion and events on the main thread;
/// workers only read files and fill their own result (and the skeleton-data cache). `taskMutex_` and
/// `resultMutex_` hand requests and results over; no lock is held while another is taken.
class GXLayerJsonPreload : public engine::Ref {
public:
    static constexpr const char* START_NOTIFICATION = "AsyncPreloadStartNotification";
    static constexpr const char* COMPLETE_NOTIFICATION = "AsyncPreloadCompleteNotification";

    /// The preloader, made at the first call (which makes the skeleton-data cache first, then the workers)
    /// and kept for the life of the process. Main thread.
    static GXLayerJsonPreload* getInstance();

    /// Posts the start event with the user data, then queues the layout; the callback (may be empty) and the
    /// complete event come later on the main thread. Main thread.
    void asyncPreload(const std::string& file, void* userData, const GXPreloadCallback& callback);
    /// The same for one skeleton and its atlas; the callback receives the skeleton file. Main thread.
    void asyncPreloadSpine(const std::string& jsonFile, const std::string& atlasFile, void* userData,
                           const GXPreloadCallback& callback);
    /// The same for pictures a page puts up by code rather than through its layout: the ones that exist are
    /// decoded on the texture cache's loader as one batch, so that building the page finds them cached; the
    /// callback receives an empty file. Main thread.
    void asyncPreloadPictures(const std::vector<std::string>& pictures, void* userData,
                              const GXPreloadCallback& callback);
    /// Requests not done yet (nested layouts and skeleton passes included): a request counts from its queueing
    /// until its result has been taken off the result queue and its texture batch has ended, so the count
    /// never drops to 0 between a request's batch and its skeleton pass.
    int getTaskCount() const { return taskCount_; }

    /// Scans the request's layout file into the result with the rules of its format; a missing file or one
    /// that is not JSON gives empty sets. Any thread.
    static void parseJson(PreloadJsonResourceInfo* result);
    /// The request's atlas pages into the texture files and its (skeleton, atlas) pair into the skeleton
    /// files. Any thread.
    static void parseSpineJson(PreloadJsonResourceInfo* result);
    /// The page pictures of the atlas file (its folder plus each line right after an empty line) that exist,
    /// into the texture files; a missing atlas adds nothing. Always true. Any thread.
    static bool parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo* result);

    /// Back to a fresh process: no request or result held, no batch loading, a task count of 0, and a new
    /// executor at the next request. Nothing when the preloader was never made. Main thread, after the engine
    /// shutdown (no worker running); the tests' reset calls it.
    static void resetForTesting();

private:
    GXLayerJsonPreload();

    /// Posts the start event, then queues a request of the files, user data, callback and nesting chain.
    void request(const std::string& file, const std::string& atlasFile, void* userData,
                 const GXPreloadCallback& callback, std::vector<std::string> layoutChain);
    /// Queues the request for the workers and counts it; the first one schedules the check.
    void asyncPreload(std::unique_ptr<PreloadInfo> request);
    /// One worker turn: takes the first request and hands its result to the main thread.
    void parseJsonThreadRun();
    /// Every frame while requests are counted: takes one result unless a batch is loading, and completes it
    /// (skeleton pass done) or starts its texture batch.
    void onCheckPreloadTimer(float delta);
    /// Requests the result's nested layouts that are not in its chain, then forgets them.
    void queueNestedLayouts(PreloadJsonResourceInfo& result);
    void onAsyncLoadImageCallback(engine::Texture2D* texture);
    void onAsyncLoadImageFailCallback();
    /// Counts one texture of the batch; the last one schedules the batch's end for the next tick.
    void countLoadedTexture();
    void onAsyncLoadImageAllCompleted(float delta);
    /// Uncounts a request; the last one unschedules the check.
    void finishTask();
    /// The request's callback, then the complete event; frees the result.
    void doCallback(std::unique_ptr<PreloadJsonResourceInfo> result);

    std::mutex taskMutex_;
    std::deque<std::unique_ptr<PreloadInfo>> taskQueue_;  // needs taskMutex_
    std::mutex resultMutex_;
    std::deque<std::unique_ptr<PreloadJsonResourceInfo>> resultQueue_;  // needs resultMutex_

    // Main thread only from here on.
    /// The two workers; one turn is posted per queued request.
    std::shared_ptr<engine::Executor> workerThreads_;
    int taskCount_ = 0;
    /// A texture batch is in flight.
    bool loading_ = false;
    unsigned int loadedCount_ = 0;
    /// The result whose textures are loading.
    std::unique_ptr<PreloadJsonResourceInfo> currentInfo_;
};
