/*
 * Builds the table of talk lines by joining two parallel arrays by index: one holds the columns
 * that do not depend on the language, the other the transcript and its length for the language in
 * use. `InitData` picks the spoken array once and walks both together, adding one row per index.
 * Only the first array carries the row key, so the arrays must keep the same order; the
 * compile-time checks guard their lengths but cannot see two swapped entries.
 */
#include "config/AnimeTemplate.h"

namespace {

// Columns that are the same in every language, in build order.
struct SharedColumns {
    // Key and position go together: scene s, line n sits at index (s - 1) * 3 + (n - 1), so
    // "plan3_2" is entry 7.
    const char* lineId;
    const char* speakerTag;
    const char* soundKey;
    // Text, not a number. A speaker tag has the same number in all its rows, such as "quenby" with
    // "4" and "tansy" with "7", so a change of speaker needs both columns changed.
    const char* speakerNo;
    const char* speakerAnimation;
    // Follows the row key, with the line number padded to three digits: "plan3_2" has a path
    // ending in "plan3_002".
    const char* bubbleIcon;
};

// Columns that follow the language, in the same order as kLines.
struct SpokenColumns {
    const char* lineText;
    // Kept with the text because the length differs by language: plan3_3 has 5.0 in the Chinese
    // set and 9.0 in the other.
    float lineSeconds;
};

// A new line goes into this array and into both spoken arrays at the same index, and the count of
// 27 in the checks below must follow.
constexpr SharedColumns kLines[] = {
    {"plan1_1", "mirra01", "Overnight:001", "0", "aniFunnyface004", "game/01_common/animeicon/plan1_001"},
    {"plan1_2", "pet013", "Overnight:002", "-1", "aniSad", "game/01_common/animeicon/plan1_002"},
    {"plan1_3", "mguestb", "Overnight:003", "6", "aniFunnyface005", "game/01_common/animeicon/plan1_003"},
    {"plan2_1", "quenby", "Overnight:004", "4", "aniNod", "game/01_common/animeicon/plan2_001"},
    {"plan2_2", "mirra01", "Overnight:005", "0", "aniShake", "game/01_common/animeicon/plan2_002"},
    {"plan2_3", "mguestb", "Overnight:006", "6", "aniShake", "game/01_common/animeicon/plan2_003"},
    {"plan3_1", "mirra01", "Overnight:007", "0", "aniShake", "game/01_common/animeicon/plan3_001"},
    {"plan3_2", "tansy", "Overnight:008", "7", "aniIdle", "game/01_common/animeicon/plan3_002"},
    {"plan3_3", "mguestb", "Overnight:009", "6", "aniFunnyface004", "game/01_common/animeicon/plan3_003"},
    {"plan4_1", "mirra01", "Overnight:010", "0", "aniLookup", "game/01_common/animeicon/plan4_001"},
    {"plan4_2", "fguestb", "Overnight:011", "2", "aniSmile", "game/01_common/animeicon/plan4_002"},
    {"plan4_3", "quenby", "Overnight:012", "4", "aniSalute", "game/01_common/animeicon/plan4_003"},
    {"plan5_1", "mguestb", "Overnight:013", "6", "aniNod", "game/01_common/animeicon/plan5_001"},
    {"plan5_2", "fguestc", "Overnight:014", "3", "aniFunnyface002", "game/01_common/animeicon/plan5_002"},
    {"plan5_3", "mirra01", "Overnight:015", "0", "aniHair", "game/01_common/animeicon/plan5_003"},
    {"plan6_1", "mguesta", "Overnight:016", "5", "aniShock", "game/01_common/animeicon/plan6_001"},
    {"plan6_2", "mirra01", "Overnight:017", "0", "aniHair", "game/01_common/animeicon/plan6_002"},
    {"plan6_3", "tansy", "Overnight:018", "7", "aniIdle", "game/01_common/animeicon/plan6_003"},
    {"plan7_1", "quenby", "Overnight:019", "4", "aniShock", "game/01_common/animeicon/plan7_001"},
    {"plan7_2", "fguesta", "Overnight:020", "1", "aniFunnyface005", "game/01_common/animeicon/plan7_002"},
    {"plan7_3", "mirra01", "Overnight:021", "0", "aniSmile", "game/01_common/animeicon/plan7_003"},
    {"plan8_1", "mguesta", "Overnight:022", "5", "aniSmile", "game/01_common/animeicon/plan8_001"},
    {"plan8_2", "pet013", "Overnight:023", "-1", "aniClick", "game/01_common/animeicon/plan8_002"},
    {"plan8_3", "mirra01", "Overnight:024", "0", "aniLookup", "game/01_common/animeicon/plan8_003"},
    {"plan9_1", "mguestb", "Overnight:025", "6", "aniShock", "game/01_common/animeicon/plan9_001"},
    {"plan9_2", "tansy", "Overnight:026", "7", "aniIdle", "game/01_common/animeicon/plan9_002"},
    {"plan9_3", "mirra01", "Overnight:027", "0", "aniSalute", "game/01_common/animeicon/plan9_003"},
};

// The row names behind the entries are comments that the compiler does not check, so move an entry
// together with its counterparts in the other two arrays. Some entries, such as plan1_2, describe
// a sound instead of words and still need their place, or the later texts would slide up by one
// line.
constexpr SpokenColumns kChineseSpoken[] = {
    {"诶啊，今天的营业额不太好呢，是不是我的厨艺太差啦？", 7.0f},  // plan1_1
    {"（嫌弃脸）配音 不高兴", 1.0f},  // plan1_2
    {"umm~今天的菜~~确实~~咸了点~（摊手）", 3.0f},  // plan1_3
    {"别不开心啦，偶尔的失误而已嘛，明天继续努力，客人就会变多哦", 6.0f},  // plan2_1
    {"555555（哭）一定是我太笨了啦。我该怎么办呢5555", 7.0f},  // plan2_2
    {"诶啊，Mirra是有点小笨笨。Umm~~(犹豫的怀疑语气)总之~加油吧~", 5.0f},  // plan2_3
    {"诶，又是惨淡的一天，我一定要加把劲儿啊！", 5.0f},  // plan3_1
    {"恩恩！！加油！加油！我最爱吃Mirra做的饭啦。", 3.0f},  // plan3_2
    {"啊哈？应该只有小宠物才爱吃吧？？？", 5.0f},  // plan3_3
    {"今天的营业额还不错呢，或许我已经开始慢慢熟练了~嘻嘻", 5.0f},  // plan4_1
    {"是呢~味道确实越来越好了，看来你的努力得到了回报~", 5.0f},  // plan4_2
    {"嗯嗯，孰能生巧就是这个道理嘛~~", 3.0f},  // plan4_3
    {"Mirra，你的厨艺真是越来越好了呢，不愧是Corvin大厨的弟子！", 6.0f},  // plan5_1
    {"没错呢~Mirra你确实有作大厨的天分呢~", 4.0f},  // plan5_2
    {"谢谢你们的鼓励~不过我还需要多加修炼才可以！", 5.0f},  // plan5_3
    {"好消息！越来越多的客人称赞Mirra的料理好吃了~", 5.0f},  // plan6_1
    {"真的吗~呵呵呵（开心且淑女地笑）~真是太开心了，我一定不辜负大家的喜爱，多多加油~！", 7.0f},  // plan6_2
    {"嗯嗯，在厨艺上不断精进才能取得进步，Mirra，我相信你一定可以的~！", 8.0f},  // plan6_3
    {"Mirra你真是太棒了！今天所有客人都对你的料理赞不绝口呢~", 6.0f},  // plan7_1
    {"是啊！而且餐厅门口一直排着好长的队呢，大家都想来尝尝你的手艺！", 7.0f},  // plan7_2
    {"呵呵呵，能得到大家的肯定我很开心，但也许我还能做得更好~", 6.0f},  // plan7_3
    {"天哪！今天的营业额又创新高啦！小宠物都来取经啦！", 6.0f},  // plan8_1
    {"（高兴）播宠物开心的配音", 1.0f},  // plan8_2
    {"呵呵呵（开心且淑女地笑），太开心啦！我又可以买新的装饰来打扮餐厅了~YEAH~", 6.0f},  // plan8_3
    {"Mirra餐厅在美食报上，被誉为值得花一辈子排队等待的美味，好多客人都慕名而来呢！", 8.0f},  // plan9_1
    {"噢！亲爱的Mirra，你做到了！我真为你感到骄傲~~！", 5.0f},  // plan9_2
    {"大家能喜欢我做的料理，我真是太开心了~~我一定会继续努力的！", 6.0f},  // plan9_3
};

constexpr SpokenColumns kOtherSpoken[] = {
    {"So few customers! They don't like my food?", 4.0f},  // plan1_1
    {"(An unhappy sound of the pet)", 5.0f},  // plan1_2
    {"Umm, it is a bit salty.", 5.0f},  // plan1_3
    {"Hey, it's okay! You'll do better next time.", 5.0f},  // plan2_1
    {"Oh, I screwed it up! (crying) What should I do?", 4.0f},  // plan2_2
    {"Mirra, you've still got a long way to go.", 2.3f},  // plan2_3
    {"(sighing) Another bad day. Keep working!", 4.5f},  // plan3_1
    {"Don't be discouraged. I really love your food.", 8.5f},  // plan3_2
    {"Oh, Tansy. You're being kind.", 9.0f},  // plan3_3
    {"It's not bad today! Cooking becomes much easier once I get the hang of things.", 2.5f},  // plan4_1
    {"Yeah, practice makes perfect. It tastes so great.", 7.5f},  // plan4_2
    {"Hard work pays off.", 2.0f},  // plan4_3
    {"Mirra, you improved so much. Chef Corvin will be proud of you!", 1.5f},  // plan5_1
    {"Yeah! Mirra, you got that potential to be a master chef.", 4.0f},  // plan5_2
    {"Thank you! I'll keep practicing.", 5.0f},  // plan5_3
    {"Mirra, I have heard people talking about your food. They love it.", 8.0f},  // plan6_1
    {"(laughing) I'm overwhelmed with joy! I won't let you guys down.", 6.0f},  // plan6_2
    {"I believe in you.", 4.5f},  // plan6_3
    {"Mirra, you are amazing. Customers speak highly of your food.", 8.0f},  // plan7_1
    {"No wonder the lines are so long. People love your food.", 4.5f},  // plan7_2
    {"(laughing). Thank you! I'll keep working.", 4.5f},  // plan7_3
    {"Your restaurant has become such a hot spot. What's your secret?", 5.0f},  // plan8_1
    {"(Happy, a happy sound of the pet, please feel free to dub some pet's cute voices)", 7.5f},  // plan8_2
    {"Wow, with all the hearts I've got, I can buy things to decorate the restaurant.", 6.0f},  // plan8_3
    {"Mirra's restaurant has been named one of the best dining spots that everyone should visit at least once in their lifetime.", 5.0f},  // plan9_1
    {"Oh, Mirra. You made it. I'm so proud of you!", 7.5f},  // plan9_2
    {"I'm so happy. It's hard, but I'm finally here.", 6.0f},  // plan9_3
};

static_assert(sizeof(kLines) / sizeof(kLines[0]) == 27, "nine scenes of three lines");
// Both arrays have the same element type, so equal byte sizes mean equal counts, and the 27
// checked next for the Chinese set holds for the other set too.
static_assert(sizeof(kChineseSpoken) == sizeof(kOtherSpoken), "both spoken sets cover every line");
static_assert(sizeof(kChineseSpoken) / sizeof(kChineseSpoken[0]) == 27, "one spoken entry per line");

}  // namespace

void AnimeTemplate::InitData() {
    using Table = ConfigDataTemplate<AnimeTemplate>;
    // Leaves before adding anything when the table reports that no build is needed, so such a
    // repeated call adds no second set of rows.
    if (!Table::needsBuild()) return;
    // A pointer to the first entry carries no length, so the loop takes its bound from `kLines`;
    // the checks above make that bound fit either set.
    const SpokenColumns* spoken = Table::isChineseBuild() ? kChineseSpoken : kOtherSpoken;
    for (size_t i = 0; i < sizeof(kLines) / sizeof(kLines[0]); ++i) {
        const SharedColumns& line = kLines[i];
        // Values follow the declaration order of `AnimeTemplate`, which puts text and seconds
        // between animation and icon. For i = 7 the row gets "tansy", "Overnight:008", "7" and
        // "aniIdle", then 3.0 s in a Chinese build or 8.5 s otherwise, and the plan3_002 icon
        // last. The literals become `std::string`s here, so no column may be null.
        Table::add(AnimeTemplate{line.lineId, line.speakerTag, line.soundKey, line.speakerNo,
                                 line.speakerAnimation, spoken[i].lineText, spoken[i].lineSeconds,
                                 line.bubbleIcon});
    }
}
