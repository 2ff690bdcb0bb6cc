/*
 * Swaps a layout picture for a horizontal progress bar, then changes its percentage by steps and
 * shows or hides it along with its frame.
 */
#include "cooking/common/StepBar.h"

#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

namespace cooking {

namespace {
constexpr float kEmpty = 0.0f;
constexpr float kFull = 100.0f;
}  // namespace

engine::ProgressTimer* replaceWithStepBar(engine::Sprite* picture) {
    engine::Node* parent = picture ? picture->getParent() : nullptr;
    if (!parent) return nullptr;
    engine::ProgressTimer* bar = engine::ProgressTimer::create(picture);
    if (!bar) return nullptr;
    bar->setType(engine::ProgressTimer::Type::BAR);
    // Midpoint at the left with a change rate of 1 in x and 0 in y makes the bar grow rightwards
    // at full height.
    bar->setMidpoint(engine::Vec2(0.0f, 0.0f));
    bar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    bar->setPosition(picture->getPosition());
    bar->setPercentage(kEmpty);
    parent->addChild(bar, picture->getLocalZOrder());
    picture->removeFromParent();
    return bar;
}

void addStepBarProgress(engine::ProgressTimer* bar, float amount) {
    if (!bar) return;
    const float next = bar->getPercentage() + amount;
    // Clamped at both ends: 90 plus 25 gives 100, and 10 minus 25 gives 0.
    bar->setPercentage(next < kEmpty ? kEmpty : next > kFull ? kFull : next);
}

void setStepBarShown(engine::ProgressTimer* bar, engine::Node* frame, bool shown) {
    if (!bar) return;
    bar->setVisible(shown);
    if (frame) frame->setVisible(shown);
}

}  // namespace cooking
