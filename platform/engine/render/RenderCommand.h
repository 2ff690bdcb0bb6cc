#pragma once
#include <functional>

#include "base/Mat4.h"

namespace engine {

class Renderer;

/// A unit of drawing queued during a visit and executed by the renderer in order of global z, then queue order.
class RenderCommand {
public:
    enum class Type { CUSTOM, GROUP, BATCHED };

    virtual ~RenderCommand() = default;
    Type getType() const { return type_; }
    float getGlobalZOrder() const { return globalZOrder_; }

protected:
    explicit RenderCommand(Type type) : type_(type) {}
    void setGlobalZOrder(float z) { globalZOrder_ = z; }

private:
    Type type_;
    float globalZOrder_ = 0.0f;
};

/// Runs a function on the GL thread when the queue executes. The function may change raw GL state; the
/// renderer forgets its cached state afterwards. Batching never crosses a custom command.
class CustomCommand : public RenderCommand {
public:
    CustomCommand() : RenderCommand(Type::CUSTOM) {}
    /// Sets the global z the command sorts by.
    void init(float globalZOrder) { setGlobalZOrder(globalZOrder); }
    /// Also records the model-view transform the function may read.
    void init(float globalZOrder, const Mat4& transform, uint32_t flags) {
        setGlobalZOrder(globalZOrder);
        transform_ = transform;
        (void)flags;
    }
    const Mat4& getTransform() const { return transform_; }

    std::function<void()> func;

private:
    Mat4 transform_;
};

/// Brackets commands queued between `Renderer::pushGroup` and `popGroup` into their own queue, executed in
/// place (render textures redirect their subtree this way).
class GroupCommand : public RenderCommand {
public:
    GroupCommand() : RenderCommand(Type::GROUP) {}
    /// Takes a fresh queue of the renderer; call once per frame before pushing the group.
    void init(float globalZOrder);
    int getRenderQueueId() const { return queueId_; }

private:
    int queueId_ = -1;
};

/// Commands the renderer may merge with neighbours that share their state (sprites and the like).
/// `batchKey` says which neighbours; `appendTo` adds the command's geometry to the open batch.
class BatchedCommand : public RenderCommand {
public:
    /// Commands of equal non-zero key are drawn together; 0 never merges.
    virtual unsigned long long batchKey() const { return 0; }
    /// Draws this command, or the open batch it belongs to, at once.
    virtual void execute(Renderer* renderer) = 0;

protected:
    BatchedCommand() : RenderCommand(Type::BATCHED) {}
    using RenderCommand::setGlobalZOrder;
};

}  // namespace engine
