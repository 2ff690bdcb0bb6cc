// Items priced in hearts: registration with their price markers, the taps their lock takes, the payment and
// its answer to the page; and the recipes that a finished dish's chosen variants unlock.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/PBase.h"
#include "characters/Heart.h"
#include "config/BranchRecipe.h"
#include "config/ConfigDataTemplate.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"

namespace {

/// Lock types carried by a holder's user tag.
constexpr int kLockFree = 0;
constexpr int kLockPriced = 3;

constexpr int kUnlockParticleZOrder = 200;
constexpr float kUnlockEndDelay = 0.3f;
/// The rows of a dish's recipe table the finished dish is checked against.
constexpr int kRecipeRows = 4;

/// The price marker's name for item number i.
std::string markerName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "star%03d", i + 1);
    return name;
}

/// The price on the marker's first child, a label; 0 when it has none or its text starts with no digits.
int priceOf(const engine::Node* marker) {
    if (marker->getChildren().empty()) return 0;
    const auto* label = dynamic_cast<const engine::Label*>(marker->getChildren().front());
    return label ? std::atoi(label->getString().c_str()) : 0;
}

/// |1 / scale|; a zero scale leaves the marker's own.
float undoScale(float scale) { return scale != 0.0f ? std::fabs(1.0f / scale) : 1.0f; }

/// Moves the marker into the item where it stands and undoes the item's turn and scale on it, so it keeps its
/// look and from now on follows the item.
void attachMarker(engine::Node* marker, engine::Node* item) {
    GXBase* base = GXBase::convertToGXBase(marker);
    const float rotation = base ? base->getSavedRotation() : marker->getRotation();
    const float scaleX = base ? base->getSavedScaleX() : marker->getScaleX();
    const float scaleY = base ? base->getSavedScaleY() : marker->getScaleY();
    GameUtils::layerChange(marker, item, 0);
    marker->setRotation(rotation - item->getRotation());
    marker->setScaleX(undoScale(item->getScaleX()) * scaleX);
    marker->setScaleY(scaleY * undoScale(item->getScaleY()));
    if (!base) return;
    base->saveCurrentScale();
    base->saveCurrentRotation();
}

}  // namespace

void PBase::initlockItem(int i, GXBase* item) {
    if (!item) return;
    engine::Node* node = item->nodeInstance();
    engine::Node* container = node->getParent();
    if (!container) return;
    engine::Node* marker = container->getChildByName(markerName(i));
    char key[256];
    std::snprintf(key, sizeof key, "P%03d__%s__%s__%d", static_cast<int>(getGameNumber()),
                  container->getName().c_str(), node->getName().c_str(), i + 1);
    if (marker && GameSaveData::getInstance()->isItemGetted(key)) {
        marker->setVisible(false);
        return;
    }

    GXSprite* holder = GXSprite::create();
    if (!holder) return;
    holder->setUserTag(static_cast<float>(kLockFree));
    if (marker) {
        holder->setUserTag(static_cast<float>(kLockPriced));
        holder->setTag(priceOf(marker));
        holder->setUserString(key);
        holder->setUserRef(marker);
    }
    node->addChild(holder);
    _lockMarkers[node] = holder;
    _lockItems.push_back(node);
    if (marker) attachMarker(marker, node);
}

bool PBase::KmClickItem(engine::Node* node) {
    if (_lockItems.empty()) return false;
    GXBase* item = GXBase::convertToGXBase(node);
    if (!item) return false;
    const auto found = _lockMarkers.find(item->nodeInstance());
    if (found == _lockMarkers.end()) return false;
    const GXSprite* holder = found->second;
    const std::string key = holder->getUserString();
    if (key.empty()) return false;
    _unlockingKey = key;
    if (static_cast<int>(holder->getUserTag()) != kLockPriced) return false;

    auto* marker = dynamic_cast<engine::Node*>(holder->getUserRef());
    if (!marker || !marker->isVisible()) return false;
    if (holder->getTag() > GameSaveData::getInstance()->getGameHeartCnt()) {
        GameUtils::showDialog(
            DIALOG_NO_STAR, "", [this](const std::string&, const std::string&) { declineUnlock(); }, this, nullptr,
            false);
        return true;
    }
    _unlockingItem = item;
    GameUtils::showDialog(
        DIALOG_USE_STAR, key,
        [this, marker](const std::string&, const std::string& answer) { onUnlockAnswer(answer, marker); }, this,
        nullptr, false);
    return true;
}

void PBase::onUnlockAnswer(const std::string& answer, engine::Node* marker) {
    const auto found = _unlockingItem ? _lockMarkers.find(_unlockingItem->nodeInstance()) : _lockMarkers.end();
    GameSaveData* state = GameSaveData::getInstance();
    // No item being paid, or hearts spent meanwhile: a payment that cannot happen counts as declined, so a
    // page waiting for the answer (a held drag) is released.
    if (answer != "YES" || found == _lockMarkers.end() ||
        static_cast<int>(found->second->getUserTag()) != kLockPriced ||
        state->getGameHeartCnt() < found->second->getTag()) {
        declineUnlock();
        return;
    }
    const int price = found->second->getTag();
    if (_heart) _heart->addHeartCnt(-price, true);
    else state->setGameHeartCnt(state->getGameHeartCnt() - price, true);
    state->setItemGetted(_unlockingKey);

    std::vector<std::string> parts;
    GameUtils::splitStringToVect(_unlockingKey, parts, "__");
    const std::string container = parts.size() > 1 ? parts[1] : std::string();
    const int number = parts.size() > 3 ? std::atoi(parts[3].c_str()) : -1;
    engine::Node* item = _unlockingItem->nodeInstance();
    _unlockingKey.clear();
    _unlockingItem = nullptr;
    enableItemClicked(UNLOCK_PAID_WITH_HEARTS, container, number);

    GXBase* markerBase = GXBase::convertToGXBase(marker);
    GXBase* copy = markerBase ? markerBase->cloneToNode(marker->getParent(), GXBase::kSourceZOrder, false, true) : nullptr;
    marker->setVisible(false);
    if (copy) copy->nodeInstance()->setPosition(marker->getPosition());
    GameUtils::playUnlockPaticles(item, copy ? copy->nodeInstance() : nullptr);
}

void PBase::declineUnlock() {
    _unlockingKey.clear();
    _unlockingItem = nullptr;
    enableItemClicked(UNLOCK_DECLINED, "", -1);
}

void PBase::itemUnlocked(engine::Node* node) {
    const auto found = _lockMarkers.find(node);
    if (found == _lockMarkers.end()) return;
    if (auto* marker = dynamic_cast<engine::Node*>(found->second->getUserRef())) {
        marker->setVisible(false);
        HVUtils::playParticle("unlock.plist", marker, kUnlockParticleZOrder);
    }
    runActionDelay(kUnlockEndDelay, [node] { HVUtils::playParticle("unlockend.plist", node, kUnlockParticleZOrder); });
}

bool PBase::isUnlockRecipe(GameNumber game, int first, int count, int variantIndex, int& recipe) const {
    std::vector<int> variants;
    for (int k = first + 1; k <= first + count; ++k) {
        char key[32];
        std::snprintf(key, sizeof key, "P%03d_%03d", static_cast<int>(game), k);
        const BranchRecipe* row = ConfigDataTemplate<BranchRecipe>::find(key);
        if (row && !row->variantNo.empty()) variants.push_back(std::atoi(row->variantNo.c_str()));
    }
    const auto match = std::find(variants.begin(), variants.end(), variantIndex + 1);
    if (match == variants.end()) return false;
    recipe = static_cast<int>(match - variants.begin());
    const std::vector<int> seen = GameSaveData::getInstance()->getOldRecipeFromFile(game);
    return std::find(seen.begin(), seen.end(), recipe) == seen.end();
}

void PBase::addNewRecipe() {
    const GameNumber game = changeToBranchRecipeGameNumber();
    if (game == GAME_NONE) return;
    GameSaveData* state = GameSaveData::getInstance();
    for (const int entry : state->getIndexBranchRecipeList(game)) {
        int recipe = 0;
        if (entry < 0 || !isUnlockRecipe(game, 0, kRecipeRows, entry, recipe)) continue;
        state->addHeartRecipeToFile(game, recipe);
        state->addNewRecipeToFile(game, recipe);
    }
    state->clearIndexBranchRecipeList(game);
}
