#include "app/GameReset.h"

#include <vector>

#include "app/AppGlobals.h"
#include "app/Common.h"
#include "app/Loading.h"
#include "app/trkit/TRToolbar.h"
#include "config/ConfigTables.h"
#include "framework/GXFrameworkReset.h"
#include "physics/PhysicsLoader.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "state/HeartPurchased.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/ScrollBaseLayer.h"

namespace {

/// Never freed and made by the first registration, so it is there whatever order the files' statics are
/// constructed in and outlives all of them.
std::vector<PageResetRegistration::Reset>* s_pageResets = nullptr;

void runPageResets() {
    if (!s_pageResets) return;
    for (PageResetRegistration::Reset reset : *s_pageResets) reset();
}

}  // namespace

PageResetRegistration::PageResetRegistration(Reset reset) {
    if (!reset) return;
    if (!s_pageResets) s_pageResets = new std::vector<Reset>();
    s_pageResets->push_back(reset);
}

void resetGameForTesting() {
    // The game state goes first: a layer it still holds is freed while the engine is whole.
    GameSaveData::destroy();
    HeartPurchased::destroy();
    GameUtils::resetZoomForTesting();
    HVUtils::resetForTesting();
    HVActionHelper::resetForTesting();
    TRToolbar::resetForTesting();
    Loading::resetForTesting();
    HVTipHelper::resetForTesting();
    runPageResets();
    PhysicsLoader::getInstance()->resetForTesting();
    ScrollBaseLayer::resetDragTipsForTesting();
    // The controller's tick is unscheduled while the director still holds it.
    Common::sound.resetForTesting();
    resetFrameworkForTesting();
    ConfigTables::resetForTesting();
    resetAppGlobalsForTesting();
}
