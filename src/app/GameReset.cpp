#include "app/GameReset.h"

#include "config/ConfigTables.h"
#include "framework/GXFrameworkReset.h"

void resetGameForTesting() {
    resetFrameworkForTesting();
    ConfigTables::resetForTesting();
}
