/*
 * Plays a table-setting game in rounds. init picks a tableware set, builds the layout and maps the
 * set's six pictures to item numbers; a round then runs beginGame, showdish, the touch handlers
 * and onItemPlaced, which calls beginGame again until the set is used up and finish takes over.
 * One sprite, carriedItem, stands for whichever piece is being brought, and currentItem (1 to 6)
 * links it to its kItems row and its target. The steps are chained by action callbacks, so a
 * sequence that is stopped halfway also stops the game.
 */
#include "pages/P006_01.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "app/Common.h"
#include "app/PLoader.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "characters/Model.h"
#include "characters/ModelName.h"
#include "characters/ModelType.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"
#include "framework/GXWeakNode.h"
#include "pages/P006.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"
#include "ui/StarProgressBar.h"

using engine::Vec2;

namespace {

constexpr const char* kFolder = "game/03_minigames/p006/";

// Set-up.
constexpr const char* kHeroinePlaceholder = "model";
constexpr float kAutoAnimationDelay = 5.0f;
constexpr float kAutoAnimationInterval = 13.0f;
constexpr const char* kBubbleIcon = "game/03_minigames/p006/tips.png";
constexpr float kBubbleIconScale = 0.6f;
const Vec2 kBubbleOffset(0.0f, -80.0f);
constexpr const char* kEndParticleRight = "Particle_endright";
constexpr const char* kEndParticleLeft = "Particle_endleft";
constexpr const char* kHandName = "hand";
constexpr const char* kHandDishName = "dish";
/// The first picture the item shows before an item is drawn.
constexpr const char* kFirstItemFile = "game/03_minigames/p006/003.png";
// Lower than kParticleZOrder, so the particles played on the layout are drawn over the item.
constexpr int kItemZOrder = 102;
/// The plate's target, under which the bowl lies.
constexpr int kPlateIndex = 4;
// Both indexes are rows of kItems, so reordering that table means changing them too.
constexpr int kBowlIndex = 5;

// The entry.
constexpr float kStarBarDelay = 1.0f;
constexpr const char* kEntryParticle = "character";
constexpr int kParticleZOrder = 200;
constexpr const char* kEntrySound = "Common:018";
// Shared by the idea bubble and the first round, so the bubble, the voice and the first item start
// together.
constexpr float kStartDelay = 2.0f;
constexpr float kBubbleStays = 5.0f;
constexpr const char* kStartVoice = "P006:001";
constexpr const char* kStartAnimation = "aniLookdown";

// One item.
constexpr float kRiseSoundDelay = 0.2f;
constexpr const char* kRiseSound = "Common:007";
constexpr float kRiseSeconds = 0.5f;
constexpr float kHintDelay = 1.5f;
// With a pause of 5 s between repeats this never runs out in practice; thingTouch is what ends the
// hint.
constexpr unsigned int kHintRepeats = 4294967294u;
constexpr float kHintPause = 5.0f;
constexpr float kTipStepSeconds = 1.0f;
constexpr const char* kPressSound = "Common:010";
/// A missed item flies back at this many points a second.
constexpr float kReturnSpeed = 1000.0f;
constexpr const char* kMissAnimation = "aniShake";
constexpr const char* kHitSound = "P006:007";
// Three full turns, so the piece ends the spin upright.
constexpr float kSpinDegrees = 1080.0f;
constexpr float kSpinSeconds = 1.0f;
constexpr const char* kPlacedParticle = "deco004";
constexpr float kHandDownSeconds = 0.5f;

// The end.
constexpr const char* kEndParticle = "complete";
constexpr const char* kEndSound = "Common:019";
/// The flag was inverted on the way here: true now means the light-skinned guest came.
constexpr const char* kLightGuestCheer = "aniSmile";
constexpr const char* kDarkGuestCheer = "aniFunnyface005";
constexpr float kStarsDelay = 3.0f;
constexpr int kStarsShown = 3;

// initMirraAni copies the whole array and thingEnded draws by the copy's size, so a name can be
// added or removed here without changing anything else. The list must not become empty.
constexpr const char* kReactions[] = {"aniSmile",        "aniHair",         "aniWand",        "aniSalute",
                                      "aniWow",          "aniLookup",       "aniNod",         "aniLookdown",
                                      "aniFunnyface002", "aniFunnyface004", "aniFunnyface005"};

// A node's position is given in its parent's space, so it is the parent that converts it. The node
// must have a parent.
Vec2 worldOf(const engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

/// The node's bounding box in world space (parents unrotated).
engine::Rect worldBox(const engine::Node* node) {
    // The box is in the parent's space as well. Only two opposite corners are converted, and min
    // and abs put them in order again if a mirrored parent swaps them: corners at x 300 and 100
    // give a box from 100 with width 200.
    const engine::Rect box = node->getBoundingBox();
    const Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
    const Vec2 high = node->getParent()->convertToWorldSpace(Vec2(box.getMaxX(), box.getMaxY()));
    return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                        std::abs(high.y - low.y));
}

// Accepts null, so finish can pass on a particle lookup without testing it first.
void restart(engine::ParticleSystemQuad* particle) {
    if (particle) particle->resetSystem();
}

}  // namespace

// The row order is the item number minus 1, and placeTargets is filled in the same order. The
// texture names take the set number, while the target names are the same for each set.
const P006_01::Item P006_01::kItems[kItemCount] = {
    {"cup%03d.png", "cup%03d_s.png", "cup", "P006:010"},
    {"frok%03d.png", "frok%03d_s.png", "frok", "P006:009"},
    {"knife%03d.png", "knife%03d_s.png", "knife", "P006:009"},
    {"napkin%03d.png", "napkin%03d_s.png", "towel", "Common:009"},
    {"%03d.png", "%03d_s.png", "dish", "P006:010"},
    {"bowl%03d.png", "bowl%03d_s.png", "bowl", "P006:011"},
};

// Index 4 of set 3 gives "game/03_minigames/p006/003.png". The index is not checked and must be 0
// to 5.
std::string P006_01::pictureOf(int index, int set) { return kFolder + gxpayload::format(kItems[index].picture, set); }

std::string P006_01::shadowOf(int index, int set) { return kFolder + gxpayload::format(kItems[index].shadow, set); }

engine::Node* P006_01::createSceneNode(void* /*data*/) {
    // The nothrow form gives null when memory runs out, which is passed on as a null page instead
    // of an exception.
    auto* page = new (std::nothrow) P006_01();
    return page ? engine::autoreleaseIfInitialised(page, page->init()) : nullptr;
}

GameNumber P006_01::getGameNumber() const { return GAME_SET_THE_TABLE; }

bool P006_01::init() {
    if (!PBase::init()) return false;
    initMirraAni();
    // Drawn before the layout is built, because initSceneJson already needs the set number to load
    // the shadows.
    tableSet = 1 + GXUtils::randomInt(kTableSets);
    initSceneJson(kLayoutFile);
    if (!_sceneJson) {
        engine::log("P006_01: no layout %s", kLayoutFile);
        return false;
    }
    // initSceneJson returns early when a node is lacking, which leaves one of these null or the
    // target list short. This test turns that into a failed init, so the later methods use them
    // without null checks.
    if (!hand || !handDish || !carriedItem || placeTargets.size() != kItemCount) {
        engine::log("P006_01: the layout lacks the hand, its dish or a target");
        return false;
    }
    // The map sorts by path, so a place in it is not an item index. For set 3 the order is 003,
    // bowl003, cup003, frok003, knife003, napkin003, with the values 5, 6, 1, 2, 3, 4.
    for (int i = 0; i < kItemCount; ++i) itemPictures[pictureOf(i, tableSet)] = i + 1;
    placedCount = 0;
    itemTouched = hintShown = false;
    return true;
}

void P006_01::initMirraAni() { reactionAnimations.assign(std::begin(kReactions), std::end(kReactions)); }

void P006_01::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    if (!_sceneJson) return;

    engine::Node* placeholder = _sceneJson->getSubNode(kHeroinePlaceholder);
    // The placeholder is handed to create first and removed afterwards, since removal ends its
    // parent's hold on it. The heroine may be null, and the game then runs without her reactions.
    heroine = Model::create(placeholder, MODEL_MIRRA, MODEL_TYPE_STAND, true, true);
    if (placeholder) placeholder->removeFromParent();
    if (heroine) {
        heroine->setAutoAnimationFromConfig();
        heroine->setAutoAnimationEnable(true, kAutoAnimationDelay, kAutoAnimationInterval);
        heroine->setClickAnimationFromConfig();
        heroine->setClickAnimationEnable(true, 0.0f);
        heroine->changeBubbleIcon(kBubbleIcon, kBubbleIconScale, kBubbleIconScale);
        heroine->playSkeletonAniIdle();
        heroine->setBubbleOffsetPos(kBubbleOffset);
    }

    // The end particles belong to the layout and would otherwise run from the start; finish resets
    // them.
    for (const char* name : {kEndParticleRight, kEndParticleLeft})
        if (engine::ParticleSystemQuad* particle = _sceneJson->getSubParticle(name)) particle->stopSystem();

    hand = _sceneJson->getSubSprite(kHandName);
    if (hand) {
        // Must be read before the hand is parked; showdish uses the difference between the two
        // places as the rise.
        handHome = hand->getPosition();
        // Puts the whole hand below the layout's bottom edge. With its position at y 200 and its
        // top at 300, it parks at y -300, so the top lies at -200 and the later rise is 500.
        handParked = Vec2(hand->getPositionX(), -hand->getBoundingBox().getMaxY());
        hand->setPosition(handParked);
        // The flag was inverted when the wash-dishes page left: the same guest's hand.
        hand->loadSpriteTexture(P006::_isBlackPrincess ? P006::kLightHand : P006::kDarkHand, false, true);
        handDish = hand->getChildByName(kHandDishName);
        // The dish only marks where the item sits on the hand; carriedItem is drawn there instead.
        if (handDish) handDish->setVisible(false);
    }

    placeTargets.clear();
    for (int i = 0; i < kItemCount; ++i) {
        GXSprite* target = _sceneJson->getSubSprite(kItems[i].target);
        if (!target) {
            engine::log("P006_01: the layout has no target \"%s\"", kItems[i].target);
            // Leaves the list short on purpose: init compares its size with kItemCount and fails.
            return;
        }
        placeTargets.push_back(target);
    }
    placeTargets[kBowlIndex]->setLocalZOrder(placeTargets[kPlateIndex]->getLocalZOrder() + 1);
    // The targets show shadows until onItemPlaced swaps in the real picture.
    for (int i = 0; i < kItemCount; ++i) placeTargets[i]->loadSpriteTexture(shadowOf(i, tableSet), false, true);

    if (!handDish) return;
    carriedItem = GXSprite::create(kFirstItemFile, true);
    // An empty sprite will do if the first picture can't be loaded, since beginGame sets the
    // texture before the item rises.
    if (!carriedItem) carriedItem = GXSprite::create();
    _sceneJson->addChild(carriedItem, kItemZOrder);
    // Taken after the hand was parked, so this is the dish's place below the screen. It is kept in
    // world space and converted to the layout's space at each use.
    carriedItemOrigin = worldOf(handDish);
    carriedItem->setPosition(_sceneJson->convertToNodeSpace(carriedItemOrigin));
    carriedItem->noClickMoveEffect();
    carriedItem->setOnTouchAble([this](engine::Node*, GXTouchEvent* event) { return thingTouch(event); });
    carriedItem->setOnWillMoveTo([this](engine::Node*, GXTouchEvent* event) { return thingMove(event); });
    carriedItem->setOnTouchEnded([this](engine::Node*, GXTouchEvent* event) { thingEnded(event); });
    // Stays untouchable until showdish has finished the rise.
    carriedItem->setEnabled(false, true);
}

void P006_01::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (_starProgressBar) {
        _starProgressBar->show(true, kStarBarDelay, false);
        // Leaves the third star for finish.
        _starProgressBar->lightToStar(2, false, false);
    }
    HVUtils::playParticle(kEntryParticle, _sceneJson, kParticleZOrder);
    Common::sound.play(kEntrySound);
    if (heroine) {
        heroine->startPopIdeaBubble(kStartDelay, true, true);
        heroine->endPopIdeaBubble(kBubbleStays);
    }
    runActionDelay(kStartDelay, [this] {
        Common::sound.play(kStartVoice);
        if (heroine) heroine->playSpecialAnimation(kStartAnimation, false);
        beginGame();
    });
}

// Valid only once beginGame has drawn an item: while currentItem is 0 the index would be -1.
GXSprite* P006_01::currentTarget() const { return placeTargets[currentItem - 1]; }

void P006_01::beginGame() {
    itemTouched = hintShown = false;
    // placedCount goes up when a round starts, not when its piece lands. The seventh call
    // therefore finds 6 and ends the game, after the sixth piece has been placed.
    if (placedCount == kItemCount) {
        finish();
        return;
    }
    ++placedCount;
    const int count = static_cast<int>(itemPictures.size());
    // Draws again until the index is a new one. This ends because the test above lets at most five
    // used indexes through, out of six.
    int drawn = GXUtils::randomInt(count);
    while (drawnIndexes.count(drawn)) drawn = GXUtils::randomInt(count);
    drawnIndexes.insert(drawn);
    // The key is the picture path and the value the item number, so drawing 0 in set 3 loads
    // 003.png and makes currentItem 5.
    auto entry = std::next(itemPictures.begin(), drawn);
    carriedItem->loadSpriteTexture(entry->first, false, true);
    currentItem = entry->second;
    showdish();
}

void P006_01::showdish() {
    const Vec2 rise = handHome - handParked;
    Common::sound.play(kRiseSound, 0.0f, kRiseSoundDelay, false, nullptr, 1.0f);
    // The item is a child of the layout, not of the hand. The two look joined only because they
    // make the same move in the same time.
    carriedItem->runAction(engine::MoveBy::create(kRiseSeconds, rise));
    hand->runAction(engine::Sequence::create(engine::MoveBy::create(kRiseSeconds, rise),
                                             engine::CallFunc::create([this] {
                                                 // The start place is stored before touch is enabled,
                                                 // because thingEnded measures a miss from it and
                                                 // sends the item back there.
                                                 carriedItemStart = carriedItem->getPosition();
                                                 carriedItem->setEnabled(true, true);
                                             }),
                                             engine::DelayTime::create(kHintDelay),
                                             engine::CallFunc::create([this] { hint(); })));
}

void P006_01::hint() {
    // A touch within the 1.5 s after the rise makes the hint needless, so none is started.
    if (itemTouched) return;
    GXSprite* target = currentTarget();
    HVTipHelper::playFingerDragTip(_sceneJson, carriedItemStart, _sceneJson->convertToNodeSpace(worldOf(target)),
                                   0.0f, kHintRepeats, nullptr, 0.0f, kHintPause);
    Interaction::tip(target, 0, 0.0f, 0, true, kHintPause, kTipStepSeconds, nullptr, nullptr);
    hintShown = true;
}

bool P006_01::thingTouch(GXTouchEvent* /*event*/) {
    // Both tips go on repeating until stopped here. If the item is touched before the hint is due,
    // itemTouched keeps it from starting at all.
    if (hintShown) {
        Interaction::stopTip(currentTarget());
        HVTipHelper::stopFingerDragTip(_sceneJson);
    }
    Common::sound.play(kPressSound);
    itemTouched = true;
    return true;
}

// Accepts each move as it comes, without limits of its own.
bool P006_01::thingMove(GXTouchEvent* /*event*/) { return true; }

void P006_01::thingEnded(GXTouchEvent* event) {
    carriedItem->setTag(currentItem - 1);
    GXSprite* target = currentTarget();
    // Both boxes in world space: the item lies in the layout, a target may lie in a panel of its own.
    if (!worldBox(carriedItem).intersectsRect(worldBox(target))) {
        // The time follows from the distance, so the speed is the same for near and far misses:
        // 500 points take 0.5 s. The item stays enabled, so the player can try again.
        const float seconds = carriedItem->getPosition().distance(carriedItemStart) / kReturnSpeed;
        carriedItem->runAction(engine::MoveTo::create(seconds, carriedItemStart));
        if (heroine) heroine->playSpecialAnimation(kMissAnimation, false);
        return;
    }
    Common::sound.play(kHitSound);
    if (event && event->touch) carriedItem->endThisTouch(event->touch);
    // Touch goes off before the item is snapped to the target, so it can't be dragged away during
    // the spin. The next rise turns it on again.
    carriedItem->setEnabled(false, true);
    carriedItem->setPosition(_sceneJson->convertToNodeSpace(worldOf(target)));
    carriedItem->runAction(engine::Sequence::create(engine::RotateBy::create(kSpinSeconds, kSpinDegrees),
                                                    engine::CallFunc::create([this] { onItemPlaced(); })));
    if (heroine)
        heroine->playSpecialAnimation(
            reactionAnimations[GXUtils::randomInt(static_cast<int>(reactionAnimations.size()))], false);
}

void P006_01::onItemPlaced() {
    // Read while currentItem still names the landed piece; the next beginGame changes it.
    GXSprite* target = currentTarget();
    Common::sound.play(kItems[currentItem - 1].sound);
    if (engine::ParticleSystemQuad* sparkle = HVUtils::playParticle(kPlacedParticle, _sceneJson, kParticleZOrder))
        sparkle->setPosition(_sceneJson->convertToNodeSpace(worldOf(target)));
    // The sprite returns to the parked dish while the target takes over its picture. It must be
    // back at this origin before the next round, because showdish moves it by an offset and not to
    // a fixed place.
    carriedItem->setPosition(_sceneJson->convertToNodeSpace(carriedItemOrigin));
    carriedItem->setRotation(0.0f);
    target->loadSpriteTexture(pictureOf(currentItem - 1, tableSet), false, true);
    // The next round waits until the hand is down, since its rise is relative as well.
    hand->runAction(engine::Sequence::create(engine::MoveTo::create(kHandDownSeconds, handParked),
                                             engine::CallFunc::create([this] { beginGame(); })));
}

void P006_01::finish() {
    for (const char* name : {kEndParticleLeft, kEndParticleRight}) restart(_sceneJson->getSubParticle(name));
    HVUtils::playParticle(kEndParticle, _sceneJson, kParticleZOrder);
    Common::sound.play(kEndSound);
    if (_starProgressBar) _starProgressBar->lightToStar(3, true, true);
    if (heroine) heroine->playSpecialAnimation(P006::_isBlackPrincess ? kLightGuestCheer : kDarkGuestCheer, false);
    // The inner callback captures nothing, so paying the hearts and leaving do not depend on this
    // page's pointer.
    runActionDelay(kStarsDelay, [this] { showStars(kStarsShown, [] { storeHeartsAndGoHome(kHearts); }); });
}

namespace {
// Constructed during static initialisation, which registers the page without a call from
// elsewhere. The null means it has no preload function.
const PLoader registration(GAME_SET_THE_TABLE, &P006_01::createSceneNode, nullptr);
}  // namespace
