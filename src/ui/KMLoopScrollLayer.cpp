/*
 * Scrolls a row of nodes endlessly by shifting the nodes and re-placing them around one that is
 * visible. Drags, glides and timed scrolls all end up in the instant branch of scrollWithOffset,
 * which runs the wrap-around after each piece. Touch handlers and timed calls only set the state
 * and schedule updates; update then advances a glide or a timed scroll, chosen by _inertiaMode. A
 * new touch cancels either one.
 */
#include "ui/KMLoopScrollLayer.h"

#include <cmath>
#include <new>

#include "android/log.h"
#include "base/Ref.h"
#include "engine/Director.h"
#include "state/HVUtils.h"

namespace {

/// A timed scroll runs at this many frames per second, whatever the frame rate.
constexpr float kTimedScrollFrameRate = 60.0f;
/// Durations up to this scroll at once.
constexpr float kInstantDuration = 0.01f;
/// An instant scroll moves in pieces of this share of the width, so no node jumps across the visible area
/// between two wrap-arounds.
constexpr float kPieceShare = 0.3f;

}  // namespace

KMLoopScrollLayer* KMLoopScrollLayer::create(const engine::Size& size, const std::vector<engine::Node*>& nodes,
                                             float spacing) {
    return engine::autoreleaseIfInitialised(new (std::nothrow) KMLoopScrollLayer(), [&](KMLoopScrollLayer* layer) {
        // The non-throwing new can give null, so the layer is checked before init is called on it.
        return layer && layer->init(size, nodes, spacing);
    });
}

bool KMLoopScrollLayer::init(const engine::Size& size, const std::vector<engine::Node*>& nodes, float spacing) {
    if (!GXLayer::init()) return false;
    _spacing = spacing;

    const engine::Director* director = engine::Director::getInstance();
    // Read once here, in world coordinates; the wrap-around compares against this stored area.
    _visibleRect = engine::Rect(director->getVisibleOrigin(), director->getVisibleSize());

    const ScrollLayers layers = frameScroller(this, size);
    if (!layers.content) return false;
    _contentLayer = layers.content;
    _touchLayer = layers.touch;
    // Runs last because it uses the spacing and the content layer set above.
    addSubnodes(nodes);
    return true;
}

void KMLoopScrollLayer::addSubnodes(const std::vector<engine::Node*>& nodes) {
    float x = 0.0f;
    for (engine::Node* node : nodes) {
        if (!node) continue;
        HVUtils::reorderNodeToOtherParent(node, _contentLayer, 0);
        node->setIgnoreAnchorPointForPosition(false);
        // With centred anchors the positions are the nodes' centres, so the spacing runs from
        // centre to centre whatever their widths.
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        node->setPosition(x, getContentSize().height / 2.0f);
        _ring.append(node);
        // Advanced only for real nodes, so a null leaves no gap: with spacing 100, the list node,
        // null, node is placed at 0 and 100.
        x += _spacing;
    }
}

void KMLoopScrollLayer::scrollWithOffset(float offset, float duration, bool) {
    if (duration > kInstantDuration) {
        _inertiaMode = false;
        _remainingDistance = std::fabs(offset);
        // The step keeps the sign of the offset while the distance left is absolute. An offset of
        // -120 over 2 s gives -120 / (2 x 60) = -1 point per update.
        _step = offset / (duration * kTimedScrollFrameRate);
        scheduleUpdate();
        return;
    }
    if (_ring.empty()) return;
    // This branch leaves the mode and the remaining distance alone, so update can use it for every
    // step. A width of 400 gives pieces of 120.
    _ring.shiftInPieces(offset, kPieceShare * getContentSize().width, [this] { resetSubNodesPosition(); });
}

void KMLoopScrollLayer::resetSubNodesPosition() {
    if (_ring.empty()) return;
    const float left = _visibleRect.getMinX();
    const float right = _visibleRect.getMaxX();
    const auto worldX = [this](const engine::Node* node, float x) {
        return _contentLayer->convertToWorldSpace(engine::Vec2(x, node->getPositionY())).x;
    };

    ScrollNodeLink* anchor = nullptr;
    for (size_t i = 0; i < _ring.size() && !anchor; ++i) {
        engine::Node* node = _ring.at(i)->node;
        const float world = worldX(node, node->getPositionX());
        // The neighbours are placed relative to this node, which itself stays put, so the row does
        // not jump on screen.
        if (world >= left && world <= right) anchor = _ring.at(i);
    }
    if (!anchor) {
        __android_log_print(ANDROID_LOG_DEBUG, "KMLoopScrollLayer", "%s", "KMLoopScrollLayer not find mid node...");
        return;
    }

    float x = anchor->node->getPositionX();
    // With spacing 100, a visible area from 0 to 300 and the anchor at 150, the left pass fills 50
    // and -50 and stops at -150; the right pass fills 250 and 350 and stops at 450. Coming back to
    // the anchor ends a pass when the ring is short.
    for (ScrollNodeLink* link = anchor->previous; link != anchor; link = link->previous) {
        x -= _spacing;
        if (worldX(link->node, x) < left - _spacing) break;
        link->node->setPositionX(x);
    }
    x = anchor->node->getPositionX();
    // This pass runs second, so in a short ring a node reached by both passes ends up on the
    // right.
    for (ScrollNodeLink* link = anchor->next; link != anchor; link = link->next) {
        x += _spacing;
        if (!(worldX(link->node, x) < right + _spacing)) break;
        link->node->setPositionX(x);
    }
}

float KMLoopScrollLayer::getScrollOffset() const {
    if (_ring.empty()) return 0.0f;
    const engine::Node* first = _ring.at(0)->node;
    // The wrap-around can move the first node to the other side, so this value can jump and is not
    // the total distance scrolled.
    return convertToNodeSpace(_contentLayer->convertToWorldSpace(first->getPosition())).x;
}

float KMLoopScrollLayer::getContentOffset(float x, bool) const { return _contentLayer->getPositionX() + x; }

KMLoopScrollLayer* KMLoopScrollLayer::pauseScroll() {
    // Only the touch handlers check this flag; a glide or timed scroll already running carries on.
    _scrollEnabled = false;
    return this;
}

KMLoopScrollLayer* KMLoopScrollLayer::resumeScroll() {
    _scrollEnabled = true;
    return this;
}

bool KMLoopScrollLayer::scrollTouchAble(engine::Node* node, GXTouchEvent* event) {
    _contentLayer->stopAllActions();
    unscheduleUpdate();
    _remainingDistance = 0.0f;
    if (onTouchBegan) onTouchBegan(node, event);
    return true;
}

bool KMLoopScrollLayer::scrollWillMove(engine::Node* node, GXTouchEvent* event) {
    if (_scrollEnabled) {
        // A duration of 0 selects the instant branch. While paused, onMoving is skipped along with
        // the scroll.
        scrollWithOffset(event->stepX * _dragFactor, 0.0f, false);
        if (onMoving) onMoving(node, event);
    }
    return false;
}

void KMLoopScrollLayer::scrollTouchEnd(engine::Node* node, GXTouchEvent* event) {
    if (!_scrollEnabled) return;
    if (const std::optional<ScrollThrow> swipe = scrollThrowOfRelease(event->duration, event->deltaX)) {
        // The glide ends by its speed, not by this distance, which only getTouchEndScrollDistance
        // reports.
        _remainingDistance = swipe->distance;
        _inertiaMode = true;
        _glideSpeed = swipe->speed;
        scheduleUpdate();
    }
    // Called after the glide is set up, so a timed scroll started from the callback takes its
    // place.
    if (onTouchEnded) onTouchEnded(node, event);
}

void KMLoopScrollLayer::update(float dt) {
    if (_inertiaMode) {
        // The speed is in points per second, but the decay below applies once per update, whatever
        // dt is.
        scrollWithOffset(dt * _glideSpeed, 0.0f, false);
        _glideSpeed *= kScrollGlideDecay;
        if (std::fabs(_glideSpeed) < kScrollGlideStopSpeed) stopScrolling(1.0f);
        return;
    }
    if (_remainingDistance > 0.0f) {
        scrollWithOffset(_step, 0.0f, false);
        // The last step is taken whole, so the distance can end below 0, and that value is what
        // gets reported. An offset of 0 stops on the first update.
        _remainingDistance -= std::fabs(_step);
    }
    if (_remainingDistance <= 0.0f) stopScrolling(_remainingDistance);
}

void KMLoopScrollLayer::stopScrolling(float reported) {
    // Unscheduled before the callback, so a new timed scroll started inside the callback keeps its
    // updates.
    unscheduleUpdate();
    if (onScrollStopped) onScrollStopped(reported);
}
