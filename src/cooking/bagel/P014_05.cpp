/*
 * Runs the finishing step of the bagel dish, from spreading cream to saving the finished plate.
 * Once the layout's nodes are found and parked off screen, the bagel and then the cream tool fly
 * in. Dragging the tool raises the opacity of two cream sprites, and a release with both full
 * sends the tool away, drops in the shape and painted layers handed over through GameSaveData, and
 * brings in the shelf. Shelf items are only handles: a tap or a drop leaves a new decoration
 * sprite in posLayer_ and the item returns home. The first press of Next clears the hand-over,
 * clones the dish into dishLayer_ and saves it, while later presses only show the stars.
 */
#include "cooking/bagel/P014_05.h"

#include <algorithm>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "cooking/common/AdleAction.h"
#include "cooking/common/DragHintFinger.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/NumberedName.h"
#include "cooking/common/OffScreenParking.h"
#include "cooking/common/RandomOpaquePoint.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using cooking::childOf;
using cooking::numbered;
using cooking::placeOf;
using cooking::worldPositionOf;
using engine::Vec2;

// Assets and nodes.
constexpr const char* kLayoutFile = "game/json/p014_bagel004.json";
constexpr const char* kBagelName = "bagel";
constexpr const char* kCreamName = "cream";
constexpr const char* kTopCreamName = "cream_f";
constexpr const char* kToolName = "cream_tool";
constexpr const char* kToolSparkleName = "toolparticle";
constexpr const char* kShapePlaceName = "diyshape";
constexpr const char* kShelfName = "shelf";
constexpr const char* kPriceStarName = "star002";
constexpr const char* kItemName = "%03d";
constexpr const char* kPlateName = "plate";
constexpr const char* kDecorationLayerName = "posLayer";
constexpr const char* kPhotoLayerName = "takepic";
constexpr const char* kCardShapeName = "diyshape%03d";
constexpr const char* kBackgroundName = "bg001";
constexpr const char* kIconPicture = "game/03_minigames/p014/littledecoicon/%03d.png";
constexpr const char* kDecorationPicture = "game/03_minigames/p014/littledeco/%03d.png";

// Set-up.
constexpr float kBagelAbove = 500.0f;
// Used twice: for the tool's parking place at the start and for its exit point past the right edge
// once the cream is done.
constexpr float kToolRight = 300.0f;
// posLayer_ is moved to one above or one below this order as placed decorations are touched and
// let go.
constexpr int kShelfZOrder = 999;
constexpr float kShelfRight = 500.0f;
constexpr int kPhotoLayerZOrder = 9900;
constexpr float kShapeScale = 0.6f;
constexpr float kShapeAbove = 500.0f;
const Vec2 kCentredAnchor(0.5f, 0.5f);

// Page state when made.
constexpr int kFirstStars = 2;
constexpr float kFirstHintDelay = 1.5f;
constexpr int kFirstItemZ = 100;
constexpr int kFirstDecorationZ = 200;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kLitStars = 2;
constexpr float kStartAfter = 1.5f;
constexpr const char* kPaintingName = "demo%d.png";
constexpr float kFlyInDelay = 0.5f;
constexpr float kFlyInSeconds = 0.5f;
constexpr int kFlyInSound = 0;
constexpr float kBobDelay = 0.5f;

// The drag hint.
constexpr float kHintMoveSeconds = 1.0f;
constexpr float kLaterHintDelay = 5.0f;

// The cream tool.
constexpr const char* kTouchSound = "Common:010";
constexpr float kLiftedScale = 1.1f;
constexpr float kLiftSeconds = 0.1f;
const engine::Size kWhole(1.0f, 1.0f);
// Opacity gained per move event over a cream sprite. From 0 to 255 takes 51 events, since 51 * 5 =
// 255, so a smaller step means a longer drag.
constexpr int kCreamStep = 5;
constexpr int kFull = 255;
constexpr const char* kCreamSound = "P014:010";
constexpr const char* kMagicSound = "Common:090";
constexpr const char* kMagicParticle = "particles/magic.plist";
constexpr int kMagicZOrder = 499;
constexpr int kMagicLocalZOrder = 999;
constexpr float kHomeSeconds = 0.5f;
constexpr float kLeaveAfter = 0.5f;
constexpr float kLeaveDelay = 0.5f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kLandedSoundAfter = 0.4f;
constexpr const char* kLandedSound = "P014:011";
constexpr float kLandDelay = 0.5f;
constexpr float kLandSeconds = 0.5f;
constexpr int kSilent = 10;
constexpr float kShelfAfter = 0.5f;
constexpr float kDropScaleSeconds = 0.2f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kBusyAfterRelease = 0.5f;

// The shelf and the decorations.
constexpr int kPlacedCap = 200;
constexpr float kItemHoldSeconds = 0.5f;
constexpr float kItemBackSeconds = 0.5f;
constexpr const char* kDecorationParticle = "particles/deco%03d.plist";
constexpr int kDecorationParticles = 6;
constexpr int kParticleZOrder = 499;
constexpr const char* kPutSound = "Common:060";
constexpr int kPinchHintZOrder = 9900;
constexpr float kSwingPeriod = 0.8f;
constexpr int kSwingTimes = 1;
constexpr float kThrowAway = 500.0f;
constexpr float kThrowSeconds = 1.2f;
constexpr float kLayerBackAfter = 0.5f;

// Heart-priced decorations.
constexpr int kDeclined = -1;
// Counted from 1, as in enableItemClicked: number 2 is items_[1].
constexpr int kPriceStarItem = 2;

// Next.
constexpr const char* kPaintingFolderReset = "0";
constexpr int kWishedAtFirstChoice = 2;
constexpr int kWishStars = 3;
constexpr float kNextAgainAfter = 0.5f;

// The sum is made in int and capped before the cast. Without the cap an opacity of 253 would
// become 258 and wrap to 2 in eight bits, turning nearly full cream almost invisible.
void raiseOpacity(GXSprite* sprite) {
    sprite->setOpacity(static_cast<uint8_t>(std::min(kFull, sprite->getOpacity() + kCreamStep)));
}

// Move events arrive in quick succession, so starting the sound on each would keep cutting it back
// to its beginning.
void playUnlessSounding(const char* key) {
    if (!Common::sound.isPlaying(key)) Common::sound.play(key);
}

}  // namespace

P014_05::P014_05()
    : stars_(kFirstStars), hintDelay_(kFirstHintDelay), itemZ_(kFirstItemZ), decorationZ_(kFirstDecorationZ) {}

// Gives back the references taken with retain() in addPaintings and onWuJianSwitchTouchAble. A
// sprite added to either list without a retain would be released once too often here.
P014_05::~P014_05() {
    for (auto* list : {&paintings_, &icons_})
        for (GXSprite* sprite : *list) sprite->release();
}

// The nothrow new yields null when memory runs out, and the caller then gets null as it does for a
// failed init().
engine::Node* P014_05::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P014_05();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P014_05::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P014_05::getGameNumber() const { return GAME_BAGEL_5; }

// Stops at the first failing stage. ready_ becomes true only when the nodes and the set-up both
// succeeded, and the entry and Next handlers test it before they touch any node.
bool P014_05::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P014_05: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    ready_ = findNodes() && initGameStart();
    return ready_;
}

// ---- set-up ----

bool P014_05::findNodes() {
    GXLayerJson* layout = _sceneJson;
    bagel_ = layout->getSubSprite(kBagelName);
    cream_ = layout->getSubSprite(kCreamName);
    topCream_ = layout->getSubSprite(kTopCreamName);
    tool_ = layout->getSubSprite(kToolName);
    toolSparkle_ = childOf<engine::ParticleSystemQuad>(tool_, kToolSparkleName);
    shapePlace_ = layout->getSubSprite(kShapePlaceName);
    shelf_ = layout->getSubSprite(kShelfName);
    keepOutOfPhotos(shelf_);
    // The shelf may be missing at this point, because nothing is checked until the whole list has
    // been gathered.
    priceStar_ = shelf_ ? shelf_->getChildByName(kPriceStarName) : nullptr;
    plate_ = layout->getSubSprite(kPlateName);
    posLayer_ = layout->getSubLayer(kDecorationLayerName);
    photoLayer_ = layout->getSubLayer(kPhotoLayerName);
    background_ = layout->getSubNode(kBackgroundName);
    // Pairs each node with the name to log. The order matters for the message: only the first gap
    // is reported, so a missing shelf is named before the items that hang on it.
    std::vector<std::pair<const void*, std::string>> required = {
        {bagel_, kBagelName},       {cream_, kCreamName},           {topCream_, kTopCreamName},
        {tool_, kToolName},         {toolSparkle_, kToolSparkleName}, {shapePlace_, kShapePlaceName},
        {shelf_, kShelfName},       {priceStar_, kPriceStarName},   {plate_, kPlateName},
        {posLayer_, kDecorationLayerName}, {photoLayer_, kPhotoLayerName}, {background_, kBackgroundName},
    };
    for (int i = 0; i < kItems; ++i) {
        const std::string name = numbered(kItemName, i + 1);
        items_[static_cast<size_t>(i)] = childOf<GXSprite>(shelf_, name.c_str());
        required.emplace_back(items_[static_cast<size_t>(i)], name);
    }
    for (int j = 0; j < kCards; ++j) {
        const std::string name = numbered(kCardShapeName, j + 1);
        cardShapes_[static_cast<size_t>(j)] = layout->getSubSprite(name);
        required.emplace_back(cardShapes_[static_cast<size_t>(j)], name);
    }
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P014_05: layout \"%s\" has no node \"%s\"", kLayoutFile, name.c_str());
        return false;
    }
    return true;
}

bool P014_05::initGameStart() {
    cooking::parkOffScreen(bagel_, _visibleRect, kDirectionTop, kBagelAbove);
    // Both creams start fully transparent and appear only as the tool passes over them.
    for (GXSprite* cream : {cream_, topCream_}) {
        cream->saveCurrentOpacity();
        cream->setOpacity(0);
    }

    cooking::parkOffScreen(tool_, _visibleRect, kDirectionRight, kToolRight);
    tool_->saveCurrentScale();
    tool_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return onCream_toolSwitchTouchAble(); });
    tool_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent*) { return onCream_toolSwitchWillMoveTo(); });
    tool_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { onCream_toolSwitchTouchEnded(); });
    tool_->noClickMoveEffect();
    toolSparkle_->stopSystem();

    // Never shown: it only supplies the landing place and the base z-order for the shape layer and
    // the paintings.
    shapePlace_->setVisible(false);
    shapePlace_->saveCurrentPosition();

    shelf_->setLocalZOrder(kShelfZOrder);
    cooking::parkOffScreen(shelf_, _visibleRect, kDirectionRight, kShelfRight);
    for (int i = 0; i < kItems; ++i) {
        GXSprite* item = items_[static_cast<size_t>(i)];
        item->saveCurrentPosition();
        // The tag is the zero-based item index. Icon and decoration pictures use tag + 1, and a
        // decoration carries the same tag so that its item can be found again.
        item->setTag(i);
        item->setOnTouchAble([this, item](engine::Node*, GXTouchEvent*) { return onWuJianSwitchTouchAble(item); });
        item->setOnWillMoveTo(
            [this, item](engine::Node*, GXTouchEvent* event) { return onWuJianSwitchWillMoveTo(item, event); });
        item->setOnTouchEnded(
            [this, item](engine::Node*, GXTouchEvent* event) { onWuJianSwitchTouchEnded(item, event); });
        initlockItem(i, item);
        item->noClickMoveEffect();
        // Touches stay off until shelfIn has brought the shelf to its place.
        item->setEnabled(false, true);
    }

    // A hidden container centred on the plate. It stays empty until Next clones the dish into it
    // for the save.
    dishLayer_ = engine::createAutoreleased<GXLayer>();
    if (!dishLayer_) return false;
    addChild(dishLayer_);
    dishLayer_->setVisible(false);
    dishLayer_->setAnchorPoint(kCentredAnchor);
    // Layers of this kind ignore their anchor for positioning by default, so without this line the
    // centred anchor would not apply to the position set next.
    dishLayer_->setIgnoreAnchorPointForPosition(false);
    dishLayer_->setPosition(placeOf(plate_, dishLayer_));

    photoLayer_->setLocalZOrder(kPhotoLayerZOrder);
    addShapeLayer();
    chooseShapeArea();
    return true;
}

// Borrows the layer held by the save and does not give up the save's reference, which
// onNextButtonClick releases. It goes in at the place's own z-order, and painting k goes k above
// it.
void P014_05::addShapeLayer() {
    shapeLayer_ = GameSaveData::getInstance()->getMiniGameShape();
    if (!shapeLayer_) {
        // Opened without the painting step before it: the bagel is served without its painted shape.
        engine::log("P014_05: the painting step handed over no shape, the dish has none");
        return;
    }
    _sceneJson->addChild(shapeLayer_, shapePlace_->getLocalZOrder());
    shapeLayer_->setVisible(true);
    shapeLayer_->setScale(kShapeScale);
    shapeLayer_->setPosition(placeOf(shapePlace_, shapeLayer_));
    // Only the height is replaced. The x is already that of the landing place, so the later move
    // is a straight fall.
    shapeLayer_->setPositionY(_visibleRect.getMaxY() + kShapeAbove);
}

// Hides every card shape and keeps the one whose zero-based index is the chosen card as
// shapeArea_. Hidden or not, its pixels are what isOnDish reads.
void P014_05::chooseShapeArea() {
    const int card = cooking::bagel::chosenCard("P014_05");
    for (int j = 0; j < kCards; ++j) {
        GXSprite* shape = cardShapes_[static_cast<size_t>(j)];
        shape->setTag(j);
        // Under the background: the card's shape only serves as the area decorations may be put on.
        shape->setLocalZOrder(background_->getLocalZOrder() - 1);
        shape->setVisible(false);
        if (j == card) shapeArea_ = shape;
    }
}

// ---- entry ----

void P014_05::onEnterTransitionDidFinish() {
    // The base entry comes first. A page whose set-up failed skips the flights, since their nodes
    // may be null.
    PBase::onEnterTransitionDidFinish();
    if (ready_) showGameStart();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kLitStars, false, true);
    }
}

// Chains the entry through callbacks, so the tool starts only after the bagel has landed, and the
// bobbing and the hint only after the tool has. Starting the bob earlier would have it compete
// with the flight for the tool.
void P014_05::showGameStart() {
    runActionDelay(kStartAfter, [this] {
        addPaintings();
        moveInItem(bagel_, bagel_->getPosition(), bagel_->getSavedPosition(), kFlyInDelay, kFlyInSeconds, [this] {
            moveInItem(tool_, tool_->getPosition(), tool_->getSavedPosition(), kFlyInDelay, kFlyInSeconds, [this] {
                cooking::addAdleAction(tool_, kBobDelay);
                fingerTip();
            }, kFlyInSound);
        }, kFlyInSound);
    });
}

// Only the length of the saved index list is used, not its entries. With three entries the files
// are demo1.png to demo3.png, at shapeZ + 1 to shapeZ + 3, so the last layer painted lies on top.
// A missing file leaves a gap in the numbers but does not change the order of the others.
void P014_05::addPaintings() {
    GameSaveData* state = GameSaveData::getInstance();
    const size_t count = state->getP014_04IndexDemo().size();
    const std::string folder = state->getP014_04Str();
    const int shapeZ = shapePlace_->getLocalZOrder();
    for (size_t k = 1; k <= count; ++k) {
        const std::string path = folder + numbered(kPaintingName, static_cast<int>(k));
        // The painting step writes every dish's layers under the same names: the cached picture is an old one.
        engine::TextureCache::getInstance()->removeTextureForKey(path);
        if (!engine::FileUtils::getInstance()->isFileExist(path)) {
            engine::log("P014_05: painted layer \"%s\" is not there, skipped", path.c_str());
            continue;
        }
        GXSprite* painting = GXSprite::create(path, true);
        if (!painting) continue;
        _sceneJson->addChild(painting, shapeZ + static_cast<int>(k));
        painting->setScale(kShapeScale);
        painting->setVisible(true);
        painting->setAnchorPoint(kCentredAnchor);
        painting->setPosition(placeOf(shapePlace_, painting));
        painting->setPositionY(_visibleRect.getMaxY() + kShapeAbove);
        // paintings_ holds plain pointers that are used again at the landing and at Next, so the
        // list keeps its own reference until the destructor.
        painting->retain();
        paintings_.push_back(painting);
    }
}

// Points from the tool to the plate while creaming, and from the shelf once it has arrived. The
// first hint waits 1.5 s and the following ones 5 s, until shelfIn sets the short wait again. Both
// ends are converted to photoLayer_ space because the finger is shown there.
void P014_05::fingerTip() {
    engine::Node* from = shelfArrived_ ? static_cast<engine::Node*>(shelf_) : tool_;
    cooking::playDragHint(photoLayer_, photoLayer_->convertToNodeSpace(worldPositionOf(from)),
                          photoLayer_->convertToNodeSpace(worldPositionOf(plate_)), hintDelay_, kHintMoveSeconds);
    hintDelay_ = kLaterHintDelay;
}

void P014_05::stopFingerTip() { HVTipHelper::stopFingerDragTip(photoLayer_); }

// ---- the cream ----

bool P014_05::onCream_toolSwitchTouchAble() {
    toolSparkle_->resetSystem();
    Common::sound.play(kTouchSound);
    // The flag covers the whole drag and the 0.5 s return after it. When the cream is finished it
    // is left set, as the tool is not used again.
    if (toolBusy_) return false;
    toolBusy_ = true;
    if (!toolTouched_) {
        stopFingerTip();
        toolTouched_ = true;
    }
    // The idle movement has to end before the drag, or both would set the tool's position.
    cooking::stopAdleAction(tool_);
    stopFingerTip();
    tool_->runAction(engine::ScaleTo::create(kLiftSeconds, tool_->getSavedScale() * kLiftedScale));
    return true;
}

// Runs for each drag step. The two creams are tested apart, so one step can raise both when the
// tool overlaps both, and each needs its own 51 steps.
bool P014_05::onCream_toolSwitchWillMoveTo() {
    const bool overCream = GameUtils::isNodeIntersectOtherNode(tool_, cream_, kWhole, kWhole);
    const bool overTopCream = GameUtils::isNodeIntersectOtherNode(tool_, topCream_, kWhole, kWhole);
    if (overCream) {
        if (cream_->getOpacity() != kFull) raiseOpacity(cream_);
        playUnlessSounding(kCreamSound);
    }
    // The magic effect needs one more step over the top cream after it is full: step 51 brings it
    // to 255 and step 52 plays the effect. magicShown_ keeps it to one showing, and it does not
    // depend on the lower cream.
    if (overTopCream) {
        if (topCream_->getOpacity() < kFull) {
            playUnlessSounding(kCreamSound);
            raiseOpacity(topCream_);
        } else if (!magicShown_) {
            Common::sound.play(kMagicSound);
            if (engine::ParticleSystemQuad* magic = HVUtils::playParticle(kMagicParticle, _sceneJson, kMagicZOrder)) {
                magic->setPosition(placeOf(topCream_, magic));
                magic->setLocalZOrder(kMagicLocalZOrder);
                magic->resetSystem();
            }
            magicShown_ = true;
        }
    }
    // The sound goes on while either cream is still under the tool, and stops when the tool has
    // left both.
    if (!overCream && !overTopCream) Common::sound.stop(kCreamSound);
    return true;
}

// Completion is decided only here, so filling both creams in mid-drag changes nothing until the
// finger lifts. An unfinished tool shrinks and goes home, and the opacity gained so far is kept
// for the next drag.
void P014_05::onCream_toolSwitchTouchEnded() {
    toolSparkle_->stopSystem();
    Common::sound.stop(kCreamSound);
    if (topCream_->getOpacity() == kFull && cream_->getOpacity() == kFull) {
        creamFinished();
        return;
    }
    tool_->runAction(engine::Spawn::create(engine::ScaleTo::create(kDropScaleSeconds, tool_->getSavedScale()),
                                           engine::MoveTo::create(kReturnSeconds, tool_->getSavedPosition())));
    // As long as the move home. A shorter wait would let the idle movement or a new drag start
    // while that move is still running.
    runActionDelay(kBusyAfterRelease, [this] {
        cooking::addAdleAction(tool_, kBobDelay);
        fingerTip();
        toolBusy_ = false;
    });
}

void P014_05::creamFinished() {
    tool_->setEnabled(false, true);
    tool_->runAction(engine::MoveTo::create(kHomeSeconds, tool_->getSavedPosition()));
    runActionDelay(kLeaveAfter, [this] {
        const Vec2 away(_visibleRect.getMaxX() + kToolRight, tool_->getPositionY());
        moveOutItem(tool_, tool_->getPosition(), away, kLeaveDelay, kLeaveSeconds, [this] {
            runActionDelay(kLandedSoundAfter, [] { Common::sound.play(kLandedSound); });
            // Holds whatever was handed over: the shape layer if there is one, then the paintings.
            // With neither, nothing lands and the shelf still comes in.
            std::vector<engine::Node*> landing;
            if (shapeLayer_) landing.push_back(shapeLayer_);
            landing.insert(landing.end(), paintings_.begin(), paintings_.end());
            for (engine::Node* node : landing)
                moveInItem(node, node->getPosition(), placeOf(shapePlace_, node), kLandDelay, kLandSeconds, nullptr,
                           kSilent);
            runActionDelay(kShelfAfter, [this] { shelfIn(); });
        }, 0);
    });
}

void P014_05::shelfIn() {
    moveInItem(shelf_, shelf_->getPosition(), shelf_->getSavedPosition(), kFlyInDelay, kFlyInSeconds, [this] {
        hintDelay_ = kFirstHintDelay;
        // Must precede fingerTip(), which reads it to choose the shelf as the hint's start.
        ++shelfArrived_;
        showNextButton();
        fingerTip();
        if (isNeedShowPettips(shelf_)) showPettips();
        // Last of all, so no item can be dragged while its shelf is still moving.
        for (GXSprite* item : items_) item->setEnabled(true, true);
    }, kFlyInSound);
}

// ---- the shelf ----

bool P014_05::onWuJianSwitchTouchAble(GXSprite* item) {
    Common::sound.play(kTouchSound);
    if (placed_ > kPlacedCap || KmClickItem(item)) return false;
    if (!shelfTouched_) {
        stopFingerTip();
        shelfTouched_ = true;
    }
    // One item at a time: the hold is set here and lifted 0.5 s after the release, so a second
    // finger or a quick second tap cannot start another placement.
    if (itemHold_) return false;
    itemHold_ = true;
    // Leaves a picture on the item's place while the item itself is away. It takes the item's
    // present z-order, so it must be added before that order is raised below. The list's reference
    // is released in the destructor.
    if (GXSprite* icon = GXSprite::create(numbered(kIconPicture, item->getTag() + 1), true)) {
        item->getParent()->addChild(icon, item->getLocalZOrder());
        icon->setPosition(item->getPosition());
        icon->retain();
        icons_.push_back(icon);
    }
    item->setVisible(true);
    item->setLocalZOrder(++itemZ_);
    // A drag step the item's lock took ends that touch only: the next one is the player's again.
    lockTaken_ = false;
    return true;
}

bool P014_05::onWuJianSwitchWillMoveTo(GXSprite* item, GXTouchEvent* event) {
    if (!KmClickItem(item)) return true;
    // Tells the ended handler to leave the item alone, and is therefore set before the touch is
    // ended.
    lockTaken_ = true;
    item->endThisTouch(event->touch);
    return false;
}

// Lifts the hold in every case, then picks one of three ends. A click puts a decoration at a
// random spot while fewer than 200 are placed, a drag released off the dish sends the item home,
// and a drag onto the dish places a decoration where it was dropped. A null event counts as a
// drag.
void P014_05::onWuJianSwitchTouchEnded(GXSprite* item, GXTouchEvent* event) {
    runActionDelay(kItemHoldSeconds, [this] { itemHold_ = false; });
    if (lockTaken_) return;
    if (event && event->isClick()) {
        if (placed_ < kPlacedCap) RandomGarnish(item);
        return;
    }
    if (!isOnDish(worldPositionOf(item))) {
        itemBack(item);
        return;
    }
    // The item has to be in posLayer_ first, because placeDecoration takes its position as a
    // position in that layer.
    GameUtils::layerChange(item, posLayer_, 0.0f);
    placeDecoration(item, false);
}

// Takes a world position and converts it for each sprite. An opaque pixel of the plate or of the
// card's shape is enough; a point inside a sprite's rectangle but on a transparent pixel does not
// count.
bool P014_05::isOnDish(const Vec2& world) {
    shapeArea_->setVisible(false);
    return GameUtils::isOpacityPoint(plate_, plate_->convertToNodeSpace(world), kWhole, true) ||
           GameUtils::isOpacityPoint(shapeArea_, shapeArea_->convertToNodeSpace(world), kWhole, true);
}

void P014_05::itemBack(GXSprite* item) {
    item->runAction(engine::MoveTo::create(kItemBackSeconds, item->getSavedPosition()));
}

// Draws points evenly over posLayer_ and keeps one that isOnDish accepts. In an area of 400 by
// 300, draws of 0.25 and 0.5 give (100, 150), which is turned into a world position for the test.
// If the search fails, the item goes home and nothing is counted.
void P014_05::RandomGarnish(GXSprite* item) {
    const engine::Size area = posLayer_->getContentSize();
    const cooking::PointDraw draw = [area] {
        return Vec2(area.width * engine::rand_0_1(), area.height * engine::rand_0_1());
    };
    const cooking::PointTest test = [this](const Vec2& point) { return isOnDish(posLayer_->convertToWorldSpace(point)); };
    Vec2 point;
    if (!cooking::findRandomPoint(draw, test, point, "P014_05")) {
        // Neither the plate nor the shape is opaque under the layer: the decoration stays on its shelf.
        item->setVisible(true);
        itemBack(item);
        SetVisiBleX(icons_);
        return;
    }
    GameUtils::layerChange(item, posLayer_, 0.0f);
    item->setPosition(point);
    placeDecoration(item, true);
    // A payment reaches this method without a new touch, so a flag left by the touch that the lock
    // took is cleared here.
    lockTaken_ = false;
}

// Swaps the item for a fresh sprite with the same index: tag 4 loads picture 005. The item is back
// on the shelf before the null check, so a picture that fails to load costs only the decoration,
// not the item.
void P014_05::placeDecoration(GXSprite* item, bool burstAboveDecoration) {
    const int index = item->getTag();
    GXSprite* decoration = GXSprite::create(numbered(kDecorationPicture, index + 1), true);
    // Read before the item changes back to the shelf, where its position would mean another place.
    const Vec2 at = item->getPosition();
    item->setVisible(true);
    GameUtils::layerChange(item, shelf_, 0.0f);
    item->setPosition(item->getSavedPosition());
    SetVisiBleX(icons_);
    if (!decoration) return;

    if (isRightItem(item)) {
        completePettips();
        rightDecorations_.push_back(index);
    }
    item->setLocalZOrder(++itemZ_);
    ++placed_;
    posLayer_->addChild(decoration);
    decoration->setPosition(at);
    // Later decorations lie above earlier ones: with no touch in between, the first gets 200 and
    // the second 201.
    decoration->setLocalZOrder(decorationZ_++);
    decoration->setScale(1.0f);

    // Cycles through 1 to 6: 5 gives 6, and 6 gives 6 % 6 + 1 = 1. The result is always a valid
    // file number, never 0.
    particleNumber_ = particleNumber_ % kDecorationParticles + 1;
    const std::string burstFile = numbered(kDecorationParticle, particleNumber_);
    if (engine::ParticleSystemQuad* burst = HVUtils::playParticle(burstFile.c_str(), posLayer_, kParticleZOrder)) {
        burst->setPosition(at);
        if (burstAboveDecoration) burst->setLocalZOrder(decoration->getLocalZOrder() + 1);
        burst->resetSystem();
    }
    Common::sound.play(kPutSound);

    // The pinch hint is made at the first decoration. The next placement lifts it to a high
    // z-order once, and later ones leave it as it is.
    if (!pinchHint_) {
        pinchHint_ = HVTipHelper::playFingerPinchTip(GAME_BAGEL_5, _sceneJson, worldPositionOf(decoration), 0.0f);
    } else if (!pinchRaised_) {
        pinchHint_->setLocalZOrder(kPinchHintZOrder);
        pinchRaised_ = true;
    }
    setUpDecoration(decoration, index);
}

// Gives a placed decoration its own touch handlers, apart from those of the shelf item. The tag
// has to be the item index, as VecSpriteTouchEnded uses it to look up items_.
void P014_05::setUpDecoration(GXSprite* decoration, int tag) {
    decoration->setAnchorPoint(kCentredAnchor);
    decoration->setIgnoreAnchorPointForPosition(false);
    decoration->setTag(tag);
    decoration->setOnTouchAble([this](engine::Node* node, GXTouchEvent*) { return VecSpriteTouchAble(node); });
    decoration->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return true; });
    decoration->setOnTouchEnded([this](engine::Node* node, GXTouchEvent*) { VecSpriteTouchEnded(node); });
    decoration->noClickMoveEffect();
    decoration->setZoomAble(true, false);
    decoration->setRotateAble(true, false);
    HVActionHelper::playClockSwingAction(decoration, kSwingPeriod, kSwingTimes);
}

void P014_05::SetVisiBleX(const std::vector<GXSprite*>& sprites) {
    for (GXSprite* sprite : sprites) sprite->setVisible(false);
}

// ---- placed decorations ----

bool P014_05::VecSpriteTouchAble(engine::Node* decoration) {
    Common::sound.play(kTouchSound);
    // The decoration touched last comes to the front, and the shared counter keeps rising so that
    // its order is above those given out before.
    decoration->setLocalZOrder(++decorationZ_);
    // With the shelf at 999 the layer goes to 1000, so a decoration can be dragged across the
    // shelf in full view. It drops to 998 half a second after the release.
    posLayer_->setLocalZOrder(shelf_->getLocalZOrder() + 1);
    return true;
}

// A decoration let go on the dish stays and swings. One let go elsewhere is counted off and thrown
// out to the right at its own height.
void P014_05::VecSpriteTouchEnded(engine::Node* decoration) {
    const bool stays = isOnDish(worldPositionOf(decoration));
    GXBase* base = GXBase::convertToGXBase(decoration);
    if (base) base->saveCurrentRotation();
    if (stays) {
        HVActionHelper::playClockSwingAction(decoration, kSwingPeriod, kSwingTimes);
    } else {
        --placed_;
        const int tag = decoration->getTag();
        if (tag >= 0 && tag < kItems && isRightItem(items_[static_cast<size_t>(tag)])) {
            completePettips();
            // Only whether this list is empty is ever read, so it does not matter which entry is
            // removed as long as one goes for each right decoration thrown away.
            if (!rightDecorations_.empty()) rightDecorations_.pop_back();
        }
        // A touch on it in its flight would throw it away, and count it off, once more.
        if (base) base->setEnabled(false, true);
        HVActionHelper::playThrowAction(decoration, Vec2(_visibleRect.getMaxX() + kThrowAway, decoration->getPositionY()),
                                        kThrowSeconds);
    }
    runActionDelay(kLayerBackAfter, [this] { posLayer_->setLocalZOrder(shelf_->getLocalZOrder() - 1); });
}

// ---- heart-priced decorations ----

void P014_05::enableItemClicked(UnlockType /*type*/, const std::string& keyPart, int number) {
    // Lets through only numbers 1 to kItems for the shelf, which keeps the index number - 1 inside
    // items_. The item is then placed at a random spot, as after a click.
    if (number == kDeclined || keyPart != kShelfName || number < 1 || number > kItems) return;
    if (number == kPriceStarItem) priceStar_->setVisible(false);
    GXSprite* item = items_[static_cast<size_t>(number - 1)];
    RandomGarnish(item);
    if (isRightItem(item)) completePettips();
}

// ---- Next ----

void P014_05::onNextButtonClick(engine::Node* node, GXTouchEvent* event) {
    PBase::onNextButtonClick(node, event);
    if (!ready_) return;
    stopFingerTip();
    if (pinchHint_) pinchHint_->setVisible(false);
    // Set at the end of the first press, so the saving below runs once and later presses go
    // straight to the stars.
    if (nextHandled_) {
        showStars(stars_);
        return;
    }

    GameSaveData* state = GameSaveData::getInstance();
    state->setP014_04Str(kPaintingFolderReset);
    // The save's reference is the receiver's to release; the layer itself stays in the layout.
    if (GXLayer* held = state->getMiniGameShape()) {
        // The save forgets the pointer before the reference is given up, so it never holds one
        // that has already been released.
        state->clearMiniGameShape();
        held->release();
    }
    state->setP014_04IndexDemo({});

    // Three stars for either reason: a saved P014_03 index of 2, or at least one right decoration
    // still on the dish. Otherwise stars_ keeps its starting value of 2.
    if (state->getP014_03Index() == kWishedAtFirstChoice || !rightDecorations_.empty()) {
        stars_ = kWishStars;
        if (_starProgressBar) _starProgressBar->lightToStar(kWishStars, true, true);
    }

    runActionDelay(kNextAgainAfter, [this] { showNextButton(); });
    completePettips();
    shelf_->setVisible(false);

    // The list order becomes the stacking order of the saved dish, as each clone gets a z-order
    // one higher than the last. With a shape and two paintings that makes 5 + 1 + 2 = 8 clones.
    std::vector<GXBase*> dish = {plate_, bagel_, cream_, topCream_, posLayer_};
    if (shapeLayer_) dish.push_back(shapeLayer_);
    dish.insert(dish.end(), paintings_.begin(), paintings_.end());
    for (GXBase* part : dish) part->cloneToNode(dishLayer_, cloneZ_++, false, true);
    // Must follow the cloning, since the layer has no dish parts in it before.
    state->saveMiniGameFood(dishLayer_);
    nextHandled_ = true;

    showGameFoodPhoto(_sceneJson, true);
    cooking::setDragHintFingerVisible(photoLayer_, false);
}

namespace {
// An object at namespace scope, so its constructor runs during static initialisation and receives
// the game number with the page's factory and preloader.
const PLoader registration(GAME_BAGEL_5, &P014_05::createSceneNode, &P014_05::asyncLoadSceneResource);
}  // namespace
