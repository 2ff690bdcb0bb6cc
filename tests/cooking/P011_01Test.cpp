// The chips peeling and slicing step on its stand-ins: the board's and the potato's entrance, the peel taps,
// the slicing set-up with its cross hint, the cuts up to the first star and the hand-over to the frying step.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChipsArt.h"
#include "ChipsPlay.h"
#include "SlicingPlay.h"
#include "app/PLoader.h"
#include "cooking/chips/P011_01.h"
#include "engine/nodes/MotionStreak.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::chips;

using chipsplay::kPeelingReady;
using chipsplay::kPointsPerMetre;
using chipsplay::kSlicingAfter;

class P011_01Test : public chipsplay::ChipsDishTest {
protected:
    // Registers the following page's id, so that the hand-over at the end can be counted with
    // built().
    P011_01Test() { pages.add<GAME_CHIPS_2>(); }

    P011_01* open() {
        chips = enterPage<P011_01>(GAME_CHIPS);
        return chips;
    }

    void toSlicing() {
        open();
        // The qualified name is needed: this class's toSlicing() hides the inherited one that
        // takes the page.
        ChipsDishTest::toSlicing(chips);
    }

    int pieces() const { return ChipsDishTest::pieces(chips); }

    /// The hint's streaks on the page (the trail stands at z 500).
    int hintStreaks() const {
        int count = 0;
        // Only direct children of the page are looked at, and the z order tells the hint's streaks
        // from the finger's trail, which is a streak too.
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

    // Two seconds are still short of kPeelingReady, so the tap below meets a page that takes no
    // peeling yet.
    run(2.0);
    tapNamed("001");
    EXPECT_EQ(chips->getPeeledCount(), 0) << "refused before the potato stands";
    run(kPeelingReady - 2.0);
    EXPECT_EQ(chips->getStage(), 1);
    EXPECT_EQ(node("caiban")->getPositionY(), 300.0f);
    EXPECT_TRUE(node("potato")->isVisible());
    EXPECT_FALSE(node("spinetudou")->isVisible());
    EXPECT_EQ(soundStarts("P011:002").size(), 1u);

    // The pieces may be peeled in any order. The repeated 003 must neither raise the count nor
    // play the sound again, otherwise slicing would start with one piece still on.
    for (const char* peel : {"003", "001", "004"}) tapNamed(peel);
    tapNamed("003");
    EXPECT_EQ(chips->getPeeledCount(), 3) << "a tapped piece counts once";
    EXPECT_EQ(soundStarts("P011:001").size(), 3u);
    // Piece 002 is the fourth different one, and the stage changes with this tap, although the
    // physics world is made only later.
    tapNamed("002");
    EXPECT_EQ(chips->getStage(), 2);
    // The two waits enclose the moment: no world 0.1 s before kSlicingAfter, and a world 0.1 s
    // after it.
    run(kSlicingAfter - 0.1);
    EXPECT_EQ(chips->getWorld(), nullptr);
    run(0.2);
    ASSERT_NE(chips->getWorld(), nullptr);
    EXPECT_EQ(chips->getWorld()->GetGravity(), b2Vec2(0, 0));
    ASSERT_EQ(pieces(), 1);
    // The potato's first piece stands where its picture stood, its body at the picture's bottom-left corner.
    auto* piece = dynamic_cast<GXLayer*>(chips->getPieceContainer()->getChildren().front());
    ASSERT_NE(piece, nullptr);
    // The piece keeps its body in the untyped user data, so this cast is unchecked and holds only
    // as long as a b2Body is what gets stored there.
    auto* body = static_cast<b2Body*>(piece->getUserData());
    ASSERT_NE(body, nullptr);
    // Physics works in metres and the layout in points, so body positions are multiplied by
    // kPointsPerMetre before they are compared.
    EXPECT_NEAR(body->GetPosition().x * kPointsPerMetre, art::kPotato.x, 0.01);
    EXPECT_NEAR(body->GetPosition().y * kPointsPerMetre, art::kPotato.y, 0.01);
    // The body is a rectangle with its four corners cut off. Each corner is a triangle of half the
    // corner length squared, so together they take twice that square: with a corner of 10, four
    // times 50 is 200. The division turns square points into square metres, and at density 1 the
    // area is the mass.
    EXPECT_NEAR(body->GetMass(), (art::kPotatoWidth * art::kPotatoHeight - 2.0 * art::kPotatoCorner * art::kPotatoCorner) /
                                     (kPointsPerMetre * kPointsPerMetre), 0.01);
}

TEST_F(P011_01Test, TheCrossHintRepeatsUntilTheFirstTouch) {
    toSlicing();
    // Both streaks exist from the start but end at different times, so the count runs 2, 1, 0 at
    // one-second steps and is back at 2 after three seconds.
    EXPECT_EQ(hintStreaks(), 2);
    run(1.0);
    EXPECT_EQ(hintStreaks(), 1) << "the first streak has crossed";
    run(1.0);
    EXPECT_EQ(hintStreaks(), 0);
    run(1.0);
    EXPECT_EQ(hintStreaks(), 2) << "again 1 s after the second streak";
    swipe(Vec2(100, 700), Vec2(200, 700));
    EXPECT_TRUE(chips->isTouched());
    // Six seconds cover two full rounds of the hint, so a round that was merely delayed would
    // still be noticed.
    run(6.0);
    EXPECT_EQ(hintStreaks(), 0);
}

TEST_F(P011_01Test, SwipesBesideThePotatoMissAndTheCutMakingThe21stPieceEndsTheStep) {
    toSlicing();
    // The stroke passes beside the potato. P011:014 plays for it, while P011:003 stays silent and
    // the piece count stays at 1.
    swipe(Vec2(100, 700), Vec2(300, 700));
    run(0.02);
    EXPECT_EQ(soundStarts("P011:014").size(), 1u);
    EXPECT_TRUE(soundStarts("P011:003").empty());
    EXPECT_EQ(pieces(), 1);

    const int swipes = sliceToTheEnd(chips);
    ASSERT_EQ(pieces(), 21) << "after " << swipes << " swipes";
    EXPECT_EQ(litStars(), 1);
    EXPECT_FALSE(chips->getSceneJson()->isEnabled());
    EXPECT_FALSE(soundStarts("Common:091").empty());
    // With the layout switched off, even a stroke aimed at the heaviest piece must not reach the
    // slicing, so the count stays at 21.
    cutHeaviestPiece(chips, true);
    EXPECT_EQ(pieces(), 21) << "the layout takes no more touches";

    // The next page is not built after 2.3 s but is after another 0.5 s, which encloses the delay
    // of the hand-over.
    run(2.3);
    EXPECT_EQ(built(GAME_CHIPS_2), 0);
    run(0.5);
    EXPECT_EQ(built(GAME_CHIPS_2), 1);
}

TEST_F(P011_01Test, APersonsMouseStrokesCutThePotatoToTheEndWithinTheBoard) {
    // Strokes through the pieces in view as a mouse gives them; without gravity the pieces a cut pushes drift
    // until the board's rim stops them.
    toSlicing();
    slicingplay::PersonAtTheBoard player(app, [this](double seconds) { run(seconds); }, 2);
    // The limit of 60 strokes keeps the test finite if the strokes stop producing pieces. The
    // number used goes into the failure message.
    const int strokes = player.sliceUntilDone(chips->getWorld(), [this] { return pieces(); }, 60);
    // More than 20 instead of exactly 21, because one stroke may cross several pieces and so pass
    // the limit by more than one.
    EXPECT_GT(pieces(), 20) << "after " << strokes << " strokes";
    EXPECT_FALSE(chips->getSceneJson()->isEnabled());
    // The board's place is its centre, while a Rect starts at its bottom-left corner, so half the
    // width and height are subtracted.
    const engine::Rect board(art::kBoard.x - art::kBoardWidth / 2.0f, art::kBoard.y - art::kBoardHeight / 2.0f,
                             art::kBoardWidth, art::kBoardHeight);
    for (b2Body* body = chips->getWorld()->GetBodyList(); body; body = body->GetNext()) {
        // The world's list also holds bodies that aren't dynamic, and those are not potato pieces.
        if (body->GetType() != b2_dynamicBody) continue;
        // Uses the centre of mass and not the body's position: the first piece's origin is its
        // picture's corner, which says little about where a piece lies.
        const b2Vec2 centre = kPointsPerMetre * body->GetWorldCenter();
        EXPECT_TRUE(board.containsPoint(Vec2(centre.x, centre.y))) << centre.x << ", " << centre.y;
    }
}

}  // namespace
