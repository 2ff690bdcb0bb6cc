/*
 * Runs one page as a chain of timed steps, where the end of one action starts the next. init
 * builds the layout, checks its nodes, sets up the garnish tray and parks the moving parts; the
 * entry transition then starts slide-in, lid, and finally the teapot's touch. Pouring is driven by
 * pouring_: the drag callbacks set it, update raises the tea while it holds, and teaFull ends the
 * updates and brings up the picker. Picker taps and drag ends go through onItemDragEnd and
 * changeTool to one handler pair per category. The two retained lists and rightTeacup_ carry the
 * player's choices to onNextButtonClick, which turns them into stars and a cloned dish.
 */
#include "cooking/tea/P012_04.h"

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <utility>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "cooking/common/DragHintFinger.h"
#include "cooking/common/GarnishTray.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/NumberedName.h"
#include "engine/WeakNode.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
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
#include "ui/ScrollDoubleLayer.h"
#include "ui/StarProgressBar.h"

namespace {

using cooking::childOf;
using cooking::numbered;
using cooking::placeOf;
using cooking::worldPositionOf;
using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p012_tea004.json";

// Nodes of the layout.
constexpr const char* kCupName = "cup";
constexpr const char* kSaucerName = "down";
constexpr const char* kTeapotName = "teapot";
constexpr const char* kTeaLevelName = "teacup_h";
constexpr const char* kCupPieceFormat = "p%03d";
constexpr const char* kLidName = "teapot_up";
constexpr const char* kStreamName = "Particle_1";
constexpr const char* kHintLayerName = "takepic";
constexpr const char* kTeapotBackName = "back";
constexpr const char* kTeapotFrontName = "front";
constexpr const char* kCupBackName = "teacupback";
constexpr const char* kCupFrontName = "teacup_a";
constexpr const char* kLidStopName = "pos";
constexpr const char* kLidTopName = "pos_up";
constexpr const char* kLidPlaceName = "teapotpos";
constexpr const char* kLidShadowName = "teapot_upshadow";
constexpr const char* kHintStartName = "teapotlayer";
constexpr const char* kPourPlaceName = "posC";
constexpr const char* kMagicPlaceName = "Panel_1";

// Picker categories and pictures.
constexpr const char* kTeapotCategory = "p012_teapot";
constexpr const char* kTeacupCategory = "p012_teacup";
constexpr const char* kDecoCategory = "p012_deco";
constexpr int kCancelItem = 0;
constexpr const char* kTeapotBackPicture = "game/03_minigames/p012/teapot/%03d.png";
constexpr const char* kTeapotFrontPicture = "game/03_minigames/p012/teapot/%03d_f.png";
constexpr const char* kLidPicture = "game/03_minigames/p012/teapot/%03d_up.png";
constexpr const char* kCupBackPicture = "game/03_minigames/p012/teacup/%03d.png";
constexpr const char* kCupFrontPicture = "game/03_minigames/p012/teacup/%03d_a.png";
constexpr const char* kSaucerPicture = "game/03_minigames/p012/teacup/%03d_s.png";
constexpr const char* kMagicParticle = "particles/magic%03d.plist";

// Sounds.
constexpr const char* kGrabSound = "Common:010";
constexpr const char* kArrivedSound = "P006:010";
constexpr const char* kLidSound = "P012:009";
constexpr const char* kPourSound = "P012:013";
constexpr const char* kChangeSound = "Common:060";

// Set-up.
constexpr float kTeaBelowFull = 85.0f;
constexpr float kRightOfView = 300.0f;
constexpr float kCategorySpacing = 30.0f;
constexpr int kHintLayerZOrder = 9900;

// Entry and opening.
constexpr float kStarBarDelay = 1.0f;
constexpr int kEntryStars = 2;
constexpr float kOpeningAfter = 1.5f;
constexpr float kMoveInDelay = 1.0f;
constexpr float kMoveInSeconds = 1.0f;
constexpr int kSaucerSoundKind = 0;
constexpr int kCupSoundKind = 1;
constexpr float kShadowHideAfter = 0.2f;
constexpr float kLidMoveSeconds = 0.5f;
constexpr float kLidSoundAfter = 0.3f;

// Finger hint.
constexpr float kHintDelay = 1.0f;
constexpr float kHintMoveSeconds = 2.0f;

// Pouring.
constexpr int kTeapotIdle = 0;
constexpr int kTeapotBusy = 1;
const engine::Size kWholeSize(1.0f, 1.0f);
constexpr float kTiltSeconds = 0.5f;
constexpr float kPourAngle = 45.0f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kRisePerFrame = 1.0f;
constexpr float kTeaScaleSeconds = 1.0f;
constexpr float kPieceFadeSeconds = 2.0f;
constexpr int kPettipsSide = 2;
constexpr float kPickerAfter = 0.5f;
constexpr float kPickerDelay = 1.0f;
constexpr float kNextAfterPicker = 0.5f;

// Teapot and teacup changes.
constexpr int kFirstMagicParticle = 2;
constexpr int kLastMagicParticle = 3;
constexpr int kMagicPlayedZ = 499;
constexpr int kTeapotMagicZ = 99999;
constexpr int kTeacupMagicZ = 999;

// Decorations.
constexpr int kLastPlaceable = 99;
constexpr float kRefusedCopyRemovedAfter = 1.0f;

// Next.
constexpr int kWishStars = 3;
constexpr int kSaucerDishZ = 1;
constexpr int kCupDishZ = 2;
constexpr float kNextButtonAgain = 0.5f;

/// How the picker's categories route a tap or the end of a drag.
enum class Route { Teapot, Teacup, Decoration };
struct CategoryRoute {
    const char* category;
    Route route;
};
// changeTool searches this table by the item's category string. A category without a row is
// ignored there, so a new picker category needs a row as well as a case in the switch.
constexpr CategoryRoute kRoutes[] = {
    {kTeapotCategory, Route::Teapot},
    {kTeacupCategory, Route::Teacup},
    {kDecoCategory, Route::Decoration},
};

/// The item's drag copy, when its drag made one.
GXSprite* dragCopyOf(GXSprite* item) { return static_cast<GXSprite*>(static_cast<engine::Node*>(item->getUserData())); }

// A null sprite is skipped. That matters for the back and front pictures of teapot and cup, which
// lookUpNodes does not require: without one of them the change goes on with the remaining
// pictures.
void showPicture(GXSprite* sprite, const char* pattern, int number) {
    if (sprite) sprite->loadSpriteTexture(numbered(pattern, number), false, true);
}

}  // namespace

// stars_ starts at the number that onEnterTransitionDidFinish lights, so the result agrees with
// the bar when no wish is met.
P012_04::P012_04() : stars_(kEntryStars), magicParticleNumber_(kFirstMagicParticle) {}

// Gives back the retains taken by keep. A decoration placed from a wished item stands in both
// lists with one retain for each, so releasing it once per list is balanced.
P012_04::~P012_04() {
    for (auto* list : {&placedList_, &rightList_})
        for (GXSprite* sprite : *list) sprite->release();
}

engine::Node* P012_04::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P012_04();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P012_04::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

GameNumber P012_04::getGameNumber() const { return GAME_TEA_4; }

// Asks the tray, not placedList_, and gives 0 as long as init has not created the tray.
int P012_04::getPlacedCount() const { return tray_ ? tray_->placedCount() : 0; }

// The order matters: the nodes are checked before initGameStart uses them without null tests, and
// the tray has its callbacks before the picker exists, so no decoration can be placed unrecorded.
bool P012_04::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P012_04: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    if (!lookUpNodes()) return false;
    tray_ = std::make_unique<cooking::GarnishTray>(this, cooking::kGarnishPages[cooking::kTeaGarnish]);
    if (!tray_->setUp(nullptr)) return false;
    // The tray reports back through these two callbacks, which keep placedList_ and rightList_ in
    // step with what lies on the cup. Both capture this, and the page owns the tray.
    tray_->setBookkeeping([this](GXSprite* decoration, GXSprite* item) { placed(decoration, item); },
                          [this](GXSprite* decoration) { thrown(decoration); });
    initGameStart();
    return true;
}

// ---- set-up ----

bool P012_04::lookUpNodes() {
    // Looks every node up first and tests them together afterwards, so a failed lookup shows up as
    // one log line with the node's name.
    GXLayerJson* layout = _sceneJson;
    cup_ = layout->getSubLayer(kCupName);
    saucer_ = layout->getSubSprite(kSaucerName);
    teapot_ = layout->getSubLayer(kTeapotName);
    teaLevel_ = childOf<GXSprite>(cup_, kTeaLevelName);
    lid_ = layout->getSubSprite(kLidName);
    stream_ = childOf<engine::ParticleSystemQuad>(teapot_, kStreamName);
    hintLayer_ = layout->getSubLayer(kHintLayerName);
    lidStop_ = layout->getSubNode(kLidStopName);
    lidTop_ = layout->getSubNode(kLidTopName);
    // This place is a child of the teapot, so its position is in teapot coordinates. The lid must
    // become a child of the teapot before it can move there.
    lidPlace_ = childOf<engine::Node>(teapot_, kLidPlaceName);
    lidShadow_ = layout->getSubNode(kLidShadowName);
    hintStart_ = layout->getSubNode(kHintStartName);
    pourPlace_ = layout->getSubNode(kPourPlaceName);
    magicPlace_ = layout->getSubNode(kMagicPlaceName);
    // Pairs each pointer with its layout name for the log. A node that later code uses without a
    // null test belongs in this list.
    std::vector<std::pair<const void*, std::string>> required = {
        {cup_, kCupName},           {saucer_, kSaucerName},       {teapot_, kTeapotName},
        {teaLevel_, kTeaLevelName}, {lid_, kLidName},             {stream_, kStreamName},
        {hintLayer_, kHintLayerName}, {lidStop_, kLidStopName},   {lidTop_, kLidTopName},
        {lidPlace_, kLidPlaceName}, {lidShadow_, kLidShadowName}, {hintStart_, kHintStartName},
        {pourPlace_, kPourPlaceName}, {magicPlace_, kMagicPlaceName},
    };
    // Layout names count from 1 while the array counts from 0: index 0 holds p001 and index 6
    // holds p007.
    for (int i = 0; i < kCupPieceCount; ++i) {
        const std::string name = numbered(kCupPieceFormat, i + 1);
        cupPieces_[i] = childOf<GXSprite>(cup_, name.c_str());
        required.emplace_back(cupPieces_[i], name);
    }
    // Stops at the first missing node, so a layout with several gaps reports them one run at a
    // time.
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P012_04: layout \"%s\" has no node \"%s\"", kLayoutFile, name.c_str());
        return false;
    }
    return true;
}

void P012_04::initGameStart() {
    using namespace std::placeholders;
    // The layout positions are saved before cup and saucer are pushed off screen further down;
    // gameStartShow slides them back to these saved values.
    cup_->saveCurrentPosition();
    saucer_->saveCurrentPosition();

    teapot_->saveCurrentGlobalZOrder();
    teapot_->setAnchorPoint(Vec2(0.5f, 0.5f));
    teapot_->noClickMoveEffect();
    teapot_->saveCurrentPosition();
    teapot_->saveCurrentRotation();
    // The tag is the teapot's grab state: busy from the moment it is grabbed, idle again only when
    // it has flown home without pouring.
    teapot_->setTag(kTeapotIdle);
    // Stays disabled until putLidOn has seated the lid, so the teapot cannot be dragged away in
    // the middle of the lid's animation.
    teapot_->setEnabled(false, true);
    teapot_->saveCurrentZOrder();
    teapot_->setOnTouchAble(std::bind(&P012_04::onDownWatorSwitchTouchAble, this, _1, _2));
    teapot_->setOnWillMoveTo(std::bind(&P012_04::onDownWatorSwitchWillMoveTo, this, _1, _2));
    teapot_->setOnTouchEnded(std::bind(&P012_04::onDownWatorSwitchTouchEnded, this, _1, _2));

    // Position and scale are saved at the full level and then lowered. update climbs to the saved
    // height and startTeaGrowth returns to the saved scale, so saving after the change would leave
    // the cup empty.
    teaLevel_->saveCurrentPosition();
    teaLevel_->saveCurrentScale();
    teaLevel_->setPositionY(teaLevel_->getPositionY() - kTeaBelowFull);
    teaLevel_->setScale(0.0f);

    // The pieces are made transparent but keep their layout opacity as the saved value, which the
    // fade in startTeaGrowth uses as its goal.
    for (GXSprite* piece : cupPieces_) {
        piece->saveCurrentPosition();
        piece->saveCurrentOpacity();
        piece->setOpacity(0);
    }

    // An empty, hidden container that receives the clones of saucer and cup at the first Next. If
    // it cannot be created the page still runs, because the cloning tests for null.
    dishLayer_ = engine::createAutoreleased<GXLayer>();
    if (dishLayer_) {
        _sceneJson->addChild(dishLayer_);
        dishLayer_->setVisible(false);
        dishLayer_->setAnchorPoint(Vec2(0.5f, 0.5f));
        dishLayer_->setIgnoreAnchorPointForPosition(false);
        // Must be read before the cup is moved off screen below, otherwise the dish would be
        // placed outside the view.
        dishLayer_->setPosition(cup_->getPosition());
    }

    // Measured from the right edge of the visible area: with that edge at 1000, cup and saucer
    // wait at x = 1300.
    const float offScreen = getVisibleRect().getMaxX() + kRightOfView;
    cup_->setPositionX(offScreen);
    saucer_->setPositionX(offScreen);

    initScrollDecorate();
    hintLayer_->setLocalZOrder(kHintLayerZOrder);
    // Keeps the tea stream from showing until the tilted teapot restarts it.
    stream_->stopSystem();
}

void P012_04::initScrollDecorate() {
    // The picker is optional: when it cannot be created the setup returns here, and the other uses
    // of picker_ test it first.
    picker_ = ScrollDoubleLayer::create(kDirectionRight, this);
    if (!picker_) return;
    // The leading 3 is the number of category names that follow and has to change together with
    // them.
    picker_->initCategoryIcons(3, kCategorySpacing, kTeapotCategory, kTeacupCategory, kDecoCategory);
    // Taps and drag ends share one handler. changeTool tells them apart by whether the item
    // carries a drag copy in its user data.
    const auto itemDone = [this](engine::Node* node, GXTouchEvent* event) { onItemDragEnd(node, event); };
    picker_->_itemClickCallback = itemDone;
    picker_->_itemDragEndCallback = itemDone;
    picker_->_closedCallback = [] {};
    picker_->updataCloseBtn();
    keepOutOfPhotos(picker_);
}

// ---- entry ----

void P012_04::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kEntryStars, false, true);
    }
    runActionDelay(kOpeningAfter, [this] { gameStartShow(); });
}

// Both pieces use the same delay and duration, but the cup's move alone carries the callback that
// continues the sequence.
void P012_04::gameStartShow() {
    moveInItem(saucer_, saucer_->getPosition(), saucer_->getSavedPosition(), kMoveInDelay, kMoveInSeconds, nullptr,
               kSaucerSoundKind);
    moveInItem(cup_, cup_->getPosition(), cup_->getSavedPosition(), kMoveInDelay, kMoveInSeconds,
               [this] { putLidOn(); }, kCupSoundKind);
}

// The lid takes three moves of 0.5 s with a 0.3 s pause before the last, so the teapot can be
// grabbed about 1.8 s after this call.
void P012_04::putLidOn() {
    Common::sound.play(kArrivedSound);
    // A weak reference, so the delayed call finds null instead of a dead pointer if the shadow is
    // gone by then.
    engine::WeakNode<engine::Node> shadow(lidShadow_);
    runActionDelay(kShadowHideAfter, [shadow] {
        if (engine::Node* node = shadow.get()) node->setVisible(false);
    });
    auto* intoTeapot = engine::CallFunc::create([this] {
        Common::sound.play(kLidSound);
        // Reparents the lid so that it follows the teapot's later moves and tilt. From here on its
        // position and z-order are relative to the teapot, the same as those of lidPlace_.
        GameUtils::layerChange(lid_, teapot_, 0.0f);
        lid_->setLocalZOrder(lidPlace_->getLocalZOrder() + 1);
        lid_->runAction(engine::Sequence::create(engine::MoveTo::create(kLidMoveSeconds, lidPlace_->getPosition()),
                                                 engine::CallFunc::create([this] {
                                                     // Hint and touch start together at the very end, so
                                                     // the finger does not invite a drag that would be
                                                     // refused.
                                                     fingerTip();
                                                     teapot_->setEnabled(true, true);
                                                 })));
    });
    // The first two targets are converted by placeOf for the lid's current parent. The reparenting
    // comes last, since it would make those coordinates wrong.
    lid_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kLidMoveSeconds, placeOf(lidStop_, lid_)),
        engine::MoveTo::create(kLidMoveSeconds, placeOf(lidTop_, lid_)),
        engine::CallFunc::create([this] { teapot_->setLocalZOrder(cup_->getLocalZOrder() - 1); }),
        engine::DelayTime::create(kLidSoundAfter), intoTeapot));
}

// ---- hints ----

void P012_04::fingerTip() {
    // The start marker and the cup have parents of their own, so both points go through world
    // coordinates into the hint layer's space.
    const Vec2 from = hintLayer_->convertToNodeSpace(worldPositionOf(hintStart_));
    const Vec2 to = hintLayer_->convertToNodeSpace(worldPositionOf(cup_));
    cooking::playDragHint(hintLayer_, from, to, kHintDelay, kHintMoveSeconds);
}

void P012_04::stopFingerTip() { HVTipHelper::stopFingerDragTip(hintLayer_); }

// ---- pouring ----

bool P012_04::onDownWatorSwitchTouchAble(engine::Node* /*node*/, GXTouchEvent* /*event*/) {
    // Sound, hint and start marker are handled before the busy test, so a refused grab also ends
    // the hint.
    Common::sound.play(kGrabSound);
    stopFingerTip();
    hintStart_->setVisible(false);
    // Refuses a new grab while the teapot is still flying home from the last one; two move actions
    // would otherwise pull at it.
    if (teapot_->getTag() == kTeapotBusy) return false;
    teapot_->setTag(kTeapotBusy);
    // Above the cup during the drag; teaFull puts it back one below the cup after the pour.
    teapot_->setLocalZOrder(cup_->getLocalZOrder() + 1);
    return true;
}

bool P012_04::onDownWatorSwitchWillMoveTo(engine::Node* /*node*/, GXTouchEvent* event) {
    // Returning true lets the teapot follow the finger. The first overlap with the cup returns
    // false and turns the drag into a pour.
    if (!GameUtils::isNodeIntersectOtherNode(teapot_, cup_, kWholeSize, kWholeSize)) return true;
    stopFingerTip();
    if (pouring_) return true;
    // Set before the touch is ended, because onDownWatorSwitchTouchEnded chooses between flying
    // home and pouring by this flag. It is not cleared afterwards.
    pouring_ = true;
    teapot_->endThisTouch(event->touch);
    return false;
}

void P012_04::onDownWatorSwitchTouchEnded(engine::Node* /*node*/, GXTouchEvent* /*event*/) {
    stopFingerTip();
    // Released away from the cup: the tag goes back to idle only on arrival, 0.5 s later.
    if (!pouring_) {
        teapot_->runAction(engine::Sequence::create(engine::MoveTo::create(kReturnSeconds, teapot_->getSavedPosition()),
                                                    engine::CallFunc::create([this] {
                                                        teapot_->setTag(kTeapotIdle);
                                                        Common::sound.play(kArrivedSound);
                                                    })));
        return;
    }
    // The teapot is not enabled again after this, so the page has a single pour.
    teapot_->setEnabled(false, true);
    // Half a second to the pouring place and half a second to tilt by 45 degrees. Updates start
    // only after that, so the tea does not rise before the stream runs.
    teapot_->runAction(engine::Sequence::create(engine::MoveTo::create(kTiltSeconds, placeOf(pourPlace_, teapot_)),
                                                engine::RotateTo::create(kTiltSeconds, kPourAngle),
                                                engine::CallFunc::create([this] {
                                                    Common::sound.play(kPourSound);
                                                    stream_->resetSystem();
                                                    scheduleUpdate();
                                                })));
}

void P012_04::update(float /*dt*/) {
    if (!pouring_) return;
    // Counts frames, not seconds: dt is unused, so the pour lasts longer at a lower frame rate.
    // The min keeps the last step from passing the full height, and the update after reaching it
    // calls teaFull.
    const float fullY = teaLevel_->getSavedPosition().y;
    if (teaLevel_->getPositionY() < fullY) {
        teaLevel_->setPositionY(std::min(teaLevel_->getPositionY() + kRisePerFrame, fullY));
        if (!teaGrowthStarted_) startTeaGrowth();
        return;
    }
    teaFull();
}

// Runs beside the rise, which goes on in update; the flag keeps later frames from starting a
// second scale action. The cup pieces fade in once the tea has its full scale.
void P012_04::startTeaGrowth() {
    teaGrowthStarted_ = true;
    teaLevel_->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kTeaScaleSeconds, teaLevel_->getSavedScale()), engine::CallFunc::create([this] {
            for (GXSprite* piece : cupPieces_) piece->runActionFadeInSavedOpacity(kPieceFadeSeconds, 0.0f, true, 0, false);
        })));
}

// Unscheduling comes first, so this runs once. The pouring sound goes on until the teapot has been
// righted and is home, about 1 s after the stream stops.
void P012_04::teaFull() {
    unscheduleUpdate();
    stream_->stopSystem();
    teapot_->runAction(engine::Sequence::create(
        engine::RotateTo::create(kReturnSeconds, 0.0f), engine::MoveTo::create(kReturnSeconds, teapot_->getSavedPosition()),
        engine::CallFunc::create([this] {
            Common::sound.stop(kPourSound);
            Common::sound.play(kArrivedSound);
            teapot_->setLocalZOrder(cup_->getLocalZOrder() - 1);
            showPettips(static_cast<SKE_DIR>(kPettipsSide));
            // Counted from the teapot's arrival, the picker is called after 0.5 s and Next after 1
            // s. Next also appears when there is no picker, so the page can be finished.
            runActionDelay(kPickerAfter, [this] {
                if (picker_) picker_->show(true, kPickerDelay, true);
                pickerShown_ = true;
                runActionDelay(kNextAfterPicker, [this] { showNextButton(); });
            });
        })));
}

// ---- picker ----

void P012_04::onItemDragEnd(engine::Node* node, GXTouchEvent* /*event*/) {
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!item) return;
    // The item's user tag is its number. 0 means cancel and is tested before the category, so it
    // works the same in whichever category it stands.
    const int number = static_cast<int>(item->getUserTag());
    if (number == kCancelItem) {
        cancelLastDecoration(item);
        if (picker_) picker_->resumeScroll(item);
        return;
    }
    changeTool(item, item->getUserString(), number, true);
}

// A drag copy means the item was dropped and the target has to be checked; no copy means a tap,
// which applies at once. In both cases the picker has to get resumeScroll for the item, either
// here or in the called handler.
void P012_04::changeTool(GXSprite* item, const std::string& category, int number, bool /*animated*/) {
    const auto row = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                  [&category](const CategoryRoute& route) { return category == route.category; });
    if (row == std::end(kRoutes)) return;
    GXSprite* copy = dragCopyOf(item);
    switch (row->route) {
        case Route::Teapot:
            if (copy) {
                changeSpriteLodCha(copy, item, number);
            } else {
                changeSpriteLodCha(item, number);
                if (picker_) picker_->resumeScroll(item);
            }
            return;
        case Route::Teacup:
            if (copy) {
                changeSpriteLodBei(copy, item, number);
            } else {
                changeSpriteLodBei(number, item);
                if (picker_) picker_->resumeScroll(item);
            }
            return;
        case Route::Decoration:
            // Tested before the tray is asked, for taps and drops alike.
            if (getPlacedCount() > kLastPlaceable) {
                if (picker_) picker_->resumeScroll(item);
                return;
            }
            if (copy) changeSpriteLodShi(copy, item, number);
            else changeSpriteLodShi(item, number);
            return;
    }
}

// Accepts a copy that lies exactly on its item, as after a touch without movement, or one over an
// opaque point of the target. With a null target only the first case can succeed. A refusal has
// already resumed the picker, so callers simply return.
bool P012_04::acceptsDrop(GXSprite* copy, GXSprite* item, engine::Node* target) {
    const bool atItsItem = worldPositionOf(copy) == worldPositionOf(item);
    if (atItsItem || (target && GameUtils::isOpacityPoint(target, target->convertToNodeSpace(worldPositionOf(copy)),
                                                           kWholeSize, true)))
        return true;
    if (picker_) picker_->resumeScroll(item);
    return false;
}

// Drop version: checks the target, then hands over to the two-argument version, which changes the
// pictures for taps too.
void P012_04::changeSpriteLodCha(GXSprite* copy, GXSprite* item, int number) {
    if (!acceptsDrop(copy, item, childOf<engine::Node>(teapot_, kTeapotBackName))) return;
    changeSpriteLodCha(copy, number);
    if (picker_) picker_->resumeScroll(item);
}

void P012_04::changeSpriteLodCha(GXSprite* /*sprite*/, int number) {
    showPicture(childOf<GXSprite>(teapot_, kTeapotBackName), kTeapotBackPicture, number);
    showPicture(childOf<GXSprite>(teapot_, kTeapotFrontName), kTeapotFrontPicture, number);
    showPicture(lid_, kLidPicture, number);
    // Played on the layout, as magicPlace_ gives the position in that space.
    playChangeParticle(_sceneJson, magicPlace_, kTeapotMagicZ);
}

void P012_04::changeSpriteLodBei(GXSprite* copy, GXSprite* item, int number) {
    if (!acceptsDrop(copy, item, childOf<engine::Node>(cup_, kCupBackName))) return;
    changeSpriteLodBei(number, copy);
    if (picker_) picker_->resumeScroll(item);
}

// Shared by taps and drops. Unlike a teapot, a teacup also changes the recipe list and can fulfil
// a wish.
void P012_04::changeSpriteLodBei(int number, GXSprite* item) {
    GXSprite* cupBack = childOf<GXSprite>(cup_, kCupBackName);
    showPicture(cupBack, kCupBackPicture, number);
    showPicture(childOf<GXSprite>(cup_, kCupFrontName), kCupFrontPicture, number);
    showPicture(saucer_, kSaucerPicture, number);
    playChangeParticle(cup_, cupBack, kTeacupMagicZ);
    // Recipe indices count from 0, so teacup 3 is index 2. The old index goes out before the new
    // one comes in; the other way round, choosing the same teacup twice would remove it again.
    delIndexFromBranchRecipeList(previousTeacupIndex_);
    previousTeacupIndex_ = number - 1;
    addIndexToBranchRecipeList(number - 1);
    // Overwritten at each change, so replacing a wished teacup by another one takes its star away
    // again.
    rightTeacup_ = isRightItem(item);
    if (rightTeacup_) completePettips();
}

// The place's position is used unconverted, so it must be in the parent's coordinates: the layout
// goes with magicPlace_, the cup with its own back picture.
void P012_04::playChangeParticle(engine::Node* parent, const engine::Node* place, int zOrder) {
    // Wraps before use, giving 2, 3, 2, 3 and so on. Between calls the counter can therefore stand
    // at 4.
    if (magicParticleNumber_ > kLastMagicParticle) magicParticleNumber_ = kFirstMagicParticle;
    Common::sound.play(kChangeSound);
    const std::string file = numbered(kMagicParticle, magicParticleNumber_);
    if (engine::ParticleSystemQuad* particle = HVUtils::playParticle(file.c_str(), parent, kMagicPlayedZ)) {
        if (place) particle->setPosition(place->getPosition());
        particle->setLocalZOrder(zOrder);
        particle->resetSystem();
    }
    ++magicParticleNumber_;
}

void P012_04::changeSpriteLodShi(GXSprite* copy, GXSprite* item, int number) {
    if (tray_->drop(copy, number)) {
        if (picker_) picker_->resumeScroll(item);
        return;
    }
    // The tray slides the refused copy back; it leaves the picker once it is home.
    engine::WeakNode<GXSprite> held(item);
    // The item is held weakly, since it may be gone when the second is over; then there is nothing
    // to resume.
    runActionDelay(kRefusedCopyRemovedAfter, [this, held] {
        if (GXSprite* back = held.get())
            if (picker_) picker_->resumeScroll(back);
    });
}

void P012_04::changeSpriteLodShi(GXSprite* item, int number) {
    item->setTag(number);
    tray_->RandomGarnish(item, number);
    if (picker_) picker_->resumeScroll(item);
}

// Does nothing when no decoration is left. The entry leaves the list before the throw, so a call
// to thrown for it finds no second entry to release, and the list's retain keeps the node alive
// until throwAway has returned.
void P012_04::cancelLastDecoration(GXSprite* item) {
    if (placedList_.empty()) return;
    GXSprite* last = placedList_.back();
    placedList_.pop_back();
    tray_->throwAway(last, item->getPositionY());
    last->release();
}

// Each placed decoration is recorded for the cancel item; one from a wished item is recorded a
// second time for the stars.
void P012_04::placed(GXSprite* decoration, GXSprite* item) {
    keep(placedList_, decoration);
    if (!isRightItem(item)) return;
    completePettips();
    // The decoration stands for its wished item, so that throwing it off takes exactly its own wish along.
    keep(rightList_, decoration);
}

void P012_04::thrown(GXSprite* decoration) {
    // Its own entries leave the lists, wherever they stand: the cancel item must never throw a node that is gone,
    // and a wish counts only while its decoration is on the dish.
    drop(rightList_, decoration);
    drop(placedList_, decoration);
}

// Erases before releasing, so the list does not hold a pointer to a node whose last reference has
// just gone.
void P012_04::drop(std::vector<GXSprite*>& list, GXSprite* sprite) {
    const auto entry = std::find(list.begin(), list.end(), sprite);
    if (entry == list.end()) return;
    list.erase(entry);
    sprite->release();
}

// The vectors hold plain pointers, so the retain here is what keeps a listed sprite alive. It is
// matched by drop, cancelLastDecoration or the destructor.
void P012_04::keep(std::vector<GXSprite*>& list, GXSprite* sprite) {
    sprite->retain();
    list.push_back(sprite);
}

// ---- next and photo ----

void P012_04::onNextButtonClick(engine::Node* node, GXTouchEvent* event) {
    PBase::onNextButtonClick(node, event);
    // photoStage_ is set at the end of the first press, so the second one ends here and the dish
    // is not cloned or saved twice.
    if (photoStage_) {
        showStars(stars_);
        return;
    }
    // Hidden before the photo is taken, so that the hint is not on screen with the dish.
    if (GXSkeletonAnimation* pinchTip = tray_->pinchTip()) pinchTip->setVisible(false);
    // One wished decoration still on the cup, or a wished teacup, is enough for 3 stars; further
    // ones add nothing.
    if (!rightList_.empty() || rightTeacup_) {
        if (_starProgressBar) _starProgressBar->lightToStar(kWishStars, true, true);
        stars_ = kWishStars;
    }
    if (dishLayer_) {
        // The saucer gets the lower z-order so that it lies under the cup. The dish layer must be
        // filled before it is passed to saveMiniGameFood below.
        saucer_->cloneToNode(dishLayer_, kSaucerDishZ, false, true);
        cup_->cloneToNode(dishLayer_, kCupDishZ, false, true);
    }
    hidePettips();
    GameSaveData::getInstance()->saveMiniGameFood(dishLayer_);
    showNextButton();
    photoStage_ = true;
    showGameFoodPhoto(_sceneJson, true);
    runActionDelay(kNextButtonAgain, [this] { showNextButton(); });
}

namespace {
// Constructed during static initialisation, which ties this page's factory and its layout preload
// to the game number.
const PLoader registration(GAME_TEA_4, &P012_04::createSceneNode, &P012_04::asyncLoadSceneResource);
}  // namespace
