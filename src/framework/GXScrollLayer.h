#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "framework/GXLayer.h"
#include "framework/GXWeakNode.h"

namespace engine {
class FiniteTimeAction;
class Touch;
}  // namespace engine

class GXScrollItem;
class GXScrollLayer;
class GXTrackBar;

/// The page changed: (scroll layer, new page, previous page).
using GXPageChangeCallback = std::function<void(engine::Node*, int, int)>;
/// Scrolling came to rest, or an insertion or removal finished: (scroll layer).
using GXScrollCallback = std::function<void(GXScrollLayer*)>;

/// A strip of items that the user drags along one axis, freely (thrown, bounced at the ends) or page by page.
/// Scrolling moves the layer itself inside its parent; the scroll, clip and touch rectangles are in the
/// parent's space and stay put while it moves. Its position along the axis is its scroll position. An item's
/// index equals its node's tag after every change. Items never swallow their touches, so a tap clicks an
/// item while a drag scrolls the layer. With lazy loading only the current page and its two neighbours are
/// visible and asked to load their pictures. GXHScrollLayer and GXVScrollLayer choose the axis.
///
/// Lifecycle as GXLayer's; onEnter then shows the first page once, at once and loading pictures.
class GXScrollLayer : public GXLayer {
public:
    /// Tag of the layer's scroll movements.
    static constexpr int kScrollActionTag = 3101;
    /// Tag of the layout backgrounds in the protected node that the background lock keeps centred.
    static constexpr int kLayoutBackgroundTag = 32020;
    /// Counter shared by all scroll layers for the keys of insertions and removals; the first key carries 1.
    static int s_scheduleNo;

    /// The items a page shows: first (-1 when none lies on the page), last, and the first item's start
    /// relative to the first page's position.
    struct PageItems {
        int first = -1;
        int last = -1;
        float offset = 0.0f;
    };

    /// Move-able with absolute drags, not clickable, swallowing, no press effect while moving.
    GXScrollLayer();
    /// Releases every item record.
    ~GXScrollLayer() override;

    // Set-up.
    /// Lays the records out along the axis from the scroll rectangle's start (vertical: its top edge),
    /// spacing (clamped at 0) after each, and makes them this layer's only children; touchRect null means the
    /// scroll rectangle. Items get no press effect for opacity 255 and white. With itemTouchRects, layer items
    /// take touches across the whole touch rectangle. An empty list leaves the layer empty with its page state
    /// as it was. Returns true.
    bool initWithItems(const std::vector<GXScrollItem*>& items, const engine::Rect& scrollRect,
                       const engine::Rect* touchRect, bool lazyLoad, uint8_t effectOpacity,
                       const engine::Color3B& effectColor, bool clickable, bool itemTouchRects, bool clip,
                       float spacing, float startOffset);
    /// Makes the framework children, as a layout placed them, the items: ordered along the axis (vertical:
    /// top first), each reaching to the midpoints of the gaps to its neighbours. Scroll and touch rectangles
    /// become the bounding box. Returns true.
    bool initWithSubNodes(bool clip);
    /// Scroll, touch and clip rectangle (clipping stays on or off), then settles.
    void setScrollRect(const engine::Rect& rect);
    /// The first page shows at the current position; the scroll rectangle becomes the bounding box.
    void resetScrollRectWithBoundingBox();
    /// Extra travel before the first and after the last item, then settles.
    void setScrollFirstLastSpace(float first, float last);
    /// Overwrites the content length along the axis (already scaled).
    void setScrollContentLength(float length);
    /// Content length = the items' extents plus spacing, scaled; then settles unless scrolling is paused.
    void refreshScrollContent();
    /// Copies the picture variant (null: none) initWithItems gives to each item.
    void setSpriteItemSelectedSuffix(const char* suffix, const char* file);
    /// Removes the previous background (with clean-up); a node is placed at (x, y) as a child at z -1000.
    void setBackground(GXBase* node, float x, float y);
    /// With a protected node, keeps its layout backgrounds centred in the scroll rectangle every frame the
    /// layer moves.
    void lockLayerJsonBackground();
    /// On: drags are clamped to the range widened by the extras, no rubber band, throws do not overshoot.
    void setLimitScroll(bool limit, float extraHigh, float extraLow);
    /// Off: the layer cannot be dragged, releases do nothing, pages show at once and wrap around.
    void setIsPageScrollAni(bool animated);
    bool getIsPageScrollAni() const { return isPageScrollAni_; }
    /// Whether the first page was shown (onEnter shows it only while false).
    void setFirstPageLoaded(bool loaded) { firstPageLoaded_ = loaded; }
    /// Page mode: a release turns whole pages instead of throwing.
    void setPageMode(bool pageMode) { pageMode_ = pageMode; }
    bool isPageMode() const { return pageMode_; }

    // Queries.
    /// The retained records in display order.
    const std::vector<GXScrollItem*>& getItems() const { return items_; }
    /// The record at the index, or null.
    GXScrollItem* getItem(int index) const;
    /// The record at the node's tag, or null.
    GXScrollItem* getItem(engine::Node* node) const;
    /// The node's tag; -1 for null.
    int getItemIndex(engine::Node* node) const;
    int getItemCount() const { return static_cast<int>(items_.size()); }
    /// Whole pages, counting a last part of more than 0.05 of a page; 0 without content or window.
    float getPageCount() const { return pageCount_; }
    /// In page mode the page last shown, else the (fractional) page of the current position.
    float getCurrentPage() const;
    /// The first item of the current page; null when the page shows none.
    GXScrollItem* getCurrentPageFirstItem();
    /// The fractional page a position shows, at most the last page, not clamped below 0; 0 without a window.
    float getPageFromPosition(float position) const;
    /// Lowest allowed position along the axis.
    float getMinPosition() const;
    /// Highest allowed position along the axis.
    float getMaxPosition() const;
    /// Where the layer stands to show the first page.
    const engine::Vec2& getFirstPagePosition() const { return firstPagePosition_; }
    /// The position at the end of the content (the other coordinate as it is now).
    engine::Vec2 getLastPagePosition() const;
    /// The position that scrolls the item at the index to the start of the window, within the range.
    virtual float getItemScrollPosition(int index) = 0;
    /// The visible window, parent space.
    const engine::Rect& getScrollRect() const { return scrollRect_; }
    /// Where touches are accepted, parent space.
    const engine::Rect& getTouchRect() const { return touchRect_; }
    /// -1 when none.
    int getSelectedItem() const { return selectedItem_; }
    /// The selection before the last setSelectedItem; -2 right after initialisation.
    int getPreSelectedItem() const { return preSelectedItem_; }
    /// The linked bar; null when none or it was destroyed.
    GXTrackBar* getPageChangedTrackbar() const;
    bool isScrollPaused() const { return scrollPaused_; }
    /// True for the horizontal layer; everything that differs between the axes follows it.
    virtual bool isHScrollbox() const = 0;

    // Movement.
    /// Clamps the page (wraps it when isPageScrollAni is off), moves there (0.3 s when animated and
    /// isPageScrollAni is on), reports a changed page to the bar and the page-change callback.
    void showPage(float page, bool loadTextures, bool animated);
    /// showPage (current page, true, animated).
    void showCurrPage(bool animated);
    /// showPage (current page + 1, true, true).
    void showNextPage();
    /// showPage (current page - 1, true, true).
    void showPrevPage();
    /// showPage (current page, ...) only until the first page was shown.
    void loadFirstPageOnce(bool loadTextures, bool animated);
    /// showPage at once, then hides every item the page does not show.
    void showPageAndHideOther(float page);
    /// The last page in page mode; otherwise the end position at once, then settles.
    void showLast(bool loadTextures, bool animated);
    /// Settles after a release of delta points (along the axis) after durationMs: turns pages in page mode,
    /// else throws (fast and far enough), bounces back into the range or comes to rest.
    void updateScrollPosition(float delta, int64_t durationMs);
    /// Stops scrolling by touch: no drag axis, disabled.
    void pauseScroll();
    /// Scrolling by touch again 0.1 s later.
    void resumeScroll();
    /// Shows and loads the items of the page and its neighbours, hides the others (loaded ones stay loaded).
    void lazyLoadPage(float page, bool loadTextures);

    // Items.
    /// Inserts the record at the index (clamped); later items move along by its extent after the delay in the
    /// duration; after delay + duration its node joins the layer at the returned point (the other coordinate
    /// as the node's then), the content is refreshed and the callback runs. Dropped with the layer, the
    /// pending insertion lets go of the node and runs no callback.
    engine::Vec2 insertItem(int index, GXScrollItem* item, float duration, const GXScrollCallback& callback,
                            float delay);
    /// insertItem at the end.
    engine::Vec2 addItem(GXScrollItem* item, float duration, const GXScrollCallback& callback, float delay);
    /// Removes the record (and with removeNode its node, at once); later items close the gap in the duration,
    /// after which the content is refreshed and the callback runs. An index out of range does nothing.
    void removeItem(int index, float duration, bool removeNode, const GXScrollCallback& callback);
    /// removeItem at the record's index; nothing when it is not in the list.
    void removeItem(GXScrollItem* item, float duration, bool removeNode, const GXScrollCallback& callback);
    /// removeItem at the node's tag.
    void removeItem(engine::Node* node, float duration, bool removeNode, const GXScrollCallback& callback);

    // Selection and callbacks.
    /// Deselects the previous item, selects the item at the index when it is valid, stores the index anyway.
    void setSelectedItem(int index);
    /// Runs for a click on an item inside the touch rectangle.
    void setOnItemClick(const GXTouchCallback& callback) { onItemClick_ = callback; }
    void setOnPageChange(const GXPageChangeCallback& callback) { onPageChange_ = callback; }
    void setOnScrollStoped(const GXScrollCallback& callback) { onScrollStoped_ = callback; }
    /// Links the bar (not retained; null unlinks): one dot per page, the current one marked, shown only for
    /// more than one page.
    void setPageChangedTrackbar(GXTrackBar* bar);

    // Hooks.
    /// Stops the scroll movement under the finger, then GXBase's.
    bool doEventTouchAble(engine::Node* node, GXTouchEvent* event) override;
    /// Beyond the range the layer follows the finger less the further out it is (unless limited), then
    /// GXBase's.
    bool doEventWillMoveTo(engine::Node* node, GXTouchEvent* event) override;
    /// GXBase's, then settles unless disabled or paused.
    void doEventMoveEnded(engine::Node* node, GXTouchEvent* event) override;
    /// The items of the (possibly fractional) page.
    virtual PageItems getPageItems(float page);
    /// Runs the scroll-stopped callback with this layer.
    virtual void doEventScrollStoped(engine::Node* node);
    /// A custom rectangle in node space is tested in the parent's space, so it stays while the layer moves.
    bool containsTouchLocation(engine::Touch* touch) override;

    /// GXLayer's, then shows the first page once.
    void onEnter() override;
    /// The background lock, in frames in which the layer moved.
    void update(float dt) override;

    /// Orders nodes by ascending x.
    static bool compareNodeByPositionX(const engine::Node* a, const engine::Node* b);
    /// Orders nodes by ascending y.
    static bool compareNodeByPositionY(const engine::Node* a, const engine::Node* b);

protected:
    /// The extents plus spacing of items 0..index, scaled along the axis.
    float scrolledLengthThrough(int index) const;
    /// The records for subclasses that lay them out themselves; each listed record holds one reference.
    std::vector<GXScrollItem*>& mutableItems() { return items_; }
    /// The gap after each item, as initWithItems clamped it.
    float getItemSpacing() const { return spacing_; }

private:
    // The axis.
    float alongAxis(const engine::Vec2& point) const { return isHScrollbox() ? point.x : point.y; }
    engine::Vec2 withAlongAxis(engine::Vec2 point, float value) const;
    float extentOf(const GXScrollItem* item) const;
    float windowExtent() const;
    float axisScale() const;
    float& contentLength();
    float scrollPosition() const { return alongAxis(getPosition()); }

    void computePageCount();
    float normalisedPage(float page) const;
    void reportPage();
    /// Sets the position at once, ending the scroll movement.
    void jumpTo(const engine::Vec2& position);
    /// Runs the moves, then doEventScrollStoped, as the one scroll movement.
    void runScrollMoves(std::vector<engine::FiniteTimeAction*> moves);
    /// Makes the records the item list, retaining the new before releasing the old.
    void replaceItems(const std::vector<GXScrollItem*>& items);
    /// Framework set-up of an item: no swallowing, a priority ahead of the layer's.
    void prepareItemTouches(GXBase* base) const;
    void onItemClicked(engine::Node* node, GXTouchEvent* event);
    /// Items from `first` on take their index as tag and move by the offset (after the delay) in the duration,
    /// then keep their new place as rest position.
    void shiftItemsFrom(int first, float delay, float duration, const engine::Vec2& offset);
    /// Adds an inserted node, as its one-shot does.
    void placeInsertedNode(engine::Node* node, const engine::Vec2& point);

    bool lazyLoad_ = false;
    std::vector<GXScrollItem*> items_;
    bool itemsFromSubNodes_ = false;
    float contentWidth_ = 0.0f;
    float contentHeight_ = 0.0f;
    float pageCount_ = 0.0f;
    float currentPage_ = 0.0f;
    float reportedPage_ = 0.0f;
    engine::Rect scrollRect_;
    engine::Rect touchRect_;
    int selectedItem_ = -1;
    int preSelectedItem_ = -1;
    float spacing_ = 0.0f;
    GXWeakNode pageChangedTrackbar_;
    GXWeakNode background_;
    GXTouchCallback onItemClick_;
    GXPageChangeCallback onPageChange_;
    GXScrollCallback onScrollStoped_;
    bool isPageScrollAni_ = true;
    bool firstPageLoaded_ = false;
    /// Copied, so a caller's temporary text cannot dangle.
    std::optional<std::string> selectedSuffix_;
    std::optional<std::string> selectedSuffixFile_;
    bool scrollPaused_ = false;
    bool limitScroll_ = false;
    engine::Vec2 firstPagePosition_;
    engine::Vec2 lastTouchPoint_;
    float firstSpace_ = 0.0f;
    float lastSpace_ = 0.0f;
    bool pageMode_ = false;
};
