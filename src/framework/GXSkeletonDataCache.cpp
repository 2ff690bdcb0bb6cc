/*
 * Maps skeleton file names to parsed data and owns one reference on each stored value. On a miss,
 * addSkeletonData builds the atlas, the attachment loader, the JSON reader and the skeleton data
 * in that order, each needing the one before. It then moves atlas, loader and data into one
 * GXSkeletonData. The mutex covers the lookup and the store but not the parse between them.
 * Removals release and erase under the same mutex, and the asynchronous form hands the work to the
 * preloader.
 */
#include "framework/GXSkeletonDataCache.h"

#include <new>
#include <vector>

#include "android/log.h"
#include "base/MainThread.h"
#include "engine/ReleaseOnMainThread.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonData.h"
#include "skeleton/Atlas.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJson.h"
#include "skeleton/SkeletonTextureLoader.h"

namespace {

constexpr const char* kLogTag = "GXUtils";

}  // namespace

GXSkeletonDataCache* GXSkeletonDataCache::getInstance() {
    // Made without a lock: the first call must come before any worker uses the cache.
    static GXSkeletonDataCache* cache =
        (engine::assertMainThread("GXSkeletonDataCache::getInstance"), new GXSkeletonDataCache());
    return cache;
}

GXSkeletonData* GXSkeletonDataCache::getSkeletonData(const std::string& skeletonFile) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = entries_.find(skeletonFile);
    return found == entries_.end() ? nullptr : found->second;
}

GXSkeletonData* GXSkeletonDataCache::addSkeletonData(const std::string& skeletonFile, const std::string& atlasFile) {
    // getSkeletonData locks the non-recursive mutex itself, so this call must stay outside the
    // locked block below. The skeleton file alone is the key: a cached entry is returned even when
    // atlasFile differs from the one it was parsed with.
    if (GXSkeletonData* cached = getSkeletonData(skeletonFile)) return cached;

    // Parsing is slow: it runs unlocked so that two workers can parse at once. On a worker the engine's loader
    // only finds page textures already cached and leaves taking them to the main thread.
    std::unique_ptr<engine::Atlas> atlas =
        engine::Atlas::createFromFile(atlasFile, engine::SkeletonTextureLoader::getInstance());
    // On this and the later failures the unique_ptrs free whatever was built and the map is
    // untouched, so the next call tries again.
    if (!atlas) {
        __android_log_print(ANDROID_LOG_DEBUG, kLogTag, "create spine atlas failed: %s, %s", skeletonFile.c_str(),
                            atlasFile.c_str());
        return nullptr;
    }
    // Running out of memory is the one way the loader and the reader cannot be made.
    std::unique_ptr<engine::AtlasAttachmentLoader> loader(new (std::nothrow) engine::AtlasAttachmentLoader(*atlas));
    // Without a loader the reader stays null too, so one test covers both allocations.
    std::unique_ptr<engine::SkeletonJson> reader(loader ? new (std::nothrow) engine::SkeletonJson(*loader) : nullptr);
    if (!reader) {
        __android_log_print(ANDROID_LOG_DEBUG, kLogTag, "create spine json failed: %s, %s", skeletonFile.c_str(),
                            atlasFile.c_str());
        return nullptr;
    }
    std::unique_ptr<engine::SkeletonData> skeletonData = reader->readSkeletonDataFile(skeletonFile);
    // An error text is only logged; null data is what makes the call fail.
    if (!reader->getError().empty())
        __android_log_print(ANDROID_LOG_DEBUG, kLogTag, "create spine read skeleton data file error: %s, %s, %s",
                            reader->getError().c_str(), skeletonFile.c_str(), atlasFile.c_str());
    reader.reset();
    if (!skeletonData) {
        __android_log_print(ANDROID_LOG_DEBUG, kLogTag, "create spine data failed: %s, %s", skeletonFile.c_str(),
                            atlasFile.c_str());
        return nullptr;
    }

    // The reference the object is born with becomes the cache's, so nothing is retained before
    // storing.
    auto* data = new GXSkeletonData(std::move(skeletonData), std::move(atlas), std::move(loader));
    GXSkeletonData* overwritten = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // For a new key operator[] inserts a null pointer, so overwritten stays null. The name is
        // bound by reference, which makes the assignment below write into the map.
        GXSkeletonData*& entry = entries_[skeletonFile];
        // Another thread parsed the same file meanwhile: the later store wins.
        overwritten = entry;
        entry = data;
    }
    // This may be a worker, so the replaced data gives up its reference through the main thread,
    // after the mutex is free.
    engine::releaseOnMainThread(overwritten);
    return data;
}

void GXSkeletonDataCache::removeSkeletonData(const std::string& skeletonFile) {
    engine::assertMainThread("GXSkeletonDataCache::removeSkeletonData");
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = entries_.find(skeletonFile);
    if (found == entries_.end()) return;
    // Released first, because erasing invalidates the iterator that leads to the pointer.
    found->second->release();
    entries_.erase(found);
}

void GXSkeletonDataCache::removeUnusedSkeletonData() {
    engine::assertMainThread("GXSkeletonDataCache::removeUnusedSkeletonData");
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> unused;
    for (const auto& entry : entries_) {
        // A count of 1 is the cache's own reference; one node built on the data makes it 2 and the
        // entry stays. Names are gathered and erased afterwards, since erasing here would
        // invalidate the loop's iterator.
        if (entry.second->getReferenceCount() != 1) continue;
        entry.second->release();
        unused.push_back(entry.first);
    }
    for (const std::string& name : unused) entries_.erase(name);
}

void GXSkeletonDataCache::removeAllSkeletonData() {
    engine::assertMainThread("GXSkeletonDataCache::removeAllSkeletonData");
    std::lock_guard<std::mutex> lock(mutex_);
    // The map holds raw pointers, so clear() alone would not give up the references.
    for (const auto& entry : entries_) entry.second->release();
    entries_.clear();
}

void GXSkeletonDataCache::addSkeletonDataAsync(const std::string& skeletonFile, const std::string& atlasFile,
                                               void* userData, const GXSkeletonDataAsyncCallback& callback) {
    engine::assertMainThread("GXSkeletonDataCache::addSkeletonDataAsync");
    // The preloader hands back only the skeleton file and the user pointer.
    GXLayerJsonPreload::getInstance()->asyncPreloadSpine(
        skeletonFile, atlasFile, userData, [atlasFile, callback](const std::string& file, void* user) {
            if (callback) callback(file, atlasFile, user);
        });
}

void GXSkeletonDataCache::reset() { removeAllSkeletonData(); }
