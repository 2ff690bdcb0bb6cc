// The macaroni boiling step on its stand-ins: the opening, the box dragged onto the pot, the pour of the pasta
// into the physics world, stirring with the shovel on its mouse joint, the completion's hand-over to the sauce
// step and the photo hooks.

#include <gtest/gtest.h>

#include <box2d/b2_fixture.h>
#include <box2d/b2_mouse_joint.h>
#include <box2d/b2_world.h>

#include <string>
#include <vector>

#include "MacaroniArt.h"
#include "MacaroniPlay.h"
#include "PlaceholderArt.h"
#include "app/PLoader.h"
#include "cooking/common/NodePlaces.h"
#include "cooking/macaroni/P013_01.h"
#include "engine/nodes/particles/ParticleSystemQuad.h"
#include "framework/GXSprite.h"
#include "physics/SimpleBox2d.h"
#include "support/CookingPageHarness.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::macaroni;
using namespace macaroniplay;

// Drives the boiling page through simulated touches and a simulated clock, then compares node
// positions, physics bodies, sound start times and stir counters with what each moment should
// show. Every run() adds to the time already passed, so the durations within a test only make
// sense in order. Later stages build on earlier ones: the box has to arrive before it can be
// poured, and the pour has to finish before toStirring() hands over the shovel.
class P013_01Test : public MacaroniPlay {
protected:
    // The placeholder files have to be on disk before a page is entered. GAME_MACARONI_2 is
    // registered here because the last stage builds it, and the hand-over test waits on its
    // built() count.
    P013_01Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "macaroni"});
        pages.add<GAME_MACARONI_2>();
    }

    P013_01* open() {
        pasta = enterPage<P013_01>(GAME_MACARONI);
        return pasta;
    }

    // Looks the finger up afresh on each call, so the result follows the page's current children.
    // It is null while takepic has no such child.
    GXSprite* dragFinger() const {
        return dynamic_cast<GXSprite*>(node("takepic")->getChildByName(HVTipHelper::kDragFingerName));
    }
    // The visible flag alone is not enough: a finger with opacity 0 counts as not shown, even if
    // its flag is set.
    bool fingerShown() const {
        const GXSprite* finger = dragFinger();
        return finger && finger->isVisible() && finger->getOpacity() > 0;
    }

    /// From the entry through the pour until the shovel takes touches.
    void toStirring() {
        open();
        boilingToShovel();
    }

    // Null until open() has run; toStirring() sets it through open().
    P013_01* pasta = nullptr;
};

TEST_F(P013_01Test, IsBuiltFromItsEntryWithThePreloadAndParksItsNodesOffScreen) {
    const PLoader* entry = PLoader::getLoader(GAME_MACARONI);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(pasta->getGameNumber(), GAME_MACARONI);
    const engine::Rect& visible = pasta->getVisibleRect();
    // Parked positions are measured from the visible rectangle, not from the layout size, so the
    // check holds for whatever part of the layout is on screen.
    EXPECT_FLOAT_EQ(node("bigguo")->getPositionY(), visible.getMaxY() + 300);
    for (const char* right : {"macaroni", "shovel", "shadow"})
        EXPECT_FLOAT_EQ(node(right)->getPositionX(), visible.getMaxX() + 300) << right;
    // The pasta pictures are numbered from 1 with three digits, so i = 7 looks up "007". The
    // bodies in getPastaBody() count from 0, which pairs body 0 with picture "001".
    for (int i = 1; i <= art::kPastaCount; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "%03d", i);
        EXPECT_FALSE(node(name)->isVisible()) << name;
    }
    for (const char* particle : {"particle_fire", "particle_fire_front", "particle"})
        EXPECT_FALSE(dynamic_cast<engine::ParticleSystemQuad*>(node(particle))->isActive()) << particle;
    EXPECT_EQ(node("takepic")->getLocalZOrder(), 9900);
}

TEST_F(P013_01Test, ALayoutWithoutANodeBuildsNoPage) {
    // Replaces the good layout that the constructor wrote, so it must come before the create
    // selector reads the file. The new one holds nothing but an empty root panel.
    app.writeAsset(art::kBoilingLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_MACARONI)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P013_01: layout \"game/json/p013_macaroni.json\" has no node"));
}

// Stirring is measured from the shovel's movement and not from collisions, so a count is still
// reached when no body has a shape to collide with.
TEST_F(P013_01Test, BrokenShapeFilesLeaveBodiesWithoutFixturesAndThePageGoesOn) {
    for (const char* file : {art::kWaterShapeFile, art::kSingleShapeFile, art::kShovelShapeFile})
        app.writeAsset(file, "not a property list");
    toStirring();
    ASSERT_EQ(pasta->getBodyCount(), art::kPastaCount);
    EXPECT_EQ(pasta->getPastaBody(0)->GetFixtureList(), nullptr);
    takeShovelTo(kWater);
    // Twelve strokes of 50 points give 600, exactly one count.
    stir(12);
    EXPECT_EQ(pasta->getStirCount(), 1);
    release();
    EXPECT_EQ(pasta->getShovelJoint(), nullptr);
}

TEST_F(P013_01Test, TheOpeningBringsThePotTheFireAndTheBoxWithTheStarBarAfterOneSecond) {
    open();
    StarProgressBar* bar = pasta->getStarProgressBar();
    ASSERT_NE(bar, nullptr);
    // The clock stands at 0.9 s here, then at 1.1, 1.7 and 3.3 s after the following runs, and at
    // kBoxReady after the last one.
    run(0.9);
    EXPECT_NE(bar->getPosition(), bar->getSavedPosition());
    const std::vector<double> boiling = soundStarts("P012:011");
    ASSERT_EQ(boiling.size(), 1u);
    // Sounds can only start on a frame, so times are compared with a tolerance of two frames.
    EXPECT_NEAR(boiling[0], 0.3, 2 * kFrame);
    run(0.2);
    EXPECT_EQ(node("bigguo")->getPosition(), base("bigguo")->getSavedPosition());
    EXPECT_TRUE(dynamic_cast<engine::ParticleSystemQuad*>(node("particle_fire"))->isActive());
    ASSERT_EQ(soundStarts("Common:083").size(), 1u);
    EXPECT_NEAR(soundStarts("Common:083")[0], 1.0, 2 * kFrame);
    run(0.6);
    EXPECT_EQ(bar->getPosition(), bar->getSavedPosition());
    run(3.3 - 1.7);
    EXPECT_NE(node("macaroni")->getPosition(), base("macaroni")->getSavedPosition()) << "still moving in";
    run(kBoxReady - 3.3);
    EXPECT_EQ(node("macaroni")->getPosition(), base("macaroni")->getSavedPosition());
    EXPECT_EQ(node("shadow")->getPosition(), base("shadow")->getSavedPosition());
    EXPECT_EQ(soundStarts("Common:007").size(), 2u) << "box and shadow";
}

TEST_F(P013_01Test, TheFirstHintWaitsOneAndAHalfSecondsAndTheOneAfterAFailedDropSix) {
    open();
    // Stops 0.1 s short of the 1.5 s delay, and the next run goes 0.1 s past it, which pins the
    // hint between the two.
    run(kBoxReady + 1.4);
    EXPECT_FALSE(fingerShown());
    run(0.2);
    ASSERT_TRUE(fingerShown());
    EXPECT_FLOAT_EQ(dragFinger()->getRotation(), 0.0f);

    // Off the pot: back in 0.3 s, then the hint after 6 s.
    dragNamed("macaroni", centreOf(node("macaroni")) + Vec2(0, 150));
    run(0.3 + kFrame);
    EXPECT_EQ(node("macaroni")->getPosition(), base("macaroni")->getSavedPosition());
    EXPECT_TRUE(node("shadow")->isVisible());
    EXPECT_FLOAT_EQ(pasta->getHintDelay(), 6.0f);
    // The six seconds count from the box's return, not from the drop: 5.8 s after the return there
    // is no finger yet, and at 6.1 s there is.
    run(5.8);
    EXPECT_FALSE(fingerShown());
    run(0.3);
    EXPECT_TRUE(fingerShown());
}

TEST_F(P013_01Test, TheHintFingerDragsAllTheWayOntoTheWater) {
    open();
    // Stops just before the finger appears, so that the 1.5 s watched below include its drag from
    // the start. The finger node must already exist at this point, though it is not shown yet.
    run(kBoxReady + 1.4);
    ASSERT_NE(dragFinger(), nullptr);
    EXPECT_LT(nearestApproach(dragFinger(), cooking::worldPositionOf(node("water")), 1.5), 1.0f);
}

TEST_F(P013_01Test, OnlyTheLastDragStepDecidesAndATapDoesNotPour) {
    open();
    run(kBoxReady);
    // Over the pot and off it again before the release: each step tests the box where it stood before it.
    press("macaroni");
    const Vec2 overPot = centreOf(node("bigguo"));
    moveBy(overPot.x - finger().x, overPot.y - finger().y);
    moveBy(0, 400);
    // This short step is what makes the release miss. The 400-point step was still judged from
    // over the pot; only this one is judged from a place off it.
    moveBy(0, 10);
    release();
    run(0.4);
    EXPECT_EQ(node("macaroni")->getPosition(), base("macaroni")->getSavedPosition());
    // A tap without a move.
    tapNamed("macaroni");
    run(0.4);
    EXPECT_EQ(node("macaroni")->getPosition(), base("macaroni")->getSavedPosition());
    EXPECT_EQ(pasta->getBodyCount(), 0);
    // One touch sound for the drag and one for the tap: both were accepted as touches, yet neither
    // poured.
    EXPECT_EQ(soundStarts("Common:010").size(), 2u);
}

TEST_F(P013_01Test, ThePourMakesTwentyThreePastaBodiesThatStayInThePot) {
    open();
    run(kBoxReady);
    dropBoxOnPot();
    run(1.0 + 2 * kFrame);
    EXPECT_FLOAT_EQ(node("macaroni")->getRotation(), -110.0f);
    ASSERT_EQ(pasta->getBodyCount(), art::kPastaCount);
    EXPECT_EQ(soundStarts("P013:002").size(), 1u);
    b2World* world = pasta->getPhysics()->getWorld();
    // Without gravity nothing pulls the pieces to one side of the pot; they move only when pushed,
    // and the damping checked below slows them down.
    EXPECT_EQ(world->GetGravity(), b2Vec2(0, 0));
    // Box2D lets two fixtures collide when each one's mask contains the other's category. The
    // pasta's 17 is 16 + 1, so it meets both the ground (1) and the shovel (16), while the shovel
    // and the ground share no bit and pass through each other.
    const b2Filter ground = pasta->getPhysics()->getBodyGround()->GetFixtureList()->GetFilterData();
    EXPECT_EQ(ground.categoryBits, 1);
    EXPECT_EQ(ground.maskBits, 1);
    for (int i = 0; i < art::kPastaCount; ++i) {
        const b2Body* body = pasta->getPastaBody(i);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetType(), b2_dynamicBody);
        const b2Filter filter = body->GetFixtureList()->GetFilterData();
        EXPECT_EQ(filter.categoryBits, 17);
        EXPECT_EQ(filter.maskBits, 17);
        EXPECT_FLOAT_EQ(body->GetLinearDamping(), 0.9f);
        EXPECT_FLOAT_EQ(body->GetAngularDamping(), 0.9f);
    }
    run(5.0);
    // Bodies live in metres and the layout in points, so both the radius and the centre are
    // divided by kPointsPerMetre before they are compared.
    const float wall = static_cast<float>(art::kWallRadius) / SimpleBox2d::kPointsPerMetre;
    const b2Vec2 centre(kWater.x / SimpleBox2d::kPointsPerMetre, kWater.y / SimpleBox2d::kPointsPerMetre);
    for (int i = 0; i < art::kPastaCount; ++i)
        EXPECT_LT((pasta->getPastaBody(i)->GetPosition() - centre).Length(), wall) << i;
    // The picture follows its body.
    const b2Vec2 at = pasta->getPastaBody(0)->GetPosition();
    // The picture's position is relative to the pot, so it has to be converted to world space
    // before it can be compared with the body.
    const Vec2 shown = node("bigguo")->convertToWorldSpace(node("001")->getPosition());
    EXPECT_NEAR(shown.x, at.x * SimpleBox2d::kPointsPerMetre, 0.5f);
    EXPECT_NEAR(shown.y, at.y * SimpleBox2d::kPointsPerMetre, 0.5f);
}

TEST_F(P013_01Test, TheBoxCannotBeTakenAgainOnceItPours) {
    open();
    run(kBoxReady);
    dropBoxOnPot();
    // Long enough for the box to have tipped over the pot, so the position saved next is the one a
    // second grab would disturb.
    run(1.2);
    const Vec2 tipped = node("macaroni")->getPosition();
    press("macaroni");
    moveBy(-100, 0);
    release();
    EXPECT_EQ(node("macaroni")->getPosition(), tipped);
    // The single touch sound belongs to the drag onto the pot; the later press was not taken at
    // all.
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    run(kShovelReady);
    EXPECT_EQ(pasta->getBodyCount(), art::kPastaCount);
}

TEST_F(P013_01Test, TheShovelBodyAndItsJointLiveOnlyWhileItIsHeld) {
    toStirring();
    EXPECT_EQ(node("shovel")->getPosition(), base("shovel")->getSavedPosition());
    b2World* world = pasta->getPhysics()->getWorld();
    // Counted before the grab, so that the shovel's body shows as exactly one more and its removal
    // as a return to this number.
    const int bodies = world->GetBodyCount();
    EXPECT_EQ(pasta->getShovelJoint(), nullptr);
    takeShovelTo(kWater);
    b2MouseJoint* joint = pasta->getShovelJoint();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(world->GetBodyCount(), bodies + 1);
    b2Body* shovel = joint->GetBodyB();
    EXPECT_EQ(joint->GetBodyA(), pasta->getPhysics()->getBodyGround());
    EXPECT_TRUE(joint->GetCollideConnected());
    // The limit scales with the mass, so the joint can accelerate the shovel by at most 2000 m/s²
    // whatever its shape weighs.
    EXPECT_FLOAT_EQ(joint->GetMaxForce(), 2000.0f * shovel->GetMass());
    const b2Filter filter = shovel->GetFixtureList()->GetFilterData();
    EXPECT_EQ(filter.categoryBits, 16);
    EXPECT_EQ(filter.maskBits, 16);
    EXPECT_EQ(shovel->GetUserData().pointer, 0u) << "no picture follows it";
    // The release destroys the joint and the shovel's body, so the pointers joint and shovel must
    // not be used after this line.
    release();
    EXPECT_EQ(pasta->getShovelJoint(), nullptr);
    EXPECT_EQ(world->GetBodyCount(), bodies);
    // The node must not keep a pointer to the body that has just been destroyed.
    EXPECT_EQ(node("shovel")->getUserData(), nullptr);
    run(0.5);
    EXPECT_EQ(node("shovel")->getPosition(), base("shovel")->getSavedPosition());
}

/// One shovel path: where it enters (offset from the water's centre) and the steps after that.
struct StirCase {
    const char* name;
    Vec2 start;
    // Relative moves, each starting where the one before it ended.
    std::vector<Vec2> steps;
    // The path left over towards the next count, not the whole distance: 600 points leave 0 here
    // and 1 in counts.
    float path;
    int counts;
};
// GoogleTest calls this to show a parameter, so a failing case is reported by its name instead of
// its raw bytes.
void PrintTo(const StirCase& c, std::ostream* os) { *os << c.name; }

class P013_01StirTest : public P013_01Test, public ::testing::WithParamInterface<StirCase> {};

TEST_P(P013_01StirTest, ThePathGrowsOnlyInsideTheCircleAndEverySixHundredPointsMakeACount) {
    const StirCase& c = GetParam();
    toStirring();
    // Brings the shovel in from outside the circle, so this long move adds nothing and every case
    // starts from a path of 0.
    takeShovelTo(kWater + c.start);
    EXPECT_FLOAT_EQ(pasta->getStirPath(), 0.0f) << "the step into the circle started outside";
    for (const Vec2& step : c.steps) moveBy(step.x, step.y);
    EXPECT_FLOAT_EQ(pasta->getStirPath(), c.path);
    EXPECT_EQ(pasta->getStirCount(), c.counts);
    EXPECT_EQ(pasta->isCookedLookStarted(), c.counts > 0);
    // Both survive the release.
    release();
    run(0.6);
    EXPECT_FLOAT_EQ(pasta->getStirPath(), c.path);
    EXPECT_EQ(pasta->getStirCount(), c.counts);
    EXPECT_FALSE(pasta->isDone());
}

/// Twelve strokes back and forth about the start: 600 points.
const std::vector<Vec2> kTwelveStrokes = [] {
    std::vector<Vec2> strokes;
    // The sign alternates and twelve is even, so the shovel ends where it began and never gets
    // more than one stroke away from it.
    for (int i = 0; i < 12; ++i) strokes.emplace_back(i % 2 == 0 ? kStroke : -kStroke, 0);
    return strokes;
}();

// A step is judged by where it starts and then counts in full, and the circle's radius of 220 is
// itself inside. From (220, 0) the first step adds 50, but the second starts at (220, 50), about
// 225.6 from the centre, and adds nothing. In the leaving case 50 + 50 + 300 count, because the
// long step starts at 100; the last two start at 400 and 450 and add nothing, which leaves 400.
INSTANTIATE_TEST_SUITE_P(
    Paths, P013_01StirTest,
    ::testing::Values(
        StirCase{"InsideBelowAWholeCount", {-200, 0}, std::vector<Vec2>(11, Vec2(kStroke / 2, 0)), 11 * kStroke / 2, 0},
        StirCase{"ExactlySixHundred", {-100, 100}, kTwelveStrokes, 0.0f, 1},
        StirCase{"OnTheCircleCounts", {220, 0}, {{0, kStroke}, {0, kStroke}}, kStroke, 0},
        StirCase{"JustOutsideAddsNothing", {221, 0}, {{0, -kStroke}, {0, kStroke}}, 0.0f, 0},
        StirCase{"LeavingKeepsThePath", {0, 0}, {{kStroke, 0}, {kStroke, 0}, {300, 0}, {kStroke, 0}, {-kStroke, 0}},
                 2 * kStroke + 300, 0}),
    [](const ::testing::TestParamInfo<StirCase>& param) { return std::string(param.param.name); });

TEST_F(P013_01Test, FiveCountsOverTwoGrabsFinishAtTheReleaseAndTheSauceStepFollows) {
    toStirring();
    takeShovelTo(kWater);
    stir(12);
    ASSERT_EQ(pasta->getStirCount(), 1);
    // The cooked look starts at the first count: raw pictures fade out over 4 s, cooked ones in.
    run(4.1);
    EXPECT_FALSE(node("001")->isVisible());
    // Two more counts and five strokes over, so 250 points stay on the path through the release.
    stir(2 * 12 + 5);
    release();
    EXPECT_EQ(pasta->getStirCount(), 3);
    EXPECT_FALSE(pasta->isDone());
    run(0.6);
    takeShovelTo(kWater);
    // Seven strokes add 350 to the 250 kept from the first grab and make the fourth count; twelve
    // more make the fifth.
    stir(7 + 12);
    EXPECT_EQ(pasta->getStirCount(), 5);
    EXPECT_TRUE(pasta->isDone());
    stir(12);
    EXPECT_EQ(pasta->getStirCount(), 6) << "a count after the fifth changes nothing else";
    // Waits longer than the 0.7 s that separate the release from the finishing sound, so an ending
    // tied to the fifth count instead of the release would be heard here.
    run(1.0);
    EXPECT_TRUE(soundStarts("P013:001").empty()) << "nothing ends while the finger is down";
    EXPECT_TRUE(soundStarts("Common:091").empty());
    release();
    // Taken straight after the release, because both the 0.7 s to the finishing sound and the 3.7
    // s to the next page are measured from it.
    const double releasedAt = now();
    EXPECT_FALSE(base("shovel")->isEnabled());
    EXPECT_EQ(soundStarts("P013:001").size(), 1u);
    ASSERT_TRUE(runUntil([this] { return !soundStarts("Common:091").empty(); }, 2.0));
    EXPECT_NEAR(soundStarts("Common:091")[0] - releasedAt, 0.7, 2 * kFrame);
    ASSERT_TRUE(runUntil([] { return built(GAME_MACARONI_2) > 0; }, 5.0));
    const std::vector<testsupport::Recorded> sauce = recorded("page 38");
    ASSERT_FALSE(sauce.empty());
    EXPECT_EQ(sauce.back().value, 1);
    EXPECT_NEAR(sauce.back().at - releasedAt, 3.7, 0.3);
    EXPECT_EQ(litStars(), 0) << "the step lights no star";
}

TEST_F(P013_01Test, APhotoHidesTheHintFingerAndItsClosingShowsItAgain) {
    open();
    run(kBoxReady + 1.7);
    ASSERT_TRUE(fingerShown());
    pasta->onSnapshotBefore();
    EXPECT_FALSE(dragFinger()->isVisible());
    pasta->onSnapshotAfter();
    // The hook after the shot must leave the finger hidden; only closing the photo brings it back.
    EXPECT_FALSE(dragFinger()->isVisible());
    pasta->onSnapshotClosed();
    EXPECT_TRUE(dragFinger()->isVisible());
}

}  // namespace
