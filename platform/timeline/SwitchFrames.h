#pragma once
#include "timeline/Frame.h"

namespace engine::timeline {

/// Shows or hides the node when entered; never tweens.
class VisibleFrame : public Frame {
public:
    /// An autoreleased frame that shows the node.
    static VisibleFrame* create();
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;
    VisibleFrame* clone() const override;

private:
    bool visible_ = true;
};

/// Gives the node a local z-order among its siblings when entered; never tweens.
class ZOrderFrame : public Frame {
public:
    /// An autoreleased frame of z-order 0.
    static ZOrderFrame* create();
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder) { zOrder_ = zOrder; }
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;
    ZOrderFrame* clone() const override;

private:
    int zOrder_ = 0;
};

}  // namespace engine::timeline
