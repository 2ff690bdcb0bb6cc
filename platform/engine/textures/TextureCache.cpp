#include "engine/textures/TextureCache.h"

#include <vector>

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace {

// Static initialisation runs on the thread that starts the process.
const std::thread::id kMainThread = std::this_thread::get_id();

bool onMainThread() { return std::this_thread::get_id() == kMainThread; }

}  // namespace

TextureCache* Director::getTextureCache() const { return TextureCache::getInstance(); }

TextureCache* TextureCache::getInstance() {
    // Never destroyed: textures must not be deleted after the GL context is gone at exit.
    static TextureCache* cache = new TextureCache();
    return cache;
}

void TextureCache::setUpOnMainThread() {
    if (purgerRegistered_) return;
    purgerRegistered_ = true;
    // Frames hold their textures, so they go first.
    Director::getInstance()->addCachePurger([this] {
        SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        removeUnusedTextures();
    });
}

std::string TextureCache::fullPathForFile(const std::string& path) const {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    // An absolute path comes back whether it exists or not.
    return !fullPath.empty() && files->isFileExist(fullPath) ? fullPath : "";
}

Texture2D* TextureCache::insert(const std::string& key, Image* image) {
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(texturesMutex_);
    textures_.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string fullPath = fullPathForFile(path);
    if (Texture2D* cached = getTextureForKey(fullPath.empty() ? path : fullPath)) return cached;
    if (!onMainThread()) return nullptr;
    setUpOnMainThread();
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
    if (!image || key.empty()) return nullptr;
    setUpOnMainThread();
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    return insert(key, image);
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    {
        std::lock_guard<std::mutex> lock(texturesMutex_);
        auto it = textures_.find(key);
        if (it != textures_.end()) return it->second;
    }
    const std::string fullPath = fullPathForFile(key);
    if (fullPath.empty() || fullPath == key) return nullptr;
    std::lock_guard<std::mutex> lock(texturesMutex_);
    auto it = textures_.find(fullPath);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::addImageAsync(const std::string& path, LoadedCallback onLoaded, FailedCallback onFailed) {
    setUpOnMainThread();
    const std::string fullPath = fullPathForFile(path);
    if (fullPath.empty()) {
        if (onFailed) onFailed();
        return;
    }
    if (Texture2D* cached = getTextureForKey(fullPath)) {
        if (onLoaded) onLoaded(cached);
        return;
    }
    const uint64_t id = nextRequestId_++;
    pending_.emplace(id, Callbacks{fullPath, std::move(onLoaded), std::move(onFailed)});
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        queue_.push_back(Request{id, fullPath});
        if (!loader_.joinable()) loader_ = std::thread([this] { loaderLoop(); });
    }
    queueReady_.notify_one();
}

void TextureCache::loaderLoop() {
    for (;;) {
        Request request;
        {
            std::unique_lock<std::mutex> lock(queueMutex_);
            queueReady_.wait(lock, [this] { return !queue_.empty(); });
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        // The image belongs to this thread until the main thread takes it over.
        auto* image = new Image();
        if (!image->initWithImageFile(request.fullPath)) {
            delete image;
            image = nullptr;
        }
        const uint64_t id = request.id;
        Director::getInstance()->getScheduler()->runOnMainThread([this, id, image] { finishAsync(id, image); });
    }
}

void TextureCache::finishAsync(uint64_t id, Image* image) {
    auto it = pending_.find(id);
    if (it == pending_.end()) {
        if (image) image->release();
        return;
    }
    Callbacks callbacks = std::move(it->second);
    pending_.erase(it);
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
    removeWhere([](const Texture2D* cached) { return cached->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    removeWhere([](const Texture2D*) { return true; });
}

void TextureCache::removeWhere(const std::function<bool(const Texture2D*)>& matches) {
    std::vector<Texture2D*> removed;
    {
        std::lock_guard<std::mutex> lock(texturesMutex_);
        for (auto it = textures_.begin(); it != textures_.end();) {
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
