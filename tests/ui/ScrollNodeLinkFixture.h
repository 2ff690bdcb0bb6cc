#pragma once
#include <cstdint>
#include <vector>

#include "base/Clock.h"
#include "base/Geometry.h"
#include "engine/Node.h"
#include "support/TestApp.h"

namespace scrolltest {

/// A finger down at `from`, moved to `to` in `moves` equal steps spread evenly over `milliseconds` of the
/// virtual clock, and lifted there; no frame runs in between.
inline void swipe(testsupport::TestApp& app, const engine::Vec2& from, const engine::Vec2& to, int64_t milliseconds,
                  int moves = 1) {
    app.touchBegan(0, from);
    for (int i = 1; i <= moves; ++i) {
        engine::Clock::advance(static_cast<double>(milliseconds) / 1000.0 / moves);
        app.touchMoved(0, from.lerp(to, static_cast<float>(i) / static_cast<float>(moves)));
    }
    app.touchEnded(0, to);
}

/// Plain nodes of the widths and the height.
inline std::vector<engine::Node*> boxes(const std::vector<float>& widths, float height = 100.0f) {
    std::vector<engine::Node*> nodes;
    for (float width : widths) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(width, height));
        nodes.push_back(node);
    }
    return nodes;
}

/// The x of each node in its parent's space.
inline std::vector<float> xsOf(const std::vector<engine::Node*>& nodes) {
    std::vector<float> xs;
    for (const engine::Node* node : nodes) xs.push_back(node->getPositionX());
    return xs;
}

}  // namespace scrolltest
