/*
 * Runs a picker with two columns, where choosing a category in one fills the other with its items.
 * A tap or sideways drag on a category icon goes through onCategoryChosen to the page's callback
 * or, without one, to clickedCategory. That marks the icon, then shrinks the item column, loads
 * the items while it is shut and grows it again. The chosen icon is shared state: the load reads
 * it only when its turn comes, so it follows whatever is chosen by then. Icons must be set up with
 * initCategoryIcons before showSecendMenu can choose the first one.
 */
#include "ui/ScrollDoubleLayer.h"

#include "app/Common.h"
#include "base/Log.h"
#include "engine/WeakNode.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "framework/GXVScrollLayer.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"

namespace {

constexpr const char* kCategoryThrottleKey = "click_category";
// Longer than the 0.5 seconds of shrinking and growing, so one change normally ends before the
// next can begin.
constexpr int64_t kCategoryThrottleMs = 800;
constexpr const char* kCategorySound = "Common:010";
/// Scale of the shut item column.
constexpr float kShutScale = 0.01f;
constexpr float kShrinkTime = 0.2f;
constexpr float kGrowTime = 0.3f;
/// Drag-out of a category icon towards the screen's middle: sideways share, largest drift, distance.
constexpr float kDragOutShare = 20.0f;
constexpr float kDragOutDrift = 50.0f;
constexpr float kDragOutDistance = 10.0f;
/// Category window inside the category background: inset left and bottom, and less in width and height.
constexpr float kColumnX = 10.0f;
constexpr float kColumnY = 40.0f;
constexpr float kColumnLessWidth = 20.0f;
constexpr float kColumnLessHeight = 90.0f;

/// Categories whose items cover the banner's place.
bool hidesBanner(const std::string& category) {
    // Only the ending counts, so a category with something in front of "shoes" or "socks" matches
    // too.
    return GXUtils::endWith(category, "shoes") || GXUtils::endWith(category, "socks");
}

}  // namespace

// Returns an autoreleased picker with its item column shut, or null when init fails. The caller
// must retain it or have it held by a parent.
ScrollDoubleLayer* ScrollDoubleLayer::create(_eDirection side, engine::Node* parent) {
    auto* picker = new ScrollDoubleLayer();
    if (!picker->init(2, side, parent)) {
        delete picker;
        return nullptr;
    }
    picker->autorelease();
    picker->setItemsBar(false, false);
    return picker;
}

bool ScrollDoubleLayer::isCategoryDraggedOut(const GXTouchEvent* event) const {
    if (_side == kDirectionLeft) return event->isDragOutRight(kDragOutShare, kDragOutDrift, kDragOutDistance);
    if (_side == kDirectionRight) return event->isDragOutLeft(kDragOutShare, kDragOutDrift, kDragOutDistance);
    // A picker on any other side has no drag-out; its categories are chosen by tap alone.
    return false;
}

// A page callback replaces the default entirely: no icon is marked and no items load unless the
// page sees to it.
void ScrollDoubleLayer::onCategoryChosen(GXSprite* icon, GXTouchEvent* event) {
    if (_categoryClickCallback) _categoryClickCallback(icon, event);
    else clickedCategory(icon, true);
}

void ScrollDoubleLayer::bindCategoryTouches(GXSprite* icon) {
    // The icon may outlive the picker once a page takes it out.
    const engine::WeakNode<ScrollDoubleLayer> self(this);
    icon->setOnTouchAble([self](engine::Node*, GXTouchEvent* event) {
        ScrollDoubleLayer* picker = self.get();
        if (!picker) return false;
        picker->cancelAutoHide();
        // Icons scrolled beyond the window still exist, so a touch counts only inside the window.
        return picker->_categoryList->containsTouchLocation(event->touch);
    });
    // Icons never follow the finger; a sideways drag towards the middle chooses like a tap.
    icon->setOnWillMoveTo([self, icon](engine::Node* node, GXTouchEvent* event) {
        ScrollDoubleLayer* picker = self.get();
        if (!picker || !picker->isCategoryDraggedOut(event)) return false;
        if (picker->_categoryTouchedCallback) picker->_categoryTouchedCallback(node, event);
        // Cancelled before choosing, so that further movement of the same finger does not choose
        // the category again.
        icon->cancelThisTouch(event->touch);
        picker->onCategoryChosen(icon, event);
        return false;
    });
    icon->setOnTouchEnded([self, icon](engine::Node* node, GXTouchEvent* event) {
        ScrollDoubleLayer* picker = self.get();
        if (!picker) return;
        // A touch that ended a scroll chooses nothing, but the idle timer below starts again
        // either way.
        if (event->isClick()) {
            if (picker->_categoryTouchedCallback) picker->_categoryTouchedCallback(node, event);
            picker->onCategoryChosen(icon, event);
        }
        picker->dealAutoHide();
    });
}

void ScrollDoubleLayer::initCategoryIcons(const std::vector<std::string>& categories, float /*unused*/) {
    _isBannerHidden = false;
    // The old icons are about to be replaced, so the pointer must not outlast them; a pending load
    // tests it for null.
    _selectedCategoryIcon = nullptr;
    // Setting up categories forgets the recorded selections of all categories.
    _selectedItems.clear();
    _categoryIcons.clear();
    if (!_categoryList) {
        engine::log("ScrollDoubleLayer: the layout has no category background; no categories shown");
        return;
    }
    const engine::Size columnSize = _categoryBg->getContentSize();
    std::vector<GXScrollItem*> records;
    for (const std::string& category : categories) {
        GXSprite* background = createRecordBackground(_categoryBg);
        // Without a background picture no further record can be built, so the loop ends; the
        // records made so far are still shown.
        if (!background) break;
        const engine::Size size = background->getContentSize();
        // Added before the icon is known to exist. A category without a row or picture therefore
        // keeps an empty place in the column and is missing from the icon list.
        records.push_back(GXScrollItem::create(background, size.width, size.height));

        const ScrollCategoryConfig* row = findCategoryRow(category);
        GXSprite* icon = row ? GXSprite::create(row->categoryIcon, true) : nullptr;
        if (!icon) continue;
        // The touch must also reach the list beneath, or a finger starting on an icon could not
        // scroll it.
        icon->setTouchSwallowsTouches(false);
        icon->setPosition(size.width * 0.5f, size.height * 0.5f);
        // clickedCategory takes the category's name from here.
        icon->setUserString(category);
        background->addChild(icon);
        _categoryIcons.push_back(icon);
        icon->setMoveAble(true);
        icon->noClickMoveEffect();
        bindCategoryTouches(icon);
    }
    // The window lies inside the background's frame: a column of 200 by 600 gives a window of 180
    // by 510 at (10, 40).
    _categoryList->initWithItems(
        records,
        engine::Rect(kColumnX, kColumnY, columnSize.width - kColumnLessWidth, columnSize.height - kColumnLessHeight),
        nullptr, false, 255, engine::Color3B::GRAY, false, false, true, kCategorySpacing, 0.0f);
    _categoryList->updateScrollPosition(0.0f, 0);
}

// Returns true only when a change of category has started. A missing icon, a tap too soon after
// the last and a tap on the current category all give false.
bool ScrollDoubleLayer::clickedCategory(GXSprite* icon, bool playSound) {
    if (!icon || !HVUtils::canClick(kCategoryThrottleKey, kCategoryThrottleMs)) return false;
    if (playSound) Common::sound.play(kCategorySound);
    // The current category only bounces; its items are not loaded again.
    if (icon == _selectedCategoryIcon) {
        HVActionHelper::playBounceAction(icon, 1, false);
        return false;
    }
    _category = icon->getUserString();
    setCategoryIconIsSelected(icon, true);
    HVActionHelper::playBounceAction(icon, 1, false);

    if (hidesBanner(_category)) {
        GXUtils::hideAds();
        _isBannerHidden = true;
    } else if (_isBannerHidden && !GXUtils::isAdsVisible()) {
        Common::showAds(false);
    }

    // A cycle still running is dropped, so two of them never scale the column at once.
    _itemsBg->stopActionByTag(kCategoryChangeTag);
    engine::Action* cycle = engine::Sequence::create(
        engine::ScaleTo::create(kShrinkTime, kShutScale), engine::CallFunc::create([this] {
            if (_selectedCategoryIcon) loadItemsWithCategory(_selectedCategoryIcon->getUserString());
        }),
        engine::ScaleTo::create(kGrowTime, 1.0f));
    cycle->setTag(kCategoryChangeTag);
    _itemsBg->runAction(cycle);
    return true;
}

// Clears the mark of the former icon before setting the new one, so at most one background is
// marked. A null icon just removes the mark.
void ScrollDoubleLayer::setCategoryIconIsSelected(GXSprite* icon, bool selected) {
    if (_selectedCategoryIcon) {
        if (GXBase* background = GXBase::convertToGXBase(_selectedCategoryIcon->getParent()))
            background->setIsSelected(false);
    }
    _selectedCategoryIcon = icon;
    if (!icon) return;
    if (GXBase* background = GXBase::convertToGXBase(icon->getParent())) background->setIsSelected(selected);
}

void ScrollDoubleLayer::setItemsBar(bool open, bool animated) {
    // This also stops a category change in progress; if its items were not loaded yet, that load
    // does not happen.
    _itemsBg->stopAllActions();
    const float scale = open ? 1.0f : kShutScale;
    if (animated) _itemsBg->runAction(engine::ScaleTo::create(kShrinkTime, scale));
    else _itemsBg->setScale(scale);
}

void ScrollDoubleLayer::showSecendMenu() {
    // Chooses the first category without a sound. The tap throttle applies here too, so a call
    // soon after another choice does nothing.
    if (!_categoryIcons.empty()) clickedCategory(_categoryIcons.front(), false);
}
