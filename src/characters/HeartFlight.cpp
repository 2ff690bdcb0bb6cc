// Payments that fly in: new heart pictures from a node or a point, or existing nodes.

#include <algorithm>

#include "app/Common.h"
#include "characters/Heart.h"
#include "characters/RewardFlight.h"
#include "framework/GXLayer.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"

namespace {

constexpr const char* kHeartPicture = "game/02_main/heart.png";
constexpr const char* kArrivalSound = "Common:008";

}  // namespace

void Heart::pay(int n) {
    // Read before the store changes: with 20 stored and n 3, displayedCount_ is 20 and heartCount_
    // 23, and each arrival closes the gap by one.
    displayedCount_ = GameSaveData::getInstance()->getGameHeartCnt();
    addHeartCnt(n, false);
}

void Heart::addHeart(engine::Node* from, const engine::Vec2& offset, int n, const Done& done) {
    if (n <= 0) return;
    pay(n);
    flyHearts(rewardflight::startFromNode(this, from, offset), n, done);
}

void Heart::addHeart(const engine::Vec2& worldPoint, const engine::Vec2& offset, int n, const Done& done) {
    if (n <= 0) return;
    pay(n);
    flyHearts(convertToNodeSpace(worldPoint) + offset, n, done);
}

void Heart::flyHearts(const engine::Vec2& start, int n, const Done& done) {
    // The pictures land with last false, because n pictures of one heart each add up to the
    // payment.
    rewardflight::fly(this,
                      {kHeartPicture, 1.0f, start, counterLayer_->getPosition(),
                       [this](engine::Node* heart) { heartArrived(heart, false); }},
                      n, done);
}

void Heart::addHeart(const std::vector<engine::Node*>& nodes, int n, const Done& done) {
    std::vector<engine::Node*> carriers;
    std::copy_if(nodes.begin(), nodes.end(), std::back_inserter(carriers), [](engine::Node* node) { return node; });
    // Checked after the null nodes are dropped, so a list of nulls pays nothing.
    if (n <= 0 || carriers.empty()) return;
    pay(n);
    // The payment is n whatever the list holds: the last carrier brings the label to the stored count.
    const size_t last = std::min(carriers.size(), static_cast<size_t>(n)) - 1;
    for (size_t i = 0; i < carriers.size(); ++i) {
        engine::Node* node = carriers[i];
        GameUtils::layerChange(node, this, 0.0f);
        node->setLocalZOrder(rewardflight::kFlyingZOrder);
        rewardflight::land(node, static_cast<int>(i), {}, counterLayer_->getPosition(),
                           [this, node, i, last] { heartArrived(node, i >= last); }, i == last ? done : Done());
    }
}

void Heart::heartArrived(engine::Node* heart, bool last) {
    // Capped at heartCount_, so a payment cut at the limit does not count past it: from 9998 with
    // n 5, the first heart shows 9999 and the others keep it.
    displayedCount_ = last ? heartCount_ : std::min(displayedCount_ + 1, heartCount_);
    Common::sound.play(kArrivalSound);
    rewardflight::playArrivalSparkle(heart);
    showCount(displayedCount_);
}
