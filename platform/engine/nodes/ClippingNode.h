#pragma once
#include "engine/Node.h"
#include "engine/render/RenderCommand.h"

namespace engine {

/// Draws its children only where its stencil node draws (or, inverted, only where it does not), through the
/// 8-bit stencil buffer of the view or render target. The stencil is placed in the clipping node's space and
/// is itself not seen. With an alpha threshold below 1, the stencil's pictures take part only where their
/// alpha is above the threshold (0: every pixel that is not fully transparent); at 1 their whole rectangles
/// do. Clipping nodes nest up to 8 deep; deeper ones draw their children unclipped (logged once). Without a
/// visible stencil nothing is drawn, or everything when inverted.
class ClippingNode : public Node {
public:
    /// Without stencil; null when the view has no stencil buffer.
    static ClippingNode* create();
    /// With the stencil (held); null when the view has no stencil buffer.
    static ClippingNode* create(Node* stencil);
    ClippingNode();
    ~ClippingNode() override;
    /// False when the view was made without stencil bits.
    bool init() override;
    virtual bool init(Node* stencil);

    /// The stencil node (held, entered and exited with the clipping node); null removes it.
    virtual void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    /// 0..1; below 1 the stencil subtree draws with the alpha-test program.
    virtual void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return alphaThreshold_; }
    virtual void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

private:
    /// The stencil state around one visit, saved before and restored after it.
    struct StencilState {
        bool enabled = false;
        int writeMask = 0, func = 0, ref = 0, valueMask = 0, fail = 0, depthFail = 0, depthPass = 0;
        unsigned char depthWrite = 1;
    };

    void useAlphaTestOnStencil();
    void beginStencil();
    void endStencil();
    void endClipping();
    /// Puts back the stencil state saved by `beginStencil`.
    void restoreStencil() const;

    Node* stencil_ = nullptr;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
    /// The stencil bit of this node during a visit; 0 when nested too deep to clip.
    int maskLayer_ = 0;
    StencilState saved_;
    GroupCommand group_;
    CustomCommand beginCommand_;
    CustomCommand stencilDrawnCommand_;
    CustomCommand endCommand_;
};

}  // namespace engine
