/*
 * Draws a sprite's texture once with shifted colours into a texture of its own and wraps that in a
 * new sprite. Every generating function ends in createSprbyHS. The map functions first look for
 * the key and hold a reference of their own to each sprite they keep, which the destructor gives
 * back.
 */
#include "state/HSLSprGenerator.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/textures/RenderTexture.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXSprite.h"
#include "state/ColorAdjustableSpr.h"

HSLSprGenerator::~HSLSprGenerator() {
    // Gives back the reference taken in generateSprbyHSInMap; a sprite that others still retain
    // lives on.
    for (auto& entry : generatedSprites_) entry.second->release();
    generatedSprites_.clear();
}

GXSprite* HSLSprGenerator::createSprbyHS(GXSprite* sprite, float hue, float saturation, float lightness) {
    if (!sprite) return nullptr;
    const engine::Size size = sprite->getContentSize();
    // The casts below cut off fractions, so a side of 0.9 would ask for a target 0 wide or high.
    if (size.width < 1.0f || size.height < 1.0f) {
        engine::log("colour-shifted sprite: picture of %g x %g points is under one point", size.width, size.height);
        return nullptr;
    }
    engine::RenderTexture* target = engine::RenderTexture::create(
        static_cast<int>(size.width), static_cast<int>(size.height), engine::PixelFormat::RGBA8888);
    ColorAdjustableSpr* shifted = ColorAdjustableSpr::createWithTexture(sprite->getTexture());
    if (!target || !shifted) return nullptr;
    // Pixels replace what is in the target, alpha included, instead of being mixed with it.
    shifted->setBlendFunc(engine::BlendFunc::DISABLE);
    // Puts the picture's lower left corner at the origin, so it fills the target; with a centre
    // anchor most of it would fall outside.
    shifted->setIgnoreAnchorPointForPosition(true);
    // Drawn upside down, the picture lands in the texture top row first, as a decoded picture does.
    shifted->setFlippedY(true);
    shifted->setHue(hue);
    shifted->setSat(saturation);
    shifted->setL(lightness);

    target->begin();
    shifted->visit();
    target->end();
    engine::Texture2D* texture = target->getSprite()->getTexture();
    texture->setAntiAliasTexParameters();
    // At once, before another sprite of the class changes the shared uniforms.
    engine::Director::getInstance()->getRenderer()->render();

    // The new sprite retains the texture, so it stays valid after the autoreleased render target
    // is gone.
    GXSprite* result = GXSprite::createWithTexture(texture, nullptr);
    result->setScaleX(sprite->getScaleX());
    result->setScaleY(sprite->getScaleY());
    // The colours are treated as already multiplied by alpha, so blending must not multiply them
    // again.
    result->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    // For the same reason a change of opacity has to scale the colour along with the alpha.
    result->setOpacityModifyRGB(true);
    return result;
}

GXSprite* HSLSprGenerator::generateSprbyHS(const std::string& file, float hue, float saturation, float lightness) {
    // A file that cannot be loaded passes on a null sprite, which createSprbyHS answers with null.
    return createSprbyHS(GXSprite::create(file, true), hue, saturation, lightness);
}

GXSprite* HSLSprGenerator::generateSprbyHS(GXSprite* sprite, float hue, float saturation, float lightness) {
    return createSprbyHS(sprite, hue, saturation, lightness);
}

GXSprite* HSLSprGenerator::generateSprbyHSInMap(GXSprite* sprite, const std::string& key, float hue,
                                                float saturation, float lightness) {
    if (GXSprite* kept = getGeneratedSprByKey(key)) return kept;
    GXSprite* created = createSprbyHS(sprite, hue, saturation, lightness);
    // A failure is not stored, so the next call with the key tries again.
    if (!created) return nullptr;
    // The sprite is autoreleased; without this reference the map would soon hold a dangling
    // pointer. Callers get the kept sprite itself and must not release it.
    created->retain();
    generatedSprites_.emplace(key, created);
    return created;
}

GXSprite* HSLSprGenerator::generateSprbyHSInMap(const std::string& file, const std::string& key, float hue,
                                                float saturation, float lightness) {
    return generateSprbyHSInMap(GXSprite::create(file, true), key, hue, saturation, lightness);
}

GXSprite* HSLSprGenerator::getGeneratedSprByKey(const std::string& key) const {
    const auto it = generatedSprites_.find(key);
    return it == generatedSprites_.end() ? nullptr : it->second;
}
