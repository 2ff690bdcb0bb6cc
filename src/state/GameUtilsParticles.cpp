/*
 * Plays, moves, stops and removes particle effects that are children of a node, changes the
 * textures of skeleton slots and draws a sprite with the black shader. The playParticleToNode
 * functions hand the new particle back, while the others find theirs again by child name, which
 * only onPlayParticle2 sets here. New particles remove themselves when finished, so a later lookup
 * may find nothing and then changes nothing. The slot functions check the slot and its setup
 * attachment before they touch the texture.
 */
#include <string>

#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "skeleton/Slot.h"
#include "skeleton/SlotData.h"
#include "state/GameUtils.h"
#include "state/ParticleSystemQuadEx.h"
#include "state/ShaderFilePrograms.h"

namespace {

/// The node's particle of the name, or null (also for a null node or a child of another kind).
engine::ParticleSystem* namedParticle(engine::Node* node, const std::string& name) {
    return node ? dynamic_cast<engine::ParticleSystem*>(node->getChildByName(name)) : nullptr;
}

// Null comes back before anything is added, so a particle returned from here proves that the node
// was not null. The callers rely on this when they use the node afterwards.
ParticleSystemQuadEx* addParticle(engine::Node* node, const char* file, bool withSound, int zOrder) {
    if (!node || !file) return nullptr;
    ParticleSystemQuadEx* particle = ParticleSystemQuadEx::create(file, withSound);
    if (!particle) return nullptr;
    // The particle leaves the node by itself at its end, so a caller that keeps the returned
    // pointer longer must retain it.
    particle->setAutoRemoveOnFinish(true);
    node->addChild(particle, zOrder);
    return particle;
}

/// `label` is the second line's opening, up to the slot name.
void reportMissing(const GXSkeletonAnimation& skeleton, const char* label, const char* slotName) {
    const std::string text =
        "skeleton : [" + skeleton.getSkeletonDataFile() + "] \n" + label + slotName + "] \nnot found!";
    GXUtils::showMessage(text.c_str());
}

/// Whether the slot and its setup attachment exist; reports the first one missing.
bool hasSetupAttachment(GXSkeletonAnimation* skeleton, const char* slotName) {
    // Null arguments fail silently; only a missing slot or attachment shows a message.
    if (!skeleton || !slotName) return false;
    const engine::Slot* slot = skeleton->findSlot(slotName);
    if (!slot) {
        reportMissing(*skeleton, "slot: [", slotName);
        return false;
    }
    // The name comes from the slot's setup data, not from what the slot shows at the moment.
    if (!skeleton->getAttachment(slotName, slot->getData().attachmentName)) {
        reportMissing(*skeleton, "spRegionAttachment : [", slotName);
        return false;
    }
    return true;
}

}  // namespace

ParticleSystemQuadEx* GameUtils::playParticleToNode(engine::Node* node, const char* file, const engine::Vec2& world,
                                                    bool withSound, int zOrder) {
    ParticleSystemQuadEx* particle = addParticle(node, file, withSound, zOrder);
    // The position is given in world coordinates and converted, so the effect lands there wherever
    // the node is placed.
    if (particle) particle->setPosition(node->convertToNodeSpace(world));
    return particle;
}

// Differs from playParticleToNode in that the position is already in the node's own coordinates.
ParticleSystemQuadEx* GameUtils::playParticleToNode2(engine::Node* node, const char* file,
                                                     const engine::Vec2& position, bool withSound, int zOrder) {
    ParticleSystemQuadEx* particle = addParticle(node, file, withSound, zOrder);
    if (particle) particle->setPosition(position);
    return particle;
}

// Restarts a particle that is already a child of the node; it never creates one, and the file and
// z-order arguments are ignored.
void GameUtils::onPlayParticle(engine::Node* node, const char*, const engine::Vec2& position,
                               const std::string& name, int) {
    engine::ParticleSystem* particle = namedParticle(node, name);
    if (!particle) return;
    // A running emission is only moved, since a reset on every call would start it over each time.
    if (!particle->isActive()) particle->resetSystem();
    particle->setPosition(position);
}

void GameUtils::onPlayParticle2(engine::Node* node, const char* shortName, const engine::Vec2& position,
                                const std::string& name, int zOrder, float scale) {
    if (!node || !shortName) return;
    // A child of the name is only moved: file, scale and z-order of this call have no effect on
    // it. So repeated calls with one name do not pile up particles.
    if (engine::Node* existing = node->getChildByName(name)) {
        existing->setPosition(position);
        return;
    }
    // The short name "fire" gives "particles/fire.plist".
    const std::string file = std::string("particles/") + shortName + ".plist";
    ParticleSystemQuadEx* particle = ParticleSystemQuadEx::create(file, true);
    if (!particle) return;
    particle->setPosition(position);
    particle->setName(name);
    particle->setScale(scale);
    particle->setAutoRemoveOnFinish(true);
    // Cancels the turn of the node's parent: a parent at 30 degrees gives the particle -30. It is
    // read once, so a later turn of the parent is not followed, and the node's own rotation still
    // applies.
    if (engine::Node* parent = node->getParent()) particle->setRotation(-parent->getRotation());
    node->addChild(particle, zOrder);
}

// Ends the emission only; particles already in the air live out their time.
void GameUtils::pauseParticle(engine::Node* node, const std::string& name) {
    if (engine::ParticleSystem* particle = namedParticle(node, name)) particle->stopSystem();
}

void GameUtils::updateParticlePostion(engine::Node* node, const engine::Vec2& position, const std::string& name) {
    if (engine::Node* child = node ? node->getChildByName(name) : nullptr) child->setPosition(position);
}

void GameUtils::removeParticle(engine::Node* node, const std::string& name) {
    if (engine::Node* child = node ? node->getChildByName(name) : nullptr) node->removeChild(child, true);
}

void GameUtils::setSlotTexture(GXSkeletonAnimation* skeleton, const char* slotName, const char* imageFile) {
    // The image name is tested first, so a null one ends the call without a message about the
    // slot.
    if (!imageFile || !hasSetupAttachment(skeleton, slotName)) return;
    skeleton->clearSlotTexture(slotName);
    skeleton->setSlotTexture(slotName, imageFile, "RGBA8888", false);
}

void GameUtils::setSlotTexture(GXSkeletonAnimation* skeleton, const char* slotName, engine::Texture2D* texture) {
    if (!hasSetupAttachment(skeleton, slotName)) return;
    skeleton->clearSlotTexture(slotName);
    skeleton->setSlotTexture(slotName, texture, false);
}

GXSprite* GameUtils::changeSpriteToBlack(GXSprite* sprite, uint8_t opacity) {
    if (!sprite) return nullptr;
    sprite->setOpacity(opacity);
    // Without a program the sprite keeps the one it had, but the new opacity is already set.
    if (engine::GLProgram* program = programFromShaderFile(kBlackShader, kBlackShader)) sprite->setGLProgram(program);
    return sprite;
}
