// The photo dialog: the photo stretched over "pic", the close button and the back key, the action buttons
// and the channel that hides "show", the stamp, silence, and the layouts and photos it refuses.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/BuildSettings.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/nodes/labels/Label.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXLayerJson.h"
#include "framework/GXServiceActions.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "skeleton/Animation.h"
#include "skeleton/Skeleton.h"
#include "skeleton/Skin.h"
#include "skeleton/TrackEntry.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/SkeletonFixture.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"
#include "ui/SnapshotLayerJsonEx.h"

namespace {

using engine::Vec2;
using testsupport::LayoutObject;

constexpr const char* kLayout = "game/json/takepic.json";
constexpr const char* kPhoto = "photos/dish.png";
constexpr int kBackKey = 6;

/// The stamp skeleton: six skins "skin01".."skin06" of one region and a one-shot "animation" of 0.5 s.
std::string stampSkeletonJson() {
    std::string skins;
    for (int design = 1; design <= 6; ++design)
        skins += std::string(design > 1 ? ", " : "") + "\"skin0" + std::to_string(design) +
                 R"(": {"mark": {"mark": {"path": "body", "width": 64, "height": 32}}})";
    return R"({"bones": [{"name": "root"}], "slots": [{"name": "mark", "bone": "root", "attachment": "mark"}],
        "skins": {)" + skins + R"(},
        "animations": {"animation": {"bones": {"root": {"rotate": [
            {"time": 0, "angle": 0}, {"time": 0.5, "angle": 20}]}}}}})";
}

/// A running page and the photo layout: an 800 x 600 root centred on the window; "pic" 600 x 400 at (100, 150)
/// holding the editor's "savepic"; "close" at (760, 560); "spine_stamp"; "show" 100 x 100 at (100, 20) whose
/// first child, a 40 x 40 icon at (120, -20), reaches beyond it; "share" and "gamealbum" beside it; the label
/// "word001".
class SnapshotLayerJsonExTest : public ::testing::Test {
protected:
    SnapshotLayerJsonExTest() {
        engine::setJavaHost(&host);
        GXUtils::start();
        const auto picture = [this](const char* file, int width, int height) {
            app.writeAsset(file, testsupport::encodePng(testsupport::Pixels::filled(width, height, 90, 160, 60, 255)));
        };
        picture(kPhoto, 1363, 768);
        picture("pics/savepic.png", 600, 400);
        picture("pics/button.png", 100, 100);
        picture("pics/icon.png", 40, 40);
        skeletontest::writeFixtureFiles(app);
        app.writeAsset("skeleton/stamp.json", stampSkeletonJson());
        app.writeAsset("skeleton/stamp.atlas", skeletontest::fixtureAtlasText());
        app.writeAsset("sound/popup.mp3", testsupport::wavBytes(0.3));
        app.writeAsset("sound/close.mp3", testsupport::wavBytes(0.3));
        writeLayout(true);

        scene = engine::Scene::create();
        page = engine::Layer::create();
        scene->addChild(page);
        app.runScene(scene);
    }
    ~SnapshotLayerJsonExTest() override { engine::setJavaHost(nullptr); }

    void writeLayout(bool withClose) const {
        using testsupport::sprite;
        LayoutObject pic = testsupport::panel("pic").position(100, 150).size(600, 400);
        pic.child(sprite("savepic", "pics/savepic.png").anchor(0, 0).size(600, 400));
        LayoutObject show = sprite("show", "pics/button.png").position(100, 20).anchor(0, 0).size(100, 100);
        show.child(sprite("showicon", "pics/icon.png").position(120, -20).anchor(0, 0).size(40, 40));
        LayoutObject root = testsupport::panel("root").size(800, 600);
        root.child(pic)
            .child(LayoutObject("TRSpineObjectData", "spine_stamp").file("JsonFile", "skeleton/stamp.json").position(400, 300))
            .child(show)
            .child(sprite("share", "pics/button.png").position(350, 20).anchor(0, 0).size(100, 100))
            .child(sprite("gamealbum", "pics/button.png").position(550, 20).anchor(0, 0).size(100, 100))
            .child(testsupport::text("word001", "old"));
        if (withClose) root.child(sprite("close", "pics/button.png").position(760, 560).anchor(0.5, 0.5).size(80, 80));
        app.writeAsset(kLayout, testsupport::layoutFile(root));
    }

    /// The dialog of the layout on the photo file, on the page at z 7, its show animation over.
    SnapshotLayerJsonEx* shown() {
        SnapshotLayerJsonEx* dialog = SnapshotLayerJsonEx::snapShow(kLayout, std::string(kPhoto), page, 7);
        EXPECT_NE(dialog, nullptr);
        app.step(1.0);
        return dialog;
    }

    size_t bannerRequests() const { return host.requestsFor(ACTION_SHOW_ADS).size(); }

    engine::TestJavaHost host;
    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
    engine::Layer* page = nullptr;
};

TEST_F(SnapshotLayerJsonExTest, PhotoFillsThePictureAreaInPlaceOfThePlaceholder) {
    app.drawFullFrame();
    SnapshotLayerJsonEx* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), page);
    EXPECT_EQ(dialog->getLocalZOrder(), 7);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_EQ(dialog->getAnimationType(), SnapshotLayerJsonEx::kAnimationKind);

    GXLayerJson* layout = dialog->getLayerJson();
    EXPECT_EQ(layout->getPosition(), Vec2(1363.0f / 2, 768.0f / 2));
    EXPECT_EQ(layout->getSubSprite("savepic"), nullptr);
    GXLayer* area = layout->getSubLayer("pic");
    ASSERT_EQ(area->getChildrenCount(), 1u);
    GXSprite* photo = dialog->getPictureSprite();
    EXPECT_EQ(area->getChildren().front(), photo);
    EXPECT_EQ(photo->getBlendFunc(), engine::BlendFunc::DISABLE);

    const engine::Size scale = dialog->getImageScale();
    EXPECT_FLOAT_EQ(scale.width, 600.0f / 1363.0f);
    EXPECT_FLOAT_EQ(scale.height, 400.0f / 768.0f);
    // The root's lower-left corner stands at (281.5, 84); the area's centre is 400 x 350 into it.
    const Vec2 centre = dialog->getImagePos();
    EXPECT_NEAR(centre.x, 281.5f + 400.0f, 0.01f);
    EXPECT_NEAR(centre.y, 84.0f + 350.0f, 0.01f);
    // Opaque photo pixels at the area's centre, over the dimmed page.
    const auto pixel = app.pixelAt(centre);
    EXPECT_NEAR(pixel[0], 90, 3);
    EXPECT_NEAR(pixel[1], 160, 3);
}

TEST_F(SnapshotLayerJsonExTest, RefusesLayoutsWithoutPictureAreaAndMissingOrEmptyPhotos) {
    app.writeAsset("game/json/nopic.json",
                   testsupport::layoutFile(testsupport::panel("root").size(800, 600).child(testsupport::panel("area"))));
    engine::Texture2D* photo = engine::Director::getInstance()->getTextureCache()->addImage(kPhoto);
    auto* empty = new engine::Texture2D();
    empty->autorelease();
    const struct {
        const char* what;
        std::string layout;
        engine::Texture2D* texture;
    } cases[] = {
        {"no layout file", "game/json/missing.json", photo},
        {"no pic layer", "game/json/nopic.json", photo},
        {"no texture", kLayout, nullptr},
        {"texture of size 0", kLayout, empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SnapshotLayerJsonEx::snapShow(c.layout, c.texture, page, 7), nullptr);
    }
    EXPECT_EQ(SnapshotLayerJsonEx::snapShow(kLayout, std::string("photos/missing.png"), page, 7), nullptr);
    EXPECT_EQ(page->getChildrenCount(), 0u);
}

TEST_F(SnapshotLayerJsonExTest, CloseButtonAndBackKeyBringTheBannerBackAndCloseWithKindFour) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close tapped");
        SnapshotLayerJsonEx* dialog = shown();
        ASSERT_NE(dialog, nullptr);
        GXSprite* close = dialog->getLayerJson()->getSubSprite("close");
        EXPECT_EQ(close->getTag(), 3104);
        const size_t before = bannerRequests();
        if (byBackKey) app.keyReleased(kBackKey);
        else app.tapNode(close);
        app.stepFrames(1);
        EXPECT_EQ(bannerRequests(), before + 1);
        EXPECT_FALSE(dialog->getLayerJson()->isEnabled());
        app.step(1.0);
        EXPECT_EQ(page->getChildrenCount(), 0u);
    }
}

TEST_F(SnapshotLayerJsonExTest, WithoutCloseButtonTheBackKeyClosesWithoutBanner) {
    writeLayout(false);
    SnapshotLayerJsonEx* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    int closed = 0;
    dialog->setOnDialogClose([&closed](TRModalDialog*) { ++closed; });
    app.keyReleased(kBackKey);
    app.step(1.0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(bannerRequests(), 0u);
    EXPECT_EQ(page->getChildrenCount(), 0u);
}

TEST_F(SnapshotLayerJsonExTest, ActionButtonsAreTaggedAndReportTapsAlsoOnTheFirstChild) {
    const struct {
        std::string store;
        bool showVisible;
    } cases[] = {{"GOOGLE_PLAY", true}, {buildsettings::kHideShowButtonStore, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.store);
        GXUtils::resetServicesStateForTesting();
        GXUtils::start();
        host.setStoreName(c.store);
        SnapshotLayerJsonEx* dialog = shown();
        ASSERT_NE(dialog, nullptr);
        std::vector<int> taps;
        dialog->setOnButtonClick([&taps](engine::Node* node, GXTouchEvent*) { taps.push_back(node->getTag()); });
        GXLayerJson* layout = dialog->getLayerJson();
        GXSprite* show = layout->getSubSprite("show");
        EXPECT_EQ(show->isVisible(), c.showVisible);
        EXPECT_EQ(show->getEffectOpacity(), 128);
        EXPECT_EQ(show->getCustomizeTouchRect(), engine::Rect(0, -20, 160, 120));

        // Inside the icon beyond the button, then the other two.
        app.tap(show->convertToWorldSpace(Vec2(150, -10)));
        app.tapNode(layout->getSubSprite("share"));
        app.tapNode(layout->getSubSprite("gamealbum"));
        app.stepFrames(2);
        const std::vector<int> expected =
            c.showVisible ? std::vector<int>{115, 104, 20171027} : std::vector<int>{104, 20171027};
        EXPECT_EQ(taps, expected);
        dialog->removeFromParent();
    }
}

TEST_F(SnapshotLayerJsonExTest, StampWaitsHiddenThenPlaysOnceWithOneOfSixDesigns) {
    SnapshotLayerJsonEx* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    GXSkeletonAnimation* stamp = dialog->getLayerJson()->getSubSkeleton("spine_stamp");
    EXPECT_FALSE(stamp->isVisible());
    EXPECT_EQ(stamp->getCurrent(0), nullptr);

    std::set<std::string> designs;
    for (int shot = 0; shot < 30; ++shot) {
        dialog->showStampAni();
        ASSERT_NE(stamp->getSkeleton()->getSkin(), nullptr);
        designs.insert(stamp->getSkeleton()->getSkin()->getName());
        const engine::TrackEntry* entry = stamp->getCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getAnimation().getName(), "animation");
        EXPECT_FALSE(entry->getLoop());
    }
    EXPECT_TRUE(stamp->isVisible());
    EXPECT_GT(designs.size(), 1u);
    for (const std::string& design : designs) EXPECT_TRUE(design >= "skin01" && design <= "skin06") << design;
}

TEST_F(SnapshotLayerJsonExTest, LabelsAreSetByNameAndTheDialogStaysSilent) {
    SnapshotLayerJsonEx* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    dialog->setButtonLabelString("word001", "Show");
    dialog->setButtonLabelString("word009", "nobody");
    EXPECT_EQ(dialog->getLayerJson()->getSubLabel("word001")->getString(), "Show");

    dialog->close(-1);
    app.step(1.0);
    EXPECT_TRUE(engine::AudioEngine::getNullOutput()->events().empty());
}

}  // namespace
