/*
 * Takes TRModalDialog through creation, show, close and removal, and checks how it claims the back
 * key and the touches outside its content. The fixture supplies the running page and a content
 * layout whose buttons write to `presses`; a derived fixture adds a toolbar below the dialog that
 * writes to `pagePresses`, so a test can tell who received an input. Show and close only start
 * animations, so each test steps the clock to the moment it wants to look at.
 */
#include <functional>
#include <string>
#include <vector>

#include "app/ModalDialogFixture.h"
#include "app/trkit/TRModalDialog.h"
#include "app/trkit/TRToolbar.h"
#include "ui/TRModalDialogEx.h"

using dialogtest::ModalDialogTest;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

// The key code these tests hand to app.keyReleased as the back key.
constexpr int kBackKey = 6;

/// The page's own toolbar with a back button at the outside point, recording the tags it reports.
class ModalDialogOverPageTest : public ModalDialogTest {
protected:
    // The base constructor has already run the page and written the button picture, and both are
    // needed here.
    ModalDialogOverPageTest() {
        TRToolbar* bar = TRToolbar::create(
            [this](engine::Node* node, GXTouchEvent*) { pagePresses.push_back(std::to_string(node->getTag())); });
        // The button lies exactly where the tests tap outside the content, and its tag makes it
        // answer the back key as well. Any input the dialog lets through therefore ends up in
        // pagePresses.
        bar->addButton("pics/button.png", kOutside.x, kOutside.y, TOOLBAR_BUTTON_BACK);
        page->addChild(bar);
    }

    Strings pagePresses;
};

}  // namespace

TEST_F(ModalDialogTest, ANullContentMakesNoDialog) {
    EXPECT_EQ(TRModalDialog::create(nullptr, true), nullptr);
    EXPECT_EQ(TRModalDialogEx::create(nullptr, true), nullptr);
    EXPECT_TRUE(app.logContains("TRModalDialog: init: no content"));
}

// Follows one dialog through its states and places each call where it must be ignored as well as
// where it counts.
TEST_F(ModalDialogTest, ShowAndCloseRunThroughTheStatesOnce) {
    GXLayerJson* content = layout();
    TRModalDialog* dialog = TRModalDialog::create(content, true);
    ASSERT_NE(dialog, nullptr);
    // The dialog removes itself from its parent after closing, which could drop the last
    // reference. This one keeps it valid for the checks made after that, and the release at the
    // end gives it back.
    dialog->retain();
    page->addChild(dialog, 50);
    int closed = 0;
    int shown = 0;
    dialog->setOnDialogClose([&closed](TRModalDialog*) { ++closed; });
    dialog->setOnDialogShown([&shown](TRModalDialog*) { ++shown; });

    dialog->close(-1);
    EXPECT_EQ(closed, 0) << "a close before any show is ignored";
    EXPECT_FALSE(dialog->isShowing());
    // The content takes no input until the dialog is shown, although it is already part of the
    // page.
    EXPECT_FALSE(content->isEnabled());

    dialog->show(TRModalDialogAnimationTypePop);
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_TRUE(content->isEnabled());
    app.step(0.1);
    dialog->show(2);
    // The type still being 1 is the visible proof that the second show, made 0.1 s into the first,
    // changed nothing.
    EXPECT_EQ(dialog->getAnimationType(), 1) << "a show while visible is ignored";
    app.step(2.0);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_EQ(dialog->getMaskLayer()->getOpacity(), 150);
    EXPECT_EQ(dialog->getMaskLayer()->getContentSize(), engine::Size(1363, 768));

    dialog->close(-1);
    // No frame has run since close, so the callback must not assume that the dialog has already
    // left the screen.
    EXPECT_EQ(closed, 1) << "the closed callback runs at the start of the close";
    dialog->close(-1);
    app.step(0.3);
    dialog->show(2);
    EXPECT_EQ(dialog->getAnimationType(), 1) << "a show early in a close is ignored";
    EXPECT_EQ(closed, 1);
    app.step(0.25);  // 0.55 s
    EXPECT_TRUE(dialog->isShowing());
    // Closing ends in two steps: at 0.65 s the dialog no longer counts as showing but is still a
    // child of the page, and only by 0.75 s has it been removed.
    app.step(0.1);  // 0.65 s
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(dialog->getParent(), page);
    app.step(0.1);  // 0.75 s
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(dialog->getMaskLayer()->getOpacity(), 0);
    EXPECT_EQ(shown, 1);
    dialog->release();
}

// A close type of -1 closes in the manner of the last show, and another value overrides it. The
// second and third case share show type 2 and differ only in the close, ending at scale 0.5 and at
// 2 x 0.1 = 0.2.
TEST_F(ModalDialogTest, TypesTimeTheShownCallbackAndChooseTheClose) {
    struct Case {
        int showType;
        int closeType;
        double shownAt;
        float closedScale;
    };
    // The rest scale is 2: the pop close ends at 2 x 0.1, the fade close at the absolute 0.5.
    const Case cases[] = {
        {1, -1, 0.4, 0.2f},
        {2, -1, 0.5, 0.5f},
        {2, 1, 0.5, 0.2f},
    };
    GXLayerJson* content = layout();
    content->setScale(2.0f);
    // Without auto remove, one dialog can serve all the cases, which also tests that it can be
    // shown again.
    TRModalDialog* dialog = TRModalDialog::create(content, false);
    page->addChild(dialog, 50);
    double shownAt = -1.0;
    double elapsed = 0.0;
    dialog->setOnDialogShown([&](TRModalDialog*) { shownAt = elapsed; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.showType << " closed with " << c.closeType);
        dialog->show(c.showType);
        shownAt = -1.0;
        // The time is advanced after each frame, so the callback records a value up to one frame,
        // about 0.017 s, behind; the tolerance of 0.02 allows for that.
        for (elapsed = 0.0; elapsed < 0.8; elapsed += 1.0 / 60.0) app.stepFrames(1);
        EXPECT_NEAR(shownAt, c.shownAt, 0.02);
        // The previous case left the content at 0.2 or 0.5, so each show has to return it to its
        // rest scale of 2.
        EXPECT_FLOAT_EQ(content->getScaleX(), 2.0f);
        dialog->close(c.closeType);
        app.step(0.5);
        EXPECT_NEAR(content->getScaleX(), c.closedScale, 1e-3f);
        EXPECT_FALSE(content->isVisible());
        app.step(0.2);
        EXPECT_FALSE(dialog->isShowing());
        EXPECT_EQ(dialog->getParent(), page) << "without auto remove the dialog stays to be shown again";
    }
}

// The back button decides as long as it exists: disabled or hidden, it uses up the input with no
// press and no close. The close button is asked only when there is no back button. The dialog
// closes itself when the button found has no callback or when neither button exists.
TEST_F(ModalDialogTest, BackKeyAndOutsideTapPressTheContentsButtonOrClose) {
    struct Case {
        const char* what;
        std::function<void(GXLayerJson*)> setUp;
        Strings presses;
        bool closes;
    };
    const Case cases[] = {
        {"an enabled back button", [](GXLayerJson*) {}, {"back"}, false},
        {"a disabled back button", [](GXLayerJson* l) { l->getSubButton("back")->setEnabled(false, false); }, {},
         false},
        {"a hidden back button", [](GXLayerJson* l) { l->getSubButton("back")->setVisible(false); }, {}, false},
        {"no back button", [](GXLayerJson* l) { l->getSubButton("back")->removeFromParent(); }, {"close"}, false},
        {"a back button without callback", [](GXLayerJson* l) { l->getSubButton("back")->setOnClick(nullptr); }, {},
         true},
        {"neither button",
         [](GXLayerJson* l) {
             l->getSubButton("back")->removeFromParent();
             l->getSubButton("close")->removeFromParent();
         },
         {}, true},
    };
    for (const bool byKey : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (byKey ? " by key" : " by outside tap"));
            presses.clear();
            GXLayerJson* content = layout();
            TRModalDialog* dialog = TRModalDialog::create(content, true);
            page->addChild(dialog, 50);
            int closed = 0;
            dialog->setOnDialogClose([&closed](TRModalDialog*) { ++closed; });
            dialog->show(2);
            app.step(1.0);  // past the shared back-key time of the case before
            // Applied only after the show, because showing enables the content and the button's
            // state has to be the last word.
            c.setUp(content);
            if (byKey) {
                app.keyReleased(kBackKey);
            } else {
                app.tap(kOutside);
                EXPECT_TRUE(presses.empty()) << "an outside tap does nothing by default";
                EXPECT_EQ(closed, 0);
                // Closing by an outside tap has to be asked for; the first tap above proves the
                // default before the second tests the setting.
                dialog->setClickOutsideClose(true);
                app.tap(kOutside);
            }
            EXPECT_EQ(presses, c.presses);
            EXPECT_EQ(closed, c.closes ? 1 : 0);
            EXPECT_EQ(content->isEnabled(), !c.closes);
            // In most cases the dialog stays open and would take the input of the next one. Its
            // closed callback also refers to a counter that ends with this pass.
            dialog->removeFromParent();
        }
    }
}

TEST_F(ModalDialogOverPageTest, TheDialogTakesTheBackKeyAndOutsideTouchesFromThePageBelow) {
    GXLayerJson* content = layout();
    TRModalDialog* dialog = TRModalDialog::create(content, true);
    page->addChild(dialog, 50);
    dialog->show(1);
    app.step(1.0);

    app.keyReleased(kBackKey);
    EXPECT_EQ(presses, Strings{"back"});
    EXPECT_TRUE(pagePresses.empty());
    app.tap(kOutside);
    EXPECT_TRUE(pagePresses.empty()) << "the page's button lies under the dialog";
    app.tapNode(content->getSubButton("close"));
    EXPECT_EQ(presses, (Strings{"back", "close"})) << "touches inside reach the content";

    // Switching on and off again is not the same as leaving the setting alone, so this checks that
    // touches are still held back afterwards.
    dialog->setClickOutsideClose(true);
    dialog->setClickOutsideClose(false);
    app.tap(kOutside);
    EXPECT_TRUE(dialog->isShowing()) << "an empty outside callback keeps the dialog modal";
    EXPECT_TRUE(pagePresses.empty());

    dialog->close(-1);
    app.step(1.0);
    app.keyReleased(kBackKey);
    app.tap(kOutside);
    // One entry comes from the key and one from the tap, so closing has given both back to the
    // page.
    EXPECT_EQ(pagePresses, (Strings{"3103", "3103"}));
}

TEST_F(ModalDialogOverPageTest, WithoutTheBackKeyHandlerTheKeyPassesToThePage) {
    TRModalDialog* dialog = TRModalDialog::create(layout(), true);
    page->addChild(dialog, 50);
    // Dropped before the first show, so showing the dialog must not bring the handler back.
    dialog->setKeyEscapeClose(false);
    EXPECT_EQ(dialog->getBackKeyHandler(), nullptr);
    dialog->show(1);
    app.step(1.0);
    app.keyReleased(kBackKey);
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(pagePresses, Strings{"3103"});
    // Set while the dialog is open: the new handler must again come before the page's toolbar. The
    // second that follows lets the minimum time between back keys pass.
    dialog->setKeyEscapeClose(true);
    app.step(1.0);
    app.keyReleased(kBackKey);
    EXPECT_EQ(presses, Strings{"back"});
}
