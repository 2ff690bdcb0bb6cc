#include <algorithm>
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
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "framework/GXButton.h"
#include "framework/GXGraphics.h"
#include "framework/GXJavaActions.h"
#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "state/SoundLog.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;
using pbasetest::PhotoPageTest;
using pbasetest::PhotoPage;

constexpr int kClose = TOOLBAR_BUTTON_CLOSE;
constexpr int kContest = 115;
constexpr int kShare = 104;
constexpr int kMail = 102;
constexpr int kSaveToAlbum = 110;
/// Where the stamp lands: its lower right corner 20 points in from the visible rectangle's lower right.
const Vec2 kInsideStamp(1363.0f - 20.0f - 10.0f, 20.0f + 10.0f);

/// The page base's art with the photo layer's: frame, flash, stamp (a red square), the layer's buttons and
/// the photo sounds; the Java side names the writable folder as its temporary folder.
class PBasePhotosTest : public PhotoPageTest {
protected:
    PBasePhotosTest() {
        const auto picture = [this](const std::string& file, int side, uint8_t red) {
            app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(side, side, red, 40, 40, 255)));
        };
        app.writeAsset(TRSnapshotLayer::kBackgroundFile,
                       testsupport::encodePng(testsupport::Pixels::filled(200, 100, 250, 250, 250, 255)));
        picture(TRSnapshotLayer::kFlashFile, 4, 255);
        picture("appIcon.png", 20, 255);
        for (const char* name : {"close", "contest", "facebook", "email", "photos"}) {
            picture(std::string("button/snapshot/") + name + ".png", 60, 30);
            picture(std::string("button/snapshot/") + name + "_selected.png", 60, 30);
        }
        statetest::writeSounds(app, {"Common:camera", "Common:close"}, 0.2);
        host.setTemporaryFolder(app.writablePath());
    }

    /// A sort-food page whose entry HUD has arrived.
    PhotoPage* enterPage() { return enterPhotoPage(GAME_SORT_FOOD, 1.2); }

    /// The photo, its flash over.
    void takePhoto() {
        page->showSnapshot("ignored");
        app.step(0.6);
    }

    GXButton* viewerButton(int tag) const { return dynamic_cast<GXButton*>(page->_snapshotLayer->getChildByTag(tag)); }

    std::vector<int> viewerButtonTags() const {
        std::vector<int> tags;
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
    EXPECT_EQ(std::count_if(page->getChildren().begin(), page->getChildren().end(),
                            [](engine::Node* child) { return dynamic_cast<TRSnapshotLayer*>(child) != nullptr; }),
              1);
}

INSTANTIATE_TEST_SUITE_P(Channels, PBasePhotosStoreTest, ::testing::Bool());

TEST_F(PBasePhotosTest, TheStampIsInThePhotoOnlyAndTheHudComesBackAfterIt) {
    enterPage();
    ASSERT_TRUE(page->_cameraButton->isVisible());
    ASSERT_FALSE(page->_nextButton->isVisible());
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
    for (engine::Node* item : std::vector<engine::Node*>{page->_homeButton, page->_cameraButton, page->_heart,
                                                         page->_level, page->getStarProgressBar()})
        EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(requests(ACTION_HIDE_ADS), 1u);
    EXPECT_EQ(requests(ACTION_HIDE_MORE_GAME_BUTTON), 1u);

    // The page brings its next button in while the photo shows.
    app.step(0.6);
    page->_nextButton->setVisible(true);
    app.tapNode(viewerButton(kClose));
    EXPECT_TRUE(sounded("Common:close"));
    EXPECT_FALSE(page->_snapshotLayer->isVisible());
    for (engine::Node* item : std::vector<engine::Node*>{page->_homeButton, page->_cameraButton, page->_nextButton,
                                                         page->_heart, page->_level, page->getStarProgressBar()})
        EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(requests(ACTION_SHOW_INTERSTITIAL), 1u);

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
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.before << c.during);
        page->_nextButton->setVisible(c.before);
        takePhoto();
        EXPECT_FALSE(page->_nextButton->isVisible());
        page->_nextButton->setVisible(c.during);
        page->_snapshotLayer->hide(true);
        EXPECT_EQ(page->_nextButton->isVisible(), c.after);
    }
}

TEST_F(PBasePhotosTest, ShareAndMailSendTheSavedPhotoAndTheAlbumSaveIsThrottled) {
    enterPage();
    takePhoto();
    const std::string path = app.writablePath() + "screenshot.jpg";

    app.tapNode(viewerButton(kShare));
    ASSERT_EQ(requests(ACTION_SHARE_PHOTO), 1u);
    EXPECT_EQ(host.requestsFor(ACTION_SHARE_PHOTO)[0].payload,
              std::string(buildsettings::kSocialAppId) + "|" + path + "|");
    EXPECT_TRUE(GXUtils::fileExists(path));

    // A template of the table's form: recipient, subject and body fields, each ended by "|".
    using Settings = ConfigDataTemplate<CommonTemplate>;
    Settings::Release();
    ASSERT_TRUE(Settings::needsBuild());
    Settings::add({"Google:EMAIL_SHARE", "|Hi|Get it at %s or %s|"});
    Settings::add({"Google:THIS_APP_STORE_URL_LONG", "https://store/x"});
    app.tapNode(viewerButton(kMail));
    ASSERT_EQ(requests(ACTION_SEND_EMAIL), 1u);
    EXPECT_EQ(host.requestsFor(ACTION_SEND_EMAIL)[0].payload,
              "|Hi|Get it at https://store/x or https://store/x|" + path);
    EXPECT_EQ(events(), (std::vector<std::string>{"email"}));

    host.clearRequests();
    app.tapNode(viewerButton(kSaveToAlbum));
    app.step(1.5);
    app.tapNode(viewerButton(kSaveToAlbum));
    EXPECT_EQ(requests(ACTION_ALBUM_SAVE_END), 1u) << "the second tap within 2 s does nothing";
    EXPECT_EQ(events(), (std::vector<std::string>{"SaveToPhotos"}));
    app.step(0.6);
    app.tapNode(viewerButton(kSaveToAlbum));
    EXPECT_EQ(requests(ACTION_ALBUM_SAVE_END), 2u);
    EXPECT_TRUE(page->_snapshotLayer->isVisible()) << "the row's taps leave the photo open";
}

}  // namespace
