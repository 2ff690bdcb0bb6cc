#pragma once
#include <functional>

#include "engine/actions/Actions.h"

class GXBase;

namespace interaction {

/// The callback, or a step that does nothing in its place.
engine::FiniteTimeAction* orNothing(engine::CallFunc* callback);

/// Sets the tag and runs the action on the node.
void runTagged(engine::Node* node, engine::Action* action, int tag);

/// Runs the tagged animation now, or, with a delay above 0, from a pending start under `pendingTag` that
/// holds it until it fires (running `beforeStart` first), is stopped or goes away with the node.
void runNowOrLater(engine::Node* node, engine::Action* animation, float delay, int pendingTag,
                   const std::function<void()>& beforeStart = nullptr);

/// Whether the node is a framework node running an action with the tag.
bool runsOnFrameworkNode(engine::Node* node, int tag);

/// Stops the tag when it runs and then sets the node back to its rest scale; true when it ran.
bool stopRestoringScale(engine::Node* node, GXBase* base, int tag);

/// A scale-to (factor x sx, factor x sy) of the rest scale.
engine::ScaleTo* scaleToRest(float duration, const GXBase* base, float factorX, float factorY);

}  // namespace interaction
