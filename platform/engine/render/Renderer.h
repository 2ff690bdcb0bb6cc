#pragma once
#include <memory>
#include <vector>

#include "engine/render/RenderCommand.h"

namespace engine {

class TrianglesBatch;

/// Executes queued render commands. Commands are queued during a visit (or at any other time) and run when
/// the director renders the frame or at once through `render()`. Order: global z (negative, zero, positive),
/// equal global z in queue order. Group commands redirect the commands queued inside them to their own queue.
/// Owns the batch triangles commands draw through; its GL buffers go with the renderer, which must therefore
/// be destroyed while the context that drew is current. Main thread only.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Queues the command into the current queue. The command must live until it has executed.
    void addCommand(RenderCommand* command);
    /// Makes the group's queue current until `popGroup`.
    void pushGroup(int renderQueueId);
    void popGroup();
    /// A fresh queue id (used by group commands).
    int createRenderQueue();

    /// Executes everything queued so far, then empties the queues; synchronous.
    void render();
    /// Drops every queued command unexecuted and leaves every group (a director reset).
    void discardQueuedCommands();
    /// Executes one group's queue at once, leaving every other queue as it is (render textures in immediate
    /// mode). The group command itself must not be queued as well.
    void renderGroup(int renderQueueId);
    /// Clears the colour, depth and stencil buffers of the bound framebuffer.
    void clear();
    /// Forgets the GL state the engine caches (after raw GL calls).
    void invalidateStateCache();

    /// Statistics of the current frame; the director resets them before each frame.
    void addDrawnBatches(size_t n) { drawnBatches_ += n; }
    void addDrawnVertices(size_t n) { drawnVertices_ += n; }
    size_t getDrawnBatches() const { return drawnBatches_; }
    size_t getDrawnVertices() const { return drawnVertices_; }
    void clearDrawStats() { drawnBatches_ = drawnVertices_ = 0; }

    /// The batch triangles commands add to.
    TrianglesBatch& getTrianglesBatch() { return *trianglesBatch_; }
    /// Draws the open batch before something else draws.
    void flushBatch();

private:
    void executeQueue(int queueId);

    std::vector<std::vector<RenderCommand*>> queues_;
    std::vector<int> groupStack_;
    size_t drawnBatches_ = 0;
    size_t drawnVertices_ = 0;
    int rendering_ = 0;
    std::unique_ptr<TrianglesBatch> trianglesBatch_;
};

}  // namespace engine
