/*
 * Turns a layout's JSON into a playable timeline and edits or measures it afterwards. Creation
 * reads tracks, picks a frame reader by the track's property, and adds the named ranges; at that
 * stage tracks know just an action tag. Starting the action resolves those tags to nodes below the
 * target, so the edits that look at a track's node need a start first. The position edits share
 * one walk over the keyframes, and the length queries share one conversion from frames to seconds.
 */
#include "framework/GXActionTimeline.h"

#include <map>

#include "base/Ref.h"
#include "engine/Node.h"
#include "engine/files/FileUtils.h"
#include "framework/GXBase.h"
#include "framework/GXInnerActionFrame.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJson2x.h"
#include "skeleton/Json.h"
#include "timeline/ColorFrames.h"
#include "timeline/EventFrame.h"
#include "timeline/PairFrames.h"
#include "timeline/SwitchFrames.h"
#include "timeline/TextureFrame.h"
#include "timeline/Timeline.h"

namespace {

using engine::Json;
using engine::timeline::Frame;

// A missing key goes into the trimming as 0, for scale as well as for positions and skews.
float trimmed(Json* json, const char* key) { return GXLayerJson2x::trimJsonFloat(engine::Json_getFloat(json, key, 0.0f)); }

/// The frame of a track's "Property" read from its frame object.
const std::map<std::string, std::function<Frame*(Json*)>>& frameReaders() {
    // Built on the first call and reused. Keys must match the JSON's "Property" text exactly, and
    // a property without an entry here yields a track with no frames.
    static const std::map<std::string, std::function<Frame*(Json*)>> readers = {
        {"VisibleForFrame",
         [](Json* json) {
             auto* frame = engine::timeline::VisibleFrame::create();
             frame->setVisible(engine::Json_getBool(json, "Value", true));
             return static_cast<Frame*>(frame);
         }},
        {"Position",
         [](Json* json) {
             auto* frame = engine::timeline::PositionFrame::create();
             frame->setPosition(engine::Vec2(trimmed(json, "X"), trimmed(json, "Y")));
             return static_cast<Frame*>(frame);
         }},
        {"Scale",
         [](Json* json) {
             auto* frame = engine::timeline::ScaleFrame::create();
             frame->setScaleX(trimmed(json, "X"));
             frame->setScaleY(trimmed(json, "Y"));
             return static_cast<Frame*>(frame);
         }},
        {"RotationSkew",
         [](Json* json) {
             auto* frame = engine::timeline::RotationSkewFrame::create();
             frame->setSkewX(trimmed(json, "X"));
             frame->setSkewY(trimmed(json, "Y"));
             return static_cast<Frame*>(frame);
         }},
        {"AnchorPoint",
         [](Json* json) {
             auto* frame = engine::timeline::AnchorPointFrame::create();
             frame->setAnchorPoint(engine::Vec2(trimmed(json, "X"), trimmed(json, "Y")));
             return static_cast<Frame*>(frame);
         }},
        {"CColor",
         [](Json* json) {
             auto* frame = engine::timeline::ColorFrame::create();
             frame->setColor(GXLayerJson2x::parseJsonColor(engine::Json_getItem(json, "Color")));
             return static_cast<Frame*>(frame);
         }},
        {"FrameEvent",
         [](Json* json) {
             auto* frame = engine::timeline::EventFrame::create();
             frame->setEvent(engine::Json_getString(json, "Value", ""));
             return static_cast<Frame*>(frame);
         }},
        {"FileData",
         [](Json* json) {
             auto* frame = engine::timeline::TextureFrame::create();
             Json* file = engine::Json_getItem(json, "TextureFile");
             // "Normal" names a file of its own and is resolved to a full path. Any other type, a
             // missing one included, uses the "Plist" text unresolved as the texture name.
             if (std::string(engine::Json_getString(file, "Type", "")) == "Normal")
                 frame->setTextureName(
                     engine::FileUtils::getInstance()->fullPathForFilename(engine::Json_getString(file, "Path", "")));
             else frame->setTextureName(engine::Json_getString(file, "Plist", ""));
             return static_cast<Frame*>(frame);
         }},
        {"Alpha",
         [](Json* json) {
             auto* frame = engine::timeline::AlphaFrame::create();
             frame->setAlpha(engine::Json_getInt(json, "Value", 255));
             return static_cast<Frame*>(frame);
         }},
        {"ActionValue", [](Json* json) { return static_cast<Frame*>(GXInnerActionFrame::createFromJson(json)); }},
        {"ZOrder",
         [](Json* json) {
             auto* frame = engine::timeline::ZOrderFrame::create();
             frame->setZOrder(engine::Json_getInt(json, "Value", 0));
             return static_cast<Frame*>(frame);
         }},
    };
    return readers;
}

/// Index, tween flag and easing of any frame.
void readCommon(Json* json, Frame* frame) {
    frame->setFrameIndex(engine::Json_getInt(json, "FrameIndex", 0));
    frame->setTween(engine::Json_getBool(json, "Tween", true));
    Json* easing = engine::Json_getItem(json, "EasingData");
    // Without easing data the frame keeps the tween type and parameters it was created with.
    if (!easing) return;
    frame->setTweenType(engine::Json_getInt(easing, "Type", 0));
    // Points are flattened in order, x before y: (0.1, 0.2) and (0.8, 0.9) become 0.1, 0.2, 0.8,
    // 0.9. With no point array an empty list is set.
    std::vector<float> params;
    Json* points = engine::Json_getItem(json, "Points");
    for (Json* point = points && points->type == engine::JsonType::Array ? points->child : nullptr; point;
         point = point->next) {
        params.push_back(engine::Json_getFloat(point, "X", 0.0f));
        params.push_back(engine::Json_getFloat(point, "Y", 0.0f));
    }
    frame->setEasingParams(params);
}

// Reads one track with its tag and frames. The frames are added in JSON order;
// removeOtherAnimationTimeline later takes a track's first and last frames as its lowest and
// highest index.
engine::timeline::Timeline* readTrack(Json* json) {
    auto* track = engine::timeline::Timeline::create();
    track->setActionTag(engine::Json_getInt(json, "ActionTag", 0));
    const auto reader = frameReaders().find(engine::Json_getString(json, "Property", ""));
    // An unknown property still gives a track rather than null, so the caller can add the result
    // unchecked.
    if (reader == frameReaders().end()) return track;
    Json* frames = engine::Json_getItem(json, "Frames");
    for (Json* item = frames && frames->type == engine::JsonType::Array ? frames->child : nullptr; item;
         item = item->next) {
        Frame* frame = reader->second(item);
        readCommon(item, frame);
        track->addFrame(frame);
    }
    return track;
}

}  // namespace

GXActionTimeline* GXActionTimeline::createFromJson(Json* content) {
    Json* animation = engine::Json_getItem(content, "Animation");
    const int duration = engine::Json_getInt(animation, "Duration", 0);
    // A missing "Duration" reads as 0 and is refused too, before anything is allocated.
    if (duration <= 0) return nullptr;
    auto* timeline = new GXActionTimeline();
    // Handed to the pool at once; a caller that wants to keep the timeline beyond the pool's next
    // drain must retain it.
    timeline->autorelease();
    timeline->setDuration(duration);
    timeline->setTimeSpeed(engine::Json_getFloat(animation, "Speed", 1.0f));
    Json* tracks = engine::Json_getItem(animation, "Timelines");
    for (Json* item = tracks && tracks->type == engine::JsonType::Array ? tracks->child : nullptr; item;
         item = item->next)
        timeline->addTimeline(readTrack(item));
    // Ranges are taken as written, without comparing their indices with the duration or with each
    // other.
    Json* list = engine::Json_getItem(content, "AnimationList");
    for (Json* entry = list && list->type == engine::JsonType::Array ? list->child : nullptr; entry;
         entry = entry->next) {
        engine::timeline::AnimationInfo info;
        info.name = engine::Json_getString(entry, "Name", "");
        info.startIndex = engine::Json_getInt(entry, "StartIndex", 0);
        info.endIndex = engine::Json_getInt(entry, "EndIndex", 0);
        timeline->addAnimationInfo(info);
    }
    return timeline;
}

// Goes depth first, a parent before its children. The start node must not be null and is not
// visited itself. A nested layout is visited but its content is not; the layout test applies to
// children alone, so starting from a layout does walk its content.
void GXActionTimeline::foreachNodeDescendant(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    for (engine::Node* child : node->getChildren()) {
        visit(child);
        if (!dynamic_cast<GXLayerJson*>(child)) foreachNodeDescendant(child, visit);
    }
}

// The node must not be null. Callers treat a result of 0 as "no tag".
int GXActionTimeline::actionTagOf(engine::Node* node) {
    const auto* framework = dynamic_cast<const GXBase*>(node);
    return framework ? framework->getAnimationActionTag() : node->getEditorActionTag();
}

void GXActionTimeline::startWithTarget(engine::Node* target) {
    ActionTimeline::startWithTarget(target);
    // Collected afresh at each start, so a clone or a restarted timeline binds to the nodes that
    // exist now. The target itself is not in the map, so a track carrying the target's own tag
    // finds no node through it.
    std::map<int, engine::Node*> nodesByTag;
    if (!animationTarget_ && target) foreachNodeDescendant(target, [&](engine::Node* node) {
        const int tag = actionTagOf(node);
        // A tag shared by several nodes drives the last one visited.
        if (tag != 0) nodesByTag[tag] = node;
    });
    for (engine::timeline::Timeline* track : getTimelines()) {
        if (track->getActionTag() == 0) continue;
        // The override replaces the tag lookup, yet tracks of tag 0 have already been skipped and
        // do not drive the override node either.
        if (animationTarget_) {
            track->setNode(animationTarget_);
            continue;
        }
        const auto found = nodesByTag.find(track->getActionTag());
        // A tag without a node clears the binding, so a restart on another target does not go on
        // driving a node from the earlier one.
        track->setNode(found == nodesByTag.end() ? nullptr : found->second);
    }
}

// The animation target is not carried over: a clone binds by tag when started unless
// setAnimationTarget is called on it first.
GXActionTimeline* GXActionTimeline::clone() const {
    auto* copy = new GXActionTimeline();
    copy->autorelease();
    copy->setDuration(getDuration());
    copy->setTimeSpeed(getTimeSpeed());
    for (engine::timeline::Timeline* track : getTimelines()) copy->addTimeline(track->clone());
    for (const engine::timeline::AnimationInfo& info : getAnimationInfos()) copy->addAnimationInfo(info);
    return copy;
}

void GXActionTimeline::stopAllNodeAction(engine::Node* node) {
    foreachNodeDescendant(node, [this](engine::Node* descendant) {
        const int tag = actionTagOf(descendant);
        // Tag 0 is excluded because untagged nodes would otherwise match tracks that have tag 0
        // and bind to nothing. The match goes by tag, not by bound node, so it also works before a
        // start.
        if (tag != 0 && !getTimelinesByActionTag(tag).empty()) descendant->stopAllActions();
    });
}

float GXActionTimeline::secondsOf(int frames) const {
    const float speed = getTimeSpeed();
    // With a frame interval of 1/60 s, 60 frames at speed 2 last 60 / 60 / 2 = 0.5 s. The speed
    // test also keeps the division away from zero.
    return speed > 0.0f ? frames * getFrameInterval() / speed : 0.0f;
}

float GXActionTimeline::getDurationSeconds() const { return secondsOf(getDuration()); }

float GXActionTimeline::getAnimationDurationSeconds(const std::string& name) const {
    if (name.empty()) return getDurationSeconds();
    const engine::timeline::AnimationInfo* info = getAnimationInfo(name);
    // Counts the steps between the two indices, not the frames including both ends: a range from
    // 10 to 40 lasts 30 frames.
    return info ? secondsOf(info->endIndex - info->startIndex) : 0.0f;
}

// Both ends of the range count as inside. Remaining frames keep their indices, and the duration
// and the list of ranges stay as they are, so the range still plays under its old numbers.
void GXActionTimeline::removeOtherAnimationTimeline(const std::string& name, bool framesToo) {
    const engine::timeline::AnimationInfo* info = getAnimationInfo(name);
    if (!info) return;
    const int start = info->startIndex;
    const int end = info->endIndex;
    // A copy, because removeTimeline changes the timeline's own list during the loop.
    const std::vector<engine::timeline::Timeline*> tracks = getTimelines();
    for (engine::timeline::Timeline* track : tracks) {
        const std::vector<Frame*>& frames = track->getFrames();
        // Relies on frames being sorted by index. For the range 10 to 40, a track ending at 9 or
        // beginning at 41 goes. A track with frames at just 5 and 60 passes this test and stays;
        // framesToo then empties it without removing it. Tracks that were empty before stay as
        // well.
        if (!frames.empty() && (frames.back()->getFrameIndex() < start || frames.front()->getFrameIndex() > end)) {
            removeTimeline(track);
            continue;
        }
        if (!framesToo) continue;
        // Copied since removeFrame edits the list that `frames` refers to.
        const std::vector<Frame*> kept = frames;
        for (Frame* frame : kept)
            if (frame->getFrameIndex() < start || frame->getFrameIndex() > end) track->removeFrame(frame);
    }
}

void GXActionTimeline::forEachPositionFrame(
    const std::function<void(engine::timeline::Timeline*, engine::timeline::PositionFrame*, int)>& edit) {
    for (engine::timeline::Timeline* track : getTimelines()) {
        // Restarts for each track and advances on position frames alone, so the number passed to
        // `edit` is a place among them, not a frame index on the timeline.
        int index = 0;
        for (Frame* frame : track->getFrames())
            if (auto* position = dynamic_cast<engine::timeline::PositionFrame*>(frame)) edit(track, position, index++);
    }
}

// The node merely supplies the offset; position keyframes of all tracks are shifted, whichever
// node they drive.
void GXActionTimeline::setPositionFrameRelative(engine::Node* node) { setPositionFrameOffset(node->getPosition()); }

// Adds to the stored values, so calls accumulate: a keyframe at (10, 20) shifted twice by (5, 0)
// ends at (20, 20).
void GXActionTimeline::setPositionFrameOffset(const engine::Vec2& offset) {
    forEachPositionFrame([&](engine::timeline::Timeline*, engine::timeline::PositionFrame* frame, int) {
        frame->setPosition(frame->getPosition() + offset);
    });
}

// Finds nodes through the track bindings, which startWithTarget makes; unbound tracks are passed
// over. Several bound nodes sharing the name are all affected.
void GXActionTimeline::setPositionFrameOffset(const std::string& nodeName, const engine::Vec2& offset) {
    forEachPositionFrame([&](engine::timeline::Timeline* track, engine::timeline::PositionFrame* frame, int) {
        if (track->getNode() && track->getNode()->getName() == nodeName) frame->setPosition(frame->getPosition() + offset);
    });
}

// Also depends on the bindings made at start. The position is copied once, so moving the node
// later does not change the keyframe.
void GXActionTimeline::setFirstKeyframePosition() {
    forEachPositionFrame([](engine::timeline::Timeline* track, engine::timeline::PositionFrame* frame, int index) {
        if (index == 0 && track->getNode()) frame->setPosition(track->getNode()->getPosition());
    });
}

void GXActionTimeline::setLastKeyframePosition(const engine::Vec2& position) {
    // Each later frame of a track overwrites the entry before it, which leaves the final one.
    // Tracks without position frames get no entry.
    std::map<engine::timeline::Timeline*, engine::timeline::PositionFrame*> last;
    forEachPositionFrame([&](engine::timeline::Timeline* track, engine::timeline::PositionFrame* frame, int) {
        last[track] = frame;
    });
    for (const auto& entry : last) entry.second->setPosition(position);
}

// A track with too few position frames is left unchanged: index 2 does nothing to a track that has
// two.
void GXActionTimeline::setKeyframePosition(int index, const engine::Vec2& position) {
    forEachPositionFrame([&](engine::timeline::Timeline*, engine::timeline::PositionFrame* frame, int at) {
        if (at == index) frame->setPosition(position);
    });
}
