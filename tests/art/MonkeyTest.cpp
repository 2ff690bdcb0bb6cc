// A seeded monkey on the headless game with the stand-in art: taps on what is shown and anywhere, drags and
// back keys, pages changing as the game changes them, and, as a child plays, many taps on what calls for one:
// a guest's open bubble, COOK of an order, CLOSE of the food photo, the page's Next, the seat of a guest who
// has eaten. It must end without a crash, a sanitizer report or a missing file or name. The whole-game run
// starts at the splash and keeps off the back key for a while on each page, so that guests come and orders
// get cooked; a cooking step it has played a few seconds it ends as the step's own end does (random touches
// seldom end one), so that whole dishes get cooked, photographed, served, eaten and paid for. The per-page run
// starts on each registered page in turn, as the page visit does, keeps off the back key for its first second
// there, and on a dish's last step brings up the food photo as the step's end does, so that every page gets
// played and not only the road from the welcome page. Both print the pages they reached. One seed makes one
// run: the game's shuffles draw from the engine's random source, which the run seeds with it, and an even
// seed plays online, an odd one offline.
// VELLAMOOR_MONKEY_SEED, VELLAMOOR_MONKEY_SECONDS (game time of the whole-game run) and
// VELLAMOOR_MONKEY_PAGE_SECONDS (game time on each page) set longer runs (scripts/monkey).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "PlaceholderRun.h"
#include "StepEnds.h"
#include "app/PLoader.h"
#include "base/Random.h"
#include "characters/Model.h"
#include "engine/Node.h"
#include "framework/GXButton.h"
#include "framework/GXLayerJson.h"
#include "framework/GXSkeletonAnimation.h"
#include "framework/GXUtils.h"
#include "ui/SnapshotLayerJsonEx.h"

namespace {

using arttest::PlaceholderRun;

constexpr unsigned kDefaultSeed = 7;
constexpr double kDefaultSeconds = 45.0;
/// Short enough for every test run: a few taps and drags on each page.
constexpr double kDefaultPageSeconds = 2.0;
/// A dish's last step at least this long: the food photo, its CLOSE and Next.
constexpr double kLastStepSeconds = 6.0;
/// Seconds a page is played before the back key may leave it: in the per-page run, and in the whole-game run,
/// long enough there for guests to come, sit down and order.
constexpr double kBackKeyPause = 1.0;
constexpr double kWholeGameBackKeyPause = 20.0;
/// Seconds of random play on a cooking step in the whole-game run before the monkey ends it as the step's own
/// end does: random touches seldom end a step, and the run is to cook whole dishes.
constexpr double kStepEndSeconds = 3.0;
/// Seconds a page change through the loading screen takes at most.
constexpr double kPageChangeSeconds = 4.0;
/// Hops to a page before it counts as not reached: a change that the page before had started with a delay
/// (a door's, a Next's) may land after a hop and replace it, as the newest change does.
constexpr int kHopAttempts = 3;
constexpr int kBackKey = 6;

double settingOr(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atof(text) : fallback;
}

/// Frames with the background work queued before each run first, as the desktop's workers would.
void play(testsupport::TestApp& app, double seconds) {
    for (long frame = std::lround(seconds * 60.0); frame > 0; --frame) {
        if (app.backgroundExecutor().queuedCount() > 0) app.runBackgroundWork();
        app.stepFrames(1);
    }
}

/// The number of the page on screen once no change runs; GAME_NONE while one does or without a page.
int settledPage() {
    if (Loading::s_isLoading) return GAME_NONE;
    PBase* page = arttest::pageOnScreen();
    return page ? page->getGameNumber() : GAME_NONE;
}

engine::Vec2 centreOf(const engine::Rect& box) { return {box.getMidX(), box.getMidY()}; }

/// Where a tap on the node lands: the centre of its bounding box, in world space.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const engine::Vec2 centre(box.getMidX(), box.getMidY());
    return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}

/// What is shown on screen: every visible node with an area, where a child's tap would land, and the points
/// that call for a tap: COOK of a guest's order or CLOSE of the food photo while one is open, else the page's
/// Next and the guests' open bubbles.
struct Shown {
    std::vector<engine::Node*> nodes;
    std::vector<engine::Vec2> callingForATap;
};

class ShownCollector {
public:
    Shown collect() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return std::move(shown_);
        visit(scene);
        for (engine::Node* button : dialogButtons_) addIfShown(button);
        if (!shown_.callingForATap.empty()) return std::move(shown_);
        if (PBase* page = arttest::pageOnScreen())
            if (GXButton* next = page->getNextButton(); next && next->isEnabled()) addIfShown(next);
        shown_.callingForATap.insert(shown_.callingForATap.end(), bubbles_.begin(), bubbles_.end());
        if (PBase* page = arttest::pageOnScreen(); page && page->getSceneJson())
            for (int desk : eatenAt_)
                addIfShown(page->getSceneJson()->getSubNode(GXUtils::stringAddInt("seat", desk + 1, 3) + "touch"));
        return std::move(shown_);
    }

private:
    void visit(engine::Node* node) {
        if (!node->isVisible()) return;
        visible_.insert(node);
        const engine::Size size = node->getContentSize();
        if (size.width > 1 && size.height > 1) shown_.nodes.push_back(node);
        if (auto* photo = dynamic_cast<SnapshotLayerJsonEx*>(node)) {
            if (GXLayerJson* layout = photo->getLayerJson()) dialogButtons_.push_back(layout->getSubNode("close"));
        } else if (auto* layout = dynamic_cast<GXLayerJson*>(node)) {
            dialogButtons_.push_back(layout->getSubNode("cook"));
        } else if (auto* guest = dynamic_cast<Model*>(node)) {
            const BubbleType role = guest->getRoleBubbleType();
            if (guest->isPopIdeaVisible() && (role == BUBBLE_WAIT_SEAT || role == BUBBLE_ORDERED))
                bubbles_.push_back(centreOf(guest->getIdealBubble()->getContentRectInWorld()));
            if (role == BUBBLE_ATE) eatenAt_.push_back(guest->getDeskIndex());
        }
        for (engine::Node* child : node->getChildren()) visit(child);
    }
    void addIfShown(const engine::Node* node) {
        if (node && visible_.count(node)) shown_.callingForATap.push_back(centreOf(node));
    }

    Shown shown_;
    std::set<const engine::Node*> visible_;
    std::vector<engine::Node*> dialogButtons_;
    std::vector<engine::Vec2> bubbles_;
    /// The desks of guests who have eaten: their seat collects the hearts.
    std::vector<int> eatenAt_;
};

class Monkey {
public:
    Monkey(testsupport::TestApp& app, unsigned seed) : app_(app), random_(seed) {}

    /// One random deed, a tap on what is shown in place of the back key while it is not allowed; the seconds
    /// to wait before the next.
    double act(bool backKeyAllowed = true) {
        const int pick = number(0, 99);
        if (pick < 45 || (pick >= 90 && !backKeyAllowed))
            tapShownNode(pick < 30);
        else if (pick < 70)
            app_.tap(anywhere());
        else if (pick < 90)
            app_.drag(anywhere(), anywhere(), number(2, 20));
        else
            app_.keyReleased(kBackKey);
        return number(10, 60) / 100.0;
    }

private:
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    engine::Vec2 anywhere() { return {static_cast<float>(number(0, 1362)), static_cast<float>(number(0, 767))}; }
    template <typename T>
    const T& anyOf(const std::vector<T>& list) {
        return list[static_cast<size_t>(number(0, static_cast<int>(list.size()) - 1))];
    }
    /// A shown node; with `calledFor`, what calls for a tap when there is such.
    void tapShownNode(bool calledFor) {
        const Shown shown = ShownCollector().collect();
        if (calledFor && !shown.callingForATap.empty()) return app_.tap(anyOf(shown.callingForATap));
        if (shown.nodes.empty()) return app_.tap(anywhere());
        app_.tapNode(anyOf(shown.nodes));
    }

    testsupport::TestApp& app_;
    std::mt19937 random_;
};

/// The pages seen, printed as "monkey: pages reached: 1 2 ...".
class PagesReached {
public:
    void note() {
        if (PBase* page = arttest::pageOnScreen()) numbers_.insert(page->getGameNumber());
    }
    void print() const {
        std::string line = "monkey: pages reached:";
        for (int number : numbers_) line += " " + std::to_string(number);
        std::printf("%s\n", line.c_str());
    }

private:
    std::set<int> numbers_;
};

class MonkeyRun : public PlaceholderRun {
protected:
    /// Launches the game to its welcome page, seeded with the run's seed.
    void launch() {
        RecordProperty("seed", static_cast<int>(seed));
        // Online the stars dialog pays the hearts; offline the restaurant does.
        game.host.setNetworkAvailable(seed % 2 == 0);
        game.launch();
        engine::RandomHelper::seed(seed);
        play(game.app, 4.0);
    }

    /// Plays the seconds of game time, noting the pages seen; `backKeyPause` keeps the back key off for its
    /// first seconds; a cooking step played `stepEndAfter` seconds (when above 0) is ended as its own end does.
    void playFor(double seconds, double backKeyPause, double stepEndAfter = 0) {
        for (double played = 0; played < seconds && engine::Director::getInstance()->getRunningScene();) {
            const int page = settledPage();
            if (page != pageShown_) {
                secondsOnPage_ = 0;
                stepEnded_ = false;
            }
            pageShown_ = page;
            if (stepEndAfter > 0 && secondsOnPage_ >= stepEndAfter && !stepEnded_) {
                stepEnded_ = true;
                arttest::endStep(static_cast<GameNumber>(page), choices_);
            }
            const double wait = monkey.act(secondsOnPage_ >= backKeyPause);
            play(game.app, wait);
            played += wait;
            secondsOnPage_ += wait;
            reached.note();
        }
    }

    /// Waits for a running change to end; the page it settled on.
    int settle() {
        for (double waited = 0; waited < kPageChangeSeconds; waited += 0.1) {
            if (!Loading::s_isLoading) break;
            play(game.app, 0.1);
        }
        play(game.app, 0.1);
        return settledPage();
    }

    /// Changes to the page as the tests do and waits until it is on screen; false when it never is.
    bool hopTo(int number) {
        for (int attempt = 0; attempt < kHopAttempts; ++attempt) {
            settle();
            Loading::gotoScene(static_cast<GameNumber>(number), nullptr);
            if (settle() == number) {
                reached.note();
                return true;
            }
        }
        return false;
    }

    void reportProblems() {
        reached.print();
        for (const std::string& line : problems()) ADD_FAILURE() << "seed " << seed << ": " << line;
    }

    const unsigned seed = static_cast<unsigned>(settingOr("VELLAMOOR_MONKEY_SEED", kDefaultSeed));
    Monkey monkey{game.app, seed};
    PagesReached reached;
    /// The page being played and the seconds it has been, for the back key's pause.
    int pageShown_ = GAME_NONE;
    double secondsOnPage_ = 0;
    /// The step on screen has been ended; the seeded choices its end hands on.
    bool stepEnded_ = false;
    std::mt19937 choices_{seed};
};

TEST_F(MonkeyRun, ASeededMonkeyPlaysWithoutAMissingFileOrName) {
    launch();
    playFor(settingOr("VELLAMOOR_MONKEY_SECONDS", kDefaultSeconds), kWholeGameBackKeyPause, kStepEndSeconds);
    reportProblems();
}

TEST_F(MonkeyRun, ASeededMonkeyPlaysEveryRegisteredPageWithoutAMissingFileOrName) {
    const double seconds = settingOr("VELLAMOOR_MONKEY_PAGE_SECONDS", kDefaultPageSeconds);
    launch();
    ASSERT_NE(PLoader::s_loaderMap, nullptr);
    for (const auto& [number, loader] : *PLoader::s_loaderMap) {
        if (!hopTo(number)) {
            ADD_FAILURE() << "seed " << seed << ": page " << number << " was not reached";
            continue;
        }
        if (!arttest::isLastStep(static_cast<GameNumber>(number))) {
            playFor(seconds, kBackKeyPause);
            continue;
        }
        // The step's end as a child reaches it: the food photo, its CLOSE and the page's Next, in the order
        // the monkey happens to tap them.
        playFor(kBackKeyPause, kBackKeyPause);
        if (settledPage() == number) arttest::pageOnScreen()->showGameFoodPhoto(arttest::pageOnScreen(), true);
        playFor(std::max(seconds, kLastStepSeconds) - kBackKeyPause, kBackKeyPause);
    }
    reportProblems();
}

}  // namespace
