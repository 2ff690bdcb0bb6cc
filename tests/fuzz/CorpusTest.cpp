// Every saved corpus input and every regression input goes through its reader's fuzz entry; the sanitizer
// build turns any memory or undefined-behaviour fault into a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzEnvironment.h"
#include "FuzzTargets.h"
#include "base/Log.h"

namespace fuzz {
// Found through the argument's namespace: the target by its name where a test names its parameter.
void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }
}  // namespace fuzz

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void run(const fuzz::Target& target, const fs::path& input) {
    SCOPED_TRACE(input.string());
    const std::string bytes = readBytes(input);
    fuzz::runOne(target, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

class FuzzCorpus : public testing::TestWithParam<fuzz::Target> {
protected:
    void SetUp() override { engine::setLogToStderr(false); }
    void TearDown() override { engine::setLogToStderr(true); }
};

TEST_P(FuzzCorpus, EverySavedInputRunsThroughItsReader) {
    const fs::path folder = fs::path(VELLAMOOR_FUZZ_CORPUS_DIR) / GetParam().name;
    ASSERT_TRUE(fs::is_directory(folder)) << "each target keeps a corpus";
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        run(GetParam(), entry.path());
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCorpus, testing::ValuesIn(fuzz::targets()),
                         [](const testing::TestParamInfo<fuzz::Target>& paramInfo) {
                             std::string name = paramInfo.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// The reader of a regression input, by the start of its file name.
const fuzz::Target* readerOf(const std::string& fileName) {
    static const std::pair<const char*, const char*> prefixes[] = {
        {"jpeg-", "jpeg"},           {"png-", "png"},       {"bmfont-", "bitmap-font"},
        {"atlas-", "atlas"},         {"bezier-", "bezier-path"}, {"particle-", "particle-list"},
        {"layout-", "layout"},       {"dress-file-", "dress-file"}, {"model-", "model"},
        {"shapes-", "physics-shapes"}};
    for (const auto& [prefix, target] : prefixes)
        if (fileName.rfind(prefix, 0) == 0) return fuzz::findTarget(target);
    return nullptr;
}

TEST(FuzzRegressions, EveryRegressionInputRunsThroughItsReader) {
    engine::setLogToStderr(false);
    // The layout that a fan-out input nests a thousand times, where it names it.
    const std::string inner = readBytes(fs::path(VELLAMOOR_FUZZ_REGRESSIONS_DIR) / "layout-fanout-inner-1000-frames.json");
    fuzz::writeInput("layouts/inner.json", reinterpret_cast<const uint8_t*>(inner.data()), inner.size());
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(VELLAMOOR_FUZZ_REGRESSIONS_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name == "README.md") continue;
        const fuzz::Target* target = readerOf(name);
        ASSERT_NE(target, nullptr) << name << " has no reader";
        run(*target, entry.path());
        ++inputs;
    }
    engine::setLogToStderr(true);
    EXPECT_EQ(inputs, 31);
}

}  // namespace
