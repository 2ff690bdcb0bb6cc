/*
 * Runs delayed calls and delivers pending Java answers on the engine's scheduler, with a
 * GXUtilsTimer as the target. An answer is left in GXUtils's static state, start schedules
 * onTimer, and onTimer passes the answer to the stored callback.
 */
#include "framework/GXUtilsTimer.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "framework/GXUtils.h"

GXUtilsTimer* GXUtils::s_utilsTimer = nullptr;
int GXUtils::s_delayedCallCount = 0;

namespace {

/// Key of the one-shot delivery of Java answers.
constexpr const char* kDeliveryKey = "GXUtilsTimer::onTimer";

}  // namespace

void GXUtilsTimer::execute(float seconds, const std::function<void(float)>& function) {
    const std::string key = GXUtils::stringAddInt("_utilsTimer", ++GXUtils::s_delayedCallCount, 1);
    engine::Director::getInstance()->getScheduler()->schedule(function, this, 0.0f, 0, seconds, false, key);
}

void GXUtilsTimer::delayExecute(float seconds, const std::function<void(float)>& function) {
    GXUtils::utilsTimer()->execute(seconds, function);
}

void GXUtilsTimer::start() {
    engine::Director::getInstance()->getScheduler()->schedule([this](float elapsed) { onTimer(elapsed); }, this, 0.0f,
                                                              0, 0.0f, false, kDeliveryKey);
}

void GXUtilsTimer::onTimer(float) {
    if (!GXUtils::s_hasPendingAnswer) return;
    // Copies: the callback may replace the stored one, or bring a new answer, while it runs.
    const GXUtils::ActionCallback callback = GXUtils::s_actionCallback;
    // Moving leaves the pending answer's text in no defined state, so it is replaced by a fresh
    // one before the callback can see it.
    const GXUtils::ActionAnswer answer = std::move(GXUtils::s_pendingAnswer);
    GXUtils::s_pendingAnswer = GXUtils::ActionAnswer();
    GXUtils::s_hasPendingAnswer = false;
    // The text belongs to the local answer and is gone after this call; a callback that needs it
    // longer must copy it.
    if (callback) callback(answer.result, answer.data.c_str());
}

GXUtilsTimer* GXUtils::utilsTimer() {
    // Also serves callers that come before GXUtils::start, which later puts this timer among the
    // earlier ones.
    if (!s_utilsTimer) s_utilsTimer = new GXUtilsTimer();
    return s_utilsTimer;
}

void GXUtils::delayExecute(float seconds, const std::function<void(float)>& function) {
    GXUtilsTimer::delayExecute(seconds, function);
}
