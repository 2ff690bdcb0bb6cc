/*
 * Defines constant tables that describe the game's sounds by keys made of a group and a name, such
 * as P006:005. One table lists the names of each group, two give the files behind a key, and the
 * rest give times, mark keys as looping or self-excluding, and list the file prefixes of voices.
 * The tables are tied together by exact text alone, so a key that is renamed or removed has to be
 * changed in each table that mentions it.
 */
#include "audio/SoundTableData.h"

namespace soundtable {

// An entry with a dash stands for each number from the first to the last, with its leading zeros
// kept: "0061-0064" covers P014:0061 to P014:0064, which kRenamedFiles maps one by one. Numbers
// outside the ranges are not part of the group, as 003 and 009 in P009. The keys used in the
// tables below all fall within these entries, so shortening a range means looking for its keys
// there. The vectors are filled during static initialisation, so static initialisers in other
// source files can't rely on finding them ready.
const std::vector<Group> kGroups = {
    {"Common", {"button", "button1", "camera", "close", "popup", "001", "002", "004-083", "085", "090-092", "100"}},
    {"Effect", {"deco001", "deco002", "deco003", "deco004", "deco005", "deco006", "magic", "magic002", "table"}},
    {"Overnight", {"001-027"}},
    {"Title", {"001-003"}},
    {"BGM", {"001-007"}},
    {"P001", {"001-004"}},
    {"P002", {"001", "002"}},
    {"P003", {"001-015"}},
    {"P004", {"001-008"}},
    {"P005", {"001-005"}},
    {"P006", {"001-011"}},
    {"P007", {"001-004"}},
    {"P008", {"001-003"}},
    {"P009", {"001", "002", "004-008", "010-019"}},
    {"P010", {"1-6", "001-005", "007-009"}},
    {"P011", {"001-008", "010-014"}},
    {"P012", {"001-007", "009-013"}},
    {"P013", {"001-014"}},
    {"P014", {"0061-0064", "001-005", "007-013"}},
    {"P015", {"001", "002", "004-015"}},
    {"P016", {"001-007", "009-014"}},
};

namespace {
// A text that names no mode means a plain random pick, so a misspelt mode would change the picking
// without any error; the shared constants keep the rows that use them alike.
constexpr const char* kOrder = "Order";
constexpr const char* kNoRepetition = "NoRepetitionRandom";
}  // namespace

// A row gives one key several files, and a file listed twice counts twice: Common:037 has three
// entries made from two files. Rows may share files, so replacing P011_014_1 is heard under
// P011:014, P012:012 and P013:012. The number and the last text go together: rows with 0 leave the
// text empty, and rows with another number name a key there.
const std::vector<MultiFileRow> kMultiFileRows = {
    {"Common:037", {"Otherprincess_007", "Otherprincess_008", "Otherprincess_008"}, kOrder, 0.0f, ""},
    {"Common:040", {"Otherprincess_005", "Otherprincess_006"}, kOrder, 0.0f, ""},
    {"Common:041", {"Tansy_007", "Tansy_008"}, kOrder, 0.0f, ""},
    {"Common:042", {"Tansy_010", "Tansy_006"}, kOrder, 0.0f, ""},
    {"Common:044", {"Tansy_005", "Tansy_013"}, kOrder, 0.0f, ""},
    {"Common:045", {"Quenbyprincess_007", "Quenbyprincess_006"}, kOrder, 0.0f, ""},
    {"Common:046", {"Quenbyprincess_010", "Quenbyprincess_005"}, kOrder, 0.0f, ""},
    // This row's pick-mode text names no mode, so its two lines are picked plainly at random.
    {"Common:049", {"Prince_010", "Prince_011"}, "Mirra_027", 0.0f, ""},
    {"Common:050", {"Prince_012", "Prince_001"}, kOrder, 0.0f, ""},
    {"Common:054", {"Mirra_025", "Mirra_026"}, kOrder, 0.0f, ""},
    {"Common:057", {"Mirra_037", "Mirra_030"}, kOrder, 0.0f, ""},
    {"Common:068", {"Mirra_001", "Mirra_002", "Mirra_003"}, kOrder, 0.0f, ""},
    {"Common:077", {"Mirra_031", "Mirra_033"}, kOrder, 0.0f, ""},
    {"P001:001", {"Mirra_001", "Mirra_002", "Mirra_003", "Mirra_031", "Mirra_037"}, kOrder, 0.0f, ""},
    {"P002:002", {"Mirra_005", "Mirra_031", "Mirra_033"}, kOrder, 0.0f, ""},
    {"P004:003", {"Mirra_031", "Mirra_033", "Mirra_002"}, kOrder, 0.0f, ""},
    {"P004:008", {"Mirra_051", "Mirra_009", "Mirra_034"}, kOrder, 0.0f, ""},
    {"P006:002", {"Mirra_031", "Mirra_033"}, kOrder, 0.0f, ""},
    {"P009:004", {"P009_004_1", "P009_004_2"}, kNoRepetition, 0.8f, "P009:004"},
    {"P009:005", {"P009_005_1", "P009_005_2"}, kNoRepetition, 0.0f, ""},
    {"P011:014", {"P011_014_1", "P011_014_2"}, kNoRepetition, 0.6f, "P011:014"},
    {"P012:007", {"P012_007_1", "P012_007_2"}, kNoRepetition, 0.5f, "P012:007"},
    {"P012:012", {"P011_014_1", "P011_014_2"}, kNoRepetition, 0.6f, "P012:012"},
    {"P013:011", {"P013_011_1", "P013_011_2"}, kNoRepetition, 0.8f, "P013:004"},
    {"P013:012", {"P011_014_1", "P011_014_2"}, kNoRepetition, 0.6f, "P013:012"},
    {"P014:009", {"P014_009_1", "P014_009_2"}, kNoRepetition, 0.0f, ""},
    {"P016:009", {"P016_009_1", "P016_009_2"}, kNoRepetition, 0.0f, ""},
};

// The left side is a key with a colon, the right side a file name with an underscore or a plain
// word. The two must not be mixed up: P013:002 uses the file P013_003, while the key P013:003 uses
// Common_009. A file need not match any listed key, as P005_007 shows, since group P005 ends at
// 005. Many keys may share one file, as the six deco keys do with Common_017. No key stands both
// here and in kMultiFileRows, so each has its files given in one place; a key in neither, such as
// P001:004, gets no file name from these tables.
const std::vector<RenamedFile> kRenamedFiles = {
    {"Common:button", "button"}, {"Common:button1", "button1"}, {"Common:camera", "camera"},
    {"Common:close", "close"}, {"Common:popup", "popup"}, {"Common:028", "animal_002"},
    {"Common:029", "animal_004"}, {"Common:031", "Mirra_034"}, {"Common:032", "Tansy_004"},
    {"Common:033", "Quenbyprincess_004"}, {"Common:034", "Otherprincess_004"}, {"Common:035", "Prince_009"},
    {"Common:036", "animal_005"}, {"Common:038", "Otherprincess_011"}, {"Common:039", "Otherprincess_010"},
    {"Common:043", "Tansy_009"}, {"Common:047", "Quenbyprincess_009"}, {"Common:048", "Quenbyprincess_008"},
    {"Common:051", "Prince_013"}, {"Common:052", "Prince_008"}, {"Common:053", "Prince_014"},
    {"Common:055", "Mirra_027"}, {"Common:056", "Mirra_030"}, {"Common:058", "Mirra_038"},
    {"Common:059", "Mirra_035"}, {"Common:065", "Mirra_041"}, {"Common:066", "Mirra_003"},
    {"Common:067", "Mirra_031"}, {"Common:069", "Mirra_031"}, {"Common:070", "Mirra_037"},
    {"Common:079", "Mirra_035"}, {"Common:081", "notifi"},

    {"Effect:deco001", "Common_017"}, {"Effect:deco002", "Common_017"}, {"Effect:deco003", "Common_017"},
    {"Effect:deco004", "Common_017"}, {"Effect:deco005", "Common_017"}, {"Effect:deco006", "Common_017"},
    {"Effect:magic", "Common_018"}, {"Effect:magic002", "Common_018"}, {"Effect:table", "Common_018"},

    {"Overnight:001", "Mirra_039"}, {"Overnight:002", "animal_001"}, {"Overnight:003", "Prince_001"},
    {"Overnight:004", "Quenbyprincess_001"}, {"Overnight:005", "Mirra_040"}, {"Overnight:006", "Prince_002"},
    {"Overnight:007", "Mirra_041"}, {"Overnight:008", "Tansy_001"}, {"Overnight:009", "Prince_003"},
    {"Overnight:010", "Mirra_042"}, {"Overnight:011", "Otherprincess_001"}, {"Overnight:012", "Quenbyprincess_002"},
    {"Overnight:013", "Prince_004"}, {"Overnight:014", "Otherprincess_002"}, {"Overnight:015", "Mirra_043"},
    {"Overnight:016", "Prince_005"}, {"Overnight:017", "Mirra_044"}, {"Overnight:018", "Tansy_002"},
    {"Overnight:019", "Quenbyprincess_003"}, {"Overnight:020", "Otherprincess_003"}, {"Overnight:021", "Mirra_045"},
    {"Overnight:022", "Prince_006"}, {"Overnight:023", "animal_002"}, {"Overnight:024", "Mirra_046"},
    {"Overnight:025", "Prince_007"}, {"Overnight:026", "Tansy_003"}, {"Overnight:027", "Mirra_047"},

    {"Title:001", "Voice_001"}, {"Title:002", "Voice_002"}, {"Title:003", "Voice_003"},

    {"BGM:001", "bgm_001"}, {"BGM:002", "bgm_002"}, {"BGM:003", "bgm_003"}, {"BGM:004", "bgm_004"},
    {"BGM:005", "bgm_005"}, {"BGM:006", "bgm_006"}, {"BGM:007", "bgm_007"},

    {"P001:002", "animal_002"}, {"P001:003", "animal_001"},
    {"P002:001", "Mirra_004"},
    {"P003:001", "Mirra_006"}, {"P003:002", "Mirra_007"}, {"P003:006", "Common_078"},
    {"P003:014", "Common_010"}, {"P003:015", "Mirra_052"},
    {"P004:001", "Mirra_009"}, {"P004:002", "Mirra_010"}, {"P004:007", "Mirra_051"},
    {"P005:001", "Mirra_011"}, {"P005:003", "Common_009"},
    {"P006:001", "Mirra_012"}, {"P006:003", "Prince_015"}, {"P006:007", "P005_007"},
    {"P007:001", "Mirra_013"}, {"P007:004", "Mirra_014"},
    {"P008:001", "Mirra_015"}, {"P008:002", "Mirra_016"},
    {"P009:013", "Mirra_017"}, {"P009:014", "Mirra_027"},
    {"P010:007", "Mirra_018"},
    {"P011:010", "Common_018"}, {"P011:012", "Mirra_019"}, {"P011:013", "Mirra_036"},
    {"P012:001", "Mirra_020"},
    {"P013:001", "Mirra_036"}, {"P013:002", "P013_003"}, {"P013:003", "Common_009"}, {"P013:006", "P011_003"},
    {"P014:002", "P013_009"}, {"P014:004", "Common_009"}, {"P014:0061", "P010_1"}, {"P014:0062", "P010_2"},
    {"P014:0063", "P010_3"}, {"P014:0064", "P010_4"}, {"P014:007", "Common_010"}, {"P014:010", "P013_009"},
    {"P014:012", "Mirra_021"}, {"P014:013", "Mirra_031"},
    {"P015:004", "Mirra_022"}, {"P015:010", "Common_025"}, {"P015:011", "P013_009"}, {"P015:012", "Common_017"},
    {"P016:001", "Common_071"}, {"P016:012", "Mirra_023"}, {"P016:013", "Mirra_024"}, {"P016:014", "P015_009"},
};

// All three keys are also in kSelfExcludingKeys. P013:006 is mapped to the file P011_003 and
// carries the same 0.5 as P011:003, so consider both rows when changing one.
const std::vector<TimedRow> kTimedRows = {
    {"P006:005", 1.5f},
    {"P011:003", 0.5f},
    {"P013:006", 0.5f},
};

// Looping belongs to the key, not to the file: P014:010 is listed, while P014:002 and P015:011 use
// the same file, P013_009, and are not. All seven BGM keys are here, so a new one that should loop
// needs an entry in this list as well as in its group. The entries are plain character pointers,
// so a lookup has to compare the text; == on two pointers compares addresses.
const std::vector<const char*> kLoopingKeys = {
    "Common:001", "Common:073", "BGM:001",  "BGM:002",  "BGM:003",  "BGM:004",  "BGM:005",
    "BGM:006",    "BGM:007",    "P006:004", "P009:010", "P009:012", "P011:004", "P011:011",
    "P012:011",   "P013:005",   "P013:013", "P013:014", "P014:010", "P015:002", "P016:004",
};

// This list goes by key too: Common:078 is in it, but P003:006, which is mapped to the file
// Common_078, is not. All nine Effect keys are listed one by one, so a new Effect key is not
// covered by its group. No key is both here and in kLoopingKeys.
const std::vector<const char*> kSelfExcludingKeys = {
    "Common:popup",   "Common:010",     "Common:014",     "Common:016",     "Common:028",
    "Common:060",     "Common:071",     "Common:078",     "Common:080",     "Effect:deco001",
    "Effect:deco002", "Effect:deco003", "Effect:deco004", "Effect:deco005", "Effect:deco006",
    "Effect:magic",   "Effect:magic002", "Effect:table",  "P001:002",       "P006:005",
    "P007:003",       "P009:006",       "P011:003",       "P013:006",       "P015:005",
};

// These are beginnings of file names, not of keys: Common:031 has a voice through its file
// Mirra_034, though nothing in the key shows it. The underscore ends the word, so "Prince_" does
// not match a name that goes on with other letters. Voice files with a new beginning need an entry
// here.
const std::vector<const char*> kVoicePrefixes = {
    "Mirra_", "Tansy_", "Quenbyprincess_", "Otherprincess_", "Prince_", "animal_", "Voice_",
};

}  // namespace soundtable
