#pragma once
// The progress bar of a cooking step: a bar progress timer that takes the place of the layout's bar picture
// inside its frame, its percentage moved in steps, and its hiding for the photo.

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace cooking {

/// A bar progress timer of the picture filling from left to right, at 0 %, with the picture's position and
/// z order in the picture's parent; the picture is removed. Null (nothing changed) for a null picture, one
/// without a parent or when the timer cannot be made.
engine::ProgressTimer* replaceWithStepBar(engine::Sprite* picture);

/// The bar's percentage changed by the amount and kept to 0..100; nothing for a null bar.
void addStepBarProgress(engine::ProgressTimer* bar, float amount);

/// Shows or hides the bar and its frame; nothing for a null bar (the frame stays as it is).
void setStepBarShown(engine::ProgressTimer* bar, engine::Node* frame, bool shown);

}  // namespace cooking
