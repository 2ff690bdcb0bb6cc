/*
 * Reports the store identity through GXUtils after a short delay, using one-shot callbacks on the
 * director's scheduler. Start and resume have separate keys but end in the same report.
 */
#include "app/SessionTimer.h"

#include <string>

#include "config/CommonTemplate.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "framework/GXUtils.h"

namespace {

constexpr float kSessionDelaySeconds = 2.0f;

/// The app setting's value; the settings the timer reads are always in the table.
std::string setting(const char* key) {
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::find(key);
    // A missing row yields an empty string instead of a null dereference.
    return row ? row->settingValue : std::string();
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

SessionTimer::~SessionTimer() { scheduler()->unscheduleAllForTarget(this); }

void SessionTimer::sessionStart() { scheduleOnce(&SessionTimer::onSessionStartTimer, "onSessionStartTimer"); }

void SessionTimer::sessionResume() { scheduleOnce(&SessionTimer::onSessionResumeTimer, "onSessionResumeTimer"); }

void SessionTimer::onSessionStartTimer(float) { reportSession(); }

void SessionTimer::onSessionResumeTimer(float) { reportSession(); }

void SessionTimer::scheduleOnce(void (SessionTimer::*callback)(float), const char* key) {
    // Interval 0 with 0 repeats gives a single run after the delay. Passing this as target is what
    // lets the destructor drop it.
    scheduler()->schedule([this, callback](float elapsed) { (this->*callback)(elapsed); }, this, 0.0f, 0,
                          kSessionDelaySeconds, false, key);
}

void SessionTimer::reportSession() {
    if (GXUtils::getPlatformStoreName() == "Huawei_InTouch") return;
    // The temporary string lives until the call returns, so the pointer is valid only during it.
    GXUtils::updateMoreGameData("", true, setting("Google:THIS_APP_ID").c_str());
    GXUtils::checkRatingOnStartup(nullptr, "", setting("Google:THIS_APP_STORE_URL").c_str(), false);
}
