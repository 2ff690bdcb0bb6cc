// Bezier path files, physics-shape files and the scene editor's timeline runtime, whose numbers come from layout files.
#include <string>
#include <vector>

#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "engine/Node.h"
#include "engine/files/FileUtils.h"
#include "framework/GXUtils.h"
#include "state/GameUtils.h"
#include "timeline/ActionTimeline.h"
#include "timeline/EventFrame.h"
#include "timeline/PairFrames.h"
#include "timeline/Timeline.h"

namespace fuzz {

void bezierPath(const uint8_t* data, size_t size) {
    const std::string file = writeInput("paths/input.plist", data, size);
    // Each input overwrites the same path, so whatever FileUtils cached from an earlier input must
    // go before the readers open the file.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    (void)GXUtils::readBezierPonitsFromPlist(file, 10, 8);
    (void)GXUtils::readBezierActionPlist(file, 0.5f, false);
    (void)GXUtils::readBezierActionPlist(file, 0.5f, true);
    engine::Node* parent = engine::Node::create();
    // With this size and a centred anchor, the parent's anchor lies at (100, 50), away from its
    // origin.
    parent->setContentSize(engine::Size(200.0f, 100.0f));
    parent->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Node* node = engine::Node::create();
    node->setPosition(30.0f, 40.0f);
    parent->addChild(node);
    (void)GameUtils::readBezierAction(node, file, 0.5f, true);
    (void)GameUtils::GetOneBezierConfig(file);
}

// Physics-shape property lists of bodies, fixtures and polygons.
void shapePoints(const uint8_t* data, size_t size) {
    const std::string file = writeInput("shapes/input.plist", data, size);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    std::vector<std::vector<engine::Vec2>> polygons;
    GameUtils::getPhysicalVec2WithFile(file, polygons);
}

// Length, speed, tracks of keyframes at any index, a play and steps of any size, all from the input.
void timeline(const uint8_t* data, size_t size) {
    using namespace engine::timeline;
    ByteReader in(data, size);
    engine::Node* node = engine::Node::create();
    ActionTimeline* played = ActionTimeline::create();
    played->setDuration(in.int32());
    played->setTimeSpeed(in.float32());
    // Gives 0 to 3 tracks. A nine-byte input ending in 6 spends eight bytes on duration and speed,
    // then makes 6 % 4 = 2 tracks, both without frames because further reads give zero.
    const int tracks = in.byte() % 4;
    for (int t = 0; t < tracks; ++t) {
        Timeline* track = Timeline::create();
        track->setNode(node);
        const int frames = in.byte() % 8;
        for (int f = 0; f < frames; ++f) {
            const bool event = (in.byte() & 1) != 0;
            // The two create calls return different pointer types, so one is cast to Frame* to
            // give the conditional a common type.
            Frame* frame = event ? static_cast<Frame*>(EventFrame::create()) : PositionFrame::create();
            frame->setFrameIndex(in.int32());
            frame->setTween((in.byte() & 1) != 0);
            frame->setTweenType(in.byte() % 40);
            // The braced list evaluates its reads left to right, so the four floats come off the
            // input in order.
            if ((in.byte() & 1) != 0)
                frame->setEasingParams({in.float32(), in.float32(), in.float32(), in.float32()});
            track->addFrame(frame);
        }
        played->addTimeline(track);
    }
    played->setFrameEventCallFunc([](Frame*) {});
    played->startWithTarget(node);
    // The order in which function arguments are evaluated is unspecified, so start and end are
    // read in their own statements; only one read is left inside the call below, and an input
    // replays the same way under any compiler.
    const int start = in.int32();
    const int end = in.int32();
    played->gotoFrameAndPlay(start, end, (in.byte() & 1) != 0);
    const int steps = in.byte() % 16;
    // At most 15 steps run, and fewer when the timeline reports that it is done, which bounds the
    // work for one input.
    for (int s = 0; s < steps && !played->isDone(); ++s) played->step(in.float32());
}

}  // namespace fuzz
