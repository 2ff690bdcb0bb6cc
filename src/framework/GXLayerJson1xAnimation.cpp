// The named animations of 1.x layouts: read from "animation", played on their nodes by name.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/Actions.h"
#include "framework/GXLayerJson1x.h"
#include "skeleton/Json.h"
#include "timeline/TweenEasing.h"

using engine::Json;
using engine::Json_getFloat;
using engine::Json_getInt;
using engine::Json_getItem;

namespace {

/// Seconds of a span of frame numbers; a span that runs backwards or overflows takes no time.
float secondsOf(double frames, float unitTime) {
    // The product is taken in double so that it can be tested before it is narrowed: 3.0e38 lies
    // just under the largest float (about 3.4e38), so the cast cannot overflow. With a unit of
    // 0.1, a span of 5 frames gives 0.5 s and a span of -6 gives 0.
    const double seconds = frames * unitTime;
    return std::isfinite(seconds) && seconds > 0.0 && seconds < 3.0e38 ? static_cast<float>(seconds) : 0.0f;
}

}  // namespace

// Gives back the reference that readJsonAnimation took on each action it stored.
GXJsonAnimation::~GXJsonAnimation() {
    for (engine::Action* action : actions) action->release();
}

// ---- reading ----

void GXLayerJson1x::readAllJsonAnimation(Json* animation) {
    for (Json* element = firstElement(Json_getItem(animation, "actionlist")); element; element = element->next)
        readJsonAnimation(element);
}

// Builds one record from an "actionlist" entry. The nodes and actions lists grow together, so
// index i in both is one track; playing, stopping and querying rely on that. Nodes are looked up
// by name, so they must be registered before this runs.
void GXLayerJson1x::readJsonAnimation(Json* element) {
    const char* name = engine::Json_getString(element, "name", nullptr);
    Json* entries = firstElement(Json_getItem(element, "actionnodelist"));
    if (!name || !entries) return;
    auto record = std::make_unique<GXJsonAnimation>();
    record->loop = Json_getBool(element, "loop", false);
    const float unitTime = Json_getFloat(element, "unittime", 0.1f);
    for (Json* entry = entries; entry; entry = entry->next) {
        const char* nodeName = engine::Json_getString(entry, "name", nullptr);
        engine::Node* node = nodeName ? getSubNode(nodeName) : nullptr;
        // A track whose node is unknown, or that yields no action, is dropped alone; the other
        // tracks of the animation still play.
        if (!node) continue;
        engine::Action* action = readJsonNodeAnimation(node, entry, record->loop, unitTime, &record->duration);
        if (!action) continue;
        // The record keeps the action beyond this call, so it needs a reference of its own.
        action->retain();
        record->nodes.emplace_back(node);
        record->actions.push_back(action);
    }
    // A later entry of the same name replaces the earlier record, and with it the actions that
    // record held.
    animations_[name] = std::move(record);
}

// Chains the frames of one node into a sequence. Each step lasts from the frame before to its own,
// the first counting from 0: ids 0, 5 and 15 at 0.1 s give steps of 0, 0.5 and 1 s, and a length
// of 1.5 s.
engine::Action* GXLayerJson1x::readJsonNodeAnimation(engine::Node* node, Json* element, bool loop, float unitTime,
                                                     float* maxDuration) {
    std::vector<engine::FiniteTimeAction*> steps;
    int previous = 0;
    for (Json* frame = firstElement(Json_getItem(element, "actionframelist")); frame; frame = frame->next) {
        const int id = Json_getInt(frame, "frameid", 0);
        // Subtracted in double, since the difference of two extreme ints would overflow.
        const float seconds = secondsOf(static_cast<double>(id) - previous, unitTime);
        previous = id;
        if (engine::FiniteTimeAction* step = readJsonNodeAnimationFrame(node, frame, seconds)) steps.push_back(step);
    }
    engine::Sequence* sequence = engine::Sequence::create(steps);
    if (!sequence) return nullptr;
    // The last listed frame sets the track's length, and the longest track sets the animation's.
    if (maxDuration) *maxDuration = std::max(*maxDuration, secondsOf(previous, unitTime));
    // Every node repeats its own track, so in a loop a track of 1 s restarts without waiting for
    // one of 1.5 s.
    engine::Action* action = loop ? static_cast<engine::Action*>(engine::RepeatForever::create(sequence)) : sequence;
    // Later calls find the running action by this tag, so it has to be set before the action is
    // played.
    action->setTag(Json_getInt(element, "ActionTag", 0));
    return action;
}

// One keyframe is a move, turn, scale and fade run side by side towards absolute values. A missing
// key does not hold the former value but leads to the default: position 0, rotation 0, scale 1,
// opacity 255.
engine::FiniteTimeAction* GXLayerJson1x::readJsonNodeAnimationFrame(engine::Node* node, Json* frame, float duration) {
    const engine::Node* parent = node->getParent();
    // The parent's origin is added once, here, so the node must already hang under its parent.
    const engine::Vec2 place = (parent ? anchorOrigin(parent) : engine::Vec2::ZERO) +
                               engine::Vec2(Json_getFloat(frame, "positionx", 0.0f), Json_getFloat(frame, "positiony", 0.0f));
    // Clamped before it is narrowed: 300 becomes 255, where a bare cast would wrap to 44.
    const auto opacity = static_cast<uint8_t>(std::clamp(Json_getInt(frame, "opacity", 255), 0, 255));
    engine::Spawn* step = engine::Spawn::create(
        engine::MoveTo::create(duration, place), engine::RotateTo::create(duration, Json_getFloat(frame, "rotation", 0.0f)),
        engine::ScaleTo::create(duration, Json_getFloat(frame, "scalex", 1.0f), Json_getFloat(frame, "scaley", 1.0f)),
        engine::FadeTo::create(duration, opacity));
    const engine::EaseCurve curve = engine::timeline::easeCurveForTweenType(Json_getInt(frame, "tweenType", 0));
    if (!step || curve == engine::EaseCurve::LINEAR) return step;
    return engine::EaseCurveAction::create(step, curve);
}

// ---- playing ----

GXJsonAnimation* GXLayerJson1x::findAnimation(const char* name) const {
    if (!name) return nullptr;
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

// The result is null whether or not the name is known, since no timeline is involved. Looping was
// fixed when the animation was read, so the loop argument, like the target and the callback, has
// no effect.
GXActionTimeline* GXLayerJson1x::playAnimation(const char* name, bool stopOthers, bool, engine::Node*,
                                               const GXTimelineCallback&) {
    GXJsonAnimation* record = findAnimation(name);
    if (!record) return nullptr;
    for (size_t i = 0; i < record->nodes.size(); ++i) {
        engine::Node* node = record->nodes[i].get();
        if (!node) continue;
        engine::Action* action = record->actions[i];
        // The same action object is run each time, so an earlier run of it has to end before it
        // starts again. The record's reference keeps it alive in between.
        if (stopOthers) node->stopAllActions();
        else node->stopActionByTag(action->getTag());
        node->runAction(action);
    }
    return nullptr;
}

GXActionTimeline* GXLayerJson1x::playAllAnimation(bool stopOthers, bool, engine::Node*, const GXTimelineCallback&) {
    for (const auto& [name, record] : animations_) playAnimation(name.c_str(), stopOthers, false, nullptr, nullptr);
    return nullptr;
}

void GXLayerJson1x::stopAnimation(const char* name) {
    GXJsonAnimation* record = findAnimation(name);
    if (!record) return;
    for (size_t i = 0; i < record->nodes.size(); ++i)
        if (engine::Node* node = record->nodes[i].get()) node->stopActionByTag(record->actions[i]->getTag());
}

void GXLayerJson1x::stopAllAnimation() {
    for (const auto& [name, record] : animations_) stopAnimation(name.c_str());
}

// True as long as one node still runs its track, so an animation played once counts as playing
// until its longest track ends.
bool GXLayerJson1x::isAnimationPlaying(const char* name) {
    const GXJsonAnimation* record = findAnimation(name);
    if (!record) return false;
    for (size_t i = 0; i < record->nodes.size(); ++i) {
        engine::Node* node = record->nodes[i].get();
        if (node && node->getActionByTag(record->actions[i]->getTag())) return true;
    }
    return false;
}

bool GXLayerJson1x::isAnimationLoop(const char* name) {
    const GXJsonAnimation* record = findAnimation(name);
    return record && record->loop;
}

// The length of one pass, for a looping animation too; 0 for an unknown name.
float GXLayerJson1x::getAnimationDuration(const char* name) {
    const GXJsonAnimation* record = findAnimation(name);
    return record ? record->duration : 0.0f;
}
