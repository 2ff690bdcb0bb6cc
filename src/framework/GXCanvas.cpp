/*
 * Keeps a picture in an offscreen render target and resizes, clears, draws into, reads back and
 * copies it, together with the layers that strokes pass through. Drawing is bracketed by
 * beginRender and endRender, which apply the shared queue mode to the pass, and flushRenderer then
 * runs what was queued. A filled target slot holds its own reference besides the child list's, and
 * replaceRender and dropRender keep the two in step. A size change goes through recreateRender,
 * which carries the old picture into the new target.
 */
#include "framework/GXCanvas.h"

#include <cstdlib>

#include "base/Ref.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Image.h"
#include "engine/textures/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXPen.h"
#include "framework/GXUtils.h"

bool GXCanvas::s_useRenderQueueMode = true;
const engine::Color4F GXCanvas::kTransparent(0.0f, 0.0f, 0.0f, 0.0f);

namespace {

// The picture lies lowest, so a visible stroke layer shows above it while the stroke is not yet
// committed.
constexpr int kPictureZ = 0;
constexpr int kStrokeLayerZ = 10;
constexpr int kPenLayer1Z = 98;
constexpr int kPenLayer2Z = 99;
constexpr int kPenZ = 100;

/// Integer half of a target's side, where its centre lies in canvas coordinates.
float halfOf(float side) { return static_cast<float>(static_cast<int>(side) / 2); }

}  // namespace

GXCanvas* GXCanvas::create(float width, float height) {
    auto* canvas = new GXCanvas();
    if (!canvas->init()) {
        delete canvas;
        return nullptr;
    }
    canvas->setCanvasSize(static_cast<int>(width), static_cast<int>(height));
    canvas->autorelease();
    return canvas;
}

GXCanvas::~GXCanvas() {
    releaseSnapshots();
    // These releases give back the references taken by replaceRender; a slot that was never filled
    // is null.
    for (engine::RenderTexture* target : {canvasRender_, strokeLayer_, penLayer1_, penLayer2_})
        if (target) target->release();
    if (pen_) pen_->release();
}

bool GXCanvas::init() {
    if (!GXLayer::init()) return false;
    GXUtils::randomize();
    return true;
}

// ---- size and render targets ----

void GXCanvas::setCanvasSize(int width, int height) {
    // Both sides start at 0, so a canvas created with a size that truncates to 0 by 0 returns here
    // and has no render target.
    if (width == canvasWidth_ && height == canvasHeight_) return;
    canvasWidth_ = width;
    canvasHeight_ = height;
    // This overwrites a customized touch rectangle, so callers set theirs after the size.
    touchRect_ = engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    recreateRender(true);
    // Restoring a snapshot of another size would show a picture that no longer fits.
    if (isUndoAble()) clearUndo(true);
    // No queued clear of a new target is left waiting for the next frame.
    flushRenderer();
}

engine::Size GXCanvas::getCanvasSize() const {
    return engine::Size(static_cast<float>(canvasWidth_), static_cast<float>(canvasHeight_));
}

engine::RenderTexture* GXCanvas::_createRender() {
    engine::RenderTexture* target = engine::RenderTexture::create(canvasWidth_, canvasHeight_);
    if (!target) return nullptr;
    target->getSprite()->getTexture()->setAntiAliasTexParameters();
    clearRender(target, kTransparent);
    target->setIgnoreAnchorPointForPosition(false);
    target->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Integer halves match halfOf, so a side of 101 gives 50 both here and for a picture drawn
    // into the target.
    target->setPosition(static_cast<float>(canvasWidth_ / 2), static_cast<float>(canvasHeight_ / 2));
    return target;
}

void GXCanvas::dropRender(engine::RenderTexture*& slot) {
    if (!slot) return;
    // The slot's own reference keeps the target alive past this call, until the flush below has
    // run.
    removeChild(slot, true);
    // Commands already queued into the target must run before it goes.
    flushRenderer();
    slot->release();
    slot = nullptr;
}

void GXCanvas::replaceRender(engine::RenderTexture*& slot, int z, bool visible) {
    dropRender(slot);
    slot = _createRender();
    // On failure the slot stays null, which beginRender, endRender and clearRender accept.
    if (!slot) return;
    slot->retain();
    slot->setVisible(visible);
    addChild(slot, z);
}

void GXCanvas::recreateRender(bool flip) {
    // The old target is taken out of the slot first; otherwise dropRender, called by
    // replaceRender, would release it before its picture is copied.
    engine::RenderTexture* old = canvasRender_;
    if (old) {
        removeChild(old, true);
        canvasRender_ = nullptr;
    }
    replaceRender(canvasRender_, kPictureZ, true);
    if (old) {
        if (canvasRender_) drawTextureInto(canvasRender_, old->getSprite()->getTexture(), flip);
        else flushRenderer();
        // Released only after a flush on either path, since queued commands may still use the old
        // target or its texture.
        old->release();
    }
    // The stroke layer must have the picture's size, because it is later drawn over the picture as
    // a whole.
    recreateTempRender();
}

void GXCanvas::createTempRender() {
    // An existing layer keeps its old content, so beginContinuousLine clears it before a stroke.
    if (!strokeLayer_) replaceRender(strokeLayer_, kStrokeLayerZ, false);
}

void GXCanvas::recreateTempRender() { replaceRender(strokeLayer_, kStrokeLayerZ, false); }

void GXCanvas::createPenRender() {
    if (!penLayer1_) replaceRender(penLayer1_, kPenLayer1Z, false);
    if (!penLayer2_) replaceRender(penLayer2_, kPenLayer2Z, false);
}

void GXCanvas::recreatePenRender() {
    replaceRender(penLayer1_, kPenLayer1Z, false);
    replaceRender(penLayer2_, kPenLayer2Z, false);
}

// ---- rendering helpers ----

void GXCanvas::flushRenderer() { engine::Director::getInstance()->getRenderer()->render(); }

void GXCanvas::beginRender(engine::RenderTexture* target) {
    if (!target) return;
    target->setQueueRenderMode(s_useRenderQueueMode);
    target->begin();
}

void GXCanvas::endRender(engine::RenderTexture* target) {
    if (!target) return;
    target->end();
    // Immediate mode lasts only from begin to end; between passes the target is back in queued
    // mode.
    target->setQueueRenderMode(true);
}

void GXCanvas::clearRender(engine::RenderTexture* target, const engine::Color4F& color) {
    if (!target) return;
    target->setQueueRenderMode(s_useRenderQueueMode);
    target->clear(color.r, color.g, color.b, color.a);
    target->setQueueRenderMode(true);
}

void GXCanvas::drawTextureInto(engine::RenderTexture* target, engine::Texture2D* texture, bool flip) {
    engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
    if (!picture) return;
    const engine::Size size = target->getContentSize();
    // The picture is centred, not scaled: one 100 wide in a target 200 wide is placed at 100 and
    // covers 50 to 150. A larger picture loses its edges.
    picture->setPosition(halfOf(size.width), halfOf(size.height));
    // A render target's texture holds its bottom row first; a plain sprite of it shows it upside down.
    if (flip) picture->setScaleY(-1.0f);
    beginRender(target);
    picture->visit();
    endRender(target);
    // The sprite and the texture must outlive the queued commands, so these run before the caller
    // can release either.
    flushRenderer();
}

// ---- picture ----

void GXCanvas::clear(float r, float g, float b, float a) { clearRender(canvasRender_, engine::Color4F(r, g, b, a)); }

void GXCanvas::beginDrawWithClear(float r, float g, float b, float a) {
    // The clear comes before the pass opens because clearRender ends by setting the target back to
    // queued mode. It happens even without a pen, when beginDraw does nothing.
    clear(r, g, b, a);
    beginDraw();
}

void GXCanvas::clearWithRandomColor() {
    if (!randomCanvasColors_.empty()) {
        const engine::Color3B& color =
            randomCanvasColors_[static_cast<size_t>(GXUtils::randomInt(static_cast<int>(randomCanvasColors_.size())))];
        // Bytes are scaled to 0..1, so 51 becomes 0.2 and 255 becomes 1.
        clear(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f);
        return;
    }
    // The divisor is 2 to the power of 31, so a result of up to 2147483647 gives a component
    // within 0..1.
    constexpr float kRandRange = 2147483648.0f;
    const float r = static_cast<float>(std::rand()) / kRandRange;
    const float g = static_cast<float>(std::rand()) / kRandRange;
    const float b = static_cast<float>(std::rand()) / kRandRange;
    clear(r, g, b, 1.0f);
}

engine::Sprite* GXCanvas::getCanvasSprite() const { return canvasRender_ ? canvasRender_->getSprite() : nullptr; }

engine::Image* GXCanvas::getCanvasImageNew() {
    if (!canvasRender_) return nullptr;
    // Drawing still in the queue would be absent from the image without this flush.
    flushRenderer();
    return canvasRender_->newImage(true);
}

bool GXCanvas::readCanvasImage(engine::Image* image) {
    if (!canvasRender_) return false;
    flushRenderer();
    return canvasRender_->readImage(image);
}

void GXCanvas::drawSprite(engine::Sprite* sprite, const engine::Vec2& position) {
    if (!sprite || !canvasRender_) return;
    // The sprite keeps this position after the call.
    sprite->setPosition(position);
    beginRender(canvasRender_);
    sprite->visit();
    endRender(canvasRender_);
    flushRenderer();
}

void GXCanvas::beginRenderVisit() { beginRender(canvasRender_); }

void GXCanvas::endRenderVisit(bool flush) {
    endRender(canvasRender_);
    // Without the flush, nodes rendered in queued mode must stay alive and unchanged until the
    // renderer next runs.
    if (flush) flushRenderer();
}

void GXCanvas::setPen(GXPen* pen) {
    // Setting the same pen again must stop here, or the release below could destroy the pen about
    // to be stored.
    if (pen == pen_) return;
    if (pen_) {
        removeChild(pen_, true);
        pen_->release();
    }
    pen_ = pen;
    if (!pen_) return;
    pen_->retain();
    addChild(pen_, kPenZ);
}

// ---- copies ----

void GXCanvas::cloneTo(GXCanvas* other) {
    // A canvas copied to itself would be cleared before its picture was read.
    if (!other || other == this) return;
    if (canvasRender_ && other->canvasRender_) {
        // The picture is drawn over what is there, so old content would show through its
        // transparent parts.
        clearRender(other->canvasRender_, kTransparent);
        drawTextureInto(other->canvasRender_, canvasRender_->getSprite()->getTexture(), true);
    }
    // Without a pen here, the other canvas loses its own.
    other->setPen(pen_ ? pen_->clone() : nullptr);
}

GXBase* GXCanvas::clone(bool copyAll, bool cloneOthers) {
    GXCanvas* copy = create(static_cast<float>(canvasWidth_), static_cast<float>(canvasHeight_));
    if (!copy) return nullptr;
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, copyAll);
    cloneTo(copy);
    copy->setTouchDrawEnabled(touchDrawEnabled_, temporaryLine_, smoothLine_, beginOnly_);
    copy->setTouchDrawOffset(touchDrawOffset_, true);
    copy->setTouchDrawFlipY(flipY_);
    copy->setTouchDrawOutside(touchDrawOutside_);
    if (undoEnabled_) copy->setEnableUndo(true, undoLimit_);
    // This has to follow create, whose size change sets the copy's rectangle to the whole canvas.
    copy->setCustomizeTouchRect(touchRect_);
    if (copyAll) {
        copy->onDrawBegan_ = onDrawBegan_;
        copy->onDrawBeganAfter_ = onDrawBeganAfter_;
        copy->onDrawEnd_ = onDrawEnd_;
        copy->onDrawing_ = onDrawing_;
        copy->onUndoChanged_ = onUndoChanged_;
    }
    cloneSubNodes(this, copy, copyAll, cloneOthers);
    return copy;
}
