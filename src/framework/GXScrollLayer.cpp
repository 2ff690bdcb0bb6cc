/*
 * Works out a scroll layer's geometry, limits, pages and selection once for both axes, through
 * small helpers that ask isHScrollbox. Moving on through the content lowers x on a horizontal
 * layer but raises y on a vertical one, so limits and end spaces swap sides. Window, content
 * length and first page position feed both the limits and the page look-ups, so they must be right
 * before a call that settles through updateScrollPosition.
 */
#include "framework/GXScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Touch.h"
#include "framework/GXScrollItem.h"
#include "framework/GXTrackBar.h"

namespace {

/// A last part of a page longer than this share counts as one more page.
constexpr float kPartPageShare = 0.05f;
constexpr int kBackgroundZOrder = -1000;

}  // namespace

int GXScrollLayer::s_scheduleNo = 0;

GXScrollLayer::GXScrollLayer() {
    // isHScrollbox has no override to run during construction, so nothing called from here may use
    // the axis helpers.
    setMoveAble(true);
    setClickAble(false);
    setTouchSwallowsTouches(true);
    setMoveEffect(false);
    setRelativeMove(false);
}

GXScrollLayer::~GXScrollLayer() {
    for (GXScrollItem* item : items_) item->release();
}

// ---- the axis ----

engine::Vec2 GXScrollLayer::withAlongAxis(engine::Vec2 point, float value) const {
    (isHScrollbox() ? point.x : point.y) = value;
    return point;
}

float GXScrollLayer::extentOf(const GXScrollItem* item) const {
    return isHScrollbox() ? item->getWidth() : item->getHeight();
}

float GXScrollLayer::windowExtent() const {
    return isHScrollbox() ? scrollRect_.size.width : scrollRect_.size.height;
}

float GXScrollLayer::axisScale() const { return isHScrollbox() ? getScaleX() : getScaleY(); }

float& GXScrollLayer::contentLength() { return isHScrollbox() ? contentWidth_ : contentHeight_; }

// ---- set-up ----

void GXScrollLayer::computePageCount() {
    const float extent = windowExtent();
    // No window or no content: no pages, rather than a division by zero.
    const float pages = extent > 0.0f ? contentLength() / extent : 0.0f;
    if (pages > 0.0f) {
        const float whole = std::floor(pages);
        // With a window of 300, content of 910 is 3.03 pages and counts as 3, while 930 is 3.1 and
        // counts as 4.
        pageCount_ = whole + (pages - whole > kPartPageShare ? 1.0f : 0.0f);
    } else {
        pageCount_ = 0.0f;
    }
    currentPage_ = 0.0f;
    reportedPage_ = 0.0f;
    firstPageLoaded_ = false;
}

void GXScrollLayer::setScrollRect(const engine::Rect& rect) {
    scrollRect_ = rect;
    touchRect_ = rect;
    const bool clipping = isClipAreaEnabled();
    setClipArea(rect, true);
    setClipEnabled(clipping);
    setCustomizeTouchRect(rect, true);
    updateScrollPosition(0.0f, 0);
}

void GXScrollLayer::resetScrollRectWithBoundingBox() {
    // Must come first: setScrollRect settles at once, against limits that start from this
    // position.
    firstPagePosition_ = getPosition();
    setScrollRect(getBoundingBox());
}

void GXScrollLayer::setScrollFirstLastSpace(float first, float last) {
    firstSpace_ = first;
    lastSpace_ = last;
    updateScrollPosition(0.0f, 0);
}

void GXScrollLayer::setScrollContentLength(float length) { contentLength() = length; }

void GXScrollLayer::refreshScrollContent() {
    contentLength() = items_.empty() ? 0.0f : scrolledLengthThrough(getItemCount() - 1);
    if (!scrollPaused_) updateScrollPosition(0.0f, 0);
}

void GXScrollLayer::setSpriteItemSelectedSuffix(const char* suffix, const char* file) {
    selectedSuffix_ = suffix ? std::optional<std::string>(suffix) : std::nullopt;
    selectedSuffixFile_ = file ? std::optional<std::string>(file) : std::nullopt;
}

void GXScrollLayer::setBackground(GXBase* node, float x, float y) {
    engine::Node* incoming = node ? node->nodeInstance() : nullptr;
    // The same node given again must outlive its removal.
    if (incoming) incoming->retain();
    if (engine::Node* previous = background_.get()) previous->removeFromParentAndCleanup(true);
    background_.reset(incoming);
    if (incoming) {
        incoming->setPosition(x, y);
        addChild(incoming, kBackgroundZOrder);
        // The parent holds the node by now, so the temporary reference can go.
        incoming->release();
    }
}

void GXScrollLayer::lockLayerJsonBackground() {
    // The check does not create the protected node, so call this once the layout has made it;
    // otherwise no update is scheduled.
    if (hasProtectedNode()) scheduleUpdate();
}

void GXScrollLayer::setLimitScroll(bool limit, float extraHigh, float extraLow) {
    limitScroll_ = limit;
    if (!limit) {
        setMoveAbleRect(engine::Rect());
        return;
    }
    // The range is fixed from the limits at this moment. With limits -700 and 0, extraLow 50 and
    // extraHigh 20, the rectangle starts at -750 and spans 770, ending at 20.
    const float low = getMinPosition() - extraLow;
    const float span = getMaxPosition() - getMinPosition() + extraLow + extraHigh;
    setMoveAbleRect(isHScrollbox() ? engine::Rect(low, -10000.0f, span, 20000.0f)
                                   : engine::Rect(-10000.0f, low, 20000.0f, span));
}

void GXScrollLayer::setIsPageScrollAni(bool animated) {
    isPageScrollAni_ = animated;
    setMoveAble(animated);
}

// ---- queries ----

GXScrollItem* GXScrollLayer::getItem(int index) const {
    // Null nodes, pages without a first item and an absent selection all arrive here as -1 and
    // rely on getting null back.
    return index >= 0 && index < getItemCount() ? items_[static_cast<size_t>(index)] : nullptr;
}

GXScrollItem* GXScrollLayer::getItem(engine::Node* node) const { return getItem(getItemIndex(node)); }

// Reads the tag without searching the list, so the result is an index only for a node that is an
// item of this layer.
int GXScrollLayer::getItemIndex(engine::Node* node) const { return node ? node->getTag() : -1; }

float GXScrollLayer::getPageFromPosition(float position) const {
    const float extent = windowExtent();
    if (extent <= 0.0f) return 0.0f;
    // With the first page at 0 and a window of 300, x = -450 or y = 450 is page 1.5.
    const float page = isHScrollbox() ? (firstPagePosition_.x - position) / extent
                                      : (position - firstPagePosition_.y) / extent;
    return page >= pageCount_ ? pageCount_ - 1.0f : page;
}

float GXScrollLayer::getCurrentPage() const {
    // An animated page turn is still under way when the page is already decided, so page mode uses
    // the stored page, not the position.
    return pageMode_ ? currentPage_ : getPageFromPosition(scrollPosition());
}

GXScrollItem* GXScrollLayer::getCurrentPageFirstItem() { return getItem(getPageItems(getCurrentPage()).first); }

float GXScrollLayer::getMinPosition() const {
    if (isHScrollbox()) {
        // Content of 1000 in a window of 300 ends at -700 from a first position of 0. Content of
        // 200 would end at +100, so the minimum keeps short content at its first position.
        const float end = firstPagePosition_.x - (contentWidth_ - scrollRect_.size.width);
        return std::min(firstPagePosition_.x, end) - lastSpace_;
    }
    return firstPagePosition_.y - firstSpace_;
}

float GXScrollLayer::getMaxPosition() const {
    if (isHScrollbox()) return firstPagePosition_.x + firstSpace_;
    const float end = firstPagePosition_.y + contentHeight_ - scrollRect_.size.height;
    return std::max(firstPagePosition_.y, end) + lastSpace_;
}

engine::Vec2 GXScrollLayer::getLastPagePosition() const {
    return withAlongAxis(getPosition(), isHScrollbox() ? getMinPosition() : getMaxPosition());
}

// Spacing after the last item counts too: three items of 100 with spacing 10 at scale 1 give 330.
// An index past the end gives the whole length, a negative one 0.
float GXScrollLayer::scrolledLengthThrough(int index) const {
    float length = 0.0f;
    for (int i = 0; i <= index && i < getItemCount(); ++i) length += extentOf(items_[static_cast<size_t>(i)]) + spacing_;
    return length * axisScale();
}

GXTrackBar* GXScrollLayer::getPageChangedTrackbar() const {
    return static_cast<GXTrackBar*>(pageChangedTrackbar_.get());
}

// Walks the strip once, summing lengths until the page's end is reached. With six items of 100, no
// spacing, scale 1 and a window of 300, page 1 gives first 3, last 5; page 0.4 starts at 120, so
// item 0 is past and item 1, with 80 left, is first.
GXScrollLayer::PageItems GXScrollLayer::getPageItems(float page) {
    PageItems result;
    const float scale = axisScale();
    const float extent = windowExtent();
    float withSpacing = 0.0f;
    float withoutSpacing = 0.0f;
    for (int i = 0; i < getItemCount(); ++i) {
        const float length = extentOf(items_[static_cast<size_t>(i)]);
        withSpacing += scale * (length + spacing_);
        withoutSpacing += scale * length;
        // The first item of which more than half lies past the page's start.
        if (result.first == -1 && withoutSpacing - extent * page > length * scale * 0.5f) {
            result.first = i;
            const float start = withSpacing - scale * (length + spacing_);
            result.offset = isHScrollbox() ? start - firstPagePosition_.x : start + firstPagePosition_.y;
        }
        // The one point of slack keeps rounding from pulling in the next item when an item ends
        // exactly at the page's end.
        if ((page + 1.0f) * extent - 1.0f <= withSpacing) {
            result.last = i;
            return result;
        }
    }
    // The strip ended before the page did. An empty list gives -1 here, and first stays -1 when
    // the page starts beyond the content.
    result.last = getItemCount() - 1;
    return result;
}

// ---- selection and callbacks ----

void GXScrollLayer::setSelectedItem(int index) {
    // Deselecting before selecting matters when the same index is chosen again: the item must end
    // up selected.
    preSelectedItem_ = selectedItem_;
    if (GXScrollItem* previous = getItem(preSelectedItem_)) {
        if (GXBase* base = previous->getContentBase()) base->setIsSelected(false);
    }
    selectedItem_ = index;
    if (GXScrollItem* item = getItem(index)) {
        if (GXBase* base = item->getContentBase()) base->setIsSelected(true);
    }
}

void GXScrollLayer::setPageChangedTrackbar(GXTrackBar* bar) {
    pageChangedTrackbar_.reset(bar);
    if (!bar) return;
    bar->setCount(static_cast<int>(pageCount_));
    bar->setSelectIndex(static_cast<int>(getCurrentPage()));
    bar->setVisible(pageCount_ > 1.0f);
}

void GXScrollLayer::doEventScrollStoped(engine::Node* /*node*/) {
    if (onScrollStoped_) onScrollStoped_(this);
}

// ---- touches and engine hooks ----

bool GXScrollLayer::containsTouchLocation(engine::Touch* touch) {
    if (!customTouchRectSet_ || !customRectInNodeSpace_) return GXBase::containsTouchLocation(touch);
    const engine::Vec2 point = touchInParent(touch);
    // The hollow rectangle cuts a hole, so a point inside both is refused.
    return customTouchRect_.containsPoint(point) && !(hollowTouchRectSet_ && hollowTouchRect_.containsPoint(point));
}

void GXScrollLayer::onEnter() {
    GXLayer::onEnter();
    // Runs after the base's enter; once the first page was shown, entering again leaves the scroll
    // position alone.
    loadFirstPageOnce(true, false);
}

void GXScrollLayer::update(float dt) {
    GXLayer::update(dt);
    // hasProtectedNode is asked first because getProtectedNode would create the node.
    if (!isTransformUpdated() || !hasProtectedNode()) return;
    const engine::Vec2 centre(scrollRect_.getMidX(), scrollRect_.getMidY());
    const engine::Vec2 world = getParent() ? getParent()->convertToWorldSpace(centre) : centre;
    // The backgrounds move with the layer, so their local position must shift the other way: a
    // layer moved 300 left at scale 1 needs a local x 300 higher.
    const engine::Vec2 local = convertToNodeSpace(world);
    for (engine::Node* child : getProtectedNode()->getChildren()) {
        if (child->getTag() == kLayoutBackgroundTag) child->setPosition(local);
    }
}

bool GXScrollLayer::compareNodeByPositionX(const engine::Node* a, const engine::Node* b) {
    return a->getPositionX() < b->getPositionX();
}

// Puts the lowest node first, the reverse of a vertical layer's top-first item order.
bool GXScrollLayer::compareNodeByPositionY(const engine::Node* a, const engine::Node* b) {
    return a->getPositionY() < b->getPositionY();
}
