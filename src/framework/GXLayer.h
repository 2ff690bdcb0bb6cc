#pragma once
#include <cstdint>
#include <string>

#include "base/Geometry.h"
#include "base/Mat4.h"
#include "engine/Layer.h"
#include "engine/render/RenderCommand.h"
#include "framework/GXBase.h"
#include "framework/GXProtectedNodeHost.h"

/// The framework's layer: the engine's layer joined with GXBase, the base of pages, dialogs, widgets and
/// layout layers. It adds a scissor clip of its subtree (nested clips intersect), a protected node drawn
/// above the layer and its negative-z children but below the others, content rectangles made of its
/// framework children, and picture loading and variants forwarded to its framework children.
///
/// Subclasses provide their own create and chain their init to GXLayer::init. Lifecycle as the engine's node:
/// onEnter (touch listeners, then the engine's, then the protected node's), onEnterTransitionDidFinish,
/// onExitTransitionDidStart, onExit (touch state dropped and listeners removed first), cleanup; the protected
/// node follows each step after the layer.
class GXLayer : public GXProtectedNodeHost<engine::Layer>, public GXBase {
public:
    /// Cascades colour and opacity to the children (and to the protected node).
    GXLayer();

    /// The engine layer's init (sized to the window, anchor ignored for positioning).
    bool init() override;

    // Clip area.
    /// Clips the children to the rectangle, in the layer's space or in its parent's, and turns clipping on.
    void setClipArea(const engine::Rect& rect, bool inParentSpace);
    /// Turns clipping on or off, keeping the rectangle.
    void setClipEnabled(bool enabled) { clipEnabled_ = enabled; }
    /// Whether clipping is on.
    bool isClipAreaEnabled() const { return clipEnabled_; }

    // Content rectangles and pictures of the subtree.
    /// Seeds the bounds before the framework children are measured; does nothing here.
    virtual void initContentRectInWorldEdge(float* minX, float* minY, float* maxX, float* maxY);
    /// Shows the layer, then loads the pictures of every framework child.
    void loadSpriteTexture(bool async) override;
    /// Hides the layer, then unloads the pictures of every framework child.
    void unloadSpriteTexture() override;
    /// The size of the content rectangle in world space.
    engine::Size getContentScaleSize() override;
    /// The union of the framework children's world rectangles; the layer's own without framework children.
    engine::Rect getContentRectInWorld() override;
    /// getContentRectInWorld in the layer's space (bounding box); the default hit area.
    engine::Rect getContentRectInNode() override;
    /// (0, 0, content width, content height) in world space (bounding box).
    virtual engine::Rect getSelfRectInWorld();
    /// (0, 0, content width, content height).
    virtual engine::Rect getSelfRectInNode();
    /// A new autoreleased plain GXLayer with this layer's size, properties, protected node content and
    /// children (clip settings are not cloned); null when it cannot be initialised.
    GXBase* clone(bool copyAll, bool cloneOthers) override;
    /// Passes the variant to every framework child.
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& file, bool async) override;
    /// Passes the variant's removal to every framework child.
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;

    // Engine hooks.
    /// Adds the touch listeners, then the engine's enter, then the protected node's.
    void onEnter() override;
    /// Drops the touch state and removes the listeners, then the engine's exit, then the protected node's.
    void onExit() override;
    /// The engine's visit from the identity stays reachable beside the override.
    using engine::Layer::visit;
    /// Queues the subtree between the two scissor commands when clipping is on.
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    /// In the render queue: saves the outer scissor state and applies the clip, intersected with it.
    void onBeforeVisitScissor();
    /// In the render queue: restores the outer scissor state.
    void onAfterVisitScissor();

private:
    bool clipEnabled_ = false;
    engine::Rect clipArea_;
    bool clipAreaInParentSpace_ = false;
    bool outerScissorEnabled_ = false;
    /// In pixels of the target drawn into.
    engine::Rect outerScissorBox_;
    /// Also records the transform the clip area is given in, for the render queue.
    engine::CustomCommand beforeVisitCommand_;
    engine::CustomCommand afterVisitCommand_;
};
