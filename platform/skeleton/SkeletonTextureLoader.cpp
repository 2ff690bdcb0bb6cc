#include "skeleton/SkeletonTextureLoader.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "skeleton/TextureRegistry.h"

#include <thread>

namespace engine {
namespace {

// Static initialisation runs on the thread that starts the process.
const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

SkeletonTextureLoader* SkeletonTextureLoader::getInstance() {
    static SkeletonTextureLoader loader;
    return &loader;
}

void SkeletonTextureLoader::loadPage(AtlasPage& page, const std::string& path) {
    const bool mainThread = std::this_thread::get_id() == kMainThread;
    Texture2D* texture = TextureRegistry::getInstance()->find(path);
    TextureCache* cache = TextureCache::getInstance();
    if (!texture) texture = mainThread ? cache->addImage(path) : cache->getTextureForKey(path);
    if (texture && page.width == 0 && page.height == 0) {
        page.width = texture->getPixelsWide();
        page.height = texture->getPixelsHigh();
    }
    if (mainThread) {
        if (texture) texture->retain();
        page.texture = texture;
        page.texturePending = false;
        return;
    }
    // A worker may not change reference counts, and the main thread may drop a texture from the cache
    // at any time: the page looks it up again on the main thread before its first use.
    page.texturePending = page.width > 0 && page.height > 0;
}

void SkeletonTextureLoader::unloadPage(AtlasPage& page) {
    page.texturePending = false;
    Texture2D* texture = page.texture;
    if (!texture) return;
    page.texture = nullptr;
    if (std::this_thread::get_id() == kMainThread) texture->release();
    else Director::getInstance()->getScheduler()->runOnMainThread([texture] { texture->release(); });
}

}  // namespace engine
