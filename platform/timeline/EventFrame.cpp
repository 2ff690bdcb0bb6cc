#include "timeline/EventFrame.h"

#include "timeline/ActionTimeline.h"
#include "timeline/Timeline.h"

namespace engine::timeline {

EventFrame* EventFrame::create() { return static_cast<EventFrame*>((new EventFrame())->autorelease()); }

void EventFrame::onEnter(Frame*, int currentFrameIndex) {
    if (currentFrameIndex != getFrameIndex() || !getTimeline()) return;
    if (ActionTimeline* owner = getTimeline()->getActionTimeline()) owner->emitFrameEvent(this);
}

EventFrame* EventFrame::clone() const {
    EventFrame* copy = cloneCommon<EventFrame>();
    copy->event_ = event_;
    return copy;
}

}  // namespace engine::timeline
