#pragma once

class b2Body;

namespace engine {

/// Gives the first fixture of the body's fixture list (Box2D lists the fixture made last first) the collision
/// filter category = mask = the value cut to 16 bits, group 0; the other fixtures keep their filter. A null
/// body or a body without fixtures is left alone.
void setBodyBitMask(b2Body* body, int value);

}  // namespace engine
