/*
 * Runs the dish-washing page as a chain of timed actions and callbacks, one round per dish. Set-up
 * wires the layout's nodes, then the introduction leads to beginGame, which picks pictures, builds
 * the scrub grid and lets the hand lay the dish down. Its last callback brings in the tool, whose
 * touch handlers feed addBubble until the dish counts as clean. finishDish then rinses on page
 * timers, and afterRinse either fetches the dish and calls beginGame again or leaves for the next
 * game. The rounds share the grid, the flags and the nodes, so each step relies on the state left
 * by the one before.
 */
#include "pages/P006.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "app/Common.h"
#include "app/GameReset.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "characters/GameTech.h"
#include "characters/ModelName.h"
#include "engine/Touch.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/textures/Image.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"
#include "framework/GXWeakNode.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"

using engine::Vec2;

// Shared by all instances and kept between visits: a page reads it while wiring its layout and
// inverts it on exit.
bool P006::_isBlackPrincess = true;

namespace {

// Set-up.
constexpr const char* kOverlayLayer = "dia";
constexpr const char* kOverlayPlaceholder = "princess";
constexpr const char* kOverlayIcon = "icon";
constexpr const char* kHandName = "hand";
constexpr const char* kHandDishName = "dish";
constexpr const char* kToolName = "clean";
constexpr int kToolZOrder = 104;
constexpr const char* kSinkDishName = "dish_place";
constexpr int kSinkDishZOrder = 102;
constexpr const char* kStainName = "dirty";
constexpr int kStainZOrder = 103;
constexpr const char* kWaterName = "particle_water";
constexpr int kWaterZOrder = 105;
constexpr const char* kTapOffName = "off";
constexpr const char* kTapOpenName = "open";
constexpr const char* kFoamName = "particle_clean";

// The entry.
constexpr float kStarBarDelay = 1.0f;
constexpr float kIntroDelay = 1.5f;

// One dish.
constexpr const char* kStainFile = "game/03_minigames/p006/wuzi00%d.png";
constexpr int kStainPictures = 2;
constexpr const char* kDishFile = "game/03_minigames/p006/%03d.png";
constexpr int kDishPictures = 5;
constexpr const char* kArriveSound = "Common:083";
// The hand waits 1.0 s before it moves, so this falls 0.2 s into the move, the same point that
// kTakeSoundDelay hits when the hand sets off without a wait.
constexpr float kArriveSoundDelay = 1.2f;
constexpr float kHandWait = 1.0f;
constexpr float kHandMoveSeconds = 0.5f;

// The grid.
constexpr float kTransparentAlpha = 50.0f;

// The tool and its hint.
constexpr float kToolMoveSeconds = 0.5f;
constexpr const char* kToolInSound = "Common:007";
constexpr unsigned int kHintRepeats = 4294967294u;
constexpr float kHintPause = 5.0f;
constexpr float kTipStepSeconds = 1.0f;
constexpr const char* kPressSound = "Common:010";

// Scrubbing.
constexpr float kLeastBubbleSpacingSquared = 20.0f;
constexpr const char* kBubbleFile = "game/03_minigames/p006/pop.png";
constexpr int kBubbleScatter = 10;
/// A scatter draw of 0..9 above this makes its axis negative.
constexpr int kScatterSignAbove = 5;
constexpr float kBubbleScale = 0.2f;
constexpr int kBubbleGrowths = 3;
constexpr float kBubbleSeconds = 0.2f;
constexpr const char* kScrubSound = "P006:005";
constexpr float kToolHomeSeconds = 1.0f;

// Rinse and hand-over.
constexpr float kFoamAfterDone = 2.0f;
constexpr const char* kTapSound = "P006:008";
constexpr const char* kWaterSound = "P006:004";
constexpr float kRinseSeconds = 3.5f;
// Counted from the start of the rinse, not from its end: the tap closes at 3.5 s and this follows
// 1.5 s later, when the stain is already hidden and reset.
constexpr float kAfterRinseSeconds = 5.0f;
constexpr const char* kNextDishSound = "P006:006";
constexpr const char* kNextDishParticle = "magic";
constexpr int kParticleZOrder = 105;
constexpr float kTakeDelay = 1.0f;
constexpr float kTakeSoundDelay = 0.2f;
constexpr const char* kDoneVoice = "P006:002";
constexpr const char* kDoneParticle = "yellowstar";
constexpr const char* kDoneSound = "Common:091";
constexpr float kLeaveDelay = 1.5f;

void play(const char* key) { Common::sound.play(key); }

// The node must have a parent, which is used without a check. The result is the world place of the
// node's position, not of its lower left corner.
Vec2 worldOf(const engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

// The null checks here and in stop() let the foam and the water be absent from the layout without
// stopping the game.
void restart(engine::ParticleSystemQuad* particle) {
    if (particle) particle->resetSystem();
}

void stop(engine::ParticleSystemQuad* particle) {
    if (particle) particle->stopSystem();
}

/// A scatter of 0..9 points, negative when a further draw says so.
float scatter() {
    // Two draws are made: the first is the size, the second only picks the sign. Draws of 7 then 8
    // give -7, while 7 then 5 give 7.
    const int size = GXUtils::randomInt(kBubbleScatter);
    return static_cast<float>(GXUtils::randomInt(kBubbleScatter) > kScatterSignAbove ? -size : size);
}

}  // namespace

void P006::resetForTesting() { _isBlackPrincess = true; }

engine::Node* P006::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P006();
    // Null comes back both when the allocation fails and when init() returns false.
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

P006::~P006() {
    // The page holds one reference to the rendered dish; initBubble drops the previous one for
    // each new dish, and this drops the last.
    if (dishImage) dishImage->release();
}

GameNumber P006::getGameNumber() const { return GAME_WASH_DISHES; }

bool P006::init() {
    if (!PBase::init()) return false;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P006: no layout %s", kLayoutFile);
        return false;
    }
    // Later steps use these seven nodes without checking them, so a page lacking one must not
    // start. The overlay, the carried stain and the two particles are left out because their users
    // test for null.
    if (!hand || !handDish || !cleanTool || !sinkDish || !stainLayer || !tapOff || !tapOpen) {
        engine::log("P006: the layout lacks one of \"%s\", its \"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%s\"",
                    kHandName, kHandDishName, kToolName, kSinkDishName, kStainName, kTapOffName, kTapOpenName);
        return false;
    }
    washedCount = 0;
    bubbleZ = 1000;
    scrubStarted = hintShown = dishDoneInTouch = false;
    // Far enough from the dish that the first scrub passes the spacing test: any point with
    // coordinates of 0 or more is at least 20000 squared points away.
    lastBubblePos = Vec2(-100.0f, -100.0f);
    return true;
}

void P006::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) return;

    // The guest in the overlay and the hand picture below are chosen from the same flag in one
    // pass, so they always match.
    tutorialOverlay = GameTech::create(_sceneJson->getSubLayer(kOverlayLayer), kOverlayPlaceholder,
                                       _isBlackPrincess ? MODEL_MGUEST_B : MODEL_MGUEST_A, kOverlayIcon);
    if (tutorialOverlay) addChild(tutorialOverlay);

    hand = _sceneJson->getSubSprite(kHandName);
    if (hand) hand->loadSpriteTexture(_isBlackPrincess ? kDarkHand : kLightHand, false, true);
    handDish = hand ? hand->getChildByName(kHandDishName) : nullptr;

    cleanTool = _sceneJson->getSubSprite(kToolName);
    if (cleanTool) {
        // The home place must be read before the tool is moved away below. With a right edge at
        // 1024, a width of 100 and a scale of 0.5, the waiting x is 1024 + 2 * 100 * 0.5 = 1124.
        // The y stays that of home, so the later glide in is purely horizontal.
        cleanToolHome = cleanTool->getPosition();
        cleanToolAway =
            Vec2(_visibleRect.getMaxX() + 2 * cleanTool->getContentSize().width * cleanTool->getScaleX(),
                 cleanToolHome.y);
        cleanTool->setPosition(cleanToolAway);
        cleanTool->setLocalZOrder(kToolZOrder);
        cleanTool->noClickMoveEffect();
        cleanTool->setOnTouchAble([this](engine::Node*, GXTouchEvent* event) { return cleanTouch(event); });
        cleanTool->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return cleanMove(event); });
        cleanTool->setOnTouchEnded([this](engine::Node*, GXTouchEvent* event) { cleanEnded(event); });
        // The tool takes no touches until cleanShow has brought it in; a scrub before that would
        // meet a dish that is not laid down yet.
        cleanTool->setEnabled(false, true);
        cleanFoam = dynamic_cast<engine::ParticleSystemQuad*>(cleanTool->getChildByName(kFoamName));
        stop(cleanFoam);
    }

    sinkDish = _sceneJson->getSubSprite(kSinkDishName);
    if (sinkDish) {
        sinkDish->setLocalZOrder(kSinkDishZOrder);
        sinkDish->setVisible(false);
    }
    stainLayer = _sceneJson->getSubSprite(kStainName);
    if (stainLayer) {
        stainHome = stainLayer->getPosition();
        stainLayer->setLocalZOrder(kStainZOrder);
        stainLayer->setVisible(false);
    }

    if (handDish && sinkDish) {
        handStain = GXSprite::create();
        handStain->setAnchorPoint(Vec2(0.5f, 0.5f));
        const engine::Size size = sinkDish->getContentSize();
        // A first placing only: beginGame centres the stain again from the carried dish's own size
        // once that dish has its picture.
        handStain->setPosition(Vec2(size.width / 2, size.height / 2));
        handDish->addChild(handStain);
    }

    waterParticle = _sceneJson->getSubParticle(kWaterName);
    if (waterParticle) {
        waterParticle->stopSystem();
        waterParticle->setLocalZOrder(kWaterZOrder);
    }
    tapOff = _sceneJson->getSubSprite(kTapOffName);
    tapOpen = _sceneJson->getSubSprite(kTapOpenName);
    if (tapOpen) tapOpen->setVisible(false);
}

void P006::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) _starProgressBar->show(true, kStarBarDelay, false);
    runActionDelay(kIntroDelay, [this] {
        // Without an overlay there is no speech whose end could start the game, so the first dish
        // comes directly.
        if (!tutorialOverlay) {
            beginGame();
            return;
        }
        tutorialOverlay->showBubble(GAME_WASH_DISHES, [this] {
            tutorialOverlay->FadeOut();
            beginGame();
        });
    });
}

void P006::onExit() {
    PBase::onExit();
    // Inverted only after this page has used the flag, so the guest and hand already shown are not
    // affected.
    _isBlackPrincess = !_isBlackPrincess;
}

// ---- one dish ----

void P006::beginGame() {
    if (handStain) handStain->setVisible(true);
    scrubStarted = hintShown = false;

    // The stain pictures are numbered from 1 and the dishes from 0, hence the 1 added here: the
    // stain is 001 or 002, the dish 000 to 004.
    const std::string stain = gxpayload::format(kStainFile, 1 + GXUtils::randomInt(kStainPictures));
    stainLayer->loadSpriteTexture(stain, false, true);
    stainLayer->setPosition(stainHome);
    if (handStain) handStain->loadSpriteTexture(stain, false, true);

    const std::string dish = gxpayload::format(kDishFile, GXUtils::randomInt(kDishPictures));
    if (auto* carried = dynamic_cast<GXSprite*>(handDish)) carried->loadSpriteTexture(dish, false, true);
    // Hand and sink get the same dish and stain, so the swap at the sink looks like one dish being
    // put down. This must precede initBubble, which measures the sink dish's current picture.
    sinkDish->loadSpriteTexture(dish, false, true);
    if (handStain) {
        const engine::Size size = handDish->getContentSize();
        handStain->setPosition(Vec2(size.width / 2, size.height / 2));
    }
    handDish->setVisible(true);

    initBubble();
    cleanTool->setPosition(cleanToolAway);
    Common::sound.play(kArriveSound, 0.0f, kArriveSoundDelay, false, nullptr, 1.0f);

    // The sink dish and its stain appear in the same callback that hides the carried dish. The
    // tool comes only once the hand is back.
    hand->runAction(engine::Sequence::create(engine::DelayTime::create(kHandWait), engine::CallFunc::create([this] {
        handToSinkAndBack(
            [this] {
                sinkDish->setVisible(true);
                stainLayer->setVisible(true);
                handDish->setVisible(false);
            },
            [this] { cleanShow(); });
    })));
}

void P006::handToSinkAndBack(const std::function<void()>& atSink, const std::function<void()>& back) {
    engine::Node* parent = hand->getParent();
    // Both places are converted to the space of the hand's parent, because MoveBy works there.
    // With the sink dish at (300, 200) and the carried dish at (500, 450), the move is (-200,
    // -250). The same vector negated takes the hand back exactly to its start, so the hand must be
    // at rest when this is called.
    const Vec2 move = parent->convertToNodeSpace(worldOf(sinkDish)) - parent->convertToNodeSpace(worldOf(handDish));
    hand->runAction(engine::Sequence::create(engine::MoveBy::create(kHandMoveSeconds, move),
                                             engine::CallFunc::create(atSink),
                                             engine::MoveBy::create(kHandMoveSeconds, -move),
                                             engine::CallFunc::create(back)));
}

void P006::initBubble() {
    if (dishImage) dishImage->release();
    // The dish still lies hidden in the hand's turn; it must draw to be measured.
    const bool shown = sinkDish->isVisible();
    // Made visible only for the rendering and then put back, so the dish does not show in the sink
    // before the hand arrives.
    sinkDish->setVisible(true);
    dishImage = GameUtils::createImageFromNode(sinkDish, engine::Size(1, 1));
    sinkDish->setVisible(shown);

    scrubGrid.clear();
    if (!dishImage) engine::log("P006: the dish cannot be rendered; every cell counts as part of it");
    const engine::Size size = sinkDish->getContentSize();
    for (int i = 0; i < kCellCount; ++i) {
        // Samples the centre of each cell, row by row. On a dish of 160 x 160, cell 10 is column 2
        // of row 1 and is sampled at (50, 30).
        const Vec2 point((i % kGridSide + 0.5f) * size.width / kGridSide,
                         (i / kGridSide + 0.5f) * size.height / kGridSide);
        // Only a result of exactly 1 excludes a cell; any other answer, like a missing image,
        // leaves it as part of the dish. With no image all 64 cells count, and 46 of them must be
        // touched.
        const bool outside = dishImage && GameUtils::isTransparentPoint(dishImage, point, kTransparentAlpha) == 1;
        scrubGrid.push_back(outside ? -1 : 0);
    }
}

void P006::cleanShow() {
    restart(cleanFoam);
    cleanTool->runAction(engine::Sequence::create(
        engine::MoveBy::create(kToolMoveSeconds, Vec2(cleanToolHome.x - cleanTool->getPositionX(), 0.0f)),
        engine::CallFunc::create([this] {
            play(kToolInSound);
            stop(cleanFoam);
            cleanTool->setEnabled(true, true);
            HVActionHelper::playSuspenAction(cleanTool);
            hint();
        })));
}

void P006::hint() {
    if (scrubStarted) return;
    HVTipHelper::playFingerDragTip(_sceneJson, cleanToolHome, _sceneJson->convertToNodeSpace(worldOf(sinkDish)), 0.0f,
                                   kHintRepeats, nullptr, 0.0f, kHintPause);
    Interaction::tip(cleanTool, 0, 0.0f, 0, true, kHintPause, kTipStepSeconds, nullptr, nullptr);
    hintShown = true;
}

// ---- scrubbing ----

bool P006::cleanTouch(GXTouchEvent* /*event*/) {
    play(kPressSound);
    if (hintShown) {
        // Both tips are stopped on the same nodes that hint() started them on.
        Interaction::stopTip(cleanTool);
        HVTipHelper::stopFingerDragTip(_sceneJson);
    }
    // The floating action would go on moving the tool during the drag. cleanEnded starts it again
    // when the tool is home.
    cleanTool->stopActionByTag(HVActionHelper::kTagSuspend);
    cleanTool->setEnabled(false, true);
    scrubStarted = true;
    dishDoneInTouch = false;
    restart(cleanFoam);
    return true;
}

bool P006::cleanMove(GXTouchEvent* event) {
    if (!event->touch || !addBubble(event->touch)) return true;
    // Set before the touch is ended, so that cleanEnded, if it runs for this touch, returns early.
    // Otherwise it would send the tool home and enable it while finishDish moves it away.
    dishDoneInTouch = true;
    cleanTool->endThisTouch(event->touch);
    cleanTool->setEnabled(false, true);
    finishDish();
    return true;
}

void P006::cleanEnded(GXTouchEvent* /*event*/) {
    // After the scrub that cleaned the dish, finishDish owns the tool's movement.
    if (dishDoneInTouch) return;
    cleanTool->runAction(engine::Sequence::create(engine::MoveTo::create(kToolHomeSeconds, cleanToolHome),
                                                  engine::CallFunc::create([this] {
                                                      HVActionHelper::playSuspenAction(cleanTool);
                                                      cleanTool->setEnabled(true, true);
                                                  })));
    stop(cleanFoam);
    Common::sound.stop(kScrubSound);
}

int P006::cellAt(const Vec2& point) const {
    const engine::Size size = sinkDish->getContentSize();
    if (size.width <= 0.0f || size.height <= 0.0f) return -1;
    // Example for a dish of 160 x 160, whose cells are 20 wide: (50, 30) gives column 2, row 1 and
    // index 10. At (160, 50) the column would be 8; clamped to 7 it gives 23, where 24 would be
    // the first cell of row 3.
    const int column = static_cast<int>(std::trunc(point.x / (size.width / kGridSide)));
    const int row = static_cast<int>(std::trunc(point.y / (size.height / kGridSide)));
    // A point on the right edge belongs to the last column, not to the next row's start; one on the top edge
    // lies past the grid.
    if (row < 0 || row >= kGridSide) return -1;
    return std::clamp(column, 0, kGridSide - 1) + kGridSide * row;
}

bool P006::addBubble(engine::Touch* touch) {
    if (!sinkDish->containsTouchLocation(touch)) return false;
    const Vec2 p = sinkDish->convertToNodeSpace(touch->getLocation());
    const Vec2 apart = p - lastBubblePos;
    // Compares squares to avoid a root; 20 means about 4.5 points. A step of (3, 3) gives 18 and
    // is dropped, (3, 4) gives 25 and counts. A finger held still therefore adds nothing.
    if (apart.x * apart.x + apart.y * apart.y < kLeastBubbleSpacingSquared) return false;
    const int cell = cellAt(p);
    // The size test also covers the time when the grid is empty, after the rinse has cleared it. A
    // rejected point returns before lastBubblePos changes, so spacing is measured from the last
    // scrub that counted.
    if (cell < 0 || cell >= static_cast<int>(scrubGrid.size()) || scrubGrid[cell] == -1) return false;
    ++scrubGrid[cell];

    GXSprite* bubble = GXSprite::create(kBubbleFile, true);
    if (bubble) {
        const float dx = scatter();
        const float dy = scatter();
        bubble->setPosition(p + Vec2(dx, dy));
        bubble->setScale(kBubbleScale);
        bubble->setRotation(static_cast<float>(GXUtils::randomInt(360)));
        bubble->setOpacity(0);
        bubble->setUserTag(1.0f);
        // Bubbles are children of the stain, so the rinse removes them together with it. The
        // rising z-order puts each new one above the older ones, and it is not reset between
        // dishes.
        stainLayer->addChild(bubble, bubbleZ++);
        // The end scale is 0.2, 0.3 or 0.4; dividing by 10.0f keeps the fraction.
        const float grown = kBubbleScale + GXUtils::randomInt(kBubbleGrowths) / 10.0f;
        bubble->runAction(engine::Spawn::create(engine::FadeIn::create(kBubbleSeconds),
                                                engine::ScaleTo::create(kBubbleSeconds, grown)));
    } else {
        engine::log("P006: no bubble picture %s", kBubbleFile);
    }
    play(kScrubSound);
    lastBubblePos = p;
    // Counts cells still at 0, so repeated scrubs of one cell do not help, and cells at -1 never
    // count. With 50 cells on the dish, 32 different ones must be touched. A dish with 18 cells or
    // fewer is clean at its first counted scrub.
    return std::count(scrubGrid.begin(), scrubGrid.end(), 0) <= kMostUntouchedWhenClean;
}

// ---- rinse ----

void P006::finishDish() {
    GXSprite* tool = cleanTool;
    engine::ParticleSystemQuad* foam = cleanFoam;
    restart(foam);
    // The foam runs on for 2.5 s in all, through the 0.5 s exit and the pause after it. That ends
    // well before the next dish's cleanShow restarts it.
    tool->runAction(engine::Sequence::create(engine::MoveTo::create(kToolMoveSeconds, cleanToolAway),
                                             engine::DelayTime::create(kFoamAfterDone),
                                             engine::CallFunc::create([foam] { stop(foam); })));

    tapOff->setVisible(false);
    tapOpen->setVisible(true);
    play(kTapSound);
    restart(waterParticle);
    play(kWaterSound);
    stainLayer->runAction(engine::Sequence::create(engine::FadeOut::create(kRinseSeconds),
                                                   engine::CallFunc::create([this] {
                                                       // The stain node is reused for the next dish, so its
                                                       // bubbles must go and its opacity must return from 0
                                                       // to 255. It is hidden first, so that the restored
                                                       // opacity does not show the stain again.
                                                       stainLayer->removeAllChildren();
                                                       scrubGrid.clear();
                                                       stainLayer->setVisible(false);
                                                       stainLayer->setOpacity(255);
                                                   })));
    runActionDelay(kRinseSeconds, [this] {
        tapOff->setVisible(true);
        tapOpen->setVisible(false);
        play(kTapSound);
        restart(waterParticle);
        // The stop has to come after the restart, so that the water is left switched off with the
        // tap closed.
        stop(waterParticle);
        Common::sound.stop(kWaterSound);
    });
    runActionDelay(kAfterRinseSeconds, [this] { afterRinse(); });
}

void P006::lightStars(int stars) {
    if (_starProgressBar) _starProgressBar->lightToStar(stars, true, true);
}

void P006::afterRinse() {
    ++washedCount;
    // The second dish lights nothing; the second star waits for the last dish below.
    if (washedCount == 1) lightStars(1);
    if (washedCount < kDishesPerVisit) {
        play(kNextDishSound);
        HVUtils::playParticle(kNextDishParticle, sinkDish, kParticleZOrder);
        runActionDelay(kTakeDelay, [this] {
            Common::sound.play(kArriveSound, 0.0f, kTakeSoundDelay, false, nullptr, 1.0f);
            handToSinkAndBack(
                [this] {
                    // The hand travels empty and picks the dish up here. The carried stain is
                    // hidden because the dish is now clean; beginGame shows it again with the next
                    // dirty dish, once the hand is back at its starting place.
                    sinkDish->setVisible(false);
                    handDish->setVisible(true);
                    if (handStain) handStain->setVisible(false);
                },
                [this] { beginGame(); });
        });
        return;
    }
    play(kDoneVoice);
    lightStars(2);
    HVUtils::playParticle(kDoneParticle, _sceneJson, kParticleZOrder);
    play(kDoneSound);
    // The callback captures nothing from the page, as the scene change needs only the game number.
    runActionDelay(kLeaveDelay, [] { Loading::gotoScene(GAME_SET_THE_TABLE, nullptr); });
}

namespace {
// These objects are built during static initialisation, which hands over the factory and the reset
// function without an explicit call.
const PLoader registration(GAME_WASH_DISHES, &P006::createSceneNode, nullptr);
const PageResetRegistration resetRegistration(&P006::resetForTesting);
}  // namespace
