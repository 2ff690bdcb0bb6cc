/*
 * Lets the player put stickers on the album page on display and brings back those of earlier
 * visits. initPasterScroll sends both picker events, tap and end of drag, to photoFrameOperate,
 * which adds the sticker to the layer of curPage. Each page's layer has its own file, read once
 * during set-up and saved to automatically afterwards. A picker or layer that could not be created
 * stays null, and the code here checks for that before using it.
 */
#include "app/Common.h"
#include "base/Log.h"
#include "framework/GXButton.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtilsPayload.h"
#include "pages/DecorationLayer.h"
#include "pages/P004.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/MaskTeach.h"
#include "ui/ScrollLayer.h"

using engine::Vec2;

namespace {

constexpr const char* kPickerCategory = "p004_paster";
// Numbered from one: page 0 uses P004Album_Paster1.plist, page 2 uses P004Album_Paster3.plist.
constexpr const char* kStickerFile = "P004Album_Paster%d.plist";
constexpr int kStickerLayerZOrder = 1000;
/// Every fourth pick the heroine remarks on the stickers.
constexpr int kPicksPerRemark = 4;
constexpr const char* kRemarkVoice = "P004:003";
constexpr const char* kPickSound = "Common:060";
/// Both coordinates below the sticker layer's bound ask it for a random place.
const Vec2 kRandomPlace(-1000.0f, -1000.0f);
constexpr const char* kStickerParticles[] = {"deco001.plist", "deco002.plist", "deco003.plist",
                                             "deco004.plist", "deco005.plist", "deco006.plist"};
constexpr int kStickerParticleCount = sizeof(kStickerParticles) / sizeof(kStickerParticles[0]);
constexpr int kStickerParticleZOrder = 300;
constexpr float kPinchTipArgument = 2.0f;
constexpr float kCameraButtonDelay = 0.5f;

}  // namespace

// A missing picker does not stop the set-up: the sticker layers are still built, so saved stickers
// show even when no new ones can be added.
void P004::initPasterScroll() {
    pasterScroll = ScrollLayer::create(kDirectionRight, kPickerCategory, this);
    if (pasterScroll) {
        pasterScroll->_closedCallback = [this] { showPasterButton(); };
        pasterScroll->_itemClickCallback = [this](engine::Node* item, GXTouchEvent*) {
            photoFrameOperate(dynamic_cast<GXSprite*>(item));
        };
        pasterScroll->_itemDragEndCallback = [this](engine::Node* item, GXTouchEvent*) {
            // The drop is worked out first, from the item's dragged copy, and only then does the
            // picker scroll again.
            photoFrameOperate(dynamic_cast<GXSprite*>(item));
            pasterScroll->resumeScroll(item);
        };
    }

    for (int page = 0; page < kPageCount; ++page) {
        engine::Node* area = stickerAreas[page];
        const engine::Size size = area->getContentSize();
        DecorationLayer* layer = DecorationLayer::create(size, true, true);
        if (!layer) {
            engine::log("P004: no sticker layer for page %d", page + 1);
            // The entry in pasterLayers keeps its initial null, which photoFrameOperate counts as
            // no stickers and refuses as a target.
            continue;
        }
        // Puts the layer at the middle of its area: an area of 600 x 400 gives (300, 200).
        layer->setPosition(Vec2(size.width / 2, size.height / 2));
        area->addChild(layer, kStickerLayerZOrder);
        layer->setAutoSaveToFile(true);
        layer->setFileName(gxpayload::format(kStickerFile, page + 1));
        // The limit first, so that a full page gets all its stickers back.
        layer->setMaxDecorations(kMaxStickers, nullptr);
        layer->addDecosFromFile();
        pasterLayers[page] = layer;
        // The restored stickers take the state of their page.
        restPage(page);
    }
}

void P004::onPasterButtonClick(engine::Node* node, GXTouchEvent* event) {
    // canTouch is false until the first page has come in and again during each page turn, so the
    // picker cannot be opened while the current page is changing.
    if (!canTouch) return;
    PBase::onPasterButtonClick(node, event);
    GameSaveData* state = GameSaveData::getInstance();
    if (state->isFirstGameP004Tech()) {
        state->setFirstGameP004Tech(false);
        showCommonButton(_cameraButton, kCameraButtonDelay, kButtonActionFlyIn);
        if (maskTeach) maskTeach->endTouch();
    }
    if (pasterScroll)
        pasterScroll->showWithDragTip(ScrollBaseLayer::kAlbumDragTipKey,
                                      Vec2(_winSize.width / 2, _winSize.height / 2), 0.0f);
}

void P004::photoFrameOperate(GXSprite* pickerItem) {
    // Before the book has opened there is no page to put a sticker on.
    if (!pickerItem || !pasterScroll || curPage < 0 || curPage >= kPageCount) return;
    // The limit is shared by the whole album although each layer would take as many alone: pages
    // holding 120, 50 and 30 stickers make 200, and no page accepts another.
    int total = 0;
    for (DecorationLayer* layer : pasterLayers)
        if (layer) total += layer->getDecorationsCount(nullptr);
    if (total >= kMaxStickers) return;

    // Counts picks, not placed stickers: a drag dropped outside the area still counts. The fourth
    // pick raises the counter from 3 to 4, plays the remark and starts again at 0.
    if (++pasterCount >= kPicksPerRemark) {
        pasterCount = 0;
        HVUtils::playVoice(kRemarkVoice, 0.0f, 0.0f);
    }
    Common::sound.play(kPickSound);

    DecorationLayer* layer = pasterLayers[curPage];
    if (!layer) return;
    const std::string file = pasterScroll->getItemConfig(pickerItem).imageFile;
    engine::Node* sticker = nullptr;
    // A tap has no drop point, so the layer picks the place; otherwise the item was dragged and
    // the position comes from its copy.
    if (pickerItem->isClick()) {
        sticker = layer->addDecoration(file, kRandomPlace, true, nullptr);
    } else {
        auto* copy = static_cast<engine::Node*>(pickerItem->getUserData());
        if (!copy) return;
        const engine::Size size = copy->getContentSize();
        // The middle of the copy decides, not the finger, so what the player sees over the page is
        // what is tested.
        const Vec2 drop = copy->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        // The area's box is in its parent's space, which need not be the world's.
        engine::Node* area = stickerAreas[curPage];
        const Vec2 inParent = area->getParent() ? area->getParent()->convertToNodeSpace(drop) : drop;
        if (!GameUtils::isPointInsideNode(inParent, area, engine::Size(1.0f, 1.0f))) return;
        // The area test used the parent's space, but the layer is given the world point.
        sticker = layer->addDecoration(file, drop, true, nullptr);
    }
    // Without a sticker the particle turn does not advance and no hint is asked for.
    if (!sticker) return;

    HVUtils::playParticle(kStickerParticles[s_stickerParticleTurn], sticker, kStickerParticleZOrder);
    // Runs 0 to 5 and then returns to 0, so the index stays inside the particle table.
    s_stickerParticleTurn = (s_stickerParticleTurn + 1) % kStickerParticleCount;
    const Vec2 world = sticker->getParent()->convertToWorldSpace(sticker->getPosition());
    // Only the first sticker of a run gets the hint.
    if (GXSkeletonAnimation* tip = HVTipHelper::playFingerPinchTip(GAME_PHOTO_ALBUM, _sceneJson, world, kPinchTipArgument))
        pinchTip = tip;
}
