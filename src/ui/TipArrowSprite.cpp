/*
 * Animates a hint arrow with action sequences built from its saved rest pose. Starting a motion
 * first stops the old one and restores that pose, then builds one cycle and, if asked, wraps it in
 * an endless repeat or a delayed start. Each cycle ends hidden and back where it began, so repeats
 * do not drift. The update methods change the live and the saved value together, because a restore
 * would undo a change to the live one alone.
 */
#include "ui/TipArrowSprite.h"

#include <cmath>
#include <memory>

#include "app/Common.h"
#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "ui/UnionData.h"

using engine::DelayTime;
using engine::FadeIn;
using engine::FadeOut;
using engine::Hide;
using engine::MoveBy;
using engine::Repeat;
using engine::Sequence;
using engine::Show;
using engine::Spawn;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;
// Two fades and the 0.7 s hold make 1 s, the time of the long slide's move; change them together.
constexpr float kFade = 0.15f;

/// Fade in, hold and fade out over one second.
Sequence* flash() { return Sequence::create(FadeIn::create(kFade), DelayTime::create(0.7f), FadeOut::create(kFade)); }

}  // namespace

// The pose is set before hideAtRest, which saves it as the rest state.
TipArrowSprite* TipArrowSprite::create(const char* file, const Vec2& position, float rotation, float scale) {
    auto* arrow = new TipArrowSprite();
    if (!engine::autoreleaseIfInitialised(arrow, arrow->initWithFile(file ? file : kDefaultPicture, true))) {
        return nullptr;
    }
    arrow->setPosition(position);
    arrow->setRotation(rotation);
    arrow->setScale(scale);
    arrow->hideAtRest();
    return arrow;
}

TipArrowSprite* TipArrowSprite::create(GXSprite* sprite) {
    if (!sprite) return nullptr;
    auto* arrow = new TipArrowSprite();
    // Loaded before the sprite is touched, so a failure leaves the sprite in its parent.
    if (!engine::autoreleaseIfInitialised(arrow, arrow->initWithFile(sprite->getSpriteFileName(), true))) {
        engine::log("TipArrowSprite: picture %s missing", sprite->getSpriteFileName().c_str());
        return nullptr;
    }
    copyProperties(sprite, arrow, false);
    arrow->setLocalZOrder(sprite->getLocalZOrder());
    arrow->hideAtRest();
    // Comes last: the parent may hold the only reference, and the sprite is read up to here.
    sprite->removeFromParent();
    return arrow;
}

// Opacity 0 gives the first fade-in a transparent start.
void TipArrowSprite::hideAtRest() {
    setVisible(false);
    setOpacity(0);
    saveCurrentProperties();
}

void TipArrowSprite::updatePosition(const Vec2& position) {
    setPosition(position);
    saveCurrentPosition();
}

void TipArrowSprite::updateRotation(float rotation) {
    setRotation(rotation);
    saveCurrentRotation();
}

void TipArrowSprite::updateScale(float scale) {
    setScale(scale);
    saveCurrentScale();
}

// Both 30 and -30 give -30, so the long slide sets off the same way as the short slide's first
// stroke.
void TipArrowSprite::resetMoveDistance(float distance) { setmoveDistance(-std::fabs(distance)); }

void TipArrowSprite::stopTipAni() {
    // Also drops a delayed start that is still waiting. It precedes the restores so that no
    // running motion overrides them.
    stopAllActions();
    restoreSavedScale(0.0f);
    restoreSavedPosition(0.0f);
    restoreSavedRotation(0.0f);
    setVisible(false);
    setOpacity(0);
}

// The y part is negated because rotation runs clockwise while y points up: at 90 degrees `along`
// is (0, -1), straight down. The rotation correction turns only the picture, not the direction of
// travel.
engine::ActionInterval* TipArrowSprite::cycleOf(TRAniTypeArrow kind, float tiltTime) const {
    const float theta = getRotation() * kPi / 180.0f;
    const Vec2 along(std::cos(theta), -std::sin(theta));
    const float pointing = getSavedRotation() + rotationCorrection_;
    const float s = getSavedScale();
    const float d = getmoveDistance();
    switch (kind) {
        // Three strokes out and back of 0.4 s and two fades of 0.15 s make 1.5 s; the sound plays
        // once per cycle.
        case kArrowShortSlide:
            return Sequence::create(
                engine::CallFunc::create([] { Common::sound.play("Common:027"); }), Show::create(),
                engine::RotateTo::create(0.0f, pointing), FadeIn::create(kFade),
                Repeat::create(Sequence::create(MoveBy::create(0.2f, along * -10.0f), MoveBy::create(0.2f, along * 10.0f)),
                               3),
                FadeOut::create(kFade), Hide::create());
        // Scales to absolute sizes from the saved scale: 0.5 grows to 0.55 and returns. The arrow
        // is turned to 0 degrees, not to its rest rotation.
        case kArrowPulse:
            return Sequence::create(
                engine::RotateTo::create(0.0f, 0.0f), Show::create(), FadeIn::create(kFade),
                Repeat::create(
                    Sequence::create(engine::ScaleTo::create(0.2f, 1.1f * s), engine::ScaleTo::create(0.2f, s)), 3),
                FadeOut::create(kFade), Hide::create());
        // The jump back takes no time and happens after the fade-out, so it is not seen. Three
        // passes of 1 + 0.5 s last 4.5 s.
        case kArrowLongSlide:
            return Repeat::create(Sequence::create(Show::create(), engine::RotateTo::create(0.0f, pointing),
                                                   Spawn::create(MoveBy::create(1.0f, along * d), flash()),
                                                   MoveBy::create(0.0f, along * -d), Hide::create(),
                                                   DelayTime::create(0.5f)),
                                  3);
        // A mirrored picture tilts the other way. The flash takes 1 s whatever the tilt time, and
        // the spawn lasts as long as its longer part: a tilt time of 2 gives passes of 2.5 s.
        case kArrowTilt: {
            const float tilt = isFlippedX() ? -45.0f : 45.0f;
            return Repeat::create(
                Sequence::create(Show::create(), Spawn::create(engine::RotateBy::create(tiltTime, tilt), flash()),
                                 engine::RotateBy::create(0.0f, -tilt), Hide::create(), DelayTime::create(0.5f)),
                3);
        }
        // Jumps 300 to the right and back whatever the arrow's rotation. The fade-in of 0 s is
        // needed because the arrow rests at opacity 0.
        case kArrowJump:
            return Sequence::create(Show::create(), FadeIn::create(0.0f), DelayTime::create(0.5f),
                                    engine::JumpBy::create(1.5f, Vec2(300.0f, 0.0f), 100.0f, 1),
                                    DelayTime::create(0.5f),
                                    engine::JumpBy::create(1.5f, Vec2(-300.0f, 0.0f), 100.0f, 1),
                                    DelayTime::create(0.5f), FadeOut::create(0.0f), Hide::create());
    }
    return nullptr;
}

void TipArrowSprite::playTipAni(TRAniTypeArrow kind, bool forever, float delay, float pause, float tiltTime) {
    stopTipAni();
    // Tested after the stop, so an unknown kind still ends the current motion, and before cycleOf,
    // whose null must not reach the sequence.
    if (kind < kArrowShortSlide || kind > kArrowJump) {
        engine::log("TipArrowSprite: no motion of kind %d", static_cast<int>(kind));
        return;
    }
    // Built after the stop, since cycleOf reads the live rotation.
    engine::ActionInterval* cycle = cycleOf(kind, tiltTime);
    engine::Action* motion = cycle;
    if (forever) motion = engine::RepeatForever::create(Sequence::create(cycle, DelayTime::create(pause)));
    if (delay == 0.0f) {
        runAction(motion);
        return;
    }
    // Held until the pending start runs it or is discarded.
    motion->retain();
    // Copies of the callback share this one pointer, so the retain is matched by exactly one
    // release however often the callback is copied.
    std::shared_ptr<engine::Action> held(motion, [](engine::Action* action) { action->release(); });
    // The motion is started from a callback because an endless repeat has no finite length and
    // cannot be a step of a sequence. The hold is let go only after runAction has taken the motion
    // over.
    runAction(Sequence::create(DelayTime::create(delay), engine::CallFunc::create([this, held]() mutable {
                                   runAction(held.get());
                                   held.reset();
                               })));
}

void TipArrowSprite::playTipAniNotRapeat(TRAniTypeArrow kind) { playTipAni(kind, false, 0.0f, 3.0f, 1.0f); }

// A pulse lasts 1.5 s, so with the 3 s pause a new one starts every 4.5 s.
void TipArrowSprite::playTipAniDelay(TRAniTypeArrow kind, float delay) { playTipAni(kind, true, delay, 3.0f, 1.0f); }

// A value of another type counts as missing: a delay given as the int 2 yields 0.
void TipArrowSprite::playTipAniDefault(TRAniTypeArrow kind, const UnionData* forever, const UnionData* delay,
                                       const UnionData* pause) {
    playTipAni(kind, UnionData::boolOr(forever, true), UnionData::floatOr(delay, 0.0f), UnionData::floatOr(pause, 3.0f), 1.0f);
}

// A pose set between creation and entry becomes the one stopTipAni restores.
void TipArrowSprite::onEnter() {
    GXSprite::onEnter();
    saveCurrentProperties();
}
