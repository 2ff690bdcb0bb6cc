#pragma once
#include "characters/CharacterDialog.h"

/// Tells that no seat is free ("game/json/nochair.json"), with the one close button "cancel". Main thread
/// only.
class Nochair : public CharacterDialog {
public:
    /// An autoreleased dialog, or null (logged) when its layout cannot be built or lacks a part.
    static Nochair* create();
    /// The dialog body of the no-chair layout.
    bool init() override;

    /// Replaces the close button's handler.
    void setOnCloseClick(const GXTouchCallback& handler) { setNoHandler(handler); }
    /// Runs the close handler with the node and event when set, then closes the dialog.
    void OnCloseClick(engine::Node* node, GXTouchEvent* event) { pressNo(node, event); }

private:
    friend class CharacterDialog;
    Nochair() = default;
};
