/*
 * Follows one touch at a time across the menu's items and activates the item under it when it
 * ends. The listener set up in initWithArray() feeds the four touch handlers, which share
 * tracking_ (a touch is claimed) and selectedItem_ (the item highlighted now, null while the
 * finger is off them all). The end and cancel handlers both clear the two fields, which lets the
 * next touch in.
 */
#include "engine/nodes/menus/Menu.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Touch.h"
#include "engine/nodes/menus/MenuItem.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    return autoreleaseIfInitialised(menu, menu->initWithArray(items));
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size window = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(window);
    setPosition(window.width / 2, window.height / 2);
    // Rising z puts later items in front of earlier ones.
    int z = 0;
    for (MenuItem* item : items)
        if (item) addChild(item, z++);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch*, Event*) { onTouchEnded(); };
    listener->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// A touch still held is cancelled here, or the item would stay selected and tracking_ would turn
// away later touches.
void Menu::onExit() {
    if (tracking_) onTouchCancelled();
    Layer::onExit();
}

// Compares pointers without using the item, which may already be gone. The touch stays claimed and
// can still slide onto another item.
void Menu::onChildrenChanged() {
    if (selectedItem_ && std::find(children_.begin(), children_.end(), selectedItem_) == children_.end())
        selectedItem_ = nullptr;
}

MenuItem* Menu::itemForTouch(const Touch* touch) {
    const Vec2 location = touch->getLocation();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space takes its position and transform into account.
        const Vec2 local = item->convertToNodeSpace(location);
        if (Rect(Vec2::ZERO, item->getContentSize()).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (tracking_ || !visible_ || !enabled_) return false;
    // The menu's own flag says nothing of a hidden ancestor, so the chain is walked up to the
    // root.
    for (const Node* node = parent_; node; node = node->getParent())
        if (!node->isVisible()) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    tracking_ = true;
    selectedItem_->selected();
    return true;
}

// The finger may leave the first item and come back or go to another; the one under it last is
// what gets activated.
void Menu::onTouchMoved(Touch* touch) {
    MenuItem* current = itemForTouch(touch);
    if (current == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = current;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded() {
    tracking_ = false;
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item) return;
    // The item's callback may remove the menu and the item.
    retain();
    item->retain();
    item->unselected();
    item->activate();
    item->release();
    release();
}

void Menu::onTouchCancelled() {
    tracking_ = false;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

}  // namespace engine
