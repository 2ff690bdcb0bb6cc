#include "skeleton/SkeletonTextureLoader.h"

#include "base/MainThread.h"
#include "engine/ReleaseOnMainThread.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "skeleton/TextureRegistry.h"

namespace engine {

SkeletonTextureLoader* SkeletonTextureLoader::getInstance() {
    static SkeletonTextureLoader loader;
    return &loader;
}

void SkeletonTextureLoader::loadPage(AtlasPage& page, const std::string& path) {
    const bool sizeKnown = page.width != 0 || page.height != 0;
    if (!isMainThread()) {
        // A worker may not change reference counts, and the main thread may drop a texture from the cache at
        // any time: only the size is read, under the owner's lock, and the page looks the texture up again on
        // the main thread before its first use.
        int wide = 0, high = 0;
        if (!sizeKnown && (TextureRegistry::getInstance()->findSize(path, wide, high) ||
                           TextureCache::getInstance()->getTextureSizeForKey(path, wide, high))) {
            page.width = wide;
            page.height = high;
        }
        page.texturePending = page.width > 0 && page.height > 0;
        return;
    }
    Texture2D* texture = TextureRegistry::getInstance()->find(path);
    if (!texture) texture = TextureCache::getInstance()->addImage(path);
    if (texture && !sizeKnown) {
        page.width = texture->getPixelsWide();
        page.height = texture->getPixelsHigh();
    }
    if (texture) texture->retain();
    page.texture = texture;
    page.texturePending = false;
}

void SkeletonTextureLoader::unloadPage(AtlasPage& page) {
    page.texturePending = false;
    Texture2D* texture = page.texture;
    page.texture = nullptr;
    releaseOnMainThread(texture);
}

}  // namespace engine
