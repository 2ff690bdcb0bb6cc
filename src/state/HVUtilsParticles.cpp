/*
 * Starts particle effects on nodes, by name or in turn from a list, and shows or hides those
 * already there. The turn of each list is kept in s_particleTurns between calls, under the joined
 * names.
 */
#include <string>

#include "base/Log.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXUtils.h"
#include "state/HVUtils.h"

namespace {
constexpr int kTurnParticleZOrder = 200;
}  // namespace

std::map<std::string, int> HVUtils::s_particleTurns;

engine::ParticleSystemQuad* HVUtils::playParticle(const char* name, engine::Node* node, int zOrder) {
    if (!name || !node) return nullptr;
    std::string path = name;
    // Short names are completed: "star" becomes "particles/star.plist", and a full path stays as
    // it is.
    if (!GXUtils::startWith(path, "particles/")) path = "particles/" + path;
    if (!GXUtils::endWith(path, ".plist")) path += ".plist";
    if (!GXUtils::fileExists(path)) return nullptr;
    // The engine gives null for a file it cannot read or whose texture is missing.
    engine::ParticleSystemQuad* particle = engine::ParticleSystemQuad::create(path);
    if (!particle) return nullptr;
    // The system removes itself when it ends, so a caller must not use the returned pointer after
    // that without its own reference.
    particle->setAutoRemoveOnFinish(true);
    node->addChild(particle, zOrder);
    const engine::Size size = node->getContentSize();
    particle->setPosition(size.width * 0.5f, size.height * 0.5f);
    return particle;
}

engine::ParticleSystemQuad* HVUtils::orderPlayParticleList(engine::Node* node, const std::vector<const char*>& names) {
    if (names.empty()) return nullptr;
    std::string key;
    for (const char* name : names) key += name ? name : "";
    int& turn = s_particleTurns[key];
    // Three names give the indexes 0, 1, 2, then the stored 3 is out of range and starts again at
    // 0. The turn advances even when the effect cannot be played.
    const int index = turn < 0 || turn >= static_cast<int>(names.size()) ? 0 : turn;
    turn = index + 1;
    return playParticle(names[static_cast<std::size_t>(index)], node, kTurnParticleZOrder);
}

std::vector<const char*> HVUtils::refuseCount(int count, std::size_t given) {
    engine::log("HVUtils: a count of %d for %zu names; nothing done", count, given);
    return {};
}

void HVUtils::setIsParticlesInNodeVisible(engine::Node* node, bool visible) {
    makeNodeChildrenPerformCallback(node, [visible](engine::Node* child) {
        auto* particle = dynamic_cast<engine::ParticleSystemQuad*>(child);
        if (!particle) return;
        // Must come before the stop: a hidden system that removed itself on finishing could not be
        // shown again.
        particle->setAutoRemoveOnFinish(false);
        particle->setVisible(visible);
        if (visible) {
            particle->resetSystem();
        } else {
            particle->stopSystem();
        }
    });
}
