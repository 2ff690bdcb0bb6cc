#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

class Executor;
class Image;
class Texture2D;

/// Textures by key: a picture's full path, or a free key chosen by the caller. The cache holds one reference
/// on each texture; removing a texture drops only that reference, so nodes that hold it keep drawing it, and
/// a later add of the path reads the file again into a fresh texture.
///
/// Threads: GL objects are made and deleted on the main thread only. Look-ups (`getTextureForKey`, and
/// `addImage` by path off the main thread) are safe from any thread and only find textures; they never load.
/// A pointer found off the main thread stays valid only while the main thread keeps the texture cached, so a
/// worker asks for what it needs under the cache's lock instead (`getTextureSizeForKey`).
class TextureCache {
public:
    using LoadedCallback = std::function<void(Texture2D*)>;
    using FailedCallback = std::function<void()>;

    /// The process-wide cache (also `Director::getTextureCache`).
    static TextureCache* getInstance();

    /// The cached texture of the path, else the file decoded and uploaded under its full path. Null (logged)
    /// when the file cannot be found or decoded. Off the main thread: the cached texture or null, never a load.
    Texture2D* addImage(const std::string& path);
    /// The texture for a decoded image under a free key; when the key is taken, the texture already cached
    /// under it. Null for a null image or an empty key, or when the upload fails. Main thread.
    Texture2D* addImage(Image* image, const std::string& key);
    /// Loads the path without blocking; exactly one of the callbacks runs per request, on the main thread:
    ///  - a path that cannot be resolved: `onFailed` at once, inside this call;
    ///  - a texture already cached: `onLoaded` at once, inside this call;
    ///  - otherwise the loader decodes, and at the start of a later frame the picture is uploaded and
    ///    `onLoaded` runs, or `onFailed` when it could not be decoded and no texture of the path is cached by then;
    ///  - without a loader (before the engine start-up, after its shutdown): `onFailed` at once, logged.
    /// Later callbacks of different requests run in request order. Always premultiplies (the decode switch of
    /// the calling thread does not reach the loader). Main thread.
    void addImageAsync(const std::string& path, LoadedCallback onLoaded, FailedCallback onFailed);
    /// Decodes asynchronous requests through the executor (one worker keeps their order); null stops loading:
    /// the executor is shut down (its running decode finished) and every pending request is dropped without
    /// a callback. Main thread.
    void setLoader(std::shared_ptr<Executor> loader);

    /// The texture under the key, or under the key's full path; null when neither is cached. Any thread.
    Texture2D* getTextureForKey(const std::string& key) const;
    /// The pixel size of the texture found as by `getTextureForKey`, read under the cache's lock so that a
    /// purge on the main thread cannot free it meanwhile; false (sizes untouched) when none is cached.
    /// Any thread.
    bool getTextureSizeForKey(const std::string& key, int& pixelsWide, int& pixelsHigh) const;
    /// Drops the cache's reference on the texture of the key (or of its full path). Main thread.
    void removeTextureForKey(const std::string& key);
    /// Drops the cache's reference on the texture under whatever key it is cached. Main thread.
    void removeTexture(Texture2D* texture);
    /// Drops every texture that only the cache holds. Main thread.
    void removeUnusedTextures();
    /// Drops every texture. Main thread.
    void removeAllTextures();

    /// The full path the cache keys a picture file by (relative names through the search paths); empty when
    /// the file cannot be found. Any thread.
    std::string fullPathForFile(const std::string& path) const;

private:
    struct Callbacks {
        std::string fullPath;
        LoadedCallback onLoaded;
        FailedCallback onFailed;
    };

    TextureCache() = default;
    Texture2D* insert(const std::string& key, Image* image);
    /// Calls `use` with the texture of the key (or its full path) while holding the lock; false when none.
    bool withCachedTexture(const std::string& key, const std::function<void(Texture2D*)>& use) const;
    void removeWhere(const std::function<bool(const Texture2D*)>& matches);
    void decode(uint64_t id, const std::string& fullPath);
    void finishAsync(uint64_t id, Image* image);

    mutable std::mutex texturesMutex_;
    std::unordered_map<std::string, Texture2D*> textures_;

    // The loader decodes; requests and their callbacks stay on the main thread. Ids are never reused, so a
    // decode of a dropped request that still arrives finds nothing to answer.
    std::shared_ptr<Executor> loader_;
    std::map<uint64_t, Callbacks> pending_;
    uint64_t nextRequestId_ = 1;
};

}  // namespace engine
