/*
 * Plays a modal dialog's show and close as action sequences on its content node. Both directions
 * first capture the content's pose, stop what still runs on the node, then leave the kind to the
 * base class or look up its recipe. A recipe's preparation and fade come before its steps, and a
 * callback added as the last step reports the end. Callers set the close-done callback and the
 * animated button names after creation and before showing.
 */
#include "ui/TRModalDialogEx.h"

#include "app/Common.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "ui/TRModalDialogExRecipes.h"

namespace {

/// Seconds of the dimming fade of a show with dim.
constexpr float kDimDuration = 1.0f;
/// Seconds from the show to the first animated button.
constexpr float kFirstButtonDelay = 0.2f;

// The scale is the saved one, so a scale left by an earlier animation does not count. The position
// is the live one and must be read before a recipe's preparation moves the node.
dialogrecipes::ContentPose poseOf(const GXBase* content) {
    const engine::Node* node = content->nodeInstance();
    dialogrecipes::ContentPose pose;
    pose.scale = content->getSavedScale();
    pose.position = node->getPosition();
    pose.height = node->getContentSize().height;
    pose.windowHeight = engine::Director::getInstance()->getWinSize().height;
    return pose;
}

}  // namespace

// With the anchor in its middle and its position at zero, the content is centred on the dialog's
// own origin. The host is touched only once the dialog exists.
TRModalDialogEx* TRModalDialogEx::addCentred(engine::Node* host, GXLayerJson* content) {
    if (content) {
        content->setIgnoreAnchorPointForPosition(false);
        content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        content->setPosition(engine::Vec2::ZERO);
    }
    TRModalDialogEx* dialog = create(content, true);
    if (!dialog) return nullptr;
    host->addChild(dialog);
    dialog->setKeyEscapeClose(false);
    return dialog;
}

// A dialog whose init failed is deleted directly, because it has not been handed to the
// autorelease pool yet.
TRModalDialogEx* TRModalDialogEx::create(GXBase* content, bool autoRemove) {
    auto* dialog = new TRModalDialogEx();
    if (!dialog->init(content, autoRemove)) {
        delete dialog;
        return nullptr;
    }
    dialog->buttonInterval_ = kDefaultButtonInterval;
    dialog->autorelease();
    return dialog;
}

// Clears the close-done callback, so one set before init would be lost.
bool TRModalDialogEx::init(GXBase* content, bool autoRemove) {
    if (!TRModalDialog::init(content, autoRemove)) return false;
    onDialogCloseDone_ = nullptr;
    soundOn_ = true;
    return true;
}

void TRModalDialogEx::show(int kind, bool dim) {
    show(kind);
    engine::LayerColor* mask = getMaskLayer();
    if (!dim) {
        mask->setVisible(false);
        return;
    }
    // The wait follows the mask duration the kind's animation may just have set.
    mask->stopAllActions();
    // With a mask duration of 0.4 the fade starts after 0.4 s and ends at 1.4 s.
    mask->runAction(engine::Sequence::create(engine::DelayTime::create(getMaskDuration()),
                                             engine::FadeTo::create(kDimDuration, getMaskOpacity())));
}

void TRModalDialogEx::doShowAnimation(int kind) {
    if (soundOn_) Common::sound.play(dialogrecipes::kPopupSound);
    GXBase* content = getContent();
    const dialogrecipes::ContentPose pose = poseOf(content);
    // Has to come before the recipe's fade and steps, which it would otherwise cancel.
    content->nodeInstance()->stopAllActions();
    if (kind == TRModalDialogAnimationTypePop || kind == TRModalDialogAnimationTypeFade) {
        TRModalDialog::doShowAnimation(kind);
    } else if (const dialogrecipes::Recipe* recipe = dialogrecipes::showRecipe(kind)) {
        if (recipe->maskDuration >= 0.0f) setMaskDuration(recipe->maskDuration);
        if (recipe->prepare) recipe->prepare(content->nodeInstance(), pose);
        if (recipe->fadeDuration > 0.0f) content->runActionFadeInSavedOpacity(recipe->fadeDuration, 0.0f, true, 0, false);
        std::vector<engine::FiniteTimeAction*> steps = recipe->steps(pose);
        // Last in the sequence, so for kind 3 it runs after 0.15 + 0.15 = 0.3 s.
        steps.push_back(engine::CallFunc::create([this] { onDialogShown(); }));
        runOnContent(steps);
    }
    playButtonShowAni();
}

void TRModalDialogEx::doCloseAnimation(int kind) {
    if (soundOn_) Common::sound.play(dialogrecipes::kCloseSound);
    GXBase* content = getContent();
    const dialogrecipes::ContentPose pose = poseOf(content);
    content->nodeInstance()->stopAllActions();
    // Made up front because either the base close animation or the recipe's sequence ends with it.
    engine::FiniteTimeAction* done = engine::CallFunc::create([this] { onDialogClosedDone(); });
    if (runBaseCloseAnimation(kind, done)) return;
    const dialogrecipes::Recipe* recipe = dialogrecipes::closeRecipe(kind);
    if (!recipe) return;
    if (recipe->prepare) recipe->prepare(content->nodeInstance(), pose);
    if (recipe->fadeDuration > 0.0f) content->runActionFadeOut(recipe->fadeDuration, recipe->fadeDelay, false, 0, false);
    std::vector<engine::FiniteTimeAction*> steps = recipe->steps(pose);
    steps.push_back(done);
    runOnContent(steps);
}

void TRModalDialogEx::onDialogClosedDone() {
    if (onDialogCloseDone_) onDialogCloseDone_(this);
}

void TRModalDialogEx::playButtonShowAni() {
    if (aniButtonNames_.empty()) return;
    const auto* layout = dynamic_cast<const GXLayerJson*>(getContent());
    if (!layout) return;
    for (size_t i = 0; i < aniButtonNames_.size(); ++i) {
        GXSprite* button = layout->getSubSprite(aniButtonNames_[i]);
        // A name the layout lacks is skipped but keeps its time slot, since the delay counts by
        // index.
        if (!button) continue;
        const float rest = button->getSavedScale();
        button->setScale(0.0f);
        // With an interval of 0.2 the third button (i = 2) starts at 0.2 x 2 + 0.2 = 0.6 s and is
        // at rest at 0.9 s.
        const float delay = buttonInterval_ * static_cast<float>(i) + kFirstButtonDelay;
        button->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::EaseOut::create(engine::ScaleTo::create(0.15f, rest * 1.1f), 1.0f),
            engine::EaseOut::create(engine::ScaleTo::create(0.15f, rest), 1.0f)));
    }
}
