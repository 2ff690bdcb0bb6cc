#include "timeline/PairFrames.h"

#include <typeinfo>

#include "engine/Node.h"
#include "engine/actions/ActionInterval.h"

namespace engine::timeline {

void PairFrame::showValue(const Frame* nextFrame, float progress) {
    Node* node = getNode();
    if (!node) return;
    const bool sameKind = nextFrame && typeid(*nextFrame) == typeid(*this);
    if (!sameKind) {
        setOnNode(node, value_);
        return;
    }
    const Vec2& to = static_cast<const PairFrame*>(nextFrame)->value_;
    setOnNode(node, Vec2(interpolate(value_.x, to.x, progress), interpolate(value_.y, to.y, progress)));
}

PositionFrame* PositionFrame::create() { return static_cast<PositionFrame*>((new PositionFrame())->autorelease()); }

void PositionFrame::setOnNode(Node* node, const Vec2& value) const { node->setPosition(value); }

ScaleFrame* ScaleFrame::create() {
    auto* frame = new ScaleFrame();
    frame->setScale(1.0f);
    return static_cast<ScaleFrame*>(frame->autorelease());
}

void ScaleFrame::setOnNode(Node* node, const Vec2& value) const { node->setScale(value.x, value.y); }

RotationSkewFrame* RotationSkewFrame::create() {
    return static_cast<RotationSkewFrame*>((new RotationSkewFrame())->autorelease());
}

void RotationSkewFrame::setOnNode(Node* node, const Vec2& value) const {
    node->setRotationSkewX(value.x);
    node->setRotationSkewY(value.y);
}

AnchorPointFrame* AnchorPointFrame::create() {
    return static_cast<AnchorPointFrame*>((new AnchorPointFrame())->autorelease());
}

void AnchorPointFrame::setOnNode(Node* node, const Vec2& value) const { node->setAnchorPoint(value); }

}  // namespace engine::timeline
