#include <gtest/gtest.h>

#include "app/PLoader.h"
#include "engine/Node.h"
#include "TestPageRegistration.h"

namespace {

engine::Node* firstFactory(void*) { return nullptr; }
engine::Node* secondFactory(void*) { return nullptr; }
void secondPreload() {}

TEST(PLoader, TheFirstRegistrationOfANumberCountsUntilItsObjectGoes) {
    ASSERT_EQ(PLoader::getLoader(GAME_RESTAURANT), nullptr);
    {
        PLoader first(GAME_RESTAURANT, &firstFactory, nullptr);
        PLoader second(GAME_RESTAURANT, &secondFactory, &secondPreload);
        EXPECT_EQ(PLoader::getLoader(GAME_RESTAURANT), &first);
        EXPECT_EQ(PLoader::getLoader(GAME_RESTAURANT)->getCreateSceneSelector(), &firstFactory);
        EXPECT_EQ(PLoader::getLoader(GAME_RESTAURANT)->getAsyncLoadSceneSelector(), nullptr);
        // The ignored one still holds its values.
        EXPECT_EQ(second.getGameNumber(), GAME_RESTAURANT);
        EXPECT_EQ(second.getCreateSceneSelector(), &secondFactory);
        EXPECT_EQ(second.getAsyncLoadSceneSelector(), &secondPreload);
    }
    EXPECT_EQ(PLoader::getLoader(GAME_RESTAURANT), nullptr);
}

TEST(PLoader, FindsAPageRegisteredAtStaticInitialisationOfAnotherFile) {
    const PLoader* entry = PLoader::getLoader(apptest::kRegisteredTestPage);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getGameNumber(), apptest::kRegisteredTestPage);
    ASSERT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    int data = 0;
    EXPECT_EQ(entry->getCreateSceneSelector()(&data), nullptr);
    EXPECT_EQ(apptest::registeredTestPageData(), &data);
}

TEST(PLoader, UnregisteredNumbersHaveNoEntry) {
    for (const int number : {0, 17, 24, 55, -1}) EXPECT_EQ(PLoader::getLoader(static_cast<GameNumber>(number)), nullptr);
}

}  // namespace
