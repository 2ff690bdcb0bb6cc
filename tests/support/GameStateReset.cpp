/*
 * Game state is reset by destroying one singleton, GameSaveData.
 */
#include "support/GameStateReset.h"

#include "state/GameSaveData.h"

namespace testsupport {

void resetGameState() { GameSaveData::destroy(); }

}  // namespace testsupport
