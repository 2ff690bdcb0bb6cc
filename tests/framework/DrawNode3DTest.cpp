#include <gtest/gtest.h>

#include "base/Ref.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/Scene.h"
#include "framework/DrawNode3D.h"
#include "support/TestApp.h"

namespace {

using engine::Vec2;
using engine::Vec3;

/// Counts its returns to the foreground.
class CountingDrawNode3D : public DrawNode3D {
public:
    static CountingDrawNode3D* create() { return engine::createAutoreleased<CountingDrawNode3D>(); }
    int foregroundCount = 0;

protected:
    void onComeToForeground() override {
        ++foregroundCount;
        DrawNode3D::onComeToForeground();
    }
};

const engine::Color4F kRed(1, 0, 0, 1);

class DrawNode3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        lines = CountingDrawNode3D::create();
        scene->addChild(lines);
        app.drawFullFrame();
        app.runScene(scene);
    }

    /// Vertical red lines one pixel wide through the centres of columns 10, 12, 14, ...
    void drawColumns(int count) {
        for (int i = 0; i < count; ++i) {
            const float x = 10.5f + 2.0f * static_cast<float>(i);
            lines->drawLine(Vec3(x, 100, 0), Vec3(x, 200, 0), kRed);
        }
    }
    bool columnIsRed(int i) const { return app.pixelAt(Vec2(10.5f + 2.0f * static_cast<float>(i), 150))[0] == 255; }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
    CountingDrawNode3D* lines = nullptr;
};

TEST_F(DrawNode3DTest, MoreThan512VerticesGrowTheBufferByDoublingAndAllLinesDraw) {
    EXPECT_EQ(lines->getCapacity(), 512);
    drawColumns(256);
    EXPECT_EQ(lines->getCapacity(), 512) << "exactly full";
    drawColumns(1);
    EXPECT_EQ(lines->getCapacity(), 1024);
    lines->clear();
    drawColumns(513);
    EXPECT_EQ(lines->getCapacity(), 2048);
    EXPECT_EQ(lines->getVertexCount(), 1026);
    app.stepFrames(1);

    EXPECT_TRUE(columnIsRed(0));
    EXPECT_TRUE(columnIsRed(512));
    EXPECT_EQ(app.pixelAt(Vec2(11.5f, 150))[0], 0) << "between two lines";
    const engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    EXPECT_EQ(renderer->getDrawnBatches(), 1u);
    EXPECT_EQ(renderer->getDrawnVertices(), 1026u);
}

TEST_F(DrawNode3DTest, BackInTheForegroundTheLinesRemainWithOneListener) {
    drawColumns(300);
    app.stepFrames(1);
    for (int trip = 1; trip <= 2; ++trip) {
        app.enterBackground();
        app.enterForeground();
        EXPECT_EQ(lines->foregroundCount, trip) << "one listener, however many trips";
    }
    EXPECT_EQ(lines->getVertexCount(), 600);
    EXPECT_EQ(lines->getCapacity(), 1024);
    lines->drawLine(Vec3(1000.5f, 100, 0), Vec3(1000.5f, 200, 0), kRed);
    app.stepFrames(1);
    EXPECT_TRUE(columnIsRed(0));
    EXPECT_TRUE(columnIsRed(299));
    EXPECT_EQ(app.pixelAt(Vec2(1000.5f, 150))[0], 255) << "a line added since";

    lines->clear();
    app.stepFrames(1);
    EXPECT_FALSE(columnIsRed(0));
}

}  // namespace
