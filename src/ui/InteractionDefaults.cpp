/*
 * Turns optional arguments into plain ones and forwards them to the full animation calls. The
 * Default functions replace each missing value with a fixed one, and the shorter variants wrap
 * their few arguments in UnionData and go through those Default functions. Wrappers made here are
 * owned by unique_ptr and last just for the call, while values passed in by a caller are only
 * read.
 */
#include <memory>

#include "ui/Interaction.h"
#include "ui/UnionData.h"

using engine::CallFunc;
using engine::Node;
using engine::Vec2;

namespace {

/// A value made for one call and freed when the call returns.
using OneCallValue = std::unique_ptr<UnionData>;

// Used as a temporary inside a call expression, the wrapper lives until that whole expression
// ends, so the pointer from get() stays valid throughout the forwarded call.
OneCallValue callbackValue(CallFunc* callback) { return OneCallValue(UnionData::create(callback)); }

}  // namespace

float Interaction::changeDefault(Node* node, TRAniTypeChange kind, const UnionData* delay, const UnionData* time,
                                 const UnionData* end) {
    // With nothing given this runs at once and returns 0.37.
    return change(node, kind, UnionData::floatOr(delay, 0.0f), UnionData::floatOr(time, 1.0f), UnionData::callbackOf(end));
}

void Interaction::idleDefault(Node* node, TRAniTypeIdle kind, const UnionData* delay, const UnionData* time,
                              const UnionData* cycle) {
    idle(node, kind, UnionData::floatOr(delay, 0.0f), UnionData::floatOr(time, 1.0f), UnionData::callbackOf(cycle));
}

float Interaction::showDefault(Node* node, TRAniTypeShow kind, const UnionData* delay, const UnionData* time,
                               const UnionData* fade, const UnionData* start, const UnionData* end) {
    // For kind 4 the default time of 1 means a final scale of 1, not a duration.
    return show(node, kind, UnionData::floatOr(delay, 0.0f), UnionData::floatOr(time, 1.0f), UnionData::floatOr(fade, 0.3f), UnionData::callbackOf(start),
                UnionData::callbackOf(end));
}

float Interaction::showWithStartFunc(Node* node, TRAniTypeShow kind, CallFunc* start) {
    return showDefault(node, kind, nullptr, nullptr, nullptr, callbackValue(start).get());
}

float Interaction::showWithEndFunc(Node* node, TRAniTypeShow kind, CallFunc* end) {
    // The values are told apart by position alone and share one pointer type, so a null too many
    // or too few still compiles and hands the callback to another parameter.
    return showDefault(node, kind, nullptr, nullptr, nullptr, nullptr, callbackValue(end).get());
}

float Interaction::hideDefault(Node* node, TRAniTypeHide kind, const UnionData* delay, const UnionData* time,
                               const UnionData* target, const UnionData* remove, const UnionData* start,
                               const UnionData* end) {
    // The far-off default point is a marker for "no target", not a place to shrink to. Without a
    // remove value the node ends hidden but stays in its parent.
    return hide(node, kind, UnionData::floatOr(delay, 0.0f), UnionData::floatOr(time, 1.0f), UnionData::pointOr(target, Vec2(-9999.0f, -9999.0f)),
                UnionData::boolOr(remove, false), UnionData::callbackOf(start), UnionData::callbackOf(end));
}

float Interaction::hideWithStartFunc(Node* node, TRAniTypeHide kind, CallFunc* start) {
    return hideDefault(node, kind, nullptr, nullptr, nullptr, nullptr, callbackValue(start).get());
}

float Interaction::hideWithEndFunc(Node* node, TRAniTypeHide kind, CallFunc* end) {
    return hideDefault(node, kind, nullptr, nullptr, nullptr, nullptr, nullptr, callbackValue(end).get());
}

void Interaction::tipDefault(Node* node, TRAniTypeTip kind, const UnionData* delay, const UnionData* repeat,
                             const UnionData* forever, const UnionData* pause, const UnionData* time,
                             const UnionData* start, const UnionData* end) {
    // A repeat of 0 leaves the count to the kind: 3, or 4 for kinds 4 and 5. Since forever
    // defaults to true, a caller giving nothing gets a tip that goes on, with pauses of 5, until
    // it is stopped.
    tip(node, kind, UnionData::floatOr(delay, 0.0f), UnionData::intOr(repeat, 0), UnionData::boolOr(forever, true), UnionData::floatOr(pause, 5.0f),
        UnionData::floatOr(time, 1.0f), UnionData::callbackOf(start), UnionData::callbackOf(end));
}

void Interaction::tipNotRepeat(Node* node, TRAniTypeTip kind, const UnionData* delay, const UnionData* repeat,
                               const UnionData* pause, const UnionData* time, const UnionData* start,
                               const UnionData* end) {
    // Replaces the default of true; passing null for forever would loop. A named local keeps the
    // wrapper alive across the next line.
    const OneCallValue once(UnionData::create(false));
    tipDefault(node, kind, delay, repeat, once.get(), pause, time, start, end);
}

void Interaction::tipWithStartFunc(Node* node, TRAniTypeTip kind, CallFunc* start) {
    // Only the callback is set, so the tip still loops for ever; for a single run with a callback
    // use tipNotRepeat.
    tipDefault(node, kind, nullptr, nullptr, nullptr, nullptr, nullptr, callbackValue(start).get());
}

void Interaction::tipWithEndFunc(Node* node, TRAniTypeTip kind, CallFunc* end) {
    tipDefault(node, kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, callbackValue(end).get());
}

float Interaction::moveDefault(Node* node, TRAniTypeMove kind, const Vec2& target, const UnionData* delay,
                               const UnionData* time, const UnionData* offset, const UnionData* speed,
                               const UnionData* start, const UnionData* end) {
    // A time of 0 selects the kind's own duration rather than an instant jump, and the speed
    // factor of 1 leaves that duration as it is.
    return move(node, kind, target, UnionData::floatOr(delay, 0.0f), UnionData::floatOr(time, 0.0f), UnionData::pointOr(offset, Vec2::ZERO),
                UnionData::floatOr(speed, 1.0f), UnionData::callbackOf(start), UnionData::callbackOf(end));
}

float Interaction::moveWithStartFunc(Node* node, TRAniTypeMove kind, const Vec2& target, CallFunc* start) {
    return moveDefault(node, kind, target, nullptr, nullptr, nullptr, nullptr, callbackValue(start).get());
}

float Interaction::moveWithEndFunc(Node* node, TRAniTypeMove kind, const Vec2& target, CallFunc* end) {
    // Five nulls stand for delay, time, offset, speed and start, so the callback lands on end.
    return moveDefault(node, kind, target, nullptr, nullptr, nullptr, nullptr, nullptr, callbackValue(end).get());
}

float Interaction::moveDelayWithEndFunc(Node* node, TRAniTypeMove kind, const Vec2& target, float delay,
                                        CallFunc* end) {
    // The delay has to be wrapped too, because moveDefault takes it as an optional value. With a
    // delay of 2 and a move lasting 0.5 the returned duration is 2.5.
    const OneCallValue wait(UnionData::create(delay));
    return moveDefault(node, kind, target, wait.get(), nullptr, nullptr, nullptr, nullptr, callbackValue(end).get());
}

void Interaction::scoreDefault(Node* node, TRAniTypeScore kind, const UnionData* offset, const UnionData* font,
                               const UnionData* value, const UnionData* count, const UnionData* callback) {
    // With nothing given this shows a single "+1" at the node's position. A replacement font needs
    // the ".fnt" ending to be loaded as a bitmap font.
    score(node, kind, UnionData::pointOr(offset, Vec2::ZERO), UnionData::textOr(font, "fonts/textnum.fnt"), UnionData::intOr(value, 1),
          UnionData::intOr(count, 1), UnionData::callbackOf(callback));
}
