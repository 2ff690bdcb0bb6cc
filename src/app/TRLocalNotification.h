#pragma once
#include <cstdint>
#include <string>

/// Local notifications of the shell; this edition schedules none.
class TRLocalNotification {
public:
    TRLocalNotification() = delete;

    /// Does nothing.
    static void registerNotification();
    /// Does nothing (called on every trip to the background).
    static void setLocalNotification();
    /// Does nothing (called at launch and on every return).
    static void clearLocalNotification();
    /// 100, whatever the arguments.
    static int64_t getNotificationDelay(int64_t time, int index);
    /// An empty text.
    static std::string getNotificationMessage(int index);
};
