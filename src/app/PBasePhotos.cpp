#include <cstdint>
#include <string>

#include "app/AppGlobals.h"
#include "app/Common.h"
#include "app/PBase.h"
#include "app/trkit/TRPopupMenu.h"
#include "app/trkit/TRSnapshotLayer.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "characters/Heart.h"
#include "characters/Level.h"
#include "config/BuildSettings.h"
#include "config/CommonTemplate.h"
#include "engine/Layer.h"
#include "engine/nodes/Sprite.h"
#include "framework/GXButton.h"
#include "framework/GXJavaActions.h"
#include "framework/GXUtils.h"
#include "ui/StarProgressBar.h"

using engine::Vec2;

namespace {

/// Taps the photo layer and the photo dialogs report, besides the close button.
constexpr int kTagContest = 115;
constexpr int kTagShare = 104;
constexpr int kTagMail = 102;
constexpr int kTagSaveToSystemAlbum = 110;

constexpr int kPhotoLayerZOrder = 9000;
constexpr const char* kStampFile = "appIcon.png";
constexpr float kStampInset = 20.0f;

struct ShareButton {
    const char* file;
    int tag;
};
/// The photo layer's row, in order; the contest button is left out on the channel without a contest.
constexpr ShareButton kShareButtons[] = {
    {"button/snapshot/contest.png", kTagContest},
    {"button/snapshot/facebook.png", kTagShare},
    {"button/snapshot/email.png", kTagMail},
    {"button/snapshot/photos.png", kTagSaveToSystemAlbum},
};
constexpr float kShareButtonScale = 0.7f;

constexpr const char* kClickSound = "Common:button";
/// Saves to the device's album closer together than this are dropped.
constexpr int64_t kSaveToAlbumIntervalMs = 2000;
constexpr const char* kSystemAlbumName = "MirraChef";

std::string setting(const char* key) {
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::find(key);
    return row ? row->settingValue : std::string();
}

void setVisibleIfPresent(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void saveVisible(GXBase* item) {
    if (item) item->saveCurrentVisible();
}

void saveVisibleAndHide(GXBase* item) {
    if (!item) return;
    item->saveCurrentVisible();
    item->nodeInstance()->setVisible(false);
}

void restoreVisible(GXBase* item) {
    if (item) item->restoreSavedVisible();
}

void sendPhotoByMail() {
    GXUtils::umengEvent0("email");
    Common::sound.play(kClickSound);
    // The template's last field, after its final "|", is the attachment.
    const std::string text = GXUtils::replaceAll(setting("Google:EMAIL_SHARE").c_str(), "%s",
                                                 setting("Google:THIS_APP_STORE_URL_LONG").c_str());
    const std::string path = GXUtils::saveLastScreenShot(true, false);
    GXUtils::callaction_void(ACTION_SEND_EMAIL, (text + path).c_str());
}

}  // namespace

void PBase::initSnapshot() {
    if (_snapshotLayer) return;
    _snapshotLayer = TRSnapshotLayer::create([this](engine::Node* node, GXTouchEvent* event) {
        onSnapshotClick(node, event);
    });
    if (!_snapshotLayer) return;
    _snapshotLayer->addButton("button/snapshot/close.png", TOOLBAR_BUTTON_CLOSE, 1.0f, 0, 0, nullptr, nullptr, 0);
    const bool withContest = GXUtils::getPlatformStoreName() != buildsettings::kChannelWithoutContest;
    for (const ShareButton& button : kShareButtons) {
        if (button.tag == kTagContest && !withContest) continue;
        _snapshotLayer->addButton(button.file, button.tag, kShareButtonScale, 0, 0, "_", "selected", 0);
    }
    addChild(_snapshotLayer, kPhotoLayerZOrder);
}

void PBase::showSnapshot(const char*) {
    // Without the layer nothing could ever bring the HUD back.
    if (!_snapshotLayer) return;
    onSnapshotBefore();
    Common::sound.play("Common:camera");

    engine::Sprite* stamp = engine::Sprite::create(kStampFile);
    if (stamp) {
        stamp->setScale(TO_SCALE_HEIGHT);
        stamp->setAnchorPoint(Vec2(1.0f, 0.0f));
        stamp->setPosition(_visibleRect.getMaxX() - kStampInset, _visibleOrigin.y + kStampInset);
        addChild(stamp, kPhotoLayerZOrder);
    }
    _snapshotLayer->snapShow(this, engine::Rect(0.0f, 0.0f, 0.0f, 0.0f), true, true);
    if (stamp) stamp->removeFromParent();
    if (!_snapshotLayer->isVisible()) {
        // The capture failed: nothing to close, so the page comes back at once.
        onSnapshotClosed();
        return;
    }
    engine::Sprite* photo = _snapshotLayer->getSnapshotSprite();
    photo->setBlendFunc(engine::BlendFunc::DISABLE);
    photo->setOpacityModifyRGB(true);
    onSnapshotAfter();
}

void PBase::onSnapshotBefore() { refreshSnapshotUI(false); }

void PBase::onSnapshotClosed() {
    refreshSnapshotUI(true);
    Common::showChartBoost(0, true, false);
}

void PBase::refreshSnapshotUI(bool show) {
    setVisibleIfPresent(_popupMenu, show);
    setVisibleIfPresent(_adsFrame, show);
    setVisibleIfPresent(_starProgressBar, show);
    GXBase* const tools[] = {_decoButton, _pasterButton, _heart, _level, _giftBox};
    if (!show) {
        for (GXBase* button : {_homeButton, _cameraButton, _nextButton, _backButton}) saveVisible(button);
        for (GXBase* tool : tools) saveVisibleAndHide(tool);
        for (engine::Node* button : {_backButton, _homeButton, _cameraButton, _nextButton})
            setVisibleIfPresent(button, false);
        GXUtils::hideMoreGameButton();
        GXUtils::hideAds();
    } else {
        for (GXBase* button : {_backButton, _homeButton, _cameraButton}) restoreVisible(button);
        // The page may have brought the next button in while the photo was open.
        if (_nextButton && !_nextButton->isVisible()) _nextButton->restoreSavedVisible();
        for (GXBase* tool : tools) restoreVisible(tool);
        if (getGameNumber() == GAME_RESTAURANT) showMainSceneMoregame();
        showGameAds();
    }
    refreshAdBanner(0);
}

void PBase::onSnapshotClick(engine::Node* node, GXTouchEvent*) {
    if (!node) return;
    switch (node->getTag()) {
        case TOOLBAR_BUTTON_CLOSE:
            Common::sound.play("Common:close");
            onSnapshotClosed();
            break;
        case kTagShare: {
            Common::sound.play(kClickSound);
            const std::string path = GXUtils::saveLastScreenShot(true, false);
            GXUtils::sharePhoto(path.c_str(), "", buildsettings::kSocialAppId);
            break;
        }
        case kTagMail: sendPhotoByMail(); break;
        case kTagSaveToSystemAlbum:
            if (!GXUtils::canClick("photos", kSaveToAlbumIntervalMs)) break;
            GXUtils::umengEvent0("SaveToPhotos");
            Common::sound.play(kClickSound);
            GXUtils::saveLastScreenShotToSystemAlbum(kSystemAlbumName, true, false);
            break;
        default: break;
    }
}
