/*
 * Runs a page where one of five flavours is picked from a scrolling list. Building the page finds
 * the list and its items with touches off; starting it sweeps the items across and back, then
 * opens the list and gives the first hint. A per-frame watcher compares the list's position with
 * the last one and pushes the hint back while it moves. A tap closes the list, stores the flavour
 * in the shared save data and loads the dipping page, which reads it from there. The ready flag
 * guards the start and photo handlers, which would otherwise use a missing list.
 */
#include "cooking/icecream/P010.h"

#include <algorithm>
#include <new>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "engine/actions/Actions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXSprite.h"
#include "framework/GXUtilsNumberText.h"
#include "state/GameSaveData.h"
#include "state/HVUtils.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p010_icecream.json";

// Nodes of the layout: the list, and in it the five flavours in list order, each with the companion that
// moves along in the opening sweep. A flavour's number (and its tag) is its place in the list from 1.
constexpr const char* kListName = "selectList";
struct Flavour {
    const char* item;
    const char* companion;
};
constexpr Flavour kFlavours[] = {
    {"001", "001_s"}, {"002", "002_s"}, {"003", "003_s"}, {"004", "004_s"}, {"005", "005_s"},
};

// Set-up: the extra travel before the first and after the last flavour.
constexpr float kListEndSpace = 100.0f;

// The per-frame list watcher.
constexpr const char* kWatcherKey = "selectMove";

// Hints.
constexpr int kTagHint = 75444484;
constexpr float kHintAfter = 5.0f;
constexpr int kTipPulse = 0;
constexpr float kTipDelay = 0.0f;
constexpr int kTipDefaultRepeat = 0;
constexpr bool kTipForever = true;
constexpr float kTipPause = 5.0f;
constexpr float kTipTime = 1.0f;

// The opening sweep.
constexpr float kStarBarDelay = 1.0f;
constexpr float kSweepSeconds = 0.5f;
constexpr float kListOpensAfter = 1.2f;

// The choice.
constexpr const char* kTapSound = "Common:010";
constexpr const char* kChosenSound = "P010:001";
constexpr const char* kChosenParticles[] = {"pattern", "bigdecoB"};
constexpr int kParticleZOrder = 200;
constexpr float kNextStepAfter = 1.5f;

}  // namespace

engine::Node* P010::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P010();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

GameNumber P010::getGameNumber() const { return GAME_ICE_CREAM; }

bool P010::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!ready_) return false;
    // Scheduled only once set-up has succeeded, because the watcher uses the list without a null
    // check.
    schedule([this](float) { watchList(); }, kWatcherKey);
    return true;
}

void P010::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) {
        engine::log("P010: layout \"%s\" cannot be built", file.c_str());
        return;
    }
    // The order matters: the second step looks up the flavours inside the list found by the first,
    // and is skipped when that one fails.
    ready_ = initData() && initVecSelect();
}

// ---- set-up ----

bool P010::initData() {
    hintedItem_ = nullptr;
    listMoving_ = false;
    lastListX_ = 0.0f;
    // Cleared at set-up, so a true value left by an earlier dish cannot count for this one; a
    // right choice sets it again.
    GameSaveData::getInstance()->setFull3Love(false);
    list_ = _sceneJson->getSubScrollLayer(kListName);
    if (!list_) {
        engine::log("P010: layout \"%s\" has no node \"%s\"", kLayoutFile, kListName);
        return false;
    }
    list_->setPositionX(_visibleOrigin.x);
    list_->setScrollFirstLastSpace(kListEndSpace, kListEndSpace);
    list_->resetScrollRectWithBoundingBox();
    const engine::Rect box = list_->getBoundingBox();
    // The touchable window is as wide as the visible screen but keeps the list's own vertical
    // extent.
    list_->setScrollRect(engine::Rect(_visibleOrigin.x, box.getMinY(), _visibleSize.width, box.size.height));
    return true;
}

bool P010::initVecSelect() {
    items_.clear();
    companions_.clear();
    for (const Flavour& flavour : kFlavours) {
        auto* item = dynamic_cast<GXSprite*>(list_->getChildByName(flavour.item));
        if (!item) {
            engine::log("P010: layout \"%s\" has no node \"%s\" in \"%s\"", kLayoutFile, flavour.item, kListName);
            return false;
        }
        // Read before the item is added, so the first flavour gets tag 1 and the fifth tag 5.
        item->setTag(static_cast<int>(items_.size()) + 1);
        item->setEnabled(false, true);
        items_.push_back(item);
        item->noClickMoveEffect();
        item->setOnClick([this, item](engine::Node*, GXTouchEvent*) { onFlavourTap(item); });
        engine::Node* companion = list_->getChildByName(flavour.companion);
        // Without its companion the flavour sweeps alone.
        if (!companion)
            engine::log("P010: layout \"%s\" has no node \"%s\" in \"%s\"", kLayoutFile, flavour.companion, kListName);
        // A missing companion is stored as null to keep both vectors the same length; the sweep
        // uses one index for both.
        companions_.push_back(companion);
    }
    // Taken after the list was moved to the screen's left edge, so the watcher's first frame does
    // not see that shift as scrolling.
    lastListX_ = list_->getPositionX();
    return true;
}

// ---- the list ----

void P010::startGame() {
    PBase::startGame();
    if (_starProgressBar) _starProgressBar->show(true, kStarBarDelay, false);
    if (!ready_) return;
    if (isNeedShowPettips(list_)) showPettips();
    showAllIce();
}

// Moves the items and not the list, so the watcher does not take the sweep for scrolling. With a
// visible width of 1000 and the last flavour at x 1600, each item moves by -600, which brings the
// last one to x 1000, and then back by 600.
void P010::showAllIce() {
    list_->setEnabled(false, true);
    const float dx = _visibleSize.width - items_.back()->getPositionX();
    auto* there = engine::MoveBy::create(kSweepSeconds, Vec2(dx, 0.0f));
    engine::Sequence* sweep = engine::Sequence::create(there, there->reverse());
    for (size_t i = 0; i < items_.size(); ++i) {
        // Each node runs its own clone, since one action instance can serve only one target at a
        // time.
        if (companions_[i]) companions_[i]->runAction(sweep->clone());
        items_[i]->runAction(sweep->clone());
    }
    // The sweep takes twice 0.5 s, so at 1.2 s the items are back in place before touches are let
    // in.
    runActionDelay(kListOpensAfter, [this] {
        openList();
        hint();
    });
}

void P010::openList() {
    listOpen_ = true;
    list_->setEnabled(true, true);
    setItemsEnabled(true);
}

void P010::setItemsEnabled(bool enabled) {
    for (GXSprite* item : items_) item->setEnabled(enabled, true);
}

// Runs every frame. Each frame with movement replaces the hint timer, so the 5 s count from the
// last movement. An exact comparison is enough because a resting list returns the same stored
// value.
void P010::watchList() {
    const float x = list_->getPositionX();
    if (x == lastListX_) {
        listMoving_ = false;
        return;
    }
    lastListX_ = x;
    listMoving_ = true;
    stopHint();
    screenTouch();
}

// Removing the tagged action first leaves a single hint timer pending, however often this is
// called.
void P010::screenTouch() {
    stopActionByTag(kTagHint);
    runActionDelay(kHintAfter, [this] { hint(); })->setTag(kTagHint);
}

// A timer that fires while the list moves does nothing; the watcher has already started another
// one.
void P010::hint() {
    if (listMoving_) return;
    stopHint();
    const float listX = list_->getPositionX();
    // Item positions are relative to the list. With the list at -300 and items at 100, 300 and
    // 500, the sums are -200, 0 and 200, so the third is the first in view and the fourth carries
    // the hint.
    const auto first = std::find_if(items_.begin(), items_.end(),
                                    [listX](const GXSprite* item) { return item->getPositionX() + listX > 0.0f; });
    // The flavour after the first one in view, or that one itself when it is the last.
    if (first != items_.end()) hintedItem_ = first + 1 != items_.end() ? *(first + 1) : *first;
    if (!hintedItem_) return;
    Interaction::tip(hintedItem_, kTipPulse, kTipDelay, kTipDefaultRepeat, kTipForever, kTipPause, kTipTime, nullptr,
                     nullptr);
}

// The pointer is kept after stopping, so the last hinted flavour can still be queried and repeated
// calls are harmless.
void P010::stopHint() {
    if (hintedItem_) Interaction::stopTip(hintedItem_);
}

// ---- the choice ----

void P010::onFlavourTap(GXSprite* item) {
    Common::sound.play(kTapSound);
    // Switched off before anything else happens to the choice, so a second flavour cannot be
    // tapped during the 1.5 s before the next page.
    setItemsEnabled(false);
    stopHint();
    iceTouched(item);
}

void P010::iceTouched(GXSprite* item) {
    // Keeps the end of a photo from opening the list again after the choice.
    listOpen_ = false;
    const int number = gxtext::readInt(item->getName());
    // The recipe index counts from 0: item "003" gives index 2, while its tag 3 is what the save
    // data receives below.
    addIndexToBranchRecipeList(number - 1);
    Common::sound.play(kChosenSound);
    list_->stopAllActions();
    list_->setEnabled(false, true);
    screenTouch();
    GameSaveData* state = GameSaveData::getInstance();
    if (isRightItem(item)) {
        completePettips();
        state->setFull3Love(true);
    }
    state->setTypeOfIcecream(item->getTag());
    Interaction::tip(item, kTipPulse, kTipDelay, kTipDefaultRepeat, kTipForever, kTipPause, kTipTime, nullptr, nullptr);
    for (const char* particles : kChosenParticles) HVUtils::playParticle(particles, item, kParticleZOrder);
    runActionDelay(kNextStepAfter, [] { Loading::gotoScene(GAME_ICE_CREAM_2, nullptr); });
}

// ---- photos ----

void P010::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    if (!ready_) return;
    // Stopped before the picture is taken, so the pulsing does not show in the photo.
    stopHint();
    setItemsEnabled(false);
    list_->setEnabled(false, true);
}

void P010::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    if (!ready_) return;
    // Before the sweep has ended and after a choice the flavours stay as they are: no second choice.
    if (listOpen_) openList();
    screenTouch();
}

namespace {
// The flavour step reads its layout while it is built; the loading screen queues nothing for it.
const PLoader registration(GAME_ICE_CREAM, &P010::createSceneNode, nullptr);
}  // namespace
