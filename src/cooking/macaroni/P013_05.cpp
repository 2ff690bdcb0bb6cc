/*
 * Runs the plating page: a dish picture is chosen from one shelf, decorations are put on it from a
 * second shelf, and the finished plate is copied, saved and photographed. init builds the layout
 * and initGameStart wires the touch callbacks, while the shelves wait off screen until they slide
 * in. A chosen dish only changes the texture of dish_ and is booked by applyDishChoice. A
 * decoration becomes a new sprite on posLayer_, by a drop or through RandomGarnish, and its shelf
 * item goes back to its saved position for the next use. onNextButtonClick leads through three
 * stages, told apart by nextStage_ and photoTaken_.
 */
#include "cooking/macaroni/P013_05.h"

#include <new>
#include <utility>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Random.h"
#include "cooking/common/NumberedName.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/RandomOpaquePoint.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using cooking::numbered;

using engine::Vec2;

// Assets.
constexpr const char* kLayoutFile = "game/json/p013_macaroni004.json";
// The dish, decoration and icon pictures are numbered from 1, so they are loaded with the item's
// tag plus one: tag 0 uses 001.png.
constexpr const char* kDishPicture = "game/03_minigames/p013/dish/%03d.png";
constexpr const char* kDecoPicture = "game/03_minigames/p013/deco/%03d.png";
constexpr const char* kDecoIconPicture = "game/03_minigames/p013/decoicon/%03d.png";
constexpr const char* kExpandedPicture = "game/01_common/ui/down.png";
constexpr const char* kCollapsedPicture = "game/01_common/ui/up.png";
constexpr const char* kDishParticle = "particles/bigdecoA.plist";
constexpr const char* kDecoParticle = "particles/deco%03d.plist";

// Nodes of the layout.
constexpr const char* kDishShelfName = "dishshelf";
constexpr const char* kDecoShelfName = "decoshelf";
constexpr const char* kCloseName = "close";
constexpr const char* kHeart7Name = "star007";
constexpr const char* kHeart8Name = "star008";
constexpr const char* kDishName = "dish";
constexpr const char* kPosLayerName = "posLayer";
constexpr const char* kHintLayerName = "takepic";
constexpr const char* kDragFingerName = "finger_drag_tip";
/// The side-dish piles on the food: the n-th entry of the frying step's list shows the n-th pile.
constexpr const char* kSideDishPiles[] = {"food_001", "food_002", "food_003"};
// Sizes the pile array and bounds the loop over kSideDishPiles, so it has to equal the number of
// names there. It is also the highest kind accepted from the saved list.
constexpr int kSideDishKinds = 3;

// State when the page is made.
constexpr int kFirstRaiseZ = 100;
constexpr int kFirstDecorationZ = 200;
constexpr int kEntryStars = 2;
constexpr int kHintLayerZOrder = 9900;

// Set-up and entry.
constexpr float kOffScreen = 500.0f;
// Distance past the right edge of the visible area at which waiting or dismissed shelves and
// thrown decorations end up.
constexpr float kShelfInDelay = 0.5f;
constexpr float kShelfMoveSeconds = 0.5f;
constexpr const char* kShelfSound = "Common:006";
constexpr float kStarBarDelay = 1.0f;

// Finger hint.
constexpr float kHintDelay = 3.0f;
constexpr unsigned int kHintRepeat = 4294967294u;
constexpr float kHintDragSeconds = 1.5f;
constexpr float kHintPause = 5.0f;

// Shelf buttons.
constexpr float kCollapsedShows = 50.0f;

// Dishes.
constexpr const char* kPickSound = "Common:010";
constexpr int kHeldShelfRaise = 999;
constexpr int kCopyZOrder = 100;
constexpr float kDishBackSeconds = 0.2f;
constexpr int kParticleZOrder = 499;
constexpr const char* kPutOnSound = "Common:060";

// Decorations.
constexpr int kTouchCap = 100;
constexpr int kTapCap = 100;
constexpr float kShelfTouchPause = 0.5f;
constexpr float kDecoBackSeconds = 0.5f;
constexpr int kDecoParticles = 6;
constexpr float kPinchHintUnused = 2.0f;
constexpr float kSwingPeriod = 0.8f;
constexpr int kSwingTimes = 1;
constexpr const char* kThrowSound = "Common:015";
constexpr float kThrowSeconds = 1.2f;

// Next button.
constexpr float kNextButtonAgain = 0.5f;
constexpr int kWishStars = 3;

const engine::Size kUnitScale(1.0f, 1.0f);

// Chains the callback behind the move in one sequence, so it runs only once the node has arrived.
// Steps that need a shelf or item at rest belong in the callback.
void moveThen(engine::Node* node, const Vec2& to, float seconds, std::function<void()> then) {
    node->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, to), engine::CallFunc::create(std::move(then))));
}

void setAllEnabled(const std::array<GXSprite*, 8>& items, bool enabled) {
    for (GXSprite* item : items) item->setEnabled(enabled, true);
}

using cooking::childOf;
using cooking::worldPositionOf;

}  // namespace

P013_05::P013_05() : raiseZ_(kFirstRaiseZ), decorationZ_(kFirstDecorationZ), starCount_(kEntryStars) {}

// Balances the retain that keep() takes for each entry. A shelf item recorded twice in
// rightDecorations_ was retained twice and is released twice here.
P013_05::~P013_05() {
    for (auto* list : {&dishCopies_, &rightDecorations_, &shelfIcons_})
        for (engine::Node* node : *list) node->release();
}

engine::Node* P013_05::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P013_05();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P013_05::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P013_05::getGameNumber() const { return GAME_MACARONI_5; }

bool P013_05::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P013_05: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    // The outcome is kept for onEnterTransitionDidFinish, which brings the shelf in only when
    // every required node was found.
    ready_ = initGameStart();
    return ready_;
}

void P013_05::keep(std::vector<engine::Node*>& list, engine::Node* node) {
    node->retain();
    list.push_back(node);
}

// Only hides the nodes. They stay in the list, still retained, so hiding older entries again on a
// later call changes nothing.
void P013_05::SetVisiBleX(const std::vector<engine::Node*>& nodes) {
    for (engine::Node* node : nodes) node->setVisible(false);
}

// ---- set-up ----

bool P013_05::initGameStart() {
    GXLayerJson* layout = _sceneJson;
    const auto missing = [](const char* name) {
        engine::log("P013_05: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    };
    dishShelf_ = layout->getSubSprite(kDishShelfName);
    decoShelf_ = layout->getSubSprite(kDecoShelfName);
    keepOutOfPhotos(dishShelf_);
    keepOutOfPhotos(decoShelf_);
    dish_ = layout->getSubSprite(kDishName);
    posLayer_ = layout->getSubLayer(kPosLayerName);
    hintLayer_ = layout->getSubLayer(kHintLayerName);
    dishClose_ = childOf<GXSprite>(dishShelf_, kCloseName);
    decoClose_ = childOf<GXSprite>(decoShelf_, kCloseName);
    heart7_ = decoShelf_ ? decoShelf_->getChildByName(kHeart7Name) : nullptr;
    heart8_ = decoShelf_ ? decoShelf_->getChildByName(kHeart8Name) : nullptr;
    // The pointers are held as const void* so that sprites, layers and plain nodes fit one table.
    // The first null one ends the set-up with its name in the log, which lets the later methods
    // use these members without checking them.
    const std::pair<const void*, const char*> required[] = {
        {dishShelf_, kDishShelfName}, {decoShelf_, kDecoShelfName}, {dish_, kDishName},
        {posLayer_, kPosLayerName},   {hintLayer_, kHintLayerName}, {dishClose_, kCloseName},
        {decoClose_, kCloseName},     {heart7_, kHeart7Name},       {heart8_, kHeart8Name},
    };
    for (const auto& [node, name] : required)
        if (!node) return missing(name);
    std::array<engine::Node*, kSideDishKinds> piles{};
    for (int p = 0; p < kSideDishKinds; ++p) {
        piles[p] = dish_->getChildByName(kSideDishPiles[p]);
        if (!piles[p]) return missing(kSideDishPiles[p]);
    }
    // Both shelves name their children 001 to 008, while the arrays and tags run from 0 to 7.
    for (int i = 0; i < kItems; ++i) {
        const std::string name = numbered("%03d", i + 1);
        dishItems_[i] = childOf<GXSprite>(dishShelf_, name.c_str());
        decoItems_[i] = childOf<GXSprite>(decoShelf_, name.c_str());
        if (!dishItems_[i] || !decoItems_[i]) return missing(name.c_str());
    }

    const float right = _visibleRect.getMaxX();
    // The resting place is saved before the shelf is pushed out, because later moves return to the
    // saved position. With the right edge at 1000, x 1000 is saved and the shelf waits at 1500.
    dishShelf_->setPositionX(right);
    dishShelf_->saveCurrentPosition();
    dishShelf_->setPositionX(right + kOffScreen);
    // The decoration shelf takes the dish shelf's height and the same x, so both have one resting
    // place. toggleShelf relies on this when it uses the saved position of dishShelf_ for either
    // shelf.
    decoShelf_->setPosition(Vec2(right, dishShelf_->getPositionY()));
    decoShelf_->saveCurrentPosition();
    // The shelf accepts touches on itself but answers false to moves, so a finger on its
    // background does not drag it along.
    decoShelf_->setOnTouchAble([](engine::Node*, GXTouchEvent*) { return true; });
    decoShelf_->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return false; });
    decoShelf_->setOnTouchEnded([](engine::Node*, GXTouchEvent*) {});
    decoShelf_->setPositionX(right + kOffScreen);
    decoShelf_->noClickMoveEffect();
    showNextButton();

    for (int i = 0; i < kItems; ++i) {
        GXSprite* dishItem = dishItems_[i];
        dishItem->saveCurrentPosition();
        // The tag is the link from a touched node back to its index, its picture number and its
        // recipe entry.
        dishItem->setTag(i);
        dishItem->setOnTouchAble([this](engine::Node* node, GXTouchEvent*) { return onDishSwitchTouchAble(node); });
        dishItem->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return true; });
        dishItem->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { onDishSwitchTouchEnded(node, event); });
        dishItem->noClickMoveEffect();
        // Items stay disabled until their shelf has come to rest: showGameStart enables the
        // dishes, and onNextButtonClick the decorations.
        dishItem->setEnabled(false, true);
        initlockItem(i, dishItem);
        GXSprite* decoItem = decoItems_[i];
        decoItem->saveCurrentPosition();
        decoItem->setTag(i);
        decoItem->setOnTouchAble([this](engine::Node* node, GXTouchEvent*) { return onShelfSwitchTouchAble(node); });
        decoItem->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return true; });
        decoItem->setOnTouchEnded([this](engine::Node* node, GXTouchEvent* event) { onShelfSwitchTouchEnded(node, event); });
        decoItem->noClickMoveEffect();
        decoItem->setEnabled(false, true);
        initlockItem(i, decoItem);
    }
    const auto bindClose = [this](GXSprite* button, GXSprite* shelf, bool& collapsed) {
        button->setOnTouchAble([this](engine::Node*, GXTouchEvent*) {
            stopFingerTip();
            fingerHintStopped_ = true;
            return true;
        });
        button->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return false; });
        // collapsed refers to a member of the page, so the captured reference stays valid after
        // bindClose returns and each button flips the flag of its own shelf.
        button->setOnTouchEnded(
            [this, button, shelf, &collapsed](engine::Node*, GXTouchEvent*) { toggleShelf(button, shelf, collapsed); });
        button->noClickMoveEffect();
        button->loadSpriteTexture(kExpandedPicture, false, true);
    };
    bindClose(dishClose_, dishShelf_, dishShelfCollapsed_);
    bindClose(decoClose_, decoShelf_, decoShelfCollapsed_);

    for (engine::Node* pile : piles) pile->setVisible(false);
    // An entry's position picks the pile, and its value only has to be a kind from 1 to 3. The
    // list {3, 1} shows food_001 and food_002, and a fourth entry would be ignored.
    const std::vector<int> sideDishes = GameSaveData::getInstance()->getP013_04Bound();
    for (size_t n = 0; n < sideDishes.size() && n < piles.size(); ++n)
        if (sideDishes[n] >= 1 && sideDishes[n] <= kSideDishKinds) piles[n]->setVisible(true);

    RandIndexItem();

    // A hidden container that stays empty until onNextButtonClick copies the dish and its
    // decorations into it for saving.
    dishLayer_ = engine::createAutoreleased<GXLayer>();
    dishLayer_->setVisible(false);
    dishLayer_->setAnchorPoint(Vec2(0.5f, 0.5f));
    // A layer ignores its anchor point for positioning unless told otherwise. Without this call
    // the centre anchor set above would not govern where the layer lands on the dish.
    dishLayer_->setIgnoreAnchorPointForPosition(false);
    dishLayer_->setPosition(cooking::placeOf(dish_, dishLayer_));
    addChild(dishLayer_);
    hintLayer_->setLocalZOrder(kHintLayerZOrder);
    return true;
}

// Covers the dish shelf only. The same question is asked for the decoration shelf when that one
// has slid in.
void P013_05::RandIndexItem() {
    if (isNeedShowPettips(dishShelf_)) showPettips();
}

// ---- entry ----

void P013_05::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (ready_) showGameStart();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kEntryStars, true, true);
    }
}

void P013_05::showGameStart() {
    runActionDelay(kShelfInDelay, [this] {
        Common::sound.play(kShelfSound);
        // The items and the finger hint wait for the end of the move, since fingerTip reads the
        // first item's world position and would start from the wrong place on a moving shelf.
        moveThen(dishShelf_, dishShelf_->getSavedPosition(), kShelfMoveSeconds, [this] {
            setAllEnabled(dishItems_, true);
            fingerTip();
        });
    });
}

void P013_05::fingerTip() {
    // The hint runs from the first dish item to the dish. Both ends are converted to hintLayer_
    // space because the finger is played on that layer.
    const Vec2 from = hintLayer_->convertToNodeSpace(worldPositionOf(dishItems_[0]));
    const Vec2 to = hintLayer_->convertToNodeSpace(worldPositionOf(dish_));
    if (GXSprite* finger = HVTipHelper::playFingerDragTip(hintLayer_, from, to, kHintDelay, kHintRepeat, nullptr,
                                                          kHintDragSeconds, kHintPause))
        finger->setRotation(0);
}

// Does nothing once fingerHintStopped_ is set, so a caller that also sets the flag has to call
// this first, or the hint would keep running.
void P013_05::stopFingerTip() {
    if (!fingerHintStopped_) HVTipHelper::stopFingerDragTip(hintLayer_);
}

// ---- shelf buttons ----

void P013_05::toggleShelf(GXSprite* button, GXSprite* shelf, bool& collapsed) {
    Common::sound.play(kShelfSound);
    if (collapsed) {
        button->loadSpriteTexture(kExpandedPicture, false, true);
        shelf->runAction(engine::MoveTo::create(kShelfMoveSeconds, dishShelf_->getSavedPosition()));
    } else {
        button->loadSpriteTexture(kCollapsedPicture, false, true);
        // Shifts the shelf from its resting x by its width less 50 points, so a strip stays on
        // screen. With the right edge at 1000 and a width of 300 it moves to 1250. The dish
        // shelf's width and height on screen serve for both shelves.
        const float x = _visibleRect.getMaxX() + dishShelf_->getBoundingBox().size.width - kCollapsedShows;
        shelf->runAction(engine::MoveTo::create(kShelfMoveSeconds, Vec2(x, dishShelf_->getPositionY())));
    }
    collapsed = !collapsed;
}

// ---- dishes ----

bool P013_05::onDishSwitchTouchAble(engine::Node* node) {
    // Played before the checks, so a refused touch is heard as well.
    Common::sound.play(kPickSound);
    // dishDragActive_ lets one dish be held at a time. It is cleared when a dish is put on or has
    // slid back to its slot.
    if (KmClickItem(node) || dishDragActive_) return false;
    // The item remains a child of the shelf while it is dragged, so the whole shelf is raised to
    // keep it in front. With raiseZ_ still at 100 this gives 1099.
    dishShelf_->setLocalZOrder(raiseZ_ + kHeldShelfRaise);
    stopFingerTip();
    fingerHintStopped_ = true;
    dishDragActive_ = true;
    // A copy fills the slot on the shelf while the item itself follows the finger. It is kept in
    // dishCopies_ so that it can be hidden after the drag.
    if (GXBase* item = GXBase::convertToGXBase(node))
        if (GXBase* copy = item->cloneToNode(node->getParent(), kCopyZOrder, false, true))
            keep(dishCopies_, dynamic_cast<engine::Node*>(copy));
    return true;
}

void P013_05::playDishParticle() {
    if (engine::ParticleSystemQuad* burst = HVUtils::playParticle(kDishParticle, _sceneJson, kParticleZOrder)) {
        burst->setPosition(cooking::placeOf(dish_, burst));
        burst->resetSystem();
    }
}

void P013_05::onDishSwitchTouchEnded(engine::Node* node, GXTouchEvent* event) {
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!item) return;
    // A tap applies the dish without asking isOnFood, because the item has not been carried to the
    // food. The other paths below handle a drag.
    if (event && event->isClick()) {
        DishBtutton(item->getTag() + 1);
        applyDishChoice(item);
        return;
    }
    if (!isOnFood(worldPositionOf(item))) {
        // dishDragActive_ stays set until the item is back in its slot, so no other dish can be
        // taken during the slide.
        moveThen(item, item->getSavedPosition(), kDishBackSeconds, [this] {
            SetVisiBleX(dishCopies_);
            dishDragActive_ = false;
        });
        return;
    }
    playDishParticle();
    Common::sound.play(kPutOnSound);
    dish_->loadSpriteTexture(numbered(kDishPicture, item->getTag() + 1), false, true);
    // Only the texture of dish_ changes. The item itself jumps back to its slot and can be picked
    // again.
    item->setPosition(item->getSavedPosition());
    SetVisiBleX(dishCopies_);
    dishDragActive_ = false;
    applyDishChoice(item);
}

// Takes the picture number, not the tag: tag 2 arrives as 3 and loads 003.png. The recipe list and
// the wish are left to applyDishChoice, which the caller runs next.
void P013_05::DishBtutton(int number) {
    playDishParticle();
    Common::sound.play(kPutOnSound);
    dish_->loadSpriteTexture(numbered(kDishPicture, number), false, true);
    dishDragActive_ = false;
}

// Removes the earlier choice from the recipe list before adding the new one, so lastDishIndex_
// must still hold the old index at the first call. rightDishChosen_ follows the latest choice:
// changing from the wished dish to another one clears it.
void P013_05::applyDishChoice(GXSprite* item) {
    delIndexFromBranchRecipeList(lastDishIndex_);
    lastDishIndex_ = item->getTag();
    addIndexToBranchRecipeList(lastDishIndex_);
    rightDishChosen_ = isRightItem(item);
    if (rightDishChosen_) completePettips();
}

// ---- decorations ----

bool P013_05::isOnFood(const Vec2& world) const {
    // Tests the opacity of the dish picture and not its bounding box, so a drop on a transparent
    // corner misses. The point has to be given in world coordinates.
    return GameUtils::isOpacityPoint(dish_, dish_->convertToNodeSpace(world), kUnitScale, true);
}

void P013_05::recordRightDecoration(GXSprite* item) {
    if (!isRightItem(item)) return;
    // The shelf item is listed, not the placed sprite, once for each wished decoration put on.
    // Only the length of the list is read, so throwing one away may simply drop the last entry.
    keep(rightDecorations_, item);
    completePettips();
}

bool P013_05::onShelfSwitchTouchAble(engine::Node* node) {
    Common::sound.play(kPickSound);
    if (decorationCount_ > kTouchCap || KmClickItem(node)) return false;
    // The hint is stopped at the first accepted decoration touch only.
    if (!shelfTouchSeen_) {
        shelfTouchSeen_ = true;
        stopFingerTip();
    }
    if (shelfTouchBusy_) return false;
    // Blocks touches on all decorations until half a second after this one ends, when
    // onShelfSwitchTouchEnded clears the flag.
    shelfTouchBusy_ = true;
    GXSprite* icon = GXSprite::create(numbered(kDecoIconPicture, node->getTag() + 1), true);
    if (icon) {
        node->getParent()->addChild(icon, node->getLocalZOrder());
        icon->setPosition(node->getPosition());
        keep(shelfIcons_, icon);
    }
    // Raised only after the icon has taken the item's old z, so the dragged item is drawn above
    // the icon that fills its slot.
    node->setLocalZOrder(++raiseZ_);
    return true;
}

void P013_05::advanceParticle(const Vec2& at, int zOrder) {
    // Walks through the effects 1 to 6 and starts over: 0 gives 1, 5 gives 6, and 6 gives 1 again.
    particleIndex_ = particleIndex_ % kDecoParticles + 1;
    const std::string file = numbered(kDecoParticle, particleIndex_);
    if (engine::ParticleSystemQuad* burst = HVUtils::playParticle(file.c_str(), posLayer_, zOrder)) {
        burst->setPosition(at);
        burst->resetSystem();
    }
}

void P013_05::finishPlacement(GXSprite* placed) {
    // The hint is made at the first placement and kept in pinchTip_, so later decorations do not
    // start another. onNextButtonClick hides it before the photo.
    if (!pinchTip_)
        pinchTip_ = HVTipHelper::playFingerPinchTip(GAME_MACARONI_5, _sceneJson, worldPositionOf(placed), kPinchHintUnused);
    placed->setOnTouchAble([this](engine::Node* node, GXTouchEvent*) { return VecSpriteTouchAble(node); });
    placed->setOnWillMoveTo([](engine::Node*, GXTouchEvent*) { return true; });
    placed->setOnTouchEnded([this](engine::Node* node, GXTouchEvent*) { VecSpriteTouchEnded(node); });
    placed->noClickMoveEffect();
    placed->setZoomAble(true, false);
    placed->setRotateAble(true, false);
    HVActionHelper::playClockSwingAction(placed, kSwingPeriod, kSwingTimes);
}

void P013_05::onShelfSwitchTouchEnded(engine::Node* node, GXTouchEvent* event) {
    // Scheduled ahead of the early returns so that each way out frees the shelf. Otherwise
    // shelfTouchBusy_ would go on refusing decorations.
    runActionDelay(kShelfTouchPause, [this] { shelfTouchBusy_ = false; });
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!item) return;
    if (event && event->isClick()) {
        // The wished decoration counts only when the tap places it.
        if (decorationCount_ < kTapCap) RandomGarnish(item);
        return;
    }
    if (!isOnFood(worldPositionOf(item))) {
        item->runAction(engine::MoveTo::create(kDecoBackSeconds, item->getSavedPosition()));
        return;
    }
    // The item is lent to posLayer_ so that its position reads in that layer's coordinates, which
    // the burst and the new sprite need. It returns to decoShelf_ further down, before its saved
    // shelf position is restored.
    GameUtils::layerChange(item, posLayer_, 0.0f);
    item->setLocalZOrder(++raiseZ_);
    ++decorationCount_;
    advanceParticle(item->getPosition(), kParticleZOrder);
    Common::sound.play(kPutOnSound);
    GXSprite* placed = GXSprite::create(numbered(kDecoPicture, item->getTag() + 1), true);
    if (placed) {
        posLayer_->addChild(placed);
        placed->setPosition(item->getPosition());
    }
    item->setVisible(true);
    GameUtils::layerChange(item, decoShelf_, 0.0f);
    item->setPosition(item->getSavedPosition());
    SetVisiBleX(shelfIcons_);
    if (placed) {
        placed->setScale(1.0f);
        placed->setTag(item->getTag());
        // The first decoration gets 200, the next 201, so a later one lies over an earlier one
        // when neither has been touched since.
        placed->setLocalZOrder(decorationZ_++);
        finishPlacement(placed);
    }
    recordRightDecoration(item);
    SetVisiBleX(shelfIcons_);
}

// Places a decoration without a drag, both for a tap and for an item unlocked through
// enableItemClicked. Nothing is recorded or counted until a point has been found.
void P013_05::RandomGarnish(GXSprite* item) {
    const engine::Size area = posLayer_->getContentSize();
    // Scales two random fractions to the layer: 0.25 and 0.5 on an 800 by 600 area give (200,
    // 300).
    const cooking::PointDraw draw = [area] {
        return Vec2(area.width * engine::rand_0_1(), area.height * engine::rand_0_1());
    };
    const cooking::PointTest test = [this](const Vec2& point) {
        // Points are drawn in posLayer_ space, while isOnFood expects world coordinates.
        return isOnFood(posLayer_->convertToWorldSpace(point));
    };
    Vec2 point;
    if (!cooking::findRandomPoint(draw, test, point, "P013_05")) {
        // No opaque food under the layer: the decoration stays on its shelf.
        item->setVisible(true);
        item->runAction(engine::MoveTo::create(kDecoBackSeconds, item->getSavedPosition()));
        SetVisiBleX(shelfIcons_);
        return;
    }
    recordRightDecoration(item);
    // The parent changes before the position is set, because the found point belongs to posLayer_
    // and would mean another place on the shelf.
    GameUtils::layerChange(item, posLayer_, 0.0f);
    item->setPosition(point);
    item->setLocalZOrder(++raiseZ_);
    ++decorationCount_;
    GXSprite* placed = GXSprite::create(numbered(kDecoPicture, item->getTag() + 1), true);
    if (placed) {
        posLayer_->addChild(placed);
        placed->setTag(item->getTag());
        placed->setPosition(item->getPosition());
    }
    item->setVisible(true);
    GameUtils::layerChange(item, decoShelf_, 0.0f);
    item->setPosition(item->getSavedPosition());
    if (!placed) return;
    placed->setScale(1.0f);
    placed->setLocalZOrder(decorationZ_++);
    // The burst goes one step above the new decoration: 201 for the first one at 200.
    advanceParticle(placed->getPosition(), placed->getLocalZOrder() + 1);
    Common::sound.play(kPutOnSound);
    finishPlacement(placed);
    SetVisiBleX(shelfIcons_);
}

// ---- placed decorations ----

bool P013_05::VecSpriteTouchAble(engine::Node* node) {
    node->setLocalZOrder(++raiseZ_);
    Common::sound.play(kPickSound);
    return true;
}

void P013_05::VecSpriteTouchEnded(engine::Node* node) {
    GXBase* placed = GXBase::convertToGXBase(node);
    // Stores the rotation as the player left it, before the swing action below runs on the same
    // node.
    if (placed) placed->saveCurrentRotation();
    if (isOnFood(worldPositionOf(node))) {
        HVActionHelper::playClockSwingAction(node, kSwingPeriod, kSwingTimes);
        return;
    }
    // A decoration let go outside the food is thrown away, which makes room again under the caps.
    --decorationCount_;
    const int tag = node->getTag();
    // The tag leads back to the shelf item, since the wish is asked about shelf items and not
    // about their placed sprites. The range check protects the array access, and the check for an
    // empty list protects back().
    if (tag >= 0 && tag < kItems && isRightItem(decoItems_[tag]) && !rightDecorations_.empty()) {
        rightDecorations_.back()->release();
        rightDecorations_.pop_back();
    }
    Common::sound.play(kThrowSound);
    // The target lies beyond the right edge at the node's present height, so the decoration flies
    // out sideways.
    HVActionHelper::playThrowAction(node, Vec2(_visibleRect.getMaxX() + kOffScreen, node->getPositionY()), kThrowSeconds);
}

// ---- heart-priced items ----

void P013_05::enableItemClicked(UnlockType /*type*/, const std::string& keyPart, int number) {
    // number counts from 1, so 7 means index 6. Values outside 1 to 8, among them -1, are dropped
    // before the conversion to an unsigned index.
    if (number < 1 || number > kItems) return;
    const auto index = static_cast<size_t>(number - 1);
    // keyPart is compared with the shelf's node name to tell a dish from a decoration. A dish then
    // takes the same steps as a tap.
    if (keyPart == kDishShelfName) {
        GXSprite* item = dishItems_[index];
        playDishParticle();
        dish_->loadSpriteTexture(numbered(kDishPicture, item->getTag() + 1), false, true);
        dishDragActive_ = false;
        applyDishChoice(item);
        return;
    }
    if (keyPart != kDecoShelfName) return;
    // These two decorations have a heart node on the shelf, which is hidden once the item is
    // unlocked.
    if (number == 7) heart7_->setVisible(false);
    if (number == 8) heart8_->setVisible(false);
    RandomGarnish(decoItems_[index]);
}

// ---- next button ----

void P013_05::onNextButtonClick(engine::Node* node, GXTouchEvent* event) {
    PBase::onNextButtonClick(node, event);
    stopFingerTip();
    const float right = _visibleRect.getMaxX();
    // First press: the dish shelf leaves, and the decoration shelf starts to come in only after
    // that. The decorations are enabled at the end of the second move, so none can be taken from a
    // moving shelf.
    if (!nextStage_) {
        setAllEnabled(dishItems_, false);
        Common::sound.play(kShelfSound);
        moveThen(dishShelf_, Vec2(right + kOffScreen, dishShelf_->getPositionY()), kShelfMoveSeconds, [this] {
            dishShelf_->setVisible(false);
            moveThen(decoShelf_, decoShelf_->getSavedPosition(), kShelfMoveSeconds, [this] {
                decoClose_->setEnabled(true, true);
                if (isNeedShowPettips(decoShelf_)) showPettips(static_cast<SKE_DIR>(2));
                setAllEnabled(decoItems_, true);
            });
        });
        runActionDelay(kNextButtonAgain, [this] { showNextButton(); });
        // Set at once and not in the callbacks, so the next press takes the photo branch.
        nextStage_ = true;
        return;
    }
    fingerHintStopped_ = true;
    if (!photoTaken_) {
        if (pinchTip_) pinchTip_->setVisible(false);
        if (engine::Node* finger = hintLayer_->getChildByName(kDragFingerName)) finger->setVisible(false);
        setAllEnabled(decoItems_, false);
        decoShelf_->runAction(engine::MoveTo::create(kShelfMoveSeconds, Vec2(right + kOffScreen, decoShelf_->getPositionY())));
        hidePettips();
        runActionDelay(kNextButtonAgain, [this] { showNextButton(); });
        decoShelf_->setVisible(false);
        // Copies go into dishLayer_, with the dish at 0 and the decorations above it at 1, while
        // the originals stay on the page. This has to precede saveMiniGameFood, which would
        // otherwise receive an empty layer.
        dish_->cloneToNode(dishLayer_, 0, false, true);
        posLayer_->cloneToNode(dishLayer_, 1, false, true);
        GameSaveData::getInstance()->saveMiniGameFood(dishLayer_);
        photoTaken_ = true;
        showGameFoodPhoto(_sceneJson, true);
        // The wished dish or a single wished decoration is enough, and having both earns no more:
        // starCount_ goes from 2 to 3. The check runs once, at the photo.
        if (rightDishChosen_ || !rightDecorations_.empty()) {
            starCount_ = kWishStars;
            if (_starProgressBar) _starProgressBar->lightToStar(kWishStars, true, true);
        }
        return;
    }
    // Third press: the photo is done, so only the stars dialog is left, with 2 or 3 stars.
    hideNextButton();
    showStars(starCount_);
}

namespace {
// Constructed during static initialisation, which hands the page's factory and preload function to
// PLoader under its game number.
const PLoader registration(GAME_MACARONI_5, &P013_05::createSceneNode, &P013_05::asyncLoadSceneResource);
}  // namespace
