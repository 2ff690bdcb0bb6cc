// Reading a page-sized layout file into nodes, against the JSON tree's own parse of the same file and against
// a RapidJSON document parse of it; the reader's ratios to the RapidJSON parse are printed at the end.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>

#include "base/AutoreleasePool.h"
#include "engine/textures/TextureCache.h"
#include "framework/GXLayerJson.h"
#include "skeleton/Json.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/TestApp.h"

namespace {

constexpr const char* kLayoutFile = "layouts/bench.json";
constexpr int kPictures = 4;

std::string picture(int index) { return "pics/p" + std::to_string(index) + ".png"; }

/// An object as the editor writes it: the keys the reader uses and a few it ignores.
testsupport::LayoutObject editorObject(testsupport::LayoutObject object, int index) {
    return object.number("ActionTag", 1000 + index)
        .number("Tag", index)
        .flag("IconVisible", false)
        .number("LeftMargin", index % 97)
        .number("RightMargin", 12.5)
        .anchor(0.5, 0.5)
        .position(index % 800 + 0.25, index % 600 + 0.75)
        .scaleXY("Scale", 1.0, 1.0)
        .color("CColor", 255, 255, 255)
        .xy("PreSize", 0.1, 0.1)
        .size(32, 32);
}

/// Panels of sprites, with image views and buttons among them: about 1 MB and 3000 objects.
std::string layoutText() {
    testsupport::LayoutObject root = testsupport::panel("root").size(1363, 768);
    int index = 0;
    for (int group = 0; group < 30; ++group) {
        testsupport::LayoutObject panel = editorObject(testsupport::panel("group" + std::to_string(group)), index++);
        for (int item = 0; item < 100; ++item, ++index) {
            const std::string name = "item" + std::to_string(index);
            const std::string file = picture(index % kPictures);
            if (item % 10 == 0) {
                panel.child(editorObject(testsupport::button(name, file).file("PressedFileData", file), index));
            } else if (item % 10 == 1) {
                panel.child(editorObject(testsupport::LayoutObject("ImageViewObjectData", name).file("FileData", file),
                                         index));
            } else {
                panel.child(editorObject(testsupport::sprite(name, file), index)
                                .raw("BlendFunc", R"({"Src": 1, "Dst": 771})"));
            }
        }
        root.child(panel);
    }
    return testsupport::layoutFile(root);
}

/// The app with the layout file and its pictures cached.
struct LayoutFixture {
    LayoutFixture() : text(layoutText()) {
        app.writeAsset(kLayoutFile, text);
        for (int i = 0; i < kPictures; ++i) {
            app.writeAsset(picture(i), testsupport::encodePng(testsupport::Pixels::filled(32, 32, 40 * i, 90, 200, 255)));
            engine::TextureCache::getInstance()->addImage(picture(i));
        }
    }
    testsupport::TestApp app;
    const std::string text;
};

/// Seconds of CPU the calling thread has used.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// False when the text is no JSON.
bool parseWithRapidJson(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    return !document.HasParseError();
}

/// A benchmark's measured piece against a RapidJSON parse of the same text run beside it in every iteration,
/// in CPU time, so that the ratio holds on a machine whose load changes while it runs.
class PairedTally {
public:
    /// Runs the piece (timed by the benchmark too) and then, with the benchmark's timing paused, the parse.
    template <typename Piece>
    void measure(benchmark::State& state, const std::string& text, Piece piece) {
        const double started = threadCpuSeconds();
        piece();
        const double pieceEnded = threadCpuSeconds();
        state.PauseTiming();
        const double parseStarted = threadCpuSeconds();
        if (!parseWithRapidJson(text)) state.SkipWithError("the layout is no JSON");
        rapidJson_ += threadCpuSeconds() - parseStarted;
        piece_ += pieceEnded - started;
        state.ResumeTiming();
    }
    /// The ratio of the last (longest) run, printed at the end under the label, and as the counter.
    void record(benchmark::State& state, const std::string& label) const {
        if (rapidJson_ <= 0.0) return;
        state.counters["x_rapidjson"] = piece_ / rapidJson_;
        ratios()[label] = piece_ / rapidJson_;
    }

    static std::map<std::string, double>& ratios() {
        static std::map<std::string, double> byLabel;
        return byLabel;
    }

private:
    double piece_ = 0.0;
    double rapidJson_ = 0.0;
};

}  // namespace

static void BM_ParseLayoutRapidJson(benchmark::State& state) {
    LayoutFixture fixture;
    for (auto _ : state)
        if (!parseWithRapidJson(fixture.text)) state.SkipWithError("the layout is no JSON");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.text.size()));
}
BENCHMARK(BM_ParseLayoutRapidJson)->Unit(benchmark::kMillisecond);

static void BM_ParseLayoutJson(benchmark::State& state) {
    LayoutFixture fixture;
    PairedTally tally;
    for (auto _ : state) {
        engine::Json* json = nullptr;
        tally.measure(state, fixture.text, [&] { json = engine::Json_create(fixture.text.c_str()); });
        if (!json) state.SkipWithError("the layout is no JSON");
        engine::Json_dispose(json);
    }
    tally.record(state, "JSON tree parse");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.text.size()));
}
BENCHMARK(BM_ParseLayoutJson)->Unit(benchmark::kMillisecond);

static void BM_ReadLayoutIntoNodes(benchmark::State& state) {
    LayoutFixture fixture;
    PairedTally tally;
    for (auto _ : state) {
        GXLayerJson* layout = nullptr;
        tally.measure(state, fixture.text, [&] { layout = GXLayerJson::create(kLayoutFile); });
        state.PauseTiming();
        if (!layout) state.SkipWithError("the layout was not built");
        else state.counters["objects"] = layout->getSubNodeCount();
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    tally.record(state, "layout read into nodes");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.text.size()));
}
BENCHMARK(BM_ReadLayoutIntoNodes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [label, ratio] : PairedTally::ratios())
        std::printf("%s: %.2fx a RapidJSON parse of the same text (CPU time, measured in pairs)\n", label.c_str(), ratio);
    return 0;
}
