/*
 * Runs init first and loads the category's items only once it succeeded; a failed picker is
 * deleted.
 */
#include "ui/ScrollLayer.h"

ScrollLayer* ScrollLayer::create(_eDirection side, const std::string& category, engine::Node* parent) {
    auto* picker = new ScrollLayer();
    if (!picker->init(1, side, parent)) {
        delete picker;
        return nullptr;
    }
    picker->loadItemsWithCategory(category);
    picker->autorelease();
    return picker;
}
