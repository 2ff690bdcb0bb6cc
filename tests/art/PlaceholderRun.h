#pragma once
// The whole game on the generated stand-in art, headless: launched through the application delegate, stepped
// with its background work run every frame, and its log searched for the lines of a file or name that the
// code looked for and did not find.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "PlaceholderArt.h"
#include "app/LaunchedGame.h"
#include "app/Loading.h"
#include "app/PBase.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace arttest {

/// Log lines that tell of a missing or unreadable file, a missing name or animation, or a page that is not there.
inline std::vector<std::string> errorLines(const std::vector<std::string>& lines) {
    static const std::regex problem(
        "not found|missing|cannot|error|failed|corrupt|lacks |no page is registered|has no |no animation \"|"
        ": no [a-z]+ (row|layer|sprite|"
        "decoration|picker|place|speaker|talk|end panel|hint|time picture|heart counter|level widget|frame picture)",
        std::regex::icase);
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (std::regex_search(line, problem)) found.push_back(line);
    return found;
}

/// The page on screen (or coming in with a fade), or null.
inline PBase* pageOnScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    if (scene->isTransition()) scene = scene->getTransitionTarget();
    for (engine::Node* child : scene->getChildren())
        if (auto* page = dynamic_cast<PBase*>(child)) return page;
    return nullptr;
}

/// Copies the whole stand-in art the build wrote (the generator's output, the same on every run) below the
/// folder, symbolic links as links: far cheaper than writing it afresh for every test.
inline void copyStandInArt(const std::string& folder) {
    std::filesystem::copy(VELLAMOOR_STAND_IN_ART_DIR, folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
}

class PlaceholderRun : public ::testing::Test {
protected:
    PlaceholderRun() { copyStandInArt(game.app.assetsPath()); }

    /// Frames with the background work of each run before it, as the desktop's workers would.
    void step(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            game.app.runBackgroundWork();
            game.app.stepFrames(1);
        }
    }

    /// The page on screen (or coming in with a fade), or null.
    static PBase* runningPage() { return pageOnScreen(); }

    std::vector<std::string> problems() const { return errorLines(game.app.logLines()); }

    apptest::LaunchedGame game;
};

}  // namespace arttest
