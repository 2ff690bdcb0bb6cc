#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/Node.h"

namespace engine {
class RenderTexture;
}  // namespace engine

class GXPenSprite;

/// A pen stamps a brush picture at an even spacing (the draw step, in points) along lines, bezier curves and
/// smoothed polylines, into whatever render target is open when it draws. Spacing is measured along the path
/// from the last stamp across all paths of one drawing run; a continuous line holds one run open across many
/// calls. Each stamp's colour, rotation and size may stay fixed, follow the path, be random or run through a
/// colour list.
///
/// In the canvas's queued render mode every stamp of a pass uses its own brush from a pool, because a queued
/// stamp reads its brush's vertices when the renderer runs; the pool grows to the most stamps of one pass
/// and is rewound (`resetBatchIndex`) after each flush. In immediate mode the main brush draws every stamp.
/// The pen node itself draws nothing.
class GXPen : public engine::Node {
public:
    /// The autoreleased pen of the brush picture; null when the picture cannot be loaded.
    static GXPen* create(const std::string& brushFile);
    /// Releases every brush of the pool and the continuous line target.
    ~GXPen() override;

    using engine::Node::init;
    /// Makes the main brush from the file; false when the picture cannot be loaded.
    bool init(const std::string& brushFile);
    /// The brush picture file.
    const std::string& getPenImageFileName() const { return brushFile_; }

    // ---- drawing ----

    /// Starts a continuous line: one drawing run until `endDrawContinuousLine`.
    virtual void beginDrawContinuousLine();
    /// Ends the continuous line; with auto rotate and no step walked it puts the one pending start stamp.
    virtual void endDrawContinuousLine();
    /// Whether a continuous line is being drawn.
    bool isDrawContinuousLine() const { return continuousLine_; }
    /// Stamps along the segment; within a run the walk goes on from the last stamp, not from `from`.
    virtual void drawLine(const engine::Vec2& from, const engine::Vec2& to);
    /// Stamps along the cubic curve, flattened by `cubicVertices`.
    virtual void drawBezier(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2,
                            const engine::Vec2& p3);
    /// Stamps along the quadratic curve (raised to a cubic).
    virtual void drawQuadraticBezier(const engine::Vec2& p0, const engine::Vec2& control, const engine::Vec2& p2);
    /// A smooth curve through the points: tension 0 chooses each corner's tension from its angle (sharp
    /// corners stay sharp); a closed list (first point equal to the last) closes smoothly.
    virtual void drawSmoothLine(const std::vector<engine::Vec2>& points, float tension);
    /// Where a cubic curve is walked through: samples at one per 4 points of control-polygon length
    /// (integer count), starting with p0, then p3.
    static std::vector<engine::Vec2> cubicVertices(const engine::Vec2& p0, const engine::Vec2& p1,
                                                   const engine::Vec2& p2, const engine::Vec2& p3);

    /// Where this pen renders while a continuous line is drawn (null: the target the caller opened). Retained.
    void setDrawContinuousLineRender(engine::RenderTexture* target);
    /// Opens a drawing run (and the continuous line target, when set, during a continuous line).
    void beginDraw();
    /// Closes what `beginDraw` opened.
    void endDraw();
    /// Opens a drawing run; the outermost one starts afresh (first point, no last stamp).
    void beginDrawStep();
    /// Closes a drawing run.
    void endDrawStep();
    /// Rewinds the brush pool; call after the renderer has run the queued stamps.
    virtual void resetBatchIndex();
    /// Brushes in the pool (the main brush included).
    size_t getBrushPoolSize() const { return pool_.size(); }
    /// Whether this is a double pen.
    virtual bool isDoublePen() const { return false; }
    /// A new autoreleased pen of the same brush with this pen's size, size range, colour, opacity, rotation,
    /// blend function and draw step; other settings at their defaults. Null when the brush cannot be loaded.
    virtual GXPen* clone() const;

    // ---- brush settings: each applies to every brush of the pool, the getters read the main brush ----

    /// Scale of every brush; also both random size bounds.
    virtual void setPenSize(float scale);
    /// The main brush's scale.
    virtual float getPenSize() const;
    /// Random stamp scale in [minimum, maximum); equal bounds set that fixed size.
    void setRandomPenSize(float minimum, float maximum);
    void setPenColor(const engine::Color3B& color);
    const engine::Color3B& getPenColor() const;
    /// Opacity 0..255.
    void setPenOpacity(uint8_t opacity);
    uint8_t getPenOpacity() const;
    /// Brush rotation in degrees, clockwise.
    void setPenRotate(float degrees);
    float getPenRotation() const;
    void setPenBlendMode(const engine::BlendFunc& blend);
    const engine::BlendFunc& getPenBlendMode() const;
    /// Eraser: stamps remove coverage by their own alpha; otherwise premultiplied painting.
    void setPenEraserMode(bool eraser);
    /// Linear filtering on the brush texture.
    void setAntiAliasTexParameters();
    /// The larger side of the main brush times its scale, truncated.
    int getPenTextureSize() const;
    /// Spacing of stamps in points; values of 0 or less are ignored.
    virtual void setDrawStep(int step);
    int getDrawStep() const { return drawStep_; }

    // ---- colour modes ----

    /// Each stamp takes a random colour (`getPenRandomColor`).
    void setRandomPenColorEveryPoint(bool enabled) { randomColorEveryPoint_ = enabled; }
    bool isRandomPenColorEveryPoint() const { return randomColorEveryPoint_; }
    /// Colours of the random and smooth colour modes (copied).
    void setPenColorArray(const std::vector<engine::Color3B>& colors) { colors_ = colors; }
    /// Each stamp takes the next colour of a gradient through the list, `steps` stamps (at least 1) from one
    /// entry to the next; turning it on starts at a random place.
    void setSmoothPenColorEveryPoint(bool enabled, int steps);
    bool isSmoothPenColorEveryPoint() const { return smoothColorEveryPoint_; }
    /// A random entry and phase of the gradient.
    void randomSmoothPenColor();
    /// Advances the gradient one stamp and returns its colour; white for an empty list.
    engine::Color3B getNextSmoothPenColor();
    /// Moves the gradient to the entry and phase (whole cycles of the phase carried into the entry, the
    /// entry taken modulo the list) and sets the pen colour there; an empty list sets white only.
    void setSmoothPenColor(int index, int phase);
    /// A random entry of the list, or a random colour without one.
    engine::Color3B getPenRandomColor() const;
    /// A random place in the gradient in smooth mode, otherwise a random pen colour.
    virtual void randomPenColor();
    /// Saves the colour and the gradient place.
    virtual void backupPenColor();
    /// Puts back what `backupPenColor` saved.
    virtual void restorePenColor();

    // ---- rotation modes ----

    /// Each stamp turned by a random whole number of degrees in (-range, range] (range at least 1).
    void setRandomPenRotate(bool enabled, int range);
    /// Each stamp turned along the path.
    void setPenAutoRotate(bool enabled) { autoRotate_ = enabled; }
    bool isPenAutoRotate() const { return autoRotate_; }

protected:
    GXPen() = default;

private:
    /// Walks from `start` to `target`, stamping every draw step measured from the last stamp. By value: the
    /// start is often the last stamp itself, which the walk moves.
    void walk(engine::Vec2 start, engine::Vec2 target);
    /// Walks the vertices of a cubic curve (no run bracket).
    void walkCubic(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2, const engine::Vec2& p3);
    /// Renders one stamp at the position, turned along from -> to in auto rotate mode.
    void stamp(const engine::Vec2& position, const engine::Vec2& from, const engine::Vec2& to);
    /// The brush of the next stamp (grows the pool in queued mode).
    GXPenSprite* nextBrush();
    /// The gradient colour at the current entry and phase.
    engine::Color3B smoothColorAt() const;
    template <typename Setter>
    void forEachBrush(Setter set);

    std::string brushFile_;
    GXPenSprite* mainBrush_ = nullptr;
    std::vector<GXPenSprite*> pool_;
    int poolIndex_ = -1;
    engine::Vec2 lastStamp_{-99999.0f, -99999.0f};
    bool firstPoint_ = false;
    int drawStep_ = 1;
    uint32_t drawDepth_ = 0;
    bool randomColorEveryPoint_ = false;
    std::vector<engine::Color3B> colors_;
    bool smoothColorEveryPoint_ = false;
    int smoothSteps_ = 1;
    int smoothIndex_ = 0;
    int smoothPhase_ = 0;
    engine::Color3B backupColor_;
    int backupIndex_ = 0;
    int backupPhase_ = 0;
    bool continuousLine_ = false;
    engine::RenderTexture* continuousTarget_ = nullptr;
    bool randomRotate_ = false;
    int randomRotateRange_ = 1;
    bool autoRotate_ = false;
    bool pendingStartStamp_ = false;
    float randomSizeMin_ = 1.0f;
    float randomSizeMax_ = 1.0f;
};
