/*
 * Tests the page base's photo functions on a sort-food page: the viewer that opens over a fresh
 * screenshot, the finished dish's photo dialog with its album slots, and the view of a stored
 * album picture. The fixture's constructor supplies every picture, sound, layout and message row
 * before a page is built. A test then enters the page, takes a photo or opens a dialog, and taps
 * its buttons. Outcomes are read from the requests recorded by the host, from files in the
 * writable folder and from the visibility of the page's nodes. Viewer helpers need an entered
 * page, and its buttons are tapped only after a photo has opened it.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "PBasePhotosFixture.h"
#include "app/trkit/TRSnapshotLayer.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "characters/Heart.h"
#include "characters/Level.h"
#include "config/BuildSettings.h"
#include "config/CommonTemplate.h"
#include "engine/Scene.h"
#include "engine/WeakNode.h"
#include "engine/actions/Actions.h"
#include "engine/files/UserDefault.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/labels/Label.h"
#include "engine/textures/Image.h"
#include "framework/GXButton.h"
#include "framework/GXGraphics.h"
#include "framework/GXJavaActions.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "state/GameSaveData.h"
#include "state/MessageRows.h"
#include "support/LayoutWriter.h"
#include "support/ParticleFixtures.h"
#include "support/SoundLog.h"
#include "ui/SnapshotLayerJsonEx.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;
using pbasetest::PhotoPageTest;
using testsupport::LayoutObject;
using pbasetest::PhotoPage;

constexpr int kClose = TOOLBAR_BUTTON_CLOSE;
constexpr int kContest = 115;
constexpr int kShare = 104;
constexpr int kMail = 102;
constexpr int kSaveToAlbum = 110;
constexpr const char* kAlbumIcon = "game/01_common/ui/album.png";
constexpr const char* kAlbumPicture = "photos/album001.png";
constexpr const char* kAlbumPhotoLayout = "game/json/p004_takepic.json";
/// Where the stamp lands: its lower right corner 20 points in from the visible rectangle's lower right.
const Vec2 kInsideStamp(1363.0f - 20.0f - 10.0f, 20.0f + 10.0f);

/// The page base's art with the photo layer's: frame, flash, stamp (a red square), the layer's buttons and
/// the photo sounds; the Java side names the writable folder as its temporary folder.
class PBasePhotosTest : public PhotoPageTest {
protected:
    PBasePhotosTest() {
        // Green and blue are fixed at 40, so only the red value tells these pictures apart.
        const auto picture = [this](const std::string& file, int side, uint8_t red) {
            app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(side, side, red, 40, 40, 255)));
        };
        app.writeAsset(TRSnapshotLayer::kBackgroundFile,
                       testsupport::encodePng(testsupport::Pixels::filled(200, 100, 250, 250, 250, 255)));
        picture(TRSnapshotLayer::kFlashFile, 4, 255);
        // At 20 x 20 points the stamp's centre is 10 points in from its corner, which is the point
        // `kInsideStamp` samples.
        picture("appIcon.png", 20, 255);
        for (const char* name : {"close", "contest", "facebook", "email", "photos"}) {
            picture(std::string("button/snapshot/") + name + ".png", 60, 30);
            picture(std::string("button/snapshot/") + name + "_selected.png", 60, 30);
        }
        testsupport::writeSounds(app, {"Common:camera", "Common:close"}, 0.2);
        // Much longer than the 0.5 s between the two taps of the contest test, so the second tap
        // falls while this sound still plays.
        testsupport::writeSounds(app, {"Common:031"}, 3.0);
        // The album save depends on this folder; the failure test below empties it to make the
        // write fail.
        host.setTemporaryFolder(app.writablePath());

        // The photo dialogs: "pic" 600 x 400 and the three action buttons with their labels.
        picture("pics/button.png", 100, 30);
        picture(kAlbumIcon, 40, 30);
        picture(kAlbumPicture, 300, 200);
        LayoutObject root = testsupport::panel("root").size(800, 600);
        root.child(testsupport::panel("pic").position(100, 150).size(600, 400));
        int x = 100;
        // The buttons stand at x = 100, 350 and 600, each 100 wide, so no tap on one can land on
        // another.
        for (const char* button : {"show", "share", "gamealbum"}) {
            root.child(testsupport::sprite(button, "pics/button.png").position(x, 20).anchor(0, 0).size(100, 100));
            x += 250;
        }
        root.child(testsupport::sprite("close", "pics/button.png").position(650, 480).anchor(0, 0).size(100, 100));
        root.child(testsupport::text("showtxt", "?")).child(testsupport::text("sharetxt", "?"));
        // The dish dialog and the album view share one layout, so `dialogButton` finds the same
        // names in both.
        for (const char* layout : {PBase::kFoodPhotoLayoutFile, kAlbumPhotoLayout})
            app.writeAsset(layout, testsupport::layoutFile(root));
        testsupport::writeEmitter(app, "particles/magic.plist");
        statetest::writeMessages(app, {{"snapshot:show", "Show it"},
                                       {"snapshot:share", "Share it"},
                                       {"savealbum:savealbumtxt", "In the album"}});
    }

    /// The finished dish's photo dialog, its show animation over.
    SnapshotLayerJsonEx* showFoodPhoto() {
        page->showGameFoodPhoto(page->getSceneJson(), false);
        app.step(1.0);
        return page->_photoDialog.get();
    }

    /// The dialog's layout node of the name.
    static engine::Node* dialogButton(SnapshotLayerJsonEx* dialog, const char* name) {
        return dialog->getLayerJson()->getSubNode(name);
    }

    std::string albumFile(int slot) const {
        // Spelled out here instead of asking the page, so a changed naming scheme fails the tests.
        // Slot 2 gives "cache_P004_2.png" in the writable folder.
        return app.writablePath() + "cache_P004_" + std::to_string(slot) + ".png";
    }

    size_t messages() const { return requests(ACTION_MESSAGE); }

    /// A sort-food page whose entry HUD has arrived.
    PhotoPage* enterPage() { return enterPhotoPage(GAME_SORT_FOOD, 1.2); }

    /// The photo, its flash over.
    void takePhoto() {
        // The argument has no effect on what is checked: the stamp test passes null and gets its
        // photo as well.
        page->showSnapshot("ignored");
        app.step(0.6);
    }

    GXButton* viewerButton(int tag) const { return dynamic_cast<GXButton*>(page->_snapshotLayer->getChildByTag(tag)); }

    std::vector<int> viewerButtonTags() const {
        std::vector<int> tags;
        // Tags are collected in child order, so comparing them with a list checks the order of the
        // buttons and not just their presence.
        for (engine::Node* child : page->_snapshotLayer->getChildren())
            if (dynamic_cast<GXButton*>(child)) tags.push_back(child->getTag());
        return tags;
    }

};

class PBasePhotosStoreTest : public PBasePhotosTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PBasePhotosStoreTest, TheContestButtonIsMissingOnlyOnTheChannelWithoutContest) {
    const bool contestFree = GetParam();
    host.setStoreName(contestFree ? buildsettings::kChannelWithoutContest : "GOOGLE_PLAY");
    enterPage();
    TRSnapshotLayer* layer = page->_snapshotLayer;
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), page);
    EXPECT_EQ(layer->getLocalZOrder(), 9000);
    const std::vector<int> expected = contestFree ? std::vector<int>{kClose, kShare, kMail, kSaveToAlbum}
                                                  : std::vector<int>{kClose, kContest, kShare, kMail, kSaveToAlbum};
    EXPECT_EQ(viewerButtonTags(), expected);
    EXPECT_FLOAT_EQ(viewerButton(kShare)->getScale(), 0.7f);

    page->initSnapshot();
    EXPECT_EQ(page->_snapshotLayer, layer);
    // The unchanged pointer alone would not show a second layer that was added to the page without
    // being stored, so the children are counted too.
    EXPECT_EQ(std::count_if(page->getChildren().begin(), page->getChildren().end(),
                            [](engine::Node* child) { return dynamic_cast<TRSnapshotLayer*>(child) != nullptr; }),
              1);
}

INSTANTIATE_TEST_SUITE_P(Channels, PBasePhotosStoreTest, ::testing::Bool());

TEST_F(PBasePhotosTest, TheStampIsInThePhotoOnlyAndTheHudComesBackAfterIt) {
    app.drawFullFrame();
    enterPage();
    ASSERT_TRUE(page->_cameraButton->isVisible());
    ASSERT_FALSE(page->_nextButton->isVisible());
    // Taken before the photo, so that a stamp left on the page would show up as one child more.
    const size_t childrenBefore = page->getChildrenCount();

    page->showSnapshot(nullptr);
    EXPECT_TRUE(sounded("Common:camera"));
    EXPECT_EQ(page->photos, 1);
    EXPECT_EQ(page->getChildrenCount(), childrenBefore) << "the stamp is gone again";
    const engine::Image* photo = GXUtils::getLastScreenShotImage();
    ASSERT_NE(photo, nullptr);
    const engine::Color4B stamp = GXGraphics::getImagePointColor(
        photo, static_cast<int>(kInsideStamp.x), photo->getHeight() - 1 - static_cast<int>(kInsideStamp.y));
    EXPECT_EQ(stamp.r, 255);
    EXPECT_EQ(stamp.g, 40);
    // The next button is left out of this list because it was hidden before the photo anyway.
    for (engine::Node* item : std::vector<engine::Node*>{page->_homeButton, page->_cameraButton, page->_heart,
                                                         page->_level, page->getStarProgressBar()})
        EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(requests(ACTION_HIDE_ADS), 1u);
    EXPECT_EQ(requests(ACTION_HIDE_MORE_GAME_BUTTON), 1u);

    // The page brings its next button in while the photo shows.
    app.step(0.6);
    // From here the next button belongs to the items that must be visible after closing, although
    // it was hidden when the photo was taken.
    page->_nextButton->setVisible(true);
    app.tapNode(viewerButton(kClose));
    EXPECT_TRUE(sounded("Common:close"));
    EXPECT_FALSE(page->_snapshotLayer->isVisible());
    for (engine::Node* item : std::vector<engine::Node*>{page->_homeButton, page->_cameraButton, page->_nextButton,
                                                         page->_heart, page->_level, page->getStarProgressBar()})
        EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(requests(ACTION_SHOW_INTERSTITIAL), 1u);

    // The closed viewer has to be drawn away before the screen is read, or the pixel would still
    // come from the photo with its stamp.
    app.stepFrames(2);
    const std::array<uint8_t, 4> live = app.pixelAt(kInsideStamp);
    EXPECT_NE(live[0], 255) << "never on the page itself";
}

TEST_F(PBasePhotosTest, TheNextButtonAfterAPhotoIsWhatItWasOrWhatThePageMadeItMeanwhile) {
    struct Case {
        bool before;
        bool during;
        bool after;
    };
    enterPage();
    // The result is `before || during`: {true, false} comes back from the remembered state,
    // {false, true} keeps what the page set meanwhile, and only {false, false} stays hidden.
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.before << c.during);
        // Sets the starting state explicitly, since all rows run on one page and the row before
        // leaves its own result behind.
        page->_nextButton->setVisible(c.before);
        takePhoto();
        EXPECT_FALSE(page->_nextButton->isVisible());
        // Runs after the photo has already hidden the button, so a `during` of false changes
        // nothing and the row depends on the remembered state alone.
        page->_nextButton->setVisible(c.during);
        page->_snapshotLayer->hide(true);
        EXPECT_EQ(page->_nextButton->isVisible(), c.after);
    }
}

TEST_F(PBasePhotosTest, APhotoGivesEachHintBackTheStateItHadWhenItOpened) {
    app.writeAsset(HVTipHelper::kFingerPicture,
                   testsupport::encodePng(testsupport::Pixels::filled(8, 8, 200, 200, 200, 255)));
    enterPage();
    // The page's own hints: one moving to and fro for ever, one stopped, one whose start the page still
    // waits for, one the page stops while the photo is open and one that removes itself meanwhile.
    const auto hint = [this](bool shown, bool moving) {
        engine::Node* node = engine::Node::create();
        page->addChild(node);
        node->setVisible(shown);
        if (moving)
            node->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(0.5f, Vec2(100, 0)), engine::MoveBy::create(0.5f, Vec2(-100, 0)))));
        page->keepOutOfPhotos(node);
        return node;
    };
    engine::Node* running = hint(true, true);
    engine::Node* stopped = hint(false, false);
    engine::Node* waiting = hint(false, false);
    engine::Node* stoppedMeanwhile = hint(true, true);
    // Held weakly because this hint is destroyed during the test. The null check after its removal
    // also shows that registering a hint does not keep it alive.
    engine::WeakNode<> leaving(hint(true, true));
    // The 30 s lie far beyond the test's run, so the start is still pending when the photo closes.
    // A page that simply showed every registered hint would reveal this one too early.
    page->runActionDelay(30.0f, [waiting] { waiting->setVisible(true); });
    // The hint helper's finger is found without being added.
    GXSprite* finger = HVTipHelper::playFingerDragTip(page, Vec2(100, 100), Vec2(400, 100), 0.0f, 100, nullptr,
                                                      1.0f, 1.0f);
    ASSERT_NE(finger, nullptr);
    app.step(0.3);
    ASSERT_TRUE(finger->isVisible());
    // After 0.3 s of a 0.5 s move the node stands at about x = 60.
    const Vec2 runningAt = running->getPosition();

    takePhoto();
    for (engine::Node* node : {running, stopped, waiting, stoppedMeanwhile, static_cast<engine::Node*>(finger)})
        EXPECT_FALSE(node->isVisible());
    // With the 0.6 s of `takePhoto` this makes 0.9 s. Unpaused, the node would have swung out and
    // back and be at about x = 40, so the comparison does notice a missing pause.
    app.step(0.3);
    EXPECT_EQ(running->getPosition(), runningAt) << "paused while the photo is open";
    stoppedMeanwhile->stopAllActions();
    stoppedMeanwhile->setVisible(false);
    leaving.get()->removeFromParent();
    ASSERT_EQ(leaving.get(), nullptr);
    app.tapNode(viewerButton(kClose));

    EXPECT_TRUE(running->isVisible());
    EXPECT_TRUE(finger->isVisible());
    EXPECT_FALSE(stopped->isVisible());
    EXPECT_FALSE(waiting->isVisible()) << "not started yet";
    // It was visible before the photo and still must not return, unlike the next button, which
    // does come back in that case.
    EXPECT_FALSE(stoppedMeanwhile->isVisible());
    // Goes on from 0.3 s to 0.5 s of the swing, about x = 100. A step of 0.4 s would not do: at
    // 0.7 s the node is on its way back through x = 60 and would look as if it had never moved.
    app.step(0.2);
    EXPECT_NE(running->getPosition(), runningAt) << "running again";
}

TEST_F(PBasePhotosTest, ShareAndMailSendTheSavedPhotoAndTheAlbumSaveIsThrottled) {
    enterPage();
    takePhoto();
    const std::string path = app.writablePath() + "screenshot.jpg";

    app.tapNode(viewerButton(kShare));
    ASSERT_EQ(requests(ACTION_SHARE_PHOTO), 1u);
    // Three fields parted by "|": the app id, the photo's path and an empty last one.
    EXPECT_EQ(host.requestsFor(ACTION_SHARE_PHOTO)[0].payload,
              std::string(buildsettings::kSocialAppId) + "|" + path + "|");
    EXPECT_TRUE(GXUtils::fileExists(path));

    // A template of the table's form: recipient, subject and body fields, each ended by "|".
    using Settings = ConfigDataTemplate<CommonTemplate>;
    // The table is emptied first, and the assertion confirms it, so the mail is built from the two
    // rows added here.
    Settings::Release();
    ASSERT_TRUE(Settings::needsBuild());
    // The text starts with "|" because the recipient is empty. Both %s take the same store
    // address, and the photo's path is appended after the closing "|".
    Settings::add({"Google:EMAIL_SHARE", "|Hi|Get it at %s or %s|"});
    Settings::add({"Google:THIS_APP_STORE_URL_LONG", "https://store/x"});
    app.tapNode(viewerButton(kMail));
    ASSERT_EQ(requests(ACTION_SEND_EMAIL), 1u);
    EXPECT_EQ(host.requestsFor(ACTION_SEND_EMAIL)[0].payload,
              "|Hi|Get it at https://store/x or https://store/x|" + path);
    EXPECT_EQ(events(), (std::vector<std::string>{"email"}));

    // Drops the share and mail requests along with their "email" event, so the album's counts
    // start at zero.
    host.clearRequests();
    app.tapNode(viewerButton(kSaveToAlbum));
    app.step(1.5);
    app.tapNode(viewerButton(kSaveToAlbum));
    EXPECT_EQ(requests(ACTION_ALBUM_SAVE_END), 1u) << "the second tap within 2 s does nothing";
    EXPECT_EQ(events(), (std::vector<std::string>{"SaveToPhotos"}));
    // Now 2.1 s after the first tap but only 0.6 s after the refused one. The save goes through,
    // which shows that a refused tap does not start the 2 s again.
    app.step(0.6);
    app.tapNode(viewerButton(kSaveToAlbum));
    EXPECT_EQ(requests(ACTION_ALBUM_SAVE_END), 2u);
    EXPECT_TRUE(page->_snapshotLayer->isVisible()) << "the row's taps leave the photo open";
}


TEST_F(PBasePhotosTest, TheContestSoundIsNotRestartedButTheContestOpensAgain) {
    enterPage();
    // The contest tip was seen before: each tap sends the contest mail at once.
    char tipKey[32];
    // The page number is padded to three digits, so the key has 19 characters for numbers below
    // 1000 and fits the buffer with its terminator.
    std::snprintf(tipKey, sizeof tipKey, "game%03i_contest_tip", static_cast<int>(GAME_SORT_FOOD));
    engine::UserDefault::getInstance()->setBoolForKey(tipKey, true);
    takePhoto();
    app.tapNode(viewerButton(kContest));
    // The 3 s sound of the first tap is still playing here, which is the condition under which it
    // must not start again. The mail has no such limit, hence one sound but two requests.
    app.step(0.5);
    app.tapNode(viewerButton(kContest));
    const std::vector<std::string> started = testsupport::startedSounds();
    EXPECT_EQ(std::count(started.begin(), started.end(), testsupport::soundFileOf("Common:031")), 1);
    EXPECT_EQ(requests(ACTION_SEND_EMAIL), 2u);
}

TEST_F(PBasePhotosTest, TheFinishedDishGoesIntoTheNextAlbumSlotWithAFlyingPhoto) {
    enterPage();
    SnapshotLayerJsonEx* dialog = showFoodPhoto();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(page->_albumIcon.get(), nullptr);
    // Counted before the tap, because the flying photo is recognised only as one child more.
    const size_t dialogChildren = dialog->getChildrenCount();
    host.clearRequests();

    app.tapNode(dialogButton(dialog, "gamealbum"));
    EXPECT_TRUE(GXUtils::fileExists(albumFile(2)));
    EXPECT_EQ(GameSaveData::getInstance()->getNewImageListFromFile(), std::vector<int>{2});
    EXPECT_EQ(dialog->getChildrenCount(), dialogChildren + 1) << "the flying photo";
    EXPECT_TRUE(page->_albumIcon.get()->isVisible());
    app.step(1.9);
    // The dialog takes no taps while the photo flies. The checks at 1.9 s and 2.1 s enclose the
    // moment at which it is enabled again and the message is sent.
    EXPECT_FALSE(dialog->isEnabled());
    EXPECT_EQ(messages(), 0u);
    app.step(0.2);
    EXPECT_TRUE(dialog->isEnabled());
    ASSERT_EQ(messages(), 1u);
    EXPECT_NE(host.requestsFor(ACTION_MESSAGE)[0].payload.find("In the album"), std::string::npos);

    // The slots go round: 3 .. 11, then 0 and 1; the thirteenth photo takes slot 2 again.
    for (int slot : {3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2}) {
        SCOPED_TRACE(slot);
        // Removing the file first makes its existence afterwards prove this very call. It matters
        // most for the last slot 2, whose file was written at the start of the test.
        GXUtils::deleteFile(albumFile(slot));
        // Calls the handler directly, since a tap would find the dialog disabled for about 2 s
        // after each save.
        page->onSnapshotClick(dialogButton(dialog, "gamealbum"), nullptr);
        EXPECT_TRUE(GXUtils::fileExists(albumFile(slot)));
    }
}

TEST_F(PBasePhotosTest, AnAlbumPhotoThatCannotBeWrittenMarksNothingAndFliesNothing) {
    struct Case {
        const char* what;
        const char* temporaryFolder;
        bool screenshot;
    };
    // A null folder means the folder is left as it is, so each row breaks exactly one of the two
    // things the save needs.
    for (const Case& c : {Case{"no temporary folder", "", true}, Case{"no screenshot", nullptr, false}}) {
        SCOPED_TRACE(c.what);
        enterPage();
        SnapshotLayerJsonEx* dialog = showFoodPhoto();
        ASSERT_NE(dialog, nullptr);
        // Both faults are introduced after the dialog has opened, so the showing succeeds and just
        // the album save fails.
        if (c.temporaryFolder) host.setTemporaryFolder(c.temporaryFolder);
        if (!c.screenshot) GXUtils::releaseLastScreenShot();
        const size_t dialogChildren = dialog->getChildrenCount();

        app.tapNode(dialogButton(dialog, "gamealbum"));
        EXPECT_TRUE(GameSaveData::getInstance()->getNewImageListFromFile().empty());
        EXPECT_EQ(dialog->getChildrenCount(), dialogChildren);
        EXPECT_TRUE(dialog->isEnabled());
        // With an empty folder the slot's path would shrink to its bare name, so this looks for a
        // file dropped into the working directory.
        EXPECT_FALSE(GXUtils::fileExists("cache_P004_2.png"));
        EXPECT_TRUE(app.logContains("album photo:"));
        // Restores the folder for the next row, which must fail for its missing screenshot only.
        host.setTemporaryFolder(app.writablePath());
    }
}

TEST_F(PBasePhotosTest, TheStarsComeAfterTheDishPhotoWasClosedByItsButtonOrLeftOpen) {
    struct Case {
        const char* what;
        bool photoOfThePageFirst;
        bool closeDishPhoto;
    };
    // Searches the page's children and returns null when there is no dialog, so it can also
    // confirm that a closed one has really left the page.
    const auto dishPhotoOnPage = [this]() -> SnapshotLayerJsonEx* {
        for (engine::Node* child : page->getChildren())
            if (auto* found = dynamic_cast<SnapshotLayerJsonEx*>(child)) return found;
        return nullptr;
    };
    // The rows combine two choices: whether the viewer was opened and closed before, and whether
    // the dish photo is closed or still open when the stars come.
    for (const Case& c : {Case{"closed", false, true}, Case{"left open", false, false},
                          Case{"a photo of the page, then the dish photo closed", true, true},
                          Case{"a photo of the page, then the dish photo left open", true, false}}) {
        SCOPED_TRACE(c.what);
        enterPage();
        if (c.photoOfThePageFirst) {
            app.tapNode(page->_cameraButton);
            app.step(0.6);
            ASSERT_TRUE(page->_snapshotLayer->isVisible());
            app.tapNode(viewerButton(kClose));
            app.step(0.1);
        }
        page->showGameFoodPhoto(page->getSceneJson(), false);
        app.step(1.0);
        SnapshotLayerJsonEx* dialog = dishPhotoOnPage();
        ASSERT_NE(dialog, nullptr);
        if (c.closeDishPhoto) {
            app.tapNode(dialogButton(dialog, "close"));
            app.step(1.0);
            ASSERT_EQ(dishPhotoOnPage(), nullptr) << "the dialog removes itself once closed";
        }

        int closes = 0;
        page->showStars(1, [&closes] { ++closes; });
        // `dialog` may be used only in this branch; in the other rows the node has already removed
        // itself and the pointer is stale.
        if (!c.closeDishPhoto) {
            EXPECT_FALSE(dialog->isVisible()) << "the stars hide the open photo";
        }
        app.step(2.1);
        EXPECT_EQ(closes, 1) << "without a stars layout the stars end at once";
        leave();
    }
}

TEST_F(PBasePhotosTest, TheAlbumPagesPhotoViewLabelsItsButtonsAndHasNoAlbumToFillItself) {
    enterPage();
    page->showP004Photo(kAlbumPicture);
    // `PhotoPage` replaces `pauseGame` with a counter, so this shows that the view asks for the
    // pause exactly once.
    EXPECT_EQ(page->pauses, 1);
    EXPECT_EQ(requests(ACTION_HIDE_ADS), 1u);
    SnapshotLayerJsonEx* view = nullptr;
    for (engine::Node* child : page->getChildren())
        if (auto* found = dynamic_cast<SnapshotLayerJsonEx*>(child)) view = found;
    ASSERT_NE(view, nullptr);
    // One step above the top HUD layer, so the view covers the HUD.
    EXPECT_EQ(view->getLocalZOrder(), page->_topHudLayer->getLocalZOrder() + 1);
    // The layout file holds only "?" for both labels, so these texts can come only from the
    // message rows.
    EXPECT_EQ(view->getLayerJson()->getSubLabel("showtxt")->getString(), "Show it");
    EXPECT_EQ(view->getLayerJson()->getSubLabel("sharetxt")->getString(), "Share it");
    app.step(1.0);

    app.tapNode(dialogButton(view, "gamealbum"));
    // Slot 2 is the one a dish photo fills first, so its absence, together with the empty list of
    // new images, shows that this tap saved nothing.
    EXPECT_FALSE(GXUtils::fileExists(albumFile(2)));
    EXPECT_TRUE(GameSaveData::getInstance()->getNewImageListFromFile().empty());
    app.tapNode(dialogButton(view, "share"));
    EXPECT_EQ(requests(ACTION_SHARE_PHOTO), 1u) << "its share button shares the viewed picture";
}

}  // namespace
