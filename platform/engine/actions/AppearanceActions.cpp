/*
 * Actions that change a node's opacity, colour or visibility over time. Fades and tints read the
 * target's current value when started, then each update writes a blend of that value and the goal.
 * Blink saves the visibility at the start, toggles it by progress and puts it back at the end or
 * on stop. Clones carry only the settings, so each copy reads its own starting state.
 */
#include "engine/actions/AppearanceActions.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {
namespace {

/// The nearest byte between two bytes (rounded, so that frame-time noise never drops a whole step); eased
/// progress beyond 0..1 stays within 0..255.
uint8_t interpolateByte(uint8_t from, uint8_t to, float t) {
    // Halfway from 0 to 255 is 127.5, which rounds to 128. The clamp has to come before the cast,
    // as an overshoot to 280 would otherwise wrap to 24.
    return static_cast<uint8_t>(std::lround(std::clamp(interpolate(from, to, t), 0.0f, 255.0f)));
}

}  // namespace

// ---- FadeTo, FadeIn, FadeOut ----

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* fade = new FadeTo();
    return autoreleaseIfInitialised(fade, fade->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    toOpacity_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start rather than at creation, so the fade continues from whatever opacity
    // earlier actions left.
    if (target) fromOpacity_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(interpolateByte(fromOpacity_, toOpacity_, t));
}

FadeTo* FadeTo::clone() const { return create(duration_, toOpacity_); }

FadeIn* FadeIn::create(float duration) {
    auto* fade = new FadeIn();
    return autoreleaseIfInitialised(fade, fade->initWithDuration(duration, 255));
}

FadeIn* FadeIn::clone() const { return create(duration_); }

// Goes to 0, not back to the opacity this fade started from.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
    auto* fade = new FadeOut();
    return autoreleaseIfInitialised(fade, fade->initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const { return create(duration_); }

// Ends at 255 even if this fade out began at 100.
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

// ---- TintTo ----

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    auto* tint = new TintTo();
    return autoreleaseIfInitialised(tint, tint->initWithDuration(duration, Color3B(red, green, blue)));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    to_ = color;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(interpolateByte(from_.r, to_.r, t), interpolateByte(from_.g, to_.g, t),
                              interpolateByte(from_.b, to_.b, t)));
}

TintTo* TintTo::clone() const { return create(duration_, to_.r, to_.g, to_.b); }

// ---- Blink ----

Blink* Blink::create(float duration, int blinks) {
    auto* blink = new Blink();
    return autoreleaseIfInitialised(blink, blink->initWithDuration(duration, blinks));
}

bool Blink::initWithDuration(float duration, int blinks) {
    // A negative count becomes 0, for which `update` leaves the visibility alone and never divides
    // by the count.
    blinks_ = std::max(blinks, 0);
    return ActionInterval::initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) startVisible_ = target->isVisible();
}

void Blink::stop() {
    if (target_) target_->setVisible(startVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_ || blinks_ == 0) return;
    // The end needs its own case: with 2 blinks, fmod(1, 0.5) is 0, which would count as the
    // hidden half.
    if (t >= 1.0f) {
        target_->setVisible(startVisible_);
        return;
    }
    const float slice = 1.0f / static_cast<float>(blinks_);
    // With 2 blinks a slice is 0.5: t = 0.1 is hidden, t = 0.3 lies past 0.25 and is shown, and t
    // = 0.6 leaves about 0.1, hidden again.
    target_->setVisible(std::fmod(t, slice) > slice / 2.0f);
}

Blink* Blink::clone() const { return create(duration_, blinks_); }

Blink* Blink::reverse() const { return clone(); }

}  // namespace engine
