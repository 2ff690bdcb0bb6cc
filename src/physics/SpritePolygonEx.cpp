/*
 * Builds a textured polygon sprite in one pass: the picture comes from the texture cache, the
 * outline becomes triangles, and the anchor goes to the middle.
 */
#include "physics/SpritePolygonEx.h"

#include "base/Log.h"
#include "engine/textures/TextureCache.h"

SpritePolygonEx* SpritePolygonEx::create(const std::string& file, const std::vector<engine::Vec2>& points,
                                         const engine::Rect& rect) {
    return engine::autoreleaseIfInitialised(
        new SpritePolygonEx(), [&](SpritePolygonEx* sprite) { return sprite->initWithPoly2tri(file, points, rect); });
}

bool SpritePolygonEx::initWithPoly2tri(const std::string& file, const std::vector<engine::Vec2>& points,
                                       const engine::Rect& rect) {
    // An empty name skips the cache and then takes the same path as a failed load: a log line, and
    // initialisation with a null texture.
    engine::Texture2D* texture = file.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(file);
    if (!texture)
        engine::log("SpritePolygonEx: picture \"%s\" cannot be loaded; the piece has no texture", file.c_str());
    // Set whether or not the load succeeded, so the name is kept without a texture too.
    setSpriteFileName(file.c_str());
    if (!initWithTexture(texture)) return false;
    setPolygonInfo(createPolygonInfo(points, rect));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return true;
}

engine::PolygonInfo SpritePolygonEx::createPolygonInfo(const std::vector<engine::Vec2>& points,
                                                       const engine::Rect& rect) {
    return engine::PolygonInfo::fromPoints(points, rect);
}
