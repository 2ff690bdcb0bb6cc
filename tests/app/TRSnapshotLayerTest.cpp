/*
 * Checks a viewer that shows a photo in a frame with a close button and a row of share buttons,
 * optionally after a flash. The fixture writes pictures of known size, so the tests can work out
 * scales and positions by hand from the window's size. A test makes the viewer, adds it to the
 * scene, calls snapShow and reads the children's places; closing it hides it, and it can then be
 * shown again. Taps and the back key end up in one record, told apart by whether an event came
 * with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/trkit/TRSnapshotLayer.h"
#include "app/trkit/TRToolbar.h"
#include "app/trkit/ToolbarButtonTag.h"
#include "engine/Scene.h"
#include "engine/nodes/Sprite.h"
#include "framework/GXButton.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"

using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

constexpr int kClose = TOOLBAR_BUTTON_CLOSE;
constexpr int kBackKey = 6;

// A picture of one colour; the tests depend on its size alone.
std::string png(int width, int height) {
    return testsupport::encodePng(testsupport::Pixels::filled(width, height, 200, 120, 40, 255));
}

// The sums in the tests use this width and height directly as the viewer's screen, so a new window
// size means new expected numbers.
testsupport::TestApp::Options window(float width, float height) {
    testsupport::TestApp::Options options;
    options.frameWidth = width;
    options.frameHeight = height;
    options.policy = engine::ResolutionPolicy::UNKNOWN;
    return options;
}

/// A running scene and the viewer's pictures: a 200 x 100 frame, a flash, a 40 x 40 close button and 60 x 40
/// share buttons with their pressed pictures, and photos of 400 x 300 and 1600 x 300 pixels. Every tap the
/// viewer reports is recorded as "<tag>", with " key" when it came without an event.
class TRSnapshotLayerTest : public ::testing::Test {
protected:
    explicit TRSnapshotLayerTest(const testsupport::TestApp::Options& options = window(1363, 768)) : app(options) {
        // The frame picture has to be there before a viewer is made, because create() returns null
        // without it.
        app.writeAsset(TRSnapshotLayer::kBackgroundFile, png(200, 100));
        app.writeAsset(TRSnapshotLayer::kFlashFile, png(4, 4));
        app.writeAsset("pics/close.png", png(40, 40));
        app.writeAsset("pics/share.png", png(60, 40));
        app.writeAsset("pics/share_selected.png", png(60, 40));
        app.writeAsset("pics/photo.png", png(400, 300));
        app.writeAsset("pics/wide.png", png(1600, 300));
        scene = engine::Scene::create();
        app.runScene(scene);
    }

    /// A viewer with a close button and `shares` share buttons (tags 1, 2, ...), not yet in the scene.
    TRSnapshotLayer* makeViewer(int shares) {
        viewer = TRSnapshotLayer::create([this](engine::Node* node, GXTouchEvent* event) {
            record.push_back(std::to_string(node->getTag()) + (event ? "" : " key"));
        });
        viewer->addButton("pics/close.png", kClose, 1.0f, 0, 0, nullptr, nullptr, 0);
        // "_" and "selected" lead to the pressed picture, pics/share_selected.png. At scale 0.7 a
        // 60 x 40 button measures 42 x 28, and that width is used in the position checks.
        for (int tag = 1; tag <= shares; ++tag)
            shareButtons.push_back(viewer->addButton("pics/share.png", tag, 0.7f, 0, 0, "_", "selected", 0));
        return viewer;
    }

    GXButton* close() const { return dynamic_cast<GXButton*>(viewer->getChildByTag(kClose)); }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
    TRSnapshotLayer* viewer = nullptr;
    std::vector<GXButton*> shareButtons;
    Strings record;
};

// The same fixture in a window higher than wide, where the frame is fitted to the width instead of
// the height.
class TRSnapshotLayerPortraitTest : public TRSnapshotLayerTest {
protected:
    TRSnapshotLayerPortraitTest() : TRSnapshotLayerTest(window(600, 1000)) {}
};

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(TRSnapshotLayerPortraitTest, OneButtonStandsRightAlignedUnderThePhoto) {
    scene->addChild(makeViewer(1));
    // Passing false leaves out the flash, so the layout is complete when the call returns and
    // needs no step.
    viewer->snapShow("pics/photo.png", false);
    // Frame x scale 600 / 200 = 3, y scale (200 x 3 x 300 / 400 - 15) / 100 = 4.35: 600 x 435 centred, from
    // y 282.5 to 717.5. Photo scale 600 / 400 x 0.8 = 1.2: 480 x 360, top at 717.5 - (600 - 48 - 480) / 2.
    engine::Sprite* photo = viewer->getSnapshotSprite();
    ASSERT_NE(photo, nullptr);
    const engine::Rect p = photo->getBoundingBox();
    EXPECT_NEAR(p.size.width, 480.0f, 0.01f);
    EXPECT_NEAR(p.getMaxY(), 681.5f, 0.01f);
    EXPECT_NEAR(p.getMinX(), 60.0f, 0.01f);
    // In the tall window the close button hangs by its upper right corner, 5 in from the screen's
    // right edge at 600 and level with the frame's top at 717.5.
    expectNear(close()->getPosition(), Vec2(595.0f, 717.5f));
    expectNear(close()->getAnchorPoint(), Vec2(1.0f, 1.0f));
    // Halfway between the photo's bottom (321.5) and 34 x 4.35 above the frame's bottom (430.4).
    expectNear(shareButtons[0]->getPosition(), Vec2(540.0f - 21.0f - 20.0f, 321.5f - (321.5f - 430.4f) / 2.0f));
    EXPECT_TRUE(shareButtons[0]->isVisible());
    EXPECT_TRUE(viewer->isVisible());
}

TEST_F(TRSnapshotLayerTest, ThreeButtonsLeaveFourEqualGapsAcrossThePhoto) {
    scene->addChild(makeViewer(3));
    viewer->snapShow("pics/photo.png", false);
    // Frame y scale 768 / 100 = 7.68, x scale (100 x 7.68 x 400 / 300 - 20) / 200 = 5.02: 1004 x 768.
    // Photo scale 768 / 300 x 0.775 = 1.984: 793.6 x 595.2, top at 768 - (768 - 595.2) x 0.4.
    const engine::Rect p = viewer->getSnapshotSprite()->getBoundingBox();
    EXPECT_NEAR(p.size.width, 793.6f, 0.01f);
    EXPECT_NEAR(p.getMaxY(), 698.88f, 0.01f);
    EXPECT_NEAR(p.getMidX(), 681.5f, 0.01f);
    // The frame's right edge is at 681.5 + 1004 / 2 = 1183.5. The button stands 66 frame pixels in
    // from it and 42 down from the top, each multiplied by the scale of its axis: about (852.18,
    // 445.44).
    expectNear(close()->getPosition(), Vec2(1183.5f - 66.0f * 5.02f, 768.0f - 42.0f * 7.68f));

    const float width = 60.0f * 0.7f;
    // Three buttons of 42 leave 793.6 - 126 = 667.6, which makes four gaps of 166.9. In the loop
    // left starts at the photo's left edge and then moves on to the right edge of the button just
    // checked.
    const float gap = (793.6f - 3 * width) / 4.0f;
    float left = p.getMinX();
    for (GXButton* button : shareButtons) {
        EXPECT_NEAR(button->getPositionX() - width / 2.0f - left, gap, 0.01f) << button->getTag();
        EXPECT_NEAR(button->getPositionY(), shareButtons[0]->getPositionY(), 1e-4f);
        left = button->getPositionX() + width / 2.0f;
    }
    EXPECT_NEAR(p.getMaxX() - left, gap, 0.01f) << "the last gap reaches the photo's right edge";
    EXPECT_FLOAT_EQ(viewer->getScale(), 1.0f);
}

TEST_F(TRSnapshotLayerTest, AFrameWiderThanTheScreenShrinksTheViewer) {
    scene->addChild(makeViewer(2));
    // A frame of 4076 on a screen of 1363 scales the whole viewer to about 0.334, while a frame
    // that fits leaves the scale at 1.
    viewer->snapShow("pics/wide.png", false);
    // x scale (100 x 7.68 x 1600 / 300 - 20) / 200 = 20.38: a frame 4076 wide.
    EXPECT_NEAR(viewer->getScale(), 1363.0f / 4076.0f, 1e-4f);
}

TEST_F(TRSnapshotLayerTest, TheFlashKeepsTheControlsAwayForAHalfSecond) {
    scene->addChild(makeViewer(1));
    viewer->snapShow("pics/photo.png", true);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(close()->isVisible());
    EXPECT_FALSE(viewer->getSnapshotSprite()->isVisible());
    // The steps check 0.4 s and 0.6 s, either side of the half second. Before it the viewer itself
    // is visible, but its photo and close button are not.
    app.step(0.4);
    EXPECT_FALSE(close()->isEnabled());
    app.tapNode(close());
    EXPECT_TRUE(record.empty()) << "nothing takes the tap during the flash";
    EXPECT_TRUE(viewer->isVisible());

    app.step(0.2);
    EXPECT_TRUE(close()->isVisible());
    EXPECT_TRUE(shareButtons[0]->isEnabled());
    app.tapNode(close());
    EXPECT_EQ(record, Strings{"3104"});
    EXPECT_FALSE(viewer->isVisible());
    // A closed viewer also disables its button, so that it takes no taps while hidden.
    EXPECT_FALSE(close()->isEnabled());
}

TEST_F(TRSnapshotLayerTest, TheBackKeyClosesAShownViewerAndPassesOnWhileItIsHidden) {
    int pageBackKeys = 0;
    scene->addChild(TRToolbar::createBackKey([&pageBackKeys] { ++pageBackKeys; }), 0);
    // Placed above the page's back key node, 10 against 0. While shown, the viewer takes the key
    // and the page's counter stays at 0.
    scene->addChild(makeViewer(1), 10);
    viewer->snapShow("pics/photo.png", false);

    app.keyReleased(kBackKey);
    EXPECT_EQ(record, Strings{"3104 key"});
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(pageBackKeys, 0);

    app.step(1.0);
    app.keyReleased(kBackKey);
    EXPECT_EQ(record, Strings{"3104 key"});
    EXPECT_EQ(pageBackKeys, 1);
}

TEST_F(TRSnapshotLayerTest, ASecondShowReplacesThePhoto) {
    scene->addChild(makeViewer(0));
    viewer->snapShow("pics/photo.png", false);
    engine::Sprite* first = viewer->getSnapshotSprite();
    // Keeps the old sprite alive after the viewer drops it, so its parent can still be read and
    // the new sprite can't land at the same address. The release at the end balances it.
    first->retain();
    viewer->hide(false);
    viewer->snapShow("pics/wide.png", false);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(viewer->getSnapshotSprite(), first);
    EXPECT_EQ(viewer->getSnapshotSprite()->getParent(), viewer);
    first->release();
}

TEST_F(TRSnapshotLayerTest, AButtonHiddenBeforeTheFirstEntryStaysHidden) {
    makeViewer(2);
    // Has to come before the viewer enters the scene for the first time. Two rounds then show that
    // neither snapShow nor hide brings the button back.
    shareButtons[0]->setVisible(false);
    scene->addChild(viewer);
    for (int round = 0; round < 2; ++round) {
        viewer->snapShow("pics/photo.png", false);
        EXPECT_FALSE(shareButtons[0]->isVisible()) << round;
        EXPECT_TRUE(shareButtons[1]->isVisible()) << round;
        viewer->hide(false);
    }
    EXPECT_TRUE(record.empty()) << "hide without notify reports nothing";
}

TEST_F(TRSnapshotLayerTest, MissingPicturesAndCapturesAreRefused) {
    EXPECT_EQ(makeViewer(0)->addButton("pics/none.png", 5, 1.0f, 0, 0, nullptr, nullptr, 0), nullptr);
    // The refused button leaves no child behind. makeViewer() has set viewer, which is why it can
    // be used here.
    EXPECT_EQ(viewer->getChildByTag(5), nullptr);

    scene->addChild(viewer);
    // A null picture keeps the viewer hidden, creates no sprite and leaves a line in the log.
    viewer->show(nullptr, false);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(viewer->getSnapshotSprite(), nullptr);
    EXPECT_TRUE(app.logContains("show: no picture to show"));
}

// Does without the fixture, whose constructor writes a valid frame picture. A new app in each
// round keeps the files of one round out of the next.
TEST(TRSnapshotLayerFrameTest, AViewerWithoutItsFrameIsNotMade) {
    for (const char* content : {"", "not a picture"}) {
        testsupport::TestApp app;
        // The file is written for non-empty content alone, so the loop can try a missing frame as
        // well as one that does not decode.
        if (*content) app.writeAsset(TRSnapshotLayer::kBackgroundFile, content);
        EXPECT_EQ(TRSnapshotLayer::create(nullptr), nullptr) << content;
    }
}

}  // namespace
