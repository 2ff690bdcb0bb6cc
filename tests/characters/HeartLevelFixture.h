#pragma once
// The heads-up widgets' layout, pictures, sparkle and caption text, on a running scene with seeded draws.

#include <string>
#include <vector>

#include "characters/ModelFixture.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace heartleveltest {

/// Parts of the fixture files; each test writes the ones it needs missing out.
struct WidgetAssets {
    /// Nodes of "game/json/sroll_double.json" left out.
    std::vector<std::string> missingNodes;
    bool layout = true;
};

/// The heart counter's layer at (100, 700) with its label; the level layer at (300, 700) with its bar
/// sprite, number and caption; the flying pictures; the arrival sparkle; the caption's message.
class WidgetScene : public modeltest::ModelScene {
protected:
    static constexpr const char* kCaption = "Need level";

    void SetUp() override;
    /// Writes the assets (without a layout: removes it); SetUp wrote them whole.
    void writeAssets(const WidgetAssets& assets) const;
    /// The text of the label below the widget whose name starts with `name`.
    static std::string labelText(engine::Node* widget, const std::string& name);
    /// How many arrival sparkles the widget holds (they stay: the fixture sparkle never ends).
    static int sparkles(engine::Node* widget);
    /// The widget's flying pictures (its children at the flight's z-order).
    static std::vector<engine::Node*> flying(engine::Node* widget);
    /// Expects each reward hidden at the start, at the scale.
    static void expectWaiting(const std::vector<engine::Node*>& rewards, const engine::Vec2& start, float scale);
    /// A new widget at (200, 600) of the scene, on stage for a frame; null when it cannot be made.
    template <typename Widget>
    Widget* addWidget() {
        Widget* widget = Widget::create();
        if (!widget) return nullptr;
        widget->setPosition(200, 600);
        scene->addChild(widget);
        app.stepFrames(1);
        return widget;
    }
    /// A node at the world point, added to the scene.
    engine::Node* addNodeAt(const engine::Vec2& world);
};

}  // namespace heartleveltest
