/*
 * Drives three small dialog classes through shared scenarios: tapping a button, tapping again
 * while the dialog closes, pressing the back key, tapping outside and loading a damaged layout. A
 * static table gives each class's text, buttons and factory, so most tests loop over the table
 * instead of naming a class. The fixture makes a dialog from a table entry, hooks its recorders in
 * before showing it and lets the opening finish. Those recorders write to members that outlive a
 * loop pass, so a pass that checks them clears them first and takes its dialog off the page at the
 * end.
 */
#include <functional>
#include <string>
#include <vector>

#include "CharacterDialogFixture.h"
#include "characters/Leave.h"
#include "characters/Nochair.h"
#include "characters/Nochair02.h"
#include "engine/WeakNode.h"
#include "engine/nodes/labels/Label.h"
#include "state/GameSaveData.h"

using engine::Vec2;

namespace dialogtest {
namespace {

constexpr int kBackKey = 6;

struct Button {
    const char* name;
    bool yes;
};

/// One dialog class: its text, its buttons and how it is made with a yes and a no handler.
struct DialogCase {
    const char* name;
    const char* text;
    std::vector<Button> buttons;
    std::function<CharacterDialog*(const GXTouchCallback& yes, const GXTouchCallback& no)> make;
};

// The table is built once, on the first call. Its order matters: two tests pick entries by index,
// with 0 for Leave, 1 for Nochair and 2 for Nochair02, so a new entry belongs at the end.
const std::vector<DialogCase>& dialogCases() {
    static const std::vector<DialogCase> cases = {
        {"Leave", kLeaveText, {{"cancel_0", true}, {"cancel", false}},
         [](const GXTouchCallback& yes, const GXTouchCallback& no) -> CharacterDialog* {
             Leave* dialog = Leave::create();
             // A layout that cannot be used makes create() return null. The factory passes that
             // null on, which is what the broken layout test looks for.
             if (dialog) {
                 dialog->setOnYesClick(yes);
                 dialog->setOnNoClick(no);
             }
             return dialog;
         }},
        {"Nochair", kNochairText, {{"cancel", false}},
         [](const GXTouchCallback&, const GXTouchCallback& no) -> CharacterDialog* {
             Nochair* dialog = Nochair::create();
             // This class has one button, so the yes handler is dropped and the no handler serves
             // as its close handler.
             if (dialog) dialog->setOnCloseClick(no);
             return dialog;
         }},
        {"Nochair02", kNochair02Text, {{"yes", true}, {"no", false}},
         [](const GXTouchCallback& yes, const GXTouchCallback& no) -> CharacterDialog* {
             Nochair02* dialog = Nochair02::create();
             if (dialog) {
                 dialog->setOnYesClick(yes);
                 dialog->setOnCloseClick(no);
             }
             return dialog;
         }},
    };
    return cases;
}

/// One handler call: which handler, its node, whether it got the event, and whether the dialog was still
/// shown with its content enabled (no close begun).
struct Press {
    std::string handler;
    engine::Node* node;
    bool event;
    bool beforeClose;
};

// Holds the dialog under test and what its handlers and close hook reported. `dialog` and `modal`
// are plain pointers, valid only until the node they name is removed.
class SmallDialogsTest : public CharacterDialogTest {
protected:
    /// A shown dialog of the case, its handlers recording into `presses`; null handlers when `withHandlers`
    /// is false.
    CharacterDialog* shownDialog(const DialogCase& c, bool withHandlers = true) {
        const auto record = [this](const char* which) {
            // Captures `this` instead of the two pointers, because the handlers are made before
            // `dialog` and `modal` get their new values. They are read when a button is tapped.
            return [this, which](engine::Node* node, GXTouchEvent* event) {
                const bool open = modal && modal->isShown() && layoutOf(dialog)->isEnabled();
                presses.push_back({which, node, event != nullptr, open});
            };
        };
        dialog = withHandlers ? place(c.make(record("yes"), record("no"))) : place(c.make(nullptr, nullptr));
        modal = modalOf(dialog);
        // Hooked in before the dialog is shown, so no close can go uncounted.
        modal->setOnDialogClose([this](TRModalDialog*) { ++closes; });
        dialog->showDialog();
        // Callers tap or measure as soon as this returns, so the opening gets a full second to
        // finish.
        app.step(1.0);
        return dialog;
    }

    CharacterDialog* dialog = nullptr;
    TRModalDialogEx* modal = nullptr;
    std::vector<Press> presses;
    int closes = 0;
};

TEST_F(SmallDialogsTest, EachButtonRunsItsHandlerThenClosesWithKindTwoAndOnlyTheEmptyLayerStays) {
    for (const DialogCase& c : dialogCases()) {
        for (const Button& button : c.buttons) {
            SCOPED_TRACE(std::string(c.name) + " " + button.name);
            presses.clear();
            closes = 0;
            shownDialog(c);
            EXPECT_EQ(layoutOf(dialog)->getSubLabel("text")->getString(), c.text);
            bool closeDone = false;
            modal->setOnDialogCloseDone([&closeDone](TRModalDialog*) { closeDone = true; });
            // `modal` would dangle once the wrapper removes itself. The weak reference turns null
            // instead, so the removal can be checked without touching a dead node.
            const engine::WeakNode<TRModalDialogEx> wrapper(modal);

            GXSprite* target = buttonOf(dialog, button.name);
            // No time is stepped between this tap and the checks on `presses` and `closes`, so
            // both the handler and the start of the close have to happen within the tap.
            app.tapNode(target);
            ASSERT_EQ(presses.size(), 1u);
            EXPECT_EQ(presses[0].handler, button.yes ? "yes" : "no");
            EXPECT_EQ(presses[0].node, target);
            EXPECT_TRUE(presses[0].event);
            // Together with the single close counted below, this proves the order: the handler ran
            // while the dialog was still open, and the close began after it.
            EXPECT_TRUE(presses[0].beforeClose);
            EXPECT_EQ(closes, 1);
            // Kind 2 shrinks for 0.5 s (kind 1 for 0.4 s); the wrapper goes at 0.7 s.
            app.step(0.47);
            // 0.47 s lies between the two shrink times, so a close of kind 1 would already be done
            // and fail here. The next step reaches 0.52 s, just past the 0.5 s of kind 2.
            EXPECT_FALSE(closeDone);
            app.step(0.05);
            EXPECT_TRUE(closeDone);
            app.step(0.15);
            // At 0.67 s the shrink is over but the wrapper is still a child. The last step reaches
            // 0.72 s and passes its removal at 0.7 s.
            EXPECT_EQ(dialog->getChildrenCount(), 1);
            app.step(0.05);
            EXPECT_EQ(wrapper.get(), nullptr);
            EXPECT_EQ(dialog->getChildrenCount(), 0);
            // The dialog's own layer does not leave with its wrapper, so the test removes it
            // before the next button gets a new dialog.
            EXPECT_EQ(dialog->getParent(), page);
            dialog->removeFromParent();
        }
    }
}

TEST_F(SmallDialogsTest, WithoutHandlersEitherButtonOnlyCloses) {
    for (const DialogCase& c : dialogCases()) {
        for (const Button& button : c.buttons) {
            SCOPED_TRACE(std::string(c.name) + " " + button.name);
            closes = 0;
            shownDialog(c, false);
            app.tapNode(buttonOf(dialog, button.name));
            // A null handler must be skipped without stopping the close, which is counted at the
            // tap, before any time passes.
            EXPECT_EQ(closes, 1);
            app.step(1.0);
            EXPECT_EQ(dialog->getChildrenCount(), 0);
            dialog->removeFromParent();
        }
    }
}

TEST_F(SmallDialogsTest, TapsDuringTheCloseRunNoHandler) {
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        presses.clear();
        shownDialog(c);
        std::vector<GXSprite*> buttons;
        // The buttons are looked up before the first tap, while the dialog is fully open.
        for (const Button& button : c.buttons) buttons.push_back(buttonOf(dialog, button.name));
        app.tapNode(buttons.front());
        // The waits add up, so the taps land 0.05 s and 0.25 s into the close, both inside the 0.5
        // s shrink, when the buttons still exist.
        for (double wait : {0.05, 0.2}) {
            app.step(wait);
            for (GXSprite* button : buttons) app.tapNode(button);
        }
        EXPECT_EQ(presses.size(), 1u);
        app.step(1.0);
        dialog->removeFromParent();
    }
}

TEST_F(SmallDialogsTest, TheBackKeyAndATapOutsideLeaveTheDialogOpen) {
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        presses.clear();
        closes = 0;
        shownDialog(c);
        app.keyReleased(kBackKey);
        app.step(0.2);
        app.tap(kOutside);
        // Longer than the 0.7 s a whole close takes, so a close begun by the key or the tap would
        // show in the checks below.
        app.step(1.0);
        EXPECT_TRUE(modal->isShown());
        EXPECT_TRUE(presses.empty());
        EXPECT_EQ(closes, 0);
        dialog->removeFromParent();
    }
}

TEST_F(SmallDialogsTest, LeaveDimsAfterItsMaskDuration) {
    struct Case {
        bool setZero;
        /// Seconds before the fade to 150 over 1 s begins.
        double wait;
    };
    for (const Case& c : {Case{true, 0.0}, Case{false, 0.5}}) {
        SCOPED_TRACE(c.wait);
        Leave* leave = Leave::create();
        place(leave);
        // Has to come before showDialog(), which starts the wait. The other case leaves the
        // duration alone and so measures the default of 0.5 s.
        if (c.setZero) leave->setMaskDuration(0.0f);
        engine::Node* mask = modalOf(leave)->getMaskLayer();
        leave->showDialog();
        if (c.wait > 0.0) {
            // Stops 0.05 s short of the wait to show that the mask is still clear, then steps the
            // rest, so both cases reach the fade at its start.
            app.step(c.wait - 0.05);
            EXPECT_EQ(mask->getOpacity(), 0);
            app.step(0.05);
        }
        app.step(0.5);
        // Halfway through the 1 s fade the opacity is half of 150, which is 75. The tolerance of 4
        // leaves room for frame steps.
        EXPECT_NEAR(mask->getOpacity(), 75, 4);
        app.step(0.55);
        EXPECT_EQ(mask->getOpacity(), 150);
        leave->removeFromParent();
    }
}

TEST_F(SmallDialogsTest, Nochair02ShowsTheSavedChairAtItsLayoutScale) {
    struct Case {
        int chair;  // 0: never saved
        const char* file;
        float size;
    };
    // The unsaved case has to run first, since the index saved by the second case would still be
    // there for it. Without a saved index the picture is that of chair 1.
    for (const Case& c : {Case{0, "game/02_main/chair/001.png", 30}, Case{3, "game/02_main/chair/003.png", 50}}) {
        SCOPED_TRACE(c.file);
        if (c.chair) GameSaveData::getInstance()->setChairIndex(c.chair);
        Nochair02* offer = Nochair02::create();
        ASSERT_NE(offer, nullptr);
        place(offer);
        GXSprite* picture = layoutOf(offer)->getSubSprite("pic");
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(picture->getSpriteFileName(), c.file);
        // The two pictures differ in width, 30 and 50, while the scale stays at 0.5. A dialog that
        // fitted the picture to a fixed size would fail one of the cases.
        EXPECT_EQ(picture->getContentSize().width, c.size);
        EXPECT_FLOAT_EQ(picture->getScaleX(), 0.5f);
        EXPECT_FLOAT_EQ(picture->getScaleY(), 0.5f);
        offer->removeFromParent();
    }
}

TEST_F(SmallDialogsTest, Nochair02WithoutAPictureWorksAllTheSame) {
    // Replaces the layout before the dialog is made. The third part is left out, so the file has
    // no "pic" node, and the dialog must still open and take taps.
    writeLayout("game/json/nochair02.json", {true, {"yes", "no"}});
    shownDialog(dialogCases()[2]);
    EXPECT_EQ(layoutOf(dialog)->getSubNode("pic"), nullptr);
    app.tapNode(buttonOf(dialog, "yes"));
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].handler, "yes");
}

TEST_F(SmallDialogsTest, AHandlerMayTakeTheDialogAwayAndReplaceItself) {
    Leave* leave = Leave::create();
    place(leave);
    int runs = 0;
    // The handler replaces itself while it runs and then still reads its captured `leave`. The
    // dialog therefore has to keep the running function alive until it returns, and must not rely
    // on still being on the page afterwards.
    leave->setOnYesClick([leave, &runs](engine::Node*, GXTouchEvent*) {
        ++runs;
        leave->setOnYesClick(nullptr);
        leave->removeFromParent();
    });
    leave->showDialog();
    app.step(1.0);
    app.tapNode(buttonOf(leave, "cancel_0"));
    // Gives work left over from the tap time to run after the dialog is gone.
    app.step(1.0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(page->getChildrenCount(), 0);
}

TEST_F(SmallDialogsTest, ABrokenLayoutGivesNoDialogAndALogLine) {
    struct Case {
        const char* file;
        /// Written as the layout; empty: not JSON.
        LayoutParts parts;
        // Index into dialogCases().
        int dialog;
        const char* log;
    };
    const Case cases[] = {
        {"game/json/leave.json", {false, {}}, 0, "game/json/leave.json: the layout cannot be built"},
        {"game/json/leave.json", {false, {"cancel_0", "cancel"}}, 0, "game/json/leave.json: no \"text\""},
        {"game/json/leave.json", {true, {"cancel"}}, 0, "game/json/leave.json: no \"cancel_0\""},
        {"game/json/nochair.json", {true, {"cancel_0"}}, 1, "game/json/nochair.json: no \"cancel\""},
        {"game/json/nochair02.json", {true, {"yes"}, true}, 2, "game/json/nochair02.json: no \"no\""},
        {"game/json/nochair02.json", {true, {"no"}, true}, 2, "game/json/nochair02.json: no \"yes\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // With neither text nor buttons the asset becomes plain text that does not parse.
        // Otherwise a valid layout is written that lacks one required node.
        if (c.parts.text || !c.parts.buttons.empty())
            writeLayout(c.file, c.parts);
        else
            app.writeAsset(c.file, "not a layout");
        EXPECT_EQ(dialogCases()[c.dialog].make(nullptr, nullptr), nullptr);
        // Each expected line names its file and its own fault, so a line logged by an earlier case
        // cannot satisfy a later one.
        EXPECT_TRUE(app.logContains(c.log));
    }
}

}  // namespace
}  // namespace dialogtest
