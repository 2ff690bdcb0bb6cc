/*
 * Checks the registry that finds a page's loader by game number. A PLoader enters itself on
 * construction and leaves on destruction, and a lookup gives the entry or null.
 */
#include <gtest/gtest.h>

#include "app/PLoader.h"
#include "engine/Node.h"
#include "TestPageRegistration.h"

namespace {

// The factories and the preload function of this test are compared by address and not called.
engine::Node* firstFactory(void*) { return nullptr; }
engine::Node* secondFactory(void*) { return nullptr; }
void secondPreload() {}

/// A number no page of the game registers.
constexpr GameNumber kFreeNumber = static_cast<GameNumber>(98);

TEST(PLoader, TheFirstRegistrationOfANumberCountsUntilItsObjectGoes) {
    ASSERT_EQ(PLoader::getLoader(kFreeNumber), nullptr);
    {
        PLoader first(kFreeNumber, &firstFactory, nullptr);
        // The same number with different functions, so the lookups below reveal which of the two
        // objects is registered.
        PLoader second(kFreeNumber, &secondFactory, &secondPreload);
        EXPECT_EQ(PLoader::getLoader(kFreeNumber), &first);
        EXPECT_EQ(PLoader::getLoader(kFreeNumber)->getCreateSceneSelector(), &firstFactory);
        EXPECT_EQ(PLoader::getLoader(kFreeNumber)->getAsyncLoadSceneSelector(), nullptr);
        // The ignored one still holds its values.
        EXPECT_EQ(second.getGameNumber(), kFreeNumber);
        EXPECT_EQ(second.getCreateSceneSelector(), &secondFactory);
        EXPECT_EQ(second.getAsyncLoadSceneSelector(), &secondPreload);
    }
    // Leaving the block destroyed both objects, and the ignored one does not take over the number.
    EXPECT_EQ(PLoader::getLoader(kFreeNumber), nullptr);
}

TEST(PLoader, FindsAPageRegisteredAtStaticInitialisationOfAnotherFile) {
    const PLoader* entry = PLoader::getLoader(apptest::kRegisteredTestPage);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getGameNumber(), apptest::kRegisteredTestPage);
    ASSERT_NE(entry->getAsyncLoadSceneSelector(), nullptr);
    int data = 0;
    // Passing the address of a local and reading it back shows that the data pointer reaches the
    // page's factory unchanged.
    EXPECT_EQ(entry->getCreateSceneSelector()(&data), nullptr);
    EXPECT_EQ(apptest::registeredTestPageData(), &data);
}

TEST(PLoader, UnregisteredNumbersHaveNoEntry) {
    for (const int number : {0, 17, 24, 55, -1}) EXPECT_EQ(PLoader::getLoader(static_cast<GameNumber>(number)), nullptr);
}

}  // namespace
