/*
 * Turns the album's pages and marks what is new on them. A tap on a tab enters clickLabel, which
 * takes away canTouch, plays the outgoing page's turn skeleton and hands over to endPageTurn;
 * showPage then makes the new page current and gives taps back after a delay. The first page after
 * the book opens skips the turn and goes straight to showPage. curPage names the outgoing page
 * until showPage overwrites it, so work on the old page has to come before that call.
 */
#include "app/Common.h"
#include "engine/actions/MoveActions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "pages/P004.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"

using engine::Vec2;

namespace {

constexpr const char* kNewPhotoSound = "Common:016";
constexpr const char* kNewPhotoParticle = "particles/deco004.plist";
constexpr const char* kTurnSound = "P004:004";
constexpr const char* kTurnAnimation = "aniIdle";
constexpr const char* kTurnEndSound = "Common:090";
constexpr const char* kTurnEndParticle = "particles/book.plist";
constexpr const char* kTurnEndParticlePlace = "book003";
constexpr int kParticleZOrder = 999999;
constexpr float kTabShift = 20.0f;
constexpr float kTabMoveSeconds = 0.2f;
constexpr float kPageFadeSeconds = 0.2f;
constexpr float kTapsBackAfter = 0.25f;

void sparkle(engine::Node* frame) {
    GameUtils::playParticle(frame, kNewPhotoParticle, Vec2::ZERO, kParticleZOrder, true);
}

}  // namespace

void P004::clickLabel(int page) {
    if (!canTouch || page == curPage || pageTabs.empty() || page < 0 || page >= kPageCount) return;
    GameSaveData* state = GameSaveData::getInstance();
    // The saved flag is cleared before the loop, so the sample pictures sparkle on one showing of
    // page 0 only.
    if (page == 0 && state->isFirstInstallGameP004()) {
        state->setFirstInstallGameP004(false);
        for (GXSprite* frame : pagePhotos[0]) {
            if (!showsSample(frame)) continue;
            Common::sound.play(kNewPhotoSound);
            sparkle(frame);
        }
    }

    // Taps stay locked from here until the delayed callback in showPage, so a second tab cannot
    // start a turn while curPage is still changing.
    canTouch = false;
    for (GXSprite* tab : pageTabs) tab->setEnabled(false, true);
    if (curPage == -1) {
        moveTab(page, true);
        showPage(page);
        sparkleNewPhotos(page, false);
        return;
    }

    Common::sound.play(kTurnSound);
    moveTab(curPage, false);
    moveTab(page, true);
    bookPages[curPage]->setEnabled(false, true);
    GXSkeletonAnimation* turn = pageTurnSkeletons[curPage];
    if (turn) {
        // endPageTurn leaves this skeleton faded out, so a second turn away from the same page
        // needs its opacity restored first.
        turn->setOpacity(255);
        turn->setVisible(true);
    }
    playOnceThen(turn, kTurnAnimation, [this, page] { endPageTurn(page); });
}

void P004::endPageTurn(int page) {
    Common::sound.play(kTurnEndSound);
    GameUtils::playParticle(_sceneJson->getSubNode(kTurnEndParticlePlace), kTurnEndParticle, Vec2::ZERO,
                            kParticleZOrder, true);
    // These two fades index by curPage, which is still the old page here; after showPage they
    // would fade out the page coming in.
    bookPages[curPage]->runActionFadeOut(kPageFadeSeconds, 0.0f, false, 0, false);
    if (GXSkeletonAnimation* turn = pageTurnSkeletons[curPage])
        turn->runActionFadeOut(kPageFadeSeconds, 0.0f, false, 0, false);
    showPage(page);
    sparkleNewPhotos(page, true);
}

void P004::showPage(int page) {
    GXLayer* layer = bookPages[page];
    layer->setEnabled(true, true);
    // Depth 0: frames without a photo stay hidden.
    layer->runActionFadeIn(kPageFadeSeconds, 0.0f, false, 0, false);
    curPage = page;
    // The 0.25 s wait outlasts the 0.2 s fade, so the page is fully in before the next tap counts.
    runActionDelay(kTapsBackAfter, [this] {
        for (GXSprite* tab : pageTabs) tab->setEnabled(true, true);
        canTouch = true;
    });
}

void P004::sparkleNewPhotos(int page, bool withSound) {
    GameSaveData* state = GameSaveData::getInstance();
    for (GXSprite* frame : pagePhotos[page]) {
        // The frame's tag is its album slot. A hidden frame is passed over with its mark intact,
        // so its photo can still sparkle on a later showing.
        if (!frame->isVisible() || !isNewGetImgage(frame->getTag())) continue;
        if (withSound) Common::sound.play(kNewPhotoSound);
        state->delNewImageFromFile(frame->getTag());
        sparkle(frame);
    }
}

void P004::moveTab(int page, bool chosen) {
    GXSprite* tab = pageTabs[page];
    // The target is built from the saved position, not the present one, so repeated moves do not
    // add up: a tab saved at x = 100 goes to 120 when chosen and back to 100.
    const Vec2 place = tab->getSavedPosition() + Vec2(chosen ? kTabShift : 0.0f, 0.0f);
    tab->stopAllActions();
    tab->runAction(engine::MoveTo::create(kTabMoveSeconds, place));
}
