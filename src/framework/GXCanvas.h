#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "framework/GXLayer.h"

namespace engine {
class Image;
class RenderTexture;
class Sprite;
class Texture2D;
class Touch;
}  // namespace engine

class GXCanvas;
class GXPen;

/// What changed on a canvas's undo stack.
enum class CanvasUndoType {
    /// The stack was emptied.
    UndoCleared = 0,
    /// A snapshot was added.
    UndoPushed = 1,
    /// The newest snapshot was put back into the picture and removed.
    UndoRestored = 2,
    /// A snapshot was added after the oldest one was dropped for the limit.
    UndoPushedPopFirst = 3,
};

/// A stroke event of a canvas: (canvas, the engine touch).
using GXCanvasTouchCallback = std::function<void(GXCanvas*, engine::Touch*)>;
/// A change of a canvas's undo stack.
using GXCanvasUndoCallback = std::function<void(GXCanvas*, CanvasUndoType)>;

/// A framework layer to paint on with a finger. The picture lives in an offscreen render target (the canvas
/// render, child at z 0) of the canvas's size, one pixel per point, drawn into by a GXPen (child at z 100).
/// Strokes in the temporary and smooth modes, and double-pen strokes, go through a stroke layer (z 10) and
/// two pen layers (z 98, 99) before they reach the picture. Every drawing pass in the queued render mode is
/// flushed before the call returns, so callbacks and readers always see the whole picture.
///
/// The canvas takes touches with its own one-by-one listener while touch drawing is on; pages may instead
/// forward touches through doTouchBegan, doTouchMoved and doTouchEnded, which look at no flag or rectangle.
/// Lifecycle as GXLayer's; onEnter adds the listener after the layer's enter, onExit removes it first.
class GXCanvas : public GXLayer {
public:
    /// Render-queue mode shared by every canvas and pen: queued (true, the default) or immediate.
    static void setUseRenderQueueMode(bool queued) { s_useRenderQueueMode = queued; }
    static bool isUseRenderQueueMode() { return s_useRenderQueueMode; }

    /// The autoreleased canvas of the size (truncated to whole points); null when init fails.
    static GXCanvas* create(float width, float height);
    /// Releases the snapshots, the render targets and the pen.
    ~GXCanvas() override;
    /// GXLayer's init, then seeds the standard random generator.
    bool init() override;

    // ---- size and render targets ----

    /// Nothing for the current size. Otherwise sets the size, the touch rectangle (0, 0, width, height) and
    /// the content size, rebuilds the canvas render keeping the picture centred, rebuilds the stroke layer,
    /// and drops the undo snapshots (they hold pictures of the old size).
    void setCanvasSize(int width, int height);
    /// (width, height) in points.
    engine::Size getCanvasSize() const;
    /// A new canvas render with the old picture drawn in centred (upright when `flip`), then a new stroke layer.
    void recreateRender(bool flip);
    /// Makes the stroke layer (hidden, z 10) unless there is one.
    void createTempRender();
    /// Replaces the stroke layer.
    void recreateTempRender();
    /// Makes both pen layers (hidden, z 98 and 99) unless there are some.
    void createPenRender();
    /// Replaces both pen layers.
    void recreatePenRender();

    // ---- picture ----

    /// Fills the picture with the colour (components 0..1).
    void clear(float r, float g, float b, float a);
    /// clear, then beginDraw.
    void beginDrawWithClear(float r, float g, float b, float a);
    /// Fills the picture with a random entry of the random colour list, or a random opaque colour.
    void clearWithRandomColor();
    /// Colours clearWithRandomColor picks from (copied).
    void setRandomCanvasColorArray(const std::vector<engine::Color3B>& colors) { randomCanvasColors_ = colors; }
    /// The sprite that shows the picture; null before the first size.
    engine::Sprite* getCanvasSprite() const;
    /// The canvas render; null before the first size.
    engine::RenderTexture* getRender() const { return canvasRender_; }
    /// A new image of the picture, top row first, that the caller releases; null without a picture.
    engine::Image* getCanvasImageNew();
    /// Reads the picture, bottom row first, into an image of the canvas size; false otherwise.
    bool readCanvasImage(engine::Image* image);
    /// Places the sprite, renders it into the picture and flushes.
    void drawSprite(engine::Sprite* sprite, const engine::Vec2& position);
    /// Begins rendering into the picture, for callers that render their own nodes into it.
    void beginRenderVisit();
    /// Ends what beginRenderVisit began; flushes the renderer when `flush`.
    void endRenderVisit(bool flush);
    /// Replaces the pen (a child at z 100; null allowed).
    void setPen(GXPen* pen);
    GXPen* getPen() const { return pen_; }

    // ---- drawing by code (a pen must be set) ----

    /// Opens one drawing pass into the target the stroke modes choose.
    void beginDraw();
    /// Closes the pass; in queued mode flushes the renderer and rewinds the pen's brush pool.
    void endDraw();
    void drawLine(const engine::Vec2& from, const engine::Vec2& to);
    /// One stamp at the point.
    void drawPoint(const engine::Vec2& point);
    void drawBezier(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2, const engine::Vec2& p3);
    void drawSmoothLine(const std::vector<engine::Vec2>& points, float tension);

    // ---- touch drawing ----

    /// Whether the canvas takes touches; temporary strokes vanish when the finger lifts; smooth strokes are
    /// redrawn through key points when it lifts; begin-only strokes stamp their start only.
    void setTouchDrawEnabled(bool enabled, bool temporaryLine, bool smoothLine, bool beginOnly);
    bool isTouchDrawEnabled() const { return touchDrawEnabled_; }
    /// Whether a stroke may start outside the touch rectangle.
    void setTouchDrawOutside(bool outside) { touchDrawOutside_ = outside; }
    using GXBase::setCustomizeTouchRect;
    /// Where strokes may start, in canvas coordinates, until the next size change.
    void setCustomizeTouchRect(const engine::Rect& rect) { touchRect_ = rect; }
    /// Added to every touch position, after (inNodeSpace) or before the conversion into canvas coordinates.
    void setTouchDrawOffset(const engine::Vec2& offset, bool inNodeSpace);
    const engine::Vec2& getTouchDrawOffset() const { return touchDrawOffset_; }
    /// Whether y is mirrored (height - y) after the conversion.
    void setTouchDrawFlipY(bool flip) { flipY_ = flip; }
    bool isTouchDrawFlipY() const { return flipY_; }
    /// Whether a stroke is in progress.
    bool isTouchDrawing() const { return touchDrawing_; }
    /// The current smooth stroke's raw points.
    const std::vector<engine::Vec2>& getTouchDrawPoints() const { return touchDrawPoints_; }
    /// The key points of the last smooth stroke.
    const std::vector<engine::Vec2>& getTouchDrawSmoothPoints() const { return touchDrawSmoothPoints_; }
    /// Starts a stroke at the touch (one stamp); nothing without a pen.
    void doTouchBegan(engine::Touch* touch);
    /// Draws on to the touch; nothing without a pen or in begin-only mode.
    void doTouchMoved(engine::Touch* touch);
    /// Finishes the stroke; nothing without a pen.
    void doTouchEnded(engine::Touch* touch);
    /// Before anything of a stroke start.
    void setOnTouchDrawBegan(const GXCanvasTouchCallback& callback) { onDrawBegan_ = callback; }
    /// After a stroke's first stamp.
    void setOnTouchDrawBeganAfter(const GXCanvasTouchCallback& callback) { onDrawBeganAfter_ = callback; }
    /// After each drawn move.
    void setOnTouchDrawing(const GXCanvasTouchCallback& callback) { onDrawing_ = callback; }
    /// After a stroke is finished.
    void setOnTouchDrawEnd(const GXCanvasTouchCallback& callback) { onDrawEnd_ = callback; }
    /// The key points of a raw stroke: its ends and, where the direction from the last key point turns by
    /// more than 5 degrees after more than 10 points of path, the sharpest corner of the run.
    static void computeBezierCurveKeyPoint(const std::vector<engine::Vec2>& points,
                                           std::vector<engine::Vec2>& keyPoints);

    // ---- undo ----

    /// Off releases every snapshot. On adopts `stack` (its snapshots then belong to the canvas; the vector is
    /// emptied) or starts empty, keeping at most `limit` (at least 1) snapshots.
    void setEnableUndo(bool enable, int64_t limit, std::vector<engine::Image*>* stack = nullptr);
    bool isEnableUndo() const { return undoEnabled_; }
    /// Whether a snapshot is held.
    bool isUndoAble() const { return !undoStack_.empty(); }
    int getUndoSize() const { return static_cast<int>(undoStack_.size()); }
    /// Snapshots the picture (undo on), dropping the oldest beyond the limit once the read succeeded.
    void pushUndo();
    /// Puts the newest snapshot back into the picture; false when none is held.
    bool undo();
    /// Releases every snapshot (undo stays on); reports UndoCleared when `notify`.
    void clearUndo(bool notify);
    /// Releases every snapshot without notice and turns undo off.
    void releaseUndoTextures();
    void setOnUndoChanged(const GXCanvasUndoCallback& callback) { onUndoChanged_ = callback; }
    /// Runs the undo callback when one is set.
    virtual void doEventUndoChanged(CanvasUndoType type);

    // ---- copies ----

    /// Draws this picture into the other canvas (cleared first) and gives it a copy of this pen, or none.
    void cloneTo(GXCanvas* other);
    /// A new autoreleased canvas of this size with this picture, pen copy, stroke and touch settings, undo
    /// setting (empty stack) and, with copyAll, the callbacks; then the cloned children.
    GXBase* clone(bool copyAll, bool cloneOthers) override;

    // ---- engine and framework hooks ----

    /// GXLayer's enter, then the canvas's own one-by-one listener.
    void onEnter() override;
    /// Removes the listener, then GXLayer's exit.
    void onExit() override;
    /// Claims a touch that may start a stroke and starts it; refuses while a stroke is in progress.
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    /// Also reached by a cancelled touch.
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    GXCanvas() = default;

private:
    /// Where a drawing pass goes.
    enum class PassTarget { None, PenLayers, StrokeLayer, Picture };

    /// A render target of the canvas size, cleared, centred in the canvas; null for an empty size.
    engine::RenderTexture* _createRender();
    /// Replaces the slot's render target with a new one at the z (hidden unless `visible`).
    void replaceRender(engine::RenderTexture*& slot, int z, bool visible);
    /// Removes the slot's render target once its queued commands have run.
    void dropRender(engine::RenderTexture*& slot);
    /// Begins rendering into the target in the shared render-queue mode.
    static void beginRender(engine::RenderTexture* target);
    /// Ends rendering into the target and sets it back to queued.
    static void endRender(engine::RenderTexture* target);
    /// Fills the target with the colour in the shared render-queue mode.
    static void clearRender(engine::RenderTexture* target, const engine::Color4F& color);
    /// Renders the texture into the target centred, mirrored vertically when `flip`, and flushes.
    static void drawTextureInto(engine::RenderTexture* target, engine::Texture2D* texture, bool flip);
    static void flushRenderer();
    /// The touch in canvas coordinates (offset and flip applied).
    engine::Vec2 touchPosition(engine::Touch* touch) const;
    /// Starts the pen's continuous line; strokes that are not `direct` (or need it) go through the stroke layer.
    void beginContinuousLine(bool direct);
    /// Commits, smooths or discards the stroke layer as the modes say, then ends the pen's continuous line.
    void endContinuousLine(bool finishing);
    /// Releases every snapshot.
    void releaseSnapshots();

    static bool s_useRenderQueueMode;
    static const engine::Color4F kTransparent;

    engine::Vec2 lastPoint_;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    engine::RenderTexture* canvasRender_ = nullptr;
    engine::RenderTexture* strokeLayer_ = nullptr;
    engine::RenderTexture* penLayer1_ = nullptr;
    engine::RenderTexture* penLayer2_ = nullptr;
    GXPen* pen_ = nullptr;
    PassTarget passTarget_ = PassTarget::None;
    bool touchDrawing_ = false;
    bool touchDrawEnabled_ = false;
    bool smoothLine_ = false;
    bool temporaryLine_ = false;
    bool beginOnly_ = false;
    bool touchDrawOutside_ = false;
    engine::Rect touchRect_;
    engine::Vec2 touchDrawOffset_;
    bool offsetInNodeSpace_ = true;
    bool flipY_ = false;
    std::vector<engine::Color3B> randomCanvasColors_;
    GXCanvasTouchCallback onDrawBegan_;
    GXCanvasTouchCallback onDrawBeganAfter_;
    GXCanvasTouchCallback onDrawEnd_;
    GXCanvasTouchCallback onDrawing_;
    bool undoEnabled_ = false;
    /// Oldest first; each holds one reference.
    std::vector<engine::Image*> undoStack_;
    int64_t undoLimit_ = 1;
    GXCanvasUndoCallback onUndoChanged_;
    std::vector<engine::Vec2> touchDrawPoints_;
    std::vector<engine::Vec2> touchDrawSmoothPoints_;
};
