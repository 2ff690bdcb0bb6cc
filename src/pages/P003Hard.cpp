/*
 * Moves the five planes as an endless column and supplies the hard variant's answers to the base
 * game's hooks for hints, taps and stars. Set-up fills two views of the same planes: planes_ keeps
 * layout order for lookup by index, while conveyor_ keeps top-to-bottom order and is reshuffled as
 * planes wrap. The per-frame step relies on that order, reading only the front and back to decide
 * a wrap.
 */
#include "pages/P003Hard.h"

#include <new>

#include "base/Log.h"
#include "base/Ref.h"
#include "framework/GXLayerJson.h"
#include "framework/GXUtils.h"
#include "state/GameUtils.h"

namespace {

/// The hint's band in the space of "quyu", bounds excluded.
constexpr float kBandBottom = 36.0f;
constexpr float kBandTop = 436.0f;
/// Finds for two stars.
constexpr int kTwoStarFinds = 8;
/// Hints that still allow three stars.
constexpr int kThreeStarHints = 1;

constexpr P003Game::Rules kHardRules{"P003Hard", P003Hard::kActivePerPlane, 2, false, false, true};

}  // namespace

P003Hard::P003Hard() : P003Game(kHardRules) {}

P003Hard* P003Hard::create() {
    auto* layer = new (std::nothrow) P003Hard();
    return layer ? engine::autoreleaseIfInitialised(layer, layer->init()) : nullptr;
}

bool P003Hard::init() {
    if (!initGame("game/json/p003_hard.json", "quyu")) return false;
    window_ = layout_->getSubNode("quyu");
    mask_ = layout_->getSubNode("mengban");
    for (int i = 0; i < kPlaneCount; ++i)
        if (!initPlane(i)) return false;
    return true;
}

bool P003Hard::initPlane(int i) {
    const std::string name = numbered("plan%03d", i + 1);
    GXLayer* plane = layout_->getSubLayer(name);
    if (!present(plane, name)) return false;
    planes_[i] = plane;
    conveyor_.push_back(plane);
    // For i = 0 to 4 this gives y = 36, -481, -998, -1515 and -2032, which matches the order in
    // which conveyor_ was filled.
    plane->setPosition(engine::Vec2(0.0f, kFirstPlaneY - kPlaneSpacing * i));
    engine::Node* layers[3] = {};
    const char* formats[3] = {"bglayer%03d", "touchlayer%03d", "circlelayer%03d"};
    for (int n = 0; n < 3; ++n) {
        const std::string layerName = numbered(formats[n], i + 1);
        layers[n] = plane->getChildByName(layerName);
        if (!present(layers[n], layerName)) return false;
    }
    return addPicture(layers[0], layers[1], layers[2], kDifferenceCounts[i]);
}

void P003Hard::onClockRunning() { scheduleUpdate(); }

void P003Hard::update(float /*seconds*/) {
    // The empty test also guards front() and back() below, which are undefined on an empty vector.
    if (paused_ || over_ || conveyor_.empty()) return;
    GXLayer* front = conveyor_.front();
    if (front->getPositionY() > kWrapY) {
        // Read before the reorder, because afterwards back() would be the moved plane itself.
        // Example: with the front at 554 the last plane is at -1514, so the front goes to -2031
        // and rises with the rest to -2030.
        const float lastY = conveyor_.back()->getPositionY();
        conveyor_.erase(conveyor_.begin());
        conveyor_.push_back(front);
        front->setPositionY(lastY - kPlaneSpacing);
    }
    for (GXLayer* plane : conveyor_) plane->setPositionY(plane->getPositionY() + 1.0f);
}

GXLayer* P003Hard::getInsideScreen() {
    std::vector<GXLayer*> candidates;
    for (const Picture& picture : pictures_)
        for (GXLayer* area : picture.order) {
            if (!area->isEnabled()) continue;
            // The area and the window have different parents, so the position goes through world
            // space. This keeps the test right while the planes move.
            const float y = window_->convertToNodeSpace(area->getPositionWorld()).y;
            if (y > kBandBottom && y < kBandTop) candidates.push_back(area);
        }
    if (candidates.empty()) return nullptr;
    return candidates[GXUtils::randomInt(static_cast<int>(candidates.size()))];
}

bool P003Hard::countsTapAt(const engine::Vec2& world) const {
    engine::Node* parent = mask_->getParent();
    return parent && GameUtils::isPointInsideNode(parent->convertToNodeSpace(world), mask_, engine::Size(1.0f, 1.0f));
}

// Too many hints cost only the third star: all 15 found with two hints gives 2. Seven finds give
// 1, and so do none.
int P003Hard::starsFor(int found) const {
    if (found >= inPlayCount() && hintUses_ <= kThreeStarHints) return 3;
    return found >= kTwoStarFinds ? 2 : 1;
}

bool P003Hard::isFoundAllDiffrent() const {
    const int doubled = getFoundDiffrentCnt();
    engine::log("P003 Found diffrent place is %d", doubled);
    // The found count is doubled, so 15 differences in play need a count of 30.
    return doubled == 2 * inPlayCount();
}

void P003Hard::updataProcess() {
    engine::log("%d,%d", disabledCount(), getDifferenceCount(0));
    P003Game::updataProcess();
}

GXLayer* P003Hard::getPlane(int i) const { return i >= 0 && i < kPlaneCount ? planes_[i] : nullptr; }

int P003Hard::getDifferenceCount(int plane) const {
    return plane >= 0 && plane < static_cast<int>(pictures_.size()) ? static_cast<int>(pictures_[plane].links.size())
                                                                     : 0;
}
