// Touches on picker items: selection by the category's rules, the cancel item, drag-out of a copy.
#include <string>
#include <vector>

#include "framework/GXSkeletonAnimation.h"
#include "ScrollBaseLayerFixture.h"

namespace {

using pickertest::ItemPickerTest;
using pickertest::kLocksCategory;
using pickertest::kSingleCategory;
using pickertest::kUsedUpCategory;
using engine::Vec2;
using Keys = std::vector<std::string>;

/// Taps on items are throttled to one in 300 ms.
constexpr double kPastTapThrottle = 0.35;

// Adds the gestures these tests share. Taps are complete touches; press leaves its touch down, so
// the test can look at the drag in progress and must end the touch itself.
class ItemTouchesTest : public ItemPickerTest {
protected:
    void tapItems(ScrollBaseLayer* picker, const std::vector<int>& indexes) {
        for (int index : indexes) {
            app.tapNode(iconOf(picker, index));
            // Waits after each tap, the last one included, so that neither the next tap here nor
            // one made by the test is swallowed by the throttle.
            app.step(kPastTapThrottle);
        }
    }

    /// Begins a touch on the item and moves it by each offset in turn (one frame apart); the touch stays down.
    Vec2 press(ScrollBaseLayer* picker, int index, const std::vector<Vec2>& offsets) {
        // Offsets count from the start and not from each other: (6, 0) then (15, 0) ends 15 to the
        // right, not 21. The last point is returned for touchEnded; without offsets it is the
        // start itself.
        const Vec2 start = centreOf(iconOf(picker, index));
        app.touchBegan(0, start);
        app.stepFrames(1);
        for (const Vec2& offset : offsets) {
            app.touchMoved(0, start + offset);
            app.stepFrames(1);
        }
        return start + (offsets.empty() ? Vec2::ZERO : offsets.back());
    }

    // The icon's user data holds its dragged copy, and null means that none is out.
    static engine::Node* copyOf(ScrollBaseLayer* picker, int index) {
        return static_cast<engine::Node*>(iconOf(picker, index)->getUserData());
    }
};

TEST_F(ItemTouchesTest, TapsSelectByTheCategorysRules) {
    // selected lists the expected keys in the order they were chosen: tapping 3, 1, 3 in t_multi
    // gives 003 before 001, as the repeated tap neither moves nor clears item 3.
    struct Case {
        const char* category;
        bool clickCancelAble;
        std::vector<int> taps;
        Keys selected;
    };
    const Case cases[] = {
        {kSingleCategory, false, {1, 2, 2}, {"t_single_002"}},
        {"t_tap", false, {1, 1}, {}},
        {kSingleCategory, true, {1, 1}, {}},
        {"t_multi", false, {3, 1, 3}, {"t_multi_003", "t_multi_001"}},
        {"t_multi_tap", false, {1, 2, 3, 1}, {"t_multi_tap_002", "t_multi_tap_003"}},
        {kUsedUpCategory, false, {1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + (c.clickCancelAble ? " cancel-able" : ""));
        ScrollBaseLayer* picker = openPicker(c.category);
        ASSERT_NE(picker, nullptr);
        // The same two taps on one item that end empty here would leave it selected without this
        // call, as the first case shows with item 2.
        if (c.clickCancelAble) picker->setClickCancelAbleCategories(1, kSingleCategory);
        int clicks = 0;
        picker->_itemClickCallback = [&](engine::Node*, GXTouchEvent* event) {
            EXPECT_NE(event, nullptr);
            ++clicks;
        };
        tapItems(picker, c.taps);
        EXPECT_EQ(picker->getSelectedItemKeys(c.category), c.selected);
        // Every tap reports, including those that deselect and the one on a used-up item that
        // selects nothing.
        EXPECT_EQ(clicks, static_cast<int>(c.taps.size()));
        for (int index = 1; index <= 4; ++index) {
            // Selection keys pad the index to three digits; the fixed 00 works because the indexes
            // stay below 10.
            const std::string key = std::string(c.category) + "_00" + std::to_string(index);
            const bool selected = std::find(c.selected.begin(), c.selected.end(), key) != c.selected.end();
            // The background and the icon carry the selected state separately, so both are
            // checked, for chosen and unchosen items alike.
            EXPECT_EQ(backgroundOf(picker, index)->isSelected(), selected) << index;
            EXPECT_EQ(iconOf(picker, index)->isSelected(), selected) << index;
        }
        picker->removeFromParent();
    }
}

// Icons follow the order of the records: tapping 3 and then 1 gives 1 before 3, unlike the keys,
// which keep the order of the taps.
TEST_F(ItemTouchesTest, SelectedIconsComeInRecordOrder) {
    ScrollBaseLayer* picker = openPicker("t_multi");
    tapItems(picker, {3, 1});
    EXPECT_EQ(picker->getSelectedIcons(), (std::vector<engine::Node*>{iconOf(picker, 1), iconOf(picker, 3)}));
}

TEST_F(ItemTouchesTest, ADeselectCallEmptiesASingleChoiceCategory) {
    ScrollBaseLayer* picker = openPicker(kSingleCategory);
    picker->setItemIsSelected(kSingleCategory, 5, true, nullptr);
    EXPECT_EQ(picker->getSelectedItemKeys(kSingleCategory), Keys{"t_single_005"});
    // Item 3 was never selected, yet deselecting it clears item 5, since the call empties the
    // whole single-choice category.
    picker->setItemIsSelected(kSingleCategory, 3, false, nullptr);
    EXPECT_TRUE(picker->getSelectedItemKeys(kSingleCategory).empty());
    // A prefix names the key, the category holds it.
    picker->setItemIsSelected(kSingleCategory, 2, true, "other");
    EXPECT_EQ(picker->getSelectedItemKeys(kSingleCategory), Keys{"other_002"});
}

TEST_F(ItemTouchesTest, TheCancelItemOnlyReports) {
    ScrollBaseLayer* picker = openPicker(kSingleCategory);
    std::vector<engine::Node*> clicked;
    picker->_itemClickCallback = [&](engine::Node* node, GXTouchEvent*) { clicked.push_back(node); };
    // Counts the plays so far, because only a change caused by the tap matters.
    const size_t taps = plays("sound/Common_010.mp3");
    tapItems(picker, {0});
    EXPECT_EQ(clicked, std::vector<engine::Node*>{iconOf(picker, 0)});
    EXPECT_EQ(plays("sound/Common_010.mp3"), taps);
    EXPECT_TRUE(picker->getSelectedItemKeys(kSingleCategory).empty());

    // Clickable, it cannot be dragged out either.
    press(picker, 0, {Vec2(8, 0), Vec2(30, 0)});
    app.touchEnded(0, centreOf(iconOf(picker, 0)) + Vec2(30, 0));
    EXPECT_EQ(copyOf(picker, 0), nullptr);
}

TEST_F(ItemTouchesTest, ASelectedIconShowsItsSelectedPictureWhereOneExists) {
    ScrollBaseLayer* picker = openPicker(kSingleCategory);
    tapItems(picker, {1});
    EXPECT_EQ(iconOf(picker, 1)->getSpriteFileName(), "test/icons/001_s.png");
    EXPECT_EQ(backgroundOf(picker, 1)->getSpriteFileName(), "pics/itemsbga_l.png");
    // Choosing item 2 deselects item 1 in this category, so its plain picture has to come back.
    tapItems(picker, {2});
    EXPECT_EQ(iconOf(picker, 1)->getSpriteFileName(), "test/icons/001.png");
    EXPECT_EQ(iconOf(picker, 2)->getSpriteFileName(), "test/icons/002.png") << "no _s picture: unchanged";
    EXPECT_TRUE(backgroundOf(picker, 2)->isSelected());
}

TEST_F(ItemTouchesTest, ASidewaysDragTowardsTheMiddlePullsOutOneCopy) {
    // A move of 15 towards the middle drags out and 10 does not. Direction depends on the side,
    // and a vertical drift of 50 blocks the drag even with 30 sideways.
    struct Case {
        _eDirection side;
        std::vector<Vec2> moves;
        bool out;
        const char* what;
    };
    const Case cases[] = {
        {kDirectionLeft, {Vec2(6, 0), Vec2(15, 0)}, true, "left, 15 right"},
        {kDirectionRight, {Vec2(-6, 0), Vec2(-15, 0)}, true, "right, 15 left"},
        {kDirectionLeft, {Vec2(5, 0), Vec2(10, 0)}, false, "10 points"},
        {kDirectionLeft, {Vec2(-6, 0), Vec2(-15, 0)}, false, "away from the middle"},
        {kDirectionLeft, {Vec2(0, 50), Vec2(30, 50)}, false, "a drift of 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollBaseLayer* picker = openPicker(kSingleCategory, c.side);
        int dragOuts = 0;
        int dragMoves = 0;
        picker->_itemDragOutCallback = [&](engine::Node*, GXTouchEvent*) { ++dragOuts; };
        picker->_itemDragMoveCallback = [&](engine::Node*, GXTouchEvent*) { ++dragMoves; };
        // Forgets the sounds of earlier cases, so the single play expected below belongs to this
        // drag.
        testsupport::clearStartedSounds();
        const Vec2 at = press(picker, 1, c.moves);
        engine::Node* copy = copyOf(picker, 1);
        EXPECT_EQ(copy != nullptr, c.out);
        if (!copy) {
            // Ends the touch before the picker goes, so that the next case can begin with touch 0
            // free.
            app.touchEnded(0, at);
            picker->removeFromParent();
            continue;
        }
        EXPECT_EQ(dragOuts, 1);
        EXPECT_EQ(copy->getParent(), picker);
        EXPECT_EQ(copy->getLocalZOrder(), ScrollBaseLayer::kDragCopyZOrder);
        // The copy sits 30 to the left of and 30 above the finger, in the picker's space, as it is
        // the picker's child.
        const Vec2 expected = picker->convertToNodeSpace(at) + Vec2(-30, 30);
        EXPECT_NEAR(copy->getPositionX(), expected.x, 1e-3f);
        EXPECT_NEAR(copy->getPositionY(), expected.y, 1e-3f);
        EXPECT_NE(copy->getActionByTag(ScrollBaseLayer::kDragCopyGrowTag), nullptr);
        EXPECT_TRUE(picker->getItemList()->isScrollPaused());
        // The item is already selected while the finger is still down.
        EXPECT_EQ(picker->getSelectedItemKeys(kSingleCategory), Keys{"t_single_001"});

        app.touchMoved(0, at + Vec2(5, 7));
        app.stepFrames(1);
        EXPECT_NEAR(copy->getPositionX(), expected.x + 5, 1e-3f);
        EXPECT_NEAR(copy->getPositionY(), expected.y + 7, 1e-3f);
        EXPECT_EQ(dragOuts, 1) << "one copy a touch";
        // The moves inside press do not count here: the one that pulled the copy out went to the
        // drag-out callback, and only the later one is a drag move.
        EXPECT_EQ(dragMoves, 1);
        // Gives the growth time to finish, after which scale and opacity have their final values.
        app.step(0.2);
        EXPECT_FLOAT_EQ(copy->getScale(), pickertest::kDragScale);
        EXPECT_EQ(copy->getOpacity(), 255);
        EXPECT_EQ(playsOf("Common:005"), 1u);
        app.touchEnded(0, at + Vec2(5, 7));
        picker->removeFromParent();
    }
}

TEST_F(ItemTouchesTest, TheDragNodeFollowsTheRowOrTheCreator) {
    struct Case {
        int index;
        bool withCreator;
        const char* what;
    };
    for (const Case c : {Case{1, false, "picture"}, Case{2, false, "skeleton"}, Case{3, false, "kind 7"},
                         Case{3, true, "creator"}}) {
        SCOPED_TRACE(c.what);
        ScrollBaseLayer* picker = openPicker(kSingleCategory);
        // Captured by reference and declared in the loop, so it must outlive the picker's use of
        // the creator; the picker is removed at the end of the same round.
        engine::Node* made = nullptr;
        if (c.withCreator) {
            picker->_dragoutNodeCreator = [&](GXSprite*, GXTouchEvent*) {
                made = GXSprite::create(pickertest::kDragPicture, true);
                return made;
            };
        }
        int dragOuts = 0;
        picker->_itemDragOutCallback = [&](engine::Node*, GXTouchEvent*) { ++dragOuts; };
        // Goes on to 25 after the move of 15, so a failed drag-out gets another chance and must
        // still report nothing.
        const Vec2 at = press(picker, c.index, {Vec2(6, 0), Vec2(15, 0), Vec2(25, 0)});
        engine::Node* copy = copyOf(picker, c.index);
        switch (c.index) {
            case 1: EXPECT_EQ(static_cast<GXSprite*>(copy)->getSpriteFileName(), pickertest::kDragPicture); break;
            case 2: {
                auto* skeleton = dynamic_cast<GXSkeletonAnimation*>(copy);
                ASSERT_NE(skeleton, nullptr);
                EXPECT_EQ(skeleton->getPlayingAnimationName(0), "idle");
                EXPECT_TRUE(skeleton->isAnimationLoop(0));
                break;
            }
            // Covers both rounds of item 3: with the creator the copy is the very node it
            // returned, and without it made is still null, so no copy may exist.
            default: EXPECT_EQ(copy, made);
        }
        app.touchEnded(0, at);
        app.step(0.2);
        // A drag that yields no node leaves no trace but the log line: nothing is reported or
        // selected, and the pause is lifted.
        if (!copy) {
            EXPECT_TRUE(app.logContains("no drag node of kind 7"));
            EXPECT_EQ(dragOuts, 0);
            EXPECT_FALSE(picker->getItemList()->isScrollPaused()) << "the list scrolls again";
            EXPECT_TRUE(picker->getSelectedItemKeys(kSingleCategory).empty());
        }
        picker->removeFromParent();
    }
}

// Whether a drag-end callback is set decides who restarts the list. With one, the list waits for
// resumeScroll; without one, it scrolls again by itself. The copy stays on the icon in both
// rounds.
TEST_F(ItemTouchesTest, TheDragEndCallbackKeepsTheListPausedUntilResumed) {
    for (const bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback ? "with a drag-end callback" : "without");
        ScrollBaseLayer* picker = openPicker(kSingleCategory);
        std::vector<engine::Node*> ended;
        if (withCallback) picker->_itemDragEndCallback = [&](engine::Node* icon, GXTouchEvent*) { ended.push_back(icon); };
        int clicks = 0;
        picker->_itemClickCallback = [&](engine::Node*, GXTouchEvent*) { ++clicks; };
        const Vec2 at = press(picker, 1, {Vec2(6, 0), Vec2(15, 0)});
        engine::Node* copy = copyOf(picker, 1);
        ASSERT_NE(copy, nullptr);
        app.touchEnded(0, at);
        // Long enough for the list to restart where it does so by itself, and for the tap throttle
        // to pass, so the refused tap below is not refused for coming too early.
        app.step(0.5);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(copyOf(picker, 1), copy) << "the copy stays until the page resumes";
        EXPECT_EQ(picker->getItemList()->isScrollPaused(), withCallback);
        if (withCallback) {
            EXPECT_EQ(ended, std::vector<engine::Node*>{iconOf(picker, 1)});
            // A dragged-out icon takes no new touch.
            app.tapNode(iconOf(picker, 1));
            EXPECT_EQ(clicks, 0);
            // Drops the copy and lifts the pause after a short delay, hence the step before the
            // checks.
            picker->resumeScroll(iconOf(picker, 1));
            app.step(0.15);
            EXPECT_EQ(copyOf(picker, 1), nullptr);
            EXPECT_FALSE(picker->getItemList()->isScrollPaused());
        }
        picker->removeFromParent();
    }
}

TEST_F(ItemTouchesTest, DraggingALockedItemOpensItsDialogOnceAndEndsTheTouch) {
    save()->setGameHeartCnt(50, false);
    ScrollBaseLayer* picker = openPicker(kLocksCategory);
    int clicks = 0;
    picker->_itemClickCallback = [&](engine::Node*, GXTouchEvent*) { ++clicks; };
    // Three of the four moves are 15 or more and could each start the drag, but only one dialog
    // may open. The rest of the touch is dead: no copy, no pause and no click at its end.
    const Vec2 at = press(picker, 2, {Vec2(6, 0), Vec2(15, 0), Vec2(25, 0), Vec2(35, 0)});
    app.touchEnded(0, at);
    app.step(0.6);
    ASSERT_EQ(dialogsIn(scene).size(), 1u);
    EXPECT_EQ(openLayout(scene)->getJsonFileName(), "game/json/usestar02.json");
    EXPECT_EQ(copyOf(picker, 2), nullptr);
    EXPECT_FALSE(picker->getItemList()->isScrollPaused());
    EXPECT_EQ(clicks, 0);
}

// A used-up item can still be dragged out; only when the touch ends is it remembered as removed.
// That key carries the plain index, t_usedup_1, unlike the padded selection keys.
TEST_F(ItemTouchesTest, AUsedUpItemLeavesTheListWithoutASelection) {
    ScrollBaseLayer* picker = openPicker(kUsedUpCategory);
    const Vec2 at = press(picker, 1, {Vec2(6, 0), Vec2(15, 0)});
    EXPECT_NE(copyOf(picker, 1), nullptr);
    app.touchEnded(0, at);
    EXPECT_EQ(picker->getRemovedItems(), Keys{"t_usedup_1"});
    EXPECT_TRUE(picker->getSelectedItemKeys(kUsedUpCategory).empty());
}

TEST_F(ItemTouchesTest, AnItemTouchHoldsOffTheAutoHide) {
    ScrollBaseLayer* picker = openPicker(kSingleCategory);
    picker->setAutoHide(1.0f, false);
    // Stops halfway through the 1 s wait, so the timer is still running when the touch begins.
    app.step(0.5);
    const Vec2 at = press(picker, 1, {});
    // The touch takes the pending hide away altogether, and lifting the finger starts one again. A
    // press without offsets is enough, so no movement is needed.
    EXPECT_EQ(picker->getActionByTag(ScrollBaseLayer::kAutoHideTag), nullptr);
    app.touchEnded(0, at);
    EXPECT_NE(picker->getActionByTag(ScrollBaseLayer::kAutoHideTag), nullptr);
}

}  // namespace
