#pragma once

namespace cooking::brownie {

/// The brownie dish's moulds: "bigmuju001" .. "bigmuju006", chosen by index 0..5.
constexpr int kMoulds = 6;

/// The mould the mould step handed over: the first element of `GameSaveData::getP015_05Bound`. An empty list
/// or an index outside 0..kMoulds - 1 gives mould 0 with one log line naming the page.
int chosenMould(const char* page);

}  // namespace cooking::brownie
