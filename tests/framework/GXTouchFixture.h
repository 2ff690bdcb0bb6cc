#pragma once
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "framework/GXBase.h"
#include "framework/GXTestNode.h"
#include "support/TestApp.h"

namespace gxtest {

/// A running scene for touch tests; every test must leave no finger held by a framework node.
class GXTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<testsupport::TestApp>();
        scene_ = engine::Scene::create();
        app_->runScene(scene_);
    }

    void TearDown() override {
        EXPECT_EQ(GXBase::globalMovingTouchId, -1);
        app_.reset();
    }

    /// A recording node of 100 x 100 points at `origin` in the scene, with press looks logged.
    TestGXNode* addNode(bool click, bool move, const engine::Vec2& origin = engine::Vec2(100.0f, 100.0f)) {
        TestGXNode* node = TestGXNode::create(engine::Size(100.0f, 100.0f), origin);
        node->recordCallbacks(click, move);
        // Only the opacity half of the press look is logged: "opacity:200" on, "opacity:255" off.
        node->setEffectColorEnabled(false);
        scene_->addChild(node);
        return node;
    }

    testsupport::TestApp& app() { return *app_; }

    std::unique_ptr<testsupport::TestApp> app_;
    engine::Scene* scene_ = nullptr;
};

using Strings = std::vector<std::string>;

}  // namespace gxtest
