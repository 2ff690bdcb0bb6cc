/*
 * Does the 2D arithmetic for vectors, rectangles and affine transforms, and reads points, sizes
 * and rectangles from text. The rectangle tests compare minimum and maximum edges, so they expect
 * sizes that are not negative. The three text readers share one number parser and fall back to
 * zero when it refuses the text. Transforming a rectangle sends its corners through the point
 * transform and boxes the result.
 */
#include "base/Geometry.h"

#include <algorithm>
#include <cstdio>

namespace engine {

const Vec2 Vec2::ZERO{0.0f, 0.0f};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
const Size Size::ZERO{0.0f, 0.0f};
const Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};
const AffineTransform AffineTransform::IDENTITY{};

Vec2 Vec2::getNormalized() const {
    const float len = length();
    // Without the zero check the division would give NaN in both coordinates.
    return len == 0.0f ? Vec2() : Vec2(x / len, y / len);
}

float Vec2::getAngle(const Vec2& other) const {
    const Vec2 a = getNormalized();
    const Vec2 b = other.getNormalized();
    // Cross and dot of unit vectors are the sine and cosine of the angle, so the sign shows the
    // direction: from (1,0) to (0,1) gives +pi/2, the reverse -pi/2. A zero vector gives 0.
    const float angle = std::atan2(a.cross(b), a.dot(b));
    // Rounding noise between parallel vectors is flattened to exactly 0.
    return std::fabs(angle) < 1e-6f ? 0.0f : angle;
}

Vec2 Vec2::rotateByAngle(const Vec2& pivot, float radians) const {
    const float cs = std::cos(radians), sn = std::sin(radians);
    const Vec2 d = *this - pivot;
    // Rotates the offset from the pivot, counter-clockwise for positive angles with y up: (2,1)
    // about (1,1) by pi/2 has offset (1,0), which turns to (0,1) and lands on (1,2).
    return pivot + Vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
}

bool Vec2::fuzzyEquals(const Vec2& o, float variance) const {
    // The tolerance holds for each axis separately, so diagonal neighbours may be farther apart
    // than variance.
    return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
}

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

bool Rect::intersectsCircle(const Vec2& center, float radius) const {
    // Clamping the centre to the rectangle gives its nearest point, which is the centre itself
    // when inside. For a rectangle from (0,0) to (10,10), centre (13,14) and radius 5, that is
    // (10,10); 9 + 16 = 25 equals the squared radius, so touching counts.
    const float nearestX = std::max(getMinX(), std::min(center.x, getMaxX()));
    const float nearestY = std::max(getMinY(), std::min(center.y, getMaxY()));
    return Vec2(nearestX, nearestY).distanceSquared(center) <= radius * radius;
}

Rect Rect::unionWithRect(const Rect& r) const {
    const float minX = std::min(getMinX(), r.getMinX());
    const float minY = std::min(getMinY(), r.getMinY());
    const float maxX = std::max(getMaxX(), r.getMaxX());
    const float maxY = std::max(getMaxY(), r.getMaxY());
    // Empty rectangles count here: ZERO joined with (5,5,1,1) gives (0,0,6,6). Use merge to leave
    // them out.
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void Rect::merge(const Rect& r) {
    // Both sides must be zero to be skipped, so a line with no width but some height still takes
    // part.
    if (r.size.width == 0.0f && r.size.height == 0.0f) return;
    if (size.width == 0.0f && size.height == 0.0f) {
        *this = r;
        return;
    }
    *this = unionWithRect(r);
}

namespace {

// Reads the numbers inside "{a,b}" or "{{a,b},{c,d}}" after removing braces and spaces.
bool parseNumbers(const std::string& text, float* out, int count) {
    std::string cleaned;
    for (char ch : text)
        if (ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r') cleaned += ch;
    if (cleaned.size() < 2 || cleaned.front() != '{' || cleaned.back() != '}') return false;
    std::string body;
    // Turning braces into commas leaves one flat list: "{{1,2},{3,4}}" becomes ",,1,2,,,3,4,,",
    // and the empty pieces are skipped below. Nesting is not checked, so "{1,2,3,4}" reads as the
    // same four numbers.
    for (char ch : cleaned) body += (ch == '{' || ch == '}') ? ',' : ch;
    int found = 0;
    size_t pos = 0;
    while (pos < body.size()) {
        const size_t next = body.find(',', pos);
        const std::string piece = body.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        if (!piece.empty()) {
            // Refuses a surplus number before it could be written past the end of out.
            if (found == count) return false;
            char* end = nullptr;
            const float value = std::strtof(piece.c_str(), &end);
            // The whole piece must be a number, so "3px" fails instead of reading as 3.
            if (end == piece.c_str() || *end != '\0') return false;
            out[found++] = value;
        }
        if (next == std::string::npos) break;
        pos = next + 1;
    }
    // Too few numbers also fail; out may then be partly filled, and callers must not use it.
    return found == count;
}

}  // namespace

Vec2 PointFromString(const std::string& text) {
    float v[2];
    return parseNumbers(text, v, 2) ? Vec2(v[0], v[1]) : Vec2();
}

Size SizeFromString(const std::string& text) {
    float v[2];
    return parseNumbers(text, v, 2) ? Size(v[0], v[1]) : Size();
}

Rect RectFromString(const std::string& text) {
    float v[4];
    return parseNumbers(text, v, 4) ? Rect(v[0], v[1], v[2], v[3]) : Rect();
}

Vec2 PointApplyAffineTransform(const Vec2& p, const AffineTransform& t) {
    return {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}

Rect RectApplyAffineTransform(const Rect& r, const AffineTransform& t) {
    // All four corners are needed because a rotation can make any of them the extreme. The unit
    // square turned by 45 degrees sends (0,0) and (1,1) to the same x, so those two alone would
    // give a width of 0.
    const Vec2 corners[4] = {
        PointApplyAffineTransform({r.getMinX(), r.getMinY()}, t),
        PointApplyAffineTransform({r.getMaxX(), r.getMinY()}, t),
        PointApplyAffineTransform({r.getMinX(), r.getMaxY()}, t),
        PointApplyAffineTransform({r.getMaxX(), r.getMaxY()}, t),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2) {
    // The result applies t1 first and t2 second, and the order matters: moving by (1,0) and then
    // scaling by 2 gives tx = 2, the other way round tx = 1.
    return {t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c, t1.c * t2.b + t1.d * t2.d,
            t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

AffineTransform AffineTransformInvert(const AffineTransform& t) {
    const float det = t.a * t.d - t.b * t.c;
    // A transform that flattens the plane has no inverse, so callers get the identity and no
    // error.
    if (det == 0.0f) return AffineTransform::IDENTITY;
    const float inv = 1.0f / det;
    // For a scale of 2 with tx = 6, det is 4 and inv 0.25, which gives a = 0.5 and tx = 0.25 * (0
    // - 12) = -3, undoing x' = 2x + 6.
    return {inv * t.d, -inv * t.b, -inv * t.c, inv * t.a,
            inv * (t.c * t.ty - t.d * t.tx), inv * (t.b * t.tx - t.a * t.ty)};
}

}  // namespace engine
