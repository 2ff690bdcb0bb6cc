/*
 * Local notifications do nothing here: the actions are empty, each delay is 100 and each message
 * is empty, whatever the arguments.
 */
#include "app/TRLocalNotification.h"

namespace {
constexpr int64_t kNotificationDelay = 100;
}

void TRLocalNotification::registerNotification() {}

void TRLocalNotification::setLocalNotification() {}

void TRLocalNotification::clearLocalNotification() {}

int64_t TRLocalNotification::getNotificationDelay(int64_t, int) { return kNotificationDelay; }

std::string TRLocalNotification::getNotificationMessage(int) { return std::string(); }
