/*
 * Runs a tapping game from page entry to the jump to the next scene. Set-up finds the layout's
 * nodes and parks the bar; entry slides it in and starts a one-fruit tutorial, whose tap starts
 * the touch handling and the repeating spawners. Flying sprites live in three lists, one retain
 * per entry, until they land. A tap on the layout goes through hitAt to a click handler, which
 * counts the hit before isSuccess reveals crushed ice or ends the game. Flying items and hit
 * points use the layout's space; the tutorial fruit sits in the page's and is converted.
 */
#include "cooking/slush/P016_03.h"

#include <new>
#include <string>
#include <utility>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "cooking/common/NumberedName.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/common/StepBar.h"
#include "cooking/slush/FruitOrder.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/MaskTeach.h"
#include "ui/StarProgressBar.h"

namespace {

using cooking::numbered;

using engine::Vec2;

constexpr const char* kLayoutFile = "game/json/p016_shabing003.json";

// Nodes of the layout.
constexpr const char* kBarFrameName = "barframe";
constexpr const char* kBarName = "bar";
// Layout nodes hidden at set-up; unlike the bar and the crushed ice, a missing one is tolerated.
constexpr const char* kHiddenNames[] = {"ice", "fruit"};
constexpr const char* kCrushedIceName = "sui00%d";
// Must match the size of crushed_ in the class, which is indexed by piece number minus one.
constexpr int kCrushedIcePieces = 6;

// Flying items.
constexpr int kTargetHits = 30;
constexpr int kItemZOrder = 99;
constexpr const char* kFruitPicture = "game/03_minigames/p016/cutfruit/%03d.png";
constexpr const char* kIcePicture = "game/03_minigames/p016/ice.png";
constexpr const char* kIcePlusPicture = "game/03_minigames/p016/iceplus%03d.png";

// Entry.
constexpr float kStarBarDelay = 1.0f;
constexpr int kShownStar = 1;
constexpr float kBarInDelay = 0.5f;
constexpr float kBarInSeconds = 0.5f;
constexpr int kBarInSoundKind = 0;
constexpr float kHintAfterBar = 0.5f;

// Tutorial.
constexpr float kTutorialStartX = -100.0f;
constexpr float kTutorialStartY = 0.0f;
// Above kMaskZOrder, so the tutorial fruit is drawn over the spotlight mask; both are children of
// the page.
constexpr int kTutorialZOrder = 111;
constexpr float kTutorialFlightSeconds = 1.5f;
constexpr float kTutorialAboveCentre = 100.0f;
constexpr float kTutorialSecondControlRight = 10.0f;
constexpr float kTutorialSecondControlAbove = 150.0f;
constexpr int kMaskZOrder = 99;
constexpr float kMaskHoleScale = 0.43f;
constexpr float kTutorialEnabledAfter = 1.5f;
constexpr float kFingerPause = 3.0f;
constexpr const char* kTutorialSound = "P016:013";
constexpr float kGameAfterTutorial = 1.0f;

// Spawning: each spawner's wait before and after its spawn.
struct Spawner {
    float before, after;
};
// The waits add up to periods of 0.9, 1.6 and 1.9 seconds, with first spawns at 0, 0.7 and 1.0, so
// the three rhythms drift against each other instead of spawning in step.
constexpr Spawner kSpawners[] = {{0.0f, 0.9f}, {0.7f, 0.9f}, {1.0f, 0.9f}};
// Bound of the random draw in spawn, whose switch has to cover the same number of kinds.
constexpr int kItemKinds = 3;

// Flight.
constexpr int kStartXRange = -300;
constexpr float kEndBeyondRight = 200.0f;
constexpr int kEndXRange = 100;
constexpr float kEndYBelowBottom = 200.0f;
constexpr float kFlightSeconds = 2.4f;
constexpr float kFlightTurn = 720.0f;

// Hits.
constexpr float kTapRadius = 20.0f;
constexpr const char* kFruitParticles[] = {"016fruit003", "016fruit004"};
constexpr const char* kFruitSound = "P016:010";
constexpr const char* kIceParticle = "icebroken";
constexpr const char* kIceSound = "P016:009";
constexpr const char* kFreedFruitPicture = "game/03_minigames/p016/fruit/00%d.png";
constexpr int kParticleZOrder = 200;

// Cut halves.
constexpr const char* kLeftHalfPicture = "game/03_minigames/p016/cutfruit/%03d_l.png";
constexpr const char* kRightHalfPicture = "game/03_minigames/p016/cutfruit/%03d_r.png";
constexpr float kHalfSeconds = 1.5f;
constexpr float kHalfTurn = 180.0f;
// Negative, so it serves both sides: the left half ends at x = -100 and the right one at the
// window width minus -100, 100 beyond the right edge. It is also the end height of both, below the
// bottom.
constexpr float kHalfAway = -100.0f;

// Progress.
constexpr float kCrushedIceFadeSeconds = 1.5f;
constexpr int kWonStar = 2;
constexpr const char* kCompleteParticle = "complete";
constexpr float kNextStepAfter = 2.5f;

/// The point of `from`'s space in `to`'s space.
Vec2 between(const engine::Node* from, const engine::Node* to, const Vec2& point) {
    // Goes through world space, so the two nodes need not be related, but both must have their
    // final place in the tree when this is called.
    return to->convertToNodeSpace(from->convertToWorldSpace(point));
}

engine::ccBezierConfig curve(const Vec2& first, const Vec2& second, const Vec2& end) {
    engine::ccBezierConfig config;
    config.controlPoint_1 = first;
    config.controlPoint_2 = second;
    config.endPosition = end;
    return config;
}

}  // namespace

engine::Node* P016_03::createSceneNode(void* /*data*/) {
    auto* page = new (std::nothrow) P016_03();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

void P016_03::asyncLoadSceneResource() {
    GXLayerJsonPreload::getInstance()->asyncPreload(kLayoutFile, nullptr, GXPreloadCallback());
}

// Gives back the retain addItem took for items still listed when the page goes. Landed items have
// left their list and had that retain returned there, so no item is released twice.
P016_03::~P016_03() {
    for (std::vector<GXSprite*>* list : {&fruits_, &ices_, &icePluses_})
        for (GXSprite* item : *list) item->release();
}

GameNumber P016_03::getGameNumber() const { return GAME_FRUIT_SLUSH_3; }

bool P016_03::init() {
    if (!PBase::init()) return false;
    targetHits_ = kTargetHits;
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P016_03: layout \"%s\" cannot be built", kLayoutFile);
        return false;
    }
    // The order from here matters: inithide, initbar and initpos use the nodes initdata finds
    // without checking them again, and initbar clears barPicture_.
    ready_ = initdata();
    if (!ready_) return false;
    inithide();
    initbar();
    initpos();
    return true;
}

// ---- set-up ----

bool P016_03::initdata() {
    barFrame_ = _sceneJson->getSubSprite(kBarFrameName);
    // The bar is looked up inside its frame; a missing frame, or a child of another type, leaves
    // this null and is caught by the check at the end.
    barPicture_ = barFrame_ ? dynamic_cast<GXSprite*>(barFrame_->getChildByName(kBarName)) : nullptr;
    for (int piece = 1; piece <= kCrushedIcePieces; ++piece) {
        const std::string name = numbered(kCrushedIceName, piece);
        crushed_[piece - 1] = _sceneJson->getSubSprite(name);
        if (!crushed_[piece - 1]) {
            engine::log("P016_03: layout \"%s\" has no node \"%s\"", kLayoutFile, name.c_str());
            return false;
        }
    }
    // The frame comes first in the list, so when it is missing the log names it and not the bar,
    // which is then null as well.
    for (const auto& [node, name] : {std::pair<const void*, const char*>{barFrame_, kBarFrameName},
                                     std::pair<const void*, const char*>{barPicture_, kBarName}}) {
        if (node) continue;
        engine::log("P016_03: layout \"%s\" has no node \"%s\"", kLayoutFile, name);
        return false;
    }
    hitCount_ = 0;
    return true;
}

void P016_03::inithide() {
    for (const char* name : kHiddenNames)
        if (engine::Node* node = _sceneJson->getChildByName(name)) node->setVisible(false);
    // Made transparent and not invisible, because isSuccess reveals a piece with a FadeIn, which
    // changes opacity alone.
    for (engine::Node* piece : crushed_) piece->setOpacity(0);
}

void P016_03::initbar() {
    bar_ = cooking::replaceWithStepBar(barPicture_);
    barPicture_ = nullptr;
}

void P016_03::initpos() {
    // Saved before the frame is raised by one window height: the entry slides it from the raised
    // place back to this saved one.
    barFrame_->saveCurrentPosition();
    barFrame_->setPositionY(barFrame_->getPositionY() + _winSize.height);
}

// ---- entry and tutorial ----

void P016_03::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        _starProgressBar->lightToStar(kShownStar, false, true);
    }
    if (!ready_) return;
    moveInItem(barFrame_, barFrame_->getPosition(), barFrame_->getSavedPosition(), kBarInDelay, kBarInSeconds, nullptr,
               kBarInSoundKind);
    // Fires 0.5 + 0.5 + 0.5 = 1.5 seconds after entry, half a second after the bar has arrived.
    runActionDelay(kBarInDelay + kBarInSeconds + kHintAfterBar, [this] { hint(); });
}

// Flies one fruit in from the left to just above the layout's centre, then puts the mask around it
// and, 1.5 seconds later, lets it be tapped. Neither touches on the layout nor the spawners start
// before that tap; when the fruit cannot be made, both start here, as the page could not go on
// otherwise.
void P016_03::hint() {
    GXSprite* fruit = GXSprite::create(numbered(kFruitPicture, kTutorialFruit), true);
    if (!fruit) {
        engine::log("P016_03: the tutorial fruit cannot be made; the game starts at once");
        addTouchEvent();
        beginGame();
        return;
    }
    fruit->setTag(kTutorialFruit);
    fruit->setPosition(Vec2(kTutorialStartX, kTutorialStartY));
    addChild(fruit, kTutorialZOrder);
    const engine::Rect box = _sceneJson->getBoundingBox();
    const Vec2 centre(box.getMidX(), box.getMidY());
    // For a layout box of 800 by 600 at the origin the centre is (400, 300): the fruit ends at
    // (400, 400), with control points (200, 400) and (210, 450).
    const Vec2 end(centre.x, centre.y + kTutorialAboveCentre);
    const Vec2 first(centre.x * 0.5f, centre.y + kTutorialAboveCentre);
    const Vec2 second(centre.x * 0.5f + kTutorialSecondControlRight, centre.y + kTutorialSecondControlAbove);
    fruit->runAction(engine::Sequence::create(
        engine::BezierTo::create(kTutorialFlightSeconds, curve(first, second, end)),
        engine::CallFunc::create([this, fruit] {
            mask_ = MaskTeach::create();
            if (mask_) {
                mask_->setPosition(_visibleRect.origin);
                addChild(mask_, kMaskZOrder);
                mask_->setMaskEndPos(cooking::worldPositionOf(fruit));
                mask_->beginTeach(kMaskHoleScale);
            }
            fruit->setOnClick([this, fruit](engine::Node*, GXTouchEvent*) { onTutorialTap(fruit); });
            // The handler is set but held back until the finger tip and the sound start.
            fruit->setEnabled(false, true);
            fruit->runActionDelay(kTutorialEnabledAfter, [this, fruit] {
                fruit->setEnabled(true, true);
                HVTipHelper::playFingerTouchTip(this, fruit->getPosition(), kFingerPause);
                Common::sound.play(kTutorialSound);
            });
        })));
}

void P016_03::onTutorialTap(GXSprite* fruit) {
    // Disabled first, so that a second tap cannot count another hit or start the game twice.
    fruit->setEnabled(false, true);
    HVTipHelper::stopFingerTouchTip(this);
    if (mask_) mask_->endTouch();
    // The fruit is a child of the page while the particles belong to the layout, hence the
    // conversion.
    const Vec2 at = between(this, _sceneJson, fruit->getPosition());
    for (const char* particle : kFruitParticles) playHitParticle(particle, at);
    Common::sound.play(kFruitSound);
    // Counts towards the target like any other hit. isSuccess is not called: this is hit 1, and
    // the first piece of ice comes at hit 5.
    countHit();
    cuted(fruit);
    // Hidden and left attached to the page; cuted, called before this, needs the fruit's parent to
    // convert its position.
    fruit->setVisible(false);
    runActionDelay(kGameAfterTutorial, [this] {
        addTouchEvent();
        beginGame();
    });
}

// ---- playing ----

void P016_03::addTouchEvent() {
    _sceneJson->noClickMoveEffect();
    _sceneJson->setEnabled(true, true);
    _sceneJson->setOnClick([this](engine::Node* node, GXTouchEvent* event) {
        const engine::Node* parent = node->getParent();
        const Vec2 touch(event->x, event->y);
        hitAt(parent ? between(parent, _sceneJson, touch) : touch);
    });
}

// Runs the spawners as endless actions on the page and keeps their pointers, both for isSuccess to
// stop them and as the sign that spawning is on. Calling it twice would double the spawning.
void P016_03::beginGame() {
    for (const Spawner& spawner : kSpawners) {
        auto* step = engine::CallFunc::create([this] { spawn(); });
        auto* after = engine::DelayTime::create(spawner.after);
        auto* round = spawner.before > 0.0f
                          ? engine::Sequence::create(engine::DelayTime::create(spawner.before), step, after)
                          : engine::Sequence::create(step, after);
        spawners_.push_back(runAction(engine::RepeatForever::create(round)));
    }
}

void P016_03::spawn() {
    switch (GXUtils::randomInt(kItemKinds)) {
        case 0: createFruit(); break;
        case 1: createIce(); break;
        default: createIcePlus(); break;
    }
}

GXSprite* P016_03::createFruit() {
    const int n = 1 + GXUtils::randomInt(cooking::kFruitKinds);
    // The number becomes the tag too, from which cuted later builds the names of the two halves.
    // The temporary string lives until addItem returns, so its c_str() stays valid throughout.
    return addItem(numbered(kFruitPicture, n).c_str(), kFruitName, n, fruits_);
}

// A tag of -1 tells addItem to set none: ice has a single picture and no number to remember.
GXSprite* P016_03::createIce() { return addItem(kIcePicture, kIceName, -1, ices_); }

GXSprite* P016_03::createIcePlus() {
    const int n = 1 + GXUtils::randomInt(cooking::kFruitKinds);
    return addItem(numbered(kIcePlusPicture, n).c_str(), kIcePlusName, n, icePluses_);
}

// Shared by the three kinds. The name must belong to the list passed in, because landed uses it to
// find the list again. A picture that fails to load is logged and skipped, leaving the list
// untouched, and the spawner carries on.
GXSprite* P016_03::addItem(const char* picture, const char* name, int tag, std::vector<GXSprite*>& list) {
    GXSprite* item = GXSprite::create(picture, true);
    if (!item) {
        engine::log("P016_03: picture \"%s\" cannot be loaded", picture);
        return nullptr;
    }
    if (tag >= 0) item->setTag(tag);
    item->setName(name);
    _sceneJson->addChild(item, kItemZOrder);
    // The list's own hold, which keeps the sprite alive when landed takes it off the layout.
    item->retain();
    list.push_back(item);
    flyIt(item);
    return item;
}

// Sends the item from left to right along an arc through the upper half, ending in landed. For a
// visible rect of 1000 by 600 at the origin, the first control point is (randomInt(500), 300 +
// randomInt(300)), the second (500 + randomInt(500), 300 + randomInt(300)), and the end x is 1200
// + randomInt(100).
void P016_03::flyIt(GXSprite* item) {
    const engine::Rect& r = _visibleRect;
    const float midX = r.getMidX();
    const float midY = r.getMidY();
    const auto whole = [](float value) { return static_cast<int>(value); };
    item->setPosition(Vec2(static_cast<float>(GXUtils::randomInt(kStartXRange)),
                           static_cast<float>(GXUtils::randomInt(whole(midY)))));
    const Vec2 end(r.getMaxX() + kEndBeyondRight + static_cast<float>(GXUtils::randomInt(kEndXRange)),
                   static_cast<float>(GXUtils::randomInt(whole(r.getMinY() - kEndYBelowBottom))));
    const Vec2 first(static_cast<float>(GXUtils::randomInt(whole(midX))),
                     midY + static_cast<float>(GXUtils::randomInt(whole(midY))));
    const Vec2 second(midX + static_cast<float>(GXUtils::randomInt(whole(midX))),
                      midY + static_cast<float>(GXUtils::randomInt(whole(midY))));
    item->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::BezierTo::create(kFlightSeconds, curve(first, second, end)),
                              engine::RotateTo::create(kFlightSeconds, kFlightTurn)),
        engine::CallFunc::create([this, item] { landed(item); })));
}

// Ends a flight whether or not the item was tapped, since tapped ones fly on unseen. Taking it off
// the layout drops the parent's hold, so the list's retain is what keeps the later lines valid.
void P016_03::landed(GXSprite* item) {
    item->removeFromParent();
    item->setVisible(false);
    if (std::vector<GXSprite*>* list = listNamed(item->getName())) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (*it != item) continue;
            list->erase(it);
            // Freed after this frame: the item's own flight is what calls here.
            item->autorelease();
            break;
        }
    }
}

// The name is the current kind, not the one at creation: clickFruitPlus renames its item when it
// moves it to the fruits.
std::vector<GXSprite*>* P016_03::listNamed(const std::string& name) {
    if (name == kFruitName) return &fruits_;
    if (name == kIceName) return &ices_;
    if (name == kIcePlusName) return &icePluses_;
    return nullptr;
}

// One tap gives at most one hit: fruits are tried first, then ice, then ice with fruit, and older
// items before newer ones, whatever is drawn on top. The tap counts as a circle of radius 20, so a
// near miss still hits.
void P016_03::hitAt(const Vec2& point) {
    const auto hit = [&point](GXSprite* item, bool needsOpacity) {
        // Opacity 0 marks a fruit or ice cube already hit but still listed until it lands; without
        // this test it could be hit again. Ice with fruit needs no mark, as a hit moves it to
        // another list.
        return (!needsOpacity || item->getOpacity() > 0) && item->getBoundingBox().intersectsCircle(point, kTapRadius);
    };
    for (GXSprite* fruit : fruits_)
        if (hit(fruit, true)) return clickFruit(fruit);
    for (GXSprite* ice : ices_)
        if (hit(ice, true)) return clickIce(ice);
    // The handler erases from the list being walked, so the loop has to be left at once, as the
    // return does.
    for (GXSprite* icePlus : icePluses_)
        if (hit(icePlus, false)) return clickFruitPlus(icePlus);
}

void P016_03::clickFruit(GXSprite* fruit) {
    for (const char* particle : kFruitParticles) playHitParticle(particle, fruit->getPosition());
    Common::sound.play(kFruitSound);
    countHit();
    cuted(fruit);
    // Marks the fruit as spent for hitAt; it stays in its list and is let go when its flight ends.
    fruit->setOpacity(0);
    fruit->setVisible(false);
    isSuccess();
}

void P016_03::clickIce(GXSprite* ice) {
    playHitParticle(kIceParticle, ice->getPosition());
    Common::sound.play(kIceSound);
    ice->setOpacity(0);
    ice->setVisible(false);
    countHit();
    isSuccess();
}

// Breaks the ice and turns the same sprite into a plain fruit that goes on flying. It can then be
// tapped once more through clickFruit, so one such item can yield two hits. The tag is kept:
// number 4 loads 004.png here and gives cuted its halves later.
void P016_03::clickFruitPlus(GXSprite* icePlus) {
    playHitParticle(kIceParticle, icePlus->getPosition());
    Common::sound.play(kIceSound);
    const std::string picture = numbered(kFreedFruitPicture, icePlus->getTag());
    if (!icePlus->initWithFile(picture, true)) engine::log("P016_03: picture \"%s\" cannot be loaded", picture.c_str());
    // The list's hold moves with the item from one list to the other.
    for (auto it = icePluses_.begin(); it != icePluses_.end(); ++it) {
        if (*it != icePlus) continue;
        icePluses_.erase(it);
        break;
    }
    fruits_.push_back(icePlus);
    icePlus->setName(kFruitName);
    countHit();
    isSuccess();
}

void P016_03::playHitParticle(const char* name, const Vec2& at) {
    // One of each name at a time: rapid hits replace the last burst.
    _sceneJson->removeChildByName(name);
    // Named so that the next call can find and remove it. A fruit hit uses two different names, so
    // its two bursts do not displace each other.
    if (engine::ParticleSystemQuad* burst = HVUtils::playParticle(name, _sceneJson, kParticleZOrder)) {
        burst->setName(name);
        burst->setPosition(at);
    }
}

void P016_03::countHit() {
    ++hitCount_;
    // Multiplied before the integer division, which would otherwise give 0 until the target.
    // Fractions are dropped: hit 1 of 30 shows 3, hit 5 shows 16 and hit 30 shows 100.
    if (bar_) bar_->setPercentage(static_cast<float>(hitCount_ * 100 / targetHits_));
}

// Throws two half pictures apart from the fruit's position. The fruit must still have a parent and
// carry its picture number as tag; tag 3 gives 003_l.png and 003_r.png.
void P016_03::cuted(GXSprite* fruit) {
    const Vec2 p = between(fruit->getParent(), _sceneJson, fruit->getPosition());
    const int n = fruit->getTag();
    struct Half {
        const char* picture;
        Vec2 anchor;
        Vec2 end, first, second;
    };
    // The left half is anchored at its right edge and the right half at its left edge, so both
    // meet at p and turn about the cut. Control points are relative to p, the ends absolute in the
    // layout's space.
    const Half halves[] = {
        {kLeftHalfPicture, Vec2(1.0f, 0.5f), Vec2(kHalfAway, kHalfAway), p + Vec2(-100.0f, 100.0f), p + Vec2(-110.0f, 80.0f)},
        {kRightHalfPicture, Vec2(0.0f, 0.5f), Vec2(_winSize.width - kHalfAway, kHalfAway), p + Vec2(100.0f, 100.0f),
         p + Vec2(10.0f, 100.0f)},
    };
    for (const Half& half : halves) {
        const std::string picture = numbered(half.picture, n);
        GXSprite* piece = GXSprite::create(picture, true);
        if (!piece) {
            engine::log("P016_03: picture \"%s\" cannot be loaded", picture.c_str());
            // A missing half is left out and the other one still flies.
            continue;
        }
        piece->setAnchorPoint(half.anchor);
        piece->setPosition(p);
        _sceneJson->addChild(piece, kItemZOrder);
        piece->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::RotateBy::create(kHalfSeconds, kHalfTurn),
                                  engine::BezierTo::create(kHalfSeconds, curve(half.first, half.second, half.end))),
            engine::RemoveSelf::create()));
    }
}

// Must follow countHit, as it acts on the new total. With 30 hits and 6 pieces the step is 5: hit
// 5 fades in piece 1, hit 7 does nothing, and hit 30 fades in piece 6 and goes on to the ending.
void P016_03::isSuccess() {
    const int step = targetHits_ / kCrushedIcePieces;
    if (step <= 0 || hitCount_ % step != 0) return;
    const int piece = hitCount_ / step;
    // Keeps the index inside crushed_: a count of 35 would give piece 7, and 0 would give piece 0.
    if (piece < 1 || piece > kCrushedIcePieces) return;
    crushed_[piece - 1]->runAction(engine::FadeIn::create(kCrushedIceFadeSeconds));
    if (piece < kCrushedIcePieces) return;
    if (_starProgressBar) _starProgressBar->lightToStar(kWonStar, true, true);
    // Stopped on the page, where beginGame ran them. Items already in the air finish their
    // flights, but the layout is disabled below, so taps on them no longer count.
    for (engine::Action* spawner : spawners_) stopAction(spawner);
    spawners_.clear();
    _sceneJson->setEnabled(false, true);
    if (engine::ParticleSystemQuad* done = HVUtils::playParticle(kCompleteParticle, _sceneJson, kParticleZOrder))
        done->setName(kCompleteParticle);
    // Leaves 2.5 seconds for the last piece, which fades in over 1.5, before the scene changes.
    runActionDelay(kNextStepAfter, [] { Loading::gotoScene(GAME_FRUIT_SLUSH_4, nullptr); });
}

// ---- photos ----

void P016_03::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    // Hiding the frame hides the bar inside it as well.
    if (barFrame_) barFrame_->setVisible(false);
}

void P016_03::onSnapshotAfter() {
    PBase::onSnapshotAfter();
    if (barFrame_) barFrame_->setVisible(true);
}

namespace {
// A namespace-scope object, so its constructor runs during static initialisation; it ties the game
// number to the factory and the preloader.
const PLoader registration(GAME_FRUIT_SLUSH_3, &P016_03::createSceneNode, &P016_03::asyncLoadSceneResource);
}  // namespace
