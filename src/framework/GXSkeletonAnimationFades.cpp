// Slot opacity and slot fades, stepped by the node's update.

#include "framework/GXSkeletonAnimation.h"

#include <algorithm>

#include "skeleton/Slot.h"

namespace {

// The clamp comes first because converting a float outside the range of uint8_t is undefined. The
// fraction is cut off: alpha 0.5 gives 127.
uint8_t opacityOf(const engine::Slot& slot) {
    return static_cast<uint8_t>(std::clamp(slot.color.a, 0.0f, 1.0f) * 255.0f);
}

}  // namespace

void GXSkeletonAnimation::setSlotOpacity(const std::string& slotName, uint8_t opacity) {
    // A running fade is not dropped; its next step goes on from this alpha at the old speed.
    if (engine::Slot* slot = findSlot(slotName)) slot->color.a = static_cast<float>(opacity) / 255.0f;
}

uint8_t GXSkeletonAnimation::getSlotOpacity(const std::string& slotName) const {
    const engine::Slot* slot = findSlot(slotName);
    return slot ? opacityOf(*slot) : 255;
}

void GXSkeletonAnimation::slotFadeTo(const std::string& slotName, float duration, uint8_t opacity) {
    engine::Slot* slot = findSlot(slotName);
    // These returns come before removeSlotFade, so a refused call leaves a running fade going.
    if (!slot || duration <= 0 || opacity == opacityOf(*slot)) return;
    removeSlotFade(slot);
    const float target = static_cast<float>(opacity) / 255.0f;
    // From alpha 1 to opacity 51 (0.2) in 2 seconds the speed is -0.4 per second.
    slotFades_.push_back({slot, (target - slot->color.a) / duration, target});
}

void GXSkeletonAnimation::slotFadeIn(const std::string& slotName, float duration) {
    slotFadeTo(slotName, duration, 255);
}

void GXSkeletonAnimation::slotFadeOut(const std::string& slotName, float duration) {
    slotFadeTo(slotName, duration, 0);
}

void GXSkeletonAnimation::stopSlotFadeTo(const std::string& slotName) {
    if (const engine::Slot* slot = findSlot(slotName)) removeSlotFade(slot);
}

void GXSkeletonAnimation::clearSlotFadeTo() { slotFades_.clear(); }

void GXSkeletonAnimation::removeSlotFade(const engine::Slot* slot) {
    slotFades_.erase(std::remove_if(slotFades_.begin(), slotFades_.end(),
                                    [slot](const SlotFade& fade) { return fade.slot == slot; }),
                     slotFades_.end());
}

void GXSkeletonAnimation::updateSlotFades(float dt) {
    // Finished slots are collected and removed after the loop, because erasing from slotFades_
    // inside it would invalidate the iteration.
    std::vector<const engine::Slot*> finished;
    for (const SlotFade& fade : slotFades_) {
        float alpha = fade.slot->color.a + fade.speed * dt;
        // The sign of the speed tells on which side the target is passed, and an overshoot is set
        // back to it: at -0.4 per second, alpha 0.25 and dt 0.25 give 0.15, which becomes the
        // target 0.2.
        if ((fade.speed > 0 && alpha >= fade.target) || (fade.speed < 0 && alpha <= fade.target)) {
            alpha = fade.target;
            finished.push_back(fade.slot);
        }
        fade.slot->color.a = alpha;
    }
    for (const engine::Slot* slot : finished) removeSlotFade(slot);
}
