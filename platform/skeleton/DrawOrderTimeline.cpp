/*
 * Each key replaces a skeleton's whole draw order: apply finds the key for the given time and
 * rewrites the skeleton's list in place from the slot indices stored with it.
 */
#include "skeleton/DrawOrderTimeline.h"

#include "skeleton/Skeleton.h"

namespace engine {

DrawOrderTimeline::DrawOrderTimeline(int frameCount)
    : Timeline(TimelineType::DrawOrder), times_(frameCount, 0.0f), orders_(frameCount) {}

void DrawOrderTimeline::setFrame(int frame, float time, std::vector<int> order) {
    times_[frame] = time;
    orders_[frame] = std::move(order);
}

float DrawOrderTimeline::getDuration() const { return times_.empty() ? 0.0f : times_.back(); }

void DrawOrderTimeline::apply(Skeleton& skeleton, float time, float) const {
    const int frame = findKey(times_, time);
    if (frame < 0) return;
    const std::vector<int>& order = orders_[frame];
    std::vector<Slot*>& drawOrder = skeleton.getDrawOrder();
    const auto& slots = skeleton.getSlots();
    // With the order {2, 0, 1}, slot 2 goes first and is drawn at the back. A list that is not
    // empty needs an entry for every slot.
    for (size_t i = 0; i < drawOrder.size(); ++i)
        drawOrder[i] = slots[order.empty() ? i : static_cast<size_t>(order[i])].get();
}

}  // namespace engine
