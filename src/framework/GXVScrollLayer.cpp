/*
 * Limits a scroll layer to vertical dragging and caps item targets: a length of 900 with maximum
 * 700 gives 700.
 */
#include "framework/GXVScrollLayer.h"

#include <algorithm>

#include "base/Ref.h"

GXVScrollLayer* GXVScrollLayer::create() { return engine::createAutoreleased<GXVScrollLayer>(); }

GXVScrollLayer::GXVScrollLayer() { setHorizontalMove(false); }

float GXVScrollLayer::getItemScrollPosition(int index) {
    return std::min(scrolledLengthThrough(index), getMaxPosition());
}
