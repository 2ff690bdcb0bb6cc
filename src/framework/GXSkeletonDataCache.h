#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>

class GXSkeletonData;

/// Told on the main thread that an asynchronous add is done: (skeleton file, atlas file, user pointer).
using GXSkeletonDataAsyncCallback = std::function<void(const std::string&, const std::string&, void*)>;

/// One parsed skeleton per skeleton file for the whole process, shared by the skeleton nodes. Parsing runs
/// outside the lock, so the preloader's workers parse two skeletons at once; the map is only touched under it.
/// Only adding runs off the main thread: removals and every reference count change happen on the main thread.
class GXSkeletonDataCache {
public:
    /// The instance, made on the first call, which must come from the main thread; never destroyed, so no
    /// texture is freed after the GL context is gone at exit.
    static GXSkeletonDataCache* getInstance();

    /// The data of the skeleton file, parsed with the atlas file and stored when not cached yet (the cache holds
    /// the one reference; none is added for the caller). Null (logged) when either file cannot be read. Any
    /// thread; off the main thread the atlas's page textures must already be in the texture cache.
    GXSkeletonData* addSkeletonData(const std::string& skeletonFile, const std::string& atlasFile);
    /// The cached data of the skeleton file, or null; no reference taken.
    GXSkeletonData* getSkeletonData(const std::string& skeletonFile);
    /// Drops the entry and its reference; nodes built on the data keep it. Nothing when absent. Main thread.
    void removeSkeletonData(const std::string& skeletonFile);
    /// Drops every entry whose data only the cache holds. Main thread.
    void removeUnusedSkeletonData();
    /// Drops every entry; data still used by nodes lives on with them. Main thread.
    void removeAllSkeletonData();
    /// Has the layout preloader (`GXLayerJsonPreload::asyncPreloadSpine`, made at first need) parse the
    /// skeleton on its workers, with its start and complete events; the callback (may be empty) then runs on
    /// the main thread with the skeleton file, the atlas file and the user pointer. Main thread.
    void addSkeletonDataAsync(const std::string& skeletonFile, const std::string& atlasFile, void* userData,
                              const GXSkeletonDataAsyncCallback& callback);
    /// Back to the state of a fresh process: no entries. Main thread; the tests' reset calls it.
    void reset();

private:
    GXSkeletonDataCache() = default;

    std::mutex mutex_;
    std::map<std::string, GXSkeletonData*> entries_;
};
