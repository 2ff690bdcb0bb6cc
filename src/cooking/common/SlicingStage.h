#pragma once
// What the pages that cut a food on a board with the polygon slicer share: the layout's touches handed to the
// slicer, the white streaks of the trail and the cross hint, the food's first piece body and the board's
// static body.

#include <functional>
#include <memory>

namespace engine {
class MotionStreak;
class Node;
class Touch;
}  // namespace engine
class b2Body;
class b2World;
class GXBase;
class GXLayer;
class GXLayerJson;
class GXSprite;
class PolygonSlicer;

namespace slicingstage {

/// The picture of every streak of these pages.
constexpr const char* kStreakPicture = "game/03_minigames/p011/streak.png";

/// A white motion streak of kStreakPicture, or null (logged with the owner's name).
engine::MotionStreak* newStreak(const char* owner, float fade, float minSegment, float stroke);

/// The layout's touch-able, will-move-to and touch-ended callbacks handed to the slicer once it exists, the
/// current touch kept in `touch` (null after the end); no press effect. The slicer and the touch outlive the
/// layout's callbacks (members of the page).
void routeTouches(GXLayerJson* layout, const std::unique_ptr<PolygonSlicer>& slicer, engine::Touch*& touch);

/// The cross hint over the board (content size times scale): a streak from its bottom-left to its top-right
/// corner in 1 s, a second one 1 s later from top-left to bottom-right, both added to the page at z 499;
/// after the second, `again` runs 1 s later unless `touched` says the scene has been touched.
void playCrossHint(engine::Node* page, GXSprite* board, const char* owner, const std::function<bool()>& touched,
                   const std::function<void()>& again);

/// Copies anchor, scales, rotation skews, position, visibility and local z-order from one node to another.
void copyBaseProperty(engine::Node* from, engine::Node* to);

/// The food's first piece: a layer (not ignoring its anchor for its position) in the container holding a new
/// sprite of the picture's file at anchor (0, 0), placed as `placement`; a dynamic body at the layer's world
/// position with the shape's fixtures (category 1, mask 0xFFFF, group 0), body and layer pointing to each
/// other. The picture leaves its parent. Shapes from PhysicsLoader.
b2Body* addFirstPiece(b2World* world, GXLayer* container, GXSprite* picture, engine::Node* placement,
                      const char* shape, const char* owner);

/// The board's static body at its world position with the shape's fixtures, board and body pointing to each
/// other, and the board's anchor made the shape's.
b2Body* addBoardBody(b2World* world, GXSprite* board, const char* shape);

/// Two walls on the board's body along the left and right edges of its picture, from its bottom up to the
/// world height `top`: a cut pushes its pieces along the stroke, and without them a sideways stroke sends the
/// pieces off the board and out of view, where nobody can cut them.
void addBoardSides(b2Body* body, GXSprite* board, float top);

}  // namespace slicingstage
