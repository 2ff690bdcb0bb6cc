/*
 * Packs the arguments of sharing, mail, link, analytics and local notification calls into one text
 * each and hands it to gxpayload::send with an action code. Fields are joined with "|" or ",", and
 * their order is the contract with the receiver of that action.
 */
#include "config/BuildSettings.h"
#include "framework/GXJavaActions.h"
#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"

using gxpayload::text;

// With the flag set, "|||1" follows the address; without it the address goes alone.
void GXUtils::openURL(const char* url, bool flag) { gxpayload::send(ACTION_OPEN_URL, text(url) + (flag ? "|||1" : "")); }

void GXUtils::openQuillCove(const char* url) { openURL(url ? url : buildsettings::kPromotionUrl, false); }

void GXUtils::sendEMail(const char* to, const char* subject, const char* body, const char* attachment) {
    gxpayload::send(ACTION_SEND_EMAIL, gxpayload::join({text(to), text(subject), text(body), text(attachment)}, "|"));
}

// The id travels first although it is the last parameter: id|path|shareText.
void GXUtils::facebookUploadPhoto(const char* path, const char* shareText, const char* id) {
    gxpayload::send(ACTION_SHARE_PHOTO, gxpayload::join({text(id), text(path), text(shareText)}, "|"));
}

void GXUtils::sharePhoto(const char* path, const char* shareText, const char* id) {
    facebookUploadPhoto(path, shareText, id);
}

// The last two arguments are not sent, and the id goes on as null.
void GXUtils::richSharePhoto(const char* path, const char* shareText, const char*, const char*) {
    sharePhoto(path, shareText, nullptr);
}

void GXUtils::umengEventOf(const char* name, const char* const* values) {
    std::string payload = text(name);
    // The list must end with a null pointer, which stops the loop; values {"a", "b", nullptr} add
    // ",a,b" to the name. A comma inside a value is not escaped.
    for (const char* const* value = values; *value; ++value) payload += "," + std::string(*value);
    gxpayload::send(ACTION_ANALYTICS_EVENT, payload);
}

void GXUtils::umengEvent0(const char* name) { umengEvent(name); }

void GXUtils::umengEvent1(const char* name, const char* value) { umengEvent(name, value); }

void GXUtils::clearAllLocalNotifications() { gxpayload::send(ACTION_CLEAR_LOCAL_NOTIFICATIONS, ""); }

void GXUtils::addLocalNotification(const char* message, float seconds, bool flag, const char* extra) {
    gxpayload::send(ACTION_ADD_LOCAL_NOTIFICATION,
                    gxpayload::join({text(message), gxpayload::format("%f", seconds), gxpayload::flag(flag), text(extra)},
                                    "|"));
}
