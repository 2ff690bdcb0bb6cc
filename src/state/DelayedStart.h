#pragma once

namespace engine {
class Action;
class Node;
}  // namespace engine

/// Runs the action on the node at once when `delay` is 0 or less; otherwise keeps it alive and runs a starter,
/// tagged `starterTag`, that hands it to the node after the delay. A starter stopped before its delay lets the
/// kept action go unrun.
void runAfterDelay(engine::Node* node, engine::Action* action, float delay, int starterTag);
