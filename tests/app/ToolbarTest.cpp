/*
 * Drives toolbars with key releases and taps and compares what they did with an expected record.
 * Each test hangs toolbars on the page or dialog layer; their callbacks append to one shared list,
 * so both the order of actions and a missing action show up. Key presses carry a time set on the
 * wall clock, because toolbars drop presses that follow too closely. Menu-key presses leave
 * through the Java host, which keeps the requests for the tests to count. The last tests cover the
 * music toggle and a subclass that handles taps itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/trkit/TRToolbar.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "base/Clock.h"
#include "engine/Scene.h"
#include "framework/GXButton.h"
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"

using Strings = std::vector<std::string>;

namespace {

constexpr int kBack = 6;
constexpr int kMenu = 18;

/// A running scene with a page layer (z 0) and a dialog layer above it (z 10), pictures for buttons and the
/// music toggle, and a record of every toolbar tap and back-key callback as "<toolbar>:<tag>" and
/// "<toolbar>:callback".
class ToolbarTest : public ::testing::Test {
protected:
    ToolbarTest() {
        engine::setJavaHost(&host);
        // The pictures have to exist before a toolbar loads them; each is a plain white 40 by 40
        // square.
        for (const char* file : {"pics/button.png", TRToolbar::kDefaultMusicOnFile, TRToolbar::kDefaultMusicOffFile,
                                 "pics/on.png", "pics/off.png"})
            app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(40, 40, 255, 255, 255, 255)));
        scene = engine::Scene::create();
        page = engine::Node::create();
        dialog = engine::Node::create();
        scene->addChild(page, 0);
        scene->addChild(dialog, 10);
        app.runScene(scene);
        start = GXUtils::millisecond();
    }
    // The host is a member and dies after this body, and before app does, so the engine must let
    // go of it here.
    ~ToolbarTest() override { engine::setJavaHost(nullptr); }

    /// A toolbar named `name` under `parent` with a button per tag, recording taps.
    TRToolbar* toolbar(engine::Node* parent, const std::string& name, const std::vector<int>& tags) {
        // A key press reaches the callback without a touch event, which is how the record tells it
        // from a tap: "bar:3102" for a tap, "bar:3103 by key" for the back key.
        TRToolbar* bar = TRToolbar::create([this, name](engine::Node* node, GXTouchEvent* event) {
            record.push_back(name + ":" + std::to_string(node->getTag()) + (event ? "" : " by key"));
        });
        // Buttons stand 100 apart and are 40 wide, so a tap on one cannot land on its neighbour.
        float x = 100.0f;
        for (int tag : tags) {
            bar->addButton("pics/button.png", x, 100.0f, tag);
            x += 100.0f;
        }
        parent->addChild(bar);
        return bar;
    }

    /// Sets the toolbar's back-key callback to record under its name.
    void recordBackKey(TRToolbar* bar, const std::string& name) {
        bar->setOnBackKey([this, name] { record.push_back(name + ":callback"); });
    }

    /// Releases the key `ms` milliseconds after the test started.
    void keyAt(int64_t ms, int key = kBack) {
        // The time is counted from `start`, not from the last press, so two calls with the same
        // `ms` happen at the same moment.
        engine::Clock::setWallMilliseconds(start + ms);
        app.keyReleased(key);
    }

    testsupport::TestApp app;
    engine::TestJavaHost host;
    engine::Scene* scene = nullptr;
    engine::Node* page = nullptr;
    engine::Node* dialog = nullptr;
    int64_t start = 0;
    Strings record;
};

TEST_F(ToolbarTest, TheBackKeyActsOnceOnTheTopMostToolbarThatTakesIt) {
    // `setUp` fills the two emptied layers; `expected` is the whole record after a single back
    // press, so an extra action fails the row as well.
    struct Row {
        const char* name;
        std::function<void()> setUp;
        Strings expected;
    };
    const std::vector<Row> rows = {
        {"the dialog above acts, the page does not",
         [this] {
             toolbar(page, "page", {TOOLBAR_BUTTON_BACK});
             toolbar(dialog, "dialog", {TOOLBAR_BUTTON_BACK});
         },
         {"dialog:3103 by key"}},
        {"back first",
         [this] {
             // Back is added last and still wins, so rank decides and not the order of adding:
             // back (3103), then home (3105), then close (3104).
             toolbar(page, "bar", {TOOLBAR_BUTTON_CLOSE, TOOLBAR_BUTTON_HOME, TOOLBAR_BUTTON_BACK});
         },
         {"bar:3103 by key"}},
        {"home when there is no back button",
         [this] { toolbar(page, "bar", {TOOLBAR_BUTTON_CLOSE, TOOLBAR_BUTTON_HOME}); },
         {"bar:3105 by key"}},
        {"close when there is neither",
         [this] { toolbar(page, "bar", {TOOLBAR_BUTTON_CLOSE, 109}); },
         {"bar:3104 by key"}},
        {"a disabled button consumes the press, and the callback still runs",
         [this] {
             toolbar(page, "page", {TOOLBAR_BUTTON_BACK});
             TRToolbar* top = toolbar(dialog, "dialog", {TOOLBAR_BUTTON_BACK});
             recordBackKey(top, "dialog");
             // The disabled button records nothing, yet the press goes no further: the callback
             // runs and the page below stays silent.
             top->getButtonByTag(TOOLBAR_BUTTON_BACK)->setEnabled(false, false);
         },
         {"dialog:callback"}},
        {"a hidden button consumes the press",
         [this] {
             toolbar(page, "page", {TOOLBAR_BUTTON_BACK});
             // With no callback set, the empty record proves that the page did not get the press.
             toolbar(dialog, "dialog", {TOOLBAR_BUTTON_BACK})->getButtonByTag(TOOLBAR_BUTTON_BACK)->setVisible(false);
         },
         {}},
        {"an invisible back key presses a hidden home button",
         [this] {
             TRToolbar* menu = toolbar(page, "menu", {TOOLBAR_BUTTON_HOME});
             menu->getButtonByTag(TOOLBAR_BUTTON_HOME)->setVisible(false);
             // This setting alone makes the difference from the row above, where a hidden button
             // stays unpressed.
             menu->setInvisibleBackKey(true);
         },
         {"menu:3105 by key"}},
        {"a hidden toolbar or one under a hidden parent leaves the press to the page",
         [this] {
             toolbar(page, "page", {TOOLBAR_BUTTON_BACK});
             toolbar(dialog, "hidden", {TOOLBAR_BUTTON_BACK})->setVisible(false);
             engine::Node* hiddenParent = engine::Node::create();
             hiddenParent->setVisible(false);
             dialog->addChild(hiddenParent);
             // This toolbar is itself visible; its parent's state is enough to take it out of
             // play.
             toolbar(hiddenParent, "underHidden", {TOOLBAR_BUTTON_BACK});
         },
         {"page:3103 by key"}},
        {"a toolbar with neither button nor callback leaves the press to the page",
         [this] {
             toolbar(page, "page", {TOOLBAR_BUTTON_BACK});
             // 109 is none of the tags the back key looks for, so this toolbar has nothing to act
             // with.
             toolbar(dialog, "idle", {109});
         },
         {"page:3103 by key"}},
        {"a back-key toolbar runs its callback before the page",
         [this] {
             toolbar(page, "page", {TOOLBAR_BUTTON_BACK});
             dialog->addChild(TRToolbar::createBackKey([this] { record.push_back("dialog:callback"); }));
         },
         {"dialog:callback"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Toolbars left from the row before would answer this row's press too.
        page->removeAllChildren();
        dialog->removeAllChildren();
        record.clear();
        row.setUp();
        // The time of the last accepted press outlives the toolbars, so each row moves 10 seconds
        // on; otherwise every row after the first would have its press dropped.
        start += 10000;
        keyAt(0);
        EXPECT_EQ(record, row.expected);
    }
}

TEST_F(ToolbarTest, BackAndMenuKeysWithin800MsOfTheLastAcceptedOneAreDropped) {
    recordBackKey(TRToolbar::createBackKey(nullptr), "unused");  // a toolbar outside the scene hears nothing
    TRToolbar* bar = TRToolbar::createBackKey(nullptr);
    recordBackKey(bar, "bar");
    page->addChild(bar);
    // A press counts when more than 800 ms have passed since the accepted one: 800 - 0 and 2401 -
    // 1601 are exactly 800 and are dropped, while 1601 and 3202 get through.
    for (int64_t ms : {0, 500, 800, 1601, 2401, 3202}) keyAt(ms);
    EXPECT_EQ(record, (Strings{"bar:callback", "bar:callback", "bar:callback"})) << "acted at 0, 1601 and 3202";

    // The menu key has a time of its own: 4000 is just 798 after the back press at 3202 and is
    // still sent. 4800 is dropped without restarting the wait, so 4801 is sent as the second
    // request.
    for (int64_t ms : {4000, 4800, 4801}) keyAt(ms, kMenu);
    ASSERT_EQ(host.requestsFor(TRToolbar::kMenuKeyAction).size(), 2u);
    EXPECT_EQ(host.requestsFor(TRToolbar::kMenuKeyAction)[0].payload, "");
}

TEST_F(ToolbarTest, SwitchedOffTheBackKeyIsDeadEverywhereWhileTheMenuKeyStillSends16) {
    toolbar(page, "page", {TOOLBAR_BUTTON_BACK});
    recordBackKey(toolbar(dialog, "dialog", {}), "dialog");
    // The switch belongs to the class and reaches both toolbars at once, which is why it is turned
    // on again below.
    TRToolbar::setBackKeyEnabled(false);
    keyAt(0);
    keyAt(0, kMenu);
    EXPECT_TRUE(record.empty());
    // Two toolbars are in the scene, but one press makes one request.
    EXPECT_EQ(host.requestsFor(TRToolbar::kMenuKeyAction).size(), 1u);

    TRToolbar::setBackKeyEnabled(true);
    keyAt(100);
    EXPECT_EQ(record, Strings{"dialog:callback"}) << "a dead key does not take the shared time";
}

TEST_F(ToolbarTest, ABackKeyCallbackMayRemoveItsOwnDialog) {
    toolbar(page, "page", {TOOLBAR_BUTTON_BACK});
    engine::Node* content = engine::Node::create();
    dialog->addChild(content);
    TRToolbar* bar = toolbar(content, "dialog", {TOOLBAR_BUTTON_CLOSE});
    // The callback runs while the bar is still handling the key, and takes away the node that
    // holds the bar.
    bar->setOnBackKey([this, content] {
        record.push_back("closing");
        content->removeFromParent();
    });
    keyAt(0);
    app.stepFrames(1);
    // 801 is the first millisecond at which a press counts again; with the dialog gone it falls to
    // the page.
    keyAt(801);
    EXPECT_EQ(record, (Strings{"dialog:3104 by key", "closing", "page:3103 by key"}));
}

TEST_F(ToolbarTest, TheMusicToggleMutesMusicAndEffectsTogetherAndShowsItsPicture) {
    TRToolbar* bar = toolbar(page, "bar", {TOOLBAR_BUTTON_MUSIC});
    // The button was made with button.png; entering the scene gives it the picture for the current
    // music state.
    app.stepFrames(1);
    GXButton* toggle = bar->getButtonByTag(TOOLBAR_BUTTON_MUSIC);
    EXPECT_EQ(toggle->getSpriteFileName(), TRToolbar::kDefaultMusicOnFile) << "refreshed on entering";

    app.tapNode(toggle);
    EXPECT_TRUE(GXUtils::getIsBGMusicMute());
    EXPECT_TRUE(GXUtils::getIsEffectMute());
    EXPECT_EQ(toggle->getSpriteFileName(), TRToolbar::kDefaultMusicOffFile);
    EXPECT_EQ(record, Strings{"bar:3102"}) << "the click callback hears the toggle too";

    bar->setMusicButtonFile("pics/on.png", "pics/off.png");
    app.stepFrames(60);
    app.tapNode(toggle);
    EXPECT_FALSE(GXUtils::getIsBGMusicMute());
    EXPECT_FALSE(GXUtils::getIsEffectMute());
    EXPECT_EQ(toggle->getSpriteFileName(), "pics/on.png");

    GXUtils::setIsEffectMute(true);  // out of step with the music: the toggle follows the music
    app.stepFrames(60);
    app.tapNode(toggle);
    // Music was on and effects were muted. Flipping each by itself would have unmuted the effects;
    // instead both take the new music state, muted.
    EXPECT_TRUE(GXUtils::getIsEffectMute());
    EXPECT_EQ(toggle->getSpriteFileName(), "pics/off.png");
}

/// A subclass's tap handler, as a popup menu has.
class CountingToolbar : public TRToolbar {
public:
    static CountingToolbar* create() {
        auto* bar = new CountingToolbar();
        // The callback is empty, so the taps can be seen through the override alone.
        return engine::autoreleaseIfInitialised(bar, bar->init(GXTouchCallback()));
    }
    void onMenuButtonClick(engine::Node* node, GXTouchEvent* event) override {
        taps.push_back(node->getTag());
        // The base handler still has to run, or the toolbar's own response to a tap would be lost.
        TRToolbar::onMenuButtonClick(node, event);
    }
    std::vector<int> taps;
};

TEST_F(ToolbarTest, AddedButtonsAreSetUpAndTheirTapsReachTheSubclassHandler) {
    CountingToolbar* bar = CountingToolbar::create();
    page->addChild(bar);
    // The values checked below are the position (300, 200), tag 111, scale 0.5 and z order 7.
    GXButton* button = bar->addButton("pics/button.png", 300.0f, 200.0f, 111, 0.5f, "_", "sel", 7, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), bar);
    EXPECT_EQ(button->getLocalZOrder(), 7);
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
    EXPECT_EQ(button->getPosition(), engine::Vec2(300.0f, 200.0f));
    EXPECT_TRUE(button->isTouchSwallowsTouches());
    EXPECT_EQ(bar->getButtonByTag(111), button);

    // The lookup matches the type as well as the tag, so this plain node with tag 112 yields null.
    bar->addChild(engine::Node::create(), 0, 112);
    EXPECT_EQ(bar->getButtonByTag(112), nullptr) << "a child that is no button";

    app.stepFrames(1);
    app.tapNode(button);
    EXPECT_EQ(bar->taps, std::vector<int>{111});
}

}  // namespace
