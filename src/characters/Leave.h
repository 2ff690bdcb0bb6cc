#pragma once
#include "characters/CharacterDialog.h"

/// Asks whether a seated guest should be sent away unserved ("game/json/leave.json"): yes "cancel_0",
/// no "cancel". Main thread only.
class Leave : public CharacterDialog {
public:
    /// An autoreleased dialog, or null (logged) when its layout cannot be built or lacks a part.
    static Leave* create();
    /// The dialog body of the guest-leaves layout.
    bool init() override;

    /// Replaces the yes / no handler.
    void setOnYesClick(const GXTouchCallback& handler) { setYesHandler(handler); }
    void setOnNoClick(const GXTouchCallback& handler) { setNoHandler(handler); }
    /// Runs the yes / no handler with the node and event when set, then closes the dialog.
    void OnYesClick(engine::Node* node, GXTouchEvent* event) { pressYes(node, event); }
    void OnNoClick(engine::Node* node, GXTouchEvent* event) { pressNo(node, event); }
    /// Seconds of the mask fades, and of the wait before the dimming of a show.
    void setMaskDuration(float seconds);

private:
    friend class CharacterDialog;
    Leave() = default;
};
