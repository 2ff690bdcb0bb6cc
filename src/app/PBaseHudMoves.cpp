/*
 * Animates the HUD buttons in and out and moves loose items between two given points. A button's
 * user string records whether it counts as shown; it changes when the animation is started, not
 * when it ends, so repeated calls do not restart it. Shows and camera slides share one action tag,
 * and a new one replaces the one still running. The camera and next buttons are coupled: the
 * camera stands in the first column, and in the second while next is shown.
 */
#include "app/PBase.h"

#include "app/Common.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystem.h"
#include "framework/GXButton.h"
#include "state/HVUtils.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::FadeTo;
using engine::MoveTo;
using engine::Sequence;
using engine::Spawn;
using engine::Vec2;

namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kHideFadeSeconds = 0.2f;
constexpr float kCameraMoveSeconds = 0.3f;
constexpr float kCameraBackDelay = 0.2f;
constexpr float kFullTurn = -360.0f;

/// The hint particle a HUD button carries as its user object, when it has children at all.
engine::ParticleSystem* hintParticleOf(GXBase* item) {
    engine::Node* node = item->nodeInstance();
    // A button without children cannot be carrying the particle, so its user reference is not
    // looked at.
    if (node->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<engine::ParticleSystem*>(item->getUserRef());
}

bool isMarkedVisible(const GXBase* item) { return item && item->getUserString() == PBase::kMarkVisible; }

/// Move to the rest position, fade to the rest opacity and turn by `turn`, together over the seconds.
Spawn* backToRest(GXBase* item, float seconds, float turn) {
    // Position and opacity are absolute targets, but the turn is relative: the caller passes the
    // difference between the saved and the present rotation.
    return Spawn::create(MoveTo::create(seconds, item->getSavedPosition()), FadeTo::create(seconds, item->getSavedOpacity()),
                         engine::RotateBy::create(seconds, turn));
}

}  // namespace

void PBase::showCommonButton(GXBase* item, float delay, _eButtonActionType type) {
    if (!item) return;
    engine::Node* node = item->nodeInstance();
    node->setVisible(true);
    // Already shown or on its way in: the running animation is left alone, and only the visibility
    // set above takes effect.
    if (isMarkedVisible(item)) return;
    item->setUserString(kMarkVisible);
    node->stopActionByTag(kTagHudMove);

    if (item == _cameraButton) {
        // The camera's place depends on whether next is shown at this moment. Setting x at once
        // lets it drop straight down into its column instead of crossing the screen.
        const Vec2 rest = getButtonPosition(false, isMarkedVisible(_nextButton) ? 2 : 1, 1);
        item->setSavedPosition(rest);
        node->setPositionX(rest.x);
    }
    float seconds = kShowSeconds;
    if (type == kButtonActionFadeIn) {
        node->setOpacity(0);
        node->setRotation(0.0f);
        node->setPosition(item->getSavedPosition());
    } else {
        // With a saved rotation of 0 the turn below becomes 0 - (-360) = 360, one full turn during
        // the flight. The fade starts from 0 and does not turn.
        node->setRotation(kFullTurn);
        HVUtils::setNodeOutScreen(node, kDirectionTop);
        // Only the movement is cut to zero; the caller's delay still applies.
        if (type == kButtonActionAtOnce) seconds = 0.0f;
    }
    item->setEnabled(false, true);

    auto* action = Sequence::create(DelayTime::create(delay), engine::Show::create(),
                                    backToRest(item, seconds, item->getSavedRotation() - node->getRotation()),
                                    CallFunc::create([item, node] {
                                        node->setRotation(0.0f);
                                        item->setEnabled(true, true);
                                        if (engine::ParticleSystem* hint = hintParticleOf(item)) hint->resetSystem();
                                    }));
    action->setTag(kTagHudMove);
    node->runAction(action);

    if (item == _nextButton && isMarkedVisible(_cameraButton)) {
        // Next is arriving in the camera's place, so both are closed to touches while the camera
        // is sent to the second column. The camera's action enables both again.
        _cameraButton->setEnabled(false, true);
        _nextButton->setEnabled(false, true);
        horizontalMoveCameraButton(true, true, 0.0f);
    }
}

void PBase::hideCommonButton(GXButton* button, float delay, bool fade) {
    if (!button || button->getUserString() == kMarkHidden) return;
    button->setUserString(kMarkHidden);
    // A show still running must end here, since its last step would enable the button again.
    button->stopActionByTag(kTagHudMove);
    engine::FiniteTimeAction* disappear =
        fade ? static_cast<engine::FiniteTimeAction*>(FadeTo::create(kHideFadeSeconds, 0))
             : CallFunc::create([button] { button->setOpacity(0); });
    button->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([button] {
                                           button->setEnabled(false, true);
                                           if (engine::ParticleSystem* hint = hintParticleOf(button)) hint->stopSystem();
                                       }),
                                       disappear, engine::Hide::create()));
    // The camera waits 0.2 seconds, as long as the fade lasts, before it moves back to the first
    // column that next is leaving.
    if (button == _nextButton) horizontalMoveCameraButton(false, true, kCameraBackDelay);
}

void PBase::showNextButton() {
    if (_nextButton) showCommonButton(_nextButton, 0.0f, kButtonActionFadeIn);
}

void PBase::hideNextButton() {
    if (_nextButton) hideCommonButton(_nextButton, 0.0f, true);
}

void PBase::horizontalMoveCameraButton(bool toSecondColumn, bool animated, float delay) {
    if (!_cameraButton) return;
    GXButton* camera = _cameraButton;
    GXButton* next = _nextButton;
    // Saved before the action is built, because MoveTo below takes its target from the saved
    // position. Later shows and moves use it as well.
    camera->setSavedPosition(getButtonPosition(false, toSecondColumn ? 2 : 1, 1));
    // This may cut off the camera's own fly-in halfway, which is why the new action also brings
    // opacity and rotation to their saved values.
    camera->stopActionByTag(kTagHudMove);
    camera->setEnabled(false, true);
    const float seconds = animated ? kCameraMoveSeconds : 0.0f;
    // Both buttons are children of the top HUD layer, so they live as long as the camera's action.
    auto* action = Sequence::create(DelayTime::create(delay), CallFunc::create([camera, next] {
                                        camera->setEnabled(true, true);
                                        if (next) next->setEnabled(true, true);
                                    }),
                                    Spawn::create(MoveTo::create(seconds, camera->getSavedPosition()),
                                                  FadeTo::create(seconds, camera->getSavedOpacity()),
                                                  engine::RotateTo::create(seconds, camera->getSavedRotation())));
    action->setTag(kTagHudMove);
    camera->runAction(action);
}

void PBase::moveInItem(engine::Node* node, const Vec2& from, const Vec2& to, float delay, float duration,
                       const std::function<void()>& callback, int soundKind) {
    if (!node) return;
    static constexpr const char* kSounds[] = {"Common:007", "Common:083"};
    // Kind 0 plays the first sound and kind 1 the second; with other values the item moves in
    // silently.
    const char* sound = soundKind == 0 || soundKind == 1 ? kSounds[soundKind] : nullptr;
    // The node is placed at once but made visible only after the delay, so a hidden node appears
    // at its starting point.
    node->setPosition(from);
    node->runAction(Sequence::create(DelayTime::create(delay), engine::Show::create(), CallFunc::create([sound] {
                                         if (sound) Common::sound.play(sound);
                                     }),
                                     engine::EaseBackOut::create(MoveTo::create(duration, to)), CallFunc::create(callback)));
}

void PBase::moveOutItem(engine::Node* node, const Vec2& from, const Vec2& to, float delay, float duration,
                        const std::function<void()>& callback, int) {
    if (!node) return;
    node->setPosition(from);
    // EaseBackIn draws the item back a little before it leaves, mirroring the overshoot with which
    // moveInItem lets it arrive.
    node->runAction(Sequence::create(DelayTime::create(delay), engine::Show::create(),
                                     engine::EaseBackIn::create(MoveTo::create(duration, to)), CallFunc::create(callback)));
}
