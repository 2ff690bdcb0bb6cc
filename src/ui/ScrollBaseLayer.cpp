/*
 * Builds an item picker from a shared layout and docks it, closed, at one side of the window. init
 * clears the state and initUI finds and checks the layout's nodes, adds the lists, starts the
 * periodic refresh, takes the panel out of the layout and hands over to dock for the placing. The
 * remaining methods are helpers on the built picker: pausing and refreshing, visibility tests, the
 * unlock effect, and the lookups and checks used when records are made.
 */
#include "ui/ScrollBaseLayer.h"

#include "app/Common.h"
#include "base/Log.h"
#include "base/Mat4.h"
#include "base/Ref.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "framework/GXVScrollLayer.h"
#include "state/GameSaveData.h"
#include "state/HVUtils.h"
#include "ui/VScrollLayer.h"

namespace {

constexpr const char* kUnlockEndParticle = "particles/unlockend.plist";
constexpr int kParticleZOrder = 200;
constexpr int kCloseButtonZOrder = 99;
/// The design width; a wider window centres it.
constexpr float kDesignWidth = 1363.0f;
/// Item list window inside the item background: inset left and bottom, and less in width and height.
constexpr float kItemRectX = 10.0f;
constexpr float kItemRectY = 43.0f;
constexpr float kItemRectLessWidth = 20.0f;
constexpr float kItemRectLessHeight = 96.0f;


/// Whether the node lies below the ancestor; only the panel outlives the layout.
bool isInside(const engine::Node* node, const engine::Node* ancestor) {
    // A null node counts as outside, and so does the ancestor itself, since the walk starts at the
    // parent.
    if (!node) return false;
    for (const engine::Node* parent = node->getParent(); parent; parent = parent->getParent())
        if (parent == ancestor) return true;
    return false;
}

GXSprite* insideOrNull(GXSprite* sprite, const engine::Node* panel) { return isInside(sprite, panel) ? sprite : nullptr; }

}  // namespace

std::vector<GXScrollItem*> ScrollBaseLayerDelegate::createScrollItems(ScrollBaseLayer* picker,
                                                                       const std::string& category) {
    return picker ? picker->createScrollItems(category) : std::vector<GXScrollItem*>{};
}

ScrollBaseLayer::~ScrollBaseLayer() {
    // These balance the retains held on the last tapped icon and on the records; a record taken
    // out of the list is still in _items and is released here too.
    if (_lastClickedItem) _lastClickedItem->release();
    for (GXScrollItem* item : _items) item->release();
}

bool ScrollBaseLayer::init(int kind, _eDirection side, engine::Node* parent) {
    if (!GXLayer::init()) {
        engine::log("ScrollBaseLayer: the layer cannot be initialised");
        return false;
    }
    // Callbacks and the delegate are emptied here, so whatever is assigned before init is lost;
    // pages assign them afterwards.
    _itemTouchAbleCallback = nullptr;
    _itemWillMoveToCallback = nullptr;
    _itemTouchEndedCallback = nullptr;
    _itemClickCallback = nullptr;
    _itemDragOutCallback = nullptr;
    _itemDragMoveCallback = nullptr;
    _itemDragEndCallback = nullptr;
    _closedCallback = nullptr;
    _collapsedCallback = nullptr;
    _expandedCallback = nullptr;
    _dragoutNodeCreator = nullptr;
    _categoryBg = nullptr;
    _categoryList = nullptr;
    _delegate = nullptr;
    _kind = kind;
    _side = side;
    engine::assignRetained(_lastClickedItem, static_cast<GXSprite*>(nullptr));
    _autoHideRepeat = false;
    _autoHideEnabled = false;
    _isLoadingItems = false;
    return initUI(parent);
}

bool ScrollBaseLayer::initUI(engine::Node* parent) {
    if (!parent) {
        engine::log("ScrollBaseLayer: no parent to dock in");
        return false;
    }
    GXLayerJson* layout = GXLayerJson::create(kLayoutFile);
    if (!layout) {
        engine::log("ScrollBaseLayer: layout %s cannot be built", kLayoutFile);
        return false;
    }
    const char* side = isRightSide() ? "right" : "left";
    const std::string prefix = side;
    const std::string kind = std::to_string(_kind);
    // The names are put together from side and kind: a right-side picker of kind 2 looks for
    // "right_uilayer_2", "right_items_bg_2" and "right_shrink_2". The category background carries
    // no kind, as in "right_cate_bg".
    GXLayer* panel = layout->getSubLayer(prefix + "_uilayer_" + kind);
    GXSprite* itemsBg = layout->getSubSprite(prefix + "_items_bg_" + kind);
    if (!panel || !isInside(itemsBg, panel)) {
        engine::log("ScrollBaseLayer: layout %s lacks the %s panel or item background of kind %d", kLayoutFile, side,
                    _kind);
        return false;
    }
    _panel = panel;
    _itemsBg = itemsBg;
    // The close button and the category background are optional. One lying outside the panel is
    // treated as absent, because it would go away with the layout and leave a dangling pointer.
    _closeButton = insideOrNull(layout->getSubSprite(prefix + "_shrink_" + kind), panel);
    _categoryBg = insideOrNull(layout->getSubSprite(prefix + "_cate_bg"), panel);

    if (_closeButton) _closeButton->setLocalZOrder(kCloseButtonZOrder);
    if (_categoryBg && _kind == 2) {
        _categoryList = GXVScrollLayer::create();
        _categoryBg->addChild(_categoryList);
    }
    const engine::Size itemsSize = _itemsBg->getContentSize();
    // In the background's own coordinates. A background of 300 by 600 gives a list window at (10,
    // 43) of 280 by 504, which leaves 10 at the right and 53 at the top.
    _itemRect = engine::Rect(kItemRectX, kItemRectY, itemsSize.width - kItemRectLessWidth,
                             itemsSize.height - kItemRectLessHeight);

    _itemList = VScrollLayer::create();
    if (_kind == 1) {
        // The item background stays unscaled here; the list sits in a holder of its size beside it.
        auto* holder = engine::createAutoreleased<GXLayer>();
        // The holder must honour its anchor point; with the anchor, size and position copied from
        // the background it then covers the same area, one z-order higher.
        holder->setIgnoreAnchorPointForPosition(false);
        holder->setAnchorPoint(_itemsBg->getAnchorPoint());
        holder->setContentSize(itemsSize);
        holder->setPosition(_itemsBg->getPosition());
        _itemsBg->getParent()->addChild(holder, _itemsBg->getLocalZOrder() + 1);
        holder->addChild(_itemList);
    } else {
        _itemsBg->addChild(_itemList);
    }

    _waitGetItems = GameSaveData::getInstance()->getWaitGetItems();
    // The handler is installed just when items are waiting at build time. Each time the list comes
    // to rest, unless it is paused, the waiting items that have scrolled into view can be
    // collected.
    if (!_waitGetItems.empty()) {
        _itemList->setOnScrollStoped([this](GXScrollLayer* list) {
            if (!list->isScrollPaused()) refreshWaitGetItems();
        });
    }
    setIsRefresh(true, 0.0f);

    // Measured while the panel still hangs in the layout, since the move to the picker changes its
    // parent. Of the result the height alone is used, to dock the picker.
    const engine::Vec2 panelInLayout =
        layout->convertToNodeSpace(_panel->getParent()->convertToWorldSpace(_panel->getPosition()));
    HVUtils::reorderNodeToOtherParent(_panel, this, -1);
    // dock gives the picker the panel's size, so half the height is the picker's middle, the same
    // point its vertical anchor of 0.5 places at the layout height.
    _panel->setPositionY(_panel->getContentSize().height * 0.5f);
    dock(parent, panelInLayout.y);

    if (_closeButton) {
        _closeButton->noClickMoveEffect();
        _closeButton->setOnClick([this](engine::Node*, GXTouchEvent*) { onCloseButtonTap(); });
    }
    return true;
}

void ScrollBaseLayer::dock(engine::Node* parent, float layoutY) {
    setIgnoreAnchorPointForPosition(false);
    setContentSize(_panel->getContentSize());
    // The anchor sits on the docked edge, so the position set below is that of the edge itself,
    // whatever the panel's width.
    setAnchorPoint(engine::Vec2(isRightSide() ? 1.0f : 0.0f, 0.5f));
    parent->addChild(this, kPickerZOrder);

    // On a wide screen the visible area is the centred design width; the picker goes to the window's edge.
    const float wide = Common::isWideScreenDevice()
                           ? (engine::Director::getInstance()->getWinSize().width - kDesignWidth) * 0.5f
                           : 0.0f;
    const engine::Vec2 origin = Common::getVisibleOrigin();
    // With a window 1563 wide, wide is (1563 - 1363) * 0.5 = 100. For a visible origin of 100 and
    // a visible width of 1363 the left picker then stands at 0 and the right one at 1563.
    const float x = isRightSide() ? origin.x + Common::getVisibleSize().width + wide : origin.x - wide;
    setPosition(parent->convertToNodeSpace(engine::Vec2(x, layoutY)));

    const float width = _panel->getContentSize().width;
    _panel->setPositionX(isRightSide() ? getContentSize().width : 0.0f);
    // The open place has to be saved before the panel is shifted out. With a panel 300 wide, the
    // right side saves 300 and moves to 600, while the left side saves 0 and moves to -300.
    _panel->saveCurrentPosition();
    _panel->setPositionX(_panel->getPositionX() + (isRightSide() ? width : -width));
}

void ScrollBaseLayer::setIsRefresh(bool on, float delay) {
    // Dropping the running timer first makes a repeated call start afresh with the new delay.
    unschedule(&ScrollBaseLayer::refreshItems);
    if (on) schedule(&ScrollBaseLayer::refreshItems, kRefreshInterval, engine::kRepeatForever, delay);
}

void ScrollBaseLayer::resumeScroll(engine::Node* node) {
    if (node && node->getUserData()) {
        // The user data is read as a node without a check, so an icon passed here must carry
        // nothing but its dragged copy there. It is cleared after the removal, or a later call
        // would use a stale pointer.
        static_cast<engine::Node*>(node->getUserData())->removeFromParent();
        node->setUserData(nullptr);
    }
    // Reached for a null node as well, so the list can be resumed without a dragged copy.
    _itemList->resumeScroll();
}

bool ScrollBaseLayer::isIconVisible(GXSprite* sprite) {
    engine::Node* listParent = _itemList->getParent();
    if (!sprite || !listParent) return false;
    // The scroll rectangle is compared in the space of the list's parent, so the sprite's world
    // rectangle is brought there first. A partial overlap is enough to count as visible.
    const engine::Rect inList =
        engine::RectApplyTransform(sprite->getContentRectInWorld(), listParent->getWorldToNodeTransform());
    return inList.intersectsRect(_itemList->getScrollRect());
}

void ScrollBaseLayer::playUnlockEffect(GXSprite* sprite) {
    if (!isIconVisible(sprite)) return;
    engine::ParticleSystemQuad* particle = HVUtils::playParticle(kUnlockEndParticle, this, kParticleZOrder);
    if (!particle) return;
    // The particle is a child of the picker, not of the sprite, so the sprite's centre goes
    // through world space into the picker's.
    const engine::Size size = sprite->getContentSize();
    particle->setPosition(
        convertToNodeSpace(sprite->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f))));
}

engine::Node* ScrollBaseLayer::getItemIconFramCache(int index) {
    for (GXScrollItem* item : _itemList->getItems()) {
        // The background's user tag holds the item's index. Just the records now in the list are
        // searched, and the first match ends the search even if it has no icon child.
        GXBase* background = item->getContentBase();
        if (background && static_cast<int>(background->getUserTag()) == index)
            return item->getContentNode()->getChildByName(kItemIconName);
    }
    return nullptr;
}

bool ScrollBaseLayer::collectTextList(const char* caller, int count, const char* const* given, std::size_t givenCount,
                                      std::vector<std::string>& texts) {
    // A negative count is read as 0: -1 with no names is accepted and yields an empty list, while
    // 2 with three names is refused.
    const std::size_t expected = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (expected != givenCount) {
        engine::log("ScrollBaseLayer::%s: a count of %d for %zu names; nothing changed", caller, count, givenCount);
        return false;
    }
    // Collected apart from the result, so a null name found halfway leaves the caller's list as it
    // was.
    std::vector<std::string> collected;
    for (std::size_t i = 0; i < givenCount; ++i) {
        if (!given[i]) {
            engine::log("ScrollBaseLayer::%s: name %zu is null; nothing changed", caller, i + 1);
            return false;
        }
        collected.emplace_back(given[i]);
    }
    texts = std::move(collected);
    return true;
}

GXSprite* ScrollBaseLayer::createRecordBackground(GXSprite* column) {
    // The picture name is derived from the column's: "column.png" leads to "columna.png".
    const std::string file = GXUtils::replace(column->getSpriteFileName().c_str(), ".png", "a.png");
    GXSprite* background = GXSprite::create(file, true);
    if (!background) {
        engine::log("ScrollBaseLayer: record background %s cannot be loaded", file.c_str());
        return nullptr;
    }
    background->setSelectedSpriteSuffix("_", "l", false);
    background->noClickMoveEffect();
    // Just the horizontal place is set, in the column's coordinates; the vertical one is left to
    // the caller.
    background->setPositionX(column->getContentSize().width * 0.5f);
    return background;
}

const ScrollCategoryConfig* ScrollBaseLayer::findCategoryRow(const std::string& category) {
    const ScrollCategoryConfig* row = ConfigDataTemplate<ScrollCategoryConfig>::find(category);
    if (!row) engine::log("ScrollBaseLayer: category %s has no table row; it has no items", category.c_str());
    return row;
}
