/*
 * Turns the posed skeleton into renderer commands and works out the node's bounding box. `draw`
 * takes a `Drawing` from a pool that starts over with each new frame number, fills it and queues
 * one command per run of triangles.
 */
#include "skeleton/SkeletonAnimation.h"

#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Texture2D.h"
#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Source factor ONE blends premultiplied colours.
constexpr unsigned int kBlendOne = 1;

}  // namespace

SkeletonAnimation::Drawing& SkeletonAnimation::nextDrawing() {
    const unsigned int frame = Director::getInstance()->getTotalFrames();
    if (frame != drawingFrame_) {
        drawingFrame_ = frame;
        drawingsUsed_ = 0;
    }
    // The pool grows to the largest number of visits seen in one frame and is then reused. Holding
    // each `Drawing` by pointer keeps its address fixed while the vector grows, which the queued
    // commands rely on.
    if (drawingsUsed_ == drawings_.size()) drawings_.push_back(std::make_unique<Drawing>());
    return *drawings_[drawingsUsed_++];
}

void SkeletonAnimation::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!skeleton_ || !programState_) return;
    Drawing& drawing = nextDrawing();
    const Color4F tint(displayedColor_, displayedOpacity_ / 255.0f);
    drawing.triangles.build(*skeleton_, tint, blendFunc_.src == kBlendOne);
    const size_t runs = drawing.triangles.getRunCount();
    // Sized before the loop, because the renderer is given pointers to the elements; growing the
    // vector later could move them.
    drawing.commands.resize(runs);
    for (size_t i = 0; i < runs; ++i) {
        const SkeletonTriangles::Run& run = drawing.triangles.getRun(i);
        TrianglesCommand::Triangles triangles;
        triangles.vertices = run.vertices.data();
        triangles.indices = run.indices.data();
        triangles.vertexCount = static_cast<int>(run.vertices.size());
        triangles.indexCount = static_cast<int>(run.indices.size());
        drawing.commands[i].init(globalZOrder_, run.texture->getName(), programState_, blendFunc_, triangles, transform);
        renderer->addCommand(&drawing.commands[i]);
    }
}

Rect SkeletonAnimation::getBoundingBox() const {
    if (!skeleton_) return Rect(position_.x, position_.y, 0, 0);
    const Rect bounds = skeleton_->getBounds();
    // A negative scale swaps the edges: 10 to 30 at scale -1 gives -10 and -30, hence the `min`
    // for the origin and `fabs` for the width of 20.
    const float x1 = bounds.origin.x * scaleX_, x2 = (bounds.origin.x + bounds.size.width) * scaleX_;
    const float y1 = bounds.origin.y * scaleY_, y2 = (bounds.origin.y + bounds.size.height) * scaleY_;
    return Rect(position_.x + std::min(x1, x2), position_.y + std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
}

}  // namespace engine
