// The page base's dialogs outside the game itself: the info dialog, the photo contest, and the two rewarded
// videos (ten hearts from the gift box, double hearts in the stars dialog) with their payment.
#include <algorithm>
#include <cstdio>

#include "app/Common.h"
#include "app/PBase.h"
#include "app/trkit/TRModalDialog.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "base/Log.h"
#include "characters/Heart.h"
#include "config/CommonTemplate.h"
#include "config/ConfigDataTemplate.h"
#include "config/TextConfig.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/nodes/labels/Label.h"
#include "engine/files/UserDefault.h"
#include "framework/GXJavaActions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "ui/HVActionHelper.h"

namespace {

constexpr const char* kInfoLayoutFile = "game/json/infoDialog02.json";
constexpr const char* kContestTipLayoutFile = "game/json/showtips.json";
constexpr const char* kWatchAdsLayoutFile = "game/json/watchads.json";

// The key is what tells onRewardVideoClosed which reward a closed video stands for, so the request
// and the answer have to use the same constant.
constexpr const char* kHeartVideoKey = "WatchAdsGetHeart";
constexpr const char* kDoubleVideoKey = "DoubleVedioKey";
constexpr int kVideoHearts = 10;
/// Seconds from the double payment to the stars dialog's exit step.
constexpr float kDoubleExitDelay = 2.0f;

/// The info dialog's entries and the messages of their "text" labels.
constexpr const char* kInfoEntries[][2] = {
    {"contact_us", "infoDialog:contacttext"},
    {"like_us", "infoDialog:liketext"},
    {"rate_us", "infoDialog:ratetext"},
};
constexpr const char* kContestTipLabels[][2] = {
    {"word001", "showtips:word001"},
    {"title", "showtips:title"},
    {"title002", "showtips:title002"},
    {"gotitle", "showtips:go"},
};

/// `setSubNodeOnClick`'s effects: none, or the one the layout gave.
constexpr int kNoPressEffect = 0;
constexpr int kLayoutPressEffect = 2;

// Above the photo layer's 9000, since the tip opens from a button on that layer.
constexpr int kContestTipZOrder = 9010;
constexpr int kWatchAdsZOrder = 12000;

std::string settingOf(const std::string& key) {
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::find(key);
    return row ? row->settingValue : std::string();
}

// Lookups in a layout may find no label, so null is accepted and ignored.
void setLabelMessage(engine::Label* label, const char* key) {
    if (label) label->setString(PBase::messageText(key));
}

/// A layout of the file centred on the point; null (logged) when it cannot be built.
GXLayerJson* centredLayout(const char* file, const engine::Vec2& centre) {
    GXLayerJson* layout = GXLayerJson::create(file);
    if (!layout) {
        engine::log("PBase: layout %s cannot be built", file);
        return nullptr;
    }
    // Without this the anchor would take no part in the placing, and the point would mark the
    // layout's lower left corner and not its middle.
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layout->setPosition(centre);
    return layout;
}

/// Scales the label down, keeping its proportions, until it fits the limit; a fitting label is left alone.
void fitLabel(engine::Label* label, const engine::Size& limit) {
    // A limit with an empty side is no limit, and it would be divided by below.
    if (!label || limit.width <= 0.0f || limit.height <= 0.0f) return;
    const engine::Size size = label->getContentSize();
    const float width = size.width * label->getScaleX();
    const float height = size.height * label->getScaleY();
    if (width / limit.width <= 1.0f && height / limit.height <= 1.0f) return;
    const float scale = label->getScale();
    // The tighter side decides. A 300 by 40 label at scale 1 under a limit of 200 by 50 gets the
    // smaller of 0.667 and 1.25, and so shows at 200 by about 27.
    label->setScale(std::min(scale * limit.width / width, scale * limit.height / height));
}

/// Whether the platform reports the last rewarded video as watched to its end.
bool lastVideoGranted() { return GXUtils::isRewardVideoGranted(GXUtils::getLastRewardVideoLockKey()); }

}  // namespace

// Fills the entries' labels, shrinks them to fit, and wraps the layout in a modal dialog whose
// entries report to onInfoClick by name.
void PBase::showInfoDialog() {
    GXUtils::hideAds();
    Common::sound.play("Common:popup");
    GXLayerJson* layout = centredLayout(kInfoLayoutFile, engine::Vec2(_winSize.width / 2, _winSize.height / 2));
    if (!layout) return;
    showFeedPanel(layout);

    // The texts go in before the fitting below, because a label's size depends on its text.
    for (const auto& entry : kInfoEntries) {
        engine::Node* node = layout->getSubNode(entry[0]);
        setLabelMessage(node ? node->getChildByName<engine::Label*>("text") : nullptr, entry[1]);
    }
    if (GXLayer* limited = layout->getSubLayer("text_limited")) {
        const engine::Size size = limited->getContentSize();
        // The limit is the displayed size: a content width of 400 at scale 0.5 allows labels 200
        // wide.
        const engine::Size limit(size.width * limited->getScaleX(), size.height * limited->getScaleY());
        for (const auto& entry : kInfoEntries)
            if (engine::Node* node = layout->getSubNode(entry[0])) fitLabel(node->getChildByName<engine::Label*>("text"), limit);
    }

    TRModalDialog* dialog = TRModalDialog::create(layout, true);
    if (!dialog) return;
    for (const char* entry : {"close", "like_us", "contact_us", "rate_us"}) {
        // The handler keeps its own copy of the name, since it runs long after this loop has
        // ended.
        const std::string name = entry;
        layout->setSubNodeOnClick(
            name, [this, name, dialog](engine::Node*, GXTouchEvent*) { onInfoClick(name, dialog); },
            kLayoutPressEffect, 0, true);
    }
    if (engine::Node* close = layout->getSubNode("close")) close->setTag(TOOLBAR_BUTTON_BACK);
    if (engine::Node* like = layout->getSubNode("like_us")) like->setVisible(false);
    // Added to the running scene and not to the page, so its order is not weighed against the
    // page's own children.
    engine::Director::getInstance()->getRunningScene()->addChild(dialog);

    if (engine::Node* rate = layout->getSubNode("rate_us")) {
        // The channel decides first; the store check comes second so that it can still hide the
        // entry.
        rate->setVisible(GXUtils::getTavroChannel() == "HUAWEI_GAME");
        if (GXUtils::getPlatformStoreName() == "VIVO") rate->setVisible(false);
    }
    dialog->show(TRModalDialogAnimationTypePop);
}

// Receives the name of the tapped entry. A name without a branch, such as "like_us", does nothing.
void PBase::onInfoClick(const std::string& entry, TRModalDialog* dialog) {
    if (entry == "close") {
        Common::sound.play("Common:close");
        dialog->close(-1);
        // Ads were hidden when the dialog opened and are asked for again here, except on the
        // welcome page.
        if (getGameNumber() != GAME_WELCOME) Common::showAds(false);
        GXUtils::hideFeedList();
    } else if (entry == "contact_us") {
        Common::sound.play("Common:button");
        const std::string payload =
            settingOf("Google:EMAIL_FEEDBACK") + GXUtils::callaction_retstr(ACTION_GET_FEEDBACK_TEXT, "");
        GXUtils::callaction_void(ACTION_SEND_EMAIL, payload.c_str());
    } else if (entry == "rate_us") {
        Common::sound.play("Common:button");
        const std::string storeUrl = settingOf("Google:THIS_APP_STORE_URL");
        GXUtils::promptForRating(nullptr, "", storeUrl.c_str(), false);
    }
}

// Explains the contest on the first tap and goes straight to the mail on later ones. The memory is
// kept per game number: game 7 uses the key "game007_contest_tip", so another game shows the tip
// once more.
void PBase::showContestDialog() {
    Common::sound.play("Common:button");
    char key[32];
    std::snprintf(key, sizeof key, "game%03i_contest_tip", static_cast<int>(getGameNumber()));
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->getBoolForKey(key, false)) {
        showContest();
        return;
    }
    // Stored and flushed before the tip is built, so it is not repeated even if the app ends while
    // the tip is open. A tip that cannot be built counts as shown too, and the next tap opens the
    // mail.
    store->setBoolForKey(key, true);
    store->flush();

    GXLayerJson* layout =
        centredLayout(kContestTipLayoutFile, engine::Vec2(_winSize.width / 2, _winSize.height / 2));
    if (!layout) return;
    for (const auto& label : kContestTipLabels) setLabelMessage(layout->getSubLabel(label[0]), label[1]);
    TRModalDialog* dialog = TRModalDialog::create(layout, true);
    if (!dialog) return;
    addChild(dialog, kContestTipZOrder);
    dialog->show(TRModalDialogAnimationTypeFade);
    layout->playAllAnimation(false, false, nullptr, nullptr);
    layout->setSubNodeOnClick(
        "cancel",
        [dialog](engine::Node*, GXTouchEvent*) {
            dialog->close(-1);
            Common::sound.play("Common:close");
        },
        kLayoutPressEffect, 0, true);
    layout->setSubNodeOnClick(
        "go",
        [this, dialog](engine::Node*, GXTouchEvent*) {
            dialog->close(-1);
            Common::sound.play("Common:button");
            showContest();
        },
        kLayoutPressEffect, 0, true);
}

// The screenshot's path is added at the end of the text, in the same way as in sendPhotoByMail, so
// the configured text has to end where the attachment's field begins. Without the row the path
// goes out alone.
void PBase::showContest() {
    const TextConfig* row = ConfigDataTemplate<TextConfig>::find("contest_email");
    const std::string mail = (row ? row->text : std::string()) + GXUtils::saveLastScreenShot(true, false);
    GXUtils::callaction_void(ACTION_SEND_EMAIL, mail.c_str());
}

// Offers ten hearts for a video. The heart counter is lifted out of the HUD layer into the page
// for as long as the offer is open; the branch for a failed dialog and the cancel tap both put it
// back.
void PBase::onWatchAdsButtonClick(engine::Node* node, GXTouchEvent*) {
    Common::sound.play("Common:button");
    HVActionHelper::playBounceAction(node, 1, false);
    if (_heart) {
        // The order within the HUD has to be saved before the lift overwrites it. The way back
        // runs in reverse: first the layer, then the saved order.
        _heart->saveCurrentZOrder();
        GameUtils::layerChange(_heart, this, 0);
        _heart->setLocalZOrder(GameUtils::kLiftedHeartZOrder);
    }

    const engine::Size size = getContentSize();
    GXLayerJson* layout = centredLayout(kWatchAdsLayoutFile, engine::Vec2(size.width / 2, size.height / 2));
    TRModalDialog* dialog = layout ? TRModalDialog::create(layout, true) : nullptr;
    if (!dialog) {
        // Nothing to cancel: the counter goes back at once.
        if (_heart) {
            GameUtils::layerChange(_heart, _topHudLayer, 0);
            _heart->restoreSavedZOrder();
        }
        return;
    }
    addChild(dialog, kWatchAdsZOrder);
    dialog->show(TRModalDialogAnimationTypeFade);
    // The counter returns to the HUD in the cancel tap's handler, so closing with the escape key
    // is switched off.
    dialog->setKeyEscapeClose(false);

    layout->setSubNodeOnClick(
        "cancel",
        [this, dialog](engine::Node* cancel, GXTouchEvent*) {
            HVActionHelper::playBounceAction(cancel, 1, false);
            if (_heart) {
                GameUtils::layerChange(_heart, _topHudLayer, 0);
                _heart->restoreSavedZOrder();
            }
            Common::sound.play("Common:close");
            dialog->close(-1);
        },
        kNoPressEffect, 0, true);
    layout->playAnimation("hearts", false, true, nullptr, nullptr);
    if (engine::Node* watch = layout->getSubNode("watchads")) HVActionHelper::playBreathActionEx(watch);
    layout->setSubNodeOnClick(
        "watchads",
        [](engine::Node* watch, GXTouchEvent*) {
            HVActionHelper::playBounceAction(watch, 1, false);
            Common::sound.play("Common:button");
            requestRewardVideo(kHeartVideoKey);
        },
        kNoPressEffect, 0, true);
    // The box is a second way to the same video. Neither tap closes the dialog or pays; the hearts
    // wait for onRewardVideoClosed.
    layout->setSubNodeOnClick(
        "box_f",
        [](engine::Node*, GXTouchEvent*) {
            Common::sound.play("Common:button");
            requestRewardVideo(kHeartVideoKey);
        },
        kNoPressEffect, 0, true);
}

// The old grant is cleared before the video starts. Otherwise a video broken off early could be
// paid on the strength of an earlier one.
void PBase::requestRewardVideo(const std::string& key) {
    GXUtils::setRewardVideoGranted(key, false);
    GXUtils::playRewardVideo(key);
}

// Claims no payment yet, so while the video is pending the next button can still pay the single
// amount.
void PBase::onDoubleButtonClick() {
    HVActionHelper::playBounceAction(_doubleButton, 1, false);
    Common::sound.play("Common:button");
    requestRewardVideo(kDoubleVideoKey);
}

// Pays for a video after it has closed. The key selects the reward, and the flag passed in is not
// used: the grant is read through lastVideoGranted. A key other than the two known ones changes
// nothing.
void PBase::onRewardVideoClosed(const std::string& key, bool) {
    if (key == kHeartVideoKey) {
        if (!lastVideoGranted()) return;
        // Taken back before paying, so a repeated report for the same video finds no grant and
        // adds no further hearts.
        GXUtils::setRewardVideoGranted(kHeartVideoKey, false);
        if (_heart)
            _heart->addHeart(engine::Vec2(_winSize.width / 2, _winSize.height / 2), engine::Vec2::ZERO, kVideoHearts,
                             nullptr);
    } else if (key == kDoubleVideoKey) {
        if (!lastVideoGranted()) {
            // Offered again, unless a tap on next has paid meanwhile.
            if (_starsPaid) return;
            if (_doubleButton) _doubleButton->setVisible(true);
            offerStarsNext();
            return;
        }
        GXUtils::setRewardVideoGranted(kDoubleVideoKey, false);
        payDoubleHearts();
    }
}

// Pays twice the stored count and starts the same exit as a tap on next.
void PBase::payDoubleHearts() {
    // The button is tested first because claiming cannot be undone: without it the function
    // returns with the payment still unclaimed. If a tap on next has paid already, the claim fails
    // and the video adds nothing.
    if (!_doubleButton || !claimStarsPayment()) return;
    _doubleButton->setVisible(false);
    // Removed so that no tap on next comes in while the exit is pending.
    hideNextButton();
    const int handOver = GameSaveData::getInstance()->getSaveGameHeartCnt();
    // A stored count of 3 pays 6. A count of 0 pays 2, twice the single heart that
    // onStarsNextTapped gives in that case.
    const int hearts = handOver > 0 ? 2 * handOver : 2;
    if (_heart) _heart->addHeart(_doubleButton->getPositionWorld(), engine::Vec2::ZERO, hearts, nullptr);
    // Leaves after the same two seconds as the single payment, and exitStars then clears the count
    // or runs the close callback.
    runActionDelay(kDoubleExitDelay, [this] { exitStars(); });
}
