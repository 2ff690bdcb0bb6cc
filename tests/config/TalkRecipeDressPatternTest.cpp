/*
 * Checks four small tables: spoken lines, recipe variants, dress categories and topping patterns.
 * Each table test sets its language first and then reads rows by key, comparing exact values, key
 * lists and a few keys that must not exist. The spoken lines are the table whose contents are
 * compared across languages. The last test calls a static parser directly and needs no table.
 */
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "config/AnimeTemplate.h"
#include "config/BranchRecipe.h"
#include "config/DressConfig.h"
#include "config/P009patternConfig.h"

namespace {

using configtest::LanguageFixture;

// Returns the keys in the map's own order, which the callers rely on when they compare with sorted
// lists or use front and back.
template <typename T>
std::vector<std::string> keysOf() {
    std::vector<std::string> keys;
    for (const auto& entry : ConfigDataTemplate<T>::getMapData()) keys.push_back(entry.first);
    return keys;
}

using AnimeTemplateTest = LanguageFixture;

TEST_F(AnimeTemplateTest, ChineseAndOtherSetsShareKeysAndDifferInTheSpokenColumns) {
    useLanguage(1);
    const std::vector<std::string> chineseKeys = keysOf<AnimeTemplate>();
    // Copied by value, because the switch to language 0 rebuilds the table and the Chinese row is
    // still needed for the comparison afterwards.
    const AnimeTemplate chinese = *ConfigDataTemplate<AnimeTemplate>::find("plan1_1");
    useLanguage(0);
    EXPECT_EQ(keysOf<AnimeTemplate>(), chineseKeys);
    // Nine scenes of three lines each. A fatal check, since front and back below need a non-empty
    // list.
    ASSERT_EQ(chineseKeys.size(), 27u);
    EXPECT_EQ(chineseKeys.front(), "plan1_1");
    EXPECT_EQ(chineseKeys.back(), "plan9_3");
    const AnimeTemplate other = *ConfigDataTemplate<AnimeTemplate>::find("plan1_1");

    EXPECT_EQ(chinese.lineText, "诶啊，今天的营业额不太好呢，是不是我的厨艺太差啦？");
    EXPECT_EQ(chinese.lineSeconds, 7.0f);
    EXPECT_EQ(other.lineText, "So few customers! They don't like my food?");
    EXPECT_EQ(other.lineSeconds, 4.0f);
    // These columns must be the same in both sets; only the text and its duration differ for this
    // line, 7 seconds against 4.
    for (const auto* row : {&chinese, &other}) {
        EXPECT_EQ(row->speakerTag, "mirra01");
        EXPECT_EQ(row->soundKey, "Overnight:001");
        EXPECT_EQ(row->speakerNo, "0");
        EXPECT_EQ(row->speakerAnimation, "aniFunnyface004");
        EXPECT_EQ(row->bubbleIcon, "game/01_common/animeicon/plan1_001");
    }
}

TEST_F(AnimeTemplateTest, LinesSpotChecked) {
    struct Case {
        int language;
        const char* key;
        const char* speakerTag;
        const char* soundKey;
        const char* speakerNo;
        const char* animation;
        float seconds;
        const char* text;
    };
    // Codes 0, 2 and 6 all expect the English text. Line plan8_2 appears in both sets, since its
    // duration differs as well as its text: 1 second in Chinese and 7.5 in the other set.
    const Case cases[] = {
        {0, "plan2_3", "mguestb", "Overnight:006", "6", "aniShake", 2.3f, "Mirra, you've still got a long way to go."},
        {6, "plan3_3", "mguestb", "Overnight:009", "6", "aniFunnyface004", 9.0f, "Oh, Tansy. You're being kind."},
        {1, "plan1_2", "pet013", "Overnight:002", "-1", "aniSad", 1.0f, "（嫌弃脸）配音 不高兴"},
        {1, "plan8_2", "pet013", "Overnight:023", "-1", "aniClick", 1.0f, "（高兴）播宠物开心的配音"},
        {0, "plan8_2", "pet013", "Overnight:023", "-1", "aniClick", 7.5f,
         "(Happy, a happy sound of the pet, please feel free to dub some pet's cute voices)"},
        {1, "plan6_3", "tansy", "Overnight:018", "7", "aniIdle", 8.0f,
         "嗯嗯，在厨艺上不断精进才能取得进步，Mirra，我相信你一定可以的~！"},
        {2, "plan9_3", "mirra01", "Overnight:027", "0", "aniSalute", 6.0f, "I'm so happy. It's hard, but I'm finally here."},
        {1, "plan9_1", "mguestb", "Overnight:025", "6", "aniShock", 8.0f,
         "Mirra餐厅在美食报上，被誉为值得花一辈子排队等待的美味，好多客人都慕名而来呢！"},
    };
    for (const Case& c : cases) {
        // Set for each case before the lookup, so the row pointer is fetched from the table of the
        // right language.
        useLanguage(c.language);
        const AnimeTemplate* row = ConfigDataTemplate<AnimeTemplate>::find(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->speakerTag, c.speakerTag) << c.key;
        EXPECT_EQ(row->soundKey, c.soundKey) << c.key;
        EXPECT_EQ(row->speakerNo, c.speakerNo) << c.key;
        EXPECT_EQ(row->speakerAnimation, c.animation) << c.key;
        EXPECT_EQ(row->lineSeconds, c.seconds) << c.key;
        EXPECT_EQ(row->lineText, c.text) << c.key;
    }
}

TEST_F(AnimeTemplateTest, EveryLineHasItsVoiceInOrder) {
    useLanguage(1);
    // The voice number runs on across scenes and is not reset: it equals (scene - 1) * 3 + line,
    // so plan2_3 expects "Overnight:006" and plan9_3 "Overnight:027".
    for (int scene = 1, voice = 1; scene <= 9; ++scene) {
        for (int line = 1; line <= 3; ++line, ++voice) {
            const std::string key = "plan" + std::to_string(scene) + "_" + std::to_string(line);
            const AnimeTemplate* row = ConfigDataTemplate<AnimeTemplate>::find(key);
            ASSERT_NE(row, nullptr) << key;
            char sound[32];
            std::snprintf(sound, sizeof(sound), "Overnight:%03d", voice);
            EXPECT_EQ(row->soundKey, sound);
            EXPECT_GT(row->lineSeconds, 0.0f) << key;
        }
    }
}

using BranchRecipeTest = LanguageFixture;

// The variant numbers of recipes 1..4 of one dish.
std::vector<std::string> variantsOf(int gameNumber) {
    std::vector<std::string> variants;
    for (int recipe = 1; recipe <= 4; ++recipe) {
        char key[16];
        std::snprintf(key, sizeof(key), "P%03d_%03d", gameNumber, recipe);
        const BranchRecipe* row = ConfigDataTemplate<BranchRecipe>::find(key);
        // A placeholder for a missing row keeps the list at four entries, so a failed comparison
        // shows which recipe is absent.
        variants.push_back(row ? row->variantNo : "missing");
    }
    return variants;
}

TEST_F(BranchRecipeTest, VariantsPerDish) {
    useLanguage(1);
    // Order matters, because recipe 1 to 4 of a dish maps to these variants by position: for dish
    // 12, recipe 1 uses variant 004 and recipe 4 uses 001.
    const std::pair<int, std::vector<std::string>> dishes[] = {
        {9, {"001", "002", "003", "004"}},  {10, {"002", "003", "004", "005"}},
        {11, {"002", "003", "005", "006"}}, {12, {"004", "003", "002", "001"}},
        {13, {"005", "003", "001", "006"}}, {14, {"001", "002", "003", "004"}},
        {15, {"002", "004", "005", "006"}}, {16, {"006", "007", "005", "001"}},
    };
    for (const auto& [gameNumber, variants] : dishes) {
        EXPECT_EQ(variantsOf(gameNumber), variants) << gameNumber;
        // The set drops repeats, so a size of 4 shows that no dish uses a variant twice.
        EXPECT_EQ(std::set<std::string>(variants.begin(), variants.end()).size(), 4u) << gameNumber;
    }
    // Eight dishes with four recipes each, and no blank row in this table.
    EXPECT_EQ(ConfigDataTemplate<BranchRecipe>::getMapData().size(), 32u);
    EXPECT_EQ(ConfigDataTemplate<BranchRecipe>::find("P010_001")->assetFolder, "game/03_minigames/p010/basic");
    EXPECT_EQ(ConfigDataTemplate<BranchRecipe>::find("P016_004")->assetFolder, "game/03_minigames/p016/deco");
    // Near misses: recipe numbers 0 and 5, the dishes just outside 9 to 16, and a key without zero
    // padding.
    for (const char* missing : {"P009_000", "P009_005", "P017_001", "P008_004", "P9_1"})
        EXPECT_EQ(ConfigDataTemplate<BranchRecipe>::find(missing), nullptr) << missing;
}

using DressConfigTest = LanguageFixture;

TEST_F(DressConfigTest, SixCategoriesAndOneBlankRow) {
    useLanguage(1);
    // The blank row has an empty key and therefore sorts first.
    EXPECT_EQ(keysOf<DressConfig>(), (std::vector<std::string>{"", "mirra_apron", "mirra_crown", "mirra_dress",
                                                               "mirra_hair", "mirra_mask", "mirra_necklace"}));
    const DressConfig* blank = ConfigDataTemplate<DressConfig>::find("");
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->slotNames.empty() && blank->dropPoint.empty());

    const DressConfig* hair = ConfigDataTemplate<DressConfig>::find("mirra_hair");
    EXPECT_EQ(hair->skinPrefix, "mirra");
    EXPECT_EQ(hair->slotNames, "");
    EXPECT_EQ(hair->dropPoint, "{0, 635}");

    const DressConfig* dress = ConfigDataTemplate<DressConfig>::find("mirra_dress");
    // Slot names are joined by "#" and compared as one string, so reordering them in the table
    // fails this test even if the same slots remain.
    EXPECT_EQ(dress->slotNames,
              "arml#armlq#armls#armlx#armr#armrq#armrs#armrx#bodyhs#bodyhx#bodyqs#bodyqx#bows#bowx#shoesl#shoesr#skirt#skirth");
    EXPECT_EQ(dress->dropPoint, "{0, 304}");
    EXPECT_EQ(ConfigDataTemplate<DressConfig>::find("mirra_crown")->slotNames, "crown");
    EXPECT_EQ(ConfigDataTemplate<DressConfig>::find("mirra_apron")->slotNames, "aprons#apronx#aprony#apronyx");
    EXPECT_EQ(ConfigDataTemplate<DressConfig>::find("mirra_mask")->dropPoint, "{0, 590}");
    EXPECT_EQ(ConfigDataTemplate<DressConfig>::find("mirra_necklace")->slotNames, "jl#jr#jz#necklace#scarf");
    EXPECT_EQ(ConfigDataTemplate<DressConfig>::find("mirra_necklace")->dropPoint, "{0, 490}");
    // The column is empty in each row, the blank one included.
    for (const auto& entry : ConfigDataTemplate<DressConfig>::getMapData()) EXPECT_EQ(entry.second->takesOff, "");
    EXPECT_EQ(ConfigDataTemplate<DressConfig>::find("fguest_dress"), nullptr);
}

using P009patternConfigTest = LanguageFixture;

TEST_F(P009patternConfigTest, SixPatternsOfThreeDifferentToppings) {
    useLanguage(1);
    EXPECT_EQ(keysOf<P009patternConfig>(), (std::vector<std::string>{"", "001", "002", "003", "004", "005", "006"}));
    // Held as sets, so the order of the three parts is not compared. A pattern that repeated a
    // topping would leave a smaller set and fail.
    const std::pair<const char*, std::set<int>> patterns[] = {
        {"001", {1, 2, 3}}, {"002", {5, 3, 4}}, {"003", {3, 4, 2}},
        {"004", {4, 5, 2}}, {"005", {3, 2, 5}}, {"006", {1, 5, 3}},
    };
    for (const auto& [key, parts] : patterns) {
        const P009patternConfig* row = ConfigDataTemplate<P009patternConfig>::find(key);
        ASSERT_NE(row, nullptr) << key;
        const std::set<int> read = {P009patternConfig::partNumber(row->part1), P009patternConfig::partNumber(row->part2),
                                    P009patternConfig::partNumber(row->part3)};
        EXPECT_EQ(read, parts) << key;
    }
    // The one check on position: the first part of pattern 002 is 5, stored as the text "005".
    EXPECT_EQ(ConfigDataTemplate<P009patternConfig>::find("002")->part1, "005");
    EXPECT_EQ(ConfigDataTemplate<P009patternConfig>::find("007"), nullptr);
    // Keys are matched as text, so "1" does not find "001".
    EXPECT_EQ(ConfigDataTemplate<P009patternConfig>::find("1"), nullptr);
}

TEST(P009patternConfigPart, ReadsTheThirdCharacterAndGivesZeroWithoutADigitThere) {
    // Only the character at index 2 counts: "0051" gives 5, "109" gives 9 and "ab7" gives 7,
    // whatever stands around it. Text shorter than three characters, or a letter in that place as
    // in "00x", gives 0.
    const std::pair<const char*, int> cases[] = {
        {"005", 5}, {"0051", 5}, {"109", 9}, {"05", 0}, {"", 0}, {"00x", 0}, {"ab7", 7},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(P009patternConfig::partNumber(text), number) << text;
}

}  // namespace
