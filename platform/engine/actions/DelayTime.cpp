/*
 * The inherited interval timing does all the waiting; update leaves the target alone, and both
 * copies are built from the current duration_.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* delay = new DelayTime();
    return autoreleaseIfInitialised(delay, delay->initWithDuration(duration));
}

void DelayTime::update(float) {}

DelayTime* DelayTime::clone() const { return create(duration_); }

DelayTime* DelayTime::reverse() const { return create(duration_); }

}  // namespace engine
