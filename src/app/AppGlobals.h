#pragma once
// Process-wide values the application delegate sets at launch and around background and foreground.

/// Visible width over the design width (1363), set at launch; 1.0 on a wide screen.
extern float TO_SCALE_WIDTH;
/// Visible height over the design height (768), set at launch; 1.0 on a wide screen.
extern float TO_SCALE_HEIGHT;
/// True from entering the background until the next return.
extern bool g_isGameInBackGround;
/// Set when the player is sent to the store page to rate the game; read and cleared on return.
extern bool g_is5StarsRate;

/// Puts the values above, and `g_fScaleFeed`, back as a fresh process has them. The game's reset calls it.
void resetAppGlobalsForTesting();
