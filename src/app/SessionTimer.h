#pragma once
#include "base/Ref.h"

/// Hands the application's store identity to the Java side (more-games data and its own rating check)
/// 2 s after launch and 2 s after each new session. Held by value by the application delegate.
class SessionTimer : public engine::Ref {
public:
    SessionTimer() = default;
    /// Drops the pending one-shots, so none runs on a destroyed timer.
    ~SessionTimer() override;

    /// Runs `onSessionStartTimer` once, 2 s from now.
    void sessionStart();
    /// Runs `onSessionResumeTimer` once, 2 s from now.
    void sessionResume();
    /// Scheduler callbacks; the elapsed time is ignored.
    void onSessionStartTimer(float elapsed);
    void onSessionResumeTimer(float elapsed);

private:
    void scheduleOnce(void (SessionTimer::*callback)(float), const char* key);
    /// Nothing on the store "Huawei_InTouch"; otherwise the more-games data and the rating check.
    static void reportSession();
};
