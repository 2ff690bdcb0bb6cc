// The reward of a dress change: voice, particles along the dress path or at the head, sound and reaction.
#include <vector>

#include "app/Common.h"
#include "characters/DressLayer.h"
#include "characters/Model.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXActionList.h"
#include "framework/GXLayerJson.h"
#include "framework/GXUtils.h"
#include "state/HVUtils.h"

namespace {

// Rewards a dress change with voice, particles, sound and a reaction, all started from
// playParticle. The category's ending chooses between the dress path and the head bursts, and for
// mirra also the group of reactions. playParticle also records the category for the star rating,
// so it must run before the stars are counted.
constexpr int64_t kRewardIntervalMs = 1000;
constexpr const char* kRewardVoice = "P001:001";
constexpr const char* kRewardSound = "Common:090";
constexpr float kQuenbyLift = 50.0f;
constexpr int kParticleZOrder = 200;
constexpr int kPathParticleLift = 100;

// The dress path: points about 10 apart, moves of 0.15 s per segment, open.
constexpr const char* kDressPathFile = "game/03_minigames/p001/dress.plist";
constexpr int kPathSpacing = 10;
constexpr int kPathSamples = 8;
constexpr float kPathSegmentSeconds = 0.15f;
constexpr const char* kPathParticle = "change01.plist";
constexpr const char* kDressBursts[] = {"change03.plist", "change02.plist"};
constexpr const char* kHeadBursts[] = {"head002.plist", "head003.plist"};

/// A reaction: the animations one is drawn from, whether it interrupts another.
struct Reaction {
    // Must hold at least one name, because play indexes it with a random number.
    std::vector<const char*> animations;
    bool force;
};

const Reaction kMirraDressReaction{{"aniSmile", "aniWow", "aniSalute", "aniNod"}, false};
const Reaction kMirraHeadReaction{{"aniHair", "aniSmile", "aniLookup"}, true};
const Reaction kMirraMaskReaction{{"aniWow", "aniLookdown"}, false};
const Reaction kGuestReaction{{"aniClick", "aniNod", "aniSalute", "aniSmile", "aniShock"}, false};

bool endsWithAny(const std::string& text, const std::vector<const char*>& suffixes) {
    for (const char* suffix : suffixes)
        if (GXUtils::endWith(text, suffix)) return true;
    return false;
}

void play(Model* model, const Reaction& reaction) {
    if (!model) return;
    const int pick = GXUtils::randomInt(static_cast<int>(reaction.animations.size()));
    model->playSpecialAnimation(reaction.animations[pick], reaction.force);
}

}  // namespace

void DressLayer::playParticle(const std::string& category, bool force) {
    if (!model) return;
    // The limit is kept per category: a crown changed again after 600 ms gets no reward, while a
    // mask changed at that moment does. The item itself is already on, as changeDressup dresses
    // first. A forced call does not consult canClick at all.
    if (!force && !HVUtils::canClick(category.c_str(), kRewardIntervalMs)) return;
    HVUtils::playVoice(kRewardVoice, 0.0f, 0.0f);
    dressedCategories[category] = 1;

    engine::Vec2 point = dropPointInWorld(category);
    if (targetName() == "quenby") point.y += kQuenbyLift;
    // Matches the three "_dress" categories; mirra_apron does not end this way and gets the head
    // bursts at its own drop point.
    if (GXUtils::endWith(category, "dress")) {
        playDressParticles(point);
    } else {
        for (const char* burst : kHeadBursts) playParticleAt(burst, point);
    }
    Common::sound.play(kRewardSound);
    if (targetName() == "mirra") {
        playMirraDressupAnimation(category);
    } else {
        playGuestDressupAnimation(category);
    }
}

// Uses model without a test; playParticle has checked it.
void DressLayer::playDressParticles(const engine::Vec2& world) {
    const std::vector<std::vector<engine::Vec2>> points =
        GXUtils::readBezierPonitsFromPlist(kDressPathFile, kPathSpacing, kPathSamples);
    const std::vector<GXActionList> paths = GXUtils::readBezierActionPlist(kDressPathFile, kPathSegmentSeconds, false);
    engine::ParticleSystemQuad* sparkle =
        _sceneJson ? HVUtils::playParticle(kPathParticle, _sceneJson, kParticleZOrder) : nullptr;
    if (sparkle) {
        // Drawn above the character's parent: a parent at z 10 puts the sparkle at 110.
        if (model->getParent()) sparkle->setLocalZOrder(model->getParent()->getLocalZOrder() + kPathParticleLift);
        // Placed on the curve's first point, so the moves that follow start there.
        if (!points.empty() && !points.front().empty()) sparkle->setPosition(points.front().front());
        if (!paths.empty() && !paths.front().empty()) {
            std::vector<engine::FiniteTimeAction*> steps = paths.front().actions();
            // Added as the last step, so emission stops when the path ends and the particles
            // already out can fade.
            steps.push_back(engine::CallFunc::create([sparkle] { sparkle->stopSystem(); }));
            sparkle->runAction(engine::Sequence::create(steps));
        }
    }
    for (const char* burst : kDressBursts) playParticleAt(burst, world);
}

void DressLayer::playParticleAt(const char* file, const engine::Vec2& world) {
    // The particle is a child of the page, so the world point is converted to page coordinates.
    if (engine::ParticleSystemQuad* particle = HVUtils::playParticle(file, this, kParticleZOrder))
        particle->setPosition(convertToNodeSpace(world));
}

void DressLayer::playMirraDressupAnimation(const std::string& category) {
    if (endsWithAny(category, {"dress", "apron"})) {
        play(model, kMirraDressReaction);
    } else if (endsWithAny(category, {"hair", "crown", "necklace"})) {
        // This group is the forced one, so it cuts off an animation that is still playing; the
        // other two do not.
        play(model, kMirraHeadReaction);
    } else {
        play(model, kMirraMaskReaction);
    }
}

void DressLayer::playGuestDressupAnimation(const std::string& /*category*/) { play(model, kGuestReaction); }
