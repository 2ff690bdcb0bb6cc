/*
 * Keeps an expanding menu as lists of tags over buttons that the toolbar creates and finds. One
 * list orders the row and one the column, and two more mark the tags that stay out while the menu
 * is closed. Adding a button only records its tag; places are given when the menu enters the scene
 * or when the main tag or a list is replaced. Taps reach the toolbar's click callback, with the
 * main button toggling the menu on the way.
 */
#include "app/trkit/TRPopupMenu.h"

#include <algorithm>

#include "engine/Director.h"
#include "framework/GXButton.h"

TRPopupMenu* TRPopupMenu::create(const GXTouchCallback& onClick) {
    auto* menu = new TRPopupMenu();
    if (!menu->init(onClick)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

TRPopupMenu::TRPopupMenu() { setInvisibleBackKey(true); }

bool TRPopupMenu::init(const GXTouchCallback& onClick) {
    if (!TRToolbar::init(onClick)) return false;
    setClickAble(true);
    noClickMoveEffect();
    // Together with the handler below, which returns false, this lets the page underneath receive
    // the touches although the menu's touch area spans the window.
    setTouchSwallowsTouches(false);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setCustomizeTouchRect(engine::Rect(0.0f, 0.0f, window.width, window.height), false);
    // Sees every touch no button took, and never keeps one. Only an open menu reports its main button, so a
    // touch on the page under a closed menu reaches no click callback.
    setOnTouchAble([this](engine::Node*, GXTouchEvent*) {
        if (autoCloseMenu_ && opened_) closeMenu(true, false);
        return false;
    });
    return true;
}

void TRPopupMenu::onEnter() {
    TRToolbar::onEnter();
    // Buttons added to the lists start at (0, 0), so this first layout moves them to their closed
    // places.
    layOutBothClosedAtOnce();
}

void TRPopupMenu::onMenuButtonClick(engine::Node* node, GXTouchEvent* event) {
    // Toggled before the toolbar handles the tap, so the click callback already sees the new open
    // state. The toggle itself does not notify, because the toolbar call below reports the same
    // tap and the callback would run twice.
    if (node->getTag() == mainButtonTag_) toggleMenu(false);
    TRToolbar::onMenuButtonClick(node, event);
}

GXButton* TRPopupMenu::setMainButton(const std::string& file, float x, float y, int tag, float scale,
                                     const char* joiner, const char* suffix, int zOrder, int touchPriority) {
    // Recorded even if the button cannot be made; the recorded size then keeps its former value.
    mainButtonTag_ = tag;
    GXButton* button = addButton(file, x, y, tag, scale, joiner, suffix, zOrder, touchPriority);
    if (!button) return nullptr;
    const engine::Size size = button->getContentSize();
    // The size on screen, not that of the picture: 80 x 60 at scale 1.5 is stored as 120 x 90.
    // Scaling the button later does not update it.
    mainButtonSize_ = engine::Size(size.width * button->getScaleX(), size.height * button->getScaleY());
    return button;
}

void TRPopupMenu::setMainButtonTag(int tag) {
    mainButtonTag_ = tag;
    layOutBothClosedAtOnce();
}

GXButton* TRPopupMenu::addListButton(std::vector<int>& tags, std::vector<int>* fixedTags, const std::string& file,
                                     int tag, float scale, const char* joiner, const char* suffix,
                                     int touchPriority) {
    // Tags are recorded in call order, which is the order along the row or column, and they stay
    // in the lists even when the button cannot be made. Layouts skip such tags.
    if (fixedTags) fixedTags->push_back(tag);
    tags.push_back(tag);
    // The position is a placeholder. No layout runs here, so a button added after the menu has
    // entered stays at (0, 0) until the next one.
    return addButton(file, 0.0f, 0.0f, tag, scale, joiner, suffix, 0, touchPriority);
}

GXButton* TRPopupMenu::addHorizontalButton(const std::string& file, int tag, float scale, const char* joiner,
                                           const char* suffix, int touchPriority) {
    return addListButton(horizontalTags_, nullptr, file, tag, scale, joiner, suffix, touchPriority);
}

GXButton* TRPopupMenu::addVerticalButton(const std::string& file, int tag, float scale, const char* joiner,
                                         const char* suffix, int touchPriority) {
    return addListButton(verticalTags_, nullptr, file, tag, scale, joiner, suffix, touchPriority);
}

GXButton* TRPopupMenu::addFixedHorizontalButton(const std::string& file, int tag, float scale, const char* joiner,
                                                const char* suffix, int touchPriority) {
    return addListButton(horizontalTags_, &fixedHorizontalTags_, file, tag, scale, joiner, suffix, touchPriority);
}

GXButton* TRPopupMenu::addFixedVerticalButton(const std::string& file, int tag, float scale, const char* joiner,
                                              const char* suffix, int touchPriority) {
    return addListButton(verticalTags_, &fixedVerticalTags_, file, tag, scale, joiner, suffix, touchPriority);
}

GXButton* TRPopupMenu::setVerticalMoreGameButton(const std::string& file, int tag, float scale, const char* joiner,
                                                 const char* suffix, int /*unused*/, int touchPriority) {
    return addFixedVerticalButton(file, tag, scale, joiner, suffix, touchPriority);
}

void TRPopupMenu::setHorizontalButtonTags(const std::vector<int>& tags) {
    // Only the order changes. Buttons whose tags drop out are not removed from the toolbar, and
    // the fixed list is left as it is.
    horizontalTags_ = tags;
    layOutClosed(horizontalTags_, fixedHorizontalTags_, horizontalStep(), false);
}

void TRPopupMenu::setVerticalButtonTags(const std::vector<int>& tags) {
    verticalTags_ = tags;
    layOutClosed(verticalTags_, fixedVerticalTags_, verticalStep(), false);
}

int TRPopupMenu::getTagIndex(const std::vector<int>& tags, int tag) {
    // For the tags 5, 7, 9 the tag 7 gives 1 and the tag 8 gives -1.
    const auto found = std::find(tags.begin(), tags.end(), tag);
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

void TRPopupMenu::removeItem(int tag) {
    GXButton* button = getButtonByTag(tag);
    if (!button) return;
    if (opened_) {
        // Closed while the tag is still listed, so the button slides back with the others. The 0.2
        // s slide ends well before the removal at 0.5 s. This close notifies, so the click
        // callback hears of the main button during the removal.
        closeMenu(true, false);
        button->runActionDelayRemoveSelf(kRemoveDelay);
    } else {
        button->removeFromParent();
    }
    // A fixed button is in two lists, its row or column and the matching fixed list, so all four
    // are searched. In each list only the first occurrence is erased.
    for (std::vector<int>* tags : {&horizontalTags_, &verticalTags_, &fixedHorizontalTags_, &fixedVerticalTags_}) {
        const int index = getTagIndex(*tags, tag);
        if (index >= 0) tags->erase(tags->begin() + index);
    }
}
