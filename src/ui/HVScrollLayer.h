#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "base/Geometry.h"
#include "framework/GXLayer.h"
#include "ui/ScrollNodeLink.h"

/// A horizontal row of nodes laid edge to edge in a clipped view. A drag moves the row (damped beyond its ends
/// when elastic), a release throws it on or settles it back inside its bounds, and in paging mode turns to the
/// previous, the same or the next page. In loop mode the row has no ends: the nodes wrap around. The
/// scroller's anchor is its centre and counts for its position. Lifecycle as GXLayer's; main thread only.
class HVScrollLayer : public GXLayer {
public:
    /// (node, event) of the touch layer's touch.
    using TouchCallback = std::function<void(engine::Node*, GXTouchEvent*)>;

    /// A new scroller with a view of the size (autoreleased), null when the set-up fails. The nodes move into
    /// the scroller and must not be used elsewhere afterwards.
    static HVScrollLayer* create(const engine::Size& viewSize, const std::vector<engine::Node*>& nodes, bool loop,
                                 int edge);

    /// Sets up the clipped view, its content and touch layers and the row; false when a layer cannot be made.
    /// A negative edge hides that many points at the start and at the end of the row; a positive one is how
    /// far an elastic drag may go beyond an end. Loop mode has no edge.
    virtual bool init(const engine::Size& viewSize, const std::vector<engine::Node*>& nodes, bool loop, int edge);
    /// Moves the nodes (null ones skipped) under the content layer, keeping them where they are on screen, and
    /// lays them edge to edge from their left edges, centred in height. `init` calls it once.
    void addSubnodes(const std::vector<engine::Node*>& nodes);

    /// Paging on or off; the page count becomes (content length + 10) / view width, truncated.
    void setPagingEnable(bool paging);
    /// Turns to the page (in loop mode one page on, back or none, wrapping), animated over 0.2 s or at once;
    /// ignored while a turn runs. The touch layer is off during the turn.
    void turnToPage(int page, bool animated);
    /// One page back: in loop mode always, else from page 2 on.
    void turnToPrePage();
    /// One page on: in loop mode always, else up to the last page.
    void turnToNextPage();
    /// Not loop, or paging: moves the content to `getContentOffset` at once (duration up to 0.01 s) or over the
    /// duration (below 0.5 s: 0.1..0.4 s by the distance) with sine-out easing, then the stopped callback. Loop
    /// without paging: a timed scroll over the duration, or at once in pieces of 0.3 x the view width with the
    /// wrap-around after each.
    void scrollWithOffset(float offset, float duration, bool elastic);
    /// Paging mode: the current page's node at 0 with its neighbours at -W and +W, the others hidden. Else the
    /// loop row is rebuilt around the node under the view's centre, from 30 % of the width left of the view to
    /// 30 % right of it; nothing changes when no node is under the centre.
    void resetSubNodesPosition();

    /// The content x a scroll by the offset would reach: unclamped in loop mode, else held within the bounds
    /// (within the edge beyond them, and damped, when elastic).
    float getContentOffset(float offset, bool elastic) const;
    /// The largest content x: 0.
    float getMaxX() const;
    /// The smallest content x: view width less the content length.
    float getMinX() const;
    /// The first node's x in the scroller's space; 0 without nodes.
    float getScrollOffset() const;
    /// How far the last throw moves the content, after clamping.
    float getTouchEndScrollDistance() const;

    /// Refused while scrolling is off; else stops every motion, tells `onScrollTouchAble` and accepts.
    bool scrollTouchAble(engine::Node* node, GXTouchEvent* event);
    /// Scrolls by the finger's step times the drag factor (elastic when the edge exceeds 1), tells
    /// `onScrollWillMove`; always false, the touch layer stays.
    bool scrollWillMove(engine::Node* node, GXTouchEvent* event);
    /// Turns the page, throws or settles the row, then tells `onScrollTouchEnd`.
    void scrollTouchEnd(engine::Node* node, GXTouchEvent* event);
    /// One frame of a loop-mode throw or timed scroll.
    void update(float dt) override;

    /// Whether touches on the view are taken (true by default).
    void setScrollEnabled(bool enabled) { _scrollEnabled = enabled; }
    bool isScrollEnabled() const { return _scrollEnabled; }
    /// Multiplies every drag step (1 by default).
    void setDragFactor(float factor) { _dragFactor = factor; }
    float getDragFactor() const { return _dragFactor; }
    /// How far an elastic drag may go beyond an end.
    int getEdge() const { return _edge; }
    /// The laid-out length of the row.
    float getContentLength() const { return _contentLength; }
    /// 1-based.
    int64_t getCurrentPage() const { return _currentPage; }
    /// 0 until `setPagingEnable`.
    int64_t getPageCount() const { return _pageCount; }
    /// The distance of the last throw; in loop mode the distance still to scroll.
    float getThrowDistance() const { return _throwDistance; }

    /// Told when a touch on the view begins, after every drag step, and after a release has been handled;
    /// empty ones are skipped.
    TouchCallback onScrollTouchAble;
    TouchCallback onScrollWillMove;
    TouchCallback onScrollTouchEnd;
    /// Told when an animated settle, a throw or a timed scroll ends.
    std::function<void()> onScrollStopped;
    /// Told when a page turn ends.
    std::function<void()> onPageTurned;

private:
    using GXLayer::init;

    float viewWidth() const { return getContentSize().width; }
    /// Ends the loop-mode motion: the stopped callback and no more updates.
    void stopScrolling();
    /// The last page a loop turn reaches: the page count, but never past the last node.
    int64_t lastLoopPage() const;
    /// Moves the content layer to x over the duration with sine-out easing, then runs `done`.
    void moveContentTo(float x, float duration, const std::function<void()>& done);
    /// The end of a page turn: the touch layer on again, then `onPageTurned`.
    void endTurn();

    GXLayer* _contentLayer = nullptr;
    GXLayer* _touchLayer = nullptr;
    ScrollNodeRing _links;
    bool _loop = false;
    int32_t _edge = 0;
    float _contentLength = 0.0f;
    float _dragFactor = 1.0f;
    bool _paging = false;
    bool _scrollEnabled = true;
    int64_t _currentPage = 1;
    int64_t _pageCount = 0;
    float _throwDistance = 0.0f;
    float _velocity = 0.0f;
    float _frameStep = 0.0f;
    bool _turning = false;
    bool _decaying = true;
};
