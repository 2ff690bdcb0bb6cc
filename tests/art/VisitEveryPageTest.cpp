// Every registered page, reached through the page registry on the stand-in art, loads without a missing file
// or name: once as the tests' host reports (no network), once with the network there as on the desktop, which
// brings the tools and dialogs that need it. The registry is visited in a few runs of neighbouring pages, each
// in a game of its own, so that no one test is long.
#include <iterator>
#include <string>
#include <tuple>

#include "PlaceholderRun.h"
#include "app/PLoader.h"

namespace {

using arttest::PlaceholderRun;

constexpr int kRuns = 4;

class VisitEveryPage : public PlaceholderRun, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(VisitEveryPage, EveryRegisteredPageLoadsItsStandInsWithoutAMissingFileOrName) {
    const auto [network, run] = GetParam();
    game.host.setNetworkAvailable(network);
    game.launch();
    step(4.0);
    ASSERT_NE(runningPage(), nullptr) << "the splash leads to the welcome page";
    EXPECT_EQ(runningPage()->getGameNumber(), GAME_WELCOME);
    ASSERT_NE(PLoader::s_loaderMap, nullptr);
    const auto pages = static_cast<int>(PLoader::s_loaderMap->size());
    const auto from = std::next(PLoader::s_loaderMap->begin(), pages * run / kRuns);
    const auto to = std::next(PLoader::s_loaderMap->begin(), pages * (run + 1) / kRuns);
    for (auto visit = from; visit != to; ++visit) {
        const auto number = visit->first;
        SCOPED_TRACE("page " + std::to_string(number));
        Loading::gotoScene(number, nullptr);
        step(6.0);
        PBase* page = runningPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getGameNumber(), number);
    }
    for (const std::string& line : problems()) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Network, VisitEveryPage, ::testing::Combine(::testing::Bool(), ::testing::Range(0, kRuns)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& visit) {
                             return std::string(std::get<0>(visit.param) ? "Online" : "Offline") + "Run" +
                                    std::to_string(std::get<1>(visit.param) + 1);
                         });

}  // namespace
