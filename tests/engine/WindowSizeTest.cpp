/*
 * Checks how the view maps a frame in pixels to a design area in points, by starting a test app
 * per frame size and policy and reading the results from the Director and the view. The figures
 * tested follow from one scale factor: the visible size is the frame divided by it, and the
 * origins share out what is cut off. The last case reads the viewport from GL itself to show that
 * a reduced surface changes the drawing boxes and not the mapping.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "support/TestApp.h"

using namespace engine;

TEST(WindowSize, PoliciesGiveTheExpectedWindowVisibleRectScaleAndViewport) {
    // FIXED_HEIGHT scales by height: 1080 / 768 = 1.40625, so 2400 pixels are 1706.67 points wide.
    // NO_BORDER takes the larger ratio: for 2048x1536 that is max(1.503, 2) = 2, leaving 1024 of
    // 1363 points visible, 169.5 hidden on each side, and a viewport starting at -169.5 * 2 =
    // -339.
    struct Case {
        float frameW, frameH;
        ResolutionPolicy policy;
        Size window, visible;
        Vec2 origin;
        float scale;
        Vec2 viewportOrigin;
    } cases[] = {
        {2400, 1080, ResolutionPolicy::FIXED_HEIGHT, {1706.6667f, 768}, {1706.6667f, 768}, {0, 0}, 1.40625f, {0, 0}},
        {2340, 1080, ResolutionPolicy::FIXED_HEIGHT, {1664, 768}, {1664, 768}, {0, 0}, 1.40625f, {0, 0}},
        {1920, 1080, ResolutionPolicy::FIXED_HEIGHT, {1365.3334f, 768}, {1365.3334f, 768}, {0, 0}, 1.40625f, {0, 0}},
        {2048, 1536, ResolutionPolicy::NO_BORDER, {1363, 768}, {1024, 768}, {169.5f, 0}, 2.0f, {-339, 0}},
        {1024, 768, ResolutionPolicy::NO_BORDER, {1363, 768}, {1024, 768}, {169.5f, 0}, 1.0f, {-169.5f, 0}},
        {2400, 1080, ResolutionPolicy::NO_BORDER, {1363, 768}, {1363, 613.35f}, {0, 77.325f}, 1.760822f, {0, -136.156f}},
    };
    for (const Case& c : cases) {
        testsupport::TestApp::Options options;
        options.frameWidth = c.frameW;
        options.frameHeight = c.frameH;
        options.policy = c.policy;
        testsupport::TestApp app(options);
        Director* d = Director::getInstance();
        const std::string label = std::to_string(static_cast<int>(c.frameW)) + "x" + std::to_string(static_cast<int>(c.frameH));
        EXPECT_NEAR(d->getWinSize().width, c.window.width, 1e-2) << label;
        EXPECT_NEAR(d->getWinSize().height, c.window.height, 1e-2) << label;
        EXPECT_NEAR(d->getVisibleSize().width, c.visible.width, 1e-2) << label;
        EXPECT_NEAR(d->getVisibleSize().height, c.visible.height, 1e-2) << label;
        EXPECT_NEAR(d->getVisibleOrigin().x, c.origin.x, 1e-2) << label;
        EXPECT_NEAR(d->getVisibleOrigin().y, c.origin.y, 1e-2) << label;
        EXPECT_NEAR(app.view()->getScaleX(), c.scale, 1e-4) << label;
        // One scale serves both axes, hence the exact equality.
        EXPECT_EQ(app.view()->getScaleX(), app.view()->getScaleY()) << label;
        EXPECT_NEAR(app.view()->getViewPortRect().origin.x, c.viewportOrigin.x, 1e-1) << label;
        EXPECT_NEAR(app.view()->getViewPortRect().origin.y, c.viewportOrigin.y, 1e-1) << label;
    }
}

TEST(WindowSize, BeforeTheDesignResolutionIsSetTheWindowIsTheFrame) {
    testsupport::TestApp::Options options;
    options.frameWidth = 2340;
    options.frameHeight = 1080;
    options.policy = ResolutionPolicy::UNKNOWN;
    testsupport::TestApp app(options);
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(2340, 1080));
    // The start-up picks its policy from the frame's aspect ratio in single precision.
    const Size frame = app.view()->getFrameSize();
    // 2340 / 1080 is about 2.17; the f suffix keeps the comparison itself in float.
    EXPECT_TRUE(frame.width / frame.height > 1.7977778f);
}

// A smaller surface than the frame draws everything at a fraction of the pixels: the frame, the design
// mapping and touches stay the frame's; only the GL boxes shrink, and the full frame comes back on request.
TEST(WindowSize, ASmallSurfaceScalesOnlyTheGlBoxes) {
    testsupport::TestApp app;
    Director* director = Director::getInstance();
    app.runScene(Scene::create());
    EXPECT_EQ(app.view()->getFrameSize(), Size(1363, 768));
    EXPECT_EQ(director->getVisibleSize(), Size(1363, 768));
    EXPECT_EQ(app.view()->getSurfaceScale(), testsupport::TestApp::kSmallSurfaceScale);
    const auto viewport = [] {
        GLint box[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, box);
        return std::array<GLint, 4>{box[0], box[1], box[2], box[3]};
    };
    // A sixteenth of the frame: 768 / 16 = 48, and 1363 / 16 = 85.19 is cut to 85.
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, 85, 48}));
    app.view()->setScissorInPoints(400, 200, 160, 80);
    const Rect scissor = app.view()->getScissorRect();
    // In surface pixels y is 200 / 16 = 12.5, which becomes 12, and 12 * 16 gives 192; the other
    // values divide evenly.
    EXPECT_EQ(scissor, Rect(400, 192, 160, 80)) << "back in points, to whole surface pixels";
    EXPECT_EQ(app.view()->pointsToFramePixels(Rect(160, 80, 320, 160)), Rect(10, 5, 20, 10));
    EXPECT_THROW(app.pixelAt(Vec2(10, 10)), std::logic_error);

    app.drawFullFrame();
    // drawFullFrame only makes the request; pixels can be read after the next stepped frame.
    EXPECT_THROW(app.pixelAt(Vec2(10, 10)), std::logic_error) << "no full frame drawn yet";
    app.stepFrames(1);
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, 1363, 768}));
    EXPECT_EQ(app.pixelAt(Vec2(10, 10)), (std::array<uint8_t, 4>{0, 0, 0, 255}));
    EXPECT_EQ(director->getVisibleSize(), Size(1363, 768));
}
