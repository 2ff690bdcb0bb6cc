/*
 * Checks how GXUtils replaces the running scene, at once or through a fade, and how it starts a
 * particle system under a parent node. Both tests run on a TestApp. A requested scene is looked
 * for after a stepped frame, not straight after the call.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "engine/transitions/TransitionFade.h"
#include "framework/GXLayer.h"
#include "framework/GXUtils.h"
#include "support/ImageFixtures.h"
#include "support/ParticleFixtures.h"
#include "support/TestApp.h"
#include "GXTestNode.h"

using engine::Director;
using engine::Scene;
using engine::Vec2;

namespace {

TEST(GXUtilsScene, AZeroFadeReplacesAtOnceAndOtherwiseThroughATransition) {
    testsupport::TestApp app;
    Director* director = Director::getInstance();
    app.runScene(Scene::create());

    Scene* plain = Scene::create();
    GXUtils::showScene(plain, 0.0f);
    app.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), plain);

    // The transition itself is the running scene until its 0.5 seconds are over, so a step of 0.6
    // ends on the target.
    Scene* faded = Scene::create();
    GXUtils::showScene(faded, 0.5f);
    app.stepFrames(1);
    ASSERT_TRUE(director->getRunningScene()->isTransition());
    app.step(0.6);
    EXPECT_EQ(director->getRunningScene(), faded);

    // The overload without a fade time runs the scene it is given, here a ready-made transition of
    // 0.2 seconds.
    Scene* given = Scene::create();
    GXUtils::showScene(engine::TransitionFade::create(0.2f, given));
    app.stepFrames(1);
    EXPECT_TRUE(director->getRunningScene()->isTransition());
    app.step(0.3);
    EXPECT_EQ(director->getRunningScene(), given);

    // Both overloads ignore a null scene, and the running one stays.
    GXUtils::showScene(nullptr, 0.0f);
    GXUtils::showScene(nullptr);
    app.stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), given);
}

TEST(GXUtilsParticle, AParticleIsAddedUnderItsFileNamePlacedAsAsked) {
    testsupport::TestApp app;
    app.writeAsset("particles/dot.png", testsupport::encodePng(testsupport::Pixels::filled(8, 8, 255, 255, 255, 255)));
    const std::string file = "particles/sparkle.plist";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(testsupport::minimalEmitter(), app.assetsPath() + file));

    // A framework parent is centred on its content rectangle, which its framework child makes here.
    GXLayer* layer = engine::createAutoreleased<GXLayer>();
    layer->addChild(gxtest::TestGXNode::create(engine::Size(100.0f, 40.0f), Vec2(300.0f, 200.0f)));
    engine::Node* plain = engine::Node::create();
    plain->setContentSize(engine::Size(80.0f, 60.0f));
    // Centring on the GXLayer aims at the middle of its child: 300 + 100 / 2 = 350 and 200 + 40 /
    // 2 = 220. The plain node uses half its own content size, 40 and 30. The position (5, 6)
    // passed to the call counts in the uncentred case alone.
    const struct {
        engine::Node* parent;
        bool centred;
        Vec2 expected;
    } cases[] = {
        {layer, true, Vec2(350.0f, 220.0f)},
        {plain, true, Vec2(40.0f, 30.0f)},
        {plain, false, Vec2(5.0f, 6.0f)},
    };
    for (const auto& c : cases) {
        engine::ParticleSystemQuad* particle =
            GXUtils::playParticle(file, c.parent, 42, true, c.centred, Vec2(5.0f, 6.0f), 1.5f, 30.0f);
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(particle->getParent(), c.parent);
        EXPECT_EQ(particle->getName(), file);
        EXPECT_EQ(particle->getLocalZOrder(), 42);
        EXPECT_TRUE(particle->isAutoRemoveOnFinish());
        EXPECT_FLOAT_EQ(particle->getScale(), 1.5f);
        EXPECT_FLOAT_EQ(particle->getRotation(), 30.0f);
        EXPECT_FLOAT_EQ(particle->getPosition().x, c.expected.x);
        EXPECT_FLOAT_EQ(particle->getPosition().y, c.expected.y);
    }

    // A missing file and a null parent both give null, and the failed load adds no child.
    const size_t children = plain->getChildren().size();
    EXPECT_EQ(GXUtils::playParticle("particles/missing.plist", plain, 0, false, true, Vec2::ZERO, 1.0f, 0.0f), nullptr);
    EXPECT_EQ(plain->getChildren().size(), children);
    EXPECT_EQ(GXUtils::playParticle(file, nullptr, 0, false, true, Vec2::ZERO, 1.0f, 0.0f), nullptr);
}

}  // namespace
