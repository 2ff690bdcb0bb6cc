/*
 * Keeps textures by key, mostly full file paths, and loads missing ones either at once or in the
 * background. A background request is recorded in pending_, decoded on the loader, then uploaded
 * and answered by finishAsync on the main thread. Textures are created and removed on the main
 * thread, while lookups may come from other threads, so texturesMutex_ guards the map. The cache
 * holds one reference per entry.
 */
#include "engine/textures/TextureCache.h"

#include <vector>

#include "base/Executor.h"
#include "base/Log.h"
#include "base/MainThread.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

namespace engine {

TextureCache* Director::getTextureCache() const { return TextureCache::getInstance(); }

TextureCache* TextureCache::getInstance() {
    // Never destroyed: textures must not be deleted after the GL context is gone at exit.
    static TextureCache* cache = new TextureCache();
    return cache;
}

// An empty result means the file was not found. This takes no cache lock, so removeTextureForKey
// can call it while holding texturesMutex_.
std::string TextureCache::fullPathForFile(const std::string& path) const {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    // An absolute path comes back whether it exists or not; a relative one only when it was found.
    if (fullPath.empty() || !files->isAbsolutePath(path)) return fullPath;
    return files->isFileExist(fullPath) ? fullPath : "";
}

Texture2D* TextureCache::insert(const std::string& key, Image* image) {
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(texturesMutex_);
    // The reference from new becomes the cache's own, so there is no extra retain. emplace would
    // not replace an existing entry, which is why callers look the key up first.
    textures_.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string fullPath = fullPathForFile(path);
    // When no file is found, the name itself is tried, which finds textures stored by image under
    // a key that is not a path.
    if (Texture2D* cached = getTextureForKey(fullPath.empty() ? path : fullPath)) return cached;
    // Other threads get only textures that are already cached, since an upload needs the main
    // thread.
    if (!isMainThread()) return nullptr;
    if (fullPath.empty()) {
        if (!path.empty()) log("texture cache: cannot find %s", path.c_str());
        return nullptr;
    }
    auto* image = new Image();
    Texture2D* texture = image->initWithImageFile(fullPath) ? insert(fullPath, image) : nullptr;
    image->release();
    if (!texture) log("texture cache: cannot load %s", fullPath.c_str());
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    assertMainThread("TextureCache::addImage");
    if (!image || key.empty()) return nullptr;
    // A cached key wins: the given image is then left unused, even if its pixels differ.
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    return insert(key, image);
}

// The callback runs with texturesMutex_ held. It must not call back into methods that lock it,
// because std::mutex is not recursive.
bool TextureCache::withCachedTexture(const std::string& key, const std::function<void(Texture2D*)>& use) const {
    if (key.empty()) return false;
    const auto useEntry = [&](const std::string& name) {
        std::lock_guard<std::mutex> lock(texturesMutex_);
        const auto it = textures_.find(name);
        if (it == textures_.end()) return false;
        use(it->second);
        return true;
    };
    // The key is tried as given, then as a resolved path: "hero.png" misses but can match an entry
    // stored under its full path. The path lookup between the two tries runs without the lock.
    if (useEntry(key)) return true;
    const std::string fullPath = fullPathForFile(key);
    return !fullPath.empty() && fullPath != key && useEntry(fullPath);
}

// No reference is added for the caller, who must retain the texture to keep it beyond its removal
// from the cache.
Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    Texture2D* found = nullptr;
    withCachedTexture(key, [&found](Texture2D* texture) { found = texture; });
    return found;
}

// The size is read inside the lock, so a removal cannot drop the cache's reference halfway
// through. On false the outputs are left untouched.
bool TextureCache::getTextureSizeForKey(const std::string& key, int& pixelsWide, int& pixelsHigh) const {
    return withCachedTexture(key, [&](Texture2D* texture) {
        pixelsWide = texture->getPixelsWide();
        pixelsHigh = texture->getPixelsHigh();
    });
}

void TextureCache::setLoader(std::shared_ptr<Executor> loader) {
    assertMainThread("TextureCache::setLoader");
    if (loader_) loader_->shutdown();
    loader_ = std::move(loader);
    // Waiting requests are forgotten without either callback. Request ids keep counting up, so a
    // late result from the old loader matches no newer request.
    pending_.clear();
}

// The callback runs before this returns when the file is missing, the texture is cached or no
// loader is set. Callers must be ready for that.
void TextureCache::addImageAsync(const std::string& path, LoadedCallback onLoaded, FailedCallback onFailed) {
    assertMainThread("TextureCache::addImageAsync");
    const std::string fullPath = fullPathForFile(path);
    if (fullPath.empty()) {
        if (onFailed) onFailed();
        return;
    }
    if (Texture2D* cached = getTextureForKey(fullPath)) {
        if (onLoaded) onLoaded(cached);
        return;
    }
    if (!loader_) {
        log("texture cache: no loader running, cannot load %s", fullPath.c_str());
        if (onFailed) onFailed();
        return;
    }
    const uint64_t id = nextRequestId_++;
    pending_.emplace(id, Callbacks{fullPath, std::move(onLoaded), std::move(onFailed)});
    loader_->post([this, id, fullPath] { decode(id, fullPath); });
}

void TextureCache::decode(uint64_t id, const std::string& fullPath) {
    // The image belongs to this thread until the main thread takes it over.
    auto* image = new Image();
    if (!image->initWithImageFile(fullPath)) {
        delete image;
        image = nullptr;
    }
    // A failed decode is passed on as a null image, so that the request still leaves pending_ and
    // gets its answer.
    Director::getInstance()->getScheduler()->runOnMainThread([this, id, image] { finishAsync(id, image); });
}

void TextureCache::finishAsync(uint64_t id, Image* image) {
    auto it = pending_.find(id);
    if (it == pending_.end()) {
        if (image) image->release();
        return;
    }
    // The callbacks are moved out and the entry erased before either runs, so a callback may start
    // another load or change the loader without disturbing this request.
    Callbacks callbacks = std::move(it->second);
    pending_.erase(it);
    // The same path may have been loaded while this image was decoding. With two requests for one
    // file, the second to finish reuses the first one's texture and drops its own image.
    Texture2D* texture = getTextureForKey(callbacks.fullPath);
    if (!texture && image) texture = insert(callbacks.fullPath, image);
    if (image) image->release();
    if (texture) {
        if (callbacks.onLoaded) callbacks.onLoaded(texture);
    } else if (callbacks.onFailed) {
        callbacks.onFailed();
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    assertMainThread("TextureCache::removeTextureForKey");
    Texture2D* removed = nullptr;
    {
        std::lock_guard<std::mutex> lock(texturesMutex_);
        auto it = textures_.find(key);
        if (it == textures_.end()) {
            const std::string fullPath = fullPathForFile(key);
            if (!fullPath.empty()) it = textures_.find(fullPath);
        }
        if (it == textures_.end()) return;
        removed = it->second;
        textures_.erase(it);
    }
    removed->release();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (texture) removeWhere([texture](const Texture2D* cached) { return cached == texture; });
}

void TextureCache::removeUnusedTextures() {
    // The one reference is the cache's own. Cached sprite frames also hold their textures, so
    // unused frames have to be removed first for their textures to go.
    removeWhere([](const Texture2D* cached) { return cached->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    // Textures held elsewhere live on, but the cache no longer knows them, so loading the same
    // path again makes a second texture.
    removeWhere([](const Texture2D*) { return true; });
}

void TextureCache::removeWhere(const std::function<bool(const Texture2D*)>& matches) {
    assertMainThread("TextureCache::removeTexture");
    std::vector<Texture2D*> removed;
    {
        std::lock_guard<std::mutex> lock(texturesMutex_);
        for (auto it = textures_.begin(); it != textures_.end();) {
            // The test runs under the lock and must not call back into the cache.
            if (matches(it->second)) {
                removed.push_back(it->second);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Released outside the lock: a texture's destructor deletes GL storage, which needs no cache state.
    for (Texture2D* texture : removed) texture->release();
}

}  // namespace engine
