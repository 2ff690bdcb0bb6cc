/*
 * Gives category and mask the same bits, so two fixtures filtered here collide only when their
 * values share a bit: 6 and 3 do, 4 and 3 do not.
 */
#include "engine/physics/BodyBitMask.h"

#include <box2d/box2d.h>

namespace engine {

void setBodyBitMask(b2Body* body, int value) {
    if (!body || !body->GetFixtureList()) return;
    b2Filter filter;
    filter.categoryBits = static_cast<uint16>(value);
    filter.maskBits = filter.categoryBits;
    filter.groupIndex = 0;
    body->GetFixtureList()->SetFilterData(filter);
}

}  // namespace engine
