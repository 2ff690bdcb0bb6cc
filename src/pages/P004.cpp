/*
 * Builds the photo album page and leads the player into it. Init wires the book, its photo frames
 * and the page tabs. After the page transition a chain of continuations runs from the tutorial
 * bubble through the opening animation to the first page and, on a first visit, a lesson. Missing
 * tutorial or skeletons are skipped so that the chain still reaches its end, whereas a missing
 * book layer, page, frame or tab fails init. The canTouch flag gates tabs and photos along the
 * way.
 */
#include "pages/P004.h"

#include <new>

#include "app/Common.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "characters/GameTech.h"
#include "characters/ModelName.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXButton.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"
#include "pages/DecorationLayer.h"
#include "skeleton/Animation.h"
#include "state/GameSaveData.h"
#include "ui/MaskTeach.h"
#include "ui/ScrollLayer.h"

using engine::Vec2;

namespace {

constexpr float kEntryDelay = 1.5f;
constexpr const char* kTutorialPanel = "Panel_3";
constexpr const char* kTutorialPlaceholder = "mirra";
constexpr const char* kTutorialIcon = "mirraIcon";
constexpr const char* kBookOpenSound = "P004:005";
constexpr const char* kBookOpenAnimation = "aniOpen";
constexpr const char* kBookSkin = "book001";
/// The sticker button arrives, and the lesson starts, this long after the book has opened.
constexpr float kAfterOpenDelay = 2.0f;
constexpr float kLessonScale = 0.38f;
constexpr const char* kTabSound = "P004:006";
/// The box every photo frame's picture is scaled to.
constexpr float kPhotoBoxWidth = 554.0f;
constexpr float kPhotoBoxHeight = 419.0f;
/// Slots below this show a sample picture while they hold no photo.
constexpr int kSampleSlots = 2;
constexpr const char* kSamplePicture = "game/03_minigames/p004/%03d.png";

}  // namespace

// Static, so the value is shared by all album pages and outlives each of them.
int P004::s_stickerParticleTurn = 0;

void P004::resetForTesting() { s_stickerParticleTurn = 0; }

engine::Node* P004::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P004();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P004::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P004::getGameNumber() const { return GAME_PHOTO_ALBUM; }

bool P004::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P004: no layout %s", kLayoutFile);
        return false;
    }

    GXLayer* panel = _sceneJson->getSubLayer(kTutorialPanel);
    // The overlay is built only while the saved flag is unset. Otherwise gameTech stays null and
    // showGameTech goes straight on to its continuation.
    if (!GameSaveData::getInstance()->getIsP004ShowGameTech()) {
        gameTech = GameTech::create(panel, kTutorialPlaceholder, MODEL_MIRRA, kTutorialIcon);
        if (gameTech) addChild(gameTech);
    }
    // Without an overlay the panel's stand-ins must not show.
    if (!gameTech && panel) panel->setVisible(false);

    // The order matters: initPhoto looks up its pages in the bookLayer that initBook has set, and
    // is not reached when that failed.
    if (!initBook() || !initPhoto()) return false;
    initPasterScroll();
    return true;
}

bool P004::initBook() {
    for (int page = 1; page <= kPageCount; ++page) {
        GXSkeletonAnimation* turn = _sceneJson->getSubSkeleton(gxpayload::format("spine_fanshu%02d", page));
        if (turn) turn->setVisible(false);
        // Pushed even when null, so that the index in the vector stays equal to the page number.
        pageTurnSkeletons.push_back(turn);
    }
    bookOpenSkeleton = _sceneJson->getSubSkeleton("spine_open");
    if (bookOpenSkeleton) bookOpenSkeleton->setSkin(kBookSkin);
    bookLayer = _sceneJson->getSubLayer("book_layer");
    if (!bookLayer) {
        engine::log("P004: the layout has no \"book_layer\"");
        return false;
    }
    // Stays hidden until onBookOpened replaces the opening skeleton with it.
    bookLayer->setVisible(false);
    return true;
}

// Slots are numbered across the whole book and do not restart on a page: the slot is page *
// kFramesPerPage + frame - 1, with pages from 0 and frames from 1. So "save001" of the first page
// is slot 0, and "save001" of the second is slot kFramesPerPage. The slot selects the photo file,
// so changing the loop order would assign saved photos to other frames.
bool P004::initPhoto() {
    const std::string folder = GXUtils::getTemporaryFolderPath();
    int slot = 0;
    for (int page = 0; page < kPageCount; ++page) {
        const std::string pageName = gxpayload::format("layer_book_%02d", page + 1);
        auto* layer = dynamic_cast<GXLayer*>(bookLayer->getChildByName(pageName));
        engine::Node* area = layer ? layer->getChildByName("pasterlayer") : nullptr;
        if (!area) {
            engine::log("P004: no book page \"%s\" with a \"pasterlayer\"", pageName.c_str());
            return false;
        }
        bookPages.push_back(layer);
        // restPage reads bookPages[page], so the layer must have been pushed before.
        restPage(page);
        area->setTag(page);
        stickerAreas.push_back(area);
        for (int frame = 1; frame <= kFramesPerPage; ++frame, ++slot) {
            const std::string frameName = gxpayload::format("save%03d", frame);
            auto* sprite = dynamic_cast<GXSprite*>(layer->getChildByName(frameName));
            if (!sprite) {
                engine::log("P004: book page \"%s\" has no frame \"%s\"", pageName.c_str(), frameName.c_str());
                return false;
            }
            sprite->setTag(slot);
            pagePhotos[page].push_back(sprite);
            initPhotoFrame(sprite, slot, folder);
        }
    }

    for (int page = 0; page < kPageCount; ++page) {
        const std::string tabName = gxpayload::format("page%03d", page + 1);
        GXSprite* tab = _sceneJson->getSubSprite(tabName);
        if (!tab) {
            engine::log("P004: the layout has no tab \"%s\"", tabName.c_str());
            return false;
        }
        // The click handler reads this tag back as the page to open.
        tab->setTag(page);
        pageTabs.push_back(tab);
        tab->setOnClick([this](engine::Node* node, GXTouchEvent*) {
            if (!canTouch) return;
            Common::sound.play(kTabSound);
            clickLabel(node->getTag());
        });
    }
    return true;
}

// Picks the frame's picture in order: the saved photo, then a sample for slots 0 and 1, else the
// frame is hidden. Slot 1 without a photo shows sample 002.png.
void P004::initPhotoFrame(GXSprite* frame, int slot, const std::string& temporaryFolder) {
    // The writer needs a temporary folder too, so without one no slot holds a photo.
    const std::string path = temporaryFolder.empty() ? std::string() : albumPhotoPath(temporaryFolder, slot);
    bool photo = !path.empty() && GXUtils::fileExists(path);
    // Loading the image here proves that it can be decoded. An existing but unreadable file then
    // falls back to the sample or to a hidden frame.
    if (photo && !engine::TextureCache::getInstance()->addImage(path)) {
        engine::log("P004: album photo %s cannot be read; slot %d taken as empty", path.c_str(), slot);
        photo = false;
    }
    if (photo) frame->loadSpriteTexture(path, false, true);
    else if (slot < kSampleSlots) frame->loadSpriteTexture(gxpayload::format(kSamplePicture, slot + 1), false, true);
    else frame->setVisible(false);

    // A frame hidden just above gets no click handler.
    if (frame->isVisible()) {
        frame->setOnClick([this](engine::Node* node, GXTouchEvent*) {
            if (canTouch) showP004Photo(static_cast<GXSprite*>(node)->getSpriteFileName());
        });
    }
    const engine::Size picture = frame->getContentSize();
    // Guards the divisions below against an empty picture. The axes are scaled separately, so each
    // picture fills the box even if its proportions differ: 1108 by 419 gives factors of 0.5 and
    // 1, each multiplied by the frame's saved scale.
    if (picture.width > 0.0f && picture.height > 0.0f) {
        frame->setScaleX(kPhotoBoxWidth / picture.width * frame->getSavedScaleX());
        frame->setScaleY(kPhotoBoxHeight / picture.height * frame->getSavedScaleY());
    }
}

// The tag is the slot given in initPhoto. The file name must be compared too, since slots 0 and 1
// may hold a real photo instead.
bool P004::showsSample(GXSprite* frame) {
    return frame->getTag() < kSampleSlots &&
           frame->getSpriteFileName() == gxpayload::format(kSamplePicture, frame->getTag() + 1);
}

// A resting page is fully transparent and disabled, but its visible flag is left alone.
void P004::restPage(int page) {
    GXLayer* layer = bookPages[page];
    layer->setOpacityAndChildren(0);
    layer->setEnabled(false, true);
}

bool P004::isNewGetImgage(int slot) const {
    for (int listed : GameSaveData::getInstance()->getNewImageListFromFile())
        if (listed == slot) return true;
    return false;
}

void P004::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // The book opens as the continuation of the tutorial, so the two do not run at the same time.
    runActionDelay(kEntryDelay, [this] { showGameTech([this] { openBook(); }); });
}

void P004::openBook() {
    Common::sound.play(kBookOpenSound);
    playOnceThen(bookOpenSkeleton, kBookOpenAnimation, [this] { onBookOpened(); });
}

// The end is timed by the animation's duration. An unknown animation gives a delay of 0, and
// without a skeleton the continuation runs before this method returns, so it is reached in each
// case.
void P004::playOnceThen(GXSkeletonAnimation* skeleton, const char* animation, const std::function<void()>& then) {
    if (!skeleton) {
        then();
        return;
    }
    skeleton->playAnimation(animation, false);
    const engine::Animation* played = skeleton->getAnimation(animation);
    skeleton->runActionDelay(played ? played->getDuration() : 0.0f, then);
}

void P004::showGameTech(const std::function<void()>& done) {
    if (!gameTech) {
        if (done) done();
        return;
    }
    // The lambda copies done, because the reference parameter may be gone when the bubble ends.
    gameTech->showBubble(GAME_PHOTO_ALBUM, [this, done] {
        gameTech->FadeOut();
        if (done) done();
    });
    // Saved when the bubble starts, not when it ends, so a player who leaves halfway does not get
    // it again.
    GameSaveData::getInstance()->setIsP004ShowGameTech(true);
}

void P004::onBookOpened() {
    if (bookOpenSkeleton) bookOpenSkeleton->setVisible(false);
    bookLayer->setVisible(true);
    showCommonButton(_pasterButton, kAfterOpenDelay, kButtonActionFlyIn);
    // Touch is allowed just for the call that opens the first page, then locked again. It returns
    // at once when no lesson is due, otherwise after the 2 s delay below.
    canTouch = true;
    clickLabel(0);
    canTouch = false;
    if (!GameSaveData::getInstance()->isFirstGameP004Tech()) {
        canTouch = true;
        return;
    }
    maskTeach = MaskTeach::create();
    if (maskTeach) {
        maskTeach->setPosition(_visibleRect.origin);
        // One step below the HUD layer, so that the HUD stays above the lesson. kHudZOrder serves
        // when there is no HUD layer.
        addChild(maskTeach, (_topHudLayer ? _topHudLayer->getLocalZOrder() : kHudZOrder) - 1);
        maskTeach->setMaskEndPos(convertToWorldSpace(getButtonPosition(false, 2, 1)));
    }
    runActionDelay(kAfterOpenDelay, [this] {
        if (maskTeach) maskTeach->beginTeach(kLessonScale);
        // Outside the null test on purpose: if the lesson could not be created, the tabs and
        // photos must still become usable.
        canTouch = true;
    });
}

void P004::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    // The sticker strip stays hidden past onSnapshotAfter and returns only in onSnapshotClosed.
    if (pasterScroll) pasterScroll->setVisible(false);
}

void P004::onSnapshotAfter() { PBase::onSnapshotAfter(); }

void P004::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    if (pasterScroll) pasterScroll->setVisible(true);
}

GXLayer* P004::getBookPage(int page) const {
    return page >= 0 && page < static_cast<int>(bookPages.size()) ? bookPages[page] : nullptr;
}

// Null also for a valid page whose skeleton the layout lacks.
GXSkeletonAnimation* P004::getPageTurnSkeleton(int page) const {
    return page >= 0 && page < static_cast<int>(pageTurnSkeletons.size()) ? pageTurnSkeletons[page] : nullptr;
}

GXSprite* P004::getPhotoFrame(int page, int frame) const {
    // The page is checked first, because the last test already indexes pagePhotos with it. The
    // frame counts from 0 here, so frame 0 is "save001".
    if (page < 0 || page >= kPageCount || frame < 0 || frame >= static_cast<int>(pagePhotos[page].size()))
        return nullptr;
    return pagePhotos[page][frame];
}

// Checked against the tabs stored so far, so the result is null until init has reached that tab.
GXSprite* P004::getPageTab(int page) const {
    return page >= 0 && page < static_cast<int>(pageTabs.size()) ? pageTabs[page] : nullptr;
}

DecorationLayer* P004::getPasterLayer(int page) const {
    return page >= 0 && page < kPageCount ? pasterLayers[page] : nullptr;
}
