/*
 * Reads the shape card index from the saved game state and falls back to card 0 when it is absent
 * or out of range.
 */
#include "cooking/bagel/ChosenCard.h"

#include <string>
#include <vector>

#include "base/Log.h"
#include "state/GameSaveData.h"

namespace cooking::bagel {

int chosenCard(const char* page) {
    const std::vector<int>& bound = GameSaveData::getInstance()->getP014_03Bound();
    // Emptiness is tested first, as front needs an element.
    if (!bound.empty() && bound.front() >= 0 && bound.front() < kCards) return bound.front();
    engine::log("%s: no shape card handed over (%s), card 0 used", page,
                bound.empty() ? "none" : std::to_string(bound.front()).c_str());
    return 0;
}

}  // namespace cooking::bagel
