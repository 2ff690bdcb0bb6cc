// The cooking steps' collision filter on the first fixture of a Box2D body.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/physics/BodyBitMask.h"

namespace {

// Box2D puts a new fixture at the head of the body's list, so the circle made last is the one
// GetFixtureList() returns, and GetNext() leads to the one made before it.
b2Body* bodyWithTwoFixtures(b2World& world) {
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&bodyDef);
    // CreateFixture copies the shape, so one local circle serves both fixtures and may go out of
    // scope on return.
    b2CircleShape circle;
    circle.m_radius = 1;
    for (int i = 0; i < 2; ++i) {
        b2FixtureDef fixtureDef;
        fixtureDef.shape = &circle;
        fixtureDef.filter.groupIndex = 3;  // so the reset of the group shows
        body->CreateFixture(&fixtureDef);
    }
    return body;
}

TEST(BodyBitMask, SetsTheFirstFixtureToTheValueCutTo16BitsAndLeavesTheOthers) {
    // 0x12345 needs 17 bits, so the 16-bit filter fields keep its low four hex digits, 0x2345.
    const struct {
        int value;
        uint16 bits;
    } cases[] = {{17, 17}, {1, 1}, {0x12345, 0x2345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        b2World world(b2Vec2(0, 0));
        b2Body* body = bodyWithTwoFixtures(world);
        engine::setBodyBitMask(body, c.value);
        const b2Filter& first = body->GetFixtureList()->GetFilterData();
        EXPECT_EQ(first.categoryBits, c.bits);
        EXPECT_EQ(first.maskBits, c.bits);
        EXPECT_EQ(first.groupIndex, 0);
        const b2Filter& second = body->GetFixtureList()->GetNext()->GetFilterData();
        // Category 1 and mask 0xFFFF are Box2D's defaults, so these values and group 3 show the
        // second fixture was never written.
        EXPECT_EQ(second.categoryBits, 1);
        EXPECT_EQ(second.maskBits, 0xFFFF);
        EXPECT_EQ(second.groupIndex, 3);
    }
}

TEST(BodyBitMask, LeavesANullBodyAndABodyWithoutFixturesAlone) {
    engine::setBodyBitMask(nullptr, 17);
    b2World world(b2Vec2(0, 0));
    b2BodyDef bodyDef;
    b2Body* bare = world.CreateBody(&bodyDef);
    engine::setBodyBitMask(bare, 17);
    EXPECT_EQ(bare->GetFixtureList(), nullptr);
}

}  // namespace
