/*
 * Creates the parents' button on first use and flies it in from above the screen on each call; a
 * click opens the parents' dialog with the app id and an address chosen by language. The flight
 * heads for the button's saved position, which is how the button is kept away on one store: its
 * saved position there lies far outside the screen.
 */
#include "app/PBase.h"

#include "app/Common.h"
#include "config/BuildSettings.h"
#include "config/CommonTemplate.h"
#include "engine/actions/Actions.h"
#include "framework/GXButton.h"
#include "framework/GXUtils.h"
#include "state/HVUtils.h"

using engine::Vec2;

namespace {

constexpr const char* kForParentsPicture = "button/forParents.png";
constexpr int kForParentsZOrder = 100;
constexpr float kInsetLeft = 15.0f;
constexpr float kBelowTop = 60.0f;
constexpr float kFlyInDelay = 0.5f;
constexpr float kFlyInSeconds = 0.5f;
/// The store on which the button is never shown.
constexpr const char* kStoreWithoutButton = "China_Telecom";
const Vec2 kNowhere(-1000.0f, -1000.0f);

}  // namespace

void PBase::showForParents() {
    if (!_forParentsButton) {
        if (!_topHudLayer) return;
        _forParentsButton = GXButton::create(kForParentsPicture);
        if (!_forParentsButton) return;
        GXButton* button = _forParentsButton;
        button->setClickAniType(GXButton::kClickAniPulse);
        _topHudLayer->addChild(button, kForParentsZOrder);
        // Half the width is added so that the left edge keeps the inset: a button 80 wide gets its
        // centre 55 from the visible edge.
        button->setPosition(Vec2(_visibleRect.getMinX() + button->getContentSize().width / 2 + kInsetLeft,
                                 _visibleRect.getMaxY() - kBelowTop));
        button->setNormalAniType(GXButton::kNormalAniWobble);
        button->saveCurrentProperties();
        HVUtils::setNodeOutScreen(button, kDirectionTop);
        button->setOnClick([this](engine::Node*, GXTouchEvent*) { onForParentsClick(); });
        if (GXUtils::getPlatformStoreName() == kStoreWithoutButton) {
            button->setVisible(false);
            button->setEnabled(false, false);
            button->setOpacity(0);
            // Being invisible is not enough here, as the flight below still runs; with this saved
            // position it ends off screen too.
            button->setSavedPosition(kNowhere);
        }
    }
    // A repeated call replaces a flight still under way, so two moves never compete for the
    // button.
    _forParentsButton->stopActionByTag(kTagHudMove);
    engine::Action* flyIn = engine::Sequence::create(engine::DelayTime::create(kFlyInDelay),
                                                     engine::MoveTo::create(kFlyInSeconds, _forParentsButton->getSavedPosition()));
    flyIn->setTag(kTagHudMove);
    _forParentsButton->runAction(flyIn);
}

void PBase::onForParentsClick() {
    Common::sound.play("Common:button");
    const CommonTemplate* appId = ConfigDataTemplate<CommonTemplate>::find("Google:THIS_APP_ID");
    const char* address = Common::isChinese() ? buildsettings::kForParentsUrlChinese : buildsettings::kForParentsUrl;
    // Without the settings row the dialog is opened with an empty app id.
    GXUtils::showForParentDialog(appId ? appId->settingValue.c_str() : "", address);
}
