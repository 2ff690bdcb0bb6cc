// Named animations, the automatic animations while idling and the switches of both reactions.

#include "characters/Model.h"

#include "app/Common.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXUtils.h"
#include "skeleton/Animation.h"
#include "state/HVUtils.h"

namespace {

// The same name is played and tested as a prefix, so a running animation such as "aniWalk2" also
// counts as the walk. This holds for smile, salute and sad too.
constexpr const char* kWalk = "aniWalk";
constexpr const char* kSad = "aniSad";
constexpr const char* kSmile = "aniSmile";
constexpr const char* kSalute = "aniSalute";
/// Seconds below which a switch of the automatic animations lands at once.
constexpr float kImmediateSwitch = 0.01f;
constexpr float kAutoVoiceInterval = 15.0f;

/// The delay, then the action (an empty call when null).
engine::Sequence* delayThen(float seconds, engine::CallFunc* action) {
    return engine::Sequence::create(engine::DelayTime::create(seconds),
                                    action ? action : engine::CallFunc::create([] {}));
}

}  // namespace

// A name the skeleton lacks gives 0 rather than a null access, so a delay built on it is over at
// once.
float Model::durationOf(const GXSkeletonAnimation* skeleton, const std::string& name) {
    const engine::Animation* animation = skeleton->getAnimation(name);
    return animation ? animation->getDuration() : 0.0f;
}

void Model::playSkeletonAniIdle() {
    // Asking for idle while it already holds track 0 must not restart the loop. A skeleton without
    // the idle animation keeps what it is playing.
    if (skeleton_->getAnimationName(0) == idleAnimation_ || !skeleton_->getAnimation(idleAnimation_)) return;
    skeleton_->playAnimation(idleAnimation_, true, 0);
}

void Model::playSkeletonAniWalk(bool /*unused*/) {
    if (GXUtils::startWith(skeleton_->getAnimationName(0), kWalk)) return;
    skeleton_->playAnimation(kWalk, true, 0);
}

// Stopping the actions also cancels what waits on the skeleton: callbacks from
// playSpecialAnimation and delayed switches of the automatic and click animations. Those not yet
// run never take effect.
void Model::stopAllAnimation() {
    skeleton_->stopAllAnimation();
    skeleton_->stopAllActions();
}

// Without force it plays only over idle, so a reaction under way is not cut off. Idle is queued
// behind the single run, so the track does not end on the last frame.
void Model::playSpecialAnimation(const std::string& name, bool force) {
    if (!force && skeleton_->getAnimationName(0) != idleAnimation_) return;
    skeleton_->playAnimation(name, false, 0);
    skeleton_->addAnimation(idleAnimation_, true, 0);
}

// Unlike the overload with force, this one replaces whatever is playing and queues no idle. What
// comes next is up to the action, which runs on the skeleton after the animation's length.
void Model::playSpecialAnimation(const std::string& name, engine::CallFunc* action) {
    skeleton_->playAnimation(name, false, 0);
    skeleton_->runAction(delayThen(durationOf(skeleton_, name), action));
}

void Model::playSkeletonAniSmile(bool voice, engine::CallFunc* action) {
    // Leaving here also skips the voice and the action, so a caller must not rely on the action
    // being run for each call.
    if (GXUtils::startWith(skeleton_->getAnimationName(0), kSmile) || !skeleton_->getAnimation(kSmile)) return;
    playSpecialAnimation(kSmile, action);
    if (voice) playSkeletonSound("happy");
}

void Model::playSkeletonAniSalute(bool voice, engine::CallFunc* action) {
    if (GXUtils::startWith(skeleton_->getAnimationName(0), kSalute)) return;
    playSpecialAnimation(kSalute, action);
    if (voice) playSkeletonSound("happy");
}

// Takes no action because it returns to idle by itself through the queued animation.
void Model::playSkeletonAniSad(bool voice) {
    if (GXUtils::startWith(skeleton_->getAnimationName(0), kSad)) return;
    skeleton_->playAnimation(kSad, false, 0);
    skeleton_->addAnimation(idleAnimation_, true, 0);
    if (voice) playSkeletonSound(kSad);
}

// Sounds are keyed by character, for example "fox:happy". A sound that did not start gives
// TIME_UNKNOWN instead of a length.
float Model::playSkeletonSound(const std::string& name) {
    const int id = Common::sound.play(modelName_ + ":" + name);
    return id == engine::AudioEngine::INVALID_AUDIO_ID ? engine::AudioEngine::TIME_UNKNOWN
                                                        : engine::AudioEngine::getDuration(id);
}

// ---- automatic animations ----

void Model::setAutoAnimationFromConfig() {
    autoAnimations_ = HVUtils::split(config_.autoAnimations, "#");
    initAutoAnimation();
}

void Model::initAutoAnimation() {
    // The listener is set once. It reads autoAnimations_ at each completion, so a later
    // setAutoAnimationFromConfig can replace the list without a new listener.
    if (autoListenerSet_) return;
    autoListenerSet_ = true;
    skeleton_->setCompleteListener([this](int track, int /*loopCount*/) { onAutoAnimationComplete(track); });
}

// The idle loop serves as the clock: the interval is checked when a run on track 0 completes, not
// on a timer.
void Model::onAutoAnimationComplete(int track) {
    if (track != 0) return;
    const int64_t now = GXUtils::millisecond();
    // A completed action restarts the waiting time, so the interval counts from the end of the
    // last action and not from its start.
    if (skeleton_->getAnimationName(0) != idleAnimation_) {
        lastActionTime_ = now;
        return;
    }
    // The interval is in seconds, the clock in milliseconds. With an interval of 8 and an idle
    // loop of 3 seconds, the checks at 3 and 6 seconds fail and the one at 9 seconds passes.
    if (!autoAnimationEnabled_ || autoAnimations_.empty() || now - lastActionTime_ < autoAnimationInterval_ * 1000)
        return;
    if (autoVoiceKey.size() > 2) HVUtils::playVoice(autoVoiceKey, 0.0f, kAutoVoiceInterval);
    const std::string& chosen = autoAnimations_[GXUtils::randomInt(static_cast<int>(autoAnimations_.size()))];
    skeleton_->playAnimation(chosen, false, 0);
    skeleton_->addAnimation(idleAnimation_, true, 0);
}

void Model::onModelAniComplete(int /*track*/, int /*loopCount*/) {}

// ---- switches ----

void Model::setAutoAnimationEnable(bool enable, float delay, float interval) {
    // A call for the state already in force changes nothing, the interval included.
    if (enable == autoAnimationEnabled_) return;
    autoAnimationInterval_ = static_cast<int64_t>(interval);
    // An older switch still waiting would otherwise land later and override this one.
    skeleton_->stopActionByTag(kTagAutoAnimationSwitch);
    if (delay < kImmediateSwitch) {
        autoAnimationEnabled_ = enable;
        return;
    }
    engine::Action* pending =
        skeleton_->runAction(delayThen(delay, engine::CallFunc::create([this, enable] { autoAnimationEnabled_ = enable; })));
    pending->setTag(kTagAutoAnimationSwitch);
}

// Even a delay of 0 goes through the sequence here, so the flag changes when the action runs and
// not before this call returns.
void Model::setClickAnimationEnable(bool enable, float delay) {
    if (enable == clickAnimationEnabled_) return;
    skeleton_->stopActionByTag(kTagClickAnimationSwitch);
    engine::Action* pending = skeleton_->runAction(
        delayThen(delay, engine::CallFunc::create([this, enable] { clickAnimationEnabled_ = enable; })));
    // The tag is how the next call finds and cancels this waiting switch.
    pending->setTag(kTagClickAnimationSwitch);
}
