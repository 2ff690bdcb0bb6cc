/*
 * Turns touches and drawing calls into pen strokes on the canvas. A touch start takes an undo
 * snapshot, opens the pen's continuous line and stamps once; each drawn move adds a segment from
 * lastPoint_, and the touch end commits, smooths or discards what the stroke layer holds. Every
 * piece is drawn in a pass between beginDraw and endDraw, which share passTarget_ and choose
 * between the pen layers, the stroke layer and the picture. beginContinuousLine must run before
 * the first pass of a stroke, since it prepares the layers and the pen state that beginDraw looks
 * at.
 */
#include "engine/Node.h"
#include "engine/Touch.h"
#include "engine/textures/RenderTexture.h"
#include "framework/GXCanvas.h"
#include "framework/GXPen.h"
#include "framework/GXPenDouble.h"
#include "framework/GXUtils.h"

namespace {

/// Smooth strokes keep no point nearer than this to the last one.
constexpr float kSmoothMinimumMove = 5.0f;

}  // namespace

// ---- drawing passes ----

void GXCanvas::beginDraw() {
    if (!pen_) return;
    // Outside a continuous line the pass goes straight into the picture, even in temporary or
    // smooth mode.
    const bool continuous = pen_->isDrawContinuousLine();
    if (pen_->isDoublePen() && continuous) {
        // Each half of the pen renders into its own layer.
        passTarget_ = PassTarget::PenLayers;
        // The layers must be visible for endDraw to render them; it hides them again so that the
        // canvas does not also show them on its own.
        if (penLayer1_) penLayer1_->setVisible(true);
        if (penLayer2_) penLayer2_->setVisible(true);
    } else if ((temporaryLine_ || smoothLine_) && continuous) {
        passTarget_ = PassTarget::StrokeLayer;
        beginRender(strokeLayer_);
    } else {
        passTarget_ = PassTarget::Picture;
        beginRender(canvasRender_);
    }
}

void GXCanvas::endDraw() {
    if (!pen_) return;
    // The stored target decides, not the modes, so the target that was begun is the one that is
    // ended.
    switch (passTarget_) {
        case PassTarget::PenLayers:
            // The second brush always lies above the first.
            clearRender(strokeLayer_, kTransparent);
            // The pen layers hold the whole stroke so far, so the stroke layer is cleared and
            // composed anew in each pass. Adding to it would lay translucent parts over
            // themselves.
            beginRender(strokeLayer_);
            if (penLayer1_) penLayer1_->visit();
            if (penLayer2_) penLayer2_->visit();
            endRender(strokeLayer_);
            if (penLayer1_) penLayer1_->setVisible(false);
            if (penLayer2_) penLayer2_->setVisible(false);
            break;
        case PassTarget::StrokeLayer: endRender(strokeLayer_); break;
        case PassTarget::Picture: endRender(canvasRender_); break;
        case PassTarget::None: break;
    }
    passTarget_ = PassTarget::None;
    if (s_useRenderQueueMode) {
        // The flush comes before the rewind because queued commands may still use the brushes that
        // rewinding frees for reuse.
        flushRenderer();
        pen_->resetBatchIndex();
    }
}

void GXCanvas::drawLine(const engine::Vec2& from, const engine::Vec2& to) {
    // No pass is opened here; callers bracket the call with beginDraw and endDraw, as doTouchMoved
    // does.
    if (pen_) pen_->drawLine(from, to);
}

void GXCanvas::drawPoint(const engine::Vec2& point) { drawLine(point, point); }

void GXCanvas::drawBezier(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2,
                          const engine::Vec2& p3) {
    if (pen_) pen_->drawBezier(p0, p1, p2, p3);
}

void GXCanvas::drawSmoothLine(const std::vector<engine::Vec2>& points, float tension) {
    if (pen_) pen_->drawSmoothLine(points, tension);
}

// ---- touch drawing ----

void GXCanvas::setTouchDrawEnabled(bool enabled, bool temporaryLine, bool smoothLine, bool beginOnly) {
    touchDrawEnabled_ = enabled;
    temporaryLine_ = temporaryLine;
    smoothLine_ = smoothLine;
    beginOnly_ = beginOnly;
}

void GXCanvas::setTouchDrawOffset(const engine::Vec2& offset, bool inNodeSpace) {
    touchDrawOffset_ = offset;
    offsetInNodeSpace_ = inNodeSpace;
}

engine::Vec2 GXCanvas::touchPosition(engine::Touch* touch) const {
    // On a canvas scaled by 2, an offset of 10 added after the conversion moves the stroke 10
    // canvas points, but added before it only 5.
    engine::Vec2 position = offsetInNodeSpace_ ? convertTouchToNodeSpace(touch) + touchDrawOffset_
                                               : convertToNodeSpace(touch->getLocation() + touchDrawOffset_);
    // With a height of 200, y 30 becomes 170. The offset is already included, so its y part is
    // mirrored too.
    if (flipY_) position.y = static_cast<float>(canvasHeight_) - position.y;
    return position;
}

void GXCanvas::onEnter() {
    GXLayer::onEnter();
    addTouchEventListener(true, false);
}

void GXCanvas::onExit() {
    removeTouchEventListener();
    GXLayer::onExit();
}

bool GXCanvas::touchBegan(engine::Touch* touch, engine::Event* event) {
    // A second finger never draws.
    if (!touchDrawEnabled_ || !isEnabled() || touchDrawing_) return false;
    // The tested position has offset and flip applied, so it is the place where the first stamp
    // would land.
    if (!touchDrawOutside_ && !touchRect_.containsPoint(touchPosition(touch))) return false;
    GXBase::touchBegan(touch, event);
    doTouchBegan(touch);
    return true;
}

void GXCanvas::touchMoved(engine::Touch* touch, engine::Event* event) {
    if (!touchDrawEnabled_) return;
    GXBase::touchMoved(touch, event);
    doTouchMoved(touch);
}

void GXCanvas::touchEnded(engine::Touch* touch, engine::Event* event) {
    if (!touchDrawEnabled_) return;
    GXBase::touchEnded(touch, event);
    doTouchEnded(touch);
}

void GXCanvas::doTouchBegan(engine::Touch* touch) {
    if (!pen_) return;
    touchDrawing_ = true;
    // Taken before the callback, so an offset changed there does not move this first stamp.
    const engine::Vec2 position = touchPosition(touch);
    if (onDrawBegan_) onDrawBegan_(this, touch);
    // The snapshot must precede all drawing, so that undo brings back the picture without this
    // stroke.
    pushUndo();
    lastPoint_ = position;
    if (smoothLine_) {
        touchDrawPoints_.clear();
        touchDrawSmoothPoints_.clear();
        touchDrawPoints_.push_back(position);
        // endContinuousLine restores this colour before it redraws the stroke smoothly.
        pen_->backupPenColor();
    }
    beginContinuousLine(true);
    beginDraw();
    drawPoint(position);
    endDraw();
    if (onDrawBeganAfter_) onDrawBeganAfter_(this, touch);
}

void GXCanvas::doTouchMoved(engine::Touch* touch) {
    if (!pen_ || beginOnly_) return;
    const engine::Vec2 position = touchPosition(touch);
    if (smoothLine_) {
        // lastPoint_ stays put on a skipped move, so short moves add up: two moves of 3 in one
        // direction are skipped once, then drawn as one segment of 6. A distance of exactly 5 is
        // drawn.
        if (position.distance(lastPoint_) < kSmoothMinimumMove) return;
        touchDrawPoints_.push_back(position);
    }
    beginDraw();
    drawLine(lastPoint_, position);
    endDraw();
    lastPoint_ = position;
    if (onDrawing_) onDrawing_(this, touch);
}

void GXCanvas::doTouchEnded(engine::Touch* touch) {
    if (!pen_) return;
    endContinuousLine(true);
    if (onDrawEnd_) onDrawEnd_(this, touch);
    // Cleared after the callback, so isTouchDrawing still answers true there.
    touchDrawing_ = false;
}

void GXCanvas::beginContinuousLine(bool direct) {
    auto* doublePen = dynamic_cast<GXPenDouble*>(pen_);
    if (doublePen) {
        createPenRender();
        // The pen layers are kept between strokes and would otherwise still show the previous one.
        clearRender(penLayer1_, kTransparent);
        clearRender(penLayer2_, kTransparent);
        doublePen->setPenRender(penLayer1_, penLayer2_);
    }
    if (!direct || doublePen || temporaryLine_ || smoothLine_) {
        createTempRender();
        clearRender(strokeLayer_, kTransparent);
        // Visibility shows the stroke live and also tells endContinuousLine that the layer is in
        // use. If it stays hidden, the stroke went straight into the picture.
        if (strokeLayer_) strokeLayer_->setVisible(true);
    }
    pen_->beginDrawContinuousLine();
}

void GXCanvas::endContinuousLine(bool finishing) {
    auto* doublePen = dynamic_cast<GXPenDouble*>(pen_);
    if (strokeLayer_ && strokeLayer_->isVisible()) {
        // Only a finished temporary stroke is thrown away.
        bool commit = !(finishing && temporaryLine_);
        if (finishing && smoothLine_ && !temporaryLine_) {
            // The rough stroke is replaced by a smooth one through its key points, spaced afresh.
            pen_->restorePenColor();
            computeBezierCurveKeyPoint(touchDrawPoints_, touchDrawSmoothPoints_);
            pen_->endDrawContinuousLine();
            // The line is reopened so that beginDraw still finds a continuous line and picks the
            // layers; otherwise the smooth stroke would go straight into the picture.
            pen_->beginDrawContinuousLine();
            if (doublePen) {
                clearRender(penLayer1_, kTransparent);
                clearRender(penLayer2_, kTransparent);
            }
            clearRender(strokeLayer_, kTransparent);
            beginDraw();
            pen_->drawSmoothLine(touchDrawSmoothPoints_, 0.0f);
            endDraw();
        }
        if (commit) {
            beginRender(canvasRender_);
            // The layer has to be still visible here, so it is hidden only after the commit.
            strokeLayer_->visit();
            endRender(canvasRender_);
            flushRenderer();
        }
        strokeLayer_->setVisible(false);
    }
    if (pen_->isPenAutoRotate()) {
        // The pen may put its one pending stamp.
        beginDraw();
        pen_->endDrawContinuousLine();
        endDraw();
    } else {
        pen_->endDrawContinuousLine();
    }
    // The pen lets go of its layers last, because ending the line above may still draw.
    if (doublePen) doublePen->setPenRender(nullptr, nullptr);
}

// ---- key points ----

void GXCanvas::computeBezierCurveKeyPoint(const std::vector<engine::Vec2>& points,
                                          std::vector<engine::Vec2>& keyPoints) {
    keyPoints.clear();
    const size_t n = points.size();
    // Fewer than three points have no inner corner, so they are returned as they are; an empty
    // stroke gives no key points.
    if (n < 3) {
        keyPoints = points;
        return;
    }
    constexpr float kTurnDegrees = 5.0f;
    constexpr float kRunLength = 10.0f;
    keyPoints.push_back(points.front());
    engine::Vec2 anchor = points.front();
    size_t runStart = 0;
    bool haveReference = false;
    float reference = 0.0f;
    float runLength = 0.0f;
    // For (0,0), (6,0), (12,0), (12,6), (12,12), the point (6,0) sets the reference. At (12,6) the
    // direction from the anchor has turned by about 27 degrees after 18 points of path, and the
    // corner (12,0) becomes a key point. The result is (0,0), (12,0), (12,12).
    for (size_t i = 1; i + 1 < n; ++i) {
        runLength += points[i - 1].distance(points[i]);
        const float direction = GXUtils::twoPointDegreeNormal(points[i], anchor);
        if (!haveReference) {
            reference = direction;
            haveReference = true;
            runStart = i;
            continue;
        }
        // Both limits must be exceeded: a turn of exactly 5 degrees or a path of exactly 10 adds
        // no key point.
        if (GXUtils::subDegree(direction, reference) <= kTurnDegrees || runLength <= kRunLength) continue;
        // Point i itself is the key when it directly follows runStart, as the search below then
        // has no candidate.
        size_t key = i;
        // The sharpest corner of the run; the first one wins a tie.
        float sharpest = 999.0f;
        for (size_t k = runStart + 1; k + 1 <= i; ++k) {
            // The angle between the two neighbours seen from point k is 180 on a straight path and
            // shrinks as the corner sharpens.
            const float corner = GXUtils::subDegree(GXUtils::twoPointDegreeNormal(points[k - 1], points[k]),
                                                    GXUtils::twoPointDegreeNormal(points[k + 1], points[k]));
            if (corner < sharpest) {
                sharpest = corner;
                key = k;
            }
        }
        keyPoints.push_back(points[key]);
        // The next run starts from point i, not from the key, which may lie further back.
        anchor = points[i];
        haveReference = false;
        runLength = 0.0f;
    }
    // The loop stops before the last point, so it is added just once, here.
    keyPoints.push_back(points.back());
}
