#pragma once
#include <string>

#include "timeline/Frame.h"

namespace engine::timeline {

/// Hands itself to its timeline's frame-event callback when a play reaches its index (once per pass);
/// pauses and plays that start past it do not.
class EventFrame : public Frame {
public:
    /// An autoreleased frame with the empty event.
    static EventFrame* create();
    const std::string& getEvent() const { return event_; }
    void setEvent(const std::string& event) { event_ = event; }
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;
    bool setsNodeState() const override { return false; }
    EventFrame* clone() const override;

private:
    std::string event_;
};

}  // namespace engine::timeline
