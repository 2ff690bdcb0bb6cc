#pragma once
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/TestApp.h"

namespace actiontest {

/// A running scene with one node in it, stepped in 1/60 s frames.
class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        app.runScene(scene);
        node = engine::Node::create();
        scene->addChild(node);
    }

    testsupport::TestApp app;
    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

}  // namespace actiontest
