/*
 * Builds the physics and touch set-up for cutting a picture on a board. The food picture is
 * swapped for a layer tied to a dynamic body, the board gets a static body, and two walls fixed to
 * that body keep pieces from leaving sideways. Node and body are linked in both directions, so
 * either can be found from the other. Layout touches pass through to a slicer that may be created
 * later, and a pair of crossing streaks repeats as a hint until the page reports a touch. The
 * functions keep no state of their own; the caller holds the slicer, the current touch and the
 * world.
 */
#include "cooking/common/SlicingStage.h"

#include <box2d/b2_body.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <cstdint>
#include <utility>

#include "base/Log.h"
#include "base/Ref.h"
#include "engine/Touch.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/MotionStreak.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "physics/PhysicsLoader.h"
#include "physics/PolygonSlicer.h"
#include "physics/SimpleBox2d.h"
#include "state/HVUtils.h"

namespace slicingstage {

namespace {

using engine::Vec2;

// Nodes are placed in points and Box2D works in metres, so positions and sizes set on bodies and
// shapes here are divided by this.
constexpr float kPointsPerMetre = SimpleBox2d::kPointsPerMetre;
// These three equal Box2D's default fixture filter, so the side walls, created without an explicit
// filter, collide under the same terms as the shape fixtures.
constexpr unsigned short kCategory = 1;
constexpr unsigned short kMask = 0xFFFF;
constexpr unsigned short kGroup = 0;

// The cross hint.
constexpr float kHintStreakFade = 0.2f;
constexpr float kHintStreakMinSegment = 0.05f;
constexpr float kHintStreakStroke = 20.0f;
constexpr int kHintStreakZOrder = 499;
constexpr float kHintStreakSeconds = 1.0f;
constexpr float kHintStreakEaseRate = 3.0f;
constexpr float kSecondStreakAfter = 1.0f;
constexpr float kHintAgainAfter = 1.0f;

/// Thickness (points) of the board's side walls, beyond its picture's edges.
constexpr float kSideWallThickness = 20.0f;

// Takes the place in world points. The body stores the address of the GXBase, so read it back as a
// GXBase* and not directly as a node class, whose address may differ. The node's user data is
// taken by the body pointer and must not be used for anything else.
b2Body* newBody(b2World* world, b2BodyType type, const Vec2& place, GXBase* node, const char* shape) {
    b2BodyDef definition;
    definition.type = type;
    definition.position.Set(place.x / kPointsPerMetre, place.y / kPointsPerMetre);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(node);
    b2Body* body = world->CreateBody(&definition);
    PhysicsLoader::getInstance()->addFixturesToBody(body, shape, kCategory, kMask, kGroup);
    node->nodeInstance()->setUserData(body);
    return body;
}

}  // namespace

engine::MotionStreak* newStreak(const char* owner, float fade, float minSegment, float stroke) {
    engine::MotionStreak* streak =
        engine::MotionStreak::create(fade, minSegment, stroke, engine::Color3B::WHITE, kStreakPicture);
    if (!streak) engine::log("%s: picture \"%s\" cannot be loaded", owner, kStreakPicture);
    return streak;
}

// The lambdas capture the pointer variables themselves by reference, not their present values, so
// this may be called before the slicer exists. Until then touch-able and will-move-to answer
// false, though the current touch is still recorded.
void routeTouches(GXLayerJson* layout, const std::unique_ptr<PolygonSlicer>& slicer, engine::Touch*& touch) {
    layout->setOnTouchAble([&slicer, &touch](engine::Node* node, GXTouchEvent* event) {
        // Recorded before the slicer is asked, so code it calls already sees the current touch.
        // The end handler clears it in the opposite order, after the slicer has finished with it.
        touch = event ? event->touch : nullptr;
        return slicer && slicer->onSceneTouchAble(node, event);
    });
    layout->setOnWillMoveTo([&slicer, &touch](engine::Node* node, GXTouchEvent* event) {
        touch = event ? event->touch : nullptr;
        return slicer && slicer->onSceneWillMoveTo(node, event);
    });
    layout->setOnTouchEnded([&slicer, &touch](engine::Node* node, GXTouchEvent* event) {
        if (slicer) slicer->onSceneTouchEnd(node, event);
        touch = nullptr;
    });
    layout->noClickMoveEffect();
}

// Corners are worked out in the page's space: a 200 by 100 board centred at (400, 300) gives a
// first sweep from (300, 250) to (500, 350) and a second from (300, 350) to (500, 250). The first
// ends at 1 s, the second runs from 1 s to 2 s, and the repeat comes at 3 s.
void playCrossHint(engine::Node* page, GXSprite* board, const char* owner, const std::function<bool()>& touched,
                   const std::function<void()>& again) {
    const engine::Size size = board->getContentScaleSize();
    const Vec2 centre = page->convertToNodeSpace(board->getPositionWorld());
    const Vec2 half(size.width / 2, size.height / 2);
    // Builds one streak's life: move, run the callback, leave the page. The callback stands before
    // the removal because it still uses the streak.
    auto sweep = [](const Vec2& to, const std::function<void()>& after) {
        return engine::Sequence::create(
            engine::EaseIn::create(engine::MoveTo::create(kHintStreakSeconds, to), kHintStreakEaseRate),
            engine::CallFunc::create(after), engine::RemoveSelf::create());
    };
    if (engine::MotionStreak* first = newStreak(owner, kHintStreakFade, kHintStreakMinSegment, kHintStreakStroke)) {
        page->addChild(first, kHintStreakZOrder);
        first->setPosition(centre - half);
        first->runAction(sweep(centre + half, [first] { first->reset(); }));
    }
    // The repeat hangs on this second streak; if it cannot be made, the hint is not played again.
    if (engine::MotionStreak* second = newStreak(owner, kHintStreakFade, kHintStreakMinSegment, kHintStreakStroke)) {
        page->addChild(second, kHintStreakZOrder);
        second->setPosition(Vec2(centre.x - half.x, centre.y + half.y));
        GXBase* pageBase = GXBase::convertToGXBase(page);
        // The two functions are captured by copy, since they run seconds after this call has
        // returned.
        HVUtils::delayExecuteWithNode(second, kSecondStreakAfter,
                                      sweep(Vec2(centre.x + half.x, centre.y - half.y),
                                            [second, pageBase, touched, again] {
                                                second->reset();
                                                // The wait runs on the page because the streak is
                                                // removed right after this callback. The touch
                                                // question is asked here, at the end of the sweep,
                                                // not when the wait is over.
                                                if (pageBase && !touched()) pageBase->runActionDelay(kHintAgainAfter, again);
                                            }));
    }
}

void copyBaseProperty(engine::Node* from, engine::Node* to) {
    to->setAnchorPoint(from->getAnchorPoint());
    to->setScaleX(from->getScaleX());
    to->setScaleY(from->getScaleY());
    to->setRotationSkewX(from->getRotationSkewX());
    to->setRotationSkewY(from->getRotationSkewY());
    to->setAnchorPoint(from->getAnchorPoint());
    to->setPosition(from->getPosition());
    to->setVisible(from->isVisible());
    to->setLocalZOrder(from->getLocalZOrder());
}

// Without a loadable picture the layer stays empty but still gets its body, so the caller receives
// a body either way.
b2Body* addFirstPiece(b2World* world, GXLayer* container, GXSprite* picture, engine::Node* placement,
                      const char* shape, const char* owner) {
    GXLayer* piece = engine::createAutoreleased<GXLayer>();
    if (GXSprite* sprite = GXSprite::create(picture->getSpriteFileName(), true)) {
        // With its anchor at the lower left corner the sprite covers exactly the layer's content
        // area, so the anchor copied from the placement node means the same point on the layer as
        // on the picture.
        sprite->setAnchorPoint(Vec2::ZERO);
        piece->setContentSize(sprite->getContentSize());
        piece->addChild(sprite);
    } else {
        engine::log("%s: picture \"%s\" cannot be loaded", owner, picture->getSpriteFileName().c_str());
    }
    piece->setIgnoreAnchorPointForPosition(false);
    // Placement is read before the picture leaves its parent, so both arguments may be the same
    // node.
    copyBaseProperty(placement, piece);
    picture->removeFromParent();
    container->addChild(piece, piece->getLocalZOrder());
    return newBody(world, b2_dynamicBody, container->convertToWorldSpace(piece->getPosition()), piece, shape);
}

// The body is placed from the board's world position before the board takes the anchor belonging
// to the shape.
b2Body* addBoardBody(b2World* world, GXSprite* board, const char* shape) {
    board->saveCurrentPosition();
    b2Body* body = newBody(world, b2_staticBody, board->getPositionWorld(), board, shape);
    board->setAnchorPoint(PhysicsLoader::getInstance()->getAnchorPointForShape(shape));
    return body;
}

// The top must lie above the board's lower edge, otherwise the walls have no positive height. With
// the lower edge at 100 and the top at 900, the half height is 400 and each wall is centred at y
// 500.
void addBoardSides(b2Body* body, GXSprite* board, float top) {
    const engine::Node* parent = board->getParent();
    const engine::Rect box = board->getBoundingBox();
    const Vec2 lowerLeft = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
    const Vec2 upperRight = parent ? parent->convertToWorldSpace(Vec2(box.getMaxX(), box.getMaxY())) : lowerLeft;
    const float halfHeight = (top - lowerLeft.y) / 2;
    for (const auto& [edge, outwards] : {std::pair<float, float>{lowerLeft.x, -1.0f}, {upperRight.x, 1.0f}}) {
        // Half a thickness outwards puts the wall's inner face on the picture's edge: a left edge
        // at 50 gives a middle of 40 and a wall from 30 to 50, a right edge at 700 gives one from
        // 700 to 720.
        const Vec2 middle(edge + outwards * kSideWallThickness / 2, lowerLeft.y + halfHeight);
        const b2Vec2 centre = body->GetLocalPoint(b2Vec2(middle.x / kPointsPerMetre, middle.y / kPointsPerMetre));
        b2PolygonShape wall;
        // SetAsBox takes half sizes and a centre in the body's own space; the negative body angle
        // keeps the walls upright in the world. The shape can live on the stack because
        // CreateFixture copies it.
        wall.SetAsBox(kSideWallThickness / 2 / kPointsPerMetre, halfHeight / kPointsPerMetre, centre, -body->GetAngle());
        body->CreateFixture(&wall, 0.0f);
    }
}

}  // namespace slicingstage
