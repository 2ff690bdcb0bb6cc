/*
 * Runs the last page of the slush dish as a chain of steps, each started by the one before through
 * delays, move callbacks or touches. Set-up looks up and checks the layout nodes, builds a hidden
 * dish layer from copies of them, and parks balls and shelves off screen. A bottle, dragged or
 * just paid for, then goes through dropSuger, pour and pourEnded, and these lead to the decoration
 * shelf. What the player sees and the copy in dish_ are kept in step separately, with dishZ_ as
 * the next free z-order in the copy. ready_ is set last in set-up, and the later page events check
 * it before they touch the shelf.
 */
#include "cooking/slush/P016_04.h"

#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/common/DragHintFinger.h"
#include "cooking/common/DragOntoTarget.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/NumberedName.h"
#include "engine/actions/Actions.h"
#include "framework/GXButton.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "skeleton/Animation.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using cooking::numbered;
using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p016_shabing004.json";

// Nodes of the layout.
constexpr const char* kDownName = "down";
constexpr const char* kMiddleName = "middle";
constexpr const char* kUpName = "up";
constexpr const char* kCupName = "beizi";
constexpr const char* kCupFrontName = "beizi_f";
constexpr const char* kShadowName = "shadow";
constexpr const char* kSugerName = "suger";
constexpr const char* kBottleShelfName = "shelfbottle";
constexpr const char* kDecoShelfName = "shelfdeco";
constexpr const char* kPourPointName = "pos";
constexpr const char* kShelfChildName = "%03d";

/// The balls, bottom to top: the picture of the fruit in the order's digit of the same place, and the delay of
/// each one's drop into the cup.
struct Ball {
    const char* name;
    const char* picture;
    float dropDelay;
};
// Each drop lasts 0.3 s, so a ball starts to fall as the one below it lands: starts at 0, 0.3 and
// 0.6 s, the last landing at 0.9 s. The order of the rows is the place index that loadBalls uses.
constexpr Ball kBalls[cooking::kFruitsPerSlush] = {
    {kDownName, "game/03_minigames/p016/ball/ball%dC.png", 0.0f},
    {kMiddleName, "game/03_minigames/p016/ball/ball%dB.png", 0.3f},
    {kUpName, "game/03_minigames/p016/ball/ball%dA.png", 0.6f},
};

/// What the dish layer copies at set-up, and at which z-order.
struct DishPart {
    const char* name;
    int zOrder;
};
constexpr DishPart kDishParts[] = {{kShadowName, 1}, {kCupName, 2}, {kDownName, 3},
                                   {kMiddleName, 4}, {kUpName, 5},  {kCupFrontName, 16}};
// The candy copy goes in at 6, above the balls (3 to 5) and behind the cup's front at 16.
constexpr int kDishZAfterParts = 6;
const Vec2 kDishAnchor(0.5f, 0.5f);

/// The decoration shelf of this page: seven items (any of them may be locked) over the slush; drops also land on
/// the cup, its front and the candy.
constexpr const char* kFurtherDropNodes[] = {kCupFrontName, kSugerName};
constexpr cooking::ShelfParams kShelfParams = {
    7, 99, 89, "game/03_minigames/p016/deco/%s.png",
    // Drops: the slush, the cup, then the further nodes, each at its own size.
    kDownName, kCupName, 1.0f,
    // The tap's sound before the placement; the hint from a random item to the cup.
    false, -1, kCupName, P016_04::kTagDecorationHint,
    kFurtherDropNodes, 2, true};

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kStarsSoFar = 2;
constexpr float kBeginAfter = 1.5f;
constexpr const char* kBallsSound = "P016:011";
constexpr float kBallDropSeconds = 0.3f;
// Counted from beginGame. The last ball has landed at 0.9 s, so the bottles come once the cup is
// full.
constexpr float kBottlesAfter = 1.5f;
constexpr float kMoveInDelay = 0.5f;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kMoveInSoundKind = 0;
constexpr float kCandyHintAfter = 2.0f;

// The candy.
constexpr const char* kTouchSound = "Common:010";
constexpr int kHeldZOrder = 9999;
constexpr const char* kCandyPicture = "game/03_minigames/p016/candy/%03d.png";
constexpr int kPouringZOrder = 99999;
constexpr float kToPourPointSeconds = 0.5f;
constexpr const char* kPourAnimation = "aniCandy";
constexpr int kPourTrack = 0;
constexpr float kPourSoundAfter = 0.4f;
// Plays from 0.4 s to 1.9 s after the pour animation starts; it is stopped by name, not left to
// run out.
constexpr const char* kPourSound = "P010:005";
constexpr float kPourSoundSeconds = 1.5f;
constexpr float kMoveOutDelay = 0.5f;
constexpr float kMoveOutSeconds = 0.5f;
constexpr float kDecorateAfterPour = 0.5f;

// Decorating.
constexpr float kShelfReadyAfter = 1.0f;
constexpr float kDecorationHintAfter = 1.5f;

// Hints.
constexpr float kCandyHintAgainAfter = 5.0f;
constexpr float kHintMoveFromDistance = 0.0f;

// Next.
constexpr int kDecorationsAboveDish = 11;
// Added to dishZ_, which is 7 once the candy is in: 7 + 11 = 18, above the cup's front at 16. A
// new dish part with a higher z-order would need a larger step here.
constexpr float kNextAgainAfter = 1.5f;
constexpr int kStarsWithWish = 3;
constexpr int kStarsWithout = 2;

// A skeleton without the named animation gives 0 seconds, so a fade timed by it finishes at once
// instead of reading through a null pointer.
float animationSeconds(GXSkeletonAnimation* skeleton, const char* name) {
    const engine::Animation* animation = skeleton->getAnimation(name);
    return animation ? animation->getDuration() : 0.0f;
}

}  // namespace

engine::Node* P016_04::createSceneNode(void* /*data*/) {
    // A failed allocation gives null here instead of an exception, and the caller gets null just
    // as it does for a failed init.
    auto* page = new (std::nothrow) P016_04();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P016_04::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P016_04::getGameNumber() const { return GAME_FRUIT_SLUSH_4; }

bool P016_04::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    // initSceneJson returns nothing, so its outcome is read from ready_.
    return ready_;
}

void P016_04::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) {
        engine::log("P016_04: layout \"%s\" cannot be built", file.c_str());
        return;
    }
    // The order matters. initdata creates shelf_, so the shelf's setUp may run only after it
    // succeeded. It also copies the balls and the cup into the dish, which must happen before
    // initpos moves the balls out of the view.
    if (!initdata() || !shelf_->setUp(decoShelf_)) return;
    addEvent4Suger();
    initpos();
    inithide();
    ready_ = true;
}

// ---- set-up ----

bool P016_04::initdata() {
    GXLayerJson* layout = _sceneJson;
    down_ = layout->getSubSprite(kDownName);
    middle_ = layout->getSubSprite(kMiddleName);
    up_ = layout->getSubSprite(kUpName);
    cup_ = layout->getSubSprite(kCupName);
    suger_ = layout->getSubSprite(kSugerName);
    bottleShelf_ = layout->getSubSprite(kBottleShelfName);
    decoShelf_ = layout->getSubSprite(kDecoShelfName);
    pourPoint_ = bottleShelf_ ? bottleShelf_->getChildByName(kPourPointName) : nullptr;
    // Pairs each pointer with its layout name so that one loop can check them all. Parents come
    // before their children, so when a shelf is missing the log names the shelf and not one of its
    // bottles.
    std::vector<std::pair<const void*, std::string>> required = {
        {down_, kDownName},
        {middle_, kMiddleName},
        {up_, kUpName},
        {cup_, kCupName},
        {suger_, kSugerName},
        {bottleShelf_, kBottleShelfName},
        {decoShelf_, kDecoShelfName},
        {pourPoint_, kPourPointName},
    };
    // These two are not kept as members, but makeDishLayer looks them up again and uses them
    // without a check.
    for (const char* name : {kCupFrontName, kShadowName}) required.emplace_back(layout->getSubSprite(name), name);
    for (int n = 1; n <= kBottleCount; ++n) {
        const std::string name = numbered(kShelfChildName, n);
        GXSkeletonAnimation* bottle = cooking::childOf<GXSkeletonAnimation>(bottleShelf_, name.c_str());
        bottles_[static_cast<size_t>(n - 1)] = bottle;
        required.emplace_back(bottle, std::string(kBottleShelfName) + "/" + name);
    }
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P016_04: layout \"%s\" has no node \"%s\"", kLayoutFile, name.c_str());
        return false;
    }

    // The fruit pictures must be loaded before the dish copies the balls, or the copies would keep
    // the layout's pictures.
    loadBalls();
    if (!makeDishLayer()) return false;
    shelf_ = std::make_unique<cooking::DecorationShelf>(this, kShelfParams);
    return true;
}

// Fills fruits_ and gives each ball its picture. The place selects the row of kBalls and the fruit
// number fills the pattern: fruit 7 at place 0 loads ball7C.png on the bottom ball.
void P016_04::loadBalls() {
    fruits_ = cooking::showFruitOrder(GameSaveData::getInstance()->getOrderOfFruit(), "P016_04",
                                      [this](int place, int fruit) {
                                          _sceneJson->getSubSprite(kBalls[place].name)
                                              ->loadSpriteTexture(numbered(kBalls[place].picture, fruit), false, true);
                                      });
}

// Builds the layer that is later saved as the finished food. It stays invisible during play, and
// the parts are cloned, so the nodes on screen can move and fade without changing it. Needs the
// cup and all kDishParts nodes to exist, which initdata has checked.
bool P016_04::makeDishLayer() {
    dish_ = engine::createAutoreleased<GXLayer>();
    if (!dish_) return false;
    addChild(dish_);
    dish_->setVisible(false);
    dish_->setIgnoreAnchorPointForPosition(false);
    dish_->setAnchorPoint(kDishAnchor);
    dish_->setPosition(cooking::worldPositionOf(cup_));
    for (const DishPart& part : kDishParts)
        _sceneJson->getSubSprite(part.name)->cloneToNode(dish_, part.zOrder, false, true);
    dishZ_ = kDishZAfterParts;
    return true;
}

// Prepares the six bottles while they stand at their places in the layout. The saved z-order is
// what sugerEnded puts back after a missed drop. They stay disabled until the shelf has moved in.
void P016_04::addEvent4Suger() {
    for (int n = 1; n <= kBottleCount; ++n) {
        GXSkeletonAnimation* bottle = bottles_[static_cast<size_t>(n - 1)];
        // Lock items count from 0, while names, tags and candy pictures count from 1.
        initlockItem(n - 1, bottle);
        bottle->saveCurrentPosition();
        bottle->saveCurrentOpacity();
        bottle->saveCurrentZOrder();
        bottle->noClickMoveEffect();
        bottle->setOnTouchAble([this, bottle](engine::Node*, GXTouchEvent*) { return sugerTouch(bottle); });
        bottle->setOnWillMoveTo(
            [this, bottle](engine::Node*, GXTouchEvent* event) { return sugerMove(bottle, event); });
        bottle->setOnTouchEnded([this, bottle](engine::Node*, GXTouchEvent*) { sugerEnded(bottle); });
        // dropSuger reads the candy's number from this tag: bottle 4 pours candy/004.png.
        bottle->setTag(n);
        bottle->setEnabled(false, true);
    }
}

// Saves each node's layout position first and then shifts it, balls up by a window height and
// shelves right by a window width. The saved positions are the targets of the later moves, so
// swapping the two steps would leave everything off screen.
void P016_04::initpos() {
    for (GXSprite* ball : {down_, middle_, up_}) {
        ball->saveCurrentPosition();
        ball->setPositionY(ball->getPositionY() + _winSize.height);
    }
    for (GXSprite* shelf : {bottleShelf_, decoShelf_}) {
        shelf->saveCurrentPosition();
        shelf->setPositionX(shelf->getPositionX() + _winSize.width);
    }
}

// Made transparent, not invisible, because pour fades it in. Its copy in the dish therefore needs
// its opacity set by hand.
void P016_04::inithide() { suger_->setOpacity(0); }

// ---- the balls and the candy ----

void P016_04::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kStarsSoFar, false, true);
    }
    // The balls wait for the page transition to finish; a page whose set-up failed never starts
    // the game.
    if (ready_) runActionDelay(kBeginAfter, [this] { beginGame(); });
}

void P016_04::beginGame() {
    Common::sound.play(kBallsSound);
    for (const Ball& ball : kBalls) {
        GXSprite* sprite = _sceneJson->getSubSprite(ball.name);
        sprite->runAction(
            engine::Sequence::create(engine::DelayTime::create(ball.dropDelay),
                                     engine::MoveTo::create(kBallDropSeconds, sprite->getSavedPosition())));
    }
    // The bottles become touchable in the callback of the shelf's move, and the wait for the hint
    // also starts there. The hint's action is tagged so that sugerTouch can cancel it.
    runActionDelay(kBottlesAfter, [this] {
        moveInItem(
            bottleShelf_, bottleShelf_->getPosition(), bottleShelf_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
            [this] {
                setEnabled4Suger(true);
                runActionDelay(kCandyHintAfter, [this] { hint(); })->setTag(kTagCandyHint);
            },
            kMoveInSoundKind);
    });
}

void P016_04::setEnabled4Suger(bool enabled) {
    for (int n = 1; n <= kBottleCount; ++n) {
        GXSkeletonAnimation* bottle = bottles_[static_cast<size_t>(n - 1)];
        bottle->setEnabled(enabled, true);
        bottle->setTag(n);
    }
}

// Decides whether a touch may start a drag. The hints are cancelled before the lock is checked, so
// a tap on a locked bottle silences them too. bottleDropped_ is cleared for each new touch, since
// sugerEnded uses it to tell a drop from a miss.
bool P016_04::sugerTouch(GXSkeletonAnimation* bottle) {
    Common::sound.play(kTouchSound);
    candyTouched_ = true;
    if (candyHintShown_) HVTipHelper::stopFingerDragTip(_sceneJson);
    stopActionByTag(kTagCandyHint);
    stopActionByTag(kTagCandyHintLater);
    bottleDropped_ = false;
    // A locked bottle's tap opens the lock's dialog; a paid one is poured from `enableItemClicked`.
    if (KmClickItem(bottle)) return false;
    bottle->setLocalZOrder(kHeldZOrder);
    return true;
}

// All bottles are disabled before the pour begins, so no second one can be picked up while the
// first is on its way.
bool P016_04::sugerMove(GXSkeletonAnimation* bottle, GXTouchEvent* event) {
    return cooking::dragOntoTarget(bottle, down_, event, bottleDropped_, [this, bottle] {
        setEnabled4Suger(false);
        dropSuger(bottle);
    });
}

void P016_04::sugerEnded(GXSkeletonAnimation* bottle) {
    if (bottleDropped_) return;
    cooking::flyBack(bottle, [this, bottle] {
        // The raised z-order is kept until the bottle is back, so it does not slip behind its
        // neighbours in flight.
        bottle->setLocalZOrder(bottle->getSavedZOrder());
        hintlater();
    });
}

// Reached both from a drag onto the slush and from enableItemClicked after a payment. It puts the
// candy into the hidden dish at once, while the candy on screen appears later, during pour.
void P016_04::dropSuger(GXSkeletonAnimation* bottle) {
    // The candy is poured once: a paid bottle's answer arriving after a drop changes nothing.
    if (candyPoured_) return;
    candyPoured_ = true;
    // The picture is set before the copy is made so that the copy has it too. The copy also takes
    // over the opacity of 0 from inithide, hence the 255 on the next line.
    suger_->loadSpriteTexture(numbered(kCandyPicture, bottle->getTag()), false, true);
    if (GXBase* copy = suger_->cloneToNode(dish_, dishZ_, false, true)) copy->nodeInstance()->setOpacity(255);
    ++dishZ_;

    // The pour point is a child of the bottle shelf, so its place is read now, before the shelf
    // slides out. The bottle is handed to the layout so that it does not leave with the shelf and
    // so that the target is in its parent's coordinates.
    const Vec2 target = _sceneJson->convertToNodeSpace(cooking::worldPositionOf(pourPoint_));
    GameUtils::layerChange(bottle, _sceneJson, 0.0f);
    bottle->setLocalZOrder(kPouringZOrder);
    bottle->runAction(engine::Sequence::create(engine::MoveTo::create(kToPourPointSeconds, target),
                                               engine::CallFunc::create([this, bottle] { pour(bottle); })));
    const Vec2 at = bottleShelf_->getPosition();
    moveOutItem(bottleShelf_, at, Vec2(at.x + _winSize.width, at.y), kMoveOutDelay, kMoveOutSeconds, nullptr, 0);
}

void P016_04::pour(GXSkeletonAnimation* bottle) {
    // Set before the animation starts, so its end cannot be missed.
    bottle->setCompleteListener([this, bottle](int track, int) {
        // Once: a later completion of the track finds the pour ended.
        if (track != kPourTrack || pourDone_) return;
        pourDone_ = true;
        pourEnded(bottle);
    });
    bottle->playAnimation(kPourAnimation, false, kPourTrack);
    // The fade takes as long as the animation, so the candy is fully visible when the bottle stops
    // pouring.
    suger_->runAction(engine::FadeIn::create(animationSeconds(bottle, kPourAnimation)));
    runActionDelay(kPourSoundAfter, [this] {
        Common::sound.play(kPourSound);
        runActionDelay(kPourSoundSeconds, [] { Common::sound.stop(kPourSound); });
    });
}

void P016_04::pourEnded(GXSkeletonAnimation* bottle) {
    const Vec2 at = bottle->getPosition();
    moveOutItem(bottle, at, Vec2(at.x + _winSize.width, at.y), kMoveOutDelay, kMoveOutSeconds, nullptr, 0);
    // Counted from the end of the pour, alongside the bottle's way out, not after it.
    runActionDelay(kDecorateAfterPour, [this] { startWithDecorate(); });
}

// ---- decorating ----

void P016_04::startWithDecorate() {
    moveInItem(decoShelf_, decoShelf_->getPosition(), decoShelf_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
               nullptr, kMoveInSoundKind);
    // The shelf needs 0.5 s of delay and 0.5 s of movement, so its items become usable at 1.0 s,
    // when it has arrived. Next appears at the same time, so the page can be left without any
    // decoration.
    runActionDelay(kShelfReadyAfter, [this] {
        shelf_->setItemsEnabled(true);
        showNextButton();
        if (isNeedShowPettips(decoShelf_)) showPettips();
        shelf_->scheduleFirstHint(kDecorationHintAfter);
    });
}

// Continues after a lock was paid with hearts. The key part is the layout name of the shelf the
// item belongs to. The bottle number is checked against 1 to 6 because bottle(n) indexes the array
// without a check.
void P016_04::enableItemClicked(UnlockType type, const std::string& keyPart, int number) {
    if (type != UNLOCK_PAID_WITH_HEARTS || !ready_) return;
    if (keyPart == kDecoShelfName) {
        shelf_->placeUnlocked(number);
    } else if (keyPart == kBottleShelfName && number >= 1 && number <= kBottleCount) {
        setEnabled4Suger(false);
        dropSuger(bottle(number));
    }
}

// ---- hints ----

void P016_04::hint() {
    if (candyTouched_) return;
    candyHintShown_ = true;
    GXSkeletonAnimation* from = bottles_[static_cast<size_t>(GXUtils::randomInt(kBottleCount))];
    // The finger lives in the layout: the bottle's place is taken there from the screen.
    HVTipHelper::playFingerDragTip(_sceneJson, _sceneJson->convertToNodeSpace(cooking::worldPositionOf(from)),
                                   down_->getPosition(), 0.0f, cooking::kHintRepeatForever, nullptr,
                                   kHintMoveFromDistance, cooking::kHintPause);
}

void P016_04::hintlater() {
    stopActionByTag(kTagCandyHintLater);
    runActionDelay(kCandyHintAgainAfter, [this] { hint(); })->setTag(kTagCandyHintLater);
}

// ---- next ----

void P016_04::onNextButtonClick(engine::Node* node, GXTouchEvent* event) {
    // The same button serves two steps, told apart by photoStage_: the first press hands the dish
    // over, the next one shows the stars.
    PBase::onNextButtonClick(node, event);
    if (_cameraButton) _cameraButton->setVisible(false);
    if (!ready_) return;
    if (!photoStage_) {
        handOver();
        return;
    }
    showStars(GameSaveData::getInstance()->getFull3Love() ? kStarsWithWish : kStarsWithout);
}

void P016_04::handOver() {
    GameSaveData* save = GameSaveData::getInstance();
    // Done while the shelf still has its decorations, before they go to the dish. Their names are
    // numbers from 1 and the recipe list counts from 0: "5" is stored as 4.
    for (GXSprite* decoration : shelf_->placed())
        addIndexToBranchRecipeList(std::atoi(decoration->getName().c_str()) - 1);
    shelf_->handOver(dish_, dishZ_ + kDecorationsAboveDish);
    dish_->setPosition(-cooking::worldPositionOf(cup_));
    save->saveMiniGameFood(dish_);
    decoShelf_->setVisible(false);
    if (save->getFull3Love() && _starProgressBar) _starProgressBar->lightToStar(kStarsWithWish, true, true);
    shelf_->cancelHint3();
    hidePettips();
    if (GXSkeletonAnimation* pinch = shelf_->pinchTip()) pinch->setVisible(false);
    showGameFoodPhoto(_sceneJson, true);
    photoStage_ = true;
    // Next comes back after a pause, and by then photoStage_ sends the press to the stars.
    runActionDelay(kNextAgainAfter, [this] { showNextButton(); });
}

// ---- photos ----

void P016_04::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    // Without a completed set-up shelf_ may be null, so nothing below may run.
    if (!ready_) return;
    shelf_->onSnapshotBefore();
    hidePettips();
}

void P016_04::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    if (ready_) shelf_->onSnapshotClosed();
}

namespace {
// Built during static initialisation: it ties the game number to the page's factory and its
// preload function, so no other code here has to call them.
const PLoader registration(GAME_FRUIT_SLUSH_4, &P016_04::createSceneNode, &P016_04::asyncLoadSceneResource);
}  // namespace
