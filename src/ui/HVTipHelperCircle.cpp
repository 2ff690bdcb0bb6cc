/*
 * Draws contracting rings from two sprites, the given one and a copy kept as its user object, so
 * that one ring can start while the other still shrinks. The endless schedule runs on a plain
 * child node, because `runCircleScaleAction` stops every action of the sprite it animates and
 * would otherwise end the schedule too. Playing again reuses the child and the copy.
 */
#include "engine/Node.h"
#include "engine/actions/Actions.h"
#include "framework/GXSprite.h"
#include "ui/HVTipHelper.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::FadeTo;
using engine::Sequence;

namespace {

/// The copy of the ring sprite it holds as its user object; null when none.
GXSprite* ringCopyOf(GXSprite* ring) { return dynamic_cast<GXSprite*>(ring->getUserRef()); }

/// Hidden at scale 1.3, saved as the ring's rest state.
void prepareRing(GXSprite* ring) {
    ring->setVisible(false);
    ring->setScale(1.3f);
    // Saved after the scale is set, since each ring starts from the saved 1.3 and shrinks to
    // 0.013.
    ring->saveCurrentProperties();
}

}  // namespace

void HVTipHelper::playCircleTip(GXSprite* ring, float interval) {
    if (!ring) return;
    engine::Node* schedule = ring->getChildByName(kCircleActionNodeName);
    if (!schedule) {
        schedule = engine::Node::create();
        ring->addChild(schedule, 0, kCircleActionNodeName);
    }
    if (!ring->getUserRef()) {
        GXBase* copy = ring->cloneToNode(ring->getParent(), ring->getLocalZOrder() + 1, false, true);
        if (copy) ring->setUserRef(copy->nodeInstance());
    }
    prepareRing(ring);
    if (GXSprite* copy = ringCopyOf(ring)) prepareRing(copy);
    // Stays 0 until the first ring on the sprite starts, which sets it to 1.
    ring->setUserTag(0);

    // The copy is looked up at each ring: it may have been taken away meanwhile.
    const auto onRing = [ring] {
        return CallFunc::create([ring] {
            ring->setUserTag(1);
            runCircleScaleAction(ring);
        });
    };
    const auto onCopy = [ring] {
        return CallFunc::create([ring] {
            if (GXSprite* copy = ringCopyOf(ring)) runCircleScaleAction(copy);
        });
    };
    const auto wait = [interval] { return DelayTime::create(interval); };
    schedule->stopAllActions();
    // With an interval of 0.5 s six rings start at 0.5 s steps, the last at 3.0 s; the closing 1.5
    // s and the next first wait leave 2.0 s before the following round.
    schedule->runAction(engine::RepeatForever::create(
        Sequence::create(wait(), onRing(), wait(), onCopy(), wait(), onRing(), wait(), onCopy(), wait(), onRing(),
                         wait(), onCopy(), DelayTime::create(1.5f))));
}

void HVTipHelper::runCircleScaleAction(GXSprite* ring) {
    if (!ring) return;
    // A ring lasts 1.3 s and a sprite's turn can return after two intervals, so below 0.65 s this
    // cuts the previous ring short.
    ring->stopAllActions();
    // Transparent through the first 0.1 s, so the jump back to full size is not seen.
    ring->setOpacity(0);
    ring->setVisible(true);
    ring->restoreSavedScale(0.0f);
    const float opacity = ring->getSavedOpacity();
    ring->runAction(Sequence::create(
        DelayTime::create(0.1f),
        engine::ScaleTo::create(1.2f, 0.01f * ring->getSavedScaleX(), 0.01f * ring->getSavedScaleY())));
    // Runs beside the scaling and ends with it: 0.3 + 0.9 = 1.2 s. A saved opacity of 255 rises to
    // 178 and falls to 25.
    ring->runAction(Sequence::create(DelayTime::create(0.1f),
                                     FadeTo::create(0.3f, static_cast<uint8_t>(0.7f * opacity)),
                                     FadeTo::create(0.9f, static_cast<uint8_t>(0.1f * opacity))));
}

void HVTipHelper::stopCircleTip(GXSprite* ring) {
    if (!ring) return;
    if (engine::Node* schedule = ring->getChildByName(kCircleActionNodeName)) {
        // The schedule ends first, so no new ring starts while the sprites are being put away.
        schedule->stopAllActions();
        schedule->removeFromParentAndCleanup(true);
    }
    ring->stopAllActions();
    if (GXSprite* copy = ringCopyOf(ring)) {
        copy->removeFromParent();
        // With the user object cleared, the next `playCircleTip` makes a new copy.
        ring->setUserRef(nullptr);
    }
    ring->setVisible(false);
    ring->restoreSavedOpacity(0.0f);
}
