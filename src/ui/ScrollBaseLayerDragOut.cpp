// The copy of an item that a sideways drag pulls out of the list.
#include "app/Common.h"
#include "base/Log.h"
#include "engine/Touch.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TransformActions.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "framework/GXUtils.h"
#include "ui/ScrollBaseLayer.h"
#include "ui/VScrollLayer.h"

namespace {

constexpr int kPictureDragNode = 0;
constexpr int kSkeletonDragNode = 1;
constexpr float kGrowSeconds = 0.15f;
constexpr float kStartScale = 0.01f;

/// The row's drag node, not yet placed; null for another kind or a file that cannot be loaded.
engine::Node* makeDragNode(const ScrollItemsConfig& row) {
    if (row.dragNodeKind == kPictureDragNode) return GXSprite::create(row.dragFile, true);
    // Any kind other than these two ends as null, which createDragoutNode logs together with the
    // kind and file.
    if (row.dragNodeKind != kSkeletonDragNode) return nullptr;
    GXSkeletonAnimation* skeleton = GXSkeletonAnimation::createWithFile(row.dragFile, 1.0f);
    if (!skeleton) return nullptr;
    if (!row.skinName.empty()) skeleton->setSkin(row.skinName);
    // A name of one or two characters counts as no animation: "ab" leaves the skeleton unanimated,
    // "abc" is played.
    if (row.animationName.size() > 2) skeleton->playAnimation(row.animationName, true, 0);
    return skeleton;
}

}  // namespace

// Builds the copy from the item's table row and places it over the icon's centre, in the picker's
// coordinates. The node is returned without a parent; createDragoutNodeInTouch adds it.
engine::Node* ScrollBaseLayer::createDragoutNode(GXSprite* icon) {
    if (!icon) return nullptr;
    const ScrollItemsConfig row = getItemConfig(icon);
    engine::Node* node = makeDragNode(row);
    if (!node) {
        engine::log("ScrollBaseLayer: no drag node of kind %d from %s for %s", row.dragNodeKind, row.dragFile.c_str(),
                    row.itemId.c_str());
        return nullptr;
    }
    const engine::Size size = icon->getContentSize();
    // Half the content size is the icon's middle in its own space, (40, 30) for an 80 by 60 icon.
    // Going through world space carries that point into the picker's space wherever the list has
    // scrolled.
    node->setPosition(convertToNodeSpace(icon->convertToWorldSpace(engine::Vec2(size.width, size.height) * 0.5f)));
    node->setScale(row.dragScale);
    // Saved after the position and scale are set, so that both are part of what is saved.
    if (GXBase* base = GXBase::convertToGXBase(node)) base->saveCurrentProperties();
    return node;
}

// Stops the list, obtains a copy, hands it to the picker and then updates the item it came from.
// On success the list stays paused, and resumeLists lets it run again after an insertion; when no
// copy can be made it resumes at once.
engine::Node* ScrollBaseLayer::createDragoutNodeInTouch(GXSprite* icon, GXTouchEvent* event) {
    if (!icon || !event || !event->touch) return nullptr;
    _itemList->pauseScroll();
    _itemList->updateScrollPosition(0.0f, 0);

    // A creator that is set goes first. Returning null from it is allowed and falls back to the
    // copy described by the table.
    engine::Node* node = _dragoutNodeCreator ? _dragoutNodeCreator(icon, event) : nullptr;
    if (!node) node = createDragoutNode(icon);
    if (!node) {
        engine::log("ScrollBaseLayer: nothing to drag out of %s", getItemConfigKey(icon).c_str());
        _itemList->resumeScroll();
        return nullptr;
    }
    const ScrollItemsConfig row = getItemConfig(icon);
    node->setVisible(true);
    // Held while it changes parent: a node of the creator may have no other owner.
    node->retain();
    // Without cleanup, actions and callbacks already on the node survive the change of parent.
    node->removeFromParentAndCleanup(false);
    icon->setUserData(node);
    addChild(node, kDragCopyZOrder);
    node->release();

    engine::Vec2 offset;
    GXUtils::parsePositionString(row.dragOffset, offset.x, offset.y);
    // Replaces the scale and position given by createDragoutNode: the copy starts tiny and
    // transparent under the finger, shifted by the row's offset, and reaches the row's scale and
    // full opacity together.
    node->setScale(kStartScale);
    node->setOpacity(0);
    node->setPosition(convertToNodeSpace(event->touch->getLocation()) + offset);
    engine::Action* grow = engine::Spawn::create(engine::ScaleTo::create(kGrowSeconds, row.dragScale),
                                                 engine::FadeTo::create(kGrowSeconds, 255),
                                                 engine::CallFunc::create([] { Common::sound.play(kDragOutSound); }));
    grow->setTag(kDragCopyGrowTag);
    node->runAction(grow);

    const int index = static_cast<int>(icon->getUserTag());
    // A consuming category takes the item out of the list and records its key, yet the record
    // stays in _items, so insertScrollItem can bring it back. Other categories keep the item
    // listed and mark it selected.
    if (getCategoryConfig(icon).dragConsumes) removeScrollItem(icon->getUserString(), index, true, false);
    else setItemIsSelected(_category, index, true, icon->getUserString().c_str());
    return node;
}
