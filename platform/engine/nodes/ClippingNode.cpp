/*
 * Masks a subtree by a stencil node, giving each open clipping node one bit of the stencil buffer.
 * `visit` makes no GL calls itself: it queues a group holding begin, the stencil's drawing,
 * stencil-drawn, the children's drawing and end, in that order, and the GL work happens when the
 * renderer runs them. Begin saves the GL state in `saved_` for end to put back, and the bit chosen
 * for the visit lives in `maskLayer_`. The stencil is not a child, so the life-cycle overrides
 * have to pass their events on to it.
 */
#include "engine/nodes/ClippingNode.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "base/Log.h"
#include "engine/render/GLProgramCache.h"
#include "engine/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderNames.h"
#include "engine/render/GLProgramState.h"

namespace engine {
namespace {

constexpr int kStencilBits = 8;

/// How many clipping nodes are open while the queue executes (one stencil bit each).
int openLayers = 0;

GLProgramState* alphaTestState() {
    return GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST_NO_MV);
}

void setProgramStateOfSubtree(Node* node, GLProgramState* state) {
    node->setGLProgramState(state);
    for (Node* child : node->getChildren()) setProgramStateOfSubtree(child, state);
}

}  // namespace

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    return autoreleaseIfInitialised(node, node->init(stencil));
}

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    // Others may hold the stencil too, so its link back to this node is cleared before the
    // release; otherwise it could point at a dead parent.
    if (stencil_) {
        stencil_->setParent(nullptr);
        stencil_->release();
    }
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    if (GLView::getGLContextAttrs().stencilBits < kStencilBits) {
        log("clipping: the view has no 8-bit stencil buffer");
        return false;
    }
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    if (stencil_) {
        if (running_) stencil_->onExit();
        stencil_->setParent(nullptr);
    }
    assignRetained(stencil_, stencil);
    if (!stencil_) return;
    // A parent link lets the stencil convert coordinates; it is still not a child.
    stencil_->setParent(this);
    useAlphaTestOnStencil();
    // A stencil set while the node is already running has missed its enter events, so they are
    // replayed here, the second only if the node has had it too.
    if (running_) {
        stencil_->onEnter();
        if (transitionFinished_) stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::setAlphaThreshold(float threshold) {
    alphaThreshold_ = std::clamp(threshold, 0.0f, 1.0f);
    useAlphaTestOnStencil();
}

void ClippingNode::useAlphaTestOnStencil() {
    if (stencil_ && alphaThreshold_ < 1.0f) setProgramStateOfSubtree(stencil_, alphaTestState());
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

// Leaving runs in the reverse order of entering: the stencil first, then the node itself.
void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!visible_) return;
    const VisitScope scope(*this, parentTransform, parentFlags);
    const uint32_t flags = scope.flags();
    if (!stencil_ || !stencil_->isVisible()) {
        // Nothing to clip by: nothing is inside, everything is outside.
        if (inverted_) visitChildrenAndDraw(renderer, flags);
    } else {
        // The renderer gets pointers to these member commands and the callbacks capture `this`, so
        // the node must stay alive until the queue has run.
        group_.init(globalZOrder_);
        renderer->addCommand(&group_);
        renderer->pushGroup(group_.getRenderQueueId());
        beginCommand_.init(globalZOrder_);
        beginCommand_.func = [this] { beginStencil(); };
        renderer->addCommand(&beginCommand_);
        stencil_->visit(renderer, modelViewTransform_, flags);
        stencilDrawnCommand_.init(globalZOrder_);
        stencilDrawnCommand_.func = [this] { endStencil(); };
        renderer->addCommand(&stencilDrawnCommand_);
        visitChildrenAndDraw(renderer, flags);
        endCommand_.init(globalZOrder_);
        endCommand_.func = [this] { endClipping(); };
        renderer->addCommand(&endCommand_);
        renderer->popGroup();
    }
}

// The stencil draws no colour: every fragment fails the test and only writes this node's bit.
void ClippingNode::beginStencil() {
    // The state is read back from GL rather than assumed: inside another clipping node it holds
    // that node's test, which must be in force again for its remaining children.
    StencilState& s = saved_;
    s.enabled = glIsEnabled(GL_STENCIL_TEST) == GL_TRUE;
    glGetIntegerv(GL_STENCIL_WRITEMASK, &s.writeMask);
    glGetIntegerv(GL_STENCIL_FUNC, &s.func);
    glGetIntegerv(GL_STENCIL_REF, &s.ref);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &s.valueMask);
    glGetIntegerv(GL_STENCIL_FAIL, &s.fail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &s.depthFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &s.depthPass);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &s.depthWrite);

    glEnable(GL_STENCIL_TEST);
    // Counted up even when no bit is left, because `endClipping` counts down in either case. The
    // outermost node gets layer 0, one nested in it layer 1.
    const int layer = openLayers++;
    if (layer >= kStencilBits) {
        static bool logged = false;
        if (!logged) log("clipping: more than %d nested clipping nodes draw unclipped", kStencilBits);
        logged = true;
        // The stencil draws nothing and writes nothing.
        maskLayer_ = 0;
        glStencilMask(0);
        glStencilFunc(GL_NEVER, 0, 0);
        return;
    }
    maskLayer_ = 1 << layer;
    // The write mask also limits `glClear`, so the clear below touches this node's bit and leaves
    // those of the enclosing nodes alone.
    glStencilMask(static_cast<GLuint>(maskLayer_));
    // Inside the stencil the bit becomes 1 (0 when inverted); everywhere else it starts as the opposite.
    glClearStencil(inverted_ ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The clear value is global GL state; left at 0xFF, a later stencil clear elsewhere would fill
    // the buffer with ones.
    glClearStencil(0);
    glDepthMask(GL_FALSE);
    // GL_NEVER sends every fragment to the fail operation: GL_REPLACE sets this node's bit from
    // the reference, GL_ZERO clears it. Fragments discarded by the alpha-test program never get
    // that far and leave the bit as cleared.
    glStencilFunc(GL_NEVER, maskLayer_, static_cast<GLuint>(maskLayer_));
    glStencilOp(inverted_ ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    if (alphaThreshold_ < 1.0f) alphaTestState()->setUniformFloat(shader::UNIFORM_ALPHA_TEST_VALUE, alphaThreshold_);
}

// Children draw where this node's bit and those of the clipping nodes around it are all set.
void ClippingNode::endStencil() {
    glDepthMask(saved_.depthWrite);
    // Too deep for a bit of its own: going back to the saved state lets the children draw under
    // the enclosing nodes' test alone.
    if (!maskLayer_) {
        restoreStencil();
        return;
    }
    // All bits up to this one: for the third nested node `maskLayer_` is 4 and the mask 4 | 3 = 7,
    // so a pixel passes only with bits 0 to 2 set. Inverted nodes need no special case, as their
    // bit was written the other way round.
    const int mask = maskLayer_ | (maskLayer_ - 1);
    glStencilFunc(GL_EQUAL, mask, static_cast<GLuint>(mask));
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void ClippingNode::endClipping() {
    restoreStencil();
    --openLayers;
}

void ClippingNode::restoreStencil() const {
    const StencilState& s = saved_;
    glStencilFunc(static_cast<GLenum>(s.func), s.ref, static_cast<GLuint>(s.valueMask));
    glStencilOp(static_cast<GLenum>(s.fail), static_cast<GLenum>(s.depthFail), static_cast<GLenum>(s.depthPass));
    glStencilMask(static_cast<GLuint>(s.writeMask));
    // `beginStencil` switched the test on; inside another clipping node it was on before and must
    // stay so.
    if (!s.enabled) glDisable(GL_STENCIL_TEST);
}

}  // namespace engine
