// The tea flower runner on its stand-ins, frame by frame with the random numbers chosen by the test: the
// entrances, the bar's arithmetic of flowers and bombs, steering with its margins, the leapfrog and the end
// panel, the magnet, the finish and its hand-over to the fruit slicing step, a wide screen and the photo hooks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "TeaArt.h"
#include "TeaPlay.h"
#include "app/PLoader.h"
#include "base/Random.h"
#include "cooking/tea/P012_01.h"
#include "engine/nodes/ProgressTimer.h"
#include "framework/GXBase.h"
#include "framework/GXSprite.h"
#include "support/LayoutWriter.h"

namespace {

using engine::Vec2;
namespace art = placeholderart::tea;
using teaplay::kFrame;
/// From the entry until the heroine has arrived and the run is on: 1 s wait, 1 s move in, with slack.
constexpr double kRunStarts = 2.2;

class P012_01Test : public teaplay::TeaPlay {
protected:
    P012_01Test() { writeStandIns(); }
    explicit P012_01Test(const testsupport::TestApp::Options& options) : TeaPlay(options) { writeStandIns(); }

    // GAME_TEA_2 is registered here so that the finish test can count how often the next step gets
    // built.
    void writeStandIns() {
        placeholderart::writePages(app.assetsPath(), {"sounds", "shell", "tea"});
        pages.add<GAME_TEA_2>();
    }

    P012_01* open() {
        tea = enterPage<P012_01>(GAME_TEA);
        return tea;
    }
    /// Entered, and stepped until the per-frame update runs.
    void toRun() {
        // gtest's ASSERT macros need a function that returns void, which is why this helper hands
        // nothing back and the page is reached through `tea`.
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(runUntil([this] { return tea->isRunning(); }, 3.0));
    }

    std::vector<engine::Node*> allFlowers() const {
        std::vector<engine::Node*> flowers;
        for (int row = 0; row < 2; ++row)
            for (int number = 1; number <= 10; ++number) flowers.push_back(flower(row, number));
        return flowers;
    }
    engine::Node* bombArea() const { return node("boomquyu"); }
    engine::Node* magnetArea() const { return node("citequyu"); }

    // Looks the timer up by type, because it takes the place of the layout's "bar" picture and
    // that name is gone afterwards. The result is null until the start sequence has made the
    // timer.
    engine::ProgressTimer* bar() const {
        for (engine::Node* child : node("barframe")->getChildren())
            if (auto* timer = dynamic_cast<engine::ProgressTimer*>(child)) return timer;
        return nullptr;
    }
    // The page reckons from the timer's own percentage, so writing it here sets the value that the
    // next flower or bomb starts from.
    void setBar(float percentage) { bar()->setPercentage(percentage); }

    /// Seeds the shared generator so that its next whole number in 1..3 is `tens`.
    static void nextBombTens(int tens) {
        for (uint32_t seed = 1;; ++seed) {
            engine::RandomHelper::seed(seed);
            if (engine::RandomHelper::random_int(1, 3) != tens) continue;
            // The trial draw used up the wanted number, so the same seed is set again and the
            // page's next draw repeats it. Another draw from the shared generator in between would
            // take it, so call this directly before the hit.
            engine::RandomHelper::seed(seed);
            return;
        }
    }
    /// Brings the watched panel's left edge to the limit, so that the next frame leapfrogs.
    void leapfrog() {
        panel(tea->getWatchedPanel())->setPositionX(tea->getMinX());
        run(kFrame);
    }
    float heroineY() const { return node("model")->getPositionY(); }

    P012_01* tea = nullptr;
};

TEST_F(P012_01Test, IsBuiltFromItsEntryWithItsPreloadAndComesInAfterTheStart) {
    const PLoader* entry = PLoader::getLoader(GAME_TEA);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    ASSERT_NE(open(), nullptr);
    const GXBase* frame = GXBase::convertToGXBase(node("barframe"));
    EXPECT_FLOAT_EQ(node("barframe")->getPositionY(), frame->getSavedPosition().y + 200);
    EXPECT_LT(heroineY(), tea->getVisibleRect().getMinY());
    EXPECT_FLOAT_EQ(panel(0)->getPositionX(), tea->getMinX());
    EXPECT_FLOAT_EQ(panel(1)->getPositionX(), tea->getMinX() + art::kPanelWidth);
    // Panel 0 fills the view at the entry with its flowers hidden, and the first visible ones come
    // in with panel 1.
    for (int number = 1; number <= 10; ++number) {
        EXPECT_FALSE(flower(0, number)->isVisible()) << number;
        EXPECT_TRUE(flower(1, number)->isVisible()) << number;
    }
    EXPECT_EQ(bar(), nullptr) << "the bar is made at the start";

    // 1.5 s lies after the 1 s wait and halfway through the 1 s move: the bar has been made, but
    // the run is not on yet. The 0.6 s allowed below reaches past the arrival at 2.0 s.
    run(1.0 + 0.5);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(node("barframe")->getChildByName("bar"), nullptr) << "the picture gave way to the progress timer";
    EXPECT_FLOAT_EQ(bar()->getPercentage(), 0.0f);
    EXPECT_FALSE(tea->isRunning()) << "not before the heroine has arrived";
    ASSERT_TRUE(runUntil([this] { return tea->isRunning(); }, 0.6));
    const double arrived = now();
    EXPECT_NEAR(arrived, 2.0, 3 * kFrame);
    EXPECT_FLOAT_EQ(node("model")->getPositionX(), tea->getVisibleRect().getMinX() + 300);
    run(0.6);
    const std::vector<double> voice = soundStarts("P012:001");
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_NEAR(voice[0], arrived + 0.5, 2 * kFrame);
}

TEST_F(P012_01Test, ALayoutWithoutANodeBuildsNoPage) {
    app.writeAsset(art::kRunnerLayoutFile, testsupport::layoutFile(testsupport::panel("root").size(1363, 768)));
    EXPECT_EQ(PLoader::getLoader(GAME_TEA)->getCreateSceneSelector()(nullptr), nullptr);
    EXPECT_TRUE(app.logContains("P012_01: layout \"game/json/p012_tea.json\" has no node"));
}

// A flower is worth 3: 33 of them make 99, the 34th would make 102 and is cut to 100, and one more
// changes nothing.
TEST_F(P012_01Test, ThirtyFourFlowersFillTheBarAndItStaysFull) {
    toRun();
    engine::Node* picked = flower(1, 1);
    for (int i = 0; i < 33; ++i) hit(picked);
    EXPECT_FLOAT_EQ(tea->getProgress(), 99.0f);
    EXPECT_EQ(soundStarts("P012:002").size(), 33u);
    EXPECT_FALSE(picked->isVisible());
    // Tag 1 marks a flower as taken and tag 0 as free; the magnet goes by the same tag.
    EXPECT_EQ(picked->getTag(), 1);
    hit(picked);
    EXPECT_FLOAT_EQ(tea->getProgress(), 100.0f);
    hit(picked);
    EXPECT_FLOAT_EQ(tea->getProgress(), 100.0f);
}

// One row of the bomb table: `after` is `before` less ten times `tens`, but at least 0. From 12 a
// draw of 2 would give -8 and so leaves 0, while 30 with a draw of 3 lands on 0 exactly.
struct BombCase {
    const char* name;
    float before;
    int tens;
    float after;
};
// gtest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const BombCase& c, std::ostream* os) { *os << c.name; }

class P012_01BombTest : public P012_01Test, public ::testing::WithParamInterface<BombCase> {};

TEST_P(P012_01BombTest, ABombTakesTenTimesItsDrawAndNeverGoesBelowZero) {
    const BombCase& c = GetParam();
    // The order matters: the bar exists only once the run has started, and the seed is set last so
    // that the bomb gets the prepared draw.
    toRun();
    setBar(c.before);
    nextBombTens(c.tens);
    hit(bombArea());
    EXPECT_FLOAT_EQ(tea->getProgress(), c.after);
    EXPECT_TRUE(tea->isBombExploding());
    EXPECT_EQ(soundStarts("P012:003").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Draws, P012_01BombTest,
                         ::testing::Values(BombCase{"One", 50, 1, 40}, BombCase{"Two", 50, 2, 30},
                                           BombCase{"Three", 50, 3, 20}, BombCase{"DownToZero", 30, 3, 0},
                                           BombCase{"BelowZero", 12, 2, 0}),
                         [](const ::testing::TestParamInfo<BombCase>& param) { return std::string(param.param.name); });

TEST_F(P012_01Test, ABombAtZeroDoesNothingAndNoneIsPlacedWhileTheBarIsEmpty) {
    toRun();
    hit(bombArea());
    const float y = bombArea()->getPositionY();
    run(0.3);
    EXPECT_FALSE(tea->isBombExploding());
    EXPECT_TRUE(soundStarts("P012:003").empty());
    EXPECT_FLOAT_EQ(bombArea()->getPositionY(), y) << "it stays where it is";

    // Leapfrogs with the bar at 0 when the recycled panel is filled (flowers the run picks up between them
    // do not count).
    bombArea()->setTag(0);
    // With a gap of 3..5 panels, 12 leapfrogs leave ample room for a magnet. Seeing one shows that
    // the recycled panels were really being furnished while the bomb stayed away.
    bool magnetPlaced = false;
    for (int i = 0; i < 12; ++i) {
        setBar(0);
        leapfrog();
        EXPECT_EQ(bombArea()->getTag(), 0) << "leapfrog " << i;
        magnetPlaced = magnetPlaced || magnetArea()->getTag() == 1;
    }
    EXPECT_TRUE(magnetPlaced) << "the magnet comes every 3..5 panels";

    // The counterpart with progress on the bar. It is set back to 30 before each leapfrog, since
    // flowers or a bomb met on the way would change it.
    bool bombPlaced = false;
    for (int i = 0; i < 12 && !bombPlaced; ++i) {
        setBar(30);
        leapfrog();
        bombPlaced = bombArea()->getTag() == 1;
    }
    EXPECT_TRUE(bombPlaced);
}

TEST_F(P012_01Test, ASecondBombDuringTheExplosionWindowDoesNothing) {
    toRun();
    setBar(90);
    nextBombTens(1);
    hit(bombArea());
    ASSERT_FLOAT_EQ(tea->getProgress(), 80.0f);
    const double exploded = now();
    // Back on her every frame: the next hit counts 0.5 s after "aniBoom" has ended.
    while (tea->getProgress() == 80.0f && now() - exploded < 3.0) hit(bombArea());
    // The loop ends when the bar leaves 80, which any second draw of 1..3 brings about, or after 3
    // s if no hit counts. The sound count of two shows that the hits in between were silent as
    // well.
    EXPECT_NEAR(now() - exploded, art::kBoomSeconds + 0.5, 3 * kFrame);
    EXPECT_EQ(soundStarts("P012:003").size(), 2u);
}

// One drag of the steering table. Each step is sent as a move event of its own, because a step is
// accepted or undone as a whole.
struct SteerCase {
    const char* name;
    /// The finger's vertical steps, and the heroine's height after them (from 384).
    std::vector<float> steps;
    float heroineY;
};
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class P012_01SteerTest : public P012_01Test, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(P012_01SteerTest, SheFollowsTheFingerAtEightTenthsAndAStepIntoAMarginIsUndone) {
    const SteerCase& c = GetParam();
    toRun();
    ASSERT_FLOAT_EQ(heroineY(), art::kHeroineY);
    press("bg001");
    for (float dy : c.steps) moveBy(0, dy);
    release();
    EXPECT_NEAR(heroineY(), c.heroineY, 0.01f);
    EXPECT_FLOAT_EQ(panel(0)->getPositionY(), 0.0f) << "the panel itself never moves";
    // The sound belongs to the touch, so a drag of several moves plays it once.
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
}

// The margins lie at 150 and 768 - 150 = 618; a clamp would stop at them.
INSTANTIATE_TEST_SUITE_P(Drags, P012_01SteerTest,
                         ::testing::Values(SteerCase{"Up", {50, 50}, 384 + 80}, SteerCase{"Down", {-100}, 384 - 80},
                                           SteerCase{"UpIntoTheMargin", {250, 50}, 384 + 200},
                                           SteerCase{"DownIntoTheMargin", {-250, -50}, 384 - 200},
                                           SteerCase{"BackOutOfTheMargin", {250, 50, -50}, 384 + 200 - 40}),
                         [](const ::testing::TestParamInfo<SteerCase>& param) { return std::string(param.param.name); });

// The watched panel is the one whose left edge is compared with the limit. When it gets there, the
// other panel, by then out of view on the left, goes one width behind it and becomes the watched
// one.
TEST_F(P012_01Test, ThePanelsScrollFivePointsAFrameAndLeapfrogTheWatchedOneAlternating) {
    toRun();
    const float before = panel(1)->getPositionX();
    run(kFrame);
    EXPECT_FLOAT_EQ(panel(1)->getPositionX(), before - 5);
    EXPECT_EQ(tea->getWatchedPanel(), 1);
    // At 5 points a frame and 60 frames a second, one panel width takes kPanelWidth / 5 / 60
    // seconds; 0.1 s is slack.
    ASSERT_TRUE(runUntil([this] { return tea->getWatchedPanel() == 0; }, art::kPanelWidth / 5 / 60.0 + 0.1));
    EXPECT_FLOAT_EQ(panel(0)->getPositionX(), panel(1)->getPositionX() + art::kPanelWidth);
    ASSERT_TRUE(runUntil([this] { return tea->getWatchedPanel() == 1; }, art::kPanelWidth / 5 / 60.0 + 0.1));
    EXPECT_FLOAT_EQ(panel(1)->getPositionX(), panel(0)->getPositionX() + art::kPanelWidth);
    EXPECT_GT(panel(2)->getPositionX(), tea->getMaxX()) << "the end panel stays away below 100 %";
}

TEST_F(P012_01Test, TheEndPanelWaitsForTheBombAreaToLeaveAndABombWithdrawsIt) {
    toRun();
    setBar(40);
    // A bomb area in view holds the end panel back for one leapfrog.
    bombArea()->setPosition(Vec2(-panel(0)->getPositionX() + 600, 600));
    setBar(100);
    leapfrog();
    EXPECT_FALSE(tea->isEndPanelPlaced());
    EXPECT_GT(panel(2)->getPositionX(), tea->getMaxX());

    bombArea()->setPositionY(tea->getVisibleRect().getMaxY() + 999);
    bombArea()->setPositionX(-10000);
    // Remembered before the leapfrog, which changes the watched panel. The end panel is placed one
    // width behind this one, and the tolerance of 5.01 allows for one frame's scroll.
    const int k = tea->getWatchedPanel();
    leapfrog();
    ASSERT_TRUE(tea->isEndPanelPlaced());
    EXPECT_NEAR(panel(2)->getPositionX(), panel(k)->getPositionX() + art::kPanelWidth, 5.01f);

    nextBombTens(2);
    hit(bombArea());
    EXPECT_FLOAT_EQ(tea->getProgress(), 80.0f);
    EXPECT_FALSE(tea->isEndPanelPlaced());
    run(kFrame);
    EXPECT_GT(panel(2)->getPositionX(), tea->getMaxX()) << "withdrawn at once";

    // Seven flowers are needed to get back from 80: six give 98, the seventh would give 101 and is
    // cut to 100.
    for (int i = 0; i < 7; ++i) hit(flower(1, 1));
    EXPECT_FLOAT_EQ(tea->getProgress(), 100.0f);
    EXPECT_FALSE(tea->isEndPanelPlaced()) << "not before the next leapfrog";
    // The hit left the bomb area on the heroine and so in view, where it would hold the end panel
    // back again.
    bombArea()->setPositionX(-10000);
    leapfrog();
    EXPECT_TRUE(tea->isEndPanelPlaced());
}

TEST_F(P012_01Test, TheMagnetPullsOnlyVisibleFreeFlowersForFiftyFrames) {
    toRun();
    // A free flower out of view and one already taken are left alone.
    engine::Node* outside = flower(1, 10);
    engine::Node* taken = flower(1, 2);
    // Visible yet tagged as taken, so that only the tag can keep the magnet off it.
    taken->setTag(1);
    taken->setVisible(true);
    const Vec2 takenAt = taken->getPosition();
    const Vec2 outsideAt = outside->getPosition();
    hit(magnetArea());
    EXPECT_TRUE(tea->isMagnetActive());
    EXPECT_FALSE(magnetArea()->getChildByName("citie")->isVisible());
    EXPECT_EQ(soundStarts("P012:005").size(), 1u);
    EXPECT_EQ(soundStarts("P012:004").size(), 1u);
    // The frame of the hit counts as the first, so 48 more lead to 49 and the next single step is
    // the 50th.
    EXPECT_EQ(tea->getMagnetFrames(), 1);
    EXPECT_EQ(outside->getTag(), 0);
    EXPECT_FALSE(outside->isVisible());

    // A flower that comes into view on the 50th frame is pulled, on the 51st it is not.
    run(48 * kFrame);
    engine::Node* late = flower(1, 3);
    auto freeInView = [this](engine::Node* item) {
        // A pull still under way would go on moving the flower after it has been put back, so its
        // actions are stopped first.
        item->stopAllActions();
        item->setTag(0);
        item->setVisible(true);
        // The place is meant in world coordinates and converted, because the flower's parent
        // scrolls with the run.
        item->setPosition(item->getParent()->convertToNodeSpace(Vec2(tea->getVisibleRect().getMaxX() - 100, 650)));
    };
    freeInView(late);
    run(kFrame);
    EXPECT_EQ(tea->getMagnetFrames(), 50);
    EXPECT_EQ(late->getTag(), 1) << "pulled on the 50th frame";
    freeInView(late);
    run(kFrame);
    EXPECT_FALSE(tea->isMagnetActive());
    EXPECT_EQ(tea->getMagnetFrames(), 0);
    EXPECT_EQ(late->getTag(), 0) << "not pulled on the 51st";
    run(0.2);
    EXPECT_GT(tea->getProgress(), 0.0f) << "the pulled flowers flew into her";
    // These positions are relative to the scrolling panel, so they stay equal unless the flower
    // itself is moved.
    EXPECT_EQ(taken->getPosition(), takenAt) << "a taken flower is not pulled";
    EXPECT_EQ(outside->getPosition(), outsideAt) << "nor one out of view";
}

TEST_F(P012_01Test, TheFinishStopsTheRunLightsStarOneAfterTheMoveAndOpensTheFruitStepThreeSecondsLater) {
    toRun();
    press("bg001");
    setBar(100);
    // Five points short of the limit is one frame's scroll, so the finish comes almost at once.
    panel(2)->setPositionX(tea->getMinX() + 5);
    ASSERT_TRUE(runUntil([this] { return tea->isRunEnded(); }, 0.2));
    // The end fell within the frame just stepped, so the time is taken from that frame's
    // beginning.
    const double ended = now() - kFrame;
    EXPECT_FALSE(tea->isRunning());
    EXPECT_EQ(soundStarts("P012:006").size(), 1u);
    const float stopped = panel(0)->getPositionX();

    ASSERT_TRUE(runUntil([this] { return litStars() == 1; }, 2.0));
    EXPECT_NEAR(now() - ended, 1.5, 3 * kFrame);
    const engine::Node* heroine = node("model");
    const engine::Node* terminus = node("terminus");
    // The heroine and the terminus are compared in world coordinates because their positions are
    // relative to their own parents.
    EXPECT_LT(heroine->getParent()->convertToWorldSpace(heroine->getPosition())
                  .distance(terminus->getParent()->convertToWorldSpace(terminus->getPosition())),
              1.0f);
    EXPECT_FLOAT_EQ(panel(0)->getPositionX(), stopped);

    // The drag in progress ends at its next move, which still steers; a new touch is refused.
    const float arrived = heroineY();
    moveBy(0, 20);
    moveBy(0, 20);
    // Two moves of 20 were sent but only one counted: 20 * 0.8 = 16, where both would have given
    // 32.
    EXPECT_FLOAT_EQ(heroineY(), arrived + 16);
    release();
    press("bg001");
    moveBy(0, 20);
    release();
    EXPECT_FLOAT_EQ(heroineY(), arrived + 16);
    EXPECT_EQ(soundStarts("Common:010").size(), 1u);
    const double lit = now();
    run(2.9);
    EXPECT_EQ(built(GAME_TEA_2), 0);
    ASSERT_TRUE(runUntil([] { return built(GAME_TEA_2) == 1; }, 2.0));
    EXPECT_NEAR(now() - lit, 3.0, 0.5);
}

// The room is 260 - 2 * 60 = 140 wide and 460 - 2 * 150 = 160 high. That the test ends at all
// shows that the search for free places gives up; the checks below show that the flowers still
// keep to the margins.
TEST_F(P012_01Test, PlacementOnAPanelTooSmallForItsFlowersEndsAfterBoundedDraws) {
    toRun();
    // Ten 60-point flowers cannot lie apart in the 140 x 160 the panel leaves them.
    panel(0)->setContentSize(engine::Size(260, 460));
    leapfrog();
    ASSERT_EQ(tea->getWatchedPanel(), 0) << "the first panel was recycled";
    for (int number = 1; number <= 10; ++number) {
        const Vec2 at = flower(0, number)->getPosition();
        EXPECT_GE(at.x, art::kFlowerSize) << number;
        EXPECT_LE(at.x, 260 - art::kFlowerSize) << number;
        EXPECT_GE(at.y, 150) << number;
        EXPECT_LE(at.y, 460 - 150) << number;
    }
}

TEST_F(P012_01Test, ThePhotoPausesARunningRunAndResumesOnlyThat) {
    // Only opened, not run: the hooks are called here while the bar does not exist yet and must
    // cope with that.
    open();
    tea->onSnapshotBefore();
    tea->onSnapshotClosed();
    EXPECT_FALSE(tea->isRunning()) << "a photo before the heroine's arrival starts nothing";
    ASSERT_TRUE(runUntil([this] { return tea->isRunning(); }, 3.0));
    tea->onSnapshotBefore();
    EXPECT_FALSE(tea->isRunning());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_FALSE(node("barframe")->isVisible());
    const float x = panel(0)->getPositionX();
    run(0.2);
    EXPECT_FLOAT_EQ(panel(0)->getPositionX(), x);
    // Taking the photo is not enough to resume: frame and run come back only when the photo view
    // is closed.
    tea->onSnapshotAfter();
    EXPECT_FALSE(node("barframe")->isVisible());
    tea->onSnapshotClosed();
    EXPECT_TRUE(tea->isRunning());
    EXPECT_TRUE(node("barframe")->isVisible());
    EXPECT_TRUE(bar()->isVisible());
}

testsupport::TestApp::Options wideScreen() {
    testsupport::TestApp::Options options;
    options.frameWidth = 1700;
    return options;
}

// The options go through the constructor because the app takes its screen size when it is built,
// before a test body runs.
class P012_01WideTest : public P012_01Test {
protected:
    P012_01WideTest() : P012_01Test(wideScreen()) {}
};

TEST_F(P012_01WideTest, FlowersOutsideTheVisibleRectangleStayHiddenThoughThePanelsReachTheEdges) {
    toRun();
    const engine::Rect visible = tea->getVisibleRect();
    ASSERT_FLOAT_EQ(visible.size.width, 1363.0f);
    ASSERT_LT(tea->getMinX(), visible.getMinX());
    int outsideSeen = 0;
    // 400 frames at 5 points scroll 2000 points, more than the visible width of 1363, so flowers
    // pass both side strips.
    for (int frame = 0; frame < 400; ++frame) {
        run(kFrame);
        for (engine::Node* item : allFlowers()) {
            const float x = item->getParent()->convertToWorldSpace(item->getPosition()).x;
            // Counts a flower only if its centre is at least 20 points outside the visible
            // rectangle and still within the panels' limits, which leaves the moment of crossing
            // the edge out of the check.
            const bool onScreenOutside =
                (x + 20 <= visible.getMinX() && x >= tea->getMinX()) || (x - 20 >= visible.getMaxX() && x <= tea->getMaxX());
            if (!onScreenOutside) continue;
            ++outsideSeen;
            ASSERT_FALSE(item->isVisible()) << "frame " << frame << " x " << x;
        }
    }
    // Without this count the test would also pass if no flower had ever been in the side strips.
    EXPECT_GT(outsideSeen, 0) << "flowers passed the screen beside the visible rectangle";
}

}  // namespace
