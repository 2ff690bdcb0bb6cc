// The standard hearts and level dialogs, the heart counter lift, the unlock effect and the panel placement.

#include <string>
#include <utility>
#include <vector>

#include "app/trkit/TRModalDialog.h"
#include "base/Log.h"
#include "characters/Heart.h"
#include "config/ConfigDataTemplate.h"
#include "config/ScrollItemsConfig.h"
#include "engine/Layer.h"
#include "engine/nodes/labels/Label.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXActionTimeline.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJson1x.h"
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "state/GameUtils.h"
#include "state/GameUtilsSceneFixture.h"
#include "state/MessageRows.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/LayoutWriter1x.h"
#include "support/ParticleFixtures.h"
#include "support/SoundLog.h"
#include "ui/HVActionHelper.h"

using engine::Node;
using engine::Vec2;
using testsupport::LayoutObject;
using Strings = std::vector<std::string>;

namespace {

constexpr int kBackKey = 6;
constexpr int kPlayRewardVideo = 51;
constexpr const char* kChair = "p002_chair_1";
constexpr const char* kDot = "pics/dot.png";
// The 600 x 400 dialog is centred on (681.5, 384), so it covers x 381.5 to 981.5 and y 184 to 584;
// this point lies well clear of it.
const Vec2 kOutside(50.0f, 50.0f);

// SetUp writes one message row for each key, and the case table names the same keys again. The two
// must agree letter for letter, "nostatr02:text" for nostar02.json included, or the label will not
// show the expected text.
const Strings kMessageKeys = {"usestar:title003", "usestar02:title003", "nolevel:title003",
                              "nostatr02:text",   "nostar:text",        "dailytips:title003"};

// The text carries its own key, so a label filled from the wrong row shows in the failure output
// which row it came from.
std::string messageOf(const std::string& key) { return "msg " + key; }
/// The text the layout gives the label.
std::string layoutTextOf(const std::string& label) { return label == "text" ? "layout text" : "layout title"; }

/// A 600 x 400 dialog layout: "bg" holding "cancel" and "sure", the labels "title003" and "text", the direct
/// sprites "icon" and "icon02" (both visible as asked), and, online, "watchads" (action tag 5, moved by the
/// range "open" from x 0 to 30 in 30 frames) and "box_f".
std::string dialogLayout(bool iconsVisible, bool online) {
    using testsupport::sprite;
    // With its 600 x 400 picture anchored by the middle at (300, 200), bg has its bottom-left
    // corner on that of the root. The button positions inside bg therefore read the same as
    // positions in the root.
    LayoutObject bg = sprite("bg", "pics/panel.png").position(300, 200).anchor(0.5, 0.5);
    bg.child(sprite("cancel", "pics/button.png").position(150, 80).anchor(0.5, 0.5))
        .child(sprite("sure", "pics/button.png").position(450, 80).anchor(0.5, 0.5));
    LayoutObject root = testsupport::panel("dialog").size(600, 400);
    root.child(bg)
        .child(testsupport::text("title003", layoutTextOf("title003")).position(300, 330))
        .child(testsupport::text("text", layoutTextOf("text")).position(300, 300))
        .child(sprite("icon", kDot).position(300, 250).flag("VisibleForFrame", iconsVisible))
        .child(sprite("icon02", kDot).position(300, 250).flag("VisibleForFrame", iconsVisible));
    // Offline files end here, with neither video button nor animation, so finding "watchads" in an
    // open layout also tells that the online file was chosen.
    if (!online) return testsupport::layoutFile(root);
    // The action tag is what ties the button to the position track below, which names 5 too;
    // changing one without the other leaves the button standing still.
    root.child(sprite("watchads", "pics/button.png").position(300, 150).number("ActionTag", 5))
        .child(sprite("box_f", "pics/button.png").position(520, 330));
    // The track moves the button one unit a frame: x is 0 at frame 0, 15 at frame 15 and 30 at
    // frame 30, while y stays 150. It replaces the resting x of 300 as soon as "open" plays.
    return testsupport::layoutFile(root, 60, 1.0, {{"open", 0, 30}},
                                   {testsupport::positionTrack(5, {{0, 0, 150}, {30, 30, 150}})});
}

// Fixture for the dialog tests. The dialogs read their layouts, pictures, messages and sounds from
// asset files, so SetUp writes them all before a test opens anything; the Java host stands for the
// device, giving the network state and recording video requests.
class GameUtilsDialogsTest : public statetest::GameUtilsSceneTest {
protected:
    void SetUp() override {
        GameUtilsSceneTest::SetUp();
        engine::setJavaHost(&host);
        std::vector<std::pair<std::string, std::string>> rows;
        for (const std::string& key : kMessageKeys) rows.emplace_back(key, messageOf(key));
        statetest::writeMessages(app, rows);
        picture("pics/panel.png", 600, 400);
        picture("pics/button.png", 80, 80);
        picture(kDot, 10, 10);
        // The picture paths are taken from the config row, so the files written here are the ones
        // the dialog will ask for. A missing row fails fatally, and googletest then skips the test
        // body.
        const ScrollItemsConfig* chair = ConfigDataTemplate<ScrollItemsConfig>::find(kChair);
        ASSERT_NE(chair, nullptr);
        picture(chair->dragFile, 20, 20);
        picture(chair->imageFile, 40, 40);
        // The starting state has both icons hidden; tests that must see an icon being hidden write
        // the files again with visible ones.
        writeLayouts(false);
        testsupport::writeSounds(app, {"Common:popup", "Common:close", "Common:button", "Common:002"}, 0.2);
    }
    // The engine was given a pointer to a member of this fixture, so it must be cleared before the
    // fixture is destroyed, or the pointer would dangle into the next test.
    void TearDown() override { engine::setJavaHost(nullptr); }

    // One flat colour is enough, because the tests compare file names, positions and visibility
    // and look at no pixels.
    void picture(const std::string& file, int width, int height) const {
        app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(width, height, 90, 160, 220, 255)));
    }

    // Overwrites all six files in one go. Only nostar02 gets the online variant with the video
    // buttons. A dialog that is already open keeps the nodes it was built with, so call this
    // before opening.
    void writeLayouts(bool iconsVisible) const {
        for (const char* name : {"usestar", "usestar02", "nolevel", "nostar", "dailytips"})
            app.writeAsset(std::string("game/json/") + name + ".json", dialogLayout(iconsVisible, false));
        app.writeAsset("game/json/nostar02.json", dialogLayout(iconsVisible, true));
    }

    /// The dialog the last showDialog added to the running scene, or null.
    TRModalDialog* openDialog() const {
        // The loop runs on after a match so that a later child replaces an earlier one. Tests that
        // open several dialogs in turn remove each before the next, which keeps the answer
        // unambiguous.
        TRModalDialog* found = nullptr;
        for (Node* child : scene->getChildren())
            if (auto* dialog = dynamic_cast<TRModalDialog*>(child)) found = dialog;
        return found;
    }
    // Null has two meanings here: no dialog is open, or its content is not a JSON layout. The
    // ASSERT_NE checks after opening catch both.
    GXLayerJson* openLayout() const {
        TRModalDialog* dialog = openDialog();
        return dialog ? dynamic_cast<GXLayerJson*>(dialog->getContentNode()) : nullptr;
    }

    /// Opens the dialog and lets its show animation end; the answers are recorded as "key=answer".
    GXLayerJson* open(DialogType kind, const std::string& key, bool secondLayout = false, bool withCallback = true) {
        // Left empty when withCallback is false, so showDialog then receives an empty function and
        // the buttons have to work without calling it.
        DialogAnswerCallback record;
        if (withCallback)
            record = [this](const std::string& answerKey, const std::string& answer) {
                answers.push_back(answerKey + "=" + answer);
                // Closing disables the layout, so an enabled layout at this moment proves that the
                // answer came first. The entry is true if closing had already begun. openLayout()
                // is dereferenced unchecked, which needs the dialog to be still in the scene when
                // the callback runs.
                closingWhenAnswered.push_back(!openLayout()->isEnabled());
            };
        GameUtils::showDialog(kind, key, record, scene, nullptr, secondLayout);
        app.step(0.6);
        return openLayout();
    }

    /// A heart counter at (200, 300), z-order 7, on a page moved to (100, 50), as the page's counter.
    Heart* pageHeart() {
        page = engine::Layer::create();
        // The offset separates page coordinates from screen coordinates: the counter at (200, 300)
        // appears at (300, 350). A lift that merely copied the local position would visibly shift
        // it.
        page->setPosition(100, 50);
        scene->addChild(page);
        // The counter's content comes from the heads-up layout.
        app.writeAsset("game/json/sroll_double.json",
                       testsupport::layoutFile(testsupport::panel("root").child(
                           testsupport::panel("star_bar_layer").child(testsupport::text("star_lbl", "")))));
        // Must come after the file above is written, since the counter is filled from it.
        Heart* heart = Heart::create();
        heart->setPosition(200, 300);
        page->addChild(heart, 7);
        // setSceneHeartLifted takes a flag and no node, so the counter has to be registered with
        // the state to be found. Tests that skip pageHeart run without a counter.
        state()->setSceneHeartNode(heart);
        return heart;
    }
    // The position is given in the parent's space, so the parent does the conversion. The node
    // must have a parent; a detached one would dereference null.
    static Vec2 worldOf(const Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

    // Counts from the start of the test and is not reset, so a refused tap shows as an unchanged
    // number.
    int videoRequests() const { return static_cast<int>(host.requestsFor(kPlayRewardVideo).size()); }

    engine::TestJavaHost host;
    // Stays null until pageHeart() runs.
    engine::Layer* page = nullptr;
    Strings answers;
    // Runs parallel to answers, one entry for each recorded answer.
    std::vector<bool> closingWhenAnswered;
};

// Opens seven cases with hidden icons and again with visible ones, 14 dialogs in all. Each round
// checks the file, the one label that is rewritten, the other label that must keep its text, the
// pictures, the placement and the sound.
TEST_F(GameUtilsDialogsTest, TheKindTheSecondLayoutAndTheNetworkChooseLayoutTextAndPicture) {
    const ScrollItemsConfig* chair = ConfigDataTemplate<ScrollItemsConfig>::find(kChair);
    ASSERT_NE(chair, nullptr);
    // The picture checks further down compare with the config row itself and would follow any
    // change in it, so the two paths are pinned here once.
    EXPECT_EQ(chair->dragFile, "game/02_main/chairicon/001.png");
    EXPECT_EQ(chair->imageFile, "game/02_main/chair/001.png");
    // kLayoutAsIs leaves both sprites as the file has them. kIcon puts dragFile on "icon" and
    // hides "icon02"; kLargePicture puts imageFile on "icon02" and hides "icon".
    enum Picture { kLayoutAsIs, kIcon, kLargePicture };
    struct Case {
        DialogType kind;
        bool secondLayout;
        bool online;
        const char* file;
        const char* label;
        const char* otherLabel;
        const char* messageKey;
        Picture picture;
    };
    // For DIALOG_NO_STAR both the flag and the network change between the two rows, but it is the
    // network that decides: the video tests open it online with the flag false and still get
    // nostar02.json. DIALOG_USE_STAR02 reaches usestar02.json with the flag false, and differs
    // from DIALOG_USE_STAR with the flag true in showing the large picture.
    const Case cases[] = {
        {DIALOG_USE_STAR, false, false, "game/json/usestar.json", "title003", "text", "usestar:title003", kIcon},
        {DIALOG_USE_STAR, true, true, "game/json/usestar02.json", "title003", "text", "usestar02:title003", kIcon},
        {DIALOG_NO_LEVEL, true, true, "game/json/nolevel.json", "title003", "text", "nolevel:title003", kLayoutAsIs},
        {DIALOG_NO_STAR, false, false, "game/json/nostar.json", "text", "title003", "nostar:text", kLayoutAsIs},
        {DIALOG_NO_STAR, true, true, "game/json/nostar02.json", "text", "title003", "nostatr02:text", kLayoutAsIs},
        {DIALOG_DAILY_TIPS, false, true, "game/json/dailytips.json", "title003", "text", "dailytips:title003",
         kLayoutAsIs},
        {DIALOG_USE_STAR02, false, false, "game/json/usestar02.json", "title003", "text", "usestar02:title003",
         kLargePicture},
    };
    // One state alone would miss half the mistakes. With hidden icons, a dialog that forgets to
    // hide the unused sprite still looks right; with visible icons, one that forgets to show the
    // used sprite does.
    for (const bool iconsVisible : {false, true}) {
        writeLayouts(iconsVisible);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.file << " kind " << c.kind << " flag " << c.secondLayout
                                            << " online " << c.online << " icons visible " << iconsVisible);
            // Set before opening, because the choice of layout is made while the dialog opens. The
            // sound list is emptied here as well, so that it holds just the popup sound of this
            // round.
            host.setNetworkAvailable(c.online);
            testsupport::clearStartedSounds();
            GXLayerJson* layout = open(c.kind, kChair, c.secondLayout);
            ASSERT_NE(layout, nullptr);
            TRModalDialog* dialog = openDialog();
            EXPECT_EQ(layout->getJsonFileName(), c.file);
            EXPECT_EQ(dialog->getLocalZOrder(), GameUtils::kDialogZOrder);
            EXPECT_EQ(dialog->getAnimationType(), TRModalDialogAnimationTypeFade);
            EXPECT_EQ(dialog->getBackKeyHandler(), nullptr);
            EXPECT_EQ(layout->getAnchorPoint(), Vec2(0.5f, 0.5f));
            EXPECT_EQ(worldOf(layout), Vec2(681.5f, 384.0f)) << "anchored at the scene's centre";
            EXPECT_EQ(layout->getSubLabel(c.label)->getString(), messageOf(c.messageKey));
            EXPECT_EQ(layout->getSubLabel(c.otherLabel)->getString(), layoutTextOf(c.otherLabel));
            EXPECT_EQ(testsupport::startedSounds(), testsupport::soundFilesOf({"Common:popup"}));

            const GXSprite* icon = layout->getSubSprite("icon");
            const GXSprite* large = layout->getSubSprite("icon02");
            // For kLargePicture with visible icons, iconShown is false and largeShown is true, so
            // the dialog must have hidden "icon" itself. For kLayoutAsIs both simply follow
            // iconsVisible.
            const bool iconShown = c.picture == kIcon || (c.picture == kLayoutAsIs && iconsVisible);
            const bool largeShown = c.picture == kLargePicture || (c.picture == kLayoutAsIs && iconsVisible);
            EXPECT_EQ(icon->isVisible(), iconShown);
            EXPECT_EQ(large->isVisible(), largeShown);
            EXPECT_EQ(icon->getSpriteFileName(), c.picture == kIcon ? chair->dragFile : kDot);
            EXPECT_EQ(large->getSpriteFileName(), c.picture == kLargePicture ? chair->imageFile : kDot);
            // Taken out directly, without the closing animation, so the next round starts with no
            // dialog in the scene.
            dialog->removeFromParent();
        }
    }
}

TEST_F(GameUtilsDialogsTest, AKeyWithoutItemShowsNoPictureAndUnknownKindsOpenNothing) {
    // Visible icons are needed here: "icon02" being hidden afterwards can then only be the
    // dialog's doing, although no picture was found for the key.
    writeLayouts(true);
    for (const char* key : {"", "p002_nothing_9"}) {
        SCOPED_TRACE(key);
        GXLayerJson* layout = open(DIALOG_USE_STAR, key);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->getSubSprite("icon")->getSpriteFileName(), kDot) << "the layout's own picture stays";
        EXPECT_FALSE(layout->getSubSprite("icon02")->isVisible());
        // Checked after the dialog has looked the key up: a lookup through the map's index
        // operator would have inserted an empty row for it.
        EXPECT_EQ(ConfigDataTemplate<ScrollItemsConfig>::getMapData().count(key), 0u);
        openDialog()->removeFromParent();
    }

    // The unknown kinds are expected to log, so printing is switched off around the two calls and
    // back on right after. The line is still recorded, which logContains relies on below.
    engine::setLogToStderr(false);
    GameUtils::showDialog(static_cast<DialogType>(5), kChair, nullptr, nullptr, nullptr, false);
    GameUtils::showDialog(static_cast<DialogType>(-1), kChair, nullptr, nullptr, nullptr, false);
    engine::setLogToStderr(true);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_TRUE(app.logContains("GameUtils: no dialog of kind 5"));
}

TEST_F(GameUtilsDialogsTest, TheButtonsAnswerWithTheKeyAndCloseTheDialogWhichRemovesItself) {
    struct Case {
        const char* button;
        bool withCallback;
        Strings answers;
        std::string sound;
    };
    // Without a callback the expected answers are empty, yet sound and closing must be the same as
    // with one.
    const Case cases[] = {
        {"cancel", true, {"p002_chair_1=NO"}, "Common:close"},
        {"sure", true, {"p002_chair_1=YES"}, "Common:button"},
        {"cancel", false, {}, "Common:close"},
        {"sure", false, {}, "Common:button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << (c.withCallback ? " with" : " without") << " callback");
        // Both lists belong to the fixture and would otherwise still hold the answers of the
        // previous case.
        answers.clear();
        closingWhenAnswered.clear();
        GXLayerJson* layout = open(DIALOG_USE_STAR, kChair, false, c.withCallback);
        ASSERT_NE(layout, nullptr);
        TRModalDialog* dialog = openDialog();

        app.keyReleased(kBackKey);
        app.tap(kOutside);
        // As long as the wait that sees a real close through at the end of the loop, so a close
        // begun by the key or the outside tap would have finished by now.
        app.step(1.0);
        EXPECT_TRUE(dialog->isShowing()) << "neither the back key nor a tap outside closes it";
        EXPECT_TRUE(answers.empty());

        testsupport::clearStartedSounds();
        app.tapNode(layout->getSubSprite(c.button));
        EXPECT_EQ(answers, c.answers);
        if (c.withCallback) {
            // The single entry also proves that the callback ran exactly once.
            EXPECT_EQ(closingWhenAnswered, std::vector<bool>{false}) << "answered before the close";
        }
        EXPECT_EQ(testsupport::startedSounds(), testsupport::soundFilesOf({c.sound}));
        // The layout is disabled as soon as the button is tapped, while the dialog stays in the
        // scene until its closing animation has ended; hence the step before the next check.
        EXPECT_FALSE(layout->isEnabled()) << "closing";
        app.step(1.0);
        EXPECT_EQ(openDialog(), nullptr) << "removed after its close";
    }
}

TEST_F(GameUtilsDialogsTest, TheVideoDialogLiftsTheHeartCounterUntilCancelPutsItBack) {
    Heart* heart = pageHeart();
    const Vec2 onScreen = worldOf(heart);
    // Lets a frame end before the count is taken, so that references held only by the autorelease
    // pool are gone. Otherwise the comparison after cancel would be off by them.
    app.stepFrames(1);
    const int pageReferences = page->getReferenceCount();
    host.setNetworkAvailable(true);

    // The page is passed where open() passes the scene, yet openLayout() finds the dialog among
    // the scene's children. No time passes before the checks, so the lift has to happen inside
    // this call.
    GameUtils::showDialog(DIALOG_NO_STAR, "", nullptr, page, nullptr, false);
    GXLayerJson* layout = openLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(heart->getParent(), scene);
    EXPECT_EQ(heart->getLocalZOrder(), GameUtils::kLiftedHeartZOrder);
    EXPECT_EQ(worldOf(heart), onScreen);
    // While the counter is lifted, its user reference remembers the page it came from, which is
    // how the return finds the old parent.
    EXPECT_EQ(heart->getUserRef(), page);

    GXSprite* watch = layout->getSubSprite("watchads");
    EXPECT_NE(watch->getActionByTag(HVActionHelper::kTagBreath), nullptr);
    EXPECT_FALSE(watch->getClickEffect());
    // 45 frames are one full pass of 30 and 15 more, which puts x at 15; an animation that did not
    // loop would rest at 30. The tolerance allows for a difference of about one frame.
    app.stepFrames(45);
    EXPECT_NEAR(watch->getPositionX(), 15.0f, 1.5f) << "\"open\" loops";

    // A second lift while lifted keeps the page as the parent to return to.
    GameUtils::setSceneHeartLifted(true);
    EXPECT_EQ(heart->getUserRef(), page);

    // showDialog was called directly, without the wait that open() includes, so the show animation
    // gets time to end before the tap.
    app.step(1.0);
    app.tapNode(layout->getSubSprite("cancel"));
    EXPECT_EQ(heart->getParent(), page);
    EXPECT_EQ(heart->getLocalZOrder(), 7);
    EXPECT_EQ(worldOf(heart), onScreen);
    EXPECT_EQ(heart->getUserRef(), nullptr) << "no cycle of page and counter is left";
    // The page owns the counter again as its child. If the counter still held the page, neither
    // could ever be freed; the unchanged count shows that the lift left no reference behind.
    EXPECT_EQ(page->getReferenceCount(), pageReferences);

    GameUtils::setSceneHeartLifted(false);
    EXPECT_EQ(heart->getParent(), page) << "returning a counter that is not lifted changes nothing";
}

TEST_F(GameUtilsDialogsTest, SureLeavesTheCounterLiftedAndPagesWithoutCounterOpenTheDialogToo) {
    host.setNetworkAvailable(true);
    // pageHeart() has not run yet, so the state has no counter registered and the lift must do
    // nothing without stopping the dialog.
    ASSERT_NE(open(DIALOG_NO_STAR, ""), nullptr) << "no counter to lift";
    openDialog()->removeFromParent();

    Heart* heart = pageHeart();
    GXLayerJson* layout = open(DIALOG_NO_STAR, "");
    app.tapNode(layout->getSubSprite("sure"));
    app.step(1.0);
    // Unlike cancel, "sure" does not return the counter, even after the dialog has closed. Whoever
    // handles the answer has to call setSceneHeartLifted(false), as the test does next.
    EXPECT_EQ(heart->getParent(), scene);
    EXPECT_EQ(heart->getUserRef(), page);
    GameUtils::setSceneHeartLifted(false);
    EXPECT_EQ(heart->getParent(), page);
    EXPECT_EQ(heart->getLocalZOrder(), 7);
}

TEST_F(GameUtilsDialogsTest, TheVideoButtonsRequestTheHeartVideoAtMostEveryTwoSeconds) {
    host.setNetworkAvailable(true);
    GXLayerJson* layout = open(DIALOG_NO_STAR, "");
    ASSERT_NE(layout, nullptr);
    GXSprite* watch = layout->getSubSprite("watchads");
    GXSprite* box = layout->getSubSprite("box_f");
    EXPECT_FALSE(box->getClickEffect());

    // Set to true first so that the false expected after the tap shows the request clearing an
    // earlier grant, and not just a value that was never set.
    GXUtils::setRewardVideoGranted("WatchAdsGetHeart", true);
    testsupport::clearStartedSounds();
    app.tapNode(watch);
    EXPECT_EQ(videoRequests(), 1);
    EXPECT_EQ(GXUtils::getLastRewardVideoLockKey(), "WatchAdsGetHeart");
    EXPECT_FALSE(GXUtils::isRewardVideoGranted("WatchAdsGetHeart"));
    EXPECT_NE(watch->getActionByTag(HVActionHelper::kTagBounce), nullptr);
    EXPECT_EQ(testsupport::startedSounds(), testsupport::soundFilesOf({"Common:button"})) << "the bounce is silent";
    app.step(0.5);
    app.tapNode(watch);
    EXPECT_EQ(videoRequests(), 1) << "within 2 s";

    // Brings the time since the accepted tap to about 2.5 s, past the 2 s limit. The other button
    // is used now, and it sends its request without the bounce that "watchads" plays.
    app.step(2.0);
    app.tapNode(box);
    EXPECT_EQ(videoRequests(), 2);
    EXPECT_EQ(box->getActionByTag(HVActionHelper::kTagBounce), nullptr);
    EXPECT_TRUE(openDialog()->isShowing()) << "the dialog stays open";
}

TEST_F(GameUtilsDialogsTest, AnOlderLayoutPlaysItsOwnOpenAnimation) {
    using testsupport::Widget1x;
    const auto image = [](const std::string& name, const std::string& picture) {
        return Widget1x("ImageView", name).path("fileNameData", picture);
    };
    // This root holds only "text", "cancel" and "watchads". The dialog therefore also has to open
    // without "sure", "title003", "box_f" and the two icons.
    const Widget1x root = Widget1x("Panel", "dialog")
                              .size(600, 400)
                              .anchor(0, 0)
                              .child(Widget1x("Label", "text").text("text", "layout text").position(300, 300))
                              .child(image("cancel", "pics/button.png").position(150, 80))
                              .child(image("watchads", "pics/button.png").position(300, 150));
    // Replaces the online file that SetUp wrote under the same name, so it must happen before
    // open().
    app.writeAsset("game/json/nostar02.json",
                   testsupport::layoutFile1x(root, {testsupport::animation1x(
                                                       "open", true, 0.1,
                                                       {testsupport::nodeAnimation1x(
                                                           "watchads", 3, {{0, 0, 150}, {10, 30, 150}})})}));
    Heart* heart = pageHeart();
    host.setNetworkAvailable(true);
    GXLayerJson* layout = open(DIALOG_NO_STAR, "");
    auto* older = dynamic_cast<GXLayerJson1x*>(layout);
    // open() returns the base type; the cast succeeds only if the file's format led to the 1.x
    // class.
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(layout->getSubLabel("text")->getString(), messageOf("nostatr02:text"));
    EXPECT_TRUE(older->isAnimationPlaying("open"));
    app.step(1.5);
    // About 2.1 s have passed since opening, 0.6 in open() and 1.5 here, and the looping flag in
    // the file keeps the animation going.
    EXPECT_TRUE(older->isAnimationPlaying("open")) << "the file's loop";
    EXPECT_NE(layout->getSubSprite("watchads")->getActionByTag(HVActionHelper::kTagBreath), nullptr);
    EXPECT_EQ(heart->getParent(), scene);

    app.tapNode(layout->getSubSprite("cancel"));
    // The key was empty, so nothing stands before the equals sign.
    EXPECT_EQ(answers, Strings{"=NO"});
    EXPECT_EQ(heart->getParent(), page);
}

TEST_F(GameUtilsDialogsTest, ThePanelMovesBesideTheNodeTowardsTheMiddle) {
    app.writeAsset("layouts/panel.json",
                   testsupport::layoutFile(testsupport::panel("panel")
                                               .size(600, 400)
                                               .child(testsupport::sprite("bg", kDot).position(300, 200))
                                               .child(testsupport::sprite("words", kDot).position(320, 260))));
    struct Case {
        Vec2 node;
        Vec2 target;
    };
    // The window is 1363 x 768: its middle (681.5, 384) counts as right of and above the middle.
    const Case cases[] = {
        {{681.5f, 384.0f}, {432.0f, 284.0f}},
        {{100.0f, 100.0f}, {350.5f, 200.0f}},
        {{1000.0f, 700.0f}, {750.5f, 600.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.node.x << ", " << c.node.y);
        // A fresh layout for each case, so "bg" starts from its (300, 200) in the file.
        GXLayerJson* layout = GXLayerJson::create("layouts/panel.json");
        ASSERT_NE(layout, nullptr);
        GXSprite* item = spriteAt(c.node);
        GameUtils::updateMenuPositionInUseStarDialog(item, layout, "bg");
        EXPECT_EQ(layout->getSubSprite("bg")->getPosition(), c.target);
        // In the file "words" stands (20, 60) from "bg"; keeping that distance shows that the
        // other children move along with the named one.
        EXPECT_EQ(layout->getSubSprite("words")->getPosition(), c.target + Vec2(20.0f, 60.0f));
    }

    // An unknown child name and a null item must both leave the panel where the file put it.
    GXLayerJson* layout = GXLayerJson::create("layouts/panel.json");
    GameUtils::updateMenuPositionInUseStarDialog(spriteAt(Vec2(10, 10)), layout, "none");
    GameUtils::updateMenuPositionInUseStarDialog(nullptr, layout, "bg");
    EXPECT_EQ(layout->getSubSprite("bg")->getPosition(), Vec2(300.0f, 200.0f));
}

/// The unlock particles tell themselves apart by their emission rates.
const std::pair<std::string, float> kUnlockRates[] = {{"unlock", 11.0f}, {"unlockend", 12.0f}};

// Adds the two particle files and a shelf for the item and its mark. placeItemAndMark() builds a
// round, and particles() then reports which effects have been added to the shelf.
class UnlockEffectTest : public GameUtilsDialogsTest {
protected:
    void SetUp() override {
        GameUtilsDialogsTest::SetUp();
        testsupport::writeEmitterDot(app);
        // The init capture copies the rate as a double; in C++17 a lambda cannot capture a
        // structured binding by its plain name.
        for (const auto& [name, rate] : kUnlockRates)
            testsupport::writeEmitter(app, "particles/" + name + ".plist",
                                      [rate = static_cast<double>(rate)](engine::ValueMap& e) {
                                          e["emissionRate"] = engine::Value(rate);
                                      });
        shelf = engine::Layer::create();
        // Moved off the origin so that shelf and world coordinates differ: the item at (100, 100)
        // is at (140, 130) on screen, and particles placed by world position would fail the check.
        shelf->setPosition(40, 30);
        scene->addChild(shelf);
    }

    /// A 10 x 10 item at (100, 100) scaled 2 in the shelf, and a mark moving up at (60, 60).
    void placeItemAndMark(bool markVisible) {
        // Also drops the particles of the previous round. The old item and mark pointers are
        // invalid from here until they are assigned again below.
        shelf->removeAllChildrenWithCleanup(true);
        item = GXSprite::create(kDot, true);
        item->setPosition(100, 100);
        item->setScale(2.0f);
        shelf->addChild(item);
        mark = GXSprite::create(kDot, true);
        mark->setPosition(60, 60);
        mark->setVisible(markVisible);
        // Would carry the mark upwards for 5 s, so a y that stays at 60 later proves that the
        // effect stopped it.
        mark->runAction(engine::MoveBy::create(5.0f, Vec2(0, 100)));
        shelf->addChild(mark);
    }

    /// The particles in the shelf, oldest first, each at z-order 200 on the item's centre.
    Strings particles() const {
        Strings names;
        for (Node* child : shelf->getChildren()) {
            auto* particle = dynamic_cast<engine::ParticleSystemQuad*>(child);
            if (!particle) continue;
            // Exact float comparison holds here because 11 and 12 have exact float values. A
            // particle with another rate adds no name, but its z-order and position are still
            // checked.
            for (const auto& [name, rate] : kUnlockRates)
                if (particle->getEmissionRate() == rate) names.push_back(name);
            EXPECT_EQ(particle->getLocalZOrder(), 200);
            EXPECT_EQ(particle->getPosition(), Vec2(100, 100)) << "at the item's centre";
        }
        return names;
    }

    engine::Layer* shelf = nullptr;
    GXSprite* item = nullptr;
    GXSprite* mark = nullptr;
};

TEST_F(UnlockEffectTest, AHiddenItemWithoutMarkOnlySounds) {
    placeItemAndMark(true);
    item->setVisible(false);
    testsupport::clearStartedSounds();
    GameUtils::playUnlockPaticles(item, nullptr);
    GameUtils::playUnlockPaticles(nullptr, mark);
    // One sound for two calls: the hidden item still sounds, the null item does not.
    EXPECT_EQ(testsupport::startedSounds(), testsupport::soundFilesOf({"Common:002"}));
    EXPECT_TRUE(particles().empty());
    app.step(1.0);
    EXPECT_EQ(mark->getParent(), shelf) << "a null item leaves the mark alone";
}

TEST_F(UnlockEffectTest, TheMarkFadesAndSlidesAwaySparkingOnlyWhileVisible) {
    for (const bool markVisible : {true, false}) {
        SCOPED_TRACE(markVisible ? "visible mark" : "hidden mark");
        placeItemAndMark(markVisible);
        // The effect takes the mark out of the shelf, which drops the shelf's reference. Without
        // this extra one the mark could be freed before getParent() is read; the release at the
        // end of the loop balances it.
        mark->retain();
        GameUtils::playUnlockPaticles(item, mark);
        EXPECT_EQ(particles(), Strings{"unlock"});
        // Stops in the middle of the slide: x has gone 12.5 to the right from 60 and the opacity
        // lies strictly between its ends.
        app.stepFrames(9);
        EXPECT_GT(mark->getOpacity(), 0);
        EXPECT_LT(mark->getOpacity(), 255);
        EXPECT_NEAR(mark->getPositionX(), 72.5f, 1.0f);
        EXPECT_EQ(mark->getPositionY(), 60.0f) << "its own actions were stopped";
        app.step(0.3);
        EXPECT_EQ(mark->getParent(), nullptr);
        // "unlock" comes from the item and appears in both rounds; "unlockend" follows only when
        // the mark that left had been visible.
        EXPECT_EQ(particles(), (markVisible ? Strings{"unlock", "unlockend"} : Strings{"unlock"}));
        mark->release();
    }
}

}  // namespace
