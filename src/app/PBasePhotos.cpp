/*
 * Takes photos of the page and handles what the player does with them. initSnapshot builds the
 * photo layer once; showSnapshot clears the HUD, captures the page with a stamp on it and opens
 * that layer, and onSnapshotClosed brings the HUD back. showP004Photo opens a given picture in a
 * dialog of its own instead. Taps from the layer and from the dialogs meet in onSnapshotClick,
 * which picks the action by the node's tag. Sharing and saving work on the last screenshot held by
 * GXUtils, so they are handed no picture; the game album also needs the dialog and icon that
 * showGameFoodPhoto sets up.
 */
#include <cstdint>
#include <cstdio>
#include <string>

#include "android/log.h"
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
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXButton.h"
#include "framework/GXJavaActions.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "framework/GXWeakNode.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "ui/SnapshotLayerJsonEx.h"
#include "ui/StarProgressBar.h"

using engine::Vec2;

namespace {

constexpr const char* kLogTag = "PBase";

/// Taps the photo layer and the photo dialogs report, besides the close button.
constexpr int kTagContest = SnapshotLayerJsonEx::kTagShow;
constexpr int kTagShare = SnapshotLayerJsonEx::kTagShare;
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
constexpr const char* kContestSound = "Common:031";

// A prefix of the file name: albumPhotoPath joins it to the format with no separator, so slot 3
// becomes "cache_P004_3.png", straight after whatever the temporary folder's path ends in.
constexpr const char* kAlbumPhotoFolder = "cache";
constexpr const char* kAlbumPhotoFormat = "_P004_%d.png";
constexpr int kFlyingPhotoZOrder = 999999;
constexpr float kAlbumIconFade = 0.2f;
// The photo waits 0.5 s, flies for 0.5 s and lingers for 1 s, so the dialog takes taps again about
// 2 s after the sequence starts.
constexpr float kFlightDelay = 0.5f;
constexpr float kFlightDuration = 0.5f;
// In degrees: four full turns within the half second of the flight.
constexpr float kFlightTurns = 1440.0f;
constexpr float kFlightEndScale = 0.05f;
constexpr float kAfterFlightDelay = 1.0f;

constexpr const char* kAlbumPhotoLayout = "game/json/p004_takepic.json";

// A missing row reads as an empty string, so callers need no null check but cannot tell it from an
// empty setting.
std::string setting(const char* key) {
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::find(key);
    return row ? row->settingValue : std::string();
}

void setVisibleIfPresent(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Records the visibility without changing it, for the buttons that refreshSnapshotUI hides in a
// separate loop.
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

/// The end of the album sequence: the dialog takes taps again and the player hears that the photo is in the
/// album.
void finishGameAlbum(SnapshotLayerJsonEx* dialog) {
    // The dialog may have been closed during the flight. The photo is stored by then, so the
    // message appears either way.
    if (dialog) dialog->setEnabled(true, true);
    GXUtils::showMessage(PBase::messageText("savealbum:savealbumtxt").c_str());
}

/// Flies a photo of the file from the dialog's picture into the album icon; false when the picture cannot
/// be shown.
bool flyPhotoIntoAlbum(const std::string& path, SnapshotLayerJsonEx* dialog, GXSprite* albumIcon) {
    // The photo joins the icon's own parent, which lets the icon's position serve as the flight's
    // target without conversion.
    engine::Node* parent = albumIcon->getParent();
    // The slot's file may have been written before: the picture must be read afresh.
    engine::TextureCache::getInstance()->removeTextureForKey(path);
    GXSprite* photo = parent ? GXSprite::create(path, true) : nullptr;
    // Giving up here leaves the icon untouched; the caller then ends the sequence without a
    // flight.
    if (!photo) return false;
    const engine::Size scale = dialog->getImageScale();
    photo->setScaleX(scale.width);
    photo->setScaleY(scale.height);
    photo->setPosition(dialog->getImagePos());
    parent->addChild(photo, kFlyingPhotoZOrder);

    // A fade from an earlier flight may still be running on the icon, so its actions stop before
    // the new fade starts from zero opacity.
    albumIcon->stopAllActions();
    albumIcon->setOpacity(0);
    albumIcon->setVisible(true);
    albumIcon->runActionFadeIn(kAlbumIconFade, 0.0f, true, 0, false);

    // The last step runs about two seconds later, when the icon or the dialog may be gone. The
    // weak handles then yield null, and the cast and null checks skip the missing node. The photo
    // can be captured directly because the sequence runs on the photo itself.
    GXWeakNode icon(albumIcon);
    GXWeakNode dialogNode(dialog);
    photo->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFlightDelay),
        engine::Spawn::create(engine::MoveTo::create(kFlightDuration, albumIcon->getPosition()),
                              engine::RotateBy::create(kFlightDuration, kFlightTurns),
                              engine::ScaleTo::create(kFlightDuration, kFlightEndScale)),
        engine::CallFunc::create([photo] {
            GameUtils::playParticle(photo, "particles/magic.plist", Vec2::ZERO, kFlyingPhotoZOrder, true);
        }),
        engine::DelayTime::create(kAfterFlightDelay), engine::CallFunc::create([photo, icon, dialogNode] {
            if (auto* iconSprite = dynamic_cast<GXSprite*>(icon.get()))
                iconSprite->runActionFadeOut(kAlbumIconFade, 0.0f, false, 0, false);
            photo->runActionFadeOut(kAlbumIconFade, 0.0f, true, 0, false);
            finishGameAlbum(dynamic_cast<SnapshotLayerJsonEx*>(dialogNode.get()));
        })));
    return true;
}

/// Files the last screenshot into the next album slot, marked new, with the flying photo; the dialog takes
/// no tap until the end. A save that fails marks nothing and flies nothing.
void putIntoGameAlbum(SnapshotLayerJsonEx* dialog, GXSprite* albumIcon) {
    // Blocks a second tap while a photo is being filed. Every early return below has to enable the
    // dialog again, or it would stay deaf to taps.
    dialog->setEnabled(false, true);
    // An empty answer would put the file into the working folder.
    const std::string folder = GXUtils::getTemporaryFolderPath();
    if (folder.empty()) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "album photo: no temporary folder");
        dialog->setEnabled(true, true);
        return;
    }
    // Read once, because the same number names the file and is marked as new further down.
    const int slot = GameSaveData::getInstance()->getP004AlbumIndex();
    const std::string path = PBase::albumPhotoPath(folder, slot);
    if (!GXUtils::saveLastScreenShot(path, false, true)) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "album photo: cannot write %s", path.c_str());
        dialog->setEnabled(true, true);
        return;
    }
    // Marked after the write has succeeded, so a failed save leaves no entry behind in the album.
    GameSaveData::getInstance()->addNewImageToFile(slot);
    if (!flyPhotoIntoAlbum(path, dialog, albumIcon)) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "album photo: cannot show %s", path.c_str());
        // The file is written and marked by now. A picture that cannot be shown costs the
        // animation but not the photo, so the ending runs at once.
        finishGameAlbum(dialog);
    }
}

// Hands the mail action a single string of fields split by "|". A template such as "Hi|See %s|"
// gets the store address in place of "%s" and the screenshot's path at its end, giving "Hi|See
// ADDRESS|PATH".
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

std::string PBase::albumPhotoPath(const std::string& temporaryFolder, int slot) {
    // The longest int takes 11 characters, which makes the name 21 plus the terminator, so the
    // buffer cannot cut it.
    char name[32];
    snprintf(name, sizeof name, kAlbumPhotoFormat, slot);
    return temporaryFolder + kAlbumPhotoFolder + name;
}

void PBase::initSnapshot() {
    // A second call keeps the existing layer, which prevents a second set of buttons and a second
    // child.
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
    // The page itself is what gets captured, so the HUD and the hints have to be hidden before
    // snapShow.
    onSnapshotBefore();
    Common::sound.play("Common:camera");

    engine::Sprite* stamp = engine::Sprite::create(kStampFile);
    if (stamp) {
        stamp->setScale(TO_SCALE_HEIGHT);
        // The lower right corner is the anchor: with a visible area ending at x 1136 the stamp's
        // right edge lies at 1116, and its bottom 20 units above the area's lower edge.
        stamp->setAnchorPoint(Vec2(1.0f, 0.0f));
        stamp->setPosition(_visibleRect.getMaxX() - kStampInset, _visibleOrigin.y + kStampInset);
        addChild(stamp, kPhotoLayerZOrder);
    }
    _snapshotLayer->snapShow(this, engine::Rect(0.0f, 0.0f, 0.0f, 0.0f), true, true);
    // The stamp had to be a child of the page to get into the picture. It goes straight after the
    // capture so that it does not stay on the live page.
    if (stamp) stamp->removeFromParent();
    if (!_snapshotLayer->isVisible()) {
        // The capture failed: nothing to close, so the page comes back at once.
        onSnapshotClosed();
        return;
    }
    engine::Sprite* photo = _snapshotLayer->getSnapshotSprite();
    // With blending off the photo replaces what lies under it, whatever its alpha holds. Opacity
    // alone would then change nothing on screen, so the next line has it multiplied into the
    // colour, and a fade still darkens the picture.
    photo->setBlendFunc(engine::BlendFunc::DISABLE);
    photo->setOpacityModifyRGB(true);
    onSnapshotAfter();
}

void PBase::onSnapshotBefore() {
    refreshSnapshotUI(false);
    _photoHints.hide(this);
}

// Undoes onSnapshotBefore. It is reached from a tap on close and from a failed capture, so the ad
// call at the end runs in both cases.
void PBase::onSnapshotClosed() {
    refreshSnapshotUI(true);
    _photoHints.restore();
    Common::showChartBoost(0, true, false);
}

// Hides or restores the HUD around a photo. The popup menu, the ad frame and the star bar simply
// follow the flag. Buttons and tools return to the visibility saved on hiding, so one that was
// hidden before the photo stays hidden after it. Widgets a page does not have are null and are
// skipped.
void PBase::refreshSnapshotUI(bool show) {
    setVisibleIfPresent(_popupMenu, show);
    setVisibleIfPresent(_adsFrame, show);
    setVisibleIfPresent(_starProgressBar, show);
    GXBase* const tools[] = {_decoButton, _pasterButton, _heart, _level, _giftBox};
    if (!show) {
        // Saving has to come before hiding; the other way round the saved state would be "hidden"
        // and the buttons would not return.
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
        case kTagContest:
            // A repeated tap does not restart the sound while it is still playing.
            if (!Common::sound.isPlaying(kContestSound)) Common::sound.play(kContestSound);
            showContestDialog();
            break;
        case kTagShare: {
            Common::sound.play(kClickSound);
            const std::string path = GXUtils::saveLastScreenShot(true, false);
            GXUtils::sharePhoto(path.c_str(), "", buildsettings::kSocialAppId);
            break;
        }
        case kTagMail: sendPhotoByMail(); break;
        case kTagSaveToSystemAlbum:
            // Checked first, so a tap that comes 1.5 s after an accepted one is neither counted,
            // heard nor saved.
            if (!GXUtils::canClick("photos", kSaveToAlbumIntervalMs)) break;
            GXUtils::umengEvent0("SaveToPhotos");
            Common::sound.play(kClickSound);
            GXUtils::saveLastScreenShotToSystemAlbum(kSystemAlbumName, true, false);
            break;
        case SnapshotLayerJsonEx::kTagGameAlbum:
            // Only the finished-dish photo has an album to fly into.
            if (_photoDialog.get() && _albumIcon.get()) putIntoGameAlbum(_photoDialog.get(), _albumIcon.get());
            break;
        default: break;
    }
}

// Shows a picture handed in by the caller, with no capture. The dialog is not stored in
// _photoDialog, yet its taps go through onSnapshotClick like the others.
void PBase::showP004Photo(const std::string& picture) {
    pauseGame();
    GXUtils::hideAds();
    // One above the HUD: a HUD at order 100 puts the dialog at 101. showGameFoodPhoto goes one
    // below it instead.
    const int zOrder = (_topHudLayer ? _topHudLayer->getLocalZOrder() : kHudZOrder) + 1;
    SnapshotLayerJsonEx* dialog = SnapshotLayerJsonEx::snapShow(kAlbumPhotoLayout, picture, this, zOrder);
    if (!dialog) return;
    dialog->setOnButtonClick([this](engine::Node* node, GXTouchEvent* event) { onSnapshotClick(node, event); });
    dialog->setButtonLabelString("showtxt", messageText("snapshot:show"));
    dialog->setButtonLabelString("sharetxt", messageText("snapshot:share"));
}
