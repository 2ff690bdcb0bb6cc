// The generator's output: the same bytes on every run, every entry in a colour of its own, unknown entries
// refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "Lettering.h"
#include "PlaceholderArt.h"
#include "RoleLabels.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"

namespace {

/// Relative path -> content of every file below the folder.
std::map<std::string, std::string> filesBelow(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        files[entry.path().lexically_relative(folder).string()] = content.str();
    }
    return files;
}

// This run's output against the one the build's own run of the generator wrote, in another process.
TEST(PlaceholderArtGenerator, WritesTheSameFilesOnEveryRun) {
    testsupport::TempDir folder;
    placeholderart::writeAll(folder.path());
    const auto a = filesBelow(folder.path());
    const auto b = filesBelow(VELLAMOOR_STAND_IN_ART_DIR);
    EXPECT_GT(a.size(), 100u);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [path, content] : a) {
        const auto other = b.find(path);
        ASSERT_NE(other, b.end()) << path;
        EXPECT_TRUE(other->second == content) << path << " differs between runs";
    }
}

TEST(PlaceholderArtGenerator, EveryEntryHasANameAndAColourOfItsOwn) {
    std::set<std::string> names;
    std::set<std::tuple<int, int, int>> colours;
    for (const placeholderart::PageArt& entry : placeholderart::pageArts()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_TRUE(colours.insert({entry.colour.r, entry.colour.g, entry.colour.b}).second) << entry.name;
    }
}

TEST(PlaceholderArtGenerator, AnUnknownEntryWritesNothing) {
    testsupport::TempDir folder;
    EXPECT_FALSE(placeholderart::writePages(folder.path(), {"welcome", "no-such-page"}));
    EXPECT_TRUE(filesBelow(folder.path()).empty());
}

TEST(PlaceholderArtGenerator, APictureShowsTheRoleItsFileNameTells) {
    const std::pair<const char*, const char*> cases[] = {
        {"game/02_main/chair/001.png", "chair 1"},
        {"game/02_main/checkout/002_a.png", "cash desk 2"},
        {"game/02_main/zhaochaicon/001.png", "find the difference 1"},
        {"191104market/button/privacypolicy_L01_zh.png", "privacy policy"},
        {"button/uiButton014.png", "button 14"},
        {"game/02_main/scene/003zhaocha.png", "3 find the difference"},
        {"game/01_common/ui/dialog_bg.png", "dialog"},
        {"button/menu_opened.png", "menu"},
    };
    for (const auto& [path, label] : cases) EXPECT_EQ(placeholderart::roleLabelOf(path), label) << path;
}

/// The columns and rows that hold ink, as the smallest box around it (left, top, right, bottom); all -1 for none.
std::tuple<int, int, int, int> inkBox(const testsupport::Pixels& pixels) {
    int left = -1, top = -1, right = -1, bottom = -1;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.rgba[(static_cast<size_t>(y) * pixels.width + x) * 4 + 3] == 0) continue;
            left = left < 0 ? x : std::min(left, x);
            right = std::max(right, x);
            top = top < 0 ? y : top;
            bottom = y;
        }
    return {left, top, right, bottom};
}

TEST(PlaceholderArtGenerator, ALabelWrapsAndShrinksInsideItsAreaOrIsLeftOut) {
    const placeholderart::LabelArea area{10, 10, 80, 60};
    // Too wide on one line at any readable scale: two lines of whole words, inside the area.
    testsupport::Pixels button = testsupport::Pixels::filled(100, 80, 0, 0, 0, 0);
    placeholderart::drawLabelIn(button, "SEND AWAY", 255, 255, 255, area);
    const auto [left, top, right, bottom] = inkBox(button);
    EXPECT_GE(left, 10);
    EXPECT_GE(top, 10);
    EXPECT_LT(right, 90);
    EXPECT_LT(bottom, 70);
    EXPECT_GT(bottom - top, 2 * 7) << "two lines of letters larger than the smallest";
    // A word longer than the area is wide breaks inside itself; nothing fits in too small an area.
    testsupport::Pixels bar = testsupport::Pixels::filled(12, 200, 0, 0, 0, 0);
    placeholderart::drawLabel(bar, "STARS", 255, 255, 255);
    EXPECT_GT(std::get<3>(inkBox(bar)) - std::get<1>(inkBox(bar)), 4 * 7) << "one letter a line";
    testsupport::Pixels tiny = testsupport::Pixels::filled(4, 4, 0, 0, 0, 0);
    placeholderart::drawLabel(tiny, "X", 255, 255, 255);
    EXPECT_EQ(std::get<0>(inkBox(tiny)), -1);
}

TEST(PlaceholderArtGenerator, AMirroredLabelIsTheLabelSeenInAMirror) {
    const placeholderart::LabelArea area{3, 3, 54, 34};
    testsupport::Pixels plain = testsupport::Pixels::filled(61, 40, 0, 0, 0, 0);
    testsupport::Pixels mirrored = plain;
    placeholderart::drawLabelIn(plain, "STAR", 255, 255, 255, area);
    placeholderart::drawLabelIn(mirrored, "STAR", 255, 255, 255, area, placeholderart::kLargestLetterScale, true);
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            ASSERT_EQ(plain.rgba[(static_cast<size_t>(y) * plain.width + x) * 4 + 3],
                      mirrored.rgba[(static_cast<size_t>(y) * plain.width + (plain.width - 1 - x)) * 4 + 3])
                << x << "," << y;
}

}  // namespace
