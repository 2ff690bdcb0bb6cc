#pragma once
// The parts the heads-up widgets (heart counter, level widget) share: their content layer, taken from one
// layout, and the rewards that fly into them.

#include <functional>
#include <vector>

#include "base/Geometry.h"

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine
class GXLayer;

namespace rewardflight {

/// The layout that holds the content of both widgets.
constexpr const char* kWidgetLayout = "game/json/sroll_double.json";
/// Local z-order of a flying reward in its widget.
constexpr int kFlyingZOrder = 100;

/// Runs on a reward as it reaches its widget.
using Arrival = std::function<void(engine::Node* reward)>;
/// Runs once, after the last reward of a flight faded out; empty for none.
using Done = std::function<void()>;

/// Builds the widget layout and moves its layer of that name into the widget at (0, 0); null, with a log
/// line naming `owner`, when the layout cannot be built or has no such layer.
GXLayer* adoptLayoutLayer(engine::Node* widget, const char* layerName, const char* owner);

/// The start of a flight from the node: its position taken through its parent into world space (its own
/// position when it has no parent), then into the widget's space, plus the offset. A null node, logged,
/// starts at the widget's origin.
engine::Vec2 startFromNode(const engine::Node* widget, const engine::Node* from, const engine::Vec2& offset);

/// How the rewards of one flight look, where they go and what their arrival does.
struct Flight {
    /// Picture of every reward; a picture that cannot be loaded flies as an empty sprite.
    const char* picture;
    float scale;
    /// Start and target in the widget's space.
    engine::Vec2 start;
    engine::Vec2 target;
    Arrival arrival;
};

/// Flies `count` new pictures into the widget, reward i starting i x 0.1 s late: it scatters upwards from the
/// start in 0.3 s while fading in, waits 0.02 to 0.20 s, reaches the target in 0.35 s, arrives, fades out in
/// 0.2 s and is removed; `done` runs after the last has faded out. Per reward the draws are the scatter's
/// side, sideways reach, upward reach and then the wait. Nothing for a count of 0 or less.
void fly(engine::Node* widget, const Flight& flight, int count, const Done& done);

/// Runs the flight of one reward that is already in its widget: a wait of index x 0.1 s, the steps given,
/// 0.35 s to the target, the arrival, a 0.2 s fade out, `done` when set, and its removal.
void land(engine::Node* reward, int index, std::vector<engine::FiniteTimeAction*> steps, const engine::Vec2& target,
          const std::function<void()>& arrival, const Done& done);

/// The arrival sparkle of every reward at the reward's place in its parent, with its sound.
void playArrivalSparkle(engine::Node* reward);

}  // namespace rewardflight
