// The tea fruit slicing step on its stand-ins, in a scene with a physics world as the loading screen makes
// it: the throws and their bodies, the bomb's throw, cutting one fruit per move event with the halves that
// fall in the page's own world, the bar's arithmetic of cuts and the bomb, the combo window, star 2 with the
// hand-over to the brewing step happening once, and the two mends (halves' world from the set-up, a trail
// without its texture).

#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "TeaArt.h"
#include "TeaPlay.h"
#include "app/PLoader.h"
#include "cooking/tea/P012_02.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/GXBase.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "physics/SimpleBox2d.h"
#include "state/MotionStreakEx.h"
#include "support/LayoutWriter.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::tea;
using teaplay::kFrame;

class P012_02Test : public teaplay::TeaPlay {
protected:
    P012_02Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "shell", "tea"});
        pages.add<GAME_TEA_3>();
    }

    P012_02* open() {
        tea = enterPage<P012_02>(GAME_TEA_2);
        return tea;
    }

    engine::ProgressTimer* bar() const {
        for (engine::Node* child : node("barframe")->getChildren())
            if (auto* timer = dynamic_cast<engine::ProgressTimer*>(child)) return timer;
        return nullptr;
    }
    void setBar(float percentage) { bar()->setPercentage(percentage); }

    /// Frames until at least the count of fruits has been thrown.
    void throwUntil(int count) {
        ASSERT_TRUE(runUntil([&] { return tea->getFruitsLaunched() >= count; }, 10.0)) << count;
    }
    bool isCut(const GXSprite* fruit) const { return !fruit->isVisible(); }

    /// The bodies of the halves' world that carry a node.
    std::vector<b2Body*> halves() const {
        std::vector<b2Body*> bodies;
        for (b2Body* body = tea->getHalvesWorld()->getWorld()->GetBodyList(); body; body = body->GetNext())
            if (body->GetType() == b2_dynamicBody) bodies.push_back(body);
        return bodies;
    }

    P012_02* tea = nullptr;
};

TEST_F(P012_02Test, IsBuiltFromItsEntryWithItsPreloadAndItsWorldsAndThrowsOnTheFirstFrame) {
    const PLoader* entry = PLoader::getLoader(GAME_TEA_2);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->getAsyncLoadSceneSelector(), nullptr);

    // The halves' world is there before the page is entered: a swipe can come before the entry has finished.
    engine::Node* built = entry->getCreateSceneSelector()(nullptr);
    ASSERT_NE(built, nullptr);
    auto* unentered = dynamic_cast<P012_02*>(built);
    ASSERT_NE(unentered, nullptr);
    ASSERT_NE(unentered->getHalvesWorld(), nullptr);
    EXPECT_NE(unentered->getHalvesWorld()->getBodyGround(), nullptr) << "the shape \"bg001\" is its ground";
    EXPECT_EQ(unentered->getHalvesWorld()->getWorld()->GetGravity().y, -100.0f);

    ASSERT_NE(open(), nullptr);
    EXPECT_FLOAT_EQ(tea->getLaunchSpeed(), art::kLaunchSpeed);
    EXPECT_FLOAT_EQ(tea->getLaunchGravity(), art::kLaunchGravity);
    const GXBase* frame = GXBase::convertToGXBase(node("barframe"));
    EXPECT_FLOAT_EQ(node("barframe")->getPositionY(), frame->getSavedPosition().y + 200);
    EXPECT_EQ(node("barframe")->getLocalZOrder(), 999);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(node("barframe")->getChildByName("bar"), nullptr) << "the picture gave way to the progress timer";
    EXPECT_FLOAT_EQ(bar()->getPercentage(), 0.0f);

    run(kFrame);
    EXPECT_EQ(tea->getFruitsLaunched(), 1) << "the first throw comes on the page's first update";
    ASSERT_NE(tea->getLaunchWorld(), nullptr);
    EXPECT_EQ(tea->getLaunchWorld(), page->getScene()->getPhysicsWorld());
    EXPECT_EQ(tea->getLaunchWorld()->getGravity(), Vec2(0, -art::kLaunchGravity));
    run(0.5);
    EXPECT_FLOAT_EQ(node("barframe")->getPositionY(), frame->getSavedPosition().y) << "the frame came in";
    run(1.5);
    EXPECT_EQ(litStars(), 1) << "the runner's star shows lit";
}

TEST_F(P012_02Test, ALayoutWithoutANodeBuildsNoPage) {
    app.writeAsset(art::kSlicingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_TEA_2)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P012_02: layout \"game/json/p012_tea002.json\" has no node"));
}

TEST_F(P012_02Test, ThrowsComeEveryTenthOfASecondToEightTenthsTowardsTheMiddleAndEveryTenthIsTheBomb) {
    ASSERT_NE(open(), nullptr);
    const engine::Rect visible = tea->getVisibleRect();
    for (int throwNumber = 1; throwNumber <= 20; ++throwNumber) {
        SCOPED_TRACE(throwNumber);
        throwUntil(throwNumber);
        GXSprite* fruit = tea->getFruits().back();
        const float delay = tea->getNextLaunchDelay();
        EXPECT_GE(delay, 0.1f);
        EXPECT_LT(delay, 0.8f);
        EXPECT_GE(fruit->getTag(), 1);
        EXPECT_LE(fruit->getTag(), 8);
        EXPECT_GE(fruit->getPositionX(), visible.getMinX() + 200 - 10);
        EXPECT_LE(fruit->getPositionX(), visible.getMaxX() - 200 + 10);
        EXPECT_LT(fruit->getPositionY(), visible.getMinY() - 150) << "below the view";
        engine::PhysicsBody* body = fruit->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getWorld(), tea->getLaunchWorld());
        EXPECT_FLOAT_EQ(body->getMass(), static_cast<float>(throwNumber));
        EXPECT_FLOAT_EQ(body->getRadius(), 0.1f);
        const float side = tea->getHorizontalSpeed();
        EXPECT_GE(std::abs(side), 200.0f);
        EXPECT_LT(std::abs(side), 400.0f);
        engine::PhysicsBody* launched = fruit->getPhysicsBody();
        if (throwNumber % 10 == 0) {
            EXPECT_TRUE(node("boom")->isVisible());
            launched = node("boom")->getPhysicsBody();
            ASSERT_NE(launched, nullptr) << "the bomb goes up on a body of its own";
            EXPECT_NEAR(body->getVelocity().x, 0.0f, 1.0f) << "the fruit of the bomb's throw falls away";
        }
        // Towards the middle as seen from the throw's fruit, the bomb's own place drawn after it.
        // (A fruit within a frame's flight of the middle may have crossed it since.)
        const float fromMiddle = fruit->getPositionX() - visible.getMidX();
        if (std::abs(fromMiddle) > 10) {
            EXPECT_EQ(side < 0, fromMiddle > 0) << "towards the middle";
        }
        EXPECT_NEAR(launched->getVelocity().x, side, 1.0f);
        EXPECT_NEAR(launched->getVelocity().y, art::kLaunchSpeed, 20.0f);
    }
}

TEST_F(P012_02Test, AMoveEventCutsTheFirstFruitOnItsPointsOnlyAndTheHalvesFallInThePagesWorld) {
    ASSERT_NE(open(), nullptr);
    throwUntil(3);
    fingerDown();
    GXSprite* first = tea->getFruits()[0];
    GXSprite* second = tea->getFruits()[1];
    GXSprite* third = tea->getFruits()[2];
    // The second and third on the move's current point, the first on its previous one.
    putAt(first, finger());
    putAt(second, finger() + Vec2(30, 0));
    putAt(third, finger() + Vec2(30, 0));
    moveBy(30, 0);
    EXPECT_TRUE(isCut(first));
    EXPECT_FALSE(isCut(second)) << "one fruit per move event";
    EXPECT_FLOAT_EQ(tea->getProgress(), 3.0f);
    EXPECT_EQ(soundStarts("P012:007").size(), 1u);
    EXPECT_EQ(first->getPhysicsBody(), nullptr) << "a cut fruit keeps no body that could bring it back";
    const Vec2 away = first->getPosition();
    EXPECT_GT(away.x, tea->getVisibleRect().getMaxX() + 9000);

    // The second now lies on the previous point, the third on the current one: the second goes.
    putAt(second, finger());
    putAt(third, finger() + Vec2(30, 0));
    moveBy(30, 0);
    EXPECT_TRUE(isCut(second));
    EXPECT_FALSE(isCut(third));
    EXPECT_FLOAT_EQ(tea->getProgress(), 6.0f);

    const std::vector<b2Body*> bodies = halves();
    ASSERT_EQ(bodies.size(), 4u);
    std::vector<float> startY;
    for (b2Body* body : bodies) {
        EXPECT_TRUE(body->GetFixtureList()->IsSensor());
        auto* half = reinterpret_cast<GXBase*>(body->GetUserData().pointer);
        ASSERT_NE(half, nullptr);
        startY.push_back(half->nodeInstance()->getPositionY());
    }
    run(0.5);
    for (size_t i = 0; i < bodies.size(); ++i) {
        auto* half = reinterpret_cast<GXBase*>(bodies[i]->GetUserData().pointer);
        EXPECT_LT(half->nodeInstance()->getPositionY(), startY[i] - 10) << "half " << i << " falls";
    }
    const float leftSpeeds = bodies[0]->GetLinearVelocity().x + bodies[1]->GetLinearVelocity().x;
    EXPECT_NEAR(leftSpeeds, 0.0f, 0.01f) << "one half goes left, the other right";

    // A cut fruit stays out of reach: nothing brings it back into the swipes.
    run(2.0);
    EXPECT_EQ(first->getPosition(), away);
    release();
}

struct BarCase {
    const char* name;
    float before;
    int cuts;
    bool bombFromItsPlace;
    float after;
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class P012_02BarTest : public P012_02Test, public ::testing::WithParamInterface<BarCase> {};

TEST_P(P012_02BarTest, CutsAddThreeAndTheBombTakesThreeWithinZeroToAHundred) {
    const BarCase& c = GetParam();
    ASSERT_NE(open(), nullptr);
    throwUntil(c.cuts + 1);
    fingerDown();
    setBar(c.before);
    for (int i = 0; i < c.cuts; ++i) cutWith(tea->getFruits()[i]);
    if (c.bombFromItsPlace) {
        // Before its first throw the bomb stands where the layout puts it.
        release();
        press("boom");
        moveBy(100, 0);
        EXPECT_FALSE(node("boom")->isVisible());
        EXPECT_LT(node("boom")->getPositionY(), tea->getVisibleRect().getMinY() - 9000);
        EXPECT_EQ(soundStarts("P012:003").size(), 1u);
    }
    EXPECT_FLOAT_EQ(tea->getProgress(), c.after);
}

// 33 cuts make 99 and the 34th fills the bar: the table starts near the top.
INSTANTIATE_TEST_SUITE_P(Steps, P012_02BarTest,
                         ::testing::Values(BarCase{"OneCut", 0, 1, false, 3}, BarCase{"ThirtyFourthCutFills", 99, 1, false, 100},
                                           BarCase{"NeverAboveFull", 95, 3, false, 100},
                                           BarCase{"Bomb", 50, 0, true, 47}, BarCase{"BombAtZero", 0, 0, true, 0},
                                           BarCase{"BombBelowZero", 2, 0, true, 0}),
                         [](const ::testing::TestParamInfo<BarCase>& param) { return std::string(param.param.name); });

TEST_F(P012_02Test, TheBombCountsOnlyWhenThePreviousPointLiesOnIt) {
    ASSERT_NE(open(), nullptr);
    throwUntil(1);
    setBar(50);
    const Vec2 bomb = centreOf(node("boom"));
    putAt(tea->getFruits()[0], Vec2(-1000, -1000));
    press(tea->getSceneJson());
    // Onto the bomb: only the current point lies on it.
    moveBy(bomb.x - finger().x, bomb.y - finger().y);
    EXPECT_TRUE(node("boom")->isVisible());
    EXPECT_FLOAT_EQ(tea->getProgress(), 50.0f);
    // Off it again: now the previous point does.
    moveBy(200, 0);
    EXPECT_FALSE(node("boom")->isVisible());
    EXPECT_FLOAT_EQ(tea->getProgress(), 47.0f);
    release();
}

TEST_F(P012_02Test, ThreeCutsWithinTheComboWindowShowTheComboOnceAndTwoShowNothing) {
    ASSERT_NE(open(), nullptr);
    throwUntil(5);
    fingerDown();
    engine::Node* combo = node("combo");
    ASSERT_FALSE(combo->isVisible());
    // Just after the window has begun anew, two cuts: nothing.
    ASSERT_TRUE(runUntil([&] { return tea->getComboCuts() == 0 && tea->getFruitsLaunched() >= 5; }));
    run(1.1);
    cutWith(tea->getFruits()[0]);
    cutWith(tea->getFruits()[1]);
    run(1.1);
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(tea->getComboCuts(), 0) << "the window ran out";

    cutWith(tea->getFruits()[2]);
    cutWith(tea->getFruits()[3]);
    cutWith(tea->getFruits()[4]);
    // The third cut's frame (after the move) already showed it.
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(tea->getComboCuts(), 0) << "a new window starts";
    EXPECT_EQ(combo->getPosition(), node("bg001")->getPosition());
    EXPECT_FLOAT_EQ(tea->getProgress(), 15.0f) << "the combo gives no progress";
    run(1.0 + kFrame);
    EXPECT_FALSE(combo->isVisible());
    release();
}

TEST_F(P012_02Test, StarTwoAndTheChangeToBrewingHappenOnceEvenWhenTheBombTakesTheBarBack) {
    ASSERT_NE(open(), nullptr);
    run(2.0);
    ASSERT_EQ(litStars(), 1);
    throwUntil(tea->getFruitsLaunched() + 2);
    fingerDown();
    setBar(97);
    cutWith(tea->getFruits()[tea->getFruits().size() - 2]);
    ASSERT_FLOAT_EQ(tea->getProgress(), 100.0f);
    EXPECT_TRUE(tea->isStepDone());
    const double full = now();
    const int thrown = tea->getFruitsLaunched();
    run(0.9);
    EXPECT_EQ(tea->getFruitsLaunched(), thrown) << "no throws at 100 %";
    EXPECT_EQ(litStars(), 2);

    // The bomb brings the bar below 100 %: throws go on, but star 2 and the change stay single.
    release();
    press("boom");
    moveBy(100, 0);
    ASSERT_FLOAT_EQ(tea->getProgress(), 97.0f);
    ASSERT_TRUE(runUntil([&] { return tea->getFruitsLaunched() > thrown; }, 0.9));
    fingerDown();
    cutWith(tea->getFruits().back());
    EXPECT_FLOAT_EQ(tea->getProgress(), 100.0f);

    ASSERT_TRUE(runUntil([&] { return !soundStarts("Common:091").empty(); }, 2.0));
    EXPECT_NEAR(soundStarts("Common:091")[0], full + 2.0, 3 * kFrame);
    ASSERT_TRUE(runUntil([] { return built(GAME_TEA_3) > 0; }, 3.0));
    std::vector<double> changeCalls;
    for (const testsupport::Recorded& change : recorded("pageChange"))
        if (change.value == 1) changeCalls.push_back(change.at);
    ASSERT_EQ(changeCalls.size(), 1u);
    EXPECT_NEAR(changeCalls[0], full + 3.5, 3 * kFrame);
    run(1.0);
    EXPECT_EQ(built(GAME_TEA_3), 1);
    EXPECT_EQ(recorded("stars").back().value, 2);
}

TEST_F(P012_02Test, ASwipeWithoutTheTrailTextureStillCuts) {
    std::remove((app.assetsPath() + "/" + art::kTrailTexture).c_str());
    ASSERT_NE(open(), nullptr);
    throwUntil(1);
    fingerDown();
    ASSERT_EQ(tea->getSwipeTrails().size(), 1u);
    EXPECT_EQ(tea->getSwipeTrails()[0]->streak, nullptr);
    cutWith(tea->getFruits()[0]);
    EXPECT_FLOAT_EQ(tea->getProgress(), 3.0f);
    release();
}

TEST_F(P012_02Test, ATrailFollowsTheFingerAndEverySwipeKeepsItsOwn) {
    ASSERT_NE(open(), nullptr);
    for (int swipe = 1; swipe <= 2; ++swipe) {
        press(tea->getSceneJson());
        moveBy(40, 10);
        MotionStreakEx* trail = tea->getSwipeTrails().back();
        ASSERT_NE(trail->streak, nullptr);
        EXPECT_EQ(trail->convertToWorldSpace(trail->streak->getPosition()), finger());
        release();
        EXPECT_EQ(tea->getSwipeTrails().size(), static_cast<size_t>(swipe));
    }
    EXPECT_FALSE(soundStarts("P012:012").empty());
}

}  // namespace
