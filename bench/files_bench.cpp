// Benchmarks of the key-value store's set-and-flush, and property-list reading against tinyxml2.
//   bench_files_bench [--benchmark_filter=...]
// Targets: 100 sets + flush <= 5 ms; reading a 1 MB property list <= 3 x tinyxml2's parse of the same file.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <string>

#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "support/TempDir.h"

namespace {

// A sprite-sheet-like property list of about 1 MB.
std::string makeLargePropertyList() {
    engine::ValueMap frames;
    // The names differ by i, so each pass adds one entry and the loop ends after 2400 passes; a
    // change to this count must also reach the check in BM_GetValueMapFromFile1MB.
    for (int i = 0; frames.size() < 2400; ++i) {
        engine::ValueMap frame;
        frame["frame"] = engine::Value("{{" + std::to_string(i % 2048) + "," + std::to_string(i / 7) + "},{64,48}}");
        frame["offset"] = engine::Value(std::string("{0,-1.5}"));
        frame["rotated"] = engine::Value(i % 3 == 0);
        frame["sourceColorRect"] = engine::Value(std::string("{{0,0},{64,48}}"));
        frame["sourceSize"] = engine::Value(std::string("{64,48}"));
        frame["index"] = engine::Value(i);
        frame["scale"] = engine::Value(0.5 + i * 0.001);
        frames["cooking/toast/step" + std::to_string(i) + ".png"] = engine::Value(std::move(frame));
    }
    engine::ValueMap metadata{{"format", engine::Value(2)}, {"textureFileName", engine::Value("sheet.png")}};
    engine::ValueMap root{{"frames", engine::Value(std::move(frames))}, {"metadata", engine::Value(metadata)}};
    // The map goes through a file so that the returned text is exactly what FileUtils writes, and
    // all parsers read the same bytes. The text is read before the folder object goes out of
    // scope.
    testsupport::TempDir scratch;
    const std::string path = scratch.path() + "sheet.plist";
    engine::FileUtils::getInstance()->writeToFile(root, path);
    return engine::FileUtils::getInstance()->getStringFromFile(path);
}

// The member order matters: path is initialised by writing text into folder, so both must be
// declared, and so built, before it.
struct LargeFile {
    testsupport::TempDir folder;
    std::string text = makeLargePropertyList();
    std::string path = folder.write("sheet.plist", text);
};

// Built on the first call and then shared by the three reading benchmarks, which call it before
// their timed loops so that generating the file is not measured.
LargeFile& largeFile() {
    static LargeFile file;
    return file;
}

void BM_UserDefaultSet100KeysAndFlush(benchmark::State& state) {
    testsupport::TempDir writable;
    // The writable path is set before the store is reloaded, so that the store works in the
    // temporary folder.
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    engine::UserDefault* store = engine::UserDefault::reloadForTesting();
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("Main_Deco_Index_" + std::to_string(i));
    // Changes the values from one iteration to the next, so a flush has new content to write. In
    // round 3, key 0 gets "1,2,3", key 1 gets false and key 2 gets 302.
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 100; ++i) {
            if (i % 4 == 0) store->setStringForKey(keys[i], "1,2," + std::to_string(round));
            else if (i % 4 == 1) store->setBoolForKey(keys[i], round % 2 == 0);
            else store->setIntegerForKey(keys[i], round * 100 + i);
        }
        if (!store->flush()) state.SkipWithError("flush failed");
    }
    engine::UserDefault::destroyInstance();
}
// Wall-clock time is used because a flush may wait for the disk, which CPU time would leave out.
BENCHMARK(BM_UserDefaultSet100KeysAndFlush)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Tinyxml2Parse1MB(benchmark::State& state) {
    const std::string& text = largeFile().text;
    for (auto _ : state) {
        // The document lives inside the loop, so building and freeing the tree are both timed.
        tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
        if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(document.RootElement());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Tinyxml2Parse1MB)->Unit(benchmark::kMillisecond);

void BM_Tinyxml2LoadFile1MB(benchmark::State& state) {
    const std::string& path = largeFile().path;
    for (auto _ : state) {
        // Unlike the in-memory parse above, this includes opening and reading the file, as
        // getValueMapFromFile also starts from a path.
        tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
        if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(document.RootElement());
    }
}
BENCHMARK(BM_Tinyxml2LoadFile1MB)->Unit(benchmark::kMillisecond);

void BM_GetValueMapFromFile1MB(benchmark::State& state) {
    const std::string& path = largeFile().path;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (auto _ : state) {
        engine::ValueMap map = files->getValueMapFromFile(path);
        // Guards against timing a read that silently lost entries: the frame count must match what
        // makeLargePropertyList wrote.
        if (map.at("frames").asValueMap().size() != 2400) state.SkipWithError("wrong content");
        benchmark::DoNotOptimize(map);
    }
    // A plain counter showing the file's size, not a rate as SetBytesProcessed gives.
    state.counters["bytes"] = static_cast<double>(largeFile().text.size());
}
BENCHMARK(BM_GetValueMapFromFile1MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
