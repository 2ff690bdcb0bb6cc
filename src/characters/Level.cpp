/*
 * Builds the level widget out of a layer of the widget layout, whose plain sprite gives way to a
 * progress bar. init fails when a part is missing, so a finished widget has its layer, bar and
 * number label. It ends by bringing the stored level and experience in line, with the methods
 * addExp uses again later.
 */
#include "characters/Level.h"

#include "base/Log.h"
#include "characters/RewardFlight.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXLayer.h"
#include "state/GameUtils.h"

namespace {

constexpr const char* kLevelLayer = "level_layer";
constexpr const char* kBarSprite = "inside";
constexpr const char* kNumberLabel = "number_lbl";
constexpr const char* kCaptionLabel = "level_lbl";
constexpr const char* kCaptionMessage = "NeedLevelTxt:NeedLevelTxt";

template <typename T>
T* childOf(engine::Node* layer, const char* name) {
    auto* child = dynamic_cast<T*>(layer->getChildByName(name));
    if (!child) engine::log("Level: \"%s\" has no child \"%s\" of its kind; no widget", kLevelLayer, name);
    return child;
}

}  // namespace

Level* Level::create() { return engine::createAutoreleased<Level>(); }

bool Level::init() {
    if (!GXSpriteImageView::init()) return false;
    levelLayer_ = rewardflight::adoptLayoutLayer(this, kLevelLayer, "Level");
    if (!levelLayer_ || !makeProgressBar()) return false;
    numberLabel_ = childOf<engine::Label>(levelLayer_, kNumberLabel);
    auto* caption = childOf<engine::Label>(levelLayer_, kCaptionLabel);
    if (!numberLabel_ || !caption) return false;
    GameUtils::setLableString(caption, kCaptionMessage);
    // The need comes first, as updataProcess divides by it and it starts at 0; the number comes
    // last, since updataProcess may raise the level.
    updataSumExpCnt();
    updataProcess();
    updataLevel();
    return true;
}

bool Level::makeProgressBar() {
    auto* inside = childOf<engine::Sprite>(levelLayer_, kBarSprite);
    if (!inside) return false;
    progressBar_ = engine::ProgressTimer::create(inside);
    if (!progressBar_) return false;
    progressBar_->setType(engine::ProgressTimer::Type::BAR);
    // Only the height changes, measured from the bottom edge: 1 point of a need of 4 fills the
    // lowest quarter.
    progressBar_->setBarChangeRate(engine::Vec2(0.0f, 1.0f));
    progressBar_->setMidpoint(engine::Vec2(0.5f, 0.0f));
    progressBar_->setPosition(inside->getPosition());
    progressBar_->setScaleX(inside->getScaleX());
    progressBar_->setScaleY(inside->getScaleY());
    progressBar_->setLocalZOrder(inside->getLocalZOrder());
    progressBar_->setPercentage(0.0f);
    // Named as the sprite it replaces, so that lookups in the level layer still find the bar.
    progressBar_->setName(kBarSprite);
    engine::Node* parent = inside->getParent();
    parent->addChild(progressBar_);
    // Removed only after its place, scale and parent have been read.
    inside->removeFromParentAndCleanup(true);
    return true;
}
