// The tap reaction (tap layer, next click animation, voice, tap sound, particle) and the reaction places.

#include "characters/Model.h"

#include <array>

#include "app/Common.h"
#include "base/Ref.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"

namespace {

constexpr int kTapLayerPriority = 10;
constexpr float kClickVoiceInterval = 3.0f;
constexpr float kIconBreathDelay = 0.6f;
constexpr float kIconBreathFactor = 0.95f;
constexpr int kParticleZOrder = 200;
constexpr float kParticleGlobalZOrder = 5.0f;
constexpr const char* kMouthBone = "zui";
constexpr int kHeartPlaceZOrder = 999;
constexpr int kModelParticleZOrder = 999999;

/// Tap sound of a waiting guest by character number; none for the heroine.
constexpr std::array<const char*, 8> kPersonTapSounds = {
    nullptr, "Common:040", "Common:040", "Common:040", "Common:048", "Common:052", "Common:052", "Common:044",
};
// Shared by the numbers beyond the end of kPersonTapSounds.
constexpr const char* kPetTapSound = "Common:028";

// The table's size is the border between people and pets: 7 gives "Common:044", 8 and up give the
// pet sound. Null means no sound, for 0 and for negative numbers.
const char* tapSoundOf(int number) {
    if (number < 0) return nullptr;
    return number < static_cast<int>(kPersonTapSounds.size()) ? kPersonTapSounds[number] : kPetTapSound;
}

}  // namespace

// A configured "a#b" becomes the two names that successive taps step through.
void Model::setClickAnimationFromConfig() { clickAnimations_ = HVUtils::split(config_.clickAnimations, "#"); }

void Model::initClickAnimation() {
    GXLayer* tapLayer = engine::createAutoreleased<GXLayer>();
    if (tapLayer) {
        // The size is copied once, at this call.
        tapLayer->setContentSize(getContentSize());
        tapLayer->setClickAble(true);
        tapLayer->setTouchPriority(kTapLayerPriority);
        addChild(tapLayer);
    }
    skeleton_->setTouchSwallowsTouches(false);
    skeleton_->noClickMoveEffect();
    skeleton_->setOnClick([this](engine::Node* node, GXTouchEvent* event) { onModelClick(node, event); });
}

// Starts from the centre of the content, or from the mouth bone for a person whose skeleton has
// one, with the bone's world position brought into this node's space. Then it shifts 80 to the
// right, and 30 down for pets. A pet with a content size of 200 by 300 gets (100, 150) and ends at
// (180, 120).
engine::Vec2 Model::reactionPlace() const {
    engine::Vec2 place(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    if (skeleton_->findBone(kMouthBone) && !isAnimal())
        place = convertToNodeSpace(skeleton_->getBoneWorldPosition(kMouthBone));
    place.x += 80.0f;
    if (modelNo_ > MODEL_TANSY) place.y -= 30.0f;
    return place;
}

// A tap counts only while track 0 plays the idle animation, so taps during a running reaction are
// ignored, as are touches outside the model.
void Model::onModelClick(engine::Node* /*node*/, GXTouchEvent* event) {
    if (!clickAnimationEnabled_ || clickAnimations_.empty() || !event || !containsTouchLocation(event->touch) ||
        skeleton_->getAnimationName(0) != idleAnimation_)
        return;

    if (bubble_ && !bubble_->getChildren().empty()) {
        engine::Node* icon = bubble_->getChildren().front();
        // Ends what an earlier tap left running on the icon, so that it does not mix with the new
        // bounce.
        icon->stopAllActions();
        HVActionHelper::playBounceAction(icon, 1, false);
        if (GXBase* base = GXBase::convertToGXBase(icon))
            base->runActionDelay(kIconBreathDelay,
                                 [icon] { HVActionHelper::playBreathAction(icon, false, kIconBreathFactor); });
    }
    // A key of two characters or fewer counts as no voice.
    if (clickVoiceKey.size() > 2) HVUtils::playVoice(clickVoiceKey, 0.0f, kClickVoiceInterval);
    if (roleBubbleType_ == BUBBLE_WAIT_SEAT && GXUtils::randomInt(2) == 0)
        if (const char* sound = tapSoundOf(modelNo_)) Common::sound.play(sound);

    // Steps before playing and wraps round: with three animations, index 2 becomes 3 and then 0.
    // The range check also covers a list that has become shorter than the stored index.
    ++clickAnimationIndex_;
    if (clickAnimationIndex_ < 0 || clickAnimationIndex_ >= static_cast<int>(clickAnimations_.size()))
        clickAnimationIndex_ = 0;
    skeleton_->playAnimation(clickAnimations_[clickAnimationIndex_], false, 0);
    // The queued idle loop is what lets the next tap through the check at the top.
    skeleton_->addAnimation(idleAnimation_, true, 0);

    // A name of five characters or fewer counts as no particle.
    if (clickParticleFile.size() > 5) {
        engine::ParticleSystemQuad* particle = HVUtils::playParticle(clickParticleFile.c_str(), this, kParticleZOrder);
        if (particle) {
            particle->setPosition(reactionPlace());
            particle->setGlobalZOrder(kParticleGlobalZOrder);
        }
    }
}

// Gives the animation at the current index without stepping on, so repeated calls return the same
// name until a tap advances it. An empty result means there is nothing to play or the model is not
// idle.
std::string Model::getClickAnimationName() {
    if (clickAnimations_.empty() || skeleton_->getAnimationName(0) != idleAnimation_) return "";
    if (clickAnimationIndex_ < 0 || clickAnimationIndex_ >= static_cast<int>(clickAnimations_.size()))
        clickAnimationIndex_ = 0;
    return clickAnimations_[clickAnimationIndex_];
}

// Without a name to play, done runs at once, so a caller waiting for it is not held up by a busy
// model. With backToIdle false, done runs after the animation's length.
void Model::playAnimationOnceFromConfig(bool backToIdle, const std::function<void()>& done) {
    const std::string name = getClickAnimationName();
    if (name.empty()) {
        if (done) done();
        return;
    }
    skeleton_->playAnimation(name, false, 0);
    if (backToIdle) {
        skeleton_->addAnimation(idleAnimation_, true, 0);
        return;
    }
    skeleton_->runActionDelay(durationOf(skeleton_, name), [done] {
        if (done) done();
    });
}

// Every call adds another child node, fixed at the place computed now; it does not follow the
// mouth bone afterwards.
engine::Node* Model::getHeartPosNode() {
    engine::Node* place = engine::Node::create();
    place->setPosition(reactionPlace());
    addChild(place, kHeartPlaceZOrder);
    return place;
}

void Model::playParticlesToModel(const std::string& file) {
    // The offset is relative to the skeleton: 100 up for pets, 300 up for people.
    const engine::Vec2 position(0.0f, modelNo_ > MODEL_TANSY ? 100.0f : 300.0f);
    GameUtils::playParticleToNode2(skeleton_, file.c_str(), position, true, kModelParticleZOrder);
}
