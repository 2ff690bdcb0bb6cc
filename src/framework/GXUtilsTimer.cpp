#include "framework/GXUtilsTimer.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "framework/GXUtils.h"

GXUtilsTimer* GXUtils::s_utilsTimer = nullptr;
int GXUtils::s_delayedCallCount = 0;

void GXUtilsTimer::execute(float seconds, const std::function<void(float)>& function) {
    const std::string key = GXUtils::stringAddInt("_utilsTimer", ++GXUtils::s_delayedCallCount, 1);
    engine::Director::getInstance()->getScheduler()->schedule(function, this, 0.0f, 0, seconds, false, key);
}

void GXUtilsTimer::delayExecute(float seconds, const std::function<void(float)>& function) {
    GXUtils::utilsTimer()->execute(seconds, function);
}

GXUtilsTimer* GXUtils::utilsTimer() {
    if (!s_utilsTimer) s_utilsTimer = new GXUtilsTimer();
    return s_utilsTimer;
}

void GXUtils::delayExecute(float seconds, const std::function<void(float)>& function) {
    GXUtilsTimer::delayExecute(seconds, function);
}
