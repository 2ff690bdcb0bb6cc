/*
 * Checks how atlas text becomes pages and regions: names and paths, texture coordinates, rotated
 * and flipped regions, and what is refused. A recording loader stands in for real textures, giving
 * pages a size and noting what is loaded and unloaded. Malformed text yields no atlas at all,
 * whereas a region lying outside its page is dropped and the rest kept. Tests that expect a
 * refusal mute the log on stderr, look for the reason in the captured log and switch the output on
 * again at the end.
 */
#include <gtest/gtest.h>

#include "support/SkeletonFixture.h"
#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "skeleton/Atlas.h"
#include "skeleton/AtlasAttachmentLoader.h"
#include "support/TempDir.h"

#include <algorithm>

using namespace engine;
using namespace skeletontest;

TEST(Atlas, ReadsPagesAndRegionsWithTheirTextureCoordinates) {
    testsupport::TempDir dir;
    // The empty line ends the fixture's page, so "second.png" starts a new one and "lone" belongs
    // to that.
    const std::string text = fixtureAtlasText() + "\nsecond.png\nsize: 32, 32\nlone\n  xy: 16, 16\n  size: 16, 16\n  index: 3\n";
    const std::string path = dir.write("art/hero.atlas", text);
    RecordingTextureLoader textures;
    auto atlas = Atlas::createFromFile(path, &textures);
    ASSERT_TRUE(atlas);

    ASSERT_EQ(atlas->getPages().size(), 2u);
    const AtlasPage& first = *atlas->getPages()[0];
    EXPECT_EQ(first.name, "fixture.png");
    // The picture is looked for beside the atlas file, so the path is the atlas's folder plus the
    // page's name.
    EXPECT_EQ(first.path, dir.path() + "art/fixture.png");
    EXPECT_EQ(first.format, "RGBA8888");
    EXPECT_EQ(first.minFilter, "Linear");
    EXPECT_EQ(first.magFilter, "Linear");
    EXPECT_EQ(first.repeat, "none");
    EXPECT_EQ(first.width, 128);  // from the texture, the page has no size line
    EXPECT_EQ(atlas->getPages()[1]->width, 32);  // from its size line
    EXPECT_EQ(textures.loaded, (std::vector<std::string>{dir.path() + "art/fixture.png", dir.path() + "art/second.png"}));

    const AtlasRegion* body = atlas->findRegion("body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->page, &first);
    EXPECT_EQ(body->width, 64);
    EXPECT_EQ(body->height, 32);
    // Coordinates are fractions of the page: 64 of 128 pixels across and 32 of 64 down.
    EXPECT_FLOAT_EQ(body->u2, 0.5f);
    EXPECT_FLOAT_EQ(body->v2, 0.5f);
    // The value for a region without an index line.
    EXPECT_EQ(body->index, -1);

    const AtlasRegion* arm = atlas->findRegion("arm");
    EXPECT_FLOAT_EQ(arm->u, 0.5f);
    EXPECT_FLOAT_EQ(arm->originalWidth, 16.0f);  // orig defaults to the size

    // A rotated region covers height x width pixels on its page.
    const AtlasRegion* rotated = atlas->findRegion("hat_red");
    EXPECT_TRUE(rotated->rotate);
    // The region is 32 x 16 and turned, so it takes 16 pixels across and 32 down from (64, 32): u2
    // is 80/128 and v2 is 64/64.
    EXPECT_FLOAT_EQ(rotated->u2, (64.0f + 16.0f) / 128.0f);
    EXPECT_FLOAT_EQ(rotated->v2, (32.0f + 32.0f) / 64.0f);

    const AtlasRegion* lone = atlas->findRegion("lone");
    EXPECT_EQ(lone->page, atlas->getPages()[1].get());
    EXPECT_EQ(lone->index, 3);
    EXPECT_FLOAT_EQ(lone->u, 0.5f);
    EXPECT_EQ(atlas->findRegion("missing"), nullptr);

    // The regions and pages read above belong to the atlas and are gone after this. Destroying it
    // gives back one texture per page.
    atlas.reset();
    EXPECT_EQ(textures.unloaded.size(), 2u);
}

TEST(Atlas, ARelativeNameIsFoundThroughTheSearchPathsAndItsPagesStayRelative) {
    testsupport::TempDir dir;
    dir.write("game/skeleton/hero.atlas", fixtureAtlasText());
    FileUtils* files = FileUtils::getInstance();
    const std::vector<std::string> saved = files->getOriginalSearchPaths();
    files->setSearchPaths({dir.path()});
    RecordingTextureLoader textures;
    auto atlas = Atlas::createFromFile("game/skeleton/hero.atlas", &textures);
    // The search paths are shared by the whole process. They are restored before the first
    // assertion, so a failure cannot leave them changed for other tests.
    files->setSearchPaths(saved);
    ASSERT_TRUE(atlas);
    // The atlas was found under the temporary folder, but its page keeps the relative name that
    // was asked for and can go through the search paths itself.
    EXPECT_EQ(atlas->getPages()[0]->path, "game/skeleton/fixture.png");
}

TEST(Atlas, CarriageReturnsAreNoPartOfNamesAndTheLeadingEmptyLineIsOptional) {
    RecordingTextureLoader textures;
    for (const std::string lead : {"\r\n", ""}) {
        auto atlas = Atlas::createFromText(lead + "page.png\r\nformat: RGBA8888\r\nreg\r\n  xy: 1, 2\r\n  size: 3, 4\r\n",
                                           "dir/", &textures);
        ASSERT_TRUE(atlas);
        // A carriage return left on the line would end up inside the path, and no file would have
        // that name.
        EXPECT_EQ(atlas->getPages()[0]->path, "dir/page.png");
        EXPECT_EQ(atlas->getPages()[0]->format, "RGBA8888");
        ASSERT_NE(atlas->findRegion("reg"), nullptr);
        EXPECT_EQ(atlas->findRegion("reg")->y, 2);
    }
}

TEST(Atlas, AFlippedSlotTextureIsTheSameRectangleUpsideDown) {
    RecordingTextureLoader textures(64, 32);
    // Four corners as x, y pairs for each run; the flip flag serves as the index, 0 for straight
    // and 1 for flipped.
    float corners[2][8];
    for (const bool flip : {false, true}) {
        auto atlas = Atlas::createFromText(slotTextureAtlas(64, 32, flip), "", &textures);
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->getPages()[0]->path, "_slotTextureKey_");
        const AtlasRegion* region = atlas->findRegion("gxattachment");
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(region->width, 64);
        EXPECT_EQ(region->height, 32);
        // The flip is carried by a negative original height, while the region's pixel size stays
        // positive.
        EXPECT_FLOAT_EQ(region->originalHeight, flip ? -32.0f : 32.0f);

        AtlasAttachmentLoader loader(*atlas);
        auto attachment = loader.newRegionAttachment("gxattachment", "gxattachment");
        ASSERT_TRUE(attachment);
        // The corners come from this size and not from the region's 64 x 32: half of 128 and of 64
        // give the 64 and 32 expected below.
        attachment->width = 128;  // stretched to the placement's size
        attachment->height = 64;
        attachment->updateOffset();
        loader.configureAttachment(*attachment);
        std::copy(attachment->getOffsets(), attachment->getOffsets() + 8, corners[flip]);
    }
    // Corners: bottom-left, top-left, top-right, bottom-right; flipped, top and bottom swap.
    const float expectedStraight[8] = {-64, -32, -64, 32, 64, 32, 64, -32};
    const float expectedFlipped[8] = {-64, 32, -64, -32, 64, -32, 64, 32};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(corners[0][i], expectedStraight[i]) << i;
        EXPECT_FLOAT_EQ(corners[1][i], expectedFlipped[i]) << i;
    }
}

TEST(Atlas, MalformedTextGivesNullAndALogLine) {
    // Each text breaks one rule. A size needs exactly two numbers and neither may be negative, an
    // attribute needs a region to belong to, and an index too large for a number is refused like
    // one that is no number.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "no page"},
        {"\npage.png\n  xy: 0, 0\n", "attribute outside a region"},
        {"\npage.png\nr\n  xy: a, b\n", "bad xy"},
        {"\npage.png\nr\n  size: 1\n", "bad size"},
        {"\npage.png\nr\n  size: 1, 2, 3\n", "bad size"},
        {"\npage.png\nr\n  size: -1, 2\n", "bad size"},
        {"\npage.png\nr\n  rotate: sideways\n", "bad rotate value"},
        {"\npage.png\nsize: 10\nr\n", "bad page size"},
        {"\npage.png\nr\n  index: 1e999\n", "bad index"},
    };
    setLogToStderr(false);
    RecordingTextureLoader textures;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Three cases share the reason "bad size", so an old line left in the log could let a
        // later case pass.
        clearCapturedLog();
        EXPECT_EQ(Atlas::createFromText(c.text, "", &textures), nullptr);
        EXPECT_TRUE(capturedLogContains(c.reason));
    }
    EXPECT_TRUE(textures.loaded.empty());  // nothing is loaded for a text that is refused
    clearCapturedLog();
    EXPECT_EQ(Atlas::createFromFile("/nonexistent/x.atlas", &textures), nullptr);
    EXPECT_TRUE(capturedLogContains("/nonexistent/x.atlas"));
    setLogToStderr(true);
}

TEST(Atlas, ARegionOutsideItsPageIsDroppedWithALogLineAndOneAtItsEdgeKept) {
    setLogToStderr(false);
    clearCapturedLog();
    // The sum of position and size would overflow an int.
    const std::string text =
        "page.png\nsize: 64, 64\nedge\n  xy: 32, 48\n  size: 32, 16\nturned\n  rotate: true\n  xy: 48, 0\n"
        "  size: 64, 16\nover\n  xy: 2000000000, 0\n  size: 2000000000, 4\nleft\n  xy: -1, 0\n  size: 4, 4\n"
        "huge\n  xy: 1e30, 0\n  size: 4, 4\n";
    // No loader is needed, since the page states its own size.
    auto atlas = Atlas::createFromText(text, "", nullptr);
    ASSERT_NE(atlas, nullptr);
    // Of five regions two remain. "edge" ends at 32 + 32 and 48 + 16, exactly 64, which is still
    // inside; "turned" covers 16 x 64 from (48, 0) and ends there too. "over" adds up to
    // 4000000000, beyond an int's 2147483647, so a wrapped sum would look small enough to fit.
    ASSERT_EQ(atlas->getRegions().size(), 2u);
    const AtlasRegion* edge = atlas->findRegion("edge");
    ASSERT_NE(edge, nullptr);
    EXPECT_FLOAT_EQ(edge->u2, 1.0f);
    EXPECT_FLOAT_EQ(edge->v2, 1.0f);
    EXPECT_NE(atlas->findRegion("turned"), nullptr) << "a turned region covers height x width";
    for (const char* dropped : {"over", "left", "huge"}) {
        EXPECT_EQ(atlas->findRegion(dropped), nullptr);
        EXPECT_TRUE(capturedLogContains(std::string("region ") + dropped));
    }

    clearCapturedLog();
    auto regression = Atlas::createFromFile(std::string(VELLAMOOR_FUZZ_REGRESSIONS_DIR) +
                                                "atlas-region-int-overflow.atlas", nullptr);
    ASSERT_NE(regression, nullptr);
    // The atlas itself is still returned when its regions have all been dropped.
    EXPECT_TRUE(regression->getRegions().empty());
    EXPECT_TRUE(capturedLogContains("lies outside its 64 x 64 page"));
    setLogToStderr(true);
}
