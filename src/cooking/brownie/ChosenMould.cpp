/*
 * Turns the saved mould list into an index that always lies within 0..5: the first entry counts,
 * later ones are ignored, and an entry of 6 or -1 falls back to 0.
 */
#include "cooking/brownie/ChosenMould.h"

#include <vector>

#include "base/Log.h"
#include "state/GameSaveData.h"

namespace cooking::brownie {

int chosenMould(const char* page) {
    const std::vector<int> moulds = GameSaveData::getInstance()->getP015_05Bound();
    if (moulds.empty()) {
        engine::log("%s: the mould step handed over no mould; mould 0 is used", page);
        return 0;
    }
    const int mould = moulds.front();
    if (mould < 0 || mould >= kMoulds) {
        engine::log("%s: the handed-over mould %d is outside 0..%d; mould 0 is used", page, mould, kMoulds - 1);
        return 0;
    }
    return mould;
}

}  // namespace cooking::brownie
