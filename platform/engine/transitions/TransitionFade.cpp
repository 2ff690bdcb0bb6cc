/*
 * Changes scenes behind a coloured layer whose action sequence drives the transition: fade in,
 * swap the visible scene, fade out, finish.
 */
#include "engine/transitions/TransitionFade.h"

#include "engine/Layer.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* fade = new TransitionFade();
    if (fade->initWithDuration(duration, scene, color)) {
        fade->autorelease();
        return fade;
    }
    delete fade;
    return nullptr;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    curtain_ = LayerColor::create(Color4B(color, 0));
    addChild(curtain_, 2);
    return true;
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    // The base draws the incoming scene last, so left visible it would cover the old one during
    // the first half.
    getInScene()->setVisible(false);
    curtain_->setOpacity(0);
    const float half = getDuration() / 2.0f;
    // With a duration of 1 the swap comes at 0.5, under full colour, and the finish at 1.
    curtain_->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] { hideOutShowIn(); }),
                                         FadeOut::create(half), CallFunc::create([this] { finish(); })));
}

}  // namespace engine
