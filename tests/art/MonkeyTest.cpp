// A seeded monkey on the headless game with the stand-in art: taps on what is shown and anywhere, drags and
// back keys, pages changing as the game changes them. It must end without a crash, a sanitizer report or a
// missing file or name. VELLAMOOR_MONKEY_SEED and VELLAMOOR_MONKEY_SECONDS (game time) set a longer run
// (scripts/monkey).
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "PlaceholderRun.h"
#include "engine/Node.h"

namespace {

using arttest::PlaceholderRun;

constexpr unsigned kDefaultSeed = 7;
constexpr double kDefaultSeconds = 45.0;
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

    /// One random deed; the seconds to wait before the next.
    double act() {
        const int pick = number(0, 99);
        if (pick < 45)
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

TEST_F(PlaceholderRun, ASeededMonkeyPlaysWithoutAMissingFileOrName) {
    const auto seed = static_cast<unsigned>(settingOr("VELLAMOOR_MONKEY_SEED", kDefaultSeed));
    const double seconds = settingOr("VELLAMOOR_MONKEY_SECONDS", kDefaultSeconds);
    RecordProperty("seed", static_cast<int>(seed));
    game.launch();
    step(4.0);
    Monkey monkey(game.app, seed);
    for (double played = 0; played < seconds && engine::Director::getInstance()->getRunningScene();) {
        const double wait = monkey.act();
        step(wait);
        played += wait;
    }
    for (const std::string& line : problems()) ADD_FAILURE() << "seed " << seed << ": " << line;
}

}  // namespace
