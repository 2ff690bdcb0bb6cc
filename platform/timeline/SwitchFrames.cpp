/*
 * Each frame type here holds one value and writes it to the track's node in a single step on
 * entry, doing nothing when there is no node.
 */
#include "timeline/SwitchFrames.h"

#include "engine/Node.h"

namespace engine::timeline {

VisibleFrame* VisibleFrame::create() { return static_cast<VisibleFrame*>((new VisibleFrame())->autorelease()); }

void VisibleFrame::onEnter(Frame*, int) {
    if (Node* node = getNode()) node->setVisible(visible_);
}

VisibleFrame* VisibleFrame::clone() const {
    VisibleFrame* copy = cloneCommon<VisibleFrame>();
    // A new frame starts out visible, so the stored value is carried over for a hiding frame to
    // clone into a hiding one.
    copy->visible_ = visible_;
    return copy;
}

ZOrderFrame* ZOrderFrame::create() { return static_cast<ZOrderFrame*>((new ZOrderFrame())->autorelease()); }

void ZOrderFrame::onEnter(Frame*, int) {
    if (Node* node = getNode()) node->setLocalZOrder(zOrder_);
}

ZOrderFrame* ZOrderFrame::clone() const {
    ZOrderFrame* copy = cloneCommon<ZOrderFrame>();
    copy->zOrder_ = zOrder_;
    return copy;
}

}  // namespace engine::timeline
