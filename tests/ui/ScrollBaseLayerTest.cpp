/*
 * Drives the scroll pickers in a live scene: tests build them on the fixture's scene, step the
 * app's clock and compare panel positions, list contents, callbacks, sounds or log lines with
 * fixed numbers. makePicker hides the choice between the two picker classes, so a test can work
 * through ScrollBaseLayer alone. Slides and some list changes run over time, so their end state is
 * read after stepping past their duration. Three views of the items are kept apart: the records
 * the picker holds, the entries its list shows, and the keys remembered as removed.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Common.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "state/HVUtils.h"
#include "ScrollBaseLayerFixture.h"
#include "support/ParticleFixtures.h"
#include "ui/ScrollDoubleLayer.h"
#include "ui/ScrollLayer.h"

namespace {

using pickertest::kPanelWidth;
using pickertest::PickerTest;
using engine::Vec2;

/// A picker of the kind at the side of the scene: kind 1 shows "p002_chair".
ScrollBaseLayer* makePicker(engine::Node* parent, int kind, _eDirection side) {
    // Kind 1 needs its category at creation, while the two-level picker is made without one.
    // Creation can give null, as the last test shows, which is what the ASSERT_NE after some calls
    // guards against.
    if (kind == 1) return ScrollLayer::create(side, "p002_chair", parent);
    return ScrollDoubleLayer::create(side, parent);
}

// Widens the window to 1600, so a right picker has to follow the window's real edge. The plain
// fixture covers the window of design width.
class WidePickerTest : public PickerTest {
protected:
    WidePickerTest() : PickerTest(1600.0f) {}
};

TEST_F(WidePickerTest, PickersDockAtTheWindowEdgesAndStartOnePanelWidthOut) {
    // x is the picker's own place in the scene, restX the saved x of its panel inside the picker.
    // Both are 0 on the left; on the right the panel rests at kPanelWidth.
    struct Case {
        _eDirection side;
        int kind;
        float x;
        float restX;
    };
    for (const Case c : {Case{kDirectionRight, 1, 1600.0f, kPanelWidth}, Case{kDirectionRight, 2, 1600.0f, kPanelWidth},
                         Case{kDirectionLeft, 1, 0.0f, 0.0f}, Case{kDirectionLeft, 2, 0.0f, 0.0f}}) {
        // Names the case in a failure, since the expectations below are shared by all four.
        SCOPED_TRACE(std::to_string(c.side) + " kind " + std::to_string(c.kind));
        ScrollBaseLayer* picker = makePicker(scene, c.kind, c.side);
        // A fatal assertion leaves the test here, so the calls below never run on a null picker.
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->getParent(), scene);
        EXPECT_EQ(picker->getLocalZOrder(), ScrollBaseLayer::kPickerZOrder);
        EXPECT_FLOAT_EQ(picker->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(picker->getPositionY(), 384.0f);
        GXLayer* panel = picker->getPanel();
        EXPECT_EQ(panel->getParent(), picker);
        EXPECT_FLOAT_EQ(panel->getSavedPosition().x, c.restX);
        // A new picker is still hidden: the panel starts one panel width further out than its
        // saved place, at kPanelWidth + kPanelWidth on the right and at 0 - kPanelWidth on the
        // left.
        EXPECT_FLOAT_EQ(panel->getPositionX(), c.restX + (c.side == kDirectionRight ? kPanelWidth : -kPanelWidth));
        EXPECT_EQ(picker->getCategoryList() != nullptr, c.kind == 2);
        // The category background lies in the kind 2 panels only; one outside the panel goes with the layout.
        EXPECT_EQ(picker->getCategoryBg() != nullptr, c.kind == 2);
        // Takes the picker out of the shared scene before the next case adds its own; the pointer
        // is not used after this.
        picker->removeFromParent();
    }
}

TEST_F(PickerTest, OnADesignWidthWindowARightPickerDocksAtItsEdge) {
    ScrollBaseLayer* picker = makePicker(scene, 1, kDirectionRight);
    ASSERT_NE(picker, nullptr);
    EXPECT_FLOAT_EQ(picker->getPositionX(), testsupport::TestApp::kDesignWidth);
}

TEST_F(PickerTest, HideMovesThePanelByTheSideKindAndTabFactor) {
    // The factor is signed and counted in panel widths from the saved position, positive to the
    // right. A full hide is 1.2 outwards for both kinds, while the tab hide has its own factor for
    // each of the four pairs of side and kind.
    struct Case {
        _eDirection side;
        int kind;
        bool fully;
        float factor;
    };
    const Case cases[] = {
        {kDirectionRight, 1, true, 1.2f},   {kDirectionLeft, 1, true, -1.2f},  {kDirectionRight, 2, true, 1.2f},
        {kDirectionLeft, 2, true, -1.2f},   {kDirectionRight, 1, false, 0.58f}, {kDirectionLeft, 1, false, -0.82f},
        {kDirectionRight, 2, false, 0.84f}, {kDirectionLeft, 2, false, -0.92f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " kind " + std::to_string(c.kind) + (c.fully ? " fully" : " tab"));
        ScrollBaseLayer* picker = makePicker(scene, c.kind, c.side);
        ASSERT_NE(picker, nullptr);
        GXLayer* panel = picker->getPanel();
        // Showing without a slide puts the panel on its saved position at once, so the hide starts
        // from a known place.
        picker->show(false, 0.0f, false);
        EXPECT_FLOAT_EQ(panel->getPositionX(), panel->getSavedPosition().x);

        picker->hide(false, c.fully, 0.0f, false);
        EXPECT_NEAR(panel->getPositionX() - panel->getSavedPosition().x, c.factor * kPanelWidth, 1e-3f);
        EXPECT_FALSE(panel->isEnabled());
        EXPECT_TRUE(picker->getCloseButton()->isEnabled()) << "only the close button stays touchable";

        // No frame passes between this show and the hide after it, so the panel is still away when
        // the second hide begins. The distance counts from the saved position: after a full hide
        // the panel must end at 1.2 widths again, not at 2.4.
        picker->show(true, 0.0f, false);
        picker->hide(true, c.fully, 0.0f, false);
        // The slide takes 0.6 s, the time show returns for it in the next test, so 0.65 s is just
        // past its end.
        app.step(0.65);
        EXPECT_NEAR(panel->getPositionX() - panel->getSavedPosition().x, c.factor * kPanelWidth, 1e-3f);
        picker->removeFromParent();
    }
}

// The returned time is a sum of parts: the time passed in, 0.6 s for a slide, and the wait and run
// of the demonstration where one is played. A caller can use it to wait until the picker is at
// rest.
TEST_F(PickerTest, ShowReturnsTheTimeUntilTheSlideAndTheDemonstrationAreOver) {
    ScrollBaseLayer* twoLevel = makePicker(scene, 2, kDirectionRight);
    GXLayer* panel = twoLevel->getPanel();
    // The 2.0 passed in counts towards the result although the panel is already at rest when the
    // call returns.
    EXPECT_FLOAT_EQ(twoLevel->show(false, 2.0f, true), 2.0f);
    EXPECT_FLOAT_EQ(panel->getPositionX(), panel->getSavedPosition().x);
    EXPECT_EQ(plays("sound/Common_006.mp3"), 0u) << "no slide, no slide sound";

    // Puts the panel away first, so that the next show has a distance to slide.
    twoLevel->hide(false, true, 0.0f, false);
    EXPECT_FLOAT_EQ(twoLevel->show(true, 0.0f, true), 0.6f);
    // One frame has to run before the slide's sound is counted; the panel is then still on its way
    // and disabled.
    app.stepFrames(1);
    EXPECT_EQ(plays("sound/Common_006.mp3"), 1u);
    EXPECT_FALSE(panel->isEnabled()) << "untouchable while sliding";
    app.step(0.6);
    EXPECT_FLOAT_EQ(panel->getPositionX(), panel->getSavedPosition().x);
    EXPECT_TRUE(panel->isEnabled());

    // Five chair items of 101 reach 101 past the 404-point window: a 0.3 s demonstration 0.5 s after the slide,
    // once per category.
    ScrollBaseLayer* single = makePicker(scene, 1, kDirectionLeft);
    // A single-category picker adds the demonstration to the slide: 0.6 + 0.5 + 0.3 = 1.4 s, so
    // the step of 1.5 s below is past all of it.
    EXPECT_NEAR(single->show(true, 0.0f, false), 0.6f + 0.5f + 0.3f, 1e-4f);
    app.step(1.5);
    single->hide(false, true, 0.0f, false);
    // On the second show only the 0.3 s run drops out; the 0.5 s wait still counts, which gives
    // 0.6 + 0.5 = 1.1 s.
    EXPECT_NEAR(single->show(true, 0.0f, false), 1.1f, 1e-4f);
}

TEST_F(PickerTest, TheLeftCloseButtonClosesFullyAndReports) {
    ScrollBaseLayer* picker = makePicker(scene, 2, kDirectionLeft);
    int closed = 0;
    picker->_closedCallback = [&closed] { ++closed; };
    picker->show(false, 0.0f, false);
    app.tapNode(picker->getCloseButton());
    // The report comes with the tap itself, before the slide has run.
    EXPECT_EQ(closed, 1);
    app.step(0.7);
    GXLayer* panel = picker->getPanel();
    // The button hides fully, at 1.2 widths, and not at the 0.92 of a left two-level tab. Its
    // picture stays the close picture, as nothing here calls updataCloseBtn.
    EXPECT_NEAR(panel->getPositionX() - panel->getSavedPosition().x, -1.2f * kPanelWidth, 1e-3f);
    EXPECT_EQ(picker->getCloseButton()->getSpriteFileName(), ScrollBaseLayer::kCloseButtonPicture);
}

// In arrow mode the one button alternates: the first tap slides the panel to its tab and reports
// collapsed, the second brings it back and reports expanded. The closed callback is set only to
// prove that it stays silent.
TEST_F(PickerTest, TheRightArrowButtonCollapsesAndExpandsWithoutReportingClosed) {
    ScrollBaseLayer* picker = makePicker(scene, 2, kDirectionRight);
    int closed = 0;
    int collapsed = 0;
    int expanded = 0;
    picker->_closedCallback = [&closed] { ++closed; };
    picker->_collapsedCallback = [&collapsed] { ++collapsed; };
    picker->_expandedCallback = [&expanded] { ++expanded; };
    // Switches the button to the arrow; the place, scale and picture below are read before the
    // picker is shown. The separate arrow sprite beside it is hidden, because the button now
    // carries the arrow itself.
    picker->updataCloseBtn();
    GXSprite* button = picker->getCloseButton();
    EXPECT_TRUE(picker->isArrowButton());
    EXPECT_EQ(button->getSpriteFileName(), "pics/arrow.png");
    EXPECT_EQ(button->getPosition(), Vec2(40.0f, 560.0f));
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.5f);
    EXPECT_FALSE(button->getParent()->getChildByName(ScrollBaseLayer::kArrowSpriteName)->isVisible());

    picker->show(false, 0.0f, false);
    EXPECT_EQ(button->getSpriteFileName(), ScrollBaseLayer::kArrowOpenPicture);
    GXLayer* panel = picker->getPanel();
    app.tapNode(button);
    EXPECT_EQ(collapsed, 1);
    EXPECT_EQ(button->getSpriteFileName(), ScrollBaseLayer::kArrowCollapsedPicture);
    // The same wait the throttle test leaves between taps, so the second tap on this button is
    // accepted; it also outlasts the slide to the tab, 0.84 widths out.
    app.step(1.1);
    EXPECT_NEAR(panel->getPositionX() - panel->getSavedPosition().x, 0.84f * kPanelWidth, 1e-3f);

    app.tapNode(button);
    EXPECT_EQ(expanded, 1);
    EXPECT_EQ(button->getSpriteFileName(), ScrollBaseLayer::kArrowOpenPicture);
    app.step(0.7);
    EXPECT_FLOAT_EQ(panel->getPositionX(), panel->getSavedPosition().x);
    EXPECT_EQ(closed, 0);
}

// A close tap has to pass two throttles, its own key and the one shared by the scene. Each round
// uses up one of them by hand and shows that it is enough to refuse the tap.
TEST_F(PickerTest, CloseButtonTapsAreThrottledByItsKeyAndTheSceneThrottle) {
    ScrollBaseLayer* picker = makePicker(scene, 1, kDirectionRight);
    int closed = 0;
    picker->_closedCallback = [&closed] { ++closed; };
    picker->show(false, 0.0f, false);
    // Lets earlier clicks run out, so that both throttles are free when the first round starts.
    app.step(1.1);
    for (const char* throttle : {"scroll_shrink", "scene"}) {
        SCOPED_TRACE(throttle);
        // The check has a side effect that the test relies on: a true answer takes the slot, so
        // the tap right after it comes too early. The text is compared as std::string, because
        // comparing the two pointers would not compare characters.
        if (std::string(throttle) == "scene") EXPECT_TRUE(Common::isCanClickObj());
        else EXPECT_TRUE(HVUtils::canClick("scroll_shrink", 500));
        app.tapNode(picker->getCloseButton());
        EXPECT_EQ(closed, 0);
        // Waits until the throttle taken in this round is free again, so the next round tests the
        // other one alone.
        app.step(1.1);
    }
    app.tapNode(picker->getCloseButton());
    EXPECT_EQ(closed, 1);
}

TEST_F(PickerTest, RecordsFollowTheCountTextAndEndAtAMissingIcon) {
    // Writes wall icons 1 to 3, so the wall records are expected to stop at 3.
    for (int i = 1; i <= 3; ++i) picture(itemIcon("game/02_main/wallicon/", i), 60, 60);
    ScrollBaseLayer* picker = makePicker(scene, 1, kDirectionLeft);
    // first is 0 for a category that begins with the cancel item and 1 otherwise. A last below
    // first means no records: 1 to 0 gives 0 - 1 + 1 = 0.
    struct Case {
        const char* category;
        const char* folder;
        int first;
        int last;
    };
    for (const Case c : {Case{"p002_deco", "game/02_main/decoicon/", 0, 7},
                         Case{"p002_chair", "game/02_main/chairicon/", 1, 5},
                         Case{"p002_wall", "game/02_main/wallicon/", 1, 3}, Case{"fguest_hair", "", 1, 0}}) {
        SCOPED_TRACE(c.category);
        const std::vector<GXScrollItem*> records = picker->createScrollItems(c.category);
        ASSERT_EQ(static_cast<int>(records.size()), c.last - c.first + 1);
        for (size_t i = 0; i < records.size(); ++i) {
            const int index = c.first + static_cast<int>(i);
            // A record's content base is the background sprite, and the icon is its named child.
            // Both carry the item's index as their tag, so either one can lead back to the item.
            auto* background = static_cast<GXSprite*>(records[i]->getContentBase());
            auto* icon = static_cast<GXSprite*>(background->getChildByName(ScrollBaseLayer::kItemIconName));
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(background->getSpriteFileName(), "pics/itemsbga.png");
            EXPECT_EQ(static_cast<int>(background->getUserTag()), index);
            EXPECT_EQ(static_cast<int>(icon->getUserTag()), index);
            EXPECT_EQ(icon->getUserString(), c.category);
            EXPECT_EQ(icon->isClickAble(), index == 0) << "only the cancel item is clickable";
            // The cancel item shows one shared picture; the other icons come from the category's
            // folder by index.
            EXPECT_EQ(icon->getSpriteFileName(),
                      index == 0 ? std::string(ScrollCategoryConfig::kCancelIcon)
                                 : itemIcon(c.folder, index));
        }
    }
    EXPECT_TRUE(app.logContains("category fguest_hair has no table row"));

    // The picker was showing chairs, so loading a category without a row has to empty the list
    // rather than leave the old items.
    picker->loadItemsWithCategory("fguest_hair");
    EXPECT_EQ(picker->getItemList()->getItemCount(), 0);
}

// An index outside the category's range falls back to item 1, not to the nearest end: 9 of 5
// chairs gives p002_chair_1, and so does -2. Index 0 is in range and keeps its own key.
TEST_F(PickerTest, ItemKeysClampTheIndexToTheCategorysItems) {
    ScrollBaseLayer* picker = makePicker(scene, 1, kDirectionLeft);
    struct Case {
        const char* category;
        float tag;
        const char* key;
    };
    for (const Case c : {Case{"p002_chair", 9, "p002_chair_1"}, Case{"p002_chair", 0, "p002_chair_0"},
                         Case{"p002_chair", 5, "p002_chair_5"}, Case{"p002_chair", -2, "p002_chair_1"},
                         Case{"fguest_hair", 2, "fguest_hair_1"}}) {
        SCOPED_TRACE(c.key);
        GXSprite* icon = GXSprite::create();
        icon->setUserString(c.category);
        icon->setUserTag(c.tag);
        EXPECT_EQ(picker->getItemConfigKey(icon), c.key);
    }
    // An icon whose category has no row still gets usable answers: an item row with the key filled
    // in and lock type 0, and a category row with a count of 0.
    GXSprite* rowless = GXSprite::create();
    rowless->setUserString("fguest_hair");
    rowless->setUserTag(1);
    const ScrollItemsConfig row = picker->getItemConfig(rowless);
    EXPECT_EQ(row.itemId, "fguest_hair_1");
    EXPECT_EQ(row.lockType, 0);
    EXPECT_TRUE(app.logContains("item fguest_hair_1 has no table row"));
    EXPECT_EQ(picker->getCategoryConfig(rowless).itemCountValue(), 0);
}

// Follows one item through hiding, reload and return. Removal is remembered by key, separately
// from the records, so a reload can leave an item out of the list while its record stays.
TEST_F(PickerTest, RemovedItemsStayRemovedUntilInsertedBackInIndexOrder) {
    ScrollBaseLayer* picker = makePicker(scene, 1, kDirectionLeft);
    ASSERT_EQ(listedIndexes(picker), (std::vector<int>{1, 2, 3, 4, 5}));
    // Chair indexes start at 1, so list place 2 holds item 3.
    engine::Node* third = picker->getItemList()->getItems()[2]->getContentNode();

    // With the last argument false the item fades from view but keeps its place; the tests that
    // pass true there expect no place left in the list.
    picker->removeScrollItem("p002_chair", 3, true, false);
    app.step(0.2);
    EXPECT_FALSE(third->isVisible());
    EXPECT_EQ(listedIndexes(picker), (std::vector<int>{1, 2, 3, 4, 5})) << "the slot stays";

    picker->loadItemsWithCategory("p002_chair");
    EXPECT_EQ(listedIndexes(picker), (std::vector<int>{1, 2, 4, 5})) << "a reload takes it out at once";
    EXPECT_EQ(picker->getItems().size(), 5u) << "the record is kept";

    // The item returns between 2 and 4, not at the end. A second insert also answers true but must
    // not add another entry.
    EXPECT_TRUE(picker->insertScrollItem("p002_chair", 3));
    EXPECT_EQ(listedIndexes(picker), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(picker->insertScrollItem("p002_chair", 3));
    EXPECT_EQ(listedIndexes(picker), (std::vector<int>{1, 2, 3, 4, 5})) << "never listed twice";
    app.step(0.4);
    EXPECT_TRUE(picker->getRemovedItems().empty());

    // Another category's items are only remembered, and inserting one only forgets it.
    picker->removeScrollItem("p002_wall", 2, true, true);
    EXPECT_EQ(picker->getRemovedItems(), std::vector<std::string>{"p002_wall_2"});
    EXPECT_EQ(listedIndexes(picker).size(), 5u);
    // The answer is false because the wall is not the loaded category, yet the key is dropped from
    // the removed ones all the same.
    EXPECT_FALSE(picker->insertScrollItem("p002_wall", 2));
    EXPECT_TRUE(picker->getRemovedItems().empty());
}

TEST_F(PickerTest, AddedAndDroppedRecordsChangeTheCategoryAndTheList) {
    ScrollBaseLayer* picker = makePicker(scene, 1, kDirectionLeft);
    // Index 9 lies outside the five chairs, so the new record is easy to tell apart in the list;
    // its picture is borrowed from chair 1.
    GXScrollItem* extra = picker->createScrollItem("p002_chair", itemIcon("game/02_main/chairicon/", 1), 9);
    // Moves the content off centre first, so the 80 checked below must come from addItem.
    extra->getContentNode()->setPositionX(0.0f);
    // The new record goes to the front of the records but to place 1 of the list, right after item
    // 1, so the two orders differ here.
    picker->addItem(1, extra);
    EXPECT_EQ(picker->getItems().front(), extra);
    EXPECT_EQ(listedIndexes(picker), (std::vector<int>{1, 9, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(extra->getContentNode()->getPositionX(), 80.0f) << "centred across the item column";
    app.step(0.4);

    GXScrollItem* first = picker->getItemList()->getItems().front();
    // Unlike removeScrollItem, this drops the record as well: six records become five, and item 1
    // leaves the list.
    picker->removeItem(first, false);
    EXPECT_EQ(picker->getItems().size(), 5u);
    EXPECT_EQ(listedIndexes(picker), (std::vector<int>{9, 2, 3, 4, 5}));

    // A record already out of the list is held by the picker alone, and still read after it lets go.
    picker->removeScrollItem("p002_chair", 2, false, true);
    // The result is dereferenced unchecked, which relies on the record of item 2 still being held
    // after it left the list.
    GXScrollItem* second = *std::find_if(picker->getItems().begin(), picker->getItems().end(), [](GXScrollItem* item) {
        return item->getContentBase()->getUserTag() == 2.0f;
    });
    picker->removeItem(second, false);
    EXPECT_EQ(picker->getItems().size(), 4u);
    EXPECT_EQ(listedIndexes(picker), (std::vector<int>{9, 3, 4, 5}));
}

TEST_F(PickerTest, ARemovedItemOfALongerCategoryIdDoesNotLeaveTheList) {
    ScrollBaseLayer* picker = makePicker(scene, 1, kDirectionLeft);
    // The remembered key starts with p002_chair and ends in 2. Matching by prefix and number would
    // wrongly take chair 2 out on the reload.
    picker->removeScrollItem("p002_chair_x", 2, false, true);
    picker->loadItemsWithCategory("p002_chair");
    EXPECT_EQ(listedIndexes(picker), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(PickerTest, LookupsFindListedIconsAndTellWhatIsInView) {
    ScrollBaseLayer* picker = ScrollLayer::create(kDirectionLeft, "p002_deco", scene);
    picker->show(false, 0.0f, false);
    app.step(1.5);  // past the length demonstration
    // The category's indexes run from 0 to 7, so there is no icon 9 and the lookup gives null.
    EXPECT_EQ(picker->getItemIconFramCache(9), nullptr);
    auto* second = static_cast<GXSprite*>(picker->getItemIconFramCache(2));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getName(), ScrollBaseLayer::kItemIconName);
    // Four items fit the window; the seventh lies below it.
    EXPECT_TRUE(picker->isIconVisible(second));
    // Index 6 is the seventh item because the cancel item takes index 0.
    EXPECT_FALSE(picker->isIconVisible(static_cast<GXSprite*>(picker->getItemIconFramCache(6))));
}

TEST_F(PickerTest, TheUnlockEffectPlaysOnlyOverAnItemInView) {
    // The effect's files must exist before it is played, so they are written first.
    testsupport::writeEmitterDot(app);
    testsupport::writeEmitter(app, "particles/unlockend.plist");
    ScrollBaseLayer* picker = ScrollLayer::create(kDirectionLeft, "p002_deco", scene);
    picker->show(false, 0.0f, false);
    app.step(1.5);
    // Reads the children anew at each call, so the same lambda serves before and after the effect.
    const auto particles = [picker] {
        std::vector<engine::Node*> found;
        for (engine::Node* child : picker->getChildren())
            if (dynamic_cast<engine::ParticleSystemQuad*>(child)) found.push_back(child);
        return found;
    };
    picker->playUnlockEffect(static_cast<GXSprite*>(picker->getItemIconFramCache(6)));
    EXPECT_TRUE(particles().empty());

    // Passes the background this time instead of the icon; the effect accepts either sprite.
    auto* background = static_cast<GXSprite*>(picker->getItemIconFramCache(2)->getParent());
    picker->playUnlockEffect(background);
    ASSERT_EQ(particles().size(), 1u);
    engine::Node* particle = particles().front();
    EXPECT_EQ(particle->getLocalZOrder(), 200);
    // The particle is a child of the picker, so the item's centre is converted into the picker's
    // space before comparing.
    const Vec2 centre = picker->convertToNodeSpace(centreOf(background));
    EXPECT_NEAR(particle->getPositionX(), centre.x, 1e-3f);
    EXPECT_NEAR(particle->getPositionY(), centre.y, 1e-3f);
}

TEST_F(PickerTest, ResumingScrollDropsTheDraggedCopyAndLetsTheListScroll) {
    ScrollBaseLayer* picker = makePicker(scene, 1, kDirectionLeft);
    engine::Node* icon = picker->getItemIconFramCache(1);
    // Builds by hand the state a drag-out leaves behind: a copy on the picker, its pointer in the
    // icon's user data and a paused list.
    engine::Node* copy = engine::Node::create();
    picker->addChild(copy, 100);
    icon->setUserData(copy);
    picker->getItemList()->pauseScroll();

    // Keeps the copy alive across its removal, so that its parent can still be read; the release
    // below balances it.
    copy->retain();
    picker->resumeScroll(icon);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(icon->getUserData(), nullptr);
    copy->release();
    // The list is free only after a short delay, so the pause is checked after 0.15 s.
    app.step(0.15);
    EXPECT_FALSE(picker->getItemList()->isScrollPaused());
}

// The count must match the number of names and no name may be null. A refused call leaves the
// previous categories in force, and a count of 0 clears them.
TEST_F(PickerTest, ClickCancelAbleCategoriesRefuseACountUnlikeTheNames) {
    ScrollBaseLayer* picker = makePicker(scene, 1, kDirectionLeft);
    picker->setClickCancelAbleCategories(2, "p002_deco", "mirra_hair");
    const std::vector<std::string> both{"p002_deco", "mirra_hair"};
    EXPECT_EQ(picker->getClickCancelAbleCategories(), both);

    picker->setClickCancelAbleCategories(3, "p002_deco", "mirra_hair");
    EXPECT_TRUE(app.logContains("setClickCancelAbleCategories: a count of 3 for 2 names"));
    picker->setClickCancelAbleCategories(1, static_cast<const char*>(nullptr));
    EXPECT_EQ(picker->getClickCancelAbleCategories(), both) << "refusals change nothing";

    picker->setClickCancelAbleCategories(0);
    EXPECT_TRUE(picker->getClickCancelAbleCategories().empty());
}

TEST_F(PickerTest, APickerWithoutItsLayoutOrNodesIsNotCreated) {
    // without lists the nodes left out of the written layout; each case names the nodes of both
    // kinds, so both create calls must fail.
    struct Case {
        const char* what;
        std::vector<std::string> without;
        bool corrupt;
    };
    const Case cases[] = {
        {"corrupt layout", {}, true},
        {"no panel", {"left_uilayer_1", "left_uilayer_2"}, false},
        {"no item background", {"left_items_bg_1", "left_items_bg_2"}, false},
    };
    // Taken before any attempt, to show that a failed creation leaves nothing behind in the scene.
    const ssize_t children = scene->getChildrenCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes the layout file anew, so the broken text of the first does not carry
        // over to the next.
        if (c.corrupt) app.writeAsset(ScrollBaseLayer::kLayoutFile, "{ not a layout");
        else writeLayout(c.without);
        EXPECT_EQ(ScrollLayer::create(kDirectionLeft, "p002_chair", scene), nullptr);
        EXPECT_EQ(ScrollDoubleLayer::create(kDirectionLeft, scene), nullptr);
        EXPECT_EQ(scene->getChildrenCount(), children);
    }
    EXPECT_TRUE(app.logContains("ScrollBaseLayer: layout game/json/sroll_double.json cannot be built"));
    EXPECT_TRUE(app.logContains("lacks the left panel or item background of kind 1"));
    EXPECT_TRUE(app.logContains("lacks the left panel or item background of kind 2"));
}

}  // namespace
