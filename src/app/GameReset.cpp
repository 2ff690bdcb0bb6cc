#include "app/GameReset.h"

#include "app/AppGlobals.h"
#include "app/Common.h"
#include "app/Loading.h"
#include "app/trkit/TRToolbar.h"
#include "config/ConfigTables.h"
#include "framework/GXFrameworkReset.h"
#include "pages/P002.h"
#include "pages/P004.h"
#include "physics/PhysicsLoader.h"
#include "restaurant/P050.h"
#include "state/GameSaveData.h"
#include "state/GameUtils.h"
#include "state/HVUtils.h"
#include "state/HeartPurchased.h"
#include "ui/HVActionHelper.h"
#include "ui/HVTipHelper.h"
#include "ui/ScrollBaseLayer.h"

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
    P002::resetForTesting();
    P004::resetForTesting();
    P050::resetForTesting();
    PhysicsLoader::getInstance()->resetForTesting();
    ScrollBaseLayer::resetDragTipsForTesting();
    // The controller's tick is unscheduled while the director still holds it.
    Common::sound.resetForTesting();
    resetFrameworkForTesting();
    ConfigTables::resetForTesting();
    resetAppGlobalsForTesting();
}
