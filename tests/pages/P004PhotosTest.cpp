// The album's frames: samples, photos from the temporary folder, their fill of the photo box, sparkles on
// new photos and the photo view; and an album whose layout cannot be used.

#include <string>

#include "app/PLoader.h"
#include "engine/textures/Texture2D.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "pages/P004Fixture.h"
#include "state/GameSaveData.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/ParticleFixtures.h"
#include "support/TempDir.h"
#include "ui/SnapshotLayerJsonEx.h"

namespace {

using p004test::kFrameLayoutScale;
using p004test::kPhotoBoxHeight;
using p004test::kPhotoBoxWidth;
using p004test::P004Test;
namespace art = placeholderart::album;

// Tests compare these with a frame's sprite file name to tell a bundled sample from a photo out of
// the temporary folder. The samples belong to slots 0 and 1.
constexpr const char* kSample1 = "game/03_minigames/p004/001.png";
constexpr const char* kSample2 = "game/03_minigames/p004/002.png";

GameSaveData* state() { return GameSaveData::getInstance(); }

class P004PhotosTest : public P004Test {
protected:
    // Folder and name are joined without a separator, so the folder's path has to end in one. The
    // slot is zero-based and not padded: slot 5 gives "cache_P004_5.png".
    std::string photoPath(int slot) const { return temporaryFolder.path() + "cache_P004_" + std::to_string(slot) + ".png"; }
    // Slots count on through the album, four frames to a page: slot 5 is page 5 / 4 = 1, frame 5 %
    // 4 = 1.
    GXSprite* frame(int slot) const { return page->getPhotoFrame(slot / 4, slot % 4); }
    /// The photo view the page shows, or null.
    SnapshotLayerJsonEx* photoView() const {
        // The search goes by type and looks at direct children only. The first match wins, so a
        // view left open by an earlier step would be returned again.
        for (engine::Node* child : page->getChildren())
            if (auto* view = dynamic_cast<SnapshotLayerJsonEx*>(child)) return view;
        return nullptr;
    }
};

TEST_F(P004PhotosTest, TheFirstOpeningShowsBothSamplesSparklingAndHidesTheOtherFrames) {
    ASSERT_NE(enterOpen(), nullptr);
    EXPECT_EQ(frame(0)->getSpriteFileName(), kSample1);
    EXPECT_EQ(frame(1)->getSpriteFileName(), kSample2);
    for (int slot = 0; slot < 12; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(frame(slot)->isVisible(), slot < 2);
        EXPECT_EQ(frame(slot)->getTag(), slot);
    }
    // Each picture fills the photo box at the frame's layout scale: the first sample is smaller than the box,
    // the second its size.
    EXPECT_FLOAT_EQ(frame(0)->getScaleX(), kPhotoBoxWidth / art::kSampleSizes[0].width * kFrameLayoutScale);
    // Each axis has its own ratio, so a picture whose proportions differ from the box's is
    // stretched to fill it.
    EXPECT_FLOAT_EQ(frame(0)->getScaleY(), kPhotoBoxHeight / art::kSampleSizes[0].height * kFrameLayoutScale);
    EXPECT_FLOAT_EQ(frame(1)->getScaleX(), kFrameLayoutScale);
    EXPECT_FLOAT_EQ(frame(1)->getScaleY(), kFrameLayoutScale);
    EXPECT_EQ(sparklesOn(frame(0)), 1);
    EXPECT_EQ(sparklesOn(frame(1)), 1);
    // Once for the two: the sound refuses to start while it sounds.
    EXPECT_EQ(plays("Common:016"), 1);
    EXPECT_FALSE(state()->isFirstInstallGameP004());

    // Started sounds add up over the test. Without this the first opening's play would still be
    // counted below, where none is expected.
    testsupport::clearStartedSounds();
    ASSERT_NE(enterOpen(), nullptr);
    EXPECT_EQ(sparklesOn(frame(0)), 0);
    EXPECT_EQ(sparklesOn(frame(1)), 0);
    EXPECT_EQ(plays("Common:016"), 0);
}

TEST_F(P004PhotosTest, ANewPhotoOnPage2SparklesWithItsSoundTheFirstTimeThePageIsTurnedTo) {
    // With the first opening marked as past, the samples neither sparkle nor sound, so the counts
    // below belong to the photo alone.
    state()->setFirstInstallGameP004(false);
    writePhoto(5);
    // Writing the picture and listing its slot as new are separate steps; the sparkle depends on
    // the list.
    state()->addNewImageToFile(5);
    // An endless sparkle, so that a second one would stand beside the first.
    testsupport::writeEmitterDot(app);
    testsupport::writeEmitter(app, "particles/deco004.plist");
    ASSERT_NE(enterOpen(), nullptr);
    GXSprite* photo = page->getPhotoFrame(1, 1);
    EXPECT_TRUE(photo->isVisible());
    EXPECT_EQ(photo->getSpriteFileName(), photoPath(5));
    EXPECT_FLOAT_EQ(photo->getScaleX(), kPhotoBoxWidth / p004test::kPhotoWidth * kFrameLayoutScale);
    EXPECT_FLOAT_EQ(photo->getScaleY(), kPhotoBoxHeight / p004test::kPhotoHeight * kFrameLayoutScale);
    // The book opens on page 0 and the photo is on page 1, so it is already shown in its frame but
    // keeps its new mark until its page is turned to.
    EXPECT_EQ(sparklesOn(photo), 0);
    EXPECT_EQ(plays("Common:016"), 0);
    EXPECT_TRUE(page->isNewGetImgage(5));

    turnTo(1);
    EXPECT_EQ(sparklesOn(photo), 1);
    EXPECT_EQ(plays("Common:016"), 1);
    EXPECT_FALSE(page->isNewGetImgage(5));

    turnTo(0);
    turnTo(1);
    // Since the emitter never ends, a count of 1 means that no second sparkle was added. One that
    // ran out by itself could hide a repeat.
    EXPECT_EQ(sparklesOn(photo), 1);
    EXPECT_EQ(plays("Common:016"), 1);
}

TEST_F(P004PhotosTest, ANewPhotoOnPage1SparklesSilentlyWhenTheBookOpens) {
    state()->setFirstInstallGameP004(false);
    writePhoto(2);
    state()->addNewImageToFile(2);
    ASSERT_NE(enterOpen(), nullptr);
    EXPECT_EQ(sparklesOn(frame(2)), 1);
    EXPECT_EQ(plays("Common:016"), 0);
    // Opening the book uses up the entry, so the next opening would find nothing new to sparkle.
    EXPECT_TRUE(state()->getNewImageListFromFile().empty());
}

TEST_F(P004PhotosTest, TheEleventhPhotoTakesTheFirstSamplesPlace) {
    int slot = -1;
    // The call is no plain getter: each one hands out the next slot. The samples leave ten of the
    // twelve frames free, so the eleventh photo is the first to land on a sample.
    for (int photo = 1; photo <= 11; ++photo) slot = state()->getP004AlbumIndex();
    ASSERT_EQ(slot, 0);
    writePhoto(slot);
    ASSERT_NE(enterOpen(), nullptr);
    EXPECT_EQ(frame(0)->getSpriteFileName(), photoPath(0));
    EXPECT_EQ(frame(1)->getSpriteFileName(), kSample2);
    // Only the sample left sparkles for the first opening.
    EXPECT_EQ(sparklesOn(frame(0)), 0);
    EXPECT_EQ(sparklesOn(frame(1)), 1);
    EXPECT_EQ(plays("Common:016"), 1);
}

TEST_F(P004PhotosTest, AnUnreadablePhotoCountsAsMissing) {
    // The same unreadable content goes to a slot with a sample and to one without: slot 0 falls
    // back to its sample, slot 3 has nothing to show and stays hidden.
    temporaryFolder.write("cache_P004_0.png", "not a picture");
    temporaryFolder.write("cache_P004_3.png", "not a picture");
    ASSERT_NE(enterOpen(), nullptr);
    EXPECT_EQ(frame(0)->getSpriteFileName(), kSample1);
    EXPECT_FALSE(frame(3)->isVisible());
    EXPECT_TRUE(app.logContains("cannot be read"));
}

TEST_F(P004PhotosTest, WithoutATemporaryFolderNoSlotHoldsAPhoto) {
    // A file found on the search paths must not be taken for slot 2.
    host.setTemporaryFolder("");
    // Joined to an empty folder name, slot 2's path would be just this bare name, which a lookup
    // among the assets could find. Slot 2 has no sample, so a visible frame could only come from
    // this file.
    app.writeAsset("cache_P004_2.png", testsupport::encodePng(testsupport::Pixels::filled(
                                           p004test::kPhotoWidth, p004test::kPhotoHeight, 200, 90, 40, 255)));
    ASSERT_NE(enterOpen(), nullptr);
    EXPECT_FALSE(frame(2)->isVisible());
    EXPECT_EQ(frame(0)->getSpriteFileName(), kSample1);
}

TEST_F(P004PhotosTest, AVisibleFrameOpensItsPictureInThePhotoViewButNotDuringATurn) {
    state()->setFirstInstallGameP004(false);
    writePhoto(4);
    ASSERT_NE(enterOpen(), nullptr);

    app.tapNode(frame(1));
    SnapshotLayerJsonEx* view = photoView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPictureSprite()->getTexture()->getPixelsWide(), art::kSampleSizes[1].width) << "the second sample";
    // The view has to go before the check during the turn, because photoView() would find it and
    // the expected null would fail.
    view->removeFromParent();

    turnTo(1);
    // The tab is tapped directly and only two frames are stepped, which leaves the turn back to
    // page 0 unfinished when frame 4 is tapped.
    app.tapNode(page->getPageTab(0));
    app.stepFrames(2);
    app.tapNode(frame(4));
    EXPECT_EQ(photoView(), nullptr) << "the turn is under way";
    app.step(p004test::kTurnTime);
    turnTo(1);
    app.tapNode(frame(4));
    view = photoView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPictureSprite()->getTexture()->getPixelsWide(), p004test::kPhotoWidth);
}

TEST_F(P004PhotosTest, AnAlbumWithoutItsLayoutOrANodeOfTheBookIsNotMade) {
    struct Case {
        const char* without;
        const char* logged;
    };
    const Case cases[] = {
        {"layout", "P004: no layout"},
        {"book_layer", "no \"book_layer\""},
        {"pasterlayer", "with a \"pasterlayer\""},
        {"save004", "no frame \"save004\""},
        {"page002", "no tab \"page002\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.without);
        // "layout" stands for the whole file, which is deleted. The other rows name a node, and
        // each writes the layout anew without it, so no row inherits the gap of the row before.
        if (std::string(c.without) == "layout") GXUtils::deleteFile(app.assetsPath() + P004::kLayoutFile);
        else app.writeAsset(P004::kLayoutFile, testsupport::layoutFile(art::albumLayout(c.without)));
        EXPECT_EQ(PLoader::getLoader(GAME_PHOTO_ALBUM)->getCreateSceneSelector()(nullptr), nullptr);
        EXPECT_TRUE(app.logContains(c.logged));
    }
}

}  // namespace
