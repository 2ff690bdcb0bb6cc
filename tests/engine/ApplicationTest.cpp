#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/Application.h"

using engine::Application;

// However the applications are deleted, the current one is the newest still alive, else the one before them:
// never a deleted one.
TEST(ApplicationTest, DeletingInAnyOrderLeavesTheNewestLivingOneCurrent) {
    const std::array<std::array<int, 3>, 4> orders = {{{2, 1, 0}, {0, 1, 2}, {1, 0, 2}, {0, 2, 1}}};
    Application* const before = Application::getInstance();
    for (const auto& order : orders) {
        std::array<std::unique_ptr<Application>, 3> apps;
        for (auto& app : apps) app = std::make_unique<Application>();
        EXPECT_EQ(Application::getInstance(), apps[2].get());
        std::string deleted;
        for (const int index : order) {
            apps[index].reset();
            deleted += std::to_string(index);
            Application* newestAlive = before;
            for (const auto& app : apps)
                if (app) newestAlive = app.get();
            EXPECT_EQ(Application::getInstance(), newestAlive) << "after deleting " << deleted;
        }
    }
}
