/*
 * Keeps a transparent strip and the HUD in step with the ad banner. A repeating action on the
 * strip polls the banner's real visibility. On a change the strip slides in or out at the top or
 * bottom edge, while the HUD layer of that edge moves clear or returns to its saved position.
 * `_isAdsShown` holds the last state seen, so a poll without a change does nothing.
 */
#include "app/PBase.h"

#include "app/Common.h"
#include "engine/Layer.h"
#include "engine/actions/Actions.h"
#include "framework/GXUtils.h"

using engine::Vec2;

namespace {

constexpr float kRefreshSeconds = 0.2f;
/// The hidden frame waits this far beyond the screen edge.
constexpr float kFrameMargin = 5.0f;
/// The HUD keeps this gap to the banner.
constexpr float kHudGap = 10.0f;
/// The last banner request's y code for a banner at the top of the screen.
constexpr int kTopBannerY = -1;

}  // namespace

void PBase::initAdsBanner() {
    if (_adsFrame) return;
    const float height = Common::getAdsSize().height;
    _adsFrame = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), _winSize.width, height);
    if (!_adsFrame) return;
    _adsFrame->setIgnoreAnchorPointForPosition(false);
    // With the anchor at the top left, y is the strip's upper edge. For a height of 100 and a
    // visible top of 1000, it waits at 1105 and shows at 1000.
    _adsFrame->setAnchorPoint(Vec2(0.0f, 1.0f));
    _adsFrame->setPosition(Vec2(0.0f, _visibleRect.getMaxY() + height + kFrameMargin));
    _isAdsShown = false;
    addChild(_adsFrame, kAdsFrameZOrder);

    refreshAdBanner(0.0f);
    auto* refresh = engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kRefreshSeconds), engine::CallFunc::create([this] { refreshAdBanner(kRefreshSeconds); })));
    refresh->setTag(kTagAdsRefresh);
    _adsFrame->runAction(refresh);
}

void PBase::moveForBanner(engine::Node* node, const Vec2& position, float duration) {
    if (!node) return;
    // Stops by tag because the strip also runs the polling action, which has to go on.
    node->stopActionByTag(kTagAdsMove);
    engine::Action* move = engine::MoveTo::create(duration, position);
    move->setTag(kTagAdsMove);
    node->runAction(move);
}

void PBase::refreshAdBanner(float duration) {
    if (!_adsFrame) return;
    const bool shown = GXUtils::isAdsReallyVisible();
    if (shown == _isAdsShown) return;
    _isAdsShown = shown;

    const bool top = GXUtils::getAdsLastPosY() == kTopBannerY;
    const float height = _adsFrame->getContentSize().height;
    const Vec2 hidden = top ? Vec2(0.0f, _visibleRect.getMaxY() + height + kFrameMargin)
                            : Vec2(0.0f, _visibleRect.getMinY() - kFrameMargin);
    GXLayer* hud = top ? _topHudLayer : _bottomHudLayer;
    if (!shown) {
        moveForBanner(_adsFrame, hidden, duration);
        if (hud) moveForBanner(hud, hud->getSavedPosition(), duration);
        return;
    }
    const Vec2 visible =
        top ? Vec2(0.0f, _visibleRect.getMaxY()) : Vec2(0.0f, _visibleRect.getMinY() + height);
    _adsFrame->stopActionByTag(kTagAdsMove);
    // The strip may be parked at the other edge, so it first jumps to the hidden place of the edge
    // now in use.
    _adsFrame->setPosition(hidden);
    moveForBanner(_adsFrame, visible, duration);
    // A height of 100 gives -110 at the top and 110 at the bottom. Adding it to the saved position
    // keeps repeated shows from adding up.
    const float clearance = (height + kHudGap) * (top ? -1.0f : 1.0f);
    if (hud) moveForBanner(hud, hud->getSavedPosition() + Vec2(0.0f, clearance), duration);
}

void PBase::showGameAds() {
    const GameNumber number = getGameNumber();
    if (_adsFrame && number != GAME_WELCOME && number != GAME_REWARD_ROOM) Common::showAds(false);
}

void PBase::showMainSceneMoregame() {
    const int height = static_cast<int>(Common::getAdsSize().height);
    GXUtils::showMoreGameButtonNew(20, height + static_cast<int>(kHudGap), 2, 2, true);
}
