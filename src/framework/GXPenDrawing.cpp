/*
 * Turns lines and curves into evenly spaced brush stamps. A line or curve opens a run, feeds its
 * targets to walk and closes the run; walk picks the positions, and stamp takes a brush, sets it
 * up and renders it. Smooth lines are cut into pieces that go through the public path methods.
 * lastStamp_ and firstPoint_ carry the spacing from one target to the next, and also from one path
 * to the next while an outer run keeps drawDepth_ above zero.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/Random.h"
#include "engine/textures/RenderTexture.h"
#include "framework/GXCanvas.h"
#include "framework/GXPen.h"
#include "framework/GXPenSprite.h"
#include "framework/GXUtils.h"

namespace {

const engine::Vec2 kNoStamp(-99999.0f, -99999.0f);

/// Curve vertices per point of control-polygon length.
constexpr int kPointsPerCurveVertex = 4;

/// Corners at most this sharp (degrees between the two neighbours) get no tension: they stay corners.
constexpr double kSharpCornerDegrees = 15.0;
/// Corners at least this open get the full tension.
constexpr double kOpenCornerDegrees = 135.0;
constexpr double kFullTension = 1.0 / 3.0;

/// The two bezier control points beside a point of a smooth line.
struct ControlPair {
    // Ends the curve that arrives from the previous point.
    engine::Vec2 incoming;
    // Starts the curve that leaves for the next point.
    engine::Vec2 outgoing;
};

/// Control points of b between its neighbours a and c; tension 0 chooses it from the corner's angle.
ControlPair controlsAt(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c, float tension) {
    double k = tension;
    if (tension == 0.0f) {
        const double corner = GXUtils::subDegree(GXUtils::twoPointDegreeNormal(a, b), GXUtils::twoPointDegreeNormal(c, b));
        if (corner <= kSharpCornerDegrees) k = 0.0;
        else if (corner >= kOpenCornerDegrees) k = kFullTension;
        else k = (corner - kSharpCornerDegrees) / 90.0 * kFullTension;
    }
    const double la = a.distance(b);
    const double lc = c.distance(b);
    // Three equal points have no direction to bend along.
    const double s = la + lc > 0.0 ? la * k / (la + lc) : 0.0;
    // Both controls lie on a line through b parallel to a-c, so the curve passes b without a kink,
    // and the nearer neighbour gets the shorter arm. With a, b, c at x = 0, 10, 30 and k = 0.3, s
    // is 0.1 and the controls fall at 7 and 16.
    const double dx = a.x - c.x, dy = a.y - c.y;
    return {engine::Vec2(static_cast<float>(b.x + s * dx), static_cast<float>(b.y + s * dy)),
            engine::Vec2(static_cast<float>(b.x - (k - s) * dx), static_cast<float>(b.y - (k - s) * dy))};
}

}  // namespace

// ---- drawing runs ----

void GXPen::beginDraw() {
    // endDraw repeats this test, so neither member may change between the two calls, or begin and
    // end would not pair up.
    if (continuousLine_ && continuousTarget_) {
        continuousTarget_->setQueueRenderMode(GXCanvas::isUseRenderQueueMode());
        continuousTarget_->begin();
    }
    beginDrawStep();
}

void GXPen::endDraw() {
    if (continuousLine_ && continuousTarget_) {
        continuousTarget_->end();
        continuousTarget_->setQueueRenderMode(true);
    }
    endDrawStep();
}

void GXPen::beginDrawStep() {
    // Inside a continuous line the depth is already 1, so the beginDraw of each path skips this
    // reset and the spacing runs on.
    if (drawDepth_ == 0) {
        firstPoint_ = true;
        lastStamp_ = kNoStamp;
    }
    ++drawDepth_;
}

void GXPen::endDrawStep() {
    // The depth is unsigned: going below zero would wrap to a huge value, and later runs would no
    // longer start afresh.
    if (drawDepth_ > 0) --drawDepth_;
}

void GXPen::beginDrawContinuousLine() {
    // An auto-rotated start has no direction yet, so its stamp waits until walk has gone one step.
    pendingStartStamp_ = autoRotate_;
    continuousLine_ = true;
    drawDepth_ = 0;
    beginDrawStep();
}

void GXPen::endDrawContinuousLine() {
    if (pendingStartStamp_) {
        // A tap never walked a step: one stamp at a random angle in the first quadrant.
        beginDraw();
        const engine::Vec2 toward =
            lastStamp_ + engine::Vec2(static_cast<float>(GXUtils::randomInt(10)), static_cast<float>(GXUtils::randomInt(10)));
        // The random offset only gives the direction; the stamp stays at the last position.
        stamp(lastStamp_, lastStamp_, toward);
        endDraw();
        pendingStartStamp_ = false;
    }
    // Cleared only after endDraw above, which needs the flag to close the continuous line target.
    continuousLine_ = false;
    endDrawStep();
}

// ---- paths ----

void GXPen::walk(engine::Vec2 start, engine::Vec2 target) {
    const float step = static_cast<float>(drawStep_);
    const float distance = start.distance(target);
    if (distance < step) {
        // lastStamp_ stays put, so short moves add up. With step 5 and the last stamp at x = 0, a
        // target at 3 draws nothing, and a following one at 7 stamps at 5.
        if (!firstPoint_) return;  // the distance carries into the next target
        if (!autoRotate_) stamp(target, lastStamp_, target);
        lastStamp_ = target;
        firstPoint_ = false;
        return;
    }
    // With step 4 and distance 10, a first point stamps at 0, 4 and 8, any other walk at 4 and 8;
    // the remaining 2 count towards the next target. A step of at least 1 keeps the loop advancing
    // and the division below away from zero.
    for (float along = firstPoint_ && !autoRotate_ ? 0.0f : step; along <= distance; along += step) {
        const engine::Vec2 point = start + (target - start) * (along / distance);
        if (pendingStartStamp_) {
            stamp(start, start, point);
            pendingStartStamp_ = false;
        }
        stamp(point, lastStamp_, point);
        lastStamp_ = point;
    }
    firstPoint_ = false;
}

void GXPen::drawLine(const engine::Vec2& from, const engine::Vec2& to) {
    beginDraw();
    // Must follow beginDraw, whose reset would otherwise overwrite the start.
    if (firstPoint_) lastStamp_ = from;
    walk(lastStamp_, to);
    endDraw();
}

std::vector<engine::Vec2> GXPen::cubicVertices(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2,
                                               const engine::Vec2& p3) {
    const float polygon = p0.distance(p1) + p1.distance(p2) + p2.distance(p3);
    // A polygon length of 43.9 gives 43 / 4 = 10 samples, at t = 0, 0.1 and so on to about 0.9.
    // Below 4 points the count is 0, the loop body and its division never run, and p3 is the only
    // vertex.
    const int count = static_cast<int>(polygon) / kPointsPerCurveVertex;
    std::vector<engine::Vec2> vertices;
    vertices.reserve(static_cast<size_t>(count) + 1);
    float t = 0.0f;
    for (int i = 0; i < count; ++i, t += 1.0f / static_cast<float>(count)) {
        const float u = 1.0f - t;
        vertices.push_back(p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t));
    }
    vertices.push_back(p3);
    return vertices;
}

void GXPen::walkCubic(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2, const engine::Vec2& p3) {
    engine::Vec2 previous = p0;
    for (const engine::Vec2& vertex : cubicVertices(p0, p1, p2, p3)) {
        // The first walk clears firstPoint_, so only the first vertex is approached from p0; later
        // ones start at the last stamp.
        walk(firstPoint_ ? previous : lastStamp_, vertex);
        previous = vertex;
    }
}

void GXPen::drawBezier(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2, const engine::Vec2& p3) {
    beginDraw();
    walkCubic(p0, p1, p2, p3);
    endDraw();
}

void GXPen::drawQuadraticBezier(const engine::Vec2& p0, const engine::Vec2& control, const engine::Vec2& p2) {
    const double c1x = p0.x + 2.0 / 3.0 * (control.x - p0.x);
    const double c1y = p0.y + 2.0 / 3.0 * (control.y - p0.y);
    const double c2x = c1x + (p2.x - p0.x) / 3.0;
    const double c2y = c1y + (p2.y - p0.y) / 3.0;
    beginDraw();
    // Calls walkCubic rather than the virtual drawBezier, which in a double pen would draw the
    // second pen's curve an extra time.
    walkCubic(p0, engine::Vec2(static_cast<float>(c1x), static_cast<float>(c1y)),
              engine::Vec2(static_cast<float>(c2x), static_cast<float>(c2y)), p2);
    endDraw();
}

// Opens no run of its own: unless the caller holds one open, each piece starts afresh with its own
// first point.
void GXPen::drawSmoothLine(const std::vector<engine::Vec2>& points, float tension) {
    const size_t n = points.size();
    if (n == 0) return;
    if (n <= 2) {
        drawLine(points.front(), points.back());
        return;
    }
    std::vector<ControlPair> controls(n);
    if (points.front() == points.back()) {
        // Closed: every point bends between its wrapped neighbours; the closing point shares the first's pair.
        const size_t last = n - 2;
        // For the points A, B, C, A, last is 2: A bends between C and B, and C between B and the
        // closing A.
        for (size_t i = 0; i <= last; ++i)
            controls[i] = controlsAt(points[i == 0 ? last : i - 1], points[i], points[i + 1], tension);
        controls[n - 1] = controls[0];
        for (size_t i = 0; i + 1 < n; ++i)
            drawBezier(points[i], controls[i].outgoing, controls[i + 1].incoming, points[i + 1]);
        return;
    }
    for (size_t i = 1; i + 1 < n; ++i) controls[i] = controlsAt(points[i - 1], points[i], points[i + 1], tension);
    // An end point has one neighbour and so no control pair; the single control beside the inner
    // point makes a quadratic piece. Three points give just the two quadratics, five give two
    // cubics between them.
    drawQuadraticBezier(points[0], controls[1].incoming, points[1]);
    for (size_t i = 1; i + 2 < n; ++i)
        drawBezier(points[i], controls[i].outgoing, controls[i + 1].incoming, points[i + 1]);
    drawQuadraticBezier(points[n - 2], controls[n - 2].outgoing, points[n - 1]);
}

// ---- stamps ----

GXPenSprite* GXPen::nextBrush() {
    if (!GXCanvas::isUseRenderQueueMode()) return mainBrush_;
    // The index starts at -1, so the first stamp of a pass takes entry 0.
    const size_t index = static_cast<size_t>(++poolIndex_);
    if (index == pool_.size()) {
        GXPenSprite* brush = GXPenSprite::createWithTexture(mainBrush_->getTexture());
        brush->setScale(mainBrush_->getScale());
        brush->setOpacity(mainBrush_->getOpacity());
        brush->setColor(mainBrush_->getColor());
        brush->setRotation(mainBrush_->getRotation());
        brush->setBlendFunc(mainBrush_->getBlendFunc());
        // The pool holds plain pointers, so this retain keeps the autoreleased brush alive for
        // later passes.
        brush->retain();
        pool_.push_back(brush);
    }
    return pool_[index];
}

void GXPen::stamp(const engine::Vec2& position, const engine::Vec2& from, const engine::Vec2& to) {
    GXPenSprite* brush = nextBrush();
    brush->setPosition(position);
    if (randomColorEveryPoint_) brush->setColor(getPenRandomColor());
    else if (smoothColorEveryPoint_) brush->setColor(getNextSmoothPenColor());
    if (randomRotate_) {
        const int range = std::max(1, randomRotateRange_);
        // Range 30 gives 30 down to -29. The 64-bit product keeps the doubling of a large range
        // from overflowing.
        brush->setRotation(static_cast<float>(range - std::rand() % (2 * static_cast<int64_t>(range))));
    } else if (autoRotate_) {
        brush->setRotation(-GXUtils::twoPointDegreeNormal(to, from));
    }
    if (randomSizeMin_ != randomSizeMax_)
        brush->setScale(randomSizeMin_ + (randomSizeMax_ - randomSizeMin_) * engine::rand_0_1());
    // Comes last because an immediate brush draws its quad during this call.
    brush->visit();
}
