/*
 * Cuts an outline into triangles by ear clipping: the entry function turns away outlines it cannot
 * handle, lists the point indices counter-clockwise and lets `clipEars` shrink that ring to three.
 * All steps work on indices, so the points stay as given. Triangles gather in a local list that is
 * appended only on success.
 */
#include "engine/nodes/Triangulation.h"

#include <cmath>

namespace engine {
namespace {

// Twice the signed area of triangle oab, positive for a counter-clockwise turn: (0,0), (1,0),
// (0,1) gives 1.
float cross(const Vec2& o, const Vec2& a, const Vec2& b) { return (a - o).cross(b - o); }

float signedArea(const std::vector<Vec2>& points) {
    float twice = 0.0f;
    // `j` trails `i` and starts at the last point, so the closing edge is counted too.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) twice += points[j].cross(points[i]);
    return twice / 2.0f;
}

// Inside or on the edges of the counter-clockwise triangle abc.
bool inTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

// Ear clipping on the counter-clockwise ring of point indices.
bool clipEars(const std::vector<Vec2>& points, std::vector<size_t> ring, std::vector<unsigned short>* out) {
    // The tolerance grows with the outline's area, so a shape clips alike at any scale; an area of
    // 200 gives 0.0002.
    const float epsilon = 1e-6f * std::fabs(signedArea(points));
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            const size_t ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
            const Vec2 &a = points[ia], &b = points[ib], &c = points[ic];
            // A reflex or flat corner cannot be an ear.
            if (cross(a, b, c) <= epsilon) continue;
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                const size_t ip = ring[k];
                if (ip == ia || ip == ib || ip == ic) continue;
                const Vec2& p = points[ip];
                // A repeated point lying on a corner would count as inside and block a valid ear,
                // because `inTriangle` includes the edges.
                if (p == a || p == b || p == c) continue;
                empty = !inTriangle(p, a, b, c);
            }
            if (!empty) continue;
            out->insert(out->end(), {static_cast<unsigned short>(ia), static_cast<unsigned short>(ib),
                                     static_cast<unsigned short>(ic)});
            // Only the tip leaves the ring. The scan must stop here, since `n` no longer matches
            // the ring's size.
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (clipped) continue;
        // No ear: drop a point that adds no area (collinear or repeated); none left means the outline crosses.
        for (size_t i = 0; i < n && !clipped; ++i) {
            const Vec2 &a = points[ring[(i + n - 1) % n]], &b = points[ring[i]], &c = points[ring[(i + 1) % n]];
            if (std::fabs(cross(a, b, c)) > epsilon) continue;
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return false;
    }
    // The last three points may be flat; they then add no triangle, and the call still succeeds.
    if (cross(points[ring[0]], points[ring[1]], points[ring[2]]) > epsilon)
        out->insert(out->end(), {static_cast<unsigned short>(ring[0]), static_cast<unsigned short>(ring[1]),
                                 static_cast<unsigned short>(ring[2])});
    return true;
}

}  // namespace

bool triangulateSimplePolygon(const std::vector<Vec2>& points, std::vector<unsigned short>* indices) {
    // Indices are unsigned shorts, so 65535 is the highest that fits.
    if (points.size() < 3 || points.size() > 65536) return false;
    const float area = signedArea(points);
    if (area == 0.0f || !std::isfinite(area)) return false;
    std::vector<size_t> ring(points.size());
    // A clockwise outline is read backwards: four points become 3, 2, 1, 0.
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = area > 0.0f ? i : ring.size() - 1 - i;
    std::vector<unsigned short> triangles;
    if (!clipEars(points, std::move(ring), &triangles)) return false;
    indices->insert(indices->end(), triangles.begin(), triangles.end());
    return true;
}

}  // namespace engine
