#include "android/log.h"
#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"

using gxpayload::text;

namespace {

bool isSideAlignment(int alignment) { return alignment == 1 || alignment == 2; }

/// A design position converted with the alignment; negative ones are codes and travel unchanged.
int devicePosition(int position, int (*convert)(float, GXAlignment), GXAlignment alignment) {
    return position >= 0 ? convert(static_cast<float>(position), alignment) : position;
}

}  // namespace

void GXUtils::showMoreGameButton(int x, int y, int width, int height, const char* first, const char* second,
                                 GXAlignment alignment, char kind) {
    const std::string placement = gxpayload::format(
        "%d,%d,%d,%d,%c", devicePosition(x, design2RuntimeX, alignment), devicePosition(y, design2RuntimeY, alignment),
        design2RuntimeW(static_cast<float>(width)), design2RuntimeH(static_cast<float>(height)), kind);
    gxpayload::send(ACTION_SHOW_MORE_GAME_BUTTON, gxpayload::join({placement, text(first), text(second)}, ","));
}

void GXUtils::showMoreGameButtonNew(int width, int height, int horizontalAlignment, int verticalAlignment, bool flag) {
    if (!isSideAlignment(horizontalAlignment) || !isSideAlignment(verticalAlignment)) {
        __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "%s: %s", "showMoreGameButtonNew",
                            "Wrong Alignment Parameter for showMoreGameButtonNew.");
        return;
    }
    gxpayload::send(ACTION_SHOW_MORE_GAME_BUTTON,
                    gxpayload::format("%d,%d,%d,%d,%d", design2RuntimeW(static_cast<float>(width)),
                                      design2RuntimeH(static_cast<float>(height)), horizontalAlignment,
                                      verticalAlignment, flag ? 1 : 0));
}

void GXUtils::hideMoreGameButton() { gxpayload::send(ACTION_HIDE_MORE_GAME_BUTTON, ""); }

void GXUtils::setMoreGameFolder(const char* name) { gxpayload::send(ACTION_SET_MORE_GAME_FOLDER, text(name)); }

void GXUtils::showMoreGameDialog(const char* first, const char* second) {
    gxpayload::send(ACTION_SHOW_MORE_GAME_DIALOG, text(first) + "," + text(second));
}

void GXUtils::setMoreGameDialogClickCallbackEnabled(bool enabled) {
    gxpayload::send(ACTION_MORE_GAME_DIALOG_CLICK_CALLBACK, gxpayload::flag(enabled));
}

void GXUtils::setMoreGameEventCallbackEnabled() { gxpayload::send(ACTION_MORE_GAME_EVENT_CALLBACK, ""); }

void GXUtils::updateMoreGameData(const char* first, bool flag, const char* applicationId) {
    const std::string id = text(applicationId);
    if (id.empty() || id == "debug_appid") showMessage("ERROR", "please set APPID");
    if (!requireStarted("updateMoreGameData")) return;
    gxpayload::send(ACTION_UPDATE_MORE_GAME_DATA, gxpayload::join({text(first), gxpayload::flag(flag), id}, ","));
}

bool GXUtils::isMoreGameEnabled() { return gxpayload::ask(ACTION_IS_MORE_GAME_ENABLED) != "0"; }
