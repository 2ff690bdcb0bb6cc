// The eating sequence of a served guest: a pet looks down and eats, a person sips a drink or bites its food,
// with the food carried in a hand skeleton, timed voices and a reaction voice at the end.

#include <cstdio>

#include "app/Common.h"
#include "base/Log.h"
#include "characters/EatingAssets.h"
#include "characters/Model.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"

namespace {

constexpr int kLastPerson = 7;
constexpr const char* kPetEatVoice = "Common:029";
constexpr const char* kPetDoneVoice = "Common:036";
constexpr const char* kSipVoice = "Common:100";
constexpr float kPetVoiceDelay = 0.3f;
constexpr float kSipVoiceDelay = 0.7f;
constexpr float kBiteVoiceDelay = 0.8f;
/// The carried food shows, and the sipping ends, this long after the hand starts.
constexpr float kHandLag = 0.2f;
constexpr const char* kBiteBone = "shiwu";
constexpr const char* kCupChild = "cup";

/// The drink sequence's animations of the dish, or null for a dish that is bitten.
struct Sip {
    const char* animation;
    const char* handAnimation;
    const char* bone;
};
const Sip* sipOf(GameNumber dish) {
    static constexpr Sip kTea = {eating::kTeaSip, eating::kTeaSipHand, "chabei"};
    static constexpr Sip kSlush = {eating::kSlushSip, eating::kSlushSipHand, "shabing"};
    if (dish == GAME_TEA) return &kTea;
    if (dish == GAME_FRUIT_SLUSH) return &kSlush;
    return nullptr;
}

/// The food picture of a bitten dish; "" for the drinks and pages that are no dish.
std::string foodPictureOf(GameNumber dish) {
    for (const eating::BittenFood& food : eating::kBittenFoods) {
        if (food.dish != dish) continue;
        char file[96];
        std::snprintf(file, sizeof file, eating::kFoodPictureFormat, food.name);
        return file;
    }
    return "";
}

/// One voice row of a person: its bite voice and its reaction voices for 3 hearts or more and 2 or fewer.
struct PersonVoices {
    const char* bite;
    const char* happy;
    const char* plain;
};
/// The row of a character 1..7; null for the heroine and the pets.
const PersonVoices* voicesOf(int number) {
    static constexpr PersonVoices kRows[] = {{"Common:034", "Common:037", "Common:038"},
                                             {"Common:033", "Common:045", "Common:046"},
                                             {"Common:035", "Common:049", "Common:050"},
                                             {"Common:032", "Common:041", "Common:042"}};
    if (number < 1 || number > kLastPerson) return nullptr;
    if (number <= 3) return &kRows[0];
    if (number == 4) return &kRows[1];
    if (number <= 6) return &kRows[2];
    return &kRows[3];
}

/// The stars of the dish being eaten, read before the restaurant's eating reaction clears them: the handed-over
/// hearts, or once the stars dialog has paid those (online, which leaves none to hand over) its stars.
int dishStars() {
    GameSaveData* state = GameSaveData::getInstance();
    return state->getSaveGameHeartPaid() ? state->getSaveGameStars() : state->getSaveGameHeartCnt();
}

void playDelayed(const char* key, float delay) { Common::sound.play(key, 0.0f, delay, false, nullptr, 1.0f); }

/// Runs the step on the node after the seconds; it dies with the node.
void after(engine::Node* node, float seconds, const std::function<void()>& step) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(step)));
}

/// Hides the node and puts it onto the hand skeleton's bone, following it. A hand without the bone leaves the
/// node where it is (false): moved to the bone's (0, 0) it would stand at the screen's corner.
bool bindToBone(engine::Node* node, GXSkeletonAnimation* hand, const std::string& bone) {
    node->setVisible(false);
    if (!hand->bindNodeToBone(node, bone, engine::Vec2::ZERO, false, 0.0f, false, 1.0f)) {
        engine::log("Model: the hand has no bone %s to carry the food", bone.c_str());
        return false;
    }
    if (engine::Node* parent = node->getParent())
        node->setPosition(parent->convertToNodeSpace(hand->getBoneWorldPosition(bone)));
    return true;
}

}  // namespace

float Model::playSkeletonAniEat(int count, engine::Node* food, GameNumber dish) {
    engine::Node* hand = modelHand_ ? modelHand_->nodeInstance() : nullptr;
    const PersonVoices* voices = voicesOf(modelNo_);
    const std::string reaction = !voices ? "" : dishStars() >= 3 ? voices->happy : voices->plain;
    const auto playReaction = [reaction] {
        if (!reaction.empty()) Common::sound.play(reaction);
    };

    if (modelNo_ > kLastPerson) {
        const float lookDown = durationOf(skeleton_, eating::kPetLookDown);
        const float eat = durationOf(skeleton_, eating::kPetBite);
        const float total = lookDown + count * eat;
        if (!hand) return total;
        hand->setVisible(true);
        skeleton_->playAnimation(eating::kPetLookDown, false, 0);
        for (int i = 0; i < count; ++i) skeleton_->addAnimation(eating::kPetBite, false, 0);
        skeleton_->addAnimation(idleAnimation_, true, 0);
        GXWeakNode weakHand(hand);
        after(skeleton_, lookDown, [weakHand] {
            if (engine::Node* shown = weakHand.get()) shown->setVisible(false);
            playDelayed(kPetEatVoice, kPetVoiceDelay);
        });
        // A key holds one pending delay: the second voice is a step of its own.
        after(skeleton_, lookDown + eat + kPetVoiceDelay, [] { Common::sound.play(kPetEatVoice); });
        after(skeleton_, total, [] { Common::sound.play(kPetDoneVoice); });
        return total;
    }

    auto* handModel = dynamic_cast<Model*>(hand);
    GXSkeletonAnimation* handSkeleton = handModel ? handModel->getSkeleton() : nullptr;

    if (const Sip* sip = sipOf(dish)) {
        const float sipSeconds = durationOf(skeleton_, sip->animation);
        skeleton_->playAnimation(sip->animation, false, 0);
        for (int i = 1; i < count; ++i) skeleton_->addAnimation(sip->animation, false, 0);
        skeleton_->addAnimation(idleAnimation_, true, 0);
        engine::Node* carried = food;
        if (handSkeleton && food) {
            engine::Node* cup = dish == GAME_TEA ? food->getChildByName(kCupChild) : nullptr;
            if (cup && getParent()) {
                GameUtils::layerChange(cup, getParent(), 0.0f);
                cup->setScaleX(cup->getScaleX() * food->getScaleX());
                cup->setScaleY(cup->getScaleY() * food->getScaleY());
                cup->setLocalZOrder(hand->getLocalZOrder() - 1);
                carried = cup;
            }
            bindToBone(carried, handSkeleton, sip->bone);
            GXWeakNode weakCarried(carried);
            after(handSkeleton, kHandLag, [weakCarried] {
                if (engine::Node* shown = weakCarried.get()) shown->setVisible(true);
            });
            if (voices) {
                playDelayed(kSipVoice, kSipVoiceDelay);
                after(this, sipSeconds + kSipVoiceDelay, [] { Common::sound.play(kSipVoice); });
                after(this, sipSeconds + kHandLag, [] { Common::sound.stop(kSipVoice); });
                after(this, 2 * sipSeconds + kHandLag, [] { Common::sound.stop(kSipVoice); });
            }
            hand->setVisible(true);
            handSkeleton->playAnimation(sip->handAnimation, false, 0);
            for (int i = 1; i < count; ++i) handSkeleton->addAnimation(sip->handAnimation, false, 0);
        }
        GXWeakNode weakHand(handSkeleton ? hand : nullptr);
        GXWeakNode weakCarried(carried);
        after(skeleton_, count * sipSeconds + kHandLag, [weakHand, weakCarried, playReaction] {
            if (engine::Node* shown = weakHand.get()) shown->setVisible(false);
            if (engine::Node* shown = weakCarried.get()) shown->setVisible(false);
            playReaction();
        });
        return count * durationOf(skeleton_, sip->handAnimation) + kHandLag;
    }

    const float first = durationOf(skeleton_, eating::kFirstBite);
    const float bite = durationOf(skeleton_, eating::kBite);
    const float last = durationOf(skeleton_, eating::kLastBite);
    skeleton_->playAnimation(eating::kFirstBite, false, 0);
    for (int i = 0; i < count; ++i) skeleton_->addAnimation(eating::kBite, false, 0);
    skeleton_->addAnimation(eating::kLastBite, false, 0);
    skeleton_->addAnimation(idleAnimation_, true, 0);
    GXWeakNode weakPicture;
    if (handSkeleton) {
        const std::string file = foodPictureOf(dish);
        GXSprite* picture = file.empty() ? nullptr : GXSprite::create(file, true);
        if (picture) {
            handSkeleton->addChild(picture);
            if (bindToBone(picture, handSkeleton, kBiteBone)) weakPicture = GXWeakNode(picture);
            else picture->removeFromParent();
            after(handSkeleton, first, [weakPicture] {
                if (engine::Node* shown = weakPicture.get()) shown->setVisible(true);
            });
        }
        if (voices) {
            const std::string key = voices->bite;
            playDelayed(voices->bite, first + kBiteVoiceDelay);
            after(this, first + bite + kBiteVoiceDelay, [key] { Common::sound.play(key); });
            after(this, first + bite, [key] { Common::sound.stop(key); });
            after(this, first + 2 * bite, [key] { Common::sound.stop(key); });
        }
        hand->setVisible(true);
        handSkeleton->playAnimation(eating::kFirstBiteHand, false, 0);
        for (int i = 0; i < count; ++i) handSkeleton->addAnimation(eating::kBiteHand, false, 0);
        handSkeleton->addAnimation(eating::kLastBiteHand, false, 0);
    }
    after(skeleton_, first + count * bite, [weakPicture, playReaction] {
        if (engine::Node* shown = weakPicture.get()) shown->setVisible(false);
        playReaction();
    });
    return first + count * bite + last;
}
