/*
 * Builds a three-star progress bar docked at the left or right edge and drives its stars from one
 * count, litCount_. init places the bar, saves that spot as its resting position and then shifts
 * it one width outward, where it waits until show brings it back. The methods that change the
 * count do so before calling updateStarLight, which reads it to scale or animate the stars. A
 * missing fill picture or star is logged and tolerated, so later code tests those pointers.
 */
#include "ui/StarProgressBar.h"

#include <algorithm>
#include <cstdio>

#include "app/Common.h"
#include "app/PBase.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"

using engine::Vec2;

namespace {

// Fill percentages for 1, 2 and 3 lit stars.
constexpr float kThresholds[StarProgressBar::kStarCount] = {25.0f, 55.0f, 100.0f};
/// The bar's centre stands this far below the middle of the window.
constexpr float kBelowWindowMiddle = 230.0f;
/// The content's y stands this far below the level widget.
constexpr float kBelowLevelWidget = 430.0f;
constexpr float kFillSeconds = 0.1f;
constexpr int kParticleZOrder = 999999;
constexpr float kLitSoundDelay = 0.3f;
constexpr const char* kLitSound = "Common:011";
constexpr const char* kOneMoreSound = "Common:007";
constexpr const char* kShowSound = "Common:002";
constexpr const char* kFillPicture = "progress_bar_s";
constexpr const char* kFramePicture = "progress_bar";

// Pads to three digits, so 2 gives star002, the name the layout must use for that star.
std::string starName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "star%03d", number);
    return name;
}

}  // namespace

StarProgressBar* StarProgressBar::create(engine::Node* parent, _eDirection side) {
    auto* bar = new StarProgressBar();
    return engine::autoreleaseIfInitialised(bar, bar->init(parent, side));
}

float StarProgressBar::thresholdOf(int number) {
    // Numbers count from 1 and the array from 0. Number 0 gives 0 percent, which clearStars relies
    // on to empty the bar.
    return number >= 1 && number <= kStarCount ? kThresholds[number - 1] : 0.0f;
}

bool StarProgressBar::init(engine::Node* parent, _eDirection side) {
    if (!parent || !GXLayer::init()) return false;
    side_ = side;
    litCount_ = 0;

    GXLayerJson* layout = GXLayerJson::create(kLayoutFile);
    GXLayer* content = layout ? layout->getSubLayer(kContentLayerName) : nullptr;
    if (!content) {
        engine::log("StarProgressBar: %s or its layer %s cannot be loaded", kLayoutFile, kContentLayerName);
        return false;
    }
    contentLayer_ = content;
    if (GXSprite* frame = layout->getSubSprite(kFramePicture); frame && side == kDirectionRight) frame->setFlippedX(true);

    setIgnoreAnchorPointForPosition(false);
    setContentSize(content->getContentSize());
    // The anchor lies on the docked edge, so the x set below is the screen edge itself and a shift
    // by one width hides the bar.
    setAnchorPoint(side == kDirectionLeft ? Vec2(0.0f, 0.5f) : Vec2(1.0f, 0.5f));

    const engine::Size winSize = engine::Director::getInstance()->getWinSize();
    const Vec2 origin = Common::getVisibleOrigin();
    const float x = side == kDirectionLeft ? origin.x : origin.x + Common::getVisibleSize().width;
    // The edge point is worked out in world space, while setPosition counts in the parent's space.
    // In a window 720 high the centre stands at 360 - 230 = 130.
    setPosition(parent->convertToNodeSpace(Vec2(x, winSize.height / 2 - kBelowWindowMiddle)));
    // Comes after every check that can fail, so a failed init leaves no child in the parent.
    parent->addChild(this, kZOrder);

    // Held across the change of parent: removal drops the old parent's reference, which could free
    // the layer before addChild takes its own.
    content->retain();
    content->removeFromParentAndCleanup(false);
    content->setAnchorPoint(Vec2::ZERO);
    content->setPosition(Vec2::ZERO);
    addChild(content);
    content->release();

    buildFill();
    buildStars(layout);
    updateStarLight(0, false);
    // Must come before the shift outward, because show returns to the saved position. Docked left
    // at x 0 with width 80, the bar rests at 0 and starts at -80.
    saveCurrentProperties();
    const float width = getContentSize().width;
    setPositionX(getPositionX() + (side == kDirectionLeft ? -width : width));
    return true;
}

// The layout's picture serves as the template: the timer takes its image, place and z-order, and
// the picture is removed last, once nothing more is read from it.
void StarProgressBar::buildFill() {
    auto* picture = dynamic_cast<engine::Sprite*>(contentLayer_->getChildByName(kFillPicture));
    fill_ = picture ? engine::ProgressTimer::create(picture) : nullptr;
    if (!fill_) {
        engine::log("StarProgressBar: no fill picture %s", kFillPicture);
        return;
    }
    fill_->setType(engine::ProgressTimer::Type::BAR);
    // Midpoint at the bottom and change along y only: the fill grows upwards at full width.
    fill_->setMidpoint(Vec2::ZERO);
    fill_->setBarChangeRate(Vec2(0.0f, 1.0f));
    // The timer is placed by its centre, hence the half width; this fits a picture anchored at the
    // middle of its left edge.
    fill_->setPosition(picture->getPosition() + Vec2(picture->getBoundingBox().size.width / 2, 0.0f));
    fill_->setLocalZOrder(picture->getLocalZOrder());
    fill_->setPercentage(0.0f);
    contentLayer_->addChild(fill_);
    picture->removeFromParentAndCleanup(true);
}

void StarProgressBar::buildStars(GXLayerJson* layout) {
    for (int i = 0; i < kStarCount; ++i) {
        GXSprite* star = layout->getSubSprite(starName(i + 1));
        stars_[i] = star;
        if (!star) {
            engine::log("StarProgressBar: no star %s", starName(i + 1).c_str());
            continue;
        }
        // The copy lies one z-order below the star, so the slot picture shows while the star is
        // scaled to 0.
        auto* slot = dynamic_cast<GXSprite*>(star->cloneToNode(star->getParent(), star->getLocalZOrder() - 1, false, false));
        if (slot) slot->loadSpriteTexture(kSlotPicture, false, true);
        slots_[i] = slot;
    }
}

GXSprite* StarProgressBar::getStar(int number) const {
    return number >= 1 && number <= kStarCount ? stars_[number - 1] : nullptr;
}

GXSprite* StarProgressBar::getStarSlot(int number) const {
    return number >= 1 && number <= kStarCount ? slots_[number - 1] : nullptr;
}

// Every side but left counts as right, as in init's anchor and position.
_eDirection StarProgressBar::dockingSide() const { return side_ == kDirectionLeft ? kDirectionLeft : kDirectionRight; }

void StarProgressBar::setFillAt(int number) {
    if (!fill_) return;
    // A fill animation still running would otherwise overwrite the percentage set next.
    fill_->stopAllActions();
    fill_->setPercentage(thresholdOf(number));
}

void StarProgressBar::runFillTo(int number) {
    if (fill_) fill_->runAction(engine::EaseSineInOut::create(engine::ProgressTo::create(kFillSeconds, thresholdOf(number))));
}

// Stars up to `from` are left alone. Above it, those past litCount_ shrink to 0 and the others
// appear at full size or animated: with from 1 and litCount_ 2, star 2 is lit and star 3 hidden.
void StarProgressBar::updateStarLight(int from, bool animated) {
    for (int number = from + 1; number <= kStarCount; ++number) {
        GXSprite* star = stars_[number - 1];
        if (number > litCount_) {
            if (star) star->setScale(0.0f);
        } else if (!animated) {
            if (star) star->setScale(1.0f);
        } else {
            runFillTo(number);
            if (!star) continue;
            // The end call runs on the star's own action, so the star is alive when it fires.
            HVActionHelper::playScaleRotateInAction(star, 0.0f, engine::CallFunc::create([star] {
                GameUtils::playParticle(star, kStarParticle, Vec2::ZERO, kParticleZOrder, true);
            }));
        }
    }
}

// Ignores 0 and the current count; clearing goes through clearStars. Raising from 1 to 3 redraws
// stars 2 and 3, and lowering from 3 to 1 hides the same two.
void StarProgressBar::lightToStar(int stars, bool animated, bool effects) {
    if (stars < 1 || stars > kStarCount || stars == litCount_) return;
    const int previous = litCount_;
    litCount_ = stars;
    const bool withAnimation = animated && effects;
    // Lowering redraws from the new count, so no star above it stays lit.
    updateStarLight(std::min(previous, stars), withAnimation);
    if (withAnimation) {
        // Lowering animates no star, so the fill has to be sent down on its own.
        if (stars < previous) runFillTo(stars);
        Common::sound.play(kLitSound, 0.0f, kLitSoundDelay, false, nullptr, 1.0f);
    } else if (!animated) {
        setFillAt(stars);
    }
}

void StarProgressBar::lightStar(bool animated, bool effects) {
    if (litCount_ >= kStarCount) return;
    // Keeps the old count, so the redraw starts at the newly lit star and leaves the earlier ones
    // untouched.
    const int previous = litCount_++;
    const bool withAnimation = animated && effects;
    updateStarLight(previous, withAnimation);
    if (withAnimation) Common::sound.play(kOneMoreSound);
}

void StarProgressBar::clearStars() {
    // Reset first, because updateStarLight reads the count and at 0 shrinks every star.
    litCount_ = 0;
    setFillAt(0);
    updateStarLight(0, false);
}

void StarProgressBar::show(bool animated, float delay, bool sound) {
    if (auto* page = dynamic_cast<PBase*>(getParent())) {
        // Uses the level widget's saved position, so its current one does not matter. Only y is
        // taken, so the bar being off to the side at this moment has no effect.
        if (GXBase* level = page->getLevelWidget())
            contentLayer_->setPositionY(convertToNodeSpace(level->getSavedPosition()).y - kBelowLevelWidget);
    }
    if (!animated) {
        setPosition(getSavedPosition());
        return;
    }
    HVActionHelper::playEaseMoveInScreenAction(this, dockingSide(), getSavedPosition(), delay, nullptr, false);
    // Given the same delay as the slide, so that both start together.
    if (sound) Common::sound.play(kShowSound, 0.0f, delay, false, nullptr, 1.0f);
}

// Leaves through the docked edge, the side show brings it in from; the star count and fill are not
// changed here.
void StarProgressBar::hide(bool animated) {
    if (animated) {
        HVActionHelper::playEaseMoveOutScreenAction(this, dockingSide(), 0.0f, nullptr, true);
    } else {
        HVUtils::setNodeOutScreen(this, dockingSide());
    }
}
