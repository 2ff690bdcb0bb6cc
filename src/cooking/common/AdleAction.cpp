#include "cooking/common/AdleAction.h"

#include <limits>

#include "engine/Node.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"

namespace cooking {

void addAdleAction(engine::Node* node, float delay) {
    if (!node) return;
    auto half = [](float rise) {
        return engine::EaseSineInOut::create(engine::MoveBy::create(kAdleHalfSeconds, engine::Vec2(0.0f, rise)));
    };
    // As many bobs as a repeat counts: for ever in practice, and unlike an endless repeat it can follow a delay.
    engine::Action* bob = engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::Repeat::create(engine::Sequence::create(half(kAdleRise), half(-kAdleRise)),
                               std::numeric_limits<unsigned int>::max()));
    bob->setTag(kAdleActionTag);
    node->runAction(bob);
}

void stopAdleAction(engine::Node* node) {
    if (node) node->stopActionByTag(kAdleActionTag);
}

}  // namespace cooking
