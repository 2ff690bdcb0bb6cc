// Item states: badges of locked items, the celebration of an item that became available, waiting items.
#include <algorithm>
#include <cstdio>

#include "app/Common.h"
#include "base/Log.h"
#include "config/ConfigDataTemplate.h"
#include "config/MessageTemplate.h"
#include "engine/WeakNode.h"
#include "engine/actions/AppearanceActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/labels/Label.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "state/HVUtils.h"
#include "ui/ScrollBaseLayer.h"
#include "ui/VScrollLayer.h"

namespace {

constexpr const char* kUnlockParticle = "particles/unlock.plist";
constexpr int kParticleZOrder = 200;
// One refresh can unlock several items; the throttle keeps their sounds from piling up.
constexpr int64_t kUnlockSoundMs = 500;
constexpr float kBadgeLeaveSeconds = 0.3f;
constexpr float kBadgeLeaveDistance = 25.0f;
/// Badges sit this far inside the background's right edge: 10 when made, 12 with a price.
constexpr float kBadgeInset = 10.0f;
constexpr float kPriceBadgeInset = 12.0f;
/// A level badge moves this much left once written.
constexpr float kLevelBadgeShift = 4.0f;
/// Only these items can be waiting.
constexpr int kLastWaitingIndex = 49;

constexpr const char* kNumberFont = "fonts/PoetsenOne-Regular.ttf";
constexpr const char* kLevelTextFont = "fonts/SquareAntiquaBold.ttf";
constexpr const char* kLevelTextKey = "NeedLevelTxt:NeedLevelTxt";
constexpr float kSystemFontSize = 40.0f;
const engine::Color4B kBadgeTextColor(255, 0, 0, 255);

/// The list's records as they stand, each held while a tap or a page callback may change the list.
class ListedRecords {
public:
    // The copy keeps the loop valid when the list itself changes, and the retain keeps each record
    // alive until the destructor releases it.
    explicit ListedRecords(const std::vector<GXScrollItem*>& listed) : records_(listed) {
        for (GXScrollItem* record : records_) record->retain();
    }
    ~ListedRecords() {
        for (GXScrollItem* record : records_) record->release();
    }
    // A copied holder would release records it never retained, so copying is ruled out.
    ListedRecords(const ListedRecords&) = delete;
    ListedRecords& operator=(const ListedRecords&) = delete;
    const std::vector<GXScrollItem*>& get() const { return records_; }

private:
    std::vector<GXScrollItem*> records_;
};

// Null when there is no child of that name or when it is not a GXSprite.
GXSprite* childSprite(const engine::Node* parent, const char* name) {
    return dynamic_cast<GXSprite*>(parent->getChildByName(name));
}

/// A red badge label: made in the system font, then set in the font file at the size.
void addBadgeLabel(engine::Node* badge, const std::string& text, const char* font, float fontSize, float scale,
                   const engine::Vec2& position) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "", kSystemFontSize, engine::Size::ZERO,
                                                               engine::TextHAlignment::CENTER);
    label->setTTFConfig(engine::TTFConfig(font, fontSize));
    label->setScale(scale);
    label->setPosition(position);
    label->setTextColor(kBadgeTextColor);
    badge->addChild(label);
}

std::string messageOf(const char* key) {
    const MessageTemplate* row = ConfigDataTemplate<MessageTemplate>::find(key);
    return row ? row->text : std::string();
}

// Null means that the state shows no badge, which holds for available and daily bonus items.
const char* badgePictureOf(_eItemState state) {
    if (state == kItemCostsHearts) return ScrollBaseLayer::kPriceBadgePicture;
    if (state == kItemNeedsRoleLevel) return ScrollBaseLayer::kLevelBadgePicture;
    return nullptr;
}

/// The state the row and the saved progress give an item.
_eItemState stateOf(const ScrollItemsConfig& row) {
    const GameSaveData* save = GameSaveData::getInstance();
    switch (row.lockType) {
        // Having enough hearts does not make the item available; only recorded ownership does.
        case kLockHearts: return save->isItemGetted(row.ownershipKey()) ? kItemAvailable : kItemCostsHearts;
        case kLockDailyBonus: return save->isItemGetted(row.ownershipKey()) ? kItemAvailable : kItemFromDailyBonus;
        case kLockRoleLevel:
            // The required level itself is enough: with a parameter of 5, level 5 unlocks and
            // level 4 does not.
            return save->getRoleLevel() >= row.lockParamValue() ? kItemAvailable : kItemNeedsRoleLevel;
        default: return kItemAvailable;
    }
}

}  // namespace

_eItemState ScrollBaseLayer::getItemState(const std::string& itemKey) const {
    // An item with no recorded state counts as available. The lookup uses find, so asking adds no
    // entry.
    const auto found = _itemStates.find(itemKey);
    return found == _itemStates.end() ? kItemAvailable : found->second;
}

void ScrollBaseLayer::refreshItems(float /*interval*/) {
    // Refreshing can reach clickedItem and from there a page callback that changes the list, so
    // the loop runs over a held copy.
    const ListedRecords records(_itemList->getItems());
    for (GXScrollItem* record : records.get()) {
        auto* background = dynamic_cast<GXSprite*>(record->getContentNode());
        // Numbered items start at 1. The limit of 0.1 passes them and drops records tagged 0 or
        // below.
        if (!background || background->getUserTag() <= 0.1f) continue;
        const ScrollItemsConfig row = getItemConfig(background);
        if (row.lockType == kLockFree) continue;
        // Badges are made only while the items are being loaded. Later refreshes can change or
        // remove a badge but add none.
        refreshItem(background, stateOf(row), row.lockParam, _isLoadingItems);
    }
}

// Compares the new state with the one last drawn and does the visible work only on a change, so
// calling it repeatedly is cheap and does not repeat the celebration.
void ScrollBaseLayer::refreshItem(GXSprite* background, _eItemState state, const std::string& lockParam,
                                  bool createBadge) {
    if (!background) return;
    GXSprite* badge = childSprite(background, kBadgeName);
    GXSprite* icon = childSprite(background, kItemIconName);
    if (!icon || static_cast<int>(background->getUserTag()) <= 0) return;
    _eItemState& drawn = _itemStates[getItemConfigKey(icon)];
    if (drawn == state) return;
    // Stored before anything is drawn. celebrateUnlock may call clickedItem, which reads this same
    // entry and would open the lock dialog if it still held the old state.
    drawn = state;

    if (state == kItemFromDailyBonus) {
        char picture[256];
        // The picture name is built from the icon's user string alone, without the index; a result
        // over 255 characters is cut.
        std::snprintf(picture, sizeof picture, kBonusIconPattern, icon->getUserString().c_str());
        icon->loadSpriteTexture(picture, false, true);
    } else if (state == kItemAvailable) {
        celebrateUnlock(background, icon, badge);
    }
    const char* picture = badgePictureOf(state);
    // Available and daily bonus items end here. A badge left from the earlier locked state is
    // already on its way out through celebrateUnlock.
    if (!picture) return;
    if (badge) {
        badge->loadSpriteTexture(picture, false, true);
    } else {
        if (!createBadge) return;
        badge = GXSprite::create(picture, true);
        if (!badge) {
            engine::log("ScrollBaseLayer: badge %s cannot be loaded", picture);
            return;
        }
        // The anchor is the lower right corner, so the position fixes the badge's right edge
        // whatever its width. On a background 120 wide that edge lies at 110.
        badge->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        badge->setPosition(background->getContentSize().width - kBadgeInset, 0.0f);
        // The next refresh finds the badge by this name and reuses it instead of adding another.
        badge->setName(kBadgeName);
        background->addChild(badge);
    }
    labelBadge(badge, state, lockParam);
}

void ScrollBaseLayer::labelBadge(GXSprite* badge, _eItemState state, const std::string& lockParam) {
    // Old labels go first, since a reused badge would otherwise show old and new text on top of
    // each other.
    badge->removeAllChildren();
    if (state == kItemCostsHearts) {
        // Places the right edge anew from the background's width: 108 on a background 120 wide,
        // instead of the 110 from its making.
        badge->setPosition(badge->getParent()->getContentSize().width - kPriceBadgeInset, 0.0f);
        addBadgeLabel(badge, lockParam, kNumberFont, kSystemFontSize, 0.5f, engine::Vec2(28.5f, 16.3f));
        return;
    }
    // The level text and number are placed by shares of the badge picture's size, so they follow a
    // picture of another size.
    const engine::Size size = badge->getContentSize();
    addBadgeLabel(badge, messageOf(kLevelTextKey), kLevelTextFont, kSystemFontSize, 0.44f,
                  engine::Vec2(size.width * 0.4f, size.height * 0.47f));
    // The number sits a little further right in Chinese: at 74 instead of 70 on a badge 100 wide.
    const float across = Common::isChinese() ? 0.74f : 0.7f;
    addBadgeLabel(badge, lockParam, kNumberFont, 20.0f, 1.0f, engine::Vec2(size.width * across, size.height * 0.5f));
    // A new badge on a background 120 wide goes from 110 to 106.
    badge->setPositionX(badge->getPositionX() - kLevelBadgeShift);
}

// Plays the sound, selects the item if it was the last one tapped, shows particles over it, then
// sends the badge away or, without a badge, restores the icon. refreshItem must have stored the
// available state before.
void ScrollBaseLayer::celebrateUnlock(GXSprite* background, GXSprite* icon, GXSprite* badge) {
    if (HVUtils::canClick(kUnlockSound, kUnlockSoundMs)) Common::sound.play(kUnlockSound);
    // The player tapped this item while it was locked, so it is now chosen as if tapped again.
    // There is no touch behind this call, so the event is null.
    if (_lastClickedItem && _lastClickedItem->getParent() == background) {
        clickedItem(_lastClickedItem, nullptr);
        _waitGetItems = GameSaveData::getInstance()->getWaitGetItems();
    }
    // An item that is scrolled out of view gets no particles.
    if (isIconVisible(background)) {
        if (engine::ParticleSystemQuad* particle = HVUtils::playParticle(kUnlockParticle, this, kParticleZOrder)) {
            const engine::Size size = background->getContentSize();
            // The particles belong to this layer and the background to the list, so the
            // background's centre is carried over through world coordinates.
            particle->setPosition(convertToNodeSpace(
                background->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f))));
        }
    }
    if (!badge) {
        // An item without a badge, such as one from the daily bonus, may show a substitute
        // picture. The ordinary one is loaded again at full opacity and without tint.
        icon->loadSpriteTexture(getCategoryConfig(icon).itemIcon(static_cast<int>(icon->getUserTag())), false, true);
        icon->setOpacity(255);
        icon->setColor(engine::Color3B::WHITE);
        return;
    }
    badge->stopAllActions();
    // The picker may be gone before the badge has left, so the step holds it weakly and skips the
    // effect in that case.
    const engine::WeakNode<ScrollBaseLayer> self(this);
    // The badge fades and drifts 25 points right over 0.3 seconds, then the effect plays, and the
    // badge removes itself last. Removing it earlier would end the sequence before the effect.
    badge->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeTo::create(kBadgeLeaveSeconds, 0),
                              engine::MoveBy::create(kBadgeLeaveSeconds, engine::Vec2(kBadgeLeaveDistance, 0.0f))),
        engine::CallFunc::create([self, background] {
            // The badge is the background's child, so the background outlives this step.
            if (ScrollBaseLayer* picker = self.get()) picker->playUnlockEffect(background);
        }),
        engine::RemoveSelf::create(true)));
}

// Collects each waiting item whose icon is visible: records it as owned, refreshes the list so it
// unlocks, and then selects it. Waiting items out of view stay in the list for a later call.
void ScrollBaseLayer::refreshWaitGetItems() {
    if (_waitGetItems.empty()) return;
    const ListedRecords records(_itemList->getItems());
    for (GXScrollItem* record : records.get()) {
        auto* background = dynamic_cast<GXSprite*>(record->getContentNode());
        if (!background) continue;
        const int index = static_cast<int>(background->getUserTag());
        if (index < 1 || index > kLastWaitingIndex) continue;
        // The number has no padding here: item 7 of "hat" is looked up as "hat_7", while its
        // selection key is "hat_007".
        const std::string key = background->getUserString() + "_" + std::to_string(index);
        const ScrollItemsConfig* row = ConfigDataTemplate<ScrollItemsConfig>::find(key);
        if (!row) {
            engine::log("ScrollBaseLayer: item %s has no table row; it is not collected", key.c_str());
            continue;
        }
        const std::string owned = row->ownershipKey();
        const auto waiting = std::find(_waitGetItems.begin(), _waitGetItems.end(), owned);
        if (waiting == _waitGetItems.end() || !isIconVisible(background)) continue;
        // Erased before the refresh, because celebrateUnlock may replace the whole waiting list
        // and leave this iterator invalid.
        _waitGetItems.erase(waiting);
        // Ownership must be saved before refreshItems, which derives the state from the save. Only
        // then does the click below find the item available and select it instead of opening a
        // dialog.
        GameSaveData::getInstance()->setItemGetted(owned);
        refreshItems(0.0f);
        clickedItem(childSprite(background, kItemIconName), nullptr);
    }
}
