// A hint that was stopped, or had not started, when a photo opened stays hidden after its view closes, on every
// step page whose hint a photo used to bring back: stopped the way the page stops it, then a photo.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlaceholderArt.h"
#include "cooking/chips/P011_02.h"
#include "cooking/common/DecorationShelf.h"
#include "cooking/toast/P009_05.h"
#include "engine/Node.h"
#include "support/CookingPageHarness.h"
#include "ui/HVTipHelper.h"
#include "ui/TipArrowSprite.h"

namespace {

/// The first hint arrow under the node, or null.
TipArrowSprite* firstArrow(engine::Node* node) {
    if (auto* arrow = dynamic_cast<TipArrowSprite*>(node)) return arrow;
    for (engine::Node* child : node->getChildren())
        if (TipArrowSprite* arrow = firstArrow(child)) return arrow;
    return nullptr;
}

/// Stops an arrow as the pages do.
engine::Node* stopped(TipArrowSprite* arrow) {
    if (arrow) arrow->stopTipAni();
    return arrow;
}

/// A hint the page stopped by fading it out keeps its shown flag; the others are hidden.
bool shown(const engine::Node* hint, bool fadedOut) {
    return fadedOut ? hint->getOpacity() > 0 : hint->isVisible();
}

struct Case {
    const char* page;
    GameNumber number;
    /// Seconds after the entry until the hint exists.
    double settle;
    /// Stops the hint as the page does (or picks one not started yet) and returns it.
    std::function<engine::Node*(PBase*)> stopHint;
    bool fadedOut = false;
};

class PhotoHintsTest : public testsupport::CookingPageTest {
protected:
    PhotoHintsTest() {
        placeholderart::writePages(app.assetsPath(),
                                   {"sounds", "characters", "shell", "chips", "tea", "toast", "bagel", "brownie", "slush"});
    }
};

TEST_F(PhotoHintsTest, AHintStoppedOrNotStartedBeforeAPhotoStaysHiddenAfterIt) {
    const Case cases[] = {
        {"chips frying: the finger arrow stopped", GAME_CHIPS_2, 6.0,
         [](PBase* stepPage) { return stopped(dynamic_cast<P011_02*>(stepPage)->getFingerArrow()); }},
        {"tea brewing: the stove arrow in the flower stage", GAME_TEA_3, 3.0,
         [](PBase* stepPage) { return firstArrow(stepPage); }},
        {"bagel dough: the hint arrow after a switch press", GAME_BAGEL, 3.1,
         [this](PBase* stepPage) {
             tapNamed("off001");
             return firstArrow(stepPage);
         }},
        {"bagel oven: the jump arrow before its first jump", GAME_BAGEL_2, 1.1,
         [this](PBase*) { return node("stickarrowdown"); }},
        {"brownie baking: the mould's arrow after its touch", GAME_BROWNIE_6, 1.1,
         [this](PBase*) {
             engine::Node* arrow = node("stickarrowdown");
             arrow->stopAllActions();
             arrow->setVisible(false);
             return arrow;
         }},
        {"slush tap game: the touch finger faded out", GAME_FRUIT_SLUSH_3, 4.6,
         [this](PBase* stepPage) {
             HVTipHelper::stopFingerTouchTip(stepPage);
             run(0.3);
             return stepPage->getChildByName(HVTipHelper::kTouchFingerName);
         },
         true},
        {"toast serving: the shelf after the hand-over", GAME_TOAST_5, 1.0,
         [](PBase* stepPage) {
             cooking::DecorationShelf* shelf = dynamic_cast<P009_05*>(stepPage)->shelf();
             shelf->handOver(stepPage->getSceneJson(), 0);
             shelf->shelf()->setVisible(false);
             return static_cast<engine::Node*>(shelf->shelf());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        PBase* entered = enter(c.number);
        ASSERT_NE(entered, nullptr);
        run(c.settle);
        engine::Node* hint = c.stopHint(entered);
        ASSERT_NE(hint, nullptr);
        ASSERT_FALSE(shown(hint, c.fadedOut));
        entered->onSnapshotBefore();
        entered->onSnapshotAfter();
        run(0.6);
        entered->onSnapshotClosed();
        for (double t = 0; t < 0.5; t += 0.25) {
            EXPECT_FALSE(shown(hint, c.fadedOut)) << t << " s after the photo";
            run(0.25);
        }
    }
}

}  // namespace
