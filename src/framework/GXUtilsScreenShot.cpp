#include "engine/nodes/ParallaxNode.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXUtils.h"

engine::Image* GXUtils::s_lastScreenShotImage = nullptr;
std::string GXUtils::s_lastScreenShotFile;

namespace {

constexpr const char* kScreenShotKey = "_K_GX_SC";

}  // namespace

engine::Texture2D* GXUtils::captureScreenFromRender(engine::RenderTexture* renderTexture) {
    engine::Image* image = renderTexture ? renderTexture->newImage(true) : nullptr;
    return image ? holdLastScreenShotImage(image) : nullptr;
}

engine::Texture2D* GXUtils::captureScreenFromFile(const std::string& file) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    const std::string fullPath = cache->fullPathForFile(file);
    engine::Texture2D* texture = fullPath.empty() ? nullptr : cache->addImage(fullPath);
    if (!texture) return nullptr;
    // Releasing the same file again would take the texture just loaded out of the cache.
    if (fullPath != s_lastScreenShotFile) {
        releaseLastScreenShot();
        s_lastScreenShotFile = fullPath;
    }
    return texture;
}

engine::Texture2D* GXUtils::getLastScreenShotTexture() {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    if (s_lastScreenShotImage) return cache->getTextureForKey(kScreenShotKey);
    if (!s_lastScreenShotFile.empty()) return cache->addImage(s_lastScreenShotFile);
    return nullptr;
}

engine::Image* GXUtils::getLastScreenShotImage() { return s_lastScreenShotImage; }

void GXUtils::releaseLastScreenShot() {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    if (s_lastScreenShotImage) s_lastScreenShotImage->release();
    s_lastScreenShotImage = nullptr;
    cache->removeTextureForKey(kScreenShotKey);
    if (!s_lastScreenShotFile.empty()) cache->removeTextureForKey(s_lastScreenShotFile);
    s_lastScreenShotFile.clear();
}

engine::Texture2D* GXUtils::holdLastScreenShotImage(engine::Image* image) {
    // The cache hands back the texture already under a taken key, so the old one leaves first.
    releaseLastScreenShot();
    s_lastScreenShotImage = image;
    return engine::TextureCache::getInstance()->addImage(image, kScreenShotKey);
}

void GXUtils::resetScreenshotStateForTesting() {
    if (s_lastScreenShotImage) s_lastScreenShotImage->release();
    s_lastScreenShotImage = nullptr;
    s_lastScreenShotFile.clear();
    s_isCaptureScreen = false;
    s_isCaptureScreenFrameSize = false;
    s_isCaptureScreenOffset = engine::Vec2::ZERO;
    engine::ParallaxNode::setVisitOffset(engine::Vec2::ZERO);
}
