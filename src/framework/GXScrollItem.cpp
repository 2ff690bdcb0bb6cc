/*
 * Builds the records a scroll layer lays out, from one given node or from a list of picture files.
 * The engine node taken in the constructor is watched weakly, and that handle decides whether the
 * raw framework pointer may still be handed out.
 */
#include "framework/GXScrollItem.h"

#include "framework/GXBase.h"
#include "framework/GXSprite.h"

GXScrollItem::GXScrollItem(GXBase* content, float width, float height)
    : content_(content), contentNode_(content ? content->nodeInstance() : nullptr), width_(width), height_(height) {}

GXScrollItem* GXScrollItem::create(GXBase* content, float width, float height) {
    auto* item = new GXScrollItem(content, width, height);
    item->autorelease();
    return item;
}

std::vector<GXScrollItem*> GXScrollItem::create(const std::vector<std::string>& files, float x, float y,
                                                float scale) {
    std::vector<GXScrollItem*> items;
    for (size_t i = 0; i < files.size(); ++i) {
        GXSprite* sprite = GXSprite::create(files[i], true);
        if (!sprite) continue;
        // The tag follows the file list, not the result: if file 1 of 3 fails to load, the two
        // records carry tags 0 and 2.
        sprite->setTag(static_cast<int>(i));
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        const engine::Size size = sprite->getContentScaleSize();
        GXScrollItem* item = create(sprite, size.width, size.height);
        item->retain();
        items.push_back(item);
    }
    return items;
}

GXBase* GXScrollItem::getContentBase() const { return contentNode_.get() ? content_ : nullptr; }
