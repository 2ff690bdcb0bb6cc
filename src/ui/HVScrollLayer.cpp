/*
 * Lays nodes out in a horizontal row and scrolls it in one of three ways. A plain row moves its
 * content layer between getMinX and getMaxX, with a damped stretch past the ends. A loop row has
 * no ends: its nodes are laid out again around the one in the middle of the view. In paging, the
 * current node and its neighbours alone are visible. scrollWithOffset chooses the way, and
 * resetSubNodesPosition restores the layout of the loop and paging modes.
 */
#include "ui/HVScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Ref.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "state/HVUtils.h"

namespace {

/// Durations up to this scroll at once.
constexpr float kInstantDuration = 0.01f;
/// A timed scroll runs at this many frames per second, whatever the frame rate.
constexpr float kTimedScrollFrameRate = 60.0f;
/// Shorter settles take their time from the distance at this many points per second, within the limits.
constexpr float kSettleSpeed = 500.0f;
constexpr float kShortestSettle = 0.1f;
constexpr float kLongestSettle = 0.4f;
// Requested durations from here on are used as given.
constexpr float kFixedSettleFrom = 0.5f;
/// The damping beyond an end: a step counts 20 / (distance out + 20).
constexpr float kElasticDamping = 20.0f;
/// Share of the view width an instant loop scroll moves per piece, and how far the loop row reaches beyond
/// each side of the view.
constexpr float kLoopShare = 0.3f;

}  // namespace

HVScrollLayer* HVScrollLayer::create(const engine::Size& viewSize, const std::vector<engine::Node*>& nodes, bool loop,
                                     int edge) {
    return engine::autoreleaseIfInitialised(new (std::nothrow) HVScrollLayer(), [&](HVScrollLayer* layer) {
        return layer && layer->init(viewSize, nodes, loop, edge);
    });
}

bool HVScrollLayer::init(const engine::Size& viewSize, const std::vector<engine::Node*>& nodes, bool loop, int edge) {
    if (!GXLayer::init()) return false;
    _loop = loop;
    // A loop row has no ends to stretch past, so the edge is dropped.
    _edge = loop ? 0 : edge;
    _paging = false;
    _contentLength = 0.0f;

    const ScrollLayers layers = frameScroller(this, viewSize);
    if (!layers.content) return false;
    _contentLayer = layers.content;
    _touchLayer = layers.touch;
    addSubnodes(nodes);
    _currentPage = 1;
    return true;
}

// A negative edge tucks both ends of the row out of view. With edge -20 and two nodes 100 wide,
// they stand at -20 and 80, x ends at 180 and the length becomes 160. A positive edge leaves the
// length at 200. The sign counts only here; afterwards `_edge` is the distance the row may be
// pulled past its ends.
void HVScrollLayer::addSubnodes(const std::vector<engine::Node*>& nodes) {
    const int32_t edge = _edge;
    float x = edge <= 0 ? static_cast<float>(edge) : 0.0f;
    for (engine::Node* node : nodes) {
        if (!node) continue;
        HVUtils::reorderNodeToOtherParent(node, _contentLayer, 0);
        node->setIgnoreAnchorPointForPosition(false);
        node->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        node->setPosition(x, getContentSize().height / 2.0f);
        // The bounding box includes the node's scale, so the next node joins the drawn right side.
        x = node->getBoundingBox().getMaxX();
        _links.append(node);
    }
    _contentLength = x + (edge < 0 ? static_cast<float>(edge) : 0.0f);
    _edge = std::abs(edge);
    if (_loop) resetSubNodesPosition();
}

float HVScrollLayer::getMaxX() const { return 0.0f; }

float HVScrollLayer::getMinX() const { return viewWidth() - _contentLength; }

// Gives the content position after a step, limited to the row's range. Example with a lower bound
// of -500 and edge 50: from -500, an elastic step of -30 would end 30 outside, so it counts 30 *
// 20 / 50 = 12 and gives -512. The final limit is -550, or -500 without elastic.
float HVScrollLayer::getContentOffset(float offset, bool elastic) const {
    const float x = _contentLayer->getPositionX();
    float target = x + offset;
    if (_loop) return target;
    const float minX = getMinX();
    const float maxX = getMaxX();
    if (elastic && target < minX)
        target = x + offset * kElasticDamping / (std::fabs(target - minX) + kElasticDamping);
    else if (elastic && target > maxX)
        target = x + offset * kElasticDamping / (std::fabs(target - maxX) + kElasticDamping);
    const float edge = static_cast<float>(_edge);
    const float low = elastic ? minX - edge : minX;
    const float high = elastic ? edge : maxX;
    // A row shorter than the view has its lower bound above the upper one: the lower wins.
    return std::max(low, std::min(target, high));
}

float HVScrollLayer::getScrollOffset() const {
    if (_links.empty()) return 0.0f;
    const engine::Node* first = _links.at(0)->node;
    return convertToNodeSpace(_contentLayer->convertToWorldSpace(first->getPosition())).x;
}

// The throw as far as the row allows: at -450 with a lower bound of -500, a throw of -200 yields
// -50.
float HVScrollLayer::getTouchEndScrollDistance() const {
    return getContentOffset(_throwDistance, false) - _contentLayer->getPositionX();
}

void HVScrollLayer::scrollWithOffset(float offset, float duration, bool elastic) {
    if (!_loop || _paging) {
        const float target = getContentOffset(offset, elastic);
        // An earlier settle would keep moving the content; stopping it also drops its
        // onScrollStopped call.
        _contentLayer->stopAllActions();
        if (duration > kInstantDuration) {
            // The distance sets a short settle's time: 100 points take 0.2 seconds, 10 points the
            // minimum 0.1 and 1000 points the maximum 0.4.
            if (duration < kFixedSettleFrom)
                duration = std::clamp(std::fabs(target - _contentLayer->getPositionX()) / kSettleSpeed,
                                      kShortestSettle, kLongestSettle);
            moveContentTo(target, duration, [this] {
                if (onScrollStopped) onScrollStopped();
            });
        } else {
            _contentLayer->setPositionX(target);
        }
        return;
    }
    if (duration > kInstantDuration) {
        _decaying = false;
        _throwDistance = std::fabs(offset);
        // The step keeps the sign while `_throwDistance` holds the plain length: 120 points in 0.5
        // seconds make 30 frames of 4 points.
        _frameStep = offset / (duration * kTimedScrollFrameRate);
        scheduleUpdate();
        return;
    }
    if (_links.empty()) return;
    // A piece is no longer than the row's reach beyond the view, and the row is laid out again
    // after each, so a long jump does not run past the laid nodes.
    _links.shiftInPieces(offset, kLoopShare * viewWidth(), [this] { resetSubNodesPosition(); });
}

void HVScrollLayer::moveContentTo(float x, float duration, const std::function<void()>& done) {
    engine::MoveTo* move = engine::MoveTo::create(duration, engine::Vec2(x, _contentLayer->getPositionY()));
    _contentLayer->runAction(engine::Sequence::create({engine::EaseSineOut::create(move), engine::CallFunc::create(done)}));
}

void HVScrollLayer::resetSubNodesPosition() {
    const float width = viewWidth();
    if (_paging) {
        _contentLayer->setPosition(0.0f, 0.0f);
        if (_links.empty()) return;
        // Pages count from 1, so the link index is one less.
        _currentPage = std::clamp<int64_t>(_currentPage, 1, static_cast<int64_t>(_links.size()));
        ScrollNodeLink* current = _links.at(static_cast<size_t>(_currentPage - 1));
        for (size_t i = 0; i < _links.size(); ++i) _links.at(i)->node->setVisible(false);
        const auto show = [](ScrollNodeLink* link, float x) {
            link->node->setPositionX(x);
            link->node->setVisible(true);
        };
        show(current, 0.0f);
        // With two nodes the other one is both neighbours; it shows as the previous one.
        if (current->next != current) show(current->next, width);
        if (current->previous != current) show(current->previous, -width);
        return;
    }

    // Node boxes are in content coordinates, hence the subtraction: a view 300 wide with its
    // content at -120 has its middle at 270.
    const engine::Vec2 centre = engine::Vec2(width / 2.0f, getContentSize().height / 2.0f) - _contentLayer->getPosition();
    ScrollNodeLink* middle = nullptr;
    for (size_t i = 0; i < _links.size() && !middle; ++i)
        if (_links.at(i)->node->getBoundingBox().containsPoint(centre)) middle = _links.at(i);
    if (!middle) return;

    const auto nodeWidth = [](const engine::Node* node) { return node->getContentSize().width * node->getScaleX(); };
    const float reach = kLoopShare * width;
    float x = middle->node->getBoundingBox().getMinX();
    // Meeting the middle node again ends the walk after one round of the ring. With a view of
    // 1000, a reach of 300 and nodes 400 wide, a middle node starting at 300 gets neighbours at
    // -100 and -500 on this side.
    for (ScrollNodeLink* link = middle->previous; link != middle && x > -reach; link = link->previous) {
        x -= nodeWidth(link->node);
        link->node->setPositionX(x);
    }
    x = middle->node->getBoundingBox().getMaxX();
    for (ScrollNodeLink* link = middle->next; link != middle && x < width + reach; link = link->next) {
        // Placed before x advances, the reverse of the left side, because a node's position is its
        // left end.
        link->node->setPositionX(x);
        x += nodeWidth(link->node);
    }
}
