/*
 * Wakes the title screen after the intro and leaves it for the restaurant. doWelcome takes over
 * the state that init prepared, starting the frozen skeletons, raising the toolbar and spinning in
 * the play button. The button accepts taps only once its entry is complete; then playClicked
 * disables it again, and the scene changes when its leaving animation ends.
 */
#include "app/Common.h"
#include "app/Loading.h"
#include "app/trkit/TRToolbar.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "restaurant/P052.h"
#include "restaurant/P052Layout.h"
#include "skeleton/Animation.h"
#include "state/GameSaveData.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"

namespace {

constexpr float kToolbarDelay = 0.5f;
constexpr float kToolbarMoveSeconds = 0.5f;
/// The Java side's more-games button: width, height, horizontal and vertical alignment.
constexpr int kMoreGamesWidth = 20;
constexpr int kMoreGamesHeight = 10;
constexpr int kMoreGamesHorizontal = 2;
constexpr int kMoreGamesVertical = 2;
constexpr const char* kLogoSound = "Common:004";

constexpr float kPlaySpinDelay = 1.5f;
constexpr const char* kPlayArrivalParticle = "deco004.plist";
constexpr int kPlayArrivalParticleZOrder = 200;
constexpr float kPlaySpinSeconds = 1.5f;
// Three full turns, so the button ends upright; the leaving spin of 720 degrees makes two.
constexpr float kPlaySpinDegrees = -1080.0f;
constexpr float kBreathFactor = 0.95f;

constexpr const char* kPlaySound = "Common:button1";
constexpr const char* kTitleSoundsStopped[] = {"Common:076", "Common:080"};
constexpr const char* kPlayParticle = "play.plist";
constexpr const char* kStoreWithoutPlayAdvert = "GOOGLE_PLAY";
constexpr float kPlayLeaveSeconds = 1.0f;
constexpr float kPlayLeaveDegrees = 720.0f;

/// The particle on the page at the sprite's place on screen.
void playParticleOver(engine::Node* page, const char* name, GXSprite* sprite, int zOrder) {
    // The sprite may sit in a layout with its own scale and origin, so its place goes through
    // world coordinates into those of the page. A particle that cannot be made is passed over.
    engine::ParticleSystemQuad* particle = HVUtils::playParticle(name, page, zOrder);
    if (particle) particle->setPosition(page->convertToNodeSpace(sprite->getPositionWorld()));
}

}  // namespace

void P052::doWelcome() {
    showForParents();
    if (moreButton_) moreButton_->setVisible(true);
    if (GXSkeletonAnimation* title = welcomelayout::skeletonOf(_sceneJson, welcomelayout::kTitleSkeleton))
        title->playAnimation(welcomelayout::kSkeletonAnimation, false);
    // The move ends at the position saved before init lowered the toolbar, one second from now:
    // half a second of waiting, half of moving.
    HVUtils::delayExecuteWithNode(toolbar_, kToolbarDelay, engine::MoveTo::create(kToolbarMoveSeconds, toolbarRestPosition_));
    GXUtils::showMoreGameButtonNew(kMoreGamesWidth, kMoreGamesHeight, kMoreGamesHorizontal, kMoreGamesVertical, true);
    if (GXSkeletonAnimation* logo = welcomelayout::skeletonOf(_sceneJson, welcomelayout::kLogo)) {
        logo->playAnimation(welcomelayout::kLogoEnter, false);
        const engine::Animation* enter = logo->getAnimation(welcomelayout::kLogoEnter);
        // The idle loop is queued behind the entry with the entry's length as delay: an entry of 2
        // s gives a delay of 2 s, an entry not found gives 0.
        logo->addAnimation(welcomelayout::kLogoIdle, true, 0, enter ? enter->getDuration() : 0.0f);
    }
    Common::sound.play(kLogoSound);

    // The rest of the title screen is already running, so a layout without a play button loses
    // only the button.
    if (!playButton_) return;
    GXSprite* play = playButton_;
    // Taps stay off until the sequence's last step, about 3 s later: 1.5 s of waiting and 1.5 s of
    // spinning.
    playButton_->setEnabled(false, true);
    playButton_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPlaySpinDelay),
        engine::CallFunc::create([this, play] { playParticleOver(this, kPlayArrivalParticle, play, kPlayArrivalParticleZOrder); }),
        engine::Spawn::create(engine::RotateBy::create(kPlaySpinSeconds, kPlaySpinDegrees),
                              engine::ScaleTo::create(kPlaySpinSeconds, 1.0f)),
        engine::CallFunc::create([play] {
            // Clears the button's actions before the endless breathing begins; the rotation of
            // -1080 degrees is then reset to plain 0.
            play->stopAllActions();
            play->setRotation(0.0f);
            HVActionHelper::playBreathAction(play, true, kBreathFactor);
            play->setEnabled(true, true);
        })));
}

// Reached only through the click handler that init sets on an existing play button, hence no null
// check.
void P052::playClicked(engine::Node*, GXTouchEvent*) {
    Common::sound.play(kPlaySound);
    for (const char* key : kTitleSoundsStopped)
        if (Common::sound.isPlaying(key)) Common::sound.stop(key);
    // The count only feeds the analytics through the store.
    GameSaveData::getInstance()->playStartAnimation();
    playParticleOver(this, kPlayParticle, playButton_, playButton_->getLocalZOrder() - 1);
    if (GXUtils::getPlatformStoreName() != kStoreWithoutPlayAdvert) Common::showChartBoostOnPlayButton(true);

    // The breathing action also works on the button and would disturb the shrinking if left
    // running.
    playButton_->stopAllActions();
    // Keeps a second tap from starting another scene change during the second the button takes to
    // leave.
    playButton_->setEnabled(false, true);
    playButton_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kPlayLeaveSeconds, 0.0f),
                              engine::RotateBy::create(kPlayLeaveSeconds, kPlayLeaveDegrees)),
        engine::CallFunc::create([] { Loading::gotoScene(GAME_RESTAURANT, nullptr); })));
}
