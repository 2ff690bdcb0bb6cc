#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "framework/GXBase.h"

namespace engine {
class Node;
}
class GXLayer;

/// One node of a scroller's row with its neighbours in the row's ring.
struct ScrollNodeLink {
    engine::Node* node = nullptr;
    ScrollNodeLink* previous = nullptr;
    ScrollNodeLink* next = nullptr;
};

/// A scroller's row: one link per node in the order given, the last linked back to the first. Owns the links,
/// not the nodes.
class ScrollNodeRing {
public:
    /// Links the node after the last one and closes the circle again.
    void append(engine::Node* node);
    bool empty() const { return links_.empty(); }
    size_t size() const { return links_.size(); }
    /// The link of the node given at the index (in range).
    ScrollNodeLink* at(size_t index) const { return links_[index].get(); }
    /// Adds the offset to every node's x in pieces of at most `piece` points (the last piece is the rest,
    /// every piece with the offset's sign), running `wrap` after each piece. A piece of 0 or less moves in one
    /// piece; an offset that is not finite moves nothing.
    void shiftInPieces(float offset, float piece, const std::function<void()>& wrap) const;

private:
    std::vector<std::unique_ptr<ScrollNodeLink>> links_;
};

/// The glide a quick release starts.
struct ScrollThrow {
    /// The throw estimate in points, limited to -500..500.
    float distance = 0.0f;
    /// The finger's speed in points per second.
    float speed = 0.0f;
};

/// The throw of a release `distance` points from the touch start after `milliseconds`: only a swipe of
/// 1..299 ms and more than 5 points throws.
std::optional<ScrollThrow> scrollThrowOfRelease(int64_t milliseconds, float distance);

/// The speed of a glide one frame later: it decays by 0.9 per frame.
constexpr float kScrollGlideDecay = 0.9f;
/// A glide below this speed (points per second) has ended.
constexpr float kScrollGlideStopSpeed = 1.0f;

/// A scroller's two inner layers.
struct ScrollLayers {
    /// Holds the row's nodes.
    GXLayer* content = nullptr;
    /// Over the content layer, takes the drags.
    GXLayer* touch = nullptr;
};

/// Frames the scroller as a view of the size (anchor at its centre, counted for the position; children clipped
/// to (0, 0, width, height) of its own space) and adds its content layer of the size and, above it, its touch
/// layer of the size: the touch layer lets touches through to what lies below, is draggable, is hit in
/// (0, 0, width, height) of its own space and reports to the three callbacks. Both null, nothing added, when a
/// layer cannot be made.
ScrollLayers frameScroller(GXLayer* scroller, const engine::Size& size, const GXTouchFilter& touchAble,
                           const GXTouchFilter& willMove, const GXTouchCallback& touchEnded);

/// `frameScroller` with the scroller's own `scrollTouchAble`, `scrollWillMove` and `scrollTouchEnd`.
template <typename Scroller>
ScrollLayers frameScroller(Scroller* scroller, const engine::Size& size) {
    return frameScroller(
        scroller, size,
        [scroller](engine::Node* node, GXTouchEvent* event) { return scroller->scrollTouchAble(node, event); },
        [scroller](engine::Node* node, GXTouchEvent* event) { return scroller->scrollWillMove(node, event); },
        [scroller](engine::Node* node, GXTouchEvent* event) { scroller->scrollTouchEnd(node, event); });
}
