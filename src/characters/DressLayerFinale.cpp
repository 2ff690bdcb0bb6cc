// The finale of a dress-up visit: the page locked, the spotlight, two spectators judging the outfit and the
// stars dialog that leads back to the restaurant.
#include <vector>

#include "app/Common.h"
#include "app/Loading.h"
#include "base/Log.h"
#include "characters/DressLayer.h"
#include "characters/Model.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Renderer.h"
#include "engine/textures/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "framework/GXButton.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/ScrollDoubleLayer.h"

namespace {

// Plays the closing scene of a dress-up visit as a chain of timed actions. onNextButtonClick saves
// and locks, darkens the page and schedules runFinale, which picks two judges and starts
// walkInSpectator for both at once. The two sequences have equal timing, and the second one also
// triggers the target's reaction and then the stars dialog. The rating is computed once in
// runFinale and passed along, so remarks, dialog and saved hearts agree. With fewer than two
// judges the chain goes straight to the dialog, so the visit can still end.
constexpr const char* kButtonSound = "Common:button";
constexpr float kAutoAnimationInterval = 13.0f;

// The spotlight.
constexpr const char* kLightName = "light";
constexpr const char* kLightMaskName = "light_mask";
constexpr const char* kFinishParticleName = "finishparticle";
/// The mask erases the darkening where it is opaque: (GL_ZERO, GL_ONE_MINUS_SRC_ALPHA).
const engine::BlendFunc kEraseBlend{0, 771};
// Alpha of the black fill, from 0 to 1; at 0.65 the scene stays 35 percent visible outside the
// spotlight.
constexpr float kDarkness = 0.65f;
constexpr float kDarkenSeconds = 0.5f;
constexpr float kLightSeconds = 0.3f;
constexpr const char* kLightSound = "Common:022";
constexpr const char* kLightParticles[] = {"particles/p001drop.plist", "particles/flowerdrop.plist"};
constexpr int kLightParticleZOrder = 999999;
constexpr float kFinaleDelay = 1.5f;

// The spectators.
constexpr const char* kTargetParticle = "particles/mirra.plist";
constexpr const char* kSpectatorNodes[] = {"modelpet001", "modelpet002"};
constexpr const char* kWalkInSound = "P001:004";
constexpr const char* kCheerSound = "Common:019";
constexpr float kCheerDelay = 1.0f;
constexpr float kWalkInSeconds = 0.5f;
constexpr float kReactionPause = 0.5f;
constexpr float kActorPause = 1.5f;
constexpr float kStayPause = 4.0f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr const char* kGuestLowVoice = "P001:003";
constexpr const char* kGuestHighVoice = "P001:002";

/// A spectator's reactions: animations and voice for 1 star, then for 2 or 3.
struct SpectatorRemark {
    const char* modelName;
    std::vector<const char*> lowAnimations;
    std::vector<const char*> highAnimations;
    const char* lowVoice;
    const char* highVoice;
};

// Both plain lists must stay above kRemarks and kOtherRemark, which copy them: objects in one
// source file are initialized in the order they are defined.
const std::vector<const char*> kPlainLow = {"aniSad", "aniHungry"};
const std::vector<const char*> kPlainHigh = {"aniClick"};
const SpectatorRemark kRemarks[] = {
    {"mirra", {"aniShake", "aniFunnyface004"}, {"aniFunnyface002", "aniWow"}, "Common:066", "Common:067"},
    {"mguest_a", kPlainLow, kPlainHigh, "Common:072", "Common:073"},
    {"mguest_b", kPlainLow, kPlainHigh, "Common:072", "Common:073"},
    {"quenby", kPlainLow, kPlainHigh, "Common:074", "Common:075"},
    {"tansy", kPlainLow, kPlainHigh, "Common:068", "Common:069"},
};
const SpectatorRemark kOtherRemark{"", kPlainLow, kPlainHigh, "Common:071", "Common:070"};

// Names must match exactly. The result refers to a table entry or the fallback, both of which live
// as long as the program, so callers may keep the reference.
const SpectatorRemark& remarkOf(const std::string& modelName) {
    for (const SpectatorRemark& row : kRemarks)
        if (modelName == row.modelName) return row;
    return kOtherRemark;
}

const std::vector<const char*> kMirraActorAnimations = {"aniWow", "aniSalute", "aniSmile", "aniHair"};
constexpr const char* kOtherActorAnimation = "aniIdle";

// The list must not be empty, as the random number is used as an index without a check. Each list
// defined here has at least one name.
const char* pick(const std::vector<const char*>& names) {
    return names[GXUtils::randomInt(static_cast<int>(names.size()))];
}

std::string nameOf(const Model* character) {
    return Model::getModeNameByNo(static_cast<MODELNAME>(character->getModelNo()), MODEL_TYPE_STAND);
}

// Relies on the female guests' numbers lying together in the enum, with both ends included.
bool isFemaleGuest(const Model* character) {
    return character->getModelNo() >= MODEL_FGUEST_A && character->getModelNo() <= MODEL_FGUEST_C;
}

}  // namespace

void DressLayer::onNextButtonClick(engine::Node* /*node*/, GXTouchEvent* /*event*/) {
    Common::sound.play(kButtonSound);
    // Set before the animations start, so noOperationCallback stays silent from here on.
    finished = true;
    if (model) model->saveDataToFile();

    hideCommonButton(_nextButton, 0.0f, false);
    if (picker) {
        // Input is switched off before the slide-out, so no item can be tapped or dragged while
        // the picker leaves.
        picker->setEnabled(false, true);
        picker->hide(true, true, 0.0f, true);
    }
    if (_homeButton) _homeButton->setEnabled(false, true);
    if (model) {
        model->setEnabled(false, true);
        model->setAutoAnimationEnable(false, 0.0f, kAutoAnimationInterval);
    }

    darkenAroundSpotlight();
    if (engine::Node* light = _sceneJson ? _sceneJson->getSubNode(kLightName) : nullptr) {
        // Half the light's height above its origin: a box 600 high gives (0, 300).
        const engine::Vec2 top(0.0f, light->getBoundingBox().size.height / 2.0f);
        for (const char* file : kLightParticles)
            GameUtils::playParticle(light, file, top, kLightParticleZOrder, true);
    }

    // The 1.5 s cover the 0.5 s darkening and the 0.3 s light fade, so the spectators enter a
    // scene that is already lit.
    engine::Action* start = engine::Sequence::create(engine::DelayTime::create(kFinaleDelay),
                                                     engine::CallFunc::create([this] { runFinale(); }));
    // The tag lets the waiting start be found or stopped on the page by kTagFinaleStart.
    start->setTag(kTagFinaleStart);
    runAction(start);
}

void DressLayer::darkenAroundSpotlight() {
    if (!_sceneJson) return;
    auto* mask = dynamic_cast<engine::Sprite*>(_sceneJson->getSubNode(kLightMaskName));
    // A missing mask costs only the darkening; the light and its sound still follow.
    if (mask) {
        const engine::Size size = _sceneJson->getContentSize();
        engine::RenderTexture* darkening =
            engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        if (darkening) {
            darkening->setIgnoreAnchorPointForPosition(false);
            darkening->setPosition(size.width / 2.0f, size.height / 2.0f);
            // Takes the mask's z-order, so the darkening covers what the layout places below the
            // mask.
            _sceneJson->addChild(darkening, mask->getLocalZOrder());

            // An invisible node is skipped by visit, so the mask is shown just for this drawing
            // and hidden again afterwards.
            mask->setVisible(true);
            // What remains is the fill times one minus the mask's alpha: 0.65 stays 0.65 where the
            // mask is clear, becomes 0.325 at half alpha and 0 where it is opaque, which makes the
            // hole.
            mask->setBlendFunc(kEraseBlend);
            darkening->beginWithClear(0.0f, 0.0f, 0.0f, kDarkness);
            mask->visit();
            darkening->end();
            // visit and end only queue draw commands. Rendering at once fills the texture now,
            // before the mask is hidden and the sprite begins to fade in.
            engine::Director::getInstance()->getRenderer()->render();
            mask->setVisible(false);

            // The display sprite is no child, so it runs its fade outside the node tree.
            engine::Sprite* shown = darkening->getSprite();
            // Starts invisible; the fade to 255 brings out the texture's own alpha, so the final
            // darkness is kDarkness and not solid black.
            shown->setOpacity(0);
            engine::Director::getInstance()->getActionManager()->addAction(engine::FadeTo::create(kDarkenSeconds, 255),
                                                                           shown, false);
        }
    } else {
        engine::log("DressLayer: the page layout has no \"%s\"", kLightMaskName);
    }
    if (engine::Node* light = _sceneJson->getSubNode(kLightName)) light->runAction(engine::FadeTo::create(kLightSeconds, 255));
    Common::sound.play(kLightSound);
}

void DressLayer::runFinale() {
    engine::Node* light = _sceneJson ? _sceneJson->getSubNode(kLightName) : nullptr;
    if (model && light)
        GameUtils::playParticle(model, kTargetParticle,
                                engine::Vec2(0.0f, light->getBoundingBox().size.height / 2.0f),
                                model->getLocalZOrder(), true);
    const int stars = getDressStars();

    std::vector<Model*> judges;
    const std::string target = targetName();
    // The map is ordered by name, so the first two names other than the target's are taken. With
    // "mguest_a", "mirra", "quenby" and "tansy" and mirra as target, the judges are mguest_a and
    // quenby. Null entries are passed over.
    for (const auto& entry : spectators)
        if (entry.first != target && entry.second && judges.size() < 2) judges.push_back(entry.second);
    if (judges.size() < 2) {
        // Without both spectators the stars dialog still ends the visit.
        engine::log("DressLayer: the finale needs two spectators besides the dress target, has %d",
                    static_cast<int>(judges.size()));
        showFinaleStars(stars);
        return;
    }
    // One shared guest voice is enough: the loop stops at the first female judge, so two of them
    // do not play it twice.
    for (Model* judge : judges)
        if (isFemaleGuest(judge)) {
            Common::sound.play(stars == 1 ? kGuestLowVoice : kGuestHighVoice);
            break;
        }
    walkInSpectator(judges[0], 1, stars);
    walkInSpectator(judges[1], 2, stars);
}

// index counts from 1 and must be 1 or 2, as it selects the layout node and decides which shared
// steps this spectator triggers.
void DressLayer::walkInSpectator(Model* spectator, int index, int stars) {
    engine::Node* place = _sceneJson ? _sceneJson->getSubNode(kSpectatorNodes[index - 1]) : nullptr;
    if (place) {
        spectator->setRotation(place->getRotation());
        spectator->setPosition(place->getPosition());
        spectator->setScaleX(place->getScaleX());
        spectator->setScaleY(place->getScaleY());
        spectator->setLocalZOrder(place->getLocalZOrder());
    }
    // Saved after the spectator has taken its place and before it is moved off the screen, so the
    // stored properties describe the resting pose.
    spectator->saveCurrentProperties();
    spectator->setEnabled(false, true);
    spectator->setAutoAnimationEnable(false, 0.0f, kAutoAnimationInterval);
    // Must be read before setNodeOutScreen; otherwise the walk-in would end at the off-screen
    // point.
    const engine::Vec2 rest = spectator->getPosition();
    HVUtils::setNodeOutScreen(spectator, kDirectionBottom);

    // Both sequences run side by side, so the shared effects are split: the first spectator starts
    // the cheer and the finish particles, the second the target's reaction and the dialog. Each
    // then happens once.
    const bool first = index == 1;
    const bool last = index == 2;
    engine::Node* finishParticles = _sceneJson ? _sceneJson->getSubNode(kFinishParticleName) : nullptr;
    // Times from the start: walk-in until 0.5 s, remark at 1.0 s, the target's reaction at 2.5 s,
    // fade-out from 6.5 s and the dialog at 6.7 s.
    spectator->runAction(engine::Sequence::create(
        engine::CallFunc::create([first, finishParticles] {
            Common::sound.play(kWalkInSound);
            if (!first) return;
            Common::sound.play(kCheerSound, 0.0f, kCheerDelay, false, nullptr, 1.0f);
            if (finishParticles) HVUtils::setIsParticlesInNodeVisible(finishParticles, true);
        }),
        engine::EaseIn::create(engine::MoveTo::create(kWalkInSeconds, rest), 1.0f),
        engine::DelayTime::create(kReactionPause),
        engine::CallFunc::create([this, spectator, stars] { playNPCRemarkAnimation(spectator, stars); }),
        engine::DelayTime::create(kActorPause), engine::CallFunc::create([this, last, stars] {
            if (last && model) playActorRemarkAnimation(model, stars);
        }),
        engine::DelayTime::create(kStayPause), engine::FadeTo::create(kFadeOutSeconds, 0),
        engine::CallFunc::create([this, last, stars] {
            if (last) showFinaleStars(stars);
        })));
}

void DressLayer::showFinaleStars(int stars) {
    // The callback runs when the dialog closes, so isStarsPaid is asked then and not when the
    // dialog opens. A rating of 3 is handed over as 3 if unpaid and as 0 if paid. Both values are
    // stored before the scene changes.
    showStars(stars, [this, stars] {
        GameSaveData* state = GameSaveData::getInstance();
        state->setIsP001BackMain(true);
        // Stars the dialog paid already must not be paid again by the restaurant.
        state->setSaveGameHeartCnt(isStarsPaid() ? 0 : stars);
        Loading::gotoScene(kReturnPage, nullptr);
    });
}

void DressLayer::playNPCRemarkAnimation(Model* spectator, int stars) {
    if (!spectator) return;
    const SpectatorRemark& remark = remarkOf(nameOf(spectator));
    // The same split as the guest voice in runFinale, since getDressStars yields 1 to 3: 1 is low,
    // 2 and 3 are high.
    const bool low = stars <= 1;
    spectator->playSpecialAnimation(pick(low ? remark.lowAnimations : remark.highAnimations), true);
    HVUtils::playVoice(low ? remark.lowVoice : remark.highVoice, 0.0f, 0.0f);
}

void DressLayer::playActorRemarkAnimation(Model* target, int /*stars*/) {
    if (!target) return;
    // Only mirra draws from a list; other targets get the one fixed animation.
    target->playSpecialAnimation(nameOf(target) == "mirra" ? pick(kMirraActorAnimations) : kOtherActorAnimation, true);
}
