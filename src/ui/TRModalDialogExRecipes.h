#pragma once
// The show and close animations of the animated dialog's kinds 3 to 10, as data.

#include <functional>
#include <vector>

#include "base/Geometry.h"

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

namespace dialogrecipes {

/// The sound keys of showing and closing.
constexpr const char* kPopupSound = "Common:popup";
constexpr const char* kCloseSound = "Common:close";

/// What a recipe reads of the content when it starts.
struct ContentPose {
    /// The content's saved rest scale.
    float scale = 1.0f;
    /// The content node's position.
    engine::Vec2 position;
    /// The content node's height.
    float height = 0.0f;
    /// The window height.
    float windowHeight = 0.0f;
};

/// One kind's animation: the dialog applies the mask duration, the preparation and the framework fade, then
/// runs the steps as one sequence on the content node.
struct Recipe {
    /// Seconds the dialog's mask fades take from now on; negative leaves them.
    float maskDuration = -1.0f;
    /// Seconds of the content's framework fade (in on show, out on close); 0 for none.
    float fadeDuration = 0.0f;
    /// Seconds before the close fade starts.
    float fadeDelay = 0.0f;
    /// Sets the content node up before the steps; may be empty.
    std::function<void(engine::Node*, const ContentPose&)> prepare;
    /// The steps of the sequence.
    std::function<std::vector<engine::FiniteTimeAction*>(const ContentPose&)> steps;
};

/// The show recipe of kinds 3 to 10; null for other kinds.
const Recipe* showRecipe(int kind);
/// The close recipe of kinds 3 to 10; null for other kinds.
const Recipe* closeRecipe(int kind);

}  // namespace dialogrecipes
