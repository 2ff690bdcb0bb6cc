#include "framework/GXUtils.h"
#include "framework/GXUtilsTimer.h"

void GXUtils::resetServicesStateForTesting() {
    s_deviceType.clear();
    s_isIPhone5 = -2;
    s_isLowPerformanceDevice = -2;
    s_isIosLowPerformanceDevice = -1;
    s_platformStoreName.clear();
    s_tavroChannel.clear();
    s_adsDisabled = false;
    s_adsLastPosY = -1;
    s_chartboostCount = 0;
    s_lastRewardVideoKey.clear();
    s_rewardVideoRecords.clear();
    // The engine's reset has unscheduled everything, so nothing runs on them any more.
    for (GXUtilsTimer* timer : s_earlierUtilsTimers) timer->release();
    s_earlierUtilsTimers.clear();
}
