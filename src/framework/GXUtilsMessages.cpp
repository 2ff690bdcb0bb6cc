#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"

using gxpayload::text;

namespace {

/// text, or title + "|" + text; a null title is left out with its "|".
std::string titled(const char* title, const char* body) { return title ? text(title) + "|" + text(body) : text(body); }

}  // namespace

void GXUtils::showMessage(const char* body) { showMessage(nullptr, body); }

void GXUtils::showMessage(const char* title, const char* body) {
    callaction_void_callback(ACTION_MESSAGE, -1, titled(title, body).c_str(), nullptr);
}

void GXUtils::showMessageYesNo(const char* body, int argument, const ActionCallback& callback) {
    showMessageYesNo(nullptr, body, argument, callback);
}

void GXUtils::showMessageYesNo(const char* title, const char* body, int argument, const ActionCallback& callback) {
    callaction_void_callback(ACTION_MESSAGE_YES_NO, argument, titled(title, body).c_str(), callback);
}

void GXUtils::showMessage3Button(const char* body, int argument, const ActionCallback& callback) {
    callaction_void_callback(ACTION_MESSAGE_3_BUTTONS, argument, text(body).c_str(), callback);
}

void GXUtils::showMessage3Button(const char* title, const char* body, const char* first, const char* second,
                                 const char* third, int argument, const ActionCallback& callback) {
    std::string payload = gxpayload::join({text(title), text(body), text(first)}, "|");
    for (const char* button : {second, third})
        if (button) payload += "|" + text(button);
    callaction_void_callback(ACTION_MESSAGE_3_BUTTONS, argument, payload.c_str(), callback);
}

void GXUtils::showAwardDialog(const char* first, const char* second) {
    gxpayload::send(ACTION_SHOW_AWARD_DIALOG, text(first) + "|" + text(second));
}

void GXUtils::showForParentDialog(const char* first, const char* second) {
    gxpayload::send(ACTION_SHOW_FOR_PARENT_DIALOG, text(first) + "|" + text(second));
}

void GXUtils::showVerificationDialog(int kind) { gxpayload::send(ACTION_SHOW_VERIFICATION_DIALOG, std::to_string(kind)); }
