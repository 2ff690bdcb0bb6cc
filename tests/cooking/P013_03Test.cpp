// The macaroni onion step on its stand-ins: the board's and the onion's entrance, the cutting hint, the cuts
// through the slicer it hosts (sides, push, swipe rules, the core's crash paths), a person's mouse strokes to
// the end with the pieces kept on the board, and the hand-over to step 40.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <vector>

#include "MacaroniArt.h"
#include "MacaroniPlay.h"
#include "PlaceholderArt.h"
#include "SlicingPlay.h"
#include "app/PLoader.h"
#include "cooking/macaroni/P013_03.h"
#include "engine/nodes/MotionStreak.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "physics/PolygonSlicer.h"
#include "physics/SpritePolygonEx.h"
#include "support/CookingPageHarness.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::macaroni;
using namespace macaroniplay;

constexpr float kPointsPerMetre = 32.0f;

class P013_03Test : public MacaroniPlay {
protected:
    P013_03Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "macaroni"});
        pages.add<GAME_MACARONI_4>();
    }

    /// The page with the onion resting on the board.
    void toCutting() {
        page = enterPage<P013_03>(GAME_MACARONI_3);
        ASSERT_NE(page, nullptr);
        onionToCutting();
    }

    /// One touch with one move between the world points (pixels).
    void swipe(const Vec2& from, const Vec2& to) {
        app.touchBegan(0, from);
        app.touchMoved(0, to);
        app.touchEnded(0, to);
    }

    std::vector<b2Body*> dynamicBodies() const {
        std::vector<b2Body*> bodies;
        for (b2Body* body = page->getWorld()->GetBodyList(); body; body = body->GetNext())
            if (body->GetType() == b2_dynamicBody) bodies.push_back(body);
        return bodies;
    }

    /// The box of all the body's fixtures, in pixels.
    static b2AABB boxOf(b2Body* body) {
        b2AABB box = body->GetFixtureList()->GetAABB(0);
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) box.Combine(fixture->GetAABB(0));
        box.lowerBound *= kPointsPerMetre;
        box.upperBound *= kPointsPerMetre;
        return box;
    }

    /// A stroke in mouse moves through the heaviest piece's centre with a margin, sideways or upwards (in one
    /// move the line may cross a neighbour of the heap first and enter that one instead).
    void cutHeaviestPiece(bool sideways) {
        b2Body* heaviest = nullptr;
        for (b2Body* body : dynamicBodies())
            if (!heaviest || body->GetMass() > heaviest->GetMass()) heaviest = body;
        ASSERT_NE(heaviest, nullptr);
        const b2AABB box = boxOf(heaviest);
        const b2Vec2 centre = kPointsPerMetre * heaviest->GetWorldCenter();
        const float margin = 10.0f;
        if (sideways)
            person.stroke(Vec2(box.lowerBound.x - margin, centre.y), Vec2(box.upperBound.x + margin, centre.y));
        else
            person.stroke(Vec2(centre.x, box.lowerBound.y - margin), Vec2(centre.x, box.upperBound.y + margin));
    }

    /// The hint's streaks on the page (the trail stands at z 500).
    int hintStreaks() const {
        int count = 0;
        for (engine::Node* child : page->getChildren())
            if (dynamic_cast<engine::MotionStreak*>(child) && child->getLocalZOrder() == 499) ++count;
        return count;
    }

    P013_03* page = nullptr;
    slicingplay::PersonAtTheBoard person{app, [this](double seconds) { run(seconds); }, 1};
};

TEST_F(P013_03Test, TheBoardAndOnionComeInAndTheOnionFallsOntoTheBoardAsOnePiece) {
    const PLoader* entry = PLoader::getLoader(GAME_MACARONI_3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAsyncLoadSceneSelector(), &P013_03::asyncLoadSceneResource);
    page = enterPage<P013_03>(GAME_MACARONI_3);
    ASSERT_NE(page, nullptr);
    EXPECT_GT(node("board")->getPositionX(), 1363.0f) << "beyond the right edge";
    EXPECT_GT(node("onion")->getPositionY(), 768.0f) << "above the top";

    run(kOnionArrives - 0.1);
    swipe(Vec2(500, 450), Vec2(900, 450));
    EXPECT_EQ(page->getWorld(), nullptr);
    EXPECT_TRUE(soundStarts("P013:006").empty());
    EXPECT_TRUE(soundStarts("P013:012").empty()) << "a touch before the onion arrives does nothing";
    EXPECT_EQ(litStars(), 1) << "star 1 of the sauce step shows lit";

    run(0.1 + kSettle);
    ASSERT_NE(page->getWorld(), nullptr);
    EXPECT_EQ(page->getWorld()->GetGravity(), b2Vec2(0, -10));
    EXPECT_FALSE(page->isFirstTouchDone());
    ASSERT_EQ(pieces(), 1);
    const std::vector<b2Body*> bodies = dynamicBodies();
    ASSERT_EQ(bodies.size(), 1u);
    b2Body* onion = bodies.front();
    EXPECT_NEAR(onion->GetMass(), (art::kOnionSide / kPointsPerMetre) * (art::kOnionSide / kPointsPerMetre), 0.01);
    // Resting on the board's top, under the place the layout gave it; the body's origin is the picture's corner.
    const b2AABB box = boxOf(onion);
    EXPECT_NEAR(box.lowerBound.x, art::kOnion.x - art::kOnionSide / 2.0, 0.5);
    EXPECT_NEAR(box.lowerBound.y, art::kCuttingBoard.y + art::kCuttingBoardHeight / 2.0, 1.5);
    auto* piece = dynamic_cast<GXLayer*>(page->getPiecesLayer()->getChildren().front());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getUserData(), onion);
    EXPECT_NEAR(piece->getPositionWorld().x, onion->GetPosition().x * kPointsPerMetre, 0.5);
    EXPECT_NEAR(piece->getPositionWorld().y, onion->GetPosition().y * kPointsPerMetre, 0.5);
}

TEST_F(P013_03Test, TheCuttingHintRepeatsUntilTheFirstTouch) {
    toCutting();
    // The hint started with the physics kSettle ago: its first cycle is over by now.
    run(3.2 - kSettle);
    EXPECT_EQ(hintStreaks(), 2) << "again 1 s after the second streak";
    run(1.0);
    EXPECT_EQ(hintStreaks(), 1);
    swipe(Vec2(100, 700), Vec2(200, 700));
    EXPECT_TRUE(page->isFirstTouchDone()) << "a touch that cut nothing counts";
    run(6.0);
    EXPECT_EQ(hintStreaks(), 0);
}

TEST_F(P013_03Test, ACutThroughTheMiddleGivesTwoPiecesPushedAlongTheSwipe) {
    toCutting();
    const b2AABB box = boxOf(dynamicBodies().front());
    const float middle = (box.lowerBound.x + box.upperBound.x) / 2;
    swipe(Vec2(middle, box.lowerBound.y - 5), Vec2(middle, box.upperBound.y + 20));
    ASSERT_EQ(pieces(), 2);
    std::vector<b2Body*> halves = dynamicBodies();
    ASSERT_EQ(halves.size(), 2u);
    if (halves[0]->GetWorldCenter().x > halves[1]->GetWorldCenter().x) std::swap(halves[0], halves[1]);
    EXPECT_LT(halves[0]->GetWorldCenter().x * kPointsPerMetre, middle);
    EXPECT_GT(halves[1]->GetWorldCenter().x * kPointsPerMetre, middle);
    for (b2Body* half : halves) {
        EXPECT_NEAR(half->GetMass(), 12.5, 0.05) << "each half of 25";
        EXPECT_EQ(half->GetLinearVelocity(), b2Vec2(0, 0)) << "nothing inherited";
        auto* node = reinterpret_cast<GXBase*>(half->GetUserData().pointer);
        ASSERT_NE(node, nullptr);
        auto* layer = dynamic_cast<GXLayer*>(node);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getUserData(), half);
        int fixtures = 0;
        for (b2Fixture* f = half->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
        ASSERT_EQ(static_cast<int>(layer->getChildrenCount()), fixtures);
        for (engine::Node* child : layer->getChildren()) EXPECT_NE(dynamic_cast<SpritePolygonEx*>(child), nullptr);
    }

    // Pushed up along the swipe by d x mass x 500 for one step, against gravity: (500 - 10) / 60 m/s.
    run(kFrame);
    EXPECT_EQ(soundStarts("P013:006").size(), 1u);
    for (b2Body* half : halves) {
        EXPECT_NEAR(half->GetLinearVelocity().x, 0.0, 0.05);
        EXPECT_NEAR(half->GetLinearVelocity().y, 490.0 * kFrame, 0.3);
    }
}

TEST_F(P013_03Test, ACutThatWouldLeaveASideUnderHalfIsNotMade) {
    toCutting();
    auto totalMass = [this] {
        float mass = 0;
        for (b2Body* body : dynamicBodies()) mass += body->GetMass();
        return mass;
    };
    auto lightest = [this] {
        b2Body* found = nullptr;
        for (b2Body* body : dynamicBodies())
            if (!found || body->GetMass() < found->GetMass()) found = body;
        return found;
    };
    // Vertical cuts at these offsets from the onion's box (points of 160): half a point is a side narrower
    // than 0.05 m (no fixture), 2.5 points weigh under 0.5; 5 points weigh between 0.5 and 1, kept.
    struct Case {
        float offset;
        int pieces;
    };
    constexpr Case kCases[] = {{0.5f, 1}, {2.5f, 1}, {5.0f, 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.offset);
        b2Body* onion = dynamicBodies().front();
        const b2AABB now = boxOf(onion);
        const float x = now.lowerBound.x + c.offset;
        swipe(Vec2(x, now.lowerBound.y - 5), Vec2(x, now.upperBound.y + 5));
        run(kSettle);
        EXPECT_EQ(pieces(), c.pieces);
        EXPECT_NEAR(totalMass(), 25.0f, 0.01f) << "nothing of the onion is lost";
    }
    // The strip cut across its middle would give two halves under 0.5: it stays whole, so the
    // pieces never get fewer.
    b2Body* strip = lightest();
    ASSERT_LT(strip->GetMass(), 1.0f);
    const b2AABB box = boxOf(strip);
    const Vec2 middle((box.lowerBound.x + box.upperBound.x) / 2, (box.lowerBound.y + box.upperBound.y) / 2);
    const bool standing = box.upperBound.y - box.lowerBound.y > box.upperBound.x - box.lowerBound.x;
    const Vec2 across = standing ? Vec2(30, 0) : Vec2(0, 30);
    swipe(middle - across - (standing ? Vec2(box.upperBound.x - box.lowerBound.x, 0) : Vec2(0, 0)),
          middle + across + (standing ? Vec2(box.upperBound.x - box.lowerBound.x, 0) : Vec2(0, 0)));
    run(kSettle);
    EXPECT_EQ(pieces(), 2);
    EXPECT_EQ(lightest(), strip);
    EXPECT_NEAR(totalMass(), 25.0f, 0.01f);
}

TEST_F(P013_03Test, APersonsMouseStrokesCutTheOnionToTheEndAndItsPiecesStayOnTheBoard) {
    // Strokes across the board through the pieces in view, as a mouse gives them; the pieces a cut pushes
    // sideways must not slide off the board, and cuts must not eat the onion away.
    for (const unsigned seed : {2u, 3u}) {
        SCOPED_TRACE(seed);
        toCutting();
        const int strokes = cutOnion(seed);
        EXPECT_GT(pieces(), 20) << "after " << strokes << " strokes";
        EXPECT_FALSE(page->getSceneJson()->isEnabled());
        const float left = art::kCuttingBoard.x - art::kCuttingBoardWidth / 2.0f;
        const float right = art::kCuttingBoard.x + art::kCuttingBoardWidth / 2.0f;
        const float top = art::kCuttingBoard.y + art::kCuttingBoardHeight / 2.0f;
        for (b2Body* body : dynamicBodies()) {
            const b2AABB box = boxOf(body);
            EXPECT_GE(box.lowerBound.x, left - 1);
            EXPECT_LE(box.upperBound.x, right + 1);
            EXPECT_GE(box.lowerBound.y, top - 2) << "on the board";
        }
    }
}

TEST_F(P013_03Test, SwipeRulesEntryOnlyFromOutsideClearedAtTouchEndAndTheBoardNeverCut) {
    toCutting();
    PolygonSlicer* slicer = page->getSlicer();
    ASSERT_NE(slicer, nullptr);
    auto* onion = dynamic_cast<GXLayer*>(page->getPiecesLayer()->getChildren().front());
    const b2AABB box = boxOf(dynamicBodies().front());
    const float y = (box.lowerBound.y + box.upperBound.y) / 2;
    const Vec2 inside((box.lowerBound.x + box.upperBound.x) / 2, y);
    const Vec2 left(box.lowerBound.x - 30, y), right(box.upperBound.x + 30, y);

    app.touchBegan(0, inside);
    app.touchMoved(0, right);
    EXPECT_FALSE(slicer->hasEntry(onion)) << "a swipe starting inside gives no entry";
    app.touchEnded(0, right);

    app.touchBegan(0, left);
    app.touchMoved(0, inside);
    EXPECT_TRUE(slicer->hasEntry(onion));
    app.touchEnded(0, inside);
    EXPECT_FALSE(slicer->hasEntry(onion)) << "a touch end clears the maps";
    app.touchBegan(0, inside);
    app.touchMoved(0, right);
    app.touchEnded(0, right);
    EXPECT_EQ(pieces(), 1) << "the entry of the earlier touch is gone";

    // A zero-length move casts nothing (after the earlier miss has stopped sounding, which blocks a restart).
    run(0.7);
    const size_t misses = soundStarts("P013:012").size();
    app.touchBegan(0, Vec2(100, 700));
    app.touchMoved(0, Vec2(100, 700));
    app.touchEnded(0, Vec2(100, 700));
    run(kFrame);
    EXPECT_EQ(soundStarts("P013:012").size(), misses);

    // Across the board only: a miss, and the board keeps its one body.
    const float boardY = art::kCuttingBoard.y;
    swipe(Vec2(art::kCuttingBoard.x - 400, boardY), Vec2(art::kCuttingBoard.x + 400, boardY));
    run(kFrame);
    EXPECT_EQ(soundStarts("P013:012").size(), misses + 1);
    int statics = 0;
    for (b2Body* body = page->getWorld()->GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_staticBody) ++statics;
    EXPECT_EQ(statics, 1);
    EXPECT_EQ(pieces(), 1);

    // One fast move across the piece cuts at once.
    swipe(left, right);
    EXPECT_EQ(pieces(), 2);
}

TEST_F(P013_03Test, ALongTouchKeepsCuttingAfterItsPiecesAreReplaced) {
    // Entry, cut and the replaced piece's removal happen while the touch goes on; the maps still held the
    // removed node, which must not be touched again (the sanitizer build sees any use after free).
    toCutting();
    const b2AABB box = boxOf(dynamicBodies().front());
    const float y = (box.lowerBound.y + box.upperBound.y) / 2;
    app.touchBegan(0, Vec2(box.lowerBound.x - 30, y));
    for (float x = box.lowerBound.x - 20; x < box.upperBound.x + 40; x += 20) {
        app.touchMoved(0, Vec2(x, y));
        run(kFrame);
    }
    for (float x = box.upperBound.x + 40; x > box.lowerBound.x - 40; x -= 20) {
        app.touchMoved(0, Vec2(x, y + 30));
        run(kFrame);
    }
    app.touchEnded(0, Vec2(box.lowerBound.x - 40, y + 30));
    run(kSettle);
    EXPECT_GE(pieces(), 2);
    for (engine::Node* child : page->getPiecesLayer()->getChildren()) {
        auto* body = static_cast<b2Body*>(dynamic_cast<GXLayer*>(child)->getUserData());
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(reinterpret_cast<GXBase*>(body->GetUserData().pointer), dynamic_cast<GXBase*>(child));
    }
}

TEST_F(P013_03Test, TheCutMakingThe21stPieceEndsTheStepAndStep40Follows) {
    toCutting();
    int swipes = 0;
    for (; pieces() <= 20 && swipes < 200; ++swipes) {
        cutHeaviestPiece(swipes % 2 == 0);
        if (pieces() == 20) {
            EXPECT_TRUE(page->getSceneJson()->isEnabled()) << "not at the 20th";
        }
    }
    ASSERT_EQ(pieces(), 21) << "after " << swipes << " swipes";
    EXPECT_FALSE(page->getSceneJson()->isEnabled());
    const std::vector<double> finished = soundStarts("Common:091");
    ASSERT_FALSE(finished.empty());
    cutHeaviestPiece(true);
    EXPECT_EQ(pieces(), 21) << "the layout takes no more touches";

    run(finished.front() + 2.6 - now());
    EXPECT_EQ(built(GAME_MACARONI_4), 0);
    run(0.5);
    EXPECT_EQ(built(GAME_MACARONI_4), 1);
}

}  // namespace

