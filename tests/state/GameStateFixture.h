#pragma once
#include <gtest/gtest.h>

#include "state/GameSaveData.h"
#include "support/TestApp.h"

namespace statetest {

/// A test app (and with it fresh game state) for every test.
class GameStateTest : public ::testing::Test {
protected:
    static GameSaveData* state() { return GameSaveData::getInstance(); }

    testsupport::TestApp app;
};

}  // namespace statetest
