#include "app/PBase.h"

#include "android/log.h"
#include "app/Common.h"

namespace {

/// A run of game numbers, both ends included.
struct NumberRange {
    int first;
    int last;
    constexpr bool holds(int number) const { return number >= first && number <= last; }
};

/// Up to eight runs; the unused ones are {0, 0}, which holds no page.
struct Pages {
    NumberRange ranges[8];
    constexpr bool holds(int number) const {
        for (const NumberRange& range : ranges)
            if (range.holds(number)) return true;
        return false;
    }
};

struct MusicRow {
    const char* key;
    Pages pages;
};

/// Pages without a row ask for "BG:001", which has no sound row, so they start no music of their own.
constexpr const char* kNoMusic = "BG:001";

constexpr MusicRow kMusicRows[] = {
    {"BGM:007", {{{1, 1}, {4, 4}, {7, 7}}}},
    {"BGM:006", {{{3, 3}, {5, 6}}}},
    {"BGM:005", {{{8, 8}, {21, 21}, {23, 23}}}},
    {"BGM:003", {{{9, 9}, {14, 15}, {26, 29}, {42, 51}}}},
    {"BGM:002", {{{10, 10}, {12, 12}, {16, 16}, {30, 32}, {35, 37}, {52, 54}}}},
    {"BGM:004", {{{11, 11}, {13, 13}, {33, 34}, {38, 41}}}},
    {"BGM:001", {{{22, 22}}}},
};

/// One analytics key with the pages it is sent for at entry, at the home button and at the finish.
struct AnalyticsRow {
    const char* key;
    int inPage;
    Pages backPages;
    int finishPage;
};

constexpr AnalyticsRow kAnalyticsRows[] = {
    {"p001_mirradress", 1, {{{1, 1}}}, 1},
    {"p003_different", 3, {{{3, 3}}}, 3},
    {"p004_album", 4, {{{4, 4}}}, 4},
    {"p005_sort", 5, {{{5, 5}}}, 5},
    {"p006_dish", 6, {{{6, 6}, {25, 25}}}, 25},
    {"p007_reward", 7, {{{7, 7}}}, 7},
    {"p008_recipe", 8, {{{8, 8}}}, 8},
    {"p009_toast", 9, {{{9, 9}, {26, 29}}}, 29},
    {"p010_icecream", 10, {{{10, 10}, {30, 32}}}, 32},
    {"p011_chips", 11, {{{11, 11}, {33, 34}}}, 34},
    {"p012_tea", 12, {{{12, 12}, {35, 37}}}, 37},
    {"p013_macaroni", 13, {{{13, 13}, {38, 41}}}, 41},
    {"p014_bagel", 14, {{{14, 14}, {42, 45}}}, 45},
    {"p015_brownie", 15, {{{15, 15}, {46, 51}}}, 51},
    {"p016_shabing", 16, {{{16, 16}, {52, 54}}}, 54},
};

/// Toast, chips, macaroni, brownie and slush are the locked dishes.
constexpr Pages kLockedIn = {{{9, 9}, {11, 11}, {13, 13}, {15, 16}}};
constexpr Pages kLockedBack = {{{9, 9}, {11, 11}, {13, 13}, {15, 16}, {26, 29}, {33, 34}, {38, 41}, {46, 54}}};
constexpr Pages kLockedFinish = {{{29, 29}, {34, 34}, {41, 41}, {51, 51}, {54, 54}}};

}  // namespace

void PBase::playGameBgMusic() {
    const char* key = kNoMusic;
    for (const MusicRow& row : kMusicRows)
        if (row.pages.holds(getGameNumber())) key = row.key;
    Common::sound.playBackgroundMusic(key, -1.0f);
}

std::string PBase::getUmengKeyMiniGameIn() const {
    for (const AnalyticsRow& row : kAnalyticsRows)
        if (row.inPage == getGameNumber()) return row.key;
    return "";
}

std::string PBase::getUmengKeyMiniGameBack() const {
    for (const AnalyticsRow& row : kAnalyticsRows)
        if (row.backPages.holds(getGameNumber())) return row.key;
    return "";
}

std::string PBase::getUmengKeyMiniGameFinish() const {
    for (const AnalyticsRow& row : kAnalyticsRows)
        if (row.finishPage == getGameNumber()) return row.key;
    return "";
}

bool PBase::isLockMiniGameIn() const { return kLockedIn.holds(getGameNumber()); }

bool PBase::isLockMiniGameBack() const { return kLockedBack.holds(getGameNumber()); }

bool PBase::isLockMiniGameFinish() const { return kLockedFinish.holds(getGameNumber()); }

void PBase::on5StarsRateClosed() {
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "on5StarsRateClosed", "tavro 5 stars rate succeess...");
}
