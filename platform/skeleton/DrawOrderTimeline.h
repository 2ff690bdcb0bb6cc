#pragma once
// Changes of the order in which slots are drawn.

#include "skeleton/Timeline.h"

#include <vector>

namespace engine {

class DrawOrderTimeline : public Timeline {
public:
    explicit DrawOrderTimeline(int frameCount);
    /// `order` lists every slot index once, back to front; empty restores the setup order.
    void setFrame(int frame, float time, std::vector<int> order);
    float getDuration() const override;
    /// Sets the order whatever `alpha` is.
    void apply(Skeleton& skeleton, float time, float alpha) const override;

private:
    std::vector<float> times_;
    std::vector<std::vector<int>> orders_;
};

}  // namespace engine
