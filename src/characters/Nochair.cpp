/*
 * Builds the no-seat dialog from a layout description that has no yes button.
 */
#include "characters/Nochair.h"

namespace {

constexpr CharacterDialogLayout kLayout{"game/json/nochair.json", "nochair:text", nullptr, "cancel"};

}  // namespace

Nochair* Nochair::create() { return createDialog<Nochair>(); }

bool Nochair::init() { return initDialog(kLayout); }
