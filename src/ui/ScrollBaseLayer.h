#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Geometry.h"
#include "config/ScrollCategoryConfig.h"
#include "config/ScrollItemsConfig.h"
#include "framework/GXLayer.h"
#include "state/HVDirection.h"

class GXScrollItem;
class GXScrollLayer;
class GXSprite;
class GXLayerJson;
class GXVScrollLayer;
class ScrollBaseLayer;
class VScrollLayer;
struct GXTouchEvent;

/// State of an item in an item picker.
enum _eItemState {
    kItemAvailable = 0,
    kItemCostsHearts = 3,
    kItemFromDailyBonus = 4,
    kItemNeedsRoleLevel = 5,
};

/// A source of a picker's item records other than the tables.
class ScrollBaseLayerDelegate {
public:
    virtual ~ScrollBaseLayerDelegate() = default;
    /// The category's records (autoreleased); by default the picker's own from the tables.
    virtual std::vector<GXScrollItem*> createScrollItems(ScrollBaseLayer* picker, const std::string& category);
};

/// The item picker docked at a screen edge: a panel from the shared layout that slides in and out, a vertical
/// list of item icons fed by the scroll tables and, in the two-level form, a category column beside it. Pages
/// create one of its two forms, ScrollLayer (kind 1) or ScrollDoubleLayer (kind 2), and assign the public
/// callback members; an empty callback is never called.
///
/// Built closed: the panel lies one panel width outside its open place. Item states are refreshed every
/// 0.5 s from the build on. Removing the picker from its parent destroys it.
class ScrollBaseLayer : public GXLayer {
public:
    /// The shared layout of every picker.
    static constexpr const char* kLayoutFile = "game/json/sroll_double.json";
    /// Tag of the auto-hide timer on the picker.
    static constexpr int kAutoHideTag = 312;
    /// The picker's z-order in its parent.
    static constexpr int kPickerZOrder = 300;
    /// Seconds of a slide in or out.
    static constexpr float kSlideTime = 0.6f;
    /// Seconds between two item-state refreshes.
    static constexpr float kRefreshInterval = 0.5f;
    static constexpr const char* kCloseButtonPicture = "button/close.png";
    /// The arrow of an open right-side picker with an arrow button.
    static constexpr const char* kArrowOpenPicture = "game/01_common/ui/down.png";
    /// The arrow of a collapsed right-side picker with an arrow button.
    static constexpr const char* kArrowCollapsedPicture = "game/01_common/ui/up.png";
    /// Sibling of the close button whose picture and place an arrow button takes.
    static constexpr const char* kArrowSpriteName = "right_shrink_3";
    /// Name of the icon child of an item background.
    static constexpr const char* kItemIconName = "item_icon";
    /// Sound of a slide.
    static constexpr const char* kSlideSound = "Common:006";

    /// Releases the last tapped icon and the item records.
    ~ScrollBaseLayer() override;

    using GXLayer::init;
    /// The framework layer's initialisation, every callback emptied, then the panel built from the layout,
    /// docked at the side and added to the parent. False, with a log line, when the layer cannot be
    /// initialised or the layout, its panel or its item background is missing. Only the panel outlives the
    /// layout, so nodes outside it count as missing.
    virtual bool init(int kind, _eDirection side, engine::Node* parent);

    // ---- panel and docking ----

    /// Slides the panel to its open place after the delay (0.6 s, "Common:006" when asked), at once when not
    /// animated; seconds until the slide, and for kind 1 the list's length demonstration, is over.
    float show(bool animated, float delay, bool playSound);
    /// Slides the panel out, fully (1.2 panel widths) or leaving its tab on screen; only the close button
    /// takes touches while the panel is out.
    void hide(bool animated, bool fully, float delay, bool playSound);
    /// Arms the auto-hide: the picker collapses to its tab after `delay` idle seconds; `repeat` keeps it
    /// armed afterwards.
    void setAutoHide(float delay, bool repeat);
    /// Restarts the auto-hide timer when armed.
    void dealAutoHide();
    /// Stops the auto-hide timer.
    void cancelAutoHide();
    /// Removes the dragged copy the node carries as its user data (when any) and lets the item list scroll
    /// again.
    void resumeScroll(engine::Node* node);
    /// Makes the close button an arrow button with the picture and place of the layout's arrow sprite; nothing
    /// without that sprite.
    void updataCloseBtn();
    /// Stops the periodic item-state refresh; with `on` restarts it every 0.5 s, first after `delay` s.
    void setIsRefresh(bool on, float delay);
    /// Whether the sprite's content rectangle meets the item list's scroll rectangle.
    bool isIconVisible(GXSprite* sprite);
    /// Plays "particles/unlockend.plist" over the sprite when it is in view.
    void playUnlockEffect(GXSprite* sprite);
    /// The icon of the first listed item of the index; null when none.
    engine::Node* getItemIconFramCache(int index);

    // ---- item lists ----

    /// One record of a background with the icon as child "item_icon"; null when the icon (or background)
    /// picture cannot be loaded. Autoreleased.
    GXScrollItem* createScrollItem(const std::string& category, const std::string& iconFile, int index);
    /// The category's records in index order (autoreleased), ending before the first icon that cannot be
    /// loaded; none for a category without a table row.
    std::vector<GXScrollItem*> createScrollItems(const std::string& category);
    /// Makes the category current and shows its items.
    void loadItemsWithCategory(const std::string& category);
    /// Shows the records in the item list; the category's removed items leave it at once.
    void loadItems(const std::vector<GXScrollItem*>& records);
    /// Fades the item out and remembers it as removed; it leaves the list when `remove` is set.
    void removeScrollItem(const std::string& category, int index, bool animated, bool remove);
    /// Forgets the item's removal and, in the current category, lists it again in index order; whether it was
    /// put back.
    bool insertScrollItem(const std::string& category, int index);
    /// Keeps the record with the current category's and lists it at the index.
    void addItem(int index, GXScrollItem* item);
    /// Drops the record from the current category and takes it out of the list.
    void removeItem(GXScrollItem* item, bool animated);
    /// A copy of the category row of the sprite's category; without a row (logged) a blank row of that id:
    /// no items, every flag off.
    ScrollCategoryConfig getCategoryConfig(GXSprite* sprite);
    /// "<category>_<index>" of an icon or background; an index outside 0..count is taken as 1.
    std::string getItemConfigKey(GXSprite* icon);
    /// A copy of the item row of the icon's key; without a row (logged) a blank, free row of that key.
    ScrollItemsConfig getItemConfig(GXSprite* icon);
    /// The categories whose selected item a second tap deselects, replaced by the `count` texts that follow; a
    /// count unlike the texts given (or a null text) is refused with a log line and changes nothing.
    template <typename... Names>
    void setClickCancelAbleCategories(int count, Names... names) {
        std::vector<std::string> categories;
        if (collectTexts("setClickCancelAbleCategories", count, categories, names...))
            _clickCancelAbleCategories = categories;
    }

    // ---- item touches and drag-out ----

    /// Sound of a tap on an item other than the cancel item.
    static constexpr const char* kItemTapSound = "Common:010";
    /// Sound of a new dragged copy.
    static constexpr const char* kDragOutSound = "Common:005";
    /// Tag of a dragged copy's grow-in.
    static constexpr int kDragCopyGrowTag = 3212;
    /// The dragged copy's z-order in the picker.
    static constexpr int kDragCopyZOrder = 100;

    /// Cancels a pending auto-hide, then answers through `_itemTouchAbleCallback` or isItemTouchAble.
    bool itemTouchAble(engine::Node* node, GXTouchEvent* event);
    /// Whether a touch may start on the icon: not while the list is paused, only inside the list on a visible
    /// icon without a dragged copy. Notes whether the icon may be dragged out (it is not clickable).
    bool isItemTouchAble(engine::Node* node, GXTouchEvent* event);
    /// A move of a touch on the icon: `_itemWillMoveToCallback` or doItemWillMoveTo.
    bool itemWillMoveTo(engine::Node* node, GXTouchEvent* event);
    /// Drags a copy out of the list by a sideways move towards the screen's middle and moves it after the
    /// finger; a locked item opens its dialog instead and drops the touch. Always false: the icon stays.
    bool doItemWillMoveTo(engine::Node* node, GXTouchEvent* event);
    /// The end of a touch on the icon: `_itemTouchEndedCallback`, or stopDragTip and doItemTouchEnded; then
    /// the auto-hide is restarted.
    void itemTouchEnd(engine::Node* node, GXTouchEvent* event);
    /// Hands a dragged copy to `_itemDragEndCallback` (without it the list scrolls again); else a tap, at most
    /// one in 300 ms.
    void doItemTouchEnded(engine::Node* node, GXTouchEvent* event);
    /// A tap on the icon (the event is null for a tap the picker repeats): selects or deselects an available
    /// item by its category's rules, opens the dialog of a locked one; the cancel item only reports.
    void clickedItem(GXSprite* icon, GXTouchEvent* event);
    /// The item's drag node from its row, a picture (kind 0) or a skeleton (kind 1), at the icon's centre in
    /// the picker at the row's scale; null (logged) for another kind or a file that cannot be loaded.
    engine::Node* createDragoutNode(GXSprite* icon);
    /// Pauses the list and attaches a growing copy of the item to the icon (as its user data) at the touch
    /// plus the row's offset; the item leaves a used-up category, else it is selected. Null (logged, the list
    /// scrolling again) when no drag node can be made.
    engine::Node* createDragoutNodeInTouch(GXSprite* icon, GXTouchEvent* event);

    // ---- selection ----

    /// Records the item "<prefix or category>_%03i" as selected or not in the category (one key at most in a
    /// single-choice category, where deselecting empties it) and shows it; nothing in a used-up category.
    void setItemIsSelected(const std::string& category, int index, bool selected, const char* prefix);
    /// Shows the category's selection on its items, when it is the current one: the background and icon
    /// selected, the icon's "_s.png" picture where that file exists.
    void refreshItemsSelectState(const std::string& category);
    /// The icons of the current category's selected items, in record order.
    std::vector<engine::Node*> getSelectedIcons();
    /// The category's selected-item keys in the order they were selected.
    std::vector<std::string> getSelectedItemKeys(const std::string& category) const;

    // ---- item states and dialogs ----

    /// Price badge of an item that costs hearts.
    static constexpr const char* kPriceBadgePicture = "game/01_common/ui/jiaobiao.png";
    /// Level badge of an item that needs a higher role level.
    static constexpr const char* kLevelBadgePicture = "game/01_common/ui/jiaobiao_level.png";
    /// Icon of a daily-bonus item not yet won, with the category id.
    static constexpr const char* kBonusIconPattern = "game/03_minigames/p001/icon/bonus_%s.png";
    /// Name of the badge child of an item background.
    static constexpr const char* kBadgeName = "acc_node";
    /// Sound of items that became available, at most once in 500 ms.
    static constexpr const char* kUnlockSound = "Common:017";
    /// The mini-game reward dialog.
    static constexpr const char* kRewardDialogLayout = "game/json/getpet.json";
    /// Z-order of the picker's own dialogs in their parent.
    static constexpr int kDialogZOrder = 12000;

    /// Works out every listed item's state from its row and the saved progress and draws the changes; the
    /// interval is not used.
    void refreshItems(float interval);
    /// Draws the item in a state other than the one it has: badge with price or level, bonus icon, or the
    /// unlock celebration (repeating the tap of a last tapped item). A badge is made only with `createBadge`.
    void refreshItem(GXSprite* background, _eItemState state, const std::string& lockParam, bool createBadge);
    /// Collects the waiting items 1..49 in view: owned at once, then tapped; those out of view keep waiting.
    void refreshWaitGetItems();
    /// The state last drawn for the item key (0 for one never drawn).
    _eItemState getItemState(const std::string& itemKey) const;
    /// Opens the layout centred in the parent as a modal dialog that a tap outside closes: "cancel" closes
    /// it, "sure" answers (key, "YES") and closes it. The icon places a spend-hearts or level panel beside it.
    static void showDialog(GXLayerJson* layout, const std::string& key,
                           const std::function<void(const std::string&, const std::string&)>& answer,
                           engine::Node* parent, engine::Node* icon);
    /// The reward dialog of the mini-game (game 6 turns into 9 half of the time); "sure" opens that game.
    static void showGetFromMinigameDialog(int game, engine::Node* parent);

    // ---- drag tips ----

    /// Tag of a drag tip's delayed start on the picker.
    static constexpr int kDragTipStartTag = 3314;
    /// The album's drag tip, which speaks when started.
    static constexpr const char* kAlbumDragTipKey = "P004_Album";
    static constexpr const char* kAlbumDragTipSound = "P004:001";

    /// Whether the keyed tip is still to be shown in this run; true for null.
    bool isDragTip(const char* key);
    /// Shows a finger dragging from the item nearest the world point's height to the point after the delay;
    /// nothing for a key shown already in this run (null keys show every time).
    void startDragTip(const char* key, const engine::Vec2& point, float delay);
    /// The delayed part of startDragTip; a key of two characters or more counts as shown even without an item.
    void showDragTip();
    /// Stops a pending or running drag tip.
    void stopDragTip();
    /// Opens the picker; a single-category one then collects waiting items and starts the drag tip.
    void showWithDragTip(const char* key, const engine::Vec2& point, float delay);
    /// Forgets which drag tips were shown, as in a fresh process.
    static void resetDragTipsForTesting();

    // ---- lookups ----

    int getKind() const { return _kind; }
    _eDirection getSide() const { return _side; }
    const std::string& getCategory() const { return _category; }
    GXLayer* getPanel() const { return _panel; }
    GXSprite* getItemsBg() const { return _itemsBg; }
    GXSprite* getCategoryBg() const { return _categoryBg; }
    GXSprite* getCloseButton() const { return _closeButton; }
    VScrollLayer* getItemList() const { return _itemList; }
    GXVScrollLayer* getCategoryList() const { return _categoryList; }
    /// Every record of the current category, removed ones included.
    const std::vector<GXScrollItem*>& getItems() const { return _items; }
    /// Keys of the items taken out of the list, in order.
    const std::vector<std::string>& getRemovedItems() const { return _removedItems; }
    const std::vector<std::string>& getClickCancelAbleCategories() const { return _clickCancelAbleCategories; }
    bool isArrowButton() const { return _isArrowButton; }

    // ---- callbacks, assigned by pages ----

    std::function<bool(engine::Node*, GXTouchEvent*)> _itemTouchAbleCallback;
    std::function<bool(engine::Node*, GXTouchEvent*)> _itemWillMoveToCallback;
    std::function<void(engine::Node*, GXTouchEvent*)> _itemTouchEndedCallback;
    /// An item was tapped.
    std::function<void(engine::Node*, GXTouchEvent*)> _itemClickCallback;
    /// A dragged copy of an item was just created.
    std::function<void(engine::Node*, GXTouchEvent*)> _itemDragOutCallback;
    /// The dragged copy moved.
    std::function<void(engine::Node*, GXTouchEvent*)> _itemDragMoveCallback;
    /// The drag of a copy ended.
    std::function<void(engine::Node*, GXTouchEvent*)> _itemDragEndCallback;
    /// The close button closed the picker.
    std::function<void()> _closedCallback;
    /// The arrow button collapsed the picker to its tab.
    std::function<void()> _collapsedCallback;
    /// The arrow button opened the picker again.
    std::function<void()> _expandedCallback;
    /// Makes the dragged copy instead of the picker.
    std::function<engine::Node*(GXSprite*, GXTouchEvent*)> _dragoutNodeCreator;

protected:
    ScrollBaseLayer() = default;

    /// Collects the texts when `count` (0 or less: none) equals the number given and none is null; otherwise
    /// logs for the caller and returns false.
    template <typename... Names>
    static bool collectTexts(const char* caller, int count, std::vector<std::string>& texts, Names... names) {
        static_assert((std::is_convertible_v<Names, const char*> && ...), "names are texts");
        const char* const given[] = {static_cast<const char*>(names)..., nullptr};
        return collectTextList(caller, count, given, sizeof...(Names), texts);
    }
    static bool collectTextList(const char* caller, int count, const char* const* given, std::size_t givenCount,
                                std::vector<std::string>& texts);

    /// A record background of the column's picture with "a.png" for its first ".png": selected look "_l", no
    /// press effect, centred across the column; null (logged) when that picture cannot be loaded.
    static GXSprite* createRecordBackground(GXSprite* column);
    /// The category row, or null (logged) when the id has none.
    static const ScrollCategoryConfig* findCategoryRow(const std::string& category);

    bool _isArrowButton = false;
    GXSprite* _categoryBg = nullptr;
    GXLayer* _panel = nullptr;
    GXSprite* _itemsBg = nullptr;
    GXSprite* _closeButton = nullptr;
    GXVScrollLayer* _categoryList = nullptr;
    VScrollLayer* _itemList = nullptr;
    ScrollBaseLayerDelegate* _delegate = nullptr;
    std::vector<std::string> _waitGetItems;
    int _kind = 0;
    /// Each record retained.
    std::vector<GXScrollItem*> _items;
    std::string _category;
    /// Retained.
    GXSprite* _lastClickedItem = nullptr;
    _eDirection _side = kDirectionLeft;
    engine::Rect _itemRect;
    std::vector<std::string> _removedItems;
    std::vector<std::string> _clickCancelAbleCategories;
    std::map<std::string, _eItemState> _itemStates;
    std::map<std::string, std::vector<std::string>> _selectedItems;
    bool _isLoadingItems = false;
    bool _isItemDragAble = false;
    bool _autoHideRepeat = false;
    bool _autoHideEnabled = false;
    float _autoHideDelay = 0.0f;
    std::string _dragTipKey;
    engine::Vec2 _dragTipPos;
    /// Which keyed drag tips were shown in this run, shared by every picker.
    static std::map<std::string, bool> s_dragTipShown;

private:
    /// Builds the panel, the lists and the docking and adds the picker to the parent; false (logged) when the
    /// layout or a node the picker needs is missing.
    bool initUI(engine::Node* parent);
    /// Puts the picker at the window's real edge of its side and the panel one width outside its open place.
    void dock(engine::Node* parent, float layoutY);
    bool isRightSide() const { return _side != kDirectionLeft; }
    /// The close-button picture of an opening (true) or closing slide.
    void setCloseButtonPicture(bool opening);
    /// A tap on the close button.
    void onCloseButtonTap();
    /// The auto-hide timer ran out.
    void autoHideStep();
    /// Lets both lists scroll again.
    void resumeLists();
    /// Wires the item icon's touches to this picker.
    void bindItemTouches(GXSprite* icon);
    /// Moves the icon's dragged copy by the event's step and reports it.
    void moveDragCopy(GXSprite* icon, GXTouchEvent* event);
    /// Opens the dialog of a locked item: spend or lack hearts, daily bonus, role level.
    void openLockDialog(GXSprite* icon, _eItemState state, const ScrollItemsConfig& row);
    /// The hearts dialog's answer for the item: on "YES" pays and owns it while the hearts still reach its
    /// price, then refreshes the picker when it is still there.
    static std::function<void(const std::string&, const std::string&)> heartsAnswer(ScrollBaseLayer* picker,
                                                                                     const ScrollItemsConfig& row);
    /// The unlock celebration of an item that became available.
    void celebrateUnlock(GXSprite* background, GXSprite* icon, GXSprite* badge);
    /// Writes the price (state 3) or the level (state 5) on the badge.
    void labelBadge(GXSprite* badge, _eItemState state, const std::string& lockParam);
};
