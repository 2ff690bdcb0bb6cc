/*
 * Lets a test put a function into the render queue at its node's place in the drawing order; each
 * visit queues the command, and the function runs once the renderer reaches it.
 */
#pragma once
#include <functional>
#include <utility>

#include "engine/Node.h"
#include "engine/render/RenderCommand.h"
#include "engine/render/Renderer.h"

namespace rendertest {

/// Runs a function as a custom command where it is visited.
class CommandNode : public engine::Node {
public:
    static CommandNode* create(std::function<void()> fn) {
        auto* node = engine::createAutoreleased<CommandNode>();
        node->fn_ = std::move(fn);
        return node;
    }
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override {
        command_.init(globalZOrder_, transform, flags);
        // Copied rather than moved, so the node still has its function when it is visited again in
        // a later frame.
        command_.func = fn_;
        renderer->addCommand(&command_);
    }

private:
    std::function<void()> fn_;
    engine::CustomCommand command_;
};

}  // namespace rendertest
