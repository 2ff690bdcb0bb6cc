/*
 * Binds the leave question to its layout and node names and leaves building, buttons and closing
 * to CharacterDialog.
 */
#include "characters/Leave.h"

namespace {

constexpr CharacterDialogLayout kLayout{"game/json/leave.json", "leave:text", "cancel_0", "cancel"};

}  // namespace

Leave* Leave::create() { return createDialog<Leave>(); }

bool Leave::init() { return initDialog(kLayout); }

void Leave::setMaskDuration(float seconds) {
    if (TRModalDialogEx* modalDialog = getModalDialog()) modalDialog->setMaskDuration(seconds);
}
