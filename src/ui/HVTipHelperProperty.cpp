/*
 * Animates the scale, opacity or position of nodes handed in by the caller, and puts them back to
 * their saved values. The bounce and fade tips accept any node and replace their own kind by tag,
 * while the move-in and stopPropertyTip need a GXBase and clear every action on it. Saved values
 * are read here but never written, so they must be right before a tip starts.
 */
#include "engine/Node.h"
#include "engine/actions/Actions.h"
#include "framework/GXBase.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/HVTipHelperFinger.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::FadeTo;
using engine::ScaleTo;
using engine::Sequence;

namespace {

/// Shared by every bounce tip: flips at each pulse, so the sound comes with every second one.
bool bounceSoundToggle = false;

constexpr float kPulse = 0.15f;

}  // namespace

void HVTipHelper::playBounceTip(engine::Node* node, int repeat, bool withSound) {
    if (!node) return;
    const GXBase* base = GXBase::convertToGXBase(node);
    // Plain nodes have no saved scale and bounce around 1.0. With a saved 0.8 the pulses go to
    // 0.88 and back to 0.8.
    const float s = base ? base->getSavedScale() : 1.0f;
    node->stopActionByTag(kTagBounceTip);
    bounceSoundToggle = false;
    // Runs once per cycle of 6 x 0.15 + 1.5 = 2.4 seconds. The flag starts false, so the first
    // cycle is silent and the second one sounds.
    CallFunc* pulse = CallFunc::create([withSound] {
        const bool wasOn = bounceSoundToggle;
        bounceSoundToggle = !bounceSoundToggle;
        if (withSound && wasOn) tipfinger::playSound("Common:001");
    });
    engine::Action* bounce = engine::Repeat::create(
        Sequence::create(pulse, ScaleTo::create(kPulse, 1.1f * s), ScaleTo::create(kPulse, s),
                         ScaleTo::create(kPulse, 1.1f * s), ScaleTo::create(kPulse, s),
                         ScaleTo::create(kPulse, 1.1f * s), ScaleTo::create(kPulse, s), DelayTime::create(1.5f)),
        static_cast<unsigned int>(repeat));
    bounce->setTag(kTagBounceTip);
    node->runAction(bounce);
}

void HVTipHelper::playRepeatFadeTip(engine::Node* node, float delay) {
    if (!node) return;
    node->stopActionByTag(kTagRepeatFadeTip);
    node->setVisible(true);
    node->setOpacity(0);
    tipfinger::startAfterDelay(node, delay, kTagRepeatFadeTip, [] {
        // The first rise starts at 0, later ones at 20, so the node never vanishes fully once the
        // loop is going.
        return engine::RepeatForever::create(Sequence::create(FadeTo::create(1.5f, 255), FadeTo::create(1.5f, 20)));
    });
}

void HVTipHelper::stopPropertyTip(engine::Node* node, bool animated) {
    GXBase* base = GXBase::convertToGXBase(node);
    if (!base) return;
    // Comes before the restores, or a running tip could overwrite the values they put back.
    node->stopAllActions();
    const float duration = animated ? 0.2f : 0.0f;
    base->restoreSavedOpacity(duration);
    base->restoreSavedPosition(duration);
    base->restoreSavedScale(duration);
    base->restoreSavedRotation(duration);
}

void HVTipHelper::playMoveinScaleSupenTip(engine::Node* node, _eDirection side, float delay) {
    GXBase* base = GXBase::convertToGXBase(node);
    if (!base) return;
    node->stopAllActions();
    HVUtils::setNodeOutScreen(node, side);
    node->setVisible(false);
    // Read before disabling, so that a node disabled by its owner is not enabled at the end.
    const bool wasEnabled = base->isEnabled();
    base->setEnabled(false, true);
    // Show comes before the delay, so the node waits visible but outside the screen. The enabled
    // state returns 0.5 + 4 x 0.15 = 1.1 seconds after the delay, and playSuspenAction follows 0.3
    // later.
    node->runAction(Sequence::create(
        engine::Show::create(), DelayTime::create(delay),
        CallFunc::create([] { tipfinger::playSound("Common:003"); }),
        engine::EaseBackOut::create(engine::MoveTo::create(0.5f, base->getSavedPosition())),
        ScaleTo::create(kPulse, 0.9f), ScaleTo::create(kPulse, 1.05f), ScaleTo::create(kPulse, 0.95f),
        ScaleTo::create(kPulse, 1.0f), CallFunc::create([base, wasEnabled] { base->setEnabled(wasEnabled, true); }),
        DelayTime::create(0.3f), CallFunc::create([node] { HVActionHelper::playSuspenAction(node); })));
}

void HVTipHelper::resetForTesting() {
    bounceSoundToggle = false;
    // The overload without a game forgets every pinch shown.
    clearFingerPinchTipsState();
}
