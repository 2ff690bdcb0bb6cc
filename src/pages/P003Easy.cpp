#include "pages/P003Easy.h"

#include <cstdio>
#include <functional>

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/nodes/ProgressTimer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "ui/KMClippingNode.h"

using engine::Vec2;
using namespace std::placeholders;

namespace {

/// Differences of the pictures in turn.
constexpr int kDifferenceCounts[P003Easy::kPictureCount] = {11, 10, 13, 13, 11};
/// The clock and the floating time pictures stand above the picture.
constexpr int kClockZOrder = 9999;
/// Star layer and hint panel wait this far above the visible top until the clock has arrived.
constexpr float kOutOfSightRise = 50.0f;

/// The layout number of difference k on the first copy; the second copy's is 10 more.
int layoutNumber(int k) { return k + 1 + 10 * (k / 10); }

std::string numbered(const char* format, int number) {
    char text[64];
    std::snprintf(text, sizeof(text), format, number);
    return text;
}

bool present(const void* node, const std::string& name) {
    if (!node) engine::log("P003Easy: the picture layout has no \"%s\"", name.c_str());
    return node != nullptr;
}

}  // namespace

P003Easy* P003Easy::create() {
    auto* layer = new P003Easy();
    return engine::autoreleaseIfInitialised(layer, layer->init());
}

void P003Easy::onEnterTransitionDidFinish() { GXLayer::onEnterTransitionDidFinish(); }

bool P003Easy::init() {
    if (!GXLayer::init()) return false;
    GameSaveData* state = GameSaveData::getInstance();
    const int index = ((state->getP003EasyGraphIndex() % kPictureCount) + kPictureCount) % kPictureCount;
    state->setP003EasyGraphIndex((index + 1) % kPictureCount);
    differenceCount_ = kDifferenceCounts[index];
    const std::string file = numbered("game/json/p003_different%03d.json", index + 1);
    layout_ = GXLayerJson::create(file);
    if (!present(layout_, file)) return false;
    addChild(layout_);

    engine::Director* director = engine::Director::getInstance();
    visibleSize_ = director->getVisibleSize();
    visibleOrigin_ = director->getVisibleOrigin();
    visibleRect_ = engine::Rect(visibleOrigin_, visibleSize_);

    if (!initClockAndBars() || !initClipping() || !initDifferences()) return false;
    chooseDifferences();

    noClickMoveEffect();
    setOnTouchAble(std::bind(&P003Easy::onSceneTouchAble, this, _1, _2));
    setOnWillMoveTo(std::bind(&P003Easy::onSceneWillMoveTo, this, _1, _2));
    setOnTouchEnded(std::bind(&P003Easy::onSceneTouchEnded, this, _1, _2));
    return true;
}

engine::ProgressTimer* P003Easy::replaceByBar(GXSprite* sprite, const Vec2& midpoint, const Vec2& rate,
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

bool P003Easy::initClockAndBars() {
    clock_ = layout_->getSubSprite("clock");
    starLayer_ = layout_->getSubLayer("starlayer");
    hintPanel_ = layout_->getSubLayer("panel_hint");
    GXSprite* foundSprite = layout_->getSubSprite("star001");
    GXSprite* rechargeSprite = layout_->getSubSprite("hint_s");
    hintSprite_ = layout_->getSubSprite("hint");
    hand_ = clock_ ? clock_->getChildByName("zhen") : nullptr;
    if (!present(clock_, "clock") || !present(hand_, "zhen") || !present(starLayer_, "starlayer") ||
        !present(foundSprite, "star001") || !present(hintPanel_, "panel_hint") ||
        !present(rechargeSprite, "hint_s") || !present(hintSprite_, "hint"))
        return false;

    clock_->setPosition(Vec2(visibleRect_.getMidX(), visibleRect_.getMidY()));
    clock_->setScale(1.0f);
    clock_->setLocalZOrder(kClockZOrder);

    const float hiddenY = visibleRect_.getMaxY() + kOutOfSightRise;
    starLayer_->setPositionY(hiddenY);
    foundBar_ = replaceByBar(foundSprite, Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), 0.0f);

    hintPanel_->setPositionY(hiddenY);
    hintPanel_->noClickMoveEffect();
    hintPanel_->setOnTouchAble(std::bind(&P003Easy::onHeartTouchAble, this, _1, _2));
    hintPanel_->setOnWillMoveTo(std::bind(&P003Easy::onHeartWillMoveTo, this, _1, _2));
    hintPanel_->setOnTouchEnded(std::bind(&P003Easy::onHeartTouchEnded, this, _1, _2));
    hintAnimation_ = GXSkeletonAnimation::createWithFile("game/skeleton/p003/hint", 1.0f);
    if (hintAnimation_ && hintPanel_->getParent()) {
        hintAnimation_->setVisible(false);
        hintAnimation_->setPosition(hintPanel_->getSavedPosition());
        hintPanel_->getParent()->addChild(hintAnimation_, hintPanel_->getLocalZOrder() + 1);
    } else {
        // The button then simply disappears after the last hint.
        engine::log("P003Easy: no hint animation");
        hintAnimation_ = nullptr;
    }
    rechargeBar_ = replaceByBar(rechargeSprite, Vec2(0.5f, 0.0f), Vec2(0.0f, 1.0f), 100.0f);
    return present(foundBar_, "star001") && present(rechargeBar_, "hint_s");
}

bool P003Easy::initClipping() {
    bgLayer_ = layout_->getSubLayer("bglayer");
    GXSprite* mask = layout_->getSubSprite("mengban");
    if (!present(bgLayer_, "bglayer") || !present(mask, "mengban") || !present(layout_->getSubLayer("touchlayer"), "touchlayer") ||
        !present(layout_->getSubLayer("circlelayer"), "circlelayer"))
        return false;
    engine::Node* parent = bgLayer_->getParent();
    KMClippingNode* clipping = KMClippingNode::create(mask->getSpriteFileName(), false);
    if (!parent || !clipping) {
        engine::log("P003Easy: the picture cannot be clipped");
        return false;
    }
    clipping->setPosition(parent->convertToNodeSpace(mask->getPositionWorld()));
    parent->addChild(clipping, bgLayer_->getLocalZOrder());
    GameUtils::layerChange(bgLayer_, clipping, 0.0f);
    return true;
}

bool P003Easy::initDifferences() {
    engine::Node* touchLayer = layout_->getSubLayer("touchlayer");
    engine::Node* circleLayer = layout_->getSubLayer("circlelayer");
    links_.assign(differenceCount_, Difference());
    for (int k = 0; k < differenceCount_; ++k) {
        Difference& difference = links_[k];
        for (int copy = 0; copy < 2; ++copy) {
            const int number = layoutNumber(k) + 10 * copy;
            const std::string touchName = numbered("touch%d", number);
            const std::string circleName = numbered("circle%d", number);
            const std::string pictureName = numbered("%03d", number);
            difference.touch[copy] = dynamic_cast<GXLayer*>(touchLayer->getChildByName(touchName));
            difference.circle[copy] = circleLayer->getChildByName(circleName);
            if (!present(difference.touch[copy], touchName) || !present(difference.circle[copy], circleName) ||
                !present(bgLayer_->getChildByName(pictureName), pictureName))
                return false;
        }
        for (int copy = 0; copy < 2; ++copy) {
            GXLayer* touch = difference.touch[copy];
            difference.circle[copy]->setVisible(false);
            touch->setUserRef(difference.circle[copy]);
            touch->setTag(k);
            touch->noClickMoveEffect();
            touch->setOnTouchAble(std::bind(&P003Easy::onCircleTouchAble, this, _1, _2));
            touch->setOnWillMoveTo(std::bind(&P003Easy::onCircleWillMoveTo, this, _1, _2));
            touch->setOnTouchEnded(std::bind(&P003Easy::onCircleTouchEnded, this, _1, _2));
            touch->setEnabled(false, true);
        }
        differences_.push_back(difference.touch[0]);
    }
    return true;
}

void P003Easy::chooseDifferences() {
    GameUtils::MakeRandomVector(differences_);
    for (std::size_t i = 0; i < differences_.size(); ++i) {
        const Difference& difference = links_[differences_[i]->getTag()];
        for (int copy = 0; copy < 2; ++copy) {
            if (i < static_cast<std::size_t>(kActiveDifferences)) {
                difference.touch[copy]->setEnabled(true, true);
            } else {
                const int number = layoutNumber(differences_[i]->getTag()) + 10 * copy;
                bgLayer_->getChildByName(numbered("%03d", number))->setVisible(false);
            }
        }
    }
}

GXLayer* P003Easy::getTouchArea(int k, bool secondCopy) const {
    return k >= 0 && k < differenceCount_ ? links_[k].touch[secondCopy ? 1 : 0] : nullptr;
}

engine::Node* P003Easy::getCircle(int k, bool secondCopy) const {
    return k >= 0 && k < differenceCount_ ? links_[k].circle[secondCopy ? 1 : 0] : nullptr;
}
