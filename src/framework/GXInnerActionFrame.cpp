/*
 * Lets a key frame of an outer timeline start the timeline of a nested layout. The frame is built
 * from JSON or cloned, and onEnter then runs a fresh clone of the nested timeline on the layout's
 * node. The frame retains that clone so the next entry can stop it before starting another.
 */
#include "framework/GXInnerActionFrame.h"

#include <algorithm>
#include <string>

#include "base/Ref.h"
#include "engine/Action.h"
#include "engine/Node.h"
#include "framework/GXActionTimeline.h"
#include "framework/GXLayerJson.h"
#include "skeleton/Json.h"
#include "timeline/Timeline.h"

using engine::timeline::InnerActionType;

GXInnerActionFrame* GXInnerActionFrame::create() {
    auto* frame = new GXInnerActionFrame();
    frame->autorelease();
    return frame;
}

GXInnerActionFrame* GXInnerActionFrame::createFromJson(engine::Json* json) {
    GXInnerActionFrame* frame = create();
    const std::string type = engine::Json_getString(json, "InnerActionType", "");
    // A missing or unknown type falls back to a single frame.
    frame->setInnerActionType(type == "LoopAction"     ? InnerActionType::LOOP_ACTION
                              : type == "NoLoopAction" ? InnerActionType::NO_LOOP_ACTION
                                                       : InnerActionType::SINGLE_FRAME);
    frame->setSingleFrameIndex(engine::Json_getInt(json, "SingleFrameIndex", 0));
    frame->setAnimationName(engine::Json_getString(json, "CurrentAniamtionName", "-- ALL --"));
    frame->setPlayByName(true);
    return frame;
}

GXInnerActionFrame::~GXInnerActionFrame() {
    if (startedClone_) startedClone_->release();
}

// The retained reference keeps the clone valid even when its node has let it go; a null target
// then means there is nothing to stop. Clearing the pointer keeps the destructor from releasing it
// again.
void GXInnerActionFrame::stopStartedClone() {
    if (!startedClone_) return;
    if (engine::Node* target = startedClone_->getTarget()) target->stopAction(startedClone_);
    startedClone_->release();
    startedClone_ = nullptr;
}

void GXInnerActionFrame::onEnter(engine::timeline::Frame*, int currentFrameIndex) {
    engine::timeline::Timeline* track = getTimeline();
    auto* nested = dynamic_cast<GXLayerJson*>(track ? track->getNode() : nullptr);
    // Only an exact hit starts anything: a frame at index 10 entered with index 12 does nothing.
    if (!nested || currentFrameIndex != getFrameIndex()) return;
    GXActionTimeline* built = nested->getActionTimeline();
    if (!built) return;
    stopStartedClone();
    GXActionTimeline* timeline = built->clone();
    nested->runAction(timeline);
    // The frame's own reference, balanced in stopStartedClone or the destructor.
    timeline->retain();
    startedClone_ = timeline;
    if (getInnerActionType() == InnerActionType::SINGLE_FRAME) {
        timeline->gotoFrameAndPause(getSingleFrameIndex());
        return;
    }
    int start = getStartFrameIndex();
    int end = getEndFrameIndex();
    if (isPlayByName()) {
        if (getAnimationName() == "-- ALL --") {
            start = 0;
            // A name the nested timeline does not know leaves the frame's own start and end
            // indices in force.
            end = timeline->getDuration();
        } else if (const auto* info = timeline->getAnimationInfo(getAnimationName())) {
            start = info->startIndex;
            end = info->endIndex;
        }
    }
    const engine::timeline::ActionTimeline* outer = track->getActionTimeline();
    // With an outer duration of 100, this frame at 80 and a range of 10 .. 60, only 20 frames
    // remain, so the end becomes min(60, 30) = 30.
    if (outer) end = std::min(end, start + outer->getDuration() - getFrameIndex());
    timeline->gotoFrameAndPlay(start, end, getInnerActionType() == InnerActionType::LOOP_ACTION);
}

// The running clone is not handed over, so the copy never stops or releases what this frame
// started.
GXInnerActionFrame* GXInnerActionFrame::clone() const {
    GXInnerActionFrame* copy = cloneCommon<GXInnerActionFrame>();
    copy->setInnerActionType(getInnerActionType());
    copy->setSingleFrameIndex(getSingleFrameIndex());
    copy->setPlayByName(isPlayByName());
    if (isPlayByName()) copy->setAnimationName(getAnimationName());
    else {
        copy->setStartFrameIndex(getStartFrameIndex());
        copy->setEndFrameIndex(getEndFrameIndex());
    }
    return copy;
}
