#include "framework/GXFrameworkReset.h"

#include <cstdlib>

#include "framework/GXBase.h"
#include "framework/GXButton.h"
#include "framework/GXCanvas.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXScrollLayer.h"
#include "framework/GXSkeletonDataCache.h"
#include "framework/GXSpriteShader.h"
#include "framework/GXUtils.h"
#include "startup/EngineReset.h"

namespace {

/// The seed `std::rand` starts a process with.
constexpr unsigned int kDefaultStandardSeed = 1;

}  // namespace

void resetFrameworkForTesting() {
    // Before the engine's reset, while the GL context that linked the programs is still current.
    GXSpriteShader::resetForTesting();
    // The engine goes first: its shutdown stops the workers that fill the skeleton-data cache and ends the
    // scenes whose nodes hold skeleton data.
    engine::resetEngineForTesting();
    GXLayerJsonPreload::resetForTesting();
    GXSkeletonDataCache::getInstance()->reset();
    GXBase::resetTouchStateForTesting();
    GXButton::resetDefaultsForTesting();
    GXScrollLayer::s_scheduleNo = 0;
    GXUtils::resetScreenshotStateForTesting();
    GXUtils::resetSoundAndTimerStateForTesting();
    GXUtils::resetBridgeAndClickStateForTesting();
    GXUtils::resetServicesStateForTesting();
    GXCanvas::setUseRenderQueueMode(true);
    std::srand(kDefaultStandardSeed);
}
