// The generator's output: the same bytes on every run, every entry in a colour of its own, unknown entries
// refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "PlaceholderArt.h"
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
        files[std::filesystem::relative(entry.path(), folder).string()] = content.str();
    }
    return files;
}

TEST(PlaceholderArtGenerator, WritesTheSameFilesOnEveryRun) {
    testsupport::TempDir first, second;
    placeholderart::writeAll(first.path());
    placeholderart::writeAll(second.path());
    const auto a = filesBelow(first.path());
    const auto b = filesBelow(second.path());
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

}  // namespace
