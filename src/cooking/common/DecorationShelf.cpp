/*
 * Turns a shelf of pictures into decorations that the player drags or taps onto the food. A touch
 * makes createItem put up a visible copy that follows the hidden touched node, and decoEnded then
 * decides whether the copy becomes a decoration, the item glides back or the decoration is thrown
 * off the screen. The tag separates shelf items from placed decorations, and the user object links
 * a touched node to its follower. setUp has to succeed before anything else is called, and
 * handOver comes last, when the decorations are cloned into the finished dish. Hints run as tagged
 * delayed actions on the page, so each touch can stop them by tag.
 */
#include "cooking/common/DecorationShelf.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/Common.h"
#include "app/PBase.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "cooking/common/DragHintFinger.h"
#include "cooking/common/RandomOpaquePoint.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/textures/Image.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/Interaction.h"

namespace cooking {
namespace {

using engine::Vec2;

// The tag decides which way a touched node goes: shelf items spawn a new decoration and return,
// while placed ones are themselves moved, settled or thrown away.
constexpr int kTagShelfItem = 1;
constexpr int kTagPlaced = 0;
constexpr int kDraggedZOrder = 1000;
constexpr int kFirstDecorationZ = 99;
constexpr int kTopDecorationZ = 2147483645;
constexpr int kTopZ = std::numeric_limits<int>::max();
constexpr const char* kTouchSound = "Common:010";
constexpr const char* kPlaceSound = "Common:060";
constexpr const char* kSparklePrefix = "deco";
constexpr int kNameDigits = 3;
constexpr int kSparkleCount = 6;
constexpr int kSparkleZOrder = 200;
constexpr TRAniTypeTip kWiggle = 4;
constexpr int kWiggleRepeats = 2;
constexpr float kWigglePause = 5.0f;
constexpr float kWiggleUnit = 1.0f;
constexpr float kPinchTipArgument = 2.0f;
constexpr float kBackToShelfSeconds = 0.5f;
constexpr float kThrowBeyondScreen = 500.0f;
constexpr float kThrowSeconds = 1.2f;
// Longer than kThrowSeconds (2.0 against 1.2), so the follower is still there for the whole
// flight.
constexpr float kThrownRemovedAfter = 2.0f;
constexpr float kHintAfter = 5.0f;
const engine::Size kOtherFoodScale(1.0f, 1.0f);
/// A food pixel counts as opaque with an alpha above this, as for the opacity test of a drop.
constexpr float kOpaqueAlphaAbove = 50.0f;

// The pattern must hold exactly one %s; "a_%s.png" with the name "003" gives "a_003.png". Results
// longer than 255 characters are cut off.
std::string formatted(const char* pattern, const std::string& name) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, name.c_str());
    return buffer;
}

// Null both when no link is set and when the user object is not a GXSprite, so callers have to
// test the result.
GXSprite* followerOf(GXSprite* item) { return dynamic_cast<GXSprite*>(item->getUserObject()); }

/// Stops the item's following copy, hides and removes it, and clears the link.
void dropFollower(GXSprite* item) {
    if (GXSprite* copy = followerOf(item)) {
        copy->followNode(nullptr);
        copy->setVisible(false);
        copy->removeFromParent();
    }
    item->setUserObject(nullptr);
}

/// Removes the placeholder that stood on the shelf for the dragged item.
void dropPlaceholder(GXSprite* item) {
    if (auto* placeholder = dynamic_cast<engine::Node*>(item->getUserRef())) {
        placeholder->setVisible(false);
        placeholder->removeFromParent();
    }
    item->setUserRef(nullptr);
}

}  // namespace

DecorationShelf::DecorationShelf(PBase* page, const ShelfParams& params)
    : page_(page), params_(params), decoZ_(kFirstDecorationZ) {}

// Balances the retains of addEvent4Deco and createItem. Decorations that left the dish earlier
// were already released and erased by dropPlaced, so none is released twice.
DecorationShelf::~DecorationShelf() {
    for (GXSprite* item : items_) item->release();
    for (GXSprite* decoration : placed_) decoration->release();
}

// Checks every node that later code looks up by name, since food() and hint3 use the results
// without a test of their own. On false the page must not go on using the shelf; items retained
// before a failure are released by the destructor.
bool DecorationShelf::setUp(GXSprite* shelf) {
    GXLayerJson* layout = page_->getSceneJson();
    if (!shelf || !layout) {
        engine::log("DecorationShelf: no shelf or layout");
        return false;
    }
    bool dropNodesFound = true;
    for (const char* name : dropNodeNames()) dropNodesFound = dropNodesFound && layout->getChildByName(name);
    if (!dropNodesFound || !layout->getChildByName(params_.hintEndNode)) {
        engine::log("DecorationShelf: food node \"%s\", a further drop node or hint end \"%s\" missing",
                    params_.foodNode, params_.hintEndNode);
        return false;
    }
    shelf_ = shelf;
    shelf_->setLocalZOrder(params_.shelfZOrder);
    page_->keepOutOfPhotos(shelf_);
    layer_ = engine::createAutoreleased<GXLayer>();
    if (!layer_) return false;
    layout->addChild(layer_, params_.layerZOrder);
    return addEvent4Deco();
}

bool DecorationShelf::addEvent4Deco() {
    engine::Node* layout = page_->getSceneJson();
    for (int n = 1; n <= params_.itemCount; ++n) {
        auto* item = dynamic_cast<GXSprite*>(shelf_->getChildByName(GXUtils::stringAddInt("", n, kNameDigits)));
        if (!item) {
            engine::log("DecorationShelf: shelf item %03d missing", n);
            return false;
        }
        // Lock indices count from 0 while item names count from 1: item "003" is lock index 2.
        if (params_.lockedItems) page_->initlockItem(n - 1, item);
        item->noClickMoveEffect();
        wire(item);
        item->setTag(kTagShelfItem);
        // Items start closed to touches; setItemsEnabled(true) opens them, which is left to the
        // page.
        item->setEnabled(false, true);
        item->retain();
        items_.push_back(item);
        // Taken once in the layout's space and not computed again, so setUp has to run while the
        // shelf stands where the hint finger is to start, before it is moved off the screen.
        hintPoints_.push_back(layout->convertToNodeSpace(item->getPositionWorld()));
    }
    return true;
}

// The callbacks keep a plain pointer to this object, so it has to outlive touches on the wired
// nodes. Shelf items and decorations share the same three handlers.
void DecorationShelf::wire(GXBase* node) {
    node->setOnTouchAble([this](engine::Node* n, GXTouchEvent* e) { return decoTouch(n, e); });
    node->setOnWillMoveTo([this](engine::Node* n, GXTouchEvent* e) { return decoMove(n, e); });
    node->setOnTouchEnded([this](engine::Node* n, GXTouchEvent* e) { decoEnded(n, e); });
}

engine::Node* DecorationShelf::food() const {
    GXLayerJson* layout = page_->getSceneJson();
    return layout ? layout->getChildByName(params_.foodNode) : nullptr;
}

void DecorationShelf::setItemsEnabled(bool enabled) {
    for (GXSprite* item : items_) item->setEnabled(enabled, true);
}

void DecorationShelf::scheduleFirstHint(float delay) {
    // Carries its own tag, apart from the idle hint's, so that the first touch can stop it
    // whichever of the two waits is running.
    page_->runActionDelay(delay, [this] { hint3(); })->setTag(params_.firstHintTag);
}

bool DecorationShelf::decoTouch(engine::Node* node, GXTouchEvent*) {
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!item) return false;
    Common::sound.play(kTouchSound);
    decorating_ = true;
    if (hintUp_) cancelHint3();
    page_->stopActionByTag(params_.firstHintTag);
    page_->stopActionByTag(kTagIdleHint);
    // A locked item's tap opens the lock's dialog; its answer reaches the page, which places a paid item.
    if (params_.lockedItems && item->getTag() == kTagShelfItem && page_->KmClickItem(item)) return false;
    // One drag at a time: all shelf items stay closed until the touched one has been placed,
    // returned, settled or thrown away. A locked item has left by the return above, so its tap
    // neither closes the shelf nor makes a copy.
    setItemsEnabled(false);
    createItem(item);
    return true;
}

bool DecorationShelf::decoMove(engine::Node*, GXTouchEvent*) { return true; }

void DecorationShelf::createItem(GXSprite* item) {
    const bool onShelf = item->getTag() == kTagShelfItem;
    GXBase* cloned = item->cloneToNode(page_->getSceneJson(), kDraggedZOrder, false, true);
    auto* copy = cloned ? dynamic_cast<GXSprite*>(cloned->nodeInstance()) : nullptr;
    if (!copy) {
        engine::log("DecorationShelf: no copy of %s", item->getName().c_str());
        return;
    }
    if (onShelf) copy->removeAllChildren();
    item->setUserObject(copy);
    if (onShelf) {
        // A second clone fills the gap on the shelf while the item is away; dropPlaceholder
        // removes it once the item is back.
        engine::Node* parent = item->getParent();
        GXBase* placeholder = item->cloneToNode(parent, item->getLocalZOrder(), false, true);
        if (placeholder) {
            placeholder->nodeInstance()->removeAllChildren();
            item->setUserRef(placeholder->nodeInstance());
        }
        copy->setTag(kTagPlaced);
        copy->noClickMoveEffect();
        copy->setClickAble(true);
        wire(copy);
        // No touches on the new decoration until commonAddDeco has put it in the dish.
        copy->setEnabled(false, true);
        copy->retain();
        placed_.push_back(copy);
    }
    copy->followNode(item, Vec2::ZERO, true, true);
    item->setVisible(false);
}

// The food node has to stay first, because isOpaqueDrop gives the page's opacity scale to the
// first name only.
std::vector<const char*> DecorationShelf::dropNodeNames() const {
    std::vector<const char*> names = {params_.foodNode};
    if (params_.secondFoodNode) names.push_back(params_.secondFoodNode);
    for (int k = 0; k < params_.furtherFoodNodeCount; ++k) names.push_back(params_.furtherFoodNodes[k]);
    return names;
}

// Tests the position of the item, not of its copy, and accepts the drop as soon as one node is
// opaque there; a transparent hole in the food therefore counts as a miss.
bool DecorationShelf::isOpaqueDrop(GXSprite* item) const {
    GXLayerJson* layout = page_->getSceneJson();
    const Vec2 world = item->getPositionWorld();
    bool first = true;
    for (const char* name : dropNodeNames()) {
        // Only the food node is tested at the page's scale; every other node at its own size.
        const engine::Size scale = first ? engine::Size(params_.opacityScale, params_.opacityScale) : kOtherFoodScale;
        first = false;
        engine::Node* node = layout->getChildByName(name);
        if (node && GameUtils::isOpacityPoint(node, node->convertToNodeSpace(world), scale, true)) return true;
    }
    return false;
}

void DecorationShelf::decoEnded(engine::Node* node, GXTouchEvent* event) {
    auto* item = dynamic_cast<GXSprite*>(node);
    if (!item) return;
    const bool onShelf = item->getTag() == kTagShelfItem;
    // A click means that the finger did not drag: a shelf item then goes to a random spot on the
    // food, while a placed decoration stays where it is.
    if (event && event->isClick()) {
        if (onShelf)
            tapPlace(item);
        else
            settleInPlace(item);
        return;
    }
    if (isOpaqueDrop(item)) {
        commonAddDeco(item);
        return;
    }
    if (onShelf)
        backToShelf(item);
    else
        throwAway(item);
    // Only the two misses need this call, as commonAddDeco starts the wait itself.
    waitHint();
}

// Gives the point in the food node's own space. Returns false when the search finds no opaque
// point, and then the caller must not use the point.
bool DecorationShelf::randomFoodPoint(Vec2& point) const {
    engine::Node* plate = food();
    const engine::Size scale(params_.opacityScale, params_.opacityScale);
    // The food is drawn once for the whole search and every drawn point samples that picture, as the opacity
    // test would sample a picture of its own for each.
    plate->setVisible(true);
    engine::Image* picture = GameUtils::createImageFromNode(plate, scale);
    const PointTest opaque = [picture, scale](const Vec2& candidate) {
        // The picture is drawn at the page's scale, so a node point is scaled to reach its pixel:
        // at 0.5 the point (200, 100) is read at pixel (100, 50).
        const Vec2 pixel(candidate.x * scale.width, candidate.y * scale.height);
        return GameUtils::isTransparentPoint(picture, pixel, kOpaqueAlphaAbove) == 0;
    };
    const bool found = findRandomPoint(boundingBoxDraw(plate), opaque, point, "DecorationShelf");
    // The picture is owned here and the test above holds it as a plain pointer, so it may be
    // released only after the search has ended.
    if (picture) picture->release();
    return found;
}

void DecorationShelf::tapPlace(GXSprite* item) {
    if (!params_.tapSoundAfterPlacement) Common::sound.play(kTouchSound);
    if (placeAtRandomPoint(item) && params_.tapSoundAfterPlacement) Common::sound.play(kTouchSound);
}

// Follows the path of a tap without the touch sounds. An unknown number does nothing.
void DecorationShelf::placeUnlocked(int number) {
    const std::string name = GXUtils::stringAddInt("", number, kNameDigits);
    const auto found =
        std::find_if(items_.begin(), items_.end(), [&name](GXSprite* item) { return item->getName() == name; });
    if (found == items_.end() || (*found)->getTag() == kTagPlaced) return;
    createItem(*found);
    placeAtRandomPoint(*found);
}

bool DecorationShelf::placeAtRandomPoint(GXSprite* item) {
    engine::Node* plate = food();
    Vec2 point;
    if (!randomFoodPoint(point)) {
        // No opaque point in reach: the tap counts as a drop beside the food.
        backToShelf(item);
        waitHint();
        return false;
    }
    const Vec2 inLayer = layer_->convertToNodeSpace(plate->convertToWorldSpace(point));
    // The item lies on the shelf; the decoration layer's point is taken to the item's parent for the item.
    item->setPosition(item->getParent()->convertToNodeSpace(layer_->convertToWorldSpace(inLayer)));
    // The copy is moved directly as well, because commonAddDeco reads its position at once and
    // then detaches it from the item.
    if (GXSprite* copy = followerOf(item)) copy->setPositionWorld(layer_->convertToWorldSpace(inLayer));
    commonAddDeco(item);
    return true;
}

void DecorationShelf::settleInPlace(GXSprite* item) {
    // A tap on a placed decoration: nothing moves. The shelf stays closed while the cap is reached.
    if (!isShelfClosedByCap()) setItemsEnabled(true);
    dropFollower(item);
    item->setLocalZOrder(decoZ_);
    item->setVisible(true);
    item->setEnabled(true, true);
}

void DecorationShelf::backToShelf(GXSprite* item) {
    decorating_ = false;
    // Out of the dish from the moment it is let go; only the copy that shows its way back goes later.
    if (GXSprite* copy = followerOf(item)) dropPlaced(copy);
    // The weak handle covers an item that is gone by the time the glide ends.
    engine::WeakNode<GXSprite> held(item);
    item->runAction(engine::Sequence::create(
        engine::MoveTo::create(kBackToShelfSeconds, item->getSavedPosition()), engine::CallFunc::create([this, held] {
            GXSprite* back = held.get();
            if (!back) return;
            back->setVisible(true);
            if (GXSprite* copy = followerOf(back)) {
                copy->followNode(nullptr);
                copy->removeFromParent();
            }
            back->setUserObject(nullptr);
            dropPlaceholder(back);
            // The shelf opens only now, so no other item can be picked up while this one is still
            // gliding.
            if (!isShelfClosedByCap()) setItemsEnabled(true);
        })));
}

void DecorationShelf::throwAway(GXSprite* decoration) {
    decorating_ = false;
    // Out of the dish at once; only the copy that shows it goes later.
    dropPlaced(decoration);
    // Comes after dropPlaced, so the cap is tested without the thrown decoration and a full shelf
    // can open again.
    if (!isShelfClosedByCap()) setItemsEnabled(true);
    decoration->setEnabled(false, true);
    // Flies level to the right, ending 500 units beyond the visible edge.
    const Vec2 target(page_->getVisibleRect().getMaxX() + kThrowBeyondScreen, decoration->getPositionY());
    engine::WeakNode<GXSprite> held(decoration);
    engine::WeakNode<GXSprite> follower(followerOf(decoration));
    HVActionHelper::playThrowAction(decoration, target, kThrowSeconds);
    page_->runActionDelay(kThrownRemovedAfter, [held, follower] {
        if (GXSprite* copy = follower.get()) {
            copy->followNode(nullptr);
            copy->removeFromParent();
        }
        if (GXSprite* thrown = held.get()) thrown->setUserObject(nullptr);
    });
}

// Erases and releases together, keeping one retain per entry of placed_. A node that is not in the
// list is left alone, so a second call does no harm.
void DecorationShelf::dropPlaced(GXSprite* decoration) {
    auto found = std::find(placed_.begin(), placed_.end(), decoration);
    if (found == placed_.end()) return;
    placed_.erase(found);
    decoration->release();
}

// The common end of drops and taps. For a shelf item the follower stays as the decoration and the
// item goes home, ready to be used again; for a placed one the follower is dropped and the
// decoration itself shows at its new place.
void DecorationShelf::commonAddDeco(GXSprite* item) {
    const bool onShelf = item->getTag() == kTagShelfItem;
    if (onShelf && page_->isRightItem(item)) page_->completePettips();
    if (onShelf) {
        GXSprite* copy = followerOf(item);
        if (copy) {
            Interaction::tip(copy, kWiggle, 0.0f, kWiggleRepeats, false, kWigglePause, kWiggleUnit, nullptr, nullptr);
            const std::string sparkleName = GXUtils::stringAddInt(kSparklePrefix, particleIndex_ + 1, kNameDigits);
            if (auto* sparkle = HVUtils::playParticle(sparkleName.c_str(), page_, kSparkleZOrder))
                sparkle->setPosition(page_->convertToNodeSpace(copy->getPositionWorld()));
            // Cycles through the sparkles: index 0 plays number 1, index 5 plays number 6, and
            // then it starts again at 0.
            particleIndex_ = (particleIndex_ + 1) % kSparkleCount;
            Common::sound.play(kPlaceSound);
            copy->loadSpriteTexture(formatted(params_.decorationPicture, item->getName()), false, true);
            copy->setEnabled(true, true);
            // Detached before the item jumps back to its saved position below; otherwise the
            // decoration would still be tied to the item and could go with it.
            copy->followNode(nullptr);
            if (!pinchTipShown_) {
                // Shown for the first placed decoration only. It comes before layerChange because
                // the copy is still a child of the layout here, so its position is in the space
                // the tip is given.
                pinchTip_ = HVTipHelper::playFingerPinchTip(page_->getGameNumber(), page_->getSceneJson(),
                                                            copy->getPosition(), kPinchTipArgument);
                pinchTipShown_ = true;
            }
            copy->setZoomAble(true, false);
            copy->setRotateAble(true, false);
            GameUtils::layerChange(copy, layer_, 0.0f);
            copy->setLocalZOrder(decoZ_);
            copy->setTag(kTagPlaced);
        }
        item->setUserObject(nullptr);
        item->setPosition(item->getSavedPosition());
        item->setVisible(true);
        dropPlaceholder(item);
    } else {
        dropFollower(item);
        item->setLocalZOrder(decoZ_);
        item->setVisible(true);
        Interaction::tip(item, kWiggle, 0.0f, kWiggleRepeats, false, kWigglePause, kWiggleUnit, nullptr, nullptr);
        item->setEnabled(true, true);
    }
    // Each placement lies in front of the last: the first gets 99, the next 100. The count stops
    // at 2147483646, so it cannot overflow.
    if (decoZ_ <= kTopDecorationZ) ++decoZ_;
    // At the cap only the shelf closes; decorations in the dish stay enabled and can still be
    // moved or thrown away.
    if (isShelfClosedByCap()) {
        page_->stopActionByTag(kTagIdleHint);
        setItemsEnabled(false);
        return;
    }
    setItemsEnabled(true);
    waitHint();
}

// Restarts the five seconds from zero; stopping the old action first keeps a single wait under the
// tag.
void DecorationShelf::waitHint() {
    decorating_ = false;
    cancelHint3();
    page_->stopActionByTag(kTagIdleHint);
    page_->runActionDelay(kHintAfter, [this] { hint3(); })->setTag(kTagIdleHint);
}

// Does nothing while a decoration is being handled, even if a wait runs out just then. A negative
// hintStartItem picks a random start; a number past the end is held to the last item, so 9 with 7
// items gives index 6.
void DecorationShelf::hint3() {
    if (decorating_ || hintPoints_.empty()) return;
    // Takes down a finger that is still up, so that two never run together.
    cancelHint3();
    hintUp_ = true;
    const int start = params_.hintStartItem >= 0 ? params_.hintStartItem
                                                 : GXUtils::randomInt(static_cast<int>(hintPoints_.size()));
    engine::Node* layout = page_->getSceneJson();
    const Vec2 from = hintPoints_[static_cast<size_t>(std::min(start, static_cast<int>(hintPoints_.size()) - 1))];
    const Vec2 to = layout->getChildByName(params_.hintEndNode)->getPosition();
    HVTipHelper::playFingerDragTip(layout, from, to, 0.0f, kHintRepeatForever, nullptr, 0.0f, kHintPause);
}

void DecorationShelf::cancelHint3() {
    hintUp_ = false;
    HVTipHelper::stopFingerDragTip2(page_->getSceneJson());
}

void DecorationShelf::onSnapshotBefore() {
    // The idle hint's wait is stopped so that no hint starts under the photo view.
    idleHintDue_ = page_->getActionByTag(kTagIdleHint) != nullptr;
    page_->stopActionByTag(kTagIdleHint);
    // The shelf counts as in view while its x is left of the page's right edge.
    if (shelf_ && shelf_->getPositionX() < page_->getContentSize().width) page_->hidePettips();
}

void DecorationShelf::onSnapshotClosed() {
    // Starts a full new wait, not the rest of the old one, and only if one was running when the
    // photo was taken.
    if (idleHintDue_) page_->runActionDelay(kHintAfter, [this] { hint3(); })->setTag(kTagIdleHint);
    idleHintDue_ = false;
}

// Clones the decorations and leaves the originals in place, closed to touches. The right item
// counts only if it is still in placed_, so one that was thrown away earns nothing.
void DecorationShelf::handOver(engine::Node* dishLayer, int dishZ) {
    page_->stopActionByTag(kTagIdleHint);
    setItemsEnabled(false);
    for (GXSprite* decoration : placed_) {
        if (page_->isRightItem(decoration)) GameSaveData::getInstance()->setFull3Love(true);
        // Compares before adding so that the sum cannot overflow: with dishZ 100 a decoration at
        // 99 goes to 199, and one near the int maximum is held at kTopZ.
        const int z = decoration->getLocalZOrder() < kTopZ - dishZ ? dishZ + decoration->getLocalZOrder() : kTopZ;
        decoration->cloneToNode(dishLayer, z, false, true);
        decoration->setEnabled(false, true);
    }
}

}  // namespace cooking
