#pragma once

namespace cooking::bagel {

/// The bagel dish's shape cards, chosen in the shape step by index 0..3.
constexpr int kCards = 4;

/// The card the shape step handed over: the first element of `GameSaveData::getP014_03Bound`. An empty list
/// or an index outside 0..kCards - 1 gives card 0 with one log line naming the page.
int chosenCard(const char* page);

}  // namespace cooking::bagel
