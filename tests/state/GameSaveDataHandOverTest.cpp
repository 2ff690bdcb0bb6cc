#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "framework/GXLayer.h"
#include "state/GameSaveData.h"
#include "support/TestApp.h"

namespace {

using engine::Vec2;

struct HandOver {
    const char* name;
    void (GameSaveData::*save)(GXLayer*);
    GXLayer* (GameSaveData::*get)() const;
    void (GameSaveData::*clear)();
};

const HandOver kHandOvers[] = {
    {"dish", &GameSaveData::saveMiniGameFood, &GameSaveData::getMiniGameFood, &GameSaveData::clearMiniGameFood},
    {"bagel shape", &GameSaveData::saveMiniGameShape, &GameSaveData::getMiniGameShape,
     &GameSaveData::clearMiniGameShape},
};

GXLayer* newLayer() { return engine::createAutoreleased<GXLayer>(); }

}  // namespace

TEST(GameSaveDataHandOver, ASavedLayerLeavesItsPageAndOutlivesItUntilTheReceiverReleasesIt) {
    for (const HandOver& handOver : kHandOvers) {
        SCOPED_TRACE(handOver.name);
        testsupport::TestApp app;
        GameSaveData* state = GameSaveData::getInstance();
        EXPECT_EQ((state->*handOver.get)(), nullptr);

        engine::Scene* scene = engine::Scene::create();
        GXLayer* page = newLayer();
        GXLayer* layer = newLayer();
        scene->addChild(page);
        page->addChild(layer);
        app.runScene(scene);
        layer->runAction(engine::RepeatForever::create(engine::MoveBy::create(1.0f, Vec2(60, 0))));
        app.stepFrames(2);
        ASSERT_EQ(layer->getNumberOfRunningActions(), 1);

        (state->*handOver.save)(layer);
        EXPECT_EQ((state->*handOver.get)(), layer);
        EXPECT_EQ(layer->getParent(), nullptr);
        EXPECT_EQ(layer->getReferenceCount(), 1u);  // the save's alone: the page's and the action's are gone
        EXPECT_EQ(layer->getNumberOfRunningActions(), 0);
        const Vec2 stoppedAt = layer->getPosition();
        app.stepFrames(3);
        EXPECT_EQ(layer->getPosition(), stoppedAt);

        // The old page goes; the held layer stays usable.
        ASSERT_EQ(page->getReferenceCount(), 1u);
        page->removeFromParent();
        app.stepFrames(1);
        EXPECT_EQ(layer->getReferenceCount(), 1u);

        (state->*handOver.clear)();
        EXPECT_EQ((state->*handOver.get)(), nullptr);
        EXPECT_EQ(layer->getReferenceCount(), 1u);  // clearing releases nothing
        layer->release();                           // the receiver's release
    }
}

TEST(GameSaveDataHandOver, ASaveOverAnotherHeldLayerReleasesItOnce) {
    for (const HandOver& handOver : kHandOvers) {
        SCOPED_TRACE(handOver.name);
        testsupport::TestApp app;
        GameSaveData* state = GameSaveData::getInstance();
        // The test keeps a reference of its own to watch the counts.
        GXLayer* unserved = newLayer();
        GXLayer* next = newLayer();
        unserved->retain();
        next->retain();
        app.stepFrames(1);  // drains the autorelease pool

        (state->*handOver.save)(unserved);
        (state->*handOver.save)(unserved);
        EXPECT_EQ(unserved->getReferenceCount(), 2u);  // the same layer again changes nothing

        (state->*handOver.save)(next);
        EXPECT_EQ((state->*handOver.get)(), next);
        EXPECT_EQ(unserved->getReferenceCount(), 1u);
        EXPECT_EQ(next->getReferenceCount(), 2u);

        // A layer still held when the state goes is released with it.
        GameSaveData::destroy();
        EXPECT_EQ(next->getReferenceCount(), 1u);
        EXPECT_EQ(GameSaveData::getInstance()->getMiniGameFood(), nullptr);
        unserved->release();
        next->release();
    }
}

TEST(GameSaveDataHandOver, AHeldLayerThatHoldsTheNextOneIsReleasedOnlyAfterTheNextIsDetached) {
    testsupport::TestApp app;
    GameSaveData* state = GameSaveData::getInstance();
    GXLayer* outer = newLayer();
    GXLayer* inner = newLayer();
    outer->addChild(inner);
    state->saveMiniGameFood(outer);
    app.stepFrames(1);  // from here the state holds outer alone, and outer holds inner alone
    state->saveMiniGameFood(inner);  // frees outer, whose child inner was
    EXPECT_EQ(inner->getParent(), nullptr);
    EXPECT_EQ(inner->getReferenceCount(), 1u);
}
