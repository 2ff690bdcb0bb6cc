// Every registered page, reached through the page registry on the stand-in art, loads without a missing file
// or name.
#include <string>

#include "PlaceholderRun.h"
#include "app/PLoader.h"

namespace {

using arttest::PlaceholderRun;

TEST_F(PlaceholderRun, EveryRegisteredPageLoadsItsStandInsWithoutAMissingFileOrName) {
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

}  // namespace
