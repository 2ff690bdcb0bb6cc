// The loading screen's own work for one page change: from the start of its load phase (when its 500 ms
// minimum starts to count) until the next page is built: caches freed, the page's layout of about 1 MB with
// its pictures and skeletons preloaded from disk on the preloader's two worker threads, and the page built
// from it. Frames are paced at 60 Hz in real time, as on a device; the figure must stay well under 500 ms
// so that the player only ever waits the designed minimum.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/GameReset.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "engine/Director.h"
#include "engine/GLViewHeadless.h"
#include "engine/Scene.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "startup/EngineStartup.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/SkeletonFixture.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kPageLayout = "game/json/bench_page.json";
constexpr int kPictures = 24;
constexpr int kSkeletonFiles = 6;
constexpr GameNumber kBenchPage = static_cast<GameNumber>(19);  // a number no page of the game uses
constexpr double kFrameSeconds = 1.0 / 60.0;

std::string picture(int index) { return "game/pics/p" + std::to_string(index) + ".png"; }
std::string skeleton(int index) { return "game/skeleton/s" + std::to_string(index) + ".json"; }

/// The object spread over the page, with the layout keys an editor writes beside the ones the reader uses.
testsupport::LayoutObject placed(testsupport::LayoutObject object, int index) {
    const double x = index % 1300 + 0.25;
    const double y = index % 700 + 0.75;
    return object.number("Tag", index)
        .position(x, y)
        .size(32, 32)
        .anchor(0.5, 0.5)
        .scaleXY("Scale", 1.0, 1.0)
        .xy("PrePosition", x / 1363.0, y / 768.0)
        .xy("PreSize", 0.0235, 0.0417)
        .number("TopMargin", 768.0 - y)
        .number("BottomMargin", y - 16.0)
        .color("CColor", 255, 255, 255);
}

/// Panels of sprites, buttons and image views over the pictures, and skeletons: about 1 MB.
std::string pageLayout() {
    testsupport::LayoutObject root = testsupport::panel("root").size(1363, 768);
    int index = 0;
    for (int group = 0; group < 24; ++group) {
        testsupport::LayoutObject panel = placed(testsupport::panel("group" + std::to_string(group)), index++);
        for (int item = 0; item < 100; ++item, ++index) {
            const std::string name = "item" + std::to_string(index);
            const std::string file = picture(index % kPictures);
            if (item == 50) {
                panel.child(placed(testsupport::LayoutObject("TRSpineObjectData", name)
                                             .file("JsonFile", skeleton(group % kSkeletonFiles))
                                             .text("Animation", "idle"),
                                         index));
            } else if (item % 10 == 0) {
                panel.child(placed(testsupport::button(name, file), index));
            } else if (item % 10 == 1) {
                panel.child(placed(testsupport::LayoutObject("ImageViewObjectData", name).file("FileData", file),
                                         index));
            } else {
                panel.child(placed(testsupport::sprite(name, file), index));
            }
        }
        root.child(panel);
    }
    return testsupport::layoutFile(root);
}

Clock::time_point g_pageBuiltAt;

engine::Node* createBenchPage(void* /*data*/) {
    engine::Node* page = GXLayerJson::create(kPageLayout);
    g_pageBuiltAt = Clock::now();
    return page ? page : engine::Node::create();
}

void preloadBenchPage() { GXLayerJsonPreload::getInstance()->asyncPreload(kPageLayout, nullptr, GXPreloadCallback()); }

/// A headless engine on real worker threads over a folder holding the page's files and the loading layout.
class LoadingBenchApp {
public:
    LoadingBenchApp() : layoutBytes(pageLayout().size()) {
        write(kPageLayout, pageLayout());
        for (int i = 0; i < kPictures; ++i)
            write(picture(i), testsupport::encodePng(testsupport::Pixels::filled(128, 128, 10 * i, 90, 200, 255)));
        write("game/skeleton/fixture.png", testsupport::encodePng(skeletontest::fixturePagePixels()));
        for (int i = 0; i < kSkeletonFiles; ++i) {
            write(skeleton(i), skeletontest::fixtureSkeletonJson());
            write("game/skeleton/s" + std::to_string(i) + ".atlas", skeletontest::fixtureAtlasText());
        }
        write(Loading::kSceneLayoutFile,
              testsupport::layoutFile(testsupport::panel("root").size(1363, 768), 30, 1.0, {{"animation", 0, 30}}));

        resetGameForTesting();
        engine::EngineDefinition definition;
        definition.assetsRoot = assets_.path();
        definition.searchPaths = {assets_.path()};
        definition.writablePath = writable_.path();
        definition.viewFactory = [](const std::string& title) -> engine::GLView* {
            return engine::GLViewHeadless::create(title, 1363, 768);
        };
        definition.openView = true;
        definition.designResolution = engine::Size(1363, 768);
        if (!engine::startEngine(definition)) throw std::runtime_error("no headless GL view (EGL surfaceless)");
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frame();
    }
    ~LoadingBenchApp() {
        engine::shutdownEngine();
        resetGameForTesting();
    }

    /// One frame, then a wait for the next 60 Hz slot; the time the frame's work ended.
    Clock::time_point frame() {
        const Clock::time_point start = Clock::now();
        engine::Director::getInstance()->mainLoop(static_cast<float>(kFrameSeconds));
        const Clock::time_point done = Clock::now();
        std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrameSeconds));
        return done;
    }

    /// Frames until the condition holds; false after a minute.
    template <typename Condition>
    bool frameUntil(Condition condition) {
        for (int i = 0; i < 3600; ++i) {
            if (condition()) return true;
            frame();
        }
        return false;
    }

    const size_t layoutBytes;

private:
    void write(const std::string& file, const std::string& content) const { assets_.write(file, content); }

    testsupport::TempDir assets_;
    testsupport::TempDir writable_;
};

}  // namespace

static void BM_LoadingScreenWorkForOnePage(benchmark::State& state) {
    LoadingBenchApp app;
    PLoader entry(kBenchPage, &createBenchPage, &preloadBenchPage);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        g_pageBuiltAt = Clock::time_point();
        if (!Loading::gotoScene(kBenchPage, nullptr)) {
            state.SkipWithError("the change did not start");
            break;
        }
        // The load phase begins in the frame in which the fade into the loading scene ends.
        Clock::time_point loadStart;
        do {
            loadStart = app.frame();
        } while (director->isInTransition());
        if (!app.frameUntil([] { return g_pageBuiltAt != Clock::time_point(); })) {
            state.SkipWithError("the page was never built");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(g_pageBuiltAt - loadStart).count());
        app.frameUntil([director] { return !Loading::s_isLoading && !director->isInTransition(); });
    }
    state.counters["layout_KB"] = static_cast<double>(app.layoutBytes) / 1024.0;
}
BENCHMARK(BM_LoadingScreenWorkForOnePage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
