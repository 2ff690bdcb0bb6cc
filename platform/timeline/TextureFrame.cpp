/*
 * Swaps a sprite's picture on entry, looking the name up in the sprite-frame cache before trying
 * it as an image file.
 */
#include "timeline/TextureFrame.h"

#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine::timeline {

TextureFrame* TextureFrame::create() { return static_cast<TextureFrame*>((new TextureFrame())->autorelease()); }

void TextureFrame::onEnter(Frame*, int) {
    auto* sprite = dynamic_cast<Sprite*>(getNode());
    if (!sprite || textureName_.empty()) return;
    // A cached sprite frame wins over a file of the same name, and the file is then not loaded.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(textureName_)) {
        sprite->setSpriteFrame(frame);
        return;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName_);
    if (!texture) return;
    sprite->setTexture(texture);
    // The sprite may still hold the rectangle of an earlier picture, which would cut a piece out
    // of this one.
    sprite->setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

TextureFrame* TextureFrame::clone() const {
    TextureFrame* copy = cloneCommon<TextureFrame>();
    copy->textureName_ = textureName_;
    return copy;
}

}  // namespace engine::timeline
