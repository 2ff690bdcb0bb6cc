// Placing, touching and deleting stickers.
#include <vector>

#include "app/Common.h"
#include "audio/TRAudioControllerT.h"
#include "base/Log.h"
#include "engine/Touch.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "pages/DecorationLayer.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"

namespace {

constexpr float kZoomMinScale = 0.5f;
constexpr float kZoomMaxScale = 1.5f;
constexpr float kThrowFlightTime = 1.2f;
constexpr const char* kThrowSound = "Common:011";
constexpr const char* kThrowSoundThrottleKey = "throw_sound";
constexpr int64_t kThrowSoundIntervalMs = 300;
/// A hint an owner may put on the layer; the first touch on a sticker removes it.
constexpr const char* kFingerTipsName = "fingerTips";
/// A pinch hint a sticker may carry; hidden once the sticker is deleted.
constexpr const char* kPinchTipName = "finger_pinch_tip";

/// Whether the user tag marks a movable sticker (1) rather than a fixed one (0).
int movabilityOf(const GXBase* base) { return static_cast<int>(base->getUserTag()); }

}  // namespace

// Everything that can refuse comes first: limit, random place, loading. Listing and adding follow
// only then, so a null result leaves both the list and the container as they were.
engine::Node* DecorationLayer::addDecoration(const std::string& file, const engine::Vec2& position, bool movable,
                                             const char* category) {
    // Null is resolved before counting, because getDecorationsCount(nullptr) would count the whole
    // container.
    const std::string key = category ? category : kCommonCategory;
    // With the default limit of 100 the 101st common sticker is refused. A category without a
    // limit reads as 0 and refuses its first.
    if (getDecorationsCount(key.c_str()) >= getMaxDecosCount(key.c_str())) return nullptr;

    engine::Vec2 at;
    // Both coordinates must be below the mark: (-1000, 50) is an ordinary position, and so is
    // (-999, -999) itself.
    if (position.x < kRandomPositionBelow && position.y < kRandomPositionBelow) {
        if (!findRandomPosition(file, at)) return nullptr;
    } else {
        at = convertToNodeSpace(position);
    }
    engine::Node* node = createStickerNode(file, key);
    if (!node) return nullptr;

    HVActionHelper::playClockSwingAction(node, swingPeriod_, 1);
    listOf(key.c_str()).push_back(holdDecoration(node));
    node->setPosition(at);
    decoContainer_->addChild(node, kStickerZOrder);
    addDecoEvent(node);
    // The touch callbacks read this tag to tell movable stickers from fixed ones.
    GXBase::convertToGXBase(node)->setUserTag(movable ? 1.0f : 0.0f);
    // Saving walks the container and reads each sticker's position, so it has to come after the
    // node is placed and added.
    autoSave();
    return node;
}

// Draws world points from the visible part of the screen and takes the first accepted one. The
// area test used here has no tolerance, so a random sticker never lands beside the mask as a
// dropped one may. The output point is written only on success.
bool DecorationLayer::findRandomPosition(const std::string& file, engine::Vec2& layerPoint) const {
    const engine::Vec2 origin = Common::getVisibleOrigin();
    const engine::Size visible = Common::getVisibleSize();
    for (int tries = 0; tries < kRandomPlacementTries; ++tries) {
        const engine::Vec2 candidate(origin.x + static_cast<float>(GXUtils::randomInt(static_cast<int>(visible.width))),
                                     origin.y + static_cast<float>(GXUtils::randomInt(static_cast<int>(visible.height))));
        // The caller's check takes a world point, the built-in test a point in the layer's space.
        const bool accepted = checkDecoPosition ? checkDecoPosition(candidate, file)
                                                : isInArea(convertToNodeSpace(candidate));
        if (accepted) {
            layerPoint = convertToNodeSpace(candidate);
            return true;
        }
    }
    // An area off screen, a mask without an opaque pixel or a refusing check would never accept one.
    engine::log("DecorationLayer: no place for \"%s\" found in %d tries", file.c_str(), kRandomPlacementTries);
    return false;
}

engine::Node* DecorationLayer::createStickerNode(const std::string& file, const std::string& category) {
    GXBase* base = nullptr;
    if (GXUtils::endWith(file, ".png")) {
        base = GXSprite::create(file, true);
    } else if (GXSkeletonAnimation* skeleton = GXSkeletonAnimation::createWithFile(file, 1.0f)) {
        // Kept on the skeleton so that stickerFileOf can hand the same name to the saved file and
        // to the placement check.
        skeleton->setSkeletonDataFile(file);
        base = skeleton;
    }
    if (!base) {
        engine::log("DecorationLayer: sticker \"%s\" cannot be loaded", file.c_str());
        return nullptr;
    }
    base->noClickMoveEffect();
    // The node carries its own category, which lets a drop, a save or a copy find the right list
    // without searching all of them.
    base->setUserString(category);
    return base->nodeInstance();
}

// A node that is neither a sprite nor a skeleton gives an empty name.
std::string DecorationLayer::stickerFileOf(engine::Node* node) {
    if (auto* sprite = dynamic_cast<GXSprite*>(node)) return sprite->getSpriteFileName();
    if (auto* skeleton = dynamic_cast<GXSkeletonAnimation*>(node)) return skeleton->getSkeletonDataFile();
    return "";
}

void DecorationLayer::addDecoEvent(engine::Node* sticker) {
    GXBase* base = GXBase::convertToGXBase(sticker);
    if (!base) return;
    base->noClickMoveEffect();
    if (rotateAble_) base->setRotateAble(true, false);
    if (zoomAble_) base->setZoomAble(true, false);
    base->setZoomMinScale(kZoomMinScale);
    base->setZoomMaxScale(kZoomMaxScale);
    // Weak: clones copy the callbacks and may outlive this layer.
    const engine::WeakNode<DecorationLayer> self(this);
    // Once the layer is gone, this refuses the touch.
    base->setOnTouchAble([self](engine::Node* node, GXTouchEvent* event) {
        DecorationLayer* layer = self.get();
        return layer && layer->decoTouchBegan(node, event);
    });
    base->setOnWillMoveTo([self](engine::Node* node, GXTouchEvent* event) {
        DecorationLayer* layer = self.get();
        return layer && layer->decoWillMoveTo(node, event);
    });
    base->setOnTouchEnded([self](engine::Node* node, GXTouchEvent* event) {
        if (DecorationLayer* layer = self.get()) layer->decoTouchEnded(node, event);
    });
}

// Allows one held sticker at a time. The hold lasts until decoTouchEnded, or until the node goes
// away, as the reference is weak.
bool DecorationLayer::decoTouchBegan(engine::Node* node, GXTouchEvent* /*event*/) {
    if (touchingDeco_.get()) return false;
    GXBase* base = GXBase::convertToGXBase(node);
    if (!base) return false;
    // A fixed sticker accepts the touch but is not held, so it keeps its z-order and does not
    // block other stickers.
    if (movabilityOf(base) == 0) return true;
    touchingDeco_.reset(node);
    // Has to be read before the next line raises the sticker; settleSticker puts it back after an
    // accepted drop.
    base->setSavedGlobalZOrder(static_cast<int>(node->getGlobalZOrder()));
    node->setGlobalZOrder(static_cast<float>(dragGlobalZOrder_));
    HVTipHelper::stopFingerDragTip(node);
    if (getChildByName(kFingerTipsName)) removeChildByName(kFingerTipsName);
    return true;
}

bool DecorationLayer::decoWillMoveTo(engine::Node* node, GXTouchEvent* /*event*/) {
    const GXBase* base = GXBase::convertToGXBase(node);
    return base && movabilityOf(base) == 1;
}

void DecorationLayer::decoTouchEnded(engine::Node* node, GXTouchEvent* /*event*/) {
    const GXBase* touched = GXBase::convertToGXBase(node);
    // Leaves before the shared hold is touched: the end of a touch on a fixed sticker must not
    // settle or release another one that is being dragged.
    if (!touched || movabilityOf(touched) == 0) return;
    engine::Node* held = touchingDeco_.get();
    GXBase* heldBase = GXBase::convertToGXBase(held);
    // A sticker deleted by code while held is already on its way out.
    if (heldBase && !heldBase->isSelected()) {
        const engine::Vec2 world = heldBase->getPositionWorld();
        // The caller's check replaces the area test entirely, tolerance included.
        const bool ok = checkDecoPosition ? checkDecoPosition(world, stickerFileOf(held))
                                          : isAddDecorationEnable(world);
        if (ok) {
            settleSticker(held);
        } else {
            const std::string category = heldBase->getUserString();
            const DecorationList& list = listOf(category.c_str());
            // If the sticker is in no list, the index stays -1 and deleteDecoration does nothing.
            int index = -1;
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].get() == held) index = static_cast<int>(i);
            deleteDecoration(category.c_str(), index, true);
        }
    }
    // Comes after the outcome is settled, so a thrown sticker is already marked and left out of
    // the file.
    autoSave();
    touchingDeco_.reset();
}

void DecorationLayer::settleSticker(engine::Node* node) {
    GXBase* base = GXBase::convertToGXBase(node);
    // An empty touch list ends the sticker's gesture by hand; the listener is then taken off and
    // added again so that the next touch starts afresh.
    base->touchesEnded(std::vector<engine::Touch*>(), nullptr);
    base->removeTouchEventListener();
    base->autoAddTouchEventListener();
    // Must come before the swing, which changes the rotation, so that the angle the user chose is
    // the one kept.
    base->saveCurrentRotation();
    if (GXBase::nodeGXInstanceType(node) != GXBase::kInstanceSkeletonAnimation)
        HVActionHelper::playClockSwingAction(node, swingPeriod_, 1);
    base->restoreSavedGlobalZOrder();
    // The z-order value does not change, but reordering moves the sticker behind its equals in the
    // drawing sequence, which puts it on top.
    if (engine::Node* parent = node->getParent()) parent->reorderChild(node, kStickerZOrder);
}

void DecorationLayer::deleteDecoration(const char* category, int index, bool throwAway) {
    DecorationList& list = listOf(category);
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    // This copy keeps the node alive after the list entry is erased and, further down, after its
    // parent lets go of it.
    const DecorationRef sticker = list[static_cast<size_t>(index)];
    // The place in the category is free at once, not at the end of the flight: with 100 of 100
    // stickers, throwing one away allows a new one immediately.
    list.erase(list.begin() + index);

    engine::Node* node = sticker.get();
    if (GXBase* base = GXBase::convertToGXBase(node)) {
        base->noClickMoveEffect();
        base->setEnabled(false, true);
        // From here on the flag means "being deleted": saving, copying, drops and
        // setDecorationsDeletingIsVisible all go by it.
        base->setIsSelected(true);
    }
    node->setGlobalZOrder(static_cast<float>(dragGlobalZOrder_));
    if (engine::Node* tip = node->getChildByName(kPinchTipName)) tip->setVisible(false);
    if (!throwAway) {
        node->removeFromParent();
        return;
    }
    // Done before the position is read below, so that the direction is measured from the sticker's
    // middle.
    HVUtils::setNodeNewAnchorPoint(node, engine::Vec2(0.5f, 0.5f));
    if (HVUtils::canClick(kThrowSoundThrottleKey, kThrowSoundIntervalMs) && isSoundKeyKnown(kThrowSound))
        Common::sound.play(kThrowSound);
    // The container has the layer's size and origin, so sticker positions can be compared with
    // this centre. In a 400 x 300 layer a sticker at (300, 150) gets the direction (100, 0) and
    // flies to the right.
    const engine::Size size = getContentSize();
    // Away from the layer's centre.
    HVActionHelper::playThrowAction(node, node->getPosition() - engine::Vec2(size.width / 2.0f, size.height / 2.0f),
                                    kThrowFlightTime);
}

void DecorationLayer::deleteLatestDecoration(const char* category) {
    // Null is replaced first because the container count includes stickers in flight. With 2
    // listed and 1 flying it would give 3, and index 2 is outside the list, so nothing would be
    // deleted.
    const int count = getDecorationsCount(category ? category : kCommonCategory);
    if (count > 0) deleteDecoration(category, count - 1, true);
}

void DecorationLayer::delteFirstDecoration(const char* category, bool throwAway) {
    // New stickers are appended, so index 0 is the oldest, and erasing it moves the next one into
    // its place.
    if (getDecorationsCount(category ? category : kCommonCategory) > 0) deleteDecoration(category, 0, throwAway);
}

// The lists still hold the nodes after the container drops them, so both have to be emptied.
// Nothing is saved here: an existing file keeps its entries until the next save.
void DecorationLayer::deleteAllDecorations() {
    decoContainer_->removeAllChildrenWithCleanup(true);
    decosByCategory_.clear();
}
