/*
 * Provides what row scrollers share: a circular list of nodes shifted in small pieces, the rule
 * that turns a quick release into a throw, and the framing of a scroller with its content and
 * touch layers. The ring changes only the nodes' x; its wrap callback runs between pieces and can
 * relocate nodes there.
 */
#include "ui/ScrollNodeLink.h"

#include <algorithm>
#include <cmath>

#include "base/Ref.h"
#include "engine/Node.h"
#include "framework/GXLayer.h"

namespace {

constexpr int64_t kLongestSwipeMilliseconds = 299;
constexpr float kShortestSwipe = 5.0f;
constexpr float kLongestThrow = 500.0f;
/// The throw estimate is the distance the finger would cover in this many milliseconds at its speed.
constexpr float kThrowMilliseconds = 200.0f;

}  // namespace

void ScrollNodeRing::append(engine::Node* node) {
    auto link = std::make_unique<ScrollNodeLink>();
    link->node = node;
    // Taken before the link moves into the vector. Links live on the heap, so neighbour pointers
    // stay valid when the vector grows.
    ScrollNodeLink* added = link.get();
    if (!links_.empty()) {
        ScrollNodeLink* first = links_.front().get();
        ScrollNodeLink* last = links_.back().get();
        added->previous = last;
        added->next = first;
        last->next = added;
        first->previous = added;
    } else {
        // A lone node is its own neighbour on both sides, so a walk round the ring never meets
        // null.
        added->previous = added->next = added;
    }
    links_.push_back(std::move(link));
}

void ScrollNodeRing::shiftInPieces(float offset, float piece, const std::function<void()>& wrap) const {
    if (!std::isfinite(offset)) return;
    const float total = std::fabs(offset);
    // The negated test also catches a NaN piece.
    if (!(piece > 0.0f)) piece = total;
    float moved = 0.0f;
    while (moved < total) {
        // Offset -25 with piece 10 moves -10, -10 and -5.
        const float size = std::min(piece, total - moved);
        const float step = std::copysign(size, offset);
        for (const auto& link : links_) link->node->setPositionX(link->node->getPositionX() + step);
        moved += size;
        wrap();
    }
}

std::optional<ScrollThrow> scrollThrowOfRelease(int64_t milliseconds, float distance) {
    if (milliseconds < 1 || milliseconds > kLongestSwipeMilliseconds || !(std::fabs(distance) > kShortestSwipe))
        return std::nullopt;
    const float time = static_cast<float>(milliseconds);
    ScrollThrow result;
    // 60 points in 100 ms give 60 * 200 / 100 = 120; 400 points in 100 ms would give 800 and are
    // cut to 500.
    result.distance = std::clamp(distance * kThrowMilliseconds / time, -kLongestThrow, kLongestThrow);
    result.speed = distance / (time / 1000.0f);
    return result;
}

ScrollLayers frameScroller(GXLayer* scroller, const engine::Size& size, const GXTouchFilter& touchAble,
                           const GXTouchFilter& willMove, const GXTouchCallback& touchEnded) {
    const engine::Rect view(0.0f, 0.0f, size.width, size.height);
    scroller->setIgnoreAnchorPointForPosition(false);
    scroller->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    scroller->setContentSize(size);
    scroller->setClipEnabled(true);
    scroller->setClipArea(view, false);

    GXLayer* content = engine::createAutoreleased<GXLayer>();
    GXLayer* touch = engine::createAutoreleased<GXLayer>();
    if (!content || !touch) return {};
    content->setContentSize(size);
    touch->setContentSize(size);
    touch->setTouchSwallowsTouches(false);
    touch->setMoveAble(true);
    touch->setCustomizeTouchRect(view, true);
    touch->setOnTouchAble(touchAble);
    touch->setOnWillMoveTo(willMove);
    touch->setOnTouchEnded(touchEnded);
    scroller->addChild(content);
    scroller->addChild(touch);
    return {content, touch};
}
