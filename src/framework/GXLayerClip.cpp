#include <algorithm>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/render/Renderer.h"
#include "framework/GXLayer.h"
#include "framework/GXUtils.h"

// The scissor functions run inside the renderer's custom commands, where the scissor state may change (the
// renderer forgets its cached state after each). The box is kept in pixels of the framebuffer drawn into.

namespace {

using engine::GLView;

/// The part both boxes cover; zero when they do not overlap.
engine::Rect intersection(const engine::Rect& a, const engine::Rect& b) {
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    if (maxX <= minX || maxY <= minY) return engine::Rect::ZERO;
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

/// World points to window pixels through the view's scale and viewport.
engine::Rect worldToWindowPixels(const engine::Rect& world) {
    const GLView* view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->pointsToFramePixels(world) : world;
}

}  // namespace

void GXLayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    if (!clipEnabled_) {
        GXProtectedNodeHost::visit(renderer, parentTransform, parentFlags);
        return;
    }
    if (!isVisible()) return;
    // The transform the layer is drawn with, not its place on screen: a capture draws it elsewhere.
    const engine::Mat4 clipSpace = clipAreaInParentSpace_ ? parentTransform : parentTransform * getNodeToParentTransform();
    beforeVisitCommand_.init(getGlobalZOrder(), clipSpace, parentFlags);
    renderer->addCommand(&beforeVisitCommand_);
    GXProtectedNodeHost::visit(renderer, parentTransform, parentFlags);
    afterVisitCommand_.init(getGlobalZOrder());
    renderer->addCommand(&afterVisitCommand_);
}

void GXLayer::onBeforeVisitScissor() {
    outerScissorEnabled_ = GLView::isScissorEnabled();
    if (outerScissorEnabled_) outerScissorBox_ = GLView::getScissorBoxInPixels();
    GLView::setScissorTestEnabled(true);

    const engine::Rect world = engine::RectApplyTransform(clipArea_, beforeVisitCommand_.getTransform());
    // A capture draws into a texture at one point per pixel (a frame-size capture scales the node itself).
    const engine::Rect box = GXUtils::s_isCaptureScreen ? world : worldToWindowPixels(world);
    GLView::setScissorBoxInPixels(outerScissorEnabled_ ? intersection(box, outerScissorBox_) : box);
}

void GXLayer::onAfterVisitScissor() {
    // A capture's texture has its own viewport, which the window's must not replace mid-capture.
    if (!GXUtils::s_isCaptureScreen) engine::Director::getInstance()->setViewport();
    if (outerScissorEnabled_) GLView::setScissorBoxInPixels(outerScissorBox_);
    else GLView::setScissorTestEnabled(false);
}
