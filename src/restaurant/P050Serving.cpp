// Serving a dish handed back by a cooking page: the dish on the guest's desk, the guest's voice, its eating,
// the eating effect zoomed onto the chair, the hearts the dish earned and the heart to collect.

#include <cstdio>

#include "app/Common.h"
#include "base/Log.h"
#include "characters/Model.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "ui/Interaction.h"

namespace {

constexpr const char* kMagicSparkle = "particles/magic.plist";
constexpr const char* kEatEffectFormat = "game/json/eat_effect/%03d.json";
constexpr int kEatEffectCount = 3;
/// The effect layout's left edge lies this far left of the serving chair.
constexpr float kEatEffectLeftOfChair = 681.5f;
constexpr float kTeaScale = 1.8f;
constexpr float kBagelShiftX = 5.0f;
constexpr float kSceneZoom = 1.5f;
constexpr float kSceneZoomSeconds = 0.5f;
// The reciprocal of kSceneZoom: 1.5 * 2/3 = 1. The effect layout is a child of the scene, so this
// factor offsets the scene's own zoom.
constexpr float kEffectZoom = 2.0f / 3.0f;
// Counted from the moment the effect layout is put in. At 0.7 s it is longer than
// kSceneZoomSeconds (0.5 s), so the zoom's time is over before the reaction starts.
constexpr float kEffectInToReaction = 0.7f;
constexpr float kReactionToEffectOut = 3.0f;
constexpr float kEffectOutToEnd = 0.7f;
/// Time factor of the effect's fade-out kind that makes it 0.2 s.
constexpr float kEffectFadeFactor = 0.4f;
/// Eating starts this long after serving when the voice cannot be waited for.
constexpr float kVoiceFallbackSeconds = 3.0f;
constexpr int kEatCount = 2;
constexpr int kThirdDesk = 2;
constexpr int kHeartZOrder = 99999;
// Model numbers from here up take the pet branches for the voice and the reaction animation.
constexpr int kFirstPet = 8;
constexpr const char* kHeartPicture = "game/02_main/heart.png";
constexpr const char* kThirdDeskLock = "panel_lock_001";

// The format must take exactly one int. Text beyond 63 characters is cut off.
std::string formatted(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

/// The guest's voice when its dish arrives.
const char* servingVoiceOf(int guestNo) {
    // The order of the tests matters, as later ones rely on the earlier returns: 8 and up leave
    // here, then up to 3, then 4, then 5 and 6, which leaves 7 for the last line.
    if (guestNo >= kFirstPet) return "Common:018";
    if (guestNo <= 3) return "Common:040";
    if (guestNo == 4) return "Common:048";
    if (guestNo <= 6) return "Common:053";
    return "Common:044";
}

}  // namespace

// Undoes the four locks addFoodToDish sets. A serving that ends early has to come through here as
// well, or the page would stay closed to input.
void P050::openAfterServing() {
    canClick = true;
    sceneInertiaOn = true;
    servingDish = false;
    if (inputBlocker) inputBlocker->setEnabled(false, true);
}

// Locks the page, then checks that the desk can be served, places the dish and plays the guest's
// voice. Eating follows from the voice's finish callback or, without a voice to wait for, from a
// timer.
void P050::addFoodToDish(int desk) {
    if (inputBlocker) inputBlocker->setEnabled(true, true);
    servingDish = true;
    canClick = false;
    sceneInertiaOn = false;
    GameSaveData* state = GameSaveData::getInstance();
    // Tested before deskGuests is indexed. foodPlaces is a separate, possibly shorter list and
    // gets its own size check below.
    const bool knownDesk = desk >= 0 && desk < GameSaveData::kDeskCount;
    Model* guest = knownDesk ? deskGuests[desk] : nullptr;
    const bool hasPlace = knownDesk && desk < static_cast<int>(foodPlaces.size()) && foodPlaces[desk];
    // takeServedDish and the eating steps use the place and _sceneJson without testing them again,
    // so they depend on this check.
    if (!guest || !hasPlace || !_sceneJson || !_sceneJson->getSubNode(deskNode("chair%03d", desk))) {
        engine::log("P050: nobody to serve at desk %d", desk);
        openAfterServing();
        // A dish handed over for a desk that cannot be served is dropped: the slot is cleared
        // first, then the reference that came with the dish is given up. Otherwise it would still
        // be waiting at the next serving.
        if (GXLayer* dish = state->getMiniGameFood()) {
            state->clearMiniGameFood();
            dish->release();
        }
        return;
    }
    // The later steps fetch the guest from this holder and test it for null, since seconds pass
    // between them and the guest may be gone.
    servedGuest.reset(guest);
    // Set before takeServedDish, which picks the dish's position node and its tea or bagel
    // adjustment by this number.
    servedDishGame = changeToBranchRecipeGameNumber(state->getSaveGameNumber());
    engine::Node* dish = takeServedDish(desk);
    servedDish.reset(dish);
    sparkleAt(dish, kMagicSparkle);

    const int voice = Common::sound.play(servingVoiceOf(guest->getModelNo()));
    // A delayed or refused play gives no sound of its own to wait for.
    if (voice < 0 || !engine::AudioEngine::isSounding(voice)) {
        runActionDelay(kVoiceFallbackSeconds, [this, desk] { startEating(desk); });
        return;
    }
    servingVoiceId = voice;
    // The callback is held by the audio engine and can outlast the page, so it carries a weak
    // reference and does nothing once the page is gone.
    GXWeakNode page(this);
    engine::AudioEngine::setFinishCallback(voice, [page, desk](int, const std::string&) {
        auto* self = static_cast<P050*>(page.get());
        if (!self) return;
        // The voice has ended, so its id is forgotten before eating starts.
        self->servingVoiceId = -1;
        self->startEating(desk);
    });
}

// Returns the dish handed over by the cooking page or, when there is none, the desk's own food
// sprite. The desk must have passed the checks in addFoodToDish.
engine::Node* P050::takeServedDish(int desk) {
    GameSaveData* state = GameSaveData::getInstance();
    GXSprite* place = foodPlaces[desk];
    engine::Node* dish = place;
    if (GXLayer* handed = state->getMiniGameFood()) {
        handed->setPosition(place->getPosition());
        handed->setVisible(true);
        // The dish joins the parent before release() gives up the reference it came with, so that
        // the parent holds it by then.
        if (engine::Node* parent = place->getParent()) parent->addChild(handed, place->getLocalZOrder());
        state->clearMiniGameFood();
        handed->release();
        dish = handed;
    }
    dish->setVisible(true);
    // Height and scale come from the node for this kind of dish, while x stays that of the desk's
    // place. Without such a node the dish keeps its own height and scale.
    if (const engine::Node* pos = _sceneJson->getSubNode(formatted("foodpos%03d", servedDishGame))) {
        dish->setPositionY(pos->getPositionY());
        dish->setScaleX(pos->getScaleX());
        dish->setScaleY(pos->getScaleY());
    }
    // Has to follow the block above, which overwrites the scale: a node scale of 0.5 ends as 0.5 *
    // 1.8 = 0.9 for tea.
    if (servedDishGame == GAME_TEA) {
        dish->setScaleX(dish->getScaleX() * kTeaScale);
        dish->setScaleY(dish->getScaleY() * kTeaScale);
    } else if (servedDishGame == GAME_BAGEL) {
        dish->setPositionX(dish->getPositionX() + kBagelShiftX);
    }
    return dish;
}

void P050::startEating(int desk) {
    Model* guest = servedGuest.get();
    if (!guest) {
        openAfterServing();
        return;
    }
    // The returned duration is the first delay of the sequence below. With 4 s of eating, the
    // effect is put in at 4.0 s, the reaction comes at 4.7 s, the effect leaves at 7.7 s and the
    // end is reached at 8.4 s.
    const float eating = guest->playSkeletonAniEat(kEatCount, servedDish.get(), servedDishGame);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(eating), engine::CallFunc::create([this, desk] { onEatEffectIn(desk); }),
         engine::DelayTime::create(kEffectInToReaction), engine::CallFunc::create([this, desk] { onEatReaction(desk); }),
         engine::DelayTime::create(kReactionToEffectOut), engine::CallFunc::create([this] { onEatEffectOut(); }),
         engine::DelayTime::create(kEffectOutToEnd), engine::CallFunc::create([this, desk] { onEatEnd(desk); })}));
}

void P050::onEatEffectIn(int desk) {
    if (engine::Node* dish = servedDish.get()) {
        sparkleAt(dish, kMagicSparkle);
        dish->setVisible(false);
    }
    if (Model* guest = servedGuest.get()) guest->setRoleBubbleType(BUBBLE_ATE);
    GameSaveData* state = GameSaveData::getInstance();
    // The stored index runs 0, 1, 2 and the file numbers 001 to 003. A stored 2 loads 003 and
    // stores 0. The index moves on even if the chair or the layout turns out to be missing.
    const int index = state->getMiniGameFinishJsonIndex();
    state->setMiniGameFinishJsonIndex((index + 1) % kEatEffectCount);
    engine::Node* chair = _sceneJson->getSubNode(deskNode("chair%03d", desk));
    if (!chair) return;
    const std::string file = formatted(kEatEffectFormat, index + 1);
    GXLayerJson* effect = GXLayerJson::create(file);
    if (!effect) {
        // A missing effect does not stop the serving: the scene still zooms onto the chair and the
        // later steps find an empty eatEffectLayout.
        engine::log("P050: the eating effect %s cannot be built", file.c_str());
    } else {
        effect->setAnchorPoint(engine::Vec2::ZERO);
        effect->setVisible(false);
        // With the anchor at the lower left corner, a chair at x 900 puts the layout at 900 -
        // 681.5 = 218.5. It stays hidden until onEatReaction.
        effect->setPosition(scenePositionOf(chair).x - kEatEffectLeftOfChair, 0.0f);
        // One below the served chair, with the other desks one lower again: chair 10, effect 9,
        // other desks 8.
        _sceneJson->addChild(effect, chair->getLocalZOrder() - 1);
        eatEffectLayout.reset(effect);
        lowerOtherDesks(desk, effect->getLocalZOrder() - 1);
    }
    GameUtils::nodeZoomIn2(_sceneJson, chair, nullptr, engine::Size(kSceneZoom, kSceneZoom), false, kSceneZoomSeconds);
}

void P050::lowerOtherDesks(int desk, int belowZOrder) {
    // The list describes the current serving, so that restoreOtherDesks puts back just what was
    // lowered for it.
    loweredNodes.clear();
    const auto lower = [this, belowZOrder](engine::Node* node) {
        if (!node) return;
        // The old z-order has to be recorded before the next line overwrites it. The weak
        // reference allows for a node that disappears before the restore.
        loweredNodes.emplace_back(GXWeakNode(node), node->getLocalZOrder());
        node->setLocalZOrder(belowZOrder);
    };
    for (int other = 0; other < GameSaveData::kDeskCount; ++other) {
        if (other == desk) continue;
        if (Model* guest = deskGuests[other]) guest->setVisible(false);
        lower(_sceneJson->getSubNode(deskNode("chair%03d", other)));
        // The lock panel stands at the third desk and would otherwise stay in front of the effect.
        if (other == kThirdDesk) lower(_sceneJson->getSubNode(kThirdDeskLock));
    }
}

// Also runs when no effect was built: loweredNodes is then empty, and showing the guests again
// changes nothing that lowerOtherDesks had done.
void P050::restoreOtherDesks(int desk) {
    for (int other = 0; other < GameSaveData::kDeskCount; ++other)
        if (other != desk && deskGuests[other]) deskGuests[other]->setVisible(true);
    for (const auto& [node, zOrder] : loweredNodes)
        if (engine::Node* lowered = node.get()) lowered->setLocalZOrder(zOrder);
    loweredNodes.clear();
}

void P050::onEatReaction(int desk) {
    Model* guest = servedGuest.get();
    if (guest) guest->playSpecialAnimation(guest->getModelNo() < kFirstPet ? "aniShock" : "aniClick", true);
    GXLayerJson* effect = eatEffectLayout.get();
    engine::Node* chair = _sceneJson->getSubNode(deskNode("chair%03d", desk));
    if (effect && chair) {
        // Scaled in zero time while still hidden, so the change of size is not seen.
        GameUtils::nodeZoomIn2(effect, chair, nullptr, engine::Size(kEffectZoom, kEffectZoom), false, 0.0f);
        effect->setVisible(true);
        // The three animations are chained through finish callbacks, and onEatEffectOut may have
        // taken the layout away in between. Each link therefore looks it up again.
        engine::WeakNode<GXLayerJson> weakEffect(effect);
        effect->playAnimation("EffectIn", false, false, nullptr, [weakEffect](GXActionTimeline*) {
            GXLayerJson* idle = weakEffect.get();
            if (!idle) return;
            idle->playAnimation("EffectIdle", false, false, nullptr, [weakEffect](GXActionTimeline*) {
                if (GXLayerJson* out = weakEffect.get()) out->playAnimation("EffectOut", false, false, nullptr, nullptr);
            });
        });
    }
    GameSaveData* state = GameSaveData::getInstance();
    // Read before the reset below. The guest keeps the number for the heart that onEatEnd shows,
    // and zeroing hearts and stars keeps this dish from counting again.
    const int hearts = state->getSaveGameHeartCnt();
    if (guest) guest->setHeartCnt(hearts);
    // By the dish's stars: online the stars dialog has paid the hearts and handed over none.
    if (state->getSaveGameStars() > 2) state->setCurGameGet3StarsCount(state->getCurGameGet3StarsCount() + 1);
    state->setSaveGameHeartCnt(0);
    state->setSaveGameStars(0);
}

void P050::onEatEffectOut() {
    if (GXLayerJson* effect = eatEffectLayout.get())
        Interaction::hide(effect, 1, 0.0f, kEffectFadeFactor, engine::Vec2(-9999, -9999), true, nullptr, nullptr);
    eatEffectLayout.reset();
    // Done with or without an effect, since the zoom in does not depend on the layout having been
    // built.
    GameUtils::nodeZoomOut2(_sceneJson, nullptr, false);
}

void P050::onEatEnd(int desk) {
    restoreOtherDesks(desk);
    // Taken after the zoom out and before openAfterServing switches the scene's inertia back on.
    lastSceneX = sceneX();
    openAfterServing();
    Model* guest = servedGuest.get();
    // The page is already open again at this point, so a guest that has gone merely means no
    // heart.
    if (!guest) return;
    if (GXSprite* heart = GXSprite::create(kHeartPicture, true)) {
        _sceneJson->addChild(heart, kHeartZOrder);
        guest->showClickHeart(heart);
    }
}
