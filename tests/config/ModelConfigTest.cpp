/*
 * Pins the character table row by row: counts and shared values first, then selected paths,
 * positions and animation lists, and finally how a touch rectangle string becomes a size. The
 * fixture sets up the Chinese tables, and rows are read through the static table or the model
 * helper. Most values are compared as raw text, so even a changed space in a position string fails
 * a test.
 */
#include <string>

#include "LanguageFixture.h"
#include "base/Geometry.h"
#include "config/ModelConfig.h"

namespace {

using Models = ConfigDataTemplate<ModelConfig>;

using ModelConfigTest = configtest::ChineseTablesFixture;

const ModelConfig& model(const std::string& name) { return configtest::rowOf<ModelConfig>(name); }

TEST_F(ModelConfigTest, TwentyEightCharactersWithSharedBubbleTiming) {
    EXPECT_EQ(Models::getMapData().size(), 28u);
    int pets = 0;
    for (const auto& [name, row] : Models::getMapData()) {
        // The flag adds 1 for a pet and 0 otherwise; the total is checked after the loop.
        pets += row->isPet;
        EXPECT_EQ(row->bubbleScale, "{-1.0, 1.0}") << name;
        // Exact float comparison is fine here because 101 and 8 have exact float representations.
        EXPECT_EQ(row->bubbleStaySeconds, 101.0f) << name;
        EXPECT_EQ(row->bubblePauseSeconds, 8.0f) << name;
        EXPECT_EQ(row->idleAnimation, "aniIdle") << name;
        // A name ending in "_w" marks a walking variant, as in "tansy_w". The length check comes
        // first because size() - 2 would wrap around for a name shorter than two characters.
        const bool walking = name.size() > 2 && name.compare(name.size() - 2, 2, "_w") == 0;
        EXPECT_EQ(row->firstAnimation, walking ? "aniWalk" : "aniIdle") << name;
        // Tested in both directions: a walking row must have no heart position, and any other row
        // must have one.
        EXPECT_EQ(row->heartPos.empty(), walking) << name;
    }
    EXPECT_EQ(pets, 13);
    // Both characters have a standing row but no walking one, so code that appends "_w" to a name
    // must be ready for a null result.
    EXPECT_EQ(Models::find("mirra_w"), nullptr);
    EXPECT_EQ(Models::find("fox_w"), nullptr);
}

TEST_F(ModelConfigTest, CharactersSpotChecked) {
    struct Case {
        const char* name;
        const char* skeleton;
        const char* skin;
        const char* heart;
        const char* bubble;
        const char* spot;
        const char* touch;
    };
    // Positions keep the spacing of the table, "{0, 450}" for the heart but "{0,400}" for the
    // spot, and the strings are compared as they stand. Guests of one kind share a skeleton and
    // differ by skin: fguest_a and fguest_c use the same file with "fguesta" and "fguestc".
    const Case cases[] = {
        {"mirra", "game/skeleton/p001/mirra", "", "{0, 450}", "{82, 638}", "{0,400}", "0,0,180,730"},
        {"fguest_a", "game/skeleton/p002/fguest/fguest", "fguesta", "{0, 470}", "{143, 606}", "{0,410}", "0,0,180,730"},
        {"fguest_c", "game/skeleton/p002/fguest/fguest", "fguestc", "{0, 470}", "{143, 606}", "{0,400}", "0,0,180,730"},
        {"mguest_b", "game/skeleton/p002/mguest/mguest", "mguestb", "{0, 500}", "{143, 606}", "{0,430}", "0,0,180,730"},
        {"tansy", "game/skeleton/p002/tansy/tansy", "01", "{0, 510}", "{143, 606}", "{0,450}", "0,0,180,790"},
        {"fox", "game/skeleton/pet/pet001/pet001", "", "{0, 110}", "{90, 350}", "{0,110}", "-190,-6,330,390"},
        {"yellow", "game/skeleton/pet/pet013/pet013", "", "{0, 110}", "{90, 350}", "{0,110}", "-130,-15,320,400"},
        {"fguest_b_w", "game/skeleton/npc_walk/fguestwalk/fguestwalk", "b", "", "{143, 606}", "{0,400}", "0,0,180,730"},
        {"mguest_a_w", "game/skeleton/npc_walk/mguestwalk/mguestwalk", "a", "", "{143, 606}", "{0,400}", "0,0,180,730"},
        {"tansy_w", "game/skeleton/npc_walk/tansywalk/tansywalk", "default", "", "{143, 606}", "{0,400}", "0,0,180,790"},
    };
    for (const Case& c : cases) {
        const ModelConfig& row = model(c.name);
        EXPECT_EQ(row.skeletonFile, c.skeleton) << c.name;
        EXPECT_EQ(row.skinName, c.skin) << c.name;
        EXPECT_EQ(row.heartPos, c.heart) << c.name;
        EXPECT_EQ(row.bubblePos, c.bubble) << c.name;
        EXPECT_EQ(row.spotPos, c.spot) << c.name;
        EXPECT_EQ(row.touchRect, c.touch) << c.name;
    }
    EXPECT_EQ(model("tansy").portraitFile, "game/02_common/ui/Tansy.png");
    EXPECT_EQ(model("fox").portraitFile, "");
    // A walking row has an empty heart position, and parsing that empty text gives the zero point.
    EXPECT_EQ(engine::PointFromString(model("fguest_a_w").heartPos), engine::Vec2::ZERO);
}

TEST_F(ModelConfigTest, AnimationListsByKind) {
    // Each pair holds the automatic list and then the click list, with names joined by "#". Order
    // is part of the comparison: the lists of mirra share names but run in a different order,
    // while those of quenby are identical.
    const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
        {"mirra",
         {"aniHair#aniLookdown#aniLookup#aniNod#aniSalute#aniSmile#aniWow",
          "aniSmile#aniHair#aniWand#aniSalute#aniWow#aniLookup#aniNod#aniLookdown#aniFunnyface002#aniFunnyface005"}},
        {"fguest_b",
         {"aniSalute#aniShock#aniSmile#aniNod#aniFunnyface002#aniFunnyface004#aniFunnyface005#aniClick#aniLookdown",
          "aniSalute#aniShock#aniSmile#aniNod#aniFunnyface002#aniFunnyface004#aniFunnyface005#aniClick#aniLookdown"}},
        {"mguest_a",
         {"aniSalute#aniShock#aniSmile#aniNod#aniFunnyface002#aniFunnyface004#aniFunnyface005#aniClick#aniLookdown",
          "aniSalute#aniShock#aniSmile#aniNod#aniFunnyface004#aniFunnyface005#aniSad#aniClick#aniLookdown"}},
        {"quenby", {"aniNod#aniSalute#aniSmile#aniClick#aniShock", "aniNod#aniSalute#aniSmile#aniClick#aniShock"}},
        {"tansy",
         {"aniSalute#aniShock#aniSmile#aniNod#aniSad#aniClick#aniLookdown",
          "aniSalute#aniShock#aniSmile#aniNod#aniSad#aniClick#aniLookdown"}},
        {"squirrel", {"aniClick#aniHungry", "aniClick#aniHungry#aniWalk"}},
        {"quenby_w", {"aniIdle", "aniIdle"}},
    };
    for (const auto& [name, lists] : cases) {
        EXPECT_EQ(model(name).autoAnimations, lists.first) << name;
        EXPECT_EQ(model(name).clickAnimations, lists.second) << name;
    }
}

TEST_F(ModelConfigTest, TouchSizeTakesWidthAndHeightOfFourPartsElseTheDefault) {
    // The size comes from the third and fourth parts of the text: the fox row "-190,-6,330,390"
    // gives 330 by 390, and its offsets play no part.
    EXPECT_EQ(model("fox").touchSize(), engine::Size(330, 390));
    EXPECT_EQ(model("quenby").touchSize(), engine::Size(180, 790));
    // Any part count other than four falls back to 300 by 600. The trailing comma in "1,2,3,4,"
    // counts as a fifth, empty part, so that text gets the default too, while a fraction such as
    // 12.5 is kept.
    const std::pair<const char*, engine::Size> cases[] = {
        {"-140,-10,270,330", {270, 330}}, {"0,0,12.5,7", {12.5f, 7}}, {"1,2,3", {300, 600}},
        {"1,2,3,4,5", {300, 600}},        {"", {300, 600}},           {"1,2,3,4,", {300, 600}},
    };
    // Works on a copy, so that changing touchRect leaves the row in the shared table as it was.
    ModelConfig row = model("mirra");
    for (const auto& [text, size] : cases) {
        row.touchRect = text;
        EXPECT_EQ(row.touchSize(), size) << text;
    }
}

}  // namespace
