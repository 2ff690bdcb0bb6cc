#include "android/log.h"
#include "framework/GXJavaActions.h"
#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsNumberText.h"
#include "framework/GXUtilsPayload.h"

std::vector<AndroidPermission> GXUtils::s_permissionListCache;

std::string GXUtils::permission2Str(const std::vector<AndroidPermission>& permissions) {
    std::string text;
    for (const AndroidPermission permission : permissions) {
        if (!text.empty()) text += ",";
        text += std::to_string(static_cast<int>(permission));
    }
    return text;
}

std::vector<AndroidPermission> GXUtils::str2Permission(const std::string& text) {
    std::vector<std::string> pieces;
    if (!text.empty()) gxtext::splitAt(text, ',', pieces);
    // The piece after a trailing comma is no permission.
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    std::vector<AndroidPermission> permissions;
    for (const std::string& piece : pieces) permissions.push_back(static_cast<AndroidPermission>(gxtext::readInt(piece)));
    return permissions;
}

bool GXUtils::hasAndroidPermission(const std::vector<AndroidPermission>& permissions) {
    return gxpayload::answers(ACTION_HAS_ANDROID_PERMISSION, "Y", permission2Str(permissions));
}

bool GXUtils::hasAndroidPermission(AndroidPermission permission) {
    return hasAndroidPermission(std::vector<AndroidPermission>{permission});
}

void GXUtils::requestAndroidPermission(const std::vector<AndroidPermission>& permissions) {
    s_permissionListCache = permissions;
    const std::string text = permission2Str(permissions);
    callaction_void(ACTION_REQUEST_ANDROID_PERMISSION, text.c_str());
    __android_log_print(ANDROID_LOG_DEBUG, "GXUtils", "GXUtils Request Android Permission : %s.", text.c_str());
}

void GXUtils::requestAndroidPermission(AndroidPermission permission) {
    requestAndroidPermission(std::vector<AndroidPermission>{permission});
}
