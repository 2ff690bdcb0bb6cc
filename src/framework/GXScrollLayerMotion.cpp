/*
 * Moves the scroll layer: page by page, after a drag, and back into its range. A touch stops the
 * running movement, drag steps are damped beyond the range, and the release ends in
 * updateScrollPosition, which turns a page, throws the strip or eases it back to an edge.
 * Movements share one action tag, so a new one replaces the old, and one that runs to its end
 * sends the stop event. With lazy loading, items around the destination are made visible before
 * the layer starts to move.
 */
#include <cmath>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "framework/GXScrollItem.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXTrackBar.h"

namespace {

constexpr float kPageMoveSeconds = 0.3f;
constexpr float kThrowSeconds = 0.3f;
constexpr float kBounceOutSeconds = 0.1f;
constexpr float kBounceBackSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
/// How far a throw past an end overshoots before it comes back.
constexpr float kBounceDistance = 50.0f;
/// A release moving further than this turns the page in page mode.
constexpr float kPageTurnDistance = 100.0f;
/// A release moving further than this within kLongestThrowMs throws.
constexpr float kThrowDistance = 30.0f;
constexpr int64_t kLongestThrowMs = 299;
/// A throw travels (kThrowScale / milliseconds, in whole numbers) times the release's delta.
constexpr int64_t kThrowScale = 200;
/// The rubber band: beyond the range the layer follows kRubberBand / (distance out + kRubberBand) of the finger.
constexpr float kRubberBand = 50.0f;
constexpr const char* kResumeKey = "scrollResumeKey";
constexpr float kResumeDelay = 0.1f;

engine::FiniteTimeAction* easedOutMove(float seconds, const engine::Vec2& target) {
    return engine::EaseSineOut::create(engine::MoveTo::create(seconds, target));
}

}  // namespace

// ---- pages ----

float GXScrollLayer::normalisedPage(float page) const {
    // With isPageScrollAni_ set the ends hold; without it the pages wrap round. Of five pages,
    // page 5 becomes 4 in the first case and 0 in the second, and page -1 becomes 0 or 4.
    if (isPageScrollAni_) {
        if (page < 0.0f) page = pageCount_ > 0.0f ? 0.0f : pageCount_ - 1.0f;
        if (page >= pageCount_) page = pageCount_ - 1.0f;
    } else {
        if (page < 0.0f) page = pageCount_ - 1.0f;
        else if (page >= pageCount_) page = 0.0f;
    }
    return page;
}

void GXScrollLayer::showPage(float page, bool loadTextures, bool animated) {
    currentPage_ = normalisedPage(page);
    const PageItems shown = getPageItems(currentPage_);
    if (lazyLoad_) lazyLoadPage(currentPage_, loadTextures);
    if (shown.first < 0) {
        // Nothing lies on the page to move to: the layer stays where it is.
        doEventScrollStoped(this);
    } else {
        // The strip moves against the offset: a page 300 along it needs x = -300 in a horizontal
        // layer, or y = 300 in a vertical one, whose items run downwards.
        const engine::Vec2 target = withAlongAxis(getPosition(), isHScrollbox() ? -shown.offset : shown.offset);
        if (animated && isPageScrollAni_) {
            runScrollMoves({easedOutMove(kPageMoveSeconds, target)});
        } else {
            jumpTo(target);
            doEventScrollStoped(this);
        }
    }
    // An animated move has just begun here, so the page change is reported before its stop event;
    // after a jump it comes second.
    reportPage();
}

void GXScrollLayer::reportPage() {
    // Showing the same page again reports nothing. reportedPage_ changes after the callback, which
    // is given it as the old page.
    if (currentPage_ != reportedPage_) {
        if (GXTrackBar* bar = getPageChangedTrackbar()) bar->setSelectIndex(static_cast<int>(currentPage_));
        if (onPageChange_) onPageChange_(this, static_cast<int>(currentPage_), static_cast<int>(reportedPage_));
    }
    firstPageLoaded_ = true;
    reportedPage_ = currentPage_;
}

void GXScrollLayer::showCurrPage(bool animated) { showPage(currentPage_, true, animated); }

void GXScrollLayer::showNextPage() { showPage(currentPage_ + 1.0f, true, true); }

void GXScrollLayer::showPrevPage() { showPage(currentPage_ - 1.0f, true, true); }

void GXScrollLayer::loadFirstPageOnce(bool loadTextures, bool animated) {
    if (!firstPageLoaded_) showPage(currentPage_, loadTextures, animated);
}

void GXScrollLayer::showPageAndHideOther(float page) {
    showPage(page, lazyLoad_, false);
    const PageItems shown = getPageItems(currentPage_);
    for (int i = 0; i < getItemCount(); ++i) {
        if (i >= shown.first && i <= shown.last) continue;
        if (engine::Node* node = items_[static_cast<size_t>(i)]->getContentNode()) node->setVisible(false);
    }
}

void GXScrollLayer::showLast(bool loadTextures, bool animated) {
    if (pageMode_) {
        showPage(pageCount_ - 1.0f, loadTextures, animated);
        return;
    }
    jumpTo(getLastPagePosition());
    // Acts like a release without movement: a place outside the range is eased back to the edge,
    // and otherwise the stop event is sent. With isPageScrollAni_ off it does nothing.
    updateScrollPosition(0.0f, 0);
}

void GXScrollLayer::lazyLoadPage(float page, bool loadTextures) {
    // Covers the page and one neighbour on either side, cut off at the ends: of five pages, page 2
    // shows 1 to 3 and page 0 shows 0 and 1. Items outside are hidden, but their textures are not
    // unloaded here.
    const int first = getPageItems(page > 0.0f ? page - 1.0f : page).first;
    const int last = getPageItems(page < pageCount_ - 1.0f ? page + 1.0f : page).last;
    for (int i = 0; i < getItemCount(); ++i) {
        GXScrollItem* item = items_[static_cast<size_t>(i)];
        engine::Node* node = item->getContentNode();
        if (!node) continue;
        const bool shown = i >= first && i <= last;
        node->setVisible(shown);
        if (shown) item->getContentBase()->loadSpriteTexture(loadTextures);
    }
}

// ---- settling ----

void GXScrollLayer::jumpTo(const engine::Vec2& position) {
    // A movement still running would carry the layer away again.
    stopActionByTag(kScrollActionTag);
    setPosition(position);
}

void GXScrollLayer::runScrollMoves(std::vector<engine::FiniteTimeAction*> moves) {
    moves.push_back(engine::CallFunc::create([this] { doEventScrollStoped(this); }));
    // Stopped before the new sequence starts, as both carry the same tag. A movement cut off like
    // this does not reach its final callback, so it sends no stop event.
    stopActionByTag(kScrollActionTag);
    engine::Action* sequence = engine::Sequence::create(moves);
    sequence->setTag(kScrollActionTag);
    runAction(sequence);
}

void GXScrollLayer::updateScrollPosition(float delta, int64_t durationMs) {
    if (!isPageScrollAni_) return;
    if (pageMode_) {
        if (std::fabs(delta) <= kPageTurnDistance) showCurrPage(true);
        // Dragging left turns a horizontal strip to its next page, dragging up a vertical one.
        else if ((delta < 0.0f) == isHScrollbox()) showNextPage();
        else showPrevPage();
        return;
    }

    const float low = getMinPosition();
    const float high = getMaxPosition();
    const float position = scrollPosition();
    const engine::Vec2 here = getPosition();
    std::vector<engine::FiniteTimeAction*> moves;
    float settled = position;
    // The lower bound on the time also keeps a zero out of the division below. From -300, a delta
    // of -40 in 80 ms gives 200 / 80 = 2 and a target of -380.
    if (durationMs >= 1 && durationMs <= kLongestThrowMs && std::fabs(delta) > kThrowDistance) {
        const float target = position + static_cast<float>(kThrowScale / durationMs) * delta;
        if (target >= low && target <= high) {
            settled = target;
            moves.push_back(easedOutMove(kThrowSeconds, withAlongAxis(here, target)));
        } else {
            // Past an end the strip settles on that edge. With low at -500 it first runs to -550
            // and comes back; limitScroll_ replaces the overshoot with an empty delay.
            settled = target < low ? low : high;
            const float overshoot = target < low ? low - kBounceDistance : high + kBounceDistance;
            if (limitScroll_) moves.push_back(engine::DelayTime::create(0.0f));
            else moves.push_back(engine::EaseSineIn::create(
                     engine::MoveTo::create(kBounceOutSeconds, withAlongAxis(here, overshoot))));
            moves.push_back(easedOutMove(kBounceBackSeconds, withAlongAxis(here, settled)));
        }
    } else if (position < low || position > high) {
        settled = position < low ? low : high;
        moves.push_back(easedOutMove(kSettleSeconds, withAlongAxis(here, settled)));
    } else {
        doEventScrollStoped(this);
        if (lazyLoad_) lazyLoadPage(getPageFromPosition(position), true);
        return;
    }
    if (lazyLoad_) lazyLoadPage(getPageFromPosition(settled), true);
    runScrollMoves(std::move(moves));
}

void GXScrollLayer::pauseScroll() {
    scrollPaused_ = true;
    setHorizontalMove(false);
    setVerticalMove(false);
    setEnabled(false, false);
}

void GXScrollLayer::resumeScroll() {
    // Until the delay has passed scrollPaused_ stays set, so a release in that time still starts
    // no movement. Just the strip's own axis is given back, though pauseScroll blocks both.
    scheduleOnce(
        [this](float) {
            scrollPaused_ = false;
            if (isHScrollbox()) setHorizontalMove(true);
            else setVerticalMove(true);
            setEnabled(true, false);
        },
        kResumeDelay, kResumeKey);
}

// ---- dragging ----

bool GXScrollLayer::doEventTouchAble(engine::Node* node, GXTouchEvent* event) {
    stopActionByTag(kScrollActionTag);
    lastTouchPoint_ = touchInParent(event->touch);
    return GXBase::doEventTouchAble(node, event);
}

bool GXScrollLayer::doEventWillMoveTo(engine::Node* node, GXTouchEvent* event) {
    if (limitScroll_) return GXBase::doEventWillMoveTo(node, event);
    const engine::Vec2 touchPoint = touchInParent(event->touch);
    const float step = alongAxis(touchPoint) - alongAxis(lastTouchPoint_);
    lastTouchPoint_ = touchPoint;
    const float position = scrollPosition();
    const float low = getMinPosition();
    const float high = getMaxPosition();
    float* proposal = isHScrollbox() ? &event->x : &event->y;
    // Starts from the layer's own position rather than the finger's. At 50 beyond the edge the
    // factor is 50 / 100, so a step of 10 moves the layer by 5; at 100 it is a third. Inside the
    // range the event's proposal is left alone.
    if (position < low) *proposal = position + kRubberBand / (std::fabs(position - low) + kRubberBand) * step;
    else if (position > high) *proposal = position + kRubberBand / (std::fabs(position - high) + kRubberBand) * step;
    return GXBase::doEventWillMoveTo(node, event);
}

void GXScrollLayer::doEventMoveEnded(engine::Node* node, GXTouchEvent* event) {
    GXBase::doEventMoveEnded(node, event);
    if (!isEnabled() || scrollPaused_) return;
    updateScrollPosition(isHScrollbox() ? event->deltaX : event->deltaY, event->duration);
}
