/*
 * Checks a menu whose row and column of buttons slide out from a main button and back under it.
 * The fixture builds a menu on a running HUD layer and records the taps it reports; tests then tap
 * or call openMenu and closeMenu, let the slide run with app.step, and compare places, visibility
 * and the record. The open state and the callbacks change at the tap itself, while positions and
 * hiding need the time of the slide. Button places are whole steps of 90 from the main button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/trkit/TRPopupMenu.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "framework/GXButton.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"

using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

// Has the value 3101, which is how the main button shows up in the recorded taps.
constexpr int kMain = TOOLBAR_BUTTON_POPUP_MAIN;
/// With the default space of 10 and 80 x 80 buttons.
constexpr float kStep = 90.0f;

/// A running HUD layer and 80 x 80 button pictures ("pics/menu.png" with its "pics/menu_opened.png", and
/// "pics/item.png"); every tap the menu reports is recorded as "<tag>" or "<tag> open" when the menu is open.
class PopupMenuTest : public ::testing::Test {
protected:
    PopupMenuTest() {
        for (const char* file : {"pics/menu.png", "pics/menu_opened.png", "pics/item.png"})
            app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(80, 80, 90, 160, 220, 255)));
        scene = engine::Scene::create();
        hud = engine::Layer::create();
        scene->addChild(hud);
        app.runScene(scene);
    }

    /// A menu on the HUD with its main button at p and the tags added to the row and the column.
    TRPopupMenu* menuAt(const Vec2& p, const std::vector<int>& row, const std::vector<int>& column) {
        TRPopupMenu* menu = TRPopupMenu::create([this](engine::Node* node, GXTouchEvent*) {
            record.push_back(std::to_string(node->getTag()) + (menu_->isOpened() ? " open" : ""));
        });
        // The callback and button() both reach the menu through menu_, so it is set before buttons
        // are added or tapped. A later menuAt() call points both at the new menu.
        menu_ = menu;
        menu->setMainButton("pics/menu.png", p.x, p.y);
        for (int tag : row) menu->addHorizontalButton("pics/item.png", tag);
        for (int tag : column) menu->addVerticalButton("pics/item.png", tag);
        hud->addChild(menu);
        return menu;
    }

    GXButton* button(int tag) const { return menu_->getButtonByTag(tag); }

    // The tag must belong to an existing button, since the result of the lookup is used without a
    // null check.
    void expectAt(int tag, const Vec2& position) const {
        EXPECT_NEAR(button(tag)->getPositionX(), position.x, 1e-3f) << tag;
        EXPECT_NEAR(button(tag)->getPositionY(), position.y, 1e-3f) << tag;
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
    engine::Layer* hud = nullptr;
    TRPopupMenu* menu_ = nullptr;
    Strings record;
};

TEST_F(PopupMenuTest, RowsOpenAwayFromTheNearerEdges) {
    struct Case {
        const char* where;
        Vec2 p;
        Vec2 direction;
    };
    // On each axis the buttons run away from the nearer edge: (200, 618) is left of and above the
    // middle, so its row runs right (1) and its column down (-1). Exactly in the middle, at
    // (681.5, 384), both take the positive direction.
    const Case cases[] = {
        {"lower left", Vec2(200, 150), Vec2(1, 1)},
        {"upper right", Vec2(1163, 618), Vec2(-1, -1)},
        {"upper left", Vec2(200, 618), Vec2(1, -1)},
        {"centre", Vec2(1363.0f / 2, 384), Vec2(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        record.clear();
        int opened = 0;
        int closed = 0;
        TRPopupMenu* menu = menuAt(c.p, {1, 2, 3}, {4, 5});
        menu->setOpenMenuCallBack([&opened] { ++opened; });
        menu->setCloseMenuCallBack([&closed] { ++closed; });
        app.stepFrames(1);
        for (int tag : {1, 2, 3, 4, 5}) {
            EXPECT_FALSE(button(tag)->isVisible()) << tag;
            expectAt(tag, c.p);
        }

        app.tapNode(button(kMain));
        EXPECT_EQ(record, Strings{"3101 open"}) << "the callback sees the menu already open";
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(button(kMain)->getSpriteFileName(), "pics/menu_opened.png");
        app.step(0.25);
        // Button 3 is third in the row and button 5 second in the column, so they stand 3 x 90 =
        // 270 and 2 x 90 = 180 from the main button.
        expectAt(3, c.p + Vec2(3 * kStep * c.direction.x, 0));
        expectAt(5, c.p + Vec2(0, 2 * kStep * c.direction.y));
        EXPECT_TRUE(button(3)->isVisible());

        app.tapNode(button(2));
        app.tapNode(button(kMain));
        // Tapping an item leaves the menu open. The last entry lacks " open" because the menu
        // already counts as closed when its main button is reported.
        EXPECT_EQ(record, (Strings{"3101 open", "2 open", "3101"}));
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(button(kMain)->getSpriteFileName(), "pics/menu.png");
        app.step(0.25);
        expectAt(3, c.p);
        EXPECT_FALSE(button(3)->isVisible());
        // Takes the menu off the HUD before the next round builds its own, and before the counters
        // its callbacks refer to go out of scope.
        menu->removeFromParent();
    }
}

TEST_F(PopupMenuTest, FixedButtonsWaitBesideTheMainButtonAndMissingTagsAreSkipped) {
    const Vec2 p(200, 150);
    struct Placement {
        int closedSteps;  ///< -1: hidden under the main button
        int openSteps;
    };
    struct Case {
        const char* what;
        std::function<void(TRPopupMenu*)> build;
        std::map<int, Placement> places;
    };
    const Case cases[] = {
        {"only the third fixed",
         [](TRPopupMenu* m) {
             m->addHorizontalButton("pics/item.png", 1);
             m->addHorizontalButton("pics/item.png", 2);
             // A fixed button stays visible while the menu is closed. As the sole fixed one it
             // waits at step 1, then moves out to step 3, its place in the full row.
             m->addFixedHorizontalButton("pics/item.png", 3);
         },
         {{1, {-1, 1}}, {2, {-1, 2}}, {3, {1, 3}}}},
        {"a tag without button in the row",
         [](TRPopupMenu* m) {
             m->addHorizontalButton("pics/item.png", 1);
             m->addHorizontalButton("pics/item.png", 2);
             // Tag 99 takes up no step: button 2 opens at 2 x 90 = 180 and not at 270.
             m->setHorizontalButtonTags({1, 99, 2});
         },
         {{1, {-1, 1}}, {2, {-1, 2}}}},
        {"a fixed tag without button",
         [](TRPopupMenu* m) {
             m->addFixedHorizontalButton("pics/item.png", 7);
             m->addFixedHorizontalButton("pics/item.png", 3);
             // The tag stays in the row although its button is gone. Closed, it still counts, so
             // button 3 waits at 2 x 90 = 180; open, it is skipped and button 3 stands at 90.
             m->getButtonByTag(7)->removeFromParent();
         },
         {{3, {2, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRPopupMenu* menu = menuAt(p, {}, {});
        c.build(menu);
        // Puts the buttons in their closed places at once, so expectClosed() can follow without a
        // step. The close further down passes false and needs 0.25 s first.
        menu->closeMenu(false, true);
        const auto expectClosed = [&] {
            for (const auto& [tag, place] : c.places) {
                EXPECT_EQ(button(tag)->isVisible(), place.closedSteps >= 0) << tag;
                // A hidden button has -1 steps, which max() turns into 0: it lies exactly at the
                // main button.
                expectAt(tag, p + Vec2(kStep * static_cast<float>(std::max(place.closedSteps, 0)), 0));
            }
        };
        expectClosed();
        menu->openMenu(false);
        app.step(0.25);
        for (const auto& [tag, place] : c.places) {
            EXPECT_TRUE(button(tag)->isVisible()) << tag;
            expectAt(tag, p + Vec2(kStep * static_cast<float>(place.openSteps), 0));
        }
        menu->closeMenu(false, false);
        app.step(0.25);
        expectClosed();
        menu->removeFromParent();
    }
    TRPopupMenu* menu = menuAt(p, {1, 2, 3}, {});
    menu->closeMenu(false, true);
    EXPECT_EQ(button(1)->getLocalZOrder(), -1) << "stacked under the main button";
    // The z order falls with the place in the row, so buttons that travel farther lie deeper in
    // the stack.
    EXPECT_EQ(button(3)->getLocalZOrder(), -3);
}

TEST_F(PopupMenuTest, ASecondTapWithinTheSlideReversesIt) {
    const Vec2 p(200, 150);
    TRPopupMenu* menu = menuAt(p, {1, 2, 3}, {});
    int closed = 0;
    menu->setCloseMenuCallBack([&closed] { ++closed; });
    app.tapNode(button(kMain));
    // Short enough to catch button 3 on its way out, so the second tap comes in mid-slide.
    app.step(0.05);
    const float turnedAt = button(3)->getPositionX();
    EXPECT_GT(turnedAt, p.x);
    app.tapNode(button(kMain));
    // The closed state and the callback come with the tap. The button stays visible until it is
    // back under the main button, as the checks below show.
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(closed, 1);
    app.stepFrames(1);
    EXPECT_LT(button(3)->getPositionX(), turnedAt + 20.0f) << "it turns back from where it was";
    EXPECT_TRUE(button(3)->isVisible());
    app.step(0.25);
    expectAt(3, p);
    EXPECT_FALSE(button(3)->isVisible());
    EXPECT_EQ(record, (Strings{"3101 open", "3101"}));
}

TEST_F(PopupMenuTest, AutoCloseClosesOnlyAnOpenMenuAndReportsTheMainButton) {
    TRPopupMenu* menu = menuAt(Vec2(200, 150), {1, 2}, {});
    menu->setAutoCloseMenu(true);
    const Vec2 page(900, 500);
    app.tap(page);
    EXPECT_TRUE(record.empty()) << "a closed menu changes nothing";
    // Passing true reports the main button as if it had been tapped; openMenu(false) leaves the
    // record alone.
    menu->openMenu(true);
    EXPECT_EQ(record, Strings{"3101 open"});
    app.step(0.25);
    app.tap(page);
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(record, (Strings{"3101 open", "3101"}));
    app.step(0.25);
    app.tap(page);
    EXPECT_EQ(record.size(), 2u);
}

TEST_F(PopupMenuTest, TheBackKeyPressesTheHiddenHomeButton) {
    TRPopupMenu* menu = menuAt(Vec2(200, 150), {TOOLBAR_BUTTON_HOME}, {});
    app.stepFrames(1);
    // The button must be hidden for this test to mean anything: the key still reports its tag,
    // 3105, and leaves the menu closed.
    ASSERT_FALSE(button(TOOLBAR_BUTTON_HOME)->isVisible());
    app.keyReleased(6);
    EXPECT_EQ(record, Strings{"3105"});
    EXPECT_FALSE(menu->isOpened());
}

TEST_F(PopupMenuTest, RemoveItemTakesTheButtonAndItsTag) {
    TRPopupMenu* menu = menuAt(Vec2(200, 150), {1, 2, 3}, {4});
    menu->openMenu(false);
    app.step(0.25);
    menu->removeItem(2);
    // Removing from an open menu closes it first and reports the main button. The tag leaves the
    // row at once, but the button stays for the slide back: it is there after 0.45 s and gone
    // after 0.55 s.
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(record, Strings{"3101"});
    EXPECT_EQ(menu->getHorizontalButtonCount(), 2);
    app.step(0.45);
    EXPECT_NE(button(2), nullptr);
    app.step(0.1);
    EXPECT_EQ(button(2), nullptr) << "gone 0.5 s after the remove";

    // The menu is closed by now, so this button goes immediately, without the half second.
    menu->removeItem(4);
    EXPECT_EQ(button(4), nullptr);
    EXPECT_EQ(menu->getVerticalButtonCount(), 0);
    // A tag the menu does not know is ignored.
    menu->removeItem(99);
    menu->openMenu(false);
    app.step(0.25);
    // Button 3 has moved up from step 3 to step 2, from x 470 to 200 + 2 x 90 = 380.
    expectAt(3, Vec2(200 + 2 * kStep, 150));  // the next open leaves no gap
}

TEST_F(PopupMenuTest, WithoutMainButtonOpeningAndClosingDoNothing) {
    int opened = 0;
    // Records the bare tag, because menu_ is set by menuAt() and is still null in this test.
    TRPopupMenu* menu = TRPopupMenu::create([this](engine::Node* node, GXTouchEvent*) {
        record.push_back(std::to_string(node->getTag()));
    });
    menu->setOpenMenuCallBack([&opened] { ++opened; });
    menu->addHorizontalButton("pics/item.png", 1);
    hud->addChild(menu);
    menu->openMenu(true);
    menu->toggleMenu(true);
    menu->closeMenu(true, true);
    EXPECT_FALSE(menu->isOpened());
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(record.empty());
    // A tag listed twice gives its first index, and an absent one gives -1.
    EXPECT_EQ(TRPopupMenu::getTagIndex({5, 6, 5}, 5), 0);
    EXPECT_EQ(TRPopupMenu::getTagIndex({5, 6}, 7), -1);
}

}  // namespace
