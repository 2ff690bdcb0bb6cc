#pragma once
// The restaurant's stand-ins that its page tests and the dishes' order runs share with the generator.

#include "ArtWriter.h"

namespace placeholderart {

/// Scene x of the strip's first chair "chair001" (its desk's guest and dish stand there too) and the distance
/// from one chair to the next.
constexpr double kFirstChairX = 3080;
constexpr double kChairSpacing = 130;

/// The daily-bonus dialog "game/json/dailybonus02.json" (seven boxes "day001".."day007" with their gifts
/// along y = 300, the reward, the day labels, "onemore" and "close", the 0.2 s "animation0"), its get-new
/// dialog and the pictures of every reward.
void writeDailybonusArt(const ArtWriter& art);

}  // namespace placeholderart
