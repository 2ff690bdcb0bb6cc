#include "physics/ShapeChecks.h"

#include <box2d/b2_common.h>
#include <box2d/b2_settings.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

/// Coordinates and radii beyond this many metres are refused: no picture of the game comes near.
constexpr float kMaxExtent = 10000.0f;
/// Box2D welds points closer than this.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
/// The smallest hull area taken, absolute (square metres) and relative to the hull's squared extent.
constexpr double kMinArea = double(b2_linearSlop) * b2_linearSlop;
constexpr double kMinAreaOfExtent = 1e-4;
/// A body's mass beyond these bounds (kilograms) overflows Box2D's single-precision mass or its inverse.
constexpr double kMinMass = 1e-20;
constexpr double kMaxMass = 1e20;
/// How far the inertia about the centre of mass must exceed the single-precision cancellation error.
constexpr double kInertiaMargin = 64.0 * FLT_EPSILON;

struct Point {
    double x, y;
};

double cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool withinRange(float value) { return std::isfinite(value) && std::fabs(value) <= kMaxExtent; }

/// The points Box2D keeps: each one not closer than the weld distance to one kept before.
std::vector<Point> welded(const std::vector<b2Vec2>& points) {
    std::vector<Point> kept;
    std::vector<b2Vec2> keptFloats;
    for (const b2Vec2& p : points) {
        const bool close = std::any_of(keptFloats.begin(), keptFloats.end(), [&](const b2Vec2& q) {
            return b2DistanceSquared(p, q) < kWeldDistance * kWeldDistance;
        });
        if (close) continue;
        keptFloats.push_back(p);
        kept.push_back({p.x, p.y});
    }
    return kept;
}

/// The convex hull, counter-clockwise, without collinear points (monotone chain).
std::vector<Point> hullOf(std::vector<Point> points) {
    std::sort(points.begin(), points.end(),
              [](const Point& a, const Point& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Point> hull(2 * points.size());
    size_t k = 0;
    for (const Point& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    const size_t lowerEnd = k + 1;
    for (size_t i = points.size() - 1; i-- > 0;) {
        while (k >= lowerEnd && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

/// The moments of a counter-clockwise convex polygon, taken about its first point for precision.
ShapeMoments momentsOf(const std::vector<Point>& hull) {
    const Point ref = hull[0];
    double area = 0.0, cx = 0.0, cy = 0.0, polar = 0.0;
    for (size_t i = 1; i + 1 < hull.size(); ++i) {
        const Point a{hull[i].x - ref.x, hull[i].y - ref.y};
        const Point b{hull[i + 1].x - ref.x, hull[i + 1].y - ref.y};
        const double c = a.x * b.y - a.y * b.x;
        area += c / 2.0;
        cx += c * (a.x + b.x) / 6.0;
        cy += c * (a.y + b.y) / 6.0;
        polar += c * (a.x * a.x + a.x * b.x + b.x * b.x + a.y * a.y + a.y * b.y + b.y * b.y) / 12.0;
    }
    ShapeMoments moments;
    moments.area = area;
    if (area <= 0.0) return moments;
    cx /= area;
    cy /= area;
    moments.centroidX = ref.x + cx;
    moments.centroidY = ref.y + cy;
    moments.centroidalInertia = polar - area * (cx * cx + cy * cy);
    return moments;
}

}  // namespace

const char* polygonProblem(const std::vector<b2Vec2>& points, ShapeMoments* moments) {
    if (points.size() < 3) return "fewer than 3 points";
    if (points.size() > static_cast<size_t>(b2_maxPolygonVertices)) return "more than 8 points";
    for (const b2Vec2& p : points)
        if (!withinRange(p.x) || !withinRange(p.y)) return "a point out of range";
    const std::vector<Point> kept = welded(points);
    if (kept.size() < 3) return "fewer than 3 distinct points";
    const std::vector<Point> hull = hullOf(kept);
    if (hull.size() < 3) return "no area";
    double minX = hull[0].x, maxX = minX, minY = hull[0].y, maxY = minY;
    for (const Point& p : hull) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double extent = std::max(maxX - minX, maxY - minY);
    const ShapeMoments hullMoments = momentsOf(hull);
    if (hullMoments.area < kMinArea || hullMoments.area < kMinAreaOfExtent * extent * extent) return "near-zero area";
    *moments = hullMoments;
    return nullptr;
}

const char* circleProblem(float radius, const b2Vec2& centre, ShapeMoments* moments) {
    if (!withinRange(radius) || !withinRange(centre.x) || !withinRange(centre.y)) return "a value out of range";
    if (radius < 0.0f) return "a negative radius";
    const double r = radius;
    moments->area = b2_pi * r * r;
    moments->centroidX = centre.x;
    moments->centroidY = centre.y;
    moments->centroidalInertia = moments->area * r * r / 2.0;
    return nullptr;
}

void BodyMassCheck::add(const ShapeMoments& moments, float density) {
    mass_ += density * moments.area;
    centroidal_ += density * moments.centroidalInertia;
    offset_ += density * moments.area * (moments.centroidX * moments.centroidX + moments.centroidY * moments.centroidY);
}

bool BodyMassCheck::stable() const {
    if (mass_ == 0.0) return true;
    return mass_ >= kMinMass && mass_ <= kMaxMass && centroidal_ > kInertiaMargin * offset_;
}
