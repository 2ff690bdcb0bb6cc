/*
 * Places garnish pictures on a dish and keeps count of them. A drop or a tap ends in place, which
 * makes a new picture in positionLayer_ and hands the source item back through itemBack_; an item
 * that finds no spot goes through missed instead. The new picture gets the VecSprite handlers, so
 * its later touches come back to this tray, where a release off the targets throws it away and
 * frees its place. setUp must succeed first, since the placing code uses positionLayer_ and
 * targets_ unchecked.
 */
#include "cooking/common/GarnishTray.h"

#include <string>

#include "app/Common.h"
#include "app/PBase.h"
#include "base/Log.h"
#include "base/Random.h"
#include "cooking/common/NumberedName.h"
#include "cooking/common/RandomOpaquePoint.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"

namespace cooking {
namespace {

using engine::Vec2;

constexpr const char* kPositionLayer = "posLayer";
constexpr float kBackSeconds = 0.5f;
constexpr int kParticleCount = 6;
constexpr const char* kParticlePrefix = "deco";
constexpr int kNameDigits = 3;
constexpr const char* kPlaceSound = "Common:060";
constexpr float kPinchTipArgument = 2.0f;
constexpr int kSwingTimes = 1;
constexpr float kSwingSeconds = 0.8f;
constexpr const char* kPressSound = "Common:010";
constexpr float kThrowBeyondScreen = 500.0f;
constexpr float kThrowSeconds = 1.2f;
const engine::Size kOnePixel(1.0f, 1.0f);

/// One 0.8 s swing of a placed or settled garnish.
void swingOnce(engine::Node* node) { HVActionHelper::playClockSwingAction(node, kSwingSeconds, kSwingTimes); }

}  // namespace

GarnishTray::GarnishTray(PBase* page, const GarnishParams& params)
    : page_(page), params_(params), itemZ_(params.itemZ), decorationZ_(params.decorationZ) {}

bool GarnishTray::setUp(const ItemBack& itemBack, const GarnishPress& press) {
    GXLayerJson* layout = page_->getSceneJson();
    // Looked up in the layout's name table: the nodes may hang anywhere in its tree.
    food_ = layout ? layout->getSubNode(params_.foodNode) : nullptr;
    // A null layout gives a null food_ and so a null positionLayer_, which returns below before
    // the loop uses the layout.
    positionLayer_ = food_ ? food_->getChildByName(kPositionLayer) : nullptr;
    if (!positionLayer_) {
        engine::log("GarnishTray: food \"%s\" or its \"%s\" missing", params_.foodNode, kPositionLayer);
        return false;
    }
    // Stops at the first row without a name, so used rows must come first. For the chips page two
    // rows are resolved and targets_[2] stays null.
    for (int n = 0; n < kMaxGarnishTargets && params_.targets[n].name; ++n) {
        const GarnishTarget& target = params_.targets[n];
        engine::Node* parent = target.parent ? layout->getSubNode(target.parent) : nullptr;
        // A missing parent yields null here and fails like a missing target, rather than falling
        // back to the layout-wide lookup.
        targets_[n] = target.parent ? (parent ? parent->getChildByName(target.name) : nullptr)
                                    : layout->getSubNode(target.name);
        if (!targets_[n]) {
            engine::log("GarnishTray: target \"%s\" missing", target.name);
            return false;
        }
    }
    itemBack_ = itemBack;
    press_ = press;
    return true;
}

void GarnishTray::setBookkeeping(const GarnishPlaced& placed, const GarnishThrown& thrown) {
    placedHook_ = placed;
    thrownHook_ = thrown;
}

bool GarnishTray::landsAt(const Vec2& world) const {
    for (engine::Node* target : targets_) {
        // Null entries are the unused rows. The world point is converted afresh for each target
        // because each has its own node space.
        if (target && GameUtils::isOpacityPoint(target, target->convertToNodeSpace(world), kOnePixel, true))
            return true;
    }
    return false;
}

bool GarnishTray::drop(GXSprite* item, int number) {
    if (!item) return false;
    // Tested while the item still hangs under its old parent, so a missed item slides back in the
    // space it was dragged in.
    if (!canPlace() || !landsAt(item->getPositionWorld())) {
        missed(item);
        return false;
    }
    GameUtils::layerChange(item, positionLayer_, 0.0f);
    // The position is read after the layer change because place expects it in positionLayer_
    // space.
    place(item, number, item->getPosition(), false);
    return true;
}

bool GarnishTray::RandomGarnish(GXSprite* item, int number) {
    // A full dish returns here without calling missed, so a tap then starts no slide and no
    // itemBack_ call.
    if (!item || !canPlace()) return false;
    const engine::Size area = positionLayer_->getContentSize();
    const PointDraw draw = [area] {
        // Two statements fix which random number becomes x; as arguments of one call their order
        // would be unspecified.
        const float u1 = engine::rand_0_1();
        const float u2 = engine::rand_0_1();
        return Vec2(u1 * area.width, u2 * area.height);
    };
    // Points are drawn in positionLayer_ space, but landsAt takes world space.
    const PointTest test = [this](const Vec2& point) { return landsAt(positionLayer_->convertToWorldSpace(point)); };
    Vec2 point;
    if (!findRandomPoint(draw, test, point, "GarnishTray")) {
        missed(item);
        return false;
    }
    // On the chips page the item itself moves along, hidden, to the chosen point; on the tea page
    // it stays where it was tapped.
    if (params_.tapMovesItem) {
        GameUtils::layerChange(item, positionLayer_, 0.0f);
        item->setVisible(false);
        item->setPosition(point);
    }
    place(item, number, point, true);
    return true;
}

void GarnishTray::missed(GXSprite* item) {
    // The callback runs half a second later, so the item is held weakly and checked again. The
    // tray is captured as a plain pointer and must still exist then.
    engine::WeakNode<GXSprite> held(item);
    item->runAction(engine::Sequence::create(engine::MoveTo::create(kBackSeconds, item->getSavedPosition()),
                                             engine::CallFunc::create([this, held] {
                                                 if (GXSprite* back = held.get())
                                                     if (itemBack_) itemBack_(back, false);
                                             })));
}

void GarnishTray::raiseItem(engine::Node* item) {
    // Raised before use: with a start value of 100 the first item gets 101.
    if (item) item->setLocalZOrder(++itemZ_);
}

GXSprite* GarnishTray::place(GXSprite* item, int number, const Vec2& inLayer, bool byTap) {
    raiseItem(item);
    ++placed_;
    GXSprite* garnish = GXSprite::create(numbered(params_.picture, number), true);
    if (garnish) {
        garnish->setPosition(inLayer);
        garnish->setScale(1.0f);
        // Raised after use: the first chips garnish gets 200 and leaves the counter at 201, so a
        // press on it then lifts it to 202.
        positionLayer_->addChild(garnish, decorationZ_++);
        // Cycles through 1 to 6: from 0 it gives 1, and 6 % 6 + 1 returns to 1.
        particleIndex_ = particleIndex_ % kParticleCount + 1;
        const std::string particle = GXUtils::stringAddInt(kParticlePrefix, particleIndex_, kNameDigits);
        if (auto* sparkle = HVUtils::playParticle(particle.c_str(), positionLayer_, params_.particlePlayedZ)) {
            sparkle->setPosition(inLayer);
            const int above = byTap ? params_.particleAboveOnTap : params_.particleAboveOnDrop;
            // First tea garnish at 900: a drop puts the particle at 900 + 999 = 1899, a tap at 900
            // + 100 = 1000. A chips drop keeps the played 499.
            if (above != kKeepPlayedZ) sparkle->setLocalZOrder(garnish->getLocalZOrder() + above);
            sparkle->resetSystem();
        }
        Common::sound.play(kPlaceSound);
        if (!pinchTipShown_) {
            pinchTip_ = HVTipHelper::playFingerPinchTip(page_->getGameNumber(), page_->getSceneJson(),
                                                        garnish->getPositionWorld(), kPinchTipArgument);
            // Set whatever the helper returned, so the tip is requested once per tray.
            pinchTipShown_ = true;
        }
        // These handlers capture the tray itself, so it must outlive the garnishes it placed.
        garnish->setOnTouchAble([this](engine::Node* n, GXTouchEvent* e) { return VecSpriteTouchAble(n, e); });
        garnish->setOnWillMoveTo([this](engine::Node* n, GXTouchEvent* e) { return VecSpriteWillMoveTo(n, e); });
        garnish->setOnTouchEnded([this](engine::Node* n, GXTouchEvent* e) { VecSpriteTouchEnded(n, e); });
        garnish->noClickMoveEffect();
        garnish->setZoomAble(true, false);
        garnish->setRotateAble(true, false);
        swingOnce(garnish);
        // Runs before itemBack_, so the page can still read the item before it is sent on.
        if (placedHook_) placedHook_(garnish, item);
    } else {
        engine::log("GarnishTray: no picture for garnish %d", number);
    }
    if (itemBack_) itemBack_(item, true);
    return garnish;
}

bool GarnishTray::VecSpriteTouchAble(engine::Node* node, GXTouchEvent*) {
    if (!node) return false;
    // The counter is shared with place, so the pressed garnish rises above those placed or pressed
    // before it.
    node->setLocalZOrder(++decorationZ_);
    if (press_) press_(true);
    Common::sound.play(kPressSound);
    return true;
}

bool GarnishTray::VecSpriteWillMoveTo(engine::Node*, GXTouchEvent*) { return true; }

void GarnishTray::VecSpriteTouchEnded(engine::Node* node, GXTouchEvent*) {
    auto* garnish = dynamic_cast<GXSprite*>(node);
    if (!garnish) return;
    // Called before the landing test, so the page gets its release for a thrown garnish as well as
    // a settled one.
    if (press_) press_(false);
    // Saved before the swing starts, so the angle kept is the one the player left.
    garnish->saveCurrentRotation();
    if (landsAt(garnish->getPositionWorld())) {
        swingOnce(garnish);
        return;
    }
    throwAway(garnish, garnish->getPositionY());
    // Only a release reports here; a page calling throwAway directly gets no hook call and must
    // update its own lists.
    if (thrownHook_) thrownHook_(garnish);
}

void GarnishTray::throwAway(GXSprite* garnish, float y) {
    if (!garnish) return;
    --placed_;
    // Disabled before the flight, so the garnish cannot be released again on its way out and lower
    // the count twice.
    garnish->setEnabled(false, true);
    HVActionHelper::playThrowAction(garnish, Vec2(page_->getVisibleRect().getMaxX() + kThrowBeyondScreen, y),
                                    kThrowSeconds);
}

}  // namespace cooking
