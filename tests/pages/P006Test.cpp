// The wash-dishes game on its stand-ins: the scrub grid from the dish picture's alpha, bubbles and their
// spacing, a release before the dish is clean, the stars and the way on to the set-the-table game, the guest
// of each visit, and a tutorial whose voice cannot play.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "PageProbes.h"
#include "PlaceholderArt.h"
#include "WashDishesArt.h"
#include "app/LoadingFixture.h"
#include "app/PLoader.h"
#include "characters/GameTech.h"
#include "characters/Model.h"
#include "framework/GXSprite.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"
#include "java/TestJavaHost.h"
#include "pages/P006.h"
#include "support/ImageFixtures.h"
#include "support/TestApp.h"
#include "ui/HVTipHelper.h"
#include "ui/StarProgressBar.h"

namespace p006test {
namespace {

using engine::Vec2;
namespace art = placeholderart::washdishes;

constexpr int kCell = art::kDishSide / P006::kGridSide;
/// The sink dish's bottom-left corner in the world.
const Vec2 kDishOrigin(art::kSinkX - art::kDishSide / 2.0, art::kSinkY - art::kDishSide / 2.0);
/// From the dish done until the hand has brought the next and the tool is back: the rinse, the hand's turn,
/// the next dish's arrival and the tool.
constexpr double kToNextDish = 5.0 + 1.0 + 1.0 + 2.0 + 0.5 + 0.2;

/// A dish picture opaque where the cell (column, row from the bottom) says so, transparent elsewhere.
testsupport::Pixels dishPicture(const std::function<bool(int column, int row)>& opaque, uint8_t alpha = 255) {
    testsupport::Pixels pixels = testsupport::Pixels::filled(art::kDishSide, art::kDishSide, 0, 0, 0, 0);
    for (int row = 0; row < P006::kGridSide; ++row)
        for (int column = 0; column < P006::kGridSide; ++column)
            if (opaque(column, row))
                pixels.fill(column * kCell, (P006::kGridSide - 1 - row) * kCell, kCell, kCell, 200, 180, 160, alpha);
    return pixels;
}

/// The opaque cells: the first `count` of columns 0..2 upwards (3 a row).
std::function<bool(int, int)> firstCells(int count) {
    return [count](int column, int row) { return column < 3 && row * 3 + column < count; };
}

class P006Test : public ::testing::Test {
protected:
    P006Test() {
        engine::setJavaHost(&host);
        host.setNetworkAvailable(false);
        GXUtils::start();
        pages.add<GAME_SET_THE_TABLE>();
        placeholderart::writePages(app.assetsPath(), {"sounds", "characters", "shell", "washdishes"});
    }
    ~P006Test() override { engine::setJavaHost(nullptr); }

    /// Every dish picture replaced by the one given.
    void writeDishes(const testsupport::Pixels& pixels) {
        for (int dish = 0; dish < 5; ++dish) {
            std::ofstream out(app.assetsPath() + gxpayload::format("game/03_minigames/p006/%03d.png", dish),
                              std::ios::binary);
            out << testsupport::encodePng(pixels);
        }
    }
    P006* build() {
        const PLoader* loader = PLoader::getLoader(GAME_WASH_DISHES);
        EXPECT_NE(loader, nullptr);
        if (!loader) return nullptr;
        EXPECT_EQ(loader->getAsyncLoadSceneSelector(), nullptr);
        return dynamic_cast<P006*>(loader->getCreateSceneSelector()(nullptr));
    }
    /// Steps until the condition holds, at most the seconds; whether it held.
    bool stepUntil(const std::function<bool()>& holds, double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            if (holds()) return true;
            app.step(0.05);
        }
        return holds();
    }
    bool toolReady() const {
        // It floats up and down at home.
        return page->getCleanTool()->isEnabled() && page->getCleanTool()->getPositionX() == page->getCleanToolHome().x;
    }
    /// The page in a running scene with its first dish on the sink and the tool at home.
    P006* enterPlaying() {
        page = build();
        if (!page) return nullptr;
        app.runInNewScene(page);
        EXPECT_TRUE(stepUntil([this] { return toolReady(); }, 12.0));
        return page;
    }
    static Vec2 onDish(const Vec2& point) { return kDishOrigin + point; }
    /// Presses the tool, moves through the dish points and lets go (unless `release` is false).
    void scrub(const std::vector<Vec2>& points, bool release = true) {
        const Vec2 tool = page->getCleanTool()->getParent()->convertToWorldSpace(page->getCleanTool()->getPosition());
        app.touchBegan(0, tool);
        for (const Vec2& point : points) app.touchMoved(0, onDish(point));
        if (release) app.touchEnded(0, onDish(points.empty() ? Vec2() : points.back()));
    }
    int bubbles() const { return static_cast<int>(page->getStainLayer()->getChildrenCount()); }
    int cellsAt(int value) const {
        int count = 0;
        for (int cell : page->getScrubGrid()) count += cell == value ? 1 : 0;
        return count;
    }
    int litStars() const { return page->getStarProgressBar()->getLitCount(); }

    loadingtest::FakeRegistry pages;
    testsupport::TestApp app;
    engine::TestJavaHost host;
    P006* page = nullptr;
};

// ---- the grid ----

struct GridCase {
    const char* name;
    std::function<bool(int, int)> opaque;
    uint8_t alpha;
    /// Whether the cell (column, row) is part of the dish.
    std::function<bool(int, int)> expected;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class P006GridTest : public P006Test, public ::testing::WithParamInterface<GridCase> {};

TEST_P(P006GridTest, TransparentCellsAreMinusOneAndTheOthersUntouched) {
    const GridCase& c = GetParam();
    writeDishes(dishPicture(c.opaque, c.alpha));
    page = build();
    ASSERT_NE(page, nullptr);
    page->initBubble();
    const std::vector<int>& grid = page->getScrubGrid();
    ASSERT_EQ(grid.size(), 64u);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(grid[i], c.expected(i % 8, i / 8) ? 0 : -1) << "column " << i % 8 << " row " << i / 8;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, P006GridTest,
    ::testing::Values(
        // Columns run along x, rows up from the bottom.
        GridCase{"LeftHalf", [](int column, int) { return column < 4; }, 255,
                 [](int column, int) { return column < 4; }},
        GridCase{"BottomRow", [](int, int row) { return row == 0; }, 255, [](int, int row) { return row == 0; }},
        GridCase{"AlphaFiftyIsTransparent", [](int, int) { return true; }, 50, [](int, int) { return false; }},
        GridCase{"AlphaFiftyOneIsDish", [](int, int) { return true; }, 51, [](int, int) { return true; }}),
    ::testing::PrintToStringParamName());

TEST_F(P006Test, ADishThatCannotBeRenderedIsLoggedAndCountsEveryCell) {
    page = build();
    ASSERT_NE(page, nullptr);
    // Under one point either way it renders no picture.
    page->getSinkDish()->setScale(0.001f);
    page->initBubble();
    EXPECT_EQ(page->getScrubGrid(), std::vector<int>(64, 0));
    EXPECT_TRUE(app.logContains("the dish cannot be rendered"));
}

// ---- bubbles ----

struct CleanCase {
    const char* name;
    int opaqueCells;
    bool doneByFirstBubble;
};

void PrintTo(const CleanCase& c, std::ostream* os) { *os << c.name; }

class P006CleanTest : public P006Test, public ::testing::WithParamInterface<CleanCase> {};

TEST_P(P006CleanTest, ADishIsCleanOnceAtMostEighteenCellsAreLeftUntouched) {
    const CleanCase& c = GetParam();
    writeDishes(dishPicture(firstCells(c.opaqueCells)));
    ASSERT_NE(enterPlaying(), nullptr);
    scrub({Vec2(kCell / 2.0, kCell / 2.0)});
    EXPECT_EQ(bubbles(), 1);
    EXPECT_EQ(cellsAt(1), 1);
    if (c.doneByFirstBubble) {
        EXPECT_TRUE(page->getTapOpen()->isVisible());
        app.step(0.6);
        EXPECT_EQ(page->getCleanTool()->getPosition(), page->getCleanToolAway());
    } else {
        EXPECT_FALSE(page->getTapOpen()->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, P006CleanTest,
                         ::testing::Values(CleanCase{"Eighteen", 18, true}, CleanCase{"Nineteen", 19, true},
                                           CleanCase{"Twenty", 20, false}),
                         ::testing::PrintToStringParamName());

TEST_F(P006Test, NoBubbleOverATransparentCellCloserThanTheSpacingOrOnTheTopEdgeAndTheRightEdgeIsTheLastColumn) {
    writeDishes(dishPicture([](int column, int) { return column != 1; }));
    ASSERT_NE(enterPlaying(), nullptr);
    const Vec2 first(kCell / 2.0, kCell / 2.0);
    scrub({first,
           first + Vec2(kCell, 0),      // column 1 is transparent
           first + Vec2(4, 0),          // 16 from the last bubble
           first + Vec2(0, 4.5),        // 20.25
           Vec2(art::kDishSide, 100),   // the right edge: column 7 of row 3
           Vec2(100, art::kDishSide)},  // the top edge: row 8, past the grid
          false);
    EXPECT_EQ(bubbles(), 3);
    EXPECT_EQ(page->getScrubGrid()[0], 2);
    EXPECT_EQ(page->getScrubGrid()[1], -1);
    EXPECT_EQ(page->getScrubGrid()[3 * 8 + 7], 1);
    EXPECT_EQ(page->getScrubGrid()[4 * 8], 0) << "the right edge must not spill into the next row";
    EXPECT_EQ(page->getScrubGrid()[7 * 8 + 3], 0) << "the top edge scrubs no cell of the top row";
    EXPECT_EQ(page->getLastBubblePos(), Vec2(art::kDishSide, 100));
}

TEST_F(P006Test, ReleasingBeforeTheDishIsCleanSendsTheToolHomeKeepingTheBubblesAndTheNextTouchCountsOn) {
    ASSERT_NE(enterPlaying(), nullptr);
    scrub({Vec2(10, 10), Vec2(20, 20)}, false);
    ASSERT_EQ(bubbles(), 2);
    const Vec2 away(1000, 600);
    app.touchMoved(0, away);
    app.touchEnded(0, away);
    app.step(0.5);
    EXPECT_FALSE(toolReady());
    app.step(0.55);
    EXPECT_TRUE(toolReady());
    EXPECT_EQ(bubbles(), 2);
    EXPECT_EQ(page->getScrubGrid()[0], 2);

    scrub({Vec2(5, 25)});
    EXPECT_EQ(bubbles(), 3);
    EXPECT_EQ(page->getScrubGrid()[0], 3);
}

TEST_F(P006Test, TheHintRunsUntilTheToolIsTouchedAndAPhotoDoesNotBringItBack) {
    ASSERT_NE(enterPlaying(), nullptr);
    ASSERT_TRUE(page->getHintShown());
    auto fingerShows = [this] {
        engine::Node* finger = page->getSceneJson()->getChildByName(HVTipHelper::kDragFingerName);
        return finger && finger->isVisible() && finger->getOpacity() > 0;
    };
    EXPECT_TRUE(stepUntil(fingerShows, 1.0));
    page->onSnapshotBefore();
    EXPECT_FALSE(fingerShows());
    page->onSnapshotClosed();
    EXPECT_TRUE(stepUntil(fingerShows, 1.0));

    scrub({Vec2(10, 10)});
    EXPECT_TRUE(page->getScrubStarted());
    app.step(1.0);
    EXPECT_FALSE(fingerShows()) << "faded out by the touch";
    page->onSnapshotBefore();
    page->onSnapshotClosed();
    app.step(1.0);
    EXPECT_FALSE(fingerShows());
}

// ---- the visit ----

TEST_F(P006Test, StarsLightAfterTheFirstAndThirdDishTheLastBubbleCarriesOverAndTheTableGameFollows) {
    writeDishes(dishPicture(firstCells(18)));
    ASSERT_NE(enterPlaying(), nullptr);
    const Vec2 spot(kCell / 2.0, kCell / 2.0);
    scrub({spot});
    EXPECT_EQ(litStars(), 0);
    app.step(5.05);
    EXPECT_EQ(page->getWashedCount(), 1);
    EXPECT_EQ(litStars(), 1);
    ASSERT_TRUE(stepUntil([this] { return toolReady(); }, kToNextDish));

    // The spacing is measured from the last dish's bubble.
    scrub({spot + Vec2(2, 2)});
    EXPECT_EQ(bubbles(), 0);
    ASSERT_TRUE(stepUntil([this] { return toolReady(); }, 1.1));
    scrub({spot + Vec2(10, 0)});
    EXPECT_EQ(bubbles(), 1);
    app.step(5.05);
    EXPECT_EQ(page->getWashedCount(), 2);
    EXPECT_EQ(litStars(), 1);
    ASSERT_TRUE(stepUntil([this] { return toolReady(); }, kToNextDish));

    scrub({spot});
    app.step(5.05);
    EXPECT_EQ(page->getWashedCount(), 3);
    EXPECT_EQ(litStars(), 2);
    EXPECT_EQ(loadingtest::g_pages[GAME_SET_THE_TABLE].built, 0);
    app.step(1.5 + 3.0);
    EXPECT_EQ(loadingtest::g_pages[GAME_SET_THE_TABLE].built, 1);
}

TEST_F(P006Test, TwoVisitsInOneRunAlternateTheGuest) {
    struct Visit {
        int character;
        const char* hand;
    };
    for (const Visit& visit : {Visit{MODEL_MGUEST_B, P006::kDarkHand}, Visit{MODEL_MGUEST_A, P006::kLightHand},
                               Visit{MODEL_MGUEST_B, P006::kDarkHand}}) {
        page = build();
        ASSERT_NE(page, nullptr);
        app.runInNewScene(page);
        ASSERT_NE(page->getTutorialOverlay(), nullptr);
        EXPECT_EQ(page->getTutorialOverlay()->getCharacter()->getModelNo(), visit.character);
        EXPECT_EQ(page->getHand()->getSpriteFileName(), visit.hand);
        app.runInNewScene(engine::Node::create());
        app.stepFrames(1);
    }
}

TEST_F(P006Test, WithoutItsVoiceTheGuestsIntroductionStillBringsTheFirstDish) {
    for (const std::string& file : pagetest::soundFilesOf("P006:003")) GXUtils::deleteFile(app.assetsPath() + file);
    page = build();
    ASSERT_NE(page, nullptr);
    app.runInNewScene(page);
    EXPECT_TRUE(stepUntil([this] { return page->getSinkDish()->isVisible(); }, 1.5 + 1.0 + 1.5));
    EXPECT_TRUE(app.logContains("GameTech: voice P006:003 did not start"));
    EXPECT_TRUE(stepUntil([this] { return toolReady(); }, 1.5));
}

}  // namespace
}  // namespace p006test
