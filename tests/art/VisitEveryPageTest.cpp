// Every registered page, reached through the page registry on the stand-in art, loads without a missing file
// or name: once as the tests' host reports (no network), once with the network there as on the desktop, which
// brings the tools and dialogs that need it.
#include <string>

#include "PlaceholderRun.h"
#include "app/PLoader.h"

namespace {

using arttest::PlaceholderRun;

class VisitEveryPage : public PlaceholderRun, public ::testing::WithParamInterface<bool> {};

TEST_P(VisitEveryPage, EveryRegisteredPageLoadsItsStandInsWithoutAMissingFileOrName) {
    game.host.setNetworkAvailable(GetParam());
    game.launch();
    step(4.0);
    ASSERT_NE(runningPage(), nullptr) << "the splash leads to the welcome page";
    EXPECT_EQ(runningPage()->getGameNumber(), GAME_WELCOME);
    ASSERT_NE(PLoader::s_loaderMap, nullptr);
    for (const auto& [number, loader] : *PLoader::s_loaderMap) {
        SCOPED_TRACE("page " + std::to_string(number));
        Loading::gotoScene(number, nullptr);
        step(6.0);
        PBase* page = runningPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getGameNumber(), number);
    }
    for (const std::string& line : problems()) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Network, VisitEveryPage, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& network) { return network.param ? "Online" : "Offline"; });

}  // namespace
