/*
 * Builds the part of a find-the-difference game that both variants share and keeps the books on
 * what is found. initGame() loads the layout, parks the clock and panels for their entrance and
 * clips the picture; addPicture() then links the prepared differences and draws the ones in play.
 * From there on the enabled flag of a touch area is the only record of progress: an enabled area
 * is still to be found, a disabled one is found or was never in play. The counts are derived from
 * these flags, so code that toggles them changes the score.
 */
#include "pages/P003Game.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "engine/nodes/ProgressTimer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXTouchEvent.h"
#include "state/GameUtils.h"
#include "ui/KMClippingNode.h"

using engine::Vec2;
using namespace std::placeholders;

namespace {

/// The clock stands above the picture.
constexpr int kClockZOrder = 9999;
/// Star layer and hint panel wait this far above the visible top until the clock has arrived.
constexpr float kOutOfSightRise = 50.0f;

/// The layout number of difference k on the first copy; the second copy's is 10 more.
int layoutNumber(int k) { return k + 1 + 10 * (k / 10); }

}  // namespace

// The text is cut at 63 characters, so the buffer has to grow with any longer layout path or node
// name.
std::string P003Game::numbered(const char* format, int number) {
    char text[64];
    std::snprintf(text, sizeof(text), format, number);
    return text;
}

void P003Game::onEnterTransitionDidFinish() { GXLayer::onEnterTransitionDidFinish(); }

// Takes a plain pointer so that layers, sprites, bars and whole layouts can go through the same
// check. Callers chain it with ||, which stops at the first missing name, so one failure gives one
// log line.
bool P003Game::present(const void* node, const std::string& name) const {
    if (!node) engine::log("%s: the picture layout has no \"%s\"", rules_.name, name.c_str());
    return node != nullptr;
}

bool P003Game::initGame(const std::string& layoutFile, const char* clippedName) {
    if (!GXLayer::init()) return false;
    layout_ = GXLayerJson::create(layoutFile);
    if (!present(layout_, layoutFile)) return false;
    addChild(layout_);

    engine::Director* director = engine::Director::getInstance();
    // The visible area has to be known before initClockAndBars(), which centres the clock in it
    // and parks the panels above it.
    visibleSize_ = director->getVisibleSize();
    visibleOrigin_ = director->getVisibleOrigin();
    visibleRect_ = engine::Rect(visibleOrigin_, visibleSize_);
    if (!initClockAndBars() || !clipToMask(clippedName)) return false;

    noClickMoveEffect();
    setOnTouchAble(std::bind(&P003Game::onSceneTouchAble, this, _1, _2));
    setOnWillMoveTo(std::bind(&P003Game::onSceneWillMoveTo, this, _1, _2));
    setOnTouchEnded(std::bind(&P003Game::onSceneTouchEnded, this, _1, _2));
    return true;
}

// The bar draws the sprite's picture and takes over its parent, position and z order. These are
// read before the sprite leaves its parent, and a failure returns before anything in the layout
// has changed.
engine::ProgressTimer* P003Game::replaceByBar(GXSprite* sprite, const Vec2& midpoint, const Vec2& rate,
                                              float percentage) {
    engine::Node* parent = sprite->getParent();
    engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
    if (!bar || !parent) return nullptr;
    bar->setType(engine::ProgressTimer::Type::BAR);
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(rate);
    bar->setPosition(sprite->getPosition());
    bar->setPercentage(percentage);
    parent->addChild(bar, sprite->getLocalZOrder());
    sprite->removeFromParent();
    return bar;
}

bool P003Game::initClockAndBars() {
    clock_ = layout_->getSubSprite("clock");
    starLayer_ = layout_->getSubLayer("starlayer");
    hintPanel_ = layout_->getSubLayer("panel_hint");
    GXSprite* foundSprite = layout_->getSubSprite("star001");
    GXSprite* rechargeSprite = layout_->getSubSprite("hint_s");
    hintSprite_ = layout_->getSubSprite("hint");
    // The hand is a child of the clock, so it is looked up only when the clock exists; a missing
    // clock is then reported by the checks below.
    hand_ = clock_ ? clock_->getChildByName("zhen") : nullptr;
    if (!present(clock_, "clock") || !present(hand_, "zhen") || !present(starLayer_, "starlayer") ||
        !present(foundSprite, "star001") || !present(hintPanel_, "panel_hint") ||
        !present(rechargeSprite, "hint_s") || !present(hintSprite_, "hint"))
        return false;

    // The clock waits enlarged or reduced to scale 1 in the middle of the screen. doClock() later
    // flies it to the position and scale saved from the layout.
    clock_->setPosition(Vec2(visibleRect_.getMidX(), visibleRect_.getMidY()));
    clock_->setScale(1.0f);
    clock_->setLocalZOrder(kClockZOrder);

    const float hiddenY = visibleRect_.getMaxY() + kOutOfSightRise;
    starLayer_->setPositionY(hiddenY);
    // The midpoint at the left edge and a change rate along x alone make this bar grow from left
    // to right, starting empty.
    foundBar_ = replaceByBar(foundSprite, Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), 0.0f);

    hintPanel_->setPositionY(hiddenY);
    hintPanel_->noClickMoveEffect();
    hintPanel_->setOnTouchAble(std::bind(&P003Game::onHeartTouchAble, this, _1, _2));
    hintPanel_->setOnWillMoveTo(std::bind(&P003Game::onHeartWillMoveTo, this, _1, _2));
    hintPanel_->setOnTouchEnded(std::bind(&P003Game::onHeartTouchEnded, this, _1, _2));
    hintAnimation_ = GXSkeletonAnimation::createWithFile("game/skeleton/p003/hint", 1.0f);
    if (hintAnimation_ && hintPanel_->getParent()) {
        hintAnimation_->setVisible(false);
        // The panel itself is parked out of sight at this point, so the animation takes the saved
        // position, where the panel will stand when the last hint is used.
        hintAnimation_->setPosition(hintPanel_->getSavedPosition());
        hintPanel_->getParent()->addChild(hintAnimation_, hintPanel_->getLocalZOrder() + 1);
    } else {
        // The button then simply disappears after the last hint.
        engine::log("%s: no hint animation", rules_.name);
        hintAnimation_ = nullptr;
    }
    // This bar fills from the bottom upwards and starts full, matching hintReady_, which is true
    // from the beginning.
    rechargeBar_ = replaceByBar(rechargeSprite, Vec2(0.5f, 0.0f), Vec2(0.0f, 1.0f), 100.0f);
    return present(foundBar_, "star001") && present(rechargeBar_, "hint_s");
}

bool P003Game::clipToMask(const char* clippedName) {
    engine::Node* clipped = layout_->getSubNode(clippedName);
    GXSprite* mask = layout_->getSubSprite("mengban");
    if (!present(clipped, clippedName) || !present(mask, "mengban")) return false;
    engine::Node* parent = clipped->getParent();
    KMClippingNode* clipping = KMClippingNode::create(mask->getSpriteFileName(), false);
    if (!parent || !clipping) {
        engine::log("%s: the picture cannot be clipped", rules_.name);
        return false;
    }
    // The mask may hang under another parent than the clipped layer, so its position goes through
    // world coordinates into the space the clipping node is added to.
    clipping->setPosition(parent->convertToNodeSpace(mask->getPositionWorld()));
    parent->addChild(clipping, clipped->getLocalZOrder());
    GameUtils::layerChange(clipped, clipping, 0.0f);
    return true;
}

// Works in two passes: the first links the differences and disables them, the second shuffles them
// and enables the first few. The picture is stored only at the end, so a missing name leaves
// pictures_ as it was.
bool P003Game::addPicture(engine::Node* bgLayer, engine::Node* touchLayer, engine::Node* circleLayer, int count) {
    Picture picture;
    picture.bgLayer = bgLayer;
    picture.links.assign(count, Difference());
    for (int k = 0; k < count; ++k) {
        Difference& difference = picture.links[k];
        for (int copy = 0; copy < 2; ++copy) {
            // The numbers run in blocks of ten that alternate between the copies. Differences 0 to
            // 9 have 1 to 10 on the first copy and 11 to 20 on the second; difference 10 has 21
            // and 31.
            const int number = layoutNumber(k) + 10 * copy;
            const std::string touchName = numbered("touch%d", number);
            const std::string circleName = numbered("circle%d", number);
            const std::string pictureName = numbered("%03d", number);
            difference.touch[copy] = dynamic_cast<GXLayer*>(touchLayer->getChildByName(touchName));
            difference.circle[copy] = circleLayer->getChildByName(circleName);
            if (!present(difference.touch[copy], touchName) || !present(difference.circle[copy], circleName) ||
                !present(bgLayer->getChildByName(pictureName), pictureName))
                return false;
        }
        for (int copy = 0; copy < 2; ++copy) {
            GXLayer* touch = difference.touch[copy];
            difference.circle[copy]->setVisible(false);
            // solveHintedDifference() gets the circle back from this reference, and differenceOf()
            // finds the difference by the tag, so both must stay as set here.
            touch->setUserRef(difference.circle[copy]);
            touch->setTag(k);
            touch->noClickMoveEffect();
            touch->setOnTouchAble(std::bind(&P003Game::onCircleTouchAble, this, _1, _2));
            touch->setOnWillMoveTo(std::bind(&P003Game::onCircleWillMoveTo, this, _1, _2));
            touch->setOnTouchEnded(std::bind(&P003Game::onCircleTouchEnded, this, _1, _2));
            touch->setEnabled(false, true);
        }
        // The first copy stands for the pair, because both copies are enabled and disabled
        // together. Adding the second as well would double the counts.
        picture.order.push_back(difference.touch[0]);
    }

    // With 11 prepared and 5 in play, the first five after the shuffle are enabled on both copies.
    // The other six stay disabled and their picture sprites are hidden, so no difference shows
    // that cannot be found.
    GameUtils::MakeRandomVector(picture.order);
    for (std::size_t i = 0; i < picture.order.size(); ++i) {
        const int k = picture.order[i]->getTag();
        for (int copy = 0; copy < 2; ++copy) {
            if (i < static_cast<std::size_t>(rules_.inPlayPerPicture))
                picture.links[k].touch[copy]->setEnabled(true, true);
            else
                bgLayer->getChildByName(numbered("%03d", layoutNumber(k) + 10 * copy))->setVisible(false);
        }
    }
    pictures_.push_back(std::move(picture));
    return true;
}

GXLayer* P003Game::touchAreaOf(int picture, int k, bool secondCopy) const {
    if (picture < 0 || picture >= static_cast<int>(pictures_.size())) return nullptr;
    const std::vector<Difference>& links = pictures_[picture].links;
    return k >= 0 && k < static_cast<int>(links.size()) ? links[k].touch[secondCopy ? 1 : 0] : nullptr;
}

engine::Node* P003Game::circleOf(int picture, int k, bool secondCopy) const {
    if (picture < 0 || picture >= static_cast<int>(pictures_.size())) return nullptr;
    const std::vector<Difference>& links = pictures_[picture].links;
    return k >= 0 && k < static_cast<int>(links.size()) ? links[k].circle[secondCopy ? 1 : 0] : nullptr;
}

// Tags start from 0 in each picture, so with several pictures the same tag occurs more than once.
// The pointer comparison decides which picture the area belongs to.
const P003Game::Difference* P003Game::differenceOf(const GXLayer* touchArea) const {
    for (const Picture& picture : pictures_) {
        const int k = touchArea->getTag();
        if (k < 0 || k >= static_cast<int>(picture.links.size())) continue;
        const Difference& difference = picture.links[k];
        if (difference.touch[0] == touchArea || difference.touch[1] == touchArea) return &difference;
    }
    return nullptr;
}

int P003Game::disabledCount() const {
    int disabled = 0;
    for (const Picture& picture : pictures_)
        disabled += static_cast<int>(std::count_if(picture.order.begin(), picture.order.end(),
                                                   [](const GXLayer* area) { return !area->isEnabled(); }));
    return disabled;
}

// Areas that were never in play are disabled too and must be taken off. With 11 prepared and 5 in
// play, 6 are out of play; 8 disabled areas then mean 2 found.
int P003Game::foundCount() const {
    int outOfPlay = 0;
    for (const Picture& picture : pictures_)
        outOfPlay += static_cast<int>(picture.links.size()) - rules_.inPlayPerPicture;
    return disabledCount() - outOfPlay;
}

// Without a touch object the event's own x and y are used, read as coordinates in the node's
// parent; a node without a parent leaves them unchanged.
Vec2 P003Game::worldLocationOf(engine::Node* node, const GXTouchEvent* event) {
    if (event->touch) return event->touch->getLocation();
    const Vec2 local(event->x, event->y);
    engine::Node* parent = node ? node->getParent() : nullptr;
    return parent ? parent->convertToWorldSpace(local) : local;
}
