#pragma once
// Cutting physics pieces with the finger: each move of a touch is a short cut line; a piece that the line
// entered from outside and later left is replaced by the bodies of its two sides, drawn with the parts of its
// picture, and both are pushed along the cut. A cut that would leave a side too light to keep is not made.

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace engine {
class MotionStreak;
class Node;
}
class b2Body;
class b2World;
class GXBase;
class GXLayer;
struct GXTouchEvent;

/// The slicer a cutting page hosts. A piece is a dynamic body whose user data is its piece layer (as a
/// GXBase*, as SimpleBox2d keeps it); the layer (anchor (0, 0), counted for its position) has the body as
/// its user data and holds one picture per fixture, its first child naming the picture (a GXSprite for an
/// unsliced body, a SpritePolygonEx for a cut piece). Physics space is world space / 32. Main thread.
class PolygonSlicer {
public:
    /// What the hosting page lends the slicer; none of it is owned.
    struct Host {
        /// The page's world.
        b2World* world = nullptr;
        /// Parent of every piece layer; its child count is the number of pieces.
        GXLayer* pieceContainer = nullptr;
        /// The finger's trail; may be null.
        engine::MotionStreak* trail = nullptr;
        /// Played when a move's line touches a sliceable body, and when it touches none.
        std::string hitSound;
        std::string missSound;
        /// A cut that leaves more pieces than this in the container runs the completion hook.
        int completionPieceCount = 0;
        /// Runs after such a cut (may be empty; may cancel the touch).
        std::function<void()> onComplete;
    };

    /// A slicer with empty maps and definition lists.
    explicit PolygonSlicer(Host host);
    /// Releases the layers still held by the maps and frees unused definitions.
    ~PolygonSlicer();
    PolygonSlicer(const PolygonSlicer&) = delete;
    PolygonSlicer& operator=(const PolygonSlicer&) = delete;

    /// Touch begins: both points at the location, maps emptied, trail reset there, touched set; true.
    bool onSceneTouchAble(engine::Node* node, GXTouchEvent* event);
    /// Touch moves: the line from the previous to the current location is tested; false (nothing moves).
    bool onSceneWillMoveTo(engine::Node* node, GXTouchEvent* event);
    /// Touch ends: points at (0, 0), maps emptied, trail reset.
    void onSceneTouchEnd(engine::Node* node, GXTouchEvent* event);

    /// The cut test of the current line: records where it enters and leaves a piece and cuts the pieces it
    /// has left; nothing for a line of zero length.
    void testRayCast();
    /// Replaces the body by the bodies of its two sides of the line entry-exit (metres), pushed along it, and
    /// returns true; when a side would weigh less than 0.5 (or be nothing) the body stays whole: false.
    bool sliceBody(b2Body* body, b2Vec2 entry, b2Vec2 exit);
    /// Appends the definitions of the fixture's parts on each side of the line (metres) to the side lists.
    void sliceFixture(b2Fixture* fixture, b2Vec2 entry, b2Vec2 exit);
    /// A new body of the definition with one fixture per definition and, for a picture name, its piece layer
    /// in the container; the caller keeps the definitions.
    b2Body* createNewBodyAndSprite(std::vector<b2FixtureDef*>& definitions, const std::string& picture,
                                   b2BodyDef* definition);
    /// A new autoreleased layer with one polygon cut-out of the picture per fixture of the body.
    GXLayer* getNonConvexSprite(const std::string& picture, b2Body* body);
    /// Steps the world (8 velocity, 1 position iteration) and puts every body's node, enabled or not, at its
    /// body's place and turn.
    void update(float dt);

    /// x1 y2 + x2 y3 + x3 y1 - y1 x2 - y2 x3 - y3 x1: above 0 when the third point lies left of 1 -> 2.
    static float det(float x1, float y1, float x2, float y2, float x3, float y3);
    /// The points in counter-clockwise order (y up) read cyclically, of a point list of at least 2.
    static std::vector<b2Vec2> arrageClockwise(const std::vector<b2Vec2>& points);
    /// Splits a list of more than 8 points into fans of at most 8 sharing their seams (9 -> 5 + 6).
    static std::vector<std::vector<b2Vec2>> spliteToNormalShape(std::vector<b2Vec2> points, int count);
    /// A new definition (copy of the model with a new polygon) of the points put in order, at most 8 of them;
    /// null when checkCanCreatePolygon refuses. Free it with freeSliceFixture.
    static b2FixtureDef* createSliceFixture(std::vector<b2Vec2>& points, const b2FixtureDef& model);
    /// The same of the first min(count, 8) points as given.
    static b2FixtureDef* createSliceFixture(const b2Vec2* points, int count, const b2FixtureDef& model);
    /// Frees a definition of createSliceFixture with its shape.
    static void freeSliceFixture(b2FixtureDef* definition);
    /// Whether Box2D can make a polygon of the first min(count, 8) points: more than 2 of them at least 0.05 m
    /// apart, and a hull of at least 3 points enclosing more than a sliver's area.
    static bool checkCanCreatePolygon(const b2Vec2* points, int count);

    /// Sets the cut line (world points), as the touch callbacks do.
    void setLine(const engine::Vec2& start, const engine::Vec2& end);
    /// Whether the slicing stage has seen a touch.
    bool isTouched() const { return touched_; }
    /// Whether a swipe of this touch has entered, or entered and left, the piece without cutting it yet.
    bool hasEntry(GXLayer* layer) const { return entryPoints_.count(layer) != 0; }
    bool hasExit(GXLayer* layer) const { return exitPoints_.count(layer) != 0; }

private:
    using PointMap = std::map<GXLayer*, b2Vec2>;
    /// Adds the layer (retained while it is a key) unless it is there.
    static void enter(PointMap& map, GXLayer* layer, const b2Vec2& point);
    /// Removes the layer, releasing it, when it is there.
    static void forget(PointMap& map, GXLayer* layer);
    static void clear(PointMap& map);
    void clearMaps();
    void clearDefinitions();
    /// The trail at the end point with its old segments dropped.
    void resetTrail();
    /// Makes the side's body and pushes it along the direction.
    void createSide(std::vector<b2FixtureDef*>& definitions, const std::string& picture, b2BodyDef* definition,
                    const b2Vec2& direction);
    /// The mass a body of these fixtures gets (0 for none).
    static float massOf(const std::vector<b2FixtureDef*>& definitions);
    /// The piece layer of the body; null when it has none.
    static GXLayer* pieceLayerOf(b2Body* body);
    /// True when the point (metres) is inside one of the body's fixtures.
    static bool containsPoint(b2Body* body, const b2Vec2& point);

    Host host_;
    engine::Vec2 startPoint_;
    engine::Vec2 endPoint_;
    PointMap entryPoints_;
    PointMap exitPoints_;
    std::vector<b2FixtureDef*> sideOneDefinitions_;
    std::vector<b2FixtureDef*> sideTwoDefinitions_;
    bool touched_ = false;
};
