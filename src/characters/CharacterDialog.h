#pragma once
#include "engine/WeakNode.h"
#include "framework/GXLayer.h"
#include "framework/GXLayerJson.h"
#include "ui/TRModalDialogEx.h"

/// What sets one small restaurant dialog apart: its layout file, the message key of its label "text" and
/// the layout names of its yes button (null: none) and its no / close button.
struct CharacterDialogLayout {
    const char* file;
    const char* messageKey;
    const char* yesButton;
    const char* noButton;
};

/// The common body of the restaurant's small dialogs: a layout centred on the dialog layer inside a
/// self-removing modal dialog without back-key closing, its label "text" filled from the message table, and
/// yes / no buttons that run a settable handler and then close with animation kind 2. After the close only
/// the empty dialog layer stays in its parent. Main thread only.
class CharacterDialog : public GXLayer {
public:
    /// Shows the modal dialog with animation kind 2 and the screen dimmed; nothing once it has removed itself.
    void showDialog();

protected:
    CharacterDialog() = default;

    /// A new dialog of the class after its init, autoreleased; null (the dialog destroyed) when init fails.
    template <typename Dialog>
    static Dialog* createDialog() {
        auto* dialog = new Dialog();
        if (!dialog->init()) {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }

    /// The layer's init, then the layout of the row wrapped, labelled and wired, both handlers empty; false
    /// (logged) when the layout cannot be built or lacks the label or a button of the row.
    bool initDialog(const CharacterDialogLayout& layout);

    /// Replaces the handler of the yes / no button.
    void setYesHandler(const GXTouchCallback& handler) { yesHandler_ = handler; }
    void setNoHandler(const GXTouchCallback& handler) { noHandler_ = handler; }
    /// Runs the yes / no handler (when set) with the node and event, then closes with animation kind 2.
    void pressYes(engine::Node* node, GXTouchEvent* event) { press(yesHandler_, node, event); }
    void pressNo(engine::Node* node, GXTouchEvent* event) { press(noHandler_, node, event); }

    /// The modal dialog, or null once it has removed itself.
    TRModalDialogEx* getModalDialog() const { return modalDialog_.get(); }
    /// The layout, or null once it has gone with the modal dialog.
    GXLayerJson* getLayout() const { return layout_.get(); }

private:
    void press(const GXTouchCallback& handler, engine::Node* node, GXTouchEvent* event);

    // Weak: the modal dialog removes itself, with the layout, after its close.
    engine::WeakNode<TRModalDialogEx> modalDialog_;
    engine::WeakNode<GXLayerJson> layout_;
    GXTouchCallback yesHandler_;
    GXTouchCallback noHandler_;
};
