/*
 * Defines the shared screen factors and state flags; the reset function repeats their initial
 * values, so both must change together.
 */
#include "app/AppGlobals.h"

#include "app/Common.h"

float TO_SCALE_WIDTH = 1.0f;
float TO_SCALE_HEIGHT = 1.0f;
bool g_isGameInBackGround = false;
bool g_is5StarsRate = false;

void resetAppGlobalsForTesting() {
    TO_SCALE_WIDTH = 1.0f;
    TO_SCALE_HEIGHT = 1.0f;
    g_isGameInBackGround = false;
    g_is5StarsRate = false;
    g_fScaleFeed = 1.0f;
}
