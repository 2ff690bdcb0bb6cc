// The finger that shows how to drag an item out of the picker, keyed tips once per run.
#include <cmath>
#include <limits>

#include "app/Common.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "framework/GXScrollItem.h"
#include "framework/GXSprite.h"
#include "state/HVUtils.h"
#include "ui/HVTipHelper.h"
#include "ui/ScrollBaseLayer.h"
#include "ui/VScrollLayer.h"

namespace {

/// Candidates must be this opaque.
constexpr int kMinimumOpacity = 100;
/// Keys this long are recorded as shown.
constexpr size_t kRecordedKeyLength = 2;
/// The finger repeats for good, pausing 5 s; a move time of 0 follows the distance.
constexpr unsigned int kFingerRepeat = 4294967294u;
constexpr float kFingerPause = 5.0f;
/// The tip starts this long after a single-category picker's slide-in and demonstration.
constexpr float kTipAfterShow = 0.5f;

}  // namespace

std::map<std::string, bool> ScrollBaseLayer::s_dragTipShown;

void ScrollBaseLayer::resetDragTipsForTesting() { s_dragTipShown.clear(); }

bool ScrollBaseLayer::isDragTip(const char* key) { return !key || !s_dragTipShown[key]; }

void ScrollBaseLayer::startDragTip(const char* key, const engine::Vec2& point, float delay) {
    if (!isDragTip(key)) return;
    _dragTipKey = key ? key : "";
    if (_dragTipKey == kAlbumDragTipKey) Common::sound.play(kAlbumDragTipSound);
    _dragTipPos = point;
    engine::Action* start = engine::Sequence::create(engine::DelayTime::create(delay),
                                                     engine::CallFunc::create([this] { showDragTip(); }));
    start->setTag(kDragTipStartTag);
    runAction(start);
}

void ScrollBaseLayer::showDragTip() {
    // Used up even when no item can show it.
    if (_dragTipKey.size() >= kRecordedKeyLength) s_dragTipShown[_dragTipKey] = true;
    GXSprite* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (GXScrollItem* item : _items) {
        auto* background = dynamic_cast<GXSprite*>(item->getContentNode());
        if (!background || background->getUserTag() <= 0.1f || !background->isVisible() ||
            background->getOpacity() <= kMinimumOpacity || getItemState(getItemConfigKey(background)) != kItemAvailable ||
            !isIconVisible(background))
            continue;
        const engine::Size size = background->getContentSize();
        const engine::Vec2 centre = background->convertToWorldSpace(engine::Vec2(size.width, size.height) * 0.5f);
        const float distance = std::fabs(centre.y - _dragTipPos.y);
        if (distance < nearestDistance) {
            nearest = background;
            nearestDistance = distance;
        }
    }
    if (!nearest) return;
    const engine::Size size = nearest->getContentSize();
    const engine::Vec2 from =
        convertToNodeSpace(nearest->convertToWorldSpace(engine::Vec2(size.width, size.height) * 0.5f));
    HVTipHelper::playFingerDragTip(this, from, convertToNodeSpace(_dragTipPos), 0.0f, kFingerRepeat, nullptr, 0.0f,
                                   kFingerPause);
}

void ScrollBaseLayer::stopDragTip() {
    // A second start may be pending beside the first.
    stopAllActionsByTag(kDragTipStartTag);
    HVTipHelper::stopFingerDragTip(this);
}

void ScrollBaseLayer::showWithDragTip(const char* key, const engine::Vec2& point, float delay) {
    const float shown = show(true, delay, true);
    if (_kind != 1) return;
    HVUtils::delayExecuteWithNode(_itemList, shown, engine::CallFunc::create([this] { refreshWaitGetItems(); }));
    startDragTip(key, point, shown + kTipAfterShow);
}
