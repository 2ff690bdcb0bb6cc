// Item touches, selection, item states and drag tips of the picker: placeholders that leave items
// untouched until their behaviour is built.
#include "ui/ScrollBaseLayer.h"

bool ScrollBaseLayer::itemTouchAble(engine::Node* /*node*/, GXTouchEvent* /*event*/) { return false; }

bool ScrollBaseLayer::itemWillMoveTo(engine::Node* /*node*/, GXTouchEvent* /*event*/) { return false; }

void ScrollBaseLayer::itemTouchEnd(engine::Node* /*node*/, GXTouchEvent* /*event*/) {}

void ScrollBaseLayer::clickedItem(GXSprite* /*icon*/, GXTouchEvent* /*event*/) {}

void ScrollBaseLayer::refreshItemsSelectState(const std::string& /*category*/) {}

void ScrollBaseLayer::refreshItems(float /*interval*/) {}

void ScrollBaseLayer::refreshItem(GXSprite* /*background*/, _eItemState /*state*/, const std::string& /*lockParam*/,
                                  bool /*createBadge*/) {}

void ScrollBaseLayer::refreshWaitGetItems() {}

void ScrollBaseLayer::stopDragTip() {}
