#pragma once
#include "characters/CharacterDialog.h"

/// Offers a further desk when none is free ("game/json/nochair02.json"): yes "yes", no "no", and the
/// restaurant's current chair in the picture "pic". Main thread only.
class Nochair02 : public CharacterDialog {
public:
    /// An autoreleased dialog, or null (logged) when its layout cannot be built or lacks a part.
    static Nochair02* create();
    /// The dialog body of the desk-offer layout, then the saved chair in "pic" when the layout has it.
    bool init() override;

    /// Replaces the yes / no handler.
    void setOnYesClick(const GXTouchCallback& handler) { setYesHandler(handler); }
    void setOnCloseClick(const GXTouchCallback& handler) { setNoHandler(handler); }
    /// Runs the yes / no handler with the node and event when set, then closes the dialog.
    void OnYesClick(engine::Node* node, GXTouchEvent* event) { pressYes(node, event); }
    void OnCloseClick(engine::Node* node, GXTouchEvent* event) { pressNo(node, event); }

private:
    friend class CharacterDialog;
    Nochair02() = default;
};
