// The slush tap game on its stand-ins: the set-up, the tutorial's counted hit, the hit test's order and the
// ice with fruit that becomes a fruit, the crushed ice and the bar up to the end, and the flights' ranges.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PlaceholderArt.h"
#include "SlushArt.h"
#include "SlushPlay.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "cooking/slush/P016_03.h"
#include "cooking/slush/P016_04.h"
#include "engine/nodes/ProgressTimer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "support/LayoutWriter.h"
#include "ui/HVTipHelper.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::slush;

using namespace slushplay;

class P016_03Test : public SlushPlay {
protected:
    // No following page is registered here, unlike in the other steps' fixtures: the end of the
    // game is followed into the real P016_04.
    P016_03Test() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "slush"});
    }

    P016_03* open() {
        game = enterPage<P016_03>(GAME_FRUIT_SLUSH_3);
        return game;
    }
    /// Opens the page and taps the tutorial fruit.
    void throughTutorial() {
        // A fatal assertion needs a function without a return value, which is why this helper
        // returns nothing and the tests read game instead.
        ASSERT_NE(open(), nullptr);
        tapTutorialFruit();
    }
    /// The item held still at the layout point, out of its flight.
    static GXSprite* parked(GXSprite* item, const Vec2& at) {
        // Stopping the actions ends the flight, so the item stays where the next tap is aimed; the
        // flight's rotation is cleared so that it lies straight.
        item->stopAllActions();
        item->setRotation(0);
        item->setPosition(at);
        return item;
    }
    void tapLayout(const Vec2& at) {
        // Touches are given in world coordinates while the tests think in layout points, hence the
        // conversion. The frame run afterwards lets the tap take effect before anything is
        // checked.
        app.tap(game->getSceneJson()->convertToWorldSpace(at));
        step();
    }
    void step() { run(kFrame); }
    int particlesNamed(const std::string& name) const {
        int count = 0;
        // Counts direct children of the scene; the comparison adds 1 for a matching name and 0
        // otherwise.
        for (engine::Node* child : game->getSceneJson()->getChildren()) count += child->getName() == name;
        return count;
    }

    P016_03* game = nullptr;
};

TEST_F(P016_03Test, IsSetUpWithAnEmptyBarAboveTheScreenAndNoCrushedIce) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(game->getTargetHits(), 30);
    ASSERT_NE(game->getBar(), nullptr);
    EXPECT_FLOAT_EQ(game->getBar()->getPercentage(), 0.0f);
    EXPECT_EQ(game->getBar()->getParent(), node("barframe"));
    // The timer takes the place of the layout's own "bar" node, of which nothing may be left under
    // the frame.
    EXPECT_EQ(node("barframe")->getChildByName("bar"), nullptr);
    // The frame starts one screen height, 768 points, above its layout position and slides down
    // within the first second.
    EXPECT_FLOAT_EQ(static_cast<float>(node("barframe")->getPositionY()), static_cast<float>(art::kBarFrame.y + 768));
    // Pieces are numbered from 1, and they are transparent, not hidden, so that they can fade in
    // later.
    for (int piece = 1; piece <= 6; ++piece) EXPECT_EQ(game->getCrushedIce(piece)->getOpacity(), 0) << piece;
    EXPECT_FALSE(node("ice")->isVisible());
    EXPECT_FALSE(node("fruit")->isVisible());

    run(1.0 + 2 * kFrame);
    EXPECT_FLOAT_EQ(static_cast<float>(node("barframe")->getPositionY()), static_cast<float>(art::kBarFrame.y));
    EXPECT_EQ(litStars(), 1);
}

TEST_F(P016_03Test, ALayoutWithoutANodeBuildsNoPage) {
    app.writeAsset(art::kTapLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_FRUIT_SLUSH_3)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P016_03: layout \"game/json/p016_shabing003.json\" has no node \"sui001\""));
}

TEST_F(P016_03Test, ThePhotoHidesTheBarAndTheTouchFinger) {
    ASSERT_NE(open(), nullptr);
    run(kTutorialReady);
    // The touch finger belongs to the page itself, so it is not found among the layout's nodes.
    engine::Node* finger = game->getChildByName(HVTipHelper::kTouchFingerName);
    ASSERT_NE(finger, nullptr);
    ASSERT_TRUE(runUntil([finger] { return finger->isVisible(); }, 2.0));
    game->onSnapshotBefore();
    EXPECT_FALSE(node("barframe")->isVisible());
    EXPECT_FALSE(finger->isVisible());
    game->onSnapshotAfter();
    EXPECT_TRUE(node("barframe")->isVisible());
    // The two return at different moments: the bar right after the picture is taken, the finger
    // not before the photo is closed.
    EXPECT_FALSE(finger->isVisible());
    game->onSnapshotClosed();
    EXPECT_TRUE(finger->isVisible());
}

TEST_F(P016_03Test, TheTutorialHitCountsAndStartsTheGameAfterASecondWithoutTheProgressCheck) {
    throughTutorial();
    EXPECT_EQ(game->getHitCount(), 1);
    // The bar moves in whole percents: 1 of 30 hits is 3.33, shown as 3.
    EXPECT_FLOAT_EQ(game->getBar()->getPercentage(), 3.0f);
    EXPECT_EQ(game->getCrushedIce(1)->getOpacity(), 0);
    EXPECT_FALSE(game->isSpawning());
    EXPECT_FALSE(soundStarts("P016:010").empty());
    run(1.0 + 2 * kFrame);
    EXPECT_TRUE(game->isSpawning());
    run(1.2);
    // The three lists are added up because chance decides what is thrown; their sum is what has to
    // grow.
    EXPECT_GE(game->getFruits().size() + game->getIces().size() + game->getIcePluses().size(), 3u);
}

TEST_F(P016_03Test, ATapHitsOnlyTheFirstItemInTheOrderFruitIceIceWithFruit) {
    throughTutorial();
    // Passes the second between the tutorial's hit and the start of the game.
    run(1.0 + 2 * kFrame);
    const Vec2 at(600, 400);
    // Creation order within the test's own items: ice with fruit first, then ice, then fruit.
    GXSprite* icePlus = parked(game->createIcePlus(), at);
    GXSprite* ice = parked(game->createIce(), at);
    GXSprite* fruit = parked(game->createFruit(), at);
    // Later checks count from here, so the tutorial's hit does not matter to them.
    const int before = game->getHitCount();

    tapLayout(at);
    EXPECT_EQ(fruit->getOpacity(), 0);
    // One tap, one hit: the ice at the same point stays untouched until the fruit above it in the
    // order is gone.
    EXPECT_EQ(ice->getOpacity(), 255);
    EXPECT_EQ(game->getHitCount(), before + 1);

    tapLayout(at);
    EXPECT_EQ(ice->getOpacity(), 0);
    EXPECT_EQ(icePlus->getName(), std::string(P016_03::kIcePlusName));

    tapLayout(at);
    EXPECT_EQ(icePlus->getName(), std::string(P016_03::kFruitName));
    // The very same sprite changes lists: it is renamed, added at the end of the fruits and taken
    // out of the ices with fruit.
    EXPECT_EQ(game->getFruits().back(), icePlus);
    for (GXSprite* item : game->getIcePluses()) EXPECT_NE(item, icePlus);

    // Freed, it is hit again as a fruit; the other two stay in their lists but count no more.
    tapLayout(at);
    EXPECT_EQ(icePlus->getOpacity(), 0);
    // Four hits from three items: fruit, ice, ice with fruit, and that last one again as a fruit.
    EXPECT_EQ(game->getHitCount(), before + 4);
    tapLayout(at);
    EXPECT_EQ(game->getHitCount(), before + 4);

    // A press that moves 15 points is no click.
    GXSprite* another = parked(game->createFruit(), at);
    // The touch is played by hand because it has to move between press and release, which a plain
    // tap does not.
    const Vec2 world = game->getSceneJson()->convertToWorldSpace(at);
    app.touchBegan(0, world);
    app.touchMoved(0, world + Vec2(15, 0));
    app.touchEnded(0, world + Vec2(15, 0));
    step();
    EXPECT_EQ(another->getOpacity(), 255);
}

TEST_F(P016_03Test, RapidHitsKeepOneParticleOfEachName) {
    throughTutorial();
    run(1.0 + 2 * kFrame);
    for (int i = 0; i < 3; ++i) {
        const Vec2 at(300 + 150 * i, 300);
        parked(game->createFruit(), at);
        // Placed 200 points above the fruit, so that each tap reaches one item and both kinds of
        // particle are set off in every round.
        parked(game->createIce(), at + Vec2(0, 200));
        tapLayout(at);
        tapLayout(at + Vec2(0, 200));
    }
    for (const char* name : {"016fruit003", "016fruit004", "icebroken"}) EXPECT_EQ(particlesNamed(name), 1) << name;
}

TEST_F(P016_03Test, CrushedIceFadesInEveryFifthHitAndThirtyHitsEndTheGame) {
    throughTutorial();
    run(1.0 + 2 * kFrame);
    const auto hitOnce = [this](int i) {
        // Gives every hit a spot of its own: 20 to a row, 40 points apart, with rows 60 apart. Hit
        // 19 lies at (960, 500), hit 20 at (200, 560).
        const Vec2 at(200 + 40 * (i % 20), 500 + 60 * (i / 20));
        parked(game->createIce(), at);
        tapLayout(at);
    };
    // The tutorial's hit counted: the fourth hit of the game proper is the fifth.
    for (int i = 0; i < 3; ++i) hitOnce(i);
    EXPECT_EQ(game->getHitCount(), 4);
    EXPECT_EQ(game->getCrushedIce(1)->getNumberOfRunningActions(), 0u);
    // The fifth hit in all, 1 + 4, starts the first piece's fade, seen as its one running action.
    hitOnce(3);
    EXPECT_EQ(game->getCrushedIce(1)->getNumberOfRunningActions(), 1u);
    // 24 more hits, 4 to 27, bring the count from 5 to 29, one short of the end.
    for (int i = 4; i < 28; ++i) hitOnce(i);
    EXPECT_EQ(game->getHitCount(), 29);
    EXPECT_TRUE(game->isSpawning());
    EXPECT_EQ(litStars(), 1);
    hitOnce(28);
    EXPECT_EQ(game->getHitCount(), 30);
    EXPECT_FLOAT_EQ(game->getBar()->getPercentage(), 100.0f);
    EXPECT_FALSE(game->isSpawning());
    // The whole scene is locked with the last hit, so items still in flight cannot be tapped
    // beyond 30.
    EXPECT_FALSE(game->getSceneJson()->isEnabled());
    run(2.0);
    // Thirty hits at one piece for every five make exactly six, the last started by the final hit.
    for (int piece = 1; piece <= 6; ++piece) EXPECT_EQ(game->getCrushedIce(piece)->getOpacity(), 255) << piece;
    EXPECT_EQ(litStars(), 2);
    EXPECT_FALSE(Loading::s_isLoading);
    ASSERT_TRUE(runUntil([] { return Loading::s_isLoading; }, 1.0));
    // The finishing step's layout is read on the loader's workers meanwhile.
    ASSERT_TRUE(runUntil(
        [this] {
            // The queued work advances when the test runs it, so it is run at every check; the
            // wait would otherwise end in its time limit.
            app.runBackgroundWork();
            return !Loading::s_isLoading;
        },
        6.0));
    auto* finishing = dynamic_cast<P016_04*>(follow(GAME_FRUIT_SLUSH_4));
    ASSERT_NE(finishing, nullptr);
    EXPECT_TRUE(finishing->isReady());
}

TEST(GXUtilsRandomInt, LiesFromZeroToTheArgumentsSizeLessOneForEitherSign) {
    // Negative arguments count by their size: -300 gives 0 to 299. For 1 and -1 the sole possible
    // value is 0, and an argument of 0 is tested apart, as it leaves no range at all.
    for (int n : {3, -300, -200, 1, -1}) {
        std::srand(7);
        for (int i = 0; i < 500; ++i) {
            const int value = GXUtils::randomInt(n);
            ASSERT_GE(value, 0) << n;
            ASSERT_LT(value, std::abs(n)) << n;
        }
    }
    EXPECT_EQ(GXUtils::randomInt(0), 0);
}

TEST_F(P016_03Test, FlightsStartInTheLowerLeftAndEndBeyondTheRightEdge) {
    ASSERT_NE(open(), nullptr);
    const engine::Rect& r = game->getVisibleRect();
    // Fixed seeds make the random flights repeatable. No frame runs between the four creations, so
    // all flights start and end together.
    for (unsigned int seed : {1u, 2u, 3u, 99u}) {
        std::srand(seed);
        GXSprite* item = game->createFruit();
        ASSERT_NE(item, nullptr);
        const Vec2 start = item->getPosition();
        EXPECT_GE(start.x, 0.0f);
        EXPECT_LT(start.x, 300.0f);
        EXPECT_GE(start.y, 0.0f);
        EXPECT_LT(start.y, r.getMidY());
    }
    // A flight lasts 2.4 s. Two frames before its end the fruits must be more than 150 points past
    // the right edge, yet still listed.
    run(2.4 - 2 * kFrame);
    for (GXSprite* item : game->getFruits()) {
        EXPECT_GT(item->getPositionX(), r.getMaxX() + 150.0f);
        EXPECT_LT(item->getPositionY(), 200.0f + 30.0f);
    }
    run(4 * kFrame);
    // Two frames after the end the list has emptied itself, without any tap.
    EXPECT_TRUE(game->getFruits().empty());
}

}  // namespace
