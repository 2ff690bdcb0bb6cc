/*
 * Picks the easy game's next picture and supplies what the shared game code asks of it, the stars
 * for a count of finds and the area a hint reveals. The constructor passes the rules down, and
 * create() then runs init(). There initGame() must succeed before the layers are looked up,
 * because it loads the layout they come from.
 */
#include "pages/P003Easy.h"

#include <algorithm>
#include <new>

#include "base/Ref.h"
#include "framework/GXLayerJson.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"

namespace {

constexpr P003Game::Rules kEasyRules{"P003Easy", P003Easy::kActiveDifferences, 1, true, true, false};

}  // namespace

P003Easy::P003Easy() : P003Game(kEasyRules) {}

P003Easy* P003Easy::create() {
    auto* layer = new (std::nothrow) P003Easy();
    return layer ? engine::autoreleaseIfInitialised(layer, layer->init()) : nullptr;
}

bool P003Easy::init() {
    GameSaveData* state = GameSaveData::getInstance();
    // A stored index outside 0 to 4 is folded back into range: -1 gives 4, so picture 005 loads
    // and 0 is saved. The save precedes the build, so a picture that fails to load is not retried
    // next time.
    const int index = ((state->getP003EasyGraphIndex() % kPictureCount) + kPictureCount) % kPictureCount;
    state->setP003EasyGraphIndex((index + 1) % kPictureCount);
    if (!initGame(numbered("game/json/p003_different%03d.json", index + 1), "bglayer")) return false;
    engine::Node* bgLayer = layout_->getSubLayer("bglayer");
    engine::Node* touchLayer = layout_->getSubLayer("touchlayer");
    engine::Node* circleLayer = layout_->getSubLayer("circlelayer");
    if (!present(touchLayer, "touchlayer") || !present(circleLayer, "circlelayer")) return false;
    return addPicture(bgLayer, touchLayer, circleLayer, kDifferenceCounts[index]);
}

int P003Easy::getDifferenceCount() const {
    return pictures_.empty() ? 0 : static_cast<int>(pictures_.front().links.size());
}

int P003Easy::starsFor(int found) const {
    return found >= kActiveDifferences ? 3 : found == kActiveDifferences - 1 ? 2 : 1;
}

GXLayer* P003Easy::hintTarget() {
    if (pictures_.empty()) return nullptr;
    std::vector<GXLayer*>& order = pictures_.front().order;
    // The order may be shuffled at will, since whether a difference is still unfound is kept in
    // its area's enabled flag.
    GameUtils::MakeRandomVector(order);
    const auto target = std::find_if(order.begin(), order.end(), [](const GXLayer* area) { return area->isEnabled(); });
    return target == order.end() ? nullptr : *target;
}
