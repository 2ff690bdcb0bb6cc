// The real pages on the generator's stand-ins, in the main thread's own CPU time (the software GL's
// rasteriser thread and the background workers are not counted): a frame of the busiest page, the restaurant
// in the middle of a day, and the work of the real change from the welcome page into it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "PlaceholderArt.h"
#include "app/LaunchedGame.h"
#include "app/Loading.h"
#include "app/PBase.h"
#include "app/PLoader.h"
#include "characters/Model.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/render/Renderer.h"
#include "framework/GXUtils.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "state/HeartPurchased.h"

namespace {

/// Seconds of CPU the calling thread has used.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The busy day: six guests seated with their orders (people and pets), two waiting at the door.
struct SeatedGuest {
    int guestNo;
    int foodNo;
};
constexpr SeatedGuest kSeatedGuests[] = {{1, 1}, {9, 2}, {3, 3}, {11, 4}, {5, 5}, {13, 6}};
constexpr int kWaitingGuests[] = {2, 15};

/// Frames of the busy page measured, after those that let the picker slide in and the fades settle.
constexpr int kMeasuredFrames = 300;
constexpr double kSettleSeconds = 1.0;
constexpr int kChanges = 5;
/// A change whose page is not built within a minute of frames has failed.
constexpr int kMaxLoadFrames = 3600;

/// A later visit on the same day: no daily bonus, no first-game pan, the third desk bought, every desk
/// taken.
void seatBusyDay() {
    GameSaveData* save = GameSaveData::getInstance();
    save->setDailybonusDate(GXUtils::getSystemYMD());
    save->setIsFirstGame(false);
    HeartPurchased::getInstance()->setUnlockDesk();
    for (int desk = 0; desk < GameSaveData::kDeskCount; ++desk)
        save->setEatingGuest(desk, kSeatedGuests[desk].guestNo, kSeatedGuests[desk].foodNo, BUBBLE_ORDERED);
    for (const WAITING_INFO& place : save->getWaitingGuestList())
        if (place.GuestNo > 0) save->clearWaitingGuest(place.GuestNo);
    for (int guestNo : kWaitingGuests) save->setWaitingGuest(guestNo);
}

/// The page on screen (or coming in with a fade), or null.
PBase* runningPage() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    if (scene->isTransition()) scene = scene->getTransitionTarget();
    for (engine::Node* child : scene->getChildren())
        if (auto* page = dynamic_cast<PBase*>(child)) return page;
    return nullptr;
}

void countNodes(const engine::Node* node, int& nodes, int& characters) {
    ++nodes;
    if (dynamic_cast<const Model*>(node)) ++characters;
    for (const engine::Node* child : node->getChildren()) countNodes(child, nodes, characters);
}

/// The restaurant's registry entry with the main thread's CPU clock read when its factory has built the page.
class TimedRestaurantEntry {
public:
    TimedRestaurantEntry() : real_(PLoader::getLoader(GAME_RESTAURANT)) {
        s_create = real_->getCreateSceneSelector();
        entry_ = std::make_unique<PLoader>(GAME_RESTAURANT, &timedCreate, real_->getAsyncLoadSceneSelector());
        // A later entry of a number is not entered by itself.
        (*PLoader::s_loaderMap)[GAME_RESTAURANT] = entry_.get();
    }
    ~TimedRestaurantEntry() { (*PLoader::s_loaderMap)[GAME_RESTAURANT] = real_; }
    TimedRestaurantEntry(const TimedRestaurantEntry&) = delete;
    TimedRestaurantEntry& operator=(const TimedRestaurantEntry&) = delete;

    /// The CPU clock at the end of the last build; negative before it.
    static double s_builtAt;

private:
    static engine::Node* timedCreate(void* data) {
        engine::Node* page = s_create(data);
        s_builtAt = threadCpuSeconds();
        return page;
    }

    static PLoader::CreateSceneSelector s_create;
    PLoader* real_;
    std::unique_ptr<PLoader> entry_;
};
double TimedRestaurantEntry::s_builtAt = -1.0;
PLoader::CreateSceneSelector TimedRestaurantEntry::s_create = nullptr;

/// The game launched through its application delegate on the stand-ins, stepped in frames of 1/60 s with
/// the background work of each run before it, as the desktop's workers would; it starts on the welcome page.
class StandInGame {
public:
    StandInGame() {
        placeholderart::writePages(game_.app.assetsPath(),
                                   {"sounds", "characters", "shell", "pickers", "welcome", "restaurant"});
        game_.launch();
        ok_ = framesUntil([] { return runningPage() && runningPage()->getGameNumber() == GAME_WELCOME; });
    }

    bool ok() const { return ok_; }

    void frame() {
        if (game_.app.backgroundExecutor().queuedCount() > 0) game_.app.runBackgroundWork();
        game_.app.stepFrames(1);
    }

    /// Frames until the condition holds, at most a minute of them.
    bool framesUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < kMaxLoadFrames; ++i) {
            if (condition()) return true;
            frame();
        }
        return condition();
    }

    /// Changes to the page through the loading screen and waits until it is on screen, fades done.
    bool changeTo(GameNumber number) {
        if (!Loading::gotoScene(number, nullptr)) return false;
        return framesUntil([number] {
            return !Loading::s_isLoading && !engine::Director::getInstance()->isInTransition() && runningPage() &&
                   runningPage()->getGameNumber() == number;
        });
    }

private:
    apptest::LaunchedGame game_;
    bool ok_ = false;
};

/// One frame of the game and the main thread's CPU seconds it took; a function of its own, so that a
/// profiler can collect exactly the measured frames (valgrind --tool=callgrind --collect-atstart=no
/// --toggle-collect='*measuredFrame*', with a benchmark filter).
[[gnu::noinline]] double measuredFrame(StandInGame& game) {
    const double start = threadCpuSeconds();
    game.frame();
    return threadCpuSeconds() - start;
}

}  // namespace

static void BM_RestaurantBusyFrame(benchmark::State& state) {
    StandInGame game;
    seatBusyDay();
    auto* page = game.ok() && game.changeTo(GAME_RESTAURANT) ? dynamic_cast<P050*>(runningPage()) : nullptr;
    if (!page) {
        state.SkipWithError("the restaurant was not reached");
        return;
    }
    page->openDecoPicker();
    for (int i = 0; i < static_cast<int>(kSettleSeconds * 60); ++i) game.frame();

    const engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    size_t draws = 0;
    std::vector<double> frames;
    frames.reserve(kMeasuredFrames);
    for (auto _ : state) {
        const double seconds = measuredFrame(game);
        // The renderer counts the draw calls of the frame it drew last.
        draws += renderer->getDrawnBatches();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    std::sort(frames.begin(), frames.end());
    const double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    state.counters["mean_ms"] = mean * 1e3;
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100] * 1e3;
    state.counters["max_ms"] = frames.back() * 1e3;
    state.counters["draws"] = static_cast<double>(draws) / static_cast<double>(frames.size());
    int nodes = 0;
    int characters = 0;
    countNodes(engine::Director::getInstance()->getRunningScene(), nodes, characters);
    state.counters["nodes"] = nodes;
    state.counters["characters"] = characters;
}
BENCHMARK(BM_RestaurantBusyFrame)->UseManualTime()->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

// From the end of the fade into the loading screen to the restaurant built: the caches freed, the
// preloads started and collected, the loading screen's frames and the page's build. The wait for the
// designed minimum of 500 ms after that is not counted.
static void BM_WelcomeToRestaurantChange(benchmark::State& state) {
    StandInGame game;
    TimedRestaurantEntry entry;
    if (!game.ok()) {
        state.SkipWithError("the welcome page was not reached");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        seatBusyDay();
        TimedRestaurantEntry::s_builtAt = -1.0;
        if (!Loading::gotoScene(GAME_RESTAURANT, nullptr)) {
            state.SkipWithError("the change did not start");
            break;
        }
        double loadStart = 0.0;
        do {
            game.frame();
            loadStart = threadCpuSeconds();
        } while (director->isInTransition());
        // Frame by frame through the measured function, as the busy frames go.
        for (int i = 0; i < kMaxLoadFrames && TimedRestaurantEntry::s_builtAt < 0.0; ++i) measuredFrame(game);
        if (TimedRestaurantEntry::s_builtAt < 0.0) {
            state.SkipWithError("the restaurant was never built");
            break;
        }
        state.SetIterationTime(TimedRestaurantEntry::s_builtAt - loadStart);
        if (!game.framesUntil([director] { return !Loading::s_isLoading && !director->isInTransition(); }) ||
            !game.changeTo(GAME_WELCOME)) {
            state.SkipWithError("the round trip through the restaurant did not end on the welcome page");
            break;
        }
    }
}
BENCHMARK(BM_WelcomeToRestaurantChange)->UseManualTime()->Iterations(kChanges)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
