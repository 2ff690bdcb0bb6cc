#pragma once
#include <functional>
#include <string>

namespace engine {
class Action;
class Node;
}  // namespace engine
class GXSkeletonAnimation;
class GXSprite;

/// What the finger hints share: finding or making their fingers, their sounds and their delayed starts.
namespace tipfinger {

/// The parent's finger picture of the name, else a new one prepared (may be empty) and added at the z-order;
/// null without parent, when the picture cannot be loaded or when another kind of node has the name.
GXSprite* findPicture(engine::Node* parent, const std::string& name, int zOrder,
                      const std::function<void(GXSprite*)>& prepare = nullptr);
/// The parent's pinch skeleton, else a new one added at its z-order; null as for findPicture.
GXSkeletonAnimation* findPinch(engine::Node* parent);
/// The parent's child of the name after all its actions stopped; null when it has none.
engine::Node* stopFinger(engine::Node* parent, const std::string& name);

/// Plays the sound key through the game's audio controller with its row's timing.
void playSound(const char* key);
/// After the delay (an untagged wait on the node), runs the action made then under the tag.
void startAfterDelay(engine::Node* node, float delay, int tag, const std::function<engine::Action*()>& make);

}  // namespace tipfinger
