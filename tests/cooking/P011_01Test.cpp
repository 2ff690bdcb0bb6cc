// The chips peeling and slicing step on its stand-ins: the board's and the potato's entrance, the peel taps,
// the slicing set-up with its cross hint, the cuts up to the first star and the hand-over to the frying step.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChipsArt.h"
#include "PlaceholderArt.h"
#include "app/PLoader.h"
#include "cooking/chips/P011_01.h"
#include "engine/nodes/MotionStreak.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "support/CookingPageHarness.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::chips;

/// From the entry until the potato stands with its peel: the board's delay and move, the roll, the stop, with slack.
constexpr double kPeelingReady = 1.0 + 1.0 + 1.0 + art::kStopSeconds + 0.2;
/// From the last peel tap until the slicing set-up.
constexpr double kSlicingAfter = 1.5;
constexpr float kPointsPerMetre = 32.0f;

class P011_01Test : public testsupport::CookingPageTest {
protected:
    P011_01Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "chips"});
        pages.add<GAME_CHIPS_2>();
    }

    P011_01* open() {
        chips = enterPage<P011_01>(GAME_CHIPS);
        return chips;
    }

    /// From the entry through the four peel taps to the slicing set-up.
    void toSlicing() {
        open();
        run(kPeelingReady);
        for (const char* peel : {"001", "002", "003", "004"}) tapNamed(peel);
        run(kSlicingAfter + 0.1);
        ASSERT_NE(chips->getWorld(), nullptr);
    }

    /// One touch with a single move between the world points.
    void swipe(const Vec2& from, const Vec2& to) {
        app.touchBegan(0, from);
        app.touchMoved(0, to);
        app.touchEnded(0, to);
    }

    /// A swipe through the middle of the heaviest piece, across its box with a margin, alternately sideways
    /// and upwards.
    void cutHeaviestPiece(bool sideways) {
        b2Body* heaviest = nullptr;
        for (b2Body* body = chips->getWorld()->GetBodyList(); body; body = body->GetNext())
            if (body->GetType() == b2_dynamicBody && (!heaviest || body->GetMass() > heaviest->GetMass()))
                heaviest = body;
        ASSERT_NE(heaviest, nullptr);
        b2AABB box = heaviest->GetFixtureList()->GetAABB(0);
        for (b2Fixture* fixture = heaviest->GetFixtureList(); fixture; fixture = fixture->GetNext())
            box.Combine(fixture->GetAABB(0));
        const b2Vec2 centre = heaviest->GetWorldCenter();
        const float margin = 0.3f;
        const b2Vec2 from = sideways ? b2Vec2(box.lowerBound.x - margin, centre.y) : b2Vec2(centre.x, box.lowerBound.y - margin);
        const b2Vec2 to = sideways ? b2Vec2(box.upperBound.x + margin, centre.y) : b2Vec2(centre.x, box.upperBound.y + margin);
        swipe(Vec2(from.x, from.y) * kPointsPerMetre, Vec2(to.x, to.y) * kPointsPerMetre);
    }

    int pieces() const { return static_cast<int>(chips->getPieceContainer()->getChildrenCount()); }

    /// The hint's streaks on the page (the trail stands at z 500).
    int hintStreaks() const {
        int count = 0;
        for (engine::Node* child : chips->getChildren())
            if (dynamic_cast<engine::MotionStreak*>(child) && child->getLocalZOrder() == 499) ++count;
        return count;
    }

    P011_01* chips = nullptr;
};

TEST_F(P011_01Test, TheBoardAndPotatoComeInAndTheFourthPeelTapStartsSlicing) {
    const PLoader* entry = PLoader::getLoader(GAME_CHIPS);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAsyncLoadSceneSelector(), &P011_01::asyncLoadSceneResource);
    ASSERT_NE(open(), nullptr);
    EXPECT_LT(node("caiban")->getPositionY(), 0.0f) << "below the screen";
    EXPECT_FALSE(node("potato")->isVisible());

    run(2.0);
    tapNamed("001");
    EXPECT_EQ(chips->getPeeledCount(), 0) << "refused before the potato stands";
    run(kPeelingReady - 2.0);
    EXPECT_EQ(chips->getStage(), 1);
    EXPECT_EQ(node("caiban")->getPositionY(), 300.0f);
    EXPECT_TRUE(node("potato")->isVisible());
    EXPECT_FALSE(node("spinetudou")->isVisible());
    EXPECT_EQ(soundStarts("P011:002").size(), 1u);

    for (const char* peel : {"003", "001", "004"}) tapNamed(peel);
    tapNamed("003");
    EXPECT_EQ(chips->getPeeledCount(), 3) << "a tapped piece counts once";
    EXPECT_EQ(soundStarts("P011:001").size(), 3u);
    tapNamed("002");
    EXPECT_EQ(chips->getStage(), 2);
    run(kSlicingAfter - 0.1);
    EXPECT_EQ(chips->getWorld(), nullptr);
    run(0.2);
    ASSERT_NE(chips->getWorld(), nullptr);
    EXPECT_EQ(chips->getWorld()->GetGravity(), b2Vec2(0, 0));
    ASSERT_EQ(pieces(), 1);
    // The potato's first piece stands where its picture stood, its body at the picture's bottom-left corner.
    auto* piece = dynamic_cast<GXLayer*>(chips->getPieceContainer()->getChildren().front());
    ASSERT_NE(piece, nullptr);
    auto* body = static_cast<b2Body*>(piece->getUserData());
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->GetPosition().x * kPointsPerMetre, art::kPotato.x, 0.01);
    EXPECT_NEAR(body->GetPosition().y * kPointsPerMetre, art::kPotato.y, 0.01);
    EXPECT_NEAR(body->GetMass(), (art::kPotatoWidth * art::kPotatoHeight - 2.0 * art::kPotatoCorner * art::kPotatoCorner) /
                                     (kPointsPerMetre * kPointsPerMetre), 0.01);
}

TEST_F(P011_01Test, TheCrossHintRepeatsUntilTheFirstTouch) {
    toSlicing();
    EXPECT_EQ(hintStreaks(), 2);
    run(1.0);
    EXPECT_EQ(hintStreaks(), 1) << "the first streak has crossed";
    run(1.0);
    EXPECT_EQ(hintStreaks(), 0);
    run(1.0);
    EXPECT_EQ(hintStreaks(), 2) << "again 1 s after the second streak";
    swipe(Vec2(100, 700), Vec2(200, 700));
    EXPECT_TRUE(chips->isTouched());
    run(6.0);
    EXPECT_EQ(hintStreaks(), 0);
}

TEST_F(P011_01Test, SwipesBesideThePotatoMissAndTheCutMakingThe21stPieceEndsTheStep) {
    toSlicing();
    swipe(Vec2(100, 700), Vec2(300, 700));
    run(0.02);
    EXPECT_EQ(soundStarts("P011:014").size(), 1u);
    EXPECT_TRUE(soundStarts("P011:003").empty());
    EXPECT_EQ(pieces(), 1);

    int swipes = 0;
    for (; pieces() <= 20 && swipes < 200; ++swipes) {
        cutHeaviestPiece(swipes % 2 == 0);
        run(0.1);
    }
    ASSERT_EQ(pieces(), 21) << "after " << swipes << " swipes";
    EXPECT_EQ(litStars(), 1);
    EXPECT_FALSE(chips->getSceneJson()->isEnabled());
    EXPECT_FALSE(soundStarts("Common:091").empty());
    cutHeaviestPiece(true);
    EXPECT_EQ(pieces(), 21) << "the layout takes no more touches";

    run(2.3);
    EXPECT_EQ(built(GAME_CHIPS_2), 0);
    run(0.5);
    EXPECT_EQ(built(GAME_CHIPS_2), 1);
}

}  // namespace
