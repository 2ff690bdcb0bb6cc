#include "timeline/Frame.h"

#include "timeline/Timeline.h"
#include "timeline/TweenEasing.h"

namespace engine::timeline {

Frame::~Frame() = default;

Node* Frame::getNode() const { return timeline_ ? timeline_->getNode() : nullptr; }

void Frame::onEnter(Frame* nextFrame, int) { showValue(nextFrame, 0.0f); }

void Frame::tween(const Frame* nextFrame, float percent) {
    if (!tween_ || !nextFrame) return;
    showValue(nextFrame, tweenProgress(tweenType_, easingParams_, percent));
}

void Frame::copyCommonProperties(const Frame& from) {
    frameIndex_ = from.frameIndex_;
    tween_ = from.tween_;
    tweenType_ = from.tweenType_;
    easingParams_ = from.easingParams_;
}

void Frame::showValue(const Frame*, float) {}

}  // namespace engine::timeline
