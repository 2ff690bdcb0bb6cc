/*
 * Turns touches into motion of the row: a new touch stops what is running, a drag step shifts the
 * row at once, and a release turns a page, throws the row or settles it. `turnToPage` sets
 * `_turning` and switches the touch layer off; `endTurn`, run when the content layer has arrived,
 * undoes both. A throw in loop mode has no end position to move to, so `update` carries it frame
 * by frame until `stopScrolling`.
 */
#include <algorithm>
#include <cmath>

#include "ui/HVScrollLayer.h"

namespace {

/// A release turns the page after a flick (more than 50 points within 199 ms), a drag of more than 0.4 of the
/// view width, or a drag of more than 150 points within 999 ms.
constexpr float kFlickDistance = 50.0f;
constexpr int64_t kFlickMilliseconds = 199;
constexpr float kTurnShare = 0.4f;
constexpr float kSlowTurnDistance = 150.0f;
constexpr int64_t kSlowTurnMilliseconds = 999;
/// A row within this of a whole page more still counts the page.
constexpr float kPageCountSlack = 10.0f;
constexpr float kTurnDuration = 0.2f;
/// A release settles or throws the row over this time (shortened by the distance).
constexpr float kReleaseDuration = 0.4f;

}  // namespace

void HVScrollLayer::setPagingEnable(bool paging) {
    _paging = paging;
    const float width = viewWidth();
    // The slack absorbs small shortfalls: a row of 1995 in a view of 1000 gives 2005 / 1000, so 2
    // pages instead of 1. A view without width has no pages, which avoids the division by zero.
    _pageCount = width > 0.0f ? static_cast<int64_t>((_contentLength + kPageCountSlack) / width) : 0;
}

int64_t HVScrollLayer::lastLoopPage() const {
    return std::min(_pageCount, static_cast<int64_t>(_links.size()));
}

void HVScrollLayer::turnToPage(int page, bool animated) {
    // Must come before `stopAllActions`: cancelling a running turn could lose its `done` step, and
    // with it the `endTurn` that clears `_turning`.
    if (_turning) return;
    _contentLayer->stopAllActions();
    _turning = true;
    _touchLayer->setEnabled(false, true);
    const float duration = animated ? kTurnDuration : 0.0f;
    const float width = viewWidth();
    if (_loop) {
        // Compared with the old `_currentPage`, so it has to precede the assignment below. On page
        // 3 of 3 a turn to 4 slides the row left by one width and then wraps to page 1; on page 1
        // a turn to 0 slides it right and wraps to the last.
        const float target = page > _currentPage ? -width : (page < _currentPage ? width : 0.0f);
        // Past the last node there is no page to show: the ring wraps there at the latest.
        const int64_t last = lastLoopPage();
        _currentPage = page < 1 ? last : (page > last ? 1 : page);
        moveContentTo(target, duration, [this] {
            // The neighbours are laid out around the new page before touches return and
            // `onPageTurned` runs.
            resetSubNodesPosition();
            endTurn();
        });
        return;
    }
    int64_t clamped = std::max<int64_t>(page, 1);
    if (clamped > _pageCount) clamped = _pageCount;
    _currentPage = clamped;
    moveContentTo(-static_cast<float>(clamped - 1) * width, duration, [this] { endTurn(); });
}

void HVScrollLayer::endTurn() {
    // Both are reset before the callback, so that it may itself start the next turn.
    _turning = false;
    _touchLayer->setEnabled(true, true);
    if (onPageTurned) onPageTurned();
}

void HVScrollLayer::turnToPrePage() {
    if (_loop || _currentPage > 1) turnToPage(static_cast<int>(_currentPage - 1), true);
}

void HVScrollLayer::turnToNextPage() {
    if (_loop || _currentPage < _pageCount) turnToPage(static_cast<int>(_currentPage + 1), true);
}

bool HVScrollLayer::scrollTouchAble(engine::Node* node, GXTouchEvent* event) {
    if (!_scrollEnabled) return false;
    _contentLayer->stopAllActions();
    // Unscheduled directly, not through `stopScrolling`, so a loop motion caught by the finger
    // does not tell `onScrollStopped` here.
    unscheduleUpdate();
    _throwDistance = 0.0f;
    if (onScrollTouchAble) onScrollTouchAble(node, event);
    return true;
}

bool HVScrollLayer::scrollWillMove(engine::Node* node, GXTouchEvent* event) {
    scrollWithOffset(event->stepX * _dragFactor, 0.0f, std::abs(_edge) > 1);
    if (onScrollWillMove) onScrollWillMove(node, event);
    return false;
}

void HVScrollLayer::scrollTouchEnd(engine::Node* node, GXTouchEvent* event) {
    const int64_t elapsed = event->duration;
    if (_paging) {
        const float moved = std::fabs(event->offsetX);
        const bool flick = moved > kFlickDistance && elapsed <= kFlickMilliseconds;
        // In a view 1000 wide, a drag of 160 turns the page if it took 500 ms; at 1200 ms it needs
        // more than 400.
        const bool drag = moved > kTurnShare * viewWidth() ||
                          (moved > kSlowTurnDistance && elapsed <= kSlowTurnMilliseconds);
        int64_t page = _currentPage;
        if (flick || drag) page += event->offsetX < 0.0f ? 1 : -1;
        // Called even when the page stays the same: the turn then slides the dragged row back into
        // place.
        turnToPage(static_cast<int>(page), true);
    } else if (const std::optional<ScrollThrow> swipe = scrollThrowOfRelease(elapsed, event->deltaX)) {
        _throwDistance = swipe->distance;
        if (_loop) {
            _decaying = true;
            _velocity = swipe->speed;
            scheduleUpdate();
        } else {
            scrollWithOffset(_throwDistance, kReleaseDuration, false);
        }
    } else {
        // Too weak for a throw. The zero offset without elasticity brings a row dragged beyond an
        // end back to its bounds.
        scrollWithOffset(0.0f, kReleaseDuration, false);
    }
    if (onScrollTouchEnd) onScrollTouchEnd(node, event);
}

void HVScrollLayer::update(float dt) {
    if (_decaying) {
        // The speed is per second, so `dt` makes it this frame's step. The falling speed ends the
        // throw, not `_throwDistance`.
        scrollWithOffset(dt * _velocity, 0.0f, false);
        _velocity *= kScrollGlideDecay;
        if (std::fabs(_velocity) < kScrollGlideStopSpeed) stopScrolling();
        return;
    }
    // The timed scroll. The sign of `_frameStep` is the direction, so the remaining distance
    // counts down by its size.
    _throwDistance -= std::fabs(_frameStep);
    scrollWithOffset(_frameStep, 0.0f, false);
    if (_throwDistance < 0.0f) stopScrolling();
}

void HVScrollLayer::stopScrolling() {
    unscheduleUpdate();
    if (onScrollStopped) onScrollStopped();
}
