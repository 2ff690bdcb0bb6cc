// The rating gift in the screen corner: a tap sends the player to the store page, and the return from there
// pays 30 hearts once per installation; its close button, shown after the platform's delay, puts it away
// for the rest of the process.

#include "app/AppGlobals.h"
#include "app/Common.h"
#include "base/Log.h"
#include "characters/Heart.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "restaurant/P050.h"
#include "state/GameUtils.h"

namespace {

constexpr const char* kRateGiftSkeleton = "rategift";
constexpr const char* kCloseButtonPicture = "191104market/button/close.png";
constexpr const char* kCloseBone = "close";
constexpr const char* kRatingBox = "box";
constexpr int kCloseButtonZOrder = 2;
constexpr int kRatingBoxZOrder = 1;
/// Points between the gift and the visible right edge.
constexpr float kRightEdgeInset = 120.0f;
/// A store page that takes the app to the background does so within this time.
constexpr float kStoreLeaveSeconds = 2.0f;
constexpr const char* kNoNetworkMessage = "tip:_5rateConnectNet";

}  // namespace

bool P050::rateGiftAllowed = true;

void P050::initGiftboxAndRateGift() {
    initRateGift();
    initGiftBox();
}

void P050::initRateGift() {
    GXSkeletonAnimation* gift = _sceneJson->getSubSkeleton(kRateGiftSkeleton);
    if (!gift) {
        engine::log("P050: the layout has no rating gift \"%s\"", kRateGiftSkeleton);
        return;
    }
    rateGift.reset(gift);
    // On the page it stays in its corner while the strip scrolls.
    GameUtils::layerChange(gift, this, 0.0f);
    gift->setPositionX(_visibleRect.getMaxX() - kRightEdgeInset);

    if (GXSprite* close = GXSprite::create(kCloseButtonPicture, true)) {
        gift->addChild(close, kCloseButtonZOrder);
        if (!gift->bindNodeToBone(close, kCloseBone, engine::Vec2::ZERO, false, 0.0f, false, 1.0f))
            engine::log("P050: the rating gift lacks the bone \"%s\"", kCloseBone);
        close->noClickMoveEffect();
        close->setVisible(false);
        close->setOnClick([this](engine::Node*, GXTouchEvent*) {
            rateGiftAllowed = false;
            if (GXSkeletonAnimation* shown = rateGift.get()) shown->setVisible(false);
        });
        GXWeakNode weakClose(close);
        runActionDelay(static_cast<float>(Common::get5StarsRateCloseButtonTime()), [weakClose] {
            if (engine::Node* button = weakClose.get()) button->setVisible(true);
        });
    } else {
        engine::log("P050: the rating gift's close button %s cannot be loaded", kCloseButtonPicture);
    }

    engine::Node* boxNode = gift->getChildByName(kRatingBox);
    if (GXBase* box = GXBase::convertToGXBase(boxNode)) {
        box->noClickMoveEffect();
        boxNode->setLocalZOrder(kRatingBoxZOrder);
        box->setOnClick([this](engine::Node*, GXTouchEvent*) { onRateGiftTapped(); });
    } else {
        engine::log("P050: the rating gift has no tap area \"%s\"", kRatingBox);
    }
    gift->setVisible(Common::isShowRateSkeleton() && rateGiftAllowed);
}

void P050::onRateGiftTapped() {
    if (Common::isRate5()) return;
    if (!GXUtils::isNetworkAvailable()) {
        GXUtils::showMessage(messageText(kNoNetworkMessage).c_str());
        return;
    }
    g_is5StarsRate = true;
    g_isGameInBackGround = false;
    Common::directJumpRate();
    // Still here: the store did not open, and the next return is no rating.
    runActionDelay(kStoreLeaveSeconds, [] {
        if (!g_isGameInBackGround) g_is5StarsRate = false;
    });
}

void P050::on5StarsRateClosed() {
    PBase::on5StarsRateClosed();
    if (Common::isRate5()) return;
    Common::setRate5(true);
    GXSkeletonAnimation* gift = rateGift.get();
    if (gift) gift->setVisible(false);
    payHearts(gift ? gift->getPositionWorld() : engine::Vec2(_winSize.width / 2, _winSize.height / 2),
              kRateGiftHearts);
}
