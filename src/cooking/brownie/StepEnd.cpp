/*
 * Gives the steps two shared endings, a particle burst at a point and a delayed change of scene.
 */
#include "cooking/brownie/StepEnd.h"

#include "app/Loading.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "state/HVUtils.h"

namespace cooking::brownie {

void burstAt(const char* file, engine::Node* layer, const engine::Vec2& at, int zOrder) {
    if (engine::ParticleSystemQuad* particle = HVUtils::playParticle(file, layer, zOrder)) {
        // Positioned before the restart, so the burst begins at its point; a null particle skips
        // both.
        particle->setPosition(at);
        particle->resetSystem();
    }
}

void openStepAfter(engine::Node* page, float seconds, GameNumber next) {
    HVUtils::delayExecuteWithNode(page, seconds, engine::CallFunc::create([next] { Loading::gotoScene(next, nullptr); }));
}

}  // namespace cooking::brownie
