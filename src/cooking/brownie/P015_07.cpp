/*
 * Runs a decorating page: pictures picked from a sliding shelf are copied onto a plate, and the
 * finished dish is saved and photographed. Entry slides the shelf in and only then enables its
 * items. A touch on an item ends in one of two placement paths, by drop or by random point, which
 * both test the plate's opacity and finish in finishPlacement, where the copy gets touch handlers
 * of its own. The shelf item itself returns home each time, so it can be used again. placedCount_
 * and the two z-order counters are shared by all these paths, and nextClicked_ splits the Next
 * button into a hand-over and a stars dialog.
 */
#include "cooking/brownie/P015_07.h"

#include <new>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "cooking/brownie/ChosenMould.h"
#include "cooking/brownie/StepEnd.h"
#include "cooking/common/DragHintFinger.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/NumberedName.h"
#include "cooking/common/RandomOpaquePoint.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using cooking::numbered;
using cooking::worldPositionOf;
using engine::Vec2;

// Assets and nodes of the layout.
constexpr const char* kLayoutFile = "game/json/p015_brownie006.json";
constexpr const char* kPlateName = "plate001";
constexpr const char* kBrownieName = "food";
constexpr const char* kPosLayerName = "posLayer";
constexpr const char* kShelfName = "shelf";
// Node names count from 1 with three digits, so index 0 is "001" and index 7 is "008".
constexpr const char* kItemFormat = "%03d";
constexpr const char* kHeart7Name = "star007";
constexpr const char* kHeart8Name = "star008";
constexpr const char* kHintLayerName = "takepic";
constexpr const char* kBrowniePicture = "game/03_minigames/p015/brownie/%03d.png";
constexpr const char* kIconPicture = "game/03_minigames/p015/decoicon/%03d.png";
constexpr const char* kDecorationPicture = "game/03_minigames/p015/deco/%03d.png";

// Page state.
constexpr int kFirstShelfZ = 100;
constexpr int kFirstDecorationZ = 200;
constexpr int kDecorationParticles = 6;

// Set-up.
constexpr float kOffScreen = 500.0f;
constexpr int kHintLayerZOrder = 9900;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr const char* kShelfSound = "Common:006";
constexpr float kShelfSeconds = 0.5f;

// Drag hint.
constexpr float kHintDelay = 3.0f;
constexpr float kHintMoveSeconds = 1.5f;

// Shelf decorations.
constexpr int kMostPlaced = 200;
constexpr const char* kPickSound = "Common:010";
constexpr float kPickUpLockSeconds = 0.5f;
constexpr const char* kDecorationParticle = "particles/deco%03d.plist";
// Puts the burst of a drop above the first placed decorations, whose z-orders count up from 200 in
// the same layer.
constexpr int kParticleZOrder = 499;
constexpr float kDroppedScale = 0.9f;
constexpr float kPinchHintUnused = 2.0f;
constexpr float kSwingSeconds = 0.8f;
constexpr int kSwingTimes = 1;
constexpr const char* kPlacedSound = "Common:060";
constexpr float kBackSeconds = 0.5f;
constexpr float kTappedScale = 1.0f;

// Placed decorations.
constexpr float kThrowSeconds = 1.2f;

// Heart-priced decorations.
constexpr int kHeart7Number = 7;
constexpr int kHeart8Number = 8;

// Next.
constexpr int kPlateCopyZOrder = 1;
constexpr int kPosLayerCopyZOrder = 2;
constexpr float kNextAgainAfter = 0.5f;

const engine::Size kUnitScales(1.0f, 1.0f);

// Gives the zero vector when the event or its touch is null, so both placed-decoration handlers
// can compare positions without a check of their own.
Vec2 touchLocation(const GXTouchEvent* event) {
    return event && event->touch ? event->touch->getLocation() : Vec2();
}

}  // namespace

// The counters are independent because they order different parents: shelf items are children of
// shelf_, placed copies are children of posLayer_.
P015_07::P015_07() : shelfZ_(kFirstShelfZ), decorationZ_(kFirstDecorationZ) {}

P015_07::~P015_07() {
    // Balances the retain made for each placeholder in onStopSwitchTouchAble. Whoever adds a
    // sprite to icons_ has to retain it first, or this release is one too many.
    for (GXSprite* icon : icons_) icon->release();
}

engine::Node* P015_07::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P015_07();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P015_07::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P015_07::getGameNumber() const { return GAME_BROWNIE_7; }

bool P015_07::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P015_07: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    // initGameStart dereferences the nodes without checks, so it may run only after findNodes has
    // found them all. ready_ is set last and lets the entry start the game.
    if (!findNodes()) return false;
    initGameStart();
    ready_ = true;
    return true;
}

// ---- set-up ----

bool P015_07::findNodes() {
    GXLayerJson* layout = _sceneJson;
    const char* missing = nullptr;
    // Keeps just the first missing name. The search goes on after a miss, and the log then names
    // the earliest one in search order.
    auto need = [&missing](const void* node, const char* name) {
        if (!node && !missing) missing = name;
    };
    plate_ = layout->getSubSprite(kPlateName);
    need(plate_, kPlateName);
    brownie_ = cooking::childOf<GXSprite>(plate_, kBrownieName);
    need(brownie_, kBrownieName);
    posLayer_ = layout->getSubLayer(kPosLayerName);
    need(posLayer_, kPosLayerName);
    shelf_ = layout->getSubSprite(kShelfName);
    keepOutOfPhotos(shelf_);
    need(shelf_, kShelfName);
    heart7_ = cooking::childOf<engine::Node>(shelf_, kHeart7Name);
    need(heart7_, kHeart7Name);
    heart8_ = cooking::childOf<engine::Node>(shelf_, kHeart8Name);
    need(heart8_, kHeart8Name);
    for (int i = 0; i < kDecorations; ++i) {
        items_[static_cast<size_t>(i)] = cooking::childOf<GXSprite>(shelf_, numbered(kItemFormat, i + 1).c_str());
        need(items_[static_cast<size_t>(i)], kItemFormat);
    }
    hintLayer_ = layout->getSubLayer(kHintLayerName);
    need(hintLayer_, kHintLayerName);
    if (!missing) return true;
    engine::log("P015_07: layout \"%s\" has no node \"%s\"", kLayoutFile, missing);
    return false;
}

void P015_07::initGameStart() {
    const float right = _visibleRect.getMaxX();
    // The resting place, flush with the right edge, is saved before the shelf is pushed off
    // screen. With a right edge of 1136 the saved x is 1136 and the waiting x is 1636;
    // showGameStart slides back to the saved one.
    shelf_->setPosition(Vec2(right, shelf_->getPositionY()));
    shelf_->saveCurrentPosition();
    shelf_->setPositionX(right + kOffScreen);
    // The shelf accepts touches but refuses to move and does nothing on release, so a finger on it
    // between the items can't drag it along.
    shelf_->setOnTouchAble([](engine::Node*, GXTouchEvent*) { return true; });
    shelf_->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return false; });
    shelf_->setOnTouchEnded([](engine::Node*, GXTouchEvent*) {});
    shelf_->noClickMoveEffect();

    for (int i = 0; i < kDecorations; ++i) {
        GXSprite* item = items_[static_cast<size_t>(i)];
        // The zero-based tag is what later selects the pictures: tag 2 loads "003.png" both for
        // the icon and for the placed copy.
        item->setTag(i);
        item->saveCurrentScale();
        // This saved position is the item's home. Both placement paths and flyBack return the item
        // to it, so it has to be taken before the first drag.
        item->saveCurrentPosition();
        item->saveCurrentRotation();
        item->saveCurrentGlobalZOrder();
        item->noClickMoveEffect();
        // The item is captured because the handlers need a GXSprite, while the callback passes a
        // plain node.
        item->setOnTouchAble([this, item](engine::Node*, GXTouchEvent*) { return onStopSwitchTouchAble(item); });
        item->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return true; });
        item->setOnTouchEnded([this, item](engine::Node*, GXTouchEvent* event) { onStopSwitchTouchEnded(item, event); });
        initlockItem(i, item);
        // Items stay disabled until the shelf has arrived; showGameStart enables them.
        item->setEnabled(false, true);
    }

    // The mould index counts from 0 and the pictures from 1, so mould 2 shows "003.png".
    brownie_->loadSpriteTexture(numbered(kBrowniePicture, cooking::brownie::chosenMould("P015_07") + 1), false, true);

    // An empty, hidden layer at the plate's place. It is filled with clones on the first Next and
    // is what gets saved as the dish; adding it to the page keeps the autoreleased layer alive
    // until then.
    dishLayer_ = engine::createAutoreleased<GXLayer>();
    dishLayer_->setVisible(false);
    dishLayer_->setAnchorPoint(Vec2(0.5f, 0.5f));
    dishLayer_->setIgnoreAnchorPointForPosition(false);
    dishLayer_->setPosition(cooking::placeOf(plate_, dishLayer_));
    addChild(dishLayer_);
    hintLayer_->setLocalZOrder(kHintLayerZOrder);
}

// ---- entry ----

void P015_07::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (ready_) showGameStart();
    showNextButton();
    // Read once here and kept: the star bar lights this number now, and the stars dialog shows the
    // same number after the dish is handed over.
    stars_ = GameSaveData::getInstance()->getP015_05Index();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(stars_, false, true);
    }
}

void P015_07::showGameStart() {
    Common::sound.play(kShelfSound);
    // The hint and the items wait for the end of the slide. fingerTip reads the first item's world
    // position, which would still be off screen if it ran earlier.
    shelf_->runAction(engine::Sequence::create(engine::MoveTo::create(kShelfSeconds, shelf_->getSavedPosition()),
                                               engine::CallFunc::create([this] {
                                                   fingerTip();
                                                   setItemsEnabled(true);
                                               })));
}

void P015_07::setItemsEnabled(bool enabled) {
    for (GXSprite* item : items_) item->setEnabled(enabled, true);
}

// ---- drag hint ----

void P015_07::fingerTip() {
    // The item hangs under the shelf and the plate elsewhere in the layout, so both ends go
    // through world space into the hint layer's own space.
    cooking::playDragHint(hintLayer_, hintLayer_->convertToNodeSpace(worldPositionOf(items_[0])),
                          hintLayer_->convertToNodeSpace(worldPositionOf(plate_)), kHintDelay, kHintMoveSeconds);
}

void P015_07::stopFingerTip() { HVTipHelper::stopFingerDragTip(hintLayer_); }

// ---- shelf decorations ----

bool P015_07::onStopSwitchTouchAble(GXSprite* item) {
    // Refusals that come before the hint is stopped: a touch turned down here leaves the drag hint
    // running.
    if (placedCount_ > kMostPlaced || KmClickItem(item)) return false;
    if (!hintStopped_) {
        hintStopped_ = true;
        stopFingerTip();
    }
    // One item at a time: the lock is taken below and given back half a second after the finger
    // lifts. The hint has already been stopped by then, even if the touch is refused.
    if (pickUpLocked_) return false;
    Common::sound.play(kPickSound);
    pickUpLocked_ = true;
    // A placeholder icon takes the item's place on the shelf while the item is away. It is added
    // at the item's z-order before the item is raised, so it lies underneath. If its picture can't
    // be loaded, the pick-up goes on without it.
    if (GXSprite* icon = GXSprite::create(numbered(kIconPicture, item->getTag() + 1), true)) {
        shelf_->addChild(icon, item->getLocalZOrder());
        icon->setPosition(item->getPosition());
        // icons_ holds plain pointers, so the extra reference keeps them valid whatever happens to
        // the shelf; the destructor gives it back.
        icon->retain();
        icons_.push_back(icon);
    }
    item->setVisible(true);
    // Raised above everything picked before: the first pick gets 101, the next 102.
    item->setLocalZOrder(++shelfZ_);
    return true;
}

void P015_07::onStopSwitchTouchEnded(GXSprite* item, GXTouchEvent* event) {
    // The lock outlasts the release by 0.5 s, as long as flyBack takes, so an item can't be
    // grabbed while it is still flying home.
    runActionDelay(kPickUpLockSeconds, [this] { pickUpLocked_ = false; });
    // A tap places the decoration at a random point of the plate; a drag is judged by where the
    // item was let go.
    if (event && event->isClick()) {
        if (placedCount_ < kMostPlaced) RandomGarnish(item);
        return;
    }
    if (isOnPlate(worldPositionOf(item)))
        dropOnPlate(item);
    else
        flyBack(item);
}

void P015_07::dropOnPlate(GXSprite* item) {
    // Created before any counter or node changes, so a picture that fails to load costs nothing
    // but the flight back.
    GXSprite* placed = createDecoration(item);
    if (!placed) {
        flyBack(item);
        return;
    }
    // Taken while the item still lies where it was dropped; a few lines on it is sent home and the
    // drop point would be lost.
    const Vec2 at = posLayer_->convertToNodeSpace(worldPositionOf(item));
    item->setLocalZOrder(++shelfZ_);
    ++placedCount_;
    playDecorationParticle(at, kParticleZOrder);
    posLayer_->addChild(placed);
    placed->setPosition(at);
    item->setVisible(true);
    item->setPosition(item->getSavedPosition());
    // The item is back on the shelf, so the placeholders have nothing left to stand in for.
    SetVisiBleX(icons_);
    placed->setLocalZOrder(decorationZ_++);
    placed->setScale(kDroppedScale);
    finishPlacement(placed);
    Common::sound.play(kPlacedSound);
}

void P015_07::RandomGarnish(GXSprite* item) {
    const engine::Size area = posLayer_->getContentSize();
    // Draws a point evenly over the layer's rectangle: with an area of 400 by 300, draws of 0.25
    // and 0.5 give (100, 150). findRandomPoint uses the test below to accept only points where the
    // plate is opaque.
    const cooking::PointDraw draw = [area] {
        // x is drawn before y.
        const float u1 = engine::rand_0_1();
        const float u2 = engine::rand_0_1();
        return Vec2(area.width * u1, area.height * u2);
    };
    const cooking::PointTest test = [this](const Vec2& point) { return isOnPlate(posLayer_->convertToWorldSpace(point)); };
    Vec2 point;
    // Null either when no point was found or when the picture can't be loaded; the picture is not
    // tried without a point.
    GXSprite* placed = cooking::findRandomPoint(draw, test, point, "P015_07") ? createDecoration(item) : nullptr;
    if (!placed) {
        // No opaque plate under the layer: the decoration stays on the shelf.
        flyBack(item);
        SetVisiBleX(icons_);
        item->setEnabled(true, true);
        return;
    }
    item->setLocalZOrder(++shelfZ_);
    ++placedCount_;
    posLayer_->addChild(placed);
    placed->setPosition(point);
    item->setVisible(true);
    item->setPosition(item->getSavedPosition());
    // The copy takes the next z-order and the burst goes one above it: a decoration at 200 gets
    // its particles at 201.
    placed->setLocalZOrder(decorationZ_++);
    placed->setScale(kTappedScale);
    placed->setAnchorPoint(Vec2(0.5f, 0.5f));
    playDecorationParticle(point, placed->getLocalZOrder() + 1);
    finishPlacement(placed);
    SetVisiBleX(icons_);
    item->setEnabled(true, true);
    Common::sound.play(kPlacedSound);
}

bool P015_07::isOnPlate(const Vec2& world) const {
    // Tests the plate's picture in the plate's own space, so a transparent corner of its rectangle
    // doesn't count as plate. All callers therefore pass world coordinates.
    return GameUtils::isOpacityPoint(plate_, plate_->convertToNodeSpace(world), kUnitScales, true);
}

GXSprite* P015_07::createDecoration(const GXSprite* item) const {
    const std::string picture = numbered(kDecorationPicture, item->getTag() + 1);
    GXSprite* placed = GXSprite::create(picture, true);
    if (!placed) engine::log("P015_07: picture \"%s\" cannot be loaded", picture.c_str());
    return placed;
}

void P015_07::flyBack(GXSprite* item) {
    item->setVisible(true);
    item->runAction(engine::MoveTo::create(kBackSeconds, item->getSavedPosition()));
}

void P015_07::playDecorationParticle(const Vec2& at, int zOrder) {
    // Cycles through 1 to 6: from 0 the first call gives 1, 5 gives 6, and 6 gives 1 again.
    particleCount_ = particleCount_ % kDecorationParticles + 1;
    const std::string file = numbered(kDecorationParticle, particleCount_);
    cooking::brownie::burstAt(file.c_str(), posLayer_, at, zOrder);
}

void P015_07::finishPlacement(GXSprite* placed) {
    // Shown at the first placement only. The pointer doubles as the "already shown" mark, so a
    // null result means the next placement tries again.
    if (!pinchHint_)
        pinchHint_ = HVTipHelper::playFingerPinchTip(GAME_BROWNIE_7, _sceneJson, worldPositionOf(placed), kPinchHintUnused);
    // From here on the copy is on its own: these handlers work on the placed sprite and no longer
    // touch the shelf item it came from.
    placed->setOnTouchAble([this](engine::Node* node, GXTouchEvent* event) { return VecSpriteTouchAble(node, event); });
    placed->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return true; });
    placed->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { VecSpriteTouchEnded(node, event); });
    placed->noClickMoveEffect();
    placed->setZoomAble(true, false);
    placed->setRotateAble(true, false);
    HVActionHelper::playClockSwingAction(placed, kSwingSeconds, kSwingTimes);
}

// Hides and nothing more. The placeholders stay in icons_ and under the shelf, so earlier ones are
// hidden again at each placement, which has no effect.
void P015_07::SetVisiBleX(const std::vector<GXSprite*>& sprites) {
    for (GXSprite* sprite : sprites) sprite->setVisible(false);
}

// ---- placed decorations ----

bool P015_07::VecSpriteTouchAble(engine::Node* node, GXTouchEvent* event) {
    Common::sound.play(kPickSound);
    // The touched decoration comes to the front of the others, using the same counter as new
    // placements, so no two share a z-order.
    node->setLocalZOrder(decorationZ_++);
    touchStart_ = touchLocation(event);
    return true;
}

void P015_07::VecSpriteTouchEnded(engine::Node* node, GXTouchEvent* event) {
    // A finger lifted exactly where it went down changes nothing. The comparison is exact, so the
    // smallest shift already counts as a move and leads to the plate test.
    if (touchLocation(event) == touchStart_) return;
    if (GXBase* placed = GXBase::convertToGXBase(node)) placed->saveCurrentRotation();
    if (isOnPlate(worldPositionOf(node))) {
        HVActionHelper::playClockSwingAction(node, kSwingSeconds, kSwingTimes);
        return;
    }
    // The count follows what lies on the plate, so throwing one away makes room under the limit of
    // 200.
    --placedCount_;
    // A decoration on its way out is no longer on the plate: it must not be thrown, and counted, twice.
    if (GXBase* thrown = GXBase::convertToGXBase(node)) thrown->setEnabled(false, true);
    HVActionHelper::playThrowAction(node, Vec2(_visibleRect.getMaxX() + kOffScreen, node->getPositionY()), kThrowSeconds);
}

// ---- heart-priced decorations ----

void P015_07::enableItemClicked(UnlockType /*type*/, const std::string& /*keyPart*/, int number) {
    // Decoration numbers count from 1, so 7 means items_[6]. The range check also turns away -1,
    // which would otherwise index outside the array.
    if (number < 1 || number > kDecorations) return;
    if (number == kHeart7Number) heart7_->setVisible(false);
    if (number == kHeart8Number) heart8_->setVisible(false);
    RandomGarnish(items_[static_cast<size_t>(number - 1)]);
}

// ---- next ----

void P015_07::onNextButtonClick(engine::Node* node, GXTouchEvent* event) {
    PBase::onNextButtonClick(node, event);
    // Hidden before the photo is taken further down, so the hint doesn't appear in it.
    if (pinchHint_) pinchHint_->setVisible(false);
    // From the second click on only the stars dialog opens; cloning again would put a second plate
    // and its decorations into dishLayer_.
    if (nextClicked_) {
        showStars(stars_);
        return;
    }
    shelf_->setVisible(false);
    shelf_->runAction(engine::MoveTo::create(kShelfSeconds, Vec2(_visibleRect.getMaxX() + kOffScreen, shelf_->getPositionY())));
    setItemsEnabled(false);
    // The decorations' layer is cloned above the plate (2 over 1), as otherwise the plate would
    // cover them. Both clones must be in dishLayer_ before it is saved.
    plate_->cloneToNode(dishLayer_, kPlateCopyZOrder, false, true);
    posLayer_->cloneToNode(dishLayer_, kPosLayerCopyZOrder, false, true);
    GameSaveData::getInstance()->saveMiniGameFood(dishLayer_);
    // Next comes back after half a second, and with nextClicked_ set the next click takes the
    // stars branch above.
    runActionDelay(kNextAgainAfter, [this] { showNextButton(); });
    nextClicked_ = true;
    showGameFoodPhoto(_sceneJson, true);
    completePettips();
    // The drag hint may still be running if no shelf item was ever picked, so its finger is hidden
    // here too.
    cooking::setDragHintFingerVisible(hintLayer_, false);
}

namespace {
// Exists for its construction at program start, which ties the game number to the factory and the
// preloader; nothing refers to the object by name.
const PLoader registration(GAME_BROWNIE_7, &P015_07::createSceneNode, &P015_07::asyncLoadSceneResource);
}  // namespace
