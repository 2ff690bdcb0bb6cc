/*
 * Paints each path with two brushes by repeating on the second pen what the first has just done.
 * Each forwarding override finishes the inherited version before it calls into second_, and the
 * two pens keep separate run depths, last stamps and brush pools. Smooth lines need no override,
 * because the inherited method draws its pieces through the virtual line and curve methods. The
 * forwarding methods may run only after init has succeeded, since second_ is null until then.
 */
#include "framework/GXPenDouble.h"

#include "base/Ref.h"

GXPenDouble* GXPenDouble::create(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile) {
    auto* pen = new GXPenDouble();
    return engine::autoreleaseIfInitialised(pen, pen->init(brushFile, opacity, secondBrushFile));
}

bool GXPenDouble::init(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile) {
    if (!GXPen::init(brushFile)) return false;
    setPenOpacity(opacity);
    second_ = GXPen::create(secondBrushFile);
    if (!second_) return false;
    // The new pen is autoreleased, so being a child is what keeps it alive; second_ itself owns
    // nothing.
    addChild(second_, 1);
    return true;
}

void GXPenDouble::setPenRender(engine::RenderTexture* first, engine::RenderTexture* second) {
    setDrawContinuousLineRender(first);
    second_->setDrawContinuousLineRender(second);
}

void GXPenDouble::beginDrawContinuousLine() {
    GXPen::beginDrawContinuousLine();
    second_->beginDrawContinuousLine();
}

void GXPenDouble::endDrawContinuousLine() {
    GXPen::endDrawContinuousLine();
    second_->endDrawContinuousLine();
}

// The first pen has closed its own target before the second opens its one, so the two never nest.
void GXPenDouble::drawLine(const engine::Vec2& from, const engine::Vec2& to) {
    GXPen::drawLine(from, to);
    second_->drawLine(from, to);
}

void GXPenDouble::drawBezier(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2,
                             const engine::Vec2& p3) {
    GXPen::drawBezier(p0, p1, p2, p3);
    second_->drawBezier(p0, p1, p2, p3);
}

void GXPenDouble::drawQuadraticBezier(const engine::Vec2& p0, const engine::Vec2& control, const engine::Vec2& p2) {
    GXPen::drawQuadraticBezier(p0, control, p2);
    second_->drawQuadraticBezier(p0, control, p2);
}

void GXPenDouble::setPenSize(float scale) {
    GXPen::setPenSize(scale);
    second_->setPenSize(scale);
}

void GXPenDouble::setDrawStep(int step) {
    GXPen::setDrawStep(step);
    second_->setDrawStep(step);
}

void GXPenDouble::resetBatchIndex() {
    GXPen::resetBatchIndex();
    second_->resetBatchIndex();
}
