#pragma once
// The process-wide cache of body shapes read from shape files (property lists of named bodies, their
// fixtures and anchor points), and the step that gives a Box2D body a cached body's fixtures.

#include <map>
#include <memory>
#include <string>

#include "base/Geometry.h"
#include "physics/ShapeDefs.h"

class b2Body;

/// Reads shape files into a cache of bodies by name and adds their fixtures to Box2D bodies. Main thread.
class PhysicsLoader {
public:
    /// A file holding more fixtures or polygon points than these is refused before anything is built.
    static constexpr int kMaxFixturesPerFile = 10000;
    static constexpr int kMaxPointsPerFile = 100000;
    /// A body of more fixtures or polygon points than these is refused (logged) and the file's other bodies are
    /// read: Box2D's contact work grows with the product of two touching bodies' fixtures, and each pair's with
    /// their points, so that two overlapping bodies of a hundred polygons take it most of a minute a few steps.
    /// The game's shapes have a few polygons a body; the widest, a pot's wall, is a ring of 16 quadrilaterals.
    static constexpr int kMaxFixturesPerBody = 24;
    static constexpr int kMaxPointsPerBody = 128;

    /// The one instance, made on first use with an empty cache; never destroyed.
    static PhysicsLoader* getInstance();

    /// Reads the file (through the search paths) and caches every body of it, replacing cached bodies of the
    /// same names. A file without a positive "ptm_ratio", or of absurd size, is refused with a log line and
    /// caches nothing; a polygon Box2D cannot take (fewer than 3 or more than 8 points, near-zero area) and a
    /// fixture entry with negative, huge or non-finite values are skipped with a log line, and so is a body
    /// whose mass Box2D could not compute soundly.
    void addShapesWithFile(const std::string& file);
    /// Gives the body one fixture per cached fixture of the named body, in file order, with the category, mask
    /// and group (taken as signed) in place of the file's filters; the cache keeps the file's. Adds nothing for
    /// an unknown name (logged).
    void addFixturesToBody(b2Body* body, const std::string& name, unsigned short category, unsigned short mask,
                           unsigned short group);
    /// The same keeping the file's filters.
    void addFixturesToBodyWithFilter(b2Body* body, const std::string& name);
    /// The named body's anchor point; (0, 0) for an unknown name.
    engine::Vec2 getAnchorPointForShape(const std::string& name) const;
    /// The "ptm_ratio" of the last file read (0 before any).
    float getPtmRatio() const { return ptmRatio_; }
    /// Drops every cached body with its fixtures and shapes; the ratio stays. Bodies made before keep theirs.
    void reset();
    /// `reset`, and the ratio back to 0, as in a fresh process. The tests' reset calls it.
    void resetForTesting();

private:
    PhysicsLoader() = default;

    /// The named body's cache entry; null (logged) when there is none.
    BodyDef* findBody(const std::string& name) const;
    /// Creates one fixture on the body per cached fixture of the body definition, with the filter in place of
    /// the cached one when it is given.
    static void createFixtures(b2Body* body, const BodyDef& definition, const b2Filter* filter);

    std::map<std::string, std::unique_ptr<BodyDef>> bodies_;
    float ptmRatio_ = 0.0f;
};
