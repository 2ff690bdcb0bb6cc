#pragma once
#include <functional>
#include <vector>

#include "base/Geometry.h"
#include "framework/GXLayer.h"
#include "ui/ScrollNodeLink.h"

/// An endless horizontal row of evenly spaced nodes, clipped to the scroller's rectangle: drags move the row,
/// nodes leaving one side of the visible area come back in on the other, a quick swipe leaves the row gliding
/// and slowing down, and `scrollWithOffset` moves it at once or over a time. The scroller's anchor is its
/// centre and counts for its position. Lifecycle as GXLayer's; main thread only.
class KMLoopScrollLayer : public GXLayer {
public:
    /// (node, event) of the touch layer's touch.
    using TouchCallback = std::function<void(engine::Node*, GXTouchEvent*)>;

    /// A new scroller of the size holding the nodes (autoreleased), null when the set-up fails.
    static KMLoopScrollLayer* create(const engine::Size& size, const std::vector<engine::Node*>& nodes,
                                     float spacing);

    /// Sets up the clipped scroller, its content and touch layers, and the row of the nodes; false when a layer
    /// cannot be made. Without nodes the scroller moves nothing.
    virtual bool init(const engine::Size& size, const std::vector<engine::Node*>& nodes, float spacing);
    /// Moves the nodes (null ones skipped) under the content layer, keeping them where they are on screen,
    /// centres them in height at 0, s, 2s, ... and links them into the ring. `init` calls it once.
    void addSubnodes(const std::vector<engine::Node*>& nodes);

    /// Duration above 0.01 s (the flag is not used): a timed scroll of the offset over the duration at 60 frames per second.
    /// Otherwise moves the row at once, in pieces of 0.3 x the width with the wrap-around after each.
    void scrollWithOffset(float offset, float duration, bool elastic);
    /// The wrap-around: from the first node (in the order given) inside the visible area, the others are
    /// placed a spacing apart to the left down to the area's left edge less a spacing and to the right up to
    /// its right edge plus a spacing. Logs and changes nothing when no node is inside.
    void resetSubNodesPosition();
    /// The first node's x in the scroller's space; 0 without nodes.
    float getScrollOffset() const;
    /// The content layer's x plus the value (the flag is not used).
    float getContentOffset(float x, bool elastic) const;
    /// The distance left of a timed scroll; after a swipe, its throw estimate.
    float getTouchEndScrollDistance() const { return _remainingDistance; }
    /// Drags and releases move nothing until `resumeScroll` (touches still stop a glide); returns this.
    KMLoopScrollLayer* pauseScroll();
    /// Drags move the row again; returns this.
    KMLoopScrollLayer* resumeScroll();

    /// Touch began: stops a glide or timed scroll at once (without the stopped callback), then on touch began;
    /// accepts the touch.
    bool scrollTouchAble(engine::Node* node, GXTouchEvent* event);
    /// Each move scrolls the row by the finger's step times the drag factor, then on moving; always false, the
    /// touch layer stays.
    bool scrollWillMove(engine::Node* node, GXTouchEvent* event);
    /// A swipe (1..299 ms, more than 5 points) starts a glide; then on touch ended.
    void scrollTouchEnd(engine::Node* node, GXTouchEvent* event);
    /// One frame of the glide or of the timed scroll.
    void update(float dt) override;

    /// Multiplies the finger's movement (1 by default).
    void setDragFactor(float factor) { _dragFactor = factor; }
    float getDragFactor() const { return _dragFactor; }
    /// The spacing between neighbouring nodes.
    float getSpacing() const { return _spacing; }

    /// Run after the scroller's own handling of a touch's start, moves and end; empty ones are skipped.
    TouchCallback onTouchBegan;
    TouchCallback onMoving;
    TouchCallback onTouchEnded;
    /// Run when a glide (with 1) or a timed scroll (with the distance left, 0 or below) ends.
    std::function<void(float)> onScrollStopped;

private:
    using GXLayer::init;

    /// Ends the glide or timed scroll: the stopped callback with the value, and no more updates.
    void stopScrolling(float reported);

    GXLayer* _contentLayer = nullptr;
    GXLayer* _touchLayer = nullptr;
    ScrollNodeRing _ring;
    engine::Rect _visibleRect;
    float _spacing = 0.0f;
    float _dragFactor = 1.0f;
    bool _scrollEnabled = true;
    bool _inertiaMode = true;
    float _remainingDistance = 0.0f;
    float _glideSpeed = 0.0f;
    float _step = 0.0f;
};
