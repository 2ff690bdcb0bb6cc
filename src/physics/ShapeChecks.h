#pragma once
// What a shape file's polygon or circle must satisfy before Box2D takes it: the library asserts, or computes
// NaN masses, on shapes that a damaged file can hold.

#include <box2d/b2_math.h>

#include <vector>

/// Area, centroid and polar moment about the centroid of a solid shape of density 1, in double precision.
struct ShapeMoments {
    double area = 0.0;
    double centroidX = 0.0;
    double centroidY = 0.0;
    double centroidalInertia = 0.0;
};

/// Null when the points (metres) make a sound Box2D polygon, else why not: 3 to 8 finite points within
/// range, at least three left after Box2D's welding of close points, and a hull of clear area. `moments` gets
/// the hull's moments when the polygon is sound.
const char* polygonProblem(const std::vector<b2Vec2>& points, ShapeMoments* moments);

/// Null when the circle (metres) is sound, else why not: finite, radius not negative, within range.
/// `moments` gets its moments when it is sound.
const char* circleProblem(float radius, const b2Vec2& centre, ShapeMoments* moments);

/// Sums the shapes of one body, so that the body's rotational inertia can be checked as Box2D computes it.
class BodyMassCheck {
public:
    /// Adds a shape at the density.
    void add(const ShapeMoments& moments, float density);
    /// Whether Box2D's single-precision mass data stays sound: a mass whose inverse is finite, and an inertia
    /// about the centre of mass that stays clearly positive (Box2D subtracts the mass times the squared
    /// distance of the centre from the origin, which cancels for shapes far from the body origin, and asserts
    /// on a result of 0 or less). True for a body without mass.
    bool stable() const;

private:
    double mass_ = 0.0;
    double centroidal_ = 0.0;
    double offset_ = 0.0;
};
