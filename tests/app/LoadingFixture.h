#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "app/trkit/TRToolbar.h"
#include "base/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXUtils.h"
#include "java/JavaBridge.h"
#include "java/TestJavaHost.h"
#include "skeleton/SkeletonData.h"
#include "support/ImageFixtures.h"
#include "support/LayoutWriter.h"
#include "support/SkeletonFixture.h"
#include "support/SoundFixtures.h"
#include "support/TestApp.h"

namespace loadingtest {

using testsupport::LayoutObject;

/// What the fake pages did, by game number.
struct PageRecord {
    int built = 0;
    int destroyed = 0;
    int taps = 0;
    int backKeys = 0;
    /// Wall-clock milliseconds of the last build.
    int64_t builtAt = 0;
    /// The factory's data pointer of the last build.
    void* data = nullptr;
};

/// Records of the fake pages and the layouts their preloads queue, by game number.
inline std::map<int, PageRecord> g_pages;
inline std::map<int, std::vector<std::string>> g_preloadFiles;

/// A page of the tests: a full-window tap counter with a back-key toolbar, reporting to `g_pages`.
class FakePage : public GXLayer {
public:
    static FakePage* create(GameNumber gameNumber, void* data) {
        auto* page = new FakePage();
        page->gameNumber_ = gameNumber;
        if (!engine::autoreleaseIfInitialised(page, page->GXLayer::init())) return nullptr;
        PageRecord& record = g_pages[gameNumber];
        ++record.built;
        record.builtAt = GXUtils::millisecond();
        record.data = data;
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        page->setCustomizeTouchRect(engine::Rect(0, 0, window.width, window.height), true);
        page->setOnClick([gameNumber](engine::Node*, GXTouchEvent*) { ++g_pages[gameNumber].taps; });
        page->addChild(TRToolbar::createBackKey([gameNumber] { ++g_pages[gameNumber].backKeys; }));
        return page;
    }
    ~FakePage() override { ++g_pages[gameNumber_].destroyed; }
    GameNumber gameNumber() const { return gameNumber_; }

private:
    GameNumber gameNumber_ = GAME_NONE;
};

template <GameNumber N>
engine::Node* createFakePage(void* data) {
    return FakePage::create(N, data);
}

template <GameNumber N>
void preloadFakePage() {
    for (const std::string& file : g_preloadFiles[N])
        GXLayerJsonPreload::getInstance()->asyncPreload(file, nullptr, GXPreloadCallback());
}

/// Puts fake pages (or none) in the page registry for the test's life, in place of any page registered for
/// the number.
class FakeRegistry {
public:
    FakeRegistry() {
        g_pages.clear();
        g_preloadFiles.clear();
    }
    FakeRegistry(const FakeRegistry&) = delete;
    FakeRegistry& operator=(const FakeRegistry&) = delete;
    ~FakeRegistry() {
        for (auto& [number, previous] : previous_) {
            if (previous) (*PLoader::s_loaderMap)[number] = previous;
            else PLoader::s_loaderMap->erase(number);
        }
        fakes_.clear();
        g_pages.clear();
        g_preloadFiles.clear();
    }

    /// Registers the fake page of N; with preload files, a preload that queues them.
    template <GameNumber N>
    void add(const std::vector<std::string>& preloadFiles = {}) {
        g_preloadFiles[N] = preloadFiles;
        replace(N, &createFakePage<N>, preloadFiles.empty() ? nullptr : &preloadFakePage<N>);
    }
    /// Registers the factory and preload (may be null) for the number.
    void replace(GameNumber number, PLoader::CreateSceneSelector create, PLoader::AsyncLoadSceneSelector preload) {
        remember(number);
        fakes_.push_back(std::make_unique<PLoader>(number, create, preload));
        (*PLoader::s_loaderMap)[number] = fakes_.back().get();
    }
    /// Puts the game's own entry of the number back (none when the game registers none).
    void restore(GameNumber number) {
        remember(number);
        if (PLoader* own = previous_[number]) (*PLoader::s_loaderMap)[number] = own;
        else PLoader::s_loaderMap->erase(number);
    }
    /// Leaves the number without a page.
    void remove(GameNumber number) {
        remember(number);
        if (PLoader::s_loaderMap) PLoader::s_loaderMap->erase(number);
    }

private:
    /// Keeps the entry the game registered for the number, the first time only.
    void remember(GameNumber number) {
        if (!previous_.count(number)) previous_[number] = PLoader::getLoader(number);
    }

    std::map<GameNumber, PLoader*> previous_;
    std::vector<std::unique_ptr<PLoader>> fakes_;
};

/// Seconds of the stand-in door's animations.
constexpr double kDoorSeconds = placeholderart::kDoorSeconds;

/// A running game whose pages are fakes: the shell's stand-ins (among them the loading layouts: "loading.json"
/// with a "pet" skeleton and a 0.5 s "animation", "loadingmini.json" with a 0.2 s "animation",
/// "loading_closed.json" with the door "open"), the door sound, music, and a test Java side.
class LoadingTest : public ::testing::Test {
protected:
    LoadingTest() {
        engine::setJavaHost(&host);
        placeholderart::writePages(app.assetsPath(), {"shell"});
        app.writeAsset("sound/P001_004.mp3", testsupport::wavBytes(0.2));
        app.writeAsset("sound/music.mp3", testsupport::wavBytes(2.0));
        // Every preloaded page layout is a small one of its own.
        for (const char* file : {"layouts/a.json", "layouts/b.json"})
            app.writeAsset(file, testsupport::layoutFile(testsupport::panel("root").child(testsupport::text("t", "x"))));
        start = GXUtils::millisecond();
    }
    ~LoadingTest() override { engine::setJavaHost(nullptr); }

    /// "loading_closed.json" with or without its door skeleton "open".
    void writeDoorLayout(bool withDoor) {
        LayoutObject root = testsupport::panel("root").size(1363, 768);
        if (withDoor)
            root.child(LayoutObject("TRSpineObjectData", "open")
                           .file("JsonFile", std::string(placeholderart::kDoorSkeleton) + ".json"));
        app.writeAsset(Loading::kDoorLayoutFile, testsupport::layoutFile(root));
    }

    /// Shows the fake page N as the running scene, as if a change had brought it.
    FakePage* showPage(GameNumber n) {
        FakePage* page = FakePage::create(n, nullptr);
        engine::Scene* scene = engine::Scene::createWithPhysics();
        scene->addChild(page);
        app.runScene(scene);
        app.stepFrames(1);
        return page;
    }

    /// Steps whole frames until the condition holds (at most `maxSeconds`); the milliseconds since the test
    /// began when it held, or -1.
    int64_t stepUntil(const std::function<bool()>& condition, double maxSeconds = 20.0) {
        for (int frame = 0; frame <= static_cast<int>(maxSeconds * 60.0); ++frame) {
            if (condition()) return GXUtils::millisecond() - start;
            app.stepFrames(1);
        }
        return -1;
    }

    /// Milliseconds since the test began.
    int64_t now() const { return GXUtils::millisecond() - start; }

    static bool inTransition() { return engine::Director::getInstance()->isInTransition(); }

    /// The fake page in the running scene (or the scene a transition brings in), or null.
    static FakePage* runningPage() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        if (scene->isTransition()) scene = scene->getTransitionTarget();
        for (engine::Node* child : scene->getChildren())
            if (auto* page = dynamic_cast<FakePage*>(child)) return page;
        return nullptr;
    }

    /// The number of the page on screen once no change and no fade runs; GAME_NONE when there is none.
    GameNumber settledPage() {
        stepUntil([] { return !Loading::s_isLoading && !inTransition(); });
        app.stepFrames(1);
        FakePage* page = runningPage();
        return page ? page->gameNumber() : GAME_NONE;
    }

    /// The loading picture of the layer, or null.
    static GXLayerJson* layoutOf(const Loading* layer) {
        for (engine::Node* child : layer->getChildren())
            if (auto* layout = dynamic_cast<GXLayerJson*>(child)) return layout;
        return nullptr;
    }
    /// The file of the loading picture of the layer, or "" without one.
    static std::string layoutFileOf(const Loading* layer) {
        const GXLayerJson* layout = layoutOf(layer);
        return layout ? layout->getJsonFileName() : "";
    }

    /// Milliseconds since the test began at which the fade into the loading scene ended (phase 1 begins).
    int64_t waitForLoadingScene() {
        app.stepFrames(1);  // the fade starts with the next frame
        return stepUntil([] { return !inTransition(); });
    }

    /// Before the app, so that the pages the app frees when it goes are still counted.
    FakeRegistry pages;
    testsupport::TestApp app;
    engine::TestJavaHost host;
    int64_t start = 0;
};

}  // namespace loadingtest
