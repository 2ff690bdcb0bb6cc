// A seeded monkey on the headless game with the stand-in art: taps on what is shown and anywhere, drags and
// back keys, pages changing as the game changes them. It must end without a crash, a sanitizer report or a
// missing file or name. The whole-game run starts at the splash; the per-page run starts on each registered
// page in turn, as the page visit does, and keeps off the back key for its first seconds there, so that every
// page gets played and not only the road from the welcome page. Both print the pages they reached.
// VELLAMOOR_MONKEY_SEED, VELLAMOOR_MONKEY_SECONDS (game time of the whole-game run) and
// VELLAMOOR_MONKEY_PAGE_SECONDS (game time on each page) set longer runs (scripts/monkey).
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "PlaceholderRun.h"
#include "app/PLoader.h"
#include "engine/Node.h"

namespace {

using arttest::PlaceholderRun;

constexpr unsigned kDefaultSeed = 7;
constexpr double kDefaultSeconds = 45.0;
/// Short enough for every test run: a few taps and drags on each page.
constexpr double kDefaultPageSeconds = 2.0;
/// Seconds a page is played before the back key may leave it.
constexpr double kBackKeyPause = 1.0;
/// Seconds a page change through the loading screen takes at most.
constexpr double kPageChangeSeconds = 4.0;
constexpr int kBackKey = 6;

double settingOr(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atof(text) : fallback;
}

/// Visible nodes of the tree with an area, where a child's tap would land.
void collectTargets(engine::Node* node, std::vector<engine::Node*>& targets) {
    if (!node->isVisible()) return;
    const engine::Size size = node->getContentSize();
    if (size.width > 1 && size.height > 1) targets.push_back(node);
    for (engine::Node* child : node->getChildren()) collectTargets(child, targets);
}

class Monkey {
public:
    Monkey(testsupport::TestApp& app, unsigned seed) : app_(app), random_(seed) {}

    /// One random deed (a tap on what is shown in place of the back key while it is not allowed); the seconds
    /// to wait before the next.
    double act(bool backKeyAllowed = true) {
        const int pick = number(0, 99);
        if (pick < 45 || (pick >= 90 && !backKeyAllowed))
            tapShownNode();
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
    void tapShownNode() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        std::vector<engine::Node*> targets;
        if (scene) collectTargets(scene, targets);
        if (targets.empty()) return app_.tap(anywhere());
        app_.tapNode(targets[static_cast<size_t>(number(0, static_cast<int>(targets.size()) - 1))]);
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
    bool has(int number) const { return numbers_.count(number) > 0; }

private:
    std::set<int> numbers_;
};

TEST_F(PlaceholderRun, ASeededMonkeyPlaysWithoutAMissingFileOrName) {
    const auto seed = static_cast<unsigned>(settingOr("VELLAMOOR_MONKEY_SEED", kDefaultSeed));
    const double seconds = settingOr("VELLAMOOR_MONKEY_SECONDS", kDefaultSeconds);
    RecordProperty("seed", static_cast<int>(seed));
    game.launch();
    step(4.0);
    Monkey monkey(game.app, seed);
    PagesReached reached;
    for (double played = 0; played < seconds && engine::Director::getInstance()->getRunningScene();) {
        const double wait = monkey.act();
        step(wait);
        played += wait;
        reached.note();
    }
    reached.print();
    for (const std::string& line : problems()) ADD_FAILURE() << "seed " << seed << ": " << line;
}

TEST_F(PlaceholderRun, ASeededMonkeyPlaysEveryRegisteredPageWithoutAMissingFileOrName) {
    const auto seed = static_cast<unsigned>(settingOr("VELLAMOOR_MONKEY_SEED", kDefaultSeed));
    const double seconds = settingOr("VELLAMOOR_MONKEY_PAGE_SECONDS", kDefaultPageSeconds);
    RecordProperty("seed", static_cast<int>(seed));
    game.launch();
    step(4.0);
    ASSERT_NE(PLoader::s_loaderMap, nullptr);
    Monkey monkey(game.app, seed);
    PagesReached reached;
    for (const auto& [number, loader] : *PLoader::s_loaderMap) {
        // A page change the monkey started on the page before ends first: the loading screen takes one at a time.
        for (double waited = 0; Loading::s_isLoading && waited < kPageChangeSeconds; waited += 0.1) step(0.1);
        Loading::gotoScene(number, nullptr);
        for (double waited = 0; waited < kPageChangeSeconds; waited += 0.1) {
            step(0.1);
            reached.note();
            if (reached.has(number)) break;
        }
        EXPECT_TRUE(reached.has(number)) << "seed " << seed << ": page " << number << " was not reached";
        for (double played = 0; played < seconds && engine::Director::getInstance()->getRunningScene();) {
            const double wait = monkey.act(played >= kBackKeyPause);
            step(wait);
            played += wait;
            reached.note();
        }
    }
    reached.print();
    for (const std::string& line : problems()) ADD_FAILURE() << "seed " << seed << ": " << line;
}

}  // namespace
