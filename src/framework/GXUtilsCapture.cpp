#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/nodes/ParallaxNode.h"
#include "engine/render/Renderer.h"
#include "engine/textures/RenderTexture.h"
#include "framework/GXUtils.h"

bool GXUtils::s_isCaptureScreen = false;
bool GXUtils::s_isCaptureScreenFrameSize = false;
engine::Vec2 GXUtils::s_isCaptureScreenOffset;

namespace {

using engine::Vec2;

/// Above any texture side GL allows, so the render texture refuses it; it also keeps the cast defined.
constexpr float kSideLimit = 1 << 20;

/// A rectangle side as whole pixels; 0, which no render texture takes, for NaN and sides beyond any target.
int pixelSide(float side) { return side >= 0.0f && side < kSideLimit ? static_cast<int>(side) : 0; }

/// What a capture moves on the captured node.
struct NodePlacement {
    explicit NodePlacement(const engine::Node* node)
        : scaleX(node->getScaleX()),
          scaleY(node->getScaleY()),
          position(node->getPosition()),
          anchor(node->getAnchorPoint()) {}

    void restore(engine::Node* node) const {
        node->setAnchorPoint(anchor);
        node->setPosition(position);
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
    }

    float scaleX;
    float scaleY;
    Vec2 position;
    Vec2 anchor;
};

/// The capture flags and the parallax visit offset, put back as they were when it goes.
class CaptureFlagsScope {
public:
    CaptureFlagsScope(bool frameSize, const Vec2& offset)
        : capturing_(GXUtils::s_isCaptureScreen),
          frameSize_(GXUtils::s_isCaptureScreenFrameSize),
          offset_(GXUtils::s_isCaptureScreenOffset),
          parallaxOffset_(engine::ParallaxNode::getVisitOffset()) {
        GXUtils::s_isCaptureScreen = true;
        GXUtils::s_isCaptureScreenFrameSize = frameSize;
        GXUtils::s_isCaptureScreenOffset = offset;
        engine::ParallaxNode::setVisitOffset(-offset);
    }
    ~CaptureFlagsScope() {
        GXUtils::s_isCaptureScreen = capturing_;
        GXUtils::s_isCaptureScreenFrameSize = frameSize_;
        GXUtils::s_isCaptureScreenOffset = offset_;
        engine::ParallaxNode::setVisitOffset(parallaxOffset_);
    }
    CaptureFlagsScope(const CaptureFlagsScope&) = delete;
    CaptureFlagsScope& operator=(const CaptureFlagsScope&) = delete;

private:
    bool capturing_;
    bool frameSize_;
    Vec2 offset_;
    Vec2 parallaxOffset_;
};

/// Renders the node into the target at once, with the capture flags up.
void renderCapture(engine::RenderTexture* target, engine::Node* node, bool frameSize) {
    const CaptureFlagsScope flags(frameSize, node->getPosition());
    target->beginWithClear(0, 0, 0, 0);
    node->visit();
    target->end();
    engine::Director::getInstance()->getRenderer()->render();
}

}  // namespace

engine::Texture2D* GXUtils::captureScreen(engine::Node* node, const engine::Rect& rect, bool frameSize) {
    if (!node) return nullptr;
    engine::Director* director = engine::Director::getInstance();
    engine::Rect area = rect;
    if (area.size.width == 0) area = engine::Rect(director->getVisibleOrigin(), director->getVisibleSize());

    const NodePlacement placement(node);
    const engine::GLView* view = director->getOpenGLView();
    const Vec2 scale = frameSize && view ? Vec2(view->getScaleX(), view->getScaleY()) : Vec2(1, 1);
    if (frameSize) {
        area.size.width *= scale.x;
        area.size.height *= scale.y;
        node->setScaleX(placement.scaleX * scale.x);
        node->setScaleY(placement.scaleY * scale.y);
    }
    node->setAnchorPoint(Vec2::ZERO);
    node->setPosition(-area.origin.x * scale.x, -area.origin.y * scale.y);

    // Autoreleased: it outlives the queued commands, which all run within this call.
    engine::RenderTexture* target =
        engine::RenderTexture::create(pixelSide(area.size.width), pixelSide(area.size.height),
                                      engine::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8_OES);
    if (target) renderCapture(target, node, frameSize);
    placement.restore(node);
    engine::Image* image = target ? target->newImage(true) : nullptr;
    return image ? holdLastScreenShotImage(image) : nullptr;
}

engine::Texture2D* GXUtils::captureScreen(engine::Node* node, bool frameSize) {
    return captureScreen(node, engine::Rect::ZERO, frameSize);
}
