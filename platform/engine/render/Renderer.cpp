/*
 * Queues render commands and runs them in order of global z. Commands go to the queue on top of
 * the group stack; render() runs queue 0, and a group command met there runs its own queue in
 * place. Triangles pile up in the shared batch, which is flushed before anything else draws and at
 * the end of each queue.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/TrianglesBatch.h"

namespace engine {

// Takes a new queue on each call. Its id dies when the outermost render() ends, so a group needs
// init again for the next frame.
void GroupCommand::init(float globalZOrder) {
    setGlobalZOrder(globalZOrder);
    queueId_ = Director::getInstance()->getRenderer()->createRenderQueue();
}

Renderer::Renderer() : queues_(1), groupStack_{0}, trianglesBatch_(std::make_unique<TrianglesBatch>(this)) {}

Renderer::~Renderer() = default;

void Renderer::addCommand(RenderCommand* command) {
    if (command) queues_[static_cast<size_t>(groupStack_.back())].push_back(command);
}

void Renderer::pushGroup(int renderQueueId) {
    if (renderQueueId >= 0 && static_cast<size_t>(renderQueueId) < queues_.size()) groupStack_.push_back(renderQueueId);
}

void Renderer::popGroup() {
    // The bottom entry, queue 0, stays, so addCommand has a queue to add to.
    if (groupStack_.size() > 1) groupStack_.pop_back();
}

int Renderer::createRenderQueue() {
    queues_.emplace_back();
    return static_cast<int>(queues_.size() - 1);
}

void Renderer::flushBatch() { trianglesBatch_->flush(); }

void Renderer::executeQueue(int queueId) {
    // Taken out first: commands may queue more (they go to the next render).
    std::vector<RenderCommand*> queue;
    queue.swap(queues_[static_cast<size_t>(queueId)]);
    // Stable, so equal z keeps queue order: A, B, C with z 0, -1, 0 run as B, A, C.
    std::stable_sort(queue.begin(), queue.end(), [](const RenderCommand* a, const RenderCommand* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    for (RenderCommand* command : queue) {
        switch (command->getType()) {
            case RenderCommand::Type::CUSTOM: {
                // Triangles queued earlier must reach GL first, or they would cover what the
                // function draws.
                flushBatch();
                auto* custom = static_cast<CustomCommand*>(command);
                if (custom->func) custom->func();
                invalidateStateCache();
                break;
            }
            case RenderCommand::Type::GROUP:
                flushBatch();
                executeQueue(static_cast<GroupCommand*>(command)->getRenderQueueId());
                break;
            case RenderCommand::Type::BATCHED:
                static_cast<BatchedCommand*>(command)->execute(this);
                break;
        }
    }
    flushBatch();
}

void Renderer::discardQueuedCommands() {
    queues_.assign(1, {});
    groupStack_.assign(1, 0);
}

void Renderer::render() {
    ++rendering_;
    executeQueue(0);
    --rendering_;
    // A command may call render() itself; the inner call leaves the group queues alone because the
    // outer one may still have groups to run.
    if (rendering_ == 0) {
        // Group queues belong to one frame.
        queues_.resize(1);
        groupStack_.assign(1, 0);
    }
}

void Renderer::renderGroup(int renderQueueId) {
    if (renderQueueId <= 0 || static_cast<size_t>(renderQueueId) >= queues_.size()) return;
    // Counted as rendering, so a render() called by one of these commands does not drop the other
    // group queues.
    ++rendering_;
    executeQueue(renderQueueId);
    --rendering_;
}

void Renderer::clear() {
    // glClear obeys the depth mask: with depth writes off the depth buffer would keep its old
    // values.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::invalidateStateCache() { gl::invalidateStateCache(); }

}  // namespace engine
