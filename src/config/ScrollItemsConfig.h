#pragma once
#include <string>

#include "config/ConfigDataTemplate.h"

/// Lock kinds of a picker item.
enum ScrollItemLockType {
    kLockFree = 0,        ///< usable from the start
    kLockHearts = 3,      ///< locked until owned; `lockParam` is the price in hearts
    kLockDailyBonus = 4,  ///< locked until the daily bonus gives it
    kLockRoleLevel = 5,   ///< locked below the role level in `lockParam`
};

/// One item of a picker category: its drag-out node, scene picture and lock; keyed
/// "<category>_<item number>".
struct ScrollItemsConfig {
    std::string itemId;
    /// Drag-out node: 0 a sprite of `dragFile`, 1 a skeleton of `dragFile`, other values none.
    int dragNodeKind = 0;
    /// Ownership key when longer than two characters; otherwise `itemId` serves.
    std::string ownKey;
    /// Looping animation of a skeleton drag-out node when longer than two characters.
    std::string animationName;
    /// Skin of a skeleton drag-out node when not empty.
    std::string skinName;
    /// Saved scale of the drag-out node.
    float dragScale = 0.0f;
    /// Point text "{x, y}" added to the touch to place the drag-out node.
    std::string dragOffset;
    /// Picture (or skeleton file) of the drag-out node; also the item's dialog picture.
    std::string dragFile;
    /// Picture the item puts into a scene; empty for the heroine's dress items.
    std::string imageFile;
    /// A `ScrollItemLockType`.
    int lockType = 0;
    /// Decimal lock parameter: price for hearts, role level for levels, "0" otherwise.
    std::string lockParam;

    /// The row's table key.
    const std::string& key() const { return itemId; }
    /// Builds the 164 items from the picker categories, the same in every language.
    static void InitData();

    /// The key the item's ownership is recorded under.
    const std::string& ownershipKey() const;
    /// The decimal value of `lockParam`; 0 when it is not a number.
    int lockParamValue() const;
};
