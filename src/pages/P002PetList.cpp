// The pet-list drag handlers: items dragged up onto a pet button, and lists whose items are dragged out to
// the left or the right and put back.

#include "pages/P002.h"

#include "base/Color.h"
#include "engine/Touch.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TransformActions.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXLayerJson.h"
#include "framework/GXScrollItem.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"

namespace {

constexpr const char* kPetButtonPrefix = "Pet_";
constexpr int kPetButtonCount = 6;
constexpr float kPressScale = 1.05f;
/// Swipe tests (sideways share, largest drift across, distance along) of a drag out of the list.
constexpr float kDragUpShare = 30.0f;
constexpr float kDragSideShare = 20.0f;
constexpr float kDragAcross = 50.0f;
constexpr float kDragAlong = 10.0f;
/// A lifted item floats this far above the finger.
constexpr float kLiftAbove = 30.0f;
constexpr float kLiftSeconds = 0.1f;
constexpr float kSpinDegreesPerSecond = 100.0f;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseHalfSeconds = 0.2f;
constexpr int kCopyZOrder = 100;
constexpr float kDropSeconds = 0.3f;
constexpr float kButtonFadeOutSeconds = 0.2f;
constexpr float kButtonFadeInSeconds = 0.1f;
constexpr float kCopyFadeSeconds = 0.1f;
constexpr float kListChangeSeconds = 0.3f;
constexpr float kReturnSeconds = 0.3f;
constexpr float kBackToPlaceSeconds = 0.25f;
constexpr float kBounceScale = 1.2f;
constexpr float kBounceHalfSeconds = 0.1f;
/// The faint copy a right-dragged item leaves behind.
constexpr int kGhostZOrder = -99999;
constexpr uint8_t kGhostOpacity = 100;
constexpr const char* kDragOutText = "Dragout...";
constexpr const char* kClickedText = "Clicked...";

// An item counts as listed only while it is a direct child of the list; a null item or another
// kind of parent gives null, and the handlers then do nothing.
GXScrollLayer* listOf(engine::Node* item) {
    return item ? dynamic_cast<GXScrollLayer*>(item->getParent()) : nullptr;
}

/// The item's list when it is not paused and contains the touch, else null.
GXScrollLayer* listTaking(engine::Node* item, GXTouchEvent* event) {
    GXScrollLayer* list = listOf(item);
    // A paused list means that an item is already out, so a second one is refused until the first
    // drag has been wound up. An item lying outside the list's area cannot be picked up either.
    if (!list || list->isScrollPaused() || !list->containsTouchLocation(event->touch)) return nullptr;
    return list;
}

void resumeAndSettle(GXScrollLayer* list) {
    // The end of a drag has to reach this call, because listTaking turns every touch away while
    // the list stays paused.
    list->resumeScroll();
    list->updateScrollPosition(0.0f, 0);
}

/// Stops the item and floats it to the finger.
void liftToFinger(engine::Node* item, GXTouchEvent* event) {
    // Stopping comes first so that an earlier return or bounce does not pull against the float. It
    // also means that any lasting action has to be started after this function, not before.
    item->stopAllActions();
    // MoveTo works in the parent's coordinates, so the touch is converted first: a finger at (120,
    // 80) there sends the item to (120, 110).
    const engine::Vec2 finger = item->getParent()->convertToNodeSpace(event->touch->getLocation());
    item->runAction(engine::MoveTo::create(kLiftSeconds, finger + engine::Vec2(0.0f, kLiftAbove)));
}

/// Back to the saved position, scale and rotation, then the step.
void returnToRest(engine::Node* item, GXBase* base, const std::function<void()>& then) {
    // Position, scale and rotation run side by side for 0.3 s and the step follows. The step is
    // itself an action on the item, so stopping the item's actions early would drop it along with
    // its clean-up.
    item->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kReturnSeconds, base->getSavedPosition()),
                              engine::ScaleTo::create(kReturnSeconds, base->getSavedScaleX(), base->getSavedScaleY()),
                              engine::RotateTo::create(kReturnSeconds, base->getSavedRotation())),
        engine::CallFunc::create(then)));
}

void bounce(engine::Node* item, GXBase* base) {
    // Works from the saved scale, not the current one, so repeated bounces cannot add up: a saved
    // 0.5 goes to 0.6 and back to 0.5.
    item->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kBounceHalfSeconds, base->getSavedScaleX() * kBounceScale,
                                base->getSavedScaleY() * kBounceScale),
        engine::ScaleTo::create(kBounceHalfSeconds, base->getSavedScaleX(), base->getSavedScaleY())));
}

void removeUserObject(engine::Node* item) {
    // The user object is where the handlers keep the following copy, so it leaves the layout
    // before the pointer is dropped. With no copy stored the cast gives null and only the clearing
    // remains.
    if (auto* copy = dynamic_cast<engine::Node*>(item->getUserObject())) copy->removeFromParent();
    item->setUserObject(nullptr);
}

void setColour(engine::Node* node, const engine::Color3B& colour) {
    // Null is accepted so that the result of petButtonAt can be passed on unchecked.
    if (node) node->setColor(colour);
}

}  // namespace

engine::Node* P002::followingCopyOf(engine::Node* item) const {
    GXBase* base = GXBase::convertToGXBase(item);
    // The copy hangs in the page layout, not in the list, so it can go on being shown after its
    // item has been taken off the list.
    GXBase* copy = base && _sceneJson ? base->cloneToNode(_sceneJson, kCopyZOrder, false, true) : nullptr;
    if (!copy) return nullptr;
    copy->followNode(item, engine::Vec2::ZERO, true, true);
    return copy->nodeInstance();
}

engine::Node* P002::petButtonAt(const engine::Vec2& world) const {
    if (!_sceneJson) return nullptr;
    // Buttons are tried from 1 upwards, so where two overlap the lower number wins.
    for (int number = 1; number <= kPetButtonCount; ++number) {
        GXBase* button =
            GXBase::convertToGXBase(_sceneJson->getSubNode(GXUtils::stringAddInt(kPetButtonPrefix, number, 1)));
        if (button && button->getContentRectInWorld().containsPoint(world)) return button->nodeInstance();
    }
    return nullptr;
}

void P002::showStatus(const char* text) {
    if (statusLabel_) statusLabel_->setString(text);
}

// ---- items dragged up onto a pet button ----

bool P002::onPetScrollItemTouchAble(engine::Node* node, GXTouchEvent* event) {
    GXBase* base = GXBase::convertToGXBase(node);
    if (!base || !listTaking(node, event)) return false;
    // The press scale is undone in onPetScrollItemTouchEnded, which restores the saved scale even
    // when the item was never lifted.
    node->setScale(base->getSavedScaleX() * kPressScale, base->getSavedScaleY() * kPressScale);
    return true;
}

bool P002::onPetScrollItemWillMoveTo(engine::Node* node, GXTouchEvent* event) {
    GXScrollLayer* list = listOf(node);
    GXBase* base = GXBase::convertToGXBase(node);
    if (!list || !base) return false;
    // The paused state splits a drag into two phases. While the list still runs, moves are only
    // tested for a swipe up; the move that passes lifts the item and returns false, and later
    // moves go on to the button search below.
    if (!list->isScrollPaused()) {
        if (!event->isDragOutUp(kDragUpShare, kDragAcross, kDragAlong)) return false;
        showStatus(kDragOutText);
        // Keeps onPetScrollItemTouchEnded from showing the click text at the end of a drag.
        event->setIsClick(false);
        list->pauseScroll();
        liftToFinger(node, event);
        // A turn of 100 degrees each second without end, so a full circle takes 3.6 s. It has to
        // be started after liftToFinger, which stops all of the item's actions.
        node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, kSpinDegreesPerSecond)));
        // One beat lasts 0.4 s: a saved scale of 0.5 grows to 0.65 and shrinks back to 0.5.
        node->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(kPulseHalfSeconds, base->getSavedScaleX() * kPulseScale,
                                    base->getSavedScaleY() * kPulseScale),
            engine::ScaleTo::create(kPulseHalfSeconds, base->getSavedScaleX(), base->getSavedScaleY()))));
        node->setUserObject(followingCopyOf(node));
        // The hidden item goes on moving, turning and pulsing; what the player sees is the copy
        // that follows it.
        node->setVisible(false);
        return false;
    }
    // The event's point is taken as lying in the parent's coordinates, while petButtonAt compares
    // world rectangles.
    const engine::Vec2 world = node->getParent()->convertToWorldSpace(engine::Vec2(event->x, event->y));
    auto* held = static_cast<engine::Node*>(node->getUserData());
    engine::Node* target = petButtonAt(world);
    // Only the button under the item stays red.
    if (held && held != target) setColour(held, engine::Color3B::WHITE);
    setColour(target, engine::Color3B::RED);
    // Written on every move, null included, so at the end of the touch the user data names the
    // button under the item at that moment. Going from Pet_2 to Pet_3 turns Pet_2 white, Pet_3 red
    // and stores Pet_3; leaving Pet_3 turns it white and stores null.
    node->setUserData(target);
    return true;
}

void P002::onPetScrollItemTouchEnded(engine::Node* node, GXTouchEvent* event) {
    GXScrollLayer* list = listOf(node);
    GXBase* base = GXBase::convertToGXBase(node);
    if (!list || !base) return;
    if (event->isClick()) showStatus(kClickedText);
    node->setScale(base->getSavedScaleX(), base->getSavedScaleY());
    // A list that is not paused means the item was never lifted, so the scale was all there was to
    // restore.
    if (!list->isScrollPaused()) return;

    auto* target = static_cast<engine::Node*>(node->getUserData());
    auto* copy = dynamic_cast<engine::Node*>(node->getUserObject());
    GXBase* copyBase = GXBase::convertToGXBase(copy);
    if (target && copyBase) {
        node->setUserData(nullptr);
        // Read now and captured by value, so the button's later step does not depend on the copy,
        // which removes itself. An empty name leaves the button's picture as it is.
        const std::string picture = dynamic_cast<GXSprite*>(copy) ? static_cast<GXSprite*>(copy)->getSpriteFileName() : "";
        // The picture changes at 0.2 s, while the button is fully faded out, and the button is
        // back at 0.3 s, just as the copy lands on it. The copy then fades for 0.1 s and is
        // removed at 0.4 s. The same step takes away the red of the drag.
        target->runAction(engine::Sequence::create(
            engine::FadeOut::create(kButtonFadeOutSeconds), engine::CallFunc::create([target, picture] {
                auto* sprite = dynamic_cast<GXSprite*>(target);
                if (sprite && !picture.empty()) sprite->loadSpriteTexture(picture, false, true);
                target->setColor(engine::Color3B::WHITE);
            }),
            engine::FadeIn::create(kButtonFadeInSeconds)));
        // The copy must stop following before it gets moves of its own, or the item's position
        // would compete with them.
        copyBase->followNode(nullptr);
        const engine::Vec2 scale = copyBase->getScaleFromNode(target);
        copy->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(kDropSeconds, copyBase->getPositionFromNode(target)),
                                  engine::ScaleTo::create(kDropSeconds, scale.x, scale.y),
                                  engine::RotateTo::create(kDropSeconds, copyBase->getRotationFromNode(target))),
            engine::FadeOut::create(kCopyFadeSeconds), engine::RemoveSelf::create()));
        // Only forgets the copy. Calling removeUserObject here would take it away in mid-flight;
        // its own RemoveSelf ends it instead.
        node->setUserObject(nullptr);
        // The list stays paused, and so refuses new drags, until it reports the removal as done.
        list->removeItem(node, kListChangeSeconds, true, [](GXScrollLayer* changed) { resumeAndSettle(changed); });
        return;
    }
    // Disabled for the way back and enabled again in the last step, so the item cannot be picked
    // up while it is still returning.
    base->setEnabled(false, false);
    // The spin and the pulse never end by themselves and would fight the return to the saved
    // rotation and scale.
    node->stopAllActions();
    returnToRest(node, base, [node, base] {
        // The copy goes and the item appears in the same step, so the player sees neither both nor
        // a gap.
        removeUserObject(node);
        node->setVisible(true);
        base->setEnabled(true, false);
        if (GXScrollLayer* owner = listOf(node)) resumeAndSettle(owner);
    });
}

// ---- items dragged out to the left and put back ----

bool P002::onPetScrollRightItemTouchAble(engine::Node* node, GXTouchEvent* event) {
    return listTaking(node, event) != nullptr;
}

bool P002::onPetScrollRightItemWillMoveTo(engine::Node* node, GXTouchEvent* event) {
    GXScrollLayer* list = listOf(node);
    if (!list) return false;
    // Only the lifted item can be touched while the list is paused; it follows the finger.
    if (list->isScrollPaused()) return true;
    if (!event->isDragOutLeft(kDragSideShare, kDragAcross, kDragAlong)) return false;
    GXScrollItem* record = list->getItem(node);
    if (!record) return false;
    list->pauseScroll();
    node->setUserObject(followingCopyOf(node));
    // The user data is a plain pointer that keeps nothing alive, so the record is retained before
    // the list lets go of it. The matching release is in onPetScrollRightItemTouchEnded.
    record->retain();
    // This set of handlers keeps a list record in the user data, whereas the upward set keeps a
    // button there. Both read it back with an unchecked cast, so one node must not be given
    // handlers from both sets.
    node->setUserData(record);
    list->removeItem(record, kListChangeSeconds, false, nullptr);
    return false;
}

void P002::onPetScrollRightItemTouchEnded(engine::Node* node, GXTouchEvent* /*event*/) {
    GXScrollLayer* list = listOf(node);
    GXBase* base = GXBase::convertToGXBase(node);
    auto* record = static_cast<GXScrollItem*>(node->getUserData());
    if (!list || !base || !record || !list->isScrollPaused()) return;
    // Cleared at once, so that a second end of touch finds no record and neither inserts nor
    // releases it again.
    node->setUserData(nullptr);
    // The item's tag is passed as the place to insert at, so it must not change during the drag.
    // The bounce and the resuming wait until the list reports that it has changed.
    const engine::Vec2 place = list->insertItem(
        node->getTag(), record, kListChangeSeconds,
        [node, base](GXScrollLayer* changed) {
            bounce(node, base);
            resumeAndSettle(changed);
        },
        0.0f);
    // Balances the retain made when the item left, and comes only after the list has been given
    // the record back.
    record->release();
    // The height comes from the place the list has just assigned and the x from the saved
    // position: a saved x of 40 and a place at height -120 send the item to (40, -120).
    node->runAction(engine::Sequence::create(
        engine::MoveTo::create(kBackToPlaceSeconds, engine::Vec2(base->getSavedPosition().x, place.y)),
        engine::CallFunc::create([node] { removeUserObject(node); })));
}

// ---- items dragged out to the right, leaving a faint copy ----

bool P002::onPetScrollLeftItemTouchAble(engine::Node* node, GXTouchEvent* event) {
    return listTaking(node, event) != nullptr;
}

bool P002::onPetScrollLeftItemWillMoveTo(engine::Node* node, GXTouchEvent* event) {
    GXScrollLayer* list = listOf(node);
    GXBase* base = GXBase::convertToGXBase(node);
    if (!list || !base) return false;
    // Only the lifted item can be touched while the list is paused; it follows the finger.
    if (list->isScrollPaused()) return true;
    if (!event->isDragOutRight(kDragSideShare, kDragAcross, kDragAlong)) return false;
    list->pauseScroll();
    liftToFinger(node, event);
    // Two extra nodes belong to this drag: the copy that follows the finger, kept as the user
    // object, and the faint one left in the list, kept as the user reference. The end of the drag
    // has to remove both.
    node->setUserObject(followingCopyOf(node));
    // Without a faint copy the drag simply goes on; the clean-up later accepts an empty reference.
    if (GXBase* ghost = base->cloneToNode(node->getParent(), kGhostZOrder, false, true)) {
        // 100 of 255 is about 39 percent opaque.
        ghost->nodeInstance()->setOpacity(kGhostOpacity);
        base->setUserRef(ghost->nodeInstance());
    }
    node->setVisible(false);
    return false;
}

void P002::onPetScrollLeftItemTouchEnded(engine::Node* node, GXTouchEvent* /*event*/) {
    GXScrollLayer* list = listOf(node);
    GXBase* base = GXBase::convertToGXBase(node);
    if (!list || !base || !list->isScrollPaused()) return;
    // The list stays paused during the 0.3 s return, so listTaking refuses a new touch on the item
    // until this step has run. The item never left the list, so there is no record to put back.
    returnToRest(node, base, [node, base] {
        removeUserObject(node);
        if (auto* ghost = dynamic_cast<engine::Node*>(base->getUserRef())) ghost->removeFromParent();
        base->setUserRef(nullptr);
        node->setVisible(true);
        if (GXScrollLayer* owner = listOf(node)) resumeAndSettle(owner);
        // Comes last, once the item is visible again; run earlier, part of it would go unseen.
        bounce(node, base);
    });
}
