// The pet tip: its angels and their places, the hint cycle, hiding, the farewell and the item match.

#include "characters/Pettips.h"

#include <vector>

#include "base/Log.h"
#include "base/Ref.h"
#include "engine/Director.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "skeleton/Animation.h"
#include "state/GameUtils.h"

namespace {

constexpr const char* kLayoutFile = "game/json/pettips.json";
// SKE_DIR values index this table and the arrays filled from it, so both must keep the same order.
constexpr const char* kAngelNames[] = {"angelleft", "angelright", "angelup"};
constexpr const char* kBubbleName = "air";
constexpr const char* kIconName = "icon";
constexpr const char* kOpening = "aniStart";
constexpr const char* kOpen = "aniIdle";
constexpr const char* kClosing = "aniEnd";
constexpr const char* kSparkleFile = "particles/icon.plist";
constexpr int kSparkleZOrder = 999999;
constexpr int kBubbleTrack = 0;
constexpr int kSideCount = 3;

// Null when the child is missing or of another type. init() refuses such an angel, which is why
// later code uses the bubble and icon without checks.
GXSkeletonAnimation* bubbleOf(const engine::Node* angel) {
    return dynamic_cast<GXSkeletonAnimation*>(angel->getChildByName(kBubbleName));
}

GXSprite* iconOf(const engine::Node* angel) { return dynamic_cast<GXSprite*>(angel->getChildByName(kIconName)); }

engine::CallFunc* call(const std::function<void()>& step) { return engine::CallFunc::create(step); }

}  // namespace

Pettips* Pettips::create(const std::string& iconFile) {
    auto* tips = new Pettips();
    return engine::autoreleaseIfInitialised(tips, tips->init(iconFile));
}

// Checks all three angels before any is used, since show(side) may switch to each of them later.
// One incomplete angel makes the whole tip fail.
bool Pettips::init(const std::string& iconFile) {
    if (!GXLayer::init()) return false;
    iconFile_ = iconFile;

    layout_ = GXLayerJson::create(kLayoutFile);
    if (!layout_) {
        engine::log("Pettips: layout \"%s\" missing or unreadable", kLayoutFile);
        return false;
    }
    layout_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(layout_);

    for (int side = 0; side < kSideCount; ++side) {
        GXSkeletonAnimation* angel = layout_->getSubSkeleton(kAngelNames[side]);
        if (!angel || !bubbleOf(angel) || !iconOf(angel)) {
            engine::log("Pettips: \"%s\" has no angel \"%s\" with a bubble \"%s\" and a picture \"%s\"", kLayoutFile,
                        kAngelNames[side], kBubbleName, kIconName);
            return false;
        }
        angels_[side] = angel;
        // Kept before useSide() moves the angel, so that a later return to this side starts from
        // the layout's position again.
        angelRestPositions_[side] = angel->getPosition();
        angel->setVisible(false);
    }

    const engine::Director* director = engine::Director::getInstance();
    visibleRect_ = engine::Rect(director->getVisibleOrigin(), director->getVisibleSize());
    useSide(static_cast<SKE_DIR>(GXUtils::randomInt(kSideCount)));
    return true;
}

// Makes one side current and parks its angel out of view with the bubble closed and the icon
// hidden. Only the coordinate across the screen edge is replaced, the other stays as laid out: a
// left angel resting at (50, 400) with the visible area starting at x 0 is shown at (0, 400) and
// hidden kHiddenDistance further left.
void Pettips::useSide(SKE_DIR side) {
    side_ = side;
    angel_ = angels_[side];
    restPosition_ = angelRestPositions_[side];
    bubble_ = bubbleOf(angel_);
    icon_ = iconOf(angel_);
    angel_->setVisible(true);

    engine::Vec2 edge = restPosition_;
    engine::Vec2 outside;
    switch (side) {
        case SKE_DIR_LEFT:
            edge.x = visibleRect_.getMinX();
            outside = engine::Vec2(-kHiddenDistance, 0.0f);
            break;
        case SKE_DIR_RIGHT:
            edge.x = visibleRect_.getMaxX();
            outside = engine::Vec2(kHiddenDistance, 0.0f);
            break;
        case SKE_DIR_UP:
            edge.y = visibleRect_.getMaxY();
            outside = engine::Vec2(0.0f, kHiddenDistance);
            break;
    }
    angel_->setPosition(edge);
    angel_->saveCurrentPosition();
    shownPosition_ = angel_->getSavedPosition();
    hiddenPosition_ = shownPosition_ + outside;
    angel_->setPosition(hiddenPosition_);

    icon_->loadSpriteTexture(iconFile_, false, true);
    icon_->setVisible(false);
    bubble_->playAnimation(kClosing, false, kBubbleTrack);
    bubbleOpen_ = false;
}

// A bubble without the opening animation gives 0, so the step after it follows without a wait.
float Pettips::openingSeconds() const {
    const engine::Animation* opening = bubble_->getAnimation(kOpening);
    return opening ? opening->getDuration() : 0.0f;
}

void Pettips::openBubble() {
    // complete() reads this flag to decide whether the bubble still has to open.
    bubbleOpen_ = true;
    bubble_->playAnimation(kOpening, false, kBubbleTrack);
    bubble_->addAnimation(kOpen, true, kBubbleTrack);
}

void Pettips::closeBubble() {
    bubbleOpen_ = false;
    bubble_->playAnimation(kClosing, false, kBubbleTrack);
    // The icon goes at once, while the closing animation is still playing.
    icon_->setVisible(false);
}

void Pettips::sparkle() {
    // complete() can interrupt the cycle before the icon has appeared, so it is shown here as
    // well.
    icon_->setVisible(true);
    GameUtils::playParticle(icon_, kSparkleFile, engine::Vec2::ZERO, kSparkleZOrder, true);
}

// ---- the cycle ----

void Pettips::show() {
    // After the farewell has begun, no new cycle may replace it.
    if (completed_) return;
    shown_ = true;
    // Prevents a second cycle from running beside the first when show() is called again.
    angel_->stopAllActions();
    // One round slides in, opens the bubble, shows the icon once the opening has played, holds,
    // slides out, and closes the bubble out of view before the pause. The opening time is read
    // once, from the current side's bubble. The steps use the member pointers when they run, so a
    // running cycle must be stopped before the side changes.
    angel_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, shownPosition_), call([this] { openBubble(); }),
        engine::DelayTime::create(openingSeconds()), call([this] { icon_->setVisible(true); }),
        engine::DelayTime::create(kIconSeconds), engine::MoveTo::create(kSlideSeconds, hiddenPosition_),
        call([this] { closeBubble(); }), engine::DelayTime::create(kPauseSeconds))));
}

void Pettips::show(SKE_DIR side) {
    if (completed_) return;
    if (side < SKE_DIR_LEFT || side > SKE_DIR_UP) {
        engine::log("Pettips: no side %d; the angel stays as it is", static_cast<int>(side));
        return;
    }
    if (side != side_) {
        // The angel left behind would otherwise go on peeking in beside the new one.
        angel_->stopAllActions();
        angel_->setPosition(hiddenPosition_);
        // Must come before useSide(), which overwrites angel_, bubble_ and hiddenPosition_ with
        // those of the new side.
        closeBubble();
    }
    // Also done for the unchanged side: its angel jumps back to the hidden position and the cycle
    // starts afresh.
    useSide(side);
    show();
}

// Stops the cycle and slides out from wherever the angel is. shown_ stays set, so complete() can
// still play the farewell after a hide.
void Pettips::hide() {
    if (!shown_ || completed_) return;
    angel_->stopAllActions();
    angel_->runAction(engine::MoveTo::create(kSlideSeconds, hiddenPosition_));
}

// Runs once, and only after a show. Setting completed_ first makes later show(), hide() and
// complete() calls return early, so they cannot cut the farewell short.
void Pettips::complete() {
    if (!shown_ || completed_) return;
    completed_ = true;
    angel_->stopAllActions();
    std::vector<engine::FiniteTimeAction*> farewell{engine::MoveTo::create(kSlideSeconds, shownPosition_)};
    // The cycle was stopped above, so the flag cannot change before the farewell runs. An open
    // bubble goes straight from the slide to the sparkle instead of opening twice.
    if (!bubbleOpen_) {
        farewell.push_back(call([this] { openBubble(); }));
        farewell.push_back(engine::DelayTime::create(openingSeconds()));
    }
    farewell.push_back(call([this] { sparkle(); }));
    farewell.push_back(engine::DelayTime::create(kFarewellSeconds));
    farewell.push_back(call([this] { closeBubble(); }));
    farewell.push_back(engine::MoveTo::create(kSlideSeconds, hiddenPosition_));
    farewell.push_back(call([this] {
        bubble_->setVisible(false);
        icon_->setVisible(false);
    }));
    angel_->runAction(engine::Sequence::create(farewell));
}

// Accepts the tip's own picture file or the same path with "icon/" replaced by "/": a tip with
// "foodicon/tea.png" also matches an item showing "food/tea.png". A null item or one without a
// file name never matches.
bool Pettips::isRightItem(GXSprite* item) const {
    if (!item || item->getSpriteFileName().empty()) return false;
    const std::string& file = item->getSpriteFileName();
    return file == iconFile_ || file == GXUtils::replace(iconFile_.c_str(), "icon/", "/");
}
