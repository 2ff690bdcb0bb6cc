/*
 * Serves the finished ice cream: the choices stored by the earlier steps decide the pictures, the
 * player drags the topping tray over to pour, and a decoration shelf follows. Touch handlers,
 * timed sequences and completion callbacks pass control from tray to pour to shelf to next button.
 * Alongside the visible layout, a hidden layer collects clones of the plate, the ice cream and the
 * toppings in drawing order; the shelf's decorations join them at the first tap on the next
 * button, and the result is saved as the food. That tap also shows the photo, and a second one
 * shows the stars.
 */
#include "cooking/icecream/P010_04.h"

#include <cstdio>
#include <new>
#include <utility>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/NumberedName.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameSaveData.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p010_icecream004.json";

// Nodes of the layout.
constexpr const char* kShelfName = "shelf";
constexpr const char* kTrayName = "panel_plate";
constexpr const char* kTrayPlateName = "plate";
constexpr const char* kTrayPictureName = "p%03d";
constexpr const char* kToppingsName = "icecream_candy";
constexpr const char* kIceCreamName = "icecream";
constexpr const char* kServingPlateName = "panzi";

// Pictures and particles: the ice cream by dip (1 chocolate, 2 pink) and flavour, its toppings by flavour and
// topping.
constexpr const char* kIceCreamPictures[] = {"game/03_minigames/p010/choco/00%d.png",
                                             "game/03_minigames/p010/pink/00%d.png"};
constexpr const char* kToppingPicture = "game/03_minigames/p010/icecream_candy/%03d_%03d.png";
constexpr const char* kPourParticle = "candy%03d";
constexpr int kFlavourCount = 5;

constexpr const cooking::ShelfParams& kShelfParams = cooking::kShelfPages[cooking::kIceCreamShelf];

// Set-up.
constexpr float kTrayRotation = 0.0f;
const Vec2 kDishAnchor(0.5f, 0.5f);
constexpr int kTrayPicturesAbovePlate = 10;

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kStarsSoFar = 2;
constexpr float kTrayInDelay = 1.5f;
constexpr float kTrayHintAfter = 1.5f;

// The tray.
constexpr unsigned int kHintRepeatForever = 4294967294u;
constexpr float kHintMoveTime = 0.0f;
constexpr float kHintPause = 5.0f;
constexpr const char* kTouchSound = "Common:010";
/// Where the tray pours, in its parent's space.
const engine::Rect kPourRect(404.0f, 208.0f, 180.0f, 320.0f);
constexpr float kPourPlaceLeft = 20.0f;
constexpr float kToPourSeconds = 0.5f;
// Equal to kToPourSeconds, so the tilt begins just as the tray reaches its pouring place; change
// the two together.
constexpr float kPourAfter = 0.5f;
constexpr float kBackPointsPerSecond = 1000.0f;

// The pour.
constexpr float kTilt = -45.0f;
constexpr float kTiltSeconds = 0.1f;
constexpr float kParticlesFor = 1.2f;
constexpr float kSoundStopAfter = 0.2f;
constexpr const char* kPourSound = "P010:005";
constexpr float kSettleAfter = 0.5f;
constexpr float kToppingFadeSeconds = 1.0f;
const Vec2 kPourPoint(-95.0f, 108.0f);
constexpr int kParticleZOrder = 200;

// The shelf coming in.
constexpr float kShelfInDelay = 0.5f;
constexpr float kShelfInSeconds = 0.5f;
constexpr int kShelfInSilent = -1;
constexpr float kShelfHintAfter = 1.5f;
constexpr float kShelfSoundAfter = 0.5f;
constexpr const char* kShelfSound = "Common:006";
constexpr float kShelfOpensAfter = 1.0f;

// The next button.
constexpr float kNextAgainAfter = 1.5f;
constexpr int kStarsWithFlag = 3;
constexpr int kStarsWithout = 2;

}  // namespace

engine::Node* P010_04::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P010_04();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

// Releases the particles that showPic retained if the page goes away before stopPourParticles has
// run; after it has run the list is empty.
P010_04::~P010_04() {
    for (engine::ParticleSystemQuad* particle : pourParticles_) particle->release();
}

GameNumber P010_04::getGameNumber() const { return GAME_ICE_CREAM_4; }

bool P010_04::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P010_04: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    // initdata creates the shelf as its last step, so setUp may run only after it has succeeded;
    // the short circuit ensures that.
    if (!initdata() || !shelf_->setUp(shelfSprite_)) return false;
    // These run after initdata because they use the nodes, the dish layer and the z counters it
    // prepares.
    initpos();
    inithide();
    initThing();
    ready_ = true;
    return true;
}

// ---- set-up ----

bool P010_04::initdata() {
    poured_ = hintShown_ = trayTouched_ = false;
    shelfSprite_ = _sceneJson->getSubSprite(kShelfName);
    tray_ = _sceneJson->getSubLayer(kTrayName);
    trayPlate_ = cooking::childOf<GXSprite>(tray_, kTrayPlateName);
    toppings_ = _sceneJson->getSubSprite(kToppingsName);
    iceCream_ = _sceneJson->getSubSprite(kIceCreamName);
    servingPlate_ = _sceneJson->getSubSprite(kServingPlateName);
    const std::pair<const void*, const char*> required[] = {
        {shelfSprite_, kShelfName}, {tray_, kTrayName},         {trayPlate_, kTrayPlateName},
        {toppings_, kToppingsName}, {iceCream_, kIceCreamName}, {servingPlate_, kServingPlateName},
    };
    // The first missing node is named in the log and ends the set-up, so later code can use these
    // pointers without testing them.
    for (const auto& [node, name] : required) {
        if (node) continue;
        engine::log("P010_04: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }
    // initThing hides all these pictures without a null test, so their presence is settled here.
    for (int k = 1; k <= kToppingCount; ++k) {
        const std::string name = cooking::numbered(kTrayPictureName, k);
        if (tray_->getChildByName(name)) continue;
        engine::log("P010_04: layout \"%s\" has no node \"%s\" in \"%s\"", kLayoutFile, name.c_str(), kTrayName);
        return false;
    }
    tray_->setRotation(kTrayRotation);
    // With a centred anchor the shelf's right edge meets the visible right edge: at a maximum x of
    // 960 and a width of 200 it rests at x 860. That place is saved before initpos pushes the
    // shelf off the screen.
    shelfSprite_->setPositionX(_visibleRect.getMaxX() - shelfSprite_->getBoundingBox().size.width / 2);
    shelfSprite_->saveCurrentPosition();

    dish_ = engine::createAutoreleased<GXLayer>();
    if (!dish_) return false;
    addChild(dish_);
    // The dish stays hidden: it is the copy to be saved, while the player sees the nodes of the
    // layout.
    dish_->setVisible(false);
    dish_->setIgnoreAnchorPointForPosition(false);
    dish_->setAnchorPoint(kDishAnchor);
    dish_->setPosition(cooking::worldPositionOf(servingPlate_));
    // Z orders in the dish follow the order of adding: the serving plate gets 1, the ice cream 2
    // and the toppings 3 and up.
    nextDishZ_ = 1;
    keepInDish(servingPlate_);
    // The tray's pictures count down from here, unlike the dish, which counts up.
    nextTrayPictureZ_ = trayPlate_->getLocalZOrder() + kTrayPicturesAbovePlate;
    shelf_ = std::make_unique<cooking::DecorationShelf>(this, kShelfParams);
    return true;
}

// The tray's resting place must be saved before the shift, because the entry, the return after a
// release and the pouring place are all computed from it.
void P010_04::initpos() {
    shelfSprite_->setPositionX(shelfSprite_->getPositionX() + _winSize.width);
    tray_->saveCurrentPosition();
    tray_->setPositionX(tray_->getPositionX() + _winSize.width);
}

void P010_04::inithide() { toppings_->setVisible(false); }

void P010_04::initThing() {
    for (int k = 1; k <= kToppingCount; ++k) tray_->getChildByName(cooking::numbered(kTrayPictureName, k))->setVisible(false);
    digits_.clear();
    // Takes the digits from the right, so the last pick comes first: 315 gives 5, 1, 3. Code 0
    // leaves the list empty.
    for (int code = GameSaveData::getInstance()->getSelectOfThing(); code > 0; code /= 10) {
        const int digit = code % 10;
        engine::Node* picture = tray_->getChildByName(cooking::numbered(kTrayPictureName, digit));
        // The toppings step hands on digits 1..6 only; another digit names no topping.
        if (!picture) {
            engine::log("P010_04: the toppings code's digit %d names no topping; passed over", digit);
            continue;
        }
        digits_.push_back(digit);
        picture->setVisible(true);
        // The z order falls with each picture, so the last pick lies on top: for 315, picture 5 is
        // ten above the plate, 1 nine above and 3 eight above.
        picture->setLocalZOrder(nextTrayPictureZ_--);
    }

    GameSaveData* state = GameSaveData::getInstance();
    flavour_ = state->getTypeOfIcecream();
    // The flavour becomes part of the picture file names, so a value outside 1..5 is replaced
    // before it is used.
    if (flavour_ < 1 || flavour_ > kFlavourCount) {
        engine::log("P010_04: flavour %d is none of 1..%d; flavour 1 is served", flavour_, kFlavourCount);
        flavour_ = 1;
    }
    int dip = state->getSelectOfcoco();
    // The dip minus 1 indexes an array of two, so any other value has to be replaced first.
    if (dip < 1 || dip > 2) {
        engine::log("P010_04: dip %d is neither 1 nor 2; the chocolate dip is served", dip);
        dip = 1;
    }
    // The picture is loaded before the clone is made, so the dish gets the ice cream that was
    // chosen.
    iceCream_->loadSpriteTexture(cooking::numbered(kIceCreamPictures[dip - 1], flavour_), false, true);
    keepInDish(iceCream_);
}

void P010_04::keepInDish(GXSprite* node) { node->cloneToNode(dish_, nextDishZ_++, false, true); }

// Flavour 3 with topping 5 gives "003_005.png". snprintf cuts a name that is too long instead of
// writing past the buffer.
std::string P010_04::toppingPicture(int digit) const {
    char file[128];
    std::snprintf(file, sizeof file, kToppingPicture, flavour_, digit);
    return file;
}

// ---- the tray ----

void P010_04::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kStarsSoFar, false, true);
    }
    if (ready_) beginGame();
}

// The handlers are attached only when the tray has arrived, so it cannot be dragged during its
// entry. The hint comes 1.5 s later.
void P010_04::beginGame() {
    HVActionHelper::playEaseMoveInScreenAction(tray_, kDirectionRight, tray_->getSavedPosition(), kTrayInDelay, [this] {
        HVActionHelper::playSuspenAction(tray_);
        runActionDelay(kTrayHintAfter, [this] { hint(); });
        moveBowl();
    }, true);
}

void P010_04::moveBowl() {
    tray_->noClickMoveEffect();
    tray_->setClickAble(true);
    tray_->setOnTouchAble([this](engine::Node*, GXTouchEvent*) { return itemTouch(); });
    tray_->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return itemMove(event); });
    tray_->setOnTouchEnded([this](engine::Node*, GXTouchEvent*) { itemEnded(); });
}

void P010_04::hint() {
    // The timer from beginGame is not cancelled by a touch, so the flag is tested when it fires.
    // The flag stays true once a pour has begun, which rules out later hints.
    if (trayTouched_) return;
    HVTipHelper::playFingerDragTip(_sceneJson, tray_->getPosition(), iceCream_->getPosition(), 0.0f, kHintRepeatForever,
                                   nullptr, kHintMoveTime, kHintPause);
    hintShown_ = true;
}

bool P010_04::itemTouch() {
    if (hintShown_) HVTipHelper::stopFingerDragTip(_sceneJson);
    // The floating action would otherwise go on moving the tray while the finger drags it.
    tray_->stopActionByTag(HVActionHelper::kTagSuspend);
    Common::sound.play(kTouchSound);
    // A tray that has poured is disabled, so this reset concerns touches that come before the
    // pour.
    poured_ = false;
    trayTouched_ = true;
    return true;
}

bool P010_04::itemMove(GXTouchEvent* event) {
    if (poured_ || !kPourRect.containsPoint(tray_->getPosition())) return true;
    // Set before the touch is ended, because itemEnded reads it: with the flag still false it
    // would send the tray home instead of letting it pour. It also makes further moves start no
    // second pour.
    poured_ = true;
    tray_->endThisTouch(event->touch);
    tray_->setEnabled(false, true);
    const Vec2 rest = tray_->getSavedPosition();
    tray_->runAction(engine::MoveTo::create(kToPourSeconds, Vec2(rest.x - kPourPlaceLeft, rest.y)));
    runActionDelay(kPourAfter, [this] { pour(); });
    return true;
}

void P010_04::itemEnded() {
    if (poured_) return;
    trayTouched_ = false;
    const Vec2 rest = tray_->getSavedPosition();
    const float seconds = tray_->getPosition().distance(rest) / kBackPointsPerSecond;
    tray_->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, rest), engine::CallFunc::create([this] {
                                                  HVActionHelper::playSuspenAction(tray_);
                                                  hint();
                                              })));
}

// The whole sequence lasts 2.1 s: 0.1 tilt, 1.2 particles, 0.2 until the sound stops, 0.1 tilt
// back and 0.5 rest. The toppings' fade of 1 s fits within the particles' 1.2 s.
void P010_04::pour() {
    tray_->runAction(engine::Sequence::create(
        engine::RotateBy::create(kTiltSeconds, kTilt), engine::CallFunc::create([this] { showPic(); }),
        engine::DelayTime::create(kParticlesFor), engine::CallFunc::create([this] { stopPourParticles(); }),
        engine::DelayTime::create(kSoundStopAfter), engine::CallFunc::create([] { Common::sound.stop(kPourSound); }),
        engine::RotateBy::create(kTiltSeconds, -kTilt), engine::DelayTime::create(kSettleAfter),
        engine::CallFunc::create([this] { bowlGoOut(); })));
}

void P010_04::showPic() {
    // A dish without toppings pours nothing.
    if (digits_.empty()) return;
    // Converted after the tilt, so the point follows the turned tray; it is expressed in the
    // layout's space, where the particles are added.
    const Vec2 pourAt = _sceneJson->convertToNodeSpace(tray_->convertToWorldSpace(kPourPoint));
    for (size_t i = 0; i < digits_.size(); ++i) {
        GXSprite* topping = toppings_;
        // The layout's own sprite shows the first topping. Further ones get new sprites at the
        // same place and z order, which lie over it because they are added later.
        if (i == 0) {
            toppings_->loadSpriteTexture(toppingPicture(digits_[i]), false, true);
            toppings_->setVisible(true);
        } else {
            topping = GXSprite::create(toppingPicture(digits_[i]), true);
            if (!topping) continue;
            _sceneJson->addChild(topping, toppings_->getLocalZOrder());
            topping->setPosition(toppings_->getPosition());
        }
        // The clone has to be taken before the opacity is set to 0; otherwise the saved dish would
        // hold an invisible topping.
        keepInDish(topping);
        topping->setOpacity(0);
        topping->runAction(engine::FadeIn::create(kToppingFadeSeconds));
        if (engine::ParticleSystemQuad* particle =
                HVUtils::playParticle(cooking::numbered(kPourParticle, digits_[i]).c_str(), _sceneJson, kParticleZOrder)) {
            particle->setPosition(pourAt);
            // The list keeps its own reference, so the pointer stays valid until stopPourParticles
            // even if the particle leaves the tree earlier.
            particle->retain();
            pourParticles_.push_back(particle);
        }
        // One sound serves all the toppings, and pour stops it once at the end.
        if (i == 0) Common::sound.play(kPourSound);
    }
}

void P010_04::stopPourParticles() {
    for (engine::ParticleSystemQuad* particle : pourParticles_) {
        // stopSystem merely ends the emission; hiding the node also removes the particles still in
        // flight. Clearing the list afterwards keeps the destructor from releasing them a second
        // time.
        particle->stopSystem();
        particle->setVisible(false);
        particle->release();
    }
    pourParticles_.clear();
}

void P010_04::bowlGoOut() {
    HVActionHelper::playEaseMoveOutScreenAction(tray_, kDirectionRight, 0.0f, [this] { moveInOrnaments(); }, true);
}

void P010_04::moveInOrnaments() {
    // The shelf waits 0.5 s and travels 0.5 s from its place off the screen to the saved one. Its
    // items and the next button therefore open at 1 s, on arrival, and the first hint follows 1.5
    // s after that.
    moveInItem(shelfSprite_, shelfSprite_->getPosition(), shelfSprite_->getSavedPosition(), kShelfInDelay,
               kShelfInSeconds, [this] { shelf_->scheduleFirstHint(kShelfHintAfter); }, kShelfInSilent);
    runActionDelay(kShelfSoundAfter, [] { Common::sound.play(kShelfSound); });
    runActionDelay(kShelfOpensAfter, [this] {
        showNextButton();
        shelf_->setItemsEnabled(true);
    });
}

// ---- the next button ----

void P010_04::onNextButtonClick(engine::Node* node, GXTouchEvent* event) {
    PBase::onNextButtonClick(node, event);
    hideCommonButton(_cameraButton, 0.0f, false);
    // After a failed set-up there may be no shelf or dish, so nothing below may run.
    if (!ready_) return;
    GameSaveData* state = GameSaveData::getInstance();
    // The first tap saves and photographs the dish; this branch takes the later ones, with three
    // stars when getFull3Love is true and two otherwise.
    if (photoTaken_) {
        showStars(state->getFull3Love() ? kStarsWithFlag : kStarsWithout);
        return;
    }
    // The decorations must be in the dish before it is saved. Passing the next free z order places
    // them above the plate, ice cream and toppings.
    shelf_->handOver(dish_, nextDishZ_);
    state->saveMiniGameFood(dish_);
    photoTaken_ = true;
    // The shelf, its hints and the pinch tip are put away before the photo is shown.
    shelfSprite_->setVisible(false);
    if (state->getFull3Love() && _starProgressBar) _starProgressBar->lightToStar(kStarsWithFlag, true, true);
    shelf_->cancelHint3();
    hidePettips();
    if (GXSkeletonAnimation* pinch = shelf_->pinchTip()) pinch->setVisible(false);
    showGameFoodPhoto(_sceneJson, true);
    // Brings the button back after 1.5 s for the second tap, which leads to the stars.
    runActionDelay(kNextAgainAfter, [this] { showNextButton(); });
}

// ---- photos ----

void P010_04::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    // The shelf exists only after a successful set-up, hence the test here and in
    // onSnapshotClosed.
    if (ready_) shelf_->onSnapshotBefore();
}

void P010_04::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    if (ready_) shelf_->onSnapshotClosed();
}

namespace {
// The serving step reads its layout while it is built; the loading screen queues nothing for it.
const PLoader registration(GAME_ICE_CREAM_4, &P010_04::createSceneNode, nullptr);
}  // namespace
