/*
 * Checks pixel access, alpha premultiplying and a flood fill that works on raw images. Pictures
 * are written as rows of characters: picture turns them into an image, the function under test
 * changes that image in place, and drawing reads it back into rows to compare. The fill is also
 * tested one step down, through the search that pushes new seeds onto a stack for a row. Most
 * cases sit in tables, so a new one is usually just another entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/textures/Image.h"
#include "framework/GXGraphics.h"
#include "framework/GXSceneFixture.h"

namespace {

using engine::Color4B;
using engine::Vec2;
using gxscenetest::sameColour;
using Rows = std::vector<std::string>;

const Color4B kOutline(0, 0, 0, 255);
const Color4B kOtherOutline(0, 0, 255, 255);
const Color4B kPaper(255, 255, 255, 255);
const Color4B kPaint(255, 0, 0, 255);
/// One channel away from the outline.
const Color4B kNearOutline(1, 0, 0, 255);

// The two helpers share this table, one reading it by character and the other by colour, so its
// colours must stay distinct for a picture to survive the round trip.
const std::map<char, Color4B> kLegend = {{'#', kOutline}, {'%', kOtherOutline}, {'.', kPaper}, {'o', kPaint}};

/// An image of the rows, row 0 first: '#' and '%' two outline colours, '.' paper, 'o' paint.
std::unique_ptr<engine::Image> picture(const Rows& rows) {
    // The first row sets the width, so there must be at least one row and all rows must be equally
    // long.
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    std::vector<unsigned char> rgba;
    for (const std::string& row : rows) {
        for (char c : row) {
            // A character that is not in the legend makes at() throw, so a mistyped picture cannot
            // pass unnoticed.
            const Color4B& colour = kLegend.at(c);
            rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
        }
    }
    auto image = std::make_unique<engine::Image>();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so does not compile in
    // a function that returns one.
    EXPECT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), width, height, 8));
    return image;
}

/// The image read back into rows of the legend ('?' for other colours).
Rows drawing(const engine::Image& image) {
    Rows rows;
    for (int y = 0; y < image.getHeight(); ++y) {
        std::string row;
        for (int x = 0; x < image.getWidth(); ++x) {
            const Color4B colour = GXGraphics::getImagePointColor(&image, x, y);
            char symbol = '?';
            for (const auto& entry : kLegend)
                if (entry.second == colour) symbol = entry.first;
            row += symbol;
        }
        rows.push_back(row);
    }
    return rows;
}

const Rows kClosedBox = {
    "........",
    ".######.",
    ".#....#.",
    ".#....#.",
    ".######.",
    "........",
};

/// Its right side in another colour.
const Rows kTwoColourBox = {
    "..........",
    ".######...",
    ".#....%...",
    ".#....%...",
    ".######...",
    "..........",
};

}  // namespace

TEST(GXGraphics, PixelsLieRowAfterRowFourBytesEach) {
    auto image = picture({"...", "..."});
    GXGraphics::setImagePointColor(image.get(), 2, 1, Color4B(1, 2, 3, 4));
    // Pixel (2, 1) of an image 3 wide is number 2 + 1 x 3 = 5, so its red byte is at offset 20.
    const unsigned char* pixel = image->getData() + (2 + 1 * 3) * 4;
    EXPECT_EQ(pixel[0], 1);
    EXPECT_EQ(pixel[3], 4);
    Color4B read;
    GXGraphics::getImagePointColor(image.get(), 2, 1, read);
    EXPECT_TRUE(sameColour(read, Color4B(1, 2, 3, 4)));
    EXPECT_TRUE(sameColour(GXGraphics::getImagePointColor(image.get(), 1, 1), kPaper));
}

TEST(GXGraphics, PremultiplyingAndUndoingItTruncateAndKeepAlpha) {
    // Premultiplying takes channel x alpha / 255 and undoing it takes channel x 255 / alpha, both
    // cut down to whole numbers. With alpha 128, 50 becomes 25 (25.09) one way and 99 (99.6) the
    // other, while 200 would become 398 and is held at 255. Both columns start from the stored
    // colour; neither is computed from the other.
    const struct {
        Color4B stored;
        Color4B premultiplied;
        Color4B unpremultiplied;
    } cases[] = {
        {{200, 100, 50, 128}, {100, 50, 25, 128}, {255, 199, 99, 128}},
        {{100, 50, 25, 128}, {50, 25, 12, 128}, {199, 99, 49, 128}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{12, 34, 56, 255}, {12, 34, 56, 255}, {12, 34, 56, 255}},
        // Never premultiplied: alpha 0 with colour, and a channel far above its alpha, are clamped.
        {{5, 0, 0, 0}, {0, 0, 0, 0}, {255, 0, 0, 0}},
        {{200, 10, 0, 100}, {78, 3, 0, 100}, {255, 25, 0, 100}},
    };
    // Both functions rewrite their image in place, so each gets its own copy of the stored
    // colours.
    auto blended = picture({"......"});
    auto unblended = picture({"......"});
    for (int x = 0; x < 6; ++x) {
        GXGraphics::setImagePointColor(blended.get(), x, 0, cases[x].stored);
        GXGraphics::setImagePointColor(unblended.get(), x, 0, cases[x].stored);
    }
    GXGraphics::blendAlpha(blended.get());
    GXGraphics::unblendAlpha(unblended.get());
    for (int x = 0; x < 6; ++x) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(sameColour(GXGraphics::getImagePointColor(blended.get(), x, 0), cases[x].premultiplied));
        EXPECT_TRUE(sameColour(GXGraphics::getImagePointColor(unblended.get(), x, 0), cases[x].unpremultiplied));
    }
}

TEST(GXGraphics, FillPaintsTheAreaItsBoundaryEnclosesWithinTheEdgeRules) {
    // The fill spreads to the four direct neighbours, which is why a diagonal gap holds. Outer
    // pixels follow special rules: the last column stays unpainted even under a clamped seed,
    // while the first column and the first and last rows take paint only when the seed lies in
    // them.
    const struct {
        const char* name;
        Rows before;
        // Column first, then row counted from the top: (3, 2) is the fourth pixel of the third
        // row. Values outside the image are pulled to the nearest edge, so (99, 99) in a 6 x 4
        // picture starts at (5, 3).
        Vec2 seed;
        std::vector<Color4B> boundaries;
        // The limit is inclusive: the outline (0, 0, 0, 255) is one step from the listed (1, 0, 0,
        // 255), so 1 stops the fill there and 0 lets it paint over the outline. 1020 is 4 x 255,
        // the largest total difference four channels can have.
        int tolerance;
        Rows after;
    } cases[] = {
        {"closed outline", kClosedBox, Vec2(3, 2), {kOutline}, 0,
         {"........", ".######.", ".#oooo#.", ".#oooo#.", ".######.", "........"}},
        {"a gap of one pixel leaks; outside, the first and last rows and the last column stay",
         {"...........", ".#######...", ".#.....#...", ".#.........", ".#.....#...", ".#######...", "..........."},
         Vec2(3, 3), {kOutline}, 0,
         {"...........", ".#######oo.", ".#ooooo#oo.", ".#oooooooo.", ".#ooooo#oo.", ".#######oo.", "..........."}},
        {"a diagonal gap holds",
         {"...........", ".######....", ".#.....#...", ".#.....#...", ".#######...", "..........."},
         Vec2(3, 2), {kOutline}, 0,
         {"...........", ".######....", ".#ooooo#...", ".#ooooo#...", ".#######...", "..........."}},
        {"an outline colour left out of the list lets the fill through", kTwoColourBox, Vec2(3, 2), {kOutline}, 0,
         {"..........", ".######oo.", ".#ooooooo.", ".#ooooooo.", ".######oo.", ".........."}},
        {"every outline colour listed holds", kTwoColourBox, Vec2(3, 2), {kOtherOutline, kOutline}, 0,
         {"..........", ".######...", ".#oooo%...", ".#oooo%...", ".######...", ".........."}},
        {"tolerance 0 stops at exact colours only", kClosedBox, Vec2(3, 2), {kNearOutline}, 0,
         {"........", ".oooooo.", ".oooooo.", ".oooooo.", ".oooooo.", "........"}},
        {"a tolerance reaching the outline holds", kClosedBox, Vec2(3, 2), {kNearOutline}, 1,
         {"........", ".######.", ".#oooo#.", ".#oooo#.", ".######.", "........"}},
        {"tolerance 1020 makes every pixel a boundary", kClosedBox, Vec2(3, 2), {kOutline}, 1020, kClosedBox},
        {"a seed in the first row paints it", {"......", "......", "......", "......"}, Vec2(4, 0), {kOutline}, 0,
         {".oooo.", ".oooo.", ".oooo.", "......"}},
        {"the first column is painted only under a seed", {"......", "......", "......", "......"}, Vec2(0, 1),
         {kOutline}, 0, {"......", "ooooo.", ".oooo.", "......"}},
        {"a seed outside is clamped into the last row and column", {"......", "......", "......", "......"},
         Vec2(99, 99), {kOutline}, 0, {"......", ".oooo.", ".oooo.", ".oooo."}},
        {"a seed below the image is clamped into the first row", {"......", "......", "......", "......"},
         Vec2(-3, -7.5f), {kOutline}, 0, {"ooooo.", ".oooo.", ".oooo.", "......"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = picture(c.before);
        GXGraphics::fillColor(image.get(), c.seed, kPaint, c.boundaries, c.tolerance);
        EXPECT_EQ(drawing(*image), c.after);
    }
}

TEST(GXGraphics, FillWithOneBoundaryColourIsTheListOfOne) {
    auto image = picture(kClosedBox);
    // Fractions are cut off, so the seed is (5, 3), inside the box. Rounding would put it on the
    // outline at (6, 4).
    GXGraphics::fillColor(image.get(), Vec2(5.9f, 3.9f), kPaint, kOutline, 0);
    EXPECT_EQ(drawing(*image), (Rows{"........", ".######.", ".#oooo#.", ".#oooo#.", ".######.", "........"}));
}

TEST(GXGraphics, SeedSearchPushesTheRightmostPixelOfEachOpenRunAndSkipsTheEdgeRows) {
    auto image = picture({"..........", "..#o..o#..", ".........."});
    GXGraphics::SeedStack seeds;
    // Pixels already in the paint colour end a run just as boundaries do, otherwise the fill would
    // return to its own work. The open runs are columns 0-1, 4-5 and 8-9, so 1, 5 and 9 are pushed
    // from left to right.
    GXGraphics::searchNewSeed(image.get(), seeds, 0, 9, 1, kPaint, {kOutline}, 0);
    std::vector<Vec2> found;
    for (; !seeds.empty(); seeds.pop()) found.push_back(seeds.top());
    EXPECT_EQ(found, (std::vector<Vec2>{Vec2(9, 1), Vec2(5, 1), Vec2(1, 1)})) << "last pushed comes out first";

    // Rows 0 and 2 are the edge rows of this picture of three; -1 and 3 lie outside it and must
    // not be read.
    for (int row : {0, 2, -1, 3}) {
        GXGraphics::searchNewSeed(image.get(), seeds, 0, 9, row, kPaint, {kOutline}, 0);
        EXPECT_TRUE(seeds.empty()) << row;
    }
    GXGraphics::searchNewSeed(image.get(), seeds, -5, 50, 1, kPaint, {kOutline}, 0);
    EXPECT_EQ(seeds.size(), 3u) << "a span beyond the image is kept inside it";
}

TEST(GXGraphics, AnEmptyImageIsLeftAlone) {
    engine::Image empty;
    GXGraphics::fillColor(&empty, Vec2(0, 0), kPaint, kOutline, 0);
    GXGraphics::blendAlpha(&empty);
    GXGraphics::unblendAlpha(&empty);
    GXGraphics::SeedStack seeds;
    GXGraphics::searchNewSeed(&empty, seeds, 0, 4, 1, kPaint, {kOutline}, 0);
    EXPECT_TRUE(seeds.empty());
    // Still null: none of the calls gave the image a buffer.
    EXPECT_EQ(empty.getData(), nullptr);
}
