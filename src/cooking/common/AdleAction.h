#pragma once

namespace engine {
class Node;
}

namespace cooking {

/// Action tag of the idle bob.
constexpr int kAdleActionTag = 3;
/// How far the bob rises and how long each half (up, down) takes.
constexpr float kAdleRise = 10.0f;
constexpr float kAdleHalfSeconds = 2.0f;

/// After the delay in seconds the node bobs for ever: up by kAdleRise in kAdleHalfSeconds and back down, each
/// half eased sine in-out, the whole run (delay included) under kAdleActionTag; it stands where it started
/// after every full bob. Nothing for null.
void addAdleAction(engine::Node* node, float delay);
/// Stops the node's action of kAdleActionTag and no other; the node stays where the bob left it. Nothing for
/// null.
void stopAdleAction(engine::Node* node);

}  // namespace cooking
