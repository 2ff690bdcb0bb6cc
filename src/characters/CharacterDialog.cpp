/*
 * Builds a small dialog from a layout row and runs its buttons. initDialog checks the layout for
 * the label and the buttons before it attaches anything, then puts the layout into a modal dialog
 * and keeps only weak references to both. Handlers set later are read at the moment of a press, so
 * they can be changed while the dialog stands.
 */
#include "characters/CharacterDialog.h"

#include "android/log.h"
#include "config/ConfigDataTemplateXml.h"
#include "config/MessageTemplate.h"
#include "engine/nodes/labels/Label.h"
#include "framework/GXSprite.h"

namespace {

constexpr const char* kLogTag = "CharacterDialog";
constexpr const char* kTextLabel = "text";
/// Animation kind of the show and of the close after a button.
constexpr int kAnimationKind = 2;

}  // namespace

bool CharacterDialog::initDialog(const CharacterDialogLayout& row) {
    if (!GXLayer::init()) return false;

    GXLayerJson* layout = GXLayerJson::create(row.file);
    if (!layout) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "%s: the layout cannot be built", row.file);
        return false;
    }
    engine::Label* label = layout->getSubLabel(kTextLabel);
    GXSprite* noButton = layout->getSubSprite(row.noButton);
    GXSprite* yesButton = row.yesButton ? layout->getSubSprite(row.yesButton) : nullptr;
    // Holds the first absent part for the log. A row without a yes button passes this check, since
    // null there means none is wanted.
    const char* missing = nullptr;
    if (!label)
        missing = kTextLabel;
    else if (!noButton)
        missing = row.noButton;
    else if (row.yesButton && !yesButton)
        missing = row.yesButton;
    if (missing) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "%s: no \"%s\" in the layout", row.file, missing);
        return false;
    }

    TRModalDialogEx* modalDialog = TRModalDialogEx::addCentred(this, layout);
    if (!modalDialog) return false;
    modalDialog_.reset(modalDialog);
    layout_.reset(layout);

    // An unknown message key is not fatal: the label keeps the text it had in the layout and init
    // goes on.
    if (const MessageTemplate* message = ConfigDataTemplateXml<MessageTemplate>::find(row.messageKey))
        label->setString(message->text);
    else
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "%s: no message \"%s\"", row.file, row.messageKey);

    noButton->setOnClick([this](engine::Node* node, GXTouchEvent* event) { pressNo(node, event); });
    if (yesButton) yesButton->setOnClick([this](engine::Node* node, GXTouchEvent* event) { pressYes(node, event); });
    yesHandler_ = nullptr;
    noHandler_ = nullptr;
    return true;
}

void CharacterDialog::showDialog() {
    if (TRModalDialogEx* modalDialog = getModalDialog()) modalDialog->show(kAnimationKind, true);
}

void CharacterDialog::press(const GXTouchCallback& handler, engine::Node* node, GXTouchEvent* event) {
    // The handler may take the dialog from the page, or replace itself.
    retain();
    // The parameter refers to the member yesHandler_ or noHandler_, so a local copy is run; a
    // handler that sets a new one would otherwise overwrite the function while it executes.
    if (const GXTouchCallback run = handler) run(node, event);
    if (TRModalDialogEx* modalDialog = getModalDialog()) modalDialog->close(kAnimationKind);
    release();
}
