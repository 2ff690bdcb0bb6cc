/*
 * Restricts scrolling to x and negates the item length, so 900 with a minimum of -600 yields -600.
 */
#include "framework/GXHScrollLayer.h"

#include <algorithm>

#include "base/Ref.h"

GXHScrollLayer* GXHScrollLayer::create() { return engine::createAutoreleased<GXHScrollLayer>(); }

GXHScrollLayer::GXHScrollLayer() { setVerticalMove(false); }

float GXHScrollLayer::getItemScrollPosition(int index) {
    return std::max(-scrolledLengthThrough(index), getMinPosition());
}
