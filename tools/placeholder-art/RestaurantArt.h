#pragma once
// The restaurant's reward stand-ins that its page tests share with the generator.

#include "ArtWriter.h"

namespace placeholderart {

/// The daily-bonus dialog "game/json/dailybonus02.json" (seven boxes "day001".."day007" with their gifts
/// along y = 300, the reward, the day labels, "onemore" and "close", the 0.2 s "animation0"), its get-new
/// dialog and the pictures of every reward.
void writeDailybonusArt(const ArtWriter& art);

}  // namespace placeholderart
