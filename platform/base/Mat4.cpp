/*
 * Does column-major 4x4 matrix arithmetic and the box and ray tests built on it. The element at
 * (row, col) is m[col * 4 + row] and vectors are columns, so in a * b the matrix b acts first.
 * Axis-aligned boxes are refitted around their transformed corners, while oriented boxes carry
 * their axes along and hand ray tests to the axis-aligned code in their own frame. Point
 * transforms do not divide by w, so they suit affine matrices and not perspective ones.
 */
#include "base/Mat4.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// The default value of m is already the identity, which is why the factories below set only the
// slots that differ from it.
const Mat4 Mat4::IDENTITY{};

Mat4 Mat4::createTranslation(float x, float y, float z) {
    Mat4 r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Mat4 Mat4::createScale(float x, float y, float z) {
    Mat4 r;
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

Mat4 Mat4::createRotationZ(float radians) {
    Mat4 r;
    const float c = std::cos(radians), s = std::sin(radians);
    // The first column is where the x axis goes: for a quarter turn c is 0 and s is 1, so (1, 0)
    // becomes (0, 1).
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

Mat4 Mat4::createOrthographicOffCenter(float l, float r, float b, float t, float n, float f) {
    Mat4 o;
    o.m[0] = 2.0f / (r - l);
    o.m[5] = 2.0f / (t - b);
    o.m[10] = 2.0f / (n - f);
    o.m[12] = (l + r) / (l - r);
    o.m[13] = (t + b) / (b - t);
    o.m[14] = (n + f) / (n - f);
    return o;
}

Mat4 Mat4::fromAffine(const AffineTransform& t) {
    Mat4 r;
    r.m[0] = t.a;
    r.m[1] = t.b;
    r.m[4] = t.c;
    r.m[5] = t.d;
    r.m[12] = t.tx;
    r.m[13] = t.ty;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            // Walks along a row of this matrix and down a column of o. The sums go into a separate
            // r, so operator*= can assign the result over its own operand.
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    return r;
}

// Compares exactly, with no tolerance, so a product that is one rounding step away from the
// identity does not count as the identity.
bool Mat4::operator==(const Mat4& o) const {
    return std::equal(std::begin(m), std::end(m), std::begin(o.m));
}

// Builds the transposed cofactor matrix in inv, then divides it by the determinant. All sixteen
// cofactors are computed before the singular test, because the determinant is made from four of
// them.
Mat4 Mat4::getInversed() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first row of inv times the first column of a, which is the determinant expanded along
    // that column.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The limit is the smallest normal float, about 1.2e-38, so a merely tiny matrix is still
    // inverted: a scale of 1e-10 on three axes has a determinant near 1e-30. Callers cannot tell
    // this fallback from a true identity result.
    if (std::fabs(det) < std::numeric_limits<float>::min()) return IDENTITY;
    Mat4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

Vec3 Mat4::transformPoint(const Vec3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// The point is taken at z = 0, and the resulting z is dropped.
Vec2 Mat4::transformPoint(const Vec2& p) const {
    const Vec3 r = transformPoint(Vec3(p.x, p.y, 0.0f));
    return {r.x, r.y};
}

// Leaves out m[12..14], so a pure translation does not change a direction. The length is not
// normalised: a scale of 2 doubles it.
Vec3 Mat4::transformVector(const Vec3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// Reads the same six slots that fromAffine fills, so a transform survives the round trip; what the
// matrix does to z and w is lost.
AffineTransform Mat4::toAffine() const { return {m[0], m[1], m[4], m[5], m[12], m[13]}; }

Rect RectApplyTransform(const Rect& rect, const Mat4& transform) {
    return RectApplyAffineTransform(rect, transform.toAffine());
}

bool AABB::containsPoint(const Vec3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

// Two boxes are apart as soon as one axis separates them. Touching counts as meeting: 0..1 and
// 1..2 intersect.
bool AABB::intersects(const AABB& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
}

// Clips the ray against the pair of planes on each axis and keeps the range of t that lies within
// all of them. From (-5, 0, 0) along (1, 0, 0), a box from -1 to 1 gives t = 4..6 on x, so the
// distance is 4. It counts in lengths of the direction: along (2, 0, 0) it would be 2. On a miss,
// distance is left unwritten.
bool AABB::intersectsRay(const Ray& ray, float* distance) const {
    // Starting at 0 rejects boxes behind the origin and gives distance 0 when the origin is
    // inside.
    float tMin = 0.0f, tMax = std::numeric_limits<float>::max();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[3] = {min.x, min.y, min.z};
    const float hi[3] = {max.x, max.y, max.z};
    for (int i = 0; i < 3; ++i) {
        // The ray runs parallel to these planes, so dividing is no use; it stays between them for
        // its whole length or never gets there.
        if (std::fabs(dir[i]) < 1e-8f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - origin[i]) / dir[i], t2 = (hi[i] - origin[i]) / dir[i];
        // A ray with a negative direction enters through the high plane, so the two hits come out
        // in reverse order.
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (distance) *distance = tMin;
    return true;
}

// Every corner is needed because a rotation can make a different one the extreme on each axis. The
// result encloses the turned box and may be larger than it: a square from -1 to 1 turned by 45
// degrees gives about -1.414 to 1.414, so repeated turns keep growing it.
void AABB::transform(const Mat4& mat) {
    const Vec3 corners[8] = {{min.x, min.y, min.z}, {max.x, min.y, min.z}, {min.x, max.y, min.z},
                             {max.x, max.y, min.z}, {min.x, min.y, max.z}, {max.x, min.y, max.z},
                             {min.x, max.y, max.z}, {max.x, max.y, max.z}};
    Vec3 lo = mat.transformPoint(corners[0]), hi = lo;
    for (const Vec3& c : corners) {
        const Vec3 p = mat.transformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    min = lo;
    max = hi;
}

void AABB::reset() {
    const float big = std::numeric_limits<float>::max();
    min = {big, big, big};
    max = {-big, -big, -big};
}

void AABB::merge(const AABB& other) {
    // A box inverted on just one axis is empty too, and without this test its other axes would
    // still widen this one.
    if (other.isEmpty()) return;
    min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::min(min.z, other.min.z)};
    max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y), std::max(max.z, other.max.z)};
}

// corners must point to room for eight elements.
void AABB::getCorners(Vec3* corners) const {
    corners[0] = {min.x, max.y, max.z};
    corners[1] = {min.x, min.y, max.z};
    corners[2] = {max.x, min.y, max.z};
    corners[3] = {max.x, max.y, max.z};
    corners[4] = {max.x, max.y, min.z};
    corners[5] = {max.x, min.y, min.z};
    corners[6] = {min.x, min.y, min.z};
    corners[7] = {min.x, max.y, min.z};
}

bool Ray::intersects(const OBB& box, float* distance) const { return box.intersectsRay(*this, distance); }

// A box from (0, 0, 0) to (4, 2, 2) gets centre (2, 1, 1) and extents (2, 1, 1); the axes keep
// their defaults x, y and z.
OBB::OBB(const AABB& box) : center((box.min + box.max) * 0.5f), extents((box.max - box.min) * 0.5f) {}

// Each dot product is the distance from the centre along one axis, which holds only while the axes
// have unit length.
bool OBB::containsPoint(const Vec3& p) const {
    const Vec3 d = p - center;
    return std::fabs(d.dot(xAxis)) <= extents.x && std::fabs(d.dot(yAxis)) <= extents.y &&
           std::fabs(d.dot(zAxis)) <= extents.z;
}

bool OBB::intersectsRay(const Ray& ray, float* distance) const {
    // Work in the box's own frame, where it is an axis-aligned box around the origin.
    const Vec3 d = ray.origin - center;
    // Dot products with perpendicular unit axes only rotate, so lengths are kept and the distance
    // found here is also right in world space.
    const Ray local{{d.dot(xAxis), d.dot(yAxis), d.dot(zAxis)},
                    {ray.direction.dot(xAxis), ray.direction.dot(yAxis), ray.direction.dot(zAxis)}};
    const AABB box{{-extents.x, -extents.y, -extents.z}, extents};
    return box.intersectsRay(local, distance);
}

// Sends the three half edges through the matrix as directions, then splits each into a length (new
// extent) and a unit axis. With a scale of 3 on x, a half edge (2, 0, 0) becomes (6, 0, 0): extent
// 6, axis (1, 0, 0). The axes are not made perpendicular again, so the tests above need matrices
// without shear.
void OBB::transform(const Mat4& mat) {
    center = mat.transformPoint(center);
    const Vec3 x = mat.transformVector(xAxis * extents.x);
    const Vec3 y = mat.transformVector(yAxis * extents.y);
    const Vec3 z = mat.transformVector(zAxis * extents.z);
    extents = {x.length(), y.length(), z.length()};
    // A zero extent has no direction to recover and would divide by zero, so the previous axis
    // stays.
    xAxis = extents.x > 0 ? x * (1.0f / extents.x) : xAxis;
    yAxis = extents.y > 0 ? y * (1.0f / extents.y) : yAxis;
    zAxis = extents.z > 0 ? z * (1.0f / extents.z) : zAxis;
}

}  // namespace engine
