/*
 * Plays the dialog's timed effects on three separate nodes: the mask fades, the content scales and
 * fades, and the dialog itself runs the hide and removal timers. Stopping the actions of one node
 * therefore leaves the others running. Show and close both begin by stopping what the mask and the
 * content were doing, so a close can interrupt a show halfway.
 */
#include "app/trkit/TRModalDialog.h"
#include "engine/Layer.h"
#include "engine/actions/Actions.h"

void TRModalDialog::doShowMaskLayer() {
    mask_->stopAllActions();
    mask_->runAction(engine::FadeTo::create(maskDuration_, maskOpacity_));
}

void TRModalDialog::doHideMaskLayer() {
    mask_->stopAllActions();
    mask_->runAction(engine::FadeTo::create(maskDuration_, 0));
}

void TRModalDialog::doCloseHide() {
    // Hide and removal are independent sequences on the dialog. The hide at 0.6 s leaves room for
    // the default 0.5 s mask fade and the base close animations; a mask duration above 0.6 s is
    // cut off.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseHideDelay), engine::Hide::create()));
    if (autoRemove_)
        runAction(engine::Sequence::create(engine::DelayTime::create(kCloseRemoveDelay), engine::RemoveSelf::create(true)));
}

void TRModalDialog::runOnContent(const std::vector<engine::FiniteTimeAction*>& steps) {
    content_->nodeInstance()->runAction(engine::Sequence::create(steps));
}

void TRModalDialog::doShowAnimation(int type) {
    engine::Node* node = content_->nodeInstance();
    const float s = content_->getSavedScale();
    // Must come before the fade-in below, which it would otherwise stop as well.
    node->stopAllActions();
    node->setScale(s * 0.5f);
    if (type != TRModalDialogAnimationTypePop && type != TRModalDialogAnimationTypeFade) return;

    content_->runActionFadeInSavedOpacity(0.3f, 0.0f, true, 0, false);
    std::vector<engine::FiniteTimeAction*> steps = {engine::Show::create()};
    if (type == TRModalDialogAnimationTypePop) {
        // With a saved scale of 0.8 the content starts at 0.4, then goes to 0.96, 0.64 and 0.8,
        // taking 0.4 s in all.
        steps.push_back(engine::ScaleTo::create(0.2f, s * 1.2f));
        steps.push_back(engine::ScaleTo::create(0.1f, s * 0.8f));
        steps.push_back(engine::ScaleTo::create(0.1f, s));
    } else {
        steps.push_back(engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, s)));
    }
    // Runs last, so the dialog counts as shown after 0.4 s for the pop and 0.5 s for the fade.
    steps.push_back(engine::CallFunc::create([this] { onDialogShown(); }));
    runOnContent(steps);
}

void TRModalDialog::doCloseAnimation(int type) { runBaseCloseAnimation(type, nullptr); }

bool TRModalDialog::runBaseCloseAnimation(int type, engine::FiniteTimeAction* then) {
    engine::Node* node = content_->nodeInstance();
    const float s = content_->getSavedScale();
    // Happens for every type, even those rejected below. It also drops a pending onDialogShown, so
    // a dialog closed during its show animation never reports itself shown.
    node->stopAllActions();
    std::vector<engine::FiniteTimeAction*> steps;
    if (type == TRModalDialogAnimationTypeFade) {
        content_->runActionFadeOut(0.2f, 0.3f, false, 0, false);
        // The shrink goes to the absolute 0.5, whatever the rest scale.
        steps.push_back(engine::Spawn::create(engine::FadeOut::create(0.5f),
                                              engine::EaseBackIn::create(engine::ScaleTo::create(0.5f, 0.5f))));
    } else if (type == TRModalDialogAnimationTypePop) {
        content_->runActionFadeOut(0.2f, 0.2f, false, 0, false);
        // A saved scale of 0.8 swells to 1.04 and then shrinks to 0.08, within 0.4 s.
        steps.push_back(engine::ScaleTo::create(0.2f, s * 1.3f));
        steps.push_back(engine::ScaleTo::create(0.2f, s * 0.1f));
    } else {
        return false;
    }
    steps.push_back(engine::Hide::create());
    if (then) steps.push_back(then);
    runOnContent(steps);
    return true;
}
