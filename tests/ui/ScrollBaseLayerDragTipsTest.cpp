// Drag tips of the pickers and the picker's own dialog opener.
#include <string>
#include <vector>

#include <cstdlib>

#include "app/LoadingFixture.h"
#include "ScrollBaseLayerFixture.h"
#include "ui/HVTipHelper.h"
#include "ui/ScrollDoubleLayer.h"

namespace {

using pickertest::ItemPickerTest;
using pickertest::kLocksCategory;
using pickertest::kSingleCategory;
using engine::Vec2;

// Finds the tip's finger in two ways: by name, which tells whether the node was ever made, and by
// its tagged action, which tells whether it is still dragging. A stopped finger can pass the first
// check and fail the second.
class DragTipTest : public ItemPickerTest {
protected:
    static GXSprite* fingerOf(ScrollBaseLayer* picker) {
        return static_cast<GXSprite*>(picker->getChildByName(HVTipHelper::kDragFingerName));
    }
    /// The finger while it repeats its drag, else null.
    static GXSprite* runningFinger(ScrollBaseLayer* picker) {
        GXSprite* finger = fingerOf(picker);
        return finger && finger->getActionByTag(HVTipHelper::kTagDragTip) ? finger : nullptr;
    }
    /// Starts the tip at once and lets it show; the finger running then, or null.
    GXSprite* startNow(ScrollBaseLayer* picker, const char* key, const Vec2& target = Vec2(700, 400)) {
        picker->startDragTip(key, target, 0.0f);
        app.stepFrames(2);
        return runningFinger(picker);
    }
    static Vec2 itemCentre(ScrollBaseLayer* picker, int index) { return centreOf(backgroundOf(picker, index)); }
};

TEST_F(DragTipTest, TheFingerStartsAtTheAvailableItemNearestTheTargetsHeight) {
    struct Case {
        const char* what;
        const char* category;
        int dimmed;  // an item faded to opacity 80, or 0
        // A function, because item centres can be read only once the case's own picker is open.
        std::function<float(ScrollBaseLayer*)> targetY;
        int from;
    };
    const auto at = [this](int index, float dy) {
        return [=](ScrollBaseLayer* picker) { return itemCentre(picker, index).y + dy; };
    };
    // Backgrounds are 100 high and 1 apart, so neighbouring centres differ by 101. Aiming 20 below
    // item 1 leaves item 2 81 away, and 50.5 below is an exact tie, which goes to the earlier
    // item. With item 2 faded, items 1 and 3 are both 101 away from the target and item 1 is
    // expected again.
    const Case cases[] = {
        {"nearest the first", kSingleCategory, 0, at(1, -20), 1},
        {"nearest the second", kSingleCategory, 0, at(2, -20), 2},
        {"halfway: the earlier", kSingleCategory, 0, at(1, -50.5f), 1},
        {"a faded item is passed over", kSingleCategory, 2, at(2, 0), 1},
        {"locked items are passed over", kLocksCategory, 0, at(3, 0), 1},
        {"the cancel item is passed over", kSingleCategory, 0, at(0, 0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollBaseLayer* picker = openPicker(c.category);
        // The fade has to be set before the tip starts, since the start item is chosen then.
        if (c.dimmed) backgroundOf(picker, c.dimmed)->setOpacity(80);
        GXSprite* finger = startNow(picker, nullptr, Vec2(700, c.targetY(picker)));
        ASSERT_NE(finger, nullptr);
        // The finger is a child of the picker, so the item's world centre is converted to the
        // picker's space before comparing.
        const Vec2 from = picker->convertToNodeSpace(itemCentre(picker, c.from));
        EXPECT_NEAR(finger->getPositionX(), from.x, 1e-3f);
        EXPECT_NEAR(finger->getPositionY(), from.y, 1e-3f);
        picker->removeFromParent();
    }
}

// isDragTip answers whether a key's tip may still show. It turns false once a long key has been
// started, and stays true for null and for the one-letter key however often they are used.
TEST_F(DragTipTest, AKeyedTipShowsOncePerRunAndShortKeysAlways) {
    ScrollBaseLayer* picker = openPicker(kSingleCategory);
    EXPECT_TRUE(picker->isDragTip("never started"));
    EXPECT_TRUE(picker->isDragTip(nullptr));

    ASSERT_NE(startNow(picker, ScrollBaseLayer::kAlbumDragTipKey), nullptr);
    EXPECT_EQ(playsOf(ScrollBaseLayer::kAlbumDragTipSound), 1u);
    EXPECT_FALSE(picker->isDragTip(ScrollBaseLayer::kAlbumDragTipKey));
    picker->stopDragTip();
    app.step(0.3);

    // A second picker of the same run: nothing, not even the sound.
    picker->removeFromParent();
    // A new picker with the same key shows that the used keys are remembered outside the picker
    // that showed the tip.
    picker = openPicker(kSingleCategory);
    EXPECT_EQ(startNow(picker, ScrollBaseLayer::kAlbumDragTipKey), nullptr);
    EXPECT_EQ(playsOf(ScrollBaseLayer::kAlbumDragTipSound), 1u);

    // The cast gives both list elements the type const char*; a bare nullptr beside a string
    // literal would leave the list without a common type.
    for (const char* key : {static_cast<const char*>(nullptr), "A"}) {
        SCOPED_TRACE(key ? key : "null");
        // The second round is the one that matters: a remembered key would give no finger there.
        for (int time = 0; time < 2; ++time) {
            EXPECT_NE(startNow(picker, key), nullptr);
            picker->stopDragTip();
            app.step(0.3);
        }
        EXPECT_TRUE(picker->isDragTip(key));
    }
}

// The key is spent by the attempt, not by a finger being shown, so a later start with it has
// nothing left to show.
TEST_F(DragTipTest, WithoutACandidateAKeyedTipIsStillUsedUp) {
    ScrollBaseLayer* picker = openPicker(kSingleCategory);
    for (GXScrollItem* item : picker->getItems()) GXBase::convertToGXBase(item->getContentNode())->setOpacityAndChildren(50);
    EXPECT_EQ(startNow(picker, "P004_Other"), nullptr);
    // Stricter than the check above: the finger node was not even created.
    EXPECT_EQ(fingerOf(picker), nullptr);
    EXPECT_FALSE(picker->isDragTip("P004_Other"));
}

// Each way of stopping is tried twice on one picker, first against a finger that is already
// dragging and then against a start that is still waiting for its delay.
TEST_F(DragTipTest, TouchesAndHidingStopARunningOrPendingTip) {
    struct Case {
        const char* what;
        std::function<void(ScrollBaseLayer*)> stop;
    };
    const Case cases[] = {
        {"a tap", [this](ScrollBaseLayer* picker) { app.tapNode(iconOf(picker, 2)); }},
        {"a drag-out",
         [this](ScrollBaseLayer* picker) {
             const Vec2 start = centreOf(iconOf(picker, 1));
             app.touchBegan(0, start);
             app.stepFrames(1);
             app.touchMoved(0, start + Vec2(6, 0));
             app.stepFrames(1);
             app.touchMoved(0, start + Vec2(15, 0));
             app.stepFrames(1);
             // Confirms that the moves of 6 and then 15 points really began a drag; otherwise this
             // case would only repeat the tap.
             EXPECT_NE(iconOf(picker, 1)->getUserData(), nullptr);
             app.touchEnded(0, start + Vec2(15, 0));
         }},
        {"hiding", [](ScrollBaseLayer* picker) { picker->hide(false, true, 0.0f, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollBaseLayer* picker = openPicker(kSingleCategory);
        GXSprite* finger = startNow(picker, nullptr);
        ASSERT_NE(finger, nullptr);
        app.step(0.3);
        c.stop(picker);
        app.step(0.2);
        EXPECT_EQ(runningFinger(picker), nullptr);
        // The node outlives the stop: it stays behind fully transparent, without its repeating
        // action.
        EXPECT_EQ(finger->getOpacity(), 0);

        // A pending start is cancelled too (the dragged copy dropped, the picker open again).
        picker->resumeScroll(iconOf(picker, 1));
        // The hiding case left the picker closed, and the second half needs it open whichever case
        // ran.
        picker->show(false, 0.0f, false);
        app.step(0.35);
        picker->startDragTip(nullptr, Vec2(700, 400), 0.5f);
        app.step(0.2);
        c.stop(picker);
        // The stop comes 0.2 s into a delay of 0.5 s. Another 0.6 s goes well past the moment at
        // which an uncancelled start would have shown the finger.
        app.step(0.6);
        EXPECT_EQ(runningFinger(picker), nullptr);
        picker->removeFromParent();
        app.step(0.35);  // past the tap throttle
    }
}

TEST_F(DragTipTest, OpeningWithATipCollectsWaitingItemsAndStartsTheTipOnlyForOneCategory) {
    save()->setItemWaitGet("t_locks_3", true);
    // Created directly rather than through openPicker, which would already show the picker without
    // a tip.
    ScrollBaseLayer* single = ScrollLayer::create(kDirectionLeft, kLocksCategory, scene);
    single->showWithDragTip(nullptr, Vec2(700, 400), 0.0f);
    app.step(0.5);
    EXPECT_EQ(runningFinger(single), nullptr) << "not before the slide and the demonstration are over";
    app.step(4.0);
    EXPECT_NE(runningFinger(single), nullptr);
    EXPECT_TRUE(save()->isItemGetted("t_locks_3"));

    ScrollDoubleLayer* twoLevel = ScrollDoubleLayer::create(kDirectionRight, scene);
    twoLevel->initCategoryIcons(1, 0.0f, kSingleCategory);
    twoLevel->showWithDragTip(nullptr, Vec2(700, 400), 0.0f);
    app.step(5.0);
    // Five seconds is longer than the 4.5 s after which the single-category picker had its finger,
    // so the tip is absent and not just late.
    EXPECT_EQ(fingerOf(twoLevel), nullptr);
    // The panel rests at its saved position, so the picker did open and only the tip was left out.
    EXPECT_FLOAT_EQ(twoLevel->getPanel()->getPositionX(), twoLevel->getPanel()->getSavedPosition().x);
}

// Writes the dialog layout while the fixture is built, so it exists before open() loads it. The
// pictures it names come from the base constructor, which has run by then.
class PickerDialogTest : public ItemPickerTest {
protected:
    PickerDialogTest() { app.writeAsset("game/json/test_dialog.json", dialogLayout()); }

    /// Opens the test layout over the scene, past its show animation.
    GXLayerJson* open() {
        GXLayerJson* layout = GXLayerJson::create("game/json/test_dialog.json");
        ScrollBaseLayer::showDialog(layout, "the key", [this](const std::string& key, const std::string& answer) {
            answers.push_back(key + "=" + answer);
        }, scene, nullptr);
        app.step(0.6);
        return layout;
    }

    // Every callback is recorded as "key=answer", so an unexpected or doubled answer shows up as
    // well as a missing one.
    std::vector<std::string> answers;
};

TEST_F(PickerDialogTest, OnlySureAnswersAndEveryWayOutCloses) {
    struct Case {
        const char* what;
        const char* button;  // null: a tap outside
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"cancel", "cancel", {}},
        {"sure", "sure", {"the key=YES"}},
        {"outside", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers.clear();
        // The sound log keeps growing over the cases, so the count before opening is taken and
        // compared with the one after.
        const size_t popups = playsOf("Common:popup");
        GXLayerJson* layout = open();
        ASSERT_EQ(dialogsIn(scene).size(), 1u);
        EXPECT_EQ(dialogsIn(scene).front()->getLocalZOrder(), ScrollBaseLayer::kDialogZOrder);
        EXPECT_EQ(playsOf("Common:popup"), popups + 1);
        EXPECT_EQ(layout->getPosition(), Vec2(scene->getContentSize().width / 2, scene->getContentSize().height / 2));
        if (c.button) app.tapNode(layout->getSubSprite(c.button));
        else app.tap(Vec2(20, 20));
        app.step(1.0);
        EXPECT_EQ(answers, c.answers);
        EXPECT_TRUE(dialogsIn(scene).empty()) << "closed and removed";
    }
}

// Replaces the dialog's layout by one with three game icons, then counts which icon shows over
// many openings. At the end it follows one dialog through to the page it opens.
TEST_F(PickerDialogTest, TheRewardDialogShowsAndOpensGameNineInPlaceOfSixAboutHalfTheTime) {
    using testsupport::sprite;
    testsupport::LayoutObject icons = testsupport::panel("games_icon");
    for (const char* name : {"p006_icon", "p009_icon", "p012_icon"})
        icons.child(sprite(name, "pics/button.png").position(300, 300));
    testsupport::LayoutObject bg = sprite("bg", "pics/panel.png").position(300, 200).anchor(0.5, 0.5);
    bg.child(sprite("sure", "pics/button.png").position(450, 80).anchor(0.5, 0.5));
    app.writeAsset(ScrollBaseLayer::kRewardDialogLayout,
                   testsupport::layoutFile(testsupport::panel("dialog").size(600, 400).child(bg).child(icons)));
    loadingtest::FakeRegistry pages;
    // Both games that can be drawn need a page, because the last step opens whichever one the
    // dialog chose.
    pages.add<GAME_WASH_DISHES>();
    pages.add<GAME_TOAST>();

    const auto shownGame = [this] {
        GXLayer* layer = openLayout(scene)->getSubLayer("games_icon");
        int shown = 0;
        // Reads the number behind the "p", so "p006_icon" gives 6. Two visible icons run together,
        // 6 and 9 as 6009, and none gives 0, so either mistake fails the checks on the result.
        for (engine::Node* icon : layer->getChildren())
            if (icon->isVisible()) shown = shown * 1000 + std::atoi(icon->getName().c_str() + 1);
        return shown;
    };
    std::srand(7);
    int nines = 0;
    constexpr int kCalls = 200;
    for (int call = 0; call < kCalls; ++call) {
        ScrollBaseLayer::showGetFromMinigameDialog(GAME_WASH_DISHES, scene);
        const int shown = shownGame();
        ASSERT_TRUE(shown == 6 || shown == 9) << shown;
        nines += shown == 9;
        // Each dialog is taken away before the next call, so they do not pile up over 200
        // openings.
        dialogsIn(scene).back()->removeFromParent();
    }
    // The bounds are 70 and 130 of 200 calls, wide enough that the exact random sequence does not
    // matter.
    EXPECT_GT(nines, kCalls * 35 / 100);
    EXPECT_LT(nines, kCalls * 65 / 100);

    ScrollBaseLayer::showGetFromMinigameDialog(12, scene);
    EXPECT_EQ(shownGame(), 12) << "other games stay themselves";
    dialogsIn(scene).back()->removeFromParent();

    ScrollBaseLayer::showGetFromMinigameDialog(GAME_WASH_DISHES, scene);
    // The drawn game is read before the tap, as the page that is built must be the one whose icon
    // was shown.
    const int shown = shownGame();
    app.step(0.6);
    app.tapNode(openLayout(scene)->getSubSprite("sure"));
    EXPECT_TRUE(Loading::s_isLoading);
    app.step(5.0);
    EXPECT_EQ(loadingtest::g_pages[static_cast<GameNumber>(shown)].built, 1);
}

}  // namespace
