#pragma once

namespace testsupport {

/// Drops every game-side singleton, so the next use builds it with its defaults. TestApp calls it when it
/// starts and when it ends.
void resetGameState();

}  // namespace testsupport
