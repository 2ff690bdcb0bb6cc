/*
 * Builds autoreleased scroll item records whose value map is copied at construction, so later
 * changes to the caller's map do not reach them.
 */
#include "ui/DiyItem.h"

DiyItem::DiyItem(GXBase* content, float width, float height, const engine::ValueMap& values)
    : GXScrollItem(content, width, height), values_(values) {}

DiyItem* DiyItem::create(GXBase* content, float width, float height, const engine::ValueMap& values) {
    auto* item = new DiyItem(content, width, height, values);
    item->autorelease();
    return item;
}
