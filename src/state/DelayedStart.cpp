#include "state/DelayedStart.h"

#include <memory>

#include "engine/Node.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"

void runAfterDelay(engine::Node* node, engine::Action* action, float delay, int starterTag) {
    if (delay <= 0.0f) {
        node->runAction(action);
        return;
    }
    action->retain();
    // The starter's call owns the reference, so a starter stopped early frees the action with itself.
    std::shared_ptr<engine::Action> kept(action, [](engine::Action* held) { held->release(); });
    engine::Sequence* starter = engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([node, kept]() { node->runAction(kept.get()); }));
    starter->setTag(starterTag);
    node->runAction(starter);
}
